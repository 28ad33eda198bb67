/*
 * Turns a list of diff lines, or two texts to compare, into what a history pane shows. The stack
 * holds two pages built once: a note that the texts match, and the line list. setDiff() picks the
 * page by whether the list is empty, so callers pass the result of compare(), which is empty when
 * nothing changed. comparesOffMainThread() only advises the caller; compare() itself runs on
 * whichever thread calls it.
 */
#include "app/window/inspectors/InspectorDiffList.h"

#include "app/editor/rules/EditorPreferences.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/DiffLineList.h"
#include "app/review/VersionList.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <limits>

namespace velto {

namespace {

DiffLineList::Look inspectorDiffLook()
{
    DiffLineList::Look look;
    look.tintOpacity = 0.12;
    look.colouredMarkers = true;
    look.markerWidth = 10;
    return look;
}

} // namespace

InspectorDiffList::InspectorDiffList(const QString &identical, QWidget *parent) : QStackedWidget(parent)
{
    m_identical = new QWidget(this);
    auto *column = new QVBoxLayout(m_identical);
    column->setContentsMargins(10, 10, 10, 10);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(new SymbolLabel(QStringLiteral("equal.circle"), PanelStyle::Tone::secondary, 14, m_identical),
                   0, Qt::AlignTop);
    m_identicalText = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, m_identical);
    m_identicalText->setText(identical);
    m_identicalText->setWordWrap(true);
    row->addWidget(m_identicalText, 1);
    column->addLayout(row);
    column->addStretch(1);
    addWidget(m_identical);
    m_lines = new DiffLineList(inspectorDiffLook(), this);
    QFont rows = font();
    EditorPreferences::setEditorSize(rows, 12);
    m_lines->setFont(rows);
    m_lines->setContentsMargins(0, 6, 0, 6);
    addWidget(m_lines);
    setCurrentWidget(m_identical);
}

void InspectorDiffList::setDiff(const QList<DiffLine> &diff)
{
    m_diff = diff;
    if (diff.isEmpty()) {
        // The old rows are dropped as well as hidden, so lines() holds none of the previous diff
        // while the note is up.
        m_lines->setRows({});
        setCurrentWidget(m_identical);
        return;
    }
    m_lines->setRows(DiffLineList::lineRows(diff, VersionList::gapText));
    setCurrentWidget(m_lines);
}

bool InspectorDiffList::showsIdentical() const { return currentWidget() == m_identical; }
QString InspectorDiffList::identicalText() const { return m_identicalText->text(); }

QList<DiffLine> InspectorDiffList::changesWithContext(const QList<DiffLine> &lines)
{
    return VersionList::changesWithContext(lines, 3);
}

QList<DiffLine> InspectorDiffList::compare(const QString &earlier, const QString &current)
{
    // The largest int stands for no line limit, so the cost grows with the texts; this is why long
    // ones belong on a worker.
    return changesWithContext(TextDiff::lines(earlier, current, std::numeric_limits<int>::max()));
}

bool InspectorDiffList::comparesOffMainThread(const QString &earlier, const QString &current)
{
    const auto lineCount = [](const QString &text) {
        // Counting starts at 1 because the last line has no break after it: 999 line feeds make
        // 1000 lines, which is not above the threshold, and 1000 make 1001, which is.
        qsizetype lines = 1;
        for (const QChar c : text)
            if (c == u'\n' || c == u'\r')
                ++lines;
        return lines;
    };
    return lineCount(earlier) > workerLineThreshold || lineCount(current) > workerLineThreshold;
}

} // namespace velto
