// An opened skin file: a resource-only module holding UTF-16 INI texts
// (resources of type "TEXTFILE"), bitmaps and string 5000. The module is
// loaded as a data file: a skin is data, and a planted one runs no code.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "skin/image.h"
#include "skin/schema.h"
#include "skin/text_cursor.h"
#include "skin/win/screen.h"

namespace blanquet {

class SkinOwner;

class SkinResourceFile : public SkinLineSource {
 public:
  // `owner` is handed to the schemas this file creates; it may be null.
  explicit SkinResourceFile(SkinOwner* owner = nullptr) : owner_(owner) {}
  ~SkinResourceFile() override = default;
  SkinResourceFile(const SkinResourceFile&) = delete;
  SkinResourceFile& operator=(const SkinResourceFile&) = delete;

  // Closes any open module, loads `module_path` and finds the INI text
  // `ini_name` (or, when it is empty, the first file of "THEMES_INI"), with
  // every "." and "\" of the name read as "_". False when the module or the
  // text cannot be found; in the second case the module stays loaded.
  virtual bool Open(const std::string& module_path, const std::string& ini_name);
  // The next line of the INI text, in the ANSI code page.
  bool ReadLine(std::string& line) override;
  virtual void Close();
  // The bitmap of that INI file name ("." and "\" read as "_"), or nullptr.
  virtual std::unique_ptr<SkinImage> LoadImage(const std::string& file_name);
  // Whether the file carries the bitmap of that INI file name.
  virtual bool HasImage(const std::string& file_name) const;
  // A new, empty schema of the flavour that string 5000 names.
  virtual std::unique_ptr<SkinSchema> CreateSchema();

  const std::string& module_path() const { return module_path_; }
  const std::string& ini_name() const { return ini_name_; }
  HMODULE module() const { return module_.Get(); }
  SkinOwner* owner() const { return owner_; }

 private:
  SkinFlavour ReadFlavour() const;
  // The bytes of resource `name` of `type`; null when missing.
  const std::uint8_t* FindData(const std::string& name, const char* type, std::size_t& size) const;

  SkinOwner* owner_;
  std::string module_path_;
  std::string ini_name_;
  UniqueModule module_;
  SkinTextCursor cursor_;
};

}  // namespace blanquet
