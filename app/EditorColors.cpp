/*
 * Computes the WCAG contrast ratio of two colours from their sRGB relative luminance.
 */
#include "EditorColors.h"

#include <algorithm>
#include <cmath>

namespace EditorColors {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    // The sRGB decoding curve: linear below 0.04045, a 2.4 power above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb color) {
    return 0.2126 * Linear(qRed(color)) + 0.7152 * Linear(qGreen(color)) +
           0.0722 * Linear(qBlue(color));
}

}  // namespace

double ContrastRatio(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // White (luminance 1) against black (0) gives 1.05 / 0.05 = 21; two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace EditorColors
