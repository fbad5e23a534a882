#pragma once

#include <cstddef>
#include <vector>

// A stable sort with the qsort calling form, so the qsort comparators of the
// procedures work unchanged while equal elements keep their order (the C
// library's qsort leaves that order unspecified).
namespace platform {

using CompareFunction = int (*)(const void*, const void*);

void StableSort(void* base, std::size_t count, std::size_t size, CompareFunction compare);

template <class T>
void StableSort(std::vector<T>& elements, CompareFunction compare) {
  StableSort(elements.data(), elements.size(), sizeof(T), compare);
}

}  // namespace platform
