#include "resources/Strings.h"

int GetNumberOfColors() { return 24; }
