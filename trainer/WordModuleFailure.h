#pragma once
// What the learner sees when a word database module cannot be bound: the
// module missing from the program's module directory, or without the entry
// point asked for. The windows that bind a module (the drill, the antonym
// test, the missed-word details) have no handling of their own for it; they
// come here.

#include <utility>

#include "IException.h"

class MainWindow;
class IWindow;

// Shows a notice owned by `owner` that names the module of the error and
// says what the learner cannot do now (`consequence`, a sentence such as
// "This range cannot be drilled."). The loader's technical reason (the path
// searched, the ordinal) goes to standard error, not to the learner.
void reportWordModuleFailure(IWindow& owner, const IModuleError& error, const char* consequence);

// The failure branch of openWordModuleWindow: the notice, then the main menu
// enabled and the main window focused.
void abandonWordModuleWindow(MainWindow& mainWindow, const IModuleError& error,
                             const char* consequence);

// Builds a secondary window whose constructor binds a word module. When the
// binding fails, the constructor's error has already destroyed the partly
// built window (its frame and every control on it); the learner is told in a
// notice owned by the main window, and the main menu is made usable again
// with the focus on the main window, since the window's destructor, which
// would have done so, never runs. The answer is then null.
template <typename Window, typename... Arguments>
Window* openWordModuleWindow(MainWindow& mainWindow, const char* consequence,
                             Arguments&&... arguments) {
  try {
    return new Window(std::forward<Arguments>(arguments)...);
  } catch (const IModuleError& error) {
    abandonWordModuleWindow(mainWindow, error, consequence);
    return nullptr;
  }
}
