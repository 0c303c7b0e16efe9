/*
 * Implements the ASCII-only text helpers and the TextScanner cursor over a string_view it does not
 * own, so the viewed text must outlive the scanner. Case folding touches only 'a' to 'z' and
 * leaves bytes above 127 as they are. Both integer readers go through ReadInt, which hands the
 * rest of the text to ScanNumber with base, sign and overflow rules and advances by the length it
 * reports.
 */
#include "skin/text_scan.h"

namespace blanquet {
namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view TrimLeft(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  return text.substr(i);
}

std::string_view TrimRight(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && IsSpace(text[n - 1])) --n;
  return text.substr(0, n);
}

// Left trim first, then right trim; an all-space text becomes empty.
std::string_view Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Texts of different lengths never match, since folding keeps one byte per byte.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

std::string ReplaceChars(std::string_view text, std::string_view from, char to) {
  std::string out(text);
  for (char& c : out) {
    if (from.find(c) != std::string_view::npos) c = to;
  }
  return out;
}

void TextScanner::SkipSpace() {
  while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
}

bool TextScanner::SkipChar(char c) {
  if (pos_ < text_.size() && text_[pos_] == c) {
    ++pos_;
    return true;
  }
  return false;
}

bool TextScanner::ReadFormattedInt(std::int32_t& value) {
  return ReadInt(NumberRules{NumberBase::kFromPrefix, NumberSign::kAllowed, Overflow::kWrap},
                 value);
}

bool TextScanner::ReadDecimalInt(std::int32_t& value) {
  return ReadInt(NumberRules{NumberBase::kDecimal, NumberSign::kAllowed, Overflow::kWrap}, value);
}

bool TextScanner::ReadInt(const NumberRules& rules, std::int32_t& value) {
  const std::size_t start = pos_;
  SkipSpace();
  const ScannedNumber number = ScanNumber(text_.substr(pos_), rules);
  // A zero length means no number was found; the white space already skipped is given back, so the
  // scanner stays where it was.
  if (number.length == 0) {
    pos_ = start;
    return false;
  }
  pos_ += number.length;
  // Signed() gives the wrapped 32-bit value under Overflow::kWrap, so an over-long number still
  // succeeds.
  value = number.Signed();
  return true;
}

bool TextScanner::ReadUpTo(char stop, std::string& out) {
  std::size_t end = text_.find(stop, pos_);
  if (end == std::string_view::npos) end = text_.size();
  // Standing on `stop` means nothing to read, as when "%[^,]" fails. The text end counts as a
  // stop, so "12" with stop ',' reads "12" and leaves the scanner at the end.
  if (end == pos_) return false;
  out.assign(text_.substr(pos_, end - pos_));
  pos_ = end;
  return true;
}

bool TextScanner::ReadWord(std::string& out) {
  const std::size_t start = pos_;
  SkipSpace();
  std::size_t end = pos_;
  while (end < text_.size() && !IsSpace(text_[end])) ++end;
  // Only white space remained, so the position skipped over is restored.
  if (end == pos_) {
    pos_ = start;
    return false;
  }
  out.assign(text_.substr(pos_, end - pos_));
  pos_ = end;
  return true;
}

}  // namespace blanquet
