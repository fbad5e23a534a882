#include "core/EligibleTree.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// A well-mixed 32-bit hash of an activity number; its upper 31 bits are the
// node's priority.
std::uint32_t Mix(int activity) {
  auto x = static_cast<std::uint32_t>(activity);
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace

const EligibleTree::Record EligibleTree::kBeforeAll{INT_MIN, -1};

EligibleTree::EligibleTree(const CProject* project)
    : m_project(project), m_K(project->GetNumberOfResources()), m_stride(5 + 2 * static_cast<std::size_t>(m_K)) {
  // At most one record per activity is held, so the nodes never move: the
  // references taken while the tree is rearranged stay valid, and memory is
  // only touched as far as records are held.
  m_nodes.reserve((static_cast<std::size_t>(project->GetNumberOfActivities()) + 1) * m_stride);
  m_nodes.assign(m_stride, INT_MAX);
}

void EligibleTree::Add(const Record& record) {
  int node;
  if (m_unused.empty()) {
    node = static_cast<int>(m_nodes.size() / m_stride);
    m_nodes.resize(m_nodes.size() + m_stride);
  } else {
    node = m_unused.back();
    m_unused.pop_back();
  }
  int* fresh = At(node);
  fresh[0] = record.first;
  fresh[1] = record.second;
  fresh[2] = static_cast<int>(Mix(record.second) >> 1);
  fresh[3] = kNoNode;
  fresh[4] = kNoNode;
  const bool takes = m_project->GetDuration(record.second) > 0;
  for (int k = 0; k < m_K; ++k) Own(node)[k] = takes ? m_project->GetResourceRequirement(record.second, k) : 0;
  Pull(node);
  m_root = Insert(m_root, node);
}

void EligibleTree::Remove(const Record& record) {
  bool erased = false;
  m_root = Erase(m_root, record, erased);
}

std::optional<EligibleTree::Record> EligibleTree::FindAfter(const Record& after, const int* free) const {
  const int node = Find(m_root, after, free);
  if (node == kNoNode) return std::nullopt;
  return RecordOf(node);
}

int EligibleTree::Insert(int node, int added) {
  if (node == kNoNode) return added;
  if (Priority(added) > Priority(node)) {
    Split(node, RecordOf(added), Left(added), Right(added));
    Pull(added);
    return added;
  }
  if (RecordOf(added) < RecordOf(node)) {
    Left(node) = Insert(Left(node), added);
  } else {
    Right(node) = Insert(Right(node), added);
  }
  // The added record joins this subtree, whose minima can only fall to its own.
  int* smallest = Smallest(node);
  const int* own = Own(added);
  for (int k = 0; k < m_K; ++k) smallest[k] = std::min(smallest[k], own[k]);
  return node;
}

int EligibleTree::Erase(int node, const Record& record, bool& erased) {
  if (node == kNoNode) return kNoNode;
  if (RecordOf(node) == record) {
    erased = true;
    m_unused.push_back(node);
    return Merge(Left(node), Right(node));
  }
  if (record < RecordOf(node)) {
    Left(node) = Erase(Left(node), record, erased);
  } else {
    Right(node) = Erase(Right(node), record, erased);
  }
  if (erased) Pull(node);
  return node;
}

void EligibleTree::Split(int node, const Record& record, int& before, int& rest) {
  if (node == kNoNode) {
    before = rest = kNoNode;
    return;
  }
  if (RecordOf(node) < record) {
    Split(Right(node), record, Right(node), rest);
    before = node;
  } else {
    Split(Left(node), record, before, Left(node));
    rest = node;
  }
  Pull(node);
}

int EligibleTree::Merge(int first, int second) {
  if (first == kNoNode) return second;
  if (second == kNoNode) return first;
  if (Priority(first) > Priority(second)) {
    Right(first) = Merge(Right(first), second);
    Pull(first);
    return first;
  }
  Left(second) = Merge(first, Left(second));
  Pull(second);
  return second;
}

void EligibleTree::Pull(int node) {
  int* smallest = Smallest(node);
  const int* own = Own(node);
  const int* left = Smallest(Left(node));
  const int* right = Smallest(Right(node));
  for (int k = 0; k < m_K; ++k) smallest[k] = std::min(own[k], std::min(left[k], right[k]));
}

bool EligibleTree::Fits(const int* requirements, const int* free) const {
  for (int k = 0; k < m_K; ++k)
    if (requirements[k] > free[k]) return false;
  return true;
}

// In order: the left subtree, the node, the right subtree. A node not after
// `after` is passed over with its left subtree; a subtree whose minima do not
// fit holds nothing that fits.
int EligibleTree::Find(int node, const Record& after, const int* free) const {
  if (node == kNoNode || !Fits(Smallest(node), free)) return kNoNode;
  if (after < RecordOf(node)) {
    const int found = Find(Left(node), after, free);
    if (found != kNoNode) return found;
    if (Fits(Own(node), free)) return node;
  }
  return Find(Right(node), after, free);
}
