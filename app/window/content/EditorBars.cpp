#include "app/window/content/EditorBars.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/editor/bars/EditorStatusBar.h"
#include "app/editor/bars/FadesWhileTyping.h"
#include "app/editor/bars/FormatBar.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/targets/SprintController.h"
#include "app/panels/targets/TargetsPopover.h"

#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>


namespace velto {

EditorBars::EditorBars(ProjectModel &model, Preferences &prefs, const Clock &clock,
                       FormatBarPlacement placementDefault, QVBoxLayout &column, QWidget &editor, QWidget &owner)
    : QObject(&owner), m_model(model), m_prefs(prefs), m_default(placementDefault), m_column(column),
      m_editor(editor), m_formatBar(new FormatBar(&owner)),
      m_statusBar(new EditorStatusBar(model, prefs, [this] { return m_counted; }, &owner)),
      m_formatFade(new FadesWhileTyping(*m_formatBar, model, prefs, clock)),
      m_statusFade(new FadesWhileTyping(*m_statusBar, model, prefs, clock))
{
    // Every hover over the editor, the pointer entering, moving or leaving,
    // ends quiet typing.
    m_editor.setAttribute(Qt::WA_Hover);
    m_editor.installEventFilter(this);
    m_formatBar->hide();
    m_statusBar->hide();
    m_column.addWidget(m_statusBar);
    m_column.addWidget(m_formatBar);
    m_prefs.observe(QString::fromLatin1(FormatBarPlacements::key), this, [this] { place(); });
    // The word count follows the edits and the background count, read once
    // per turn of the event loop however many edits that turn brought.
    connect(&model.editTicker(), &EditTicker::tickChanged, this, [this] {
        if (m_statusBar->isVisible())
            refreshStatusSoon();
    });
    // The word count opens the writing targets above itself.
    connect(m_statusBar, &EditorStatusBar::targetsRequested, this, [this] { showTargets(); });
    place();
}

TargetsPopover *EditorBars::targets() const
{
    return m_targets;
}

TargetsPopover *EditorBars::showTargets()
{
    if (m_targets) {
        m_targets->close();
        return nullptr;
    }
    m_targets = new TargetsPopover(m_model, SprintController::shared(), m_statusBar);
    QToolButton *button = m_statusBar->targetsButton();
    m_targets->popUpAbove(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    return m_targets;
}

void EditorBars::showDocument(const std::optional<BinderItem> &item)
{
    m_counted = item && !item->isFolder && !item->isResource ? HeldItems::of({*item}) : HeldItems();
    m_statusBar->forgetTrackedChanges();
    m_formatBarAllowed = item && FormatBarPlacements::showsFor(*item);
    m_statusBar->setVisible(item && !item->isResource);
    if (item)
        m_statusBar->refresh();
    place();
}

void EditorBars::showDocuments(const HeldItems &items)
{
    m_statusBar->forgetTrackedChanges();
    m_formatBarAllowed = false;
    bool allCounted = true;
    for (const BinderItem &item : items) {
        if (item.isFolder || item.isResource) {
            allCounted = false;
            continue;
        }
        m_formatBarAllowed = m_formatBarAllowed || FormatBarPlacements::showsFor(item);
    }
    // A stack holds documents only: its list is shared, not copied.
    if (allCounted) {
        m_counted = items;
    } else {
        QList<BinderItem> counted;
        for (const BinderItem &item : items) {
            if (!item.isFolder && !item.isResource)
                counted.append(item);
        }
        m_counted = HeldItems::of(counted);
    }
    m_statusBar->setVisible(!m_counted.isEmpty());
    // Counted on the next turn, apart from building the stack: a folder of
    // a hundred thousand documents would otherwise do both in one stall.
    if (!m_counted.isEmpty())
        refreshStatusSoon();
    place();
}

void EditorBars::refreshStatusSoon()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            m_statusBar->refresh();
        },
        Qt::QueuedConnection);
}

bool EditorBars::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_editor) {
        const QEvent::Type type = event->type();
        if (type == QEvent::HoverEnter || type == QEvent::HoverMove || type == QEvent::HoverLeave)
            m_model.endQuietTyping();
    }
    return false;
}

void EditorBars::place()
{
    const FormatBarPlacement placement = FormatBarPlacements::current(m_prefs, m_default);
    if (placement != m_placement && placement != FormatBarPlacement::none) {
        // The bar moves to its side of the editor; nothing is rebuilt.
        m_column.removeWidget(m_formatBar);
        const int editorAt = m_column.indexOf(&m_editor);
        m_column.insertWidget(placement == FormatBarPlacement::above ? editorAt : editorAt + 1, m_formatBar);
    }
    m_placement = placement;
    m_formatBar->setVisible(m_formatBarAllowed && placement != FormatBarPlacement::none);
}

} // namespace velto
