// Formatting-only changes of a reviewed document rewritten as a deletion of
// the old look and an insertion of the new one.

#include "app/model/review/WordFormattingChanges.h"
#include "tests/QStringPrinting.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velto::testing {
// A namespace of its own rather than the shared unnamed one: WordReview's
// names (its Result among them) stay out of the files built beside it.
namespace wordFormattingChanges {

using namespace WordReview;

// A run whose properties `now` were `before` until `author` changed them.
QString formatRun(const char *now, const char *before, const char *author, const char *text,
                   const char *date = "2024-03-05T10:00:00Z")
{
    // Word keeps the old look inside the new one: the run's properties hold the current settings
    // followed by a w:rPrChange element, and the properties nested in that are the former ones.
    // With `now` as w:b and an empty `before`, the run was plain and has been made bold.
    QString change = QStringLiteral("<w:rPrChange w:id=\"1\" w:author=\"%1\"").arg(QString::fromUtf8(author));
    // An empty date leaves the attribute out altogether, which is not the same as writing it
    // empty.
    if (*date)
        change += QStringLiteral(" w:date=\"%1\"").arg(QString::fromLatin1(date));
    change += QStringLiteral("><w:rPr>%1</w:rPr></w:rPrChange>").arg(QString::fromLatin1(before));
    // The three values go in with one call, so a percent sign and digit inside a text are not
    // taken for a place marker.
    return QStringLiteral("<w:r><w:rPr>%1%2</w:rPr><w:t xml:space=\"preserve\">%3</w:t></w:r>")
        .arg(QString::fromLatin1(now), change, QString::fromUtf8(text));
}

// Without properties there is no recorded change, so the scan must copy such a run as it stands.
QString plainFormatRun(const char *text) { return QStringLiteral("<w:r><w:t>%1</w:t></w:r>").arg(QString::fromLatin1(text)); }

QString formatParagraph(const QString &inside) { return QStringLiteral("<w:p>") + inside + QStringLiteral("</w:p>"); }

TEST(WordFormattingChangesTest, OneRunMadeBoldBecomesADeletionAndAnInsertion)
{
    const QString xml = formatParagraph(plainFormatRun("It was ") + formatRun("<w:b/>", "", "Ann", "never") + plainFormatRun(" sent."));
    const std::optional<QString> rewritten = scanDocument(xml);
    ASSERT_TRUE(rewritten);
    // The deletion comes first, with the old properties and the text renamed to w:delText. The
    // insertion follows with the new properties, from which the change record is gone. The runs on
    // either side are copied unchanged.
    EXPECT_EQ(*rewritten,
              formatParagraph(plainFormatRun("It was ")
                        + QStringLiteral("<w:del w:id=\"990000\" w:author=\"Ann\" w:date=\"2024-03-05T10:00:00Z\">"
                                         "<w:r><w:rPr></w:rPr><w:delText xml:space=\"preserve\">never</w:delText>"
                                         "</w:r></w:del><w:ins w:id=\"990001\" w:author=\"Ann\" "
                                         "w:date=\"2024-03-05T10:00:00Z\"><w:r><w:rPr><w:b/></w:rPr>"
                                         "<w:t xml:space=\"preserve\">never</w:t></w:r></w:ins>")
                        + plainFormatRun(" sent.")));
    // No result, rather than an equal copy, says that there was nothing to rewrite.
    EXPECT_FALSE(scanDocument(formatParagraph(plainFormatRun("No changes at all."))));
}

TEST(WordFormattingChangesTest, WhatCountsAsAVisibleChangeTable)
{
    // A change is visible when it alters bold, italic, underline, strike, highlighting or the
    // raised or lowered position. Font, size and colour do not count. A value of 0 or false means
    // off, so going from that to the bare element is a change.
    struct Case {
        const char *now;
        const char *before;
        bool visible;
    } cases[] = {
        {"<w:rFonts w:ascii=\"Arial\"/>", "<w:rFonts w:ascii=\"Times\"/>", false}, // font alone
        {"<w:sz w:val=\"28\"/><w:color w:val=\"FF0000\"/>", "<w:sz w:val=\"24\"/>", false},
        {"<w:u w:val=\"none\"/>", "<w:u w:val=\"single\"/>", true}, // underline turned off
        {"<w:highlight w:val=\"green\"/>", "<w:highlight w:val=\"yellow\"/>", false}, // still highlighted
        {"<w:i/>", "<w:i w:val=\"0\"/>", true},
        {"<w:bCs/>", "", false}, // complex-script bold is not bold
        {"<w:strike/>", "<w:strike w:val=\"false\"/>", true},
        {"<w:vertAlign w:val=\"superscript\"/>", "<w:vertAlign w:val=\"baseline\"/>", true},
        {"<w:vertAlign w:val=\"baseline\"/>", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatChange(formatRun(c.now, c.before, "Ann", "w")).has_value(), c.visible) << c.now;
    // Six slots, one for each property. One that is off leaves its slot empty instead of
    // shortening the list. Underline and highlight lose their values, double becoming "u" and cyan
    // "mark", which is why green against yellow is no change above. The vertical position keeps
    // its value, since superscript and subscript differ.
    EXPECT_EQ(formatKey(u"<w:i/><w:b w:val=\"1\"/><w:u w:val=\"double\"/><w:highlight w:val=\"cyan\"/>"
                        "<w:strike w:val=\"off\"/><w:vertAlign w:val=\"subscript\"/>"_qs),
              (QStringList{u"i"_qs, u"b"_qs, u"u"_qs, u"mark"_qs, QString(), u"subscript"_qs}));
    // The name must match as a whole: w:bCs starts with b but is another property.
    EXPECT_EQ(propertyValue(u"b"_qs, u"<w:bCs/>"_qs), std::nullopt);
}

TEST(WordFormattingChangesTest, NeighbouringRunsOfOneAuthorBecomeOnePair)
{
    // Three runs apart only by white space and a bookmark: one group; a run
    // of another author, or an unchanged run, between them: two groups.
    const QString three = formatParagraph(formatRun("<w:b/>", "", "Ann", "one") + QStringLiteral("\n  ")
                                    + formatRun("<w:b/>", "", "Ann", "two")
                                    + QStringLiteral("<w:bookmarkStart w:id=\"0\" w:name=\"x\"/><w:proofErr w:type=\"spellStart\"/>")
                                    + formatRun("<w:i/>", "", "Ann", "three"));
    const QString grouped = *scanDocument(three);
    // The blank after the name keeps w:delText out of the count; there is one deletion around
    // three deleted texts.
    EXPECT_EQ(grouped.count(u"<w:del "_qs), 1);
    EXPECT_EQ(grouped.count(u"<w:delText"_qs), 3);
    EXPECT_FALSE(grouped.contains(u"bookmarkStart"_qs)); // replaced with the runs around it

    const QString authors = formatParagraph(formatRun("<w:b/>", "", "Ann", "one") + formatRun("<w:b/>", "", "Bo", "two")
                                      + formatRun("<w:b/>", "", "Ann", "three"));
    // Three groups need three pairs of identifiers. The first group in the text gets 990004 and
    // 990005, the last 990000 and 990001.
    const QString split = *scanDocument(authors);
    EXPECT_EQ(split.count(u"<w:del "_qs), 3);
    // The last group carries the first identifiers.
    EXPECT_LT(split.indexOf(u"w:id=\"990004\""_qs), split.indexOf(u"w:id=\"990000\""_qs));

    // The run between them shows a mere blank, but it is a run and not white space between runs,
    // so the groups stay apart.
    const QString unchanged = formatParagraph(formatRun("<w:b/>", "", "Ann", "one") + plainFormatRun(" ")
                                        + formatRun("<w:b/>", "", "Ann", "two"));
    EXPECT_EQ(scanDocument(unchanged)->count(u"<w:ins "_qs), 2);
}

TEST(WordFormattingChangesTest, TrackedRunsStayAndNamesAreEscaped)
{
    // A run inside an existing insertion or deletion is not rewritten.
    const QString inside = formatParagraph(QStringLiteral("<w:ins w:id=\"4\" w:author=\"Ann\">")
                                     + formatRun("<w:b/>", "", "Ann", "new") + QStringLiteral("</w:ins>"));
    EXPECT_FALSE(scanDocument(inside));

    // The name is decoded when read and escaped again when written, so its spelling changes: the
    // apostrophe and the greater-than sign come back bare, while ampersand, less-than and quote
    // stay escaped. The missing date is written as an empty attribute.
    const QString named = *scanDocument(formatParagraph(formatRun("<w:b/>", "", "O&apos;Neil &amp; &lt;Co&gt; &quot;x&quot;",
                                                             "w", "")));
    EXPECT_TRUE(named.contains(u"<w:del w:id=\"990000\" w:author=\"O'Neil &amp; &lt;Co> &quot;x&quot;\" w:date=\"\">"_qs))
        << named.toStdString();
    EXPECT_TRUE(named.contains(u"<w:ins w:id=\"990001\" w:author=\"O'Neil &amp; &lt;Co> &quot;x&quot;\" w:date=\"\">"_qs));
}

// The scan as a regular expression over the whole part reads it: runs to
// their first end, the tags of insertions and deletions, nothing else.
std::optional<QString> scannedByPattern(const QString &xml)
{
    // A part without a single change record cannot hold a changed run, so it is left at once.
    if (!xml.contains(QLatin1StringView("<w:rPrChange")))
        return std::nullopt;
    // The order of the alternatives matters. A run is taken whole, so tags inside it are not seen.
    // Self-closing insertions and deletions come before the opening form, which would match them
    // too and raise the depth without an end tag to lower it. Group 1 is set by an opening tag,
    // group 2 by a closing one. A run's name must be followed by white space or the end of the
    // tag, which keeps w:rPr and w:ruby out.
    const QRegularExpression pieces(
        QStringLiteral("<w:r(?:\\s[^>]*)?>.*?</w:r>|<w:(?:ins|del)\\b[^>]*?/>|<w:(ins|del)\\b[^>]*>|</w:(ins|del)>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression between(QStringLiteral("<w:(?:proofErr|bookmarkStart|bookmarkEnd)\\b[^>]*/>|\\s"));
    struct Changed {
        qsizetype start;
        qsizetype end;
        FormatChange change;
    };
    QList<QList<Changed>> groups;
    // Counts the insertions and deletions open at this point; runs are rewritten at depth 0 alone.
    int depth = 0;
    qsizetype previousEnd = -1;
    QRegularExpressionMatchIterator it = pieces.globalMatch(xml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart(1) >= 0) {
            ++depth;
            continue;
        }
        if (m.capturedStart(2) >= 0) {
            // A stray end tag must not take the depth below zero, or the runs after it would all
            // be passed over.
            depth = std::max(0, depth - 1);
            continue;
        }
        // Self-closing insertions and deletions set neither group, so they get this far and are
        // dropped by the name test.
        if (depth != 0 || !m.capturedView(0).startsWith(QLatin1StringView("<w:r")))
            continue;
        const std::optional<FormatChange> change = formatChange(m.captured(0));
        // `previousEnd` stays where it was, so a run skipped here remains part of the next gap and
        // keeps the changed runs around it from joining.
        if (!change)
            continue;
        const Changed changed{m.capturedStart(0), m.capturedEnd(0), *change};
        // Before the first changed run there is no gap to measure; the x stands in as something
        // that cannot be removed.
        QString gap = previousEnd >= 0 ? xml.mid(previousEnd, changed.start - previousEnd) : QString(u'x');
        gap.remove(between);
        // Dates are not compared: runs of one author join even when they differ, and the group
        // takes the date of its first run.
        if (gap.isEmpty() && !groups.isEmpty() && groups.last().last().change.author == change->author)
            groups.last().append(changed);
        else
            groups.append({changed});
        previousEnd = changed.end;
    }
    if (groups.isEmpty())
        return std::nullopt;
    QString out;
    qsizetype cursor = 0;
    // Each group uses two numbers, and counting runs downwards: three groups start at 990004, then
    // 990002, then 990000.
    int identifier = 990000 + 2 * int(groups.size() - 1);
    for (const QList<Changed> &group : std::as_const(groups)) {
        QString oldRuns;
        QString newRuns;
        for (const Changed &changed : group) {
            oldRuns += changed.change.oldRun;
            newRuns += changed.change.newRun;
        }
        QString author = group.first().change.author;
        QString date = group.first().change.date;
        // The ampersand goes first, otherwise those brought in by the other two replacements would
        // be escaped again.
        for (QString *value : {&author, &date})
            value->replace(u'&', u"&amp;"_qs).replace(u'<', u"&lt;"_qs).replace(u'"', u"&quot;"_qs);
        // The number is filled in first and then both strings in one call, so a place marker
        // inside an author's name is left as it is.
        out += xml.mid(cursor, group.first().start - cursor)
            + QStringLiteral("<w:del w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">").arg(identifier).arg(author, date)
            + oldRuns + QStringLiteral("</w:del>")
            + QStringLiteral("<w:ins w:id=\"%1\" w:author=\"%2\" w:date=\"%3\">").arg(identifier + 1).arg(author, date)
            + newRuns + QStringLiteral("</w:ins>");
        // Continuing after the group's last run drops what lay between its runs, bookmarks and
        // white space included.
        cursor = group.last().end;
        identifier -= 2;
    }
    return out + xml.mid(cursor);
}

// Two changed runs are one change exactly when what lies between them is
// empty once blanks, proofing marks and bookmarks are removed from it.
TEST(WordFormattingChangesTest, RunsJoinWhenOnlyMarksLieBetweenThemTable)
{
    const QRegularExpression between(QStringLiteral("<w:(?:proofErr|bookmarkStart|bookmarkEnd)\\b[^>]*/>|\\s"));
    // Removing works in place, so it is done on a copy.
    const auto removed = [&](const QString &gap) { return QString(gap).remove(between).isEmpty(); };
    // True marks stand beside near misses: a longer name, a tag that does not close itself, and
    // halves that make a whole mark when drawn one after the other. The pattern is compiled
    // without Unicode properties, so its white space is ASCII only, and the no-break space and
    // line separator keep runs apart.
    const QString pieces[] = {
        u" "_qs,
        u"\n\t\r"_qs,
        u"\u00A0"_qs,
        u"\u2028"_qs,
        u"<w:proofErr w:type=\"gramEnd\"/>"_qs,
        u"<w:proofErr/>"_qs,
        u"<w:proofErrs/>"_qs,
        u"<w:bookmarkStart w:id=\"0\" w:name=\"_GoBack\"/>"_qs,
        u"<w:bookmarkEnd w:id=\"0\"/>"_qs,
        u"<w:bookmarkEnd w:id=\"0\">"_qs,
        u"<w:bookmarkStart"_qs,
        u"/>"_qs,
        u"<w:bookmarkEnd a=\"/\" b/>"_qs,
        u"<w:r><w:t>x</w:t></w:r>"_qs,
        u"x"_qs,
        u"<"_qs,
        u">"_qs,
    };
    // Runs that touch have nothing between them and therefore join.
    EXPECT_TRUE(onlyMarksBetween(QStringView()));
    for (const QString &piece : pieces)
        EXPECT_EQ(onlyMarksBetween(piece), removed(piece)) << piece.toStdString();
    QRandomGenerator random(108);
    for (int round = 0; round < 5000; ++round) {
        QString gap;
        const int count = 1 + random.bounded(8);
        // Even rounds leave out the last five pieces, four of which can never be removed entirely
        // by themselves, so that more gaps come out empty and both answers are met often.
        for (int k = 0; k < count; ++k)
            gap += pieces[random.bounded(int(std::size(pieces)) - (round % 2 ? 0 : 5))];
        ASSERT_EQ(onlyMarksBetween(gap), removed(gap)) << gap.toStdString();
    }
}

// The pattern above serves as the reference. One piece swaps the opening tag of a generated run
// for one with attributes; the 5 characters cut off are that plain tag.
TEST(WordFormattingChangesTest, TheScanReadsThePartAsThePatternDoes)
{
    // Pieces that look alike: runs with and without attributes or an end,
    // elements whose names start as a run's or a change's do, empty and
    // unclosed changes, line breaks inside tags.
    const QString pieces[] = {
        formatRun("<w:b/>", "", "Ann", "bold"),
        formatRun("<w:i/>", "<w:i/>", "Ann", "same"),
        formatRun("", "<w:b/>", "Bo", "plain"),
        formatRun("<w:u w:val=\"single\"/>", "", "Bo", "under"),
        plainFormatRun("words "),
        u"<w:r w:rsidR=\"00AB\">"_qs + formatRun("<w:b/>", "", "Ann", "x").mid(5),
        u"<w:r\n w:rsidR=\"1\"><w:rPr><w:i/><w:rPrChange w:author=\"Ann\"/></w:rPr><w:t>y</w:t></w:r>"_qs,
        u"<w:ruby><w:rt/></w:ruby>"_qs,
        u"<w:rPr><w:b/></w:rPr>"_qs,
        u"<w:ins w:id=\"3\" w:author=\"Ann\">"_qs,
        u"<w:del w:id=\"4\">"_qs,
        u"</w:ins>"_qs,
        u"</w:del>"_qs,
        u"<w:ins w:id=\"5\"/>"_qs,
        u"<w:del/>"_qs,
        u"<w:insText>t</w:insText>"_qs,
        u"<w:delText>d</w:delText>"_qs,
        u"<w:bookmarkStart w:id=\"0\" w:name=\"a\"/>"_qs,
        u"<w:proofErr w:type=\"spellStart\"/>"_qs,
        u" \n\t"_qs,
        u"<w:p>"_qs,
        u"</w:p>"_qs,
        u"<w:r>"_qs,
        u"</w:r>"_qs,
        u"<w:ins"_qs,
        u"<"_qs,
    };
    // The fixed seed draws the same parts in every run, so a failure can be repeated.
    QRandomGenerator random(108);
    for (int round = 0; round < 3000; ++round) {
        QString xml;
        const int count = 1 + random.bounded(14);
        for (int k = 0; k < count; ++k)
            xml += pieces[random.bounded(int(std::size(pieces)))];
        SCOPED_TRACE(xml.toStdString());
        // Both sides are optionals, so they must also agree on when there is nothing to rewrite.
        EXPECT_EQ(scanDocument(xml), scannedByPattern(xml));
    }
}

} // namespace
} // namespace velto::testing
