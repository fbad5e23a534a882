#pragma once

// An event of the early-start pass and the parallel scheme: an activity and a time.
class CSEntry {
 public:
  CSEntry() = default;
  CSEntry(int activity, int time) : m_time(time), m_activity(activity) {}
  int GetActivity() const { return m_activity; }
  int GetTime() const { return m_time; }

 private:
  int m_time = 0;
  int m_activity = 0;
};
