#include <gtest/gtest.h>

#include "console/screen.h"

TEST(Screen, StartsBlank) {
    console::Screen s;
    EXPECT_EQ(s.row_text(1), std::string(80, ' '));
}
