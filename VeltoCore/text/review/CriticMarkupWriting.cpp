#include "VeltoCore/text/review/CriticMarkup.h"

// Every writer of review markup goes through here: suggestions, attribution
// tags, tracked-text serialisation, tracked diffs and comments.

namespace velto::CriticMarkup {

namespace {

constexpr QLatin1StringView kAdditionEnd{"++}"};
constexpr QLatin1StringView kDeletionEnd{"--}"};
constexpr QLatin1StringView kSeparator{"~>"};
constexpr QLatin1StringView kSubstitutionEnd{"~~}"};
constexpr QLatin1StringView kCommentEnd{"<<}"};

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Writes `side` as constructs open…close, cutting it before the last unit of
// every `mark` it holds. No piece then contains the mark, and a piece's end
// cannot combine with the closing mark into an earlier one (the mark ends in
// a unit that only the closing mark supplies), so each construct holds
// exactly its piece and the pieces together are the side.
void appendPieces(QString &out, QStringView side, QLatin1StringView open, QLatin1StringView mark,
                  QLatin1StringView close, const QString &tag)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype found = side.indexOf(mark, from);
        const qsizetype cut = found < 0 ? side.size() : found + mark.size() - 1;
        out += open;
        out += side.mid(from, cut - from);
        out += close;
        out += tag;
        if (found < 0)
            return;
        from = cut;
    }
}

} // namespace

QString neutralized(QStringView text, QLatin1StringView mark)
{
    if (mark.isEmpty() || !text.contains(mark))
        return text.toString();
    const qsizetype n = mark.size();
    QString result;
    result.reserve(text.size() + 8);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype found = text.indexOf(mark, i);
        if (found < 0) {
            result.append(text.mid(i));
            break;
        }
        // Keep everything up to the mark's last unit, then break it off with a space.
        result.append(text.mid(i, found + n - 1 - i));
        result.append(u' ');
        i = found + n - 1;
    }
    return result;
}

QString commentText(QStringView text)
{
    return neutralized(text, kCommentEnd);
}

QString cleanName(const QString &name)
{
    QString cleaned = name.trimmed();
    for (QChar &c : cleaned) {
        if (isLineBreak(c))
            c = u' ';
    }
    return cleaned;
}

QString authorTag(const QString &author)
{
    if (author.isEmpty())
        return QString();
    return QLatin1StringView("{>>") + authorPrefix + commentText(author) + kCommentEnd;
}

QString changeMarkup(Kind kind, QStringView oldText, QStringView newText, const QString &tag)
{
    QString out;
    switch (kind) {
    case Kind::addition:
        if (!newText.isEmpty())
            appendPieces(out, newText, QLatin1StringView("{++"), kAdditionEnd, kAdditionEnd, tag);
        break;
    case Kind::deletion:
        if (!oldText.isEmpty())
            appendPieces(out, oldText, QLatin1StringView("{--"), kDeletionEnd, kDeletionEnd, tag);
        break;
    case Kind::substitution:
        if (oldText.isEmpty() || newText.isEmpty() || oldText.contains(kSeparator)
            || newText.contains(kSubstitutionEnd)) {
            out = changeMarkup(Kind::deletion, oldText, {}, tag) + changeMarkup(Kind::addition, {}, newText, tag);
        } else {
            out.reserve(oldText.size() + newText.size() + 8 + tag.size());
            out += QLatin1StringView("{~~");
            out += oldText;
            out += kSeparator;
            out += newText;
            out += kSubstitutionEnd;
            out += tag;
        }
        break;
    case Kind::highlight:
    case Kind::comment:
        break;
    }
    return out;
}

QString wrap(const QString &oldText, const QString &newText)
{
    if (oldText.isEmpty() && newText.isEmpty())
        return QString();
    if (oldText.isEmpty())
        return changeMarkup(Kind::addition, {}, newText);
    if (newText.isEmpty())
        return changeMarkup(Kind::deletion, oldText, {});
    if (oldText == newText)
        return oldText;
    return changeMarkup(Kind::substitution, oldText, newText);
}

} // namespace velto::CriticMarkup
