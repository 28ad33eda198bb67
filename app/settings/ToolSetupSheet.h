#pragma once

#include "app/settings/SettingsEnvironment.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace velto {

class ToolReportLoader;

// "Set Up External Tools": whether pandoc, pandoc-crossref, Typst and
// Quarto are found and where, why a chosen copy does not work, and how to
// install the missing ones (the Debian packages in one command, the others'
// download pages), or point the program at a copy the writer has. Shown by
// the Compile pane, the compile window and the Compile menu.
class ToolSetupSheet final : public QDialog {
    Q_OBJECT
public:
    ToolSetupSheet(const SettingsEnvironment &environment, QWidget *parent = nullptr);

    ToolReportLoader &loader() const { return *m_loader; }
    QString statusText() const;
    QPushButton *copyCommandButton() const { return m_copyCommand; }
    QPushButton *installToolsButton() const { return m_installTools; }
    QPushButton *copyDiagnosticsButton() const { return m_copyDiagnostics; }
    // The row widget of a tool ("pandoc", …), once the report is in.
    QWidget *toolRow(const QString &name) const;

    // "Install Tools…": the command in a terminal, or copied when none starts.
    void installTools();
    void copyCommand();
    // "Choose Installed Binary…" once a file was chosen.
    void useInstalledBinary(const QString &settingsKey, const QString &path);
    void copyDiagnostics();

signals:
    // The diagnostics text is on the clipboard.
    void diagnosticsCopied();

private:
    void rebuildRows();
    QWidget *installBlock();
    QWidget *makeToolRow(const struct ToolSetupRow &row);

    SettingsEnvironment m_environment;
    ToolReportLoader *m_loader;
    QLabel *m_status;
    QVBoxLayout *m_rows;
    QPushButton *m_copyCommand = nullptr;
    QPushButton *m_installTools = nullptr;
    QPushButton *m_copyDiagnostics = nullptr;
};

} // namespace velto
