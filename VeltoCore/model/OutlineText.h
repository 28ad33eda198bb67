#pragma once

#include "VeltoCore/foundation/Result.h"
#include "VeltoCore/foundation/TextRange.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// A Markdown text read as an outline: every line classified, given an
// outline indent and grouped with the lines below it into an item and its
// subtree, and the outline mode's commands turned into text edits. All
// positions are UTF-16 code units. Positions and line indices outside the
// text are clamped or refused, never trusted.
namespace velto::OutlineText {

struct Line {
    qint64 start = 0;
    qint64 end = 0;
    // A width in columns (a tab counts 4), not a count of code units.
    qint64 indent = 0;
    // The bullet or the digits with "." or ")"; absent when none.
    TextRange markerRange;
    qint64 contentStart = 0;
    bool isBlank = false;
    bool isBlock = false;

    bool hasMarker() const { return !markerRange.isAbsent(); }
    // The line's characters in `text`, without its line break.
    QString textIn(const QString &text) const { return text.mid(start, end - start); }
    friend bool operator==(const Line &, const Line &) = default;
};

// A proposed change: replace `range` with `replacement`, then put the caret
// at `caret` (in the new text).
struct Edit {
    TextRange range;
    QString replacement;
    qint64 caret = 0;
    friend bool operator==(const Edit &, const Edit &) = default;
};

enum class DropPlace { Before, After, Child };

// How a text was turned into an outline, so it can be turned back.
struct Origin {
    QStringList bullets;
    QStringList converted;
    std::optional<QStringList> nested;
    std::optional<QString> marker;

    friend bool operator==(const Origin &, const Origin &) = default;
    static Result<Origin> decode(const QJsonObject &object);
    QJsonObject encode() const;
};

// Splitting.
QList<Line> lines(const QString &text);
Line parseLine(const QString &text, qint64 start, qint64 end);
QList<Line> outline(const QString &text);
std::optional<int> headingLevel(QStringView trimmedLine);
std::optional<int> minimumHeadingLevel(const QList<Line> &rawLines, const QString &text);

// Lookups over either kind of line list.
qsizetype lineIndex(qint64 position, const QList<Line> &lines);
qsizetype subtreeEnd(qsizetype index, const QList<Line> &lines);
qsizetype ownTextEnd(qsizetype index, const QList<Line> &lines);
bool canIndent(qsizetype index, const QList<Line> &lines);
bool hasChildren(qsizetype index, const QList<Line> &lines);
std::optional<TextRange> foldRange(qsizetype index, const QList<Line> &lines);
TextRange blockRange(qsizetype index, const QList<Line> &lines);
QList<qsizetype> ancestors(qsizetype index, const QList<Line> &lines);
QString key(const Line &line, const QString &text);

// Edits, folds and zoom.
std::optional<Edit> cycleTask(const QString &text, qint64 caret);
std::optional<Edit> joinWithNext(const QString &text, qint64 caret);
std::optional<Edit> joinWithPrevious(const QString &text, qint64 caret);
std::optional<Edit> shiftBlocks(const QString &text, qsizetype first, qsizetype last, qint64 caret, bool indent,
                                const QString &unit);
std::optional<Edit> moveBlock(const QString &text, qsizetype line, qint64 caret, bool up);
struct HiddenRanges {
    QList<TextRange> ranges;
    std::optional<TextRange> zoom;
    friend bool operator==(const HiddenRanges &, const HiddenRanges &) = default;
};
HiddenRanges hiddenRanges(const QString &text, const QSet<qint64> &foldStarts, std::optional<qint64> zoomStart);

// Reordering, deletion and paste.
TextRange blocksRange(qsizetype first, qsizetype last, const QList<Line> &lines);
std::optional<Edit> deleteBlocks(const QString &text, qsizetype first, qsizetype last);
std::optional<Edit> pasteAsBlocks(const QString &text, TextRange selection, const QString &pasted,
                                  const QString &unit);
std::optional<Edit> moveBlock(const QString &text, qsizetype dragged, qsizetype target, DropPlace place,
                              const QString &unit);

// Restoring the document form from an outline form.
std::optional<Edit> unbulletize(const QString &text, const Origin &origin);
std::optional<Edit> unbulletize(const QString &text, const Origin &origin, const QSet<qsizetype> &paragraphLines,
                                const QString &paragraphMarker);
qsizetype leadingWhitespaceCount(QStringView text);

// Shared small helpers.
QStringView trimmedSpacesAndTabs(QStringView text);
qint64 clampPosition(qint64 position, const QString &text);

} // namespace velto::OutlineText
