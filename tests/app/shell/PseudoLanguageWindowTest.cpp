// Every text a window shows goes through the translation system. The
// program runs in a pseudo-language whose translator returns each text it
// is asked for inside ⟦ ⟧; the sample project's window, its menus and the
// windows and sheets its commands open are read as the writer sees them
// (labels, buttons, tool tips, titles, tabs, placeholders, list entries),
// and any English word left outside the brackets is a text that was never
// marked. Words of the sample project itself (its titles and text) and a
// few names that are never translated are the writer's, not the program's.

#include "support/WholeWindow.h"

#include "app/model/review/ReviewDocuments.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QTextDocument>
#include <QTranslator>

namespace velto::testing {
namespace {

class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (!source || !*source)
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
        ensureGuiApplication();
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
    };
    for (const auto &[id, name] : opening)
        readWhatOpens(id, QString::fromUtf8(name));

    EXPECT_TRUE(leftInEnglish.isEmpty()) << leftInEnglish.size()
                                         << " shown texts are not marked for translation (tr() or "
                                            "QCoreApplication::translate):\n"
                                         << listed(leftInEnglish).toStdString();
    // The project search, the chat and the assistant's panel open inside
    // the window (read again after them), and Open Shared Project asks for
    // a signed-in account first: more than those means the sweep lost its way.
    EXPECT_LE(notOpened.size(), 4) << "commands that opened no window: " << notOpened.join(u", "_qs).toStdString();
}

} // namespace
} // namespace velto::testing
