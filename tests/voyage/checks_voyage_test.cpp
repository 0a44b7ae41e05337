// One voyage played to its end by flooding, through the real main routine.
//
// The ship of the ship file: "Kestrel 54", size value 9 (ship modifier 20),
// grade A on a square rig (costs 2, 7, 12), port watch 60/50/80, starboard
// watch 55/45/70, hull 60, tightness 40, rigging 60, no damage. Twelve
// watches from the Forenoon of 30 Kelen; the expected lines were worked out
// from the rules with the random source computed on its own (the d20, then
// per watch the d6, hail d10, thunder d10, the checks' d100s with their dice,
// one d100 per repair, and the drift d10).

#include <gtest/gtest.h>

#include "tests/voyage/watch_harness.h"

namespace {

using namespace watch_test;

// The watches of the voyage, with their choice and waters keys, are in
// fixtures/long_voyage.watches, which the end-to-end test plays in the
// window; a {Screen} after each choice shows the whole watch.
class LongVoyage : public testing::Test {
protected:
    static void SetUpTestSuite() { t = new scenario::Run(play(scenario::long_voyage_script())); }
    static void TearDownTestSuite() { delete t; }
    static scenario::Run* t;
};
scenario::Run* LongVoyage::t = nullptr;

TEST_F(LongVoyage, EndsInTheTwelfthWatchByFlooding) {
    // The {Screen} after the last choice is due at "Press any key to
    // continue", a wait like any other: it prints, the key "R" is taken, and
    // the final screen, the same, follows.
    ASSERT_EQ(t->screens.size(), 13u);
    EXPECT_EQ(t->screens[11], t->screens[12]);
    EXPECT_EQ(t->text_of(12, 25), "Press any key to continue");
    EXPECT_TRUE(t->ended());
    EXPECT_EQ(t->state.flooding, 10);
    EXPECT_EQ(t->state.reef_mark, 1);
    EXPECT_EQ(t->state.coast_mark, 1);
    EXPECT_EQ(t->state.river_mark, 0);
    // The last hull check's dice are in; the rigging check never ran.
    EXPECT_EQ(t->state.hull_damage, 10);
    EXPECT_EQ(t->state.tightness_damage, 28);
    EXPECT_EQ(t->state.rigging_damage, 24);
}

// Watch 2: run aground on the open sea. No mark, a steady wind: the hull and
// rigging checks find no table, print an empty outcome and draw no dice.
TEST_F(LongVoyage, GroundingOnTheOpenSea) {
    const std::size_t k = 1;
    EXPECT_EQ(t->text_of(k, 1), " 30. Kelen-Spring, Afternoonwatch, Daylight, cloudy skies, warm.");
    EXPECT_EQ(t->text_of(k, 11), " Hazardcheck");
    EXPECT_EQ(t->left_of_compass(k, 12), " 82/50 MF Grounding-20");
    EXPECT_EQ(t->left_of_compass(k, 13), " 71/60 MF");
    EXPECT_EQ(t->left_of_compass(k, 14), "  5/40 CS Flooding averted!");
    EXPECT_EQ(t->left_of_compass(k, 15), " 42/60 MS");
    EXPECT_EQ(t->left_of_compass(k, 16), " 87/55 MF 3D6 Injury");
    EXPECT_EQ(t->left_of_compass(k, 18), "");
    EXPECT_EQ(t->screens[k][15].substr(64), "    N 0         ");
}

// Watch 5: anchoring in a light wind takes the gale's anchor value, prints
// no title and puts its line over the prompt on row 11.
TEST_F(LongVoyage, AnchoringInALightWind) {
    const std::size_t k = 4;
    EXPECT_EQ(t->text_of(k, 1), "  1. Nolus-Summer, Middlewatch, Night, cloudy skies, warm.");
    EXPECT_EQ(t->text_of(k, 3).substr(56), "Seamanship   : 60");
    EXPECT_EQ(t->text_of(k, 7), " Dangerous Coast, Light Wind from the Southeast.");
    EXPECT_EQ(t->text_of(k, 9), " SAIL QUARTERS 0/- 1=1Hex 2=1Hex 3=2Hex 4=2Hex");
    EXPECT_EQ(t->text_of(k, 10), "");
    EXPECT_EQ(t->text_of(k, 11), " 63/80 MS No problems");
    EXPECT_EQ(t->text_of(k, 12), "");
}

// Watch 6: aground on a sheltered coast in a calm; the coast table, then the
// crew repairs all four.
TEST_F(LongVoyage, GroundingOnACoastAndTheRepairs) {
    const std::size_t k = 5;
    EXPECT_EQ(t->text_of(k, 1), "  1. Nolus-Summer, Morningwatch, Daylight, cloudy skies, hot.");
    EXPECT_EQ(t->text_of(k, 7), " Sheltered Coast, No wind.");
    EXPECT_EQ(t->text_of(k, 9), " SAIL QUARTERS 0/- 1/- 2/- 3=1Hex 4=1Hex");
    EXPECT_EQ(t->text_of(k, 11), " Hazardcheck");
    const char* checks[] = {" 83/50 MF Grounded on a Coast-20", " 59/60 MS Tightness - 2D6 / Hull -1D6",
                            " 70/28 CF Flooding +2D4", " 54/60 MS Rigging - 2D6", " 68/55 MF 3D6 Injury"};
    for (int r = 12; r <= 16; ++r) EXPECT_EQ(t->left_of_compass(k, r), checks[r - 12]) << r;
    EXPECT_EQ(t->left_of_compass(k, 18), " Repaircheck");
    const char* repairs[] = {"  2/55 MS -1 Flooding", " 58/45 MF No hull repairs", " 11/45 MS +2 Tightness",
                             " 11/45 MS +3 Rigging"};
    for (int r = 19; r <= 22; ++r) EXPECT_EQ(t->left_of_compass(k, r), repairs[r - 19]) << r;
}

// Watch 8: a foggy calm on the reef coast; the flooding of 3 counts twice
// in the grounding hazard (0 + 15 + 15 + 20).
TEST_F(LongVoyage, FoggyCalmOnTheReef) {
    const std::size_t k = 7;
    EXPECT_EQ(t->text_of(k, 1), "  1. Nolus-Summer, Afternoonwatch, Daylight, Dense fog, no sky visible, hot.");
    EXPECT_EQ(t->text_of(k, 6), "                         Flooding        3  30%");
    EXPECT_EQ(t->text_of(k, 7), " Dangerous Coast, No wind. Fog.");
    const char* checks[] = {" 65/20 CF Grounded on a Reef-50", " 42/59 MS Tightness - 2D6 / Hull -1D6",
                            " 64/20 MF Flooding +1D3", " 19/56 MS Rigging - 2D6", " 46/55 MS No crew casualties!"};
    for (int r = 12; r <= 16; ++r) EXPECT_EQ(t->left_of_compass(k, r), checks[r - 12]) << r;
    const char* repairs[] = {" 91/55 MF Flooding unchanged", " 27/45 MS -1 Hulldamage", " 79/45 MF No tightness repairs",
                             " 38/45 MS +3 Rigging"};
    for (int r = 19; r <= 22; ++r) EXPECT_EQ(t->left_of_compass(k, r), repairs[r - 19]) << r;
}

// Watch 12: the flooding check takes the flooding from 8 to 10 and the run
// ends right after its line, with the watch's screen still showing.
TEST_F(LongVoyage, LastWatchEndsAfterTheFloodingLine) {
    const std::size_t k = 11;
    EXPECT_EQ(t->text_of(k, 1), "  2. Nolus-Summer, Morningwatch, Daylight, clear skies, hot.");
    EXPECT_EQ(t->text_of(k, 3).substr(25), "Hull Factor 60/55  92%         Seamanship   : 55");
    EXPECT_EQ(t->text_of(k, 4).substr(25), "Tightness   40/16  40%         Shipwright   : 45");
    EXPECT_EQ(t->text_of(k, 5).substr(25), "Rigging     60/36  60% SQ2     Hazardrating : 70");
    EXPECT_EQ(t->text_of(k, 6).substr(25), "Flooding        8  80%");
    EXPECT_EQ(t->text_of(k, 7), " Dangerous Coast, Steady Wind from the Northeast.");
    EXPECT_EQ(t->text_of(k, 9), " SAIL QUARTERS 0/- 1=1Hex 2=2Hex");
    EXPECT_EQ(t->text_of(k, 11), " Hazardcheck");
    EXPECT_EQ(t->text_of(k, 12), " 68/%-30 MF Grounded on a Reef-100");
    EXPECT_EQ(t->text_of(k, 13), " 46/55 MS Tightness - 2D6 / Hull -1D6");
    EXPECT_EQ(t->text_of(k, 14), " 93/12 MF Flooding +1D3");
    for (int r = 15; r <= 24; ++r) EXPECT_EQ(t->text_of(k, r), "") << r;
    EXPECT_EQ(t->text_of(k, 25), "Press any key to continue");
}

}  // namespace
