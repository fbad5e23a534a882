#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

// Free helpers shared by the core and the workbench: qsort-form comparators,
// bit sets over 32-bit words, duplicate-free appends, central binomial
// coefficients, rounding, uniform random numbers from the program's one
// stream, colour blending and counted nouns. They hold no state of their own.

// Record comparators: the elements sorted are pointers to int records whose
// first and second entries are the keys.
int CompareFirstAscending(const void* a, const void* b);
int CompareFirstDescending(const void* a, const void* b);
int CompareFirstThenSecond(const void* a, const void* b);
int CompareSecondAscending(const void* a, const void* b);
// Elements are pointers to {int, double} records; compares the double.
struct IntDoubleRecord {
  int first;
  double second;
};
int CompareSecondDouble(const void* a, const void* b);
// Elements are plain ints.
int CompareInts(const void* a, const void* b);

// Bit sets: element e is bit e % 32 of word e / 32.
std::uint32_t BitMask(int i);
bool IsSubset(const std::uint32_t* a, const std::uint32_t* b, int words);
void UniteInto(std::uint32_t* dest, const std::uint32_t* src, int words);

bool AddIfAbsent(std::vector<int>& array, int v);
void AddIfAbsentCounted(int* array, int* count, int v);

// C(m, m div 2) for m <= 18, at least 2; the value of 18 beyond.
int CentralBinomial(int m);

int RoundToInt(double x);       // floor(x + 0.5)
double Random01();              // one draw, 0.0..1.0 both ends included
int RandomInt(int lo, int hi);  // one draw, lo..hi

platform::ColorRef BlendColors(platform::ColorRef a, platform::ColorRef b);

// A count with its noun in the right number: "1 resource type", "2 resource types".
std::string CountOf(long long count, const char* singular, const char* plural);
// A count in groups of three digits, "12 345 678", read at a glance.
std::string GroupDigits(long long count);

// Text as a message may quote it: every byte outside printable ASCII (a
// control character, a byte of a multi-byte character) as \xHH and the
// backslash as \\, so nothing raw reaches a terminal or a message box.
std::string PrintableText(std::string_view text);

// A token of a file as a message quotes it: its first 40 bytes printable,
// followed by "..." when it is longer.
std::string ShownToken(std::string_view token);
