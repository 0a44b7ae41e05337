// The window backend without a window: what the simulator's thread and the
// window's thread share. The test plays the window's thread itself; the
// simulator's side runs on a thread of its own where it must wait.

#include "console/window/window_backend.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <future>
#include <string>

#include "console/screen.h"

namespace {

using namespace std::chrono_literals;

class WindowBackendTest : public testing::Test {
protected:
    // The window's side: sleeps until the simulator's thread wakes the event
    // loop (10 s at most), as the loop does.
    bool woken() {
        pollfd wait{backend.wakeup().fd(), POLLIN, 0};
        if (poll(&wait, 1, 10000) != 1) return false;
        return backend.wakeup().take();
    }

    // A test that failed half-way leaves no call of the simulator's side
    // waiting for ever: keys end its holds and waits, and its box is
    // answered.
    void TearDown() override {
        for (int i = 0; i < 3; ++i) backend.type_key("end");
        if (std::optional<console::BoxRequest> request = backend.take_box_request())
            backend.answer_box(request->id, false);
    }

    // The picture the simulator's thread handed over, once it is there.
    std::optional<console::ScreenPicture> handed_picture() {
        if (!woken()) return std::nullopt;
        return backend.take_picture();
    }

    // Whether the simulator's thread came back from its call within 10 s.
    template <class T>
    static bool returns(std::future<T>& call) { return call.wait_for(10s) == std::future_status::ready; }
    template <class T>
    static bool still_waits(std::future<T>& call) { return call.wait_for(0s) == std::future_status::timeout; }

    console::WindowBackend backend;
    console::Screen screen;
};

TEST_F(WindowBackendTest, KeysTypedAheadWaitInABufferOfFifteenInTheOrderTyped) {
    for (char ch : std::string("0123456789abcdefg")) backend.type_key(std::string(1, ch));
    std::string taken;
    for (int i = 0; i < 15; ++i) taken += backend.next_key(screen);
    EXPECT_EQ(taken, "0123456789abcde") << "f and g came while 15 keys waited";
    backend.type_key("z");
    EXPECT_EQ(backend.next_key(screen), "z");
}

TEST_F(WindowBackendTest, AWaitForAKeyHandsTheScreenOverOnlyWhenItChanged) {
    ASSERT_TRUE(backend.take_picture()) << "a screen as it starts, before any hand-over";
    screen.print_raw("ship list");
    auto key = std::async(std::launch::async, [&] { return backend.next_key(screen); });
    const std::optional<console::ScreenPicture> picture = handed_picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->at(1, 1).ch, 's');
    EXPECT_EQ(picture->at(1, 9).ch, 't');
    EXPECT_FALSE(backend.take_picture()) << "handed over once";
    EXPECT_TRUE(still_waits(key));
    backend.type_key("1");
    ASSERT_TRUE(returns(key));
    EXPECT_EQ(key.get(), "1");

    // Nothing changed: the next wait hands nothing over and wakes nobody.
    auto again = std::async(std::launch::async, [&] { return backend.next_key(screen); });
    backend.type_key("2");
    ASSERT_TRUE(returns(again));
    EXPECT_EQ(again.get(), "2");
    EXPECT_FALSE(backend.wakeup().take());
    EXPECT_FALSE(backend.take_picture());
}

TEST_F(WindowBackendTest, PauseHoldsTheSimulatorAtItsNextCallUntilAKeyWhichItUsesUp) {
    backend.pause();
    screen.print_raw("held here");
    auto call = std::async(std::launch::async, [&] { backend.hold_point(screen); });
    const std::optional<console::ScreenPicture> picture = handed_picture();
    ASSERT_TRUE(picture) << "the hold shows the screen as it stands";
    EXPECT_EQ(picture->at(1, 1).ch, 'h');
    EXPECT_TRUE(still_waits(call));
    backend.type_key("x");
    ASSERT_TRUE(returns(call));
    backend.type_key("y");
    EXPECT_EQ(backend.next_key(screen), "y") << "the key that ended the hold is used up";
    backend.hold_point(screen);  // no hold any more: returns at once
}

TEST_F(WindowBackendTest, PauseDuringAWaitForAKeyTakesTheNextKey) {
    auto key = std::async(std::launch::async, [&] { return backend.next_key(screen); });
    backend.pause();
    backend.type_key("1");
    backend.type_key("2");
    ASSERT_TRUE(returns(key));
    EXPECT_EQ(key.get(), "2");
}

TEST_F(WindowBackendTest, NoBoxIsAskedForDuringAHoldAndPauseDoesNothingWhileABoxIsUp) {
    backend.pause();
    screen.print_raw("Ship file");
    auto answer = std::async(std::launch::async, [&] { return backend.error_box(screen, "caption", "text"); });
    ASSERT_TRUE(woken()) << "the hold shows the screen";
    EXPECT_FALSE(backend.take_box_request()) << "held before the box";
    backend.type_key("x");
    ASSERT_TRUE(woken());
    const std::optional<console::BoxRequest> request = backend.take_box_request();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->caption, "caption");

    backend.pause();  // the box is up: no hold
    backend.answer_box(request->id + 1, false);  // for no box that waits
    EXPECT_TRUE(still_waits(answer));
    backend.answer_box(request->id, true);
    ASSERT_TRUE(returns(answer));
    EXPECT_TRUE(answer.get());
    backend.hold_point(screen);  // returns at once
    backend.type_key("k");
    EXPECT_EQ(backend.next_key(screen), "k") << "no pause took the key";
}

TEST_F(WindowBackendTest, TheLastKeyWaitDiscardsTheKeysTypedBefore) {
    backend.type_key("a");
    backend.type_key("b");
    screen.print_raw("Press any key to continue");
    auto last = std::async(std::launch::async, [&] { backend.await_last_key(screen); });
    ASSERT_TRUE(handed_picture());
    EXPECT_TRUE(still_waits(last)) << "a and b do not count";
    backend.type_key("c");
    ASSERT_TRUE(returns(last));
    backend.type_key("d");
    EXPECT_EQ(backend.next_key(screen), "d") << "nothing else waits";
}

}  // namespace
