// What the program's main does up to the intro window on show (the start-up
// check of the profile files, the main window built hidden, the intro window
// shown), then it ends instead of running the message loop: a start the
// benchmarks can time as a launched process.

#include <QApplication>

#include "CommandLine.h"
#include "ICurrentApplication.h"
#include "IntroWindow.h"
#include "MainWindow.h"
#include "ResourceTables.h"
#include "UserRecords.h"

int main(int argc, char** argv) {
  ICurrentApplication& application = ICurrentApplication::current();
  application.setArgs(argc, argv);
  const IString argument = userOptionArgument(application);
  resources::registerResources();
  UserRecords::checkProfileFiles();
  MainWindow mainWindow(IResourceId(WindowId::mainFrame), argument);
  IntroWindow introWindow(IResourceId(WindowId::introFrame), &mainWindow);
  QApplication::processEvents();
  return introWindow.isVisible() ? 0 : 1;
}
