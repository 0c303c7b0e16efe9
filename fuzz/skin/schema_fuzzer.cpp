// Fuzzes the path of a skin's INI text: UTF-16 line reading, the default
// INI name, section keys, every value grammar, and the lookups after it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/skin/cursor_source.h"
#include "skin/schema.h"

using blanquet::fuzz::CursorSource;
using blanquet::fuzz::Narrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)blanquet::DefaultIniName(data, size, Narrow);
  CursorSource source(data, size);
  blanquet::SkinSchema schema(blanquet::SkinFlavour::kDefault, nullptr, {96, 1});
  schema.Load(source);
  const std::uint32_t button = blanquet::SkinClassHash("BUTTON");
  for (int id : {3001, 3601, 3803, 801, 4001, 2401, 3401}) {
    if (const blanquet::SkinPropertyValue* v = schema.FindValue(button, 1, 2, id)) {
      (void)v->AsInt();
      (void)v->AsString().size();
    }
  }
  return 0;
}
