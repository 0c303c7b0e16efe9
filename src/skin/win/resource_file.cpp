#include "skin/win/resource_file.h"

#include "skin/text_scan.h"
#include "skin/win/skin_bitmap.h"

namespace blanquet {
namespace {

constexpr UINT kFlavourString = 5000;
constexpr char kTextType[] = "TEXTFILE";

// Resource names of a skin file are its INI names with "." and "\" as "_".
std::string ResourceName(const std::string& name) { return ReplaceChars(name, ".\\", '_'); }

}  // namespace

const std::uint8_t* SkinResourceFile::FindData(const std::string& name, const char* type,
                                               std::size_t& size) const {
  size = 0;
  if (!module_ || name.empty()) return nullptr;
  HRSRC info = ::FindResourceA(module_.Get(), name.c_str(), type);
  if (info == nullptr) return nullptr;
  HGLOBAL loaded = ::LoadResource(module_.Get(), info);
  if (loaded == nullptr) return nullptr;
  const void* data = ::LockResource(loaded);
  if (data == nullptr) return nullptr;
  size = ::SizeofResource(module_.Get(), info);
  return static_cast<const std::uint8_t*>(data);
}

bool SkinResourceFile::Open(const std::string& module_path, const std::string& ini_name) {
  Close();
  module_path_ = module_path;
  ini_name_ = ini_name;
  module_.Reset(::LoadLibraryExA(module_path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!module_) return false;
  if (ini_name_.empty()) {
    std::size_t size = 0;
    const std::uint8_t* listing = FindData("THEMES_INI", kTextType, size);
    ini_name_ = DefaultIniName(listing, size, ToAnsi);
  }
  std::size_t size = 0;
  const std::uint8_t* text = FindData(ResourceName(ini_name_), kTextType, size);
  if (text == nullptr) return false;
  cursor_ = SkinTextCursor(text, size);
  return true;
}

bool SkinResourceFile::ReadLine(std::string& line) { return cursor_.ReadLine(line, ToAnsi); }

void SkinResourceFile::Close() {
  cursor_ = SkinTextCursor();
  module_.Reset();
}

SkinFlavour SkinResourceFile::ReadFlavour() const {
  char text[200] = {};
  if (module_ && ::LoadStringA(module_.Get(), kFlavourString, text, sizeof(text)) > 0 &&
      EqualsNoCase(text, "Office 2007 Style")) {
    return SkinFlavour::kOffice2007;
  }
  return SkinFlavour::kDefault;
}

std::unique_ptr<SkinImage> SkinResourceFile::LoadImage(const std::string& file_name) {
  std::size_t size = 0;
  const std::uint8_t* data =
      FindData(ResourceName(file_name), MAKEINTRESOURCEA(2) /* RT_BITMAP */, size);
  if (data == nullptr) return nullptr;
  return CreateSkinImage(data, size, ReadFlavour() == SkinFlavour::kDefault);
}

bool SkinResourceFile::HasImage(const std::string& file_name) const {
  std::size_t size = 0;
  return FindData(ResourceName(file_name), MAKEINTRESOURCEA(2) /* RT_BITMAP */, size) != nullptr;
}

std::unique_ptr<SkinSchema> SkinResourceFile::CreateSchema() {
  return std::make_unique<SkinSchema>(ReadFlavour(), owner_, ReadScreenInfo());
}

}  // namespace blanquet
