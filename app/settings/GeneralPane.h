#pragma once

#include "app/settings/SettingsEnvironment.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace velto {

// The General pane: the writing style, the interface language, the
// appearance and icon, the binder's rows, the panels' text sizes, narrow
// windows, quick capture, the writing session, reopening at launch and
// backups.
class GeneralPane final : public QWidget {
    Q_OBJECT
public:
    explicit GeneralPane(const SettingsEnvironment &environment, QWidget *parent = nullptr);

    QComboBox *languagePicker() const { return m_language; }
    QPushButton *templateDefaultsButton() const { return m_templateDefaults; }
    QSpinBox *backupKeep() const { return m_keep; }
    // The language handler (the picker runs it; tests call it).
    void chooseLanguage(const QString &code);

signals:
    // The restart question is up (tests).
    void restartAsked();

private:
    QWidget *appearanceRow();
    QWidget *languageRow();
    QWidget *quickCaptureRow();
    QWidget *backupsRow();

    SettingsEnvironment m_environment;
    Preferences &m_prefs;
    QComboBox *m_language = nullptr;
    QPushButton *m_templateDefaults = nullptr;
    QSpinBox *m_keep = nullptr;
};

} // namespace velto
