/*
 * Fills a combo box with the font choices of one role and turns a pick into a preference change.
 * An activated item goes to choose(), which either records the family through rememberFont() or
 * opens the shared family chooser. rebuild() reads the preferences and refills the menu when the
 * family or recent key changes, so the box mirrors the store and keeps no list of its own.
 */
#include "app/settings/EditorFontMenu.h"

#include "app/model/core/Preferences.h"
#include "app/settings/FontFamilyChooser.h"
#include "app/settings/PreferenceBindings.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

namespace velto {

using namespace EditorFontMenus;

EditorFontMenu::EditorFontMenu(Preferences &prefs, Role role, QWidget *parent)
    : QComboBox(parent), m_prefs(prefs), m_role(role)
{
    setObjectName(familyKey(role));
    setMaximumWidth(260);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QVariant tag = itemData(index);
        // Separators and the heading carry no tag and do nothing; the system font's empty tag is
        // still a valid variant and passes.
        if (tag.isValid())
            choose(tag.toString());
    });
    PreferenceBindings::follow(m_prefs, {familyKey(role), recentKey(role)}, this, [this] { rebuild(); });
}

QStringList EditorFontMenu::tags() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i) {
        if (itemData(i).isValid())
            list.append(itemData(i).toString());
    }
    return list;
}

void EditorFontMenu::choose(const QString &tag)
{
    if (tag != otherFontTag) {
        rememberFont(m_prefs, tag, m_role, curatedFonts(m_role));
        return;
    }
    // The menu keeps the family it shows; the chooser reports picks.
    rebuild();
    // The callback may outlive this menu, so it captures the preferences and the role, not `this`.
    Preferences *prefs = &m_prefs;
    const Role role = m_role;
    FontFamilyChooser::present(currentFontFamily(m_prefs, m_role), m_prefs.get(Prefs::editorFontSize),
                               [prefs, role](const QString &family) {
                                   rememberFont(*prefs, family, role, curatedFonts(role));
                               },
                               this);
}

void EditorFontMenu::rebuild()
{
    const QSignalBlocker block(this);
    clear();
    const QString current = currentFontFamily(m_prefs, m_role);
    int selected = -1;
    for (const MenuItem &item : fontMenu(m_prefs, m_role, curatedFonts(m_role))) {
        switch (item.kind) {
        case MenuItem::Kind::separator:
            insertSeparator(count());
            break;
        case MenuItem::Kind::recentHeading: {
            addItem(item.label);
            // A heading, not a choice.
            if (auto *items = qobject_cast<QStandardItemModel *>(model()))
                items->item(count() - 1)->setEnabled(false);
            break;
        }
        default:
            addItem(item.label, item.tag);
            // The first match wins when a family is listed twice; with no match, -1 leaves nothing
            // selected.
            if (item.kind != MenuItem::Kind::other && item.tag == current && selected < 0)
                selected = count() - 1;
            break;
        }
    }
    setCurrentIndex(selected);
}

} // namespace velto
