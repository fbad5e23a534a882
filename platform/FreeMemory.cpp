/*
 * Calls malloc_trim with zero padding, releasing all free memory possible.
 */
#include "platform/FreeMemory.h"

#include <malloc.h>

namespace platform {

void ReturnFreeMemoryToSystem() { malloc_trim(0); }

}  // namespace platform
