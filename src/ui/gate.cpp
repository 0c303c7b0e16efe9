/*
 * A mutex-guarded gate shared by the dialog and its worker. The dialog calls Close and Open; the
 * worker blocks in Pass while the gate is closed. waiting_ and ended_ let the dialog see whether
 * the worker is parked or finished.
 */
#include "ui/gate.h"

namespace blanquet {

void EraseGate::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  closed_ = true;
}

void EraseGate::Open() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = false;
  }
  // The notify comes after the lock is released, so the woken worker does not block at once on the
  // mutex.
  opened_.notify_all();
}

bool EraseGate::IsClosed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return closed_;
}

bool EraseGate::WorkerAtRest() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return waiting_ || ended_;
}

bool EraseGate::RunEnded() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ended_;
}

void EraseGate::Pass() {
  std::unique_lock<std::mutex> lock(mutex_);
  // When the gate is open, Pass returns without setting waiting_.
  if (!closed_) return;
  waiting_ = true;
  // The predicate handles spurious wakeups, and also an Open that lands before the wait begins.
  opened_.wait(lock, [this] { return !closed_; });
  waiting_ = false;
}

void EraseGate::EndRun() {
  std::lock_guard<std::mutex> lock(mutex_);
  ended_ = true;
}

}  // namespace blanquet
