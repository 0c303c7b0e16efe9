#include "purge/sample.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace blanquet {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
// The largest read: a buffer this large keeps a device busy between calls.
constexpr std::uint64_t kReadBytes = 4 * kMiB;
// Buffers read unbuffered start on a page.
constexpr std::size_t kBufferAlignment = 4096;
// Buffers the reader fills ahead of the comparison.
constexpr std::size_t kSlots = 4;

// splitmix64: the plan's generator (the header gives its steps).
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // Uniform in [0, bound), bound > 0: the outputs below 2^64 mod bound are
  // dropped, so that every remainder is equally likely.
  std::uint64_t Below(std::uint64_t bound) {
    const std::uint64_t drop = (0 - bound) % bound;
    for (;;) {
      const std::uint64_t x = Next();
      if (x >= drop) return x % bound;
    }
  }

 private:
  std::uint64_t state_;
};

// ---- Hashing ---------------------------------------------------------------

constexpr std::uint64_t kMixA = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t kMixB = 0xBF58476D1CE4E5B9u;
constexpr std::uint64_t kMixC = 0x94D049BB133111EBu;

std::uint64_t RotateLeft(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

// A word of eight bytes, low byte first whatever the processor's order, so
// that a digest means the same everywhere.
std::uint64_t LoadWord(const std::uint8_t* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  return word;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
  return RotateLeft(lane + word * kMixB, 31) * kMixA;
}

struct UnitHash {
  std::uint64_t hash = 0;
  bool blank = false;
};

// A 64-bit hash of `size` bytes, and whether all of them are zero. Four
// independent lanes take a word each of every 32 bytes (the processor runs
// them side by side), the rest goes word by word and byte by byte into the
// joined lanes, and the end mixes every bit of the result into every other.
UnitHash HashBytes(const std::uint8_t* p, std::size_t size) {
  std::uint64_t a = kMixA + kMixB, b = kMixB, c = 0, d = 0 - kMixA;
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    const std::uint64_t w0 = LoadWord(p + i), w1 = LoadWord(p + i + 8);
    const std::uint64_t w2 = LoadWord(p + i + 16), w3 = LoadWord(p + i + 24);
    any |= w0 | w1 | w2 | w3;
    a = Round(a, w0);
    b = Round(b, w1);
    c = Round(c, w2);
    d = Round(d, w3);
  }
  std::uint64_t h = RotateLeft(a, 1) + RotateLeft(b, 7) + RotateLeft(c, 12) + RotateLeft(d, 18);
  for (std::uint64_t lane : {a, b, c, d}) h = (h ^ Round(0, lane)) * kMixA + kMixC;
  h += size;
  for (; i + 8 <= size; i += 8) {
    const std::uint64_t w = LoadWord(p + i);
    any |= w;
    h = RotateLeft(h ^ Round(0, w), 27) * kMixA + kMixC;
  }
  for (; i < size; ++i) {
    any |= p[i];
    h = RotateLeft(h ^ (p[i] * kMixC), 11) * kMixA;
  }
  h = (h ^ (h >> 30)) * kMixB;
  h = (h ^ (h >> 27)) * kMixC;
  return {h ^ (h >> 31), any == 0};
}

// ---- Units and pieces ------------------------------------------------------

std::uint64_t UnitBlocks(std::uint32_t blockSize) {
  return std::max<std::uint64_t>(1, kSampleUnitBytes / blockSize);
}

// The blocks of one read: a multiple of the unit, so that a unit is never
// cut between two reads.
std::uint64_t ReadBlocks(std::uint32_t blockSize) {
  const std::uint64_t unit = UnitBlocks(blockSize);
  return std::max(unit, kReadBytes / blockSize / unit * unit);
}

std::uint64_t UnitCount(const SamplePlan& plan) {
  const std::uint64_t unit = UnitBlocks(plan.blockSize);
  std::uint64_t units = 0;
  for (const SampleRun& run : plan.runs) {
    if (run.count > 0) units += (run.first + run.count - 1) / unit - run.first / unit + 1;
  }
  return units;
}

// Calls `each(first, count)` for every unit of [first, first + count), a
// stretch that starts and ends on units (or at a run's ends).
template <typename Each>
void ForEachUnit(std::uint64_t first, std::uint64_t count, std::uint64_t unit, Each each) {
  const std::uint64_t end = first + count;
  for (std::uint64_t at = first; at < end;) {
    const std::uint64_t next = std::min(end, (at / unit + 1) * unit);
    each(at, next - at);
    at = next;
  }
}

// Blocks read together, in the device's order.
struct Piece {
  std::uint64_t first = 0;
  std::uint64_t count = 0;
};

// The pieces of a plan: each run cut at every multiple of the read's size.
class SamplePieces {
 public:
  explicit SamplePieces(const SamplePlan& plan) : plan_(plan), step_(ReadBlocks(plan.blockSize)) {}

  bool Next(Piece* piece) {
    while (run_ < plan_.runs.size()) {
      const SampleRun& run = plan_.runs[run_];
      const std::uint64_t end = run.first + run.count;
      const std::uint64_t at = std::max(run.first, at_);
      if (at < end) {
        const std::uint64_t next = std::min(end, (at / step_ + 1) * step_);
        *piece = {at, next - at};
        at_ = next;
        return true;
      }
      ++run_;
    }
    return false;
  }

 private:
  const SamplePlan& plan_;
  const std::uint64_t step_;
  std::size_t run_ = 0;
  std::uint64_t at_ = 0;
};

// The pieces of a whole device, in reads of the largest size.
class DevicePieces {
 public:
  DevicePieces(std::uint64_t blocks, std::uint32_t blockSize)
      : blocks_(blocks), step_(ReadBlocks(blockSize)) {}

  bool Next(Piece* piece) {
    if (at_ >= blocks_) return false;
    *piece = {at_, std::min(step_, blocks_ - at_)};
    at_ += piece->count;
    return true;
  }

 private:
  const std::uint64_t blocks_;
  const std::uint64_t step_;
  std::uint64_t at_ = 0;
};

// ---- Reading ahead ---------------------------------------------------------

struct AlignedFree {
  void operator()(std::uint8_t* bytes) const {
    ::operator delete[](bytes, std::align_val_t{kBufferAlignment});
  }
};
using AlignedBuffer = std::unique_ptr<std::uint8_t[], AlignedFree>;

AlignedBuffer AllocateAligned(std::size_t bytes) {
  return AlignedBuffer(static_cast<std::uint8_t*>(
      ::operator new[](bytes, std::align_val_t{kBufferAlignment}, std::nothrow)));
}

using PieceSource = std::function<bool(Piece*)>;
using PieceSink = std::function<void(const Piece&, const std::uint8_t*)>;

// A reader thread reads the pieces in order, as many as fit (each on a
// page of its own), into each of kSlots buffers in turn, while the caller's thread hands the pieces
// of the buffers already read to `sink`: the device is never idle while a piece is hashed, and
// small pieces cost one hand-over per buffer, not each.
class ReadAhead {
 public:
  ReadAhead(const BlockRead& read, std::uint32_t blockSize, const PieceSource& next)
      : read_(read), blockSize_(blockSize), next_(next) {}

  bool Run(const PieceSink& sink, std::string* error) {
    const std::size_t bytes = static_cast<std::size_t>(ReadBlocks(blockSize_) * blockSize_);
    for (Slot& slot : slots_) {
      slot.data = AllocateAligned(bytes);
      if (!slot.data) {
        *error = "no memory for the read buffers";
        return false;
      }
    }
    std::thread reader([this, bytes] { ReadAll(bytes); });
    bool ok = true;
    for (std::size_t turn = 0;; ++turn) {
      Slot& slot = slots_[turn % kSlots];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return slot.full; });
      }
      // The slot is this thread's alone until it is marked empty.
      if (!slot.error.empty()) {
        *error = slot.error;
        ok = false;
        break;
      }
      for (const Placed& placed : slot.pieces) sink(placed.piece, slot.data.get() + placed.at);
      const bool last = slot.last;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        slot.full = false;
      }
      changed_.notify_all();
      if (last) break;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    reader.join();
    return ok;
  }

 private:
  struct Placed {
    Piece piece;
    std::size_t at;  // in the buffer, on a page
  };
  struct Slot {
    AlignedBuffer data;
    std::vector<Placed> pieces;
    std::string error;  // the read that failed, if one did
    bool last = false;  // nothing follows
    bool full = false;  // read, and not yet handed over
  };

  void ReadAll(std::size_t bytes) {
    Piece pending;
    bool more = next_(&pending);
    for (std::size_t turn = 0;; ++turn) {
      Slot& slot = slots_[turn % kSlots];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || !slot.full; });
        if (stop_) return;
      }
      slot.pieces.clear();
      std::size_t used = 0;
      while (more && used + pending.count * blockSize_ <= bytes) {
        const std::uint64_t offset = pending.first * blockSize_;
        const std::size_t size = static_cast<std::size_t>(pending.count * blockSize_);
        std::string reason;
        if (!read_(offset, slot.data.get() + used, size, &reason)) {
          slot.error = "cannot read " + std::to_string(size) + " bytes at offset " +
                       std::to_string(offset) + ": " + (reason.empty() ? "read failed" : reason);
          break;
        }
        slot.pieces.push_back({pending, used});
        used = (used + size + kBufferAlignment - 1) / kBufferAlignment * kBufferAlignment;
        more = next_(&pending);
      }
      slot.last = !more || !slot.error.empty();
      {
        std::lock_guard<std::mutex> lock(mutex_);
        slot.full = true;
      }
      changed_.notify_all();
      if (slot.last) return;
    }
  }

  const BlockRead& read_;
  const std::uint32_t blockSize_;
  const PieceSource& next_;
  Slot slots_[kSlots];
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
};

// ---- Comparing -------------------------------------------------------------

// What a block must read after the purge: one block of the expected bytes,
// or nothing to compare with when the action leaves them undefined.
class ExpectedBlock {
 public:
  bool Prepare(const ExpectedContent& expected, std::uint32_t blockSize, std::string* error) {
    using Kind = ExpectedContent::Kind;
    if (expected.kind == Kind::Undefined) return true;
    if (expected.kind == Kind::Pattern && expected.pattern.empty()) {
      *error = "the expected pattern has no bytes";
      return false;
    }
    block_.assign(blockSize, 0);
    if (expected.kind == Kind::Pattern) {
      for (std::size_t i = 0; i < block_.size(); ++i)
        block_[i] = expected.pattern[i % expected.pattern.size()];
    }
    return true;
  }

  bool Matches(const std::uint8_t* data) const {
    return block_.empty() || std::memcmp(data, block_.data(), block_.size()) == 0;
  }

 private:
  std::vector<std::uint8_t> block_;
};

// The comparison of a pass after the purge, fed in the device's order.
class Judge {
 public:
  Judge(const SamplePlan& plan, const SampleDigest& before, const ExpectedBlock& expected)
      : before_(before),
        expected_(expected),
        blockSize_(plan.blockSize),
        unit_(UnitBlocks(plan.blockSize)) {}

  // Each block of [first, first + count) against the expected content.
  void CheckExpected(std::uint64_t first, std::uint64_t count, const std::uint8_t* data) {
    for (std::uint64_t i = 0; i < count; ++i) {
      if (expected_.Matches(data + i * blockSize_)) continue;
      ++verdict_.unexpected;
      if (!verdict_.firstUnexpectedOffset)
        verdict_.firstUnexpectedOffset = (first + i) * blockSize_;
    }
  }

  // The units of [first, first + count), sampled blocks, against their
  // digest before, in the plan's order.
  void CheckSampled(std::uint64_t first, std::uint64_t count, const std::uint8_t* data) {
    ForEachUnit(first, count, unit_, [&](std::uint64_t at, std::uint64_t blocks) {
      const UnitHash now = HashBytes(data + (at - first) * blockSize_,
                                     static_cast<std::size_t>(blocks * blockSize_));
      if (before_.blank[next_]) {
        verdict_.blankBefore += blocks;
      } else if (before_.hashes[next_] == now.hash) {
        verdict_.unchanged += blocks;
        if (!verdict_.firstUnchangedOffset) verdict_.firstUnchangedOffset = at * blockSize_;
      }
      ++next_;
    });
  }

  SampleVerdict& verdict() { return verdict_; }

 private:
  const SampleDigest& before_;
  const ExpectedBlock& expected_;
  const std::uint64_t blockSize_;
  const std::uint64_t unit_;
  std::size_t next_ = 0;  // the digest's next unit
  SampleVerdict verdict_;
};

// Whether a plan can be read, and `before` belongs to it.
bool Usable(const SamplePlan& plan, const SampleDigest* before, std::string* error) {
  if (plan.blockSize == 0) {
    *error = "the sample's block size is 0";
    return false;
  }
  if (before) {
    const std::uint64_t units = UnitCount(plan);
    if (before->hashes.size() != units || before->blank.size() != units) {
      *error = "the digest before holds " + std::to_string(before->hashes.size()) +
               " units, the sample " + std::to_string(units);
      return false;
    }
  }
  return true;
}

}  // namespace

std::uint64_t SamplePlan::blockCount() const {
  std::uint64_t total = 0;
  for (const SampleRun& run : runs) total += run.count;
  return total;
}

SamplePlan PlanSample(std::uint64_t deviceBytes, std::uint32_t blockSize, std::uint64_t seed) {
  SamplePlan plan;
  plan.seed = seed;
  plan.blockSize = blockSize;
  if (blockSize == 0) return plan;
  const std::uint64_t blocks = deviceBytes / blockSize;
  plan.deviceBlocks = blocks;
  if (blocks == 0) return plan;

  const std::uint64_t mib = (kMiB + blockSize - 1) / blockSize;  // blocks of a MiB, at least one
  const std::uint64_t target = std::max<std::uint64_t>((blocks + 99) / 100, 1000);
  if (target >= blocks || 2 * mib >= blocks) {
    plan.runs.push_back({0, blocks});
    return plan;
  }

  // The slots of the middle, [low, high), cut at multiples of `slot`.
  const std::uint64_t low = mib, high = blocks - mib;
  const std::uint64_t slot = std::max<std::uint64_t>(1, kSampleRunBytes / blockSize);
  const std::uint64_t firstSlot = low / slot;
  const std::uint64_t slots = (high - 1) / slot - firstSlot + 1;
  auto slotRun = [&](std::uint64_t k) {
    const std::uint64_t from = std::max(low, (firstSlot + k) * slot);
    const std::uint64_t to = std::min(high, (firstSlot + k + 1) * slot);
    return SampleRun{from, to - from};
  };

  // The middle holds every block the ends do not, so the target is reached.
  std::vector<std::uint64_t> drawn((slots + 63) / 64);  // a bit per slot
  std::uint64_t held = 2 * mib, draws = 0;
  SplitMix64 random(seed);
  while (held < target) {
    const std::uint64_t k = random.Below(slots);
    std::uint64_t& word = drawn[k / 64];
    const std::uint64_t bit = std::uint64_t{1} << (k % 64);
    if (word & bit) continue;
    word |= bit;
    held += slotRun(k).count;
    ++draws;
  }

  plan.runs.reserve(draws + 2);
  auto add = [&plan](SampleRun run) {
    SampleRun* last = plan.runs.empty() ? nullptr : &plan.runs.back();
    if (last && last->first + last->count == run.first) {
      last->count += run.count;
    } else {
      plan.runs.push_back(run);
    }
  };
  add({0, mib});
  for (std::size_t w = 0; w < drawn.size(); ++w) {
    for (std::uint64_t bits = drawn[w], k = w * 64; bits != 0; bits >>= 1, ++k) {
      if (bits & 1) add(slotRun(k));
    }
  }
  add({high, mib});
  return plan;
}

std::optional<SampleDigest> ReadSample(const SamplePlan& plan, const BlockRead& read,
                                       std::string* error) {
  std::string unused;
  if (!error) error = &unused;
  if (!Usable(plan, nullptr, error)) return std::nullopt;
  SampleDigest digest;
  const std::uint64_t units = UnitCount(plan);
  digest.hashes.reserve(static_cast<std::size_t>(units));
  digest.blank.reserve(static_cast<std::size_t>(units));
  const std::uint64_t unit = UnitBlocks(plan.blockSize);
  SamplePieces pieces(plan);
  const PieceSource next = [&pieces](Piece* piece) { return pieces.Next(piece); };
  const PieceSink hash = [&](const Piece& piece, const std::uint8_t* data) {
    ForEachUnit(piece.first, piece.count, unit, [&](std::uint64_t at, std::uint64_t blocks) {
      const UnitHash h = HashBytes(data + (at - piece.first) * plan.blockSize,
                                   static_cast<std::size_t>(blocks * plan.blockSize));
      digest.hashes.push_back(h.hash);
      digest.blank.push_back(h.blank);
    });
  };
  if (!ReadAhead(read, plan.blockSize, next).Run(hash, error)) return std::nullopt;
  return digest;
}

std::optional<SampleVerdict> CheckSample(const SamplePlan& plan, const SampleDigest& before,
                                         const ExpectedContent& expected, const BlockRead& read,
                                         std::string* error) {
  std::string unused;
  if (!error) error = &unused;
  ExpectedBlock block;
  if (!Usable(plan, &before, error) || !block.Prepare(expected, plan.blockSize, error))
    return std::nullopt;
  Judge judge(plan, before, block);
  SamplePieces pieces(plan);
  const PieceSource next = [&pieces](Piece* piece) { return pieces.Next(piece); };
  const PieceSink check = [&judge](const Piece& piece, const std::uint8_t* data) {
    judge.CheckExpected(piece.first, piece.count, data);
    judge.CheckSampled(piece.first, piece.count, data);
  };
  if (!ReadAhead(read, plan.blockSize, next).Run(check, error)) return std::nullopt;
  judge.verdict().blocks = plan.blockCount();
  return judge.verdict();
}

std::optional<SampleVerdict> CheckWholeDevice(std::uint64_t deviceBytes, const SamplePlan& plan,
                                              const SampleDigest& before,
                                              const ExpectedContent& expected,
                                              const BlockRead& read, std::string* error) {
  std::string unused;
  if (!error) error = &unused;
  ExpectedBlock block;
  if (!Usable(plan, &before, error) || !block.Prepare(expected, plan.blockSize, error))
    return std::nullopt;
  const std::uint64_t blocks = deviceBytes / plan.blockSize;
  if (blocks != plan.deviceBlocks) {
    *error = "the sample was planned for " + std::to_string(plan.deviceBlocks) +
             " blocks, the device has " + std::to_string(blocks);
    return std::nullopt;
  }
  Judge judge(plan, before, block);
  DevicePieces pieces(blocks, plan.blockSize);
  const PieceSource next = [&pieces](Piece* piece) { return pieces.Next(piece); };
  std::size_t run = 0;  // the first run not wholly behind the pieces checked
  const PieceSink check = [&](const Piece& piece, const std::uint8_t* data) {
    judge.CheckExpected(piece.first, piece.count, data);
    const std::uint64_t end = piece.first + piece.count;
    for (; run < plan.runs.size() && plan.runs[run].first < end; ++run) {
      const SampleRun& r = plan.runs[run];
      const std::uint64_t from = std::max(piece.first, r.first);
      const std::uint64_t to = std::min(end, r.first + r.count);
      if (from < to) {
        judge.CheckSampled(from, to - from, data + (from - piece.first) * plan.blockSize);
      }
      if (r.first + r.count > end) break;  // goes on in the next piece
    }
  };
  if (!ReadAhead(read, plan.blockSize, next).Run(check, error)) return std::nullopt;
  judge.verdict().blocks = blocks;
  return judge.verdict();
}

}  // namespace blanquet
