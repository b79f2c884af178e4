#pragma once
// What the learner sees when a word database module cannot be bound: the
// module missing from the program's module directory, or without the entry
// point asked for. The windows that bind a module (the drill, the antonym
// test, the missed-word details) have no handling of their own for it; they
// come here.

#include <utility>

#include "IException.h"
#include "SecondaryWindow.h"

class MainWindow;
class IWindow;

// Shows a notice owned by `owner` that names the module of the error and
// says what the learner cannot do now (`consequence`, a sentence such as
// "This range cannot be drilled."). The loader's technical reason (the path
// searched, the ordinal) goes to standard error, not to the learner.
void reportWordModuleFailure(IWindow& owner, const IModuleError& error, const char* consequence);
// The same notice, owned by the main window.
void reportWordModuleFailure(MainWindow& mainWindow, const IModuleError& error,
                             const char* consequence);

// Builds a secondary window whose constructor binds a word module. When the
// binding fails, the constructor's error has already destroyed the partly
// built window (its frame and every control on it) and the main menu is
// usable again (openSecondaryWindow); the learner is told in a notice owned
// by the main window, and the answer is null. Other failures go on to be
// reported as any failure of a command.
template <typename Window, typename... Arguments>
Window* openWordModuleWindow(MainWindow& mainWindow, const char* consequence,
                             Arguments&&... arguments) {
  try {
    return openSecondaryWindow<Window>(mainWindow, std::forward<Arguments>(arguments)...);
  } catch (const IModuleError& error) {
    reportWordModuleFailure(mainWindow, error, consequence);
    return nullptr;
  }
}
