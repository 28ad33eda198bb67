#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/history/TextDiff.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <optional>

using velto::DiffLine;
using Kind = velto::DiffLine::Kind;
namespace TextDiff = velto::TextDiff;

namespace {

using Expected = QList<std::pair<Kind, QString>>;

Expected shape(const QList<DiffLine> &lines)
{
    Expected out;
    for (const DiffLine &l : lines)
        out.append({l.kind, l.text});
    return out;
}

QString joined(int count, const QString &prefix = QStringLiteral("l"))
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(prefix + QString::number(i));
    return list.join('\n');
}

} // namespace

TEST(TextDiff, Alignments)
{
    const QString s = QStringLiteral("");
    struct Case {
        QString oldText, newText;
        Expected expected;
    };
    const Case cases[] = {
        {"a\nb", "a\nb", {{Kind::Same, "a"}, {Kind::Same, "b"}}},
        {"", "", {{Kind::Same, ""}}},
        {"", "x", {{Kind::Removed, ""}, {Kind::Added, "x"}}},
        {"x", "x\n", {{Kind::Same, "x"}, {Kind::Added, ""}}},
        {"a\nb\nc", "a\nx\nc", {{Kind::Same, "a"}, {Kind::Removed, "b"}, {Kind::Added, "x"}, {Kind::Same, "c"}}},
        {"x\ny", "y\nx", {{Kind::Removed, "x"}, {Kind::Same, "y"}, {Kind::Added, "x"}}},
        {"a\r\nb\r\nc", "a\nb\nc",
         {{Kind::Same, "a"}, {Kind::Removed, ""}, {Kind::Same, "b"}, {Kind::Removed, ""}, {Kind::Same, "c"}}},
        // Every newline character ends a line; spaces are kept.
        {QString::fromUtf8(" a\xE2\x80\xA8" "b\xC2\x85" "c\x0B" "d\x0C"), " a\nb\nc\nd\n",
         {{Kind::Same, " a"}, {Kind::Same, "b"}, {Kind::Same, "c"}, {Kind::Same, "d"}, {Kind::Same, ""}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shape(TextDiff::lines(c.oldText, c.newText, 3000)), c.expected) << c.oldText.toStdString();
}

TEST(TextDiff, CanonicalEquivalenceKeepsOldText)
{
    // The combining accent among the eight code units read at a time, in
    // the four after them and in the last few.
    const std::pair<QString, QString> around[] = {
        {"", ""}, {"ab", " au lait, please"}, {"the caf", ""}, {"a long line about a caf", ""}};
    for (const auto &[before, after] : around) {
        const QString precomposed = before + QString::fromUtf8("caf\xC3\xA9") + after;
        const QString decomposed = before + QString::fromUtf8("cafe\xCC\x81") + after;
        const auto result = TextDiff::lines(precomposed, decomposed, 3000);
        ASSERT_EQ(result.size(), 1) << before.toStdString();
        EXPECT_EQ(result[0].kind, Kind::Same);
        EXPECT_EQ(result[0].text, precomposed);
    }
}

TEST(TextDiff, LimitFallsBackToRemovedThenAdded)
{
    const QString over = joined(3001);
    const auto fallback = TextDiff::lines(over, over, 3000);
    ASSERT_EQ(fallback.size(), 6002);
    EXPECT_EQ(TextDiff::summary(fallback), std::make_pair(3001, 3001));
    EXPECT_EQ(fallback[0].kind, Kind::Removed);
    EXPECT_EQ(fallback[3001].kind, Kind::Added);
    EXPECT_EQ(fallback[3001].text, QStringLiteral("l0"));

    const QString exact = joined(3000);
    const auto aligned = TextDiff::lines(exact, exact, 3000);
    EXPECT_EQ(aligned.size(), 3000);
    EXPECT_EQ(TextDiff::summary(aligned), std::make_pair(0, 0));
}

TEST(TextDiff, HugeLimitStillFallsBackOnVeryLongTexts)
{
    // Two very different long texts: the table would need billions of cells.
    const QString a = joined(100000, QStringLiteral("a"));
    const QString b = joined(100000, QStringLiteral("b"));
    const auto result = TextDiff::lines(a, b, std::numeric_limits<int>::max());
    EXPECT_EQ(TextDiff::summary(result), std::make_pair(100000, 100000));
}

TEST(TextDiff, LongTextsGetARealDiffWithAHighLimit)
{
    // 12,000 lines with scattered one-line changes and removals: past the
    // sizes where the old table gave up, the result is still line by line.
    QStringList oldLines, newLines;
    Expected expected;
    for (int i = 0; i < 12000; ++i) {
        const QString line = QStringLiteral("line %1").arg(i);
        oldLines.append(line);
        if (i % 100 == 5) {
            newLines.append(QStringLiteral("changed %1").arg(i));
            expected.append({Kind::Removed, line});
            expected.append({Kind::Added, newLines.last()});
        } else if (i % 300 == 50) {
            expected.append({Kind::Removed, line});
        } else {
            newLines.append(line);
            expected.append({Kind::Same, line});
        }
    }
    const auto result = TextDiff::lines(oldLines.join('\n'), newLines.join('\n'), std::numeric_limits<int>::max());
    EXPECT_EQ(shape(result), expected);
}

TEST(TextDiff, IdsAreFreshAndDistinct)
{
    const auto first = TextDiff::lines("a\nb\nc", "a\nx\nc", 3000);
    const auto second = TextDiff::lines("a\nb\nc", "a\nx\nc", 3000);
    velto::IdSet ids;
    for (const DiffLine &l : first)
        ids.insert(l.id);
    EXPECT_EQ(ids.size(), first.size());
    for (const DiffLine &l : second)
        EXPECT_FALSE(ids.contains(l.id));
    EXPECT_NE(first, second);
    EXPECT_EQ(TextDiff::summary(first), std::make_pair(1, 1));
}

TEST(TextDiff, EveryLineOfALongDiffHasItsOwnRandomIdentity)
{
    QStringList oldLines;
    QStringList newLines;
    for (int i = 0; i < 5000; ++i) {
        oldLines.append(QString::number(i));
        newLines.append(i % 100 == 0 ? QStringLiteral("x") : QString::number(i));
    }
    const auto result = TextDiff::lines(oldLines.join('\n'), newLines.join('\n'), 3000);
    ASSERT_EQ(result.size(), 10000); // beyond the limit: every line removed, then every line added
    const auto aligned = TextDiff::lines(oldLines.join('\n'), newLines.join('\n'), 10000);
    ASSERT_EQ(aligned.size(), 5050);
    velto::IdSet ids;
    for (const auto *list : {&result, &aligned}) {
        for (const DiffLine &l : *list) {
            EXPECT_EQ(l.id.version(), QUuid::Random);
            EXPECT_EQ(l.id.variant(), QUuid::DCE);
            ids.insert(l.id);
        }
    }
    EXPECT_EQ(ids.size(), result.size() + aligned.size());
}

namespace {

// The alignment written out with the plain integer table, for comparison.
Expected referenceDiff(const QStringList &a, const QStringList &b)
{
    const qsizetype n = a.size(), m = b.size();
    std::vector<std::vector<int>> t(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            t[i][j] = a[i] == b[j] ? t[i + 1][j + 1] + 1 : std::max(t[i + 1][j], t[i][j + 1]);
    Expected out;
    qsizetype i = 0, j = 0;
    while (i < n && j < m) {
        if (a[i] == b[j]) {
            out.append({Kind::Same, a[i]});
            ++i;
            ++j;
        } else if (t[i + 1][j] < t[i][j + 1]) {
            out.append({Kind::Added, b[j++]});
        } else {
            out.append({Kind::Removed, a[i++]});
        }
    }
    for (; i < n; ++i)
        out.append({Kind::Removed, a[i]});
    for (; j < m; ++j)
        out.append({Kind::Added, b[j]});
    return out;
}

} // namespace

TEST(TextDiff, MatchesThePlainTableOnRandomTexts)
{
    QRandomGenerator random(5);
    for (int round = 0; round < 150; ++round) {
        QStringList a, b;
        const int n = 1 + int(random.bounded(140)), m = 1 + int(random.bounded(140));
        // Five distinct lines of 1 to 17 characters.
        auto line = [&random] {
            const int k = int(random.bounded(5));
            return QString(QChar('a' + k)).repeated(1 + 4 * k);
        };
        for (int i = 0; i < n; ++i)
            a.append(line());
        for (int i = 0; i < m; ++i)
            b.append(line());
        EXPECT_EQ(shape(TextDiff::lines(a.join('\n'), b.join('\n'), 3000)), referenceDiff(a, b)) << "round " << round;
    }
}

// Similar texts (a few lines changed, dropped or added, repeated lines among
// them), where most new lines face their old line: the plain table again.
TEST(TextDiff, MatchesThePlainTableOnSimilarRandomTexts)
{
    QRandomGenerator random(16);
    for (int round = 0; round < 150; ++round) {
        QStringList a;
        const int n = 1 + int(random.bounded(160));
        for (int i = 0; i < n; ++i)
            a.append(QStringLiteral("line %1").arg(random.bounded(random.bounded(2) == 0 ? 6 : 1000)));
        QStringList b;
        for (const QString &line : std::as_const(a)) {
            const int r = int(random.bounded(20));
            if (r == 0)
                continue;
            b.append(r == 1 ? line + QStringLiteral(" (edited)") : line);
            if (r == 2)
                b.append(QStringLiteral("new %1").arg(random.bounded(4)));
        }
        EXPECT_EQ(shape(TextDiff::lines(a.join('\n'), b.join('\n'), 3000)), referenceDiff(a, b)) << "round " << round;
    }
}

namespace {

// (added, removed) as `diff --minimal` counts them for the two texts.
std::optional<std::pair<int, int>> minimalDiffCounts(const QString &diff, const QStringList &a, const QStringList &b)
{
    QTemporaryDir folder;
    const QString oldPath = folder.filePath(QStringLiteral("old.txt"));
    const QString newPath = folder.filePath(QStringLiteral("new.txt"));
    for (const auto &[path, lines] : {std::pair{oldPath, &a}, std::pair{newPath, &b}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return std::nullopt;
        for (const QString &line : *lines)
            file.write(line.toUtf8() + '\n');
    }
    QProcess process;
    process.start(diff, {QStringLiteral("--minimal"), oldPath, newPath});
    if (!process.waitForFinished(60000))
        return std::nullopt;
    std::pair<int, int> counts{0, 0};
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        counts.first += line.startsWith("> ") ? 1 : 0;
        counts.second += line.startsWith("< ") ? 1 : 0;
    }
    return counts;
}

} // namespace

// Texts of thousands of lines, far past what the plain table can check:
// as many lines added and removed as `diff --minimal` finds, for similar
// texts (the greedy search) and for texts over a small vocabulary (the bit
// table), with and without a shared beginning and end.
TEST(TextDiff, CountsAsManyEditsAsDiffMinimal)
{
    const QString diff = QStandardPaths::findExecutable(QStringLiteral("diff"));
    if (diff.isEmpty())
        GTEST_SKIP() << "diff is not installed";
    QRandomGenerator random(23);
    struct Case {
        const char *name;
        int lines;
        int vocabulary; // 0: every line its own
        int editPercent;
    };
    const Case cases[] = {
        {"similar", 6000, 0, 1},     {"similar, repeated lines", 6000, 40, 1}, {"a tenth edited", 4000, 0, 10},
        {"dissimilar", 1500, 30, 100}, {"one line each", 1, 0, 100},
    };
    for (const Case &c : cases) {
        const auto line = [&](int i) {
            return c.vocabulary > 0 ? QStringLiteral("word %1").arg(random.bounded(c.vocabulary))
                                    : QStringLiteral("Line %1 of the chapter, %2.").arg(i).arg(random.bounded(1000));
        };
        QStringList a;
        for (int i = 0; i < c.lines; ++i)
            a.append(line(i));
        QStringList b;
        if (c.editPercent == 100) {
            for (int i = 0; i < c.lines; ++i)
                b.append(line(i));
        } else {
            for (const QString &old : std::as_const(a)) {
                const int r = int(random.bounded(100 * 4));
                if (r < c.editPercent * 2)
                    b.append(old + QStringLiteral(" (edited)"));
                else if (r < c.editPercent * 3)
                    continue;
                else
                    b.append(old);
                if (r >= 400 - c.editPercent)
                    b.append(QStringLiteral("A new line %1").arg(random.bounded(100)));
            }
        }
        const auto expected = minimalDiffCounts(diff, a, b);
        ASSERT_TRUE(expected) << c.name;
        const QList<DiffLine> lines =
            TextDiff::lines(a.join('\n') + '\n', b.join('\n') + '\n', std::numeric_limits<int>::max());
        EXPECT_EQ(TextDiff::summary(lines), *expected) << c.name;
        // Every line of both texts, in order, on its side.
        QStringList oldSide, newSide;
        for (const DiffLine &l : lines) {
            if (l.kind != Kind::Added)
                oldSide.append(l.text);
            if (l.kind != Kind::Removed)
                newSide.append(l.text);
        }
        EXPECT_EQ(oldSide, a + QStringList{QString()}) << c.name;
        EXPECT_EQ(newSide, b + QStringList{QString()}) << c.name;
    }
}

// Every newline character, at every place in and around the sixteen-unit
// steps of the splitter, next to plain ASCII and to text above it.
TEST(TextDiff, SplitsAtEveryNewlineLikeAPlainScan)
{
    const QList<char16_t> newlines{0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0x2028, 0x2029};
    const QList<char16_t> others{u'a', u' ', 0x09, 0x0E, 0x7F, 0x80, 0x84, 0x86, 0xE9, 0x2027, 0x202A, 0x0300};
    QRandomGenerator random(17);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = int(random.bounded(70));
        for (int i = 0; i < length; ++i) {
            const bool newline = random.bounded(8) == 0;
            text.append(QChar(newline ? newlines[random.bounded(int(newlines.size()))]
                                      : others[random.bounded(int(others.size()))]));
        }
        QStringList expected;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (newlines.contains(text[i].unicode())) {
                expected.append(text.mid(start, i - start));
                start = i + 1;
            }
        }
        expected.append(text.mid(start));
        ASSERT_EQ(TextDiff::splitLines(text), expected) << round;
    }
}

// The new text's lines that face their old line unchanged are taken from
// it without a scan: a new text made from the old by a few edits of single
// code units (a newline added, dropped or turned into another, CR LF, a line
// made longer or shorter at its end, the final newline dropped or added,
// composed and decomposed forms) is still split as a plain scan splits it,
// and aligned as the plain table aligns its lines by canonical equivalence.
TEST(TextDiff, SplitsANewTextFacingTheOldLikeAPlainScan)
{
    const QStringList newlines{QStringLiteral("\n"),      QStringLiteral("\r\n"),   QStringLiteral("\r"),
                               QStringLiteral("\v"),      QStringLiteral("\f"),      QStringLiteral("\u0085"),
                               QStringLiteral("\u2028"), QStringLiteral("\u2029")};
    const QStringList others{QStringLiteral("a"),       QStringLiteral("b"),      QStringLiteral(" "),
                             QStringLiteral("\u00E9"),  QStringLiteral("e\u0301"), QStringLiteral("\u0301"),
                             QStringLiteral("\U0001F600")};
    QRandomGenerator random(29);
    // Short lines, and lines past the sixteen units a scan tests at a time.
    int newlineOdds = 4;
    const auto unit = [&] {
        const QStringList &from = random.bounded(newlineOdds) == 0 ? newlines : others;
        return from[random.bounded(int(from.size()))];
    };
    const auto normal = [](QStringList lines) {
        for (QString &line : lines)
            line = line.normalized(QString::NormalizationForm_C);
        return lines;
    };
    for (int round = 0; round < 3000; ++round) {
        newlineOdds = round % 3 == 0 ? 40 : 4;
        QString oldText;
        const int length = int(random.bounded(round % 3 == 0 ? 240 : 60));
        for (int i = 0; i < length; ++i)
            oldText += unit();
        QString newText = oldText;
        for (int edits = int(random.bounded(4)); edits > 0; --edits) {
            const qsizetype at = qsizetype(random.bounded(int(newText.size()) + 1));
            switch (random.bounded(3)) {
            case 0:
                newText.insert(at, unit());
                break;
            case 1:
                newText.remove(at, 1);
                break;
            default:
                newText.replace(at, 1, unit());
                break;
            }
        }
        const QStringList a = TextDiff::splitLines(oldText);
        const QStringList b = TextDiff::splitLines(newText);
        const QList<DiffLine> lines = TextDiff::lines(oldText, newText, std::numeric_limits<int>::max());
        QStringList oldSide;
        QList<Kind> kinds;
        qsizetype j = 0; // the new line each line of the result stands for
        for (const DiffLine &l : lines) {
            kinds.append(l.kind);
            if (l.kind != Kind::Added)
                oldSide.append(l.text);
            if (l.kind == Kind::Removed)
                continue;
            ASSERT_LT(j, b.size()) << round;
            if (l.kind == Kind::Added)
                ASSERT_EQ(l.text, b[j]) << round;
            else
                ASSERT_EQ(normal({l.text}), normal({b[j]})) << round;
            ++j;
        }
        ASSERT_EQ(oldSide, a) << round;
        ASSERT_EQ(j, b.size()) << round;
        QList<Kind> expected;
        for (const auto &step : referenceDiff(normal(a), normal(b)))
            expected.append(step.first);
        ASSERT_EQ(kinds, expected) << round;
    }
}

// The lines' texts share their memory: each still reads as a string of its
// own (ended by a zero where C text is wanted), a change to one touches no
// other, and one kept alone outlives the comparison and both texts.
TEST(TextDiff, LineTextsBehaveAsStringsOfTheirOwn)
{
    for (const auto &[limit, handOver] : {std::pair{std::numeric_limits<int>::max(), false}, std::pair{1, false},
                                          std::pair{std::numeric_limits<int>::max(), true}, std::pair{1, true}}) {
        QString kept;
        {
            QString oldText = QStringLiteral("alpha\n\nbeta\ngamma \u00e9\ndelta");
            QString newText = QStringLiteral("alpha\nbeta\ngamma \u00e9!\n\ndelta\nepsilon");
            // Handed over: a copy of its own, whose block the old lines take.
            QList<DiffLine> lines = handOver ? TextDiff::lines(QString(oldText.constData(), oldText.size()), newText, limit)
                                             : TextDiff::lines(oldText, newText, limit);
            QStringList before;
            for (const DiffLine &line : std::as_const(lines)) {
                ASSERT_EQ(line.text.utf16()[line.text.size()], u'\0') << line.text.toStdString();
                before.append(QString::fromUtf16(reinterpret_cast<const char16_t *>(line.text.utf16())));
            }
            ASSERT_EQ(before.size(), limit == 1 ? 11 : 8);
            EXPECT_EQ(before.last(), QStringLiteral("epsilon"));
            // Each line changed in turn, grown and overwritten: the others
            // still read as before.
            for (qsizetype i = 0; i < lines.size(); ++i) {
                lines[i].text.append(u'+');
                lines[i].text[0] = u'X';
                for (qsizetype j = i + 1; j < lines.size(); ++j)
                    ASSERT_EQ(lines[j].text, before[j]) << i << " " << j;
                EXPECT_EQ(lines[i].text, QStringLiteral("X") + before[i].mid(1) + (before[i].isEmpty() ? QString() : QStringLiteral("+")))
                    << i;
            }
            kept = TextDiff::lines(oldText, newText, limit).last().text;
            oldText.fill(u'?');
            newText.fill(u'?');
        }
        EXPECT_EQ(kept, QStringLiteral("epsilon"));
        kept.append(QStringLiteral(" grows"));
        EXPECT_EQ(kept, QStringLiteral("epsilon grows"));
        EXPECT_EQ(kept.utf16()[kept.size()], u'\0');
    }
}

namespace {

// Lines over a few words that repeat, two that differ only in composition
// ("café" precomposed and decomposed, equal for the diff), empty lines and
// every newline character, with or without one at the end.
QString randomText(QRandomGenerator &random, const QStringList &lines)
{
    static const QList<char16_t> newlines{0x0A, 0x0B, 0x0C, 0x0D, 0x85, 0x2028, 0x2029};
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text.append(QChar(random.bounded(3) == 0 ? newlines[random.bounded(int(newlines.size()))] : u'\n'));
        text.append(lines[i]);
    }
    if (random.bounded(2) == 0)
        text.append(u'\n');
    return text;
}

QStringList randomLines(QRandomGenerator &random, int count)
{
    static const QStringList words{QStringLiteral("harbour"), QStringLiteral("the tide came in over the long quay"),
                                   QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("cafe\xCC\x81"), QString(),
                                   QStringLiteral(" "), QStringLiteral("gulls")};
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(random.bounded(3) == 0 ? QStringLiteral("line %1").arg(random.bounded(1000))
                                            : words[random.bounded(int(words.size()))]);
    return lines;
}

} // namespace

// An old text handed over unshared becomes the block of the old lines'
// texts; any other is copied. Both give the same lines, each ended by a
// zero, on random texts (similar and unrelated, aligned and past the
// limit), and a copied old text stays as the caller has it.
TEST(TextDiff, AnOldTextHandedOverGivesTheSameLinesAsOneCopied)
{
    QRandomGenerator random(29);
    for (int round = 0; round < 400; ++round) {
        const QStringList oldLines = randomLines(random, int(random.bounded(120)));
        QStringList newLines;
        if (round % 3 == 0) {
            newLines = randomLines(random, int(random.bounded(120)));
        } else {
            for (const QString &line : oldLines) {
                const int r = int(random.bounded(12));
                if (r == 0)
                    continue;
                newLines.append(r == 1 ? line + QStringLiteral(" (edited)") : line);
                if (r == 2)
                    newLines.append(QStringLiteral("new %1").arg(random.bounded(5)));
            }
        }
        const QString oldText = randomText(random, oldLines);
        const QString newText = randomText(random, newLines);
        const int limit = round % 5 == 0 ? 20 : std::numeric_limits<int>::max();

        const QString shared = oldText;
        const QList<DiffLine> copied = TextDiff::lines(shared, newText, limit);
        EXPECT_EQ(shared, oldText) << "round " << round;
        QString handed(oldText.constData(), oldText.size());
        ASSERT_TRUE(oldText.isEmpty() || handed.isDetached());
        const QChar *block = handed.constData();
        const qsizetype blockSize = handed.size();
        const QList<DiffLine> kept = TextDiff::lines(std::move(handed), newText, limit);

        ASSERT_EQ(shape(kept), shape(copied)) << "round " << round;
        // Every old line, in order, on the old side.
        QStringList oldSide;
        for (const DiffLine &line : kept) {
            ASSERT_EQ(line.text.utf16()[line.text.size()], u'\0') << "round " << round;
            if (line.kind != Kind::Added)
                oldSide.append(line.text);
        }
        EXPECT_EQ(oldSide, TextDiff::splitLines(oldText)) << "round " << round;
        // The old lines read from the handed text's own block, the copied
        // ones from elsewhere.
        for (qsizetype i = 0; i < kept.size(); ++i) {
            if (kept[i].kind == Kind::Added || kept[i].text.isEmpty())
                continue;
            const QChar *at = kept[i].text.constData();
            EXPECT_TRUE(at >= block && at < block + blockSize) << "round " << round << " line " << i;
            const QChar *copiedAt = copied[i].text.constData();
            EXPECT_FALSE(copiedAt >= shared.constData() && copiedAt < shared.constData() + shared.size())
                << "round " << round << " line " << i;
        }
    }
}
