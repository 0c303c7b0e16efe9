// The gate between the erase dialog and its worker thread. The dialog closes
// it before it asks the user a question and opens it with the answer; the
// worker passes it after every chunk, before it reads the continue flag.
//
// Closing waits for the worker to come to rest: once Close() has returned
// and WorkerAtRest() is true, the worker either waits at the gate or has
// finished its run, so no chunk write begins while the question is open, and
// the answer is in place before the worker reads the flag for its next chunk.
// A thread held this way holds no lock the dialog might need (a thread
// suspended at a random point may hold the heap's).
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace blanquet {

class EraseGate {
 public:
  // `onRest` is called (on the worker thread) each time the worker comes
  // to rest, so that the dialog's thread can stop waiting.
  explicit EraseGate(std::function<void()> onRest = {}) : onRest_(std::move(onRest)) {}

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
  std::function<void()> onRest_;
  bool closed_ = false;
  bool waiting_ = false;
  bool ended_ = false;
};

}  // namespace blanquet
