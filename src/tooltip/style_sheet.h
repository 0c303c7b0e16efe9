// The style sheet of the HTML drawer: rules "selector {declarations}", kept
// as text and applied to a text style on demand. Each rule's declarations
// are also split once, when the sheet is set: applying a rule then reads
// its values against the style of the moment without reading its text
// again (a tip applies "body" to every stretch and table cell).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tooltip/style_values.h"
#include "tooltip/text_style.h"

namespace blanquet {

// The sheet a drawer starts with, and takes again when given no sheet.
extern const char kDefaultStyleSheet[];

class StyleSheet {
 public:
  StyleSheet() { SetStyleSheet(nullptr); }

  // Replaces every rule by those of `text`; null loads the default sheet. A
  // later rule for a selector replaces an earlier one; selectors are kept in
  // lower case.
  void SetStyleSheet(const char* text);

  // The sheet as given (the default sheet's text after a null).
  const std::string& Text() const { return text_; }
  std::size_t RuleCount() const { return rules_.size(); }

  // The declarations of a selector, looked up in lower case; null when the
  // sheet has no such rule.
  const std::string* Find(std::string_view selector) const;

  // Applies the rule of `selector` to the style; an unknown selector
  // changes nothing (and answers false).
  bool ApplyStyle(std::string_view selector, TextStyle& style, const StyleValues& values) const;

 private:
  struct Rule {
    std::string text;
    std::vector<StyleDeclaration> declarations;
  };
  const Rule* FindRule(std::string_view selector) const;

  std::string text_;
  std::map<std::string, Rule, std::less<>> rules_;
};

}  // namespace blanquet
