// What the console shows while devices are erased. On a terminal each
// device has one line, rewritten in place, with its pass or the read-back,
// its percentage, its rate and the time left; in a log (output that is no
// terminal) a device gets a line per ten percent, as "40%" (or
// "/dev/sdb: 40%" when several devices run). Every other line (a
// completion, a failure) goes above the progress lines. One board serves
// every device's worker; its calls may come from any thread.
#pragma once

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "erase/eraser.h"

namespace blanquet {

using ProgressClock = std::chrono::steady_clock;

// 38.5 MB/s, 1.25 GB/s, 950 kB/s (decimal units, as dd prints them).
std::string FormatRate(double bytesPerSecond);
// 0:07, 12:34, 1:02:03.
std::string FormatDuration(double seconds);

// The text of one device's progress: "pass 2/3  45%  38.5 MB/s  12:34 left"
// or "verifying  45%  ...". `elapsed` is the time since the phase began;
// while writing, the time left counts the read-back that follows, at the
// writing's rate. Rate and time left show "--" until a second has passed.
std::string ProgressText(const RunProgress& progress, double elapsedSeconds, bool readBackFollows);

class ProgressBoard {
 public:
  struct Options {
    std::FILE* out = stdout;
    bool terminal = false;     // rewrite lines in place
    bool cursorMoves = false;  // the terminal moves its cursor up (ANSI), needed for several lines
    bool readBack = false;     // every run ends with a read-back
  };
  // One line per device, named as the user named it; the names prefix the
  // lines only when there are several.
  ProgressBoard(const std::vector<std::string>& devices, Options options);

  void Update(std::size_t device, const RunProgress& progress,
              ProgressClock::time_point now = ProgressClock::now());
  // A line of its own, to `stream`, above the progress lines.
  void Message(std::FILE* stream, const std::string& text);
  // The device's last word on its line: "completed", "failed", ...
  void Finish(std::size_t device, const std::string& state);
  // Leaves the lines as they stand, the cursor below them.
  void Close();

  // Whether the lines are rewritten in place (else logged).
  bool InPlace() const { return inPlace_; }

 private:
  struct Line {
    std::string name;
    RunProgress last;
    bool started = false;
    ProgressClock::time_point phaseStart;
    int loggedTenth = -1;
    std::string final;
  };

  std::string TextOf(const Line& line, ProgressClock::time_point now) const;
  void Draw(ProgressClock::time_point now);
  void Erase();

  std::mutex mutex_;
  Options options_;
  bool inPlace_;
  std::vector<Line> lines_;
  std::size_t nameWidth_ = 0;
  bool drawn_ = false;
  std::size_t shownWidth_ = 0;  // of the single line, to blank what a shorter text leaves
  ProgressClock::time_point lastDraw_{};
};

}  // namespace blanquet
