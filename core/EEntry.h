#pragma once

// An entry of the late-start pass and the backward parallel scheme: an activity and a time.
class CEEntry {
 public:
  CEEntry() = default;
  CEEntry(int activity, int time) : m_time(time), m_activity(activity) {}
  int GetActivity() const { return m_activity; }
  int GetTime() const { return m_time; }

 private:
  int m_time = 0;
  int m_activity = 0;
};
