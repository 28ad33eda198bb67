#include "VeltoCore/history/PassageEdit.h"

#include "VeltoCore/history/CharacterDiff.h"
#include "VeltoCore/history/MyersDiff.h"

#include <QHash>

namespace velto::PassageEdit {

namespace {

// A word (letters, digits and the marks on them), a run of blanks, or one
// other character (a surrogate pair kept whole).
struct Token {
    qsizetype at = 0;
    qsizetype size = 0;
};

QList<Token> tokens(QStringView text, qsizetype from, qsizetype to)
{
    QList<Token> found;
    qsizetype i = from;
    while (i < to) {
        const qsizetype start = i;
        const QChar c = text[i];
        if (c.isLetterOrNumber() || c.isMark()) {
            while (i < to && (text[i].isLetterOrNumber() || text[i].isMark() || text[i].isSurrogate()))
                ++i;
        } else if (c.isSpace()) {
            while (i < to && text[i].isSpace())
                ++i;
        } else {
            ++i;
            if (c.isHighSurrogate() && i < to && text[i].isLowSurrogate())
                ++i;
        }
        found.append({start, i - start});
    }
    return found;
}

// Where `current` differs from `before`, word by word: an insertion of
// review markup shares no word with the text around it, so it is never
// taken for the text it lands beside (as a shortest script of single
// characters may do, matching the letters of one suggestion's marks with
// the next word's). Character by character when the words are too many.
QList<CharacterDiff::Hunk> changes(QStringView before, QStringView current)
{
    const qsizetype shorter = std::min(before.size(), current.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == current[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == current[current.size() - 1 - end])
        ++end;
    // The shared start and end end between words: the word cut there is
    // compared whole.
    const auto wordy = [](QChar c) { return c.isLetterOrNumber() || c.isMark() || c.isSurrogate(); };
    while (start > 0 && wordy(before[start - 1]))
        --start;
    while (end > 0 && wordy(before[before.size() - end]))
        --end;
    const QList<Token> a = tokens(before, start, before.size() - end);
    const QList<Token> b = tokens(current, start, current.size() - end);
    QHash<QStringView, int> ids;
    const auto keys = [&ids](QStringView text, const QList<Token> &list) {
        QList<int> result;
        result.reserve(list.size());
        for (const Token &token : list) {
            const QStringView word = text.mid(token.at, token.size);
            auto found = ids.find(word);
            if (found == ids.end())
                found = ids.insert(word, int(ids.size()));
            result.append(found.value());
        }
        return result;
    };
    const QList<int> aKeys = keys(before, a);
    const QList<int> bKeys = keys(current, b);
    const std::optional<MyersDiff::Script> script = MyersDiff::editScript(aKeys, bKeys);
    if (!script)
        return CharacterDiff::hunks(before, current);
    QList<CharacterDiff::Hunk> hunks;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && !script->removed[size_t(i)] && !script->inserted[size_t(j)]) {
            ++i;
            ++j;
            continue;
        }
        CharacterDiff::Hunk hunk;
        hunk.location = i < a.size() ? a[i].at : before.size() - end;
        hunk.insertedFrom = j < b.size() ? b[j].at : current.size() - end;
        while (i < a.size() && script->removed[size_t(i)])
            hunk.removed += a[i++].size;
        while (j < b.size() && script->inserted[size_t(j)])
            hunk.inserted += b[j++].size;
        if (hunk.removed == 0 && hunk.inserted == 0)
            return CharacterDiff::hunks(before, current); // a script that does not fit
        hunks.append(hunk);
    }
    return hunks;
}

} // namespace

std::optional<Edit> between(QStringView before, QStringView after)
{
    if (before == after)
        return std::nullopt;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    // Never between the two halves of a surrogate pair.
    if (start > 0 && before[start - 1].isHighSurrogate())
        --start;
    if (end > 0 && before[before.size() - end].isLowSurrogate())
        --end;
    return Edit{start, before.size() - end, after.mid(start, after.size() - end - start).toString()};
}

std::optional<QString> rebase(const Edit &edit, QStringView before, QStringView current, qsizetype *placedAt)
{
    if (edit.from < 0 || edit.to < edit.from || edit.to > before.size())
        return std::nullopt;
    if (before == current) {
        if (placedAt)
            *placedAt = edit.from;
        QString result = before.left(edit.from).toString();
        result += edit.replacement;
        result += before.mid(edit.to);
        return result;
    }
    qsizetype shift = 0;
    const QList<CharacterDiff::Hunk> found = changes(before, current);
    for (qsizetype k = 0; k < found.size(); ++k) {
        const CharacterDiff::Hunk &hunk = found[k];
        const qsizetype start = hunk.location;
        const qsizetype end = hunk.end();
        const qsizetype delta = hunk.inserted - hunk.removed;
        if (hunk.removed == 0) {
            if (start < edit.from) {
                shift += delta;
                continue;
            }
            if (start > edit.to)
                continue;
            // An insertion that reads the same a little further left or
            // right (text ending as the text before it does) is taken where
            // it leaves the passage alone, if it can.
            const QStringView inserted = current.mid(hunk.insertedFrom, hunk.inserted);
            const qsizetype lower = k > 0 ? found[k - 1].end() : 0;
            const qsizetype upper = k + 1 < found.size() ? found[k + 1].location : before.size();
            QString moving = inserted.toString();
            qsizetype left = start;
            while (left > lower && !moving.isEmpty() && moving.back() == before[left - 1]) {
                moving = before[left - 1] + moving.chopped(1);
                --left;
            }
            if (left < edit.from) {
                shift += delta;
                continue;
            }
            moving = inserted.toString();
            qsizetype right = start;
            while (right < upper && !moving.isEmpty() && moving.front() == before[right]) {
                moving = moving.mid(1) + before[right];
                ++right;
            }
            if (right > edit.to)
                continue;
            // Text inserted at one of the passage's ends changed it as
            // well: the word grew, or another hand wrapped the same passage.
            return std::nullopt;
        }
        if (end <= edit.from)
            shift += delta;
        else if (start < edit.to)
            return std::nullopt; // the passage itself changed
    }
    const qsizetype from = edit.from + shift;
    const qsizetype length = edit.to - edit.from;
    if (from < 0 || from + length > current.size() || current.mid(from, length) != before.mid(edit.from, length))
        return std::nullopt;
    if (placedAt)
        *placedAt = from;
    QString result = current.left(from).toString();
    result += edit.replacement;
    result += current.mid(from + length);
    return result;
}

} // namespace velto::PassageEdit
