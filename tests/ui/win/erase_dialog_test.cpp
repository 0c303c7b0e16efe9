// The erase dialog and its worker under Wine, on the program's own dialog
// template, over a device whose writes the test holds: the questions of
// Stop and close show while a write stalls, and no write begins while they
// are open. The dialog runs on the test's main thread; a second thread
// clicks it and answers its boxes, as a user would.
#include "ui/win/erase_dialog.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "erase/chunk.h"
#include "erase/eraser.h"
#include "ui/resource.h"

namespace blanquet {
namespace {

using namespace std::chrono_literals;

// The writes of a run, counted, and the ones the test holds in the middle
// until it lets them go on.
struct Writes {
  Writes() : released(::CreateEventA(nullptr, FALSE, FALSE, nullptr)) {}
  ~Writes() { ::CloseHandle(released); }
  void Let() { ::SetEvent(released); }

  std::vector<int> holdAt;    // the writes (from 0) that wait for Let()
  std::atomic<int> begun{0};  // writes begun
  std::atomic<int> held{-1};  // the write now waiting, -1 when none
  std::atomic<int> finished{0};
  HANDLE released;
};

// A device of 256 chunks that keeps nothing, and holds the writes chosen.
class HeldDevice : public EraseDevice {
 public:
  explicit HeldDevice(Writes& writes) : writes_(writes) {}

  bool OpenForQuery(const std::string&) override { return true; }
  GeometryResult QueryGeometry(DiskGeometry*) override { return GeometryResult::NotSupported; }
  std::uint64_t QueryLength() override { return 256 * kChunkBytes; }
  void CloseQuery() override {}
  bool IsOpticalDrive(const std::string&) override { return false; }
  bool OpenForWriting(const std::string&) override { return true; }
  bool WriteAt(std::uint64_t, const std::uint8_t*, std::size_t) override {
    const int n = writes_.begun++;
    for (int h : writes_.holdAt) {
      if (h != n) continue;
      writes_.held = n;
      ::WaitForSingleObject(writes_.released, 20000);
      writes_.held = -1;
    }
    ::Sleep(2);  // a device of some speed: the run lasts a while
    ++writes_.finished;
    return true;
  }
  bool Flush() override { return true; }
  void Close() override {}
  SystemError LastError() const override { return {}; }

 private:
  Writes& writes_;
};

bool Within(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// The user, on a thread of its own.
class User {
 public:
  explicit User(DWORD dialogThread) : thread_(dialogThread) {}

  HWND Dialog(std::chrono::milliseconds limit = 10s) {
    HWND found = nullptr;
    Within([&] { return (found = Find(true)) != nullptr; }, limit);
    return found;
  }
  // The message box now open over the dialog, if any.
  HWND Box() { return Find(false); }
  // Waits for a box with `text`; null when none comes.
  HWND WaitForBox(const std::string& text, std::chrono::milliseconds limit = 10s) {
    HWND box = nullptr;
    Within([&] { return (box = Box()) != nullptr && TextOf(box) == text; }, limit);
    return box && TextOf(box) == text ? box : nullptr;
  }
  static void Answer(HWND box, int button) {
    ::PostMessageA(::GetDlgItem(box, button), BM_CLICK, 0, 0);
  }
  static void Click(HWND dialog, int id) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
  }
  // A box's text: its static that holds text.
  static std::string TextOf(HWND box) {
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      char cls[32] = {};
      ::GetClassNameA(child, cls, sizeof cls);
      char text[512] = {};
      ::GetWindowTextA(child, text, sizeof text);
      if (lstrcmpiA(cls, "Static") == 0 && text[0]) return text;
    }
    return std::string();
  }

 private:
  struct Search {
    bool dialog;
    HWND found;
  };
  static BOOL CALLBACK Visit(HWND w, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    const bool isDialog = ::GetDlgItem(w, IDC_METHOD_FIRST) != nullptr;
    if (::IsWindowVisible(w) && isDialog == s->dialog) {
      s->found = w;
      return FALSE;
    }
    return TRUE;
  }
  HWND Find(bool dialog) {
    Search search{dialog, nullptr};
    ::EnumThreadWindows(thread_, &Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  DWORD thread_;
};

constexpr const char* kEraseQuestion =
    "This operation will permanently destroy all the data. \n\n Data will not be recoverable "
    "after this operation.\n\n Are you sure you want to proceed?";

// The user's part: Erase, then Stop and close while a write stalls.
void Steps(User& user, Writes& device) {
  HWND erase = user.Dialog();
  ASSERT_NE(erase, nullptr);
  User::Click(erase, IDC_ERASE);
  HWND box = user.WaitForBox(kEraseQuestion);
  ASSERT_NE(box, nullptr);
  User::Answer(box, IDYES);

  // Stop while write 5 stalls: the question is there at once.
  ASSERT_TRUE(Within([&] { return device.held == 5; }));
  User::Click(erase, IDC_STOP);
  box = user.WaitForBox("Do You Really Want To Stop?", 5s);
  EXPECT_NE(box, nullptr) << "the question shows while the write stalls";
  EXPECT_EQ(device.held, 5) << "the write was still held when the question showed";
  device.Let();
  ASSERT_TRUE(Within([&] { return device.finished == 6; }));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(device.begun, 6) << "no write begins while the question is open";
  if (box) User::Answer(box, IDNO);
  EXPECT_TRUE(Within([&] { return device.begun > 10; })) << "No: the run goes on";

  // Close while write 40 stalls: the exit question, likewise. The bar and
  // the percentage have followed the run: 40 of 256 chunks written.
  ASSERT_TRUE(Within([&] { return device.held == 40; }));
  EXPECT_TRUE(Within([&] {
    char text[16] = {};
    ::GetDlgItemTextA(erase, IDC_PERCENT, text, sizeof text);
    return std::string(text) == "15%" &&
           ::SendDlgItemMessageA(erase, IDC_PROGRESS, PBM_GETPOS, 0, 0) == 15;
  })) << "the percentage of the last chunk written shows";
  ::PostMessageA(erase, WM_CLOSE, 0, 0);
  box = user.WaitForBox("Exit Kestrelle Data Sanitizer?", 5s);
  EXPECT_NE(box, nullptr) << "the exit question shows while the write stalls";
  device.Let();
  ASSERT_TRUE(Within([&] { return device.finished == 41; }));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(device.begun, 41) << "no write begins while the exit question is open";
  if (box) User::Answer(box, IDNO);
  EXPECT_TRUE(Within([&] { return device.begun > 45; })) << "No: the run goes on";

  // Stop, Yes: the run ends after the write under way.
  User::Click(erase, IDC_STOP);
  box = user.WaitForBox("Do You Really Want To Stop?");
  ASSERT_NE(box, nullptr);
  const int begunAtAnswer = device.begun;
  User::Answer(box, IDYES);
  box = user.WaitForBox("Erasing of drive K: aborted");
  EXPECT_NE(box, nullptr);
  EXPECT_EQ(device.begun, begunAtAnswer) << "no write after Yes";
  if (box) User::Answer(box, IDOK);

  // Exit, Yes: the dialog ends.
  ASSERT_TRUE(Within([&] { return ::IsWindowEnabled(::GetDlgItem(erase, IDC_ERASE)) != 0; }));
  User::Click(erase, IDC_ERASE_EXIT);
  box = user.WaitForBox("Exit Kestrelle Data Sanitizer?");
  ASSERT_NE(box, nullptr);
  User::Answer(box, IDYES);
}

TEST(EraseDialog, QuestionsShowWhileAWriteStallsAndHoldTheNextWrite) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  ::InitCommonControlsEx(&controls);
  Writes device;  // what the runs do to their device
  device.holdAt = {5, 40};

  EraseDialog dialog;
  dialog.SetDriveSelection({"K:", "", 0});
  dialog.set_device_factory([&device] { return std::make_unique<HeldDevice>(device); });

  User user(::GetCurrentThreadId());
  std::thread script([&] {
    Steps(user, device);
    // Whatever a failed step left open: every box answered and every held
    // write let go, until the dialog has ended.
    while (HWND erase = user.Dialog(0ms)) {
      device.Let();
      if (HWND box = user.Box()) {
        for (int button : {IDNO, IDOK}) User::Answer(box, button);
      } else {
        ::PostMessageA(erase, WM_COMMAND, IDOK, 0);
      }
      std::this_thread::sleep_for(100ms);
    }
  });
  dialog.DoModal();
  script.join();
  EXPECT_EQ(dialog.end(), EraseDialog::End::Exit);
  // After a failed step a write may still be held: the dialog's end waits
  // for its run.
  device.Let();
}

}  // namespace
}  // namespace blanquet
