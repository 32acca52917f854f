#include "imaging/SizeRule.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    QSize source;
    int width;
    QSize expected;
};

class WidthScaledSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WidthScaledSize, FollowsTheSizeRule)
{
    const SizeCase c = GetParam();
    EXPECT_EQ(qm::widthScaledSize(c.source, c.width), c.expected)
        << c.source.width() << "x" << c.source.height() << " to " << c.width;
}

INSTANTIATE_TEST_SUITE_P(Cases, WidthScaledSize,
                         ::testing::Values(SizeCase{{1280, 960}, 640, {640, 480}}, // shrunk
                                           SizeCase{{320, 200}, 640, {640, 400}},  // narrower pictures are enlarged
                                           SizeCase{{640, 480}, 640, {640, 480}},  // unchanged
                                           SizeCase{{1000, 333}, 320, {320, 106}}, // 106.56 truncated
                                           SizeCase{{200, 100}, 320, {320, 160}}, SizeCase{{320, 240}, 320, {320, 240}},
                                           SizeCase{{4000, 3000}, 320, {320, 240}},
                                           // 640/3000 kept to 11 places is 0.21333333333: 479.9999999925 → 479.
                                           SizeCase{{3000, 2250}, 640, {640, 479}},
                                           // 0.29 × 100 is 29 in decimals (binary floating point gives 28.999…).
                                           SizeCase{{100, 100}, 29, {29, 29}},
                                           // 2/3 = 0.66666666667 (rounded up): 0.66666666667 × 3 = 2.00000000001 → 2.
                                           SizeCase{{3, 3}, 2, {2, 2}},
                                           SizeCase{{10000, 10}, 320, {320, 1}}, // a thin strip keeps one row
                                           SizeCase{{65535, 65535}, 1280, {1280, 1280}}, SizeCase{{0, 10}, 320, {}},
                                           SizeCase{{10, 10}, 0, {}}));

} // namespace
