/*
 * Keeps the rules for choosing successors and predecessors. Choose applies one click to the flags
 * and then corrects it: choosing the dummy clears all others, choosing a real activity clears the
 * dummy, and a click that would deselect the dummy or empty the choice is undone with a message.
 * ChooseSuccessor and ChoosePredecessor only name the dummy (the last index or 0).
 * ApplyChoiceClick maps a list item to its activity, runs the rule, and writes the resulting flags
 * back into every offered item.
 */
#include "workbench/ExclusiveChoice.h"

#include <algorithm>

#include "platform/gui/Controls.h"
#include "platform/gui/MessageBox.h"

namespace {

ChoiceChange Choose(std::vector<int> flags, int activity, bool selected, int dummy, const char* dummyMessage,
                    const char* lastMessage) {
  ChoiceChange change{std::move(flags), std::string()};
  std::vector<int>& chosen = change.flags;
  // The click is applied first; the branches below only correct it.
  chosen[activity] = selected ? 1 : 0;
  if (activity == dummy) {
    if (selected) {
      std::fill(chosen.begin(), chosen.end(), 0);
      chosen[dummy] = 1;
    } else {
      // The deselected dummy is selected again: the dummy is only left by choosing another
      // activity.
      change.message = dummyMessage;
      chosen[dummy] = 1;
    }
  } else if (selected) {
    chosen[dummy] = 0;
  } else if (std::find(chosen.begin(), chosen.end(), 1) == chosen.end()) {
    change.message = lastMessage;
    chosen[activity] = 1;
  }
  return change;
}

}  // namespace

ChoiceChange ChooseSuccessor(std::vector<int> flags, int activity, bool selected) {
  // The dummy end is the last index, so flags must not be empty here.
  const int end = static_cast<int>(flags.size()) - 1;
  return Choose(std::move(flags), activity, selected, end, "To deselect dummy end, select a non-dummy activity",
                "If you want this activity to have zero successors, please select dummy end instead.");
}

ChoiceChange ChoosePredecessor(std::vector<int> flags, int activity, bool selected) {
  return Choose(std::move(flags), activity, selected, 0, "To deselect dummy start, select a non-dummy activity",
                "If you want this activity to have zero predecessors, please select dummy start instead.");
}

std::vector<int> ListOfFlagged(const std::vector<int>& flags) {
  // Slot 0 holds the count and is filled after the loop; flags {0,1,0,1} give {2,1,3}.
  std::vector<int> list{0};
  for (int j = 0; j < static_cast<int>(flags.size()); ++j)
    if (flags[j] != 0) list.push_back(j);
  list[0] = static_cast<int>(list.size()) - 1;
  return list;
}

void ApplyChoiceClick(CListBox& list, const std::vector<int>& offered, int item, std::vector<int>& flags,
                      ChoiceChange (*choose)(std::vector<int>, int, bool)) {
  // An item outside the offered list, such as -1, changes nothing.
  if (item < 0 || item >= static_cast<int>(offered.size())) return;
  ChoiceChange change = choose(flags, offered[item], list.GetSel(item) != 0);
  if (!change.message.empty()) ShowMessageBox(change.message);
  flags = std::move(change.flags);
  // Every offered item is reset from the flags, so an undone click and any dummy change show in
  // the list too.
  for (int j = 0; j < static_cast<int>(offered.size()); ++j) list.SetSel(j, flags[offered[j]] != 0 ? TRUE : FALSE);
}
