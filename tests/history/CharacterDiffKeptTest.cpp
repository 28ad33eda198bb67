// The hunks an editor reads keeping its caret and selection: among texts of
// repeated lines, words and surrogate pairs, whatever is kept, they rebuild
// the new text, in order and apart, never cutting a character; with nothing
// kept they change no more than the plain diff does.
#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/history/CharacterDiffKept.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace velto;

namespace {

qsizetype costOf(const QList<CharacterDiff::Hunk> &hunks)
{
    qsizetype cost = 0;
    for (const CharacterDiff::Hunk &hunk : hunks)
        cost += hunk.removed + hunk.inserted;
    return cost;
}

bool cutsPair(QStringView text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

// A text of lines drawn from a few, so that most repeat.
QString repeatsOf(QRandomGenerator &random, int lines, const QStringList &pieces)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += pieces.at(random.bounded(int(pieces.size())));
    return text;
}

} // namespace

TEST(CharacterDiffKept, AmongRepeatsWhateverIsKeptTheHunksRebuildTheNewTextInOrderAndWhole)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QStringList pieces{u"Rain fell.\n"_qs,  u"\n"_qs,          u"* * *\n"_qs, u"- milk\n"_qs,
                             u"| 1 | 2 |\n"_qs,   u"Rain fell. "_qs, smile + u"\n"_qs, u"Gulls rose.\n"_qs};
    QRandomGenerator random(11);
    for (int round = 0; round < 1500; ++round) {
        // Short texts are read unit by unit; long ones line by line first.
        const int lines = round % 4 == 0 ? 2400 : 4 + random.bounded(24);
        const QString from = repeatsOf(random, lines, pieces);
        QString to = from;
        QList<qsizetype> places;
        for (int edits = 1 + random.bounded(3); edits > 0; --edits) {
            const qsizetype line = to.isEmpty() ? 0 : random.bounded(int(to.count(u'\n')) + 1);
            qsizetype at = 0;
            for (qsizetype seen = 0; seen < line && at < to.size(); ++at)
                seen += to.at(at) == u'\n';
            const QString piece = pieces.at(random.bounded(int(pieces.size())));
            places.append(at);
            if (random.bounded(2))
                to.insert(at, piece);
            else
                to.remove(at, std::min<qsizetype>(piece.size(), to.size() - at));
            if (cutsPair(to, at))
                to.remove(at - 1, 1);
        }
        QList<TextRange> kept;
        // Near where the text changed, where a reading can move them.
        for (int k = random.bounded(3); k > 0 && !from.isEmpty(); --k) {
            const qsizetype near = places.at(random.bounded(int(places.size()))) - 40 + random.bounded(80);
            qsizetype start = std::clamp<qsizetype>(near, 0, from.size());
            qsizetype end = std::min<qsizetype>(start + random.bounded(30), from.size());
            if (cutsPair(from, start))
                --start;
            if (cutsPair(from, end))
                ++end;
            kept.append(TextRange::fromBounds(start, random.bounded(2) ? end : start));
        }
        const QList<CharacterDiff::Hunk> found = CharacterDiff::hunksKeeping(from, to, kept);
        ASSERT_EQ(CharacterDiff::apply(from, to, found), to) << round;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const CharacterDiff::Hunk &hunk = found.at(i);
            EXPECT_TRUE(hunk.removed > 0 || hunk.inserted > 0) << round;
            if (i > 0) {
                EXPECT_GT(hunk.location, found.at(i - 1).end()) << round;
            }
            EXPECT_FALSE(cutsPair(from, hunk.location) || cutsPair(from, hunk.end())) << round;
            EXPECT_FALSE(cutsPair(to, hunk.insertedFrom) || cutsPair(to, hunk.insertedFrom + hunk.inserted)) << round;
        }
        if (kept.isEmpty()) {
            EXPECT_EQ(costOf(found), costOf(CharacterDiff::hunks(from, to))) << round;
        }
    }
}
