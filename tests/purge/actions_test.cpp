/*
 * Pins down the purge-action vocabulary: the order PurgeOrder returns, each action's command-line
 * name and its exact parse back, the titles shown to people, and the two level strings. A renamed,
 * reordered or added action fails here before it reaches the selection tests.
 */
#include "purge/actions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace blanquet {
namespace {

TEST(PurgeActions, OrderIsStrongestFirstAndNamesEveryAction) {
  // Comparing the whole vector checks the order and also that none of the seven actions is missing
  // or listed twice.
  const std::vector<PurgeAction> expected = {
      PurgeAction::SanitizeCrypto, PurgeAction::SanitizeBlock, PurgeAction::SanitizeOverwrite,
      PurgeAction::FormatCrypto,   PurgeAction::FormatErase,   PurgeAction::SecurityEraseEnhanced,
      PurgeAction::SecurityErase,
  };
  EXPECT_EQ(PurgeOrder(), expected);
}

TEST(PurgeActions, NamesAreTheCommandLineNamesAndParseBack) {
  const struct {
    PurgeAction action;
    const char* name;
  } rows[] = {
      {PurgeAction::SanitizeCrypto, "sanitize-crypto"},
      {PurgeAction::SanitizeBlock, "sanitize-block"},
      {PurgeAction::SanitizeOverwrite, "sanitize-overwrite"},
      {PurgeAction::FormatCrypto, "format-crypto"},
      {PurgeAction::FormatErase, "format-erase"},
      {PurgeAction::SecurityEraseEnhanced, "security-erase-enhanced"},
      {PurgeAction::SecurityErase, "security-erase"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(PurgeActionName(r.action), r.name);
    // Each name must round-trip: the name an action prints parses back to that same action.
    EXPECT_EQ(ParsePurgeAction(r.name), r.action);
  }
}

TEST(PurgeActions, ParseTakesExactNamesOnly) {
  // Prefixes, case changes, surrounding spaces, other separators, trailing text and near misses
  // must all be rejected.
  for (const char* name :
       {"", "sanitize", "format", "Sanitize-Crypto", "SANITIZE-CRYPTO", " sanitize-crypto",
        "sanitize-crypto ", "sanitize_crypto", "format-erase=1", "security-erase-enhanced2",
        "security", "crypto", "sanitize-crypt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ParsePurgeAction(name), std::nullopt);
  }
  // The explicit length 14 keeps the embedded NUL and the x after it, so a parse that stopped at
  // the first NUL would match format-erase here.
  EXPECT_EQ(ParsePurgeAction(std::string("format-erase\0x", 14)), std::nullopt);
}

TEST(PurgeActions, TitlesAreDistinctSentences) {
  std::set<std::string> titles;
  for (PurgeAction a : PurgeOrder()) titles.insert(PurgeActionTitle(a));
  // The set drops duplicates, so equal sizes mean no two actions share a title.
  EXPECT_EQ(titles.size(), PurgeOrder().size());
  EXPECT_EQ(PurgeActionTitle(PurgeAction::FormatCrypto),
            "NVMe Format NVM with cryptographic erase");
  EXPECT_EQ(PurgeActionTitle(PurgeAction::SecurityEraseEnhanced),
            "ATA SECURITY ERASE UNIT, enhanced");
}

TEST(PurgeActions, Levels) {
  EXPECT_STREQ(kLevelClear, "clear");
  EXPECT_STREQ(kLevelPurge, "purge");
}

}  // namespace
}  // namespace blanquet
