// An opened skin file: a resource-only module holding UTF-16 INI texts
// (resources of type "TEXTFILE"), bitmaps and string 5000. The module is
// not loaded: its bytes are read and its resource tree is read from them
// with every offset checked (skin/pe_resources.h), so a planted skin runs
// no code and a damaged one, cut short for one, is refused rather than
// read past its end.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/image.h"
#include "skin/pe_resources.h"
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

  // Closes any open module, reads `module_path` and finds the INI text
  // `ini_name` (or, when it is empty, the first file of "THEMES_INI"), with
  // every "." and "\" of the name read as "_". False when the file cannot
  // be read, is no module whose resource tree lies whole within it, or has
  // no such text; in the last case the module stays open.
  virtual bool Open(const std::string& module_path, const std::string& ini_name);
  // The next line of the INI text, in the ANSI code page.
  bool ReadLine(std::string& line) override;
  virtual void Close();
  // The bitmap of that INI file name ("." and "\" read as "_"), or nullptr.
  virtual std::unique_ptr<SkinImage> LoadImage(const std::string& file_name);
  // Whether the file carries the bitmap of that INI file name, one the
  // skin can decode (skin/dib.h): one it cannot counts as missing.
  virtual bool HasImage(const std::string& file_name) const;
  // String `id` of the module's string table, in the ANSI code page;
  // empty when missing.
  std::string String(unsigned id) const;
  // A new, empty schema of the flavour that string 5000 names.
  virtual std::unique_ptr<SkinSchema> CreateSchema();

  const std::string& module_path() const { return module_path_; }
  const std::string& ini_name() const { return ini_name_; }
  // Whether a module is open (read, and its resource tree whole).
  bool is_open() const { return resources_.valid(); }
  SkinOwner* owner() const { return owner_; }

 private:
  SkinFlavour ReadFlavour() const;
  // The bytes of resource `name` of `type`; null when missing.
  const std::uint8_t* FindData(const std::string& name, const PeResourceId& type,
                               std::size_t& size) const;

  SkinOwner* owner_;
  std::string module_path_;
  std::string ini_name_;
  std::vector<std::uint8_t> bytes_;  // the whole file
  PeResources resources_;            // its resource tree, in bytes_
  SkinTextCursor cursor_;
};

}  // namespace blanquet
