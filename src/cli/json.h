// A small JSON writer for the erase report: objects, arrays, strings,
// numbers, true/false and null, two spaces of indent per level. The texts it
// is given (device names, models, serial numbers) can hold any byte; what it
// writes is always valid UTF-8 JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace blanquet {

// `bytes` as a JSON string, quotes included: `"` and `\` escaped, control
// characters as \n, \t, ... or \u00XX, valid UTF-8 kept as it is, and every
// byte that is not part of a valid UTF-8 sequence (overlong forms,
// surrogates and code points past U+10FFFF included) as U+FFFD.
std::string JsonQuote(std::string_view bytes);

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the object that is open.
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view text);
  JsonWriter& Number(std::uint64_t value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  // The text, or null when there is none.
  JsonWriter& StringOrNull(const std::optional<std::string>& text);
  JsonWriter& NumberOrNull(const std::optional<std::uint64_t>& value);

  // The document, ending in a line break once the outermost value is closed.
  std::string Text() const { return text_; }

 private:
  // Before any value: the comma and line break after the value before it,
  // unless it follows its key.
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void NewLine();

  std::string text_;
  // For each open object or array: whether it holds a value yet.
  std::vector<bool> filled_;
  bool afterKey_ = false;
};

}  // namespace blanquet
