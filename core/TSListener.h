#pragma once

// Receives the objective and the progress of tabu search; an implementation
// shows the two stored values in UpdateTabuProgress.
class CTSListener {
 public:
  virtual void SetObjective(int objective) {
    m_objective = objective;
    UpdateTabuProgress();
  }
  virtual void SetProgress(int percent) {
    m_progress = percent;
    UpdateTabuProgress();
  }
  virtual ~CTSListener() = default;
  virtual void UpdateTabuProgress() = 0;

 protected:
  int m_progress = 0;   // percent completed
  int m_objective = 0;  // best makespan so far
};
