#pragma once

#include "VeltoCore/foundation/TextRange.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace velto {

// Text with tracked changes as a flat list of runs: unchanged text, inserted
// text and deleted text, each change with its author. Two texts and two
// kinds of offsets occur, both in UTF-16 code units: the marked-up text (the
// document with its review markup) and the display text (every run's text
// concatenated, deleted text included).
namespace TrackedText {

enum class RunKind { Plain, Insert, Delete };

struct Run {
    QString text;
    RunKind kind = RunKind::Plain;
    QString author; // always empty for plain runs; the tag's date, if any, after the name

    Run() = default;
    Run(QString text, RunKind kind, QString author = QString());

    qsizetype length() const { return text.size(); }
    friend bool operator==(const Run &, const Run &) = default;
};

struct Change {
    qsizetype start = 0; // display offsets, end excluded
    qsizetype end = 0;
    QString author;
    bool hasDelete = false;
    bool hasInsert = false;

    TextRange range() const { return TextRange(start, end - start); }
    friend bool operator==(const Change &, const Change &) = default;
};

// Where one change's markup lies in the marked-up text (author tag included)
// and where its texts lie in the display text.
struct SpanMap {
    qsizetype sStart = 0;
    qsizetype sEnd = 0;
    qsizetype bStart = 0;
    qsizetype bEnd = 0;
    friend bool operator==(const SpanMap &, const SpanMap &) = default;
};

// The runs of a marked-up text, read with the review-markup parser: changes
// become inserted and deleted runs (with the author of the attribution
// comment right after them), everything else, highlight marks and comments
// included, stays plain text. Linear in the text, however deep highlights nest.
QList<Run> parse(const QString &markedUp);
// The runs, and where each change construct of the text lies (its author
// tag included): the text as it was written, which writing the runs out
// again may not give (touching constructs of one author come out as one).
std::pair<QList<Run>, QList<SpanMap>> parseWithMap(const QString &markedUp);

QList<Run> normalize(const QList<Run> &runs);
QString bufferText(const QList<Run> &runs);
QString accepted(const QList<Run> &runs);
QString rejected(const QList<Run> &runs);

// The runs written back as review markup, and where each change went. A
// change whose text holds a closing mark is written as several constructs
// (see CriticMarkup::changeMarkup), so parse(serialize(runs)) gives the runs
// back.
std::pair<QString, QList<SpanMap>> serializeWithMap(const QList<Run> &runs);
QString serialize(const QList<Run> &runs);

QList<Change> changes(const QList<Run> &runs);
std::optional<Change> changeAt(const QList<Run> &runs, qsizetype displayOffset);

qsizetype bufferOffset(const QList<Run> &runs, qsizetype markedUpOffset);
qsizetype bufferOffsetInContent(const QList<Run> &runs, qsizetype markedUpOffset);
// The same in a marked-up text as written, whose changes lie at `changes`
// (parseWithMap).
qsizetype bufferOffsetInContent(const QString &markedUp, const QList<SpanMap> &changes, qsizetype markedUpOffset);

QList<Run> split(const QList<Run> &runs, qsizetype displayOffset);
QList<Run> splitInsertLines(const QList<Run> &runs);

QList<Run> insertText(const QList<Run> &runs, qsizetype displayOffset, const QString &text, const QString &author,
                      bool tracked);
// The new runs and the caret's display offset.
std::pair<QList<Run>, qsizetype> deleteRange(const QList<Run> &runs, qsizetype displayStart, qsizetype displayEnd,
                                             const QString &author, bool tracked);

QList<Run> accept(const QList<Run> &runs, const std::optional<QString> &author = std::nullopt);
QList<Run> reject(const QList<Run> &runs, const std::optional<QString> &author = std::nullopt);
QList<Run> resolveChange(const QList<Run> &runs, qsizetype displayOffset, bool accept);

} // namespace TrackedText

} // namespace velto
