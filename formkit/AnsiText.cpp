#include "AnsiText.h"

#include <QString>

#include <algorithm>
#include <array>

namespace {

// 0x80..0x9F, where code page 1252 departs from Latin-1. The five bytes it
// leaves undefined map to the C1 controls of the same value, as Windows does.
// Eight a row, as code charts show them.
// clang-format off
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

char16_t Decode(unsigned char Byte)
{
    return Byte >= 0x80 && Byte <= 0x9F ? HighControls[Byte - 0x80] : char16_t{Byte};
}

char Encode(char16_t Unit)
{
    if (Unit < 0x80 || (Unit >= 0xA0 && Unit <= 0xFF))
        return static_cast<char>(Unit);
    const auto Found = std::find(HighControls.begin(), HighControls.end(), Unit);
    return Found == HighControls.end() ? '?' : static_cast<char>(0x80 + (Found - HighControls.begin()));
}

} // namespace

QString ToQString(const AnsiString& Text)
{
    QString Result(static_cast<qsizetype>(Text.size()), Qt::Uninitialized);
    std::transform(Text.begin(), Text.end(), Result.begin(),
                   [](char Byte) { return QChar(Decode(static_cast<unsigned char>(Byte))); });
    return Result;
}

AnsiString ToAnsiString(const QString& Text)
{
    AnsiString Result;
    Result.reserve(static_cast<std::size_t>(Text.size()));
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // A character outside the Basic Multilingual Plane is one '?', not two.
        if (Text[i].isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate())
            ++i;
        Result += Encode(Text[i].unicode());
    }
    return Result;
}
