// What the writer types beside a passage that another program (an assistant
// through velto-mcp) wraps in a comment, a suggested deletion or a
// replacement at the same time stays outside the marks: accepting or
// rejecting the outside change never takes the typed words with it.

#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/MarkupMerge.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// The ways an assistant marks a passage, as velto-mcp writes them.
enum class Marking { comment, deletion, replacement, remark };

QString marked(Marking marking, const QString &passage)
{
    switch (marking) {
    case Marking::comment:
        return QStringLiteral("{==%1==}{>>@Claude: why?<<}").arg(passage);
    case Marking::deletion:
        return QStringLiteral("{--%1--}{>>@Claude<<}").arg(passage);
    case Marking::replacement:
        return QStringLiteral("{~~%1~>sea tins~~}{>>@Claude<<}").arg(passage);
    case Marking::remark:
        return passage + QStringLiteral("{>>@Claude: and?<<}");
    }
    return passage;
}

} // namespace

TEST(MarkupMerge, TypingAtEitherEdgeOfAMarkedPassageStaysOutsideTheMarks)
{
    const QString base = QStringLiteral("A box of seed packets she had not meant to bring.\n");
    const QString passage = QStringLiteral("packets she had not meant to bring");
    const qsizetype start = base.indexOf(passage);
    const qsizetype end = start + passage.size();
    struct Case {
        const char *name;
        qsizetype at;
        QString typed;
    };
    const Case cases[] = {
        {"a space first, before the passage's space", start - 1, QStringLiteral(" and a sack of bulbs")},
        {"a space last, right at the passage", start, QStringLiteral("bulbs and ")},
        {"a word at its end", end, QStringLiteral(" home")},
        {"a space first, at its end", end, QStringLiteral(" again")},
    };
    for (const Marking marking : {Marking::comment, Marking::deletion, Marking::replacement}) {
        QString remote = base;
        remote.replace(start, passage.size(), marked(marking, passage));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const QString local = QString(base).insert(c.at, c.typed);
            const std::optional<QString> merged = MarkupMerge::merge(base, local, remote);
            ASSERT_TRUE(merged);
            EXPECT_TRUE(merged->contains(marked(marking, passage))) << merged->toStdString();
            EXPECT_EQ(CriticMarkup::reject(*merged), local) << merged->toStdString();
            EXPECT_TRUE(CriticMarkup::accept(*merged).contains(c.typed)) << merged->toStdString();
        }
    }
    // The case word for word.
    QString remote = base;
    remote.replace(start, passage.size(), marked(Marking::deletion, passage));
    EXPECT_EQ(MarkupMerge::merge(base, QString(base).insert(start - 1, QStringLiteral(" and a sack of bulbs")), remote),
              QStringLiteral("A box of seed and a sack of bulbs {--packets she had not meant to bring--}{>>@Claude<<}.\n"));
}

TEST(MarkupMerge, TypingBesideAPassageWhileItIsMarkedKeepsEveryTypedCharacterInPlace)
{
    // Random typing a few places from random passages of text whose words
    // share their letters with the typing (so the typed text could read the
    // same at several places), while the other side comments on, deletes or
    // replaces the passage. Rejecting every outside change gives the
    // writer's text; accepting every one keeps the typed text where it was
    // typed, beside the passage, never inside it.
    QRandomGenerator random(63);
    const QStringList words{QStringLiteral("seed"), QStringLiteral("sees"), QStringLiteral("a"), QStringLiteral("as"),
                            QStringLiteral("sea"), QStringLiteral("tea"), QStringLiteral("eats"), QStringLiteral("set")};
    const QString letters = QStringLiteral("aest ");
    for (int round = 0; round < 600; ++round) {
        QStringList sentence;
        for (int i = 4 + random.bounded(6); i > 0; --i)
            sentence << words.at(random.bounded(int(words.size())));
        const int first = random.bounded(int(sentence.size()));
        const int last = std::min(int(sentence.size()) - 1, first + random.bounded(3));
        const QString before = sentence.mid(0, first).join(u' ') + (first > 0 ? QStringLiteral(" ") : QString());
        const QString passage = sentence.mid(first, last - first + 1).join(u' ');
        const QString after = (last + 1 < sentence.size() ? QStringLiteral(" ") : QString())
                              + sentence.mid(last + 1).join(u' ') + QStringLiteral(".\n");
        const QString base = before + passage + after;
        const qsizetype start = before.size();
        const qsizetype end = start + passage.size();
        const Marking marking = Marking(random.bounded(4));
        const QString construct = marked(marking, passage);
        const QString remote = before + construct + after;

        // At most three places before the passage or after it.
        const bool atStart = random.bounded(2) == 0;
        const qsizetype at = atStart ? std::max<qsizetype>(0, start - random.bounded(4))
                                     : std::min<qsizetype>(base.size() - 1, end + random.bounded(4));
        QString typed;
        for (int i = 1 + random.bounded(7); i > 0; --i)
            typed += letters.at(random.bounded(int(letters.size())));
        const QString local = QString(base).insert(at, typed);
        const std::string trace = "round " + std::to_string(round) + ": " + local.toStdString() + " / "
                                  + remote.toStdString();

        const std::optional<QString> merged = MarkupMerge::merge(base, local, remote);
        ASSERT_TRUE(merged) << trace;
        EXPECT_TRUE(merged->contains(construct)) << trace << " -> " << merged->toStdString();
        EXPECT_EQ(CriticMarkup::reject(*merged), local) << trace << " -> " << merged->toStdString();

        // Accepted: the typed text at one of the places where it reads the
        // same in the writer's text, beside the passage and not inside it.
        const QString accepted = CriticMarkup::accept(remote);
        const qsizetype grown = accepted.size() - base.size();
        bool inPlace = false;
        for (qsizetype place = 0; place <= base.size() && !inPlace; ++place) {
            if ((place > start && place < end) || QString(base).insert(place, local.mid(place, typed.size())) != local)
                continue;
            const qsizetype there = place <= start ? place : place + grown;
            inPlace = CriticMarkup::accept(*merged) == QString(accepted).insert(there, local.mid(place, typed.size()));
        }
        EXPECT_TRUE(inPlace) << trace << " -> " << merged->toStdString();
    }
}
