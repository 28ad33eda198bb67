#pragma once

#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QAbstractButton;
class QComboBox;

namespace velto {

class ChoiceGroup;
class EditorFontMenu;
class HelpTip;

// The Editor pane: the text and monospace fonts, the format bar, the line
// length and spacing; how Markdown is drawn while typing; and the editor's
// display and behaviour choices. Every row writes its key at once and the
// editors follow it.
class EditorPane final : public QWidget {
    Q_OBJECT
public:
    explicit EditorPane(const SettingsEnvironment &environment, QWidget *parent = nullptr);

    EditorFontMenu *textFontMenu() const { return m_textFont; }
    EditorFontMenu *monoFontMenu() const { return m_monoFont; }
    ChoiceGroup *formatBar() const { return m_formatBar; }
    HelpTip *revealHelp() const { return m_revealHelp; }
    QAbstractButton *swatch(const QString &name) const;
    QAbstractButton *spanStylesButton() const { return m_spanStyles; }

    // The help of the reveal menu for a stored "markupReveal" value.
    static QString revealModeHelp(const QString &raw);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildFontsAndLayout(class SettingsForm *form);
    void buildRendering(SettingsForm *form);
    void buildBehaviour(SettingsForm *form);
    QWidget *highlightSwatches(QWidget *parent);

    SettingsEnvironment m_environment;
    Preferences &m_prefs;
    EditorFontMenu *m_textFont = nullptr;
    EditorFontMenu *m_monoFont = nullptr;
    ChoiceGroup *m_formatBar = nullptr;
    HelpTip *m_revealHelp = nullptr;
    QAbstractButton *m_spanStyles = nullptr;
    QList<QAbstractButton *> m_swatches;
};

} // namespace velto
