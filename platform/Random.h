#pragma once

// The program's one random stream: a linear congruential stream, state × 214013
// + 2531011 (mod 2^32), whose output is bits 16..30 of the state (15 bits,
// RAND_MAX 32767). Every machine gives the same sequence for a seed, which the
// C library's rand() does not promise.
namespace platform {

constexpr int kRandMax = 32767;

// Next number of the stream, 0..kRandMax.
int Rand();

// Sets the stream's state; seed 0 gives a sequence of its own. Before any
// seeding the state is 1.
void SeedRand(unsigned int seed);

}  // namespace platform
