#pragma once

#include "app/model/settings/EditorFontMenus.h"

#include <QComboBox>

namespace velto {

class Preferences;

// The family menu of one of the editor's font roles: the system
// monospaced font, the curated families, "Recently Used" and "Other…"
// (the family chooser). It follows the family and recent keys.
class EditorFontMenu final : public QComboBox {
    Q_OBJECT
public:
    EditorFontMenu(Preferences &prefs, EditorFontMenus::Role role, QWidget *parent = nullptr);

    // The tags of the items, "" for the system font (tests).
    QStringList tags() const;
    // What choosing the item with `tag` does.
    void choose(const QString &tag);

private:
    void rebuild();

    Preferences &m_prefs;
    EditorFontMenus::Role m_role;
};

} // namespace velto
