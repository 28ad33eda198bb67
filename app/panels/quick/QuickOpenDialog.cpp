/*
 * Quick open works on rows loaded once in the constructor; each refill picks the visible ones for
 * the current filter text. The result stays in m_sections, so the row number that activate
 * receives indexes the same sequence the list draws. Entries are built on demand by a callback,
 * which turns list positions into row numbers by leaving out the headers.
 */
#include "app/panels/quick/QuickOpenDialog.h"

#include "app/model/colours/NamedColours.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"

#include <QLineEdit>
#include <QTimer>

namespace velto {

QuickOpenDialog::QuickOpenDialog(ProjectModel &model, QWidget *parent)
    : QuickListDialog(tr("Open a document\u2026"), QSize(460, 400), parent), m_model(&model)
{
    setWindowTitle(tr("Quick Open"));
    m_all = QuickOpenRows::load(model.root());
    m_recent = QuickOpenRows::recentRows(m_all, model.recentItems());
    // Has to come after m_all and m_recent are filled, because it reads both.
    refill();
}

void QuickOpenDialog::refill()
{
    const QString filter = filterField()->text();
    m_sections = QuickOpenRows::visible(m_all, m_recent, filter);
    // Under the headers when there are recent rows: "Recent" at 0, then
    // "All Documents" after them.
    const qsizetype recent = m_sections.recent.size();
    QuickEntrySource source;
    source.count = m_sections.count() + (recent > 0 ? 2 : 0);
    if (recent > 0)
        source.headers = {0, recent + 1};
    source.rowLines = 1;
    // The callback runs after refill has returned, so it holds its own copies of the sections and
    // the filter.
    source.entryAt = [sections = m_sections, filter, recent, dark = PanelStyle::isDark(palette())](qsizetype position) {
        if (recent > 0 && (position == 0 || position == recent + 1))
            return QuickEntry::header(position == 0 ? tr("Recent") : tr("All Documents"));
        // With 2 recent rows the headers sit at positions 0 and 3: positions 1 and 2 give rows 0
        // and 1, and position 4 gives row 2. Without recent rows, position and row are equal.
        const QuickOpenRows::Row &row =
            sections.at(recent > 0 ? (position <= recent ? position - 1 : position - 2) : position);
        QuickEntry entry;
        entry.title = row.shownTitle();
        entry.fuzzyFilter = filter;
        entry.detail = row.path;
        entry.detailElidesHead = true;
        entry.symbol = QStringLiteral("doc.text");
        if (const auto colour = NamedColours::labelColour(row.label))
            entry.symbolColor = QColor::fromRgb(colour->rgb(dark));
        return entry;
    };
    setSource(std::move(source), QuickOpenRows::emptyText(filter));
}

void QuickOpenDialog::activate(int row)
{
    if (row < 0 || row >= m_sections.count())
        return;
    // Only the id and a guarded model pointer go into the delayed call, so it needs nothing from
    // the sheet.
    const QUuid id = m_sections.at(row).id;
    accept();
    // After the sheet has closed, so the editor that shows the document
    // gets the keyboard back.
    QTimer::singleShot(0, m_model.data(), [model = m_model, id] {
        if (!model)
            return;
        model->setEditorSelection({id});
        model->revealSelectionInBinder();
    });
}

QDialog *QuickOpenDialog::create(ProjectModel &model, QWidget *window)
{
    return new QuickOpenDialog(model, window);
}

} // namespace velto
