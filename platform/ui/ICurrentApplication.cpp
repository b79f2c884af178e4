/*
 * Sets up the single QApplication, runs its loop and works off posted requests. setArgs stores the
 * arguments and then creates the QApplication; run() and postRequest() create it if it is still
 * missing. Each posted request goes into posted_ and queues one call that takes the front entry.
 * The count of ownerless frames decides whether run() enters the loop and, on reaching zero, ends
 * it.
 */
#include "ICurrentApplication.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "IFrameWindow.h"
#include "IMessageBox.h"
#include "IWindow.h"
#include "TestSeam.h"
#include "WindowTracker.h"
#include "ApplicationPrivate.h"
#include "FocusReturn.h"
#include "KeyFilter.h"

namespace {

// QApplication keeps a reference to argc: it must outlive the application.
int qtArgc = 0;
std::vector<char*> qtArgv;
std::vector<std::string> qtArgStorage;

}  // namespace

ICurrentApplication& ICurrentApplication::current() {
  static ICurrentApplication application;
  return application;
}

ICurrentApplication& ICurrentApplication::setArgs(int count, char** values) {
  args_.clear();
  for (int i = 0; i < count && values; ++i) args_.emplace_back(values[i] ? values[i] : "");
  ensureApplication();
  return *this;
}

void ICurrentApplication::ensureApplication() {
  if (QApplication::instance()) return;
  // QApplication may take its own options out of argc and argv, so it gets a copy and args_ stays
  // whole. With no arguments qtArgc is 1 while argc() remains 0.
  qtArgStorage = args_.empty() ? std::vector<std::string>{"lexomire"} : args_;
  qtArgv.clear();
  for (std::string& arg : qtArgStorage) qtArgv.push_back(arg.data());
  qtArgv.push_back(nullptr);
  qtArgc = static_cast<int>(qtArgStorage.size());
  auto* app = new QApplication(qtArgc, qtArgv.data());
  // The frame count ends the loop, so closing the last visible window must not.
  app->setQuitOnLastWindowClosed(false);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
  QFont font(QStringLiteral("DejaVu Sans"), 10);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
  layer::installKeyFilter();
  layer::installFocusReturn();
}

std::string ICurrentApplication::argv(int index) const {
  if (index < 0 || index >= argc()) return std::string();
  return args_[static_cast<std::size_t>(index)];
}

ICurrentApplication& ICurrentApplication::run() {
  ensureApplication();
  // With no such frame, no destruction would come to end the loop.
  if (ownerlessFrames_ == 0) return *this;
  running_ = true;
  QApplication::exec();
  running_ = false;
  return *this;
}

ICurrentApplication& ICurrentApplication::setName(const char* name) {
  name_ = name ? name : "";
  return *this;
}

void ICurrentApplication::exit(int code) {
  if (layer::TestSeam::exit) {
    layer::TestSeam::exit(code);
    if (running_) QApplication::exit(code);
    return;
  }
  // _Exit may leave buffered output unwritten, so the streams are flushed first.
  std::fflush(nullptr);
  std::_Exit(code);
}

void ICurrentApplication::postRequest(std::function<void()> request) {
  ensureApplication();
  posted_.push_back(std::move(request));
  QMetaObject::invokeMethod(
      QApplication::instance(), [this] { runOnePostedRequest(); }, Qt::QueuedConnection);
}

void ICurrentApplication::runOnePostedRequest() {
  // processPostedRequests may already have emptied the queue; the calls left over then find
  // nothing to do.
  if (posted_.empty()) return;
  // Taken out before it runs, so a request that calls processPostedRequests does not run itself
  // again.
  std::function<void()> request = std::move(posted_.front());
  posted_.pop_front();
  try {
    request();
  } catch (const std::exception& error) {
    layer::reportFailure(nullptr, error.what());
  }
}

void ICurrentApplication::processPostedRequests() {
  while (!posted_.empty()) runOnePostedRequest();
}

void ICurrentApplication::ownerlessFrameCreated() { ++ownerlessFrames_; }

void ICurrentApplication::ownerlessFrameDestroyed() {
  if (ownerlessFrames_ > 0) --ownerlessFrames_;
  if (ownerlessFrames_ == 0 && running_) QApplication::exit(0);
}

namespace layer {

void ensureApplication() {
  // setArgs(0, nullptr) clears args_, so it is called only when no application exists.
  if (!QApplication::instance()) ICurrentApplication::current().setArgs(0, nullptr);
}

void reportFailure(const IWindow* window, const char* text) {
  IWindow* frame = window && isLiveWindow(window) ? window->frameWindow() : nullptr;
  IMessageBox(frame).show(text, IMessageBox::information, 0);
}

}  // namespace layer
