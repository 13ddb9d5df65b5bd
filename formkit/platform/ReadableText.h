#pragma once

#include <QColor>

#include <optional>

// A fixed background keeps the desktop's text colour where that reads on it;
// elsewhere (a dark desktop's light text on silver or lime) the text turns
// black or white, whichever reads better. Empty where Text reads as it is.
std::optional<QColor> ReadableTextOn(const QColor& Background, const QColor& Text);
