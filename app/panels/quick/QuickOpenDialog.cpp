#include "app/panels/quick/QuickOpenDialog.h"

#include "app/model/colours/NamedColours.h"
#include "app/model/navigation/FuzzyMatch.h"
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
    refill();
}

void QuickOpenDialog::refill()
{
    const QString filter = filterField()->text();
    m_sections = QuickOpenRows::visible(m_all, m_recent, filter);
    const bool dark = PanelStyle::isDark(palette());
    const auto entryOf = [&](const QuickOpenRows::Row &row) {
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
    QList<QuickEntry> entries;
    entries.reserve(m_sections.recent.size() + m_sections.rest.size() + 2);
    if (!m_sections.recent.isEmpty()) {
        entries.append(QuickEntry::header(tr("Recent")));
        for (const auto &row : m_sections.recent)
            entries.append(entryOf(row));
        entries.append(QuickEntry::header(tr("All Documents")));
    }
    for (const auto &row : m_sections.rest)
        entries.append(entryOf(row));
    setEntries(std::move(entries), QuickOpenRows::emptyText(filter));
}

void QuickOpenDialog::activate(int row)
{
    if (row < 0 || row >= m_sections.count())
        return;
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
