/*
 * Keeps each purge action's command-line name and human title in one table, kActions, whose row
 * order is also PurgeOrder's. Every name, title and parse lookup scans that table, so a new action
 * needs one row, placed by strength.
 */
#include "purge/actions.h"

#include "base/join.h"

namespace blanquet {
namespace {

struct ActionInfo {
  PurgeAction action;
  const char* name;
  const char* title;
};

// In PurgeOrder's order, strongest first.
constexpr ActionInfo kActions[] = {
    {PurgeAction::SanitizeCrypto, "sanitize-crypto", "Sanitize with cryptographic erase"},
    {PurgeAction::SanitizeBlock, "sanitize-block", "Sanitize with block erase"},
    {PurgeAction::SanitizeOverwrite, "sanitize-overwrite", "Sanitize with overwrite"},
    {PurgeAction::FormatCrypto, "format-crypto", "NVMe Format NVM with cryptographic erase"},
    {PurgeAction::FormatErase, "format-erase", "NVMe Format NVM with user data erase"},
    {PurgeAction::SecurityEraseEnhanced, "security-erase-enhanced",
     "ATA SECURITY ERASE UNIT, enhanced"},
    {PurgeAction::SecurityErase, "security-erase", "ATA SECURITY ERASE UNIT, normal"},
};

// A linear scan of seven rows. An action missing from the table would get the first row's name and
// title.
const ActionInfo& Info(PurgeAction action) {
  for (const ActionInfo& info : kActions) {
    if (info.action == action) return info;
  }
  return kActions[0];  // not reached: every enumerator has its row
}

}  // namespace

const std::vector<PurgeAction>& PurgeOrder() {
  // Built from the table once, on the first call; every later call returns the same vector.
  static const std::vector<PurgeAction> order = [] {
    std::vector<PurgeAction> all;
    for (const ActionInfo& info : kActions) all.push_back(info.action);
    return all;
  }();
  return order;
}

const char* PurgeActionName(PurgeAction action) { return Info(action).name; }

std::optional<PurgeAction> ParsePurgeAction(const std::string& name) {
  for (const ActionInfo& info : kActions) {
    // Names must match exactly, case included; an unknown name gives no action.
    if (name == info.name) return info.action;
  }
  return std::nullopt;
}

std::string PurgeActionTitle(PurgeAction action) { return Info(action).title; }

std::string PurgeActionNames(const std::vector<PurgeAction>& actions) {
  std::vector<std::string> names;
  for (PurgeAction action : actions) names.push_back(PurgeActionName(action));
  // An empty list gives an empty string.
  return Join(names, ", ");
}

}  // namespace blanquet
