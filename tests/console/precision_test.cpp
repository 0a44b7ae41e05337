// A stored number works out its arithmetic in extended precision and rounds
// once, when the result is stored: the same bits as the explicit casts, and
// not those of arithmetic in single precision.

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "console/precision.h"

namespace {

using console::extended;
using console::single;
using console::Single;

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Precision, RulesGiveTheBitsOfTheExplicitCasts) {
    std::mt19937 random(12);
    std::uniform_real_distribution<float> any(-1000, 1000);
    int single_precision_differs = 0;
    for (int i = 0; i < 100000; ++i) {
        const float a = any(random), b = any(random), c = any(random);
        const Single sa = a, sb = b, sc = c;

        const Single sum = sa + 5 * sb;
        ASSERT_TRUE(same_bits(sum, single(extended(a) + 5 * extended(b)))) << a << " " << b;
        const Single chain = sa + 5 * sb + sc;
        ASSERT_TRUE(same_bits(chain, single(extended(a) + 5 * extended(b) + c)));
        const Single share = (sa - sb) / sc * 100;
        ASSERT_TRUE(same_bits(share, single((extended(a) - b) / c * 100)));
        const Single nudged = sa / sb + 0.01;
        ASSERT_TRUE(same_bits(nudged, single(extended(a) / b + extended(0.01))));
        const Single modifier = (sa - 5) * 5;
        ASSERT_TRUE(same_bits(modifier, single((extended(a) - 5) * 5)));

        const float in_single_precision = a + 5 * b + c;
        single_precision_differs += !same_bits(chain, in_single_precision);
    }
    EXPECT_GT(single_precision_differs, 0) << "the cases tell extended from single precision";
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
