#pragma once

#include "app/model/assist/AIProvider.h"
#include "app/settings/SettingsEnvironment.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QProgressBar;
class QTimer;
class QToolButton;

namespace velto {

class AssistantRequest;
class AssistantService;
class HelpTip;
class Preferences;
class RewritePromptsEditor;
class SettingsForm;
class SymbolLabel;
class ToneLabel;

// The settings window's Assistant pane: the assistant's switch, the
// provider and what it needs (a command path, a server address, a model,
// an API key in the keyring), the connection test, whether rewrites arrive
// as tracked suggestions, and the rewrite prompts. It holds no rule about
// providers: it writes the settings and keys the request path reads, and
// asks the request path to find commands, list models and test.
class AssistantSettingsPane final : public QWidget {
    Q_OBJECT
public:
    explicit AssistantSettingsPane(const SettingsEnvironment &environment, QWidget *parent = nullptr);
    ~AssistantSettingsPane() override;

    // For tests and the window's rows.
    QPushButton *testButton() const { return m_test; }
    QLabel *testResult() const;
    QComboBox *localModelPicker() const { return m_localModels; }
    QToolButton *refreshModelsButton() const { return m_refreshModels; }
    QLineEdit *keyField(AIProvider provider) const;
    QPushButton *keySaveButton(AIProvider provider) const;
    QPushButton *keyRemoveButton(AIProvider provider) const;
    QLabel *keyNote(AIProvider provider) const;
    QLabel *commandFound(AIProvider agent) const;
    QLabel *commandCaption(AIProvider agent) const;
    HelpTip *commandHelp(AIProvider agent) const;
    HelpTip *providerHelp() const { return m_providerHelp; }
    RewritePromptsEditor *promptsEditor() const { return m_prompts; }
    // The rows of one provider (visible only while it is chosen).
    QList<QWidget *> rowsOf(AIProvider provider) const { return m_providerRows.value(provider); }

    void testConnection();
    void listLocalModels();

private:
    struct KeyLine {
        QLineEdit *field = nullptr;
        QPushButton *save = nullptr;
        QPushButton *remove = nullptr;
        ToneLabel *note = nullptr;      // the caption (API providers) or the keyring warning
        HelpTip *help = nullptr;        // local and custom
        bool stored = false;
        bool saved = false;
        bool refused = false; // the keyring took nothing (none is running)
    };
    struct CommandRow {
        QLineEdit *field = nullptr;
        HelpTip *help = nullptr;
        QWidget *found = nullptr;
        ToneLabel *foundText = nullptr;
        QLabel *caption = nullptr;
        ToneLabel *sandboxed = nullptr;
        std::optional<QString> detected;
    };

    QWidget *keyLine(AIProvider provider, int fieldWidth, bool withCaption, bool withHelp);
    QWidget *commandRow(AIProvider agent);
    QWidget *localModelRow();
    void addProviderRows();
    void followProvider();
    void followEnabled();
    void refreshKey(AIProvider provider);
    void showKeyState(AIProvider provider);
    void detectCommand();
    void showCommand(AIProvider agent);
    void fillLocalModels();
    void showTestResult();

    SettingsEnvironment m_environment;
    Preferences &m_prefs;
    AssistantService &m_service;
    SettingsForm *m_form = nullptr;
    QComboBox *m_provider = nullptr;
    HelpTip *m_providerHelp = nullptr;
    QList<QWidget *> m_enabledRows; // off while the assistant is off
    QHash<AIProvider, QList<QWidget *>> m_providerRows;
    QHash<AIProvider, KeyLine> m_keys;
    QHash<AIProvider, CommandRow> m_commands;
    QComboBox *m_localModels = nullptr;
    QToolButton *m_refreshModels = nullptr;
    QProgressBar *m_listing = nullptr;
    QTimer *m_listDelay = nullptr;
    QStringList m_localModelNames;
    QPointer<AssistantRequest> m_listRequest;
    QPushButton *m_test = nullptr;
    QProgressBar *m_testing = nullptr;
    SymbolLabel *m_testSymbol = nullptr;
    ToneLabel *m_testText = nullptr;
    std::optional<bool> m_testOK;
    QString m_testMessage;
    QPointer<AssistantRequest> m_testRequest;
    RewritePromptsEditor *m_prompts = nullptr;
    quint64 m_detection = 0;
    AIProvider m_shownProvider = AIProvider::claudeApp;
};

} // namespace velto
