/*
 * Parses a sheet of "selector {declarations}" rules into a map keyed by the lower-case selector,
 * keeping each rule's raw text and its pre-split declarations. Lookups lower the requested
 * selector only when it has capitals, and ApplyStyle hands the split declarations to StyleValues.
 */
#include "tooltip/style_sheet.h"

#include <algorithm>

#include "tooltip/scan.h"

namespace blanquet {

const char kDefaultStyleSheet[] =
    "body {font-size: 10pt; color:black; font-family:Verdana}\r\n"
    "p {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    "h1 {font-size: 14pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    "h2 {font-size: 13pt; color:#ff9900; font-family:Verdana; font-weight:bold}\r\n"
    "h3 {font-size: 12pt; color:#ff9900; font-family:Arial; font-weight:bold}\r\n"
    "h4 {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}\r\n"
    "h5 {font-size: 9pt; color:#ff9900; font-family:Verdana; font-weight:bold}\r\n"
    "h6 {font-size: 65%; color:#626262; font-family:Verdana; font-weight:normal}\r\n"
    "pre {font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb}\r\n"
    "code {color:#990000; font-family:Arial}\r\n"
    "a:link {text-decoration:none; color:blue}\r\n"
    "a:hover {text-decoration:underline; color:blue}\r\n"
    "sub {font-size:65%; vertical-align:bottom}\r\n"
    "sup {font-size:65%; vertical-align:top}\r\n"
    "big {font-size:125%}\r\n"
    "small {font-size:75%}\r\n"
    ".cpp-comment {color:green; font-style:italic}\r\n";

void StyleSheet::SetStyleSheet(const char* text) {
  rules_.clear();
  // text_ is set before scanning because the selector and declaration views point into it; they
  // are copied into the map before the scan ends.
  text_ = text != nullptr ? text : kDefaultStyleSheet;

  Scanner scan(text_);
  // SkipToWord passes over braces, semicolons and characters such as '#' that cannot start a word,
  // so "#x {color:red}" is stored under "x"; '.' can start a word, so ".cpp-comment" keeps its
  // dot.
  while (scan.SkipToWord()) {
    const std::string_view selector = scan.ReadUpTo(" \t\r\n{");
    // The selector ends at a blank or '{', so "a:link" stays whole, while "a :link" keeps only
    // "a".
    if (scan.AtEnd()) break;  // a selector followed by neither a blank nor "{"
    if (!scan.SkipTo('{')) break;
    scan.Advance();
    const std::string_view declarations = scan.ReadUpTo("}");
    // Declarations run to the first '}', with no nesting.
    if (scan.AtEnd()) break;  // a rule without its "}" is not a rule
    scan.Advance();
    rules_[ToLowerAscii(selector)] =
        Rule{std::string(declarations), SplitDeclarations(declarations)};
  }
}

const StyleSheet::Rule* StyleSheet::FindRule(std::string_view selector) const {
  // Skips the lowering copy when the selector has no capitals; the std::less<> comparator lets the
  // map be searched with a string_view directly.
  const bool lower =
      std::none_of(selector.begin(), selector.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  const auto found = lower ? rules_.find(selector) : rules_.find(ToLowerAscii(selector));
  return found == rules_.end() ? nullptr : &found->second;
}

const std::string* StyleSheet::Find(std::string_view selector) const {
  const Rule* rule = FindRule(selector);
  return rule != nullptr ? &rule->text : nullptr;
}

bool StyleSheet::ApplyStyle(std::string_view selector, TextStyle& style,
                            const StyleValues& values) const {
  const Rule* rule = FindRule(selector);
  if (rule == nullptr) return false;
  values.ApplyDeclarations(rule->declarations, style);
  return true;
}

}  // namespace blanquet
