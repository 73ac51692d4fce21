// The worker of a run of long work: every piece on one thread of its own, not the window's,
// with messages let run while the window's thread waits.

#include "system/pumped_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace glyphora {
namespace {

class CountingPump : public MessagePump {
public:
    void pump() override {}
    void pumpWhileWaiting() override { ++waits; }
    std::atomic<int> waits = 0;
};

TEST(PumpedWorker, RunsEveryPieceOnOneThreadOfItsOwn) {
    CountingPump pump;
    PumpedWorker worker;
    std::set<std::thread::id> threads;
    for (int piece = 0; piece < 5; ++piece) {
        threads.insert(worker.run(pump, [] { return std::this_thread::get_id(); }, [] {}));
    }
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST(PumpedWorker, LetsMessagesRunUntilThePieceEnds) {
    CountingPump pump;
    PumpedWorker worker;
    int afterPumps = 0;
    // The piece ends only once messages have run three times while it ran.
    const int seen = worker.run(
        pump,
        [&pump] {
            while (pump.waits < 3) {
                std::this_thread::yield();
            }
            return 7;
        },
        [&afterPumps] { ++afterPumps; });
    EXPECT_EQ(seen, 7);
    EXPECT_GE(pump.waits, 3);
    EXPECT_EQ(afterPumps, pump.waits);
}

TEST(PumpedWorker, AWorkerThatRanNothingEndsAtOnce) {
    const PumpedWorker worker;
}

}  // namespace
}  // namespace glyphora
