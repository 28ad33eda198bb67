#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;

namespace velto {

class Preferences;
class ToneLabel;

// "Writing style:": which preset the editor preferences equal now, or
// "Custom", and the preset's summary; picking a preset applies it.
class WritingPresetRow final : public QWidget {
    Q_OBJECT
public:
    WritingPresetRow(Preferences &prefs, QWidget *parent = nullptr);

    QComboBox *picker() const { return m_picker; }
    QString summaryText() const;

private:
    void refresh();

    Preferences &m_prefs;
    QComboBox *m_picker;
    ToneLabel *m_summary;
};

// "How do you like to write?": the one-time question of a fresh
// installation, a card per preset and "Decide Later".
class WritingPresetChooser final : public QDialog {
    Q_OBJECT
public:
    WritingPresetChooser(Preferences &prefs, QWidget *parent = nullptr);

    // Presents the chooser over `parent` when the question is still open.
    static WritingPresetChooser *askIfNeeded(Preferences &prefs, QWidget *parent);

    QList<QWidget *> cards() const { return m_cards; }

private:
    Preferences &m_prefs;
    QList<QWidget *> m_cards;
};

} // namespace velto
