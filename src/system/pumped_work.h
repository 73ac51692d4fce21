#pragma once
// Work that would hold the window up for long (copying a big file and flushing it to the disk)
// runs on a thread of its own, while the window's thread waits for it and lets window messages
// run meanwhile, so that the window keeps answering and a click on Cancel is seen. The work
// touches nothing that the window's thread uses; what it is to notice (an abort flag) it reads
// from an atomic flag.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "system/user_interaction.h"

namespace glyphora {

inline constexpr std::chrono::milliseconds kPumpInterval{10};

// One thread for a run of such work (the copies of one installation): started at the first
// piece of work, ended with the worker, each piece run in its turn.
class PumpedWorker {
public:
    PumpedWorker() = default;
    PumpedWorker(const PumpedWorker&) = delete;
    PumpedWorker& operator=(const PumpedWorker&) = delete;
    ~PumpedWorker() {
        if (thread_) {
            {
                const std::lock_guard lock(mutex_);
                stopping_ = true;
            }
            wake_.notify_one();
            thread_->join();
        }
    }

    // Runs `work` on the worker's thread and returns its result when it has finished. Meanwhile
    // lets pending messages run (pump.pumpWhileWaiting()), once at once and then every
    // kPumpInterval, calling `afterPump` after each time.
    template <typename Work>
    auto run(MessagePump& pump, Work work, const std::function<void()>& afterPump) {
        using Result = std::invoke_result_t<Work&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        std::future<Result> done = task->get_future();
        {
            const std::lock_guard lock(mutex_);
            queue_.emplace_back([task] { (*task)(); });
        }
        if (!thread_) {
            thread_.emplace([this] { serve(); });
        }
        wake_.notify_one();
        do {
            pump.pumpWhileWaiting();
            afterPump();
        } while (done.wait_for(kPumpInterval) != std::future_status::ready);
        return done.get();
    }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                return;
            }
            const std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::optional<std::thread> thread_;
};

}  // namespace glyphora
