// LEXOM00, the vocabulary trainer: builds the main window hidden and the
// intro window shown, and runs the message loop until the intro window, the
// last ownerless window, has been destroyed.

#include <cstdio>

#include "CommandLine.h"
#include "ResourceIds.h"
#include "ICurrentApplication.h"
#include "IException.h"
#include "IMessageBox.h"
#include "IResources.h"
#include "IString.h"
#include "IntroWindow.h"
#include "MainWindow.h"
#include "ResourceTables.h"
#include "UserRecords.h"

int main(int argc, char** argv) {
  ICurrentApplication& application = ICurrentApplication::current();
  application.setArgs(argc, argv);
  const IString argument = userOptionArgument(application);
  resources::registerResources();
  application.setName(IResources::instance().string(StringId::productName).c_str());

  // A profile file that cannot be read (a damaged one, or one with a value
  // that is no integer where the program reads one) stops the start with a
  // message that names it; the file is left as it is. The files are checked
  // before any window opens; a missing one is created when it is first needed.
  try {
    UserRecords::checkProfileFiles();
    MainWindow mainWindow(IResourceId(WindowId::mainFrame), argument);
    IntroWindow introWindow(IResourceId(WindowId::introFrame), &mainWindow);
    application.run();
  } catch (const IException& error) {
    // The same words on standard error, for whoever started the program
    // from a shell or a script and sees no window.
    std::fprintf(stderr, "LEXOM00: %s\n", error.text());
    IMessageBox(nullptr).show(error.text(), IMessageBox::information, 0);
    return 1;
  }
  return 0;
}
