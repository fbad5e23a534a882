#pragma once

namespace platform {

// Makes a write past the file-size limit fail with EFBIG, in every thread and
// for every writer of the process, in place of the signal whose default
// action ends the program: the limit is then a refusal like a full disk, which
// the writer reports. A program calls this once, at its start, before it
// writes anything. The signal stays ignored in the programs it starts.
void FailWritesPastFileSizeLimit();

}  // namespace platform
