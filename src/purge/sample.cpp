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
// Buffers read unbuffered start on a page.
constexpr std::size_t kBufferAlignment = 4096;

// How a pass reads: pieces of at most `readBytes`, `readers` reads under way
// at once, and `slots` pieces read or being read ahead of the one compared.
// A device answers a few reads at once faster than one after the other, as
// it answers a long read split in parts (the system splits what dd reads
// in 4 MiB, for one).
struct Pass {
  std::uint64_t readBytes;
  int readers;
  std::size_t slots;
};
constexpr Pass kSamplePass = {kSampleRunBytes, 4, 8};
constexpr Pass kDevicePass = {4 * kMiB, 2, 4};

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

struct UnitHash {
  std::uint64_t hash = 0;
  bool blank = false;
};

// One step of a lane of the hash: the word 64 bytes on goes in after the
// multiplication, so that a multiplication serves 16 bytes. One-to-one in
// the lane and in either word.
void Step(std::uint64_t& lane, const std::uint8_t* p, std::uint64_t& any) {
  const std::uint64_t w = LoadWord(p), v = LoadWord(p + 64);
  any |= w | v;
  lane = RotateLeft(lane ^ w, 23) * kMixA + v;
}

// A 64-bit hash of `size` bytes, and whether all of them are zero. Eight
// lanes, one for each word of 64 bytes, take 128 bytes at a time (the
// processor runs them side by side); the rest goes word by word and byte by
// byte into the joined lanes, and the end spreads every bit over the
// result. Each step is one-to-one in its word, so bytes changed within one
// lane's words, or within the rest, always change the hash.
UnitHash HashBytes(const std::uint8_t* p, std::size_t size) {
  std::uint64_t a = kMixA, b = 2 * kMixA, c = 3 * kMixA, d = 4 * kMixA;
  std::uint64_t e = 5 * kMixA, f = 6 * kMixA, g = 7 * kMixA, k = 8 * kMixA;
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (; i + 128 <= size; i += 128) {
    Step(a, p + i, any);
    Step(b, p + i + 8, any);
    Step(c, p + i + 16, any);
    Step(d, p + i + 24, any);
    Step(e, p + i + 32, any);
    Step(f, p + i + 40, any);
    Step(g, p + i + 48, any);
    Step(k, p + i + 56, any);
  }
  std::uint64_t h = size;
  for (std::uint64_t lane : {a, b, c, d, e, f, g, k}) h = RotateLeft(h ^ lane, 29) * kMixB;
  for (; i + 8 <= size; i += 8) {
    const std::uint64_t w = LoadWord(p + i);
    any |= w;
    h = RotateLeft(h ^ w, 29) * kMixB;
  }
  for (; i < size; ++i) {
    any |= p[i];
    h = RotateLeft(h ^ p[i], 29) * kMixB;
  }
  h = (h ^ (h >> 30)) * kMixB;
  h = (h ^ (h >> 27)) * kMixC;
  return {h ^ (h >> 31), any == 0};
}

// ---- Units and pieces ------------------------------------------------------

std::uint64_t UnitBlocks(std::uint32_t blockSize) {
  return std::max<std::uint64_t>(1, kSampleUnitBytes / blockSize);
}

// The blocks of one read of at most `bytes`: a multiple of the unit, so that
// a unit is never cut between two reads.
std::uint64_t ReadBlocks(std::uint32_t blockSize, std::uint64_t bytes) {
  const std::uint64_t unit = UnitBlocks(blockSize);
  return std::max(unit, bytes / blockSize / unit * unit);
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
  explicit SamplePieces(const SamplePlan& plan)
      : plan_(plan), step_(ReadBlocks(plan.blockSize, kSamplePass.readBytes)) {}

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

// The pieces of a whole device, one after the other.
class DevicePieces {
 public:
  DevicePieces(std::uint64_t blocks, std::uint32_t blockSize)
      : blocks_(blocks), step_(ReadBlocks(blockSize, kDevicePass.readBytes)) {}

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

// Reader threads read the pieces, each into a buffer of its own, while the
// caller's thread hands them to `sink` in the order of the source: the
// device is never idle while a piece is hashed.
class ReadAhead {
 public:
  ReadAhead(const BlockRead& read, std::uint32_t blockSize, const Pass& pass,
            const PieceSource& next)
      : read_(read),
        blockSize_(blockSize),
        bufferBytes_(static_cast<std::size_t>(ReadBlocks(blockSize, pass.readBytes) * blockSize)),
        next_(next),
        readers_(pass.readers),
        slots_(pass.slots) {}

  bool Run(const PieceSink& sink, std::string* error) {
    // One allocation for all the slots: the system maps and clears the
    // pages of a fresh buffer on the first read into it, which costs less
    // the fewer and smaller the buffers are.
    const std::size_t stride =
        (bufferBytes_ + kBufferAlignment - 1) / kBufferAlignment * kBufferAlignment;
    buffers_ = AllocateAligned(stride * slots_.size());
    if (!buffers_) {
      *error = "no memory for the read buffers";
      return false;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].data = buffers_.get() + i * stride;
    std::vector<std::thread> readers;
    for (int i = 0; i < readers_; ++i) readers.emplace_back([this] { ReadPieces(); });
    bool ok = true;
    for (std::uint64_t turn = 0;; ++turn) {
      Slot& slot = slots_[turn % slots_.size()];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return slot.full || (exhausted_ && turn == claimed_); });
        if (!slot.full) break;  // every piece handed over
      }
      // The slot is this thread's alone until it is marked free.
      if (!slot.error.empty()) {
        *error = slot.error;
        ok = false;
        break;
      }
      sink(slot.piece, slot.data);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        slot.full = false;
        slot.claimed = false;
      }
      changed_.notify_all();
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& reader : readers) reader.join();
    return ok;
  }

 private:
  struct Slot {
    std::uint8_t* data = nullptr;  // in buffers_
    Piece piece;
    std::string error;     // why the read failed, if it did
    bool claimed = false;  // a reader has it, or the caller's thread has yet to take it
    bool full = false;     // read (or failed), and not yet handed over
  };

  // A reader's loop: the next piece of the source into the next slot, in
  // turn, until the source ends, a read fails or the caller stops.
  void ReadPieces() {
    for (;;) {
      Slot* slot = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(
            lock, [&] { return stop_ || exhausted_ || !slots_[claimed_ % slots_.size()].claimed; });
        if (stop_ || exhausted_) return;
        slot = &slots_[claimed_ % slots_.size()];
        if (!next_(&slot->piece)) {
          exhausted_ = true;
          lock.unlock();
          changed_.notify_all();
          return;
        }
        slot->claimed = true;
        ++claimed_;
      }
      const std::uint64_t offset = slot->piece.first * blockSize_;
      const std::size_t size = static_cast<std::size_t>(slot->piece.count * blockSize_);
      std::string reason;
      const bool ok = read_(offset, slot->data, size, &reason);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!ok) {
          slot->error = "cannot read " + std::to_string(size) + " bytes at offset " +
                        std::to_string(offset) + ": " + (reason.empty() ? "read failed" : reason);
          exhausted_ = true;  // nothing more is read; the caller stops at this piece
        }
        slot->full = true;
      }
      changed_.notify_all();
    }
  }

  const BlockRead& read_;
  const std::uint32_t blockSize_;
  const std::size_t bufferBytes_;
  const PieceSource& next_;  // called under the lock
  const int readers_;
  std::vector<Slot> slots_;
  AlignedBuffer buffers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t claimed_ = 0;  // pieces taken from the source
  bool exhausted_ = false;     // the source has no more, or a read failed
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
  if (!ReadAhead(read, plan.blockSize, kSamplePass, next).Run(hash, error)) return std::nullopt;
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
  if (!ReadAhead(read, plan.blockSize, kSamplePass, next).Run(check, error)) return std::nullopt;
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
  if (!ReadAhead(read, plan.blockSize, kDevicePass, next).Run(check, error)) return std::nullopt;
  judge.verdict().blocks = blocks;
  return judge.verdict();
}

}  // namespace blanquet
