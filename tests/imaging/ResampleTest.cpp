#include "imaging/Resample.h"

#include "TestPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage greyRow(const std::vector<int> &values)
{
    QImage image(int(values.size()), 1, QImage::Format_Grayscale8);
    for (size_t i = 0; i < values.size(); ++i)
        image.scanLine(0)[i] = uchar(values[i]);
    return image;
}

std::vector<int> valuesOf(const QImage &image)
{
    std::vector<int> out;
    for (int x = 0; x < image.width(); ++x)
        out.push_back(image.constScanLine(0)[x]);
    return out;
}

struct RowCase {
    std::vector<int> source;
    int width;
    std::vector<int> expected;
};

class ResampleRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ResampleRow, WeighsEachSourcePixelByItsShare)
{
    const RowCase c = GetParam();
    const QImage out = qm::resampleImage(greyRow(c.source), {c.width, 1});
    ASSERT_EQ(out.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(valuesOf(out), c.expected);
    // Rows and columns follow the same rule.
    const QImage column = qm::resampleImage(greyRow(c.source).transformed(QTransform().rotate(90)), {1, c.width});
    EXPECT_EQ(valuesOf(column.transformed(QTransform().rotate(-90))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResampleRow,
                         ::testing::Values(RowCase{{0, 255, 0, 255}, 2, {128, 128}},
                                           RowCase{{0, 90, 180}, 2, {30, 150}},        // shares of 2/3 and 1/3
                                           RowCase{{10, 20, 30, 40, 50, 60}, 1, {35}}, // the mean
                                           RowCase{{0, 255}, 4, {0, 64, 191, 255}},    // bilinear, centres aligned
                                           RowCase{{77}, 3, {77, 77, 77}}, RowCase{{5, 6, 7}, 3, {5, 6, 7}}));

TEST(Resample, KeepsTheMeanBrightnessOfAPhotograph)
{
    const QImage source = qm::test::photoLike({997, 601});
    const QImage out = qm::resampleImage(source, {123, 77});
    ASSERT_EQ(out.size(), QSize(123, 77));
    ASSERT_EQ(out.format(), QImage::Format_RGB888);
    auto mean = [](const QImage &image, int channel) {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += image.constScanLine(y)[3 * x + channel];
        return sum / (double(image.width()) * image.height());
    };
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(mean(out, channel), mean(source, channel), 0.75) << channel;
}

TEST(Resample, TransparentPixelsLendNoColour)
{
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(255, 0, 0, 0)); // invisible red
    source.setPixel(1, 0, qRgba(0, 0, 255, 255));
    const QImage out = qm::resampleImage(source, {1, 1});
    ASSERT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
    const QColor c = out.pixelColor(0, 0);
    EXPECT_EQ(c.red(), 0);
    EXPECT_NEAR(c.alpha(), 128, 1);
    EXPECT_NEAR(c.blue(), 255, 2);
}

TEST(Resample, RefusesEmptyInputOrTarget)
{
    EXPECT_TRUE(qm::resampleImage(QImage(), {10, 10}).isNull());
    EXPECT_TRUE(qm::resampleImage(greyRow({1, 2}), {0, 1}).isNull());
    QImage otherFormat(4, 1, QImage::Format_RGB888);
    EXPECT_FALSE(qm::resampleInto(greyRow({1, 2}), otherFormat));
}

} // namespace
