// The characters the preview's pages carry beyond plain text have a font
// that draws them: the comment marker and the emoji a writer types are not
// drawn as empty boxes. The web view and the text views take a missing
// glyph from fontconfig's fallback, so an installed font that covers them
// is what the page needs.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The families that have a glyph for the code point.
std::string familiesCovering(FcChar32 codePoint)
{
    FcPattern *pattern = FcPatternCreate();
    FcCharSet *characters = FcCharSetCreate();
    FcCharSetAddChar(characters, codePoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    std::string names;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            names += reinterpret_cast<const char *>(family) + std::string(";");
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcCharSetDestroy(characters);
    FcPatternDestroy(pattern);
    return names;
}

} // namespace

TEST(PreviewFontsTest, TheCommentMarkerAndTypedEmojiHaveAFontThatDrawsThem)
{
    ASSERT_TRUE(FcInit());
    // 💬 marks a comment in the preview; 😀 and 🌊 stand for a writer's own.
    for (const FcChar32 codePoint : {FcChar32(0x1F4AC), FcChar32(0x1F600), FcChar32(0x1F30A)})
        EXPECT_FALSE(familiesCovering(codePoint).empty()) << std::hex << codePoint;
}
