#pragma once

#include <string>
#include <vector>

// The choice of an activity's immediate successors or predecessors in a
// multiple-selection list. One dummy, the end among successors and the start
// among predecessors, is either the only choice or not chosen, and the choice
// is never empty.
struct ChoiceChange {
  std::vector<int> flags;  // per activity, 1 where chosen
  std::string message;     // why the change was undone; empty when it stands
};

// The flags after the user set the item of `activity` to `selected`.
ChoiceChange ChooseSuccessor(std::vector<int> flags, int activity, bool selected);
ChoiceChange ChoosePredecessor(std::vector<int> flags, int activity, bool selected);

// The flagged activities as a count-prefixed list, increasing.
std::vector<int> ListOfFlagged(const std::vector<int>& flags);

class CListBox;

// The user toggled `item` of a list that offers the activities `offered`:
// applies `choose` to `flags`, shows its message, and shows the flags in the list.
void ApplyChoiceClick(CListBox& list, const std::vector<int>& offered, int item, std::vector<int>& flags,
                      ChoiceChange (*choose)(std::vector<int>, int, bool));
