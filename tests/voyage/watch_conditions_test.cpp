// The head of every watch: the crew on duty, daylight and temperature, sky
// and direction costs, the waters with the wind strength, and the weather
// events with their two d10.

#include <gtest/gtest.h>

#include "tests/voyage/watch_harness.h"

namespace {

using namespace watch_test;
using voyage::VoyageState;
using voyage::WeatherRow;

// Every season's row 1 is replaced by `row`, and the watch plays on row 1.
void put_row_everywhere(VoyageState& s, const WeatherRow& row) {
    // Starts at season 0 because some cases play in it; its own row 1 is blank and would give
    // empty temperature words.
    for (int season = 0; season <= 4; ++season) s.weather_table[season][1] = row;
    s.weather_row = 1;
}

// A watch and season with the expected daylight. The light runs from 0 at night to 1 by day, with
// 0.1 at sunrise and 0.9 at sunset.
struct Daylight {
    float watch, season;
    float light;
    const char* light_text;
    const char* temperature;
};

TEST(WatchDaylight, ByWatchAndSeasonWithTheTemperatureWords) {
    // Only watches 2 and 5 change with the season: daylight in season 2, night in season 4,
    // sunrise or sunset otherwise. Sunrise names the night word before the day word, sunset the
    // other way round.
    const Daylight cases[] = {
        {1, 1, 0, "Night", "freezing"},   {1, 2, 0, "Night", "freezing"},
        {1, 3, 0, "Night", "freezing"},   {1, 4, 0, "Night", "freezing"},
        {2, 1, 0.1f, "Sunrise", "freezing later cold"},
        {2, 2, 1, "Daylight", "cold"},    {2, 3, 0.1f, "Sunrise", "freezing later cold"},
        {2, 4, 0, "Night", "freezing"},
        {3, 1, 1, "Daylight", "cold"},    {3, 4, 1, "Daylight", "cold"},
        {4, 2, 1, "Daylight", "cold"},    {4, 3, 1, "Daylight", "cold"},
        {5, 1, 0.9f, "Sunset", "cold later freezing"},
        {5, 2, 1, "Daylight", "cold"},    {5, 3, 0.9f, "Sunset", "cold later freezing"},
        {5, 4, 0, "Night", "freezing"},
        {6, 1, 0, "Night", "freezing"},   {6, 2, 0, "Night", "freezing"},
        // Season 0 counts as seasons 1 and 3; a watch outside 1 to 6 is night.
        {2, 0, 0.1f, "Sunrise", "freezing later cold"},
        {7, 2, 0, "Night", "freezing"},   {2.5f, 2, 0, "Night", "freezing"},
    };
    for (const Daylight& c : cases) {
        // A new Console for each case starts the runtime afresh and leaves it idle at the end, so
        // no case inherits the screen or the place in the random sequence from the one before.
        Console console;
        VoyageState s = plain_ship();
        put_row_everywhere(s, {"cold", "freezing", 1, "N", 1, 3, ""});
        s.watch = c.watch;
        s.season = c.season;
        voyage::begin_watch(s);
        SCOPED_TRACE(testing::Message() << "watch " << c.watch << " season " << c.season);
        EXPECT_EQ(s.light, c.light);
        EXPECT_EQ(s.light_text, c.light_text);
        EXPECT_EQ(s.temperature_text, c.temperature);
    }
}

TEST(WatchDaylight, SunriseAndSunsetWithOneWordShowItAlone) {
    // The plain ship sails in season 1, where watch 2 is sunrise and watch 5 sunset. With equal
    // day and night words the "later" form must not appear.
    for (float watch : {2.0f, 5.0f}) {
        Console console;
        VoyageState s = plain_ship();
        put_row_everywhere(s, {"cool", "cool", 1, "N", 1, 3, ""});
        s.watch = watch;
        voyage::begin_watch(s);
        EXPECT_EQ(s.temperature_text, "cool");
    }
}

TEST(WatchCrew, PortInOddWatchesStarboardInEvenOnes) {
    // Only whole even numbers go to starboard, negative ones included; 2.5 is not rounded to 2 and
    // stays with port.
    const struct {
        float watch;
        bool starboard;
    } cases[] = {{1, false}, {2, true}, {3, false}, {4, true}, {5, false}, {6, true},
                 {7, false}, {8, true}, {2.5f, false}, {-2, true}};
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        // The plain ship gives both crews the same values, so they are set apart here; otherwise a
        // mix-up of the crews would go unseen.
        s.port_seamanship = 62, s.port_shipwright = 48, s.port_hazard_rating = 91;
        s.starboard_seamanship = 72, s.starboard_shipwright = 46, s.starboard_hazard_rating = 67;
        s.watch = c.watch;
        voyage::begin_watch(s);
        SCOPED_TRACE(testing::Message() << "watch " << c.watch);
        EXPECT_EQ(s.seamanship, c.starboard ? 72 : 62);
        EXPECT_EQ(s.shipwright, c.starboard ? 46 : 48);
        EXPECT_EQ(s.hazard_rating, c.starboard ? 67 : 91);
    }
}

TEST(WatchSky, DirectionCostsAndPhraseForEveryWind) {
    // Grade A on a square rig: 2 elsewhere, 7 beside the wind, 12 into it.
    const struct {
        const char* from;
        const char* phrase;
        std::array<float, 6> costs;  // N, NE, SE, S, SW, NW
    } cases[] = {
        {"N", " from the North.", {12, 7, 2, 2, 2, 7}},
        {"NE", " from the Northeast.", {7, 12, 7, 2, 2, 2}},
        {"SE", " from the Southeast.", {2, 7, 12, 7, 2, 2}},
        {"S", " from the South.", {2, 2, 7, 12, 7, 2}},
        {"SW", " from the Southwest.", {2, 2, 2, 7, 12, 7}},
        {"NW", " from the Northwest.", {7, 2, 2, 2, 7, 12}},
    };
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        put_row_everywhere(s, {"cold", "cold", 2, c.from, 1, 3, ""});
        voyage::set_sky_and_costs(s);
        SCOPED_TRACE(c.from);
        EXPECT_EQ(s.direction_cost, c.costs);
        // At this stage the text is only the ending, with its leading blank; set_waters_and_wind
        // later puts the name of the strength in front.
        EXPECT_EQ(s.wind_text, c.phrase);
        EXPECT_EQ(s.sky_text, "overcast");
    }
}

// Calls set_waters_and_wind after skipping to the first point of the random
// source whose next three values give these dice (0 for any value).
int play_waters_and_wind(VoyageState& s, int d6, int hail, int thunder) {
    // The search counts from the start of a run, so nothing may be drawn between making the
    // Console and this call. The three values are taken in the order d6, hail d10, thunderstorm
    // d10.
    const int n = draws_to_skip_for(
        [&](const std::vector<double>& v) {
            return die_of(v[0], 6) == d6 && (hail == 0 || die_of(v[1], 10) == hail) &&
                   (thunder == 0 || die_of(v[2], 10) == thunder);
        },
        3);
    Console::skip_draws(n);
    voyage::set_waters_and_wind(s);
    return n;
}

TEST(WatchWaters, WindStrengthByWatersAndD6) {
    // A row of low 1 and high 3: the d6 gives low, low + 1 or high.
    const struct {
        const char* key;
        const char* name;
        const char* code;
        std::array<float, 6> strength;  // for a d6 of 1 to 6
    } cases[] = {
        {"", "Open Sea", "O", {1, 2, 2, 3, 3, 3}},
        {"O", "Open Sea", "O", {1, 2, 2, 3, 3, 3}},
        {"S", "Sheltered Coast", "C", {1, 1, 2, 2, 3, 3}},
        {"R", "Dangerous Coast", "R", {1, 1, 2, 2, 3, 3}},
        {"I", "Inland water", "I", {1, 1, 1, 2, 2, 3}},
        {"s", "Open Sea", "O", {1, 2, 2, 3, 3, 3}},
    };
    for (const auto& c : cases) {
        for (int d6 = 1; d6 <= 6; ++d6) {
            Console console;
            VoyageState s = plain_ship();
            put_row_everywhere(s, {"cold", "cold", 2, "N", 1, 3, ""});
            // Has to come first, as it sets the wind phrase that the waters step completes.
            voyage::set_sky_and_costs(s);
            s.last_key = c.key;
            const int skipped = play_waters_and_wind(s, d6, 0, 0);
            SCOPED_TRACE(testing::Message() << "key '" << c.key << "' d6 " << d6);
            EXPECT_EQ(s.waters_name, c.name);
            EXPECT_EQ(s.waters_code, c.code);
            EXPECT_EQ(s.wind_strength, c.strength[d6 - 1]);
            const char* names[] = {"Calm", "Light Wind", "Steady Wind", "Gale", "Storm"};
            EXPECT_EQ(s.wind_text, std::string(names[static_cast<int>(c.strength[d6 - 1])]) + " from the North.");
            // draws_used takes one more value and gives its index, which equals the number drawn
            // before it: after skipping 5 and playing the step it is 8.
            EXPECT_EQ(Console::draws_used(), skipped + 3);  // the d6 and both d10, whatever the event
        }
    }
}

TEST(WatchWaters, FogOnlyInACalm) {
    const WeatherRow foggy = {"cold", "cold", 0, "N", 0, 2, "Fog"};
    {
        Console console;
        VoyageState s = plain_ship();
        put_row_everywhere(s, foggy);
        voyage::set_sky_and_costs(s);
        // With low 0 on the open sea a d6 of 1 gives strength 0, so the fog stays and replaces the
        // sky text, although the row's sky is 0, clear.
        play_waters_and_wind(s, 1, 0, 0);
        EXPECT_EQ(s.wind_strength, 0);
        EXPECT_EQ(s.wind_text, "No wind.");
        EXPECT_EQ(s.sky_text, "Dense fog, no sky visible");
        EXPECT_EQ(s.event_text, "Fog");

        // The next watch on a cloudy row has its sky back.
        put_row_everywhere(s, {"cold", "cold", 1, "N", 1, 3, ""});
        voyage::set_sky_and_costs(s);
        EXPECT_EQ(s.sky_text, "cloudy skies");
    }
    {
        Console console;
        VoyageState s = plain_ship();
        put_row_everywhere(s, foggy);
        voyage::set_sky_and_costs(s);
        // A d6 of 2 raises the strength to 1, enough to drop the fog event and leave the row's own
        // sky.
        play_waters_and_wind(s, 2, 0, 0);
        EXPECT_EQ(s.wind_text, "Light Wind from the North.");
        EXPECT_EQ(s.sky_text, "clear skies");
        EXPECT_EQ(s.event_text, "");
    }
}

// Each event at every value of its own d10, with the other d10 a 1 where
// its own is not (and a 2 where it is), so that only its own die decides.
TEST(WatchWaters, HailAndThunderstormEachStandOnlyOnTheirOwnOne) {
    struct Case {
        const char* event;
        int hail, thunder;  // the two d10
        const char* kept;
    };
    std::vector<Case> cases = {{"Sleet", 2, 2, "Sleet"}, {"Sleet", 1, 1, "Sleet"}};
    for (int own = 1; own <= 10; ++own) {
        const int other = own == 1 ? 2 : 1;
        cases.push_back({"Hail", own, other, own == 1 ? "Hail" : ""});
        cases.push_back({"THUNDERSTORM", other, own, own == 1 ? "THUNDERSTORM" : ""});
    }
    for (const Case& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        put_row_everywhere(s, {"cold", "cold", 2, "N", 1, 3, c.event});
        voyage::set_sky_and_costs(s);
        const int n = draws_to_skip_for(
            [&](const std::vector<double>& v) { return die_of(v[1], 10) == c.hail && die_of(v[2], 10) == c.thunder; },
            3);
        Console::skip_draws(n);
        voyage::set_waters_and_wind(s);
        SCOPED_TRACE(testing::Message() << c.event << " hail d10 " << c.hail << " thunder d10 " << c.thunder);
        EXPECT_EQ(s.event_text, c.kept);
    }
}

}  // namespace
