/*
 * Builds the first window as a split canvas of three texts above a row of two buttons, then waits
 * for a choice. Continue hides the window and hands it to the main window's setUp, which keeps the
 * pointer so that its close handling can close this one later. Quit Program, or a close before
 * Continue, ends the application with code 0.
 */
#include "IntroWindow.h"

#include "ICurrentApplication.h"
#include "IException.h"
#include "IMessageBox.h"
#include "IFont.h"
#include "IPushButton.h"
#include "ISetCanvas.h"
#include "ISplitCanvas.h"
#include "IStaticText.h"
#include "MainWindow.h"
#include "PushButtonRow.h"
#include "ResourceIds.h"

IntroWindow::IntroWindow(const IResourceId& frameId, MainWindow* mainWindowToSetUp)
    : IFrameWindow(frameId, IFrameWindow::windowList | IFrameWindow::dialogBorder |
                                IFrameWindow::dialogBackground | IFrameWindow::titleBar),
      mainWindow(mainWindowToSetUp) {
  splitCanvas = new ISplitCanvas(WindowId::introSplitCanvas, this, this, IRectangle(),
                                 ISplitCanvas::visible | ISplitCanvas::horizontal |
                                     ISplitCanvas::noSplitBars);
  setClient(splitCanvas);
  splitCanvas->setAutoDeleteObject();

  titleText = new IStaticText(WindowId::introTitle, splitCanvas, splitCanvas);
  titleText->setAlignment(IStaticText::centerCenter);
  titleText->setFont(IFont("Times New Roman", 38));
  titleText->setAutoDeleteObject();
  titleText->setText(IResourceId(StringId::productName));

  versionText = new IStaticText(WindowId::introVersion, splitCanvas, splitCanvas);
  versionText->setAlignment(IStaticText::centerCenter);
  versionText->setFont(IFont("Helv", 10));
  versionText->setAutoDeleteObject();
  versionText->setText(IResourceId(StringId::version));

  noticeText = new IStaticText(WindowId::introNotice, splitCanvas, splitCanvas);
  noticeText->setAlignment(IStaticText::topLeftWrapped);
  noticeText->setAutoDeleteObject();
  noticeText->setText(IResourceId(StringId::notice));

  // The shares add up to 100, so each reads as a percentage of the canvas: 60 for the title, 10
  // for the version, 30 for the notice.
  splitCanvas->setChildShare(titleText, 60);
  splitCanvas->setChildShare(versionText, 10);
  splitCanvas->setChildShare(noticeText, 30);

  buttonCanvas = new ISetCanvas(WindowId::introButtonRow, this, this);
  buttonCanvas->setAutoDeleteObject();
  buttonCanvas->setMargin(ISize(40, 40));
  buttonCanvas->setPad(ISize(50, 50));

  addPushButtons(buttonCanvas,
                 {{&continueButton, ButtonId::introContinue, StringId::continueText},
                  {&quitButton, ButtonId::introQuitProgram, StringId::quitProgram}});

  addExtension(buttonCanvas, IFrameWindow::belowClient, 82, IFrameWindow::none);

  // The call to addPushButtons fills continueButton, which is null until then, so the focus can be
  // set only after it.
  continueButton->setFocus();
  handleEventsFor(this);
  earlyCloseHandler.handleEventsFor(this);

  const IRectangle desktop = IWindow::desktopWindow()->rect();
  moveSizeTo(desktop.shrunkBy(80));
  show();
}

IntroWindow::~IntroWindow() = default;

bool IntroWindow::onCommand(ICommandEvent& event) {
  switch (event.parameter1() & 0xFFFF) {
    case ButtonId::introContinue:
      // Set before setUp runs, so that a later close of this hidden window passes
      // EarlyCloseHandler without ending the program there.
      continued = true;
      hide();
      removeFromWindowList();
      try {
        mainWindow->setUp(this);
      } catch (const IException& error) {
        // A set-up that fails half way (a profile file that cannot be
        // written) would leave a process without a window: the learner is
        // told why, and the program ends as a failed start does.
        IMessageBox(nullptr).show(error.text(), IMessageBox::information, 0);
        // Code 1 marks the failed set-up; both quitting paths use 0.
        ICurrentApplication::current().exit(1);
      }
      break;
    case ButtonId::introQuitProgram:
      ICurrentApplication::current().exit(0);
      break;
    default:
      break;
  }
  return false;
}

bool IntroWindow::EarlyCloseHandler::closed(IFrameEvent& event) {
  // After Continue the flag is true and the request just goes on to the base handler, as when the
  // main window closes.
  if (!intro_.continued) ICurrentApplication::current().exit(0);
  return IFrameHandler::closed(event);
}
