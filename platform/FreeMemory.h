#pragma once

namespace platform {

// Gives the memory the program has freed back to the system. The allocator
// keeps freed blocks for reuse, so after a calculation that held a large
// search the idle program would otherwise stay at its peak size.
void ReturnFreeMemoryToSystem();

}  // namespace platform
