/*
 * Builds the settings page of the writing assistant and keeps it in step with the preferences, the
 * stored keys and the assistant service. Rows for the providers are all made once, and
 * followProvider() shows those of the chosen one. Keys, commands, model lists and the connection
 * test are asked for asynchronously; each answer is kept in a member first and then drawn by a
 * show or fill method, which can be run again at any time. The callbacks hold a QPointer to the
 * pane, as it may be closed before the answer comes. The widgets have to exist before the
 * preferences are followed, since the handlers write to them.
 */
#include "app/settings/AssistantSettingsPane.h"

#include "VeltoCore/text/html/MarkdownHTML.h"
#include "app/model/assist/AssistantSecrets.h"
#include "app/model/assist/AssistantService.h"
#include "app/model/core/Preferences.h"
#include "app/model/settings/AssistantSettingsTexts.h"
#include "app/panels/HelpTip.h"
#include "app/panels/PanelWidgets.h"
#include "app/settings/PreferenceBindings.h"
#include "app/settings/RewritePromptsEditor.h"
#include "app/settings/SettingsForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace velto {

namespace PB = PreferenceBindings;
namespace Texts = AssistantSettingsTexts;

namespace {

constexpr int captionWidth = 420;

// A range of 0 to 0 is Qt's busy look, with no progress to count. It starts hidden, and the caller
// shows it while something is running.
QProgressBar *busyIndicator(QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(40, 8);
    bar->hide();
    return bar;
}

// A caption whose `code` spans show in code style.
QLabel *richCaption(QWidget *parent)
{
    // Rich text is on, so what is set here has to be HTML already; showCommand() passes its
    // caption through withCode() first.
    auto *label = new WrappedText(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, captionWidth, parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

QString withCode(const QString &text) { return MarkdownHTML::inlineHTML(text); }

// The default branch stands for Claude. addProviderRows() asks only for claude, openAI and gemini;
// any other provider would be given Claude's model preference, so a new one needs its own case.
const StringPreference &modelPreference(AIProvider provider)
{
    switch (provider) {
    case AIProvider::openAI:
        return Prefs::aiOpenAIModel;
    case AIProvider::gemini:
        return Prefs::aiGeminiModel;
    default:
        return Prefs::aiClaudeModel;
    }
}

} // namespace

// The preferences pointer is dereferenced without a test and must be set; the assistant may be
// null, and the shared service is used then. Both are kept as references and must outlive the
// pane.
AssistantSettingsPane::AssistantSettingsPane(const SettingsEnvironment &environment, QWidget *parent)
    : QWidget(parent), m_environment(environment), m_prefs(*environment.preferences),
      m_service(environment.assistant ? *environment.assistant : AssistantService::shared())
{
    // Older versions stored the usual Ollama address as the default; the
    // default is now no address at all.
    if (m_prefs.get(Prefs::aiLocalEndpoint) == Texts::formerLocalEndpoint)
        m_prefs.set(Prefs::aiLocalEndpoint, QString());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_form = new SettingsForm(this);
    layout->addWidget(m_form);

    QCheckBox *enabled = PB::checkBox(m_prefs, Prefs::aiEnabled, tr("Enable writing assistant"), m_form);
    m_form->addRow(tr("Assistant:"), SettingsForm::lineOf({enabled, new HelpTip(Texts::enableHelp(), m_form)}));
    m_form->addDivider();

    PB::Choices<QString> providers;
    // Pairs the title shown in the menu with the raw value that stands for the provider in the
    // preference.
    for (const AIProvider provider : AIProviders::all())
        providers.append({AIProviders::title(provider), AIProviders::rawValue(provider)});
    m_provider = PB::menu(m_prefs, Prefs::aiProvider, providers, m_form);
    m_provider->setFixedWidth(300);
    // Empty for now; followProvider() sets the text that fits the chosen provider.
    m_providerHelp = new HelpTip(QString(), m_form);
    // The contents gathered in m_enabledRows are greyed out by followEnabled(). The row with the
    // enabling check box is not among them, or the assistant could not be switched on again.
    m_enabledRows.append(m_form->addRow(tr("Provider:"), SettingsForm::lineOf({m_provider, m_providerHelp})));
    m_form->addDivider();

    addProviderRows();
    m_form->addDivider();

    auto *connection = SettingsForm::column(4);
    auto *testLine = SettingsForm::line(8);
    m_test = new QPushButton(tr("Test Connection"), m_form);
    m_test->setObjectName(QStringLiteral("testAssistantConnection"));
    connect(m_test, &QPushButton::clicked, this, &AssistantSettingsPane::testConnection);
    m_testing = busyIndicator(m_form);
    // The symbol and the text beside it begin in the look of a success, but showTestResult() at
    // the end of the constructor hides both until a test has a result.
    m_testSymbol = new SymbolLabel(QStringLiteral("checkmark.circle"), PanelStyle::Tone::green, 14, m_form);
    m_testText = new ToneLabel(PanelStyle::Tone::green, PanelStyle::TextStyle::caption, m_form);
    m_testText->setObjectName(QStringLiteral("assistantTestResult"));
    m_testText->setWordWrap(true);
    testLine->addWidget(m_test, 0, Qt::AlignVCenter);
    testLine->addWidget(m_testing, 0, Qt::AlignVCenter);
    testLine->addWidget(m_testSymbol, 0, Qt::AlignVCenter);
    testLine->addWidget(m_testText, 0, Qt::AlignVCenter);
    testLine->addWidget(new HelpTip(Texts::connectionHelp(), m_form), 0, Qt::AlignVCenter);
    testLine->addStretch(1);
    connection->addLayout(testLine);
    m_enabledRows.append(m_form->addRow(tr("Connection:"), connection));
    m_form->addDivider();

    QCheckBox *suggests =
        PB::checkBox(m_prefs, Prefs::assistantSuggestsByDefault, tr("Propose edits as tracked suggestions"), m_form);
    suggests->setToolTip(Texts::rewritesTip());
    auto *rewrites = new QWidget(m_form);
    rewrites->setLayout(SettingsForm::lineOf({suggests}));
    m_form->addRow(tr("Rewrites:"), rewrites);
    m_enabledRows.append(rewrites);
    m_form->addDivider();

    m_prompts = new RewritePromptsEditor(m_prefs, m_form);
    m_form->addRow(tr("Rewrite prompts:"), m_prompts);
    m_enabledRows.append(m_prompts);
    m_form->finish();

    m_listDelay = new QTimer(this);
    // Each start() begins the wait anew, so changes of the server address less than 400 ms apart
    // lead to one listing, 400 ms after the last of them.
    m_listDelay->setSingleShot(true);
    m_listDelay->setInterval(400);
    connect(m_listDelay, &QTimer::timeout, this, &AssistantSettingsPane::listLocalModels);

    PB::follow(m_prefs, {Prefs::aiEnabled.key()}, this, [this] { followEnabled(); });
    // Set before followProvider() can run, so that its first run does not take the stored provider
    // for a change and clear the key fields.
    m_shownProvider = AIProviders::current(m_prefs);
    PB::follow(m_prefs, {Prefs::aiProvider.key()}, this, [this] { followProvider(); });
    // Either path starts the search, but detectCommand() looks only for the command of the current
    // provider.
    PB::follow(m_prefs, {Prefs::aiClaudeCodePath.key(), Prefs::aiCodexPath.key()}, this, [this] { detectCommand(); });
    // With another provider chosen nothing is asked of the server; followProvider() lists the
    // models once the local one is picked.
    m_prefs.observe(Prefs::aiLocalEndpoint.key(), this, [this] {
        if (AIProviders::current(m_prefs) == AIProvider::local)
            m_listDelay->start();
    });
    m_prefs.observe(Prefs::aiLocalModel.key(), this, [this] { fillLocalModels(); });
    // The signal names a keyring account, so it is matched back to the provider it belongs to.
    // This keeps the key state right when a key is changed somewhere other than in this pane.
    connect(&m_service.secrets(), &AssistantSecrets::changed, this, [this](const QString &account) {
        for (const AIProvider provider : AIProviders::all()) {
            if (AIProviders::keyringAccount(provider) == account)
                refreshKey(provider);
        }
    });
    // Asks for the state of every key line, including those of providers not shown now.
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
        refreshKey(it.key());
    showTestResult();
}

AssistantSettingsPane::~AssistantSettingsPane() = default;

QLabel *AssistantSettingsPane::testResult() const { return m_testText; }

// Key lines exist for local, custom, claude, openAI and gemini, the providers addProviderRows()
// makes one for. Any other provider yields the field of a default KeyLine.
QLineEdit *AssistantSettingsPane::keyField(AIProvider provider) const { return m_keys.value(provider).field; }

QPushButton *AssistantSettingsPane::keySaveButton(AIProvider provider) const { return m_keys.value(provider).save; }

QPushButton *AssistantSettingsPane::keyRemoveButton(AIProvider provider) const
{
    return m_keys.value(provider).remove;
}

QLabel *AssistantSettingsPane::keyNote(AIProvider provider) const { return m_keys.value(provider).note; }

// Only claudeCode and codexCLI have a command row.
QLabel *AssistantSettingsPane::commandFound(AIProvider agent) const { return m_commands.value(agent).foundText; }

QLabel *AssistantSettingsPane::commandCaption(AIProvider agent) const { return m_commands.value(agent).caption; }

HelpTip *AssistantSettingsPane::commandHelp(AIProvider agent) const { return m_commands.value(agent).help; }

// Adds the rows of all providers, one after another, whichever is chosen. Switching then only
// changes what is visible, and the fields need not be built again.
void AssistantSettingsPane::addProviderRows()
{
    // Remembers the content widget under its provider, because the form shows and hides a row by
    // its content.
    const auto row = [this](AIProvider provider, const QString &label, QWidget *content) {
        m_form->addRow(label, content);
        m_providerRows[provider].append(content);
    };
    // Puts a layout into a widget of its own, since row() needs a widget to remember. The margins
    // are removed so that the line sits flush with rows made of a single widget.
    const auto rowOf = [this, row](AIProvider provider, const QString &label, QLayout *content) {
        auto *holder = new QWidget(m_form);
        content->setContentsMargins(0, 0, 0, 0);
        holder->setLayout(content);
        row(provider, label, holder);
    };

    auto *howItWorks = new WrappedText(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, captionWidth, m_form);
    howItWorks->setText(Texts::claudeAppHowItWorks());
    row(AIProvider::claudeApp, tr("How it works:"), howItWorks);

    row(AIProvider::claudeCode, tr("Claude command:"), commandRow(AIProvider::claudeCode));
    row(AIProvider::codexCLI, tr("Codex command:"), commandRow(AIProvider::codexCLI));

    QLineEdit *server = PB::textField(m_prefs, Prefs::aiLocalEndpoint, m_form);
    server->setFixedWidth(340);
    rowOf(AIProvider::local, tr("Server URL:"), SettingsForm::lineOf({server, new HelpTip(Texts::localURLHelp(), m_form)}));
    row(AIProvider::local, tr("Model:"), localModelRow());
    // The local and custom servers explain their key in a help tip. The three providers in the
    // loop below get a caption under the field instead.
    row(AIProvider::local, tr("API Key:"), keyLine(AIProvider::local, 210, false, true));

    QLineEdit *apiURL = PB::textField(m_prefs, Prefs::aiCustomEndpoint, m_form);
    apiURL->setFixedWidth(280);
    rowOf(AIProvider::custom, tr("API URL:"), SettingsForm::lineOf({apiURL, new HelpTip(Texts::customURLHelp(), m_form)}));
    QLineEdit *customModel = PB::textField(m_prefs, Prefs::aiCustomModel, m_form);
    customModel->setFixedWidth(280);
    rowOf(AIProvider::custom, tr("Model:"),
          SettingsForm::lineOf({customModel, new HelpTip(Texts::customModelHelp(), m_form)}));
    row(AIProvider::custom, tr("API Key:"), keyLine(AIProvider::custom, 210, false, true));

    for (const AIProvider provider : {AIProvider::claude, AIProvider::openAI, AIProvider::gemini}) {
        row(provider, tr("API key:"), keyLine(provider, 260, true, false));
        QLineEdit *model = PB::textField(m_prefs, modelPreference(provider), m_form);
        model->setFixedWidth(260);
        row(provider, tr("Model:"), model);
    }
}

// Builds one key field with its buttons and note, and files it in m_keys. withCaption sets only
// whether the note is visible at first; from the first showKeyState() on, the provider and the
// state of the key decide that.
QWidget *AssistantSettingsPane::keyLine(AIProvider provider, int fieldWidth, bool withCaption, bool withHelp)
{
    auto *holder = new QWidget(m_form);
    auto *column = SettingsForm::column(4);
    holder->setLayout(column);
    auto *line = SettingsForm::line(6);
    KeyLine key;
    key.field = new QLineEdit(holder);
    key.field->setObjectName(AIProviders::rawValue(provider) + QStringLiteral("APIKey"));
    key.field->setEchoMode(QLineEdit::Password);
    key.field->setFixedWidth(fieldWidth);
    key.field->setPlaceholderText(Texts::apiKeyPlaceholder(provider));
    key.save = new QPushButton(tr("Save"), holder);
    // Nothing is typed yet. The textChanged handler enables the button as soon as the field holds
    // text.
    key.save->setEnabled(false);
    key.remove = new QPushButton(tr("Remove"), holder);
    QFont small = key.remove->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    key.remove->setFont(small);
    key.remove->hide();
    line->addWidget(key.field, 0, Qt::AlignVCenter);
    line->addWidget(key.save, 0, Qt::AlignVCenter);
    line->addWidget(key.remove, 0, Qt::AlignVCenter);
    // Without a help tip key.help is left as KeyLine made it, and showKeyState() tests it before
    // use.
    if (withHelp) {
        key.help = new HelpTip(QString(), holder);
        line->addWidget(key.help, 0, Qt::AlignVCenter);
    }
    line->addStretch(1);
    column->addLayout(line);
    key.note = new WrappedText(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, captionWidth, holder);
    key.note->setVisible(withCaption);
    column->addWidget(key.note);
    // The table holds a copy, and the handlers below look it up by provider each time. A reference
    // to the local variable would dangle once this method returns.
    m_keys.insert(provider, key);

    // Any edit takes back "Saved" and the note about the keyring, since both speak of the text
    // that was there before.
    connect(key.field, &QLineEdit::textChanged, this, [this, provider](const QString &text) {
        KeyLine &line = m_keys[provider];
        line.saved = false;
        line.refused = false;
        line.save->setEnabled(!text.isEmpty());
        showKeyState(provider);
    });
    connect(key.save, &QPushButton::clicked, this, [this, provider] {
        KeyLine &line = m_keys[provider];
        const QString typed = line.field->text();
        // "Saved" shows at once, before the keyring has answered; the callback takes it back if
        // the write failed. An empty text never counts as saved.
        line.saved = !typed.isEmpty();
        showKeyState(provider);
        QPointer<AssistantSettingsPane> self(this);
        // On success there is nothing left to do here. Whether a key is stored is set by
        // refreshKey() alone, from what the keyring says.
        m_service.secrets().write(AIProviders::keyringAccount(provider), typed, this, [self, provider](bool stored) {
            if (!self || stored)
                return;
            // Without a keyring nothing was kept: the writer is told so.
            KeyLine &failed = self->m_keys[provider];
            failed.saved = false;
            failed.refused = true;
            self->showKeyState(provider);
        });
    });
    connect(key.remove, &QPushButton::clicked, this, [this, provider] {
        KeyLine &line = m_keys[provider];
        // Writes an empty text in place of the key. The Remove button does not vanish here,
        // because the stored flag is left alone until refreshKey() reads the account again.
        m_service.secrets().write(AIProviders::keyringAccount(provider), QString(), this);
        // Clearing a field that held text also runs the textChanged handler above, which disables
        // Save.
        line.field->clear();
        line.saved = false;
        showKeyState(provider);
    });
    return holder;
}

// Asks the keyring whether a key is there. Only that fact is kept: the key itself is neither shown
// in the field nor stored in the pane.
void AssistantSettingsPane::refreshKey(AIProvider provider)
{
    QPointer<AssistantSettingsPane> self(this);
    m_service.secrets().read(AIProviders::keyringAccount(provider), this, [self, provider](std::optional<QString> key) {
        // The second test matters because operator[] would add an empty line for a provider that
        // has none. This happens in practice only for a changed account of such a provider.
        if (!self || !self->m_keys.contains(provider))
            return;
        self->m_keys[provider].stored = key.has_value();
        self->showKeyState(provider);
    });
}

// Draws the saved, stored and refused flags of one key line. A refusal comes first, so its orange
// note replaces the caption; next comes the usual caption for providers that require a key; for
// the rest the note is hidden.
void AssistantSettingsPane::showKeyState(AIProvider provider)
{
    KeyLine &key = m_keys[provider];
    key.save->setText(key.saved ? tr("Saved") : tr("Save"));
    key.remove->setVisible(key.stored);
    const bool captioned = AIProviders::requiresKey(provider);
    if (key.refused) {
        key.note->setTone(PanelStyle::Tone::orange);
        key.note->setText(Texts::keyringUnavailable());
        key.note->show();
    } else if (captioned) {
        key.note->setTone(PanelStyle::Tone::secondary);
        key.note->setText(Texts::apiKeyCaption(provider, key.stored));
        key.note->show();
    } else {
        key.note->hide();
    }
    // Only the local and custom lines are built with a help tip, so one comparison is enough to
    // choose the text.
    if (key.help)
        key.help->setText(provider == AIProvider::local ? Texts::localKeyHelp(key.stored) : Texts::customKeyHelp(key.stored));
}

// Builds the row for one command-line agent: the path field, the "Found" mark, the caption and the
// line about sandboxing. The path is bound to the agent's own preference, so editing it leads back
// to detectCommand().
QWidget *AssistantSettingsPane::commandRow(AIProvider agent)
{
    auto *holder = new QWidget(m_form);
    auto *column = SettingsForm::column(4);
    holder->setLayout(column);
    CommandRow command;
    command.field = PB::textField(m_prefs, agent == AIProvider::codexCLI ? Prefs::aiCodexPath : Prefs::aiClaudeCodePath,
                                  holder);
    command.field->setFixedWidth(260);
    command.help = new HelpTip(QString(), holder);
    // Holds the symbol and the word together, so showCommand() can show or hide both with one
    // call.
    command.found = new QWidget(holder);
    auto *found = SettingsForm::line(4);
    command.found->setLayout(found);
    found->addWidget(new SymbolLabel(QStringLiteral("checkmark.circle"), PanelStyle::Tone::green, 12, command.found));
    command.foundText = new ToneLabel(PanelStyle::Tone::green, PanelStyle::TextStyle::caption, command.found);
    command.foundText->setText(tr("Found"));
    found->addWidget(command.foundText);
    command.found->hide();
    auto *line = SettingsForm::line(8);
    line->addWidget(command.field, 0, Qt::AlignVCenter);
    line->addWidget(command.help, 0, Qt::AlignVCenter);
    line->addWidget(command.found, 0, Qt::AlignVCenter);
    line->addStretch(1);
    column->addLayout(line);
    command.caption = richCaption(holder);
    column->addWidget(command.caption);
    command.sandboxed = new WrappedText(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption, captionWidth, holder);
    command.sandboxed->setText(Texts::sandboxedCommandLine(agent));
    // Decided once, when the row is built; nothing in this pane changes it later.
    command.sandboxed->setVisible(m_service.agentEnvironment().sandboxed);
    column->addWidget(command.sandboxed);
    // Has to come before showCommand(), which takes the row from m_commands and would otherwise
    // add an empty one and write through its pointers.
    m_commands.insert(agent, command);
    showCommand(agent);
    return holder;
}

// Looks for the command of the current provider and does nothing when that is not an agent.
void AssistantSettingsPane::detectCommand()
{
    const AIProvider provider = AIProviders::current(m_prefs);
    if (!AIProviders::isAgent(provider))
        return;
    // Numbers the searches so that only the latest may report. If search 3 is still running when a
    // changed path starts search 4, the answer to 3 finds m_detection at 4 and is dropped, even if
    // it arrives last.
    const quint64 detection = ++m_detection;
    QPointer<AssistantSettingsPane> self(this);
    m_service.locateCommand(provider, this, [self, detection, provider](std::optional<QString> path) {
        if (!self || detection != self->m_detection)
            return;
        // An empty answer is stored too, so a command found earlier loses its mark when the new
        // path leads nowhere.
        self->m_commands[provider].detected = path;
        self->showCommand(provider);
    });
}

// Draws the last search result for one agent. Before any search has answered, it shows the texts
// for a command that was not found.
void AssistantSettingsPane::showCommand(AIProvider agent)
{
    CommandRow &command = m_commands[agent];
    const bool detected = command.detected.has_value();
    command.found->setVisible(detected);
    command.help->setText(Texts::commandHelp(agent, detected, command.detected.value_or(QString())));
    command.caption->setText(withCode(Texts::commandCaption(agent, detected)));
}

QWidget *AssistantSettingsPane::localModelRow()
{
    auto *holder = new QWidget(m_form);
    auto *line = SettingsForm::line(6);
    holder->setLayout(line);
    m_localModels = new QComboBox(holder);
    m_localModels->setObjectName(Prefs::aiLocalModel.key());
    m_localModels->setFixedWidth(280);
    // activated comes only from the writer's own choice, not from setCurrentIndex(), so filling
    // the list does not write the preference.
    connect(m_localModels, &QComboBox::activated, this, [this](int index) {
        const QVariant name = m_localModels->itemData(index);
        // The "No models found" entry carries no data and is passed over here, so its title can
        // never be stored as a model name.
        if (name.isValid())
            m_prefs.set(Prefs::aiLocalModel, name.toString());
    });
    m_refreshModels = new QToolButton(holder);
    m_refreshModels->setObjectName(QStringLiteral("refreshLocalModels"));
    m_refreshModels->setAutoRaise(true);
    m_refreshModels->setIcon(PanelStyle::symbol(QStringLiteral("arrow.clockwise"),
                                                PanelStyle::color(palette(), PanelStyle::Tone::secondary)));
    m_refreshModels->setToolTip(tr("List the models the server offers"));
    connect(m_refreshModels, &QToolButton::clicked, this, &AssistantSettingsPane::listLocalModels);
    m_listing = busyIndicator(holder);
    line->addWidget(m_localModels, 0, Qt::AlignVCenter);
    line->addWidget(m_refreshModels, 0, Qt::AlignVCenter);
    line->addWidget(m_listing, 0, Qt::AlignVCenter);
    line->addWidget(new HelpTip(Texts::localModelHelp(), holder), 0, Qt::AlignVCenter);
    line->addStretch(1);
    // No list has arrived yet, so this shows the stored model and "No models found", with the box
    // disabled.
    fillLocalModels();
    return holder;
}

// Rebuilds the box from m_localModelNames and the stored choice. With "abc" stored and a server
// offering "def" and "ghi", the entries are abc, def, ghi, and abc is selected; if the server
// offers abc as well, it appears once, in its place in the list.
void AssistantSettingsPane::fillLocalModels()
{
    const QSignalBlocker block(m_localModels);
    m_localModels->clear();
    const QString stored = m_prefs.get(Prefs::aiLocalModel);
    // The current choice always shows, listed or not.
    if (!m_localModelNames.contains(stored))
        m_localModels->addItem(stored, stored);
    // The line stands in for an empty list and is disabled so that it cannot be picked. It was
    // added last, hence the index count() - 1.
    if (m_localModelNames.isEmpty()) {
        m_localModels->addItem(tr("No models found"));
        if (auto *items = qobject_cast<QStandardItemModel *>(m_localModels->model()))
            items->item(m_localModels->count() - 1)->setEnabled(false);
    }
    for (const QString &name : std::as_const(m_localModelNames))
        m_localModels->addItem(name, name);
    // Searches the data rather than the titles. The stored name has been added by now, from the
    // list or on its own.
    m_localModels->setCurrentIndex(m_localModels->findData(stored));
    m_localModels->setEnabled(!m_localModelNames.isEmpty());
}

// Runs from the refresh button, from the delay after a changed address and on switching to the
// local provider. A listing still under way is cancelled first, so the answer for an old address
// does not fill the box.
void AssistantSettingsPane::listLocalModels()
{
    if (m_listRequest)
        m_listRequest->cancel();
    // The busy bar takes the place of the button, which also keeps a second click from starting
    // another listing meanwhile.
    m_refreshModels->hide();
    m_listing->show();
    QPointer<AssistantSettingsPane> self(this);
    m_listRequest = m_service.fetchLocalModels(this, [self](const std::variant<QStringList, AIError> &models) {
        if (!self)
            return;
        const QStringList *names = std::get_if<QStringList>(&models);
        // An error is treated like an empty list: the names of the last listing are dropped, and
        // the box shows "No models found".
        self->m_localModelNames = names ? *names : QStringList();
        self->m_listing->hide();
        self->m_refreshModels->show();
        self->fillLocalModels();
    });
}

// Brings the page in line with the chosen provider: the help text, the visible rows, the key
// fields, and then the command search or the model listing it needs.
void AssistantSettingsPane::followProvider()
{
    const AIProvider provider = AIProviders::current(m_prefs);
    m_providerHelp->setText(Texts::providerHelp(provider));
    for (auto it = m_providerRows.cbegin(); it != m_providerRows.cend(); ++it) {
        for (QWidget *content : it.value())
            m_form->setRowVisible(content, it.key() == provider);
    }
    // A key typed for one provider is never saved under another.
    if (provider != m_shownProvider) {
        for (auto it = m_keys.begin(); it != m_keys.end(); ++it) {
            // Keeps clear() from running the textChanged handler, which would redraw each line
            // halfway through. That is why the flags and the Save button are reset by hand below.
            const QSignalBlocker block(it->field);
            it->field->clear();
            it->saved = false;
            it->refused = false;
            it->save->setEnabled(false);
        }
        // The answers run showKeyState(), which brings the button titles and notes up to date
        // after the reset above.
        for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
            refreshKey(it.key());
    }
    // Set after the comparison, so a later run with the same provider leaves a half-typed key
    // alone.
    m_shownProvider = provider;
    detectCommand();
    if (provider == AIProvider::local)
        listLocalModels();
}

void AssistantSettingsPane::followEnabled()
{
    const bool on = m_prefs.get(Prefs::aiEnabled);
    for (QWidget *content : std::as_const(m_enabledRows))
        m_form->setRowEnabled(content, on);
    // The Test button depends on this preference as well as on a running test, so it is worked out
    // again after the rows have been switched.
    showTestResult();
}

// Sends a tiny request through the chosen provider and shows whether it was answered. The old
// result is dropped first, because showTestResult() takes a request without a result as one still
// running.
void AssistantSettingsPane::testConnection()
{
    m_testOK.reset();
    if (m_testRequest)
        m_testRequest->cancel();
    QPointer<AssistantSettingsPane> self(this);
    m_testRequest = m_service.send(QStringLiteral("Reply with the single word OK."), QStringLiteral("ping"), 5, this,
                                   [self](const AIReply &reply) {
                                       if (!self)
                                           return;
                                       // Any answer at all shows the way is open.
                                       self->m_testOK = reply.ok();
                                       // The error is read only when the reply is not ok. A
                                       // success stores an empty message, so no earlier failure
                                       // text is left behind.
                                       self->m_testMessage = reply.ok() ? QString() : reply.error->description();
                                       self->showTestResult();
                                   });
    // Shows the busy state. Should the reply already have come during send(), m_testOK is set and
    // this draws the result instead.
    showTestResult();
}

// Draws the test line from m_testRequest and m_testOK alone. There are three states: no test yet,
// with only the button; a running test, with the button disabled and the busy bar; and a result,
// with its symbol and text.
void AssistantSettingsPane::showTestResult()
{
    const bool testing = m_testRequest && !m_testOK;
    m_test->setEnabled(m_prefs.get(Prefs::aiEnabled) && !testing);
    m_testing->setVisible(testing);
    m_testSymbol->setVisible(m_testOK.has_value());
    m_testText->setVisible(m_testOK.has_value());
    // Everything below reads the result, so it stops here while there is none. The old text may
    // stay in the label, which is hidden by now.
    if (!m_testOK)
        return;
    m_testSymbol->setSymbol(*m_testOK ? QStringLiteral("checkmark.circle") : QStringLiteral("xmark.octagon"));
    m_testSymbol->setTone(*m_testOK ? PanelStyle::Tone::green : PanelStyle::Tone::orange);
    m_testText->setTone(*m_testOK ? PanelStyle::Tone::green : PanelStyle::Tone::orange);
    const QString text = *m_testOK ? tr("Connected") : m_testMessage;
    m_testText->setText(text);
    // A failure message may be long, so the tooltip holds it in full.
    m_testText->setToolTip(*m_testOK ? QString() : m_testMessage);
    // A wrapped label would otherwise pick a narrow column and cut the
    // sentence off: it takes the width the sentence needs, up to a line
    // that still leaves the help tip beside it.
    constexpr int widestLine = 420;
    // A text 250 pixels wide gives a minimum of 252 and stays on one line; one of 600 pixels is
    // held to 420 and wraps. The minimum is set anew for each result, so a short "Connected" does
    // not keep the width of a long error.
    m_testText->setMinimumWidth(std::min(m_testText->fontMetrics().horizontalAdvance(text) + 2, widestLine));
    m_testText->setMaximumWidth(widestLine);
}

} // namespace velto
