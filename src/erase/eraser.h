// The device writer: one erase run, from opening the device to the last
// status message. It knows no windows: it reports through an observer.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "erase/device.h"
#include "erase/methods.h"

namespace blanquet {

// The kinds of status message the writer sends to the erase dialog.
enum class StatusKind : int {
  Question = 1,   // OK and Cancel; the answer comes back
  Notice = 2,     // OK, exclamation icon; the method radios are enabled again
  Error = 3,      // OK, stop icon
  Reset = 10,     // no box: the progress caption and percentage are reset
  Abandoned = 11, // OK, stop icon; the method radios are enabled again
};

constexpr int kAnswerOk = 1;

// The exact texts the writer sends.
namespace status_text {
constexpr const char* kCannotOpen = "Cannot Open Device";
constexpr const char* kOptical = "Erasing of Optical Drives not Supported";
constexpr const char* kInsertDisk = "There is No Disk.\nPlease Insert the Disk. ";
constexpr const char* kNoDisk = "This Device Can't be Erased / No Disk";
constexpr const char* kInvalidDevice = "Invalid Device";
constexpr const char* kWriteFailure = "Device Write Failure\n";
constexpr const char* kAborted = "Erasing of drive %s aborted";
constexpr const char* kCompleted = "Erasing Completed Successfully";
}  // namespace status_text

// What the writer talks to on the other side: the erase dialog, or the
// console. Every call is synchronous: it returns once it has been handled.
class EraseObserver {
 public:
  virtual ~EraseObserver() = default;
  // Shows a status message; returns the answer (kAnswerOk for OK).
  virtual int Status(StatusKind kind, const std::string& text) = 0;
  // The bar's position and the percentage text "%d%%". Called only when
  // the percentage differs from the one last shown in this run.
  virtual void Progress(int percent) = 0;
  // The continue flag: false once the user has confirmed a stop.
  virtual bool ContinueErase() = 0;
  // Clears the continue flag (a write failure).
  virtual void StopErase() = 0;
  // After a complete run: bring the window back if it was minimised.
  virtual void ShowNormal() {}
  // After a complete run: bar to 0, percentage text to blanks.
  virtual void ClearProgress() {}
};

// Set while an erase runs; blocks Exit and close of the erase dialog.
extern std::atomic<bool> g_eraseRunning;

// Runs one erase method over one device. One object per run.
class DeviceEraser {
 public:
  explicit DeviceEraser(EraseDevice& device) : device_(device) {}

  void EraseFastZero(const std::string& name, EraseObserver& observer);
  void EraseRandom(const std::string& name, EraseObserver& observer);
  void EraseDod(const std::string& name, EraseObserver& observer);
  // Any of the nine methods.
  void Erase(EraseMethod method, const std::string& name, EraseObserver& observer);

 private:
  bool OpenAndSize(const std::string& name, EraseObserver& observer, std::uint64_t* size);
  void Run(const EraseMethodInfo& method, const std::string& name, EraseObserver& observer);

  EraseDevice& device_;
};

// "Erasing of drive %s aborted" with the device name.
std::string AbortedText(const std::string& name);

// The percentage shown after chunk k (from 0) of pass p (from 0), n chunks.
int PassPercent(ScheduleKind schedule, std::uint64_t passes, std::uint64_t p,
                std::uint64_t n, std::uint64_t k);

}  // namespace blanquet
