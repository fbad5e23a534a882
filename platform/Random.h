#pragma once

// The program's one random stream. It reproduces the classic C run-time
// generator the scheduling procedures were tuned on (RAND_MAX 32767), which
// the Linux rand() does not: its range and sequence differ.
namespace platform {

constexpr int kRandMax = 32767;

// Next number of the stream, 0..kRandMax.
int Rand();

// Sets the stream's state; seed 0 gives a sequence of its own. Before any
// seeding the state is 1.
void SeedRand(unsigned int seed);

}  // namespace platform
