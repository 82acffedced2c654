#include "Engine/Rendering/Gl/GlModelStore.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(BufferRanges, RunsGoToTheFirstGapThatFitsAndJoinTheirNeighboursWhenGivenBack)
{
    BufferRanges ranges;
    EXPECT_EQ(ranges.Take(1), std::nullopt);
    ranges.Reset(100);
    EXPECT_EQ(ranges.Take(0), 0u);
    EXPECT_EQ(ranges.Take(10), 0u);
    EXPECT_EQ(ranges.Take(20), 10u);
    EXPECT_EQ(ranges.Take(30), 30u);
    EXPECT_EQ(ranges.Take(41), std::nullopt);
    EXPECT_EQ(ranges.Take(40), 60u);

    // A gap takes only what fits in it.
    ranges.Give(10, 20);
    EXPECT_EQ(ranges.Take(25), std::nullopt);
    EXPECT_EQ(ranges.Take(5), 10u);

    // Given back between two free runs, a run joins them into one.
    ranges.Give(0, 10);
    ranges.Give(30, 30);
    ranges.Give(10, 5);
    EXPECT_EQ(ranges.Take(61), std::nullopt);
    EXPECT_EQ(ranges.Take(60), 0u);
    EXPECT_EQ(ranges.Take(1), std::nullopt);

    ranges.Reset(8);
    EXPECT_EQ(ranges.Take(8), 0u);
}

} // namespace
