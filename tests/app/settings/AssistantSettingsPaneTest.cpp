// The settings window's Assistant pane: the rows each provider shows, keys
// kept in the keyring (and the sentence when there is none), the command
// lookup, the local model list and the connection test against the loopback
// stand-in, and the rewrite prompts editor.

#include "SettingsTestSupport.h"
#include "tests/app/model/assist/support/AssistantTestSupport.h"

#include "app/model/assist/AgentLocator.h"
#include "app/model/prompts/RewritePrompts.h"
#include "app/panels/HelpTip.h"
#include "app/settings/AssistantSettingsPane.h"
#include "app/settings/RewritePromptsEditor.h"
#include "tests/app/support/DarkPalette.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace velto;
using namespace velto::testing;

namespace {

class AssistantSettingsPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settingsApplication();
        AgentLocator::forgetLookups();
    }

    std::unique_ptr<AssistantSettingsPane> makePane()
    {
        auto pane = std::make_unique<AssistantSettingsPane>(bench.environment());
        pane->show();
        return pane;
    }

    bool rowsShown(AssistantSettingsPane &pane, AIProvider provider)
    {
        const QList<QWidget *> rows = pane.rowsOf(provider);
        return !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [](QWidget *w) { return w->isVisible(); });
    }

    SettingsBench bench;
};

TEST_F(AssistantSettingsPaneTest, AFreshInstallationShowsTheClaudeAppsRowsWithTheRestOff)
{
    // The address older versions stored as the default is dropped.
    bench.prefs.set(Prefs::aiLocalEndpoint, u"http://127.0.0.1:11434"_qs);
    auto pane = makePane();
    EXPECT_EQ(bench.prefs.get(Prefs::aiLocalEndpoint), QString());
    EXPECT_TRUE(rowsShown(*pane, AIProvider::claudeApp));
    EXPECT_FALSE(rowsShown(*pane, AIProvider::local));
    EXPECT_FALSE(pane->testButton()->isEnabled());
    EXPECT_FALSE(pane->promptsEditor()->isEnabled());
    bench.prefs.set(Prefs::aiEnabled, true);
    EXPECT_TRUE(pane->testButton()->isEnabled());
    EXPECT_TRUE(pane->promptsEditor()->isEnabled());
    bench.prefs.set(Prefs::aiProvider, u"gemini"_qs);
    EXPECT_TRUE(rowsShown(*pane, AIProvider::gemini));
    EXPECT_FALSE(rowsShown(*pane, AIProvider::claudeApp));
    EXPECT_TRUE(pane->providerHelp()->helpText().startsWith(u"Google's Gemini API"_qs));
    // A value from another version shows the Claude app's rows.
    bench.prefs.set(Prefs::aiProvider, u"oldProvider"_qs);
    EXPECT_TRUE(rowsShown(*pane, AIProvider::claudeApp));
}

TEST_F(AssistantSettingsPaneTest, KeysGoToTheKeyringAndAreNeverShownAgain)
{
    bench.prefs.set(Prefs::aiProvider, u"claude"_qs);
    auto pane = makePane();
    QLineEdit *field = pane->keyField(AIProvider::claude);
    QPushButton *save = pane->keySaveButton(AIProvider::claude);
    EXPECT_FALSE(save->isEnabled());
    field->setText(u"sk-ant-1"_qs);
    save->click();
    EXPECT_EQ(save->text(), u"Saved"_qs);
    ASSERT_TRUE(waitFor([&] { return pane->keyRemoveButton(AIProvider::claude)->isVisible(); }, 5000));
    EXPECT_EQ(std::static_pointer_cast<MemorySecretStore>(bench.keyring)->peek(u"velto-ai"_qs, u"anthropic-api-key"_qs),
              QByteArray("sk-ant-1"));
    EXPECT_EQ(pane->keyNote(AIProvider::claude)->text(), u"A key for Claude API is stored in your keyring."_qs);
    field->setText(u"sk-ant-12"_qs);
    EXPECT_EQ(save->text(), u"Save"_qs);
    // Another provider never gets the key typed for this one.
    bench.prefs.set(Prefs::aiProvider, u"openAI"_qs);
    EXPECT_TRUE(field->text().isEmpty());
    bench.prefs.set(Prefs::aiProvider, u"claude"_qs);
    pane->keyRemoveButton(AIProvider::claude)->click();
    ASSERT_TRUE(waitFor([&] { return !pane->keyRemoveButton(AIProvider::claude)->isVisible(); }, 5000));
    EXPECT_FALSE(std::static_pointer_cast<MemorySecretStore>(bench.keyring)->peek(u"velto-ai"_qs, u"anthropic-api-key"_qs));
}

TEST_F(AssistantSettingsPaneTest, WithoutAKeyringTheKeyFieldSaysItCannotBeStored)
{
    bench.keyring = std::make_shared<NoKeyring>();
    bench.prefs.set(Prefs::aiProvider, u"local"_qs);
    auto pane = makePane();
    pane->keyField(AIProvider::local)->setText(u"local-key"_qs);
    pane->keySaveButton(AIProvider::local)->click();
    ASSERT_TRUE(waitFor([&] { return pane->keyNote(AIProvider::local)->isVisible(); }, 5000));
    EXPECT_EQ(pane->keyNote(AIProvider::local)->text(),
              u"No keyring is running, so the key can't be stored. Start your desktop's keyring (GNOME Keyring or "
              "KWallet) and save it again."_qs);
    EXPECT_EQ(pane->keySaveButton(AIProvider::local)->text(), u"Save"_qs);
}

TEST_F(AssistantSettingsPaneTest, TheCommandRowsSayWhetherTheAgentWasFound)
{
    bench.prefs.set(Prefs::aiProvider, u"codexCLI"_qs);
    auto pane = makePane();
    ASSERT_TRUE(waitFor([&] { return pane->commandCaption(AIProvider::codexCLI)->text().contains(u"npm install"_qs); }, 5000));
    EXPECT_FALSE(pane->commandFound(AIProvider::codexCLI)->isVisible());
    const QString codex = writeScript(bench.temp.filePath(u"bin/codex"_qs), "exit 0\n");
    bench.prefs.set(Prefs::aiCodexPath, codex);
    ASSERT_TRUE(waitFor([&] { return pane->commandFound(AIProvider::codexCLI)->isVisible(); }, 5000));
    EXPECT_EQ(pane->commandHelp(AIProvider::codexCLI)->helpText(),
              u"Detected automatically at "_qs + codex
                  + u". Leave this field blank to keep auto-detecting, or enter a different command path."_qs);
    bench.prefs.set(Prefs::aiCodexPath, bench.temp.filePath(u"missing"_qs));
    ASSERT_TRUE(waitFor([&] { return !pane->commandFound(AIProvider::codexCLI)->isVisible(); }, 5000));
}

TEST_F(AssistantSettingsPaneTest, TheLocalModelsAreListedAndTheConnectionTested)
{
    FakeAIServer server;
    if (!server.start())
        GTEST_SKIP() << server.failure().toStdString();
    bench.prefs.set(Prefs::aiEnabled, true);
    bench.prefs.set(Prefs::aiProvider, u"local"_qs);
    bench.prefs.set(Prefs::aiLocalModel, u"qwen2.5"_qs);
    bench.prefs.set(Prefs::aiLocalEndpoint, server.url().toString());
    auto pane = makePane();
    QComboBox *models = pane->localModelPicker();
    ASSERT_TRUE(waitFor([&] { return models->count() == 4; }, 10000));
    // The stored name stays first and chosen, then the server's, sorted.
    EXPECT_EQ(models->itemText(0), u"qwen2.5"_qs);
    EXPECT_EQ(models->itemText(1), u"Zephyr"_qs);
    EXPECT_EQ(models->currentText(), u"qwen2.5"_qs);
    EXPECT_TRUE(models->isEnabled());

    pane->testConnection();
    EXPECT_FALSE(pane->testButton()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return pane->testButton()->isEnabled(); }, 10000));
    EXPECT_EQ(pane->testResult()->text(), u"Connected"_qs);
    const QJsonObject body = FakeAIServer::bodyOf(server.lastRequest());
    EXPECT_EQ(body.value(u"messages").toArray().at(0).toObject().value(u"content").toString(),
              u"Reply with the single word OK."_qs);
    EXPECT_EQ(body.value(u"messages").toArray().at(1).toObject().value(u"content").toString(), u"ping"_qs);

    // A stopped server: no models, the stored name still shows, and the
    // test says why.
    server.stop();
    pane->listLocalModels();
    ASSERT_TRUE(waitFor([&] { return !models->isEnabled(); }, 10000));
    EXPECT_EQ(models->currentText(), u"qwen2.5"_qs);
    pane->testConnection();
    ASSERT_TRUE(waitFor([&] { return pane->testButton()->isEnabled(); }, 10000));
    EXPECT_TRUE(pane->testResult()->text().startsWith(u"Couldn't reach the local model — "_qs));
}

TEST(RewritePromptsEditor, PromptsAreEditedDeletedAddedAndReset)
{
    settingsApplication();
    Preferences prefs{QString()};
    RewritePromptsEditor editor(prefs);
    EXPECT_EQ(editor.promptFields().size(), 5);
    EXPECT_FALSE(prefs.contains(u"aiRewritePrompts"_qs)) << "nothing written before the first change";

    editor.addField()->setPlainText(u"  Fix grammar and PUNCTUATION only.  "_qs);
    EXPECT_TRUE(editor.addButton()->isEnabled());
    editor.addPrompt();
    EXPECT_EQ(editor.prompts().size(), 5) << "a duplicate is refused";
    EXPECT_FALSE(editor.addField()->toPlainText().isEmpty());
    editor.addField()->setPlainText(u"\n\n"_qs);
    EXPECT_TRUE(editor.addButton()->isEnabled()) << "only spaces and tabs count as empty for the button";
    editor.addPrompt();
    EXPECT_EQ(editor.prompts().size(), 5);
    editor.addField()->setPlainText(u"Say it plainly."_qs);
    editor.addPrompt();
    EXPECT_EQ(editor.prompts().last(), u"Say it plainly."_qs);
    EXPECT_TRUE(editor.addField()->toPlainText().isEmpty());
    EXPECT_EQ(prefs.stringList(u"aiRewritePrompts"_qs)->size(), 6);

    QLineEdit *second = editor.promptFields().at(1);
    second->setText(u"Make it simpler."_qs);
    QTest::keyClick(second, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.prompts().at(1), u"Make it simpler."_qs);
    editor.commitEdit(0, u"   "_qs);
    EXPECT_EQ(editor.prompts().at(0), u"Tighten it without changing the meaning."_qs);

    for (int i = 0; i < 3; ++i) {
        editor.addField()->setPlainText(u"Extra %1."_qs.arg(i));
        editor.addPrompt();
    }
    EXPECT_TRUE(editor.scrolls());
    while (!editor.prompts().isEmpty())
        editor.deletePrompt(0);
    EXPECT_EQ(prefs.stringList(u"aiRewritePrompts"_qs), QStringList());
    EXPECT_FALSE(editor.scrolls());
    editor.reset();
    EXPECT_EQ(editor.prompts(), RewritePrompts::builtIn());
}

// The rows are rebuilt after each change while the editor is on screen:
// every prompt keeps a visible field and delete button.
TEST(RewritePromptsEditor, EveryRowStaysOnScreenAfterEachChange)
{
    settingsApplication();
    Preferences prefs{QString()};
    RewritePromptsEditor editor(prefs);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const auto allShown = [&editor] {
        const QList<QLineEdit *> fields = editor.promptFields();
        if (fields.size() != editor.prompts().size())
            return false;
        for (int index = 0; index < fields.size(); ++index) {
            if (!fields.at(index)->isVisible() || !editor.deleteButton(index) || !editor.deleteButton(index)->isVisible())
                return false;
        }
        return true;
    };
    EXPECT_TRUE(allShown());
    editor.addField()->setPlainText(u"Say it plainly."_qs);
    QTest::mouseClick(editor.addButton(), Qt::LeftButton);
    ASSERT_EQ(editor.prompts().size(), 6);
    EXPECT_TRUE(allShown()) << "after Add";
    QTest::mouseClick(editor.deleteButton(0), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(editor.prompts().size(), 5);
    EXPECT_TRUE(allShown()) << "after a delete";
    QLineEdit *first = editor.promptFields().first();
    first->setText(u"Cut it by half."_qs);
    QTest::keyClick(first, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.prompts().first(), u"Cut it by half."_qs);
    EXPECT_TRUE(allShown()) << "after an edit";
    QTest::mouseClick(editor.resetButton(), Qt::LeftButton);
    EXPECT_TRUE(allShown()) << "after Reset";

    // The delete buttons' symbols follow a change to dark.
    const QImage light = editor.deleteButton(0)->icon().pixmap(16, 16).toImage();
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    EXPECT_NE(editor.deleteButton(0)->icon().pixmap(16, 16).toImage(), light);
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
}

} // namespace
