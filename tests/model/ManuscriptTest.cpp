/*
 * Pins down by example how manuscript items are classified and words counted, and how the dominant
 * right-to-left script of a text is chosen. The cases call static-style functions on small inputs
 * and share no state. Many come in near pairs, where one letter or flag flips the answer and so
 * marks the exact limit.
 */
#include "VeltoCore/model/Manuscript.h"
#include "VeltoCore/model/TextDirection.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(Manuscript, SectionRoles)
{
    using R = Manuscript::SectionRole;
    EXPECT_EQ(Manuscript::role(u"HeAdInG"_qs), (R{true, false}));
    EXPECT_EQ(Manuscript::role(u"CONTAINER"_qs), (R{false, false}));
    EXPECT_EQ(Manuscript::role(u"Text"_qs), (R{false, true}));
    EXPECT_EQ(Manuscript::role(u"notes"_qs), (R{false, true}));
    // A missing type and a name outside the four above give the same pair, so an unfamiliar type
    // is not an error.
    EXPECT_EQ(Manuscript::role(QString()), (R{true, true}));
    EXPECT_EQ(Manuscript::role(u"Anything"_qs), (R{true, true}));
}

TEST(Manuscript, CountsTowardDraft)
{
    const auto withFile = [](std::optional<QString> name) {
        BinderItem item;
        item.fileName = std::move(name);
        return item;
    };
    // No section type is set, so the file extension alone causes the refusal, whatever its case.
    EXPECT_FALSE(Manuscript::countsTowardDraft(withFile(u"refs/LIBRARY.BIB"_qs)));
    BinderItem item = withFile(u"chapter.md"_qs);
    item.sectionType = u"text"_qs;
    EXPECT_TRUE(Manuscript::countsTowardDraft(item));
    item.sectionType = u"NOTES"_qs;
    EXPECT_FALSE(Manuscript::countsTowardDraft(item));
    // Cleared first, because NOTES would already refuse the item and hide the effect of
    // isResource.
    item.sectionType.clear();
    item.isResource = true;
    EXPECT_FALSE(Manuscript::countsTowardDraft(item));
}

TEST(Manuscript, WordCount)
{
    // Each ideograph counts alone while other letters count as runs, so the mixed case gives abc,
    // two ideographs and def: 4. No-break and em spaces separate words as plain ones do.
    const struct {
        QString text;
        qint64 words;
    } cases[] = {
        {QString(), 0},
        {u"  \n\t \r\n "_qs, 0},
        {u"two words"_qs, 2},
        {u"alpha\u3001beta"_qs, 2},      // ideographic comma separates
        {u"alpha\u30FBbeta"_qs, 2},      // katakana middle dot separates
        {u"well-known"_qs, 1},
        {u"\u65E5\u672C\u8A9E"_qs, 3},   // three ideographs
        {u"abc\u65E5\u672Cdef"_qs, 4},
        {u"a , b"_qs, 3},                // a lone comma counts as a word
        {u"\U00020000x"_qs, 2},          // a supplementary ideograph, then a word
        {u"caf\u00E9\u00A0au\u2003lait"_qs, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Manuscript::wordCount(c.text), c.words) << qPrintable(c.text);
}

TEST(TextDirection, DominantScript)
{
    using L = TextDirection::RTLLanguage;
    EXPECT_EQ(TextDirection::dominantRTL(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD hi"_qs, false),
              (L{u"he"_qs, u"Arial Hebrew"_qs}));
    EXPECT_EQ(TextDirection::dominantRTL(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643"_qs, false),
              (L{u"ar"_qs, u"Geeza Pro"_qs}));
    EXPECT_EQ(TextDirection::dominantRTL(u"\u067E\u062F\u0631"_qs, false)->lang, u"fa");
    // The text still holds the letter that gave "fa" above; the added one decides for "ur".
    EXPECT_EQ(TextDirection::dominantRTL(u"\u067E\u062F\u0631\u06D2"_qs, false)->lang, u"ur");
    EXPECT_FALSE(TextDirection::dominantRTL(u"English text"_qs, false));
    EXPECT_FALSE(TextDirection::dominantRTL(u"123, 456!"_qs, false));
    EXPECT_FALSE(TextDirection::dominantRTL(QString(), false));

    // Read as plain text, the tags bring 31 Latin letters against four Hebrew ones. With tags
    // skipped, only the Hebrew is left.
    const QString html = u"<span class=\"paragraph-style-long\">\u05E9\u05DC\u05D5\u05DD</span>"_qs;
    EXPECT_EQ(TextDirection::dominantRTL(html, true)->lang, u"he");
    EXPECT_FALSE(TextDirection::dominantRTL(html, false));
    // Latin letters count against the script, other letters too; a tag is
    // skipped whatever it holds.
    EXPECT_FALSE(TextDirection::dominantRTL(u"\u05E9\u05DC\u05D5 abc"_qs, false));
    // The script needs a strict majority: three letters against three give nothing, three against
    // two give "he".
    EXPECT_EQ(TextDirection::dominantRTL(u"\u05E9\u05DC\u05D5 ab"_qs, false)->lang, u"he");
    EXPECT_FALSE(TextDirection::dominantRTL(u"\u05E9\u05DC\u05D5 \u00E9\u00E8\u00EA"_qs, false));
    // Skipping the tag leaves one Hebrew letter against two Latin; counting it makes three against
    // two.
    EXPECT_FALSE(TextDirection::dominantRTL(u"<\u05E9\u05DC>\u05E9 ab"_qs, true));
    EXPECT_EQ(TextDirection::dominantRTL(u"<\u05E9\u05DC>\u05E9 ab"_qs, false)->lang, u"he");
    // A change to the style text that alters its length must change this number too.
    EXPECT_EQ(TextDirection::bidiCSS().size(), 243);
}
