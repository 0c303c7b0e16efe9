/*
 * Turns erase progress into console text: rate and duration formatters, the text of one device's
 * line, and a board holding one line per device. Update, Message, Finish and Close each lock the
 * mutex, so workers on different threads can report. In place, the board redraws through Draw and
 * wipes through Erase; otherwise it logs one line per tenth. Close is the last call, leaving the
 * cursor below the lines.
 */
#include "cli/progress.h"

#include <algorithm>
#include <cmath>

namespace blanquet {
namespace {

// A rewritten line follows the run at this pace: often enough to read as
// live, seldom enough to cost nothing against the writes.
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

// A zero total, or done at or past total, counts as 100%, which also avoids dividing by zero.
// Example: 450 of 1000 gives 45.
int PercentOf(const RunProgress& progress) {
  if (progress.total == 0 || progress.done >= progress.total) return 100;
  return static_cast<int>(static_cast<double>(progress.done) * 100 /
                          static_cast<double>(progress.total));
}

// Formats into a 32-byte buffer; snprintf cuts anything longer.
std::string Printf(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string FormatRate(double bytesPerSecond) {
  if (bytesPerSecond < 1e6) return Printf("%.0f kB/s", bytesPerSecond / 1e3);
  if (bytesPerSecond < 1e9) return Printf("%.1f MB/s", bytesPerSecond / 1e6);
  return Printf("%.2f GB/s", bytesPerSecond / 1e9);
}

std::string FormatDuration(double seconds) {
  // Past 10000 hours the figure says nothing more.
  const auto whole = static_cast<unsigned long long>(std::min(std::max(seconds, 0.0), 3.6e7) + 0.5);
  const unsigned long long h = whole / 3600, m = whole % 3600 / 60, s = whole % 60;
  char text[32];
  if (h > 0) {
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu", h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%llu:%02llu", m, s);
  }
  return text;
}

std::string ProgressText(const RunProgress& progress, double elapsedSeconds, bool readBackFollows) {
  const bool writing = progress.phase == RunProgress::Phase::Writing;
  std::string text =
      writing ? "pass " + std::to_string(progress.pass) + "/" + std::to_string(progress.passCount)
              : std::string("verifying");
  char percent[8];
  std::snprintf(percent, sizeof percent, "%3d%%", PercentOf(progress));
  text += std::string("  ") + percent + "  ";
  // Before a second has passed or any byte is done, the rate would be noise or a division by zero.
  if (elapsedSeconds < 1 || progress.done == 0) return text + "--.- MB/s  --:-- left";
  const double rate = static_cast<double>(progress.done) / elapsedSeconds;
  double remaining = static_cast<double>(progress.total - std::min(progress.done, progress.total));
  // The read-back reads the device once; it is counted at the writing's
  // rate, which reading seldom falls below.
  if (writing && readBackFollows && progress.passCount > 0) {
    // Adds one pass's share of the total for the read-back. Example: a total of 3000 over 3 passes
    // adds 1000 bytes.
    remaining += static_cast<double>(progress.total) / static_cast<double>(progress.passCount);
  }
  return text + FormatRate(rate) + "  " + FormatDuration(remaining / rate) + " left";
}

ProgressBoard::ProgressBoard(const std::vector<std::string>& devices, Options options)
    : options_(options),
      inPlace_(options.terminal && (devices.size() == 1 || options.cursorMoves)) {
  for (const std::string& device : devices) {
    Line line;
    if (devices.size() > 1) line.name = device;
    nameWidth_ = std::max(nameWidth_, line.name.size());
    lines_.push_back(line);
  }
}

std::string ProgressBoard::TextOf(const Line& line, ProgressClock::time_point now) const {
  std::string text;
  // Names are padded to the longest name plus two spaces, so the progress columns line up.
  if (!line.name.empty()) text = line.name + std::string(nameWidth_ - line.name.size() + 2, ' ');
  if (!line.final.empty()) return text + line.final;
  if (!line.started) return text + "waiting";
  const double elapsed = std::chrono::duration<double>(now - line.phaseStart).count();
  const bool readBackFollows = options_.readBack && line.last.phase == RunProgress::Phase::Writing;
  return text + ProgressText(line.last, elapsed, readBackFollows);
}

void ProgressBoard::Draw(ProgressClock::time_point now) {
  std::FILE* out = options_.out;
  // A single line is redrawn after \r alone and padded with spaces up to the widest text shown so
  // far.
  if (lines_.size() == 1) {
    // One line: rewritten from its start, the rest of a longer text before it blanked.
    const std::string text = TextOf(lines_[0], now);
    std::fprintf(
        out, "\r%s%s", text.c_str(),
        std::string(shownWidth_ > text.size() ? shownWidth_ - text.size() : 0, ' ').c_str());
    shownWidth_ = std::max(shownWidth_, text.size());
  } else {
    // Each line ends with a newline, so after the first draw the cursor moves up by the line count
    // to reach the first line.
    if (drawn_) std::fprintf(out, "\x1b[%zuA", lines_.size());  // up to the first line
    for (const Line& line : lines_) std::fprintf(out, "\r%s\x1b[K\n", TextOf(line, now).c_str());
  }
  std::fflush(out);
  drawn_ = true;
  lastDraw_ = now;
}

void ProgressBoard::Erase() {
  if (!drawn_) return;
  if (lines_.size() == 1) {
    // The single line stays as it last stood; what follows begins below it.
    std::fputc('\n', options_.out);
    shownWidth_ = 0;
  } else {
    // Moves up over the lines and clears everything from there to the end of the screen.
    std::fprintf(options_.out, "\x1b[%zuA\r\x1b[J", lines_.size());
  }
  std::fflush(options_.out);
  drawn_ = false;
}

void ProgressBoard::Update(std::size_t device, const RunProgress& progress,
                           ProgressClock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
  Line& line = lines_[device];
  // A new phase restarts the elapsed time and the logged tenth, so rate and time left measure that
  // phase alone.
  const bool newPhase = !line.started || line.last.phase != progress.phase;
  if (newPhase) {
    line.phaseStart = now;
    line.loggedTenth = -1;
  }
  line.started = true;
  line.last = progress;
  const int percent = PercentOf(progress);
  if (inPlace_) {
    // The end of a phase always shows: the user sees the run reach 100%.
    if (newPhase || progress.done >= progress.total || now - lastDraw_ >= kRedrawEvery) Draw(now);
    return;
  }
  // Logs only on entering a new tenth: 43% after 40% is skipped.
  if (percent / 10 == line.loggedTenth) return;
  line.loggedTenth = percent / 10;
  const std::string prefix = line.name.empty() ? std::string() : line.name + ": ";
  const char* phase = progress.phase == RunProgress::Phase::Verifying ? "verifying " : "";
  std::fprintf(options_.out, "%s%s%d%%\n", prefix.c_str(), phase, percent);
  std::fflush(options_.out);
}

void ProgressBoard::Message(std::FILE* stream, const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Redraws only when several lines were showing; a single line is left in place with the message
  // below it, and the next Update draws it again.
  const bool redraw = inPlace_ && drawn_ && lines_.size() > 1;
  if (inPlace_) Erase();
  std::fprintf(stream, "%s\n", text.c_str());
  std::fflush(stream);
  if (redraw) Draw(ProgressClock::now());
}

void ProgressBoard::Finish(std::size_t device, const std::string& state) {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_[device].final = state;
  // A single in-place line is not redrawn here; its final word shows at its next draw.
  if (inPlace_ && lines_.size() > 1) Draw(ProgressClock::now());
}

void ProgressBoard::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!inPlace_) return;
  if (lines_.size() > 1) {
    Draw(ProgressClock::now());
  } else {
    Erase();
  }
  // Cleared so that a later Erase does not move up over lines that were already left behind.
  drawn_ = false;
}

}  // namespace blanquet
