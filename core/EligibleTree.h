#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/Project.h"

// The eligible activities of one side of the parallel scheme, as records
// (priority value, activity) held in the order in which they are tried:
// ascending value, then ascending activity number. They form a search tree in
// that order, and every subtree keeps, per resource type, the smallest
// requirement among its activities, so the next record in the order whose
// activity's requirements are within a period's free capacity is found
// without visiting the subtrees in which none can be. With one resource type
// a subtree is entered only if it holds such a record; with several, a
// subtree whose minima come from different activities may be searched in
// vain. The tree is kept balanced (the heights of a node's two subtrees
// differ by at most one), so that its depth stays below 1.45 log2(h + 2) for
// h records held, whatever their values and the order in which they arrive;
// the memory it touches grows with the most records held at once.
class EligibleTree {
 public:
  using Record = std::pair<int, int>;
  // Comes before every record.
  static const Record kBeforeAll;

  explicit EligibleTree(const CProject* project);

  // No record of the same activity may be held already.
  void Add(const Record& record);
  // Nothing happens when the record is not held.
  void Remove(const Record& record);

  // The first held record after `after` whose activity requires at most
  // free[k] of every resource type k, if any. Activities of duration 0 take
  // no capacity and count as requiring nothing.
  std::optional<Record> FindAfter(const Record& after, const int* free) const;

  // The nodes the searches have visited so far: what the choice costs,
  // whatever the machine.
  std::int64_t Visits() const { return m_visits; }

 private:
  // Node 0 stands for "no node": its height is 0 and its minima are INT_MAX,
  // so that a node's height and minima need no test for a missing child.
  static constexpr int kNoNode = 0;

  // Inserts the node `added` into the subtree at `node`; grew tells whether
  // the subtree's height grew.
  int Insert(int node, int added, bool& grew);
  // Erases the record from the subtree at `node`; changed tells whether the
  // subtree's height or minima may have changed.
  int Erase(int node, const Record& record, bool& changed);
  // Takes the first node of the subtree at `node` out of it into `first`;
  // returns what is left.
  int DetachFirst(int node, int& first);
  // Restores the balance at a node whose subtrees' heights differ by at most
  // two and whose own height and minima are right; returns the subtree's new
  // top.
  int Balance(int node);
  int RotateLeft(int node);
  int RotateRight(int node);
  // Recomputes the height and the minima of a node from its activity's
  // requirements and its children; tells whether any of them moved.
  bool Pull(int node);
  int Find(int node, const Record& after, const int* free) const;
  bool Fits(const int* requirements, const int* free) const;

  // A node is one run of ints: value, activity, height, left, right, then the
  // K requirements its activity is searched by and the K minima of its subtree.
  int* At(int node) { return m_nodes.data() + static_cast<std::size_t>(node) * m_stride; }
  const int* At(int node) const { return m_nodes.data() + static_cast<std::size_t>(node) * m_stride; }
  Record RecordOf(int node) const { return {At(node)[0], At(node)[1]}; }
  int Height(int node) const { return At(node)[2]; }
  int& Left(int node) { return At(node)[3]; }
  int& Right(int node) { return At(node)[4]; }
  int Left(int node) const { return At(node)[3]; }
  int Right(int node) const { return At(node)[4]; }
  int* Own(int node) { return At(node) + 5; }
  const int* Own(int node) const { return At(node) + 5; }
  int* Smallest(int node) { return At(node) + 5 + m_K; }
  const int* Smallest(int node) const { return At(node) + 5 + m_K; }

  const CProject* m_project;
  int m_K;
  std::size_t m_stride;  // ints per node: 5 + 2K, beyond the int range for K > 1 073 741 821
  std::vector<int> m_nodes;
  std::vector<int> m_unused;  // nodes freed by Remove, taken again by Add
  int m_root = kNoNode;
  mutable std::int64_t m_visits = 0;
};
