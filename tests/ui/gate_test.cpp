#include "ui/gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace blanquet {
namespace {

using namespace std::chrono_literals;

// A worker as the writer runs: write a chunk, pass the gate, read the
// continue flag; the dialog holds it, asks, answers and releases it.
class GateTest : public ::testing::Test {
 protected:
  void StartWorker() {
    worker_ = std::thread([this] {
      for (;;) {
        ++chunks_;  // a chunk write
        gate_.Pass();
        if (!continue_) break;
      }
      chunksAtEnd_ = chunks_.load();
      gate_.EndRun();
    });
  }
  // Dialog side: closes the gate and waits for the worker to rest.
  void Hold() {
    gate_.Close();
    while (!gate_.WorkerAtRest()) std::this_thread::sleep_for(100us);
  }
  void TearDown() override {
    continue_ = false;
    gate_.Open();
    if (worker_.joinable()) worker_.join();
  }
  template <class Done>
  static bool Within(Done done) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(100us);
    }
    return true;
  }

  EraseGate gate_;
  std::atomic<bool> continue_{true};
  std::atomic<long> chunks_{0};
  std::atomic<long> chunksAtEnd_{-1};
  std::thread worker_;
};

TEST_F(GateTest, OpenGateLetsTheWorkerThrough) {
  StartWorker();
  EXPECT_TRUE(Within([&] { return chunks_ > 1000; }));
  EXPECT_FALSE(gate_.IsClosed());
  EXPECT_FALSE(gate_.WorkerAtRest());
}

TEST_F(GateTest, HeldWorkerWritesNothingAndSeesYesBeforeItsNextChunk) {
  StartWorker();
  ASSERT_TRUE(Within([&] { return chunks_ > 10; }));
  Hold();
  const long held = chunks_;
  std::this_thread::sleep_for(20ms);  // the question is open
  EXPECT_EQ(chunks_, held) << "no chunk while the question is open";
  continue_ = false;  // Yes
  gate_.Open();
  ASSERT_TRUE(Within([&] { return gate_.RunEnded(); }));
  EXPECT_EQ(chunksAtEnd_, held) << "no chunk after the answer";
}

TEST_F(GateTest, HeldWorkerGoesOnAfterNo) {
  StartWorker();
  Hold();
  const long held = chunks_;
  gate_.Open();  // No
  EXPECT_TRUE(Within([&] { return chunks_ > held + 100; }));
  Hold();  // asked again, and held again
  EXPECT_TRUE(gate_.WorkerAtRest());
  gate_.Open();
}

TEST_F(GateTest, EndedRunIsAtRestWhateverTheGate) {
  continue_ = false;
  StartWorker();
  ASSERT_TRUE(Within([&] { return gate_.RunEnded(); }));
  EXPECT_TRUE(gate_.WorkerAtRest());
  gate_.Close();  // a hold after the run: nothing to wait for
  EXPECT_TRUE(gate_.WorkerAtRest());
  gate_.Open();
  EXPECT_EQ(chunksAtEnd_, 1);
}

}  // namespace
}  // namespace blanquet
