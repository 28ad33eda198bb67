// The real program under a private X server, by the keyboard alone, where
// Qt's X11 text bindings are live (Ctrl+K deletes to the end of a line in
// a text field, Ctrl+U the line, Ctrl+D the next character): each key does
// what its menu says, the binder's keys never move items from the text,
// Ctrl+N puts the next words into the new document, the windows the menus
// open close with Escape and Ctrl+W, and the window comes back as it was
// left, its width never changed by a panel that its own width hides or
// brings back, and moved by the binder the writer shows or hides.

#include "tests/app/shell/support/EndToEndFixture.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

namespace velto::testing {
namespace {

// Generous: a sanitizer build on a loaded machine.
constexpr int keysPatience = 60000;

class MenuKeysEndToEndTest : public EndToEndFixture {
protected:
    QString preferencesPath() const { return session.home() + u"/XDG_CONFIG_HOME/Velto/Writer/preferences.json"_qs; }
    QJsonObject preferences() const
    {
        return QJsonDocument::fromJson(ProjectFiles::read(preferencesPath())).object();
    }
    void writePreferences(const QJsonObject &values) const
    {
        QDir().mkpath(QFileInfo(preferencesPath()).path());
        QFile file(preferencesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(values).toJson());
    }
    // The window layout the program stored for the sample.
    QJsonObject storedLayout() const
    {
        const QJsonObject all = preferences();
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (it.key().startsWith(u"layout.") && it.key().endsWith(u"Sample.velto"))
                return QJsonDocument::fromJson(it.value().toString().toUtf8()).object();
        }
        return {};
    }
    bool press(const QStringList &keys) { return session.pressKeys(*window, keys); }
    // Presses keys on whatever has the keyboard now, activating nothing.
    bool pressHere(const QString &keys) const
    {
        return session.run(u"xdotool"_qs, {u"key"_qs, u"--clearmodifiers"_qs, keys}).has_value();
    }
    int width() const { return session.windowSize(*window).value_or(QSize()).width(); }
    // Waits until the width has settled (panels hide 0.3 s after it does).
    int settledWidth()
    {
        session.waitForQuiet();
        QThread::msleep(600);
        session.waitForQuiet();
        return width();
    }
    QStringList documentIDs() const
    {
        QStringList ids;
        for (const auto &[id, file] : ProjectFiles::documentFiles(project))
            ids << id;
        return ids;
    }
    QString text(const QString &id) const { return QString::fromUtf8(ProjectFiles::document(project, id)); }
    bool closedWith(const QString &title, const QString &keys)
    {
        const std::optional<QString> opened = session.waitForWindow(u'^' + title, keysPatience);
        if (!opened)
            return false;
        // A window ignores a key typed the moment it appears.
        session.waitForQuiet();
        QThread::msleep(700);
        session.pressKeys(*opened, keys);
        return waitUntil([&] { return session.visibleWindows(u'^' + title).isEmpty(); }, keysPatience);
    }

    std::optional<QString> window;
};

// The words the writer typed, with the markup the commands add taken out.
QStringList wordsOf(QString text)
{
    static const QRegularExpression markup(QStringLiteral("\\^\\[\\]|\\]\\([^)]*\\)|\\{\\.underline\\}|[\\[\\]]"));
    text.remove(markup);
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

TEST_F(MenuKeysEndToEndTest, EveryKeyDoesWhatItsMenuSaysInTheText)
{
    window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    const QString arrival = firstChapterID();
    const QString original = QString::fromUtf8(ProjectFiles::document(project, arrival));
    const QStringList order = documentIDs();

    // Ctrl+K in the middle of the last paragraph adds a link there; Ctrl+U
    // on the word before underlines it; Alt+Shift+K on the first paragraph's
    // third word adds a note after it. No word is lost.
    ASSERT_TRUE(session.clickAt(*window, editorSpot));
    ASSERT_TRUE(press({u"ctrl+End"_qs, u"ctrl+Left"_qs, u"ctrl+Left"_qs, u"ctrl+k"_qs}));
    ASSERT_TRUE(press({u"ctrl+End"_qs, u"ctrl+Left"_qs, u"ctrl+Left"_qs, u"ctrl+Left"_qs, u"ctrl+shift+Left"_qs,
                       u"ctrl+u"_qs}));
    ASSERT_TRUE(press({u"ctrl+Home"_qs, u"Down"_qs, u"Down"_qs, u"Home"_qs, u"ctrl+Right"_qs, u"ctrl+Right"_qs,
                       u"ctrl+shift+Right"_qs, u"alt+shift+k"_qs}));
    ASSERT_TRUE(ProjectFiles::waitForText(project, arrival, u"^[]"_qs, keysPatience)) << text(arrival).toStdString();
    EXPECT_TRUE(text(arrival).contains(u"]("_qs)) << "no link:\n" << text(arrival).toStdString();
    EXPECT_TRUE(text(arrival).contains(u"{.underline}"_qs)) << "no underline:\n" << text(arrival).toStdString();
    EXPECT_EQ(wordsOf(text(arrival)), wordsOf(original)) << "words were lost:\n" << text(arrival).toStdString();

    // With the menu bar holding the keyboard (Alt+E, then Escape once) the
    // binder's move keys move nothing.
    const QString before = text(arrival);
    ASSERT_TRUE(press({u"alt+e"_qs}));
    session.waitForQuiet();
    ASSERT_TRUE(pressHere(u"Escape"_qs));
    session.waitForQuiet();
    for (const QString &keys : {u"ctrl+shift+Left"_qs, u"ctrl+shift+Up"_qs, u"ctrl+shift+Down"_qs, u"ctrl+shift+Right"_qs})
        ASSERT_TRUE(pressHere(keys));
    session.waitForQuiet();
    EXPECT_EQ(documentIDs(), order) << "a binder key moved a document";
    // Ctrl+D duplicates the document (it deleted the next character).
    ASSERT_TRUE(pressHere(u"Escape"_qs));
    ASSERT_TRUE(press({u"ctrl+d"_qs}));
    EXPECT_TRUE(waitUntil([&] { return documentIDs().size() == order.size() + 1; }, keysPatience)) << "no copy was made";
    EXPECT_EQ(text(arrival), before) << "a key changed the text";

    // Ctrl+N in the binder: the next words are the new document's. (The
    // copy is selected, in the row The Lighthouse had: a click on it would
    // rename it, so the click goes to the row below.)
    ASSERT_TRUE(session.clickAt(*window, lighthouseRow + QPoint(0, 28)));
    session.waitForQuiet();
    // A new document's file is named in the manifest within its folder's.
    const auto draftTexts = [&] {
        QStringList texts;
        QDirIterator files(project + u"/Draft"_qs, {u"*.md"_qs}, QDir::Files);
        while (files.hasNext())
            texts << QString::fromUtf8(ProjectFiles::read(files.next()));
        return texts;
    };
    // The words are typed once the program has made the document (its
    // empty file is written as it is made, in the turn that gives it the
    // keyboard), and the program ends once they are on disk: the quiet of
    // a program starved of time on a loaded machine is no sign that it has
    // read the keys typed last.
    const qsizetype files = draftTexts().size();
    ASSERT_TRUE(press({u"ctrl+n"_qs}));
    ASSERT_TRUE(waitUntil([&] { return draftTexts().size() == files + 1; }, keysPatience)) << "Ctrl+N made no document";
    ASSERT_TRUE(session.typeInto(*window, u"Solitary"_qs));
    EXPECT_TRUE(waitUntil([&] { return draftTexts().contains(u"Solitary"_qs); }, keysPatience))
        << "the first words of the new document went elsewhere:\n"
        << draftTexts().join(u"\n----\n"_qs).left(3000).toStdString();
    // Everything stays as the program ends.
    EXPECT_EQ(session.terminateProgram(), 0);
    EXPECT_TRUE(draftTexts().contains(u"Solitary"_qs)) << "the new document's words were lost as the program ended:\n"
                                                      << draftTexts().join(u"\n----\n"_qs).left(3000).toStdString();
}

TEST_F(MenuKeysEndToEndTest, TheWindowsTheMenusOpenCloseWithEscapeAndCtrlW)
{
    window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.clickAt(*window, editorSpot));
    // Compile ▸ Compile & Preview Log… (the menu's last item), Help ▸
    // Compile Tools & Licenses… (third from its end) and the help (F1).
    const struct {
        QStringList open;
        QString title;
    } windows[] = {
        {{u"alt+c"_qs, u"Up"_qs, u"Return"_qs}, u"Compile & Preview Log"_qs},
        {{u"alt+h"_qs, u"Up"_qs, u"Up"_qs, u"Up"_qs, u"Return"_qs}, u"Compile Tools & Licenses"_qs},
        {{u"F1"_qs}, u"Velto Writer Help"_qs},
    };
    for (const auto &each : windows) {
        for (const QString &keys : {u"Escape"_qs, u"ctrl+w"_qs}) {
            ASSERT_TRUE(press(each.open));
            EXPECT_TRUE(closedWith(each.title, keys)) << each.title.toStdString() << " stays open after " << keys.toStdString();
        }
    }
    EXPECT_FALSE(session.visibleWindows(u"^Sample$"_qs).isEmpty()) << "the document window went too";
    EXPECT_EQ(session.terminateProgram(), 0);
}

// Suggest an Edit lets the keyboard go: Escape cancels it, Tab moves on
// from the suggestion to the reason and Shift+Tab back, and Return in the
// reason suggests. The window behind keeps its width meanwhile.
TEST_F(MenuKeysEndToEndTest, SuggestAnEditLetsTheKeyboardGo)
{
    window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    const QString arrival = firstChapterID();
    const int before = settledWidth();
    const QStringList selectThe{u"ctrl+Home"_qs, u"Down"_qs, u"Down"_qs, u"Home"_qs, u"ctrl+shift+Right"_qs};
    ASSERT_TRUE(session.clickAt(*window, editorSpot));

    ASSERT_TRUE(press(selectThe + QStringList{u"alt+shift+m"_qs}));
    EXPECT_TRUE(closedWith(u"Suggest an Edit"_qs, u"Escape"_qs)) << "Escape left the sheet open";
    EXPECT_EQ(width(), before) << "the sheet changed the window's width";

    // Tab, Shift+Tab: back in the suggestion, which is replaced; Tab again
    // to the reason, and Return there suggests. The writer clicks in the
    // text again first, where the pointer still is.
    ASSERT_TRUE(session.clickAt(*window, editorSpot));
    ASSERT_TRUE(press(selectThe + QStringList{u"alt+shift+m"_qs}));
    const std::optional<QString> sheet = session.waitForWindow(u"^Suggest an Edit"_qs, keysPatience);
    ASSERT_TRUE(sheet) << "no Suggest an Edit sheet";
    session.waitForQuiet();
    QThread::msleep(700);
    ASSERT_TRUE(session.pressKeys(*sheet, {u"Tab"_qs, u"shift+Tab"_qs, u"ctrl+a"_qs}));
    ASSERT_TRUE(session.typeInto(*sheet, u"Zephyr"_qs));
    ASSERT_TRUE(session.pressKeys(*sheet, {u"Tab"_qs}));
    ASSERT_TRUE(session.typeInto(*sheet, u"clearer"_qs));
    ASSERT_TRUE(session.pressKeys(*sheet, {u"Return"_qs}));
    EXPECT_TRUE(waitUntil([&] { return session.visibleWindows(u"^Suggest an Edit"_qs).isEmpty(); }, keysPatience))
        << "Return in the reason left the sheet open";
    ASSERT_TRUE(ProjectFiles::waitForText(project, arrival, u"Zephyr"_qs, keysPatience))
        << "the suggestion went elsewhere:\n" << text(arrival).toStdString();
    EXPECT_TRUE(text(arrival).contains(u"ferry left Orla"_qs)) << text(arrival).toStdString();
    // The reason went into its field: Return there suggested (in the
    // suggestion it starts a line), and no word of it is in the text.
    EXPECT_TRUE(text(arrival).contains(u"~>Zephyr~~}"_qs)) << text(arrival).toStdString();
    EXPECT_FALSE(text(arrival).contains(u"clearer"_qs)) << text(arrival).toStdString();
    EXPECT_EQ(width(), before) << "the sheet changed the window's width";
    EXPECT_EQ(session.terminateProgram(), 0);
}

// The window comes back at the width it was left at, its binder shown,
// with the preview open; narrowing it hides the inspector and never
// changes the width the writer gave it, nor does widening it again. The
// binder the writer hides and shows (View > Show Binder) takes its width
// with it and brings it back.
TEST_F(MenuKeysEndToEndTest, TheWindowComesBackAsItWasLeftAndPanelsTheWidthHidesNeverChangeIt)
{
    window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped";
    ASSERT_TRUE(session.resizeWindow(*window, QSize(1024, 800)));
    ASSERT_EQ(settledWidth(), 1024);
    ASSERT_TRUE(press({u"ctrl+alt+p"_qs}));
    ASSERT_EQ(settledWidth(), 1024) << "showing the preview changed the width";
    ASSERT_TRUE(press({u"ctrl+q"_qs}));
    session.releaseKeys(u"ctrl+q"_qs);
    ASSERT_TRUE(session.program().waitForFinished(keysPatience));
    ASSERT_TRUE(storedLayout().value(u"binder").toBool());

    window = openSample();
    ASSERT_TRUE(window) << "no window named Sample was mapped on relaunch";
    EXPECT_EQ(settledWidth(), 1024);
    EXPECT_TRUE(storedLayout().value(u"binder").toBool()) << "the binder went at the relaunch";
    EXPECT_TRUE(storedLayout().value(u"preview").toBool());

    // The preview closed and the inspector shown: 1300, then 990. The
    // window is sized once the program has taken both keys in: a panel
    // shown after the resize would widen the window to fit it.
    ASSERT_TRUE(press({u"ctrl+alt+p"_qs, u"ctrl+alt+i"_qs}));
    ASSERT_TRUE(waitUntil(
        [&] {
            const QJsonObject layout = storedLayout();
            return !layout.value(u"preview").toBool() && layout.value(u"inspector").toBool();
        },
        keysPatience))
        << "the preview stayed or the inspector did not show";
    settledWidth();
    ASSERT_TRUE(session.resizeWindow(*window, QSize(1300, 800)));
    ASSERT_EQ(settledWidth(), 1300);
    ASSERT_TRUE(storedLayout().value(u"inspector").toBool());
    ASSERT_TRUE(session.resizeWindow(*window, QSize(990, 800)));
    EXPECT_EQ(settledWidth(), 990) << "hiding the inspector changed the width";
    EXPECT_FALSE(storedLayout().value(u"inspector").toBool()) << "the inspector stays at 990";
    EXPECT_TRUE(storedLayout().value(u"binder").toBool()) << "the binder went at 990";
    ASSERT_TRUE(session.resizeWindow(*window, QSize(1100, 800)));
    EXPECT_EQ(settledWidth(), 1100) << "bringing the inspector back changed the width";
    EXPECT_TRUE(storedLayout().value(u"inspector").toBool());

    const int binder = int(storedLayout().value(u"binderWidth").toDouble(230));
    ASSERT_TRUE(press({u"ctrl+shift+b"_qs}));
    EXPECT_EQ(settledWidth(), 1100 - binder) << "hiding the binder kept the width";
    EXPECT_FALSE(storedLayout().value(u"binder").toBool());
    ASSERT_TRUE(press({u"ctrl+shift+b"_qs}));
    EXPECT_EQ(settledWidth(), 1100) << "showing the binder again";
    EXPECT_TRUE(storedLayout().value(u"binder").toBool());
    EXPECT_EQ(session.terminateProgram(), 0);
}

} // namespace
} // namespace velto::testing
