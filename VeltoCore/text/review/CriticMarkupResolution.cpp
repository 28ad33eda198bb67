#include "VeltoCore/text/review/CriticMarkup.h"

#include <QHash>

#include <algorithm>
#include <vector>

// Accepting, rejecting and attributing tracked changes. An attribution comment
// ({>>@name<<}) belongs to the change whose range ends exactly where the
// comment begins. Edits are collected first and applied in one ascending pass,
// which gives the same text as applying them from the last change to the
// first but without moving the tail of a large document once per change.

namespace velto::CriticMarkup {

namespace {

bool isChange(const Span &s)
{
    return s.kind == Kind::addition || s.kind == Kind::deletion || s.kind == Kind::substitution;
}

// Location → the first attribution comment there, in flattened order.
QHash<qint64, const Span *> attributionsByLocation(const QList<Span> &all)
{
    QHash<qint64, const Span *> map;
    for (const Span &s : all) {
        if (isAttribution(s) && !map.contains(s.nsRange.location))
            map.insert(s.nsRange.location, &s);
    }
    return map;
}

struct Edit {
    TextRange range;
    QString replacement;
};

// Applies non-overlapping edits; those sharing a position keep their order.
QString applyEdits(const QString &text, std::vector<Edit> edits)
{
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.range.location < b.range.location; });
    QString result;
    result.reserve(text.size() + qsizetype(edits.size()) * 8);
    qint64 cursor = 0;
    for (const Edit &e : edits) {
        if (e.range.location < cursor)
            continue; // overlapping edit: cannot happen for constructs of one parse
        result.append(QStringView(text).mid(cursor, e.range.location - cursor));
        result.append(e.replacement);
        cursor = e.range.end();
    }
    result.append(QStringView(text).mid(cursor));
    return result;
}

TextRange unionOf(TextRange a, TextRange b)
{
    return TextRange::fromBounds(std::min(a.location, b.location), std::max(a.end(), b.end()));
}

} // namespace

std::optional<QString> author(const Span &span, const QList<Span> &all)
{
    // A flattened list is sorted by location (parents start before their
    // children, siblings in order), so the comment is found by binary search:
    // asking for the author of every change stays n log n.
    const qint64 end = span.nsRange.end();
    auto it = std::lower_bound(all.cbegin(), all.cend(), end,
                               [](const Span &s, qint64 at) { return s.nsRange.location < at; });
    for (; it != all.cend() && it->nsRange.location == end; ++it) {
        if (isAttribution(*it)) {
            const QString name = attributionName(it->oldView().mid(1));
            if (name.isEmpty())
                return std::nullopt;
            return name;
        }
    }
    return std::nullopt;
}

QString attribute(const QString &text, const QString &authorName)
{
    const QString tag = authorTag(cleanName(authorName));
    if (tag.isEmpty() || !hasMarkup(text))
        return text;
    const QList<Span> all = spans(text);
    const QHash<qint64, const Span *> attributions = attributionsByLocation(all);
    std::vector<Edit> edits;
    for (const Span &s : all) {
        if (isChange(s) && !attributions.contains(s.nsRange.end()))
            edits.push_back({{s.nsRange.end(), 0}, tag});
    }
    QString attributed = applyEdits(text, std::move(edits));
    // A tag's "<<}" (or a closing mark in the name) can end an opener that the
    // text left unclosed before the change, and that construct would then
    // swallow text: authorship is not worth changing what the writer reads.
    if (accept(attributed) != accept(text) || reject(attributed) != reject(text))
        return text;
    return attributed;
}

QString resolve(const QString &text, const std::optional<QString> &authorName, bool accepted)
{
    if (!hasMarkup(text))
        return text;
    const QList<Span> all = spans(text);
    const QHash<qint64, const Span *> attributions = attributionsByLocation(all);
    std::vector<Edit> edits;
    for (const Span &s : all) {
        if (!isChange(s))
            continue;
        const Span *attribution = attributions.value(s.nsRange.end(), nullptr);
        if (authorName) {
            const QString changeAuthor = attribution ? attribution->oldView().mid(1).toString() : QString();
            if (changeAuthor != *authorName)
                continue;
        }
        const TextRange range = attribution ? unionOf(s.nsRange, attribution->nsRange) : s.nsRange;
        QString replacement;
        switch (s.kind) {
        case Kind::addition:
            replacement = accepted ? s.newText() : QString();
            break;
        case Kind::deletion:
            replacement = accepted ? QString() : s.oldText();
            break;
        default:
            replacement = accepted ? s.newText() : s.oldText();
            break;
        }
        edits.push_back({range, replacement});
    }
    return applyEdits(text, std::move(edits));
}

QString acceptedText(const Span &span)
{
    switch (span.kind) {
    case Kind::addition:
    case Kind::substitution:
        return span.newText();
    case Kind::highlight:
        return accept(span.newText());
    case Kind::deletion:
    case Kind::comment:
        break;
    }
    return QString();
}

QString rejectedText(const Span &span)
{
    switch (span.kind) {
    case Kind::deletion:
    case Kind::substitution:
        return span.oldText();
    case Kind::highlight:
        return reject(span.oldText());
    case Kind::addition:
    case Kind::comment:
        break;
    }
    return QString();
}

std::optional<Resolution> resolveAt(qint64 position, const QString &text, bool accepted)
{
    if (!hasMarkup(text))
        return std::nullopt;
    const QList<Span> all = spans(text);
    for (const Span &s : all) {
        if (!isChange(s) || position < s.nsRange.location || position > s.nsRange.end())
            continue;
        TextRange range = s.nsRange;
        for (const Span &c : all) {
            if (isAttribution(c) && c.nsRange.location == s.nsRange.end()) {
                range = unionOf(range, c.nsRange);
                break;
            }
        }
        return Resolution{range, accepted ? acceptedText(s) : rejectedText(s)};
    }
    return std::nullopt;
}

} // namespace velto::CriticMarkup
