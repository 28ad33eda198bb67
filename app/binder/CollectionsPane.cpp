#include "app/binder/CollectionsPane.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"

#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {
const QString expandedKey = QStringLiteral("binderCollectionsExpanded");
}

CollectionsPane::CollectionsPane(ProjectModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    m_expanded = m_model.preferences().boolValue(expandedKey, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    m_header = new QToolButton(this);
    m_header->setAutoRaise(true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_header->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    m_header->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 5px 10px; font-weight: 600; }"));
    connect(m_header, &QToolButton::clicked, this, &CollectionsPane::toggleExpanded);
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
    rebuild();
}

void CollectionsPane::toggleExpanded()
{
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
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_rows->setVisible(m_expanded);
    if (!m_expanded)
        return;
    for (const SavedSearch &search : searches) {
        auto *row = new QToolButton(m_rows);
        row->setAutoRaise(true);
        row->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->setIcon(PanelStyle::symbol(QStringLiteral("magnifyingglass"), PanelStyle::accent(palette()), 14));
        row->setText(fontMetrics().elidedText(search.name, Qt::ElideRight, 200));
        row->setToolTip(search.query);
        row->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 3px 14px; }"));
        row->setContextMenuPolicy(Qt::CustomContextMenu);
        const SavedSearch copy = search;
        connect(row, &QToolButton::clicked, this, [this, copy] { emit applyRequested(copy); });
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
