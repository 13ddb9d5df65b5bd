#include "platform/ReadableText.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double Luminance(const QColor& Color)
{
    const auto Linear = [](double Channel) {
        return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(Color.redF()) + 0.7152 * Linear(Color.greenF()) + 0.0722 * Linear(Color.blueF());
}

double Contrast(const QColor& A, const QColor& B)
{
    const double LA = Luminance(A);
    const double LB = Luminance(B);
    return (std::max(LA, LB) + 0.05) / (std::min(LA, LB) + 0.05);
}

// Text that is still easy to read on a background of its own.
constexpr double ReadableContrast = 4.5;

} // namespace

std::optional<QColor> ReadableTextOn(const QColor& Background, const QColor& Text)
{
    if (Contrast(Text, Background) >= ReadableContrast)
        return std::nullopt;
    return Contrast(Qt::black, Background) >= Contrast(Qt::white, Background) ? QColor(Qt::black) : QColor(Qt::white);
}
