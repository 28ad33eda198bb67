#include "app/editor/bars/EditorStatusBar.h"

#include "app/editor/bars/StatusBarTexts.h"
#include "app/editor/bars/ZoomControl.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace velto {

namespace EP = EditorPreferences;

EditorStatusBar::EditorStatusBar(ProjectModel &model, Preferences &preferences, CountedItems counted, QWidget *parent)
    : QWidget(parent), m_model(model), m_preferences(preferences), m_counted(std::move(counted))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(5);
    m_switch = new CompactSwitch(tr("Suggesting"), this);
    m_mode = new QLabel(this);
    m_mode->setToolTip(tr("Suggesting records your edits as reviewable insertions and deletions; Editing writes "
                          "straight into the text."));
    row->addWidget(m_switch);
    row->addWidget(m_mode);

    m_markup = new QToolButton(this);
    m_markup->setAutoRaise(true);
    m_markup->setPopupMode(QToolButton::InstantPopup);
    m_markup->setIcon(QIcon::fromTheme(QStringLiteral("view-visible")));
    m_markup->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_markup->setToolTip(tr("How much of each tracked change to show in the editor: Full Markup (the raw {++ ++} / "
                            "{-- --} codes, coloured by author, nothing hidden), Simple Markup (final text with "
                            "insertions still marked and a margin change bar), or No Markup (clean, as if accepted)."));
    auto *menu = new QMenu(m_markup);
    auto *group = new QActionGroup(menu);
    for (const EP::MarkupMode mode : {EP::MarkupMode::full, EP::MarkupMode::simple, EP::MarkupMode::clean}) {
        QAction *action = menu->addAction(EP::title(mode));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, mode] { m_preferences.setString(QString::fromLatin1(EP::Keys::markupMode), EP::rawValue(mode)); });
    }
    m_markup->setMenu(menu);
    row->addWidget(m_markup);
    row->addStretch(1);

    m_targets = new QToolButton(this);
    m_targets->setAutoRaise(true);
    m_targets->setToolTip(tr("Writing targets — set goals for this document, the draft and today's session"));
    row->addWidget(m_targets);
    row->addStretch(1);
    m_zoom = new ZoomControl(m_preferences, this);
    row->addWidget(m_zoom);

    connect(m_switch, &CompactSwitch::toggled, this, [this](bool on) {
        m_model.setTrackingChanges(on);
        refresh();
    });
    connect(m_targets, &QToolButton::clicked, this, &EditorStatusBar::targetsRequested);
    connect(&m_model, &ProjectModel::published, this, &EditorStatusBar::refresh);
    connect(&m_preferences, &Preferences::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1String(EP::Keys::markupMode))
            refresh();
    });
    refresh();
}

qint64 EditorStatusBar::wordTotal() const
{
    qint64 total = 0;
    for (const QUuid &id : m_counted())
        total += m_model.cachedWordCount(id).value_or(0);
    return total;
}

QString EditorStatusBar::wordLabel() const
{
    const qint64 words = wordTotal();
    QString label = StatusBarTexts::wordText(words);
    if (words >= 1)
        label += QStringLiteral(" · ") + StatusBarTexts::readingTimeText(words);
    return label;
}

bool EditorStatusBar::showsMarkupMenu() const
{
    // The tracked changes of the counted documents are not cached per edit in
    // the model yet; the menu shows while suggesting.
    return m_model.isTrackingChanges();
}

void EditorStatusBar::refresh()
{
    const bool suggesting = m_model.isTrackingChanges();
    m_switch->setOn(suggesting);
    m_mode->setText(StatusBarTexts::modeText(suggesting));
    m_mode->setForegroundRole(suggesting ? QPalette::Highlight : QPalette::PlaceholderText);
    const EP::MarkupMode mode = EP::markupModeSetting(m_preferences);
    m_markup->setText(EP::shortTitle(mode));
    const QList<QAction *> actions = m_markup->menu()->actions();
    const int index = mode == EP::MarkupMode::full ? 0 : mode == EP::MarkupMode::simple ? 1 : 2;
    if (index < actions.size())
        actions.at(index)->setChecked(true);
    m_markup->setVisible(showsMarkupMenu());
    m_targets->setText(wordLabel());
}

} // namespace velto
