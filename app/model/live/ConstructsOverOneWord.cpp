#include "app/model/live/ConstructsOverOneWord.h"

#include "VeltoCore/foundation/TextDifference.h"
#include "VeltoCore/text/review/MarkupMerge.h"

#include <algorithm>

namespace velto::ConstructsOverOneWord {

namespace {

// The other writer's keys between the writer's opening marks and the word
// (or between the word and the writer's closing marks) are never more than
// a construct's remark: a longer stretch is no such join.
constexpr qsizetype longestTheirs = 4096;

QString without(const QString &text, qsizetype first, qsizetype firstLength, qsizetype second,
                qsizetype secondLength)
{
    QString kept = text.left(first);
    kept += QStringView(text).mid(first + firstLength, second - first - firstLength);
    kept += QStringView(text).mid(second + secondLength);
    return kept;
}

} // namespace

std::optional<OtherWriters> othersOverTheSameWord(const QString &base, const QString &mine, const QString &shared)
{
    const qsizetype prefix = TextDifference::commonPrefix(base, mine);
    const qsizetype suffix =
        TextDifference::commonSuffix(base, mine, std::min(base.size(), mine.size()) - prefix);
    const QString word = base.mid(prefix, base.size() - prefix - suffix);
    const QStringView made = QStringView(mine).mid(prefix, mine.size() - prefix - suffix);
    const qsizetype wordAt = made.indexOf(word);
    if (word.isEmpty() || wordAt <= 0 || wordAt + word.size() >= made.size()
        || made.indexOf(word, wordAt + 1) >= 0)
        return std::nullopt;
    const QStringView opening = made.left(wordAt);
    const QStringView closing = made.mid(wordAt + word.size());

    std::optional<OtherWriters> found;
    bool ambiguous = false;
    const qsizetype strayInBase = MarkupMerge::strayDelimiters(base);
    const auto consider = [&](QString text, bool mineFirst) {
        if (text == base || MarkupMerge::strayDelimiters(text) > strayInBase)
            return;
        if (found && found->text != text)
            ambiguous = true;
        found = OtherWriters{std::move(text), mineFirst};
    };
    const QStringView room(shared);
    for (qsizetype at = room.indexOf(word); at >= 0 && !ambiguous; at = room.indexOf(word, at + 1)) {
        const qsizetype after = at + word.size();
        // The writer's keys first: their opening marks stand between the
        // writer's and the word, the writer's closing marks right after it.
        if (room.mid(after).startsWith(closing)) {
            const qsizetype from = std::max<qsizetype>(0, at - opening.size() - longestTheirs);
            for (qsizetype open = room.lastIndexOf(opening, at - opening.size() - 1); open >= from;
                 open = open > 0 ? room.lastIndexOf(opening, open - 1) : -1)
                consider(without(shared, open, opening.size(), after, closing.size()), true);
        }
        // Theirs first: the writer's opening marks right before the word,
        // their closing marks between it and the writer's.
        if (at >= opening.size() && room.mid(at - opening.size(), opening.size()) == opening) {
            const qsizetype to = std::min(room.size(), after + longestTheirs);
            for (qsizetype close = room.indexOf(closing, after + 1); close >= 0 && close <= to;
                 close = room.indexOf(closing, close + 1))
                consider(without(shared, at - opening.size(), opening.size(), close, closing.size()), false);
        }
    }
    if (ambiguous)
        return std::nullopt;
    return found;
}

} // namespace velto::ConstructsOverOneWord
