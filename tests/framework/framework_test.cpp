// The framework under Wine, on dialog template 1 of framework_test.rc:
// button 10, edit 11, tree 12, list 13, buttons 20 and 21.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/win/app.h"
#include "framework/win/dialog.h"
#include "framework/win/message_map.h"
#include "framework/win/thread.h"
#include "framework/win/toolkit.h"

namespace blanquet {
namespace {

constexpr UINT WM_SCRIPT = WM_APP + 5;   // runs the test's next step
constexpr UINT WM_ANSWER = WM_APP + 7;   // handled: returns 77
constexpr UINT WM_DEFAULT = WM_APP + 8;  // handler asks for the default

// Its main-window slot is set and read by the modal-run tests below.
CWinApp testApp;  // the program's one application object

// A dialog whose steps the test writes: each posted WM_SCRIPT runs the next.
class TestDialog : public CDialog {
 public:
  // Built from dialog template 1, whose controls the steps use.
  TestDialog() : CDialog(1) {}

  // Run in order, one per WM_SCRIPT. A step that wants another step after it calls Next itself.
  std::vector<std::function<void(TestDialog&)>> steps;
  // Events in arrival order. Tests compare the whole log, so an extra or missing entry fails them.
  std::vector<std::string> log;
  // Shown in edit 11 once the dialog runs, and overwritten by UpdateData(true).
  std::string text = "from the member";
  CButton button;
  CWnd edit;

  // Posts rather than sends, so the step arrives through the message loop and passes
  // PreTranslateMessage first.
  void Next() { ::PostMessageA(GetSafeHwnd(), WM_SCRIPT, 0, 0); }

  // Logs only WM_SCRIPT, so the log shows pre-translation before each dispatch. Every message
  // still goes on to the base.
  bool PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_SCRIPT) log.push_back("pre");
    return CDialog::PreTranslateMessage(msg);
  }

 protected:
  // DDX_Control binds the members to controls 10 and 11, and DDX_Text moves `text` through control
  // 11.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, 10, button);
    DDX_Control(dx, 11, edit);
    DDX_Text(dx, 11, text);
  }
  BOOL OnInitDialog() override {
    // The base runs first. The first step is only posted here and runs once the modal loop takes
    // it.
    CDialog::OnInitDialog();
    Next();
    return TRUE;
  }
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // "hidden" is logged only if the base cancel has already hidden the window when it returns.
  void OnCancel() override {
    log.push_back("cancel");
    CDialog::OnCancel();
    if (!IsWindowVisible()) log.push_back("hidden");
  }

 private:
  std::optional<LRESULT> OnScript(WPARAM, LPARAM) {
    log.push_back("dispatch");
    // step_ advances before the step runs, so a step that calls Next or re-enters sees the next
    // index. A WM_SCRIPT past the last step does nothing.
    if (step_ < steps.size()) steps[step_++](*this);
    return 0;
  }
  std::optional<LRESULT> OnAnswer(WPARAM, LPARAM) { return 77; }
  std::optional<LRESULT> OnDefault(WPARAM, LPARAM) {
    log.push_back("default asked");
    // nullopt leaves the message unhandled, so it goes on to CDialog, whose answer is 0.
    return std::nullopt;
  }
  void OnButton() { log.push_back("button"); }
  void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
  // Its return value, 5, becomes the WM_NOTIFY result.
  LRESULT OnTreeChange(NMHDR*) {
    log.push_back("notify");
    return 5;
  }

  static const MessageMapEntry<TestDialog> kMap[];
  std::size_t step_ = 0;
};

// Maps two private messages, a click of button 10, clicks of 20 through 21, and a selection-change
// notification from tree 12. A double click of 10 or a click of 22 finds no entry.
const MessageMapEntry<TestDialog> TestDialog::kMap[] = {
    OnMessage(WM_SCRIPT, &TestDialog::OnScript),
    OnMessage(WM_ANSWER, &TestDialog::OnAnswer),
    OnMessage(WM_DEFAULT, &TestDialog::OnDefault),
    OnClicked(10, &TestDialog::OnButton),
    OnClickedRange(20, 21, &TestDialog::OnRange),
    OnNotify(12, TVN_SELCHANGEDA, &TestDialog::OnTreeChange),
};

bool TestDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The map is tried first. CDialog's handling runs only when the map leaves the message
  // unhandled, which is how OnDefault's nullopt reaches it.
  return DispatchMessageMap(*this, kMap, message, wParam, lParam, result) ||
         CDialog::OnWndMsg(message, wParam, lParam, result);
}

// Two WM_SCRIPT messages arrive, one posted by OnInitDialog and one by the first step. The second
// step ends the run with 42, which DoModal returns.
TEST(DialogTest, EveryMessagePassesPreTranslationBeforeDispatch) {
  TestDialog dialog;
  dialog.steps.push_back([](TestDialog& d) { d.Next(); });
  dialog.steps.push_back([](TestDialog& d) { d.EndDialog(42); });
  EXPECT_EQ(dialog.DoModal(), 42);
  // Posted by the initialisation and by the first step.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"pre", "dispatch", "pre", "dispatch"}));
}

TEST(DialogTest, MessageMapRoutesCommandsNotificationsAndMessages) {
  TestDialog dialog;
  LRESULT answer = 0, byDefault = -1, notified = 0;
  dialog.steps.push_back([&](TestDialog& d) {
    HWND h = d.GetSafeHwnd();
    ::SendMessageA(h, WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), 0);
    ::SendMessageA(h, WM_COMMAND, MAKEWPARAM(10, BN_DOUBLECLICKED), 0);  // not in the map
    ::SendMessageA(h, WM_COMMAND, MAKEWPARAM(21, BN_CLICKED), 0);
    ::SendMessageA(h, WM_COMMAND, MAKEWPARAM(22, BN_CLICKED), 0);  // outside the range
    // The header names control 12 as its sender, so the entry keyed on id 12 and TVN_SELCHANGEDA
    // matches.
    NMHDR header{::GetDlgItem(h, 12), 12, TVN_SELCHANGEDA};
    notified = ::SendMessageA(h, WM_NOTIFY, 12, reinterpret_cast<LPARAM>(&header));
    answer = ::SendMessageA(h, WM_ANSWER, 0, 0);
    byDefault = ::SendMessageA(h, WM_DEFAULT, 0, 0);
    d.EndDialog(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // There is only one "pre", because messages sent on the dialog's own thread go straight to its
  // procedure and skip the loop's pre-translation.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"pre", "dispatch", "button", "range 21", "notify",
                                                  "default asked"}));
  EXPECT_EQ(notified, 5);
  EXPECT_EQ(answer, 77);
  EXPECT_EQ(byDefault, 0);  // the dialog manager's own answer
}

TEST(DialogTest, DataExchangeBindsControlsAndMovesTexts) {
  TestDialog dialog;
  std::string shown;
  bool bound = false;
  dialog.steps.push_back([&](TestDialog& d) {
    // bound holds only if both members have the very handles of controls 10 and 11.
    bound = d.button.GetSafeHwnd() == ::GetDlgItem(d.GetSafeHwnd(), 10) &&
            d.edit.GetSafeHwnd() == ::GetDlgItem(d.GetSafeHwnd(), 11);
    shown = d.edit.GetWindowText();
    d.edit.SetWindowText("typed by the user");
    // Copies from the controls into the members, the reverse of the exchange that showed `text`.
    d.UpdateData(true);
    d.EndDialog(IDOK);
  });
  dialog.DoModal();
  EXPECT_TRUE(bound);
  EXPECT_EQ(shown, "from the member");
  EXPECT_EQ(dialog.text, "typed by the user");
}

// The key goes to the focused button, not the dialog, so it can reach OnCancel only through the
// dialog's message loop.
TEST(DialogTest, EscapeEndsTheDialogWithCancelAndHidesItAtOnce) {
  TestDialog dialog;
  dialog.steps.push_back([](TestDialog& d) {
    HWND button = ::GetDlgItem(d.GetSafeHwnd(), 10);
    ::SetFocus(button);
    ::PostMessageA(button, WM_KEYDOWN, VK_ESCAPE, 0);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // "hidden" last shows the window was invisible before the base cancel returned.
  EXPECT_EQ(dialog.log.back(), "hidden");
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);  // destroyed when the run returned
}

TEST(DialogTest, ModalRunsFollowEachOtherAsTheMainWindow) {
  // As the shell's chain does: each dialog ends, and its caller runs the next.
  TestDialog first;
  TestDialog second;
  bool firstGoneDuringSecond = false;
  first.steps.push_back([](TestDialog& d) { d.EndDialog(IDOK); });
  second.steps.push_back([&](TestDialog& d) {
    firstGoneDuringSecond = first.GetSafeHwnd() == nullptr;
    d.EndDialog(IDCANCEL);
  });
  // Set before DoModal; the test expects the run to clear the slot when the dialog ends.
  testApp.set_main_window(&first);
  EXPECT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(testApp.main_window(), nullptr) << "the ended dialog is no longer the main window";
  testApp.set_main_window(&second);
  EXPECT_EQ(second.DoModal(), IDCANCEL) << "the next dialog runs: no WM_QUIT was left";
  EXPECT_TRUE(firstGoneDuringSecond);
  MSG quit;
  // Two normal ends must leave no WM_QUIT queued.
  EXPECT_FALSE(::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));

  // A main window destroyed while it runs ends the program.
  TestDialog destroyed;
  // Destroying the window without EndDialog is the case that ends the program: the slot is cleared
  // and a WM_QUIT is queued.
  destroyed.steps.push_back([](TestDialog& d) { ::DestroyWindow(d.GetSafeHwnd()); });
  testApp.set_main_window(&destroyed);
  destroyed.DoModal();
  EXPECT_EQ(testApp.main_window(), nullptr);
  // PM_REMOVE takes the WM_QUIT away, so no later message loop in this process meets it.
  EXPECT_TRUE(::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// about gets no parent, so its owner comes from the main window at the moment it runs.
TEST(DialogTest, DialogWithoutParentBelongsToTheMainWindowWhileItRuns) {
  TestDialog main;
  TestDialog about;
  bool mainDisabled = false, aboutOwned = false, mainEnabledAfter = false;
  main.steps.push_back([&](TestDialog& d) {
    // Pushed inside main's step, so the step can check main while about runs.
    about.steps.push_back([&](TestDialog& a) {
      mainDisabled = !d.IsWindowEnabled();
      aboutOwned = ::GetWindow(a.GetSafeHwnd(), GW_OWNER) == d.GetSafeHwnd();
      a.EndDialog(IDOK);
    });
    // A nested modal run inside main's step. Main is disabled while it runs and enabled again when
    // it returns.
    about.DoModal();
    mainEnabledAfter = d.IsWindowEnabled();
    d.EndDialog(IDOK);
  });
  testApp.set_main_window(&main);
  main.DoModal();
  EXPECT_TRUE(mainDisabled);
  EXPECT_TRUE(aboutOwned);
  EXPECT_TRUE(mainEnabledAfter);
}

// A thread that writes down what the framework calls, in order.
std::vector<std::string>* g_threadLog = nullptr;
// A manual-reset event set by the destructor, so the test can wait for the object's deletion.
HANDLE g_threadGone = nullptr;

class LoggingThread : public CWinThread {
 public:
  // Runs last, after ExitInstance. The log shows that the framework deletes the thread object
  // itself.
  ~LoggingThread() override {
    g_threadLog->push_back("deleted");
    ::SetEvent(g_threadGone);
  }
  BOOL InitInstance() override {
    g_threadLog->push_back("init");
    ::PostThreadMessageA(::GetCurrentThreadId(), WM_APP, 0, 0);
    return TRUE;
  }
  bool PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_APP) {
      g_threadLog->push_back("message");
      ::PostQuitMessage(0);
      return true;
    }
    return false;
  }
  int ExitInstance() override {
    g_threadLog->push_back("exit");
    // Becomes the thread's exit code, which the test expects to be 3.
    return 3;
  }
};

TEST(ThreadTest, SuspendedThreadRunsItsLoopOnlyAfterRelease) {
  std::vector<std::string> log;
  g_threadLog = &log;
  g_threadGone = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // Created suspended, so nothing runs until ResumeThread.
  auto* thread = AfxBeginThread<LoggingThread>(THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(thread, nullptr);
  // A handle of the test's own, so it can wait on and query the thread after the object holding
  // thread_handle() is deleted.
  HANDLE handle = nullptr;
  ::DuplicateHandle(::GetCurrentProcess(), thread->thread_handle(), ::GetCurrentProcess(), &handle,
                    0, FALSE, DUPLICATE_SAME_ACCESS);
  ::Sleep(50);
  // The 50 ms sleep would let a running thread log "init". An empty log means it has not started.
  EXPECT_TRUE(log.empty()) << "a suspended thread has not started";
  thread->ResumeThread();
  // Waits for the destructor first and then for the thread's end, each for at most 5 seconds.
  ASSERT_EQ(::WaitForSingleObject(g_threadGone, 5000), WAIT_OBJECT_0);
  ASSERT_EQ(::WaitForSingleObject(handle, 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  ::GetExitCodeThread(handle, &code);
  EXPECT_EQ(code, 3u);
  EXPECT_EQ(log, (std::vector<std::string>{"init", "message", "exit", "deleted"}));
  ::CloseHandle(handle);
  ::CloseHandle(g_threadGone);
}

TEST(ToolkitTest, TreeMakesItemsBoldAndListTakesAnExtent) {
  TestDialog dialog;
  bool bold = false, plain = true;
  std::string text, parentText;
  int extent = 0;
  std::vector<std::string> rows;
  dialog.steps.push_back([&](TestDialog& d) {
    TreeCtrl tree(::GetDlgItem(d.GetSafeHwnd(), 12));
    // Two items with image indices 3 and 4, the child placed under the root.
    HTREEITEM root = tree.InsertItem("Physical Drives", 3, 3);
    HTREEITEM child = tree.InsertItem("Disk", 4, 4, root);
    tree.SetItemBold(root);
    bold = tree.GetItemBold(root);
    plain = tree.GetItemBold(child);
    text = tree.GetItemText(child);
    parentText = tree.GetItemText(tree.GetParentItem(child));
    ListBoxCtrl list(::GetDlgItem(d.GetSafeHwnd(), 13));
    list.InsertString(0, "first");
    // An empty row is kept as a row of its own.
    list.InsertString(1, "");
    list.InsertString(1, "between");  // rows go where they are put, never sorted
    list.SetHorizontalExtent(321);
    extent = list.GetHorizontalExtent();
    // Reads the rows back by index. Inserting at 1 pushed the empty row to index 2.
    for (int i = 0; i < list.GetCount(); ++i) rows.push_back(list.GetText(i));
    d.EndDialog(IDOK);
  });
  dialog.DoModal();
  EXPECT_TRUE(bold);
  EXPECT_FALSE(plain);
  EXPECT_EQ(text, "Disk");
  EXPECT_EQ(parentText, "Physical Drives");
  EXPECT_EQ(extent, 321);
  EXPECT_EQ(rows, (std::vector<std::string>{"first", "between", ""}));
}

}  // namespace
}  // namespace blanquet
