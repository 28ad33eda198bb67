/*
 * Checks how the preview narrows a BibTeX source to what a text can cite. The keys are gathered
 * from the Markdown, the source is cut down to the matching entries, and the cut is written to a
 * file whose path comes back. The index needed for the cut is kept between calls, so the last test
 * compares the build counter with a reading taken beforehand.
 */
#include "app/model/preview/PreviewBibliography.h"
#include "app/model/preview/PreviewRender.h"

#include "tests/app/model/compile/support/CompileTestSupport.h"

using namespace velto;
using namespace velto::testing;
namespace B = PreviewBibliography;

TEST(PreviewBibliographyTest, TheKeysATextCanCiteAreGatheredGenerously)
{
    // A key too many only keeps an unused entry, while a key too few would lose a citation. So
    // `@roe:b.` gives both `roe:b.` and `roe:b`, as the full stop may end the key or the sentence,
    // and the mail address gives `b.org`.
    const struct {
        const char *markdown;
        QSet<QString> keys;
    } cases[] = {
        {"See [@doe2020, p. 1] and @roe:b.", {u"doe2020"_qs, u"roe:b."_qs, u"roe:b"_qs}},
        {"@{Smith, J. 1999} and [-@x_y]", {u"Smith, J. 1999"_qs, u"x_y"_qs}},
        {"nocite: \"@*\"", {u"*"_qs}},
        {"mail a@b.org", {u"b.org"_qs}},
        {"@ alone, and at the end @", {}},
        {"@müller2001;", {u"müller2001"_qs}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(B::citableKeys(QString::fromUtf8(c.markdown)), c.keys) << c.markdown;
}

TEST(PreviewBibliographyTest, OnlyTheCitedEntriesTheirParentsAndTheMacrosAreKept)
{
    const QString bibtex = QStringLiteral("@string{hp = {Harbour Press}}\n"
                                          "@book{a, title = {A}, publisher = hp}\n"
                                          "@book{b, title = {B}}\n"
                                          "@inbook{c, crossref = {d}, title = {C}}\n"
                                          "@book{d, title = {D}, xdata = {e, f}}\n"
                                          "@book{e, title = {E}}\n"
                                          "@book{f, title = {F}}\n"
                                          "% a note\n");
    const auto ranges = BibTeXEntryRanges::ranges(bibtex);
    // `c` brings in `d` through crossref, and `d` brings in `e` and `f` through xdata, so parents
    // are followed over more than one step. `zz` has no entry and is passed over without an error.
    const QString cited = B::citedText(bibtex, ranges, {u"a"_qs, u"c"_qs, u"zz"_qs});
    EXPECT_TRUE(cited.contains(u"@string{hp"_qs));
    EXPECT_TRUE(cited.contains(u"% a note"_qs));
    for (const char *kept : {"@book{a,", "@inbook{c,", "@book{d,", "@book{e,", "@book{f,"})
        EXPECT_TRUE(cited.contains(QString::fromLatin1(kept))) << kept;
    EXPECT_FALSE(cited.contains(u"@book{b,"_qs));
    EXPECT_EQ(B::citedText(bibtex, ranges, {u"*"_qs}), bibtex);
}

TEST(PreviewBibliographyTest, TheIndexIsBuiltOncePerChangeOfTheSources)
{
    QTemporaryDir temp;
    const QString file = temp.filePath(u"refs.bib"_qs);
    writeBytes(file, "@book{one, title = {One}}\n@book{two, title = {Two}}\n");
    BibliographySources::Plan plan;
    plan.bibtex.append({std::nullopt, file, false});
    const std::optional<B::Sources> sources = B::sources(plan);
    ASSERT_TRUE(sources);
    const int before = B::indexBuilds();
    const auto first = B::citedFile(*sources, u"[@one]"_qs);
    const auto again = B::citedFile(*sources, u"[@one] and more"_qs);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(*first, *again) << "the same entries, the same file";
    EXPECT_EQ(readBytes(*first), QByteArray("@book{one, title = {One}}\n"));
    EXPECT_EQ(readBytes(*B::citedFile(*sources, u"[@two]"_qs)), QByteArray("@book{two, title = {Two}}\n"));
    // Three calls with two different sets of keys cost a single build.
    EXPECT_EQ(B::indexBuilds(), before + 1);

    // A changed file is indexed again; an open document's text counts as it stands.
    QThread::msleep(10);
    writeBytes(file, "@book{one, title = {One, again}}\n");
    const std::optional<B::Sources> changed = B::sources(plan);
    EXPECT_NE(changed->signature, sources->signature);
    EXPECT_EQ(readBytes(*B::citedFile(*changed, u"[@one]"_qs)), QByteArray("@book{one, title = {One, again}}\n"));
    plan.bibtex[0].text = u"@book{one, title = {Unsaved}}\n"_qs;
    EXPECT_EQ(readBytes(*B::citedFile(*B::sources(plan), u"[@one]"_qs)), QByteArray("@book{one, title = {Unsaved}}\n"));
    // One build each for the first file, the changed file and the unsaved text.
    EXPECT_EQ(B::indexBuilds(), before + 3);
    EXPECT_FALSE(B::sources(BibliographySources::Plan{}));
}
