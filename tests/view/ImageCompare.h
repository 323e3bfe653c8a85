/*
 * Compares a picture with the expected one for the view tests, and on failure names the first
 * differing pixel in row order.
 */
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace veltrane::test {

// Compares two pictures pixel by pixel and, when they differ, says where first.
inline ::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected) {
    // The loops below use one set of coordinates for both pictures, so unequal sizes must end
    // here.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "sizes differ: " << actual.width() << "x" << actual.height() << " vs "
               << expected.width() << "x" << expected.height();
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            // Alpha is left out: 0xFF102030 and 0x00102030 count as equal, as do the two pictures
            // if nothing else differs.
            if (qRgb(qRed(a), qGreen(a), qBlue(a)) != qRgb(qRed(e), qGreen(e), qBlue(e))) {
                return ::testing::AssertionFailure()
                       << "first difference at " << x << "," << y << ": "
                       << QString::number(a & 0xffffffu, 16).toStdString() << " instead of "
                       << QString::number(e & 0xffffffu, 16).toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace veltrane::test
