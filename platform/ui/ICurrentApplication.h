#pragma once
// The program's application: its arguments, the message loop, requests
// posted to the loop and the process's end.
//
// The loop ends when the last top-level frame without an owner has been
// destroyed (hidden frames count as long as they exist). Posted requests
// are handled in the order they were posted.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "IBase.h"

class ICurrentApplication : public IBase {
public:
  static ICurrentApplication& current();

  // Takes the arguments of main; creates the QApplication when there is none.
  ICurrentApplication& setArgs(int argc, char** argv);
  int argc() const { return static_cast<int>(args_.size()); }
  // The argument at index, an empty text at or beyond the count.
  std::string argv(int index) const;

  // Runs the message loop until the last ownerless top-level frame has been
  // destroyed. Returns at once when there is none.
  ICurrentApplication& run();
  bool isRunning() const { return running_; }
  // Ends the process at once with the code: flushes the standard streams and
  // leaves without destroying any window. Under the test seam
  // (IPlatformTest::setExitHandler) it calls the seam's handler, ends a
  // running loop and returns.
  void exit(int code);

  // Posts a request to the message loop: it runs after the events and
  // requests already waiting.
  void postRequest(std::function<void()> request);
  // Runs the waiting requests now, including those they post.
  void processPostedRequests();

  // The program's name for the learner: the title of message boxes that have
  // no owner. Empty until set.
  ICurrentApplication& setName(const char* name);
  const std::string& name() const { return name_; }

  // The number of existing top-level frames without an owner.
  unsigned long ownerlessFrameCount() const { return ownerlessFrames_; }

private:
  friend class IFrameWindow;
  friend class IPlatformTest;
  ICurrentApplication() = default;
  void ownerlessFrameCreated();
  void ownerlessFrameDestroyed();
  void runOnePostedRequest();
  void ensureApplication();

  std::vector<std::string> args_;
  std::deque<std::function<void()>> posted_;
  unsigned long ownerlessFrames_ = 0;
  bool running_ = false;
  std::string name_;
};

// The platform's name for the same object.
class IApplication {
public:
  static ICurrentApplication& current() { return ICurrentApplication::current(); }
};
