#include "erase/patterns.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace blanquet {
namespace {

// ISAAC, the reference 32-bit form: 256 result words, 256 memory words,
// accumulators a, b, c and the result count.
struct IsaacState {
  std::uint32_t rsl[256] = {};
  std::uint32_t mem[256] = {};
  std::uint32_t a = 0, b = 0, c = 0;
  std::uint32_t count = 0;
};

void Mix(std::uint32_t (&x)[8]) {
  std::uint32_t &a = x[0], &b = x[1], &c = x[2], &d = x[3];
  std::uint32_t &e = x[4], &f = x[5], &g = x[6], &h = x[7];
  a ^= b << 11; d += a; b += c;
  b ^= c >> 2;  e += b; c += d;
  c ^= d << 8;  f += c; d += e;
  d ^= e >> 16; g += d; e += f;
  e ^= f << 10; h += e; f += g;
  f ^= g >> 4;  a += f; g += h;
  g ^= h << 8;  b += g; h += a;
  h ^= a >> 9;  c += h; a += b;
}

void Generate(IsaacState& s) {
  std::uint32_t a = s.a;
  std::uint32_t b = s.b + (++s.c);
  for (int i = 0; i < 256; ++i) {
    switch (i & 3) {
      case 0: a ^= a << 13; break;
      case 1: a ^= a >> 6; break;
      case 2: a ^= a << 2; break;
      case 3: a ^= a >> 16; break;
    }
    const std::uint32_t x = s.mem[i];
    a += s.mem[(i + 128) & 255];
    const std::uint32_t y = s.mem[(x >> 2) & 255] + a + b;
    s.mem[i] = y;
    b = s.mem[(y >> 10) & 255] + x;
    s.rsl[i] = b;
  }
  s.a = a;
  s.b = b;
}

// randinit with the seed flag on: the result words are the seed.
void Init(IsaacState& s) {
  std::uint32_t x[8];
  for (auto& w : x) w = 0x9e3779b9u;  // the golden ratio
  for (int i = 0; i < 4; ++i) Mix(x);
  for (const std::uint32_t* source : {s.rsl, s.mem}) {
    for (int i = 0; i < 256; i += 8) {
      for (int j = 0; j < 8; ++j) x[j] += source[i + j];
      Mix(x);
      for (int j = 0; j < 8; ++j) s.mem[i + j] = x[j];
    }
  }
  Generate(s);
  s.count = 256;
}

std::array<std::uint8_t, 1024> MakeRandomBlock() {
  IsaacState state;  // all zero: the zero seed
  Init(state);
  Generate(state);
  std::array<std::uint8_t, 1024> block{};
  for (int i = 0; i < 256; ++i) {
    for (int k = 0; k < 4; ++k) block[i * 4 + k] = static_cast<std::uint8_t>(state.rsl[i] >> (8 * k));
  }
  return block;
}

int g_failAllocations = 0;

constexpr std::align_val_t kAlignment{kBufferAlignment};

}  // namespace

void AlignedDelete::operator()(std::uint8_t* bytes) const { ::operator delete[](bytes, kAlignment); }

AlignedBytes AllocateAligned(std::size_t bytes) {
  if (g_failAllocations > 0) {
    --g_failAllocations;
    return nullptr;
  }
  return AlignedBytes(static_cast<std::uint8_t*>(::operator new[](bytes, kAlignment, std::nothrow)));
}

std::unique_ptr<PatternBuffer> MakePatternBuffer(const std::uint8_t* pattern, std::size_t length,
                                                 std::size_t sectors) {
  auto buffer = std::unique_ptr<PatternBuffer>(new (std::nothrow) PatternBuffer);
  if (!buffer) return nullptr;
  buffer->bytes = sectors * kSectorBytes;
  buffer->period = length;
  // Every write begins at a multiple of the chunk: in phase, unless the
  // period does not divide the chunk.
  buffer->phases = kChunkBytes % length == 0 ? 1 : length;
  buffer->stride = (buffer->bytes + kBufferAlignment - 1) / kBufferAlignment * kBufferAlignment;
  buffer->storage = AllocateAligned(buffer->stride * buffer->phases);
  if (!buffer->storage) return nullptr;
  for (std::size_t phase = 0; phase < buffer->phases; ++phase) {
    std::uint8_t* out = buffer->storage.get() + phase * buffer->stride;
    if (length == 1) {
      std::memset(out, pattern[0], buffer->bytes);
      continue;
    }
    // The copy of phase p starts with pattern[p].
    std::size_t done = std::min(length - phase, buffer->bytes);
    std::memcpy(out, pattern + phase, done);
    for (; done < buffer->bytes; done += length) {
      std::memcpy(out + done, pattern, std::min(length, buffer->bytes - done));
    }
  }
  return buffer;
}

const std::array<std::uint8_t, 1024>& RandomBlock() {
  static const std::array<std::uint8_t, 1024> block = MakeRandomBlock();
  return block;
}

void FailNextPatternAllocations(int count) { g_failAllocations = count; }

bool PatternStack::Push(std::unique_ptr<PatternBuffer> node) {
  if (!node) return false;
  node->below = std::move(top_);
  top_ = std::move(node);
  return true;
}

bool PatternStack::PushFilled(std::uint8_t byte, std::size_t sectors) {
  return PushRepeated(&byte, 1, sectors);
}

bool PatternStack::PushRandom(std::size_t sectors) {
  const auto& block = RandomBlock();
  return PushRepeated(block.data(), block.size(), sectors);
}

bool PatternStack::PushRepeated(const std::uint8_t* pattern, std::size_t length, std::size_t sectors) {
  return Push(MakePatternBuffer(pattern, length, sectors));
}

AlignedBytes PatternStack::Pop() {
  std::unique_ptr<PatternBuffer> node = std::move(top_);
  top_ = std::move(node->below);
  return std::move(node->storage);
}

std::size_t PatternStack::Depth() const {
  std::size_t depth = 0;
  for (const PatternBuffer* p = top_.get(); p; p = p->below.get()) ++depth;
  return depth;
}

}  // namespace blanquet
