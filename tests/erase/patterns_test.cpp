/*
 * Tests the pattern module: RandomBlock's fixed 1024-byte block, and a PatternStack of buffers
 * filled with that block, with one byte, or with a repeated multi-byte pattern. The stack is
 * last-in first-out. Each push is sized in sectors, so 32 sectors give 16384 bytes and one gives
 * 512. A push returns false on a failed allocation; FailNextPatternAllocations forces such a
 * failure. Each test pops everything it pushed.
 */
#include "erase/patterns.h"

#include <gtest/gtest.h>

#include <cstring>

namespace blanquet {
namespace {

// Builds word i from four bytes, lowest first, so word 0 comes from block[0..3]. The top byte is
// widened to uint32_t before its shift by 24.
std::uint32_t Word(const std::array<std::uint8_t, 1024>& b, int i) {
  return b[4 * i] | b[4 * i + 1] << 8 | b[4 * i + 2] << 16 | std::uint32_t(b[4 * i + 3]) << 24;
}

TEST(RandomBlock, IsIsaacPublishedZeroSeedOutput) {
  const auto& block = RandomBlock();
  // The first words of ISAAC's published test output for a zero seed.
  const std::uint32_t published[] = {
      0xf650e4c8, 0xe448e96d, 0x98db2fb4, 0xf5fad54f, 0x433f1afb, 0xedec154a,
      0xd8370487, 0x46ca4f9a, 0x5de3743e, 0x88381097, 0xf1d444eb, 0x823cedb6,
      0x6a83e1e0, 0x4a5f6355, 0xc7442433, 0x25890e2e, 0x7452e319, 0x57161df6};
  // Only the first 18 words and the last one, index 255 (the block's final four bytes), are
  // compared.
  for (int i = 0; i < 18; ++i) EXPECT_EQ(Word(block, i), published[i]) << "word " << i;
  EXPECT_EQ(Word(block, 255), 0x7a68710fu);
  // Low byte first.
  EXPECT_EQ(block[0], 0xc8);
  EXPECT_EQ(block[1], 0xe4);
  EXPECT_EQ(block[2], 0x50);
  EXPECT_EQ(block[3], 0xf6);
}

TEST(PatternStack, RandomBufferRepeatsTheBlockFromItsStart) {
  PatternStack stack;
  ASSERT_TRUE(stack.PushRandom(32));
  const PatternBuffer* top = stack.Top();
  // 32 sectors of 512 bytes give 16384 bytes, which is 16 copies of the 1024-byte block.
  ASSERT_EQ(top->bytes, 16384u);
  for (int copy = 0; copy < 16; ++copy) {
    EXPECT_EQ(0, std::memcmp(top->Data(0) + copy * 1024, RandomBlock().data(), 1024)) << copy;
  }
  // One sector: the first half of the block.
  ASSERT_TRUE(stack.PushRandom(1));
  // A buffer smaller than the block is cut short, not rounded up to a whole block.
  EXPECT_EQ(stack.Top()->bytes, 512u);
  EXPECT_EQ(0, std::memcmp(stack.Top()->Data(0), RandomBlock().data(), 512));
  stack.Pop();
  stack.Pop();
}

TEST(PatternStack, PopsInReverseOrderOfPushing) {
  PatternStack stack;
  ASSERT_TRUE(stack.PushRandom(32));
  ASSERT_TRUE(stack.PushFilled(0xED, 32));
  ASSERT_TRUE(stack.PushFilled(0x12, 32));
  EXPECT_EQ(stack.Depth(), 3u);
  // Pop hands back the buffer's bytes, and first, second and third keep them after the stack is
  // empty.
  auto first = stack.Pop();
  auto second = stack.Pop();
  auto third = stack.Pop();
  EXPECT_TRUE(stack.Empty());
  // A stride of 4093 samples offsets 0, 4093, 8186 and 12279. At each offset i, the random buffer
  // holds block byte i % 1024.
  for (int i = 0; i < 16384; i += 4093) {
    EXPECT_EQ(first[i], 0x12);
    EXPECT_EQ(second[i], 0xED);
    EXPECT_EQ(third[i], RandomBlock()[i % 1024]);
  }
}

TEST(PatternStack, RepeatedPatternStaysInPhaseWithTheDevice) {
  PatternStack stack;
  const std::uint8_t three[] = {0x92, 0x49, 0x24};
  // Three does not divide 16384, so a chunk must start in phase with its device offset rather than
  // at pattern[0].
  ASSERT_TRUE(stack.PushRepeated(three, 3, 32));
  const PatternBuffer* top = stack.Top();
  // A chunk at any offset: byte i lands at offset + i and holds pattern[(offset + i) % 3].
  for (std::uint64_t offset : {0ull, 16384ull, 32768ull, 49152ull}) {
    // Byte 0 of Data(offset) stands for device offset `offset`. For example, 16384 % 3 is 1, so
    // d[0] must be 0x49.
    const std::uint8_t* d = top->Data(offset);
    for (std::uint64_t i : {0ull, 1ull, 2ull, 16383ull}) {
      EXPECT_EQ(d[i], three[(offset + i) % 3]) << offset << "+" << i;
    }
  }
  stack.Pop();
}

TEST(PatternStack, FailedAllocationLeavesTheStackAsItWas) {
  PatternStack stack;
  ASSERT_TRUE(stack.PushFilled(0x00, 32));
  // Only one allocation fails, so the PushRandom below fails and the later PushFilled succeeds.
  FailNextPatternAllocations(1);
  EXPECT_FALSE(stack.PushRandom(32));
  // A failed push keeps no partial buffer on top, so the depth stays 1.
  EXPECT_EQ(stack.Depth(), 1u);
  EXPECT_TRUE(stack.PushFilled(0xFF, 1));  // only the one allocation failed
  EXPECT_EQ(stack.Depth(), 2u);
  stack.Pop();
  stack.Pop();
}

}  // namespace
}  // namespace blanquet
