#include "core/EligibleTree.h"

#include <algorithm>
#include <climits>

const EligibleTree::Record EligibleTree::kBeforeAll{INT_MIN, -1};

EligibleTree::EligibleTree(const CProject* project)
    : m_project(project), m_K(project->GetNumberOfResources()), m_stride(5 + 2 * static_cast<std::size_t>(m_K)) {
  // At most one record per activity is held, so the nodes never move: the
  // references taken while the tree is rearranged stay valid, and memory is
  // only touched as far as records are held.
  m_nodes.reserve((static_cast<std::size_t>(project->GetNumberOfActivities()) + 1) * m_stride);
  m_nodes.assign(m_stride, INT_MAX);
  At(kNoNode)[2] = 0;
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
  fresh[3] = kNoNode;
  fresh[4] = kNoNode;
  const bool takes = m_project->GetDuration(record.second) > 0;
  fresh[2] = 1;
  for (int k = 0; k < m_K; ++k) {
    Own(node)[k] = takes ? m_project->GetResourceRequirement(record.second, k) : 0;
    Smallest(node)[k] = Own(node)[k];
  }
  bool grew = false;
  m_root = Insert(m_root, node, grew);
}

void EligibleTree::Remove(const Record& record) {
  bool changed = false;
  m_root = Erase(m_root, record, changed);
}

std::optional<EligibleTree::Record> EligibleTree::FindAfter(const Record& after, const int* free) const {
  const int node = Find(m_root, after, free);
  if (node == kNoNode) return std::nullopt;
  return RecordOf(node);
}

int EligibleTree::Insert(int node, int added, bool& grew) {
  if (node == kNoNode) {
    grew = true;
    return added;
  }
  if (RecordOf(added) < RecordOf(node)) {
    Left(node) = Insert(Left(node), added, grew);
  } else {
    Right(node) = Insert(Right(node), added, grew);
  }
  // The added record joins this subtree, whose minima can only fall to its own.
  int* smallest = Smallest(node);
  const int* own = Own(added);
  for (int k = 0; k < m_K; ++k) smallest[k] = std::min(smallest[k], own[k]);
  // Above a subtree that kept its height, the heights and the balance stay;
  // a rotation after an insertion gives the subtree back its former height.
  if (!grew) return node;
  const int height = 1 + std::max(Height(Left(node)), Height(Right(node)));
  if (height == Height(node)) {
    grew = false;
    return node;
  }
  At(node)[2] = height;
  const int top = Balance(node);
  if (top != node) grew = false;
  return top;
}

// The nodes on the way down to the record take their minima and heights anew
// on the way back, without the record's, and are balanced again, up to the
// first that keeps its place, minima and height: nothing above it changes.
int EligibleTree::Erase(int node, const Record& record, bool& changed) {
  if (node == kNoNode) return kNoNode;
  if (record < RecordOf(node)) {
    Left(node) = Erase(Left(node), record, changed);
  } else if (RecordOf(node) < record) {
    Right(node) = Erase(Right(node), record, changed);
  } else {
    changed = true;
    m_unused.push_back(node);
    if (Right(node) == kNoNode) return Left(node);
    int next;
    const int rest = DetachFirst(Right(node), next);
    Left(next) = Left(node);
    Right(next) = rest;
    Pull(next);
    return Balance(next);
  }
  if (!changed) return node;
  const bool moved = Pull(node);
  const int top = Balance(node);
  if (!moved && top == node) changed = false;
  return top;
}

int EligibleTree::DetachFirst(int node, int& first) {
  if (Left(node) == kNoNode) {
    first = node;
    return Right(node);
  }
  Left(node) = DetachFirst(Left(node), first);
  Pull(node);
  return Balance(node);
}

int EligibleTree::Balance(int node) {
  const int lean = Height(Left(node)) - Height(Right(node));
  if (lean > 1) {
    if (Height(Left(Left(node))) < Height(Right(Left(node)))) Left(node) = RotateLeft(Left(node));
    return RotateRight(node);
  }
  if (lean < -1) {
    if (Height(Right(Right(node))) < Height(Left(Right(node)))) Right(node) = RotateRight(Right(node));
    return RotateLeft(node);
  }
  return node;
}

int EligibleTree::RotateLeft(int node) {
  const int top = Right(node);
  Right(node) = Left(top);
  Left(top) = node;
  Pull(node);
  Pull(top);
  return top;
}

int EligibleTree::RotateRight(int node) {
  const int top = Left(node);
  Left(node) = Right(top);
  Right(top) = node;
  Pull(node);
  Pull(top);
  return top;
}

bool EligibleTree::Pull(int node) {
  int* here = At(node);
  const int height = 1 + std::max(Height(Left(node)), Height(Right(node)));
  bool moved = here[2] != height;
  here[2] = height;
  int* smallest = Smallest(node);
  const int* own = Own(node);
  const int* left = Smallest(Left(node));
  const int* right = Smallest(Right(node));
  for (int k = 0; k < m_K; ++k) {
    const int value = std::min(own[k], std::min(left[k], right[k]));
    moved = moved || smallest[k] != value;
    smallest[k] = value;
  }
  return moved;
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
  if (node == kNoNode) return kNoNode;
  ++m_visits;
  if (!Fits(Smallest(node), free)) return kNoNode;
  if (after < RecordOf(node)) {
    const int found = Find(Left(node), after, free);
    if (found != kNoNode) return found;
    if (Fits(Own(node), free)) return node;
  }
  return Find(Right(node), after, free);
}
