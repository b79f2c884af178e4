#pragma once
// Opening a secondary window of the main window (user selection, drill,
// antonym test, scores, missed words). Its constructor disables the main
// menu before it builds anything, and its destructor enables the menu again;
// but a constructor that fails (a damaged profile file read while the window
// is built, a word module that cannot be bound, a window call that fails)
// never reaches the destructor. The menu would stay disabled for the rest of
// the run, with only Exit left.

#include <utility>

class MainWindow;
void enableMainMenuAndFocus(MainWindow& mainWindow);

// Builds the window. When its constructor fails, the partly built window is
// already gone; the main menu is enabled and the main window focused, and
// the failure goes on to its reporter.
template <typename Window, typename... Arguments>
Window* openSecondaryWindow(MainWindow& mainWindow, Arguments&&... arguments) {
  try {
    return new Window(std::forward<Arguments>(arguments)...);
  } catch (...) {
    enableMainMenuAndFocus(mainWindow);
    throw;
  }
}
