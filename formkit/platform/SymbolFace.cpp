#include "SymbolFace.h"

#include <QString>

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <memory>
#include <string_view>
#endif

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
namespace {

struct PatternFree {
    void operator()(FcPattern* Pattern) const { FcPatternDestroy(Pattern); }
};
struct LibraryDone {
    void operator()(FT_Library Library) const { FT_Done_FreeType(Library); }
};
struct FaceDone {
    void operator()(FT_Face Face) const { FT_Done_Face(Face); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// The file and face the toolkit's font matching gives for Family.
Pattern Matched(const QString& Family)
{
    Pattern Wanted(FcPatternCreate());
    const QByteArray Name = Family.toUtf8();
    FcPatternAddString(Wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Name.constData()));
    // Both substitutions come before FcFontMatch, which expects the configuration's rules and the
    // defaults filled in.
    FcConfigSubstitute(nullptr, Wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(Wanted.get());
    FcResult Result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, Wanted.get(), &Result));
}

} // namespace

bool SpellsLettersInGreek(const QString& Family)
{
    const Pattern Found = Matched(Family);
    // Points into Found's pattern, which has to live until the face is opened.
    FcChar8* File = nullptr;
    int Index = 0;
    if (!Found || FcPatternGetString(Found.get(), FC_FILE, 0, &File) != FcResultMatch)
        return false;
    FcPatternGetInteger(Found.get(), FC_INDEX, 0, &Index);
    FT_Library RawLibrary = nullptr;
    if (FT_Init_FreeType(&RawLibrary) != 0)
        return false;
    // Declared before Face so as to be released after it: FT_Done_FreeType frees open faces too,
    // and FT_Done_Face would then meet a freed one.
    const std::unique_ptr<FT_LibraryRec_, LibraryDone> Library(RawLibrary);
    FT_Face RawFace = nullptr;
    if (FT_New_Face(Library.get(), reinterpret_cast<const char*>(File), Index, &RawFace) != 0)
        return false;
    const std::unique_ptr<FT_FaceRec_, FaceDone> Face(RawFace);
    if (!FT_HAS_GLYPH_NAMES(Face.get()))
        return false;
    std::array<char, 64> Name{};
    const FT_UInt Glyph = FT_Get_Char_Index(Face.get(), 'a');
    // Glyph 0 stands for a missing character.
    return Glyph != 0 && FT_Get_Glyph_Name(Face.get(), Glyph, Name.data(), Name.size()) == 0 &&
           std::string_view(Name.data()) == "alpha";
}
#else
// Windows maps a symbol face's letters into a range of their own, where
// text in the Latin alphabet never meets them; in the browser the only faces
// are those the page carries, none of them a symbol face.
bool SpellsLettersInGreek(const QString&)
{
    return false;
}
#endif
