/*
 * Tests the progress text of a run, and ProgressBoard, which writes progress for one or more
 * devices to a stream. It logs a plain line per tenth, redraws one line in place with carriage
 * returns on a terminal, or redraws one line per device with cursor moves. Captured gives each
 * test a temporary file as that stream and reads back what was written.
 */
#include "cli/progress.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace blanquet {
namespace {

using Phase = RunProgress::Phase;
using std::chrono::milliseconds;

TEST(ProgressText, RateAndTimeLeft) {
  struct Case {
    RunProgress progress;
    double elapsed;
    bool readBack;
    const char* text;
  };
  // The percentage is truncated, so 50,000,000 of 3,000,000,000 shows 1%. Rate and time left are
  // dashes while less than a second has passed. Read-back adds a third of the total: 1,500,000,000
  // left to write plus 1,000,000,000 to read, at 150 MB/s, is 16.7 s, shown as 0:17. At 500 kB/s
  // with nearly 35 TB left, the time left stops at its largest display.
  const Case cases[] = {
      {{Phase::Writing, 1, 3, 0, 3000000000}, 0, false, "pass 1/3    0%  --.- MB/s  --:-- left"},
      // Under a second: too soon for a rate.
      {{Phase::Writing, 1, 3, 50000000, 3000000000},
       0.5,
       false,
       "pass 1/3    1%  --.- MB/s  --:-- left"},
      {{Phase::Writing, 2, 3, 1500000000, 3000000000},
       10,
       false,
       "pass 2/3   50%  150.0 MB/s  0:10 left"},
      // The read-back of the device (a third of the writing) at the same rate.
      {{Phase::Writing, 2, 3, 1500000000, 3000000000},
       10,
       true,
       "pass 2/3   50%  150.0 MB/s  0:17 left"},
      {{Phase::Verifying, 3, 3, 250000000, 1000000000},
       0.1,
       true,
       "verifying   25%  --.- MB/s  --:-- left"},
      {{Phase::Verifying, 3, 3, 999999999, 1000000000},
       2,
       true,
       "verifying   99%  500.0 MB/s  0:00 left"},
      {{Phase::Writing, 1, 1, 4000000000000, 4000000000000},
       3600,
       false,
       "pass 1/1  100%  1.11 GB/s  0:00 left"},
      {{Phase::Writing, 1, 35, 5000000, 35000000000000},
       10,
       false,
       "pass 1/35    0%  500 kB/s  10000:00:00 left"},  // the most it shows
  };
  // 59.4 s rounds down to 0:59, while 3599.6 s rounds up to a full hour, which then shows with an
  // hours field.
  for (const Case& c : cases) EXPECT_EQ(ProgressText(c.progress, c.elapsed, c.readBack), c.text);
  EXPECT_EQ(FormatDuration(59.4), "0:59");
  EXPECT_EQ(FormatDuration(3599.6), "1:00:00");
}

// What a board wrote to its stream.
class Captured {
 public:
  // tmpfile opens a read-write temporary file that is removed once it is closed.
  Captured() : file_(std::tmpfile()) {}
  ~Captured() { std::fclose(file_); }
  std::FILE* File() { return file_; }
  // The flush and the rewind are needed because the board's writes and this read go through the
  // same FILE and its single position.
  std::string Text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* file_;
};

TEST(ProgressBoard, LogsATenthPerDeviceAndPhase) {
  Captured out;
  ProgressBoard::Options options;
  options.out = out.File();
  // Without terminal set, updates of 1, 5, 10, 19, 20 and 100 of 100 log only 1%, 10%, 20% and
  // 100%. A line goes out on the first update and on each new tenth, and verifying starts a count
  // of its own.
  ProgressBoard board({"/dev/sdb", "/dev/sdc"}, options);
  const auto t = ProgressClock::now();
  for (std::uint64_t done : {1, 5, 10, 19, 20, 100})
    board.Update(0, {Phase::Writing, 1, 1, done, 100}, t);
  board.Update(1, {Phase::Writing, 1, 2, 200, 200}, t);
  board.Update(0, {Phase::Verifying, 1, 1, 0, 50}, t);
  board.Update(0, {Phase::Verifying, 1, 1, 50, 50}, t);
  // The message goes to the stream as a line of its own after the progress lines.
  board.Message(out.File(), "/dev/sdb: Erasing Completed Successfully");
  board.Close();
  EXPECT_EQ(out.Text(),
            "/dev/sdb: 1%\n/dev/sdb: 10%\n/dev/sdb: 20%\n/dev/sdb: 100%\n/dev/sdc: 100%\n"
            "/dev/sdb: verifying 0%\n/dev/sdb: verifying 100%\n"
            "/dev/sdb: Erasing Completed Successfully\n");
}

TEST(ProgressBoard, OneLineInPlaceAlwaysShowsTheEndOfAPhase) {
  Captured out;
  ProgressBoard::Options options;
  options.out = out.File();
  options.terminal = true;
  ProgressBoard board({"K:"}, options);
  const auto t = ProgressClock::now();
  board.Update(0, {Phase::Writing, 1, 1, 10, 100}, t);
  board.Update(0, {Phase::Writing, 1, 1, 50, 100}, t + milliseconds(10));  // too soon: not drawn
  // This is drawn only 20 ms after the first draw because it completes the phase, and the message
  // then starts on a new line.
  board.Update(0, {Phase::Writing, 1, 1, 100, 100}, t + milliseconds(20));
  board.Message(out.File(), "Erasing Completed Successfully");
  EXPECT_EQ(out.Text(),
            "\rpass 1/1   10%  --.- MB/s  --:-- left"
            "\rpass 1/1  100%  --.- MB/s  --:-- left\n"
            "Erasing Completed Successfully\n");
}

TEST(ProgressBoard, SeveralLinesInPlaceKeepMessagesAbove) {
  Captured out;
  ProgressBoard::Options options;
  options.out = out.File();
  options.terminal = true;
  options.cursorMoves = true;
  ProgressBoard board({"K:", "L:"}, options);
  const auto t = ProgressClock::now();
  board.Update(0, {Phase::Writing, 1, 1, 100, 100}, t);
  board.Message(out.File(), "K:: done");
  // Finish swaps the device's progress for its final word, which shows on the next redraw.
  board.Finish(0, "completed");
  board.Close();
  const std::string text = out.Text();
  // Drawn, taken back up (two lines) and cleared for the message, drawn again below it.
  EXPECT_EQ(text.substr(0, text.find("K:: done")),
            "\rK:  pass 1/1  100%  --.- MB/s  --:-- left\x1b[K\n\rL:  waiting\x1b[K\n"
            "\x1b[2A\r\x1b[J");
  // Only the final redraw is looked for, wherever it falls in the text.
  EXPECT_NE(text.find("\rK:  completed\x1b[K\n\rL:  waiting\x1b[K\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace blanquet
