#pragma once
// Work that would hold the window up for long (copying a big file and flushing it to the disk)
// runs on a thread of its own, while the window's thread waits for it and lets window messages
// run meanwhile, so that the window keeps answering and a click on Cancel is seen. The work
// touches nothing that the window's thread uses; what it is to notice (an abort flag) it reads
// from an atomic flag.

#include <chrono>
#include <functional>
#include <future>
#include <utility>

#include "system/user_interaction.h"

namespace glyphora {

inline constexpr std::chrono::milliseconds kPumpInterval{10};

// Runs `work` on a thread of its own and returns its result when it has finished. Meanwhile
// lets pending messages run (pump.pumpWhileWaiting()), once at once and then every
// kPumpInterval, calling `afterPump` after each time.
template <typename Work>
auto runWhilePumping(MessagePump& pump, Work work, const std::function<void()>& afterPump) {
    auto done = std::async(std::launch::async, std::move(work));
    do {
        pump.pumpWhileWaiting();
        afterPump();
    } while (done.wait_for(kPumpInterval) != std::future_status::ready);
    return done.get();
}

}  // namespace glyphora
