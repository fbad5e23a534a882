#include "core/EligibleTree.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// A well-mixed 32-bit hash of an activity number: its node's priority.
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
    : m_project(project), m_K(project->GetNumberOfResources()), m_nodes(1), m_rows(2 * m_K, INT_MAX) {}

void EligibleTree::Add(const Record& record) {
  int node;
  if (m_unused.empty()) {
    node = static_cast<int>(m_nodes.size());
    m_nodes.push_back({});
    m_rows.resize(m_rows.size() + 2 * static_cast<std::size_t>(m_K));
  } else {
    node = m_unused.back();
    m_unused.pop_back();
  }
  m_nodes[node] = {record, Mix(record.second), kNoNode, kNoNode};
  const int activity = record.second;
  const bool takes = m_project->GetDuration(activity) > 0;
  for (int k = 0; k < m_K; ++k) Own(node)[k] = takes ? m_project->GetResourceRequirement(activity, k) : 0;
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
  return m_nodes[node].record;
}

// Nodes are only added to m_nodes before an insertion, so the references
// below stay valid while the tree is rearranged.
int EligibleTree::Insert(int node, int added) {
  if (node == kNoNode) return added;
  Node& top = m_nodes[node];
  Node& fresh = m_nodes[added];
  if (fresh.priority > top.priority) {
    Split(node, fresh.record, fresh.left, fresh.right);
    Pull(added);
    return added;
  }
  if (fresh.record < top.record) {
    top.left = Insert(top.left, added);
  } else {
    top.right = Insert(top.right, added);
  }
  // The added record joins this subtree, whose minima can only fall to its own.
  int* smallest = Smallest(node);
  const int* own = Own(added);
  for (int k = 0; k < m_K; ++k) smallest[k] = std::min(smallest[k], own[k]);
  return node;
}

int EligibleTree::Erase(int node, const Record& record, bool& erased) {
  if (node == kNoNode) return kNoNode;
  Node& top = m_nodes[node];
  if (top.record == record) {
    erased = true;
    m_unused.push_back(node);
    return Merge(top.left, top.right);
  }
  if (record < top.record) {
    top.left = Erase(top.left, record, erased);
  } else {
    top.right = Erase(top.right, record, erased);
  }
  if (erased) Pull(node);
  return node;
}

void EligibleTree::Split(int node, const Record& record, int& before, int& rest) {
  if (node == kNoNode) {
    before = rest = kNoNode;
    return;
  }
  Node& top = m_nodes[node];
  if (top.record < record) {
    Split(top.right, record, top.right, rest);
    before = node;
  } else {
    Split(top.left, record, before, top.left);
    rest = node;
  }
  Pull(node);
}

int EligibleTree::Merge(int first, int second) {
  if (first == kNoNode) return second;
  if (second == kNoNode) return first;
  if (m_nodes[first].priority > m_nodes[second].priority) {
    m_nodes[first].right = Merge(m_nodes[first].right, second);
    Pull(first);
    return first;
  }
  m_nodes[second].left = Merge(first, m_nodes[second].left);
  Pull(second);
  return second;
}

void EligibleTree::Pull(int node) {
  int* smallest = Smallest(node);
  const int* own = Own(node);
  const int* left = Smallest(m_nodes[node].left);
  const int* right = Smallest(m_nodes[node].right);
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
  const Node& top = m_nodes[node];
  if (after < top.record) {
    const int found = Find(top.left, after, free);
    if (found != kNoNode) return found;
    if (Fits(Own(node), free)) return node;
  }
  return Find(top.right, after, free);
}
