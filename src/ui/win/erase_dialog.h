// The erase dialog: the user picks one of the nine methods, confirms, and
// follows the run; Stop, Exit and close hold the worker while they ask. It
// ends with Previous or Exit; the shell opens what follows.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drives/drive_selection.h"
#include "erase/device.h"
#include "erase/methods.h"
#include "framework/win/dialog.h"
#include "framework/win/message_map.h"
#include "ui/erase_dialog_state.h"
#include "ui/erase_messages.h"
#include "ui/win/erase_windows.h"
#include "ui/win/main_dialog.h"
#include "ui/win/worker.h"

namespace blanquet {

constexpr const char* kEraseQuestion =
    "This operation will permanently destroy all the data. \n\n Data will not be recoverable "
    "after this operation.\n\n Are you sure you want to proceed?";
constexpr const char* kStopQuestion = "Do You Really Want To Stop?";
constexpr const char* kStopFirst = "Please stop the running process first";

class EraseDialog : public MainDialog {
 public:
  EraseDialog();
  ~EraseDialog() override;

  // Set by the select-drive dialog before the dialog runs.
  void SetDriveSelection(const DriveSelection& selection);

  // The device the runs write to: the raw Windows device unless this makes
  // another (a test's device).
  void set_device_factory(std::function<std::unique_ptr<EraseDevice>()> make) {
    makeDevice_ = std::move(make);
  }

  // How the dialog ended: Previous leads back to drive selection.
  enum class End { Exit, Previous };
  End end() const { return end_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  std::optional<LRESULT> OnHelpInfo(WPARAM, LPARAM info);
  std::optional<LRESULT> OnEraseStatus(WPARAM kind, LPARAM text);
  std::optional<LRESULT> OnEraseProgress(WPARAM percent, LPARAM);
  std::optional<LRESULT> OnEraseEnded(WPARAM, LPARAM end);
  void OnMethod(UINT id);
  void OnErase();
  void OnStop();
  void OnExit() override;
  void OnPrevious();

  // Holds the newest worker (if any) while the user answers a question.
  void HoldWorker();
  void ReleaseWorker();
  // A new run, a new screen or the end only after the last run has ended.
  void WaitForRunEnd();
  // A status box of the run (or the Reset of its progress controls); the
  // box's answer.
  int ShowStatus(StatusKind kind, const char* text);
  // The windows the worker and the control table change, by handle.
  EraseWindows FindWindows() const;

  static const MessageMapEntry<EraseDialog> kMessageMap[];

  std::unique_ptr<EraseWorker> worker_;  // the newest, until the next Erase
  CStatic percent_;
  CStatic driveText_;
  EraseMethod method_ = FastZeroWrite;
  std::string displayText_;
  std::atomic<int> continueErase_{1};
  CButton stop_;
  CButton erase_;
  CButton previous_;
  std::string deviceName_;
  std::int32_t physical_ = 0;
  CButton exit_;
  CProgressCtrl progress_;
  CButton firstRadio_;
  CStatic progressCaption_;
  EraseWindows windows_;
  End end_ = End::Exit;
  // From a confirmed Erase to the run's end or a confirmed Stop: Exit and
  // close are refused meanwhile.
  bool eraseRunning_ = false;
  std::function<std::unique_ptr<EraseDevice>()> makeDevice_;
};

}  // namespace blanquet
