/*
 * Reports a word module that cannot be bound in two places: the technical text goes to standard
 * error, and a notice with the module's name and the consequence goes to the learner.
 */
#include "WordModuleFailure.h"

#include <cstdio>

#include "IMessageBox.h"
#include "IString.h"
#include "MainWindow.h"

void reportWordModuleFailure(IWindow& owner, const IModuleError& error, const char* consequence) {
  std::fprintf(stderr, "LEXOM00: %s\n", error.what());
  const IString text = IString("The word module ") + error.moduleName().c_str() +
                       " is missing or cannot be used.\n" + consequence;
  IMessageBox(&owner).show(text, IMessageBox::information);
}

void reportWordModuleFailure(MainWindow& mainWindow, const IModuleError& error,
                             const char* consequence) {
  // The cast picks the IWindow overload; without it this function would call itself without end.
  reportWordModuleFailure(static_cast<IWindow&>(mainWindow), error, consequence);
}
