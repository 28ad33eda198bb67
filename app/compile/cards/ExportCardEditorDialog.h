#pragma once

#include "app/model/compile/cards/ExportCardSpec.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto {

// The small sheet in which the writer names a new export card or edits
// one: its name, one-line description and icon, and a line that says what
// it applies. What a card does is set in the compile window itself: a new
// card takes the window's current settings, an existing one adopts them on
// "Update with Current Settings". Nothing is stored here: "Add Card" or
// "Save" emits the finished card once; Cancel (or Escape) discards it.
class ExportCardEditorDialog final : public QDialog {
    Q_OBJECT
public:
    ExportCardEditorDialog(const ExportCardSpec &card, bool isNew, const ExportCardSpec &currentSettings,
                           QWidget *parent = nullptr);

    const ExportCardSpec &card() const { return m_card; }
    bool adoptedCurrent() const { return m_adoptedCurrent; }

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *descriptionField() const { return m_description; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *updateButton() const { return m_update; }
    QLabel *summaryLabel() const { return m_summary; }
    const QList<QToolButton *> &iconButtons() const { return m_icons; }

    void adoptCurrentSettings();
    void chooseSymbol(const QString &symbol);

signals:
    void saved(const ExportCardSpec &card);

private:
    void refresh();
    void save();

    ExportCardSpec m_card;
    const bool m_isNew;
    const ExportCardSpec m_currentSettings;
    bool m_adoptedCurrent = false;
    QLineEdit *m_name;
    QLineEdit *m_description;
    QList<QToolButton *> m_icons;
    QLabel *m_summary;
    QPushButton *m_update = nullptr;
    QPushButton *m_save;
};

} // namespace velto
