// Every text a window shows goes through the translation system. The
// program runs in a pseudo-language whose translator returns each text it
// is asked for inside ⟦ ⟧; the sample project's window, its menus and the
// windows and sheets its commands open are read as the writer sees them
// (labels, buttons, tool tips, titles, tabs, placeholders, list entries),
// and any English word left outside the brackets is a text that was never
// marked (or marked in a way lupdate cannot read, so no translation file
// has it). Words of the sample project itself (its titles and text) and a
// few names that are never translated are the writer's, not the program's.
// The Rewrite sheet and what the importers say when a file cannot come in
// are read the same way. Run after tests of other kinds in one process, each
// test runs itself again in a process of its own.

#include "support/WholeWindow.h"

#include "tests/cloud/support/CloudTestServer.h"

#include "app/archive/MiniZip.h"
#include "app/cloud/CloudAccountPanel.h"
#include "app/cloud/CloudDialogs.h"
#include "app/cloud/CloudProjectsSection.h"
#include "app/model/analysis/ScriptRuns.h"
#include "app/model/audit/AuditFinding.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/binder/ItemFileRename.h"
#include "app/model/binder/TesseractData.h"
#include "app/model/board/ManuscriptMap.h"
#include "app/model/cloud/CloudCreate.h"
#include "app/model/cloud/CloudPublishing.h"
#include "app/model/cloud/CloudServices.h"
#include "app/model/commands/MarkdownImport.h"
#include "app/model/commands/OrphanFiles.h"
#include "app/model/compile/tools/ToolDiagnostics.h"
#include "app/model/compile/trust/PandocDefaultsCheck.h"
#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/imports/WordImport.h"
#include "app/model/live/LiveCoEditing.h"
#include "app/model/mcp/VeltoLocalMCPServer.h"
#include "app/model/preview/PreviewRoutes.h"
#include "app/model/project/ShownNames.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/projectcopy/ProjectCopy.h"
#include "app/model/rename/ProjectRename.h"
#include "app/model/research/ResearchImport.h"
#include "app/model/review/ReviewDocuments.h"
#include "app/model/scrivener/ScrivenerImport.h"
#include "app/model/storage/ManifestRepair.h"
#include "app/model/storage/ProjectOpener.h"
#include "app/model/storage/StorageFiles.h"
#include "app/model/sync/CloudTrash.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/targets/SprintController.h"
#include "app/model/targets/WritingTargets.h"
#include "app/model/templates/TemplateExport.h"
#include "app/model/welcome/ImportedProject.h"
#include "app/review/SnapshotsView.h"
#include "app/window/health/CloudTrashSheet.h"

#include "VeltoCore/cloud/CloudAccountStore.h"
#include "VeltoCore/cloud/LoopbackHost.h"
#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerErrors.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/ByteSize.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/live/KeyBox.h"
#include "VeltoCore/model/ManifestLimits.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "VeltoCore/sync/ServerSyncStatus.h"
#include "VeltoCore/sync/SyncFolderLock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTcpServer>
#include <QTimer>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <string_view>

namespace velto::testing {
namespace {

// The texts the program's translation files hold, by context. A text the
// code translates but lupdate never read (marked through a helper of its
// own, a context lupdate does not see) is in no file, so it stays English
// in every language: the pseudo-language leaves it English too.
struct KeptTexts {
    QSet<QString> contexts;
    QSet<QString> messages; // context, U+001F, source
};

const KeptTexts &keptTexts()
{
    static const KeptTexts kept = [] {
        KeptTexts texts;
        QFile file(QStringLiteral(VELTO_SOURCE_DIR "/app/translations/velto_de.ts"));
        if (!file.open(QIODevice::ReadOnly))
            return texts;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
                texts.contexts.insert(context);
            } else if (xml.name() == u"source") {
                texts.messages.insert(context + u'\x1f' + xml.readElementText());
            }
        }
        return texts;
    }();
    return kept;
}

class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return QString();
        const QString name = QString::fromUtf8(context);
        const KeptTexts &kept = keptTexts();
        // Qt's own dialogs and buttons come with Qt's translations.
        const bool qtOwn = name.size() > 1 && name.front() == u'Q' && name.at(1).isUpper();
        if (kept.contexts.contains(name) ? !kept.messages.contains(name + u'\x1f' + QString::fromUtf8(source)) : !qtOwn)
            return QString();
        return QStringLiteral("\u27E6") + QString::fromUtf8(source) + QStringLiteral("\u27E7");
    }
    bool isEmpty() const override { return false; }
};

// Names that are the same in every language: formats, programs, services.
const QSet<QString> &namesNeverTranslated()
{
    static const QSet<QString> names = {
        u"Velto"_qs, u"PDF"_qs, u"EPUB"_qs, u"DOCX"_qs, u"HTML"_qs, u"LaTeX"_qs, u"Markdown"_qs, u"pandoc"_qs,
        u"Pandoc"_qs, u"Typst"_qs, u"Quarto"_qs, u"Zotero"_qs, u"BibTeX"_qs, u"DOI"_qs, u"MCP"_qs, u"YAML"_qs,
        u"JSON"_qs, u"Lua"_qs, u"RTF"_qs, u"ODT"_qs, u"CSL"_qs, u"Ctrl"_qs, u"Shift"_qs, u"Alt"_qs, u"Meta"_qs,
        u"Ollama"_qs, u"OpenAI"_qs, u"Anthropic"_qs, u"Gemini"_qs, u"Mistral"_qs, u"Ubuntu"_qs, u"Debian"_qs,
        u"Linux"_qs, u"GNOME"_qs, u"KDE"_qs, u"Qt"_qs, u"Scrivener"_qs, u"Word"_qs, u"Python"_qs, u"SVG"_qs,
        u"PNG"_qs, u"JPEG"_qs, u"TeX"_qs, u"Mermaid"_qs, u"MathJax"_qs, u"KaTeX"_qs, u"Sample"_qs, u"velto"_qs,
        // the program's service, "Velto Cloud", by its name
        u"Cloud"_qs,
        // programs and commands named as they are typed
        u"quarto"_qs, u"typst"_qs, u"xelatex"_qs, u"pdflatex"_qs, u"lualatex"_qs, u"Tesseract"_qs, u"sudo"_qs,
        u"apt"_qs, u"npm"_qs, u"claude"_qs, u"codex"_qs, u"Claude"_qs, u"Codex"_qs, u"Unsloth"_qs, u"Studio"_qs,
        // the built-in Lua filters, by file name
        u"pagebreak"_qs, u"smallcaps"_qs,
        u"install"_qs, u"nodejs"_qs, u"tinytex"_qs, u"lmodern"_qs, u"English"_qs, u"AIza"_qs,
        // the packages the program runs, by name and licence
        u"compromise"_qs, u"mermaid"_qs, u"MIT"_qs,
        // the speech engine's voices
        u"awb"_qs, u"kal"_qs, u"rms"_qs, u"slt"_qs,
    };
    return names;
}

// The names of months and days, from the locale that formats dates.
const QSet<QString> &localeWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> all;
        const QLocale locale;
        for (int i = 1; i <= 12; ++i)
            all << locale.monthName(i) << locale.monthName(i, QLocale::ShortFormat);
        for (int i = 1; i <= 7; ++i)
            all << locale.dayName(i) << locale.dayName(i, QLocale::ShortFormat);
        // The interface languages by their own names, and the fonts.
        for (const char *code : {"en", "de", "es", "fr"})
            all << QLocale(QString::fromLatin1(code)).nativeLanguageName();
        for (const QString &family : QFontDatabase::families())
            for (const QString &part : family.split(u' '))
                all << part;
        return all;
    }();
    return words;
}

// The licences of the tools the program runs, shown as their makers wrote
// them.
bool isLegalText(const QString &text)
{
    const QString start = text.simplified().left(200);
    return start.contains(u"MIT License"_qs) || start.contains(u"Apache License"_qs)
        || start.contains(u"GNU GENERAL PUBLIC LICENSE"_qs);
}

// The words of the sample project: its titles, its text, its settings.
QSet<QString> projectWords(const QString &project)
{
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QDirIterator files(project, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = word.globalMatch(text); it.hasNext();)
            words.insert(it.next().captured(0));
    }
    return words;
}

// What is left of a shown text once the translated parts are taken out:
// innermost ⟦…⟧ first, so a translated text with translated arguments goes
// whole.
QString untranslatedRest(QString text)
{
    static const QRegularExpression innermost(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    for (;;) {
        const QString before = text;
        text.replace(innermost, QStringLiteral(" "));
        if (text == before)
            return text;
    }
}

class PseudoLanguageWindowTest : public WholeWindowFixture {
protected:
    void SetUp() override
    {
        // What an earlier test of another kind built in this process was
        // built in English and is kept (windows left open, tables of texts
        // made once, the compile log's entries): the sweep then runs itself
        // again in a process of its own and answers with what that says.
        ensureGuiApplication();
        if (otherTestsRanHere()) {
            runInOwnProcess();
            GTEST_SKIP() << "read in a process of its own";
        }
        // Installed after the English plural forms, the pseudo-language is
        // asked first, and before the window is built, so it has every text.
        translator = new PseudoTranslator(qApp);
        QCoreApplication::installTranslator(translator);
        WholeWindowFixture::SetUp();
        allowed = projectWords(project);
        // The writer's own account name, offered as the reviewer's name.
        for (const QString &part : ReviewDocuments::accountFullName().split(u' '))
            allowed.insert(part);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        WholeWindowFixture::TearDown();
    }

    // Records `text`, shown at `where`, if an English word of the program's
    // is left in it.
    void check(const QString &where, QString text)
    {
        if (text.isEmpty())
            return;
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        if (isLegalText(text))
            return;
        // Words only: a path, an address, a command, a version or a file
        // name ("/usr/bin/pandoc", "llama3.1", "strip-comments") is no text
        // of the program's.
        static const QRegularExpression word(QStringLiteral("^[(\\[\"“‘]*([A-Za-z][a-z]{2,}|[A-Z]{2,}[a-z]*)[)\\]\"”’.,;:!?…]*$"));
        const QStringList tokens = untranslatedRest(text).split(QRegularExpression(QStringLiteral("[\\s—–·▸]+")), Qt::SkipEmptyParts);
        for (const QString &token : tokens) {
            const QRegularExpressionMatch match = word.match(token);
            if (!match.hasMatch())
                continue;
            const QString found = match.captured(1);
            if (namesNeverTranslated().contains(found) || allowed.contains(found) || localeWords().contains(found))
                continue;
            leftInEnglish.insert(text.simplified(), where);
            return;
        }
    }

    void readMenu(QPointer<QMenu> menu, const QString &path, int depth = 0)
    {
        if (!menu || depth > 4)
            return;
        emit menu->aboutToShow();
        QCoreApplication::processEvents();
        QList<QPointer<QAction>> actions;
        for (QAction *action : menu->actions())
            actions.append(action);
        for (const QPointer<QAction> &action : actions) {
            if (!action || action->isSeparator() || !action->isVisible())
                continue;
            check(path, action->text());
            check(path, action->toolTip() == QString(action->text()).remove(u'&') ? QString() : action->toolTip());
            if (action->menu())
                readMenu(action->menu(), path + QStringLiteral(" > ") + action->text(), depth + 1);
        }
        if (menu)
            emit menu->aboutToHide();
    }

    // Reads every text a window shows, in all its widgets.
    void readWindow(QWidget *top, const QString &name)
    {
        check(name + QStringLiteral(" (title)"), top->windowTitle());
        // Menus refill as they open and delete what they held: each widget
        // is read only while it still exists.
        QList<QPointer<QWidget>> widgets{top};
        for (QWidget *child : top->findChildren<QWidget *>())
            widgets.append(child);
        for (const QPointer<QWidget> &widget : widgets) {
            if (!widget)
                continue;
            const QString where = name + QStringLiteral(": ") + QString::fromLatin1(widget->metaObject()->className());
            check(where + QStringLiteral(" tool tip"), widget->toolTip());
            check(where + QStringLiteral(" accessible name"), widget->accessibleName());
            if (widget->inherits("QTextEdit") || widget->inherits("QPlainTextEdit")
                || widget->inherits("velto::CitationTextView"))
                continue;
            if (auto *label = qobject_cast<QLabel *>(widget))
                check(where, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                check(where, button->text());
            else if (auto *box = qobject_cast<QGroupBox *>(widget))
                check(where, box->title());
            else if (auto *line = qobject_cast<QLineEdit *>(widget))
                check(where + QStringLiteral(" placeholder"), line->placeholderText());
            else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    check(where, tabs->tabText(i));
            } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                if (!combo->isEditable()) {
                    for (int i = 0; i < combo->count(); ++i)
                        check(where, combo->itemText(i));
                }
            } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
                if (QAbstractItemModel *model = header->model()) {
                    const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : 0;
                    for (int i = 0; i < count; ++i)
                        check(where, model->headerData(i, Qt::Horizontal).toString());
                }
            }
            QList<QPointer<QAction>> actions;
            for (QAction *action : widget->actions())
                actions.append(action);
            for (const QPointer<QAction> &action : actions) {
                if (!action)
                    continue;
                check(where + QStringLiteral(" action"), action->text());
                if (action->menu())
                    readMenu(action->menu(), where);
            }
        }
    }

    // Runs a command of the window and reads what it opens: the window's
    // new top-level windows, or a modal one (read from inside its own loop
    // and closed there).
    void readWhatOpens(CommandId id, const QString &name)
    {
        QAction *command = action(id);
        if (!command || !command->isEnabled()) {
            notOpened << name;
            return;
        }
        // Sheets are made once and shown again: what counts is what was
        // hidden before the command and shows after it.
        QWidgetList before;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                before << top;
        }
        bool sawModal = false;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                sawModal = true;
                readWindow(modal, name);
                modal->close();
            }
        });
        poll.start();
        command->trigger();
        QTest::qWait(150);
        poll.stop();
        bool opened = sawModal;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (before.contains(top) || !top->isVisible() || qobject_cast<QMenu *>(top))
                continue;
            opened = true;
            readWindow(top, name);
            top->close();
        }
        QCoreApplication::processEvents();
        if (!opened) {
            // A panel of the window itself (the project search, the chat).
            notOpened << name;
            readWindow(window, name);
        }
    }

    // Waits for the alert the window shows for what `act` made the model
    // present, reads it and closes it.
    void readAlert(const QString &where, const std::function<void()> &act)
    {
        act();
        if (!QTest::qWaitFor([&] { return model().isErrorPresented(); }, 20000)) {
            notOpened << where;
            return;
        }
        check(where, model().errorMessage());
        check(where + QStringLiteral(" (title)"), model().alertTitle());
        QTest::qWait(50);
        for (QMessageBox *box : window->findChildren<QMessageBox *>()) {
            if (box->isVisible())
                readWindow(box, where);
        }
        model().setErrorPresented(false);
        QCoreApplication::processEvents();
    }

    // Runs `open`, which shows a modal dialog and waits for it, and reads
    // the dialog from inside its loop: as it first shows, and again after
    // `act` (a wrong answer given) when there is one; then closes it.
    void readModal(const QString &name, const std::function<void()> &open,
                   const std::function<void(QWidget *)> &act = {})
    {
        bool read = false;
        bool acted = false;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (!read) {
                read = true;
                readWindow(modal, name);
                if (act) {
                    act(modal);
                    return;
                }
            } else if (act && !acted) {
                acted = true;
                readWindow(modal, name + QStringLiteral(" (answered)"));
            }
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll.start();
        open();
        poll.stop();
        EXPECT_TRUE(read) << name.toStdString() << " did not open";
    }

    static bool otherTestsRanHere()
    {
        const ::testing::UnitTest &unit = *::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const ::testing::TestSuite &suite = *unit.GetTestSuite(i);
            if (std::string_view(suite.name()) != "PseudoLanguageWindowTest"
                && suite.successful_test_count() + suite.failed_test_count() + suite.skipped_test_count() > 0)
                return true;
        }
        return false;
    }

    // Runs this one test in a new process of the same program and records
    // its failure, with what it printed, as this test's.
    static void runInOwnProcess()
    {
        const ::testing::TestInfo &test = *::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"GTEST_FILTER", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_REPEAT"})
            environment.remove(QString::fromLatin1(name));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter="_qs + QString::fromUtf8(test.test_suite_name()) + u'.' + QString::fromUtf8(test.name())});
        const bool finished = child.waitForFinished(240'000);
        const QByteArray said = child.readAll();
        if (!finished)
            child.kill();
        EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                    && said.contains("[  PASSED  ] 1 test."))
            << said.toStdString();
    }

    PseudoTranslator *translator = nullptr;
    QSet<QString> allowed;
    QMultiMap<QString, QString> leftInEnglish; // text -> where
    QStringList notOpened;
};

QString listed(const QMultiMap<QString, QString> &texts)
{
    QStringList lines;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        lines << QStringLiteral("  \"%1\"  (%2)").arg(it.key(), it.value());
    lines.removeDuplicates();
    return lines.join(u'\n');
}

TEST_F(PseudoLanguageWindowTest, TheWindowAndWhatItsCommandsOpenShowNoUnmarkedText)
{
    prefs.setBool(QStringLiteral("aiEnabled"), true);
    select(sample::arrival);
    focus(mainEditor()->textView());
    commands().refresh();
    ASSERT_EQ(QCoreApplication::translate("CommandTable", "File"), QStringLiteral("\u27E6File\u27E7"));
    ASSERT_EQ(QCoreApplication::translate("CommandTable", "No such text of the program's"), QStringLiteral("No such text of the program's"));

    for (QAction *menuAction : window->menuBar()->actions()) {
        check(u"menu bar"_qs, menuAction->text());
        readMenu(menuAction->menu(), menuAction->text());
    }
    readWindow(window, u"document window"_qs);

    const QList<std::pair<CommandId, const char *>> opening = {
        {CommandId::Preferences, "Preferences"},
        {CommandId::ProjectSettings, "Project Settings"},
        {CommandId::CompileProject, "Compile"},
        {CommandId::OpenSharedProject, "Open Shared Project"},
        {CommandId::FindInProject, "Find in Project"},
        {CommandId::ReplaceInProject, "Replace in Project"},
        {CommandId::CheckManuscript, "Check Manuscript"},
        {CommandId::ProjectHealth, "Project Health"},
        {CommandId::FiguresAndTables, "Figures & Tables"},
        {CommandId::NameIndex, "Name Index"},
        {CommandId::TagIndex, "Tag Index"},
        {CommandId::BrowseSnapshots, "Browse Snapshots"},
        {CommandId::BrowseAllVersions, "Browse All Versions"},
        {CommandId::GoToNavigator, "Go To"},
        {CommandId::Bookmarks, "Bookmarks"},
        {CommandId::CommandPalette, "Command Palette"},
        {CommandId::ChatWithAI, "Chat with AI"},
        {CommandId::AskSummarizeReview, "Ask, Summarize, Review"},
        {CommandId::SetUpExternalTools, "Set Up External Tools"},
        {CommandId::CompileToolsAndLicenses, "Compile Tools & Licenses"},
        {CommandId::CompileLog, "Compile & Preview Log"},
        {CommandId::ShowPreview, "Preview"},
        {CommandId::JournalPanel, "Journal Panel"},
        {CommandId::Help, "Help"},
        {CommandId::Tutorial, "Tutorial"},
        {CommandId::ReleaseNotes, "Release Notes"},
    };
    for (const auto &[id, name] : opening)
        readWhatOpens(id, QString::fromUtf8(name));

    EXPECT_TRUE(leftInEnglish.isEmpty()) << leftInEnglish.size()
                                         << " shown texts are not marked for translation (tr() or "
                                            "QCoreApplication::translate):\n"
                                         << listed(leftInEnglish).toStdString();
    // The project search, the chat, the assistant's panel, the journal and
    // the preview open inside the window (read again after them), and Open
    // Shared Project asks for a signed-in account first: any other means the
    // sweep lost its way.
    const QStringList insideTheWindow = {u"Open Shared Project"_qs, u"Find in Project"_qs, u"Chat with AI"_qs,
                                         u"Ask, Summarize, Review"_qs, u"Journal Panel"_qs, u"Preview"_qs};
    QStringList lost = notOpened;
    for (const QString &name : insideTheWindow)
        lost.removeAll(name);
    EXPECT_TRUE(lost.isEmpty()) << "commands that opened no window: " << lost.join(u", "_qs).toStdString();
}

// The Rewrite sheet, over a selection of the writer's text: it is made in
// the assistant's pane of the window (shown once the pane is).
TEST_F(PseudoLanguageWindowTest, TheRewriteSheetShowsNoUnmarkedText)
{
    prefs.setBool(QStringLiteral("aiEnabled"), true);
    prefs.setString(QStringLiteral("aiProvider"), QStringLiteral("local"));
    select(sample::arrival);
    focus(mainEditor()->textView());
    selectText(mainEditor(), 0, 20);
    QAction *rewrite = action(CommandId::RewriteSelection);
    ASSERT_TRUE(rewrite && rewrite->isEnabled());
    // The assistant's pane reads the program's shared preferences (in the
    // running program the window's own): the pane mode the window chose is
    // copied there, and the shared one put back afterwards.
    Preferences &shared = Preferences::shared();
    const QString mode = shared.stringValue(u"assistantPaneMode"_qs, u"chat"_qs);
    rewrite->trigger();
    shared.setString(u"assistantPaneMode"_qs, prefs.stringValue(u"assistantPaneMode"_qs, u"chat"_qs));
    QWidget *sheet = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *widget : window->findChildren<QWidget *>()) {
                if (widget->inherits("velto::RewriteSheet"))
                    sheet = widget;
            }
            return sheet != nullptr;
        },
        5000));
    readWindow(sheet, u"Rewrite sheet"_qs);
    shared.setString(u"assistantPaneMode"_qs, mode);
    EXPECT_TRUE(leftInEnglish.isEmpty()) << listed(leftInEnglish).toStdString();
}

// What the importers tell the writer when a file cannot come in, as the
// window shows it, and what the preview says when its tools are missing.
TEST_F(PseudoLanguageWindowTest, WhatTheImportersTellTheWriterIsTranslated)
{
    const QString outside = temp.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/Notes.scriv")));
    const QString gone = outside + QStringLiteral("/gone1.png");

    readAlert(u"Markdown import"_qs, [&] { MarkdownImport::importFile(model(), gone, 0, false); });
    readAlert(u"research import of a missing file"_qs,
              [&] { ResearchImport::importResearchFiles(model(), {gone}, std::nullopt); });
    readAlert(u"research import of the project's own folder"_qs,
              [&] { ResearchImport::importResearchFiles(model(), {QFileInfo(project).absolutePath()}, std::nullopt); });
    readAlert(u"Scrivener import of a folder that is none"_qs,
              [&] { ScrivenerImport::importPackage(model(), outside + QStringLiteral("/Notes.scriv"), false); });

    const QList<std::pair<const char *, QString>> told = {
        {"Word import without pandoc", WordImport::missingPandocMessage()},
        {"a new project where one exists", ImportedProject::refusal(project).value_or(QString())},
        {"a new project while one is open", ImportedProject::projectOpenMessage()},
        {"no project to import into", ScrivenerImport::noProjectMessage()},
        {"preview without Quarto", PreviewRoutes::quartoNotInstalledMessage()},
        {"preview without Typst", PreviewRoutes::typstNotInstalledMessage()},
    };
    for (const auto &[where, text] : told) {
        EXPECT_FALSE(text.isEmpty()) << where;
        check(QString::fromUtf8(where), text);
    }
    EXPECT_TRUE(leftInEnglish.isEmpty()) << leftInEnglish.size() << " texts are not marked for translation:\n"
                                         << listed(leftInEnglish).toStdString();
    EXPECT_TRUE(notOpened.isEmpty()) << "no alert for: " << notOpened.join(u", "_qs).toStdString();
}


// The cloud's sheets in each state a writer meets them (signed out, a code
// sent, a refused code, signed in, deleting the account, a server that
// cannot be reached), on the test server on this computer, and the
// sentences the cloud, sync, trash, project copy, template export, archive
// and script work put in alerts and status lines.
TEST_F(PseudoLanguageWindowTest, TheCloudSheetsAndTheCloudWorksMessagesShowNoUnmarkedText)
{
    cloudtest::CloudTestServer server;
    ASSERT_TRUE(server.running()) << server.startError().toStdString();
    CloudServices::Setup setup;
    setup.secrets = std::make_shared<MemorySecretStore>();
    setup.setting = std::make_shared<MemoryCloudServerSetting>();
    setup.setting->setSavedBaseURL(server.baseURL().toString());
    setup.workingCopiesRoot = temp.filePath(QStringLiteral("copies"));
    setup.cacheFolder = temp.filePath(QStringLiteral("copies-cache"));
    CloudServices services(setup);
    CloudAccountStore &store = services.store();
    const auto idle = [&store] { return QTest::qWaitFor([&store] { return !store.isBusy(); }, 10000); };
    // A server that cannot be reached: a port on this computer that was
    // just let go.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }

    CloudAccountPanel panel(services);
    panel.resize(520, 420);
    panel.show();
    ASSERT_TRUE(idle());
    readWindow(&panel, u"account pane, signed out"_qs);
    store.switchServer(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)));
    ASSERT_TRUE(idle());
    ASSERT_TRUE(store.lastError().has_value());
    readWindow(&panel, u"account pane, server unreachable"_qs);
    store.switchServer(server.baseURL());
    ASSERT_TRUE(idle());

    auto *email = panel.findChild<QLineEdit *>(u"signInEmail"_qs);
    auto *send = panel.findChild<QPushButton *>(u"sendCode"_qs);
    ASSERT_TRUE(email && send);
    email->setText(u"writer@example.com"_qs);
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.shownBlock() == CloudAccountRules::Block::codeEntry; }, 10000));
    readWindow(&panel, u"account pane, code sent"_qs);
    auto *code = panel.findChild<QLineEdit *>(u"signInCode"_qs);
    auto *signIn = panel.findChild<QPushButton *>(u"signIn"_qs);
    ASSERT_TRUE(code && signIn && store.devCode());
    // The server's own sentence for a refusal is the server's; one that
    // says nothing leaves the program to say it.
    server.fail(QJsonObject{{u"route"_qs, u"POST /api/auth/verify-code"_qs},
                            {u"status"_qs, 503},
                            {u"text"_qs, u"<html></html>"_qs},
                            {u"count"_qs, 1}});
    const std::optional<QString> errorBefore = store.lastError();
    code->setText(*store.devCode());
    QTest::mouseClick(signIn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.lastError() && store.lastError() != errorBefore; }, 10000));
    ASSERT_TRUE(idle());
    readWindow(&panel, u"account pane, refused code"_qs);
    code->setText(*store.devCode());
    QTest::mouseClick(signIn, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.shownBlock() == CloudAccountRules::Block::signedIn; }, 10000));
    ASSERT_TRUE(idle());
    readWindow(&panel, u"account pane, signed in"_qs);
    {
        CloudProjectsSection section(services, {}, {});
        section.resize(360, 480);
        section.show();
        ASSERT_TRUE(idle());
        readWindow(&section, u"welcome window's cloud column"_qs);
    }
    auto *deleteAccount = panel.findChild<QPushButton *>(u"deleteAccount"_qs);
    ASSERT_TRUE(deleteAccount);
    ASSERT_TRUE(QTest::qWaitFor([&] { return deleteAccount->isEnabled(); }, 10000));
    QTest::mouseClick(deleteAccount, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.shownBlock() == CloudAccountRules::Block::deletion; }, 10000));
    readWindow(&panel, u"account pane, deleting the account"_qs);

    // The cloud's sheets: Open Shared Project (and its answer to a link
    // that is none), a new cloud project, the recovery passphrase, the
    // unlock prompt and the cloud's alert.
    CloudDialogs dialogs(window);
    readModal(u"Open Shared Project"_qs, [&] { (void)dialogs.shareLink(); }, [](QWidget *dialog) {
        if (auto *link = dialog->findChild<QLineEdit *>(u"shareLinkField"_qs))
            link->setText(u"arrival"_qs);
        if (auto *open = qobject_cast<QDialog *>(dialog))
            open->accept();
    });
    readModal(u"new cloud project"_qs, [&] {
        CloudProjectOptionsRequest request;
        request.title = CloudPublishing::createTitle();
        request.message = CloudPublishing::createMessage(CloudPublishing::Access::Kind::account);
        request.defaultName = CloudCreate::defaultName();
        request.confirmTitle = QCoreApplication::translate("velto::CloudCreate", "Create");
        (void)dialogs.projectOptions(request);
    });
    readModal(u"recovery passphrase"_qs, [&] { (void)dialogs.newRecoveryPassphrase(false, QString()); });
    readModal(u"unlock prompt"_qs, [&] { (void)dialogs.unlockPassphrase(u"Arrival"_qs, QString(), true); });
    readModal(u"cloud alert"_qs, [&] { dialogs.alert(CloudTransport::plainHttpRefusal()); });
    {
        CloudTrashSheet trash(model(), window);
        trash.show();
        readWindow(&trash, u"Files Deleted on Velto Cloud"_qs);
    }

    // What the work itself says, in alerts and status lines.
    model().openServerLink(QUrl(u"https://127.0.0.1/arrival"_qs), std::nullopt);
    check(u"a link that is no share link"_qs, model().errorMessage());
    model().setErrorPresented(false);
    std::optional<std::pair<QString, QString>> copyPanel;
    ProjectCopy::Hooks copyHooks;
    copyHooks.chooseDestination = [&](const QString &title, const QString &message, const QString &) {
        copyPanel = {title, message};
        return std::optional<QString>(project + u"/Copy"_qs);
    };
    ProjectCopy::saveProjectCopy(model(), false, copyHooks);
    ASSERT_TRUE(copyPanel.has_value());
    check(u"Save a Copy panel"_qs, copyPanel->first);
    check(u"Save a Copy panel"_qs, copyPanel->second);
    check(u"a copy inside the project"_qs, model().errorMessage());

    const QString folder = temp.filePath(u"Trash"_qs);
    const QStringList said = {
        ServerSyncPhase::projectGone().message,
        ServerSyncPhase::passcodeChanged().message,
        ServerSyncPhase::writesRefused(CloudTransport::plainHttpRefusal()).message,
        ProjectSyncHost::stoppedAlertText(ServerSyncPhase::projectGone(), project),
        SyncFolderLock::busyMessage(4242),
        SyncFolderLock::busyMessage(0),
        ProjectSyncHost::missingEverywhereText(u"Arrival"_qs),
        LiveCoEditing::unsentEditsKeptText(u"Arrival"_qs),
        CloudTrash::documentsKeptText({u"Arrival"_qs}, folder),
        CloudTrash::documentsKeptText({u"Arrival"_qs, u"Lighthouse"_qs, u"Letters"_qs, u"Sample"_qs}, folder),
        CloudTrash::resourceKeptText(u"Arrival"_qs, 5'000'000, folder),
        ServerFailure::notAPackage().description(),
        ServerFailure::alreadyOnCloud().description(),
        ServerFailure::keyBox().description(),
        ServerFailure::ofTooLarge({u"Research/Arrival"_qs, 900'000'000, false}).description(),
        ServerFailure::ofTooLarge({u"Research/Arrival"_qs, 900'000'000, true}).description(),
        E2EE::keyBoxErrorMessage(E2EE::KeyBoxError::emptyPassphrase),
        E2EE::keyBoxErrorMessage(E2EE::KeyBoxError::malformedBox),
        E2EE::keyBoxErrorMessage(E2EE::KeyBoxError::wrongPassphrase),
        E2EE::keyBoxErrorMessage(E2EE::KeyBoxError::badKey),
        ScriptRuns::quartoMissingMessage(),
        ScriptRuns::failureSummary(u"there is no package called reticulate"_qs),
        ScriptRuns::failureSummary(QString()),
        MiniZip::unsupportedCompressionText(99),
        MiniZip::notAnArchiveText(),
        MiniZip::truncatedText(),
        MiniZip::damagedText(u"Arrival"_qs),
        MiniZip::tooManyEntriesText(10'000),
        MiniZip::tooLargeText(512 << 20),
        MiniZip::unsafeNameText(u"../Arrival"_qs),
        TemplateExport::refusal(project, project + u"/Arrival"_qs),
        TemplateExport::refusal(project, project + u"/Arrival.veltotemplate"_qs),
        TemplateExport::exportTemplate(model(), project + u"/Arrival.veltotemplate"_qs).error(),
    };
    for (const QString &sentence : said)
        check(u"a message of the cloud, sync, trash, archive or script work"_qs, sentence);

    EXPECT_TRUE(leftInEnglish.isEmpty()) << leftInEnglish.size()
                                         << " shown texts are not marked for translation (tr() or "
                                            "QCoreApplication::translate):\n"
                                         << listed(leftInEnglish).toStdString();
}


// The sentences the writing targets, the snapshot rows, a project's pandoc
// defaults file and the tool diagnostics come to, and the names kept in
// English in the project's files: each whole, in the writer's language,
// with its counts. (The bibliography health report's request type and the
// cloud's cannot be named in one file: the translation files' check holds
// its sentences.)
TEST_F(PseudoLanguageWindowTest, TheTargetsReportsChecksAndStoredNamesShowNoUnmarkedText)
{
    const QDateTime now = QDateTime::currentDateTime();
    QStringList said = {
        WritingTargets::wordsLine(1),
        WritingTargets::wordsLine(1204),
        WritingTargets::progressLine(250, 1000),
        WritingTargets::paceText(now.addDays(30), 9000, 6000, now, QLocale()).value_or(QString()),
        WritingTargets::paceText(now, 2000, 1000, now, QLocale()).value_or(QString()),
        WritingTargets::streakText(1),
        WritingTargets::streakText(3),
        WritingTargets::liveHelpText(model()),
        SprintController::overText(1, 15),
        SprintController::stoppedText(240, 15, 300),
        SnapshotsView::rowTitle(u"Before Replace in Project"_qs),
        SnapshotsView::rowSubtitle(now, 2),
        // Larger sizes take the units of the writer's locale, not a text.
        ByteSize::text(1),
    };
    for (const QString &status : BinderItem::statusOptions())
        said << ShownNames::status(status);
    for (const QString &colour : BinderItem::labelOptions())
        said << model().labelName(colour);
    for (const QString &type : BinderItem::sectionTypeOptions())
        said << ShownNames::sectionType(type);
    for (const AuditFinding::Kind kind : AuditFinding::kinds())
        said << AuditFinding::displayTitle(kind);

    // Every refusal a defaults file can meet.
    const QString defaults = u"toc: \\x\n"
                             "to: a.b\n"
                             "from:\n  - a\n"
                             "template: ${HOME}/t.tex\n"
                             "csl: ../outside.csl\n"
                             "filters:\n  - type: lua\n"
                             "resource-path:\n  - ../outside\n"
                             "variables: 5\n"
                             "metadata:\n  header-includes: x\n  title: \\y\n"
                             "output-file: out.pdf\n"_qs;
    const PandocDefaultsCheck::Outcome outcome = PandocDefaultsCheck::check(defaults, project, u"defaults.yaml"_qs);
    EXPECT_GE(outcome.refused.size(), 10) << outcome.refused.join(u'\n').toStdString();
    said << outcome.refused;

    ToolContext tools;
    tools.searchDirectories = {temp.filePath(u"bin"_qs)};
    tools.settings.typstPath = temp.filePath(u"gone/typst"_qs);
    said << PandocService::diagnosticsReport(tools).split(u'\n');

    for (const QString &sentence : said) {
        EXPECT_FALSE(sentence.isEmpty());
        check(u"a sentence of the targets, reports, checks or stored names"_qs, sentence);
    }
    EXPECT_TRUE(leftInEnglish.isEmpty()) << leftInEnglish.size()
                                         << " shown texts are not marked for translation (tr() or "
                                            "QCoreApplication::translate):\n"
                                         << listed(leftInEnglish).toStdString();
}

// The sentences of the project's storage, its files and its binder: what a
// project that does not open, a file that cannot be read, written, moved or
// renamed, a damaged manifest and a refused name put in alerts and notices.
TEST_F(PseudoLanguageWindowTest, TheStorageFilesAndBindersMessagesShowNoUnmarkedText)
{
    const QString damaged = temp.filePath(u"Damaged.velto"_qs);
    ASSERT_TRUE(QDir().mkpath(damaged));
    ASSERT_TRUE(AtomicFile::write(damaged + u"/velto.json"_qs, QByteArrayLiteral("{\"items\": ")));
    const QByteArray wrongType = QByteArrayLiteral("{\"items\": 5}");
    const BoundedRead::FileContent damagedManifest = StorageFiles::readManifest(damaged + u"/velto.json"_qs);
    ManifestRepair::Outcome repaired;
    repaired.newIdentifiers = 2;
    repaired.separatedFiles = 1;

    QStringList said = {
        ProjectOpener::refusal(u"Arrival.velto"_qs, StorageFiles::readManifest(temp.filePath(u"none/velto.json"_qs)),
                               QString()),
        ProjectOpener::refusal(u"Damaged.velto"_qs, damagedManifest,
                               ProjectManifest::decode(damagedManifest.bytes).error()),
        ProjectOpener::refusal(u"Damaged.velto"_qs, damagedManifest, ProjectManifest::decode(wrongType).error()),
        ProjectOpener::refusal(u"Damaged.velto"_qs, damagedManifest, ManifestLimits::tooManyItemsSentence()),
        PathGuard::confine(project, u"../Arrival.md"_qs, PathGuard::Access::ReadFile).error(),
        PathGuard::confine(project, u"Missing/Arrival.md"_qs, PathGuard::Access::ReadFile).error(),
        PathGuard::confine(project, u"velto.json"_qs, PathGuard::Access::Folder).error(),
        AtomicFile::write(QString(), QByteArrayLiteral("text")).error(),
        AtomicFile::copyNew(temp.filePath(u"none.md"_qs), temp.filePath(u"copy.md"_qs)).error(),
        *ProjectRename::nameProblem(u"Arrival/Letters"_qs, true),
        *ProjectRename::nameProblem(u".."_qs, false),
        *ItemFileRename::nameProblem(QString()),
        *ManifestRepair::notice(repaired),
        StoreDocuments::saveFailureText(u"Arrival"_qs, u"The disk is full."_qs, u"Recovered"_qs),
        StoreDocuments::saveFailureText(u"Arrival"_qs, u"The disk is full."_qs, std::nullopt),
        ManuscriptMap::notice(1, 2),
        ManuscriptMap::notice(3, 3),
        OrphanFiles::movedNotice(1),
        OrphanFiles::movedNotice(4),
        BinderPlacement::folderPlacementMessage(),
        BinderPlacement::draftAboveMessage(),
        TesseractData::missingDataMessage(),
        ConflictCopies::noOriginMessage(),
        ConflictCopies::sharedNameMessage(),
        VeltoLocalMCPServer::tokenSentence(),
    };
    for (const QString &sentence : said)
        check(u"a message of the storage, files or binder"_qs, sentence);

    EXPECT_TRUE(leftInEnglish.isEmpty()) << leftInEnglish.size()
                                         << " shown texts are not marked for translation (tr() or "
                                            "QCoreApplication::translate):\n"
                                         << listed(leftInEnglish).toStdString();
}

} // namespace
} // namespace velto::testing
