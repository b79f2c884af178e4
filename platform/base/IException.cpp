#include "IException.h"
