// Drive answers built field by field from the standards' byte layouts, for
// the purge core's tests: every offset here is the standard's, written out
// by hand, not taken from the code under test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace blanquet {
namespace fixtures {

// A buffer of `size` zero bytes with little-endian and text setters.
struct Bytes {
  std::vector<std::uint8_t> b;
  explicit Bytes(std::size_t size) : b(size, 0) {}
  Bytes& u8(std::size_t at, std::uint8_t v) {
    b.at(at) = v;
    return *this;
  }
  Bytes& le16(std::size_t at, std::uint16_t v) {
    for (int i = 0; i < 2; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
    return *this;
  }
  Bytes& le32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
    return *this;
  }
  Bytes& le64(std::size_t at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
    return *this;
  }
  // ASCII from `from` to `to` (inclusive), padded with blanks.
  Bytes& text(std::size_t from, std::size_t to, const std::string& s) {
    for (std::size_t i = from; i <= to; ++i) {
      b.at(i) = static_cast<std::uint8_t>(i - from < s.size() ? s[i - from] : ' ');
    }
    return *this;
  }
  const std::uint8_t* data() const { return b.data(); }
  std::size_t size() const { return b.size(); }
};

// NVMe Identify Controller (CNS 01h), 4096 bytes: SN 23:04, MN 63:24,
// FR 71:64, OACS 257:256, SANICAP 331:328, NN 519:516, FNA 524.
inline Bytes NvmeIdentifyController(std::uint16_t oacs, std::uint32_t sanicap, std::uint8_t fna,
                                    std::uint32_t nn = 1) {
  Bytes id(4096);
  id.text(4, 23, "QEMU NVMe serial").text(24, 63, "QEMU NVMe Ctrl").text(64, 71, "8.0.0");
  id.le16(256, oacs).le32(328, sanicap).le32(516, nn).u8(524, fna);
  return id;
}

// NVMe Identify Namespace (CNS 00h), 4096 bytes: NSZE 7:0, NLBAF 25,
// FLBAS 26, DPS 29, DLFEAT 33, LBA Format n at 128 + 4n (MS 15:0, LBADS
// 23:16, RP 25:24).
inline Bytes NvmeIdentifyNamespace(std::uint64_t nsze, std::uint8_t nlbaf, std::uint8_t flbas,
                                   std::uint8_t dlfeat,
                                   const std::vector<std::uint8_t>& lbads = {9, 12}) {
  Bytes ns(4096);
  ns.le64(0, nsze).le64(8, nsze).le64(16, nsze).u8(25, nlbaf).u8(26, flbas).u8(33, dlfeat);
  for (std::size_t i = 0; i < lbads.size(); ++i) {
    ns.le32(128 + 4 * i, std::uint32_t{lbads[i]} << 16);
  }
  return ns;
}

// ATA IDENTIFY DEVICE, 256 little-endian words.
struct AtaWords {
  Bytes bytes{512};
  AtaWords& word(unsigned w, std::uint16_t v) {
    bytes.le16(2 * w, v);
    return *this;
  }
  // An ATA string: two characters a word, the first in the upper byte.
  AtaWords& string(unsigned first, unsigned last, const std::string& s) {
    for (unsigned w = first; w <= last; ++w) {
      const std::size_t i = 2 * (w - first);
      const std::uint8_t hi = static_cast<std::uint8_t>(i < s.size() ? s[i] : ' ');
      const std::uint8_t lo = static_cast<std::uint8_t>(i + 1 < s.size() ? s[i + 1] : ' ');
      word(w, static_cast<std::uint16_t>((hi << 8) | lo));
    }
    return *this;
  }
  // Word 255: signature A5h in bits 7:0 and in 15:8 the byte that makes
  // the sum of all 512 bytes 0 mod 256.
  AtaWords& checksum() {
    bytes.b[510] = 0xA5;
    bytes.b[511] = 0;
    unsigned sum = 0;
    for (std::size_t i = 0; i < 511; ++i) sum += bytes.b[i];
    bytes.b[511] = static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
    return *this;
  }
  const std::uint8_t* data() const { return bytes.data(); }
  std::size_t size() const { return bytes.size(); }
};

// An ATA disk: strings, 48-bit capacity, words 82/83 valid with 48-bit,
// word 128 (security), word 59 (sanitize), words 89/90; checksummed.
inline AtaWords AtaIdentify(std::uint16_t w128, std::uint16_t w59 = 0, std::uint16_t w89 = 0,
                            std::uint16_t w90 = 0) {
  AtaWords id;
  id.string(10, 19, "WD-WX12345678")
      .string(23, 26, "83.H0A83")
      .string(27, 46, "WDC WD80EFAX-68KNBN0");
  id.word(60, 0xFFFF).word(61, 0x0FFF);  // 28-bit capacity: 0FFFFFFFh
  id.word(82, 0x0000).word(83, 0x4400);  // 48-bit; words 82-83 valid
  id.word(100, 0xBEB0).word(101, 0xD1C0).word(102, 0x0001).word(103, 0);  // 7814037168
  id.word(128, w128).word(59, w59).word(89, w89).word(90, w90);
  id.checksum();
  return id;
}

}  // namespace fixtures
}  // namespace blanquet
