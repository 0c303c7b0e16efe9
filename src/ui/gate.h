// The gate between the erase dialog and its worker thread. The dialog closes
// it before it asks the user a question and opens it with the answer; the
// worker passes it before every write, before it reads the continue flag,
// before every box it sends and before it sends the run's end.
//
// Closing returns at once, so that the question shows at once even while a
// write stalls. A write under way completes; the worker then waits at the
// gate, so no write begins while the question is open, and the answer is in
// place before the worker reads the flag for its next write. A thread held
// this way holds no lock the dialog might need (a thread suspended at a
// random point may hold the heap's).
#pragma once

#include <condition_variable>
#include <mutex>

namespace blanquet {

class EraseGate {
 public:
  // Dialog side.
  void Close();
  void Open();
  bool IsClosed() const;
  // The worker waits at the gate, or its run has ended.
  bool WorkerAtRest() const;
  bool RunEnded() const;

  // Worker side: waits while the gate is closed.
  void Pass();
  // The run has ended; the worker never waits at the gate again.
  void EndRun();

 private:
  mutable std::mutex mutex_;
  std::condition_variable opened_;
  bool closed_ = false;
  bool waiting_ = false;
  bool ended_ = false;
};

}  // namespace blanquet
