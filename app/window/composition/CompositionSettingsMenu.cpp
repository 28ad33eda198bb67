/*
 * Builds the room's settings menu from the stored preferences and writes choices back to them.
 * Items that need a dialog, a popover or the current document go through the hooks, any of which
 * may be unset. rebuild() runs once at construction and again before each opening, so ticks and
 * enabled states need no updating in between. Submenus and action groups are collected in m_made
 * and deleted by the next rebuild, while the Full Screen action is kept.
 */
#include "app/window/composition/CompositionSettingsMenu.h"

#include "app/model/composition/CompositionPaper.h"
#include "app/model/core/Preferences.h"
#include "app/model/settings/SettingsPane.h"
#include "app/window/state/MenuPreferences.h"

#include <QActionGroup>

namespace velto {

namespace {

namespace CS = CompositionSettings;
namespace MP = MenuPreferences;

QString capitalised(const QString &word)
{
    // Only the first letter changes: "adverbs" becomes "Adverbs". An empty word is returned as it
    // is.
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

QString styleCategoryTitle(const QString &category)
{
    // The stored name has no accent, so capitalising it would give "Cliches".
    if (category == QLatin1String("cliches"))
        return QObject::tr("Clichés");
    return capitalised(category);
}

} // namespace

CompositionSettingsMenu::CompositionSettingsMenu(Preferences &prefs, Hooks hooks, QWidget *parent)
    : QMenu(parent), m_prefs(prefs), m_hooks(std::move(hooks)), m_fullScreen(new QAction(tr("Full Screen"), this))
{
    m_fullScreen->setCheckable(true);
    // Ctrl+Alt+F opens the file manager on some desktops.
    m_fullScreen->setShortcut(QKeySequence(QStringLiteral("Shift+F11")));
    // The shortcut works while the focus is in a widget that holds the action or in one of its
    // children. CompositionView adds the action to itself, which covers the whole room.
    m_fullScreen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The stored value is flipped and the action's own tick ignored, because the tick may be out
    // of date while the menu is closed.
    connect(m_fullScreen, &QAction::triggered, this,
            [this] { CS::setFullScreen(m_prefs, !CS::fullScreen(m_prefs)); });
    connect(this, &QMenu::aboutToShow, this, &CompositionSettingsMenu::rebuild);
    // Filled once now, so that sizeHint() and findItem() have items to work with before the first
    // opening.
    rebuild();
}

QAction *CompositionSettingsMenu::addToggle(QMenu &menu, const QString &title, bool on, std::function<void(bool)> set)
{
    QAction *action = menu.addAction(title);
    action->setCheckable(true);
    action->setChecked(on);
    // Connected after setChecked(), which emits toggled too: the other way round, building the
    // menu would write the settings it has just read.
    connect(action, &QAction::toggled, this, [set = std::move(set)](bool value) { set(value); });
    return action;
}

void CompositionSettingsMenu::rebuild()
{
    // The Full Screen action outlives the rebuilds (its shortcut is the
    // room's); everything else is made again.
    removeAction(m_fullScreen);
    clear();
    // clear() leaves the submenus and groups behind, so without this they would pile up with each
    // opening. The exchange empties the list before the new ones are added.
    qDeleteAll(std::exchange(m_made, {}));
    Preferences &prefs = m_prefs;
    const auto flag = [&prefs](const char *name, bool fallback) {
        return prefs.boolean(CS::key(name)).value_or(fallback);
    };
    // The returned function keeps the name as a bare pointer, so pass only strings that outlive
    // the menu, such as the CS::Keys constants.
    const auto setFlag = [&prefs](const char *name) {
        return [&prefs, name](bool on) { prefs.setBool(CS::key(name), on); };
    };
    const auto choices = [this, &prefs](const QString &title, const QList<CS::Choice> &list, const QString &current,
                                        const char *name) {
        addSection(title);
        // The group makes the items exclusive: ticking one clears the one before.
        auto *group = new QActionGroup(this);
        m_made << group;
        for (const CS::Choice &choice : list) {
            QAction *action = addAction(choice.title);
            action->setCheckable(true);
            action->setChecked(choice.value == current);
            group->addAction(action);
            const QString value = choice.value;
            // triggered comes from the item picked, whereas toggled would also come from the one
            // losing its tick and write the setting a second time.
            connect(action, &QAction::triggered, this, [&prefs, name, value] { prefs.setString(CS::key(name), value); });
        }
    };

    choices(tr("Focus"), CS::focusChoices(), CS::focusMode(prefs), CS::Keys::focusMode);

    QMenu *syntax = submenu(tr("Syntax Highlight"));
    const bool highlighting = MP::posHighlightOn(prefs);
    addToggle(*syntax, tr("Enable Syntax Highlight"), highlighting,
              [&prefs](bool on) { MP::setPosHighlight(prefs, on); });
    syntax->addSeparator();
    for (const QString &posClass : MP::posClasses()) {
        QAction *toggle = addToggle(*syntax, capitalised(posClass), MP::posClassOn(prefs, posClass),
                                    [&prefs, posClass](bool on) { MP::setPosClass(prefs, posClass, on); });
        // With highlighting off the classes keep their ticks but cannot be changed, so the
        // selection is still there when it is turned on again.
        toggle->setEnabled(highlighting);
    }
    addSeparator();

    choices(tr("Appearance"), CS::appearanceChoices(), CS::appearance(prefs), CS::Keys::appearance);
    addSeparator();

    addSection(tr("Paper"));
    auto *papers = new QActionGroup(this);
    m_made << papers;
    const CompositionPaper paper = CompositionPapers::stored(prefs.stringValue(CS::key(CS::Keys::paper)));
    for (const CompositionPaper each : CompositionPapers::all()) {
        QAction *action = addAction(CompositionPapers::title(each));
        action->setCheckable(true);
        action->setChecked(each == paper);
        papers->addAction(action);
        const QString raw = CompositionPapers::rawValue(each);
        connect(action, &QAction::triggered, this, [&prefs, raw] { prefs.setString(CS::key(CS::Keys::paper), raw); });
    }
    addToggle(*this, tr("Paper Grain"), CS::grain(prefs), setFlag(CS::Keys::grain));
    QMenu *picture = submenu(tr("Background Picture"));
    connect(picture->addAction(tr("Choose Picture…")), &QAction::triggered, this, [this] {
        if (m_hooks.chooseBackgroundPicture)
            m_hooks.chooseBackgroundPicture();
    });
    // Frosting and removing make sense only with a picture path stored; otherwise the submenu
    // offers just the choice of one.
    if (!CS::backgroundPath(prefs).isEmpty()) {
        addToggle(*picture, tr("Frosted Glass"), CS::backgroundFrosted(prefs), setFlag(CS::Keys::backgroundFrosted));
        connect(picture->addAction(tr("Remove Picture")), &QAction::triggered, this, [this] {
            if (m_hooks.removeBackgroundPicture)
                m_hooks.removeBackgroundPicture();
        });
    }
    addSeparator();

    addToggle(*this, tr("Typewriter Scrolling"), flag(CS::Keys::typewriterScrolling, false),
              setFlag(CS::Keys::typewriterScrolling));
    QMenu *style = submenu(tr("Style Check"));
    const bool checking = flag(CS::Keys::styleCheck, false);
    addToggle(*style, tr("Enable Style Check"), checking, setFlag(CS::Keys::styleCheck));
    style->addSeparator();
    for (const QString &category : MP::styleCategories()) {
        QAction *toggle = addToggle(*style, styleCategoryTitle(category), MP::styleCategoryOn(prefs, category),
                                    [&prefs, category](bool on) { MP::setStyleCategory(prefs, category, on); });
        toggle->setEnabled(checking);
    }
    style->addSeparator();
    QAction *note = style->addAction(tr("Edit the Custom word list in %1.").arg(SettingsPanes::menuPath(SettingsPane::writing)));
    // A line of information, disabled so that it cannot be picked.
    note->setEnabled(false);

    // Asked on each rebuild, so the three items below fit the document now in the room. Without
    // the hook a default kind is used. An item that is not offered still shows its stored value,
    // greyed out.
    const CS::DocumentKind kind = m_hooks.documentKind ? m_hooks.documentKind() : CS::DocumentKind{};
    addToggle(*this, tr("Hide Markdown Syntax"), flag(CS::Keys::hideMarkup, false), setFlag(CS::Keys::hideMarkup))
        ->setEnabled(CS::offersHideMarkup(kind));
    addToggle(*this, tr("Render Citations"), flag(CS::Keys::renderCitations, false), setFlag(CS::Keys::renderCitations))
        ->setEnabled(CS::offersRenderCitations(kind));
    addToggle(*this, tr("Render Math"), flag(CS::Keys::renderMath, false), setFlag(CS::Keys::renderMath))
        ->setEnabled(CS::offersRenderMath(kind));
    addSeparator();

    // The doubled ampersand shows as a single one; alone it would mark a shortcut letter.
    connect(addAction(tr("Writing Targets && Sprint…")), &QAction::triggered, this, [this] {
        if (m_hooks.showTargets)
            m_hooks.showTargets();
    });
    addSeparator();
    // setChecked() does not emit triggered, so this brings the tick up to date without flipping
    // the setting.
    m_fullScreen->setChecked(CS::fullScreen(prefs));
    addAction(m_fullScreen);
    addSeparator();
    connect(addAction(tr("Larger Text")), &QAction::triggered, this, [&prefs] { CS::largerText(prefs); });
    connect(addAction(tr("Smaller Text")), &QAction::triggered, this, [&prefs] { CS::smallerText(prefs); });
}

QMenu *CompositionSettingsMenu::submenu(const QString &title)
{
    auto *menu = new QMenu(title, this);
    // Noted for deletion by the next rebuild; a submenu left out of the list would stay until the
    // whole menu goes.
    m_made << menu;
    addMenu(menu);
    return menu;
}

// Searches depth first in menu order and returns the first match, or null. A submenu's own title
// is compared before its items. Ampersands are dropped on both sides, so "Writing Targets &
// Sprint…" finds the item written with two.
QAction *CompositionSettingsMenu::findItem(const QString &title) const
{
    const std::function<QAction *(const QMenu &)> search = [&](const QMenu &menu) -> QAction * {
        for (QAction *action : menu.actions()) {
            if (QString(action->text()).remove(u'&') == QString(title).remove(u'&'))
                return action;
            if (action->menu())
                if (QAction *found = search(*action->menu()))
                    return found;
        }
        return nullptr;
    };
    return search(*this);
}

} // namespace velto
