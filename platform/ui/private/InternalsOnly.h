#pragma once
// Included first by every header of the layer's private side: outside the
// layer and its test driver, reaching one is a compile error, whichever
// include path found it.

#ifndef LEXOMIRE_UI_INTERNALS
#error "a header of the window layer's private side: the program uses the public headers only"
#endif
