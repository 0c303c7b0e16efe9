// Fuzzes the parsers of the drives' answers: whatever the bytes say, none
// may be read past the answer, and whatever they parse to, the choice of a
// purge must hold.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "purge/capabilities.h"
#include "purge/device_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly `size` bytes, so that the sanitizer sees any read past it.
  const std::vector<std::uint8_t> bytes(data, data + size);
  const std::uint8_t* p = bytes.data();
  using namespace blanquet;
  PurgeCapabilities caps;
  caps.interface = size > 0 ? static_cast<DriveInterface>(bytes[0] % 4) : DriveInterface::Unknown;
  caps.nvmeController = ParseNvmeController(p, size);
  caps.nvmeNamespace = ParseNvmeNamespace(p, size);
  caps.nvmeSanitize = ParseNvmeSanitizeStatus(p, size);
  caps.ata = ParseAtaIdentity(p, size);
  caps.scsiCrypto = ScsiCommandSupported(p, size);
  for (bool ataPassThrough : {false, true}) {
    if (auto sense = ParseSense(p, size, ataPassThrough)) {
      (void)SenseText(*sense);
      if (sense->ata) (void)ParseAtaSanitizeStatus(*sense->ata);
    }
  }
  const std::vector<PurgeAction> offered = OfferedActions(caps);
  (void)StateNotes(caps);
  const PurgeChoice choice = ChoosePurge(caps, std::nullopt, "fuzz");
  if (choice.action.has_value() == offered.empty()) __builtin_trap();
  if (choice.action && *choice.action != offered.front()) __builtin_trap();
  return 0;
}
