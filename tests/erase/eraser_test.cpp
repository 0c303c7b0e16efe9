/*
 * Runs DeviceEraser over an in-memory MemoryDevice while a RecordingObserver writes down every
 * question, failure, progress update and end, and checks what each method leaves on the device,
 * how the size is chosen, which percentages are shown and what the read-back finds. The main test
 * is a table: each FailureRow makes the device or observer misbehave in one way on a device of
 * three chunks and a 1024-byte tail, then compares the events, outcome, refusal and failure
 * record, the last in Brief's "op pass/passes offset+bytes code" form. Other tests stop a run
 * after a set number of device writes to check where each pass's pattern starts, or change bytes
 * between the flush and the read-back through the options' beforeReadBack hook.
 * FailNextPatternAllocations holds state across rows, so the table loop sets it back to 0 after
 * every row.
 */
#include "erase/eraser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "erase/patterns.h"
#include "memory_device.h"

namespace blanquet {
namespace {

using test::MemoryDevice;
using test::RecordingObserver;
using Events = std::vector<std::string>;

// Used by these tests as the eraser's write unit. The table's device is 3 * 16384 + 1024 = 50176
// bytes: chunk writes at 0, 16384 and 32768, and a tail at 49152.
constexpr std::uint64_t kChunk = 16384;

// Runs one erase with default options and keeps the observer for the checks that follow; "K:" is
// the device name unless one is given.
struct EraseRun {
  RecordingObserver observer;
  void Go(MemoryDevice& device, EraseMethod method, const std::string& name = "K:") {
    DeviceEraser eraser(device);
    eraser.Erase(method, name, observer);
  }
};

const Events kCompleted = {"End: Erasing Completed Successfully"};

// Each row of the failure table: how the device misbehaves, what the
// observer hears, in order, the outcome and why a refused run wrote
// nothing, and for a failure the record that says where it happened ("op
// pass/passes offset+bytes code").
struct FailureRow {
  // The SCOPED_TRACE label for the row.
  const char* what;
  std::string name;
  // Runs before the eraser is built, to set failure flags on the device or answers and stop points
  // on the observer.
  std::function<void(MemoryDevice&, RecordingObserver&)> arrange;
  Events events;
  EraseOutcome outcome;
  Refusal refusal;
  // The expected Brief text of the one failure record, or empty when the row expects none.
  std::string failure;
  EraseMethod method = FastZeroWrite;
  // Turns on the read-back for rows that test it.
  bool verify = false;
};

// Formats a failure as "op pass/passCount offset+bytes code", e.g. "writing 1/1 16384+16384 5".
std::string Brief(const EraseFailure& f) {
  return std::string(OperationName(f.operation)) + " " + std::to_string(f.pass) + "/" +
         std::to_string(f.passCount) + " " + std::to_string(f.offset) + "+" +
         std::to_string(f.bytes) + " " + std::to_string(f.error.code);
}

// A failed run sends the failure first and then an end that names the drive as aborted.
const Events kFailed = {"Failure", "End: Erasing of drive K: aborted"};
const Events kNoDisk = {"End: This Device Can't be Erased / No Disk"};

TEST(DeviceEraser, EveryOutcomeSendsItsMessagesInOrder) {
  using O = EraseOutcome;
  using R = Refusal;
  // Makes an arrange step that reports no geometry, only a length, the way a plain file is seen.
  auto size = [](std::uint64_t length) {
    return [length](MemoryDevice& d, RecordingObserver&) {
      d.geometryResult = GeometryResult::NotSupported;  // a file: only its length
      d.length = length;
    };
  };
  // Worked rows: failing write 1 hits the second chunk at 16384, and failing write 3 hits the
  // 1024-byte tail at 49152. In three-pass DoD, the first pass writes only three chunks (0–2), so
  // write 5 is pass 2's third chunk at 32768. Reporting one chunk more than the buffer holds gives
  // a fourth chunk at 49152 + 16384, past the 50176-byte buffer, and MemoryDevice answers with
  // code 27.
  const FailureRow rows[] = {
      {"query open fails",
       "K:",
       [](MemoryDevice& d, RecordingObserver&) { d.failQueryOpen = true; },
       {"End: Cannot Open Device"},
       O::Refused,
       R::CannotOpen,
       ""},
      {"optical drive",
       "K:",
       [](MemoryDevice& d, RecordingObserver&) { d.optical = true; },
       {"End: Erasing of Optical Drives not Supported"},
       O::Refused,
       R::Optical,
       ""},
      {"no geometry, A:, OK then Cancel",
       "A:",
       [](MemoryDevice& d, RecordingObserver& o) {
         // Both geometry requests find no medium. The first answer, yes, repeats the opening; the
         // second, no, gives up, so the refusal is NoDiskGivenUp and not NoDisk.
         d.noMediumOpens = 2;
         o.answers = {true, false};
       },
       {"Question: There is No Disk.\nPlease Insert the Disk. ",
        "Question: There is No Disk.\nPlease Insert the Disk. ",
        "End: Erasing of drive A: aborted"},
       O::Refused,
       R::NoDiskGivenUp,
       ""},
      {"no geometry, other device",
       "K:", [](MemoryDevice& d, RecordingObserver&) { d.geometryResult = GeometryResult::Failed; },
       kNoDisk, O::Refused, R::NoDisk, ""},
      {"no geometry and no length", "K:", size(0), kNoDisk, O::Refused, R::NoDisk, ""},
      {"less than a sector: nothing to erase", "K:", size(100), kNoDisk, O::Refused, R::NoDisk, ""},
      {"a geometry of 0 bytes", "K:",
       [](MemoryDevice& d, RecordingObserver&) {
         // Zero cylinders and zero length, so neither the geometry nor the length gives any bytes
         // to erase.
         d.geometry.cylinders = 0;
         d.length = 0;
       },
       kNoDisk, O::Refused, R::NoDisk, ""},
      {"write open fails",
       "K:",
       [](MemoryDevice& d, RecordingObserver&) { d.failWriteOpen = true; },
       {"End: Invalid Device"},
       O::Refused,
       R::InvalidDevice,
       ""},
      {"chunk write fails",
       "K:", [](MemoryDevice& d, RecordingObserver&) { d.failWriteNumber = 1; }, kFailed, O::Failed,
       R::None, "writing 1/1 16384+16384 5"},
      {"tail write fails", "K:", [](MemoryDevice& d, RecordingObserver&) { d.failWriteNumber = 3; },
       kFailed, O::Failed, R::None, "writing 1/1 49152+1024 5"},
      {"write fails in the second of three passes",
       "K:", [](MemoryDevice& d, RecordingObserver&) { d.failWriteNumber = 5; }, kFailed, O::Failed,
       R::None, "writing 2/3 32768+16384 5", Dod522022M},
      {"write past the device's end",
       "K:", [](MemoryDevice& d, RecordingObserver&) { d.length = d.data.size() + kChunk; },
       kFailed, O::Failed, R::None, "writing 1/1 49152+16384 27"},
      {"flush fails", "K:", [](MemoryDevice& d, RecordingObserver&) { d.failFlush = true; },
       kFailed, O::Failed, R::None, "flushing 1/1 0+0 1117"},
      {"buffer cannot be had",
       "K:", [](MemoryDevice&, RecordingObserver&) { FailNextPatternAllocations(1); }, kFailed,
       O::Failed, R::None, "allocating 1/1 0+16384 " + std::to_string(ENOMEM)},
      {"continue flag found 0",
       "PHYSICALDRIVE1",
       [](MemoryDevice&, RecordingObserver& o) { o.stopAfterProgress = 1; },
       {"End: Erasing of drive PHYSICALDRIVE1 aborted"},
       O::Stopped,
       R::None,
       ""},
      {"complete", "K:", [](MemoryDevice&, RecordingObserver&) {}, kCompleted, O::Completed,
       R::None, ""},
      {"read-back cannot open the device",
       "K:", [](MemoryDevice& d, RecordingObserver&) { d.failReadOpen = true; }, kFailed, O::Failed,
       R::None, "opening 1/1 0+0 21", FastZeroWrite, true},
      // The failed read is the one block the device has: where it began, what it asked for.
      {"read-back read fails",
       "K:", [](MemoryDevice& d, RecordingObserver&) { d.failReadAt = 2 * kChunk + 5; }, kFailed,
       O::Failed, R::None, "reading 3/3 0+50176 23", Dod522022M, true},
      {"stopped during the read-back",
       "K:",
       [](MemoryDevice&, RecordingObserver& o) { o.stopWhenVerifying = true; },
       {"End: Erasing of drive K: aborted"},
       O::Stopped,
       R::None,
       "",
       FastZeroWrite,
       true},
      {"complete and read back", "K:", [](MemoryDevice&, RecordingObserver&) {}, kCompleted,
       O::Completed, R::None, "", Vsitr, true},
  };
  for (const FailureRow& row : rows) {
    SCOPED_TRACE(row.what);
    // A new device for each row, so flags and recorded writes never carry over from one row to the
    // next.
    MemoryDevice device(3 * kChunk + 1024);  // three chunks and a tail
    RecordingObserver observer;
    row.arrange(device, observer);
    EraseOptions options;
    options.verify = row.verify;
    DeviceEraser eraser(device, options);
    EXPECT_EQ(eraser.Erase(row.method, row.name, observer), row.outcome);
    EXPECT_EQ(observer.events, row.events);
    // Every outcome, refused or stopped included, ends with exactly one end message.
    ASSERT_EQ(observer.ends.size(), 1u) << "one end, last";
    EXPECT_EQ(observer.ends[0].outcome, row.outcome);
    EXPECT_EQ(observer.ends[0].refusal, row.refusal);
    EXPECT_EQ(eraser.Summary().refusal, row.refusal) << "the summary keeps the reason";
    EXPECT_FALSE(device.writeOpen) << "the device is closed at the end";
    EXPECT_FALSE(device.readOpen) << "the read-back is closed at the end";
    // Refusals and a failed buffer allocation write nothing. Every other row manages at least one
    // successful write first, because MemoryDevice records only successful writes.
    const bool nothingWritten =
        row.outcome == O::Refused || row.failure.rfind("allocating", 0) == 0;
    EXPECT_EQ(device.writeOffsets.empty(), nothingWritten);
    if (row.failure.empty()) {
      EXPECT_TRUE(observer.failures.empty());
    } else {
      ASSERT_EQ(observer.failures.size(), 1u);
      EXPECT_EQ(Brief(observer.failures[0]), row.failure);
      // After a failure the continue flag is expected to be cleared on the observer.
      EXPECT_FALSE(observer.continueFlag) << "a failure clears the continue flag";
    }
    // Clears any failure count set up by the allocation row, so later rows and tests allocate
    // normally.
    FailNextPatternAllocations(0);
  }
}

// Flush failures leave out the size and offset, and allocation failures leave out the offset; only
// writes give both.
TEST(DescribeFailure, SaysWhereAndWhy) {
  EraseFailure write{EraseFailure::Operation::Writing, 2, 3, 1048576, 16384,
                     {5, "Access is denied."}};
  EXPECT_EQ(DescribeFailure("K:", write),
            "K:: pass 2/3: error writing 16384 bytes at offset 1048576: Access is denied.");
  // Offsets past 4 GiB keep their high part.
  write.offset = (1ull << 32) + 16384;
  // 4294967296 + 16384 = 4294983680, printed in full.
  EXPECT_EQ(DescribeFailure("K:", write),
            "K:: pass 2/3: error writing 16384 bytes at offset 4294983680: Access is denied.");
  const EraseFailure flush{EraseFailure::Operation::Flushing, 1, 1, 0, 0,
                           {5, "Input/output error"}};
  EXPECT_EQ(DescribeFailure("/dev/sdb", flush),
            "/dev/sdb: pass 1/1: error flushing to the device: Input/output error");
  const EraseFailure memory{
      EraseFailure::Operation::Allocating, 3, 7, 0, 16384, {12, "Out of memory"}};
  EXPECT_EQ(DescribeFailure("K:", memory),
            "K:: pass 3/7: error allocating 16384 bytes: Out of memory");
}

// One no-medium answer plus OK on the question means the query open happens twice: the whole
// opening is repeated, not just the geometry request.
TEST(DeviceEraser, InsertDiskOkRepeatsTheWholeOpening) {
  MemoryDevice device(2 * kChunk);
  device.noMediumOpens = 1;
  EraseRun run;
  run.observer.answers = {true};
  run.Go(device, FastZeroWrite, "A:");
  EXPECT_EQ(device.queryOpens, 2);
  Events expected = {"Question: There is No Disk.\nPlease Insert the Disk. "};
  expected.insert(expected.end(), kCompleted.begin(), kCompleted.end());
  EXPECT_EQ(run.observer.events, expected);
}

// The device holds, at every offset, what the given pattern puts there.
void ExpectPattern(const MemoryDevice& d, std::uint64_t from, std::uint64_t to,
                   const std::function<std::uint8_t(std::uint64_t)>& byteAt) {
  // Returns at the first wrong byte, so one report names the offset together with the found and
  // expected values.
  for (std::uint64_t o = from; o < to; ++o) {
    if (d.data[o] != byteAt(o)) {
      ADD_FAILURE() << "offset " << o << ": " << int(d.data[o]) << " != " << int(byteAt(o));
      return;
    }
  }
}
// The random pattern is laid out from offset 0 and repeats every 1024 bytes, whatever chunk or
// tail wrote it.
std::uint8_t RandomAt(std::uint64_t o) { return RandomBlock()[o % 1024]; }

// Each method and what its last pass leaves at every offset.
struct LastPass {
  EraseMethod method;
  std::function<std::uint8_t(std::uint64_t)> byteAt;
  // How many passes the method makes, used to count the writes and the per-pass byte totals.
  int passes;
};
// Built once on first use and shared by the tests that loop over every method.
const std::vector<LastPass>& LastPasses() {
  static const std::vector<LastPass> cases = {
      {FastZeroWrite, [](std::uint64_t) { return 0x00; }, 1},
      {RandomWrite, RandomAt, 1},
      {Dod522022M, RandomAt, 3},
      {NavsoRll, RandomAt, 3},
      {NatoStandard, RandomAt, 7},
      {Vsitr, [](std::uint64_t) { return 0xAA; }, 7},
      {Dod520028M, RandomAt, 7},
      {PeterGutmann, RandomAt, 35},
      {PeterGutmannDod, RandomAt, 38},
  };
  return cases;
}

TEST(DeviceEraser, LastPassCoversTheWholeDeviceForEveryMethod) {
  for (const LastPass& c : LastPasses()) {
    SCOPED_TRACE(MethodInfo(c.method).name);
    // Two chunks and three sectors: the tail starts a new phase of the
    // three-byte patterns (32768 % 3 == 2).
    MemoryDevice device(2 * kChunk + 3 * 512);
    EraseRun run;
    run.Go(device, c.method);
    EXPECT_EQ(run.observer.events, kCompleted);
    ExpectPattern(device, 0, device.data.size(), c.byteAt);
    EXPECT_TRUE(device.flushed);
    // DoD writes the tail only in its last pass; every other method writes it once per pass. For
    // example, Gutmann makes 2 * 35 + 35 = 105 writes and DoD makes 2 * 3 + 1 = 7.
    const std::size_t tails = c.method == Dod522022M ? 1 : c.passes;
    EXPECT_EQ(device.writeOffsets.size(), 2u * c.passes + tails);
    // DoD's last shown value is 66 + 50 / 3 = 82 for the second of two chunks in pass 3, not 100.
    // Every other method ends at 100.
    EXPECT_EQ(run.observer.percents.back(), c.method == Dod522022M ? 66 + 50 / 3 : 100);
  }
}

// The console's way: a megabyte per write, then the read-back. Writes of
// 64 chunks begin at every phase of the three-byte patterns (1 MiB % 3 ==
// 1), and so do the read-back's blocks (4 MiB % 3 == 1).
TEST(DeviceEraser, WideWritesAndReadBackForEveryMethod) {
  const std::uint64_t size = 2 * kReadBackBytes + 3 * kChunk + 3 * 512;
  for (const LastPass& c : LastPasses()) {
    SCOPED_TRACE(MethodInfo(c.method).name);
    MemoryDevice device(size);
    RecordingObserver observer;
    // 64 chunks per write, read-back on, no hook: the same settings as kConsoleRun in
    // device_test.cpp.
    DeviceEraser eraser(device, {64, true, nullptr});
    EXPECT_EQ(eraser.Erase(c.method, "K:", observer), EraseOutcome::Completed);
    ExpectPattern(device, 0, size, c.byteAt);
    // The first write is 64 * 16384 = 1 MiB.
    EXPECT_EQ(device.writeSizes.front(), 64 * kChunk);

    const RunSummary& summary = eraser.Summary();
    EXPECT_EQ(summary.bytes, size);
    EXPECT_EQ(summary.verification.state, VerifyResult::State::Passed);
    EXPECT_EQ(summary.verification.bytesRead, size);
    ASSERT_EQ(summary.passBytes.size(), static_cast<std::size_t>(c.passes));
    // The DoD routine's first passes leave the tail alone.
    const std::uint64_t tail = size % kChunk;
    // DoD's first pass covers only whole chunks, so its byte count is smaller than the size by the
    // tail; every last pass covers the whole size.
    EXPECT_EQ(summary.passBytes.front(), c.method == Dod522022M ? size - tail : size);
    EXPECT_EQ(summary.passBytes.back(), size);
    ASSERT_EQ(observer.verifyEnds.size(), 1u);

    // The progress in bytes reaches the end of each phase.
    std::uint64_t written = 0;
    // The writing phase counts bytes over all passes, so its final total is the sum of the
    // per-pass counts.
    for (std::uint64_t b : summary.passBytes) written += b;
    // Picks the last progress report of a phase. If the phase never reported, the result is a
    // default RunProgress, and the checks then fail.
    const auto lastOf = [&](RunProgress::Phase phase) {
      RunProgress last;
      for (const RunProgress& p : observer.advances) {
        if (p.phase == phase) last = p;
      }
      return last;
    };
    const RunProgress writing = lastOf(RunProgress::Phase::Writing);
    EXPECT_EQ(writing.done, written);
    EXPECT_EQ(writing.total, written);
    EXPECT_EQ(writing.pass, static_cast<std::uint64_t>(c.passes));
    const RunProgress verifying = lastOf(RunProgress::Phase::Verifying);
    EXPECT_EQ(verifying.done, size);
    EXPECT_EQ(verifying.total, size);
  }
}

// Between the flush and the read-back the test changes bytes of the
// device: the read-back finds them, the first and how many.
TEST(DeviceEraser, ReadBackFindsBytesChangedAfterTheFlush) {
  const std::uint64_t size = 2 * kReadBackBytes + 3 * kChunk + 3 * 512;
  struct Case {
    const char* what;
    EraseMethod method;
    std::vector<std::uint64_t> changed;
    std::uint64_t first;
  };
  const Case cases[] = {
      {"the first byte", FastZeroWrite, {0}, 0},
      {"one byte inside the second block",
       PeterGutmann,
       {kReadBackBytes + 12345},
       kReadBackBytes + 12345},
      {"the tail's last byte", Dod522022M, {size - 1}, size - 1},
      {"bytes in three blocks", Vsitr, {2 * kReadBackBytes + 7, 99, kReadBackBytes}, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDevice device(size);
    RecordingObserver observer;
    // The hook flips the low bit of each listed byte after the flush, so the read-back meets a
    // value that differs from what was written.
    EraseOptions options{64, true, [&] {
                           for (std::uint64_t o : c.changed) device.data[o] ^= 0x01;
                         }};
    DeviceEraser eraser(device, options);
    EXPECT_EQ(eraser.Erase(c.method, "K:", observer), EraseOutcome::Failed);
    const std::uint64_t passes = MethodInfo(c.method).passCount;
    ASSERT_EQ(observer.failures.size(), 1u);
    // For a mismatch, the byte count holds the number of bad bytes and the system error code is 0.
    // For example, the three-block case gives "verifying 7/7 99+3 0".
    EXPECT_EQ(Brief(observer.failures[0]),
              "verifying " + std::to_string(passes) + "/" + std::to_string(passes) + " " +
                  std::to_string(c.first) + "+" + std::to_string(c.changed.size()) + " 0");
    const VerifyResult& result = eraser.Summary().verification;
    EXPECT_EQ(result.state, VerifyResult::State::Mismatch);
    // The first mismatch is the lowest offset, not the first one listed: the three-block case
    // lists 2 * kReadBackBytes + 7, 99 and kReadBackBytes, and expects 99.
    EXPECT_EQ(result.firstMismatch, c.first);
    EXPECT_EQ(result.mismatchedBytes, c.changed.size());
    EXPECT_EQ(result.bytesRead, size) << "the whole device is read to count them";
    EXPECT_EQ(observer.events, kFailed);
  }
}

TEST(DeviceEraser, MultiBytePatternsStayInPhaseAcrossChunksAndTail) {
  // Gutmann's seventh pass, 92 49 24, over three chunks and a sector: each
  // pass writes three chunks and its tail, so the seventh ends at write 28.
  MemoryDevice device(3 * kChunk + 512);
  EraseRun run;
  run.observer.device = &device;
  // 27 writes means passes 1 to 6 (4 writes each) plus pass 7's three chunks. Because 16384 % 3 ==
  // 1, the second and third chunks start partway through 92 49 24, and p[o % 3] checks that the
  // phase carries across them.
  run.observer.stopAfterWrites = 6 * 4 + 3;  // the flag is read before each write
  run.Go(device, PeterGutmann);
  const std::uint8_t p[] = {0x92, 0x49, 0x24};
  ExpectPattern(device, 0, 3 * kChunk, [&](std::uint64_t o) { return p[o % 3]; });
  // The stop came after the pass's last chunk: its tail still holds pass 6.
  ExpectPattern(device, 3 * kChunk, device.data.size(), [](std::uint64_t) { return 0xAA; });

  MemoryDevice whole(3 * kChunk + 512);
  EraseRun full;
  full.observer.device = &whole;
  // 29 writes: all of pass 7, then the first chunk of pass 8, whose pattern is pass 7's pattern
  // moved by one byte.
  full.observer.stopAfterWrites = 7 * 4 + 1;  // now with its tail, and one chunk of pass 8
  full.Go(whole, PeterGutmann);
  const std::uint8_t next[] = {0x49, 0x24, 0x92};
  ExpectPattern(whole, 0, kChunk, [&](std::uint64_t o) { return next[o % 3]; });
  ExpectPattern(whole, kChunk, whole.data.size(), [&](std::uint64_t o) { return p[o % 3]; });
}

TEST(DeviceEraser, DodStoppedInPassTwoLeavesBothFillsAndNoTail) {
  // Ten chunks and a 512-byte tail. DoD's first two passes skip the tail, so the tail keeps the
  // device's 0x5A fill.
  MemoryDevice device(10 * kChunk + 512);
  EraseRun run;
  run.observer.device = &device;
  // Pass 1 writes 0x12 over all ten chunks, then pass 2 writes 0xED over four of them before the
  // flag stops the run.
  run.observer.stopAfterWrites = 10 + 4;  // the fourth chunk of pass 2
  run.Go(device, Dod522022M, "C:");
  ExpectPattern(device, 0, 4 * kChunk, [](std::uint64_t) { return 0xED; });
  ExpectPattern(device, 4 * kChunk, 10 * kChunk, [](std::uint64_t) { return 0x12; });
  ExpectPattern(device, 10 * kChunk, device.data.size(), [](std::uint64_t) { return 0x5A; });
  EXPECT_EQ(run.observer.events, (Events{"End: Erasing of drive C: aborted"}));
  // Pass 2 starts at 33, and its fourth chunk of ten adds 10.
  EXPECT_EQ(run.observer.percents.back(), 33 + 10);  // the stopped chunk's percentage shows
}

TEST(DeviceEraser, SmallDevicesWriteOnlyTheTail) {
  for (EraseMethod m : {FastZeroWrite, RandomWrite, Dod522022M}) {
    // 1536 bytes, less than one chunk, so each method makes a single tail write at offset 0 and
    // shows no percentage.
    MemoryDevice device(3 * 512);
    EraseRun run;
    run.Go(device, m);
    EXPECT_EQ(run.observer.events, kCompleted);
    EXPECT_TRUE(run.observer.percents.empty());
    EXPECT_EQ(device.writeOffsets, (std::vector<std::uint64_t>{0}));
    // The DoD fills never reach a device without a whole chunk.
    ExpectPattern(device, 0, device.data.size(),
                  m == FastZeroWrite
                      ? std::function<std::uint8_t(std::uint64_t)>([](std::uint64_t) { return 0; })
                      : RandomAt);
  }
}

TEST(DeviceEraser, WholeChunkDevicesGetNoTailWrite) {
  // Four whole chunks and no remainder, so one random pass makes exactly four writes.
  MemoryDevice device(4 * kChunk);
  EraseRun run;
  run.Go(device, RandomWrite);
  EXPECT_EQ(device.writeOffsets.size(), 4u);
}

TEST(DeviceEraser, SizesFromTheReportedLength) {
  struct Case {
    const char* what;
    GeometryResult geometry;
    std::uint64_t geometryBytes;
    std::uint64_t length;
    std::uint64_t written;  // the bytes overwritten
  };
  // The expected results follow from the rows: a nonzero length decides the size whether it is
  // longer or shorter than the geometry, a zero length falls back to the geometry, and a length of
  // 16384 + 700 is rounded down to 16896.
  const Case cases[] = {
      // The cylinder product falls a cylinder short of the disk.
      {"disk longer than its geometry", GeometryResult::Ok, 2 * kChunk, 3 * kChunk, 3 * kChunk},
      // A volume inside a larger disk: the disk's geometry, the volume's length.
      {"volume shorter than its disk", GeometryResult::Ok, 8 * kChunk, 2 * kChunk + 512,
       2 * kChunk + 512},
      {"no length: the geometry", GeometryResult::Ok, 2 * kChunk, 0, 2 * kChunk},
      {"disk image without geometry", GeometryResult::NotSupported, 0, kChunk + 1024,
       kChunk + 1024},
      {"length rounded down to sectors", GeometryResult::NotSupported, 0, kChunk + 700,
       kChunk + 512},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDevice device(8 * kChunk);
    device.geometryResult = c.geometry;
    // MemoryDevice's geometry has one track of one 512-byte sector per cylinder, so geometryBytes
    // / 512 cylinders give exactly geometryBytes.
    device.geometry.cylinders = c.geometryBytes / 512;
    device.length = c.length;
    EraseRun run;
    run.Go(device, FastZeroWrite);
    EXPECT_EQ(run.observer.events, kCompleted);
    ExpectPattern(device, 0, c.written, [](std::uint64_t) { return 0; });
    // Everything past the sized region must still hold the 0x5A fill.
    ExpectPattern(device, c.written, device.data.size(), [](std::uint64_t) { return 0x5A; });
  }
}

TEST(DeviceEraser, ProgressReachesTheScreenOnlyWhenItChanges) {
  MemoryDevice device(1000 * kChunk);
  EraseRun run;
  run.Go(device, FastZeroWrite);
  // 1000 chunks produce 1000 updates but only 101 different values, and only changes reach the
  // observer.
  ASSERT_EQ(run.observer.percents.size(), 101u);  // 0 to 100
  EXPECT_EQ(run.observer.percents.front(), 0);
  EXPECT_EQ(run.observer.percents.back(), 100);

  MemoryDevice dod(1000 * kChunk);
  EraseRun dodRun;
  dodRun.Go(dod, Dod522022M);
  EXPECT_EQ(dodRun.observer.percents.front(), 0);  // the first chunk of a run always shows
  // The DoD schedule never reaches 100 here; the strictly increasing check shows that no value is
  // repeated.
  EXPECT_EQ(dodRun.observer.percents.back(), 99);
  for (std::size_t i = 1; i < dodRun.observer.percents.size(); ++i) {
    EXPECT_GT(dodRun.observer.percents[i], dodRun.observer.percents[i - 1]);
  }
}

TEST(PassPercent, FollowsTheFormulaOfEachSchedule) {
  struct Case {
    ScheduleKind kind;
    // p and k count from 0 and name the pass and the chunk within it; n is the number of chunks
    // per pass.
    std::uint64_t passes, p, n, k;
    int percent;
  };
  // The shared-bar values match the share of all chunks in all passes that are done: 1 of 3 gives
  // 33, and 1 of 35 gives 2.
  const Case cases[] = {
      {ScheduleKind::SharedBar, 1, 0, 3, 0, 33},
      {ScheduleKind::SharedBar, 1, 0, 3, 2, 100},
      {ScheduleKind::SharedBar, 35, 0, 1, 0, 2},
      {ScheduleKind::SharedBar, 35, 34, 1, 0, 100},
      {ScheduleKind::SharedBar, 38, 37, 1ull << 40, (1ull << 40) - 1, 100},  // no overflow
      {ScheduleKind::DodThirds, 3, 0, 10, 0, 0},
      {ScheduleKind::DodThirds, 3, 1, 10, 0, 33},
      {ScheduleKind::DodThirds, 3, 2, 10, 9, 96},
      {ScheduleKind::DodThirds, 3, 2, 1000, 999, 99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PassPercent(c.kind, c.passes, c.p, c.n, c.k), c.percent)
        << c.passes << " " << c.p << " " << c.n << " " << c.k;
  }
}

}  // namespace
}  // namespace blanquet
