// Fuzzes the path of a skin's INI text: UTF-16 line reading, the default
// INI name, section keys, every value grammar, and the lookups after it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "skin/schema.h"
#include "skin/text_cursor.h"

namespace {

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
  return out;
}

class CursorSource : public blanquet::SkinLineSource {
 public:
  CursorSource(const std::uint8_t* data, std::size_t size) : cursor_(data, size) {}
  bool ReadLine(std::string& line) override { return cursor_.ReadLine(line, Narrow); }

 private:
  blanquet::SkinTextCursor cursor_;
};

}  // namespace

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
