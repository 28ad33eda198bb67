// Turning an outline form of a document back into paragraphs and headings
// from the record of how it was converted.
#include "VeltoCore/model/OutlineText.h"

#include "VeltoCore/foundation/JsonRead.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>

namespace velto::OutlineText {

using namespace Qt::Literals::StringLiterals;

namespace {

// One line of the restored text, with the flags that finish() needs to place blank lines.
struct OutputLine {
    QString text;
    // Asks for a blank line between this line and a non-blank neighbour.
    bool paragraph = false;
    // Set for a line that carries on the one above, so that no blank line splits them. Only
    // markedRestore sets it.
    bool continuation = false;
};

// Marks the lines of front matter and fenced blocks, which no restore touches.
QList<bool> protectedLines(const QList<Line> &raw, const QString &text)
{
    QList<bool> result(raw.size(), false);
    bool front = false, code = false, math = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QStringView t = trimmedSpacesAndTabs(QStringView(text).mid(raw[i].start, raw[i].end - raw[i].start));
        // Front matter counts only when it opens on the very first line; a later "---" is ordinary
        // text.
        if (i == 0 && t == u"---") {
            front = true;
            result[i] = true;
        } else if (front) {
            if (t == u"---" || t == u"...")
                front = false;
            result[i] = true;
        } else if (t.startsWith(u"```") || t.startsWith(u"~~~")) {
            // Opening and closing lines are marked as well as what lies between them, so a fence
            // is copied through whole.
            code = !code;
            result[i] = true;
        } else if (t == u"$$") {
            math = !math;
            result[i] = true;
        } else if (code || math) {
            result[i] = true;
        }
    }
    return result;
}

// Joins the output lines and puts an empty line between two non-blank ones when either is a
// paragraph: "Intro" as a paragraph followed by "- a" becomes "Intro", "", "- a". Looking at the
// last line already written avoids doubling a blank. The edit replaces the whole text and sets the
// caret to 0.
std::optional<Edit> finish(const QString &text, const QList<OutputLine> &output, bool marked)
{
    QStringList result;
    for (qsizetype i = 0; i < output.size(); ++i) {
        const OutputLine &line = output.at(i);
        if (!trimmedSpacesAndTabs(line.text).isEmpty() && !result.isEmpty()
            && !trimmedSpacesAndTabs(result.last()).isEmpty()) {
            const bool previousParagraph = i > 0 && output.at(i - 1).paragraph;
            const bool separate = marked ? !line.continuation && (line.paragraph || previousParagraph)
                                         : (line.paragraph || previousParagraph);
            if (separate)
                result.append(QString());
        }
        result.append(line.text);
    }
    return Edit{TextRange(0, text.size()), result.join(u'\n'), 0};
}

// Restores by line index: the lines in `marked` are candidates for losing their marker, and the
// others stay list items. `converted` is taken by value because its entries are used up on the
// way. The result is empty when no line changed.
std::optional<Edit> markedRestore(const QString &text, QStringList converted, const QSet<qsizetype> &marked,
                                  const QString &marker)
{
    const QList<Line> raw = lines(text);
    const QList<bool> isProtected = protectedLines(raw, text);
    // Leading units dropped from each marker line so far. Children look their parent up here to
    // learn how far they must move left.
    QHash<qsizetype, qint64> removedAmount;
    QHash<qsizetype, bool> turnedBack;
    QSet<qsizetype> headings;
    // How many leading units to drop from unmarked lines that follow an item. A blank line leaves
    // it as it is, so indented text after the blank still belongs to the item.
    qint64 continuation = 0;
    bool changed = false;
    QList<OutputLine> output;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const Line &line = raw.at(i);
        const QString lineText = line.textIn(text);
        if (isProtected.at(i)) {
            output.append({lineText});
            continue;
        }
        const qsizetype w = leadingWhitespaceCount(lineText);
        if (!line.hasMarker()) {
            if (line.isBlank) {
                output.append({lineText});
            } else if (continuation > 0 && w > 0) {
                // The flag is inherited so that the last line of a wrapped paragraph is still set
                // apart from what follows.
                const bool previousParagraph = !output.isEmpty() && output.last().paragraph;
                output.append({lineText.mid(std::min<qint64>(w, continuation)), previousParagraph, true});
                changed = true;
            } else {
                output.append({lineText});
                if (w == 0)
                    continuation = 0;
            }
            continue;
        }
        qint64 amount = 0;
        bool underHeading = false;
        if (line.indent >= 1) {
            // The nearest earlier marker line with a smaller indent is the parent. Its children
            // move left by as much as it did, plus 2 if it lost its marker, since they no longer
            // hang under a bullet.
            for (qsizetype j = i - 1; j >= 0; --j) {
                if (!removedAmount.contains(j) || raw.at(j).indent >= line.indent)
                    continue;
                if (headings.contains(j)) {
                    amount = std::min<qint64>(w, removedAmount.value(j) + 2);
                    underHeading = true;
                } else {
                    amount = std::min<qint64>(w, removedAmount.value(j) + (turnedBack.value(j) ? 2 : 0));
                }
                break;
            }
        }
        removedAmount.insert(i, amount);
        const QString prefix = lineText.left(line.markerRange.location - line.start);
        const QString markerText = text.mid(line.markerRange.location, line.markerRange.length);
        const QString rest = lineText.mid(line.markerRange.end() - line.start);
        const QString trimmed = trimmedSpacesAndTabs(rest).toString();
        bool keep = !marked.contains(i);
        const bool isHeading = headingLevel(trimmed).has_value();
        // An indented item becomes a paragraph only if its whole indent came from the heading
        // above. For "- # T\n  - a" the amount and w are both 2, so "a" is turned back; with w at
        // 4 it stays an item. Headings are turned back at any depth.
        if (!keep && !isHeading && w != 0 && !(underHeading && amount == w))
            keep = true;
        if (keep) {
            // A kept item that carries the special marker is written with "-", so that marker does
            // not survive in the restored text.
            const QString kept = prefix.mid(amount) + (markerText == marker ? QStringLiteral("-") : markerText) + rest;
            output.append({kept});
            turnedBack.insert(i, false);
            continuation = amount;
            changed = changed || kept != lineText;
            continue;
        }
        // Each recorded text is used up by one match, so equal lines are matched one for one. A
        // match gets no blank line of its own.
        const bool paragraph = !converted.removeOne(trimmed);
        output.append({trimmed, paragraph});
        turnedBack.insert(i, true);
        changed = true;
        if (isHeading) {
            headings.insert(i);
            // Replaces the amount stored above, because a heading loses its entire indent. A
            // heading with w 2 makes a child with w 4 lose 4.
            removedAmount.insert(i, w);
            continuation = 0;
        } else {
            // Indent, marker and space together: after "- Intro" this is 2, so "  more" becomes
            // "more".
            continuation = line.contentStart - line.start;
        }
    }
    if (!changed)
        return std::nullopt;
    return finish(text, output, true);
}

// Restores by comparing each item's text with the recorded lists, since no marker tells the lines
// apart. The order of tests matters: `bullets` first, then `converted`, then an item's place under
// a known parent, and what remains becomes a paragraph. All three lists are copies that shrink as
// entries match.
std::optional<Edit> unmarkedRestore(const QString &text, QStringList bullets, QStringList converted,
                                    QStringList nested)
{
    const QList<Line> raw = lines(text);
    const QList<bool> isProtected = protectedLines(raw, text);
    QHash<qsizetype, qint64> removedAmount;
    QHash<qsizetype, bool> turnedBack;
    bool continuing = false;
    bool changed = false;
    QList<OutputLine> output;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const Line &line = raw.at(i);
        const QString lineText = line.textIn(text);
        if (isProtected.at(i)) {
            output.append({lineText});
            continue;
        }
        if (!line.hasMarker()) {
            // Here a blank line ends the continuation, unlike in markedRestore.
            if (continuing && !line.isBlank && lineText.startsWith(u"  ")) {
                output.append({lineText.mid(2)});
                changed = true;
            } else {
                output.append({lineText});
                continuing = false;
            }
            continue;
        }
        const QString trimmed = key(line, text);
        const qsizetype w = leadingWhitespaceCount(lineText);
        if (bullets.removeOne(trimmed)) {
            // Items also listed in `nested` move left by two spaces. The check on the text keeps
            // an item that no longer has those spaces from losing anything else.
            if (nested.contains(trimmed) && lineText.startsWith(u"  ")) {
                nested.removeOne(trimmed);
                output.append({lineText.mid(2)});
                removedAmount.insert(i, 2);
                continuing = true;
                changed = true;
            } else {
                output.append({lineText});
                removedAmount.insert(i, 0);
                continuing = false;
            }
            turnedBack.insert(i, false);
            continue;
        }
        if (converted.removeOne(trimmed)) {
            // Only the marker and its space go; the indent before them stays.
            output.append({lineText.left(w) + lineText.mid(line.contentStart - line.start)});
            turnedBack.insert(i, true);
            changed = true;
            continuing = false;
            continue;
        }
        qsizetype parent = -1;
        if (line.indent > 0 && i > 0) {
            for (qsizetype j = i - 1; j >= 0; --j) {
                if (!raw.at(j).isBlank && raw.at(j).indent < line.indent) {
                    parent = j;
                    break;
                }
            }
        }
        if (parent >= 0 && turnedBack.contains(parent)) {
            // An item found in no list follows its parent. Under "- Tasks", turned back from
            // `converted`, the line "  - new" loses 2 units and becomes "- new", still a list
            // item.
            qint64 a = removedAmount.value(parent, 0);
            if (turnedBack.value(parent))
                a = std::max<qint64>(a, 2);
            const qint64 amount = std::min<qint64>(w, a);
            output.append({lineText.mid(amount)});
            removedAmount.insert(i, amount);
            turnedBack.insert(i, false);
            continuing = amount > 0;
            changed = changed || amount > 0;
            continue;
        }
        output.append({trimmed, true});
        turnedBack.insert(i, true);
        changed = true;
        continuing = false;
    }
    if (!changed)
        return std::nullopt;
    return finish(text, output, false);
}

} // namespace

// Counts code units, so a tab is 1 here but 4 in Line::indent. Use this count, not the indent, to
// cut a string.
qsizetype leadingWhitespaceCount(QStringView text)
{
    qsizetype count = 0;
    while (count < text.size() && (text.at(count) == u' ' || text.at(count) == u'\t'))
        ++count;
    return count;
}

// "bullets" and "converted" are required. "nested" and "marker" may be absent, which leaves them
// unset, but a wrong type fails the whole record.
Result<Origin> Origin::decode(const QJsonObject &object)
{
    using JsonRead::Outcome;
    Origin origin;
    if (JsonRead::stringList(object, "bullets"_L1, origin.bullets) != Outcome::Ok)
        return Failure{QCoreApplication::translate("OutlineOrigin", "The outline record has no valid \"bullets\" list.")};
    if (JsonRead::stringList(object, "converted"_L1, origin.converted) != Outcome::Ok)
        return Failure{QCoreApplication::translate("OutlineOrigin", "The outline record has no valid \"converted\" list.")};
    QStringList nested;
    switch (JsonRead::stringList(object, "nested"_L1, nested)) {
    case Outcome::WrongType: return Failure{QCoreApplication::translate("OutlineOrigin", "The outline record has an invalid \"nested\" list.")};
    case Outcome::Ok: origin.nested = nested; break;
    case Outcome::Absent: break;
    }
    QString marker;
    switch (JsonRead::string(object, "marker"_L1, marker)) {
    case Outcome::WrongType: return Failure{QCoreApplication::translate("OutlineOrigin", "The outline record has an invalid \"marker\".")};
    case Outcome::Ok: origin.marker = marker; break;
    case Outcome::Absent: break;
    }
    return origin;
}

// Optional members are written only when set, so an unset list and an empty one stay distinct
// after decoding.
QJsonObject Origin::encode() const
{
    QJsonObject object;
    object.insert("bullets"_L1, QJsonArray::fromStringList(bullets));
    object.insert("converted"_L1, QJsonArray::fromStringList(converted));
    if (nested)
        object.insert("nested"_L1, QJsonArray::fromStringList(*nested));
    if (marker)
        object.insert("marker"_L1, *marker);
    return object;
}

// A recorded marker selects the restore by line; without one the texts are compared instead, and
// an unset `nested` counts as empty.
std::optional<Edit> unbulletize(const QString &text, const Origin &origin)
{
    if (origin.marker) {
        const QList<Line> raw = lines(text);
        QSet<qsizetype> marked;
        for (qsizetype i = 0; i < raw.size(); ++i)
            if (raw.at(i).hasMarker()
                && text.mid(raw.at(i).markerRange.location, raw.at(i).markerRange.length) == *origin.marker)
                marked.insert(i);
        return markedRestore(text, origin.converted, marked, *origin.marker);
    }
    return unmarkedRestore(text, origin.bullets, origin.converted, origin.nested.value_or(QStringList()));
}

// The caller names the lines itself, by index as in lines(). Of the record only `converted` is
// used.
std::optional<Edit> unbulletize(const QString &text, const Origin &origin, const QSet<qsizetype> &paragraphLines,
                                const QString &paragraphMarker)
{
    return markedRestore(text, origin.converted, paragraphLines, paragraphMarker);
}

} // namespace velto::OutlineText
