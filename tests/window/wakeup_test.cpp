// The wake-up of the window's event loop: however a signal falls against
// the loop's take, the loop is woken for it.

#include "console/window/wakeup.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A loop shaped like the window's event loop: it sleeps on the pipe, takes
// the signal and then looks at what the other thread left (here a count).
// The other thread leaves counts and signals at random moments against the
// loop's take, and now and then waits until the loop has seen its last
// count. A signal lost in a take leaves the loop asleep for ever: the wait
// gives up after 10 s and the test fails.
TEST(Wakeup, NoSignalIsLostWhateverItFallsAgainstTheTake) {
    console::Wakeup wakeup;
    std::atomic<int> sent{0}, seen{0};
    std::atomic<bool> done{false};
    std::atomic<bool> slept_through{false};

    std::thread loop([&] {
        pollfd wait{wakeup.fd(), POLLIN, 0};
        while (!done) {
            if (poll(&wait, 1, 10000) == 0) {
                slept_through = true;
                return;
            }
            if (wakeup.take()) seen = sent.load();
        }
    });

    std::mt19937 random(7);
    constexpr int rounds = 200000;
    bool lost = false;
    for (int round = 1; round <= rounds && !lost; ++round) {
        sent = round;
        wakeup.signal();
        for (int spin = random() % 64; spin > 0; --spin) std::atomic_signal_fence(std::memory_order_seq_cst);
        if (round % 3 != 0) continue;
        const auto limit = std::chrono::steady_clock::now() + 10s;
        while (seen < round && !slept_through) {
            if (std::chrono::steady_clock::now() > limit) {
                lost = true;
                ADD_FAILURE() << "the loop slept through the signal of round " << round;
                break;
            }
            std::this_thread::yield();
        }
        if (slept_through) {
            lost = true;
            ADD_FAILURE() << "the loop slept through the signal of round " << round;
        }
    }
    done = true;
    wakeup.signal();
    loop.join();
}

// Signals that come before the loop takes them count as one: the first take
// sees them, the next finds nothing, and the pipe is empty again.
TEST(Wakeup, SignalsBeforeATakeCountAsOne) {
    console::Wakeup wakeup;
    EXPECT_FALSE(wakeup.take());
    wakeup.signal();
    wakeup.signal();
    EXPECT_TRUE(wakeup.take());
    EXPECT_FALSE(wakeup.take());
    pollfd wait{wakeup.fd(), POLLIN, 0};
    EXPECT_EQ(poll(&wait, 1, 0), 0) << "nothing left to wake the loop";
}

}  // namespace
