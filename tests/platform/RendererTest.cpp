/*
 * Checks that saving from the null renderer returns false and explains why.
 */
#include "platform/Renderer.h"

#include <gtest/gtest.h>

TEST(NullRenderer, SavingAFrameFailsWithAReason) {
    engine::NullRenderer r;
    std::string error;
    EXPECT_FALSE(r.saveFrame("/tmp/x.png", &error));
    EXPECT_FALSE(error.empty());
}
