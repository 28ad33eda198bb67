/*
 * Draws the list of saved searches from the model and redraws it whenever the model publishes
 * "savedSearches". rebuild() is the single place where rows are made: construction, folding and
 * model changes all end there, and it throws the old rows away instead of patching them. Clicks
 * flow outwards as applyRequested, while a removal goes to the model, so the pane keeps no list of
 * its own.
 */
#include "app/binder/CollectionsPane.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/binder/ToolbarIcons.h"
#include "app/panels/PanelStyle.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {
const QString expandedKey = QStringLiteral("binderCollectionsExpanded");
}

CollectionsPane::CollectionsPane(ProjectModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    // Unfolded is the default until a choice has been stored.
    m_expanded = m_model.preferences().boolValue(expandedKey, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    m_header = new QPushButton(this);
    m_header->setFlat(true);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont caption = PanelStyle::font(font(), PanelStyle::TextStyle::caption);
    caption.setWeight(QFont::DemiBold);
    m_header->setFont(caption);
    m_header->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 5px 10px; border: none; }"));
    connect(m_header, &QPushButton::clicked, this, &CollectionsPane::toggleExpanded);
    layout->addWidget(m_header);
    m_rows = new QWidget(this);
    m_rowsLayout = new QVBoxLayout(m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    layout->addWidget(m_rows);
    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"savedSearches")
            rebuild();
    });
    // The connection above reports later changes only, so the first rows are built here.
    rebuild();
}

void CollectionsPane::toggleExpanded()
{
    // The flag is flipped before it is stored and before rebuild(), which reads it to choose the
    // arrow and to decide whether rows are made.
    m_expanded = !m_expanded;
    m_model.preferences().setBool(expandedKey, m_expanded);
    rebuild();
}

void CollectionsPane::rebuild()
{
    const QList<SavedSearch> &searches = m_model.savedSearches();
    setVisible(!searches.isEmpty());
    m_header->setText((m_expanded ? QStringLiteral("▾  ") : QStringLiteral("▸  ")) + tr("Collections"));
    PanelStyle::setForeground(m_header, PanelStyle::secondary(palette()));
    // Rows go later: this may run from inside one of their own menus.
    while (QLayoutItem *item = m_rowsLayout->takeAt(0)) {
        // takeAt() hands over the layout item, which must be deleted here, but the widget still
        // belongs to m_rows. It is hidden at once because deleteLater() leaves it alive until
        // control is back in the event loop.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_rows->setVisible(m_expanded);
    // A folded pane holds no rows at all; unfolding makes them afresh from the model.
    if (!m_expanded)
        return;
    for (const SavedSearch &search : searches) {
        auto *row = new QPushButton(m_rows);
        row->setFlat(true);
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->setIcon(ToolbarIcons::icon(QStringLiteral("magnifyingglass"), PanelStyle::accent(palette()), 14));
        row->setText(fontMetrics().elidedText(search.name, Qt::ElideRight, 200));
        row->setToolTip(search.query);
        row->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 3px 14px; border: none; }"));
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        // The handlers outlive this loop and the model's list may change under them, so each row
        // keeps its own copy of the search.
        const SavedSearch copy = search;
        connect(row, &QPushButton::clicked, this, [this, copy] { emit applyRequested(copy); });
        // exec() blocks in its own event loop and returns null when the menu is dismissed, which
        // never equals the action, so dismissing removes nothing.
        connect(row, &QWidget::customContextMenuRequested, this, [this, row, copy](const QPoint &at) {
            QMenu menu(row);
            QAction *remove = menu.addAction(tr("Remove Collection"));
            if (menu.exec(row->mapToGlobal(at)) == remove)
                m_model.deleteSavedSearch(copy.id);
        });
        m_rowsLayout->addWidget(row);
    }
}

} // namespace velto
