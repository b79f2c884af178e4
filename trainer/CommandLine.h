#pragma once
// The command line's user option: argument 1 when its first two characters
// are "/U", "/u", "-U" or "-u" (the user name follows directly), else empty.
// Later arguments, and a first argument without the option, are ignored.

#include "ICurrentApplication.h"
#include "IString.h"

IString userOptionArgument(const ICurrentApplication& application);

// The user name that the option names: the option without its prefix.
IString userNameOfOption(const IString& option);
