/*
 * The test listener records what UpdateTabuProgress sees. Each setter stores its value and then
 * calls UpdateTabuProgress, so the first entry shows progress 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TSListener.h"

namespace {
class RecordingTSListener : public CTSListener {
 public:
  void UpdateTabuProgress() override {
    shown.push_back(std::to_string(m_progress) + "% " + std::to_string(m_objective));
  }
  std::vector<std::string> shown;
};
}  // namespace

TEST(TSListener, SettersStoreThenShowBothValues) {
  RecordingTSListener listener;
  listener.SetObjective(42);
  listener.SetProgress(30);
  listener.SetObjective(40);
  EXPECT_EQ(listener.shown, (std::vector<std::string>{"0% 42", "30% 42", "30% 40"}));
}
