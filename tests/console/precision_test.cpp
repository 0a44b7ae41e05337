// A stored number works out its arithmetic in extended precision and rounds
// once, when the result is stored. The results below are worked out by hand
// in exact arithmetic; each differs from the same arithmetic done step by
// step in single precision, and the last one from rounding to double
// precision on the way.

#include <gtest/gtest.h>

#include <cstring>

#include "console/precision.h"

namespace {

using console::Single;

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Precision, ArithmeticRoundsOnceWhenTheResultIsStored) {
    // Above 2^24 the singles lie 2 apart, so 16777217 is halfway between two
    // and rounds to the even 16777216.
    const Single two_24 = 16777216.0f, one = 1.0f, zero = 0.0f, three = 3.0f;
    const Single fifth = 0.2f;  // 13421773 * 2^-26, a little above 0.2
    const Single two_25 = 33554432.0f, seven = 7.0f, twenty_two = 22.0f;
    const Single above_one = 0x1.001p+0f;  // 1 + 2^-12
    const struct {
        const char* rule;
        Single stored;  // the rule, stored
        float worked_out;
        float step_by_step;  // each step rounded to single precision
    } cases[] = {
        // 16777218 exactly; step by step 16777217 rounds to 16777216 twice.
        {"2^24 + 1 + 1", two_24 + one + one, 16777218.0f, 16777216.0f},
        // 5 * 0.2f is 1.0000000149, so the sum lies just above 16777217;
        // step by step the product rounds to 1 and the sum to 16777216.
        {"2^24 + 5 * 0.2f", two_24 + 5 * fifth, 16777218.0f, 16777216.0f},
        // 33554427 * 5 = 167772135; the singles there lie 16 apart, and the
        // nearest is 167772128. Step by step 33554427 rounds to the even
        // 33554428, times 5 167772140, which rounds to 167772144.
        {"(2^25 - 5) * 5", (two_25 - 5) * 5, 167772128.0f, 167772144.0f},
        // 100/3 = 33.3333... rounds to 0x1.0aaaaap+5; step by step 1/3 rounds
        // up to 0x1.555556p-2 and the product to 0x1.0aaaacp+5.
        {"(1 - 0) / 3 * 100", (one - zero) / three * 100, 0x1.0aaaaap+5f, 0x1.0aaaacp+5f},
        // The per cent left of a rigging of 1 with a damage of 0.4f:
        // 1 - 0.4f = 0.59999999403953552 needs 25 bits; times 100 it is
        // 59.999999403953552, nearest single 60. Step by step 1 - 0.4f is a
        // tie that goes to the even 0.6f, and 60.000002384185791 rounds to
        // 60.000003814697266.
        {"(1 - 0.4f) / 1 * 100", (one - Single(0.4f)) / one * 100, 60.0f, 0x1.e00002p+5f},
        // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24, times 1 + 2^-23: 1 + 2^-11 +
        // 2^-23 + 2^-24 + 2^-34 + 2^-47, which rounds up to 1 + 2^-11 + 2^-22;
        // step by step the square is a tie that goes to 1 + 2^-11, and the
        // product rounds to 1 + 2^-11 + 2^-23.
        {"(1 + 2^-12) * (1 + 2^-12) * (1 + 2^-23)", above_one * above_one * Single(0x1.000002p+0f), 0x1.002004p+0f,
         0x1.002002p+0f},
        // With 0.01 the double constant, which lies above 0.01f: 7/22 + 0.01;
        // and 0.04f + 0.01, where 0.04f + 0.01f would be exactly halfway
        // between two singles (10737418 * 5 * 2^-30) and go to the even one.
        {"7 / 22 + 0.01", seven / twenty_two + 0.01, 0x1.500ee6p-2f, 0x1.500ee4p-2f},
        {"0.04f + 0.01", Single(0.04f) + 0.01, 0x1.99999ap-5f, 0x1.999998p-5f},
        // 2^-60 + 1 + 2^-24 lies just above halfway between 1 and the next
        // single, 1 + 2^-23. Rounded once it goes up; step by step the 2^-60
        // is lost and the tie goes to 1, and so it does when any step, or
        // the result before it is stored, is rounded to double precision.
        {"2^-60 + 1 + 2^-24", Single(0x1p-60f) + one + Single(0x1p-24f), 0x1.000002p+0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_TRUE(same_bits(c.stored, c.worked_out)) << c.stored << " stored, " << c.worked_out << " worked out";
        EXPECT_NE(c.worked_out, c.step_by_step) << "the case tells the two apart";
    }
}

TEST(Precision, StoredNumbersCompareAndConvertAsTheirValues) {
    const Single flooding = 9.5f;
    EXPECT_TRUE(flooding > 9);
    EXPECT_EQ(flooding, 9.5f);
    EXPECT_TRUE(same_bits(-Single(0.0f), -0.0f));
    const Single from_double = 0.1;  // rounded once, like the cast
    EXPECT_TRUE(same_bits(from_double, static_cast<float>(0.1)));
}

}  // namespace
