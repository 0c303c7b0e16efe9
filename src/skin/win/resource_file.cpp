/*
 * Reads a skin module as plain bytes, parses its resource tree from them, and serves INI text
 * lines, bitmaps and string-table entries by resource name. Open fills the bytes, the resource
 * tree and the text cursor in that order; the tree and the cursor point into the bytes, so Close
 * resets them before freeing the bytes. The flavour is read from string 5000 afresh on each call
 * to ReadFlavour.
 */
#include "skin/win/resource_file.h"

#include "base/win/unique_handle.h"
#include "skin/dib.h"
#include "skin/text_scan.h"
#include "skin/win/skin_bitmap.h"

namespace blanquet {
namespace {

constexpr unsigned kFlavourString = 5000;
constexpr std::size_t kFlavourBytes = 200;  // the text LoadStringA once read it into
// No skin comes near this; a larger file is not read into memory.
constexpr std::uint64_t kMaxSkinFileSize = 64u << 20;

const PeResourceId& TextType() {
  static const PeResourceId type = PeResourceId::Text("TEXTFILE");
  return type;
}
const PeResourceId& BitmapType() {
  static const PeResourceId type = PeResourceId::Number(kPeBitmapType);
  return type;
}

// Resource names of a skin file are its INI names with "." and "\" as "_".
std::string ResourceName(const std::string& name) { return ReplaceChars(name, ".\\", '_'); }

// The whole file at `path`; false when it cannot be read or is too large.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  UniqueFileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  LARGE_INTEGER size{};
  // 64u << 20 is 67,108,864 bytes; the limit also keeps each ReadFile length within a DWORD.
  if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 ||
      static_cast<std::uint64_t>(size.QuadPart) > kMaxSkinFileSize) {
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  // ReadFile may return fewer bytes than asked, so it is called until the buffer is full; a read
  // of 0 bytes before then means the file ended early and the whole read fails.
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!::ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read,
                    nullptr) ||
        read == 0) {
      bytes.clear();
      return false;
    }
    done += read;
  }
  return true;
}

}  // namespace

const std::uint8_t* SkinResourceFile::FindData(const std::string& name, const PeResourceId& type,
                                               std::size_t& size) const {
  // A miss leaves `size` at 0 as well as returning null.
  size = 0;
  if (name.empty()) return nullptr;
  return resources_.FindData(type, PeResourceId::Text(name), size);
}

bool SkinResourceFile::Open(const std::string& module_path, const std::string& ini_name) {
  Close();
  module_path_ = module_path;
  ini_name_ = ini_name;
  // Closing on failure leaves no half-filled state behind, so is_open() reports false.
  if (!ReadWholeFile(module_path, bytes_) || !resources_.Parse(bytes_.data(), bytes_.size())) {
    Close();
    return false;
  }
  if (ini_name_.empty()) {
    std::size_t size = 0;
    const std::uint8_t* listing = FindData("THEMES_INI", TextType(), size);
    ini_name_ = DefaultIniName(listing, size, ToAnsi);
  }
  std::size_t size = 0;
  const std::uint8_t* text = FindData(ResourceName(ini_name_), TextType(), size);
  // The module stays open here: is_open() is true and String and LoadImage still work.
  if (text == nullptr) return false;
  cursor_ = SkinTextCursor(text, size);
  return true;
}

bool SkinResourceFile::ReadLine(std::string& line) { return cursor_.ReadLine(line, ToAnsi); }

void SkinResourceFile::Close() {
  cursor_ = SkinTextCursor();
  resources_ = PeResources();
  bytes_.clear();
  bytes_.shrink_to_fit();
}

std::string SkinResourceFile::String(unsigned id) const { return ToAnsi(resources_.String(id)); }

SkinFlavour SkinResourceFile::ReadFlavour() const {
  std::string text = String(kFlavourString);
  // Cut to 199 characters, so only the first 199 characters of a longer string take part in the
  // comparison.
  if (text.size() >= kFlavourBytes) text.resize(kFlavourBytes - 1);
  return EqualsNoCase(text, "Office 2007 Style") ? SkinFlavour::kOffice2007 : SkinFlavour::kDefault;
}

std::unique_ptr<SkinImage> SkinResourceFile::LoadImage(const std::string& file_name) {
  std::size_t size = 0;
  const std::uint8_t* data = FindData(ResourceName(file_name), BitmapType(), size);
  if (data == nullptr) return nullptr;
  // The last argument is true for every flavour but the recognised one.
  return CreateSkinImage(data, size, ReadFlavour() == SkinFlavour::kDefault);
}

bool SkinResourceFile::HasImage(const std::string& file_name) const {
  // A bitmap the skin cannot decode is as good as missing.
  std::size_t size = 0;
  const std::uint8_t* data = FindData(ResourceName(file_name), BitmapType(), size);
  DibLayout layout;
  // The bytes are parsed only to check them; nothing is decoded or kept.
  return data != nullptr && ParseDib(data, size, layout);
}

std::unique_ptr<SkinSchema> SkinResourceFile::CreateSchema() {
  // The flavour is read now and the screen facts are read at this call, so a later change of
  // screen is not seen by this schema.
  return std::make_unique<SkinSchema>(ReadFlavour(), owner_, ReadScreenInfo());
}

}  // namespace blanquet
