#include "app/navigation/audit/ManuscriptAudit.h"

#include "tests/QStringPrinting.h"

#include <QTimeZone>
#include <gtest/gtest.h>

// A namespace of its own: the tests of a folder share one unity build.
namespace manuscript_audit_test {

using namespace velto;
using namespace velto::ManuscriptAudit;
using Kind = AuditFinding::Kind;

namespace {

Source source(const QString &title, const QString &text)
{
    return {QUuid::createUuid(), title, text};
}

QStringList describe(const QList<AuditFinding> &findings)
{
    QStringList lines;
    for (const AuditFinding &finding : findings)
        lines << AuditFinding::title(finding.kind) + u'|' + finding.token + u'|' + finding.documentTitle + u'|'
                     + finding.detail;
    return lines;
}

QList<AuditFinding> ofKind(const QList<AuditFinding> &findings, Kind kind)
{
    QList<AuditFinding> kept;
    for (const AuditFinding &finding : findings) {
        if (finding.kind == kind)
            kept << finding;
    }
    return kept;
}

BibEntry entry(const QString &key, std::optional<QString> title, std::optional<QString> author,
               std::optional<QString> year)
{
    BibEntry made(key, u"article"_qs, QString(), QString(), QString());
    made.title = std::move(title);
    made.author = std::move(author);
    made.year = std::move(year);
    return made;
}

} // namespace

TEST(ManuscriptAuditTest, FindingsKindsIdsAndOrder)
{
    EXPECT_EQ(AuditFinding::kindNamed(u"Never referenced"_qs), Kind::unreferencedLabel);
    EXPECT_FALSE(AuditFinding::kindNamed(u"never referenced"_qs).has_value());
    EXPECT_FALSE(AuditFinding::kindNamed(u"unreferencedLabel"_qs).has_value());
    EXPECT_EQ(AuditFinding::kinds().size(), 14);
    const AuditFinding loose{Kind::uncitedReference, u"smith"_qs, std::nullopt, u"Bibliography"_qs, u"smith"_qs, u"x"_qs};
    EXPECT_TRUE(loose.id().endsWith(u"|-"_qs));
    AuditFinding other = loose;
    other.detail = u"y"_qs;
    EXPECT_NE(loose, other);
    EXPECT_EQ(loose.id(), other.id());

    const auto make = [](Kind kind, const QString &token) {
        return AuditFinding{kind, token, std::nullopt, QString(), token, QString()};
    };
    QList<AuditFinding> list = {make(Kind::acronymEarly, u"MRI"_qs), make(Kind::missingCitation, u"k"_qs),
                                make(Kind::acronymRedefined, u"CT"_qs), make(Kind::headingSkip, u"alpha"_qs),
                                make(Kind::headingSkip, u"Zeta"_qs)};
    sortFindings(list);
    QStringList order;
    for (const AuditFinding &finding : list)
        order << finding.token;
    EXPECT_EQ(order, (QStringList{u"k"_qs, u"CT"_qs, u"MRI"_qs, u"Zeta"_qs, u"alpha"_qs}));
}

TEST(ManuscriptAuditTest, CrossReferencesAndCitations)
{
    EXPECT_EQ(normalizeLabel(u"Fig:Plot-A"_qs), u"fig:Plot-A"_qs);
    EXPECT_EQ(trimKey(u"smith2020:-"_qs), u"smith2020"_qs);
    EXPECT_TRUE(trimKey(u".,;"_qs).isEmpty());
    EXPECT_TRUE(isCrossReferenceKey(u"FIG:plot"_qs));
    EXPECT_FALSE(isCrossReferenceKey(u"sec"_qs));

    const QList<Source> sources = {
        source(u"A"_qs, u"![Plot](p.png){#fig:plot} and {#fig:twice} {#fig:twice}\n"
                        "see @Fig:plot. and @fig-plot, @fig:missing; mail me@example.org\n"
                        "[@smith2020; @doe2019, p. 4] @sec alone @FIG:plot\n"_qs),
        source(u"B"_qs, u"{#fig:twice} @fig:missing @fig:missing -@fig:plot +@fig:plot @smith2020.\n"
                        "```{r}\n#| label: fig-cell\nplot(1)\n```\n@fig-cell\n"_qs),
    };
    const QList<AuditFinding> findings = checkReferences(sources, {u"doe2019"_qs, u"other"_qs});
    EXPECT_EQ(describe(findings),
              (QStringList{
                  u"Broken cross-reference|fig-plot|A|@fig-plot doesn't match any cross-reference label in the manuscript."_qs,
                  u"Broken cross-reference|fig:missing|A|@fig:missing doesn't match any cross-reference label in the manuscript."_qs,
                  u"Broken cross-reference|fig:missing|B|@fig:missing doesn't match any cross-reference label in the manuscript."_qs,
                  u"Citation not in bibliography|sec|A|@sec isn't a key in this project's bibliography."_qs,
                  u"Citation not in bibliography|smith2020|A|@smith2020 isn't a key in this project's bibliography."_qs,
                  u"Duplicate label|fig:twice|A|Defined 3 times (A, A, B) \u2014 references resolve to the first."_qs,
                  u"Never referenced|fig:twice|A|This cross-reference label is never referenced with @fig:twice."_qs,
              }));
    // The Quarto cell's label is defined and found by its bare text.
    EXPECT_TRUE(ofKind(findings, Kind::unreferencedLabel).size() == 1);
    EXPECT_EQ(ofKind(findings, Kind::duplicateLabel).first().searchText, u"{#fig:twice"_qs);
    // Without bibliography keys no citation is missing.
    EXPECT_TRUE(ofKind(checkReferences(sources, {}), Kind::missingCitation).isEmpty());
}

TEST(ManuscriptAuditTest, BibliographyEntries)
{
    const QList<Source> sources = {source(u"A"_qs, u"[@a; @c] @incomplete. @bare @fig:plot"_qs)};
    const QList<BibEntry> entries = {
        entry(u"a"_qs, u"Deep Learning for Text"_qs, u"Lee"_qs, u"2020"_qs),
        entry(u"b"_qs, u"deep learning for text!"_qs, u"Lee"_qs, u"2020"_qs),
        entry(u"c"_qs, u"Deep Learning for Text"_qs, u"Lee"_qs, u"2021"_qs),
        entry(u"g1"_qs, u"On Graphs"_qs, u"Ng"_qs, u"2001"_qs),
        entry(u"g2"_qs, u"On Graphs"_qs, u"Ng"_qs, u"2001"_qs),
        entry(u"incomplete"_qs, u"A Title"_qs, std::nullopt, std::nullopt),
        entry(u"bare"_qs, QString(), std::nullopt, std::nullopt),
    };
    const QList<AuditFinding> findings = checkBibliography(sources, entries);
    QStringList seen;
    for (const AuditFinding &finding : findings)
        seen << AuditFinding::title(finding.kind) + u'|' + finding.token;
    EXPECT_EQ(seen, (QStringList{u"In the bibliography, never cited|b"_qs, u"Duplicate bibliography entry|b"_qs,
                                 u"Duplicate bibliography entry|c"_qs, u"In the bibliography, never cited|g1"_qs,
                                 u"In the bibliography, never cited|g2"_qs,
                                 u"Bibliography entry missing fields|incomplete"_qs,
                                 u"Bibliography entry missing fields|bare"_qs}));
    EXPECT_EQ(findings.at(1).detail, u"Same title as \u201Ca\u201D \u2014 the reference list will show it twice."_qs);
    EXPECT_EQ(findings.at(2).detail, u"Same title as \u201Ca\u201D \u2014 the reference list will show it twice."_qs);
    EXPECT_EQ(findings.at(5).detail, u"Missing author, year \u2014 the citation will render incompletely."_qs);
    EXPECT_EQ(findings.at(6).detail, u"Missing title, author, year \u2014 the citation will render incompletely."_qs);
    EXPECT_EQ(findings.first().documentTitle, u"Bibliography"_qs);
    EXPECT_FALSE(findings.first().documentID.has_value());
    // Nothing cites anything: every entry uncited, no missing fields.
    const QList<AuditFinding> uncited = checkBibliography({source(u"A"_qs, u"no citations"_qs)}, entries);
    EXPECT_EQ(ofKind(uncited, Kind::uncitedReference).size(), entries.size());
    EXPECT_TRUE(ofKind(uncited, Kind::incompleteReference).isEmpty());
    EXPECT_TRUE(checkBibliography(sources, {}).isEmpty());
}

TEST(ManuscriptAuditTest, HeadingsAndSections)
{
    const QList<Source> sources = {
        source(u"One"_qs, u"# A\nText.\n### B\nText.\n## C\nText.\n"_qs),
        source(u"Two"_qs, u"# A\n#### B\nText.\n"_qs),
        source(u"Three"_qs, u"### Start\nText.\n# Ends"_qs),
        source(u"Four"_qs, u"### B\nText.\n# A\n\n## B\nText.\n"_qs),
        source(u"Five"_qs, u"# A\n```\n# not a heading\n```\n# C\nText.\n    ## Indented\n#Title\n"_qs),
        source(u"Six"_qs, u"# A\r\n\r\n## B\r\nText.\r\n"_qs),
    };
    EXPECT_EQ(describe(checkHeadings(sources)),
              (QStringList{
                  u"Heading level skipped|B|One|Jumps from level 1 to 3 \u2014 level 2 is missing."_qs,
                  u"Section with no text|A|Two|\u201CA\u201D has a heading and no text under it."_qs,
                  u"Heading level skipped|B|Two|Jumps from level 1 to 4 \u2014 level 2 is missing."_qs,
                  u"Section with no text|Ends|Three|\u201CEnds\u201D has a heading and no text under it."_qs,
                  u"Section with no text|A|Four|\u201CA\u201D has a heading and no text under it."_qs,
                  u"Section with no text|A|Six|\u201CA\u201D has a heading and no text under it."_qs,
              }));
}

TEST(ManuscriptAuditTest, FiguresUsedAndStale)
{
    const QDateTime ten = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    const QList<Source> sources = {source(u"A"_qs, u"![s](scatterplot.png) ![m](map.png) ![f](fit.png)"_qs),
                                   source(u"B"_qs, u"![p](plot.png)"_qs)};
    const QList<ManuscriptAudit::Figure> figures = {
        {u"Plot.png"_qs, u"Research/Plot.png"_qs, ten, std::nullopt, std::nullopt},
        {u"plot.png"_qs, u"Research/plot.png"_qs, ten, u"plot.py"_qs, ten},
        {u"fit.png"_qs, u"Research/fit.png"_qs, ten, u"fit.py"_qs, ten.addSecs(300)},
        {u"unused.png"_qs, u"Research/unused.png"_qs, ten, u"unused.py"_qs, ten.addSecs(300)},
        {u"map.png"_qs, u"Research/map.png"_qs, std::nullopt, u"map.py"_qs, ten},
    };
    EXPECT_EQ(describe(checkFigures(sources, figures)),
              (QStringList{
                  u"Figure never used|Plot.png|Research/Plot.png|In the project, referenced by no document."_qs,
                  u"Figure older than its source|fit.png|Research/fit.png|fit.py was changed after this was last "
                  "generated \u2014 the manuscript may be showing an old plot."_qs,
                  u"Figure never used|unused.png|Research/unused.png|In the project, referenced by no document."_qs,
              }));
    EXPECT_TRUE(checkFigures(sources, {}).isEmpty());
}

TEST(ManuscriptAuditTest, AcronymsDefinedOnceAtFirstUse)
{
    EXPECT_EQ(describe(checkAcronyms({source(u"Only"_qs, u"MRI scans … magnetic resonance imaging (MRI) and MRI."_qs)})),
              (QStringList{u"Acronym used before defined|MRI|Only|First used here, but only defined later (in Only). "
                           "Move the definition to first use."_qs}));
    const QList<AuditFinding> twice =
        checkAcronyms({source(u"Intro"_qs, u"uses MRI"_qs), source(u"Methods"_qs, u"imaging (MRI)"_qs),
                       source(u"Results"_qs, u"again (MRIs) and (MRI)"_qs)});
    EXPECT_EQ(describe(twice),
              (QStringList{
                  u"Acronym defined twice|MRI|Results|Defined 3 times (Methods, Results, Results) \u2014 define once, at "
                  "first use."_qs,
                  u"Acronym used before defined|MRI|Intro|First used here, but only defined later (in Methods). Move "
                  "the definition to first use."_qs,
              }));
    EXPECT_EQ(twice.first().searchText, u"(MRI)"_qs);
    // Not definitions: a digit first, one letter, nine characters; a use
    // inside a longer parenthesis is a use.
    EXPECT_TRUE(checkAcronyms({source(u"A"_qs, u"(3D) (A) (ABCDEFGHI) (MRI, CT) then (H2O) H2O"_qs)}).isEmpty());
    EXPECT_EQ(checkAcronyms({source(u"A"_qs, u"(MRI, CT) later (CT)"_qs)}).size(), 1);
    EXPECT_TRUE(checkAcronyms({source(u"A"_qs, u"(MRI) first, then MRI"_qs)}).isEmpty());
    EXPECT_TRUE(checkAcronyms({}).isEmpty());
}

TEST(ManuscriptAuditTest, TermsSpelledSeveralWays)
{
    const auto terms = [](const QString &text) { return describe(checkTerms({source(u"A"_qs, text)})); };
    EXPECT_EQ(terms(u"datasets datasets datasets. data sets, data sets"_qs),
              (QStringList{u"Inconsistent term|datasets|A|Spelled more than one way: \u201Cdatasets\u201D \u00D73, "
                           "\u201Cdata sets\u201D \u00D72."_qs}));
    EXPECT_TRUE(terms(u"e-mail e-mail email"_qs).isEmpty());
    EXPECT_TRUE(terms(u"Email Email email email"_qs).isEmpty());
    EXPECT_EQ(terms(u"Dataset Dataset Dataset dataset data-set data-set"_qs),
              (QStringList{u"Inconsistent term|Dataset|A|Spelled more than one way: \u201CDataset\u201D \u00D74, "
                           "\u201Cdata-set\u201D \u00D72."_qs}));
    EXPECT_TRUE(terms(u"`data-set` `data-set` dataset dataset @data-set #data-set"_qs).isEmpty());
    EXPECT_EQ(terms(u"writer's writer's writers writers"_qs).size(), 1);

    // 41 keys with variants: the 40 with the longest terms are kept.
    QStringList words;
    for (int index = 0; index < 41; ++index) {
        const QString stem = QString(u"w"_qs).repeated(4 + index);
        words << stem + u"-x"_qs << stem + u"-x"_qs << stem + u"x"_qs << stem + u"x"_qs;
    }
    const QList<AuditFinding> capped = checkTerms({source(u"A"_qs, words.join(u". "_qs))});
    ASSERT_EQ(capped.size(), 40);
    for (const AuditFinding &finding : capped)
        EXPECT_GT(finding.token.size(), 6); // the shortest (wwww-x / wwwwx) is dropped
}

} // namespace manuscript_audit_test
