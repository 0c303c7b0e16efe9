/*
 * Tests JSON text building: how JsonQuote escapes text and replaces bytes that are not valid
 * UTF-8, and how JsonWriter lays out nested objects and arrays.
 */
#include "cli/json.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

TEST(JsonQuote, EscapesWhatJsonMustAndKeepsOnlyValidUtf8) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string quoted;
  };
  const Case cases[] = {
      {"plain", "WDC WD800JB", "\"WDC WD800JB\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"named controls", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
      {"other controls", std::string("\x01\x1f\x00z", 4), "\"\\u0001\\u001f\\u0000z\""},
      {"DEL stays", "\x7f", "\"\x7f\""},
      {"valid UTF-8 stays", "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x92\xBE",
       "\"Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x92\xBE\""},
      // Bytes of another code page (cp1252's "é") are no UTF-8.
      {"stray byte", "caf\xE9", "\"caf\xEF\xBF\xBD\""},
      {"cut sequence at the end", "x\xE2\x82", "\"x\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonQuote(c.bytes), c.quoted) << c.what;
}

TEST(JsonWriter, NestsWithCommasAndIndent) {
  JsonWriter json;
  json.BeginObject();
  // The largest unsigned 64-bit value is written in full.
  json.Key("a").Number(18446744073709551615ull);
  json.Key("b").BeginArray();
  json.BeginObject().Key("c").Null().EndObject();
  json.Bool(false);
  json.EndArray();
  json.Key("empty").BeginObject().EndObject();
  json.Key("none").BeginArray().EndArray();
  json.Key("d").StringOrNull(std::nullopt);
  json.Key("e").StringOrNull(std::string("x"));
  json.EndObject();
  // Indentation is two spaces per level and every member but the last takes a comma. Empty
  // containers print as {} and [] on one line, and the text ends with a newline.
  EXPECT_EQ(json.Text(),
            "{\n"
            "  \"a\": 18446744073709551615,\n"
            "  \"b\": [\n"
            "    {\n"
            "      \"c\": null\n"
            "    },\n"
            "    false\n"
            "  ],\n"
            "  \"empty\": {},\n"
            "  \"none\": [],\n"
            "  \"d\": null,\n"
            "  \"e\": \"x\"\n"
            "}\n");
}

}  // namespace
}  // namespace blanquet
