// The terminal's lock keeps out every other thread while it is held, wakes
// the threads asleep on it, and serves a condition variable as the window
// backend's key wait uses it.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "console/terminal.h"

namespace {

TEST(TerminalMutex, KeepsOutTheOtherThreads) {
    console::TerminalMutex mutex;
    long counter = 0;  // a plain value: only the lock keeps the additions whole
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100000; ++i) {
                std::lock_guard lock(mutex);
                ++counter;
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(counter, 400000);
}

TEST(TerminalMutex, TryLockFailsWhileHeld) {
    console::TerminalMutex mutex;
    std::unique_lock lock(mutex);
    bool got = true;
    std::thread([&] { got = mutex.try_lock(); }).join();
    EXPECT_FALSE(got);
    lock.unlock();
    std::thread([&] {
        got = mutex.try_lock();
        if (got) mutex.unlock();
    }).join();
    EXPECT_TRUE(got);
}

TEST(TerminalMutex, ServesTheKeyWait) {
    console::Terminal terminal;
    std::thread typist([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        {
            std::lock_guard lock(terminal.mutex);
            terminal.keys.push("k");
        }
        terminal.key_arrived.notify_all();
    });
    std::unique_lock lock(terminal.mutex);
    const bool arrived =
        terminal.key_arrived.wait_for(lock, std::chrono::seconds(10), [&] { return !terminal.keys.empty(); });
    lock.unlock();
    typist.join();
    EXPECT_TRUE(arrived);
}

}  // namespace
