// Built with the program's own settings, this must not compile: a private
// header reached through the public include path refuses to compile.
#include "private/ContainerView.h"

int main() { return 0; }
