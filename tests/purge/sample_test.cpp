#include "purge/sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace blanquet {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

std::uint64_t MibBlocks(std::uint32_t blockSize) { return (kMiB + blockSize - 1) / blockSize; }

bool Sampled(const SamplePlan& plan, std::uint64_t block) {
  return std::any_of(plan.runs.begin(), plan.runs.end(), [&](const SampleRun& run) {
    return block >= run.first && block < run.first + run.count;
  });
}

// ---- The plan ------------------------------------------------------------

struct PlanRow {
  const char* what;
  std::uint64_t bytes;
  std::uint32_t blockSize;
};

TEST(PlanSample, HoldsTheEndsAndEnoughRandomRunsAtEverySize) {
  const PlanRow rows[] = {
      {"smaller than 2 MiB", 3 * kMiB / 2, 512},
      {"exactly 2 MiB", 2 * kMiB, 512},
      {"2 MiB and a block: the ends alone hold enough", 2 * kMiB + 512, 512},
      {"5 MiB of 4 KiB blocks: most of the middle is drawn", 5 * kMiB, 4096},
      {"1 GiB and a partial block", 1024 * kMiB + 100, 512},
      {"1 GiB of 4 KiB blocks", 1024 * kMiB, 4096},
      {"4 TB", 4000787030016, 512},
      {"4 TB of 4 KiB blocks", 4000787030016, 4096},
  };
  for (const PlanRow& row : rows) {
    SCOPED_TRACE(row.what);
    const SamplePlan plan = PlanSample(row.bytes, row.blockSize, 7);
    const std::uint64_t n = row.bytes / row.blockSize;
    const std::uint64_t mib = std::min(n, MibBlocks(row.blockSize));
    const std::uint64_t target = std::min(n, std::max<std::uint64_t>((n + 99) / 100, 1000));
    const std::uint64_t slot = kSampleRunBytes / row.blockSize;
    EXPECT_EQ(plan.deviceBlocks, n);
    EXPECT_EQ(plan.blockSize, row.blockSize);
    EXPECT_EQ(plan.seed, 7u);
    ASSERT_FALSE(plan.runs.empty());

    // Sorted, apart, inside the device; the random runs on their slots.
    for (std::size_t i = 0; i < plan.runs.size(); ++i) {
      const SampleRun& run = plan.runs[i];
      ASSERT_GT(run.count, 0u) << i;
      ASSERT_LE(run.first + run.count, n) << i;
      if (i > 0) {
        ASSERT_LT(plan.runs[i - 1].first + plan.runs[i - 1].count, run.first) << i;
      }
      if (i + 1 < plan.runs.size()) {
        ASSERT_EQ(run.first % slot, 0u) << i;
      }
    }
    EXPECT_EQ(plan.runs.front().first, 0u);
    EXPECT_GE(plan.runs.front().count, mib);
    EXPECT_EQ(plan.runs.back().first + plan.runs.back().count, n);
    EXPECT_GE(plan.runs.back().count, mib);

    // Enough, and not much more: the draws stop at the target.
    const std::uint64_t count = plan.blockCount();
    EXPECT_EQ(plan.bytes(), count * row.blockSize);
    EXPECT_GE(count, target);
    if (target == n) {
      EXPECT_EQ(count, n);
    }
    EXPECT_LT(count, std::max(target + slot, 2 * mib + 1));

    EXPECT_EQ(PlanSample(row.bytes, row.blockSize, 7).runs, plan.runs);
    if (2 * mib < target) {
      EXPECT_NE(PlanSample(row.bytes, row.blockSize, 8).runs, plan.runs);
      // Drawn over the whole middle, not bunched at one end.
      std::uint64_t low = 0, high = 0;
      for (std::size_t i = 1; i + 1 < plan.runs.size(); ++i)
        (plan.runs[i].first < n / 2 ? low : high) += plan.runs[i].count;
      EXPECT_GT(low, (target - 2 * mib) / 4);
      EXPECT_GT(high, (target - 2 * mib) / 4);
    }
  }
}

TEST(PlanSample, TheDrawIsTheOneTheHeaderDescribes) {
  // From an implementation of the header's description apart from ours:
  // the first random runs of a 1 GiB device, seed 2026.
  const SamplePlan plan = PlanSample(1024 * kMiB, 512, 2026);
  ASSERT_GT(plan.runs.size(), 4u);
  const std::vector<SampleRun> first(plan.runs.begin(), plan.runs.begin() + 4);
  const std::vector<SampleRun> expected = {{0, 2048}, {52736, 512}, {103424, 512}, {140800, 512}};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(plan.runs.size(), 35u);
}

TEST(PlanSample, NoBlocksNoSample) {
  EXPECT_TRUE(PlanSample(511, 512, 1).runs.empty());
  EXPECT_TRUE(PlanSample(kMiB, 0, 1).runs.empty());
}

// ---- Reading and checking ------------------------------------------------

// A device in memory, read from several threads at once. Every read must be
// what an unbuffered device takes: a buffer on a page, whole blocks, at
// most 4 MiB. A read that covers `badByte` fails.
struct MemoryDevice {
  std::uint32_t blockSize = 512;
  std::vector<std::uint8_t> bytes;
  std::optional<std::uint64_t> badByte;
  std::atomic<std::uint64_t> bytesRead{0};

  BlockRead Reader() {
    return [this](std::uint64_t offset, void* buffer, std::size_t size, std::string* error) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer) % 4096, 0u);
      EXPECT_EQ(offset % blockSize, 0u);
      EXPECT_EQ(size % blockSize, 0u);
      EXPECT_LE(size, 4 * kMiB);
      if (offset + size > bytes.size()) {
        *error = "past the end";
        return false;
      }
      if (badByte && *badByte >= offset && *badByte < offset + size) {
        *error = "Input/output error";
        return false;
      }
      std::memcpy(buffer, bytes.data() + offset, size);
      bytesRead += size;
      return true;
    };
  }

  std::uint64_t blocks() const { return bytes.size() / blockSize; }
  std::uint8_t* block(std::uint64_t n) { return bytes.data() + n * blockSize; }
  void Zero(std::uint64_t first, std::uint64_t count) {
    std::memset(block(first), 0, count * blockSize);
  }
};

ExpectedContent Zeros() { return {ExpectedContent::Kind::Zeros, {}}; }
ExpectedContent Undefined() { return {}; }
ExpectedContent Pattern(std::vector<std::uint8_t> bytes) {
  return {ExpectedContent::Kind::Pattern, std::move(bytes)};
}

struct Geometry {
  const char* what;
  std::uint32_t blockSize;
  std::uint64_t blocks;
};

// Two devices: 512-byte blocks, eight to a unit, of a size that puts the
// last MiB off the units (its first unit is short), sampled at their ends
// only; and 4 KiB blocks with random runs in the middle.
const Geometry kGeometries[] = {
    {"512-byte blocks, 8 MiB and 3 blocks", 512, 16 * 1024 + 3},
    {"4 KiB blocks, 12 MiB", 4096, 3 * 1024},
};

// A device of random bytes (no unit reads as zeros), its plan and its
// digest before the purge.
class SampleCheck : public ::testing::TestWithParam<Geometry> {
 protected:
  void SetUp() override {
    device_.blockSize = GetParam().blockSize;
    device_.bytes.resize(GetParam().blocks * GetParam().blockSize);
    std::uint64_t x = 0x243F6A8885A308D3u;
    for (std::size_t i = 0; i < device_.bytes.size(); i += sizeof x) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      std::memcpy(&device_.bytes[i], &x, sizeof x);
    }
    original_ = device_.bytes;
    plan_ = PlanSample(device_.bytes.size(), device_.blockSize, 99);
    unit_ = std::max<std::uint64_t>(1, kSampleUnitBytes / device_.blockSize);
    std::string error;
    auto digest = ReadSample(plan_, device_.Reader(), &error);
    ASSERT_TRUE(digest) << error;
    before_ = *digest;
    ASSERT_EQ(device_.bytesRead, plan_.bytes());
  }

  SampleVerdict Check(const ExpectedContent& expected) {
    std::string error;
    auto verdict = CheckSample(plan_, before_, expected, device_.Reader(), &error);
    EXPECT_TRUE(verdict) << error;
    return verdict.value_or(SampleVerdict{});
  }
  SampleVerdict CheckAll(const ExpectedContent& expected) {
    std::string error;
    auto verdict =
        CheckWholeDevice(device_.bytes.size(), plan_, before_, expected, device_.Reader(), &error);
    EXPECT_TRUE(verdict) << error;
    return verdict.value_or(SampleVerdict{});
  }

  // Blocks as they were before the purge.
  void Restore(std::uint64_t first, std::uint64_t count) {
    const std::size_t at = first * device_.blockSize;
    std::memcpy(device_.block(first), original_.data() + at, count * device_.blockSize);
  }

  // The first block from `block` on that no run holds, and that one does.
  std::uint64_t Unsampled(std::uint64_t block) {
    while (Sampled(plan_, block)) ++block;
    return block;
  }
  std::uint64_t SampledFrom(std::uint64_t block) {
    for (const SampleRun& run : plan_.runs) {
      if (run.first + run.count > block) return std::max(run.first, block);
    }
    return block;
  }

  MemoryDevice device_;
  std::vector<std::uint8_t> original_;
  SamplePlan plan_;
  SampleDigest before_;
  std::uint64_t unit_ = 1;
};

INSTANTIATE_TEST_SUITE_P(Geometries, SampleCheck, ::testing::ValuesIn(kGeometries),
                         [](const auto& info) { return std::to_string(info.param.blockSize); });

TEST_P(SampleCheck, APurgeToZerosPasses) {
  if (GetParam().blockSize == 4096) {
    ASSERT_GT(plan_.runs.size(), 2u);  // random runs too
  }
  device_.Zero(0, device_.blocks());
  for (const ExpectedContent& expected : {Zeros(), Undefined()}) {
    const SampleVerdict sample = Check(expected);
    EXPECT_TRUE(sample.passed());
    EXPECT_EQ(sample.blocks, plan_.blockCount());
    EXPECT_EQ(sample.blankBefore, 0u);
    EXPECT_FALSE(sample.firstUnchangedOffset);
    EXPECT_FALSE(sample.firstUnexpectedOffset);
  }
  device_.bytesRead = 0;
  const SampleVerdict whole = CheckAll(Zeros());
  EXPECT_TRUE(whole.passed());
  EXPECT_EQ(whole.blocks, device_.blocks());
  EXPECT_EQ(device_.bytesRead, device_.bytes.size());
}

TEST_P(SampleCheck, StaleUnitsAreCountedWhereverTheyAre) {
  // Three stretches left as they were: the second unit of the device, the
  // first two units of the last run (the first of them short when the run
  // starts off the units), and the device's last unit (short when the
  // device ends off the units, and past the whole device's last 4 MiB read).
  device_.Zero(0, device_.blocks());
  const SampleRun last = plan_.runs.back();
  const std::uint64_t lastStale = (last.first / unit_ + 2) * unit_ - last.first;
  const std::uint64_t endStale = device_.blocks() - (device_.blocks() - 1) / unit_ * unit_;
  Restore(unit_, unit_);
  Restore(last.first, lastStale);
  Restore(device_.blocks() - endStale, endStale);
  const std::uint64_t staleBlocks = unit_ + lastStale + endStale;

  for (const SampleVerdict& v : {Check(Zeros()), CheckAll(Zeros())}) {
    EXPECT_FALSE(v.passed());
    EXPECT_EQ(v.unchanged, staleBlocks);
    EXPECT_EQ(v.firstUnchangedOffset, unit_ * device_.blockSize);
    EXPECT_EQ(v.unexpected, staleBlocks);
    EXPECT_EQ(v.firstUnexpectedOffset, unit_ * device_.blockSize);
  }
  const SampleVerdict undefined = Check(Undefined());
  EXPECT_EQ(undefined.unchanged, staleBlocks);
  EXPECT_EQ(undefined.unexpected, 0u);
}

TEST_P(SampleCheck, OneByteChangedAnywhereInAUnitChangesIt) {
  // Nothing purged but one byte: every unit is unchanged but that one.
  const SampleRun last = plan_.runs.back();
  const std::uint64_t shortUnit = (last.first / unit_ + 1) * unit_ - last.first;
  struct Spot {
    std::uint64_t block, unitBlocks, byte;
  };
  const std::uint64_t unitBytes = unit_ * device_.blockSize;
  const std::vector<Spot> spots = {
      {unit_, unit_, 0},
      {unit_, unit_, 7},
      {unit_, unit_, 31},
      {unit_, unit_, 32},
      {unit_, unit_, unitBytes / 2 + 5},
      {unit_, unit_, unitBytes - 8},
      {unit_, unit_, unitBytes - 1},
      {last.first, shortUnit, shortUnit * device_.blockSize - 1},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(std::to_string(spot.block) + "+" + std::to_string(spot.byte));
    std::uint8_t& byte = device_.block(spot.block)[spot.byte];
    byte ^= 0x01;
    const SampleVerdict v = Check(Undefined());
    byte ^= 0x01;
    EXPECT_EQ(v.unchanged, plan_.blockCount() - spot.unitBlocks);
    EXPECT_EQ(v.firstUnchangedOffset, 0u);
  }
}

TEST_P(SampleCheck, APatternRepeatsOverEachBlock) {
  const std::vector<std::uint8_t> pattern = {0xA5, 0x00, 0x5A};  // a period that spans blocks
  auto fill = [&](bool restartEachBlock) {
    const std::size_t period = restartEachBlock ? device_.blockSize : device_.bytes.size();
    for (std::size_t i = 0; i < period; ++i) device_.bytes[i] = pattern[i % pattern.size()];
    for (std::size_t i = period; i < device_.bytes.size(); i += period)
      std::memcpy(&device_.bytes[i], device_.bytes.data(), period);
  };
  fill(true);
  EXPECT_TRUE(Check(Pattern(pattern)).passed());
  EXPECT_TRUE(CheckAll(Pattern(pattern)).passed());

  // Zeros expected, the pattern found: every block.
  const SampleVerdict zeros = Check(Zeros());
  EXPECT_EQ(zeros.unexpected, plan_.blockCount());
  EXPECT_EQ(zeros.firstUnexpectedOffset, 0u);
  EXPECT_EQ(zeros.unchanged, 0u);

  // The pattern run on from block to block: block 1 starts out of step.
  fill(false);
  const SampleVerdict drifted = Check(Pattern(pattern));
  EXPECT_GT(drifted.unexpected, 0u);
  EXPECT_EQ(drifted.firstUnexpectedOffset, device_.blockSize);
}

TEST_P(SampleCheck, BlankBeforeProvesNothingAndIsNotUnchanged) {
  // The first MiB was blank before; the purge did nothing at all.
  const std::uint64_t mib = MibBlocks(device_.blockSize);
  device_.Zero(0, mib);
  std::string error;
  before_ = *ReadSample(plan_, device_.Reader(), &error);

  const SampleVerdict nothing = Check(Undefined());
  EXPECT_EQ(nothing.blankBefore, mib);
  EXPECT_EQ(nothing.unchanged, plan_.blockCount() - mib);
  EXPECT_EQ(nothing.firstUnchangedOffset, SampledFrom(mib) * device_.blockSize);

  device_.Zero(0, device_.blocks());
  const SampleVerdict zeroed = Check(Zeros());
  EXPECT_TRUE(zeroed.passed());
  EXPECT_EQ(zeroed.blankBefore, mib);
}

TEST_P(SampleCheck, AStaleBlockOutsideTheSampleIsFoundByTheWholeDevice) {
  device_.Zero(0, device_.blocks());
  const std::uint64_t stray = Unsampled(MibBlocks(device_.blockSize) + 1);
  device_.block(stray)[100] = 0x42;
  EXPECT_TRUE(Check(Zeros()).passed());
  const SampleVerdict whole = CheckAll(Zeros());
  EXPECT_EQ(whole.unexpected, 1u);
  EXPECT_EQ(whole.firstUnexpectedOffset, stray * device_.blockSize);
  EXPECT_EQ(whole.unchanged, 0u);
}

TEST_P(SampleCheck, AFailedReadSaysWhere) {
  // A bad block at the start of the last run, then one outside the sample
  // (the whole device's read is of 4 MiB from a multiple of 4 MiB).
  const std::uint64_t runStart = plan_.runs.back().first * device_.blockSize;
  device_.badByte = runStart + 3;
  const std::string reason = " at offset " + std::to_string(runStart) + ": Input/output error";
  std::string error;
  EXPECT_FALSE(ReadSample(plan_, device_.Reader(), &error));
  EXPECT_NE(error.find(reason), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(CheckSample(plan_, before_, Zeros(), device_.Reader(), &error));
  EXPECT_NE(error.find(reason), std::string::npos) << error;

  const std::uint64_t stray = Unsampled(MibBlocks(device_.blockSize) + 1) * device_.blockSize;
  device_.badByte = stray;
  error.clear();
  EXPECT_TRUE(CheckSample(plan_, before_, Zeros(), device_.Reader(), &error)) << error;
  EXPECT_FALSE(
      CheckWholeDevice(device_.bytes.size(), plan_, before_, Zeros(), device_.Reader(), &error));
  EXPECT_NE(error.find(" at offset " + std::to_string(stray / (4 * kMiB) * (4 * kMiB)) + ": "),
            std::string::npos)
      << error;
}

TEST_P(SampleCheck, RefusesWhatDoesNotBelongTogether) {
  const auto read = device_.Reader();
  SampleDigest shorter = before_;
  shorter.hashes.pop_back();
  shorter.blank.pop_back();
  std::string error;
  EXPECT_FALSE(CheckSample(plan_, shorter, Zeros(), read, &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(CheckWholeDevice(device_.bytes.size() - device_.blockSize, plan_, before_, Zeros(),
                                read, &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(CheckSample(plan_, before_, Pattern({}), read, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace blanquet
