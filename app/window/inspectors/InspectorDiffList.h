#pragma once

#include "VeltoCore/history/TextDiff.h"

#include <QStackedWidget>

namespace velto {

class DiffLineList;
class ToneLabel;

// The changed lines of an earlier text against the current one, as both
// history panes of the inspector show them: "+" lines on green, "−" lines on
// red, a few unchanged lines around each change and a faint "⋯" where
// unchanged lines were left out; rows are built only as they come into
// view. With no rows it shows one quiet line saying the texts match.
class InspectorDiffList final : public QStackedWidget {
    Q_OBJECT
public:
    InspectorDiffList(const QString &identical, QWidget *parent = nullptr);

    void setDiff(const QList<DiffLine> &diff);
    const QList<DiffLine> &diff() const { return m_diff; }
    bool showsIdentical() const;
    QString identicalText() const;
    DiffLineList *lines() const { return m_lines; }

    // The rows for the list: nothing when no line changed, else the changes
    // with three lines of context.
    static QList<DiffLine> changesWithContext(const QList<DiffLine> &lines);
    // The changes of `current` against `earlier`, every line aligned (no
    // line limit), cut to the rows above.
    static QList<DiffLine> compare(const QString &earlier, const QString &current);
    // Texts this long are compared on the thread pool.
    static constexpr int workerLineThreshold = 1000;
    static bool comparesOffMainThread(const QString &earlier, const QString &current);

private:
    QList<DiffLine> m_diff;
    QWidget *m_identical = nullptr;
    ToneLabel *m_identicalText = nullptr;
    DiffLineList *m_lines = nullptr;
};

} // namespace velto
