// Built with the program's own settings, this must not compile: the layer's
// private headers are not on the program's include path.
#include "ContainerView.h"

int main() { return 0; }
