// The end of a watch: the waters prompt and its keys, the drift of the
// weather row, and the advance of the calendar.

#include <gtest/gtest.h>

#include "tests/voyage/watch_harness.h"

namespace {

using namespace watch_test;
using voyage::VoyageState;

TEST(WatchEnd, PromptRepeatsUntilAWatersKey) {
    Console console("1aG\n{Down} s");
    VoyageState s = plain_ship();
    s.watch = 3;
    voyage::end_watch(s);
    EXPECT_EQ(Console::text(24), " End of Forenoonwatch (I)nland, (S)heltered coast, (R)eef coast, (O)pen Sea");
    EXPECT_EQ(Console::text(23), "");
    EXPECT_EQ(Console::text(25), "");
    EXPECT_EQ(s.last_key, "S");
    EXPECT_EQ(s.watch, 4);
    EXPECT_EQ(s.day, 30);
    EXPECT_EQ(Console::draws_used(), 1);  // the drift d10 alone, after the key
}

TEST(WatchEnd, EveryWatersKeyInEitherCase) {
    for (const char* key : {"i", "S", "r", "O"}) {
        Console console(key);
        VoyageState s = plain_ship();
        voyage::end_watch(s);
        EXPECT_EQ(s.last_key, std::string(1, static_cast<char>(std::toupper(*key))));
    }
}

TEST(WatchEnd, DriftOfTheWeatherRow) {
    const struct {
        float row;
        int d10;
        float next;
    } cases[] = {
        {5, 1, 6},  {5, 2, 5},  {5, 7, 5},  {5, 8, 4},  {5, 9, 4},   {5, 10, 3},
        {2, 10, 20}, {1, 8, 20}, {1, 9, 20}, {1, 10, 20}, {20, 1, 1}, {3, 10, 1},
    };
    for (const auto& c : cases) {
        Console console("o");
        VoyageState s = plain_ship();
        s.weather_row = c.row;
        Console::skip_draws(draws_to_skip_for([&](const std::vector<double>& v) { return die_of(v[0], 10) == c.d10; }, 1));
        voyage::end_watch(s);
        EXPECT_EQ(s.weather_row, c.next) << "row " << c.row << " d10 " << c.d10;
    }
}

struct Date {
    float watch, day, month, season;
};

// The watch that turns the day: the last two days of a month, the change of
// month, and the change from month 12 to month 1. A watch typed above 6, or
// between whole numbers, wraps to 1 when its rise takes it to 7 or more
// (5.5 rises to 6.5 and stays), and the day advances then; from the next
// day on the calendar keeps its six watches. A day above 30 or a month
// above 12 typed at the start stands until the next change of day or month.
TEST(WatchEnd, CalendarAdvance) {
    const struct {
        Date from, to;
    } cases[] = {
        {{3, 30, 3, 1}, {4, 30, 3, 1}},
        {{6, 30, 3, 1}, {1, 1, 4, 2}},
        {{6, 30, 12, 4}, {1, 1, 1, 1}},
        {{6, 29, 3, 1}, {1, 30, 3, 1}},
        {{6, 29, 12, 4}, {1, 30, 12, 4}},
        {{6, 30, 11, 4}, {1, 1, 12, 4}},
        {{6, 30, 9, 3}, {1, 1, 10, 4}},
        {{6, 12, 9, 3}, {1, 13, 9, 3}},
        {{5, 1, 10, 4}, {6, 1, 10, 4}},
        {{3, 45, 5, 2}, {4, 45, 5, 2}},
        {{6, 45, 5, 2}, {1, 1, 6, 2}},
        {{6, 30, 13, 0}, {1, 1, 1, 1}},
        {{6, 30, 0, 0}, {1, 1, 1, 1}},
        {{7, 5, 1, 1}, {1, 6, 1, 1}},
        {{9, 5, 1, 1}, {1, 6, 1, 1}},
        {{2.5f, 5, 1, 1}, {3.5f, 5, 1, 1}},
        {{6.5f, 5, 1, 1}, {1, 6, 1, 1}},
        {{5.5f, 5, 1, 1}, {6.5f, 5, 1, 1}},
        {{0, 5, 1, 1}, {1, 5, 1, 1}},
        {{-1, 5, 1, 1}, {0, 5, 1, 1}},
    };
    for (const auto& c : cases) {
        Console console("o");
        VoyageState s = plain_ship();
        s.watch = c.from.watch, s.day = c.from.day, s.month = c.from.month, s.season = c.from.season;
        voyage::end_watch(s);
        SCOPED_TRACE(testing::Message() << "watch " << c.from.watch << " day " << c.from.day << " month "
                                        << c.from.month);
        EXPECT_EQ(s.watch, c.to.watch);
        EXPECT_EQ(s.day, c.to.day);
        EXPECT_EQ(s.month, c.to.month);
        EXPECT_EQ(s.season, c.to.season);
    }
}

TEST(WatchEnd, MonthAboveTwelveIsASubscriptErrorUntilTheMonthChanges) {
    Console console("o");
    VoyageState s = plain_ship();
    s.watch = 3, s.day = 30, s.month = 13;
    voyage::end_watch(s);
    EXPECT_EQ(s.month, 13);
    EXPECT_EQ(s.season, 0);
    EXPECT_NE(console.out.str().find("Unhandled Error #9"), std::string::npos);
}

}  // namespace
