/*
 * Runs the erase dialog on the UI thread. Its buttons start, stop and leave runs. Three messages
 * from the worker's DialogObserver show the run's boxes, progress and end. continueErase_ is
 * shared with the worker, which reads it past its gate. The dialog holds the worker around each
 * question, and waits for the last run's end before a new run, Previous or Exit. Controls are
 * enabled and disabled only through windows_.Apply, so the state table decides what changes.
 */
#include "ui/win/erase_dialog.h"

#include <htmlhelp.h>

#include <vector>

#include "base/win/convert.h"
#include "erase/eraser.h"
#include "framework/win/app.h"
#include "ui/resource.h"
#include "ui/win/dialog_observer.h"
#include "ui/win/method_radios.h"
#include "ui/win/worker.h"

namespace blanquet {

// The range entry sends a click on any of the nine method radios to OnMethod.
const MessageMapEntry<EraseDialog> EraseDialog::kMessageMap[] = {
    OnClickedRange(IDC_METHOD_FIRST, IDC_METHOD_LAST, &EraseDialog::OnMethod),
    OnClicked(IDC_ERASE, &EraseDialog::OnErase),
    OnClicked(IDC_STOP, &EraseDialog::OnStop),
    OnClicked(IDC_ERASE_EXIT, &EraseDialog::OnExit),
    OnClicked(IDC_PREVIOUS, &EraseDialog::OnPrevious),
    OnMessage(WM_HELP, &EraseDialog::OnHelpInfo),
    OnMessage(WM_ERASESTATUS, &EraseDialog::OnEraseStatus),
    OnMessage(WM_ERASEPROGRESS, &EraseDialog::OnEraseProgress),
    OnMessage(WM_ERASEENDED, &EraseDialog::OnEraseEnded),
};

EraseDialog::EraseDialog() : MainDialog(IDD_ERASE, IDC_ERASE_HELP) {}

EraseDialog::~EraseDialog() {
  // A run that outlives the dialog's window (a test's dialog ended while a
  // write stalled) is stopped; the worker's end is awaited.
  if (!worker_) return;
  // The flag is cleared before the release, so the worker reads 0 once it is past its gate and
  // stops.
  continueErase_ = 0;
  worker_->Release();
  worker_.reset();
}

void EraseDialog::SetDriveSelection(const DriveSelection& selection) {
  displayText_ = selection.displayText;
  deviceName_ = selection.deviceName;
  physical_ = selection.physical;
}

void EraseDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PERCENT, percent_);
  DDX_Control(dx, IDC_DRIVE_TEXT, driveText_);
  DDX_Text(dx, IDC_DRIVE_TEXT, displayText_);
  DDX_Control(dx, IDC_STOP, stop_);
  DDX_Control(dx, IDC_ERASE, erase_);
  DDX_Control(dx, IDC_PREVIOUS, previous_);
  DDX_Control(dx, IDC_ERASE_EXIT, exit_);
  DDX_Control(dx, IDC_PROGRESS, progress_);
  DDX_Control(dx, IDC_METHOD_FIRST, firstRadio_);
  DDX_Control(dx, IDC_PROGRESS_CAPTION, progressCaption_);
}

BOOL EraseDialog::OnInitDialog() {
  CDialog::OnInitDialog();  // the display text goes into the drive text
  // The help icon is a small-icon square at the top: with a side of 16, it spans x 511 to 527.
  const int side = ::GetSystemMetrics(SM_CYSMICON);
  SetUpMainDialog({511, 0, 511 + side, side}, {{&erase_, "Click to Erase selected Drive"},
                                               {&previous_, "Opens Select Drive Dialog"},
                                               {&progress_, "Displays percentage of drive erased"},
                                               {&stop_, "Stops Erasing process"},
                                               {&exit_, "Exits Kestrelle Data Sanitizer"}});
  firstRadio_.SetCheck(BST_CHECKED);
  // DDX has put in the plain display text; a volume's text then gets a trailing backslash.
  if (physical_ == 0) driveText_.SetWindowText(displayText_ + "\\");
  continueErase_ = 1;
  // The handles are taken after DDX has attached the controls; the job's copy of windows_ depends
  // on them.
  windows_ = FindWindows();

  HICON icon = ::LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDI_PROGRAM));
  SetIcon(icon, true);
  SetIcon(icon, false);
  // Returning FALSE tells Windows not to set the default focus.
  return FALSE;
}

EraseWindows EraseDialog::FindWindows() const {
  EraseWindows w;
  HWND dialog = GetSafeHwnd();
  w.dialog = dialog;
  // The radios are found by id order, IDC_METHOD_FIRST + m, which is the method table's order.
  for (int m = 0; m < kEraseMethodCount; ++m) {
    w.radios[static_cast<std::size_t>(m)] = ::GetDlgItem(dialog, IDC_METHOD_FIRST + m);
  }
  w.erase = erase_.GetSafeHwnd();
  w.previous = previous_.GetSafeHwnd();
  w.stop = stop_.GetSafeHwnd();
  w.exit = exit_.GetSafeHwnd();
  w.caption = progressCaption_.GetSafeHwnd();
  w.percent = percent_.GetSafeHwnd();
  w.progress = progress_.GetSafeHwnd();
  return w;
}

bool EraseDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // This dialog's own map is tried first; close, system-menu and help-icon messages then fall to
  // MainDialog.
  return DispatchMessageMap(*this, kMessageMap, message, wParam, lParam, result) ||
         MainDialog::OnWndMsg(message, wParam, lParam, result);
}

void EraseDialog::OnMethod(UINT id) {
  // A radio id with no method leaves method_ unchanged.
  if (const auto method = MethodOfRadio(static_cast<int>(id))) method_ = *method;
}

void EraseDialog::HoldWorker() {
  if (worker_) worker_->Hold();
}

void EraseDialog::ReleaseWorker() {
  if (worker_) worker_->Release();
}

void EraseDialog::WaitForRunEnd() {
  if (worker_) worker_->WaitForRunEnd(GetSafeHwnd());
}

void EraseDialog::OnErase() {
  // After a confirmed Stop the last run may still be sending its final
  // messages; the continue flag is shared, so a new run waits for them.
  WaitForRunEnd();
  // The old worker is destroyed only after its run has ended.
  worker_.reset();
  // A confirmed Stop left the flag at 0, and a new run must find it at 1.
  continueErase_ = 1;
  if (Ask(kEraseQuestion, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;

  auto worker = std::make_unique<EraseWorker>(EraseJob{
      windows_, &continueErase_, method_, physical_ ? deviceName_ : displayText_, makeDevice_});
  if (!worker->Start()) return;  // nothing has changed yet
  windows_.Apply(EraseEvent::EraseConfirmed);
  worker_ = std::move(worker);
  eraseRunning_ = true;
  // The thread resumes only after worker_ owns it and the controls are switched, so its first
  // messages find the dialog in its erasing state.
  worker_->ResumeThread();
}

void EraseDialog::OnStop() {
  // The worker is held before the question, so no write begins while the box is open.
  HoldWorker();
  if (Ask(kStopQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    eraseRunning_ = false;
    // The flag is set while the worker is held, so its next ContinueErase after the release reads
    // 0.
    continueErase_ = 0;
    stop_.EnableWindow(false);
    ReleaseWorker();
    windows_.Apply(EraseEvent::StopConfirmed);
  } else {
    ReleaseWorker();
  }
}

void EraseDialog::OnExit() {
  HoldWorker();
  if (!AskExit()) {
    ReleaseWorker();
    return;
  }
  // Exit is refused while a run is on; the user must Stop first.
  if (eraseRunning_) {
    Ask(kStopFirst, MB_OK);
    ReleaseWorker();
    return;
  }
  continueErase_ = 0;
  // The ExitConfirmed row enables Previous, disables Stop and hides the percentage.
  windows_.Apply(EraseEvent::ExitConfirmed);
  ReleaseWorker();
  // A stopped run may still be finishing its chunk: it uses this dialog.
  WaitForRunEnd();
  EndDialog(IDCANCEL);
}

void EraseDialog::OnPrevious() {
  // Ending the dialog while the worker still sends to this window is avoided by waiting first.
  WaitForRunEnd();
  windows_.Apply(EraseEvent::PreviousPressed);
  // The shell reads end_ to return to drive selection.
  end_ = End::Previous;
  EndDialog(IDCANCEL);
}

std::optional<LRESULT> EraseDialog::OnHelpInfo(WPARAM, LPARAM lParam) {
  const HELPINFO* info = reinterpret_cast<const HELPINFO*>(lParam);
  int id = info->iCtrlId;
  // An iCtrlId of -1 means the request came without a control, so the children are hit-tested in
  // window order.
  if (id == -1) {
    std::vector<ChildControl> children;
    for (HWND child = ::GetWindow(GetSafeHwnd(), GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      RECT rect;
      ::GetWindowRect(child, &rect);
      children.push_back({::GetDlgCtrlID(child), FromRECT(rect)});
    }
    id = ControlAtPoint(children, FromPOINT(info->MousePos));
  }
  // No control found means no help; FALSE is returned.
  if (id == 0) return FALSE;
  const std::string topic = AfxGetApp()->help_file_path() + ContextHelpTopic(id);
  // The topic travels in the path. HH_DISPLAY_TOC reads its data as a
  // pointer to a topic name, so a control id there would be read as an
  // address (the help viewer faults on it): pass none.
  return ::HtmlHelpA(GetSafeHwnd(), topic.c_str(), HH_DISPLAY_TOC, 0) ? TRUE : FALSE;
}

std::optional<LRESULT> EraseDialog::OnEraseProgress(WPARAM percent, LPARAM) {
  ShowPercent(windows_.progress, windows_.percent, static_cast<int>(percent));
  return 0;
}

std::optional<LRESULT> EraseDialog::OnEraseStatus(WPARAM kind, LPARAM text) {
  // The text pointer is valid only while this message is handled, because the observer sends it.
  return ShowStatus(static_cast<StatusKind>(kind), reinterpret_cast<const char*>(text));
}

std::optional<LRESULT> EraseDialog::OnEraseEnded(WPARAM, LPARAM end) {
  // The run is over, so Exit and close are allowed again.
  eraseRunning_ = false;
  // For a completed run, the steps are restore, notice, Reset, then clear.
  for (const EndStep& step : EndSteps(*reinterpret_cast<const RunEnd*>(end))) {
    switch (step.action) {
      case EndStep::Action::RestoreWindow:
        ShowWindow(SW_SHOWNORMAL);
        break;
      case EndStep::Action::Status:
        ShowStatus(step.kind, step.text.c_str());
        break;
      case EndStep::Action::ClearProgress:
        ::SendMessageA(windows_.progress, PBM_SETPOS, 0, 0);
        ::SetWindowTextA(windows_.percent, kBlankPercentText);
        break;
    }
  }
  return 0;
}

int EraseDialog::ShowStatus(StatusKind kind, const char* text) {
  switch (kind) {
    case StatusKind::Question:
      return Ask(text, MB_OKCANCEL | MB_ICONQUESTION);
    case StatusKind::Notice: {
      const int answer = Ask(text, MB_OK | MB_ICONEXCLAMATION);
      // The radios are enabled again only after the user has dismissed the notice.
      windows_.Apply(EraseEvent::Notice);
      return answer;
    }
    case StatusKind::Error:
      return Ask(text, MB_OK | MB_ICONHAND);
    case StatusKind::Reset:
      // Reset shows no box: the caption goes back to "Progress", the percentage is hidden, and 0
      // is returned.
      windows_.Apply(EraseEvent::Reset);
      return 0;
    case StatusKind::Abandoned: {
      const int answer = Ask(text, MB_OK | MB_ICONHAND);
      windows_.Apply(EraseEvent::Abandoned);
      return answer;
    }
  }
  // A kind outside the enum, cast from wParam, shows nothing and answers 0.
  return 0;
}

}  // namespace blanquet
