/*
 * Compares two texts token by token, writes the difference as review markup, and checks that
 * accepting the markup still yields the edited text. The path runs from tokens, which cuts a text,
 * through integer keys that make comparing cheap, to trackedMarkup, which aligns the keys and lets
 * flush write each gap as one change. materialize puts this to work on the previous text with its
 * changes rejected and the edited text with its changes accepted, and gives nothing as soon as one
 * of its checks fails. No function keeps state between calls.
 */
#include "VeltoCore/text/review/TrackedDiff.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/history/LineKeys.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <vector>

namespace velto::TrackedDiff {

namespace {

QStringList graphemes(const QString &text)
{
    QStringList out;
    for (const TextRange &range : Unicode::graphemeClusters(text))
        out.append(text.mid(range.location, range.length));
    return out;
}

// Compares under canonical composition when the plain comparison fails, so an "é" held as one code
// point equals an "e" followed by a combining accent.
bool sameText(const QString &a, const QString &b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

QString withoutOneTrailingLineFeed(const QString &text)
{
    return text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
}

// The number of table cells below which the word table is built.
constexpr qint64 maxTablePairs = 250000;

} // namespace

// Joining the tokens gives the text back unchanged, which trackedMarkup relies on when it rebuilds
// the parts both texts share. "ab  cd" and a line feed become "ab", two spaces, "cd" and the line
// feed: four tokens.
QStringList tokens(const QString &text)
{
    QStringList out;
    QString current;
    bool currentIsSpace = false;
    for (const TextRange &range : Unicode::graphemeClusters(text)) {
        const QStringView g = QStringView(text).mid(range.location, range.length);
        // A line break is a token of its own: two texts that keep a line
        // break keep it as common text, never inside a change beside the
        // spaces or words that follow it.
        if (g.contains(u'\n') || g.contains(u'\r')) {
            if (!current.isEmpty())
                out.append(current);
            current.clear();
            out.append(g.toString());
            continue;
        }
        // The first code point decides for the whole grapheme cluster, so a cluster is never cut
        // between two tokens.
        const bool space = Unicode::isWhiteSpace(Unicode::codePointAt(g, 0));
        if (!current.isEmpty() && space != currentIsSpace) {
            out.append(current);
            current.clear();
        }
        current += g;
        currentIsSpace = space;
    }
    if (!current.isEmpty())
        out.append(current);
    return out;
}

// Writes the pending texts as one construct and empties both for the next gap. With nothing
// pending it writes nothing, so it can be called at each common token.
void flush(QString &deleted, QString &inserted, QStringList &output)
{
    if (!deleted.isEmpty() || !inserted.isEmpty())
        output.append(CriticMarkup::wrap(deleted, inserted));
    deleted.clear();
    inserted.clear();
}

QString trackedMarkup(const QString &oldText, const QString &newText)
{
    if (sameText(oldText, newText))
        return newText;
    const QStringList o = tokens(oldText);
    const QStringList nw = tokens(newText);
    // One table numbers the tokens of both texts, because keys are compared across the two lists
    // below.
    LineKeys::Table table;
    const QList<int> ok = table.keys(o);
    const QList<int> nk = table.keys(nw);

    qsizetype p = 0;
    while (p < o.size() && p < nw.size() && ok[p] == nk[p])
        ++p;
    qsizetype s = 0;
    // The suffix may not reach back into the prefix. For "a" against "a a" the prefix takes the
    // only old token, so the bound is 0 and that token is not counted a second time as suffix.
    while (s < o.size() - p && s < nw.size() - p && ok[o.size() - 1 - s] == nk[nw.size() - 1 - s])
        ++s;

    const QString prefix = o.mid(0, p).join(QString());
    const QString suffix = o.mid(o.size() - s).join(QString());
    const qsizetype n = o.size() - p - s;
    const qsizetype m = nw.size() - p - s;
    auto a = [&](qsizetype i) -> const QString & { return o[p + i]; };
    auto b = [&](qsizetype j) -> const QString & { return nw[p + j]; };
    auto akey = [&](qsizetype i) { return ok[p + i]; };
    auto bkey = [&](qsizetype j) { return nk[p + j]; };

    QStringList output;
    QString deleted;
    QString inserted;
    // The product is taken in 64 bits so that long texts cannot overflow it. A middle of 500 by
    // 500 tokens is still aligned; 501 by 500 is not.
    if (qint64(n) * qint64(m) <= maxTablePairs) {
        const size_t width = size_t(m + 1);
        // Each cell (i, j) holds the length of the longest common subsequence of the old tokens
        // from i on and the new tokens from j on. The extra row and column stay zero for an
        // exhausted side. Filling from the end lets the walk below run forward and write its
        // output in order.
        std::vector<int> t(size_t(n + 1) * width, 0);
        auto at = [&](qsizetype i, qsizetype j) -> int & { return t[size_t(i) * width + size_t(j)]; };
        for (qsizetype i = n - 1; i >= 0; --i) {
            for (qsizetype j = m - 1; j >= 0; --j)
                at(i, j) = akey(i) == bkey(j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
        qsizetype i = 0;
        qsizetype j = 0;
        while (i < n && j < m) {
            if (akey(i) == bkey(j)) {
                flush(deleted, inserted, output);
                output.append(a(i));
                ++i;
                ++j;
            } else if (at(i, j + 1) >= at(i + 1, j)) {
                // Skipping this new token loses no common text. For "a b c" against "a x c" the
                // middle is "b" against "x": both cells are 0, so "x" is collected first, "b"
                // after the loop, and one flush writes them as a single change.
                inserted += b(j);
                ++j;
            } else {
                deleted += a(i);
                ++i;
            }
        }
        for (; i < n; ++i)
            deleted += a(i);
        for (; j < m; ++j)
            inserted += b(j);
        flush(deleted, inserted, output);
    } else {
        // Too large to align: the whole middle becomes one change, coarser but with the same old
        // and new text.
        for (qsizetype i = 0; i < n; ++i)
            deleted += a(i);
        for (qsizetype j = 0; j < m; ++j)
            inserted += b(j);
        flush(deleted, inserted, output);
    }
    return prefix + output.join(QString()) + suffix;
}

// Measures the common start and end against the shorter text, in graphemes. Two texts of ten
// graphemes that share only their first three score 0.3 and just pass; sharing two gives 0.2 and
// fails.
bool looksLikeSameParagraph(const QString &first, const QString &second)
{
    if (sameText(first, second))
        return true;
    const QStringList a = graphemes(first.normalized(QString::NormalizationForm_C));
    const QStringList b = graphemes(second.normalized(QString::NormalizationForm_C));
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    qsizetype j = 0;
    while (j < a.size() - i && j < b.size() - i && a[a.size() - 1 - j] == b[b.size() - 1 - j])
        ++j;
    const qsizetype h = std::min(a.size(), b.size());
    // An empty text counts as alike to any other, and the division below never meets a zero.
    if (h == 0)
        return true;
    return double(i + j) / double(h) >= 0.3;
}

std::optional<QString> materialize(const QString &previous, const QString &edited, const QString &author)
{
    if (sameText(previous, edited))
        return std::nullopt;
    const QString editedAccepted = CriticMarkup::accept(edited);
    if (!looksLikeSameParagraph(CriticMarkup::accept(previous), editedAccepted))
        return std::nullopt;
    // The final line feed is set aside and put back after the comparison, so it never lands inside
    // a change.
    const QString lineEnding = edited.endsWith(QLatin1Char('\n')) ? QStringLiteral("\n") : QString();
    const QString o = withoutOneTrailingLineFeed(CriticMarkup::reject(previous));
    const QString t = withoutOneTrailingLineFeed(editedAccepted);
    const QString r = (sameText(o, t) ? o : trackedMarkup(o, t)) + lineEnding;
    if (sameText(r, edited))
        return std::nullopt;
    // Text that itself reads as markup can change what the result means, so accepting it must give
    // the edited text again.
    const QString rAccepted = CriticMarkup::accept(r);
    if (!sameText(rAccepted, editedAccepted))
        return std::nullopt;
    // A long passage that was deleted here but still stands elsewhere was
    // moved, not removed: that is no plain revision.
    for (const CriticMarkup::Span &span : CriticMarkup::spans(r)) {
        if (span.kind != CriticMarkup::Kind::deletion && span.kind != CriticMarkup::Kind::substitution)
            continue;
        const QString deletedText = span.oldText();
        if (Unicode::graphemeCount(deletedText) >= 9 && rAccepted.contains(deletedText))
            return std::nullopt;
    }
    const QString attributed = CriticMarkup::attribute(r, author);
    if (sameText(attributed, edited))
        return std::nullopt;
    // An author tag can meet a comment opener the text left unclosed and
    // swallow what follows it: then the edit cannot be written as changes.
    if (!sameText(CriticMarkup::accept(attributed), editedAccepted))
        return std::nullopt;
    return attributed;
}

// Tells whether y and z look like the two halves of x: "Hello world" splits into "Hello" and "
// world". The text left after y may run on beyond z.
bool looksLikeSplit(const QString &x, const QString &y, const QString &z)
{
    const QString rejectedX = withoutOneTrailingLineFeed(CriticMarkup::reject(x));
    const QString acceptedY = withoutOneTrailingLineFeed(CriticMarkup::accept(y));
    const QString acceptedZ = withoutOneTrailingLineFeed(CriticMarkup::accept(z));
    if (!(acceptedY.size() < rejectedX.size()) || !rejectedX.startsWith(acceptedY))
        return false;
    const QString rest = rejectedX.mid(acceptedY.size());
    return !rest.isEmpty() && rest.startsWith(acceptedZ);
}

QString authorColorHex(const QString &name)
{
    static const char *const palette[] = {"#3B82F6", "#10B981", "#F59E0B", "#EF4444",
                                          "#8B5CF6", "#EC4899", "#14B8A6", "#F97316"};
    quint32 sum = 0; // wraps like a 32-bit signed sum
    for (qsizetype i = 0; i < name.size();) {
        const char32_t c = Unicode::codePointAt(name, i);
        // Adds a UTF-16 unit, not the code point: a character outside the basic plane counts by
        // its high surrogate alone, and the step below skips the low one. Changing this would give
        // existing names other colours.
        sum += quint32(name.at(i).unicode());
        i += c > 0xFFFF ? 2 : 1;
    }
    const qint32 signedSum = qint32(sum);
    // The absolute value of the smallest 32-bit integer does not fit its type, so that sum is
    // mapped to 0.
    const quint32 magnitude = signedSum == std::numeric_limits<qint32>::min() ? 0u : quint32(std::abs(signedSum));
    // The mask needs exactly eight palette entries. The name "A" sums to 65, and 65 & 7 is 1, the
    // second colour.
    return QString::fromLatin1(palette[magnitude & 7]);
}

} // namespace velto::TrackedDiff
