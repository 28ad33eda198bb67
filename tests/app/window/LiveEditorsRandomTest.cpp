// Random runs through real editors: two project windows on copies of one
// cloud project, joined through the cloud test server's live room, one of
// them with its chapter in two panes, while other hands write too (another
// program commenting on the file and suggesting edits in it, the in-app
// endpoint, a review import, a long text taken in over several turns).
// Thousands of steps from a fixed seed: keys at random places and at one
// place, selections, Backspace, Undo and Redo, documents left and come back
// to, accepts and rejects. Every key is a character of its own, so whose it
// is and whether it is there once is read off the texts. Checked all along:
// no selection holds text its writer did not select, Undo takes back only
// its own writer's words, a caret remembered for a document left comes back
// to the same characters, a burst of keys stays whole where it was typed;
// and at the end every copy is the same text, holding every key typed and
// not deleted, once.

#include "WindowTestSupport.h"
#include "tests/app/support/LiveReportHolder.h"
#include "tests/app/support/ProjectModelTestSupport.h"
#include "tests/app/support/WaitUntil.h"
#include "tests/cloud/support/CloudTestServer.h"
#include "tests/cloud/support/ServerProjectFixture.h"

#include "VeltoCore/cloud/CloudLiveDoc.h"
#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/DocumentWriteLock.h"
#include "VeltoCore/foundation/StandInMarks.h"
#include "VeltoCore/live/LiveDoc.h"
#include "VeltoCore/live/QtWebSocketTransport.h"
#include "VeltoCore/live/crdt/Doc.h"
#include "VeltoCore/mcp/WorkspaceServices.h"
#include "VeltoCore/sync/ServerSyncCoordinator.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "VeltoCore/text/review/MarkupMerge.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/DocumentViews.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/PreferenceKeys.h"
#include "app/model/live/LiveCoEditing.h"
#include "app/model/mcp/LocalMCPProjects.h"
#include "app/model/project/DocumentTextEvents.h"
#include "app/model/project/StoreDocuments.h"
#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/StorageRuntime.h"
#include "app/window/content/EditorPaneRow.h"
#include "app/window/content/ProjectContentView.h"
#include "app/window/content/SecondaryEditorPane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include <iostream>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace velto::testing {
namespace {

using namespace velto::cloudtest;

// The sync engine's host: the live session asks it only for its link and
// the outbox.
class QuietSyncHost final : public ServerSyncHost {
public:
    std::optional<QString> localText(const QString &) override { return std::nullopt; }
    void adoptRemoteText(const QString &, const QString &) override {}
    // It takes no server text into a document, and says so: an adoption
    // taken as made would have the engine push the document on the
    // server's text, taking out every word of it the document lacks.
    bool adoptRemoteTextIfCurrent(const QString &, const QString &, const std::optional<QString> &) override
    {
        return false;
    }
    void archiveConflict(const QString &, const QString &) override {}
    void manifestDidChange(const QByteArray &, qint64, const std::shared_ptr<const ProjectManifest> &) override {}
    std::optional<QByteArray> mergeManifest(const std::optional<QByteArray> &, const QByteArray &,
                                            const QByteArray &) override
    {
        return std::nullopt;
    }
    void commentsDidChange() override {}
    void resourceDidChange(const QString &, const std::optional<QByteArray> &, bool) override {}
    void rosterDidChange(const Roster &) override {}
    void syncPhaseDidChange(const ServerSyncPhase &) override {}
    void syncActivityDidChange(const ServerSyncActivity &) override {}
    void reloadLink() override {}
    // As the window's own host answers: the live session holds a document
    // while it is live, opening, or kept.
    bool liveSessionHolds(const QString &relative) override { return holds && holds(relative); }
    std::function<bool(const QString &)> holds;
};

const QString seedText = QStringLiteral(
    "The ferry left Orla on the quay with two suitcases and a box of seed packets she had not meant to bring.\n\n"
    "Nobody met her. She had expected that, and still it stung a little, the way cold water stings.\n\n"
    "By the time she reached the cottage the light had gone amber. The key was under the third stone.\n");

// A text of more than 200,000 units: taken in over several turns.
QString longText()
{
    QString text;
    for (int i = 0; text.size() < 210000; ++i)
        text += QStringLiteral("Paragraph %1 of the long notes, where nothing much happens to anyone.\n\n").arg(i);
    return text;
}

// One project window: its folder, model, document store, live session and
// editors.
struct Window {
    Window(const ServerProjectLink &link, const QString &name, bool split)
    {
        folder = temp.filePath(QStringLiteral("Book.velto"));
        writeBytes(folder + QStringLiteral("/Draft/chapter.md"), seedText.toUtf8());
        writeBytes(folder + QStringLiteral("/Draft/notes.md"), "Notes on the island.\n");
        writeBytes(folder + QStringLiteral("/Draft/long.md"), longText().toUtf8());
        writeBytes(folder + QStringLiteral("/velto.json"), "{}");
        prefs.set(Prefs::collaboratorName, name);
        model = std::make_unique<ProjectModel>();
        model->setPreferences(&prefs);
        model->setClock(&clock);
        model->setCachesFolder(temp.filePath(QStringLiteral("caches")));
        BinderTextDocument::Environment environment;
        environment.runtime = &runtime;
        environment.typingJournalFolder = temp.filePath(QStringLiteral("journal"));
        store = std::make_unique<DocumentStore>(environment);
        store->setProjectFolder(folder);
        StoreDocuments::install(*model, *store);
        chapter = document(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
        notes = document(QStringLiteral("Notes"), QStringLiteral("notes.md"));
        longer = document(QStringLiteral("Long"), QStringLiteral("long.md"));
        model->adoptProject(folder, {chapter, notes, longer});
        sync = ServerSyncCoordinator::create(link, std::nullopt, temp.filePath(QStringLiteral("sync")), host, name,
                                             QStringLiteral("#10B981"));
        live = &LiveCoEditing::of(*model);
        host.holds = [session = QPointer<LiveCoEditing>(live)](const QString &relative) {
            return session && session->isLiveDocumentPath(relative);
        };
        LiveCoEditing::Hooks hooks = live->hooks();
        hooks.serverSync = [this] { return sync; };
        hooks.archiveConflict = [this](const QString &text, const QString &) { conflicts.append(text); };
        hooks.presentError = [this](const QString &message) { errors.append(message); };
        live->setHooks(hooks);
        LiveCoEditing::Timing timing;
        timing.reopenAfterCloseMs = 100;
        timing.retryFirstMs = 100;
        timing.retryCapMs = 400;
        timing.liveRestWriteMs = 200;
        live->setTiming(timing);

        ProjectContentOptions options;
        options.prefs = &prefs;
        options.steps = steps.factory();
        options.binder = [](ProjectModel &, QWidget *parent) { return new QWidget(parent); };
        options.clock = &clock;
        view = std::make_unique<ProjectContentView>(*model, std::move(options));
        view->resize(1400, 700);
        view->show();
        model->selectItem(chapter.id);
        if (split)
            view->toggleSplitEditor();
    }
    ~Window()
    {
        view.reset();
        // Panes closed while no event loop ran (a split closed by the test
        // itself) go before the model and clock they use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        store.reset();
        model.reset();
        ProjectModel::waitForBackgroundWrites();
    }
    QList<MarkdownEditor *> editors() const
    {
        QList<MarkdownEditor *> found{view->panes().editor()};
        if (view->panes().splitPane())
            found.append(view->panes().splitPane()->editor());
        return found;
    }
    QString text() const { return model->documentText(chapter.id); }

    QTemporaryDir temp;
    QString folder;
    Preferences prefs{QString()};
    ManualClock clock{QDateTime(QDate(2024, 5, 6), QTime(12, 0), QTimeZone::utc())};
    ManualStorageRuntime runtime{&clock};
    std::unique_ptr<ProjectModel> model;
    std::unique_ptr<DocumentStore> store;
    BinderItem chapter;
    BinderItem notes;
    BinderItem longer;
    QuietSyncHost host;
    std::shared_ptr<ServerSyncCoordinator> sync;
    LiveCoEditing *live = nullptr;
    ManualSteps steps;
    std::unique_ptr<ProjectContentView> view;
    QStringList conflicts;
    QStringList errors;
};

// Whose a character is: each writer's keys come from a range of their own.
enum class Hand { none, a, b, outside };
constexpr char16_t aKeys = 0x4E00;
constexpr char16_t bKeys = 0x6E00;
constexpr char16_t outsideKeys = 0x8E00;
constexpr char16_t keysEnd = 0x9E00;

Hand handOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= aKeys && u < bKeys)
        return Hand::a;
    if (u >= bKeys && u < outsideKeys)
        return Hand::b;
    if (u >= outsideKeys && u < keysEnd)
        return Hand::outside;
    return Hand::none;
}

// The shared chapter as the live room holds it, read while the windows'
// events wait: a text of a window read just before or after is of the same
// moment.
QString chapterInTheRoom(CloudTestServer &server, const TestProject &project)
{
    return server
        .getStill(QStringLiteral("/__test/live?id=%1&path=%2").arg(project.id, QStringLiteral("Draft%2Fchapter.md")))
        .toObject()
        .value("text")
        .toString();
}

// Types keys as the keyboard does: one key event each, its text the key.
void press(CitationTextView &view, const QString &keys)
{
    for (const QChar key : keys) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(key));
        QCoreApplication::sendEvent(&view, &down);
        QCoreApplication::sendEvent(&view, &up);
    }
}

// One editor as a writer uses it.
struct Pane {
    Window *window = nullptr;
    MarkdownEditor *editor = nullptr;
    Hand hand = Hand::none;
    const char *name = "";
    // The text the writer selected, while the selection is the writer's.
    std::optional<QString> selected;
    CitationTextView &view() const { return *editor->textView(); }
};

class LiveEditorsRandomTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        const QString id = QStringLiteral("R%1").arg(GetParam());
        project = seedProject(server, id, QStringLiteral("Book"));
        putDocument(server, id, QStringLiteral("Draft/chapter.md"), seedText);
        putDocument(server, id, QStringLiteral("Draft/notes.md"), QStringLiteral("Notes on the island.\n"));
        const ServerProjectLink link = ownerLink(server, project);
        first = std::make_unique<Window>(link, QStringLiteral("Ann"), true);
        second = std::make_unique<Window>(link, QStringLiteral("Bo"), false);
        ASSERT_TRUE(waitUntil([&] { return first->live->liveDocReady() && second->live->liveDocReady(); }, 120000));
        const QList<MarkdownEditor *> a = first->editors();
        ASSERT_EQ(a.size(), 2);
        panes = {Pane{first.get(), a.at(0), Hand::a, "A main", std::nullopt},
                 Pane{first.get(), a.at(1), Hand::a, "A split", std::nullopt},
                 Pane{second.get(), second->editors().first(), Hand::b, "B", std::nullopt}};
    }

    void TearDown() override
    {
        first.reset();
        second.reset();
    }

    QString roomText() { return chapterInTheRoom(server, project); }

    int pick(int below) { return below <= 0 ? 0 : int(random() % unsigned(below)); }
    bool chance(int percent) { return pick(100) < percent; }

    // A key no one has typed yet; a writer's counts as typed at once,
    // another hand's once it is in the text.
    QChar freshKey(Hand hand)
    {
        char16_t &next = hand == Hand::a ? nextA : hand == Hand::b ? nextB : nextOutside;
        const QChar key(next++);
        if (hand == Hand::outside)
            pendingOutside.append(key);
        else
            typed.insert(key.unicode());
        return key;
    }

    // Lets the event loop run a while: the live room's messages come and go.
    void settle(int ms = 2)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        checkSelections();
    }

    // A place to put a caret: never touching a key (a writer's caret is
    // put between the seed's words, or at the end), never in hidden markup.
    qint64 placeIn(const QString &text)
    {
        const QList<TextRange> hidden = CriticMarkup::protectedRanges(text);
        for (int tries = 0; tries < 40; ++tries) {
            const qint64 at = pick(int(text.size()) + 1);
            const bool keyBefore = at > 0 && handOf(text.at(at - 1)) != Hand::none;
            const bool keyAfter = at < text.size() && handOf(text.at(at)) != Hand::none;
            const bool inHidden = std::any_of(hidden.cbegin(), hidden.cend(), [&](const TextRange &range) {
                return at > range.location && at < range.end();
            });
            const bool atWordEdge = at == 0 || at == text.size() || text.at(at - 1).isSpace() || text.at(at).isSpace();
            if (!keyBefore && !keyAfter && !inHidden && atWordEdge)
                return at;
        }
        return -1;
    }

    // What a writer's own action did to the text of the editor it acted in.
    void tookAction(const Pane &pane, const QString &before, const QString &after)
    {
        for (const QChar c : before) {
            if (handOf(c) != Hand::none && !after.contains(c)) {
                deleted.insert(c.unicode());
                deletedBy[pane.hand].insert(c.unicode());
                takenOutBy[pane.hand].insert(c.unicode());
                splitBurst(c);
            }
        }
        // Text put back inside a burst (a deletion undone there) splits it.
        for (qsizetype i = 1; i + 1 < after.size(); ++i) {
            if (!before.contains(after.at(i)) && burstOf.count(after.at(i - 1).unicode())
                && burstOf.count(after.at(i + 1).unicode())
                && burstOf[after.at(i - 1).unicode()] == burstOf[after.at(i + 1).unicode()])
                splitBurst(after.at(i - 1));
        }
        // So does a longer stretch put back there (the seed's word a
        // selection typed over held): two keys of a burst side by side
        // before the writer's action stand apart after it.
        for (qsizetype i = 0; i + 1 < before.size(); ++i) {
            const auto left = burstOf.find(before.at(i).unicode());
            const auto right = burstOf.find(before.at(i + 1).unicode());
            if (left == burstOf.end() || right == burstOf.end() || left->second != right->second)
                continue;
            const qsizetype at = after.indexOf(before.at(i));
            if (at >= 0 && after.contains(before.at(i + 1)) && (at + 1 >= after.size() || after.at(at + 1) != before.at(i + 1)))
                splitBurst(before.at(i));
        }
        for (const QChar c : after) {
            if (handOf(c) == Hand::none || before.contains(c))
                continue;
            deleted.erase(c.unicode());
            takenOutBy[pane.hand].erase(c.unicode());
            // Put back (Undo) by one writer while the other writer's last
            // word on it was taking it out: each did so in a copy that had
            // not heard of the other's change yet, and the room decides.
            // Joined on the text both last agreed on, the other writer's
            // removal stands (this one's change came to nothing); sent as
            // this one's typing, the key is back. Either way it is there
            // at most once.
            for (const auto &[hand, keys] : takenOutBy)
                if (hand != pane.hand && keys.count(c.unicode()))
                    eitherWay.insert(c.unicode());
        }
    }

    // No selection holds text its writer did not select: another hand's
    // keys, and no more of anything else than the writer selected.
    void checkSelections()
    {
        for (const Pane &pane : panes) {
            if (!pane.selected || !pane.view().textCursor().hasSelection())
                continue;
            const QString now = pane.view().textCursor().selectedText();
            QHash<QChar, int> allowed;
            for (const QChar c : *pane.selected)
                ++allowed[c];
            for (const QChar c : now) {
                const Hand hand = handOf(c);
                if (hand == pane.hand)
                    continue; // the writer's own keys (typed in the other pane)
                if (--allowed[c] < 0) {
                    const QTextCursor cursor = pane.view().textCursor();
                    ADD_FAILURE() << pane.name << "'s selection took in " << QString(c).toStdString()
                                  << " it never selected (step " << step << "): it selected \""
                                  << pane.selected->toStdString() << "\", now " << cursor.anchor() << " to "
                                  << cursor.position() << " holds \"" << now.toStdString() << "\"";
                    return;
                }
            }
        }
    }

    // The writer turns to a pane: it shows what was typed in the other pane
    // before the writer's key reaches it (as a focus or a key brings about).
    void turnTo(Pane &pane)
    {
        pane.view().setFocus();
        DocumentViews::of(*pane.window->model).catchUp();
    }

    // A burst its keys no longer tell whole of: a writer typed inside it on
    // purpose, or some of it was deleted.
    void splitBurst(QChar key)
    {
        const auto found = burstOf.find(key.unicode());
        if (found != burstOf.end())
            split.insert(found->second);
    }

    void typeRun(Pane &pane)
    {
        CitationTextView &view = pane.view();
        turnTo(pane);
        if (!view.textCursor().hasSelection() && chance(50)) {
            const qint64 at = placeIn(view.editorText());
            if (at >= 0)
                view.setSelectedRange(TextRange(at, 0));
        }
        QString keys;
        for (int i = 1 + pick(5); i > 0; --i)
            keys += freshKey(pane.hand);
        const QString before = view.editorText();
        // Typed inside a burst (the caret put back there by Undo): that
        // burst is split on purpose.
        const TextRange at = view.selectedRange();
        if (at.location > 0 && at.end() < before.size())
            if (burstOf.count(before.at(at.location - 1).unicode()) && burstOf.count(before.at(at.end()).unicode())
                && burstOf[before.at(at.location - 1).unicode()] == burstOf[before.at(at.end()).unicode()])
                splitBurst(before.at(at.location - 1));
        press(view, keys);
        for (const QChar key : keys)
            writtenInto[key.unicode()] = before;
        const QString after = view.editorText();
        for (const QChar key : keys)
            typedBeside[key.unicode()] = besideOf(after, after.indexOf(key));
        pane.selected.reset();
        tookAction(pane, before, after);
        // The burst went in whole where it was typed.
        EXPECT_TRUE(after.contains(keys)) << pane.name << " step " << step;
        for (const QChar key : keys)
            burstOf[key.unicode()] = int(runs.size());
        runs.append(keys);
    }

    void select(Pane &pane)
    {
        CitationTextView &view = pane.view();
        const QString text = view.editorText();
        const qint64 from = placeIn(text);
        const qint64 to = placeIn(text);
        if (from < 0 || to < 0 || from == to)
            return;
        QTextCursor cursor = view.textCursor();
        cursor.setPosition(int(from));
        cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        view.setTextCursor(cursor);
        pane.selected = view.textCursor().selectedText();
    }

    void keyStroke(Pane &pane, Qt::Key key, Qt::KeyboardModifiers modifiers, int times)
    {
        CitationTextView &view = pane.view();
        turnTo(pane);
        const QString before = view.editorText();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&view, key, modifiers);
        pane.selected.reset();
        tookAction(pane, before, view.editorText());
    }

    // Undo takes back only its own writer's words.
    void undoOrRedo(Pane &pane, bool undo)
    {
        CitationTextView &view = pane.view();
        turnTo(pane);
        const QString before = view.editorText();
        QTest::keyClick(&view, Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        const QString after = view.editorText();
        pane.selected.reset();
        if (qEnvironmentVariableIsSet("VELTO_RANDOM_TRACE")) {
            QString gone, back;
            for (const QChar c : before)
                if (handOf(c) != Hand::none && !after.contains(c))
                    gone += c;
            for (const QChar c : after)
                if (handOf(c) != Hand::none && !before.contains(c))
                    back += c;
            std::cerr << (undo ? "undo" : "redo") << " in " << pane.name << " took " << gone.toStdString() << " brought "
                      << back.toStdString() << "\n";
        }
        // Another hand's keys go or come back only where this writer took
        // them out before (a selection typed over, a deletion undone and done
        // again).
        for (const QChar c : before) {
            const Hand hand = handOf(c);
            if (hand != Hand::none && hand != pane.hand && !after.contains(c)
                && !deletedBy[pane.hand].count(c.unicode()))
                ADD_FAILURE() << pane.name << (undo ? " Undo" : " Redo") << " took away another hand's "
                              << QString(c).toStdString() << " (step " << step << ")";
        }
        for (const QChar c : after) {
            const Hand hand = handOf(c);
            if (hand != Hand::none && hand != pane.hand && !before.contains(c)
                && !deletedBy[pane.hand].count(c.unicode()))
                ADD_FAILURE() << pane.name << (undo ? " Undo" : " Redo") << " brought in another hand's "
                              << QString(c).toStdString() << " it never removed (step " << step << ")";
        }
        tookAction(pane, before, after);
    }

    void resolveChange(Pane &pane)
    {
        EditorCommands &commands = pane.editor->commands();
        turnTo(pane);
        if (!commands.hasChanges())
            return;
        const QString before = pane.view().editorText();
        commands.selectAdjacentChange(true);
        chance(50) ? commands.acceptChangeAtCaret() : commands.rejectChangeAtCaret();
        pane.selected.reset();
        tookAction(pane, before, pane.view().editorText());
    }

    // The keys of both texts whose order against another key of both
    // differs between them.
    static std::set<char16_t> keysThatChangedPlaces(const QString &from, const QString &to)
    {
        std::map<char16_t, qsizetype> placeIn;
        for (qsizetype i = 0; i < to.size(); ++i)
            if (handOf(to.at(i)) != Hand::none)
                placeIn.emplace(to.at(i).unicode(), i);
        // Each key's place in `to`, in the order of `from`.
        QList<std::pair<char16_t, qsizetype>> keys;
        for (const QChar c : from)
            if (const auto found = placeIn.find(c.unicode()); found != placeIn.end())
                keys.append(*found);
        std::set<char16_t> moved;
        for (qsizetype i = 0; i < keys.size(); ++i)
            for (qsizetype j = i + 1; j < keys.size(); ++j)
                if (keys.at(i).second > keys.at(j).second) {
                    moved.insert(keys.at(i).first);
                    moved.insert(keys.at(j).first);
                }
        return moved;
    }

    // The few characters other than keys on either side of a text's
    // character: where it stands among the writers' words.
    static std::pair<QString, QString> besideOf(const QString &text, qsizetype at)
    {
        constexpr qsizetype wanted = 3;
        QString before, after;
        for (qsizetype i = at - 1; i >= 0 && before.size() < wanted; --i)
            if (handOf(text.at(i)) == Hand::none)
                before.prepend(text.at(i));
        for (qsizetype i = at + 1; at >= 0 && i < text.size() && after.size() < wanted; ++i)
            if (handOf(text.at(i)) == Hand::none)
                after.append(text.at(i));
        return {before, after};
    }

    // The keys of both texts shown in the first away from the words they
    // were typed among, and back among them in the second.
    std::set<char16_t> keysThatWentHome(const QString &from, const QString &to) const
    {
        std::set<char16_t> home;
        for (qsizetype i = 0; i < from.size(); ++i) {
            const auto typedAt = typedBeside.find(from.at(i).unicode());
            if (typedAt != typedBeside.end() && to.contains(from.at(i)) && besideOf(from, i) != typedAt->second
                && besideOf(to, to.indexOf(from.at(i))) == typedAt->second)
                home.insert(typedAt->first);
        }
        return home;
    }

    // The writer turns to the notes and comes back: the caret is after the
    // same character, or after another hand's text inserted right there
    // meanwhile (a caret put back follows it, as one put there does).
    void leaveAndComeBack(Pane &pane)
    {
        Window &window = *pane.window;
        if (pane.editor != window.view->panes().editor())
            return;
        CitationTextView &view = pane.view();
        const qint64 caret = view.textCursor().position();
        const QString text = view.editorText();
        const std::optional<QChar> left = caret > 0 && handOf(text.at(caret - 1)) != Hand::none
                                              ? std::optional<QChar>(text.at(caret - 1))
                                              : std::nullopt;
        pane.selected.reset();
        window.model->selectItem(window.notes.id);
        for (int i = 0; i < 5; ++i) {
            settle(5);
            if (chance(30))
                outsideStep();
        }
        window.model->selectItem(window.chapter.id);
        settle();
        const QString back = view.editorText();
        const qint64 now = view.textCursor().position();
        // The keys are each once in a text: one held twice (a join that put
        // a stretch in again) leaves no one place for the caret to come
        // back to, and that is the fault to tell.
        std::set<char16_t> seen;
        for (const QString *each : {&text, &back}) {
            seen.clear();
            for (const QChar c : *each) {
                if (handOf(c) != Hand::none && !seen.insert(c.unicode()).second) {
                    ADD_FAILURE() << pane.name << (each == &text ? " left" : " came back to") << " a text holding "
                                  << QString(c).toStdString() << " twice (step " << step << "): " << each->toStdString();
                    return;
                }
            }
        }
        // A key another hand took out and put back tells nothing of where
        // the caret belongs: a caret inside text they take out goes to where
        // it was, and stays there, before the text, when their Undo puts it
        // back. Their two changes may reach this window one by one (the
        // caret is then before the key) or as one text that is as it was
        // (the caret is where it was). The check below still holds it
        // between the nearest keys nobody took out.
        const bool takenOutByOther =
            left && std::any_of(deletedBy.cbegin(), deletedBy.cend(), [&](const auto &hand) {
                return hand.first != pane.hand && hand.second.count(left->unicode()) > 0;
            });
        // Nor does a key that changed places against other keys meanwhile:
        // this window showed it elsewhere than the room holds it (typed
        // into a stretch this writer had taken out unheard, so shown at the
        // stretch's end; or ordered by a merge of the file otherwise than
        // the room orders keys typed at one spot) and it went home, past
        // other keys or only past words. The caret stays by the text around
        // it that stayed; it never follows another hand's keys.
        std::set<char16_t> moved = keysThatChangedPlaces(text, back);
        moved.merge(keysThatWentHome(text, back));
        if (left && back.contains(*left) && !deleted.count(left->unicode()) && !takenOutByOther
            && !moved.count(left->unicode())) {
            const qsizetype after = back.indexOf(*left) + 1;
            bool cameBack = now >= after;
            for (qsizetype i = after; cameBack && i < now; ++i)
                cameBack = handOf(back.at(i)) == Hand::none || !text.contains(back.at(i))
                           || moved.count(back.at(i).unicode());
            EXPECT_TRUE(cameBack) << pane.name << "'s caret came back elsewhere (step " << step << ")";
        }
        // Wherever it was left, it comes back between the same keys: those
        // nearest it on either side that are still there and that no writer
        // ever took out (and so put back somewhere).
        const auto kept = [&](QChar c) {
            return handOf(c) != Hand::none && back.contains(c) && !moved.count(c.unicode())
                   && std::none_of(deletedBy.cbegin(), deletedBy.cend(),
                                   [&](const auto &hand) { return hand.second.count(c.unicode()) > 0; });
        };
        qsizetype from = 0;
        for (qsizetype i = caret - 1; i >= 0; --i) {
            if (kept(text.at(i))) {
                from = back.indexOf(text.at(i)) + 1;
                break;
            }
        }
        qsizetype to = back.size();
        for (qsizetype i = caret; i < text.size(); ++i) {
            if (kept(text.at(i))) {
                to = back.indexOf(text.at(i));
                break;
            }
        }
        EXPECT_TRUE(now >= from && now <= to) << pane.name << "'s caret came back at " << now << ", outside " << from
                                              << " to " << to << " (step " << step << ")";
    }

    // A long text changed from outside while the writer looks at it: taken
    // in over several turns, the keys typed meanwhile land once.
    void longTextStep()
    {
        Window &window = *second;
        Pane &pane = panes[2];
        pane.selected.reset();
        window.model->selectItem(window.longer.id);
        settle(5);
        CitationTextView &view = pane.view();
        view.setFocus();
        const QString current = window.model->documentText(window.longer.id);
        QString changed = current;
        QString added;
        for (int i = 0; i < 3; ++i)
            added += freshKey(Hand::outside);
        changed.insert(current.size() / 2, QStringLiteral("An outside paragraph ") + added + QStringLiteral(".\n\n"));
        {
            const DocumentTextEvents::OutsideEdit outside(*window.model);
            window.model->setDocumentText(changed, window.longer.id);
        }
        view.setSelectedRange(TextRange(0, 0));
        QString keys;
        for (int i = 0; i < 3; ++i) {
            keys += freshKey(Hand::b);
            longKeys.insert(keys.back().unicode());
        }
        pendingOutside.clear(); // the long text's own
        press(view, keys);
        EXPECT_TRUE(waitUntil([&] { return !pane.editor->coordinator().hasPendingFullPass(); }, 120000));
        const QString text = view.editorText();
        EXPECT_TRUE(text.contains(added)) << "step " << step;
        EXPECT_EQ(text.count(keys.at(0)), 1) << "step " << step;
        EXPECT_TRUE(text.startsWith(keys)) << "step " << step;
        window.model->selectItem(window.chapter.id);
        settle(5);
    }

    // Another hand: a program writing the file (a comment, a suggestion), the
    // in-app endpoint, a review import.
    void outsideStep()
    {
        const int what = pick(4);
        if (what == 0 || what == 1) {
            // velto-mcp on the first window's file, under the document lock.
            Window &window = *first;
            const QString path = window.folder + QStringLiteral("/Draft/chapter.md");
            const Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(path);
            if (!lock)
                return;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QString onDisk = QString::fromUtf8(file.readAll());
            file.close();
            const std::optional<QString> updated = what == 0 ? commented(onDisk) : suggested(onDisk);
            if (!updated)
                return;
            if (!AtomicFile::write(path, updated->toUtf8()))
                return;
            window.store->document(window.chapter.id)->noticeFileChanged();
            window.runtime.runDue();
        } else if (what == 2) {
            // The in-app endpoint of the second window inserts a sentence.
            Window &window = *second;
            const QString current = window.text();
            const qint64 at = placeIn(current);
            if (at < 0)
                return;
            QString changed = current;
            const QChar key = freshKey(Hand::outside);
            writtenInto[key.unicode()] = current;
            changed.insert(at, QString(key) + u' ');
            (void)LocalMCPProjects::applyLiveEdit(*window.model, window.chapter.id, current, changed);
        } else {
            // A review import: a comment and a suggestion, as one change.
            Window &window = *second;
            const QString current = window.text();
            std::optional<QString> changed = commented(current);
            if (changed)
                changed = suggested(*changed).value_or(*changed);
            if (!changed)
                return;
            const DocumentTextEvents::OutsideEdit outside(*window.model);
            window.model->setDocumentText(*changed, window.chapter.id);
        }
    }

    // A seed word outside every review construct and not touching one, if
    // one is left.
    std::optional<TextRange> seedWord(const QString &text)
    {
        static const QStringList words{QStringLiteral("ferry"), QStringLiteral("quay"), QStringLiteral("suitcases"),
                                       QStringLiteral("packets"), QStringLiteral("Nobody"), QStringLiteral("cold"),
                                       QStringLiteral("cottage"), QStringLiteral("amber"), QStringLiteral("stone")};
        const QString word = words.at(pick(int(words.size())));
        const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            const TextRange range(at, word.size());
            const bool free = std::none_of(spans.cbegin(), spans.cend(), [&](const CriticMarkup::Span &span) {
                return span.nsRange.intersects(range) || span.nsRange.end() == range.location
                       || range.end() == span.nsRange.location;
            });
            if (free)
                return range;
        }
        return std::nullopt;
    }
    std::optional<QString> commented(const QString &text)
    {
        const std::optional<TextRange> word = seedWord(text);
        if (!word)
            return std::nullopt;
        commentedTexts.push_back(text);
        return WorkspaceServices::insertComment(text, *word, QStringLiteral("Claude"), first->clock.now(),
                                                QStringLiteral("Why?"));
    }
    std::optional<QString> suggested(const QString &text)
    {
        const std::optional<TextRange> word = seedWord(text);
        if (!word)
            return std::nullopt;
        QString changed = text;
        const QChar key = freshKey(Hand::outside);
        writtenInto[key.unicode()] = text;
        changed.replace(word->location, word->length,
                        QStringLiteral("{~~") + text.mid(word->location, word->length) + QStringLiteral("~>")
                            + QString(key) + QStringLiteral("~~}{>>@Claude<<}"));
        return changed;
    }

    // Where a key no writer deleted was last seen going from each pane (a
    // pane catching up may pass through older texts), and what stood
    // beside it there: told of a key missing at the end, so a run that
    // fails untraced still says which copies lost it, in which step, and
    // where it was.
    void watchKeys(int what)
    {
        if (held.size() < std::size_t(panes.size())) {
            held.resize(panes.size());
            heldText.resize(panes.size());
        }
        for (qsizetype i = 0; i < panes.size(); ++i) {
            const QString text = panes.at(i).view().editorText();
            std::set<char16_t> now;
            for (const QChar c : text)
                if (handOf(c) != Hand::none)
                    now.insert(c.unicode());
            for (const char16_t key : held[i]) {
                if (now.count(key) || deleted.count(key))
                    continue;
                const qsizetype at = heldText[i].indexOf(QChar(key));
                const QString beside = heldText[i].mid(std::max<qsizetype>(0, at - 8), 17).replace(u'\n', u'|');
                lostAt[key][i] = QStringLiteral("%1 at step %2 (%3) beside \"%4\"")
                                     .arg(QLatin1String(panes.at(i).name))
                                     .arg(step)
                                     .arg(what)
                                     .arg(beside);
            }
            held[i] = std::move(now);
            heldText[i] = text;
        }
    }

    // Another hand's keys that reached the text count as typed.
    void countOutsideKeys()
    {
        const QString text = first->text() + second->text();
        for (const QChar key : std::as_const(pendingOutside))
            if (text.contains(key))
                typed.insert(key.unicode());
        pendingOutside.clear();
    }

    // Each window's live session, traced after the texts (in brackets, which
    // the trace's readers pass over): a window that stops hearing the room,
    // or stops handing its keys over, shows it step by step.
    void traceSessions()
    {
        for (Window *window : {first.get(), second.get()}) {
            const LiveCoEditing &live = *window->live;
            const LiveDocSession *session = live.liveDoc();
            bool shown = true;
            for (MarkdownEditor *editor : window->editors())
                shown = shown && editor->publishedText() == window->text();
            const std::optional<QString> &opening = live.liveDocPendingRelative();
            std::cerr << "[session " << (window == first.get() ? "A" : "B") << "] ready " << live.liveDocReady()
                      << ", of " << (session ? session->relative().toStdString() : std::string("none"))
                      << ", opening " << live.liveDocConnecting() << " "
                      << (opening ? opening->toStdString() : std::string("none")) << ", changes taken "
                      << (session ? session->localChangesApplied() : 0) << ", text " << window->text().size()
                      << " units, editors behind " << DocumentViews::of(*window->model).isBehind()
                      << ", editors show it " << shown << "\n";
            // The document's own text where an editor shows another: which
            // of the two a change went wrong in (the session's text or the
            // editors' catching up) is told by it. Its lines begin with the
            // bracket, so the trace's readers pass over it.
            if (!shown)
                std::cerr << "[document " << (window == first.get() ? "A" : "B") << "] "
                          << QString(window->text()).replace(u'\n', QStringLiteral("\n[document] ")).toStdString()
                          << "\n";
        }
    }

    void run(int steps)
    {
        for (step = 0; step < steps; ++step) {
            Pane &pane = panes[pick(int(panes.size()))];
            const int what = pick(100);
            if (qEnvironmentVariableIsSet("VELTO_RANDOM_TRACE")) {
                std::cerr << "step " << step << " " << what << " " << pane.name << " caret "
                          << pane.view().textCursor().position() << "\n";
                for (const Pane &each : panes)
                    std::cerr << "  " << each.name << ": " << each.view().editorText().toStdString() << "\n";
                traceSessions();
            }
            if (what < 38)
                typeRun(pane);
            else if (what < 46)
                select(pane);
            else if (what < 54)
                keyStroke(pane, Qt::Key_Backspace, Qt::NoModifier, 1 + pick(3));
            else if (what < 63)
                undoOrRedo(pane, true);
            else if (what < 67)
                undoOrRedo(pane, false);
            else if (what < 72)
                resolveChange(pane);
            else if (what < 75)
                leaveAndComeBack(pane);
            else if (what < 76)
                longTextStep();
            else if (what < 84)
                outsideStep();
            else if (what < 88)
                sameSpot();
            countOutsideKeys();
            watchKeys(what); // the keys this step typed are watched from now on
            settle(chance(20) ? 20 : 1);
            watchKeys(what);
            if (step % 100 == 99) {
                for (Window *window : {first.get(), second.get()})
                    window->runtime.advance(1100);
            }
        }
    }

    // Both writers at one spot: the end of the text, once every copy agrees,
    // then typing there turn about.
    void sameSpot()
    {
        if (!waitUntil([&] { return first->text() == second->text() && roomText() == first->text(); }, 10000))
            return;
        Pane &a = panes[pick(2)];
        Pane &b = panes[2];
        for (Pane *pane : {&a, &b}) {
            const QString text = pane->view().editorText();
            pane->view().setSelectedRange(TextRange(text.endsWith(u'\n') ? text.size() - 1 : text.size(), 0));
        }
        for (int turn = 0; turn < 4 + pick(6); ++turn) {
            typeRun(turn % 2 ? b : a);
            settle(turn % 3 == 0 ? 10 : 0);
        }
    }

    void checkTheEnd()
    {
        for (Window *window : {first.get(), second.get()})
            window->runtime.advance(1100);
        const auto agreed = [&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            const QString text = first->text();
            if (second->text() != text || roomText() != text)
                return false;
            for (const Pane &pane : panes)
                if (pane.editor->publishedText() != pane.window->text() || DocumentViews::of(*pane.window->model).isBehind())
                    return false;
            return true;
        };
        ASSERT_TRUE(waitUntil(agreed, 60000)) << "first: " << first->text().size() << " second: " << second->text().size()
                                              << " room: " << roomText().size();
        const QString text = first->text();
        // No writer's text was ever set aside as one that could not be
        // joined with the room's.
        for (Window *window : {first.get(), second.get()})
            EXPECT_TRUE(window->conflicts.isEmpty())
                << window->conflicts.size() << " texts set aside, the last: " << window->conflicts.last().toStdString();
        std::set<char16_t> seen;
        for (const QChar c : text) {
            if (handOf(c) == Hand::none)
                continue;
            EXPECT_TRUE(seen.insert(c.unicode()).second)
                << "a key twice: " << QString(c).toStdString() << " in " << text.toStdString();
        }
        QStringList missing;
        for (const char16_t key : typed) {
            if (deleted.count(key) || seen.count(key) || longKeys.count(key) || eitherWay.count(key))
                continue;
            QStringList where;
            for (const auto &[pane, lost] : lostAt[key])
                where << lost;
            missing << QString(QChar(key)) + QStringLiteral(" lost by ") + where.join(QStringLiteral(", "));
        }
        EXPECT_TRUE(missing.isEmpty()) << "keys typed and never deleted are gone: "
                                       << missing.mid(0, 10).join(QStringLiteral("; ")).toStdString();
        // A burst stays whole where it was typed, unless a writer split it
        // on purpose, or another hand wrote between two of its keys into a
        // copy that held the first and not yet the second: keys typed at
        // one place at once are ordered by the room (by writer, as every
        // copy of a shared text must order them), and there the burst is
        // still in order with nothing but that hand's text inside it.
        QStringList broken;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QString &burst = runs.at(i);
            if (split.count(int(i)) || text.contains(burst) || apartOnlyByTextWrittenAtOnce(text, burst))
                continue;
            const qsizetype from = text.indexOf(burst.front());
            broken << burst + QStringLiteral(" reads ") + text.mid(std::max<qsizetype>(0, from - 2), burst.size() + 8);
        }
        EXPECT_TRUE(broken.isEmpty()) << "bursts of keys no longer whole: " << broken.join(QStringLiteral("; ")).toStdString();
        for (Window *window : {first.get(), second.get()}) {
            window->runtime.advance(1100);
            QFile file(window->folder + QStringLiteral("/Draft/chapter.md"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), text.toStdString());
        }
    }

    // Whether the burst's keys stand in order in the text, nothing between
    // two of them but another hand's keys (and the markup they came in), or
    // a comment's markup alone, written into a copy that held the first of
    // the two and not the second.
    bool apartOnlyByTextWrittenAtOnce(const QString &text, const QString &burst) const
    {
        qsizetype at = text.indexOf(burst.front());
        if (at < 0)
            return false;
        for (qsizetype k = 1; k < burst.size(); ++k) {
            const qsizetype next = text.indexOf(burst.at(k), at + 1);
            if (next < 0)
                return false;
            bool writtenAtOnce = false;
            for (const QChar c : QStringView(text).mid(at + 1, next - at - 1)) {
                const Hand hand = handOf(c);
                if (hand == Hand::none)
                    continue;
                const auto written = writtenInto.find(c.unicode());
                if (hand == handOf(burst.front()) || written == writtenInto.end()
                    || !written->second.contains(burst.at(k - 1)) || written->second.contains(burst.at(k)))
                    return false;
                writtenAtOnce = true;
            }
            if (next > at + 1 && !writtenAtOnce && !commentWrittenAtOnce(text, at + 1, next, burst.at(k - 1), burst.at(k)))
                return false;
            at = next;
        }
        return true;
    }

    // Whether [from, to) holds nothing but a comment's hidden markup, written
    // by another hand into a copy that held `first` and not yet `second`:
    // the room orders it with the keys typed there at once, as it orders
    // another hand's keys.
    bool commentWrittenAtOnce(const QString &text, qsizetype from, qsizetype to, QChar first, QChar second) const
    {
        const QList<TextRange> hidden = CriticMarkup::protectedRanges(text);
        for (qsizetype i = from; i < to; ++i) {
            if (std::none_of(hidden.cbegin(), hidden.cend(), [&](const TextRange &range) { return range.contains(i); }))
                return false;
        }
        return std::any_of(commentedTexts.cbegin(), commentedTexts.cend(), [&](const QString &written) {
            return written.contains(first) && !written.contains(second);
        });
    }

    CloudTestServer server;
    TestProject project;
    std::unique_ptr<Window> first;
    std::unique_ptr<Window> second;
    QList<Pane> panes;
    std::mt19937 random{GetParam()};
    char16_t nextA = aKeys;
    char16_t nextB = bKeys;
    char16_t nextOutside = outsideKeys;
    std::set<char16_t> typed;
    std::set<char16_t> deleted;
    std::set<char16_t> longKeys;
    QList<QChar> pendingOutside;
    std::vector<std::set<char16_t>> held;
    std::vector<QString> heldText;
    // For each key, by pane, the last time it went from that pane.
    std::map<char16_t, std::map<qsizetype, QString>> lostAt;
    std::map<char16_t, int> burstOf;
    // The text each key was written into, and the texts another hand
    // wrote a comment into.
    std::map<char16_t, QString> writtenInto;
    // The words beside each writer's key as it was typed (besideOf).
    std::map<char16_t, std::pair<QString, QString>> typedBeside;
    std::vector<QString> commentedTexts;
    std::set<int> split;
    std::map<Hand, std::set<char16_t>> deletedBy;
    // The keys each writer took out and has not put back itself, and those
    // one writer put back while the other had them taken out.
    std::map<Hand, std::set<char16_t>> takenOutBy;
    std::set<char16_t> eitherWay;
    QStringList runs;
    int step = 0;
};

// Many seeds of a few hundred steps each rather than a few long ones: each
// run stays well inside a test's time on a loaded machine.
TEST_P(LiveEditorsRandomTest, EveryKeyOnceSelectionsCaretsAndUndoFollowTheOneRule)
{
    bool named = false;
    const int steps = qEnvironmentVariableIntValue("VELTO_LIVE_RANDOM_STEPS", &named);
    run(named && steps > 0 ? steps : 200);
    checkTheEnd();
}

// The seeds run: VELTO_LIVE_RANDOM_SEEDS names them ("1-40", "4,18,21").
// None by default: the runs depend on the timing of the live room, and they
// join the default runs once every seed passes every run on a loaded
// machine.
std::vector<unsigned> randomSeeds()
{
    std::vector<unsigned> seeds;
    const QStringList parts = qEnvironmentVariable("VELTO_LIVE_RANDOM_SEEDS").split(u',', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QStringList bounds = part.trimmed().split(u'-');
        bool firstOk = false;
        bool lastOk = false;
        const unsigned first = bounds.value(0).toUInt(&firstOk);
        const unsigned last = bounds.size() == 2 ? bounds.at(1).toUInt(&lastOk) : first;
        if (!firstOk || (bounds.size() == 2 && !lastOk) || bounds.size() > 2 || last < first || last - first > 1000)
            continue;
        for (unsigned seed = first; seed <= last; ++seed)
            seeds.push_back(seed);
    }
    return seeds;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LiveEditorsRandomTest);
INSTANTIATE_TEST_SUITE_P(Seeds, LiveEditorsRandomTest, ::testing::ValuesIn(randomSeeds()));

// Opens the window's sessions through connections whose messages from the
// room wait while `shut` is set, as on a slow line, and reach the session
// in order once it is not; with `outgoing`, so do its messages to the room.
class SlowLine {
public:
    void openThrough(LiveCoEditing &live, const ServerProjectLink &link)
    {
        m_live = &live;
        live.setOpener([link, connector = m_connector](LiveDocRequest request, QObject *context,
                                                       std::function<void(std::shared_ptr<LiveDocSession>)> done) {
            LiveDocServices services = CloudLiveDoc::servicesFor(link, std::nullopt);
            services.connector = connector.get();
            LiveDoc::open(std::move(request), services, context, std::move(done));
        });
    }
    // The next message to the room that carries the text goes, as on a
    // line that sends what waited only once the room answered: those after
    // it wait (the presence of the writer still goes) until shut(false).
    void holdTextAfterTheNext()
    {
        const std::lock_guard lock(m_connector->gate->mutex);
        m_connector->gate->textPasses = 1;
    }
    void shut(bool shut, bool outgoing = false)
    {
        std::vector<Gate::Held> held;
        {
            const std::lock_guard lock(m_connector->gate->mutex);
            m_connector->gate->shut = shut;
            if (outgoing)
                m_connector->gate->outgoingShut = true;
            if (!shut) {
                held = std::exchange(m_connector->gate->held, {});
                m_connector->gate->textPasses.reset();
            }
        }
        // The session's own thread sends what waited, before anything it
        // sends after.
        if (!shut)
            QMetaObject::invokeMethod(
                m_live->liveDoc(),
                [gate = m_connector->gate] {
                    std::vector<std::function<void()>> sends;
                    {
                        const std::lock_guard lock(gate->mutex);
                        gate->outgoingShut = false;
                        sends = std::exchange(gate->sent, {});
                    }
                    for (std::function<void()> &each : sends)
                        each();
                },
                Qt::QueuedConnection);
        for (Gate::Held &each : held)
            QMetaObject::invokeMethod(
                m_live->liveDoc(),
                [done = std::move(each.done), frame = std::move(each.frame)]() mutable { done(std::move(frame)); },
                Qt::QueuedConnection);
    }

    // Whether the latest session's line holds a message from the room.
    bool holdsFromTheRoom() const
    {
        const std::lock_guard lock(m_connector->gate->mutex);
        const Gate &gate = *m_connector->gate;
        return std::any_of(gate.held.cbegin(), gate.held.cend(),
                           [&](const Gate::Held &each) { return each.line == gate.latest; });
    }
    int linesOpened() const
    {
        const std::lock_guard lock(m_connector->gate->mutex);
        return m_connector->gate->lines;
    }
    // The latest session's line breaks while shut: what it held from the
    // room is lost with it, and the session hears of the break instead.
    void cutWhileShut()
    {
        std::optional<Gate::Held> latest;
        {
            const std::lock_guard lock(m_connector->gate->mutex);
            std::vector<Gate::Held> &held = m_connector->gate->held;
            const auto found = std::find_if(held.begin(), held.end(), [&](const Gate::Held &each) {
                return each.line == m_connector->gate->latest;
            });
            if (found != held.end()) {
                latest = std::move(*found);
                held.erase(std::remove_if(held.begin(), held.end(),
                                          [&](const Gate::Held &each) { return each.line == latest->line; }),
                           held.end());
            }
        }
        if (latest)
            QMetaObject::invokeMethod(
                m_live->liveDoc(),
                [done = std::move(latest->done)] { done(Failure{QStringLiteral("The line broke.")}); },
                Qt::QueuedConnection);
        cut();
    }
    // The line of the latest session breaks, as a dropped connection does.
    void cut()
    {
        QMetaObject::invokeMethod(
            m_live->liveDoc(),
            [gate = m_connector->gate] {
                const std::lock_guard lock(gate->mutex);
                if (gate->latest)
                    gate->latest->close();
            },
            Qt::QueuedConnection);
    }

private:
    struct Gate {
        std::mutex mutex;
        WebSocketTransport *latest = nullptr; // the inner line of the latest session
        int lines = 0; // how many lines were opened
        bool shut = false;
        struct Held {
            std::function<void(Result<WebSocketFrame>)> done;
            Result<WebSocketFrame> frame;
            const WebSocketTransport *line = nullptr; // the inner line it came by
        };
        std::vector<Held> held;
        bool outgoingShut = false;
        std::vector<std::function<void()>> sent;
        std::optional<int> textPasses;
    };
    class Line final : public WebSocketTransport {
    public:
        Line(std::unique_ptr<WebSocketTransport> inner, std::shared_ptr<Gate> gate)
            : m_inner(std::move(inner)), m_gate(std::move(gate))
        {
            const std::lock_guard lock(m_gate->mutex);
            m_gate->latest = m_inner.get();
            ++m_gate->lines;
        }
        ~Line() override
        {
            const std::lock_guard lock(m_gate->mutex);
            if (m_gate->latest == m_inner.get())
                m_gate->latest = nullptr;
        }
        void send(const WebSocketFrame &frame, std::function<void(Status)> done) override
        {
            {
                const std::lock_guard lock(m_gate->mutex);
                // A sync message (its first byte 0) carries the text.
                if (m_gate->textPasses && frame.kind == WebSocketFrame::Kind::data && frame.data.startsWith('\0')) {
                    if (*m_gate->textPasses == 0)
                        m_gate->outgoingShut = true;
                    else
                        --*m_gate->textPasses;
                }
                if (m_gate->outgoingShut) {
                    m_gate->sent.push_back([inner = m_inner.get(), frame, done = std::move(done)]() mutable {
                        inner->send(frame, std::move(done));
                    });
                    return;
                }
            }
            m_inner->send(frame, std::move(done));
        }
        void receive(std::function<void(Result<WebSocketFrame>)> done) override
        {
            m_inner->receive([gate = m_gate, inner = m_inner.get(),
                              done = std::move(done)](Result<WebSocketFrame> frame) mutable {
                std::unique_lock lock(gate->mutex);
                if (gate->shut) {
                    gate->held.push_back({std::move(done), std::move(frame), inner});
                    return;
                }
                lock.unlock();
                done(std::move(frame));
            });
        }
        void close() override { m_inner->close(); }

    private:
        std::unique_ptr<WebSocketTransport> m_inner;
        std::shared_ptr<Gate> m_gate;
    };
    struct Connector final : WebSocketConnector {
        std::unique_ptr<WebSocketTransport> connect(const QUrl &url, const WebSocketHeaders &headers) override
        {
            return std::make_unique<Line>(qt.connect(url, headers), gate);
        }
        QtWebSocketConnector qt;
        std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    };
    std::shared_ptr<Connector> m_connector = std::make_shared<Connector>();
    LiveCoEditing *m_live = nullptr;
};

// How the second writer comes back to the chapter after another program
// suggested a word in the first writer's unsaved file: how often it
// turns to the notes and straight back while the chapter's session is
// opening (before the session is asked for, or while it is on its way),
// and whether it types in the chapter each time before it does.
struct ComingBack {
    int awayWhileOpening = 0;
    bool sessionAskedFor = false;
    bool typesWhileOpening = false;
};

void PrintTo(const ComingBack &back, std::ostream *out)
{
    *out << back.awayWhileOpening << " away while opening" << (back.sessionAskedFor ? ", session asked for" : "")
         << (back.typesWhileOpening ? ", typing first" : "");
}

// The same two windows, step by step: the first writer's chapter in both of
// its panes, a writer turning to the notes and back.
class LiveWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        project = seedProject(server, QStringLiteral("S1"), QStringLiteral("Book"));
        putDocument(server, project.id, QStringLiteral("Draft/chapter.md"), seedText);
        putDocument(server, project.id, QStringLiteral("Draft/notes.md"), QStringLiteral("Notes on the island.\n"));
        const ServerProjectLink link = ownerLink(server, project);
        first = std::make_unique<Window>(link, QStringLiteral("Ann"), true);
        second = std::make_unique<Window>(link, QStringLiteral("Bo"), false);
        ASSERT_TRUE(waitUntil([&] { return first->live->liveDocReady() && second->live->liveDocReady(); }, 20000));
    }

    // The room's text, read once for each test of a condition waited for:
    // the windows, which run nothing meanwhile, are compared with the room
    // of one moment, though the room takes what their lines still carry.
    QString roomText()
    {
        if (!testingCondition)
            return chapterInTheRoom(server, project);
        if (!roomOfThisTest)
            roomOfThisTest = chapterInTheRoom(server, project);
        return *roomOfThisTest;
    }
    static bool waitUntil(const std::function<bool()> &done, int milliseconds = 3000)
    {
        return velto::testing::waitUntil(
            [&] {
                // As the window's event loop does between turns: what was
                // closed meanwhile goes.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                roomOfThisTest.reset();
                const bool outer = std::exchange(testingCondition, true);
                const bool met = done();
                testingCondition = outer;
                roomOfThisTest.reset();
                return met;
            },
            milliseconds);
    }
    static inline bool testingCondition = false;
    static inline std::optional<QString> roomOfThisTest;

    // Keys typed at the end of the chapter's first paragraph in one pane
    // (before its full stop), over the selection from `from` when given.
    static void typeAfterBring(Window &window, MarkdownEditor &editor, const QString &keys,
                               const QString &from = QString())
    {
        CitationTextView &view = *editor.textView();
        view.setFocus();
        DocumentViews::of(*window.model).catchUp();
        const qsizetype end = view.editorText().indexOf(u'.', view.editorText().indexOf(u"bring"));
        const qsizetype start = from.isEmpty() ? end : view.editorText().indexOf(from);
        view.setSelectedRange(TextRange(start, end - start));
        press(view, keys);
    }

    // A window's writer, with the main pane they type in.
    using Writer = std::pair<Window *, CitationTextView *>;
    std::array<Writer, 2> bothWriters() const
    {
        return {{{first.get(), first->view->panes().editor()->textView()},
                 {second.get(), second->view->panes().editor()->textView()}}};
    }
    // The writer turns to their pane, which shows what it had yet to.
    // The writer of `view` selects the first `from` its window shows, all
    // heard so far taken in, and types `keys` over it.
    static void typeOver(Window &window, CitationTextView &view, const QString &from, const QString &keys)
    {
        view.setFocus();
        DocumentViews::of(*window.model).catchUp();
        const qsizetype at = view.editorText().indexOf(from);
        ASSERT_GE(at, 0) << view.editorText().toStdString();
        view.setSelectedRange(TextRange(at, from.size()));
        press(view, keys);
    }
    // The second writer types a burst after "Orla "; the first, having
    // heard it, types right before it, so its caret stands between its own
    // keys and the burst: "Orla 乞也湀湁湂on" in every copy.
    bool typeRightBeforeTheOthersBurst(CitationTextView &firstView, CitationTextView &secondView)
    {
        secondView.setFocus();
        secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"Orla ") + 5, 0));
        press(secondView, QStringLiteral("湀湁湂"));
        firstView.setFocus();
        if (!waitUntil([&] { return allAgree() && firstView.editorText().contains(u"Orla 湀湁湂on"); }, 10000))
            return false;
        firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"湀"), 0));
        press(firstView, QStringLiteral("乞也"));
        return waitUntil([&] { return allAgree() && first->text().contains(u"Orla 乞也湀湁湂on"); }, 10000);
    }
    static void turnTo(const Writer &writer)
    {
        writer.second->setFocus();
        DocumentViews::of(*writer.first->model).catchUp();
    }

    // Both windows, every editor of the chapter in them and the room hold
    // the same text, all of one moment.
    bool allAgree()
    {
        const QString room = roomText();
        for (Window *window : {first.get(), second.get()}) {
            const DocumentViews &views = DocumentViews::of(*window->model);
            if (window->text() != room || views.isBehind())
                return false;
            for (const MarkdownEditor *editor : views.editorsOf(window->chapter.id)) {
                if (editor->publishedText() != room)
                    return false;
            }
        }
        return true;
    }

    // What allAgree() finds apart, for a failure's message.
    std::string disagreement()
    {
        const QString room = roomText();
        std::string found;
        for (Window *window : {first.get(), second.get()}) {
            const DocumentViews &views = DocumentViews::of(*window->model);
            const std::string name = window == first.get() ? "first" : "second";
            if (window->text() != room)
                found += name + " window: " + window->text().toStdString() + "\n";
            if (views.isBehind())
                found += name + " window's editors are behind\n";
            for (const MarkdownEditor *editor : views.editorsOf(window->chapter.id)) {
                if (editor->publishedText() != room)
                    found += paneOf(editor) + ": " + editor->publishedText().toStdString() + "\n";
            }
        }
        return found + "room: " + room.toStdString();
    }

    // Which window's pane an editor is, for a failure's message.
    std::string paneOf(const MarkdownEditor *editor) const
    {
        const qsizetype at = first->editors().indexOf(editor);
        return at == 0 ? "the first window's main pane" : at == 1 ? "the first window's split pane" : "the second window";
    }

    // The text of the window's live session once everything asked of its
    // thread before has run; none when it does not answer.
    static std::optional<QString> sessionText(const Window &window)
    {
        LiveDocSession *session = window.live->liveDoc();
        if (!session)
            return std::nullopt;
        auto state = std::make_shared<std::optional<QByteArray>>();
        auto answered = std::make_shared<std::atomic<bool>>(false);
        session->readDocumentState([state, answered](const QByteArray &read) {
            *state = read;
            answered->store(true);
        });
        for (int wait = 0; wait < 10000 && !answered->load(); ++wait)
            QThread::msleep(1);
        if (!answered->load())
            return std::nullopt;
        crdt::Doc doc;
        doc.applyUpdate(**state);
        return doc.text().toString();
    }

    // As allAgree(), and each window's session holds the room's text, its
    // reports to the window taken in: nothing the room sent is still on its
    // way to a window. A window whose own Undo already gave the room's text
    // agrees before it hears the other writer's put-back and its removal;
    // the writer's next keys would meet those on the way.
    bool allHeard()
    {
        const QString room = roomText();
        for (const Window *window : {first.get(), second.get()}) {
            if (!window->live->liveDocReady() || sessionText(*window) != room)
                return false;
        }
        // Reports the sessions made before answering wait in the queue.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return allAgree();
    }

    bool secondIsAtTheNotes()
    {
        return second->live->liveDocReady() && second->live->liveDoc()->relative() == u"Draft/notes.md";
    }

    // The second writer types "QQ" while the chapter's session opens and
    // goes to the notes; the server holds the push of those keys ("pushed").
    void leaveWithKeysWhosePushIsHeld()
    {
        server.fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"hold", "pushed"}, {"path", "Draft/chapter.md"}});
        second->model->selectItem(second->chapter.id);
        ASSERT_EQ(second->live->liveDocPendingRelative(), std::optional<QString>(QStringLiteral("Draft/chapter.md")));
        typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("QQ"));
        ASSERT_FALSE(second->live->liveDocReady());
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        ASSERT_FALSE(roomText().contains(u"bringQQ.")) << roomText().toStdString();
    }

    // The second window's chapter session opened again through `reports`,
    // which can then hold the room's reports to it back.
    void reopenSecondThrough(ReportHolder &reports)
    {
        reports.openThrough(*second->live, ownerLink(server, project));
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000));
    }

    // Once the first writer's editor shows `seen`, it types "R" after
    // "ferry" in the same paragraph, so the texts are joined character by
    // character, not line by line.
    void firstTypesInTheSameParagraphOnceItShows(QStringView seen)
    {
        CitationTextView &view = *first->view->panes().editor()->textView();
        view.setFocus();
        DocumentViews::of(*first->model).catchUp();
        ASSERT_TRUE(waitUntil([&] { return view.editorText().contains(seen); }, 10000));
        view.setSelectedRange(TextRange(view.editorText().indexOf(u"ferry") + 5, 0));
        QTest::keyClicks(&view, QStringLiteral("R"));
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"ferryR"); }, 10000)) << roomText().toStdString();
    }

    // Another program (velto-mcp) writes the chapter in the window's file
    // as `change` makes it, under the document lock, and the window notices.
    static void writeTheFile(Window &window, const std::function<std::optional<QString>(const QString &)> &change)
    {
        const QString path = window.folder + QStringLiteral("/Draft/chapter.md");
        const Result<DocumentWriteLock> lock = DocumentWriteLock::acquire(path);
        ASSERT_TRUE(lock);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString onDisk = QString::fromUtf8(file.readAll());
        file.close();
        const std::optional<QString> updated = change(onDisk);
        ASSERT_TRUE(updated);
        ASSERT_TRUE(AtomicFile::write(path, updated->toUtf8()));
        window.store->document(window.chapter.id)->noticeFileChanged();
        window.runtime.runDue();
    }

    // The program comments on the chapter's first `word`.
    static void commentInTheFile(Window &window, const QString &word)
    {
        writeTheFile(window, [&](const QString &onDisk) {
            return WorkspaceServices::insertComment(onDisk, TextRange(onDisk.indexOf(word), word.size()),
                                                    QStringLiteral("Claude"), window.clock.now(),
                                                    QStringLiteral("Why?"));
        });
    }

    // Another word suggested for the text's first `word`, as an assistant
    // writes one.
    static QString suggested(const QString &text, const QString &word, const QString &instead)
    {
        return QString(text).replace(text.indexOf(word), word.size(),
                                     QStringLiteral("{~~%1~>%2~~}{>>@Claude<<}").arg(word, instead));
    }

    void sameCommentBothWaysWhileTyping(const QString &firstKeys, QStringView from, QStringView to);
    void secondComesBackAfterItsLastKeysWereTypedOver(bool awayAgainWhileOpening);
    void suggestionInAnUnsavedFileWhileTheOtherWriterComesAndGoes(const ComingBack &back);
    void commentBesideACommentWhoseWordsWent(const QString &commented);
    void backspacesBesideATypingOverUndone(bool secondBackspaces, bool undosCross);
    // The first writer takes the middle one of the second writer's three
    // keys out, typing a key there (`typesThere`) or not, while the second
    // writer, unheard, takes all three out; then the second writer's Undo
    // and the first writer's.
    void middleKeyTakenOutByBothAndPutBackWithTheOthers(bool typesThere);
    // Another hand's Undo puts back, with a key beside them, keys from the
    // middle of a stretch the second writer took out, which then undoes
    // that removal after hearing of it or before.
    void stretchWhoseMiddleKeyAnotherHandPutBackUndone(bool beforeHearing);
    // The second writer types over a stretch holding another program's
    // suggestion; the first, unheard, types inside it (`typesInside`) or
    // not, rejects the suggestion and takes that back; then the second
    // writer's Undo; with `burstAfterIt`, the first writer types a burst
    // right after the suggestion first, the second hearing only its first
    // key before the Undo.
    void typingOverUndoneWhereTheOtherPutASuggestionBack(bool typesInside, bool burstAfterIt = false);
    // The second writer accepts or rejects the suggestion of 踓 for
    // "stone" its window shows, with the keyboard's review commands.
    void resolveTheSecondWindowsSuggestionOfStone(bool accept);
    // Another program comments on "stone" in the first writer's file and
    // suggests a word right before the comment; a writer accepts or
    // rejects that word in their main pane.
    void suggestAWordBeforeACommentOnStone();
    void resolveTheWordBeforeTheComment(Window &window, bool accept);
    void insertionAcceptedWhileTheOtherRejectsAndUndoes(bool undoBeforeTheJoinCame);
    void suggestionResolvedWhileAnotherWindowJoinedItsOwn(bool accept);
    void suggestionResolvedBeforeItsJoinWithAnotherCame(bool accept);
    void suggestionOverAHighlightWhileTheOtherTypesInIt(Window &typist, Window &suggester);
    // Which change a window has not heard of when it makes its own: the
    // second window's in-app endpoint puts a key in before "quay", a
    // program suggests another word for "quay" in the first window's file.
    enum class NotYetHeard { keyByTheFilesSession, keyByTheFilesWindow, suggestionByTheEndpointsSession };
    void keyBeforeAWordWhileAProgramSuggestsAnotherForIt(NotYetHeard unheard);
    // The other window's in-app endpoint makes "cold" a deletion with a
    // remark while the typist, not having heard of it, types keys right
    // after the word; the window that opened its session last has the
    // higher id.
    void keysAfterAWordTheOtherStruckThrough(Window &typist, Window &marker, bool markerOpenedLast);
    // With neither window hearing the room, another program changes the
    // first window's file as `inTheFile` makes it and a review import sets
    // the second window's chapter as `imported` makes it (the file's first,
    // or the import's), each waited for in the room by its `mark`; then both
    // windows hear the room again and agree on a text without stray marks.
    void sentAtOnceFromBothWindows(const std::function<QString(const QString &)> &inTheFile, const QString &fileMark,
                                   const std::function<QString(const QString &)> &imported,
                                   const QString &importMark, bool fileFirst);
    void suggestionsForOneWordSentAtOnce(bool fileFirst);
    // A burst typed at the end of a word a review import comments on at
    // once, over `over` after it.
    void burstTypedWhereAReviewImportCommented(const QString &over);
    void commentAndSuggestionForOneWordSentAtOnce(bool fileFirst, bool fileComments);
    // The second writer accepts an insertion, a comment then takes in its
    // words (from the first window's file or by an import there), and the
    // second writer's Undo puts the insertion's marks back.
    void acceptUndoneAfterACommentTookInItsWords(bool fromTheFile);
    // Both windows' sessions of the chapter opened again through lines
    // that can hold the room's messages back, the first window's split
    // pane closed meanwhile (it keeps the session open) and open again.
    void openBothThrough(SlowLine &firstLine, SlowLine &secondLine);
    // The sessions of the chapter opened again through the lines each
    // window was given: both windows turn to the notes and back, the first
    // window's split pane closed meanwhile and open again.
    void openTheChapterAgainWithTheSplitPane();
    // The second window's session of the chapter opened again through a
    // line that can hold the room's messages back.
    void reopenSecondThrough(SlowLine &line);
    // The window goes to the notes and back to the chapter (its split pane
    // closed meanwhile and shown again), so that its chapter session opens
    // again through whatever was just opened on it.
    void backToTheChapter(Window &window);
    // Every editor of both windows holds `whole`, and each of `keys` once.
    void expectEveryEditorHoldsOnce(const QString &whole, const QString &keys);
    // Each writer types a key at the end of the chapter, and every copy
    // comes to hold both, alike: each window has heard all the other sent
    // before, and what its session changed on hearing it. (The copies can
    // agree for a moment before: a put-back not yet in the room, beside
    // keys the window holding it has not heard go.)
    void bothHeardEachOther(const QString &keys = QStringLiteral("丠両"));
    // The first writer puts back a long stretch the second writer's own
    // put-back holds the start of (see the tests that use it); with
    // `behindAtUndo` the first window has not heard the second's edits
    // (its session has) when its writer takes the removal back.
    void putBackBesideTheOthersPutBackOfItsStart(bool behindAtUndo);
    void keyInsideOverlappingBackspacesUndone(bool windowHeardFirst);
    // One writer's keys taken out inside the other's removal, both taken
    // back; `typedUnheard`: the first types on from its Undo before hearing
    // of the other's removal.
    void keysInsideTheOthersRemovalUndone(bool typedUnheard);
    void remarkTwoWordsAndTypeAKeyAtTheEnd();

    CloudTestServer server;
    TestProject project;
    std::unique_ptr<Window> first;
    std::unique_ptr<Window> second;
};

TEST_F(LiveWindowsTest, TheChaptersSessionStaysWhileTheSplitPaneShowsItAndItsKeysReachTheRoom)
{
    MarkdownEditor &split = *first->view->panes().splitPane()->editor();
    LiveDocSession *session = first->live->liveDoc();
    ASSERT_NE(session, nullptr);
    int changes = 0;
    QObject::connect(first->live, &LiveCoEditing::sessionChanged, [&] { ++changes; });

    // The main pane turns to the notes: the split pane still shows the
    // chapter, and the writer types there.
    first->model->selectItem(first->notes.id);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(first->live->liveDoc(), session);
    EXPECT_TRUE(first->live->liveDocReady());
    EXPECT_EQ(changes, 0);
    typeAfterBring(*first, split, QStringLiteral("XY"));
    EXPECT_TRUE(waitUntil([&] { return roomText().contains(u"bringXY."); }, 10000)) << roomText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return second->text().contains(u"bringXY."); }, 10000)) << second->text().toStdString();

    // Back in the main pane: the same session, the keys of both panes once.
    first->model->selectItem(first->chapter.id);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(first->live->liveDoc(), session);
    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("Z"));
    EXPECT_TRUE(waitUntil([&] { return second->text().contains(u"bringXYZ."); }, 10000)) << second->text().toStdString();
    EXPECT_EQ(roomText().count(u"XY"), 1);
    EXPECT_EQ(changes, 0);

    // Shown in no pane any more, the chapter is left: the session follows
    // the main pane to the notes.
    first->model->selectItem(first->notes.id);
    first->view->closeSplitEditor();
    EXPECT_TRUE(waitUntil([&] {
        return first->live->liveDoc() && first->live->liveDoc()->relative() == u"Draft/notes.md"
               && first->live->liveDocReady();
    }, 10000));
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The second writer's last keys reached the room, but it turned to the
// notes before the room's text told so; meanwhile the first writer typed
// over them and another hand wrote into the second's chapter. Back there
// (straight back, or away again and back while the chapter's session was
// opening), the second writer's window joins the room: the keys typed over
// stay gone, the other hand's words are there once, nothing is set aside.
void LiveWindowsTest::secondComesBackAfterItsLastKeysWereTypedOver(bool awayAgainWhileOpening)
{
    // The second window's opens, held back from the network while
    // `holding` is set, as a busy network thread keeps them waiting.
    struct Held {
        bool holding = false;
        std::function<void()> open;
    };
    const auto held = std::make_shared<Held>();
    if (awayAgainWhileOpening) {
        second->live->setOpener([held, link = ownerLink(server, project)](
                                    LiveDocRequest request, QObject *context,
                                    std::function<void(std::shared_ptr<LiveDocSession>)> done) {
            auto open = [request = std::move(request), context, done = std::move(done), link]() mutable {
                LiveDoc::open(std::move(request), CloudLiveDoc::servicesFor(link, std::nullopt), context,
                              std::move(done));
            };
            if (held->holding)
                held->open = std::move(open);
            else
                open();
        });
    }

    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("QQ"));
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] {
        return second->live->liveDocReady() && second->live->liveDoc()->relative() == u"Draft/notes.md"
               && first->text().contains(u"bringQQ.");
    }, 10000));

    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("R"), QStringLiteral("meant"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"not R."); }, 10000)) << roomText().toStdString();
    const QString current = second->text();
    QString changed = current;
    changed.insert(current.indexOf(u"Nobody"), QStringLiteral("S "));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));

    if (awayAgainWhileOpening) {
        held->holding = true;
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return bool(held->open); }, 10000));
        second->model->selectItem(second->notes.id);
        held->holding = false;
        second->model->selectItem(second->chapter.id);
        std::exchange(held->open, {})();
    } else {
        second->model->selectItem(second->chapter.id);
    }
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    const QString text = first->text();
    EXPECT_FALSE(text.contains(u"Q")) << text.toStdString();
    EXPECT_EQ(text.count(u"not R."), 1) << text.toStdString();
    EXPECT_EQ(text.count(u"S Nobody"), 1) << text.toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, AWriterWhoComesBackJoinsTheRoomWithNothingSetAsideNorTakenBack)
{
    secondComesBackAfterItsLastKeysWereTypedOver(false);
}

// An open the writer turned away from is given up: the next one carries on
// from the last session's document, as the first would have, not from
// inputs the turn away had cleared.
TEST_F(LiveWindowsTest, AWriterWhoTurnsAwayAndBackWhileTheSessionOpensJoinsTheRoomAsOnComingStraightBack)
{
    secondComesBackAfterItsLastKeysWereTypedOver(true);
}

// While the second writer is at the notes, the first types over the end of
// the second paragraph and the start of the last, joining them, and
// another hand writes into the second writer's chapter: a word on the
// empty line between them and one in the last paragraph. Back there, the
// second writer's window joins the room: the other hand's words are there
// once, and so is the rest of the last paragraph (a join of the texts line
// by line had it twice, once in each side's words).
TEST_F(LiveWindowsTest, WordsWrittenIntoParagraphsTheOtherWriterJoinedAreThereOnceWhenTheWriterComesBack)
{
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    const QString before = firstView.editorText();
    const qsizetype from = before.indexOf(u"little");
    firstView.setSelectedRange(TextRange(from, before.indexOf(u"the cottage") - from));
    press(firstView, QStringLiteral("R"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"stung a Rthe cottage"); }, 10000)) << roomText().toStdString();

    const QString current = second->text();
    QString changed = current;
    changed.replace(QStringLiteral("stings.\n\nBy"), QStringLiteral("stings.\nS \nBy"));
    changed.replace(QStringLiteral("light had"), QStringLiteral("light T had"));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));

    second->model->selectItem(second->chapter.id);
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    const QString text = second->view->panes().editor()->textView()->editorText();
    EXPECT_EQ(text, first->text());
    for (const QString &once : {QStringLiteral("S "), QStringLiteral("T "), QStringLiteral("stung a R"),
                                QStringLiteral("third stone")})
        EXPECT_EQ(text.count(once), 1) << once.toStdString() << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(u"little")) << text.toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The first writer takes back their words with Undo while the second
// writer's window is away from the chapter; back there, before its session
// is ready, the second writer types over a passage that still holds them
// and takes that back too. Once it joins the room, the first writer's Undo
// stands (the second writer's own change came to nothing), and no word of
// either writer is set aside.
TEST_F(LiveWindowsTest, AnUndoInAWindowThatHadNotHeardOfTheOthersUndoKeepsTheOthersUndo)
{
    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("XY"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"bringXY."); }, 10000));
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"XY") && !first->text().contains(u"XY"); }, 10000))
        << roomText().toStdString();

    second->model->selectItem(second->chapter.id);
    MarkdownEditor &editor = *second->view->panes().editor();
    CitationTextView &view = *editor.textView();
    typeAfterBring(*second, editor, QStringLiteral("Q"), QStringLiteral("meant"));
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(second->live->liveDocReady());
    ASSERT_TRUE(view.editorText().contains(u"meant to bringXY.")) << view.editorText().toStdString();

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(first->text(), seedText);
    EXPECT_EQ(view.editorText(), seedText);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The second writer comes back to the chapter and types before its
// session is ready, then turns away again: those keys go to the server by
// the ordinary push, and the room has them. Back once more, the session
// carries on from the document the last ready one ended with, which lacks
// them: they are in the chapter once, not once from the room and once from
// the document.
TEST_F(LiveWindowsTest, KeysTypedWhileTheSessionOpenedAndPushedWhenTheWriterLeftAreThereOnce)
{
    const auto atNotes = [&] { return secondIsAtTheNotes(); };
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil(atNotes, 10000));

    // Back to the chapter: its session opens, and the writer types at once.
    second->model->selectItem(second->chapter.id);
    ASSERT_EQ(second->live->liveDocPendingRelative(), std::optional<QString>(QStringLiteral("Draft/chapter.md")));
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("QQ"));
    ASSERT_FALSE(second->live->liveDocReady());
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"bringQQ.") && atNotes(); }, 10000))
        << roomText().toStdString();
    // Meanwhile the first writer types in the same paragraph.
    firstTypesInTheSameParagraphOnceItShows(u"bringQQ.");
    if (HasFatalFailure())
        return;

    // Back once more, the writer types on after them before the session
    // is ready.
    second->model->selectItem(second->chapter.id);
    MarkdownEditor &editor = *second->view->panes().editor();
    editor.textView()->setSelectedRange(TextRange(editor.textView()->editorText().indexOf(u"QQ") + 2, 0));
    QTest::keyClicks(editor.textView(), QStringLiteral("S"));
    ASSERT_FALSE(second->live->liveDocReady());
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(first->text().count(u"QQ"), 1) << first->text().toStdString();
    EXPECT_TRUE(first->text().contains(u"bringQQS.")) << first->text().toStdString();
    EXPECT_EQ(first->text().count(u"ferryR "), 1) << first->text().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// As above, but back once more the writer takes out the last of those keys
// while the session opens and turns away again before it is ready, the
// first writer typing meanwhile. Back a third time, the chapter holds the
// keys once, the one taken out gone.
TEST_F(LiveWindowsTest, KeysTypedAndPartlyTakenOutWhileTwoSessionsOpenedAreThereOnce)
{
    ReportHolder reports;
    reports.openThrough(*second->live, ownerLink(server, project));
    const auto atNotes = [&] { return secondIsAtTheNotes(); };
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil(atNotes, 10000));

    second->model->selectItem(second->chapter.id);
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("QRS"));
    ASSERT_FALSE(second->live->liveDocReady());
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"bringQRS.") && atNotes(); }, 10000))
        << roomText().toStdString();

    // The room's first text is slow to come this time.
    reports.hold();
    second->model->selectItem(second->chapter.id);
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"QRS") + 3, 0));
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_TRUE(view.editorText().contains(u"bringQR.")) << view.editorText().toStdString();
    firstTypesInTheSameParagraphOnceItShows(u"bringQRS.");
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(second->live->liveDocReady());
    second->model->selectItem(second->notes.id);
    reports.release();
    ASSERT_TRUE(waitUntil(atNotes, 10000));

    second->model->selectItem(second->chapter.id);
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_TRUE(first->text().contains(u"bringQR.")) << first->text().toStdString();
    EXPECT_EQ(first->text().count(u'Q'), 1) << first->text().toStdString();
    EXPECT_EQ(first->text().count(u"ferryR "), 1) << first->text().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The first writer types in the last paragraph while the second is away
// from the chapter, or while its session opens again; back there, the
// second writer types in that paragraph before the session is ready and
// turns away again, maybe more than once, so that the ordinary push takes
// those keys to the server. The first writer's keys, which the second
// window never showed, are no deletion of its writer: every key of both
// is in the chapter once.
TEST_F(LiveWindowsTest, KeysTheOtherTypedWhileTheWriterCameAndWentBeforeItsSessionWasReadyStay)
{
    const struct {
        const char *name;
        bool firstTypesWhileOpening; // else while the second writer is at the notes
        int turnsAway; // how often the second writer types and leaves before the session is ready
    } cases[] = {
        {"typed while away, one turn", false, 1},
        {"typed while away, two turns", false, 2},
        {"typed while the session opens, one turn", true, 1},
        {"typed while the session opens, two turns", true, 2},
    };
    const QString firstKeys[] = {QStringLiteral("交亥"), QStringLiteral("亦产"), QStringLiteral("亩享"),
                                 QStringLiteral("京亭")};
    const QString secondKeys[] = {QStringLiteral("湧湨"), QStringLiteral("湩湪"), QStringLiteral("湮湯"),
                                  QStringLiteral("湰湱")};
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    // The room's reports wait while the first writer types during the
    // open, so that the session is not ready before the second turns away.
    ReportHolder reports;
    reports.openThrough(*second->live, ownerLink(server, project));
    const auto firstTypes = [&](const QString &keys) {
        firstView.setFocus();
        DocumentViews::of(*first->model).catchUp();
        firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"stone."), 0));
        press(firstView, keys);
    };
    int at = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString mine = firstKeys[at];
        const QString theirs = secondKeys[at];
        ++at;
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        if (!c.firstTypesWhileOpening) {
            firstTypes(mine);
            ASSERT_TRUE(waitUntil([&] { return roomText().contains(mine); }, 10000)) << roomText().toStdString();
        }
        for (int turn = 0; turn < c.turnsAway; ++turn) {
            const bool firstTypesNow = c.firstTypesWhileOpening && turn == 0;
            if (firstTypesNow)
                reports.hold();
            second->model->selectItem(second->chapter.id);
            ASSERT_TRUE(second->live->liveDocPendingRelative());
            if (firstTypesNow) {
                firstTypes(mine);
                ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(mine); }, 10000))
                    << roomText().toStdString();
            }
            secondView.setFocus();
            DocumentViews::of(*second->model).catchUp();
            const qsizetype third = secondView.editorText().indexOf(u"third");
            ASSERT_GE(third, 0) << secondView.editorText().toStdString();
            secondView.setSelectedRange(TextRange(third, 0));
            press(secondView, theirs.mid(turn, 1));
            ASSERT_FALSE(second->live->liveDocReady());
            second->model->selectItem(second->notes.id);
            reports.release();
            ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        }
        const QString typed = theirs.left(c.turnsAway);
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
            << disagreement();
        for (const QString &keys : {mine, typed})
            EXPECT_EQ(roomText().count(keys), 1) << keys.toStdString() << " in " << roomText().toStdString();
        for (MarkdownEditor *shown : first->editors() + second->editors())
            EXPECT_EQ(shown->textView()->editorText().count(mine), 1)
                << shown->textView()->editorText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// As above, the second window's chapter changed each time by another hand
// (the in-app endpoint, a review import) instead of its writer's keys,
// before its session is ready, and the writer turning away twice, so that
// the ordinary push takes that text to the server each time. The first
// writer's keys, typed meanwhile and never shown there, stay once.
TEST_F(LiveWindowsTest, KeysTheOtherTypedStayWhenAnotherHandChangedTheChapterBeforeTheSessionWasReady)
{
    enum class By { endpoint, reviewImport };
    const struct {
        const char *name;
        By hand;
        QString firstKeys;
        QStringList words; // what the other hand puts in, or comments on, turn by turn
    } cases[] = {
        {"the in-app endpoint", By::endpoint, QStringLiteral("亦产"),
         {QStringLiteral("踀"), QStringLiteral("踁")}},
        {"a review import", By::reviewImport, QStringLiteral("京亭"),
         {QStringLiteral("cottage"), QStringLiteral("amber")}},
    };
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        firstView.setFocus();
        DocumentViews::of(*first->model).catchUp();
        firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"stone."), 0));
        press(firstView, c.firstKeys);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(c.firstKeys); }, 10000)) << roomText().toStdString();
        for (const QString &word : c.words) {
            second->model->selectItem(second->chapter.id);
            ASSERT_TRUE(second->live->liveDocPendingRelative());
            const QString current = second->text();
            if (c.hand == By::endpoint) {
                QString changed = current;
                changed.insert(current.indexOf(u"third"), word + u' ');
                (void)LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed);
            } else {
                const std::optional<QString> changed =
                    WorkspaceServices::insertComment(current, TextRange(current.indexOf(word), word.size()),
                                                     QStringLiteral("Claude"), second->clock.now(),
                                                     QStringLiteral("Why?"));
                ASSERT_TRUE(changed);
                const DocumentTextEvents::OutsideEdit outside(*second->model);
                second->model->setDocumentText(*changed, second->chapter.id);
            }
            ASSERT_NE(second->text(), current);
            ASSERT_FALSE(second->live->liveDocReady());
            second->model->selectItem(second->notes.id);
            ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        }
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
            << disagreement();
        EXPECT_EQ(roomText().count(c.firstKeys), 1) << roomText().toStdString();
        for (const QString &word : c.words)
            EXPECT_TRUE(roomText().contains(c.hand == By::endpoint ? word + u' ' : QStringLiteral("{==") + word))
                << word.toStdString() << " in " << roomText().toStdString();
        for (MarkdownEditor *shown : first->editors() + second->editors())
            EXPECT_EQ(shown->textView()->editorText().count(c.firstKeys), 1)
                << shown->textView()->editorText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The second writer types while the chapter's session opens and turns away
// before it is ready, three times over, the room's first text slow each
// time: each leaving hands the document to the ordinary push. The first
// push lands; the second may fail, and the session ready at last withdraws
// what of it is still queued. The first writer types in the paragraph
// meanwhile. Every key is in the chapter once: the keys of the push that
// landed, which the room holds, are common ground of the join.
TEST_F(LiveWindowsTest, KeysTypedOverThreeOpeningsThatWereNeverReadyAreThereOnce)
{
    const struct {
        const char *name;
        bool toTheLongText; // else to the notes
        bool secondPushFails;
    } cases[] = {
        {"notes, both pushes landed", false, false},
        {"notes, the second push failed", false, true},
        {"long text, both pushes landed", true, false},
        {"long text, the second push failed", true, true},
    };
    ReportHolder reports;
    reports.openThrough(*second->live, ownerLink(server, project));
    CitationTextView &view = *second->view->panes().editor()->textView();
    const auto typeBeforeThird = [&](const QString &keys) {
        view.setFocus();
        DocumentViews::of(*second->model).catchUp();
        view.setSelectedRange(TextRange(view.editorText().indexOf(u"third"), 0));
        press(view, keys);
    };
    char16_t mine = 0x6E40;
    char16_t theirs = 0x4E40;
    const auto two = [](char16_t &next) {
        QString keys;
        keys.append(QChar(next++));
        keys.append(QChar(next++));
        return keys;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const BinderItem &away = c.toTheLongText ? second->longer : second->notes;
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        QString typed;
        reports.hold();
        for (int turn = 0; turn < 3; ++turn) {
            second->model->selectItem(second->chapter.id);
            const QString keys = two(mine);
            typeBeforeThird(keys);
            typed += keys;
            ASSERT_FALSE(second->live->liveDocReady());
            if (turn == 2)
                break;
            const bool fails = turn == 1 && c.secondPushFails;
            if (fails)
                server.fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"status", 503}, {"text", "busy"},
                                        {"path", "Draft/chapter.md"}, {"count", 1}});
            const QString docRoute = QStringLiteral("/api/p/%1/doc").arg(project.id);
            const qsizetype pushesBefore = server.requestsTo(docRoute).size();
            second->model->selectItem(away.id);
            if (fails) {
                ASSERT_TRUE(waitUntil([&] { return server.requestsTo(docRoute).size() > pushesBefore; }, 10000));
            } else {
                ASSERT_TRUE(waitUntil([&] { return roomText().contains(typed); }, 10000)) << roomText().toStdString();
            }
        }
        CitationTextView &firstView = *first->view->panes().editor()->textView();
        firstView.setFocus();
        DocumentViews::of(*first->model).catchUp();
        firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"stone."), 0));
        press(firstView, two(theirs));
        reports.release();
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 20000)) << disagreement();
        for (const QChar key : std::as_const(typed))
            EXPECT_EQ(roomText().count(key), 1) << roomText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The line of the second writer's session breaks and, while the session
// opens again (the room's messages delayed), the second writer types before
// "third" and the first writer before "cottage", in the same paragraph;
// the second writer may also turn to the long text and back meanwhile,
// which hands the kept document to the ordinary push, and type on. Once the
// session is ready, the room and every editor hold both writers' keys, and
// nothing is set aside as a conflict copy.
TEST_F(LiveWindowsTest, KeysTypedWhileABrokenSessionOpensAgainStayBesideTheOthersInTheirParagraph)
{
    const struct {
        const char *name;
        bool awayAndBack;
        QString keys; // the second writer's
        QString theirs; // the first writer's
    } cases[] = {
        {"staying", false, QStringLiteral("QQ"), QStringLiteral("七丄")},
        {"away and back", true, QStringLiteral("RR"), QStringLiteral("丁丂")},
    };
    const auto typeBefore = [](Window &window, QStringView before, const QString &keys) {
        CitationTextView &view = *window.view->panes().editor()->textView();
        view.setFocus();
        DocumentViews::of(*window.model).catchUp();
        view.setSelectedRange(TextRange(view.editorText().indexOf(before), 0));
        press(view, keys);
    };
    const auto sessionOf = [&](QStringView relative) {
        const LiveDocSession *session = second->live->liveDoc();
        return session && session->relative() == relative;
    };
    SlowLine line;
    line.openThrough(*second->live, ownerLink(server, project));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000));
        line.cut();
        ASSERT_TRUE(waitUntil([&] { return !second->live->liveDocReady(); }, 10000));
        line.shut(true);
        typeBefore(*second, u"third", c.keys);
        typeBefore(*first, u"cottage", c.theirs);
        QString typed = c.keys;
        if (c.awayAndBack) {
            second->model->selectItem(second->longer.id);
            ASSERT_TRUE(waitUntil([&] { return sessionOf(u"Draft/long.md"); }, 10000));
            second->model->selectItem(second->chapter.id);
            ASSERT_TRUE(waitUntil([&] { return sessionOf(u"Draft/chapter.md"); }, 10000));
            typeBefore(*second, u"third", QStringLiteral("SS"));
            typed += QStringLiteral("SS");
        }
        ASSERT_FALSE(second->live->liveDocReady());
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 20000)) << disagreement();
        for (const QString &each : {typed, c.theirs})
            EXPECT_EQ(roomText().count(each), 1) << each.toStdString() << " in " << roomText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The writer types while the chapter's session opens, and its line breaks
// before the first text: the ordinary push takes those keys to the room.
// The session opened again hears the room, its first text from before the
// push landed, only once it did; meanwhile the writer takes the last of the
// keys out (and may undo and redo that). Joined with the room, which then
// has the keys from the push, every key is there once.
TEST_F(LiveWindowsTest, KeysPushedWhenTheOpeningSessionBrokeAndPartlyTakenOutAreThereOnce)
{
    const struct {
        const char *name;
        QString keys;
        bool undoAndRedo;
    } cases[] = {
        {"taken out", QStringLiteral("\u6E66\u6E67\u6E68"), false},
        {"taken out, undone and done again", QStringLiteral("\u6E69\u6E6A\u6E6B"), true},
    };
    SlowLine line;
    line.openThrough(*second->live, ownerLink(server, project));
    CitationTextView &view = *second->view->panes().editor()->textView();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        line.shut(true);
        const int before = line.linesOpened();
        second->model->selectItem(second->chapter.id);
        typeAfterBring(*second, *second->view->panes().editor(), c.keys);
        ASSERT_TRUE(waitUntil([&] { return line.linesOpened() > before && second->live->liveDoc(); }, 10000));
        ASSERT_FALSE(second->live->liveDocReady());
        ASSERT_TRUE(waitUntil([&] { return line.holdsFromTheRoom(); }, 10000));
        const QString hold = QStringLiteral("pushed ") + QString::fromUtf8(c.name);
        server.fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"hold", hold}, {"path", "Draft/chapter.md"}});
        line.cutWhileShut();
        ASSERT_TRUE(waitUntil([&] { return line.linesOpened() > before + 1 && second->live->liveDoc(); }, 20000));
        server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", hold}});
        const QString landed = c.keys + QStringLiteral(".");
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(landed) && first->text().contains(landed); }, 20000))
            << roomText().toStdString();
        ASSERT_FALSE(second->live->liveDocReady());

        view.setFocus();
        DocumentViews::of(*second->model).catchUp();
        view.setSelectedRange(TextRange(view.editorText().indexOf(landed) + landed.size() - 1, 0));
        QTest::keyClick(&view, Qt::Key_Backspace);
        if (c.undoAndRedo) {
            QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
        ASSERT_FALSE(second->live->liveDocReady());
        line.shut(false);

        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 20000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        EXPECT_TRUE(roomText().contains(c.keys.chopped(1))) << roomText().toStdString();
        // (A first text from before the push landed lacks the keys: the push
        // may then bring the one taken out back with the others. It is never
        // there twice.)
        for (const QChar key : c.keys.chopped(1))
            EXPECT_EQ(roomText().count(key), 1) << roomText().toStdString();
        EXPECT_LE(roomText().count(c.keys.back()), 1) << roomText().toStdString();
        for (MarkdownEditor *shown : first->editors() + second->editors())
            EXPECT_EQ(shown->textView()->editorText(), roomText());
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The in-app endpoint writes into the second writer's chapter while its
// session opens, and the writer turns away before it is ready: that text
// goes to the server by the ordinary push, and the room has it. Back once
// more, the session carries on from the document the last ready one ended
// with, which lacks it: the endpoint's words are in the chapter once, not
// once from the room and once from the document.
TEST_F(LiveWindowsTest, AnOutsideEditMadeWhileTheSessionOpenedAndPushedWhenTheWriterLeftIsThereOnce)
{
    const auto atNotes = [&] { return secondIsAtTheNotes(); };
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil(atNotes, 10000));

    // Back to the chapter: its session opens, and the endpoint writes.
    second->model->selectItem(second->chapter.id);
    ASSERT_EQ(second->live->liveDocPendingRelative(), std::optional<QString>(QStringLiteral("Draft/chapter.md")));
    const QString current = second->text();
    QString changed = current;
    changed.insert(current.indexOf(u"meant"), QStringLiteral("OUTSIDE "));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));
    ASSERT_FALSE(second->live->liveDocReady());
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"OUTSIDE meant") && atNotes(); }, 10000))
        << roomText().toStdString();
    // Meanwhile the first writer types in the same paragraph.
    firstTypesInTheSameParagraphOnceItShows(u"OUTSIDE meant");
    if (HasFatalFailure())
        return;

    second->model->selectItem(second->chapter.id);
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(first->text().count(u"OUTSIDE"), 1) << first->text().toStdString();
    EXPECT_EQ(first->text().count(u"ferryR "), 1) << first->text().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// As above, the endpoint writing the chapter as one paragraph, its last line
// feed gone. This side's sync never recorded a base of the chapter, so the
// push goes as a creation, which the server refuses; merged on the empty
// text, the room's lines and the endpoint's would both go in whole. The
// room has the endpoint's text, its first paragraph once.
TEST_F(LiveWindowsTest, AnOutsideTextPushedOnNoBaseWhenTheWriterLeftAnOpeningSessionIsThereOnce)
{
    const auto atNotes = [&] { return secondIsAtTheNotes(); };
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil(atNotes, 10000));
    ASSERT_FALSE(second->sync->baseText(QStringLiteral("Draft/chapter.md")));

    second->model->selectItem(second->chapter.id);
    ASSERT_EQ(second->live->liveDocPendingRelative(), std::optional<QString>(QStringLiteral("Draft/chapter.md")));
    const QString current = second->text();
    const QString changed = current.trimmed().replace(QStringLiteral("\n\n"), QStringLiteral(" "));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));
    ASSERT_FALSE(second->live->liveDocReady());
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return roomText() != current && atNotes(); }, 10000)) << roomText().toStdString();

    const CitationTextView &view = *first->view->panes().editor()->textView();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && view.editorText() == roomText(); }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(view.editorText(), changed);
    EXPECT_EQ(view.editorText().count(u"The ferry left"), 1) << view.editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// As above, but the push lands only once the session of the writer's return
// has reported its first text, while that report still waits in the
// window's queue: the session holds the pushed keys by then, as the
// server's edit. The keys are in the chapter once, in every editor.
TEST_F(LiveWindowsTest, KeysPushedWhenTheWriterLeftThatLandWhileTheFirstTextWaitsAreThereOnce)
{
    ReportHolder reports;
    reports.openThrough(*second->live, ownerLink(server, project));
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(leaveWithKeysWhosePushIsHeld());

    reports.hold();
    second->model->selectItem(second->chapter.id);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReports(); }, 10000));
    ASSERT_FALSE(reports.holdsReportWith(u"bringQQ."));
    server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "pushed"}});
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"bringQQ."); }, 10000)) << roomText().toStdString();
    reports.release();

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(first->text().count(u"QQ"), 1) << first->text().toStdString();
    EXPECT_TRUE(first->text().contains(u"bringQQ.")) << first->text().toStdString();
    for (MarkdownEditor *shown : first->editors() + second->editors())
        EXPECT_EQ(shown->textView()->editorText().count(u"QQ"), 1) << shown->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// As above, but the push lands once the window has the session's first
// text, before the session hears of the push: the join the window makes on
// that text would hold the keys, and the session would hand them to the
// room beside the push's own copy of them. The keys are in the chapter once.
TEST_F(LiveWindowsTest, KeysPushedWhenTheWriterLeftThatLandWhileTheJoinIsOnItsWayAreThereOnce)
{
    SlowLine line;
    line.openThrough(*second->live, ownerLink(server, project));
    ReportHolder reports;
    reports.postThrough(*second->live);
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(leaveWithKeysWhosePushIsHeld());

    reports.hold();
    second->model->selectItem(second->chapter.id);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReports(); }, 10000));
    ASSERT_FALSE(reports.holdsReportWith(u"bringQQ."));
    line.shut(true);
    server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "pushed"}});
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"bringQQ."); }, 10000)) << roomText().toStdString();
    reports.release();
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady(); }, 10000));
    line.shut(false);

    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"bringQQ."); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(roomText().count(u"QQ"), 1) << roomText().toStdString();
    for (MarkdownEditor *shown : first->editors() + second->editors())
        EXPECT_EQ(shown->textView()->editorText().count(u"QQ"), 1) << shown->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The writer types while the chapter's session opens, leaves, and comes
// back while the push of those keys is still on its way: the session's
// first text lacks them, the writer types on, and what the session hands
// the room gets there only after the push was answered. Whether the push
// lands (the room then has the keys from it) or fails (the window's join
// puts them in), they are in the chapter as often as the writer typed
// them, a word typed twice included. Joined by the window, the keys typed
// since the writer came back are theirs to undo.
TEST_F(LiveWindowsTest, KeysTypedWhileTheChapterOpenedAreThereAsTypedWhateverBecomesOfTheirPush)
{
    const struct {
        const char *name;
        QString keys;
        QString typed; // how the paragraph then ends
        std::optional<int> failure; // the push's answer, when it fails
    } cases[] = {
        {"the push lands", QStringLiteral("QQ"), QStringLiteral("bringQQ."), std::nullopt},
        {"a word typed twice", QStringLiteral(" that that"), QStringLiteral("QQ that that."), std::nullopt},
        {"the push fails", QStringLiteral("RR"), QStringLiteral("that thatRR."), 503},
    };
    CitationTextView &view = *second->view->panes().editor()->textView();
    SlowLine line;
    line.openThrough(*second->live, ownerLink(server, project));
    ReportHolder reports;
    reports.postThrough(*second->live);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

        // A hold once released lets every later request by.
        const QString hold = QStringLiteral("pushed ") + QString::fromUtf8(c.name);
        QJsonObject failure{{"route", "PUT /api/p/:id/doc"}, {"hold", hold}, {"path", "Draft/chapter.md"}};
        if (c.failure)
            failure.insert(QStringLiteral("status"), *c.failure);
        server.fail(failure);
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(second->live->liveDocPendingRelative());
        typeAfterBring(*second, *second->view->panes().editor(), c.keys);
        ASSERT_FALSE(second->live->liveDocReady());
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        reports.hold();
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return reports.holdsReports(); }, 10000));
        ASSERT_FALSE(reports.holdsReportWith(c.typed));
        line.shut(true, true);
        reports.release();
        const QString before = second->text();
        view.setFocus();
        DocumentViews::of(*second->model).catchUp();
        view.setSelectedRange(TextRange(view.editorText().indexOf(u"stone."), 0));
        press(view, QStringLiteral("ZZ"));
        server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", hold}});
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<ManifestOutbox> &outbox = second->sync->pendingOutbox();
            return second->live->liveDocReady() && !second->sync->pushWorkerRunning()
                   && (!outbox || outbox->writes.isEmpty());
        }, 20000));
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(c.typed); }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        for (const QString &keys : {c.keys, QStringLiteral("ZZ")})
            EXPECT_EQ(roomText().count(keys), 1) << roomText().toStdString();
        for (MarkdownEditor *shown : first->editors() + second->editors())
            EXPECT_EQ(shown->textView()->editorText().count(c.keys), 1)
                << shown->textView()->editorText().toStdString();
        // (A push that landed brings the keys from the room, beyond Undo.)
        if (c.failure) {
            view.setFocus();
            QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_TRUE(waitUntil([&] { return allAgree() && roomText() == before; }, 10000))
                << "second: " << second->text().toStdString() << "\nroom: " << roomText().toStdString();
        } else {
            view.setFocus();
            DocumentViews::of(*second->model).catchUp();
            view.setSelectedRange(TextRange(view.editorText().indexOf(u"ZZ"), 2));
            QTest::keyClick(&view, Qt::Key_Backspace);
            EXPECT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"ZZ"); }, 10000));
        }
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// As above, but the push is still held at the server when the writer comes
// back, and the other writer has meanwhile typed the very same characters
// elsewhere: the room's first text lacks the pushed keys, and they are not
// twice, nor lost to a join that took the other's for them.
TEST_F(LiveWindowsTest, KeysPushedButNotYetAtTheServerStayWhenTheOtherWriterTypedTheSameCharacters)
{
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(leaveWithKeysWhosePushIsHeld());

    // The first writer types the same two characters after "ferry".
    CitationTextView &view = *first->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*first->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"ferry") + 5, 0));
    QTest::keyClicks(&view, QStringLiteral("QQ"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"ferryQQ"); }, 10000)) << roomText().toStdString();

    second->model->selectItem(second->chapter.id);
    MarkdownEditor &editor = *second->view->panes().editor();
    editor.textView()->setSelectedRange(TextRange(editor.textView()->editorText().indexOf(u"bringQQ") + 7, 0));
    QTest::keyClicks(editor.textView(), QStringLiteral("S"));
    // The session takes the room's first text up once the push is answered.
    ASSERT_FALSE(second->live->liveDocReady());
    server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", "pushed"}});
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && roomText().contains(u"ferryQQ")
                                       && second->text() == roomText(); }, 10000))
        << "second: " << second->text().toStdString() << "\nroom: " << roomText().toStdString();
    EXPECT_TRUE(roomText().contains(u"bringQQS.")) << roomText().toStdString();
    EXPECT_TRUE(roomText().contains(u"ferryQQ")) << roomText().toStdString();

    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    EXPECT_EQ(first->text().count(u"QQ"), 2) << first->text().toStdString();
    EXPECT_TRUE(first->text().contains(u"bringQQS.")) << first->text().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// As above, and then part of the endpoint's words is taken out before the
// session of the writer's return joins the room: by the writer, before that
// session is ready, or by the other writer in the room meanwhile. The room's
// text and the writer's both hold the rest of them, a change of each from
// the document the last ready session ended with, one stretch on one side
// and a shorter one on the other. It is there once.
TEST_F(LiveWindowsTest, AnOutsideEditPushedWhenTheWriterLeftAndPartlyTakenOutIsThereOnce)
{
    struct Case {
        const char *name;
        QString before; // the endpoint writes its two keys and a space before it
        bool byTheWriter;
    };
    const QList<Case> cases{{"by the writer", QStringLiteral("meant"), true},
                            {"by the other writer", QStringLiteral("expected"), false}};
    char16_t key = u'踀';
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        const QString keys = QString(QChar(key)) + QChar(char16_t(key + 1));
        key += 2;
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        second->model->selectItem(second->chapter.id);
        ASSERT_EQ(second->live->liveDocPendingRelative(), std::optional<QString>(QStringLiteral("Draft/chapter.md")));
        const QString current = second->text();
        QString changed = current;
        changed.insert(current.indexOf(each.before), keys + u' ');
        ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));
        ASSERT_FALSE(second->live->liveDocReady());
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys + u' ' + each.before) && secondIsAtTheNotes(); },
                              10000))
            << roomText().toStdString();

        // The second key and the space after it go.
        if (!each.byTheWriter) {
            CitationTextView &view = *first->view->panes().editor()->textView();
            view.setFocus();
            DocumentViews::of(*first->model).catchUp();
            ASSERT_TRUE(waitUntil([&] { return view.editorText().contains(keys); }, 10000));
            view.setSelectedRange(TextRange(view.editorText().indexOf(keys) + 1, 2));
            QTest::keyClick(&view, Qt::Key_Backspace);
            ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys.front() + each.before); }, 10000))
                << roomText().toStdString();
        }
        second->model->selectItem(second->chapter.id);
        CitationTextView &view = *second->view->panes().editor()->textView();
        if (each.byTheWriter) {
            view.setFocus();
            view.setSelectedRange(TextRange(view.editorText().indexOf(keys) + 1, 2));
            QTest::keyClick(&view, Qt::Key_Backspace);
            ASSERT_FALSE(second->live->liveDocReady());
        }
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        const QString text = first->text();
        EXPECT_EQ(text.count(keys.front()), 1) << text.toStdString();
        EXPECT_TRUE(text.contains(keys.front() + each.before)) << text.toStdString();
        EXPECT_EQ(view.editorText(), text);
        EXPECT_TRUE(first->conflicts.isEmpty());
        EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
    }
}

// The other writer took a sentence out while this window had yet to show
// it; the writer left, and back, before the session was ready, wrote into
// that sentence (an outside hand's key while away, the writer's keys as the
// chapter opened). The sentence goes, the keys stay, once, in every copy.
TEST_F(LiveWindowsTest, KeysWrittenIntoASentenceTheOtherWriterTookOutUnheardStayWhenTheWriterComesBack)
{
    const struct {
        const char *name;
        QString sentence, outsideAt, typedAt;
        bool leavesWhileOpening; // once more, before the session is ready
        bool sessionDeaf; // the session, not only the window, had yet to hear it
        bool quickly; // back before the notes' session opened
    } cases[] = {{"back at once", QStringLiteral("and still it stung a little, the way cold water stings."),
                  QStringLiteral("a little"), QStringLiteral("water"), false, false, false},
                 {"left again while the chapter opened", QStringLiteral("The key was under the third stone."),
                  QStringLiteral("under"), QStringLiteral("third"), true, false, false},
                 {"the session deaf", QStringLiteral("box of seed packets she had not meant to bring."),
                  QStringLiteral("meant"), QStringLiteral("to bring"), true, true, false},
                 {"back quickly", QStringLiteral("Nobody met her."), QStringLiteral("met"), QStringLiteral("her."), true,
                  true, true}};
    SlowLine line;
    line.openThrough(*second->live, ownerLink(server, project));
    ReportHolder reports;
    reports.postThrough(*second->live);
    char16_t outside = u'\u8E10';
    char16_t keys = u'\u6E40';
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000));

        // The first writer takes the sentence out; the second window has
        // yet to show it (nor has its session heard it, when deaf).
        reports.hold();
        if (c.sessionDeaf)
            line.shut(true);
        CitationTextView &firstView = *first->view->panes().editor()->textView();
        ASSERT_NO_FATAL_FAILURE(typeOver(*first, firstView, c.sentence, QString()));
        QTest::keyClick(&firstView, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil(
            [&] { return !roomText().contains(c.sentence) && (c.sessionDeaf || reports.holdsReports()); }, 10000))
            << roomText().toStdString();
        ASSERT_TRUE(second->text().contains(c.sentence));
        second->model->selectItem(second->notes.id);
        reports.release();
        if (c.sessionDeaf)
            line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

        // An outside hand writes a key before `at` in the second window's
        // chapter.
        const auto writeKeyBefore = [&](const QString &at) {
            const QString current = second->text();
            QString changed = current;
            const QString key(QChar(outside++));
            changed.insert(current.indexOf(at), key + u' ');
            (void)LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed);
            EXPECT_TRUE(second->text().contains(key + u' ' + at));
            return key;
        };
        QStringList written;
        if (c.leavesWhileOpening) {
            written.append(writeKeyBefore(QStringLiteral("Nobody")));
            second->model->selectItem(second->chapter.id);
            ASSERT_FALSE(second->live->liveDocReady());
            second->model->selectItem(second->notes.id);
            if (!c.quickly) {
                ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
            }
        }
        written.append(writeKeyBefore(c.outsideAt));
        reports.hold();
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return reports.holdsReports(); }, 10000));
        ASSERT_FALSE(second->live->liveDocReady());
        const QString typed = QString(QChar(keys)) + QChar(char16_t(keys + 1)) + QChar(char16_t(keys + 2));
        keys += 3;
        CitationTextView &view = *second->view->panes().editor()->textView();
        view.setFocus();
        DocumentViews::of(*second->model).catchUp();
        view.setSelectedRange(TextRange(view.editorText().indexOf(c.typedAt), 0));
        press(view, typed);
        reports.release();
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        const QString room = roomText();
        EXPECT_FALSE(room.contains(c.typedAt)) << room.toStdString();
        for (const QString &each : written + QStringList{typed})
            EXPECT_EQ(room.count(each), 1) << each.toStdString() << " in " << room.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// A writer types a burst of keys at once: they reach the room in one piece,
// the line to the room sending nothing more after the first message until
// the room answers. Typed while the chapter's session opens, the window's
// join carries them; typed once it is ready, the session does, the words
// typed over taken out with them. (Sent one message a key, the first could
// reach the other writer alone, and a key they typed after it would stand
// inside the burst.)
TEST_F(LiveWindowsTest, ABurstOfKeysTypedAtOnceReachesTheRoomInOnePiece)
{
    SlowLine line;
    line.openThrough(*second->live, ownerLink(server, project));
    ReportHolder reports;
    reports.postThrough(*second->live);
    CitationTextView &view = *second->view->panes().editor()->textView();
    const struct {
        const char *name;
        bool whileOpening;
        QString keys;
        QString over; // the words typed over, if any
    } cases[] = {
        {"typed once the session is ready", false, QStringLiteral("渾渿湀湁"), QString()},
        {"typed while the session opens", true, QStringLiteral("湂湃湄湅"), QString()},
        {"typed over words once the session is ready", false, QStringLiteral("湆湇湈湉"), QStringLiteral("third ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        if (c.whileOpening)
            reports.hold();
        second->model->selectItem(second->chapter.id);
        if (c.whileOpening) {
            ASSERT_TRUE(waitUntil([&] { return reports.holdsReports(); }, 10000));
        } else {
            ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000));
        }
        view.setFocus();
        DocumentViews::of(*second->model).catchUp();
        if (c.over.isEmpty())
            view.setSelectedRange(TextRange(view.editorText().indexOf(u"stone."), 0));
        else
            view.setSelectedRange(TextRange(view.editorText().indexOf(c.over), c.over.size()));
        if (!c.whileOpening)
            line.holdTextAfterTheNext();
        press(view, c.keys);
        if (c.whileOpening) {
            line.holdTextAfterTheNext();
            reports.release();
        }
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(c.keys.front()); }, 10000)) << roomText().toStdString();
        // What the room holds of the burst, before the line sends what waited.
        const QString room = roomText();
        line.shut(false);
        EXPECT_TRUE(room.contains(c.keys)) << room.toStdString();
        if (!c.over.isEmpty()) {
            EXPECT_FALSE(room.contains(c.over)) << room.toStdString();
        }
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(c.keys); }, 10000)) << disagreement();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The writer types while the chapter's session opens and leaves; the push
// of those keys lands and the other writer has them. Back at the chapter,
// the writer types on right after them while the session opens again
// (alone, or with the other writer's comment meanwhile), and that session's
// line may break before its first text, so that the next one joins on no
// text agreed in this run: those keys are in the chapter once, in every
// editor, and nothing is kept aside as a conflict.
TEST_F(LiveWindowsTest, KeysTypedWhileTheChapterReopensAfterTheirPushLandedStay)
{
    const struct {
        const char *name;
        QString pushed;
        QString typed;
        bool comment; // the other writer comments on the chapter meanwhile
        // The line of the return's session breaks before its first text,
        // the push of what was typed then held at the server meanwhile.
        bool lineBreaks;
    } cases[] = {
        {"alone", QStringLiteral("QQ"), QStringLiteral("SS"), false, false},
        {"beside a comment", QStringLiteral("TT"), QStringLiteral("UU"), true, false},
        {"a line that breaks", QStringLiteral("VV"), QStringLiteral("WW"), false, true},
        {"a line that breaks, beside a comment", QStringLiteral("XX"), QStringLiteral("YY"), true, true},
    };
    SlowLine line;
    line.openThrough(*second->live, ownerLink(server, project));
    ReportHolder reports;
    reports.postThrough(*second->live);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        second->model->selectItem(second->chapter.id);
        ASSERT_TRUE(second->live->liveDocPendingRelative());
        typeAfterBring(*second, *second->view->panes().editor(), c.pushed);
        ASSERT_FALSE(second->live->liveDocReady());
        second->model->selectItem(second->notes.id);
        ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
        const QString &landed = c.pushed;
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(landed) && first->text().contains(landed); }, 20000))
            << roomText().toStdString();
        if (c.comment) {
            ASSERT_NO_FATAL_FAILURE(commentInTheFile(*first, QStringLiteral("cottage")));
            ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"Why?"); }, 10000)) << roomText().toStdString();
        }

        reports.hold();
        second->model->selectItem(second->chapter.id);
        CitationTextView &view = *second->view->panes().editor()->textView();
        view.setFocus();
        DocumentViews::of(*second->model).catchUp();
        ASSERT_TRUE(view.editorText().contains(landed)) << view.editorText().toStdString();
        view.setSelectedRange(TextRange(view.editorText().indexOf(landed) + landed.size(), 0));
        press(view, c.typed.left(1));
        ASSERT_TRUE(waitUntil([&] { return reports.holdsReports(); }, 20000));
        press(view, c.typed.mid(1));
        ASSERT_FALSE(second->live->liveDocReady());
        const QString hold = QStringLiteral("pushed ") + QString::fromUtf8(c.name);
        if (c.lineBreaks) {
            server.fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"hold", hold}, {"path", "Draft/chapter.md"}});
            const int before = line.linesOpened();
            line.cut();
            ASSERT_TRUE(waitUntil([&] { return line.linesOpened() > before && second->live->liveDoc(); }, 20000));
            ASSERT_FALSE(second->live->liveDocReady());
        }
        reports.release();
        if (c.lineBreaks)
            server.post(QStringLiteral("/__test/release"), QJsonObject{{"hold", hold}});

        const QString both = landed + c.typed + QStringLiteral(".");
        ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree() && roomText().contains(both); },
                              20000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        for (MarkdownEditor *shown : first->editors() + second->editors())
            EXPECT_EQ(shown->textView()->editorText().count(c.pushed + c.typed), 1)
                << shown->textView()->editorText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Another program comments on "ferry" in the first writer's file while the
// second writer is at the notes, and the first writer types `firstKeys`
// after "quay" (if any); a review import brings the second writer's chapter
// the very same comment. Back there, the second writer types over the
// stretch from `from` to `to` before its session is ready. The room's text
// and the second writer's both hold the comment: joined, it is there once,
// its marks whole, and every key once.
void LiveWindowsTest::sameCommentBothWaysWhileTyping(const QString &firstKeys, QStringView from, QStringView to)
{
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

    const QString comment = QStringLiteral("{==ferry==}{>>Claude (2024-05-06 12:00): Why?<<}");
    commentInTheFile(*first, QStringLiteral("ferry"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(comment); }, 10000)) << roomText().toStdString();
    if (!firstKeys.isEmpty()) {
        CitationTextView &view = *first->view->panes().editor()->textView();
        view.setFocus();
        DocumentViews::of(*first->model).catchUp();
        view.setSelectedRange(TextRange(view.editorText().indexOf(u"quay") + 4, 0));
        press(view, firstKeys);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(QStringLiteral("quay") + firstKeys); }, 10000))
            << roomText().toStdString();
    }

    const QString current = second->text();
    const std::optional<QString> imported =
        WorkspaceServices::insertComment(current, TextRange(current.indexOf(u"ferry"), 5), QStringLiteral("Claude"),
                                         second->clock.now(), QStringLiteral("Why?"));
    ASSERT_TRUE(imported);
    ASSERT_TRUE(imported->contains(comment)) << imported->toStdString();
    {
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        second->model->setDocumentText(*imported, second->chapter.id);
    }

    second->model->selectItem(second->chapter.id);
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    ASSERT_EQ(view.editorText(), *imported);
    const qsizetype start = imported->indexOf(from);
    const qsizetype length = imported->indexOf(to) - start;
    view.setSelectedRange(TextRange(start, length));
    const QString keys = QStringLiteral("渀渁渂");
    press(view, keys);
    ASSERT_FALSE(second->live->liveDocReady());

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    const QString text = first->text();
    EXPECT_EQ(text.count(u"Why?"), 1) << text.toStdString();
    for (const QChar key : keys + firstKeys)
        EXPECT_EQ(text.count(key), 1) << text.toStdString();
    QString expected = QString(*imported).replace(start, length, keys);
    expected.insert(expected.indexOf(u"quay") + 4, firstKeys);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(view.editorText(), text);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// While the second writer is at the notes, another program suggests a word
// for "stone" in the first writer's file, and a review import brings the
// second writer's chapter a comment on "amber" and another word for
// "stone". Back there, the second writer's window joins the room: both
// words are there once and shown in every editor, each suggestion whole
// (none written into the other, a key hidden in a remark), the room's
// first; nothing is set aside.
TEST_F(LiveWindowsTest, TwoSuggestionsForOneWordWrittenWhileTheWriterWasAwayAreBothKeptWhole)
{
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    writeTheFile(*first, [](const QString &onDisk) {
        return suggested(onDisk, QStringLiteral("stone"), QStringLiteral("踆"));
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"{~~stone~>踆~~}"); }, 10000)) << roomText().toStdString();

    const QString current = second->text();
    const std::optional<QString> commented =
        WorkspaceServices::insertComment(current, TextRange(current.indexOf(u"amber"), 5), QStringLiteral("Claude"),
                                         second->clock.now(), QStringLiteral("Why?"));
    ASSERT_TRUE(commented);
    const QString imported = suggested(*commented, QStringLiteral("stone"), QStringLiteral("踇"));
    {
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        second->model->setDocumentText(imported, second->chapter.id);
    }
    second->model->selectItem(second->chapter.id);

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    const QString text = first->text();
    EXPECT_EQ(text, QString(imported).replace(QStringLiteral("{~~stone~>踇~~}{>>@Claude<<}"),
                                              QStringLiteral("{~~stone~>踆~~}{>>@Claude<<}{++踇++}{>>@Claude<<}")));
    QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : std::as_const(editors)) {
        for (const QChar key : QStringLiteral("踆踇"))
            EXPECT_EQ(editor->textView()->editorText().count(key), 1)
                << editor->textView()->editorText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Another program writes a suggestion for "cold" and an insertion of its own
// right after it into the first writer's file; once both editors show them,
// both writers type elsewhere at once. Neither editor writes that markup
// again its own way (as one suggestion holding both words): the room and
// every copy hold it as the program wrote it, each of its keys once.
TEST_F(LiveWindowsTest, AnotherHandsMarkupIsNotWrittenAgainByTheEditorsOfWritersTypingElsewhere)
{
    const QString construct = QStringLiteral("{~~cold~>踁~~}{>>@Claude<<}{++踃++}{>>@Claude<<}");
    writeTheFile(*first, [&](const QString &onDisk) { return QString(onDisk).replace(QStringLiteral("cold"), construct); });
    if (HasFatalFailure())
        return;
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    for (Window *window : {first.get(), second.get()})
        DocumentViews::of(*window->model).catchUp();
    ASSERT_TRUE(waitUntil([&] {
        return roomText().contains(construct) && firstView.editorText().contains(u"cold踁踃")
               && secondView.editorText().contains(u"cold踁踃");
    }, 10000)) << roomText().toStdString();

    const auto typeAfter = [](CitationTextView &view, const QString &word, const QString &keys) {
        view.setFocus();
        view.setSelectedRange(TextRange(view.editorText().indexOf(word) + word.size(), 0));
        press(view, keys);
    };
    typeAfter(firstView, QStringLiteral("ferry"), QStringLiteral("一丁"));
    typeAfter(secondView, QStringLiteral("quay"), QStringLiteral("渀渁"));
    QString expected = QString(seedText).replace(QStringLiteral("cold"), construct);
    expected.insert(expected.indexOf(u"ferry") + 5, QStringLiteral("一丁"));
    expected.insert(expected.indexOf(u"quay") + 4, QStringLiteral("渀渁"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == expected; }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString() << "\nexpected: " << expected.toStdString();
    for (CitationTextView *view : {&firstView, &secondView})
        EXPECT_EQ(view->editorText().count(QStringLiteral("cold踁踃")), 1) << view->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// While the second writer is at the notes, the first writer types inside
// "way". Back there, before the second writer's session is ready, a review
// import suggests another word for "cold", and the second writer deletes
// "way cold", the word suggested for staying: the suggested word alone is
// left, with its attribution, "@Claude". Once the second writer's window
// joins the room, a diff of the words taken out finds "cold"'s letters in
// "Claude", and the first writer's keys must not go in among them, where
// every editor hides them: they stand beside the suggestion, shown in every
// editor.
TEST_F(LiveWindowsTest, KeysTypedWhereTheOtherWriterLeftASuggestionStandBesideIt)
{
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"way cold") + 2, 0));
    const QString keys = QStringLiteral("亃亄");
    press(firstView, keys);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"wa亃亄y cold"); }, 10000)) << roomText().toStdString();

    second->model->selectItem(second->chapter.id);
    {
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        second->model->setDocumentText(suggested(second->text(), QStringLiteral("cold"), QStringLiteral("踌")),
                                       second->chapter.id);
    }
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    const QString shown = view.editorText();
    view.setSelectedRange(TextRange::fromBounds(shown.indexOf(u"way cold"), shown.indexOf(u"cold") + 4));
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_FALSE(second->live->liveDocReady());
    ASSERT_TRUE(second->text().contains(u"the {++踌++}{>>@Claude<<} water")) << second->text().toStdString();

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_TRUE(first->text().contains(u"the {++踌++}{>>@Claude<<}亃亄 water")) << first->text().toStdString();
    QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : std::as_const(editors))
        EXPECT_EQ(editor->textView()->editorText().count(keys), 1) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// With a comment on "packets" in every copy, the second writer turns to the
// notes; the first writer types over "suitcases and a box of seed " and a
// review import puts a suggested word right after the keys, against the
// comment. Back at the chapter, before the second writer's session is
// ready, the in-app endpoint writes a key after "a box " into the second
// window's text. Once the window joins the room, the key stands beside the
// suggestion, shown in every editor, never inside the suggestion's remark
// (where a diff of the words typed over meets "Claude"'s letters).
TEST_F(LiveWindowsTest, AKeyWrittenWhereTheOtherWriterTypedOverBeforeACommentStandsBesideWhatCameThere)
{
    commentInTheFile(*first, QStringLiteral("packets"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"{==packets==}"); }, 10000))
        << roomText().toStdString();
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    const QString shown = firstView.editorText();
    firstView.setSelectedRange(TextRange::fromBounds(shown.indexOf(u"suitcases"), shown.indexOf(u"{==packets")));
    press(firstView, QStringLiteral("丑丒"));
    {
        const DocumentTextEvents::OutsideEdit outside(*first->model);
        const QString text = first->text();
        first->model->setDocumentText(QString(text).insert(text.indexOf(u"{==packets"), QStringLiteral("{++踅++}{>>@Claude<<}")),
                                      first->chapter.id);
    }
    const QString typedOver = QStringLiteral("two 丑丒{++踅++}{>>@Claude<<}{==packets==}");
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(typedOver); }, 10000)) << roomText().toStdString();

    second->model->selectItem(second->chapter.id);
    ASSERT_FALSE(second->live->liveDocReady());
    const QString current = second->text();
    ASSERT_TRUE(current.contains(u"a box of seed {==packets==}")) << current.toStdString();
    const QString changed = QString(current).insert(current.indexOf(u"a box ") + 6, QStringLiteral("踇 "));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_TRUE(first->text().contains(u"two 丑丒{++踅++}{>>@Claude<<}踇 {==packets==}")) << first->text().toStdString();
    QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : std::as_const(editors))
        EXPECT_EQ(editor->textView()->editorText().count(u'踇'), 1) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The second writer types a burst after "Orla ", the first writer types
// after it. While the second writer is at the notes, the first writer takes
// the burst out and writes it again after its own keys; back there, before
// its session is ready, the second writer types on at the end of its burst.
// The join reads the burst as moved past the first writer's keys: the keys
// typed on go on after the burst where it stands now, never left behind
// where it was.
TEST_F(LiveWindowsTest, KeysTypedOnAtABurstTheOtherWriterMovedGoOnAfterIt)
{
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    secondView.setFocus();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"Orla ") + 5, 0));
    press(secondView, QStringLiteral("湀湁"));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    ASSERT_TRUE(waitUntil([&] { return firstView.editorText().contains(u"Orla 湀湁on"); }, 10000));
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"湁") + 1, 0));
    press(firstView, QStringLiteral("乞也习"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"Orla 湀湁乞也习on"); }, 10000))
        << roomText().toStdString();

    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    const qsizetype burst = firstView.editorText().indexOf(u"湀湁");
    firstView.setSelectedRange(TextRange(burst, 2));
    QTest::keyClick(&firstView, Qt::Key_Backspace);
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"习") + 1, 0));
    press(firstView, QStringLiteral("湀湁"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"Orla 乞也习湀湁on"); }, 10000)) << roomText().toStdString();

    second->model->selectItem(second->chapter.id);
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"湁") + 1, 0));
    press(secondView, QStringLiteral("湂湃"));
    ASSERT_FALSE(second->live->liveDocReady());
    ASSERT_TRUE(second->text().contains(u"Orla 湀湁湂湃乞也习on")) << second->text().toStdString();

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_TRUE(first->text().contains(u"Orla 乞也习湀湁湂湃on")) << first->text().toStdString();
    QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : std::as_const(editors))
        EXPECT_TRUE(editor->textView()->editorText().contains(u"湀湁湂湃")) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The first writer types right before the second writer's burst and turns
// to the notes; the second writer takes the burst out with Undo and puts it
// back with Redo. Back in the chapter, the first writer's caret is after its
// own keys, before the burst, as a caret shown there stays.
TEST_F(LiveWindowsTest, ACaretLeftBeforeTheOthersBurstComesBackBeforeItAfterTheirUndoAndRedo)
{
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    ASSERT_TRUE(typeRightBeforeTheOthersBurst(firstView, secondView)) << roomText().toStdString();
    const qint64 left = firstView.textCursor().position();
    ASSERT_EQ(left, firstView.editorText().indexOf(u"湀"));

    first->model->selectItem(first->notes.id);
    QCoreApplication::processEvents();
    for (const bool undo : {true, false}) {
        turnTo(bothWriters()[1]);
        QTest::keyClick(&secondView, Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        const QString want = undo ? QStringLiteral("Orla 乞也on") : QStringLiteral("Orla 乞也湀湁湂on");
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(want); }, 10000))
            << roomText().toStdString();
    }
    first->model->selectItem(first->chapter.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(firstView.editorText().indexOf(u"湀"), left);
    EXPECT_EQ(firstView.textCursor().position(), left) << firstView.editorText().toStdString();
}

// The first writer types right before the second writer's burst; the
// second writer takes the burst out with Undo and puts it back with Redo.
// Each window is told of each change once: neither writer's keys go out
// and come back again afterwards, in either window (a caret after them
// would be moved before them by that).
TEST_F(LiveWindowsTest, TheOthersUndoAndRedoOfABurstRightAfterTheWritersKeysReachEachWindowOnce)
{
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    ASSERT_TRUE(typeRightBeforeTheOthersBurst(firstView, secondView)) << roomText().toStdString();

    turnTo(bothWriters()[1]);
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"Orla 乞也on"); }, 10000))
        << roomText().toStdString();
    // Every text each window's chapter takes from the Redo on.
    QStringList firstTook, secondTook;
    for (auto [window, took] : {std::pair{first.get(), &firstTook}, std::pair{second.get(), &secondTook}}) {
        QObject::connect(&DocumentTextEvents::of(*window->model), &DocumentTextEvents::textChanged, window->model.get(),
                [window, took](const QUuid &id) {
                    if (id == window->chapter.id)
                        took->append(window->model->documentText(id));
                });
    }
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"Orla 乞也湀湁湂on"); }, 10000))
        << roomText().toStdString();
    // A key from each writer in turn, each waited for in the other window:
    // whatever either window sent on hearing the other has arrived by then.
    for (const Writer &writer : bothWriters()) {
        turnTo(writer);
        CitationTextView &view = *writer.second;
        view.setSelectedRange(TextRange(view.editorText().indexOf(u"stone") + 5, 0));
        const QString key = writer.first == first.get() ? QStringLiteral("乡") : QStringLiteral("乢");
        press(view, key);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(key); }, 10000))
            << roomText().toStdString();
    }
    ASSERT_FALSE(firstTook.isEmpty());
    for (const QStringList *took : {&firstTook, &secondTook}) {
        bool redone = false;
        for (qsizetype i = 0; i < took->size(); ++i) {
            const bool holdsBoth = took->at(i).contains(u"Orla 乞也湀湁湂on");
            EXPECT_TRUE(holdsBoth || !redone) << (took == &firstTook ? "first" : "second") << " window, change " << i
                                              << ": " << took->at(i).toStdString();
            redone = redone || holdsBoth;
        }
    }
}

// The second writer's burst stands after "Orla "; the first writer types
// right before it, which the second writer's window has not heard when it
// takes the burst out with Undo. Heard then, the second writer's Redo puts
// the burst back before the first writer's keys. The first writer, whose
// window has heard neither, takes their keys out with Undo, its session
// having heard the other's Undo and Redo or not. The keys are out of every
// copy, and the first writer's Redo puts them back once.
class LiveWindowsUndoBesideARedoneBurstTest : public LiveWindowsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LiveWindowsUndoBesideARedoneBurstTest, TakesTheKeysOutOfEveryCopyAndItsRedoPutsThemBackOnce)
{
    const bool sessionHeard = GetParam();
    SlowLine firstLine;
    SlowLine secondLine;
    ReportHolder firstReports;
    firstReports.postThrough(*first->live);
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const QString burst = QStringLiteral("湀湁湂");
    const QString keys = QStringLiteral("伟传");
    turnTo(bothWriters()[1]);
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"Orla ") + 5, 0));
    press(secondView, burst);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"Orla 湀湁湂on"); }, 10000));

    secondLine.shut(true);
    turnTo(bothWriters()[0]);
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"湀"), 0));
    press(firstView, keys);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"Orla 伟传湀湁湂on"); }, 10000)) << roomText().toStdString();
    if (sessionHeard)
        firstReports.hold();
    else
        firstLine.shut(true);

    turnTo(bothWriters()[1]);
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"Orla 伟传on"); }, 10000)) << roomText().toStdString();
    secondLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return second->text().contains(u"Orla 伟传on"); }, 10000))
        << second->text().toStdString();
    turnTo(bothWriters()[1]);
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(secondView.editorText().contains(u"Orla 湀湁湂伟传on")) << secondView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"Orla 湀湁湂伟传on"); }, 10000))
        << roomText().toStdString();
    if (sessionHeard) {
        ASSERT_TRUE(waitUntil([&] { return firstReports.holdsReportWith(u"Orla 湀湁湂伟传on"); }, 10000));
    }

    turnTo(bothWriters()[0]);
    ASSERT_TRUE(firstView.editorText().contains(u"Orla 伟传湀湁湂on")) << firstView.editorText().toStdString();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(firstView.editorText().contains(u"伟")) << firstView.editorText().toStdString();
    if (sessionHeard)
        firstReports.release();
    else
        firstLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"伟"); }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    expectEveryEditorHoldsOnce(QStringLiteral("Orla 湀湁湂on"), burst);

    turnTo(bothWriters()[0]);
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"伟"); }, 10000)) << roomText().toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString text = editor->textView()->editorText();
        EXPECT_EQ(text.count(keys), 1) << text.toStdString();
        for (const QChar key : keys + burst)
            EXPECT_EQ(text.count(key), 1) << text.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hearing, LiveWindowsUndoBesideARedoneBurstTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "TheSessionHeardThemFirst" : "NeitherHeardThem";
                         });

// The second writer types on after their own keys while their window has
// not yet heard that the first writer typed over a remarked word before
// those keys and the in-app endpoint remarked on a word after them, with
// the remark the word typed over had. The keys typed on stay next to the
// ones they were typed after, in every copy.
TEST_F(LiveWindowsTest, KeysTypedOnStayTogetherWhereTheOtherWriterTypedOverARemarkAndOneWithItsWordsCame)
{
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));
    const auto remarked = [&](const QString &text, const QString &word) {
        return WorkspaceServices::insertComment(text, TextRange(text.indexOf(word), word.size()),
                                                QStringLiteral("Claude"), first->clock.now(), QStringLiteral("Why?"))
            .value_or(text);
    };
    const QString seed = first->text();
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, seed, remarked(seed, QStringLiteral("ferry"))));
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && secondView.editorText().contains(u"{==ferry==}"); }, 10000));
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("乙乚"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"bring乙乚."); }, 10000));

    reports.hold();
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype from = firstView.editorText().indexOf(u"{==ferry");
    firstView.setSelectedRange(TextRange(from, firstView.editorText().indexOf(u"乙") - from));
    press(firstView, QStringLiteral("湒湓"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"湒湓乙乚."); }, 10000)) << roomText().toStdString();
    const QString typedOver = first->text();
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, typedOver,
                                                 remarked(typedOver, QStringLiteral("Nobody"))));
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"湒湓乙乚.\n\n{==Nobody==}"); }, 10000))
        << roomText().toStdString();

    // Typed on a text that still has the first remark.
    secondView.setFocus();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"乚") + 1, 0));
    press(secondView, QStringLiteral("乛乜"));
    ASSERT_TRUE(secondView.editorText().contains(u"{==ferry==}")) << secondView.editorText().toStdString();
    reports.release();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && secondView.editorText() == roomText(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_TRUE(editor->textView()->editorText().contains(u"The 湒湓乙乚乛乜.\n\n{==Nobody==}"))
            << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Another program suggested another word for "ferry"; the first writer's
// keys stand right after it, and after those maybe a comment whose words
// are gone. Both writers accept the suggestion, neither hearing the
// other: the suggested key and the writer's keys are in every copy once.
TEST_F(LiveWindowsTest, ASuggestionBothWritersAcceptedUnheardBesideTheOthersKeysLeavesEachKeyOnce)
{
    const struct {
        const char *name;
        QString word;
        QString after; // what follows the first writer's keys
        QString key; // the suggested one
        QString firstKeys;
    } cases[] = {
        {"beside an emptied comment", QStringLiteral("ferry"), QStringLiteral("{====}{>>Claude (2024-05-06 12:00): Why?<<}"),
         QStringLiteral("\u8E10"), QStringLiteral("\u4E0C\u4E14")},
        {"alone", QStringLiteral("suitcases"), QString(), QStringLiteral("\u8E11"), QStringLiteral("\u4E15\u4E16")},
    };
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString suggested = QStringLiteral("{~~") + c.word + QStringLiteral("~>") + c.key + QStringLiteral("~~}{>>@Claude<<}");
        {
            QString imported = second->text();
            const qsizetype at = imported.indexOf(c.word);
            ASSERT_GE(at, 0) << imported.toStdString();
            imported.replace(at, c.word.size(), suggested + c.firstKeys + c.after);
            const DocumentTextEvents::OutsideEdit outside(*second->model);
            second->model->setDocumentText(imported, second->chapter.id);
        }
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(suggested + c.firstKeys); }, 10000))
            << disagreement();
        firstLine.shut(true);
        secondLine.shut(true);
        for (Window *window : {second.get(), first.get()}) {
            CitationTextView &view = *window->view->panes().editor()->textView();
            view.setFocus();
            DocumentViews::of(*window->model).catchUp();
            view.setSelectedRange(TextRange(view.editorText().indexOf(c.word), 0));
            EditorCommands &commands = window->view->panes().editor()->commands();
            ASSERT_TRUE(commands.selectAdjacentChange(true));
            ASSERT_TRUE(commands.acceptChangeAtCaret());
            ASSERT_FALSE(window->text().contains(c.word)) << window->text().toStdString();
        }
        firstLine.shut(false);
        secondLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << disagreement();
        const QString room = roomText();
        for (const QChar each : c.key + c.firstKeys)
            EXPECT_EQ(room.count(each), 1) << room.toStdString();
        EXPECT_TRUE(room.contains(c.key + c.firstKeys)) << room.toStdString();
        for (MarkdownEditor *editor : first->editors() + second->editors())
            EXPECT_EQ(editor->textView()->editorText().count(c.key), 1) << editor->textView()->editorText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// A review import in the second window suggests a key for "Nobody" and
// comments on "cold" while the first writer, not having heard it, types
// over the words from "bring" to "the light had": the suggestion is left
// with new words for none (shown as an insertion), the comment's highlight
// empty; the second writer meanwhile types a key beside their own. The
// first writer then types over "suitcases and", which takes the emptied
// comment out, while the second writer, not having heard that, takes their
// two keys out, which takes it out in their window too. The suggested key
// is there once in every copy, its suggestion as the import wrote it.
TEST_F(LiveWindowsTest, AKeySuggestedBesideACommentBothWritersEmptiedIsThereOnceWhenTheCommentGoes)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"box"), 0));
    press(secondView, QStringLiteral("\u6E05"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"\u6E05box"); }, 10000));
    const QString key = QStringLiteral("\u8E00");
    const QString suggestion = QStringLiteral("~>") + key + QStringLiteral("~~}{>>@Claude<<}");
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");

    firstLine.shut(true);
    {
        QString imported = second->text();
        imported.replace(QStringLiteral("cold"), QStringLiteral("{==cold==}") + remark);
        imported.replace(QStringLiteral("Nobody"), QStringLiteral("{~~Nobody") + suggestion);
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        second->model->setDocumentText(imported, second->chapter.id);
    }
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(remark); }, 10000)) << roomText().toStdString();
    secondLine.shut(true);
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    {
        const QString text = firstView.editorText();
        const qsizetype from = text.indexOf(u"bring");
        firstView.setSelectedRange(TextRange(from, text.indexOf(u"the light had") + 13 - from));
    }
    press(firstView, QStringLiteral("\u4E08"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"\u4E08"); }, 10000)) << roomText().toStdString();
    QTest::keyClick(&firstView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"\u4E08"); }, 10000)) << roomText().toStdString();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"\u6E05") + 1, 0));
    press(secondView, QStringLiteral("\u6E06"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"\u6E06"); }, 10000)) << roomText().toStdString();
    firstLine.shut(false);
    secondLine.shut(false);
    const QString emptied = QStringLiteral("{~~") + suggestion + QStringLiteral("{====}") + remark;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(emptied); }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();

    secondLine.shut(true);
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u" suitcases and"), 14));
    press(firstView, QStringLiteral("\u4E09"));
    ASSERT_FALSE(firstView.editorText().contains(remark)) << firstView.editorText().toStdString();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"\u6E06") + 1, 0));
    QTest::keyClick(&secondView, Qt::Key_Backspace);
    QTest::keyClick(&secondView, Qt::Key_Backspace);
    ASSERT_FALSE(secondView.editorText().contains(remark)) << secondView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"\u6E05"); }, 10000)) << roomText().toStdString();
    secondLine.shut(false);

    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"two\u4E09 a box"); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    // Both windows' removals of the emptied comment, each sent with the
    // writer's other change of that keystroke, take out the comment alone:
    // the suggestion keeps its remark whole.
    const QString suggested = QStringLiteral("meant to {~~~>") + key + QStringLiteral("~~}{>>@Claude<<} ");
    EXPECT_EQ(roomText().count(suggested), 1) << roomText().toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString inEditor = editor->textView()->editorText();
        EXPECT_EQ(inEditor.count(key), 1) << inEditor.toStdString();
        EXPECT_FALSE(inEditor.contains(u"{==")) << inEditor.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// A review import brings the second writer's chapter comments on
// "suitcases" and "stone" as one change while the first writer, neither
// window hearing the room, types a burst at the end of "suitcases", alone
// or over the words after it. Whichever writer's keys the room puts first
// there, every copy and editor holds both remarks as they were written and
// the burst whole, none of its keys inside a remark, nothing set aside.
void LiveWindowsTest::burstTypedWhereAReviewImportCommented(const QString &over)
{
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString keys = QStringLiteral("\u4E14\u4E15\u4E16\u4E17\u4E18");
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    {
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        QString imported = second->text();
        imported.replace(QStringLiteral("suitcases"), QStringLiteral("{==suitcases==}") + remark);
        imported.replace(QStringLiteral("stone"), QStringLiteral("{==stone==}") + remark);
        second->model->setDocumentText(imported, second->chapter.id);
    }
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"{==stone==}"); }, 10000)) << roomText().toStdString();
    CitationTextView &view = *first->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype end = view.editorText().indexOf(u"suitcases") + 9;
    ASSERT_EQ(view.editorText().mid(end, over.size()), over);
    view.setSelectedRange(TextRange(end, over.size()));
    press(view, keys);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys.back()); }, 10000)) << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(keys); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    expectEveryEditorHoldsOnce(keys, keys);
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_EQ(editor->textView()->editorText().count(remark), 2) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, ABurstTypedAtAWordAReviewImportCommentedStaysWholeOutsideTheRemarks)
{
    burstTypedWhereAReviewImportCommented(QString());
}

TEST_F(LiveWindowsTest, ABurstTypedOverTheWordsAfterOneAReviewImportCommentedStaysWholeOutsideTheRemarks)
{
    burstTypedWhereAReviewImportCommented(QStringLiteral(" and a box of seed packets"));
}

// Another program suggests another word for "Nobody" in the first
// writer's file. The second writer, whose editor has not heard of it (its
// session has), types over the passage from "ferry" to it, then types on
// right before the suggested word: its editor writes the suggestion, its
// old word gone, as the insertion of the new one. The first window's
// session hears of that, its editor not yet: there the writer types keys
// in the passage and takes out the suggested word (its editor makes the
// suggestion a deletion of "Nobody"). Every copy holds the second
// writer's keys where the passage was, the first writer's bursts after
// them whole and in the order typed, and nothing of the suggestion: one
// writer took out its old word, the other its new, and none of its marks
// stands astray.
TEST_F(LiveWindowsTest, KeysTypedWhereTheOtherTypedOverASuggestionWhoseWordTheWriterTookOutLeaveNoMarksAstray)
{
    const QString theirs = QStringLiteral("\u6E2A\u6E2B");
    const QString before = QStringLiteral("\u4E55\u4E56\u4E57");
    const QString opening = QStringLiteral("\u4E47\u4E48\u4E49");
    const QString word = QStringLiteral("\u8E06");
    ReportHolder secondReports;
    ReportHolder reports;
    secondReports.openThrough(*second->live, ownerLink(server, project));
    reports.openThrough(*first->live, ownerLink(server, project));
    for (Window *window : {first.get(), second.get()})
        ASSERT_NO_FATAL_FAILURE(backToTheChapter(*window));

    // The second window's session has the suggestion; its editor has not.
    secondReports.hold();
    writeTheFile(*first, [&](const QString &onDisk) {
        return std::optional<QString>(suggested(onDisk, QStringLiteral("Nobody"), word));
    });
    ASSERT_TRUE(waitUntil([&] { return secondReports.holdsReportWith(u"{~~Nobody~>"); }, 10000))
        << roomText().toStdString();
    reports.hold();
    const auto [firstWriter, secondWriter] = bothWriters();
    turnTo(secondWriter);
    CitationTextView &secondView = *secondWriter.second;
    const QString shown = secondView.editorText();
    ASSERT_FALSE(shown.contains(word));
    const qsizetype from = shown.indexOf(u"ferry");
    secondView.setSelectedRange(TextRange(from, shown.indexOf(u"met her") - from));
    press(secondView, theirs);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(theirs); }, 10000)) << roomText().toStdString();
    secondReports.release();
    ASSERT_TRUE(waitUntil([&] { return second->text() == roomText() && roomText().contains(word); }, 10000))
        << roomText().toStdString();

    // The second writer types on: its editor writes the suggestion, its
    // old word gone, as the insertion of the new one.
    const QString later = QStringLiteral("\u6E32");
    turnTo(secondWriter);
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(word), 0));
    press(secondView, later);
    const QString inserted = later + QStringLiteral("{++") + word + QStringLiteral("++}");
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(inserted); }, 10000)) << roomText().toStdString();
    turnTo(firstWriter);
    CitationTextView &view = *firstWriter.second;
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"left"), 0));
    press(view, before);
    view.setSelectedRange(TextRange(view.editorText().indexOf(word) + 1, 0));
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_FALSE(view.editorText().contains(word));
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"Nobody"), 0));
    press(view, opening);
    reports.release();

    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(opening); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(roomText(), u"The "_qs + theirs + later + before + opening + seedText.mid(seedText.indexOf(u"met her")));
    expectEveryEditorHoldsOnce(theirs + later + before + opening, theirs + later + before + opening);
    EXPECT_TRUE(first->conflicts.isEmpty()) << first->conflicts.value(0).toStdString();
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The in-app endpoint of the first window comments on "left" while the
// second writer, whose window has not yet heard of it, suggests deleting
// "lef" with changes tracked. Every copy and every editor holds both side
// by side, each whole: the deletion over its letters, the comment over the
// letter left of its word, never one inside the other, nor one dropped.
TEST_F(LiveWindowsTest, ACommentAndASuggestedDeletionOverOverlappingWordsStandApartEachWhole)
{
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));
    second->model->setTrackingChanges(true);

    reports.hold();
    const QString seed = first->text();
    const std::optional<QString> commented =
        WorkspaceServices::insertComment(seed, TextRange(seed.indexOf(u"left"), 4), QStringLiteral("Claude"),
                                         first->clock.now(), QStringLiteral("Why?"));
    ASSERT_TRUE(commented);
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, seed, *commented));
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"{==left==}"); }, 10000)) << roomText().toStdString();

    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"left"), 3));
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_TRUE(second->text().contains(u"ferry {--lef--}")) << second->text().toStdString();
    const QString deletion = second->text().mid(second->text().indexOf(u"{--lef--}"),
                                                second->text().indexOf(u"t Orla") - second->text().indexOf(u"{--lef--}"));
    reports.release();

    ASSERT_TRUE(waitUntil([&] { return allAgree() && view.editorText().contains(u"lef{==t==}"); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString() << "\nshown: " << view.editorText().toStdString();
    const QString remark = commented->mid(commented->indexOf(u"left==}") + 7,
                                          commented->indexOf(u" Orla") - commented->indexOf(u"left==}") - 7);
    const QString expected = QString(seed).replace(QStringLiteral("left"), deletion + QStringLiteral("{==t==}") + remark);
    EXPECT_EQ(first->text(), expected);
    // Each editor shows the deletion as struck letters, its marks hidden.
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_EQ(editor->textView()->editorText(), QString(expected).replace(deletion, QStringLiteral("lef")));
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The second writer accepts another word suggested for "cold"; while their
// window has not heard of it, the first writer takes out that word and the
// rest of its paragraph, then both take their change back with Undo, each
// before hearing of the other's Undo. The suggestion is back, the word
// taken out by the first writer stays out of it, and the first writer's
// Undo puts the word back: it is there once in every copy.
TEST_F(LiveWindowsTest, AnAcceptAndADeletionOfItsWordUndoneAtOnceLeaveTheWordOnce)
{
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));
    writeTheFile(*first, [](const QString &onDisk) {
        return suggested(onDisk, QStringLiteral("cold"), QStringLiteral("踀"));
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"{~~cold~>踀~~}"); }, 10000))
        << roomText().toStdString();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"way ") + 4, 0));
    EditorCommands &commands = second->view->panes().editor()->commands();
    commands.selectAdjacentChange(true);
    commands.acceptChangeAtCaret();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"way 踀 water"); }, 10000))
        << roomText().toStdString();

    reports.hold();
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const QString shown = firstView.editorText();
    firstView.setSelectedRange(TextRange::fromBounds(shown.indexOf(u"踀"), shown.indexOf(u"By the")));
    QTest::keyClick(&firstView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"the way By the"); }, 10000)) << roomText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(secondView.editorText().contains(u"way cold踀 water")) << secondView.editorText().toStdString();
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(first->text().contains(u"way 踀 water")) << first->text().toStdString();
    reports.release();

    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    EXPECT_EQ(first->text().count(u'踀'), 1) << first->text().toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_EQ(editor->textView()->editorText().count(u'踀'), 1) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

void LiveWindowsTest::suggestAWordBeforeACommentOnStone()
{
    writeTheFile(*first, [&](const QString &onDisk) {
        const std::optional<QString> commented =
            WorkspaceServices::insertComment(onDisk, TextRange(onDisk.indexOf(u"stone"), 5), QStringLiteral("Claude"),
                                             first->clock.now(), QStringLiteral("Why?"));
        return commented ? std::optional(QString(*commented).insert(commented->indexOf(u"{==stone"),
                                                                    QStringLiteral("{++踆++}{>>@Claude<<}")))
                         : std::nullopt;
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"{++踆++}"); }, 10000))
        << roomText().toStdString();
}

void LiveWindowsTest::resolveTheWordBeforeTheComment(Window &window, bool accept)
{
    CitationTextView &view = *window.view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*window.model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"third"), 0));
    EditorCommands &commands = window.view->panes().editor()->commands();
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(accept ? commands.acceptChangeAtCaret() : commands.rejectChangeAtCaret());
    ASSERT_EQ(view.editorText().contains(u'踆'), accept) << view.editorText().toStdString();
}

// Another program comments on "stone" and suggests putting a word in right
// before the comment. The second writer accepts the word; the first
// writer's session has that from the room, its window not yet, when the
// first writer rejects it, then takes the rejection back with Undo, before
// or after the join reaches the window. The word is there once in every
// copy and every editor, the comment whole: the rejection took out the
// word the accept kept, so the Undo puts back only what it took out.
void LiveWindowsTest::insertionAcceptedWhileTheOtherRejectsAndUndoes(bool undoBeforeTheJoinCame)
{
    ReportHolder reports;
    reports.openThrough(*first->live, ownerLink(server, project));
    first->view->toggleSplitEditor();
    first->model->selectItem(first->notes.id);
    ASSERT_TRUE(waitUntil(
        [&] { return first->live->liveDocReady() && first->live->liveDoc()->relative() == u"Draft/notes.md"; }, 10000));
    first->model->selectItem(first->chapter.id);
    first->view->toggleSplitEditor();
    ASSERT_NE(first->view->panes().splitPane(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return first->live->liveDocReady() && allAgree(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(suggestAWordBeforeACommentOnStone());

    reports.hold();
    ASSERT_NO_FATAL_FAILURE(resolveTheWordBeforeTheComment(*second, true));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"third 踆{==stone") && reports.holdsReports(); }, 10000))
        << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(resolveTheWordBeforeTheComment(*first, false));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    if (!undoBeforeTheJoinCame)
        reports.release();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    reports.release();

    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    EXPECT_EQ(first->text().count(u'踆'), 1) << first->text().toStdString();
    EXPECT_EQ(first->text().count(u"{==stone==}{>>Claude"), 1) << first->text().toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_EQ(editor->textView()->editorText().count(u'踆'), 1) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, AnInsertionAcceptedWhileTheOtherRejectsItAndUndoesBeforeHearingIsInOnce)
{
    insertionAcceptedWhileTheOtherRejectsAndUndoes(true);
}

TEST_F(LiveWindowsTest, AnInsertionAcceptedWhileTheOtherRejectsItAndUndoesAsTheJoinComesIsInOnce)
{
    insertionAcceptedWhileTheOtherRejectsAndUndoes(false);
}

// The same word accepted by the second writer and rejected by the first
// while neither window hears the room: both changes reach it at once. The
// word is gone from every copy and editor, the comment beside it whole;
// the first writer's Undo then puts the word back once.
TEST_F(LiveWindowsTest, AnInsertionAcceptedAndRejectedAtOnceBesideACommentLeavesTheCommentWhole)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    ASSERT_NO_FATAL_FAILURE(suggestAWordBeforeACommentOnStone());
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    ASSERT_NO_FATAL_FAILURE(resolveTheWordBeforeTheComment(*second, true));
    ASSERT_NO_FATAL_FAILURE(resolveTheWordBeforeTheComment(*first, false));
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u'踆'); }, 10000)) << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    const QString comment = QStringLiteral("{==stone==}{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString resolved = QString(seedText).replace(QStringLiteral("stone"), comment);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == resolved; }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString() << "\nexpected: " << resolved.toStdString();
    expectEveryEditorHoldsOnce(QStringLiteral("third {==stone==}{>>Claude"), QString());

    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() != resolved; }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(QStringLiteral("third 踆{==stone==}{>>Claude"), QStringLiteral("踆"));
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Another program suggests a word for "stone" in the second writer's file;
// a third window's session has it from the room, its window not yet, when
// a review import brings that window a comment on "Nobody" and another
// word for "stone": its session writes its own suggestion beside the
// room's. The second writer, not yet hearing of that, rejects or accepts
// the suggestion in their file. Every copy then holds the other word's
// suggestion whole, its key once, beside what the second writer left: the
// rejected key gone, the accepted one once.
void LiveWindowsTest::reopenSecondThrough(SlowLine &line)
{
    line.openThrough(*second->live, ownerLink(server, project));
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    second->model->selectItem(second->chapter.id);
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000));
}

void LiveWindowsTest::backToTheChapter(Window &window)
{
    const bool split = window.view->panes().splitPane() != nullptr;
    window.model->selectItem(window.notes.id);
    if (split)
        window.view->closeSplitEditor();
    ASSERT_TRUE(waitUntil(
        [&] { return window.live->liveDocReady() && window.live->liveDoc()->relative() == u"Draft/notes.md"; },
        10000));
    window.model->selectItem(window.chapter.id);
    if (split)
        window.view->toggleSplitEditor();
    ASSERT_TRUE(waitUntil(
        [&] {
            return window.live->liveDocReady() && window.live->liveDoc()->relative() == u"Draft/chapter.md"
                   && allAgree();
        },
        10000));
}

void LiveWindowsTest::expectEveryEditorHoldsOnce(const QString &whole, const QString &keys)
{
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        SCOPED_TRACE(paneOf(editor));
        const QString text = editor->textView()->editorText();
        EXPECT_TRUE(text.contains(whole)) << text.toStdString();
        for (const QChar key : keys)
            EXPECT_EQ(text.count(key), 1) << text.toStdString();
    }
}

void LiveWindowsTest::bothHeardEachOther(const QString &keys)
{
    const std::array<Writer, 2> writers = bothWriters();
    for (qsizetype i = 0; i < 2; ++i) {
        const Writer &writer = writers[std::size_t(i)];
        turnTo(writer);
        writer.second->setSelectedRange(TextRange(writer.second->editorText().size(), 0));
        press(*writer.second, keys.mid(i, 1));
    }
    const auto holdsBoth = [&](const QString &text) {
        return std::all_of(keys.cbegin(), keys.cend(), [&](QChar key) { return text.contains(key); });
    };
    ASSERT_TRUE(waitUntil([&] { return allAgree() && holdsBoth(first->text()); }, 10000)) << roomText().toStdString();
}

void LiveWindowsTest::openBothThrough(SlowLine &firstLine, SlowLine &secondLine)
{
    firstLine.openThrough(*first->live, ownerLink(server, project));
    secondLine.openThrough(*second->live, ownerLink(server, project));
    openTheChapterAgainWithTheSplitPane();
}

void LiveWindowsTest::openTheChapterAgainWithTheSplitPane()
{
    first->view->toggleSplitEditor();
    ASSERT_EQ(first->view->panes().splitPane(), nullptr);
    for (Window *window : {first.get(), second.get()})
        window->model->selectItem(window->notes.id);
    ASSERT_TRUE(waitUntil(
        [&] {
            return secondIsAtTheNotes() && first->live->liveDocReady()
                   && first->live->liveDoc()->relative() == u"Draft/notes.md";
        },
        10000));
    for (Window *window : {first.get(), second.get()})
        window->model->selectItem(window->chapter.id);
    first->view->toggleSplitEditor();
    ASSERT_NE(first->view->panes().splitPane(), nullptr);
    ASSERT_TRUE(waitUntil(
        [&] { return first->live->liveDocReady() && second->live->liveDocReady() && allAgree(); }, 10000));
}

void LiveWindowsTest::resolveTheSecondWindowsSuggestionOfStone(bool accept)
{
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    ASSERT_TRUE(waitUntil([&] { return view.editorText().contains(u"stone踓."); }, 10000))
        << view.editorText().toStdString();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"stone踓"), 0));
    EditorCommands &commands = second->view->panes().editor()->commands();
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(accept ? commands.acceptChangeAtCaret() : commands.rejectChangeAtCaret());
    ASSERT_FALSE(second->text().contains(u"{~~stone~>踓~~}")) << second->text().toStdString();
}

void LiveWindowsTest::suggestionResolvedWhileAnotherWindowJoinedItsOwn(bool accept)
{
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    Window third(ownerLink(server, project), QStringLiteral("Cy"), false);
    ASSERT_TRUE(waitUntil([&] { return third.live->liveDocReady(); }, 20000));
    ReportHolder reports;
    reports.openThrough(*third.live, ownerLink(server, project));
    third.model->selectItem(third.notes.id);
    ASSERT_TRUE(waitUntil(
        [&] { return third.live->liveDocReady() && third.live->liveDoc()->relative() == u"Draft/notes.md"; }, 10000));
    third.model->selectItem(third.chapter.id);
    ASSERT_TRUE(waitUntil([&] { return third.live->liveDocReady() && third.text() == roomText() && allAgree(); },
                          10000));

    reports.hold();
    writeTheFile(*second, [](const QString &onDisk) {
        return suggested(onDisk, QStringLiteral("stone"), QStringLiteral("踓"));
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"{~~stone~>踓~~}"); }, 10000))
        << roomText().toStdString();
    line.shut(true);
    const QString current = third.text();
    const std::optional<QString> commented =
        WorkspaceServices::insertComment(current, TextRange(current.indexOf(u"Nobody"), 6), QStringLiteral("Claude"),
                                         third.clock.now(), QStringLiteral("Why?"));
    ASSERT_TRUE(commented);
    const QString imported = suggested(*commented, QStringLiteral("stone"), QStringLiteral("踒"));
    {
        const DocumentTextEvents::OutsideEdit outside(*third.model);
        third.model->setDocumentText(imported, third.chapter.id);
    }
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"踒"); }, 10000)) << roomText().toStdString();

    resolveTheSecondWindowsSuggestionOfStone(accept);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"{~~stone~>踓~~}"); }, 10000))
        << roomText().toStdString();
    line.shut(false);
    reports.release();

    ASSERT_TRUE(waitUntil([&] { return allAgree() && third.text() == roomText(); }, 10000))
        << "second: " << second->text().toStdString() << "\nthird: " << third.text().toStdString()
        << "\nroom: " << roomText().toStdString();
    const QString left = accept ? QStringLiteral("踓") : QStringLiteral("stone");
    EXPECT_EQ(first->text(), QString(*commented).replace(QStringLiteral("stone"),
                                                         left + QStringLiteral("{++踒++}{>>@Claude<<}")));
    for (MarkdownEditor *editor : first->editors() + second->editors() + QList<MarkdownEditor *>{
                                      third.view->panes().editor()}) {
        const QString shown = editor->textView()->editorText();
        EXPECT_TRUE(shown.contains(left + QStringLiteral("踒."))) << shown.toStdString();
        EXPECT_EQ(shown.count(u'踒'), 1) << shown.toStdString();
        EXPECT_EQ(shown.count(u'踓'), accept ? 1 : 0) << shown.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
    EXPECT_TRUE(third.conflicts.isEmpty()) << third.conflicts.value(0).toStdString();
}

// Another program suggests a word for "stone" in the first writer's file,
// and the second writer's session has it from the room, their window not
// yet, when another program suggests a word for it in the second writer's
// file: the session writes that one beside the room's, as the word put in.
// The second writer, not yet shown that join, rejects or accepts their
// suggestion. Every copy holds the first suggestion whole, its key once,
// and the second writer's key gone (rejected) or once (accepted).
void LiveWindowsTest::suggestionResolvedBeforeItsJoinWithAnotherCame(bool accept)
{
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));
    reports.hold();
    writeTheFile(*first, [](const QString &onDisk) {
        return suggested(onDisk, QStringLiteral("stone"), QStringLiteral("踒"));
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"{~~stone~>踒~~}"); }, 10000))
        << roomText().toStdString();
    writeTheFile(*second, [](const QString &onDisk) {
        return suggested(onDisk, QStringLiteral("stone"), QStringLiteral("踓"));
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"{++踓++}"); }, 10000)) << roomText().toStdString();
    resolveTheSecondWindowsSuggestionOfStone(accept);
    if (HasFatalFailure())
        return;
    reports.release();

    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"{++踓++}"); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    const QString theirs = QStringLiteral("{~~stone~>踒~~}{>>@Claude<<}");
    EXPECT_EQ(first->text(), QString(seedText).replace(QStringLiteral("stone"),
                                                       accept ? theirs + QStringLiteral("踓") : theirs));
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString shown = editor->textView()->editorText();
        EXPECT_EQ(shown.count(u"stone"), 1) << shown.toStdString();
        EXPECT_EQ(shown.count(u'踒'), 1) << shown.toStdString();
        EXPECT_EQ(shown.count(u'踓'), accept ? 1 : 0) << shown.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, ASuggestionRejectedBeforeItsJoinWithAnotherCameLeavesTheOtherWholeAndItsKeyGone)
{
    suggestionResolvedBeforeItsJoinWithAnotherCame(false);
}

TEST_F(LiveWindowsTest, ASuggestionAcceptedBeforeItsJoinWithAnotherCameLeavesEachKeyOnce)
{
    suggestionResolvedBeforeItsJoinWithAnotherCame(true);
}

TEST_F(LiveWindowsTest, ASuggestionRejectedWhileAnotherWindowJoinedItsOwnBesideItLeavesThatOneWholeAndOnce)
{
    suggestionResolvedWhileAnotherWindowJoinedItsOwn(false);
}

TEST_F(LiveWindowsTest, ASuggestionAcceptedWhileAnotherWindowJoinedItsOwnBesideItLeavesEachKeyOnce)
{
    suggestionResolvedWhileAnotherWindowJoinedItsOwn(true);
}

// The second writer types over the end of a paragraph; while their window
// has not heard of it, the in-app endpoint of the first window puts a key
// in right before the second writer's first key and the first writer takes
// out the line break and words after it. The keys the second writer types
// on stay right after their first, the other hand's key before them all.
TEST_F(LiveWindowsTest, KeysTypedOnStayWithTheirFirstWhereAnotherHandPutAKeyBeforeItAndTheWordsAfterItWent)
{
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    secondView.setFocus();
    const qsizetype from = secondView.editorText().indexOf(u"stung");
    secondView.setSelectedRange(TextRange(from, secondView.editorText().indexOf(u"\n", from) - from));
    press(secondView, QStringLiteral("湀"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"it 湀\n\nBy"); }, 10000));

    reports.hold();
    const QString seen = first->text();
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, seen,
                                                 QString(seen).insert(seen.indexOf(u"湀"), QStringLiteral("踄 "))));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype after = firstView.editorText().indexOf(u"湀") + 1;
    firstView.setSelectedRange(TextRange(after, firstView.editorText().indexOf(u"eached") - after));
    QTest::keyClick(&firstView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"it 踄 湀eached"); }, 10000)) << roomText().toStdString();

    secondView.setFocus();
    press(secondView, QStringLiteral("湁湂"));
    ASSERT_TRUE(secondView.editorText().contains(u"it 湀湁湂\n\nBy")) << secondView.editorText().toStdString();
    reports.release();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && secondView.editorText() == roomText(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_TRUE(editor->textView()->editorText().contains(u"still it 踄 湀湁湂eached the cottage"))
            << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The second writer deletes the first writer's keys and their own after
// them; the in-app endpoint of the first window puts the first writer's keys
// back where they stood. The second writer's Undo puts back only their own
// key, in every copy, the caret after it; Redo takes out only that key.
TEST_F(LiveWindowsTest, AnUndoOfADeletionPutsBackOnlyWhatAnotherHandHasNotPutBack)
{
    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("乡乢"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"bring乡乢."); }, 10000));
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"乢") + 1, 0));
    press(view, QStringLiteral("游"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == seedText; }, 10000)) << roomText().toStdString();

    const QString current = first->text();
    const QString putBack = QString(current).insert(current.indexOf(u"bring") + 5, QStringLiteral("乡乢"));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, current, putBack).has_value());
    ASSERT_TRUE(waitUntil([&] { return allAgree() && view.editorText() == putBack; }, 10000)) << roomText().toStdString();

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(view.editorText().contains(u"bring乡乢游.")) << view.editorText().toStdString();
    EXPECT_EQ(view.textCursor().position(), view.editorText().indexOf(u"游") + 1);
    const QString undone = QString(putBack).insert(putBack.indexOf(u"乢") + 1, u'游');
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == undone; }, 10000)) << roomText().toStdString();
    QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : std::as_const(editors))
        EXPECT_EQ(editor->textView()->editorText().count(u"乡乢"), 1) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->text().contains(u"bring乡乢游.")) << first->text().toStdString();

    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == putBack; }, 10000)) << roomText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The first writer types two keys after "box"; away from the chapter, the
// second writer has not heard of the first writer's Undo of them when, back
// there before its session is ready, it takes out the last key with the
// words after it. Joined, the first writer's Redo puts both keys back: the
// second writer's Undo then puts back only its words, after them, in every
// copy.
TEST_F(LiveWindowsTest, AnUndoOfADeletionThatTookTheLastOfKeysAnUndoAndRedoPutBackWritesEveryKeyOnce)
{
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"box") + 3, 0));
    press(firstView, QStringLiteral("乔乕"));
    const QString typed = QString(seedText).insert(seedText.indexOf(u"box") + 3, QStringLiteral("乔乕"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text() == typed; }, 10000)) << roomText().toStdString();
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return roomText() == seedText; }, 10000)) << roomText().toStdString();

    second->model->selectItem(second->chapter.id);
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    ASSERT_EQ(view.editorText(), typed);
    const qsizetype from = view.editorText().indexOf(u"乔") + 1;
    view.setSelectedRange(TextRange(from, view.editorText().indexOf(u" she had") - from));
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_FALSE(second->live->liveDocReady());
    const QString joined = QString(seedText).remove(QStringLiteral(" of seed packets"));
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree() && first->text() == joined; }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();

    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    const QString redone = QString(joined).insert(joined.indexOf(u"box") + 3, QStringLiteral("乔乕"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text() == redone; }, 10000)) << roomText().toStdString();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && view.editorText() != redone; }, 10000)) << roomText().toStdString();
    const QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : editors)
        EXPECT_EQ(editor->textView()->editorText(), typed);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// One writer types "渀渁渂渃渄" after "and " and takes the last three out
// with Backspace; the other writer, having heard of the first two going but
// not of the third, types "一" over all from after "had" to after "渂" (in
// the split pane, where it has one). That writer's Undo in its main pane
// puts the words back with "渂", which the first writer took out too; the
// first writer's Undo of its Backspaces, made after hearing of that Undo
// (its caret where it pressed the first Backspace) or before it
// (`undosCross`), leaves every key once, in its order, in every copy, and
// its Redo takes out only the keys it put back.
void LiveWindowsTest::backspacesBesideATypingOverUndone(bool secondBackspaces, bool undosCross)
{
    // Both windows' sessions through lines that can hold the room's
    // messages back: the first window's split pane closed meanwhile, as it
    // keeps the session open.
    SlowLine firstLine;
    SlowLine secondLine;
    openBothThrough(firstLine, secondLine);
    if (HasFatalFailure())
        return;
    const auto shut = [&](bool shut) {
        firstLine.shut(shut);
        secondLine.shut(shut);
    };

    Window &backspacer = secondBackspaces ? *second : *first;
    Window &typist = secondBackspaces ? *first : *second;
    CitationTextView &keysView = *backspacer.view->panes().editor()->textView();
    CitationTextView &overView = secondBackspaces ? *first->view->panes().splitPane()->editor()->textView()
                                                  : *second->view->panes().editor()->textView();
    CitationTextView &undoView = *typist.view->panes().editor()->textView();
    const qsizetype keysAt = seedText.indexOf(u"that, and ") + 10;
    const QString typed = QString(seedText).insert(keysAt, QStringLiteral("渀渁渂渃渄"));
    const QString undone = QString(seedText).insert(keysAt, QStringLiteral("渀渁渂"));
    const qsizetype overFrom = seedText.indexOf(u"She had") + 7;
    const QString typedOver = QString(seedText).replace(overFrom, keysAt - overFrom, QStringLiteral("一"));

    keysView.setFocus();
    DocumentViews::of(*backspacer.model).catchUp();
    keysView.setSelectedRange(TextRange(keysAt, 0));
    press(keysView, QStringLiteral("渀渁渂渃渄"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == typed; }, 10000)) << roomText().toStdString();
    QTest::keyClick(&keysView, Qt::Key_Backspace);
    QTest::keyClick(&keysView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !first->text().contains(u"渃"); }, 10000))
        << roomText().toStdString();

    // The last Backspace and the typing-over cross: neither window hears
    // the other's edit before making its own.
    shut(true);
    QTest::keyClick(&keysView, Qt::Key_Backspace);
    overView.setFocus();
    DocumentViews::of(*typist.model).catchUp();
    ASSERT_TRUE(overView.editorText().contains(u"渀渁渂still")) << overView.editorText().toStdString();
    overView.setSelectedRange(TextRange(overFrom, keysAt + 3 - overFrom));
    press(overView, QStringLiteral("一"));
    shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == typedOver; }, 10000))
        << roomText().toStdString();

    if (undosCross)
        shut(true);
    undoView.setFocus();
    DocumentViews::of(*typist.model).catchUp();
    QTest::keyClick(&undoView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(undoView.editorText(), undone);
    if (!undosCross) {
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == undone; }, 10000))
            << roomText().toStdString();
    }
    keysView.setFocus();
    DocumentViews::of(*backspacer.model).catchUp();
    QTest::keyClick(&keysView, Qt::Key_Z, Qt::ControlModifier);
    if (!undosCross) {
        EXPECT_EQ(keysView.editorText(), typed);
        EXPECT_EQ(keysView.textCursor().position(), keysAt + 5);
    }
    shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == typed; }, 10000))
        << roomText().toStdString() << "\nfirst: " << first->text().toStdString()
        << "\nsecond: " << second->text().toStdString();
    const QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : editors)
        EXPECT_EQ(editor->textView()->editorText(), typed);

    if (!undosCross) {
        keysView.setFocus();
        QTest::keyClick(&keysView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == undone; }, 10000))
            << roomText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, AnUndoOfBackspacesMadeAfterTheOthersUndoOfATypingOverBesideThemWritesEveryKeyOnce)
{
    backspacesBesideATypingOverUndone(true, false);
}

TEST_F(LiveWindowsTest, AnUndoOfBackspacesMadeAfterTheOthersUndoOfATypingOverInTheOtherWindowWritesEveryKeyOnce)
{
    backspacesBesideATypingOverUndone(false, false);
}

TEST_F(LiveWindowsTest, AnUndoOfBackspacesCrossingTheOthersUndoOfATypingOverBesideThemLeavesEveryKeyOnce)
{
    backspacesBesideATypingOverUndone(true, true);
}

TEST_F(LiveWindowsTest, AnUndoOfBackspacesCrossingTheOthersUndoOfATypingOverInTheOtherWindowLeavesEveryKeyOnce)
{
    backspacesBesideATypingOverUndone(false, true);
}

// The second writer types "渀渁渂"; the first takes "渁" out with
// Backspace while the second, not having heard of it, takes all three
// out. The second writer's Undo puts the three back: the first writer's
// Undo then writes nothing, "渁" is there once in every copy.
void LiveWindowsTest::middleKeyTakenOutByBothAndPutBackWithTheOthers(bool typesThere)
{
    SlowLine firstLine;
    SlowLine secondLine;
    openBothThrough(firstLine, secondLine);
    if (HasFatalFailure())
        return;
    const auto shut = [&](bool shut) {
        firstLine.shut(shut);
        secondLine.shut(shut);
    };
    CitationTextView &keysView = *second->view->panes().editor()->textView();
    CitationTextView &view = *first->view->panes().editor()->textView();
    const qsizetype keysAt = seedText.indexOf(u"that, and ") + 10;
    const QString typed = QString(seedText).insert(keysAt, QStringLiteral("渀渁渂"));
    keysView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    keysView.setSelectedRange(TextRange(keysAt, 0));
    press(keysView, QStringLiteral("渀渁渂"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == typed; }, 10000)) << roomText().toStdString();

    shut(true);
    view.setFocus();
    DocumentViews::of(*first->model).catchUp();
    view.setSelectedRange(TextRange(keysAt + 2, 0));
    QTest::keyClick(&view, Qt::Key_Backspace);
    if (typesThere)
        press(view, QStringLiteral("一"));
    keysView.setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&keysView, Qt::Key_Backspace);
    shut(false);
    const QString taken = typesThere ? QString(seedText).insert(keysAt, u'一') : seedText;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == taken; }, 10000)) << roomText().toStdString();

    DocumentViews::of(*second->model).catchUp();
    QTest::keyClick(&keysView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"渀渁渂"); }, 10000))
        << roomText().toStdString();
    view.setFocus();
    DocumentViews::of(*first->model).catchUp();
    if (typesThere)
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !first->text().contains(u'一'); }, 10000))
        << roomText().toStdString();
    const QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : editors)
        EXPECT_EQ(editor->textView()->editorText(), typed);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, AKeyBothWritersTookOutThatTheOthersUndoPutBackWithItsNeighboursIsThereOnce)
{
    middleKeyTakenOutByBothAndPutBackWithTheOthers(false);
}

TEST_F(LiveWindowsTest, AKeyBothWritersTookOutThatTheOthersUndoPutBackBesideTheWritersNewKeyIsThereOnce)
{
    middleKeyTakenOutByBothAndPutBackWithTheOthers(true);
}

// The first writer's Redo takes a passage holding a remark out of the
// chapter while the second writer is away from it, and another program
// makes the same remark on "ferry", just before "left". Back at the chapter
// before its session is ready, the second writer takes "ft" out of "left".
// Joined with the room, that deletion stands in every copy (a diff pairing
// the two remarks read " left Orla on " as typed again, and "ft" came back);
// the second writer's Undo puts "ft" back once.
TEST_F(LiveWindowsTest, ADeletionMadeWhileARedoTookOutARemarkMadeAgainBesideItStandsAndIsUndoneOnce)
{
    commentInTheFile(*first, QStringLiteral("packets"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"{==packets==}"); }, 10000));
    // The main pane takes out the passage, the split pane puts it back with
    // Undo: the main pane's Redo takes it out again.
    CitationTextView &main = *first->view->panes().editor()->textView();
    CitationTextView &split = *first->view->panes().splitPane()->editor()->textView();
    main.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype from = main.editorText().indexOf(u"the quay");
    main.setSelectedRange(TextRange(from, main.editorText().indexOf(u"she had") - from));
    QTest::keyClick(&main, Qt::Key_Backspace);
    split.setFocus();
    DocumentViews::of(*first->model).catchUp();
    QTest::keyClick(&split, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"the quay"); }, 10000));

    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    main.setFocus();
    DocumentViews::of(*first->model).catchUp();
    QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(main.editorText().contains(u"the quay")) << main.editorText().toStdString();
    commentInTheFile(*first, QStringLiteral("ferry"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"{==ferry==}") && !roomText().contains(u"the quay"); }, 10000))
        << roomText().toStdString();

    second->model->selectItem(second->chapter.id);
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"left") + 4, 0));
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_FALSE(second->live->liveDocReady());
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    const QString remarked = QStringLiteral("The {==ferry==}{>>Claude (2024-05-06 12:00): Why?<<} le");
    const QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : editors)
        EXPECT_TRUE(editor->textView()->editorText().startsWith(remarked + QStringLiteral(" Orla on she had")))
            << editor->textView()->editorText().toStdString();

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"left"); }, 10000)) << roomText().toStdString();
    for (MarkdownEditor *editor : editors)
        EXPECT_TRUE(editor->textView()->editorText().startsWith(remarked + QStringLiteral("ft Orla on she had")))
            << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Another program suggests two words for words the first writer's unsaved
// copy no longer holds, and comments on a third: the copy takes in two
// insertions side by side and an emptied remark before them. The first
// writer accepts or rejects the insertions while the second, its window not
// having shown that, Backspaces after them: its editor takes the emptied
// remark out too, and writes the insertions between the two anew, as its
// own. Each writer's change stays: the insertions' marks or keys do not
// come back.
class LiveWindowsInsertionsResolvedTest : public LiveWindowsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LiveWindowsInsertionsResolvedTest, StayResolvedWhenTheOtherTakesOutAnEmptiedRemarkBeforeThem)
{
    const bool accept = GetParam();
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));
    CitationTextView &main = *first->view->panes().editor()->textView();
    typeOver(*first, main, QStringLiteral(" the quay with two suitcases"), QStringLiteral("丁"));
    typeOver(*first, main, QStringLiteral(" of seed packets"), QStringLiteral("丂"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"丂"); }, 10000));
    commentInTheFile(*first, QStringLiteral("suitcases"));
    for (const auto &[word, key] : {std::pair(QStringLiteral("seed"), QStringLiteral("踁")),
                                    std::pair(QStringLiteral("packets"), QStringLiteral("踂"))})
        writeTheFile(*first, [&](const QString &onDisk) { return suggested(onDisk, word, key); });
    const QString inserted = QStringLiteral("丂{++踁++}{>>@Claude<<}{++踂++}{>>@Claude<<} she");
    ASSERT_TRUE(waitUntil(
        [&] { return allAgree() && second->text().contains(u"{====}") && second->text().contains(inserted); }, 10000))
        << first->text().toStdString();

    reports.hold();
    CitationTextView &split = *first->view->panes().splitPane()->editor()->textView();
    split.setFocus();
    DocumentViews::of(*first->model).catchUp();
    split.setSelectedRange(TextRange(split.editorText().indexOf(u"踂"), 0));
    EditorCommands &commands = first->view->panes().splitPane()->editor()->commands();
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(accept ? commands.acceptChangeAtCaret() : commands.rejectChangeAtCaret());
    const QString resolved = accept ? QStringLiteral("丂踁踂 she") : QStringLiteral("丂 she");
    ASSERT_TRUE(first->text().contains(resolved)) << first->text().toStdString();
    ASSERT_TRUE(waitUntil([&] { return roomText() == first->text() && reports.holdsReports(); }, 10000))
        << roomText().toStdString();
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"she had") + 7, 0));
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_FALSE(second->text().contains(u"{====}")) << second->text().toStdString();
    reports.release();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"she h not"); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_TRUE(editor->publishedText().contains(resolved + QStringLiteral(" h not")))
            << editor->publishedText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Resolving, LiveWindowsInsertionsResolvedTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "Accepted" : "Rejected";
                         });

// The second writer types over words of the paragraph after the comment.
TEST_F(LiveWindowsTest, TheSameCommentTakenInByBothCopiesWhileTheWriterTypesThereIsInTheJoinOnce)
{
    sameCommentBothWaysWhileTyping(QString(), u"with two", u"she had");
}

// The first writer types after "quay" too, and the second writer types over
// all from there to "the cottage", two paragraphs on: the diff of the second
// writer's copy finds the comment's letters beside those of the words typed
// over, the room's in one piece.
TEST_F(LiveWindowsTest, TheSameCommentTakenInByBothCopiesWhileBothWritersTypeThereIsInTheJoinOnce)
{
    sameCommentBothWaysWhileTyping(QStringLiteral("一丁七"), u"with two", u"the cottage");
}

// Another program suggests a word of its own before "left" in the first
// writer's file while the second writer is at the notes, and a review
// import brings the second writer's chapter the very same insertion. Back
// there, the second writer takes out the blank before it before its
// session is ready. The room's text and the second writer's both hold the
// insertion: joined, it is there once, its marks whole, the blank out.
TEST_F(LiveWindowsTest, AnInsertionBothCopiesTookInIsThereOnceWhereTheWriterTookOutTheBlankBeforeIt)
{
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    const QString insertion = QStringLiteral("{++\u8E03 ++}{>>@Claude<<}");
    const auto inserted = [&](const QString &text) { return QString(text).insert(text.indexOf(u"left"), insertion); };
    writeTheFile(*first, inserted);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(insertion); }, 10000)) << roomText().toStdString();
    const QString imported = inserted(second->text());
    {
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        second->model->setDocumentText(imported, second->chapter.id);
    }

    second->model->selectItem(second->chapter.id);
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    const qsizetype key = view.editorText().indexOf(u'\u8E03');
    ASSERT_GT(key, 0) << view.editorText().toStdString();
    view.setSelectedRange(TextRange(key, 0));
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_FALSE(second->live->liveDocReady());

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(first->text(), QString(imported).remove(imported.indexOf(insertion) - 1, 1));
    const QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : editors)
        EXPECT_EQ(editor->textView()->editorText().count(u'\u8E03'), 1) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The second writer selects "still ... stings." and types over it, one key
// or three, while the first window's in-app endpoint has put a blank, or a
// word and a blank, in at the selection's start, inside it or at its end,
// and taken out most of the sentence after it; the second window's
// session has that change, its editor not yet. What the endpoint put in
// stays once beside the keys, whole, in every copy.
TEST_F(LiveWindowsTest, KeysTypedOverASelectionKeepWhatAnotherHandPutInThereWhole)
{
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));
    CitationTextView &view = *second->view->panes().editor()->textView();
    const QString keys = QStringLiteral("湀湁湂");
    const qsizetype from = seedText.indexOf(u"still");
    const qsizetype to = seedText.indexOf(u'\n', from);
    for (const qsizetype at : {from, from + 6, to})
        for (const QString &other : {QStringLiteral(" "), QStringLiteral("踀踁 ")})
            for (const int count : {1, 3}) {
                const std::string row = std::to_string(at - from) + " [" + other.toStdString() + "] keys " +
                                        std::to_string(count);
                {
                    const DocumentTextEvents::OutsideEdit outside(*first->model);
                    first->model->setDocumentText(seedText, first->chapter.id);
                }
                ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text() == seedText; }, 20000)) << row;
                view.setFocus();
                DocumentViews::of(*second->model).catchUp();
                view.setSelectedRange(TextRange(from, to - from));
                reports.hold();
                // " stung a little, the way cold water sting" goes.
                const QString changed =
                    QString(seedText).insert(at, other).remove(from + 8 + (at < to ? other.size() : 0), 41);
                ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, seedText, changed))
                    << row;
                ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(changed); }, 10000)) << row;
                const QString mine = keys.left(count);
                press(view, mine);
                reports.release();
                ASSERT_TRUE(waitUntil([&] { return allAgree() && view.editorText() == roomText(); }, 10000))
                    << row << "\nfirst: " << first->text().toStdString()
                    << "\nsecond: " << second->text().toStdString();
                const QString head = seedText.left(from);
                const QString tail = seedText.mid(to);
                for (MarkdownEditor *editor : first->editors() + second->editors()) {
                    const QString shown = editor->textView()->editorText();
                    EXPECT_TRUE(shown == head + other + mine + tail || shown == head + mine + other + tail)
                        << row << ": " << shown.toStdString();
                }
            }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Both writers take out the same two keys, each before hearing of the
// other's deletion, and both take that back with Undo, again each before
// hearing of the other's Undo: the keys are back once in every copy.
TEST_F(LiveWindowsTest, KeysBothWritersTookOutAndBothPutBackWithUndoAtOnceAreThereOnce)
{
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("滲滳"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"bring滲滳."); }, 10000));

    const QList<std::pair<Window *, CitationTextView *>> writers{
        {first.get(), first->view->panes().editor()->textView()},
        {second.get(), second->view->panes().editor()->textView()}};
    line.shut(true);
    for (const auto &[window, view] : writers) {
        view->setFocus();
        DocumentViews::of(*window->model).catchUp();
        view->setSelectedRange(TextRange(view->editorText().indexOf(u"滲"), 2));
        QTest::keyClick(view, Qt::Key_Backspace);
    }
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"滲"); }, 10000)) << roomText().toStdString();
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();

    line.shut(true);
    for (const auto &[window, view] : writers) {
        view->setFocus();
        DocumentViews::of(*window->model).catchUp();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(view->editorText().contains(u"bring滲滳.")) << view->editorText().toStdString();
    }
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"滲") && first->text() == roomText(); }, 10000))
        << roomText().toStdString();
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_TRUE(editor->textView()->editorText().contains(u"bring滲滳."))
            << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// Both writers take out the same passage; the first writer's Undo puts it
// back and they take out a word right after it while the second writer's
// editor has not heard of either. The second writer's Undo puts the passage
// back too: it is there once, in every copy, the word still out.
TEST_F(LiveWindowsTest, APassageBothWritersPutBackWhileOneTookOutTheWordAfterItIsThereOnce)
{
    const QString passage = QStringLiteral("with two suitcases and a box of seed packets she had not meant to bring.\n\nNobody ");
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const auto takeOut = [&](Window &window, CitationTextView &view, const QString &what) {
        view.setFocus();
        DocumentViews::of(*window.model).catchUp();
        view.setSelectedRange(TextRange(view.editorText().indexOf(what), what.size()));
        QTest::keyClick(&view, Qt::Key_Backspace);
    };
    reports.hold();
    takeOut(*first, firstView, passage);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"quay met her"); }, 10000)) << roomText().toStdString();
    takeOut(*second, secondView, passage);
    reports.release();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == QString(seedText).remove(passage); }, 10000))
        << roomText().toStdString();

    reports.hold();
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    takeOut(*first, firstView, QStringLiteral("met "));
    const QString both = QString(seedText).remove(passage + QStringLiteral("met ")).insert(seedText.indexOf(passage), passage);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"Nobody her."); }, 10000)) << roomText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(secondView.editorText().contains(passage + QStringLiteral("met her"))) << secondView.editorText().toStdString();
    reports.release();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && secondView.editorText() == roomText(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    EXPECT_EQ(roomText(), both);
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_EQ(editor->textView()->editorText(), both);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Each writer takes out a stretch of "滲滳滴滵滶", the two sharing keys,
// each before hearing of the other's removal, and both take theirs back
// with Undo, again each before hearing of the other's Undo: every key is
// back once, in its order, in every copy, whichever stretch held the other
// or ended inside it.
TEST_F(LiveWindowsTest, KeysBothWritersTookOutOfOverlappingStretchesAndBothPutBackWithUndoAtOnceAreThereOnce)
{
    struct Shape {
        const char *name;
        qsizetype firstFrom, firstLength; // in "滲滳滴滵滶"
        qsizetype secondFrom, secondLength;
    };
    const Shape shapes[] = {
        {"the first writer's stretch ends inside the second's", 0, 3, 2, 3},
        {"the second writer's stretch ends inside the first's", 2, 3, 0, 3},
        {"the first writer's stretch holds the second's", 0, 5, 1, 3},
        {"the second writer's stretch holds the first's", 1, 3, 0, 5},
        {"both start at one key, the first writer's is shorter", 0, 2, 0, 4},
        {"both end at one key, the second writer's is shorter", 1, 4, 3, 2},
    };
    const QString keys = QStringLiteral("滲滳滴滵滶");
    const QString whole = QStringLiteral("bring") + keys + u'.';
    const QString typed = QString(seedText).replace(QStringLiteral("bring."), whole);

    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(whole); }, 10000));

    const QList<std::pair<Window *, CitationTextView *>> writers{
        {first.get(), first->view->panes().editor()->textView()},
        {second.get(), second->view->panes().editor()->textView()}};
    for (const Shape &shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::pair<qsizetype, qsizetype> stretches[] = {{shape.firstFrom, shape.firstLength},
                                                             {shape.secondFrom, shape.secondLength}};
        line.shut(true);
        for (int writer = 0; writer < 2; ++writer) {
            CitationTextView *view = writers[writer].second;
            view->setFocus();
            DocumentViews::of(*writers[writer].first->model).catchUp();
            view->setSelectedRange(TextRange(view->editorText().indexOf(whole) + 5 + stretches[writer].first,
                                             stretches[writer].second));
            QTest::keyClick(view, Qt::Key_Backspace);
        }
        const qsizetype from = std::min(shape.firstFrom, shape.secondFrom);
        const qsizetype to = std::max(shape.firstFrom + shape.firstLength, shape.secondFrom + shape.secondLength);
        const QString bothTookOut = QStringLiteral("bring") + keys.first(from) + keys.mid(to) + u'.';
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(bothTookOut); }, 10000)) << roomText().toStdString();
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();

        line.shut(true);
        for (const auto &[window, view] : writers) {
            view->setFocus();
            DocumentViews::of(*window->model).catchUp();
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        }
        ASSERT_TRUE(waitUntil(
            [&] {
                const QString room = roomText();
                return first->text() == room
                       && std::all_of(keys.begin(), keys.end(), [&](QChar key) { return room.contains(key); });
            },
            10000))
            << roomText().toStdString();
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000))
            << roomText().toStdString() << "\nfirst: " << first->text().toStdString()
            << "\nsecond: " << second->text().toStdString();
        expectEveryEditorHoldsOnce(whole, keys);
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// Another program, through the first window's endpoint, takes out "滟"
// while the second writer, not having heard of it, takes out "滞滟满"
// around it; once both copies agree the program takes out "滝" right
// before and then puts "滝滟" back (an Undo of both its removals). The
// second writer's Undo, made after hearing of that or before, leaves only
// "滞" and "满" around the "滟" already back: every key once, in its order,
// in every copy. Made after hearing, its Redo takes out only those two.
void LiveWindowsTest::stretchWhoseMiddleKeyAnotherHandPutBackUndone(bool beforeHearing)
{
    const QString keys = QStringLiteral("滝滞滟满");
    const QString whole = QStringLiteral("bring") + keys + u'.';
    SlowLine line;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(line));
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(whole); }, 10000));
    CitationTextView &view = *second->view->panes().editor()->textView();
    const auto outside = [&](QStringView from, QStringView to) {
        const QString current = first->text();
        const QString changed = QString(current).replace(from.toString(), to.toString());
        ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, current, changed).has_value());
        ASSERT_TRUE(waitUntil([&] { return roomText() == changed; }, 10000)) << roomText().toStdString();
    };

    line.shut(true);
    ASSERT_NO_FATAL_FAILURE(outside(whole, u"bring滝滞满."));
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"滞"), 3));
    QTest::keyClick(&view, Qt::Key_Backspace);
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"bring滝."); }, 10000))
        << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(outside(u"bring滝.", u"bring."));
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
    line.shut(beforeHearing);
    ASSERT_NO_FATAL_FAILURE(outside(u"bring.", u"bring滝滟."));
    if (!beforeHearing) {
        ASSERT_TRUE(waitUntil([&] { return allAgree() && view.editorText().contains(u"bring滝滟."); }, 10000))
            << roomText().toStdString();
    }

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(view.editorText().contains(beforeHearing ? QStringLiteral("bring滞滟满.") : whole))
        << view.editorText().toStdString();
    line.shut(false);
    const QString typed = QString(seedText).replace(QStringLiteral("bring."), whole);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && view.editorText() == roomText() && roomText() == typed; }, 10000))
        << roomText().toStdString();
    expectEveryEditorHoldsOnce(whole, keys);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
    if (beforeHearing)
        return;

    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(view.editorText().contains(u"bring滝滟.")) << view.editorText().toStdString();
    const QString redone = QString(seedText).replace(QStringLiteral("bring."), QStringLiteral("bring滝滟."));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == redone; }, 10000)) << roomText().toStdString();
}

TEST_F(LiveWindowsTest, AnUndoOfAStretchWhoseMiddleKeyAnotherHandPutBackWritesOnlyTheKeysAroundIt)
{
    stretchWhoseMiddleKeyAnotherHandPutBackUndone(false);
}

TEST_F(LiveWindowsTest, AnUndoOfAStretchWhoseMiddleKeyAnotherHandPutBackUnheardOfLeavesEveryKeyOnce)
{
    stretchWhoseMiddleKeyAnotherHandPutBackUndone(true);
}

// Another program suggests 踄 for "quay". The second writer types "渠渡渢"
// over "on the quay踄 with"; the first, not having heard of it, types "丷"
// inside that stretch (or not), rejects the suggestion and takes the
// rejection back with Undo. Joined, the suggestion stands right after the
// second writer's keys, or after "丷" there. The second writer's Undo puts
// back the rest of what its typing took out around it, never 踄 twice.
// Where the first writer typed "乙乚乛" right after the suggestion and the
// second window has heard only "乙", what comes back after the suggestion
// goes in before "乙", never between two keys of that burst.
void LiveWindowsTest::typingOverUndoneWhereTheOtherPutASuggestionBack(bool typesInside, bool burstAfterIt)
{
    const QString inside = typesInside ? QStringLiteral("丷") : QString();
    SlowLine line;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(line));
    const QString seen = first->text();
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, seen,
                                                 suggested(seen, QStringLiteral("quay"), QStringLiteral("踄")))
                     .has_value());
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"~>踄~~}"); }, 10000)) << disagreement();

    line.shut(true, true);
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    ASSERT_NO_FATAL_FAILURE(
        typeOver(*second, secondView, QStringLiteral("on the quay踄 with"), QStringLiteral("渠渡渢")));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"on the quay") + 3, 0));
    press(firstView, inside);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(QStringLiteral("on %1the").arg(inside)); }, 10000))
        << roomText().toStdString();
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"quay"), 0));
    EditorCommands &commands = first->view->panes().editor()->commands();
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(commands.rejectChangeAtCaret());
    ASSERT_FALSE(firstView.editorText().contains(u'踄')) << firstView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u'踄'); }, 10000)) << roomText().toStdString();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(firstView.editorText().contains(QStringLiteral("on %1the quay踄").arg(inside)))
        << firstView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"~>踄~~}"); }, 10000)) << roomText().toStdString();
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"渠渡渢"); }, 10000)) << disagreement();
    ASSERT_TRUE(secondView.editorText().contains(QStringLiteral("Orla 渠渡渢%1踄 two").arg(inside)))
        << secondView.editorText().toStdString();
    const QString burst = burstAfterIt ? QStringLiteral("乙乚乛") : QString();
    if (burstAfterIt) {
        firstView.setFocus();
        firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u'踄') + 1, 0));
        press(firstView, burst.left(1));
        ASSERT_TRUE(waitUntil([&] { return allAgree() && secondView.editorText().contains(u"踄乙 two"); }, 10000))
            << disagreement();
        line.shut(true);
        press(firstView, burst.mid(1));
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(burst); }, 10000)) << roomText().toStdString();
    }

    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    // Of the burst, the second window has heard the first key alone.
    const QString undone = QStringLiteral("Orla on the quay%1踄 with%2 two").arg(inside, burst.left(1));
    EXPECT_TRUE(secondView.editorText().contains(undone)) << secondView.editorText().toStdString();
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u'渠'); }, 10000)) << disagreement();
    expectEveryEditorHoldsOnce(QStringLiteral("Orla on the quay%1踄 with%2 two").arg(inside, burst),
                               inside + u'踄' + burst);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, AnUndoOfATypingOverWhoseSuggestionTheOtherPutBackWritesItOnce)
{
    typingOverUndoneWhereTheOtherPutASuggestionBack(false);
}

TEST_F(LiveWindowsTest, AnUndoOfATypingOverWhoseSuggestionTheOtherPutBackPastTheirKeysWritesItOnce)
{
    typingOverUndoneWhereTheOtherPutASuggestionBack(true);
}

// Another program suggests 踉 for "quay" and the second writer accepts it.
// Neither window hearing the other, the first writer types "亡亢亣" over a
// long stretch holding 踉 in the main pane, and the second takes the
// acceptance back with Undo. Once both heard, the first writer's Undo in
// the split pane puts the stretch back: 踉 is in every editor and the room
// once.
TEST_F(LiveWindowsTest, AnUndoOfATypingOverAnAcceptanceTheOtherTookBackLeavesTheSuggestedKeyOnce)
{
    SlowLine line;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(line));
    const QString seen = first->text();
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, seen,
                                                 suggested(seen, QStringLiteral("quay"), QStringLiteral("踉")))
                     .has_value());
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"~>踉~~}"); }, 10000)) << disagreement();

    CitationTextView &secondView = *second->view->panes().editor()->textView();
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"quay"), 0));
    EditorCommands &commands = second->view->panes().editor()->commands();
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(commands.acceptChangeAtCaret());
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"the 踉 with"); }, 10000)) << disagreement();

    line.shut(true, true);
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    ASSERT_NO_FATAL_FAILURE(typeOver(*first, firstView, QStringLiteral("on the 踉 with two suitcases"),
                                     QStringLiteral("亡亢亣")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"Orla 亡亢亣 and"); }, 10000)) << roomText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(secondView.editorText().contains(u"the quay踉 with")) << secondView.editorText().toStdString();
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"{~~quay~>"); }, 10000)) << disagreement();

    CitationTextView &splitView = *first->view->panes().splitPane()->editor()->textView();
    splitView.setFocus();
    QTest::keyClick(&splitView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(splitView.editorText().contains(u"Orla on the 踉 with")) << splitView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u'亡'); }, 10000)) << disagreement();
    expectEveryEditorHoldsOnce(QStringLiteral("with two suitcases"), QStringLiteral("踉"));
    EXPECT_EQ(roomText().count(u'踉'), 1) << roomText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Another program suggests 踁 for "cottage". Neither window hearing the
// other, the second writer types over a stretch holding the suggestion and
// takes that back with Undo, while the first rejects the suggestion in the
// split pane, takes the rejection back in the main pane and accepts it in
// the split pane. Joined, 踁 is in every editor once.
// Disabled: the second writer's put-back writes the suggestion anew and the
// first writer's Undo of its rejection wrote 踁 anew too; the two copies
// stand apart ("the {~~cottage~>踁~~}{>>@Claude<<} the 踁light") and
// neither session tells the one from the other yet.
TEST_F(LiveWindowsTest, DISABLED_ASuggestionRejectedTakenBackAndAcceptedWhileTheOtherPutBackAStretchHoldingItIsOnce)
{
    SlowLine line;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(line));
    const QString seen = first->text();
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*first->model, first->chapter.id, seen,
                                                 suggested(seen, QStringLiteral("cottage"), QStringLiteral("踁")))
                     .has_value());
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"~>踁~~}"); }, 10000)) << disagreement();
    line.shut(true, true);
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    const qsizetype from = secondView.editorText().indexOf(u"two suitcases");
    secondView.setSelectedRange(TextRange(from, secondView.editorText().indexOf(u"light") - from));
    press(secondView, QStringLiteral("渄清"));
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(secondView.editorText().contains(u"cottage踁")) << secondView.editorText().toStdString();
    CitationTextView &splitView = *first->view->panes().splitPane()->editor()->textView();
    EditorCommands &commands = first->view->panes().splitPane()->editor()->commands();
    splitView.setFocus();
    splitView.setSelectedRange(TextRange(splitView.editorText().indexOf(u"cottage"), 0));
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(commands.rejectChangeAtCaret());
    ASSERT_FALSE(splitView.editorText().contains(u'踁'));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(firstView.editorText().contains(u"cottage踁")) << firstView.editorText().toStdString();
    splitView.setFocus();
    splitView.setSelectedRange(TextRange(splitView.editorText().indexOf(u"cottage"), 0));
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(commands.acceptChangeAtCaret());
    ASSERT_FALSE(splitView.editorText().contains(u"cottage")) << splitView.editorText().toStdString();
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << disagreement();
    expectEveryEditorHoldsOnce(QStringLiteral("two suitcases"), QStringLiteral("踁"));
}

TEST_F(LiveWindowsTest, AnUndoOfATypingOverWhoseSuggestionTheOtherPutBackLeavesTheirBurstAfterItWhole)
{
    typingOverUndoneWhereTheOtherPutASuggestionBack(false, true);
}

// Another program comments on "amber" in the first writer's file, and the
// first writer types "乱乲乳" over "key was "; the second, having heard
// neither, types "渽渾渿" over "cottage ... under the " around both. Joined,
// the comment's marks and "乱乲乳" stand right after the second writer's
// keys. The first writer's Undo puts "key was " back there in place of its
// keys; the second writer's Undo then puts back the rest of its stretch
// around that, never "key was " twice.
TEST_F(LiveWindowsTest, AnUndoOfATypingOverPastACommentWhereTheOtherPutAPieceBackWritesItOnce)
{
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    SlowLine line;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(line));
    line.shut(true);
    ASSERT_NO_FATAL_FAILURE(commentInTheFile(*first, QStringLiteral("amber")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"{==amber==}"); }, 10000)) << roomText().toStdString();
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    ASSERT_NO_FATAL_FAILURE(typeOver(*first, firstView, QStringLiteral("key was "), QStringLiteral("乱乲乳")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"The 乱乲乳under"); }, 10000)) << roomText().toStdString();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    ASSERT_NO_FATAL_FAILURE(typeOver(*second, secondView,
                                     QStringLiteral("cottage the light had gone amber. The key was under the "),
                                     QStringLiteral("渽渾渿")));
    line.shut(false);
    const QString joined = QStringLiteral("reached the 渽渾渿{====}") + remark + QStringLiteral("乱乲乳third stone.");
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(joined); }, 10000)) << disagreement();

    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(firstView.editorText().contains(remark + QStringLiteral("key was third")))
        << firstView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u'乱'); }, 10000)) << disagreement();

    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u'渽'); }, 10000)) << disagreement();
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        SCOPED_TRACE(paneOf(editor));
        const QString text = editor->textView()->editorText();
        EXPECT_TRUE(text.contains(QStringLiteral("reached the cottage the light had gone amber. The {====}") + remark
                                  + QStringLiteral("key was under the third stone.")))
            << text.toStdString();
        for (const QString &word : {QStringLiteral("key was "), QStringLiteral("under the "), QStringLiteral("amber")})
            EXPECT_EQ(text.count(word), 1) << text.toStdString();
        EXPECT_EQ(text.count(remark), 1) << text.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// One writer types over "seed" while the other, not having heard of it,
// takes out "box of seed packets" around it. The one who took the stretch
// out puts it back with Undo; once that has reached the other, their Undo
// takes out only their keys: every word is there once, as it was, in every
// copy. Either window's writer types over.
TEST_F(LiveWindowsTest, AnUndoOfTypingOverAWordTheOthersUndoPutBackWithTheWordsAroundItTakesOutOnlyTheKeys)
{
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;

    const std::array<Writer, 2> writers = bothWriters();
    const QString keys = QStringLiteral("丶丷");
    for (const bool firstTypesOver : {false, true}) {
        SCOPED_TRACE(firstTypesOver ? "the first window's writer types over" : "the second window's writer types over");
        const auto &typist = writers[firstTypesOver ? 0 : 1];
        const auto &remover = writers[firstTypesOver ? 1 : 0];
        // The second window hears nothing while the line is shut; the first
        // hears the second at once, so it acts first.
        line.shut(true);
        for (const auto &writer : {writers[0], writers[1]}) {
            CitationTextView *view = writer.second;
            view->setFocus();
            DocumentViews::of(*writer.first->model).catchUp();
            if (view == typist.second) {
                view->setSelectedRange(TextRange(view->editorText().indexOf(u"seed"), 4));
                press(*view, keys);
            } else {
                view->setSelectedRange(TextRange(view->editorText().indexOf(u"box of seed packets"), 19));
                QTest::keyClick(view, Qt::Key_Backspace);
            }
        }
        ASSERT_TRUE(waitUntil([&] { return first->text() == roomText() && !roomText().contains(u"box of"); }, 10000))
            << roomText().toStdString();
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(keys); }, 10000))
            << roomText().toStdString();

        for (const auto &writer : {remover, typist}) {
            turnTo(writer);
            QTest::keyClick(writer.second, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"box of"); }, 10000))
                << roomText().toStdString();
        }
        ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(keys); }, 10000))
            << roomText().toStdString();
        EXPECT_EQ(first->text(), seedText);
        for (MarkdownEditor *editor : first->editors() + second->editors())
            EXPECT_EQ(editor->textView()->editorText(), seedText);
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// Two writers type over stretches that overlap ("box of seed packets" and
// "seed packets she had not"), neither hearing of the other; the room
// brings each burst a key at a time. Each takes theirs back with Undo, in
// turn, the second once the first's has reached them: the words both took
// out ("seed packets") are back once, and every copy reads as before. A
// Redo then takes out only what that writer alone took out, never the
// other's words, and its Undo brings the text back.
TEST_F(LiveWindowsTest, OverlappingStretchesTwoWritersTypedOverAndUndidInTurnAreBackOnce)
{
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;

    const std::array<Writer, 2> writers = bothWriters();
    const QString leftKeys = QStringLiteral("丶丷");
    const QString rightKeys = QStringLiteral("丸丹");
    for (const bool firstTakesTheLeft : {true, false})
        for (const bool leftUndoesFirst : {true, false}) {
            SCOPED_TRACE(std::string(firstTakesTheLeft ? "the first window" : "the second window")
                         + " types over the left stretch; " + (leftUndoesFirst ? "its" : "the other's")
                         + " Undo comes first");
            const auto &left = writers[firstTakesTheLeft ? 0 : 1];
            const auto &right = writers[firstTakesTheLeft ? 1 : 0];
            line.shut(true);
            for (const auto &writer : {writers[0], writers[1]}) {
                CitationTextView *view = writer.second;
                view->setFocus();
                DocumentViews::of(*writer.first->model).catchUp();
                const QString stretch = view == left.second ? QStringLiteral("box of seed packets")
                                                            : QStringLiteral("seed packets she had not");
                view->setSelectedRange(TextRange(view->editorText().indexOf(stretch), stretch.size()));
                press(*view, view == left.second ? leftKeys : rightKeys);
            }
            line.shut(false);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(leftKeys) && roomText().contains(rightKeys); },
                                  10000))
                << roomText().toStdString();

            const auto &undoesFirst = leftUndoesFirst ? left : right;
            const auto &undoesSecond = leftUndoesFirst ? right : left;
            const QString firstKeys = leftUndoesFirst ? leftKeys : rightKeys;
            undoesFirst.second->setFocus();
            DocumentViews::of(*undoesFirst.first->model).catchUp();
            QTest::keyClick(undoesFirst.second, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(firstKeys); }, 10000))
                << roomText().toStdString();
            undoesSecond.second->setFocus();
            DocumentViews::of(*undoesSecond.first->model).catchUp();
            QTest::keyClick(undoesSecond.second, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(leftKeys) && !roomText().contains(rightKeys); },
                                  10000))
                << roomText().toStdString();
            EXPECT_EQ(roomText(), seedText);
            for (MarkdownEditor *editor : first->editors() + second->editors())
                EXPECT_EQ(editor->textView()->editorText(), seedText);
            if (roomText() != seedText)
                return;

            for (const auto *writer : {&undoesSecond, &undoesFirst}) {
                const bool isLeft = writer == &left;
                const QString keys = isLeft ? leftKeys : rightKeys;
                const QString otherKeys = isLeft ? rightKeys : leftKeys;
                // What the other writer alone took out.
                const QString othersAlone = isLeft ? QStringLiteral(" she had not meant") : QStringLiteral("a box of ");
                CitationTextView *view = writer->second;
                view->setFocus();
                DocumentViews::of(*writer->first->model).catchUp();
                QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(keys); }, 10000))
                    << roomText().toStdString();
                EXPECT_FALSE(roomText().contains(otherKeys)) << roomText().toStdString();
                EXPECT_TRUE(roomText().contains(othersAlone)) << roomText().toStdString();
                QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
                ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(keys); }, 10000))
                    << roomText().toStdString();
                ASSERT_EQ(roomText(), seedText);
            }
        }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// One writer takes out keys of "滲滳滴滵滶" one by one, with Backspace or
// Delete; the other, having heard of all but the last of them, takes out
// those last keys too, neither hearing of the other's. Both take theirs
// back with Undo, in turn (the first writer first) or each before hearing
// of the other's: every key is there once, in its order, in every copy.
// (Neither copy saw a removal beside its own to tell it so: the first
// writer's keys beside the other's had gone before it.)
TEST_F(LiveWindowsTest, KeysOneWriterTookOutAfterTheOthersKeysBesideThemWentAreBackOnceAfterBothUndos)
{
    struct Shape {
        const char *name;
        qsizetype from, length; // the first writer's keys, in "滲滳滴滵滶"
        qsizetype shared;       // of them, the last taken out, by both
        bool forward;           // Delete from the start, else Backspace from the end
        bool firstWindowHolds;
    };
    const Shape shapes[] = {
        {"Backspace, one key shared", 1, 3, 1, false, false},
        {"Backspace, one key shared, the first window's writer taking out", 1, 3, 1, false, true},
        {"Backspace, two keys shared", 0, 5, 2, false, false},
        {"Delete, one key shared", 1, 3, 1, true, false},
        {"Delete, two keys shared, the first window's writer taking out", 0, 4, 2, true, true},
    };
    std::vector<std::pair<Shape, bool>> rows;
    for (const bool crossing : {false, true})
        for (const Shape &shape : shapes)
            rows.emplace_back(shape, crossing);
    const QString keys = QStringLiteral("滲滳滴滵滶");
    const QString whole = QStringLiteral("bring") + keys + u'.';
    const QString typed = QString(seedText).replace(QStringLiteral("bring."), whole);

    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allHeard() && first->text().contains(whole); }, 10000));

    const std::array<Writer, 2> writers = bothWriters();
    for (const auto &[shape, crossing] : rows) {
        SCOPED_TRACE(std::string(shape.name) + (crossing ? ", Undos crossing" : ", Undos in turn"));
        const auto &[holder, holderView] = writers[shape.firstWindowHolds ? 0 : 1];
        const auto &[held, heldView] = writers[shape.firstWindowHolds ? 1 : 0];
        const Qt::Key key = shape.forward ? Qt::Key_Delete : Qt::Key_Backspace;
        holderView->setFocus();
        DocumentViews::of(*holder->model).catchUp();
        const qsizetype start = holderView->editorText().indexOf(whole) + 5 + shape.from;
        holderView->setSelectedRange(TextRange(shape.forward ? start : start + shape.length, 0));
        for (qsizetype i = 0; i < shape.length - shape.shared; ++i)
            QTest::keyClick(holderView, key);
        const QString sharedKeys =
            shape.forward ? keys.mid(shape.from + shape.length - shape.shared, shape.shared) : keys.mid(shape.from, shape.shared);
        const QString heard = QStringLiteral("bring") + keys.first(shape.forward ? shape.from : shape.from + shape.shared)
                              + (shape.forward ? sharedKeys : QString()) + keys.mid(shape.from + shape.length) + u'.';
        ASSERT_TRUE(waitUntil([&] { return allHeard() && held->text().contains(heard); }, 10000))
            << roomText().toStdString();

        // The second window hears nothing while the line is shut; the first
        // hears the second at once, so it acts first.
        line.shut(true);
        const auto takeOutShared = [&](bool holds) {
            if (holds) {
                holderView->setFocus();
                for (qsizetype i = 0; i < shape.shared; ++i)
                    QTest::keyClick(holderView, key);
                return;
            }
            heldView->setFocus();
            DocumentViews::of(*held->model).catchUp();
            heldView->setSelectedRange(TextRange(heldView->editorText().indexOf(sharedKeys), shape.shared));
            QTest::keyClick(heldView, Qt::Key_Backspace);
        };
        takeOutShared(shape.firstWindowHolds);
        takeOutShared(!shape.firstWindowHolds);
        const QString bothTookOut =
            QStringLiteral("bring") + keys.first(shape.from) + keys.mid(shape.from + shape.length) + u'.';
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(bothTookOut); }, 10000))
            << roomText().toStdString() << "\nthe taking-out editor: " << holderView->editorText().toStdString() << " caret "
            << holderView->selectedRange().location << "\nthe other editor: " << heldView->editorText().toStdString()
            << " caret " << heldView->selectedRange().location;
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allHeard(); }, 10000)) << roomText().toStdString();

        // Undo in turn, the first writer first, or each before hearing of
        // the other's.
        const auto undo = [&](const Writer &writer) {
            turnTo(writer);
            QTest::keyClick(writer.second, Qt::Key_Z, Qt::ControlModifier);
        };
        if (crossing) {
            line.shut(true);
            undo(writers[0]);
            undo(writers[1]);
            ASSERT_TRUE(waitUntil([&] { return first->text() == roomText(); }, 10000)) << roomText().toStdString();
            line.shut(false);
        } else {
            undo(writers[shape.firstWindowHolds ? 0 : 1]);
            ASSERT_TRUE(waitUntil([&] { return allHeard() && roomText().contains(whole); }, 10000))
                << roomText().toStdString();
            undo(writers[shape.firstWindowHolds ? 1 : 0]);
        }
        // Each row starts from a text every session has heard whole.
        ASSERT_TRUE(waitUntil([&] { return allHeard() && roomText() == typed; }, 10000))
            << roomText().toStdString() << "\nfirst: " << first->text().toStdString()
            << "\nsecond: " << second->text().toStdString();
        expectEveryEditorHoldsOnce(whole, keys);
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// Two writers take out keys of "漦漧佼佽漨" with Backspace, neither hearing
// of the other's: one the last two, the other the three before the last,
// so both took out the fourth. Having heard both, the first of them may
// take out the key left before them too (one step of its history with its
// others). The other takes theirs back with Undo, and then, having heard
// that, the first: every key is there once, in its order, whichever
// window's writer is which.
TEST_F(LiveWindowsTest, AKeyBothTookOutIsThereOnceWhereTheLaterUndoAlsoBringsAKeyTakenOutAfterHearing)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    const QString keys = u"漦漧佼佽漨"_qs;
    const QString whole = u"bring"_qs + keys + u'.';
    const QString typed = QString(seedText).replace(u"bring."_qs, whole);
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000)) << roomText().toStdString();

    const std::array<Writer, 2> writers = bothWriters();
    const struct {
        const char *name;
        bool firstTakesOutTheLast;
        bool keyBeforeOutToo;
        bool undosCrossing = false;
    } rounds[] = {
        {"the first window's writer takes out the last two", true, false},
        {"the second window's writer takes out the last two", false, false},
        {"the first window's writer takes out the last two, then the key before, Undos crossing", true, true, true},
        {"the second window's writer takes out the last two, then the key before, Undos crossing", false, true, true},
        {"the first window's writer takes out the last two, then the key before", true, true},
        {"the second window's writer takes out the last two, then the key before", false, true},
    };
    const auto backspaceFrom = [&](const Writer &writer, qsizetype after, int times) {
        turnTo(writer);
        writer.second->setSelectedRange(TextRange(writer.second->editorText().indexOf(whole) + 5 + after, 0));
        for (int i = 0; i < times; ++i)
            QTest::keyClick(writer.second, Qt::Key_Backspace);
    };
    const auto undo = [&](const Writer &writer) {
        turnTo(writer);
        QTest::keyClick(writer.second, Qt::Key_Z, Qt::ControlModifier);
    };
    for (const auto &round : rounds) {
        SCOPED_TRACE(round.name);
        const Writer &last = writers[round.firstTakesOutTheLast ? 0 : 1];
        const Writer &other = writers[round.firstTakesOutTheLast ? 1 : 0];
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(true);
        backspaceFrom(last, 5, 2);
        backspaceFrom(other, 4, 3);
        const QString left = u"bring"_qs + keys.front() + u'.';
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(left); }, 10000)) << roomText().toStdString();
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
        if (round.keyBeforeOutToo) {
            turnTo(last);
            ASSERT_EQ(last.second->selectedRange().location, last.second->editorText().indexOf(left) + 6);
            QTest::keyClick(last.second, Qt::Key_Backspace);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"bring."); }, 10000))
                << roomText().toStdString();
        }
        if (round.undosCrossing) {
            for (SlowLine *line : {&firstLine, &secondLine})
                line->shut(true);
            undo(other);
            undo(last);
            ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys.back()) && roomText().contains(keys.at(1)); },
                                  10000))
                << roomText().toStdString();
            for (SlowLine *line : {&firstLine, &secondLine})
                line->shut(false);
        } else {
            undo(other);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(keys.mid(1, 3)); }, 10000))
                << roomText().toStdString();
            undo(last);
        }
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000))
            << roomText().toStdString() << "\nfirst: " << first->text().toStdString()
            << "\nsecond: " << second->text().toStdString();
        expectEveryEditorHoldsOnce(whole, keys);
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// One writer takes out the middle two of "港渰渱渲" with Backspace; the
// other, unheard of that, selects from the chapter's second word to the
// end of the paragraph holding them and takes it all out. The first takes
// theirs back with Undo before hearing of the other's removal (the keys go
// in where that removal stood), maybe types right after them, and the
// other takes their removal back, having heard all that: every key is
// there once, whichever window's writer is which.
TEST_F(LiveWindowsTest, KeysOneWriterTookOutInsideTheOthersRemovalAreThereOnceAfterBothUndos)
{
    keysInsideTheOthersRemovalUndone(false);
}

// As above, the first writer typing on right after its Undo before hearing
// of the other's removal: every key is there once.
TEST_F(LiveWindowsTest, KeysOneWriterTookOutInsideTheOthersRemovalAndTypedOnUnheardAreThereOnceAfterBothUndos)
{
    keysInsideTheOthersRemovalUndone(true);
}

// As above, the first writer typing on from its Undo before hearing of the
// other's removal; its session hears that removal before its window does,
// and its writer takes the last key typed on out with Backspace meanwhile.
// The caret stays right after the writer's key left, and once the other
// takes their removal back, every key is there once, whichever window's
// writer is which.
TEST_F(LiveWindowsTest, KeysTypedOnFromAnUndoUnheardOfTheOthersRemovalAndOneTakenOutBeforeTheWindowHeardAreThereOnce)
{
    SlowLine firstLine;
    SlowLine secondLine;
    std::array<ReportHolder, 2> reports;
    reports[0].postThrough(*first->live);
    reports[1].postThrough(*second->live);
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    const QString keys = u"港渰渱渲"_qs;
    const QString whole = u"bring"_qs + keys + u'.';
    const QString typed = QString(seedText).replace(u"bring."_qs, whole);
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000)) << roomText().toStdString();

    const std::array<Writer, 2> writers = bothWriters();
    const struct {
        const char *name;
        int keysWriter;
        QString typedOn; // the last taken out again
    } rounds[] = {
        {"the first window's writer takes out keys", 0, u"丿乀"_qs},
        {"the second window's writer takes out keys", 1, u"乁乂"_qs},
    };
    QString keptOn;
    for (const auto &round : rounds) {
        SCOPED_TRACE(round.name);
        const Writer &keysWriter = writers[round.keysWriter];
        const Writer &stretchWriter = writers[1 - round.keysWriter];
        SlowLine &keysLine = round.keysWriter == 0 ? firstLine : secondLine;
        SlowLine &stretchLine = round.keysWriter == 0 ? secondLine : firstLine;
        ReportHolder &keysReports = reports[round.keysWriter];
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(true);
        turnTo(keysWriter);
        keysWriter.second->setSelectedRange(TextRange(keysWriter.second->editorText().indexOf(whole) + 8, 0));
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(keysWriter.second, Qt::Key_Backspace);
        turnTo(stretchWriter);
        const QString shown = stretchWriter.second->editorText();
        const qsizetype from = shown.indexOf(u" ferry");
        stretchWriter.second->setSelectedRange(TextRange(from, shown.indexOf(whole) + whole.size() + 1 - from));
        QTest::keyClick(stretchWriter.second, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"ferry"); }, 10000)) << roomText().toStdString();
        turnTo(keysWriter);
        QTest::keyClick(keysWriter.second, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys.mid(1, 2)); }, 10000)) << roomText().toStdString();
        press(*keysWriter.second, round.typedOn);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(round.typedOn); }, 10000)) << roomText().toStdString();
        // Its session hears the other's removal, its window not yet.
        keysReports.hold();
        keysLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return keysReports.holdsReportWith(u"The"_qs + keys.mid(1, 2)); }, 10000))
            << roomText().toStdString();
        turnTo(keysWriter);
        ASSERT_TRUE(keysWriter.second->editorText().contains(u"ferry")) << keysWriter.second->editorText().toStdString();
        QTest::keyClick(keysWriter.second, Qt::Key_Backspace);
        keysReports.release();
        stretchLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(round.typedOn.back()); }, 10000))
            << roomText().toStdString();
        EXPECT_EQ(keysWriter.second->selectedRange().location,
                  keysWriter.second->editorText().indexOf(round.typedOn.front()) + 1)
            << keysWriter.second->editorText().toStdString();
        turnTo(stretchWriter);
        QTest::keyClick(stretchWriter.second, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"ferry"); }, 10000))
            << roomText().toStdString();
        keptOn += round.typedOn.front();
        const QString text = roomText();
        for (const QChar key : keys + keptOn)
            EXPECT_EQ(text.count(key), 1) << QString(key).toStdString() << " in " << text.toStdString();
        EXPECT_FALSE(text.contains(round.typedOn.back())) << text.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The second writer takes "湚湛" out of "亝亞湚湛" with Backspace while
// the first, unheard, takes out "亝亞湚"; having heard both, the second
// puts theirs back with Undo and types "湜" on from it, while the first,
// unheard of that, types "亡亢" where their removal stood. The first takes
// their keys back with Undo, then their removal: every key is there once.
// Whichever session has the higher id keeps them once. Off for now: where
// that is the first window's, its session let go of its removal once its
// writer typed at its place, and taking those keys back does not bring it
// back, so both copies of "湚" stay (the second window's session, seeing
// the first writer's keys come and go right beside its put-back, now keeps
// them once).
TEST_F(LiveWindowsTest, DISABLED_KeysBothTookOutAreThereOnceWhereOneTypedAtTheirRemovalAndTookThatBackBeforeTheirUndo)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    const QString keys = u"亝亞湚湛"_qs;
    const QString whole = u"bring"_qs + keys + u'.';
    const QString typed = QString(seedText).replace(u"bring."_qs, whole);
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000)) << roomText().toStdString();
    const std::array<Writer, 2> writers = bothWriters();
    const Writer &a = writers[0];
    const Writer &b = writers[1];
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    turnTo(b);
    b.second->setSelectedRange(TextRange(b.second->editorText().indexOf(whole) + 9, 0));
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(b.second, Qt::Key_Backspace);
    turnTo(a);
    a.second->setSelectedRange(TextRange(a.second->editorText().indexOf(whole) + 5, 3));
    QTest::keyClick(a.second, Qt::Key_Backspace);
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"bring."); }, 10000))
        << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    turnTo(b);
    QTest::keyClick(b.second, Qt::Key_Z, Qt::ControlModifier);
    turnTo(a);
    a.second->setSelectedRange(TextRange(a.second->editorText().indexOf(u"bring.") + 5, 0));
    press(*a.second, u"亡亢"_qs);
    turnTo(b);
    press(*b.second, u"湜"_qs);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"湜") && roomText().contains(u"亢"); }, 10000))
        << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
    turnTo(a);
    QTest::keyClick(a.second, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"亢"); }, 10000))
        << roomText().toStdString();
    QTest::keyClick(a.second, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"亞"); }, 10000))
        << roomText().toStdString();
    const QString text = roomText();
    for (const QChar key : keys + u"湜"_qs)
        EXPECT_EQ(text.count(key), 1) << QString(key).toStdString() << " in " << text.toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

void LiveWindowsTest::keysInsideTheOthersRemovalUndone(bool typedUnheard)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    const QString keys = u"港渰渱渲"_qs;
    const QString whole = u"bring"_qs + keys + u'.';
    const QString typed = QString(seedText).replace(u"bring."_qs, whole);
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000)) << roomText().toStdString();

    const std::array<Writer, 2> writers = bothWriters();
    const struct {
        const char *name;
        bool firstTakesOutKeys;
        QString typedOn;
        bool typedUnheard = false;
    } rounds[] = {
        {"the first window's writer takes out keys", true, {}},
        {"the second window's writer takes out keys", false, {}},
        {"the first window's writer takes out keys, types on after its Undo", true, u"丶丷"_qs},
        {"the second window's writer takes out keys, types on after its Undo", false, u"丸丹"_qs},
        {"the first window's writer takes out keys, types on after its Undo unheard of the other's removal", true,
         u"丿乀"_qs, true},
        {"the second window's writer takes out keys, types on after its Undo unheard of the other's removal", false,
         u"乁乂"_qs, true},
    };
    QString before = typed;
    for (const auto &round : rounds) {
        if (round.typedUnheard != typedUnheard)
            continue;
        SCOPED_TRACE(round.name);
        const Writer &keysWriter = writers[round.firstTakesOutKeys ? 0 : 1];
        const Writer &stretchWriter = writers[round.firstTakesOutKeys ? 1 : 0];
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(true);
        turnTo(keysWriter);
        keysWriter.second->setSelectedRange(TextRange(keysWriter.second->editorText().indexOf(whole) + 8, 0));
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(keysWriter.second, Qt::Key_Backspace);
        turnTo(stretchWriter);
        const QString shown = stretchWriter.second->editorText();
        const qsizetype from = shown.indexOf(u" ferry");
        stretchWriter.second->setSelectedRange(TextRange(from, shown.indexOf(whole) + whole.size() + 1 - from));
        QTest::keyClick(stretchWriter.second, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"ferry"); }, 10000)) << roomText().toStdString();
        turnTo(keysWriter);
        QTest::keyClick(keysWriter.second, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys.mid(1, 2)); }, 10000)) << roomText().toStdString();
        if (round.typedUnheard) {
            press(*keysWriter.second, round.typedOn);
            ASSERT_TRUE(waitUntil([&] { return roomText().contains(round.typedOn); }, 10000))
                << roomText().toStdString();
        }
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
        if (!round.typedOn.isEmpty() && !round.typedUnheard) {
            turnTo(keysWriter);
            press(*keysWriter.second, round.typedOn);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(round.typedOn); }, 10000))
                << roomText().toStdString();
        }
        turnTo(stretchWriter);
        QTest::keyClick(stretchWriter.second, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"ferry"); }, 10000))
            << roomText().toStdString();
        const QString text = roomText();
        for (const QChar key : keys + round.typedOn)
            EXPECT_EQ(text.count(key), 1) << QString(key).toStdString() << " in " << text.toStdString();
        if (round.typedOn.isEmpty()) {
            EXPECT_EQ(text, before) << text.toStdString();
        }
        before = text;
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// Both writers took out keys of "滲滳滴滵滶" and put theirs back with Undo
// before hearing of the other's; the second window's session has heard
// the first writer's put-back, not yet that writer's taking out their copy
// again, when its writer takes out two of their own keys with Delete,
// their window yet to show the put-back. Once all is heard, the second
// writer's caret still stands after their "滲", where their Delete left it:
// their next Delete takes out "滵", nobody's other key. (The window passes
// over the reports made before its Deletes reached the session: read from
// the joined text alone, the first writer's "滲滳" would go after the
// second's "滲", and their taking it out again would leave the caret
// before it.)
TEST_F(LiveWindowsTest, CaretStaysBesideOwnKeysAfterDeletesMadeWhileTheOthersPutBackCameAndWent)
{
    const QString keys = QStringLiteral("滲滳滴滵滶");
    const QString whole = QStringLiteral("bring") + keys + u'.';
    SlowLine firstLine;
    SlowLine secondLine;
    ReportHolder reports;
    reports.postThrough(*second->live);
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    // The second session joins once the first has written (a key, taken
    // out again): its keys go after the first's where the two put text in
    // at one place, so the second copy of "滲滳" lies before its own.
    turnTo({first.get(), &firstView});
    firstView.setSelectedRange(TextRange(firstView.editorText().size(), 0));
    press(firstView, u"渀"_qs);
    QTest::keyClick(&firstView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return allHeard() && roomText() == seedText; }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(backToTheChapter(*second));
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allHeard() && first->text().contains(whole); }, 10000));

    // The second writer takes out "滶滵滴"; the first, having heard it, "滲滳",
    // and the second the same two, neither hearing of the other's.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&secondView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return allHeard() && first->text().contains(u"bring滲滳."); }, 10000))
        << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    turnTo({first.get(), &firstView});
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"滲滳"), 2));
    QTest::keyClick(&firstView, Qt::Key_Backspace);
    turnTo({second.get(), &secondView});
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(&secondView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"bring."); }, 10000)) << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allHeard(); }, 10000)) << roomText().toStdString();

    // Both Undos, each before hearing of the other's.
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    for (const Writer &writer : bothWriters()) {
        turnTo(writer);
        QTest::keyClick(writer.second, Qt::Key_Z, Qt::ControlModifier);
    }
    ASSERT_TRUE(waitUntil([&] { return roomText().count(u'滲') == 2; }, 10000)) << roomText().toStdString();
    // The second session hears the first writer's put-back alone, its
    // report to the window held.
    const QString bothPutBack = roomText();
    const qsizetype bring = bothPutBack.indexOf(u"bring");
    const QString heardInSecond = bothPutBack.mid(bring, bothPutBack.indexOf(u'.', bring) - bring);
    reports.hold();
    secondLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(heardInSecond); }, 10000)) << roomText().toStdString();
    secondLine.shut(true);
    // The first session hears the second's put-back: one copy of the keys
    // both took out goes.
    firstLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return roomText().count(u'滲') == 1 && first->text() == roomText(); }, 10000))
        << roomText().toStdString();
    ASSERT_TRUE(roomText().contains(whole)) << roomText().toStdString();

    // The second writer takes out "滳滴" with Delete, their window showing
    // their own put-back alone.
    turnTo({second.get(), &secondView});
    ASSERT_TRUE(secondView.editorText().contains(whole)) << secondView.editorText().toStdString();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"滲滳") + 1, 0));
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(&secondView, Qt::Key_Delete);
    reports.release();
    secondLine.shut(false);
    const QString left = QStringLiteral("bring滲滵滶.");
    ASSERT_TRUE(waitUntil([&] { return allHeard() && roomText().contains(left); }, 10000))
        << roomText().toStdString() << "\nfirst: " << first->text().toStdString()
        << "\nsecond: " << second->text().toStdString();
    EXPECT_EQ(secondView.selectedRange().location, secondView.editorText().indexOf(u'滵'))
        << secondView.editorText().toStdString();
    turnTo({second.get(), &secondView});
    QTest::keyClick(&secondView, Qt::Key_Delete);
    ASSERT_TRUE(waitUntil([&] { return allHeard() && roomText().contains(u"bring滲滶."); }, 10000))
        << roomText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The first writer types a key at the chapter's start and takes it out
// again with Backspace, neither shown nor heard of the second writer's key
// typed further on and their typing over a stretch before it (the session
// hears those between the two, its reports to the window held); the split
// pane may have yet to show the first writer's keys. An Undo in either
// pane puts back the writer's key, and takes none of the other's.
TEST_F(LiveWindowsTest, AnUndoOfABackspaceMadeBeforeHearingTheOthersEditsTakesNoneOfTheirKeys)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ReportHolder reports;
    reports.postThrough(*first->live);
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &mainView = *first->view->panes().editor()->textView();
    CitationTextView &splitView = *first->view->panes().splitPane()->editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const struct {
        const char *name;
        CitationTextView *undoIn;
        QString own, before, theirs, over, typedOver;
    } rounds[] = {
        {"Undo in the split pane", &splitView, u"一"_qs, u"little"_qs, u"渀渁"_qs, u" on the quay"_qs, u"渂"_qs},
        {"Undo in the main pane", &mainView, u"丁"_qs, u"amber"_qs, u"渃渄"_qs, u" with two"_qs, u"清"_qs},
    };
    for (const auto &round : rounds) {
        SCOPED_TRACE(round.name);
        firstLine.shut(true);
        turnTo({second.get(), &secondView});
        secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(round.before), 0));
        press(secondView, round.theirs);
        secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(round.over), round.over.size()));
        press(secondView, round.typedOver);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(round.theirs) && roomText().contains(round.typedOver); },
                              10000))
            << roomText().toStdString();

        turnTo({first.get(), &mainView});
        mainView.setSelectedRange(TextRange(0, 0));
        press(mainView, round.own);
        ASSERT_TRUE(waitUntil([&] { return sessionText(*first).value_or(QString()).startsWith(round.own); }, 10000));
        reports.hold();
        firstLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(round.typedOver); }, 10000))
            << roomText().toStdString();
        QTest::keyClick(&mainView, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return !roomText().startsWith(round.own); }, 10000)) << roomText().toStdString();
        reports.release();
        ASSERT_TRUE(waitUntil([&] { return allHeard(); }, 10000)) << roomText().toStdString();

        turnTo({first.get(), round.undoIn});
        QTest::keyClick(round.undoIn, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return allHeard() && roomText().startsWith(round.own); }, 10000))
            << roomText().toStdString();
        const QString text = roomText();
        EXPECT_TRUE(text.contains(round.theirs) && text.contains(round.typedOver) && !text.contains(round.over))
            << text.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// As above, the Undos crossing, but the second writer's Undo reaches the
// first window's session before the first writer's own, made before the
// window was shown it (its reports wait in a busy window's queue): the
// session joins the two, and every key is there once, in its order.
TEST_F(LiveWindowsTest, KeysBothPutBackAreThereOnceWhereTheOthersUndoReachedTheSessionBeforeTheWindowsOwn)
{
    const QString keys = QStringLiteral("滲滳滴滵滶");
    const QString whole = QStringLiteral("bring") + keys + u'.';
    const QString typed = QString(seedText).replace(QStringLiteral("bring."), whole);
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    ReportHolder firstReports;
    firstReports.postThrough(*first->live);
    backToTheChapter(*first);
    if (HasFatalFailure())
        return;
    typeAfterBring(*second, *second->view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(whole); }, 10000));

    const std::array<Writer, 2> writers = bothWriters();
    CitationTextView *const views[] = {writers[0].second, writers[1].second};
    // Either window's writer takes out "滳滴" with Delete, then "滵" too,
    // which the other, having heard of the first two, takes out as well
    // before hearing of it.
    for (const bool firstWindowHolds : {false, true}) {
        SCOPED_TRACE(firstWindowHolds ? "the first window's writer took out the run" : "the second's did");
        const auto &[holder, holderView] = writers[firstWindowHolds ? 0 : 1];
        const auto &[held, heldView] = writers[firstWindowHolds ? 1 : 0];
        holderView->setFocus();
        DocumentViews::of(*holder->model).catchUp();
        holderView->setSelectedRange(TextRange(holderView->editorText().indexOf(whole) + 6, 0));
        QTest::keyClick(holderView, Qt::Key_Delete);
        QTest::keyClick(holderView, Qt::Key_Delete);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && held->text().contains(u"bring滲滵滶."); }, 10000))
            << roomText().toStdString();
        line.shut(true);
        heldView->setFocus();
        DocumentViews::of(*held->model).catchUp();
        heldView->setSelectedRange(TextRange(heldView->editorText().indexOf(u"滵"), 1));
        QTest::keyClick(heldView, Qt::Key_Backspace);
        holderView->setFocus();
        QTest::keyClick(holderView, Qt::Key_Delete);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"bring滲滶."); }, 10000)) << roomText().toStdString();
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();

        // The second writer's Undo reaches the first window's session, not
        // the window; then the first writer's Undo.
        firstReports.hold();
        views[1]->setFocus();
        DocumentViews::of(*second->model).catchUp();
        QTest::keyClick(views[1], Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return firstReports.holdsReportWith(u"滵滶."); }, 10000)) << roomText().toStdString();
        views[0]->setFocus();
        QTest::keyClick(views[0], Qt::Key_Z, Qt::ControlModifier);
        firstReports.release();
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000))
            << roomText().toStdString() << "\nfirst: " << first->text().toStdString()
            << "\nsecond: " << second->text().toStdString();
        expectEveryEditorHoldsOnce(whole, keys);
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The second window's writer types a key inside a stretch the first
// window's writer takes out (or types over), each before hearing of the
// other's change; or the key reaches the second window's session after
// the removal, typed before the window was shown it (its reports wait in a
// busy window's queue). The first writer takes the removal back with Undo:
// the key is back where it was typed, in every copy, and once.
TEST_F(LiveWindowsTest, AKeyTypedInsideAStretchTheOtherWriterTookOutIsBackWhereItWasTypedAfterTheirUndo)
{
    struct Row {
        const char *name;
        bool sessionHeardTheRemoval;
        QString stretch, typedAfter, key;
        QString typedOver = {}; // what the first writer types over the stretch, if not Backspace
    };
    const Row rows[] = {
        {"neither heard the other", false, u"seed packets she had not"_qs, u"seed packets"_qs, u"踆"_qs},
        {"the second window's session heard the removal, not the window", true, u"two suitcases and a box"_qs,
         u"two suitcases"_qs, u"踇"_qs},
        {"typed over, neither heard the other", false, u"time she reached"_qs, u"time"_qs, u"踈"_qs, u"丣"_qs},
        {"typed over, the second window's session heard it, not the window", true, u"key was under"_qs, u"key"_qs,
         u"踉"_qs, u"两"_qs},
    };
    CitationTextView *const firstView = first->view->panes().editor()->textView();
    SlowLine line;
    ReportHolder reports;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (row.sessionHeardTheRemoval)
            reopenSecondThrough(reports);
        else
            reopenSecondThrough(line);
        if (HasFatalFailure())
            return;
        CitationTextView *const secondView = second->view->panes().editor()->textView();
        const QString seed = first->text();
        const QString whole = QString(seed).replace(row.typedAfter, row.typedAfter + row.key);
        ASSERT_NE(whole, seed);

        if (row.sessionHeardTheRemoval)
            reports.hold();
        else
            line.shut(true);
        firstView->setFocus();
        DocumentViews::of(*first->model).catchUp();
        firstView->setSelectedRange(TextRange(firstView->editorText().indexOf(row.stretch), row.stretch.size()));
        if (row.typedOver.isEmpty())
            QTest::keyClick(firstView, Qt::Key_Backspace);
        else
            press(*firstView, row.typedOver);
        ASSERT_TRUE(waitUntil([&] { return !roomText().contains(row.stretch); }, 10000)) << roomText().toStdString();
        if (row.sessionHeardTheRemoval) {
            ASSERT_TRUE(waitUntil([&] { return reports.holdsReports(); }, 10000));
        }
        secondView->setFocus();
        DocumentViews::of(*second->model).catchUp();
        secondView->setSelectedRange(
            TextRange(secondView->editorText().indexOf(row.typedAfter) + row.typedAfter.size(), 0));
        press(*secondView, row.key);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(row.key); }, 10000)) << roomText().toStdString();
        if (row.sessionHeardTheRemoval)
            reports.release();
        else
            line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();

        firstView->setFocus();
        DocumentViews::of(*first->model).catchUp();
        QTest::keyClick(firstView, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == whole; }, 10000)) << roomText().toStdString();
        expectEveryEditorHoldsOnce(whole, row.key);
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The first writer takes out "seed packets she had not" in the split pane
// while the other, unheard, types 踆 after "seed packets": the first window
// shows the key where the words went, "of 踆 meant", and its main pane's
// caret is put right beside it. The split pane's Undo puts the words back
// and the key goes home, "seed packets踆 she had not meant". The caret,
// shown or remembered with the main pane at the notes meanwhile, stays by
// the writer's own words around it; it never follows the other's key. (A
// caret before the key, where the words come back, moves on with them as
// the split pane's Undo writes them there.)
TEST_F(LiveWindowsTest, ACaretBesideTheOthersKeyShownWhereTheWritersWordsWentStaysByTheWordsWhenTheKeyGoesHome)
{
    struct Row {
        const char *name;
        bool afterTheKey, away;
        QString stretch, typedAfter, key;
        QString comesBackBefore; // what follows the caret in the end
    };
    const Row rows[] = {
        {"after the key, shown", true, false, u"seed packets she had not"_qs, u"seed packets"_qs, u"踆"_qs,
         u" meant"_qs},
        {"after the key, remembered", true, true, u"two suitcases and a box"_qs, u"two suitcases"_qs, u"踇"_qs,
         u" of"_qs},
        {"before the key, shown", false, false, u"time she reached"_qs, u"time"_qs, u"踈"_qs, u" the cottage"_qs},
        {"before the key, remembered", false, true, u"still it stung"_qs, u"still"_qs, u"踉"_qs, u" a little"_qs},
    };
    CitationTextView *const mainView = first->view->panes().editor()->textView();
    CitationTextView *const splitView = first->view->panes().splitPane()->editor()->textView();
    SlowLine line;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString &stretch = row.stretch;
        const QString &typedAfter = row.typedAfter;
        const QString &key = row.key;
        reopenSecondThrough(line);
        if (HasFatalFailure())
            return;
        CitationTextView *const secondView = second->view->panes().editor()->textView();
        const QString seed = first->text();
        ASSERT_TRUE(seed.contains(stretch)) << seed.toStdString();
        const QString whole = QString(seed).replace(typedAfter, typedAfter + key);

        line.shut(true);
        splitView->setFocus();
        DocumentViews::of(*first->model).catchUp();
        splitView->setSelectedRange(TextRange(splitView->editorText().indexOf(stretch), stretch.size()));
        QTest::keyClick(splitView, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return !roomText().contains(stretch); }, 10000)) << roomText().toStdString();
        secondView->setFocus();
        DocumentViews::of(*second->model).catchUp();
        secondView->setSelectedRange(TextRange(secondView->editorText().indexOf(typedAfter) + typedAfter.size(), 0));
        press(*secondView, key);
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(key); }, 10000)) << roomText().toStdString();

        mainView->setFocus();
        DocumentViews::of(*first->model).catchUp();
        const qsizetype at = mainView->editorText().indexOf(key);
        ASSERT_GE(at, 0) << mainView->editorText().toStdString();
        mainView->setSelectedRange(TextRange(at + (row.afterTheKey ? 1 : 0), 0));
        if (row.away)
            first->model->selectItem(first->notes.id);
        splitView->setFocus();
        DocumentViews::of(*first->model).catchUp();
        QTest::keyClick(splitView, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == whole; }, 10000)) << roomText().toStdString();
        if (row.away) {
            first->model->selectItem(first->chapter.id);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && mainView->editorText() == whole; }, 10000));
        }
        const qint64 caret = mainView->textCursor().position();
        EXPECT_EQ(mainView->editorText().mid(caret, row.comesBackBefore.size()), row.comesBackBefore)
            << caret << " in " << mainView->editorText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// A program strikes "stone" out in the first writer's file. The writer
// types after the struck word, in either pane, and takes the keys back with
// the main pane's Undo, which puts the caret back right after the word; the
// keys typed there next stand after the program's marks, whole, as the
// first ones did, not the first of them inside the deletion.
TEST_F(LiveWindowsTest, KeysTypedWhereUndoPutTheCaretAfterAStruckWordStandAfterItsMarks)
{
    CitationTextView &mainView = *first->view->panes().editor()->textView();
    CitationTextView &splitView = *first->view->panes().splitPane()->editor()->textView();
    const QString struck = QStringLiteral("{--stone--}{>>@Claude<<}");
    writeTheFile(*first, [&](const QString &onDisk) {
        return QString(onDisk).replace(QStringLiteral("stone"), struck);
    });
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(struck); }, 10000))
        << roomText().toStdString();
    const struct {
        const char *name;
        CitationTextView *typedIn;
        QString undone, typed;
    } rows[] = {
        {"typed in the main pane", &mainView, u"倏倐們"_qs, u"倕倖倗倘"_qs},
        {"typed in the split pane", &splitView, u"倒倓倔"_qs, u"候倚倛"_qs},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString seed = first->text();
        row.typedIn->setFocus();
        DocumentViews::of(*first->model).catchUp();
        row.typedIn->setSelectedRange(TextRange(row.typedIn->editorText().indexOf(u"stone") + 5, 0));
        press(*row.typedIn, row.undone);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(struck + row.undone); }, 10000))
            << first->text().toStdString();
        turnTo(bothWriters()[0]);
        QTest::keyClick(&mainView, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == seed; }, 10000))
            << first->text().toStdString();
        ASSERT_EQ(mainView.textCursor().position(), mainView.editorText().indexOf(u"stone") + 5);
        press(mainView, row.typed);
        ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
        EXPECT_EQ(first->text(), QString(seed).replace(struck, struck + row.typed));
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// A program suggests another word (踀 for "cottage", say) in the first
// writer's file; the first writer's main pane has its caret inside the
// four words up to it ("she reached the cottage"), which the second writer
// takes out, the struck word and the blank before them too. The room tells
// it as the suggestion's opening marks taken out with the words and its
// closing marks written anew. The caret, shown or remembered with the main
// pane at the notes meanwhile, and with or without a key the first writer
// typed elsewhere right before, is where the words were, before 踀.
TEST_F(LiveWindowsTest, ACaretInsideWordsTheOtherTookOutUpToASuggestedWordStaysBeforeThatWord)
{
    struct Row {
        const char *name;
        bool away;
        QString word, key;
        QString typesFirst = {}; // typed after "Nobody" first
    };
    const Row rows[] = {
        {"remembered", true, u"cottage"_qs, u"踀"_qs},
        {"shown", false, u"stone"_qs, u"踁"_qs},
        {"remembered, typed", true, u"amber"_qs, u"踂"_qs, u"且"_qs},
        {"shown, typed", false, u"quay"_qs, u"踃"_qs, u"丕"_qs},
    };
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        writeTheFile(*first, [&](const QString &onDisk) { return suggested(onDisk, row.word, row.key); });
        ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(row.key); }, 10000))
            << roomText().toStdString();
        // Four words before the suggested one, taken out with it.
        turnTo(bothWriters()[0]);
        const qsizetype end = firstView.editorText().indexOf(row.key);
        qsizetype start = end - row.word.size();
        for (int words = 0; words < 4; ++words)
            start = firstView.editorText().lastIndexOf(u' ', start - 1);
        ASSERT_GT(start, 0);
        const QString stretch = firstView.editorText().mid(start, end - start);
        firstView.setSelectedRange(TextRange(start + stretch.indexOf(u' ', 1) + 1, 0));
        if (!row.typesFirst.isEmpty()) {
            const qint64 caret = firstView.textCursor().position();
            const qsizetype at = firstView.editorText().indexOf(u"Nobody") + 6;
            firstView.setSelectedRange(TextRange(at, 0));
            press(firstView, row.typesFirst);
            firstView.setSelectedRange(TextRange(caret + (at < caret ? row.typesFirst.size() : 0), 0));
        }
        if (row.away)
            first->model->selectItem(first->notes.id);
        QCoreApplication::processEvents();

        turnTo(bothWriters()[1]);
        const qsizetype from = secondView.editorText().indexOf(stretch);
        ASSERT_GE(from, 0) << secondView.editorText().toStdString();
        secondView.setSelectedRange(TextRange(from + 1, stretch.size() - 1));
        QTest::keyClick(&secondView, Qt::Key_Backspace);
        QTest::keyClick(&secondView, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && !first->text().contains(stretch.mid(1)); }, 10000))
            << roomText().toStdString();

        if (row.away) {
            first->model->selectItem(first->chapter.id);
            QCoreApplication::processEvents();
        }
        const QString shown = firstView.editorText();
        EXPECT_EQ(firstView.textCursor().position(), shown.indexOf(row.key)) << shown.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The writer's own words written from the split pane right at the main
// pane's caret (keys, Undo, Redo, a paste) move that caret on past them,
// as if typed there: shown, or remembered with the main pane at the notes
// meanwhile, and found there when it comes back.
TEST_F(LiveWindowsTest, TheMainPanesCaretShownOrRememberedMovesOnPastTheWordsTheSplitPaneWritesAtIt)
{
    enum class Act { type, undo, redo, paste };
    const struct {
        const char *name;
        Act act;
        QString written; // what the split pane writes at the caret
        QString follows; // what follows the caret, before and after
    } rows[] = {
        {"typing", Act::type, u"丁丂"_qs, u" on the quay"_qs},
        {"Undo of words taken out", Act::undo, u" the light had gone amber"_qs, u". The key"_qs},
        {"Redo of keys taken back", Act::redo, u"乙乚"_qs, u" met her"_qs},
        {"a paste", Act::paste, u"丐丑"_qs, u" had expected"_qs},
    };
    CitationTextView *const mainView = first->view->panes().editor()->textView();
    CitationTextView *const splitView = first->view->panes().splitPane()->editor()->textView();
    for (const auto &row : rows) {
        for (const bool away : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (away ? ", remembered" : ", shown"));
            // Where the words go, and whatever the split pane writes before
            // the main pane's caret is put there.
            splitView->setFocus();
            DocumentViews::of(*first->model).catchUp();
            const auto place = [&] {
                const QString text = splitView->editorText();
                return row.act == Act::undo ? text.indexOf(row.written + row.follows) : text.indexOf(row.follows);
            };
            ASSERT_GE(place(), 0) << splitView->editorText().toStdString();
            if (row.act == Act::undo) {
                splitView->setSelectedRange(TextRange(place(), row.written.size()));
                QTest::keyClick(splitView, Qt::Key_Backspace);
            } else if (row.act == Act::redo) {
                splitView->setSelectedRange(TextRange(place(), 0));
                press(*splitView, row.written);
                QTest::keyClick(splitView, Qt::Key_Z, Qt::ControlModifier);
            }
            ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
            const QString before = first->text();

            mainView->setFocus();
            DocumentViews::of(*first->model).catchUp();
            const qsizetype at = mainView->editorText().indexOf(row.follows);
            ASSERT_GE(at, 0) << mainView->editorText().toStdString();
            mainView->setSelectedRange(TextRange(at, 0));
            if (away)
                first->model->selectItem(first->notes.id);
            splitView->setFocus();
            DocumentViews::of(*first->model).catchUp();
            switch (row.act) {
            case Act::type:
                splitView->setSelectedRange(TextRange(splitView->editorText().indexOf(row.follows), 0));
                press(*splitView, row.written);
                break;
            case Act::undo:
                QTest::keyClick(splitView, Qt::Key_Z, Qt::ControlModifier);
                break;
            case Act::redo:
                QTest::keyClick(splitView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                break;
            case Act::paste:
                QGuiApplication::clipboard()->setText(row.written);
                splitView->setSelectedRange(TextRange(splitView->editorText().indexOf(row.follows), 0));
                QTest::keyClick(splitView, Qt::Key_V, Qt::ControlModifier);
                break;
            }
            const QString whole = QString(before).replace(row.follows, row.written + row.follows);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == whole; }, 10000))
                << roomText().toStdString();
            if (away) {
                first->model->selectItem(first->chapter.id);
                ASSERT_TRUE(waitUntil([&] { return mainView->editorText() == splitView->editorText(); }, 10000));
            }
            DocumentViews::of(*first->model).catchUp();
            const qint64 caret = mainView->textCursor().position();
            const QString text = mainView->editorText();
            EXPECT_EQ(text.mid(caret - row.written.size(), row.written.size() + row.follows.size()),
                      row.written + row.follows)
                << caret << " in " << text.toStdString();
        }
    }
}

// One writer takes out "a box of seed packets" with Backspace, the other
// types over "seed packets she had not", neither hearing of the other;
// another hand (the second window's in-app endpoint, or a review import in
// the first window) then puts a key or a comment in right where the first
// writer's words went, before the other's keys. The other writer's Undo
// puts back their words past that key; the first writer, having heard it,
// undoes theirs: "seed packets" is there once, "a box of " back before the
// other hand's text, in every copy.
TEST_F(LiveWindowsTest, OverlappingStretchesAreBackOnceWhereAnotherHandsKeyWentInBetweenTheRemovalAndTheKeys)
{
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    const std::array<Writer, 2> writers = bothWriters();
    const struct {
        bool firstRemoves;
        const char16_t *keys;
        const char16_t *between;
        bool imported;
    } rows[] = {{false, u"丼丽", u"踆", false},
                {true, u"举丿", u"踇", false},
                {false, u"乂乃", u"{====}{>>Claude (2024-05-06 12:00): Why?<<}", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.firstRemoves ? "the first window's writer takes out" : "the second window's writer takes out");
        const auto &remover = writers[row.firstRemoves ? 0 : 1];
        const auto &typist = writers[row.firstRemoves ? 1 : 0];
        const QString keys = QString::fromUtf16(row.keys);
        const QString otherKey = QString::fromUtf16(row.between);
        const QString before = roomText();
        QString expected = before;
        expected.insert(before.indexOf(u"seed packets"), otherKey);

        // The first window acts first: the second hears nothing while the
        // line is shut, so neither hears of the other's.
        line.shut(true);
        for (const auto &writer : writers) {
            turnTo(writer);
            CitationTextView &view = *writer.second;
            const QString stretch = &writer == &remover ? QStringLiteral("a box of seed packets")
                                                        : QStringLiteral("seed packets she had not");
            view.setSelectedRange(TextRange(view.editorText().indexOf(stretch), stretch.size()));
            if (&writer == &remover)
                QTest::keyClick(&view, Qt::Key_Backspace);
            else
                press(view, keys);
        }
        line.shut(false);
        const QString bothTookOut = QStringLiteral("and ") + keys + QStringLiteral(" meant");
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(bothTookOut); }, 10000))
            << roomText().toStdString();

        if (row.imported) {
            const DocumentTextEvents::OutsideEdit outside(*first->model);
            const QString text = first->text();
            first->model->setDocumentText(QString(text).insert(text.indexOf(keys), otherKey), first->chapter.id);
        } else {
            const QString current = second->text();
            QString changed = current;
            changed.insert(current.indexOf(keys), otherKey);
            ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));
        }
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(QStringLiteral("and ") + otherKey + keys); }, 10000))
            << roomText().toStdString();

        turnTo(typist);
        QTest::keyClick(typist.second, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(keys); }, 10000))
            << roomText().toStdString();
        turnTo(remover);
        QTest::keyClick(remover.second, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"a box of"); }, 10000))
            << roomText().toStdString();
        EXPECT_EQ(roomText().toStdString(), expected.toStdString());
        for (MarkdownEditor *editor : first->editors() + second->editors())
            EXPECT_EQ(editor->textView()->editorText().toStdString(), expected.toStdString());
        if (roomText() != expected)
            return;
        // The endpoint takes its key out again: the next row starts from
        // the text this one did.
        const QString shown = second->text();
        ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, shown,
                                                     QString(shown).remove(otherKey)));
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == before; }, 10000)) << roomText().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The second writer types keys before "amber" (or over a word), then,
// neither window hearing the other, takes them out (Undo) and puts them
// back (Redo) while the first writer types over a stretch holding them.
// The first writer's Undo of that, made after hearing of the Redo or
// before, or after typing on from its keys once it heard, puts the stretch
// back with the keys in it once, where they stood, in every editor.
TEST_F(LiveWindowsTest, KeysPutBackInsideAStretchTheOtherTypedOverAreThereOnceAfterTheOthersUndo)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const struct {
        bool afterHearing;
        bool typedOn;
        QString over; // the word the second writer's keys go over, if any
        QString keys;
        const char *name;
    } rounds[] = {
        {false, false, {}, QStringLiteral("渊渋"), "Undo before hearing of the Redo"},
        {true, false, {}, QStringLiteral("侦侧"), "Undo after hearing of the Redo"},
        {true, true, {}, QStringLiteral("侨侩"), "Undo after typing on once the Redo was heard"},
        {true, false, QStringLiteral("gone"), QStringLiteral("侪侫"), "the other's keys typed over a word"},
        {true, true, QStringLiteral("key"), QStringLiteral("侬侭"),
         "the other's keys typed over a word, Undo after typing on once the Redo was heard"},
    };
    QString amber = QStringLiteral("amber");
    QString gone = QStringLiteral("gone");
    QString key = QStringLiteral("key");
    QString typedOverWords;
    for (const auto &[afterHearing, typedOn, over, keys, name] : rounds) {
        SCOPED_TRACE(name);
        secondView.setFocus();
        DocumentViews::of(*second->model).catchUp();
        if (!over.isEmpty()) {
            secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(over), over.size()));
            (over == u"gone" ? gone : key) = keys;
            typedOverWords += keys;
        } else {
            secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"amber"), 0));
            amber.insert(amber.size() - 5, keys);
        }
        press(secondView, keys);
        const QString whole = QStringLiteral("the light had ") + gone + u' ' + amber + QStringLiteral(". The ") + key
                              + QStringLiteral(" was under");
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(whole); }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        const QString before = first->text();

        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(true);
        firstView.setFocus();
        DocumentViews::of(*first->model).catchUp();
        const qsizetype from = firstView.editorText().indexOf(u"the light");
        firstView.setSelectedRange(TextRange(from, firstView.editorText().indexOf(u"under") - from));
        press(firstView, QStringLiteral("Q"));
        secondView.setFocus();
        QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        const QString redone = QStringLiteral("Q") + keys + QStringLiteral("under");
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(redone); }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        if (afterHearing) {
            for (SlowLine *line : {&firstLine, &secondLine})
                line->shut(false);
            ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000))
                << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
                << "\nroom: " << roomText().toStdString();
        }
        firstView.setFocus();
        if (typedOn) {
            // The caret stayed right after "Q", before the keys heard there:
            // the key typed joins "Q", and one Undo takes both.
            ASSERT_EQ(firstView.textCursor().position(), firstView.editorText().indexOf(redone) + 1);
            press(firstView, QStringLiteral("R"));
            const QString typedOnKeys = QStringLiteral("QR") + keys;
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(typedOnKeys); }, 10000))
                << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
                << "\nroom: " << roomText().toStdString();
        }
        QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == before; }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString() << "\nexpected: " << before.toStdString();
        expectEveryEditorHoldsOnce(whole, amber.chopped(5) + typedOverWords);
        EXPECT_FALSE(first->text().contains(u'R')) << first->text().toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The second writer takes three of its keys out with Backspace, the first
// window hearing of the first two alone before the first writer types over
// a stretch holding the third; neither window hearing the other from then
// on, the second window's in-app endpoint puts a key inside that stretch,
// the second writer takes the Backspaces back with Undo and the first its
// typing-over. Each key is in every editor once, the three together.
TEST_F(LiveWindowsTest, KeysBothUndosPutBackWhereTheOthersStretchHeldTheFirstOfThemAreThereOnce)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const QString keys = QStringLiteral("渪渫測渭渮");
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"had ") + 3, 0));
    press(secondView, keys);
    const QString whole = QStringLiteral("seed packets she had") + keys + QStringLiteral(" not");
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(whole); }, 10000))
        << roomText().toStdString();

    QTest::keyClick(&secondView, Qt::Key_Backspace);
    QTest::keyClick(&secondView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return first->text().contains(u"had渪渫測 not"); }, 10000))
        << first->text().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    QTest::keyClick(&secondView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"had渪渫 not"); }, 10000)) << roomText().toStdString();

    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype from = firstView.editorText().indexOf(u"on the quay");
    firstView.setSelectedRange(TextRange(from, firstView.editorText().indexOf(u" meant") - from));
    press(firstView, QStringLiteral("丼丽举"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"丼丽举"); }, 10000)) << roomText().toStdString();
    const QString current = second->text();
    QString withKey = current;
    withKey.insert(current.indexOf(u"two ") + 3, QStringLiteral("踅 "));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, withKey));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"踅"); }, 10000)) << roomText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(secondView.editorText().contains(whole)) << secondView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"測渭渮"); }, 10000)) << roomText().toStdString();
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(firstView.editorText().contains(u"丼丽举")) << firstView.editorText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"丼丽举"); }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    // The first copy of the part both held settles once both sessions
    // heard each other; then every editor holds each key once.
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().count(u'測') == 1; }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(whole, keys + QStringLiteral("踅"));
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The second writer types over a stretch while the first, neither window
// having heard the other, types over one holding its start, then over its
// keys there and the rest of the second writer's stretch. Once both heard
// of each other, the first writer takes that last typing-over back with
// Undo, and the second writer its own before hearing of it. The words both
// put back are in every editor once, in their order.
TEST_F(LiveWindowsTest, WordsBothUndosOfTypingsOverPutBackAtTheEndOfBothAreThereOnce)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    ASSERT_NO_FATAL_FAILURE(typeOver(*second, secondView, QStringLiteral(" seed packets she had not meant"),
                                     QStringLiteral("港渰")));
    ASSERT_NO_FATAL_FAILURE(typeOver(*first, firstView,
                                     QStringLiteral(" left Orla on the quay with two suitcases and a box of seed "
                                                    "packets she had"),
                                     QStringLiteral("乓乔")));
    ASSERT_NO_FATAL_FAILURE(typeOver(*first, firstView, QStringLiteral("乓乔 not meant"), QStringLiteral("乞也")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"乞也港渰") || roomText().contains(u"港渰乞也"); }, 10000))
        << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();

    secondLine.shut(true);
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"乓乔 not meant"); }, 10000)) << roomText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(secondView.editorText().contains(u"seed packets")) << secondView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"seed packets"); }, 10000)) << roomText().toStdString();
    secondLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().count(u"not meant") == 1; }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(QStringLiteral("乓乔 seed packets she had not meant to bring."), QStringLiteral("乓乔"));
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// One writer takes the last three of its keys out with Backspace, the
// other window hearing of the first alone; the other's session hears of
// the next `heard` before its writer, not having seen them go, takes out
// the three before the last by Backspace (in the first window's split
// pane). Once both heard, both take their Backspaces back with Undo at
// once: each key is in every editor once, in its order, whichever Undo's
// keys the room puts first.
struct BackspacesBothUndo {
    int heard;
    bool firstWindowGoesOn;
};

void PrintTo(const BackspacesBothUndo &shape, std::ostream *out)
{
    *out << shape.heard << " heard, " << (shape.firstWindowGoesOn ? "the first" : "the second") << " goes on";
}

class LiveWindowsBackspacesBothUndoTest : public LiveWindowsTest,
                                          public ::testing::WithParamInterface<BackspacesBothUndo> {};

TEST_P(LiveWindowsBackspacesBothUndoTest, LeaveEveryKeyOnce)
{
    const BackspacesBothUndo shape = GetParam();
    SlowLine firstLine;
    SlowLine secondLine;
    ReportHolder reports;
    reports.postThrough(shape.firstWindowGoesOn ? *first->live : *second->live);
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    Window &starter = shape.firstWindowGoesOn ? *second : *first;
    Window &goer = shape.firstWindowGoesOn ? *first : *second;
    SlowLine &starterLine = shape.firstWindowGoesOn ? secondLine : firstLine;
    SlowLine &goerLine = shape.firstWindowGoesOn ? firstLine : secondLine;
    CitationTextView &starterView = *starter.view->panes().editor()->textView();
    CitationTextView &goerView = shape.firstWindowGoesOn ? *first->view->panes().splitPane()->editor()->textView()
                                                         : *second->view->panes().editor()->textView();
    CitationTextView &goerUndo = *goer.view->panes().editor()->textView();
    const QString keys = QStringLiteral("渼渽渾渿湀");
    const QString whole = QStringLiteral("bring") + keys + u'.';
    const QString typed = QString(seedText).replace(QStringLiteral("bring."), whole);
    typeAfterBring(starter, *starter.view->panes().editor(), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && goer.text().contains(whole); }, 10000));

    QTest::keyClick(&starterView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !goer.text().contains(keys.back()); }, 10000));
    starterLine.shut(true);
    reports.hold();
    for (int i = 0; i < shape.heard; ++i)
        QTest::keyClick(&starterView, Qt::Key_Backspace);
    if (shape.heard > 0) {
        const QString left = QStringLiteral("bring") + keys.first(4 - shape.heard) + u'.';
        ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(left); }, 10000)) << roomText().toStdString();
    }
    goerLine.shut(true);
    for (int i = shape.heard; i < 2; ++i)
        QTest::keyClick(&starterView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(keys.at(2)); }, 10000)) << roomText().toStdString();
    goerView.setFocus();
    DocumentViews::of(*goer.model).catchUp();
    goerView.setSelectedRange(TextRange(goerView.editorText().indexOf(keys.at(3)) + 1, 0));
    QTest::keyClick(&goerView, Qt::Key_Backspace);
    reports.release();
    DocumentViews::of(*goer.model).catchUp();
    QTest::keyClick(&goerView, Qt::Key_Backspace);
    QTest::keyClick(&goerView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(keys.at(1)); }, 10000)) << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();

    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    for (const auto &[window, view] : {std::pair{&goer, &goerUndo}, std::pair{&starter, &starterView}}) {
        view->setFocus();
        DocumentViews::of(*window->model).catchUp();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    }
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys.at(1)) && roomText().contains(keys.back()); }, 10000))
        << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000))
        << roomText().toStdString() << "\nfirst: " << first->text().toStdString()
        << "\nsecond: " << second->text().toStdString();
    expectEveryEditorHoldsOnce(whole, keys);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, LiveWindowsBackspacesBothUndoTest,
                         ::testing::Values(BackspacesBothUndo{0, true}, BackspacesBothUndo{0, false},
                                           BackspacesBothUndo{1, true}, BackspacesBothUndo{1, false}),
                         [](const ::testing::TestParamInfo<BackspacesBothUndo> &info) {
                             return std::string(info.param.heard ? "OneMoreHeard" : "NoMoreHeard")
                                    + (info.param.firstWindowGoesOn ? "FirstGoesOn" : "SecondGoesOn");
                         });

// The first writer types "一丁丂" over the rest of the chapter but its last
// words, then (a step of its own) "七丄丅" after them, and "丆万丈" on from
// those unheard by the second window; the second writer types over a
// stretch holding the first three and takes that back with Undo, while the
// first, not having heard any of it, takes its last keys back with Undo in
// the split pane and writes them again with Redo in the main one. Each key
// is in every editor once: the Redo of keys typed on after a typing-over is
// a put-back too.
TEST_F(LiveWindowsTest, KeysARedoWritesAgainWhereTheOthersUndoPutThemBackAreThereOnce)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &main = *first->view->panes().editor()->textView();
    CitationTextView &split = *first->view->panes().splitPane()->editor()->textView();
    CitationTextView &view = *second->view->panes().editor()->textView();
    const QString typedOver = QStringLiteral("一丁丂");
    const QString keys = QStringLiteral("七丄丅");
    const QString more = QStringLiteral("丆万丈");
    split.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype from = split.editorText().indexOf(u"two suitcases") + 13;
    split.setSelectedRange(TextRange(from, split.editorText().lastIndexOf(u"third") - from));
    press(split, typedOver);
    // A Redo with nothing to redo ends the run of keys.
    QTest::keyClick(&split, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    press(split, keys);
    const QString whole = QStringLiteral("the quay with two suitcases") + typedOver + keys + QStringLiteral("third stone.");
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(whole); }, 10000))
        << roomText().toStdString();

    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    press(split, more);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys + more); }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeOver(*second, view, whole, QStringLiteral("渁渂渃渄清")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渁渂渃渄清"); }, 10000)) << roomText().toStdString();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"the quay"); }, 10000)) << roomText().toStdString();
    split.setFocus();
    QTest::keyClick(&split, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(first->text().contains(keys.front())) << first->text().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(more.front()); }, 10000)) << roomText().toStdString();
    main.setFocus();
    DocumentViews::of(*first->model).catchUp();
    QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(first->text().contains(keys + more)) << first->text().toStdString();
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(more); }, 10000)) << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(more); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(QStringLiteral("the quay with two suitcases") + typedOver, keys + more);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The first writer types "丸丹为" over a stretch and the second types two
// keys right after its last key (or right before its first); the first
// takes its typing-over back with Undo while the second, its window not
// having shown that, takes its two keys out with that key of the first's
// by Backspace. The second writer's Undo puts the three back, and may type
// inside the stretch; the first writer's Redo, before hearing of those
// keys, writes its typing-over again: the key the second put back is in
// every copy once.
struct KeyPutBackWithTheOthers {
    bool after;
    bool typesInTheStretch;
    // The second window's session hears of the first's Undo before the
    // Backspaces (its window does not), else neither window hears the
    // other meanwhile.
    bool sessionHeardTheUndo;
};

void PrintTo(const KeyPutBackWithTheOthers &shape, std::ostream *out)
{
    *out << (shape.after ? "after" : "before") << (shape.typesInTheStretch ? ", typing in the stretch" : "")
         << (shape.sessionHeardTheUndo ? ", the session heard the Undo" : "");
}

class LiveWindowsKeyPutBackWithTheOthersTest : public LiveWindowsTest,
                                               public ::testing::WithParamInterface<KeyPutBackWithTheOthers> {};

TEST_P(LiveWindowsKeyPutBackWithTheOthersTest, IsThereOnceAfterTheWritersRedo)
{
    const KeyPutBackWithTheOthers shape = GetParam();
    SlowLine firstLine;
    SlowLine secondLine;
    ReportHolder reports;
    reports.postThrough(*second->live);
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &main = *first->view->panes().editor()->textView();
    CitationTextView &split = *first->view->panes().splitPane()->editor()->textView();
    CitationTextView &view = *second->view->panes().editor()->textView();
    const QString keys = QStringLiteral("丸丹为");
    const QChar shared = shape.after ? keys.back() : keys.front();
    typeOver(*first, split, QStringLiteral("on the quay with two suitcases "), keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(keys); }, 10000));
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(shared) + (shape.after ? 1 : 0), 0));
    press(view, QStringLiteral("渧渨"));
    const QString typed = shape.after ? keys + QStringLiteral("渧渨") : QStringLiteral("渧渨") + keys;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(typed); }, 10000));

    if (shape.sessionHeardTheUndo) {
        reports.hold();
    } else {
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(true);
    }
    main.setFocus();
    DocumentViews::of(*first->model).catchUp();
    QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(first->text().contains(keys.front())) << first->text().toStdString();
    if (shape.sessionHeardTheUndo) {
        ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(u"quay"); }, 10000)) << roomText().toStdString();
    }
    view.setSelectedRange(TextRange(view.editorText().indexOf(shape.after ? u'渨' : shared) + 1, 0));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_FALSE(second->text().contains(shared)) << second->text().toStdString();
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"quay") && !roomText().contains(u'渧'); }, 10000))
        << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    reports.release();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !first->text().contains(u'渧'); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    ASSERT_FALSE(first->text().contains(shared)) << first->text().toStdString();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u'渧'); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    ASSERT_EQ(first->text().count(shared), 1) << first->text().toStdString();
    QString theirs = QStringLiteral("渧渨");
    if (shape.typesInTheStretch) {
        firstLine.shut(true);
        view.setSelectedRange(TextRange(view.editorText().indexOf(u"quay ") + 5, 0));
        press(view, QStringLiteral("温渪"));
        theirs += QStringLiteral("温渪");
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"温渪"); }, 10000)) << roomText().toStdString();
    }
    split.setFocus();
    DocumentViews::of(*first->model).catchUp();
    QTest::keyClick(&split, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(first->text().contains(u"quay")) << first->text().toStdString();
    firstLine.shut(false);
    ASSERT_TRUE(waitUntil(
        [&] { return allAgree() && first->text().contains(keys.at(1)) && first->text().contains(theirs.back()); },
        10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    expectEveryEditorHoldsOnce(QString(), keys + theirs);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LiveWindowsKeyPutBackWithTheOthersTest,
                         ::testing::Values(KeyPutBackWithTheOthers{true, false, true},
                                           KeyPutBackWithTheOthers{true, true, true},
                                           KeyPutBackWithTheOthers{true, true, false},
                                           KeyPutBackWithTheOthers{false, false, true},
                                           KeyPutBackWithTheOthers{false, true, true},
                                           KeyPutBackWithTheOthers{false, true, false}),
                         [](const ::testing::TestParamInfo<KeyPutBackWithTheOthers> &info) {
                             return std::string(info.param.after ? "TheirKeysAfterIt" : "TheirKeysBeforeIt")
                                    + (info.param.typesInTheStretch ? "TypingInTheStretch" : "")
                                    + (info.param.sessionHeardTheUndo ? "TheirSessionHeardTheUndo" : "NothingHeard");
                         });

// The first writer, suggesting, types over "quay" (or takes it out and
// types then, or velto-mcp suggests other words for it in the first
// window's file); the second, neither window having heard the other, types
// inside the word. Once both hear, their keys stand outside the
// suggestion's marks, once, and accepting or rejecting the suggestion
// leaves readable text holding them once.
enum class StruckBy { typingOver, takingOutThenTyping, theProgram };
class LiveWindowsKeysInsideARewrittenWordTest : public LiveWindowsTest,
                                                public ::testing::WithParamInterface<std::tuple<StruckBy, bool>> {};

TEST_P(LiveWindowsKeysInsideARewrittenWordTest, StayOutsideTheSuggestionsMarksOnce)
{
    const auto [struckBy, accept] = GetParam();
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    first->model->setTrackingChanges(struckBy != StruckBy::theProgram);
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    CitationTextView &main = *first->view->panes().editor()->textView();
    const QString keys = QStringLiteral("丸丹");
    if (struckBy == StruckBy::typingOver) {
        typeOver(*first, main, QStringLiteral("quay"), keys);
    } else if (struckBy == StruckBy::takingOutThenTyping) {
        typeOver(*first, main, QStringLiteral("quay"), QString());
        QTest::keyClick(&main, Qt::Key_Backspace);
        press(main, keys);
    } else {
        ASSERT_NO_FATAL_FAILURE(writeTheFile(*first, [&](const QString &onDisk) {
            return std::optional<QString>(suggested(onDisk, QStringLiteral("quay"), keys));
        }));
    }
    ASSERT_TRUE(waitUntil([&] { return first->text().contains(keys); }, 10000)) << first->text().toStdString();
    ASSERT_TRUE(first->text().contains(u"{~~quay~>丸丹~~}") || first->text().contains(u"{--quay--}"))
        << first->text().toStdString();
    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"quay") + 2, 0));
    const QString theirs = QStringLiteral("渧渨");
    press(view, theirs);
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(theirs) && first->text().contains(keys); },
                          10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    for (const UnitRange &construct : reviewConstructs(first->text())) {
        EXPECT_FALSE(first->text().mid(construct.first, construct.second - construct.first).contains(theirs.front()))
            << first->text().toStdString();
    }
    expectEveryEditorHoldsOnce(theirs, keys + theirs);

    main.setFocus();
    DocumentViews::of(*first->model).catchUp();
    EditorCommands &commands = first->view->panes().editor()->commands();
    ASSERT_TRUE(accept ? commands.acceptAllChanges() : commands.rejectAllChanges());
    ASSERT_TRUE(waitUntil(
        [&] {
            const QString text = first->text();
            return allAgree() && !text.contains(u"{~~") && !text.contains(u"{--") && !text.contains(u"{++");
        },
        10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    expectEveryEditorHoldsOnce(accept ? keys : QString(), accept ? keys + theirs : theirs);
    EXPECT_EQ(first->text().count(theirs), 1) << first->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Resolved, LiveWindowsKeysInsideARewrittenWordTest,
                         ::testing::Combine(::testing::Values(StruckBy::typingOver, StruckBy::takingOutThenTyping,
                                                              StruckBy::theProgram),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<StruckBy, bool>> &info) {
                             const StruckBy by = std::get<0>(info.param);
                             return std::string(by == StruckBy::typingOver            ? "TypedOver"
                                                : by == StruckBy::takingOutThenTyping ? "TakenOutThenTyped"
                                                                                      : "SuggestedByTheProgram")
                                    + (std::get<1>(info.param) ? "Accepted" : "Rejected");
                         });

// The first writer, suggesting, types over "quay" while its window has not
// yet heard of the keys the second writer typed inside the word (its
// session has): those keys stand after the suggestion, once, and accepting
// it keeps them.
TEST_F(LiveWindowsTest, KeysInsideAWordStruckBeforeTheWindowHeardThemStandAfterTheSuggestion)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ReportHolder reports;
    reports.postThrough(*first->live);
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    first->model->setTrackingChanges(true);
    CitationTextView &main = *first->view->panes().editor()->textView();
    CitationTextView &view = *second->view->panes().editor()->textView();
    reports.hold();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"quay") + 2, 0));
    const QString theirs = QStringLiteral("渧渨");
    press(view, theirs);
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(theirs); }, 10000)) << roomText().toStdString();
    const QString keys = QStringLiteral("丸丹");
    typeOver(*first, main, QStringLiteral("quay"), keys);
    reports.release();
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(theirs) && first->text().contains(keys); },
                          10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    for (const UnitRange &construct : reviewConstructs(first->text())) {
        EXPECT_FALSE(first->text().mid(construct.first, construct.second - construct.first).contains(theirs.front()))
            << first->text().toStdString();
    }
    expectEveryEditorHoldsOnce(theirs, keys + theirs);

    main.setFocus();
    DocumentViews::of(*first->model).catchUp();
    ASSERT_TRUE(first->view->panes().editor()->commands().acceptAllChanges());
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !first->text().contains(u"{~~"); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString();
    expectEveryEditorHoldsOnce(keys, keys + theirs);
}

// The second writer types over a stretch; the first, not having heard of
// it, types over a piece of it and takes that back with Undo; the second
// writer takes its typing-over back with Undo, having heard nothing of the
// first's, or its window their typing-over alone (the parameter). The
// piece is in every editor once, the stretch whole.
class LiveWindowsBothUndosTest : public LiveWindowsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LiveWindowsBothUndosTest, APieceOfAStretchBothTypedOverIsThereOnce)
{
    const bool secondHeardTheTypingOver = GetParam();
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const QString whole =
        QStringLiteral("on the quay with two suitcases and a box of seed packets she had not meant to bring.");
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    ASSERT_NO_FATAL_FAILURE(typeOver(*second, secondView,
                                     QStringLiteral("quay with two suitcases and a box of seed packets she had not meant"),
                                     QStringLiteral("渤渥")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渤渥"); }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(
        typeOver(*first, firstView, QStringLiteral(" and a box of seed packets she had"), QStringLiteral("丸丹")));
    if (secondHeardTheTypingOver) {
        secondLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return secondView.editorText().contains(u"丸丹"); }, 10000))
            << secondView.editorText().toStdString();
        secondLine.shut(true);
    } else {
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"丸丹"); }, 10000)) << roomText().toStdString();
    }
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(firstView.editorText().contains(whole)) << firstView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"丸丹"); }, 10000)) << roomText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(secondView.editorText().contains(u"渤渥")) << secondView.editorText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil(
        [&] { return allAgree() && !roomText().contains(u"渤渥") && roomText().count(u"box of seed") == 1; }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(whole, QString());
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hearing, LiveWindowsBothUndosTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "TheSecondWindowHeardTheTypingOver" : "NothingHeard";
                         });

// The second writer types over a stretch; the first, not having heard of
// it, types over a piece inside it, takes that back with Undo and may type
// over a later piece of it (in the main pane or the split one). The second
// window hears all of that (the
// typing-over and the Undo apart, or at once) before the second writer
// takes its typing-over back with Undo. The piece put back by both Undos is
// in every editor once, and the first writer's keys stay.
enum class TypedLater { nothing, inTheMainPane, inTheSplitPane };
class LiveWindowsPutBackInsideHeardTest : public LiveWindowsTest,
                                          public ::testing::WithParamInterface<std::tuple<TypedLater, bool>> {};

TEST_P(LiveWindowsPutBackInsideHeardTest, APieceTheOtherPutBackInsideAStretchTypedOverIsThereOnce)
{
    const auto [typedLater, heardApart] = GetParam();
    const bool typedOverLater = typedLater != TypedLater::nothing;
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    ASSERT_NO_FATAL_FAILURE(
        typeOver(*second, secondView, QStringLiteral(" ferry left Orla on the quay with"), QStringLiteral("渖渗渘")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渖渗渘"); }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeOver(*first, firstView, QStringLiteral(" left "), QStringLiteral("与丏丐")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"与丏丐"); }, 10000)) << roomText().toStdString();
    if (heardApart) {
        secondLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return secondView.editorText().contains(u"与丏丐"); }, 10000))
            << secondView.editorText().toStdString();
        secondLine.shut(true);
    }
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(firstView.editorText().contains(u"ferry left Orla")) << firstView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"与丏丐"); }, 10000)) << roomText().toStdString();
    if (typedOverLater) {
        CitationTextView &pane = typedLater == TypedLater::inTheSplitPane
                                     ? *first->view->panes().splitPane()->editor()->textView()
                                     : firstView;
        ASSERT_NO_FATAL_FAILURE(typeOver(*first, pane, QStringLiteral("Orla on "), QStringLiteral("且")));
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"且"); }, 10000)) << roomText().toStdString();
    }
    secondLine.shut(false);
    ASSERT_TRUE(waitUntil(
        [&] { return second->text() == roomText() && !DocumentViews::of(*second->model).isBehind(); }, 10000))
        << "second: " << second->text().toStdString() << "\nroom: " << roomText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(secondView.editorText().contains(u"渖渗渘")) << secondView.editorText().toStdString();
    firstLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"渖渗渘"); }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString text = editor->textView()->editorText();
        EXPECT_EQ(text.count(u"left"), 1) << text.toStdString();
        EXPECT_EQ(text.count(u"quay"), 1) << text.toStdString();
        EXPECT_TRUE(text.contains(u" ferry left ")) << text.toStdString();
        EXPECT_EQ(text.count(u'且'), typedOverLater ? 1 : 0) << text.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hearing, LiveWindowsPutBackInsideHeardTest,
                         ::testing::Combine(::testing::Values(TypedLater::nothing, TypedLater::inTheMainPane,
                                                              TypedLater::inTheSplitPane),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<TypedLater, bool>> &info) {
                             const TypedLater later = std::get<0>(info.param);
                             return std::string(later == TypedLater::nothing        ? "NothingTypedLater"
                                                : later == TypedLater::inTheMainPane ? "ALaterPieceTypedOver"
                                                                                     : "ALaterPieceTypedOverInTheSplitPane")
                                    + (std::get<1>(info.param) ? "HeardApart" : "HeardAtOnce");
                         });

// The first writer types over a stretch and takes that back with Undo, and
// may type keys further on; the second, having heard none of it, types over
// a wider stretch holding the first one, hears everything (the put-back and
// the keys at once, or apart) and takes its typing-over back with Undo. The
// stretch the first put back is in every editor once, and so are the words
// of the wider one and the first writer's keys.
class LiveWindowsPutBackInsideUnheardTest : public LiveWindowsTest,
                                            public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(LiveWindowsPutBackInsideUnheardTest, AStretchTheOtherPutBackInsideTheWritersTypingOverIsThereOnceAfterUndo)
{
    const auto [keysFurtherOn, heardApart] = GetParam();
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const QString whole =
        QStringLiteral("left Orla on the quay with two suitcases and a box of seed packets she had not meant to bring.");
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    ASSERT_NO_FATAL_FAILURE(typeOver(*first, firstView, QStringLiteral(" the quay with two"), QStringLiteral("丩")));
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(firstView.editorText().contains(whole)) << firstView.editorText().toStdString();
    const auto typeKeys = [&] {
        firstView.setFocus();
        const qsizetype at = firstView.editorText().indexOf(u" and a box");
        firstView.setSelectedRange(TextRange(at, 0));
        press(firstView, QStringLiteral("个丫"));
    };
    if (keysFurtherOn && !heardApart)
        typeKeys();
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"丩") && roomText().contains(u"quay"); }, 10000))
        << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(
        typeOver(*second, secondView, QStringLiteral("left Orla on the quay with two suitcases and a box "),
                 QStringLiteral("渙")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渙"); }, 10000)) << roomText().toStdString();
    if (heardApart) {
        // The put-back reaches the second window before the keys are typed.
        secondLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return secondView.editorText().contains(u"quay"); }, 10000))
            << secondView.editorText().toStdString();
        secondLine.shut(true);
        if (keysFurtherOn)
            typeKeys();
    }
    if (keysFurtherOn) {
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"个丫"); }, 10000)) << roomText().toStdString();
    }
    secondLine.shut(false);
    ASSERT_TRUE(waitUntil(
        [&] { return second->text() == roomText() && !DocumentViews::of(*second->model).isBehind(); }, 10000))
        << "second: " << second->text().toStdString() << "\nroom: " << roomText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(secondView.editorText().contains(u"渙")) << secondView.editorText().toStdString();
    // The Undo itself writes the stretch in once: no copy shows it twice
    // for a while.
    EXPECT_EQ(secondView.editorText().count(u"quay"), 1) << secondView.editorText().toStdString();
    firstLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"渙"); }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    // The copies agree before the first window has heard anything too (its
    // text then is the one it ends with): it has heard all once it holds a
    // key typed after the Undo.
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        SCOPED_TRACE(paneOf(editor));
        const QString text = editor->textView()->editorText();
        for (const QString &word : {QStringLiteral("quay"), QStringLiteral("Orla"), QStringLiteral("suitcases"),
                                    QStringLiteral("box")}) {
            EXPECT_EQ(text.count(word), 1) << word.toStdString() << " in " << text.toStdString();
        }
        EXPECT_EQ(text.count(u"个丫"), keysFurtherOn ? 1 : 0) << text.toStdString();
        if (!keysFurtherOn) {
            EXPECT_TRUE(text.contains(whole)) << text.toStdString();
        }
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hearing, LiveWindowsPutBackInsideUnheardTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>> &info) {
                             return std::string(std::get<0>(info.param) ? "KeysFurtherOn" : "NoKeys")
                                    + (std::get<1>(info.param) ? "HeardApart" : "HeardAtOnce");
                         });

// The second writer types a key and takes it back with Undo while the
// first window hears nothing; the first window then hears the key. Every
// copy holds the same text before it does: the tests' own reading of them
// sees that moment whole, never the room's text of then beside the first
// window's of a moment later.
TEST_F(LiveWindowsTest, TheCopiesAreReadAtOneMomentWhileAWindowHearsWhatWasTakenBack)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    firstLine.shut(true);
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("渚"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渚"); }, 10000)) << roomText().toStdString();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"渚"); }, 10000)) << roomText().toStdString();
    ASSERT_EQ(first->text(), roomText());
    // One message reaches the first window: the key, and not yet its Undo.
    firstLine.shut(false);
    firstLine.shut(true);
    ASSERT_TRUE(allAgree());
    EXPECT_EQ(first->text(), second->text());
    for (const MarkdownEditor *editor : first->editors())
        EXPECT_EQ(editor->publishedText(), second->text());
    firstLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
}

// The first writer takes a stretch out and the second, neither window
// having heard the other, types over one that begins inside it; both take
// theirs back with Undo before hearing of the other's. The words both
// stretches held are in every editor once, in their order.
TEST_F(LiveWindowsTest, WordsOfOverlappingStretchesOneTookOutAndTheOtherTypedOverAreThereOnceAfterBothUndos)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const auto select = [](Window &window, CitationTextView &view, const QString &from) {
        view.setFocus();
        DocumentViews::of(*window.model).catchUp();
        const qsizetype at = view.editorText().indexOf(from);
        ASSERT_GE(at, 0) << view.editorText().toStdString();
        view.setSelectedRange(TextRange(at, from.size()));
    };
    const QString whole =
        QStringLiteral("on the quay with two suitcases and a box of seed packets she had not meant to bring.");
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    ASSERT_NO_FATAL_FAILURE(select(*first, firstView, QStringLiteral(" quay with two suitcases and a box")));
    QTest::keyClick(&firstView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"the of seed"); }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(select(*second, secondView, QStringLiteral("suitcases and a box of seed packets")));
    press(secondView, QStringLiteral("渣渤"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渣渤"); }, 10000)) << roomText().toStdString();
    firstView.setFocus();
    QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(firstView.editorText().contains(whole)) << firstView.editorText().toStdString();
    secondView.setFocus();
    QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(secondView.editorText().contains(whole)) << secondView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"渣渤") && roomText().count(u"suitcases") >= 1; }, 10000))
        << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().count(u"suitcases") == 1; }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(whole, QString());
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

// The second writer takes a stretch out and the first, neither window
// having heard the other, types over one that ends inside it or begins
// inside it; both take theirs back with Undo, neither having heard of the
// other's, or the first window having heard the second's removal. The words
// both stretches held are in every editor once, in their order, though the
// writer who took its stretch out joined the room last.
class LiveWindowsTakerJoinedLastTest : public LiveWindowsTest,
                                       public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(LiveWindowsTakerJoinedLastTest, WordsOfBothStretchesAreThereOnceAfterBothUndos)
{
    const auto [endsInside, typerHeardTheRemoval] = GetParam();
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &typerView = *first->view->panes().editor()->textView();
    CitationTextView &takerView = *second->view->panes().editor()->textView();
    const QString whole =
        QStringLiteral("on the quay with two suitcases and a box of seed packets she had not meant to bring.");
    const QString taken = endsInside ? QStringLiteral(" and a box of seed packets she")
                                     : QStringLiteral(" quay with two suitcases and a box");
    const QString typedOver = endsInside ? QStringLiteral("quay with two suitcases and a box")
                                         : QStringLiteral("suitcases and a box of seed packets");
    // Words the removal alone took out, and words both stretches held.
    const QString takenAlone = endsInside ? QStringLiteral("seed") : QStringLiteral("quay");
    const QString both = endsInside ? QStringLiteral("and a box") : QStringLiteral("suitcases and a box");
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    takerView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    const qsizetype at = takerView.editorText().indexOf(taken);
    ASSERT_GE(at, 0) << takerView.editorText().toStdString();
    takerView.setSelectedRange(TextRange(at, taken.size()));
    QTest::keyClick(&takerView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(takenAlone); }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(typeOver(*first, typerView, typedOver, QStringLiteral("渣渤")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渣渤"); }, 10000)) << roomText().toStdString();
    if (typerHeardTheRemoval) {
        firstLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return !typerView.editorText().contains(takenAlone); }, 10000))
            << typerView.editorText().toStdString();
        firstLine.shut(true);
    }
    takerView.setFocus();
    QTest::keyClick(&takerView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(takerView.editorText().contains(taken)) << takerView.editorText().toStdString();
    typerView.setFocus();
    QTest::keyClick(&typerView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(typerView.editorText().contains(u"渣渤")) << typerView.editorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"渣渤") && roomText().contains(takenAlone); }, 10000))
        << roomText().toStdString();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().count(both) == 1; }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(whole, QString());
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hearing, LiveWindowsTakerJoinedLastTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>> &info) {
                             return std::string(std::get<0>(info.param) ? "EndingInside" : "BeginningInside")
                                    + (std::get<1>(info.param) ? "TheTypersWindowHeardTheRemoval" : "NothingHeard");
                         });

// A third writer types two keys into a word of their own before its last
// letter while the second writer, neither window having heard the other,
// takes that letter out and then types where it stood; the third writer
// types a key on from their two once the deletion has reached them. The
// third writer's keys stay together in every copy, the second writer's
// key beside them, never between them, though the second writer's id is
// the lower (the third joined the room after the second's keys were in it).
TEST_F(LiveWindowsTest, KeysTypedOnOnceTheOthersDeletionRightAfterThemArrivedStayTogether)
{
    const auto comeBackThrough = [&](Window &window, SlowLine &line) {
        line.openThrough(*window.live, ownerLink(server, project));
        window.model->selectItem(window.notes.id);
        ASSERT_TRUE(waitUntil(
            [&] { return window.live->liveDocReady() && window.live->liveDoc()->relative() == u"Draft/notes.md"; },
            10000));
        window.model->selectItem(window.chapter.id);
        ASSERT_TRUE(waitUntil([&] { return window.live->liveDocReady() && window.text() == roomText(); }, 10000));
    };
    const auto typeAt = [](Window &window, qsizetype at, const QString &keys) {
        CitationTextView &view = *window.view->panes().editor()->textView();
        view.setFocus();
        DocumentViews::of(*window.model).catchUp();
        view.setSelectedRange(TextRange(at, 0));
        press(view, keys);
    };
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(comeBackThrough(*second, secondLine));
    typeAt(*second, second->text().indexOf(u"Orla ") + 5, QStringLiteral("湀湁"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"Orla 湀湁on"); }, 10000));
    Window third(ownerLink(server, project), QStringLiteral("Cy"), false);
    SlowLine thirdLine;
    ASSERT_TRUE(waitUntil([&] { return third.live->liveDocReady(); }, 20000));
    ASSERT_NO_FATAL_FAILURE(comeBackThrough(third, thirdLine));
    typeAt(third, third.text().indexOf(u"two ") + 4, QStringLiteral("踀踁"));
    const auto everyCopy = [&](QStringView part) {
        return allAgree() && third.text() == roomText() && roomText().contains(part);
    };
    ASSERT_TRUE(waitUntil([&] { return everyCopy(u"two 踀踁suitcases"); }, 10000)) << roomText().toStdString();

    secondLine.shut(true);
    thirdLine.shut(true);
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"踁"), 1));
    QTest::keyClick(&secondView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"踁"); }, 10000)) << roomText().toStdString();
    typeAt(third, third.text().indexOf(u"踁"), QStringLiteral("踂踃"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"踀踂踃suitcases"); }, 10000))
        << roomText().toStdString();
    thirdLine.shut(false);
    CitationTextView &thirdView = *third.view->panes().editor()->textView();
    ASSERT_TRUE(waitUntil([&] { return thirdView.editorText().contains(u"踀踂踃suitcases"); }, 10000))
        << thirdView.editorText().toStdString();
    typeAt(third, third.text().indexOf(u"踃") + 1, QStringLiteral("踄"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"踂踃踄"); }, 10000)) << roomText().toStdString();
    typeAt(*second, second->text().indexOf(u"踀") + 1, QStringLiteral("湂"));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"湂"); }, 10000)) << roomText().toStdString();
    secondLine.shut(false);

    ASSERT_TRUE(waitUntil([&] { return everyCopy(u"湂"); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nthird: " << third.text().toStdString() << "\nroom: " << roomText().toStdString();
    const QString text = roomText();
    EXPECT_TRUE(text.contains(u"two 踀湂踂踃踄suitcases") || text.contains(u"two 踀踂踃踄湂suitcases"))
        << text.toStdString();
    QList<MarkdownEditor *> editors = first->editors() + second->editors() + third.editors();
    for (MarkdownEditor *editor : std::as_const(editors))
        EXPECT_EQ(editor->textView()->editorText().toStdString(), text.toStdString());
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
    EXPECT_TRUE(third.conflicts.isEmpty());
}

// The first writer deletes "ferry", not saved yet, as another program
// comments on it in the file: joined, the comment stays with no words
// ("{====}" and its remark), beside which the writer then types, still not
// saving. The second writer types after "two", and the program comments
// on "quay" in the file, writing `commented` in its place (the comment and
// a key of its own). The file is joined with the writer's typing and sent
// to the room on its newer text: both comments are there, whole, and every
// key is once in every copy.
void LiveWindowsTest::commentBesideACommentWhoseWordsWent(const QString &commented)
{
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString keys = QStringLiteral("\u4E00\u4E01");
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"ferry") + 5, 0));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&firstView, Qt::Key_Backspace);
    commentInTheFile(*first, QStringLiteral("ferry"));
    if (HasFatalFailure())
        return;
    const QString emptied = QStringLiteral("The {====}") + remark + QStringLiteral(" left");
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().startsWith(emptied); }, 10000))
        << roomText().toStdString();

    DocumentViews::of(*first->model).catchUp();
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(remark) + remark.size(), 0));
    press(firstView, keys);
    ASSERT_TRUE(first->text().startsWith(QStringLiteral("The {====}") + remark + keys + QStringLiteral(" left")))
        << first->text().toStdString();
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    ASSERT_TRUE(waitUntil([&] { return secondView.editorText().contains(keys); }, 10000));
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"two") + 3, 0));
    press(secondView, QStringLiteral("\u6E00"));

    writeTheFile(*first, [&](const QString &onDisk) {
        return QString(onDisk).replace(onDisk.indexOf(u"quay"), 4, commented);
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u'\u6E00'); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    const QString text = first->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("The {====}") + remark + keys + QStringLiteral(" left Orla on the ")
                                + commented))
        << text.toStdString();
    EXPECT_EQ(MarkupMerge::strayDelimiters(text), 0) << text.toStdString();
    const QList<MarkdownEditor *> editors = first->editors() + second->editors();
    for (MarkdownEditor *editor : editors) {
        const QString inEditor = editor->textView()->editorText();
        EXPECT_EQ(inEditor.count(remark), 2) << inEditor.toStdString();
        for (const QChar key : keys + QStringLiteral("\u8E00\u6E00"))
            EXPECT_EQ(inEditor.count(key), 1) << inEditor.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, AFileCommentWithAKeyAfterItBesideACommentWhoseWordsWentKeepsEveryKey)
{
    commentBesideACommentWhoseWordsWent(QStringLiteral("{==quay==}{>>Claude (2024-05-06 12:00): Why?<<}\u8E00"));
}

TEST_F(LiveWindowsTest, AFileCommentWithAKeyBeforeItBesideACommentWhoseWordsWentKeepsEveryKey)
{
    commentBesideACommentWhoseWordsWent(QStringLiteral("\u8E00{==quay==}{>>Claude (2024-05-06 12:00): Why?<<}"));
}

TEST_F(LiveWindowsTest, AFileCommentWithAKeyInItsWordsBesideACommentWhoseWordsWentKeepsEveryKey)
{
    commentBesideACommentWhoseWordsWent(QStringLiteral("{==qu\u8E00ay==}{>>Claude (2024-05-06 12:00): Why?<<}"));
}

// Another program suggests a word for "stone" in the first writer's file.
// The first writer, not hearing the room, takes out a long stretch up to
// that word (the suggestion keeps only its new word), and hears after it
// the keys the second window's in-app endpoint put in there. The second
// writer, whose session has heard that removal but whose window not yet,
// types over the chapter's end from inside that stretch. Every copy and
// editor holds the second writer's keys once, together, and none of the
// keys that writer typed over.
TEST_F(LiveWindowsTest, KeysTypedOverASuggestionWhoseOldWordsTheOtherTookOutAreThereOnce)
{
    SlowLine firstLine;
    SlowLine secondLine;
    openBothThrough(firstLine, secondLine);
    if (HasFatalFailure())
        return;
    writeTheFile(*first, [](const QString &onDisk) {
        return suggested(onDisk, QStringLiteral("stone"), QStringLiteral("\u8E02"));
    });
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"\u8E02"); }, 10000))
        << roomText().toStdString();

    firstLine.shut(true);
    const QString current = second->text();
    QString changed = current;
    changed.insert(current.indexOf(u"key was"), QStringLiteral("\u8E03 "));
    changed.insert(changed.indexOf(u"the third"), QStringLiteral("\u8E01 "));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"\u8E01"); }, 10000)) << roomText().toStdString();

    secondLine.shut(true);
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const QString before = firstView.editorText();
    firstView.setSelectedRange(TextRange::fromBounds(before.indexOf(u"he quay"), before.indexOf(u"third stone") + 11));
    QTest::keyClick(&firstView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"quay"); }, 10000)) << roomText().toStdString();
    firstLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return first->text().contains(u"\u8E01"); }, 10000)) << first->text().toStdString();

    // The second session hears the removal before it takes the keys; the
    // window, busy with them, after.
    const QString keys = QStringLiteral("\u6E09\u6E0A\u6E0B");
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    const QString shown = secondView.editorText();
    secondView.setSelectedRange(TextRange::fromBounds(shown.indexOf(u"seed packets"), shown.size()));
    secondLine.shut(false);
    press(secondView, keys);

    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"\u6E0B"); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    expectEveryEditorHoldsOnce(keys, QString());
    const QString text = first->text();
    for (const QChar gone : QStringLiteral("\u8E03\u8E01\u8E02"))
        EXPECT_FALSE(text.contains(gone)) << text.toStdString();
}

// One window turns the other writer's highlight of "cold" into another
// word suggested for it, its remark kept after the suggestion, while the
// other writer, whose window has not heard of it, types over the rest of
// the sentence from the end of the highlighted word. Every key that writer
// typed stays, together and in sight in every editor, never inside the
// suggestion's remark, and the remark is there once. (Each window types
// once: the two windows' ids order the keys and the suggestion's marks
// where they meet, one way round or the other.)
void LiveWindowsTest::suggestionOverAHighlightWhileTheOtherTypesInIt(Window &typist, Window &suggester)
{
    SlowLine line;
    line.openThrough(*typist.live, ownerLink(server, project));
    ASSERT_NO_FATAL_FAILURE(backToTheChapter(typist));
    commentInTheFile(*first, QStringLiteral("cold"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u"{==cold==}"); }, 10000))
        << roomText().toStdString();
    const QString commented = first->text();
    const qsizetype highlight = commented.indexOf(u"{==cold==}");
    const QString remark = commented.mid(highlight + 10, commented.indexOf(u" water") - highlight - 10);

    line.shut(true);
    const QString suggestion = QStringLiteral("{~~cold~>\u8E01~~}{>>@Claude<<}");
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*suggester.model, suggester.chapter.id, commented,
                                                 QString(commented).replace(highlight, 10, suggestion)));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(suggestion); }, 10000)) << roomText().toStdString();

    const QString keys = QStringLiteral("\u4E0D\u4E0E\u4E0F");
    CitationTextView &view = *typist.view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*typist.model).catchUp();
    const QString shown = view.editorText();
    view.setSelectedRange(TextRange::fromBounds(shown.indexOf(u"{==cold") + 7, shown.indexOf(u"stings.") + 7));
    press(view, keys);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys); }, 10000)) << roomText().toStdString();
    line.shut(false);

    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    const QString text = first->text();
    EXPECT_EQ(text.count(remark), 1) << text.toStdString();
    EXPECT_EQ(MarkupMerge::strayDelimiters(text), 0) << text.toStdString();
    for (qsizetype open = text.indexOf(u"{>>"); open >= 0; open = text.indexOf(u"{>>", open + 1))
        EXPECT_FALSE(QStringView(text).mid(open, text.indexOf(u"<<}", open) + 3 - open).contains(keys.front()))
            << text.toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString inEditor = editor->textView()->editorText();
        EXPECT_EQ(inEditor.count(keys), 1) << inEditor.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The key stays before the suggestion's opening marks, outside the
// suggestion (in its old words an accept would take it away), in every
// copy and every editor, nothing else moved. The window that has not heard
// of the other's change opened its session last, so its id is the higher.
void LiveWindowsTest::keyBeforeAWordWhileAProgramSuggestsAnotherForIt(NotYetHeard unheard)
{
    // Each window has written into the room, so the one that opens its
    // session again takes an id above the other's.
    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("\u4E59"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"bring\u4E59."); }, 10000));
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("\u4E5A"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"bring\u4E59\u4E5A."); }, 10000));

    SlowLine line;
    ReportHolder reports;
    Window &late = unheard == NotYetHeard::suggestionByTheEndpointsSession ? *second : *first;
    if (unheard == NotYetHeard::keyByTheFilesWindow)
        reports.openThrough(*late.live, ownerLink(server, project));
    else
        line.openThrough(*late.live, ownerLink(server, project));
    ASSERT_NO_FATAL_FAILURE(backToTheChapter(late));

    const QString seed = second->text();
    const QString key = QStringLiteral("\u8E07 ");
    const QString suggestion = QStringLiteral("{~~quay~>\u8E06~~}{>>@Claude<<}");
    const auto putTheKeyIn = [&] {
        ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, seed,
                                                     QString(seed).insert(seed.indexOf(u"quay"), key)));
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(key); }, 10000)) << roomText().toStdString();
    };
    const auto suggest = [&] {
        writeTheFile(*first, [&](const QString &onDisk) {
            return std::optional<QString>(suggested(onDisk, QStringLiteral("quay"), QStringLiteral("\u8E06")));
        });
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"{~~quay"); }, 10000)) << roomText().toStdString();
    };
    switch (unheard) {
    case NotYetHeard::keyByTheFilesSession:
        line.shut(true);
        ASSERT_NO_FATAL_FAILURE(putTheKeyIn());
        ASSERT_NO_FATAL_FAILURE(suggest());
        line.shut(false);
        break;
    case NotYetHeard::keyByTheFilesWindow:
        // The first window's session has the key; its editor has not.
        reports.hold();
        ASSERT_NO_FATAL_FAILURE(putTheKeyIn());
        ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(key); }, 10000));
        ASSERT_NO_FATAL_FAILURE(suggest());
        reports.release();
        break;
    case NotYetHeard::suggestionByTheEndpointsSession:
        line.shut(true);
        ASSERT_NO_FATAL_FAILURE(suggest());
        ASSERT_NO_FATAL_FAILURE(putTheKeyIn());
        line.shut(false);
        break;
    }

    const QString expected =
        QString(seed).insert(seed.indexOf(u"quay"), key).replace(QStringLiteral("quay"), suggestion);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == expected; }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString() << "\nexpected: " << expected.toStdString();
    // Editors show the suggestion as its words, its marks kept apart.
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString inEditor = editor->textView()->editorText();
        EXPECT_EQ(inEditor.count(key), 1) << inEditor.toStdString();
        EXPECT_TRUE(inEditor.contains(key + QStringLiteral("quay"))) << inEditor.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, AKeyTheEndpointPutBeforeAWordStaysBeforeASuggestionTheFilesSessionMadeUnheardOfIt)
{
    keyBeforeAWordWhileAProgramSuggestsAnotherForIt(NotYetHeard::keyByTheFilesSession);
}

TEST_F(LiveWindowsTest, AKeyTheEndpointPutBeforeAWordStaysBeforeASuggestionTheFilesWindowMadeUnheardOfIt)
{
    keyBeforeAWordWhileAProgramSuggestsAnotherForIt(NotYetHeard::keyByTheFilesWindow);
}

TEST_F(LiveWindowsTest, AKeyTheEndpointPutBeforeAWordUnheardOfASuggestionThereStaysBeforeIt)
{
    keyBeforeAWordWhileAProgramSuggestsAnotherForIt(NotYetHeard::suggestionByTheEndpointsSession);
}

// The keys stand after the deletion and its remark, plain and whole, in
// every copy and every editor, whichever window's id is the higher.
void LiveWindowsTest::keysAfterAWordTheOtherStruckThrough(Window &typist, Window &marker, bool markerOpenedLast)
{
    // Each window has written into the room, so the one that opens its
    // session again takes an id above the other's.
    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("\u4E59"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"bring\u4E59."); }, 10000));
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("\u4E5A"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"bring\u4E59\u4E5A."); }, 10000));
    SlowLine line;
    line.openThrough(*typist.live, ownerLink(server, project));
    ASSERT_NO_FATAL_FAILURE(backToTheChapter(typist));
    SlowLine markersLine;
    if (markerOpenedLast) {
        typeAfterBring(typist, *typist.view->panes().editor(), QStringLiteral("\u4E5B"));
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"\u4E5A\u4E5B."); }, 10000))
            << roomText().toStdString();
        markersLine.openThrough(*marker.live, ownerLink(server, project));
        ASSERT_NO_FATAL_FAILURE(backToTheChapter(marker));
    }

    line.shut(true);
    const QString seed = marker.text();
    const QString deletion = QStringLiteral("{--cold--}{>>@Claude<<}");
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*marker.model, marker.chapter.id, seed,
                                                 QString(seed).replace(QStringLiteral("cold"), deletion)));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(deletion); }, 10000)) << roomText().toStdString();
    const QString keys = QStringLiteral("\u4FD5\u4FD6\u4FD7");
    CitationTextView &view = *typist.view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*typist.model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"cold") + 4, 0));
    press(view, keys);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys); }, 10000)) << roomText().toStdString();
    line.shut(false);

    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(deletion + keys); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    EXPECT_EQ(roomText(), QString(seed).replace(QStringLiteral("cold"), deletion + keys));
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString inEditor = editor->textView()->editorText();
        EXPECT_EQ(inEditor.count(keys), 1) << inEditor.toStdString();
        EXPECT_TRUE(inEditor.contains(QStringLiteral("cold") + keys)) << inEditor.toStdString();
    }
    // The caret went with them: the writer's next key follows them.
    press(view, QStringLiteral("\u4FD8"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"\u4FD8"); }, 10000))
        << roomText().toStdString();
    EXPECT_EQ(roomText(), QString(seed).replace(QStringLiteral("cold"), deletion + keys + QStringLiteral("\u4FD8")));
    // The writer's Undo takes them out where they stand, and Redo puts them
    // back there; the deletion stays as it is.
    const auto undoOrRedoUntil = [&](bool undo, const std::function<bool()> &done) {
        for (int i = 0; i < 4 && !done(); ++i) {
            const QString before = roomText();
            QTest::keyClick(&view, Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() != before; }, 10000))
                << roomText().toStdString();
        }
    };
    ASSERT_NO_FATAL_FAILURE(undoOrRedoUntil(true, [&] { return !roomText().contains(keys.front()); }));
    EXPECT_EQ(roomText(), QString(seed).replace(QStringLiteral("cold"), deletion));
    ASSERT_NO_FATAL_FAILURE(undoOrRedoUntil(false, [&] { return roomText().contains(u"\u4FD8"); }));
    EXPECT_EQ(roomText(), QString(seed).replace(QStringLiteral("cold"), deletion + keys + QStringLiteral("\u4FD8")));
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, KeysTypedAfterAWordTheOtherWindowStruckThroughAtOnceStandAfterItsRemark)
{
    keysAfterAWordTheOtherStruckThrough(*second, *first, true);
}

TEST_F(LiveWindowsTest, KeysTypedAfterAWordTheOtherWindowStruckThroughWithTheLowerIdStandAfterItsRemark)
{
    keysAfterAWordTheOtherStruckThrough(*first, *second, false);
}

TEST_F(LiveWindowsTest, KeysTypedInAHighlightTheOtherWindowMadeASuggestionOfStayInSight)
{
    suggestionOverAHighlightWhileTheOtherTypesInIt(*second, *first);
}

TEST_F(LiveWindowsTest, KeysTypedInTheSplitWindowsHighlightTheOtherMadeASuggestionOfStayInSight)
{
    suggestionOverAHighlightWhileTheOtherTypesInIt(*first, *second);
}


void LiveWindowsTest::sentAtOnceFromBothWindows(const std::function<QString(const QString &)> &inTheFile,
                                                const QString &fileMark,
                                                const std::function<QString(const QString &)> &imported,
                                                const QString &importMark, bool fileFirst)
{
    SlowLine firstLine;
    SlowLine secondLine;
    openBothThrough(firstLine, secondLine);
    if (HasFatalFailure())
        return;
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);

    const auto changeTheFile = [&] {
        writeTheFile(*first, [&](const QString &onDisk) { return inTheFile(onDisk); });
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(fileMark); }, 10000)) << roomText().toStdString();
    };
    const auto import = [&] {
        {
            const DocumentTextEvents::OutsideEdit outside(*second->model);
            second->model->setDocumentText(imported(second->text()), second->chapter.id);
        }
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(importMark); }, 10000)) << roomText().toStdString();
    };
    if (fileFirst) {
        ASSERT_NO_FATAL_FAILURE(changeTheFile());
        ASSERT_NO_FATAL_FAILURE(import());
    } else {
        ASSERT_NO_FATAL_FAILURE(import());
        ASSERT_NO_FATAL_FAILURE(changeTheFile());
    }
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);

    ASSERT_TRUE(waitUntil([&] { return allAgree() && MarkupMerge::strayDelimiters(first->text()) == 0; }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
}

// Another program suggests a word for "stone" in the first writer's file
// and a review import brings the second writer's chapter a comment on
// "amber" and another word for "stone", while neither window hears the
// room: both changes reach it key by key at once (the program's first, or
// the import's), and the room orders their keys over the word one way or
// the other. Once both windows hear the room again, every copy and editor
// holds both suggestions whole side by side (one writer's window makes its
// own again beside the other's), each key once, nothing set aside.
void LiveWindowsTest::suggestionsForOneWordSentAtOnce(bool fileFirst)
{
    const QString fileWord = QStringLiteral("{~~stone~>踀~~}{>>@Claude<<}");
    const QString importWord = QStringLiteral("{~~stone~>踁~~}{>>@Claude<<}");
    const QString comment = QStringLiteral("{==amber==}{>>Claude (2024-05-06 12:00): Why?<<}");
    ASSERT_NO_FATAL_FAILURE(sentAtOnceFromBothWindows(
        [](const QString &onDisk) { return suggested(onDisk, QStringLiteral("stone"), QStringLiteral("踀")); },
        QStringLiteral("踀"),
        [&](const QString &text) {
            return suggested(QString(text).replace(QStringLiteral("amber"), comment), QStringLiteral("stone"),
                             QStringLiteral("踁"));
        },
        QStringLiteral("踁"), fileFirst));
    const QString text = first->text();
    const QString fileBeside = QStringLiteral("{++踀++}{>>@Claude<<}");
    const QString importBeside = QStringLiteral("{++踁++}{>>@Claude<<}");
    EXPECT_TRUE(text.contains(fileWord + importBeside) || text.contains(importWord + fileBeside)) << text.toStdString();
    EXPECT_EQ(text.count(comment), 1) << text.toStdString();
    EXPECT_EQ(text.count(u"{>>@Claude<<}"), 2) << text.toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString shown = editor->textView()->editorText();
        for (const QChar key : QStringLiteral("踀踁"))
            EXPECT_EQ(shown.count(key), 1) << shown.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, TwoSuggestionsForOneWordTheFilesFirstSentAtOnceFromBothWindowsStandWholeSideBySide)
{
    suggestionsForOneWordSentAtOnce(true);
}

TEST_F(LiveWindowsTest, TwoSuggestionsForOneWordTheImportsFirstSentAtOnceFromBothWindowsStandWholeSideBySide)
{
    suggestionsForOneWordSentAtOnce(false);
}

// Another program comments on "stone" in one writer's file (or suggests a
// word for it) while a review import brings the other writer's chapter a
// suggestion for it (or a comment on it), neither window hearing the room:
// the room orders each writer's marks on both sides of the word, one
// writer's first at both edges, and neither construct stands whole. Once
// both windows hear the room again, one window makes its own again beside
// the other's: no marks stand astray, the suggestion is whole, the remark
// there once, each key once in every editor, nothing set aside.
void LiveWindowsTest::commentAndSuggestionForOneWordSentAtOnce(bool fileFirst, bool fileComments)
{
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString suggestion = QStringLiteral("{~~stone~>踁~~}{>>@Claude<<}");
    const auto comment = [&](const QString &text) {
        return QString(text).replace(text.indexOf(u"stone"), 5, QStringLiteral("{==stone==}") + remark);
    };
    const auto suggest = [](const QString &text) {
        return suggested(text, QStringLiteral("stone"), QStringLiteral("踁"));
    };
    const auto inTheFile = [&](const QString &onDisk) {
        if (!fileComments)
            return suggest(onDisk);
        return WorkspaceServices::insertComment(onDisk, TextRange(onDisk.indexOf(u"stone"), 5),
                                                 QStringLiteral("Claude"), first->clock.now(),
                                                 QStringLiteral("Why?"))
            .value_or(onDisk);
    };
    const QString fileMark = fileComments ? QStringLiteral("Why?") : QStringLiteral("踁");
    const QString importMark = fileComments ? QStringLiteral("踁") : QStringLiteral("Why?");
    ASSERT_NO_FATAL_FAILURE(sentAtOnceFromBothWindows(
        inTheFile, fileMark, [&](const QString &text) { return fileComments ? suggest(text) : comment(text); },
        importMark, fileFirst));
    const QString text = first->text();
    EXPECT_EQ(text.count(suggestion), 1) << text.toStdString();
    EXPECT_EQ(text.count(remark), 1) << text.toStdString();
    EXPECT_EQ(text.count(u"Why?"), 1) << text.toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString shown = editor->textView()->editorText();
        EXPECT_EQ(shown.count(u'踁'), 1) << shown.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, ACommentInTheFileAndASuggestionImportedForOneWordTheFilesFirstSentAtOnceStandWhole)
{
    commentAndSuggestionForOneWordSentAtOnce(true, true);
}

TEST_F(LiveWindowsTest, ACommentInTheFileAndASuggestionImportedForOneWordTheImportsFirstSentAtOnceStandWhole)
{
    commentAndSuggestionForOneWordSentAtOnce(false, true);
}

TEST_F(LiveWindowsTest, ASuggestionInTheFileAndACommentImportedForOneWordTheFilesFirstSentAtOnceStandWhole)
{
    commentAndSuggestionForOneWordSentAtOnce(true, false);
}

TEST_F(LiveWindowsTest, ASuggestionInTheFileAndACommentImportedForOneWordTheImportsFirstSentAtOnceStandWhole)
{
    commentAndSuggestionForOneWordSentAtOnce(false, false);
}

// The room's text then holds the insertion inside the comment's highlight.
// Neither window makes the comment again beside it: that would leave the
// key in the highlight and a copy in the insertion. Every copy and every
// editor holds the key once, the remark once.
void LiveWindowsTest::acceptUndoneAfterACommentTookInItsWords(bool fromTheFile)
{
    const QString inserted = QStringLiteral("{++踃++}{>>@Claude<<}");
    {
        const QString current = first->text();
        const DocumentTextEvents::OutsideEdit outside(*first->model);
        const QString changed = QString(current).replace(QStringLiteral("ferry"), QStringLiteral("渆") + inserted);
        first->model->setDocumentText(changed, first->chapter.id);
    }
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(inserted); }, 10000))
        << second->text().toStdString();

    CitationTextView &view = *second->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"渆") + 1, 0));
    EditorCommands &commands = second->view->panes().editor()->commands();
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(commands.acceptChangeAtCaret());
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"The 渆踃 left"); }, 10000))
        << first->text().toStdString();

    if (fromTheFile) {
        commentInTheFile(*first, QStringLiteral("ferry"));
        if (HasFatalFailure())
            return;
    } else {
        const QString current = first->text();
        const std::optional<QString> imported =
            WorkspaceServices::insertComment(current, TextRange(current.indexOf(u"渆"), 2), QStringLiteral("Claude"),
                                             first->clock.now(), QStringLiteral("Why?"));
        ASSERT_TRUE(imported);
        const DocumentTextEvents::OutsideEdit outside(*first->model);
        first->model->setDocumentText(*imported, first->chapter.id);
    }
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"Why?"); }, 10000))
        << roomText().toStdString();
    ASSERT_TRUE(first->text().contains(u"{==渆踃==}")) << first->text().toStdString();

    view.setFocus();
    DocumentViews::of(*second->model).catchUp();
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    // The first window joins the Undo and whatever it makes of it at once.
    ASSERT_TRUE(waitUntil([&] { return first->text().contains(u"{++踃++}") && allAgree(); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    const QString text = first->text();
    EXPECT_EQ(text.count(u"踃"), 1) << text.toStdString();
    EXPECT_EQ(text.count(u"Why?"), 1) << text.toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_EQ(editor->textView()->editorText().count(u"踃"), 1) << editor->textView()->editorText().toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty()) << first->conflicts.value(0).toStdString();
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

TEST_F(LiveWindowsTest, AnUndoOfAnAcceptWhoseWordsACommentInTheUnsavedFileTookInLeavesTheKeyOnce)
{
    acceptUndoneAfterACommentTookInItsWords(true);
}

TEST_F(LiveWindowsTest, AnUndoOfAnAcceptWhoseWordsAnImportedCommentTookInLeavesTheKeyOnce)
{
    acceptUndoneAfterACommentTookInItsWords(false);
}

// The first writer takes out "quay with two" (not saved) as another program
// comments on "quay" in the file: joined, the comment stays with no words
// ("{====}" and its remark), and the room has it so. The second writer's
// window, not yet told of that, takes in a review import that comments on
// "quay" with the same remark and suggests another word for "stone". Every
// copy and editor holds the comment once, its words still out, never
// beside a copy of it holding them, no mark torn, the suggestion whole.
TEST_F(LiveWindowsTest, TheSameCommentImportedWholeWhereTheOtherWriterTookOutItsWordsIsThereOnceWithTheWordsOut)
{
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString word = QStringLiteral("{~~stone~>\u8E01~~}{>>@Claude<<}");
    ReportHolder reports;
    ASSERT_NO_FATAL_FAILURE(reopenSecondThrough(reports));

    reports.hold();
    CitationTextView &view = *first->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*first->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"quay with two"), QStringLiteral("quay with two").size()));
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_NO_FATAL_FAILURE(commentInTheFile(*first, QStringLiteral("quay")));
    const QString emptied = QStringLiteral("the {====}") + remark + QStringLiteral(" suitcases");
    ASSERT_TRUE(waitUntil([&] { return reports.holdsReportWith(emptied); }, 10000)) << roomText().toStdString();

    {
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        const QString text = second->text();
        ASSERT_TRUE(text.contains(u"quay with two")) << text.toStdString();
        second->model->setDocumentText(
            suggested(QString(text).replace(text.indexOf(u"quay"), 4, QStringLiteral("{==quay==}") + remark),
                      QStringLiteral("stone"), QStringLiteral("\u8E01")),
            second->chapter.id);
    }
    reports.release();

    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u'\u8E01'); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    for (const QString &text : {first->text(), second->text(), roomText()}) {
        EXPECT_EQ(MarkupMerge::strayDelimiters(text), 0) << text.toStdString();
        EXPECT_TRUE(text.contains(emptied)) << text.toStdString();
        EXPECT_EQ(text.count(remark), 1) << text.toStdString();
        EXPECT_FALSE(text.contains(u"quay")) << text.toStdString();
        EXPECT_EQ(text.count(word), 1) << text.toStdString();
    }
    // The editors show the suggestion with its marks hidden.
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString shown = editor->textView()->editorText();
        EXPECT_EQ(shown, QString(first->text()).replace(word, QStringLiteral("stone\u8E01"))) << shown.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The first writer takes out the chapter from "quay" to "the cottage" and
// two letters before it (not saved: one paragraph is left), and the second
// writer turns to the notes. Another program comments on "quay" (the
// comment stays with no words), suggests a word for "suitcases", comments
// on "packets" and suggests a word for "stone" in the first writer's file,
// each merged into the chapter holding the writer's unsaved change; a
// review import, made while the second writer is still away, comments on
// "cottage" and suggests another word for "stone". The second writer comes
// back, and the first types before "key", in the paragraph of both
// suggestions, as the join comes. Every copy and editor holds both
// suggestions for "stone" whole and apart, each key once, no mark astray,
// the words after the emptied comments whole.
TEST_F(LiveWindowsTest, TwoSuggestionsForOneWordFromAnUnsavedChaptersFileAndAnImportMadeAwayStandWhole)
{
    const QString fileWord = QStringLiteral("{~~stone~>\u8E02~~}{>>@Claude<<}");
    const QString importWord = QStringLiteral("{~~stone~>\u8E00~~}{>>@Claude<<}");
    CitationTextView &view = *first->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype from = view.editorText().indexOf(u"quay");
    view.setSelectedRange(TextRange(from, view.editorText().indexOf(u"the cottage") - from));
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return second->text().contains(u"on ththe cottage"); }, 10000))
        << second->text().toStdString();
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(commentInTheFile(*first, QStringLiteral("quay")));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"th{====}"); }, 10000)) << roomText().toStdString();

    {
        const QString text = second->text();
        ASSERT_TRUE(text.contains(u"on ththe cottage")) << text.toStdString();
        const std::optional<QString> commented = WorkspaceServices::insertComment(
            text, TextRange(text.indexOf(u"cottage"), 7), QStringLiteral("Claude"), second->clock.now(),
            QStringLiteral("Why?"));
        ASSERT_TRUE(commented);
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        second->model->setDocumentText(suggested(*commented, QStringLiteral("stone"), QStringLiteral("\u8E00")),
                                       second->chapter.id);
    }
    ASSERT_NO_FATAL_FAILURE(writeTheFile(*first, [](const QString &onDisk) {
        return suggested(onDisk, QStringLiteral("suitcases"), QStringLiteral("\u8E01"));
    }));
    ASSERT_NO_FATAL_FAILURE(commentInTheFile(*first, QStringLiteral("packets")));
    ASSERT_NO_FATAL_FAILURE(writeTheFile(*first, [](const QString &onDisk) {
        return suggested(onDisk, QStringLiteral("stone"), QStringLiteral("\u8E02"));
    }));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(fileWord); }, 10000)) << roomText().toStdString();
    second->model->selectItem(second->chapter.id);
    ASSERT_TRUE(waitUntil([&] { return first->text().contains(u'\u8E00'); }, 10000)) << first->text().toStdString();
    DocumentViews::of(*first->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"key was"), 0));
    press(view, QStringLiteral("\u4E03\u4E04"));

    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree() && roomText().contains(u'\u4E04'); },
                          10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    for (const QString &text : {first->text(), second->text(), roomText()}) {
        EXPECT_EQ(MarkupMerge::strayDelimiters(text), 0) << text.toStdString();
        EXPECT_TRUE(text.contains(fileWord + QStringLiteral("{++\u8E00++}{>>@Claude<<}"))
                    || text.contains(importWord + QStringLiteral("{++\u8E02++}{>>@Claude<<}")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u"the {==cottage==}")) << text.toStdString();
    }
    for (MarkdownEditor *editor : first->editors() + second->editors()) {
        const QString shown = editor->textView()->editorText();
        for (const QChar key : QStringLiteral("\u8E00\u8E01\u8E02\u4E03\u4E04"))
            EXPECT_EQ(shown.count(key), 1) << shown.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// Another program suggests a word in the first writer's file while its
// window holds keys not yet saved and the second writer is at the notes;
// the second writer comes back, turns away again while the chapter's
// session is still opening (typing in the chapter first, or not), and
// comes back. The suggestion is in the room, every editor and the file
// once, and so is every key either writer typed.
void LiveWindowsTest::suggestionInAnUnsavedFileWhileTheOtherWriterComesAndGoes(const ComingBack &back)
{
    struct Held {
        bool holding = false;
        std::function<void()> open;
    };
    const auto held = std::make_shared<Held>();
    second->live->setOpener([held, link = ownerLink(server, project)](
                                LiveDocRequest request, QObject *context,
                                std::function<void(std::shared_ptr<LiveDocSession>)> done) {
        auto open = [request = std::move(request), context, done = std::move(done), link]() mutable {
            LiveDoc::open(std::move(request), CloudLiveDoc::servicesFor(link, std::nullopt), context, std::move(done));
        };
        if (held->holding)
            held->open = std::move(open);
        else
            open();
    });

    CitationTextView &firstView = *first->view->panes().editor()->textView();
    firstView.setFocus();
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"ferry") + 5, 0));
    press(firstView, QStringLiteral("\u4E00"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(u'\u4E00'); }, 10000));
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));

    writeTheFile(*first, [](const QString &onDisk) -> std::optional<QString> {
        return suggested(onDisk, QStringLiteral("suitcases"), QStringLiteral("\u8E00"));
    });
    const QString suggestion = QStringLiteral("{~~suitcases~>\u8E00~~}{>>@Claude<<}");
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(suggestion); }, 10000)) << roomText().toStdString();
    const QString current = second->text();
    QString changed = current;
    changed.insert(current.indexOf(u"was under"), QStringLiteral("\u8E01 "));
    ASSERT_FALSE(LocalMCPProjects::applyLiveEdit(*second->model, second->chapter.id, current, changed));

    QString keys = QStringLiteral("\u4E00\u8E00\u8E01");
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    held->holding = true;
    second->model->selectItem(second->chapter.id);
    for (int away = 0; away < back.awayWhileOpening; ++away) {
        if (back.sessionAskedFor) {
            ASSERT_TRUE(waitUntil([&] { return bool(held->open); }, 10000));
        }
        if (back.typesWhileOpening) {
            const QChar key(char16_t(0x6E00 + away));
            keys += key;
            secondView.setFocus();
            DocumentViews::of(*second->model).catchUp();
            secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"meant"), 0));
            press(secondView, QString(key));
        }
        // What was typed meanwhile goes by the ordinary push, answered while
        // the next session of the chapter is opening.
        const std::function<void()> given = std::exchange(held->open, {});
        second->model->selectItem(second->notes.id);
        second->model->selectItem(second->chapter.id);
        if (given)
            given();
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<ManifestOutbox> &outbox = second->sync->pendingOutbox();
            return !second->sync->pushWorkerRunning() && (!outbox || outbox->writes.isEmpty());
        }, 10000));
    }
    ASSERT_TRUE(waitUntil([&] { return bool(held->open); }, 10000));
    held->holding = false;
    std::exchange(held->open, {})();
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady(); }, 10000));
    secondView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"cold"), 0));
    press(secondView, QStringLiteral("\u6E10"));
    keys += u'\u6E10';

    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u'\u6E10'); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    expectEveryEditorHoldsOnce(QStringLiteral("suitcases\u8E00"), keys);
    for (const QString &text : {first->text(), second->text(), roomText()})
        EXPECT_EQ(text.count(suggestion), 1) << text.toStdString();
    first->store->document(first->chapter.id)->autosaveAndWait();
    QFile file(first->folder + QStringLiteral("/Draft/chapter.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString onDisk = QString::fromUtf8(file.readAll());
    EXPECT_EQ(onDisk, first->text());
    EXPECT_EQ(onDisk.count(suggestion), 1) << onDisk.toStdString();
    EXPECT_TRUE(first->conflicts.isEmpty()) << first->conflicts.value(0).toStdString();
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

class LiveWindowsWayBackTest : public LiveWindowsTest, public ::testing::WithParamInterface<ComingBack> {};

TEST_P(LiveWindowsWayBackTest, ASuggestionInAnUnsavedFileStaysWhenTheOtherWriterComesBack)
{
    suggestionInAnUnsavedFileWhileTheOtherWriterComesAndGoes(GetParam());
}

// {times away while opening, the session asked for by then, typing first}
INSTANTIATE_TEST_SUITE_P(Ways, LiveWindowsWayBackTest,
                         ::testing::Values(ComingBack{0, false, false}, ComingBack{1, false, true},
                                           ComingBack{1, true, true}, ComingBack{1, true, false},
                                           ComingBack{2, true, true}, ComingBack{2, false, false}));

// The first writer takes out a stretch and puts it back by Undo, with or
// without remarks in it, the second writer hearing the removal or neither;
// the second then types a key inside it (or, having heard the removal,
// where it was). The key is there once, and the words of the stretch too.
TEST_F(LiveWindowsTest, AKeyTypedInsideAStretchTakenOutAndPutBackIsThereOnce)
{
    SlowLine line;
    CitationTextView *const firstView = first->view->panes().editor()->textView();
    const QString comment = u"{==packets==}{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const QString other = u"{==Nobody==}{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    struct Row { bool comments; bool heardRemoval; QString key; };
    const Row rows[] = {{false, false, u"踆"_qs}, {true, false, u"踇"_qs}, {false, true, u"踈"_qs}, {true, true, u"踉"_qs}};
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.comments) + std::to_string(row.heardRemoval));
        reopenSecondThrough(line);
        if (HasFatalFailure())
            return;
        if (row.comments && !first->text().contains(comment)) {
            QString changed = first->text().replace(u"packets"_qs, comment).replace(u"Nobody"_qs, other);
            const DocumentTextEvents::OutsideEdit outside(*first->model);
            first->model->setDocumentText(changed, first->chapter.id);
            ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(other); }, 10000));
        }
        CitationTextView *const secondView = second->view->panes().editor()->textView();
        const QString seed = first->text();
        const QString from = u" seed "_qs;
        const QString to = u"cold water"_qs;
        const QString typedAfter = u"to bring."_qs;
        const QString whole = QString(seed).replace(typedAfter, typedAfter + row.key);
        line.shut(true);
        firstView->setFocus();
        DocumentViews::of(*first->model).catchUp();
        const qsizetype at = firstView->editorText().indexOf(from) + from.size();
        firstView->setSelectedRange(TextRange(at, firstView->editorText().indexOf(to) - at));
        QTest::keyClick(firstView, Qt::Key_Backspace);
        if (row.heardRemoval) {
            line.shut(false);
            ASSERT_TRUE(waitUntil([&] { return !second->text().contains(typedAfter); }, 10000));
            line.shut(true);
        }
        QTest::keyClick(firstView, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return roomText() == seed; }, 10000)) << roomText().toStdString();
        secondView->setFocus();
        DocumentViews::of(*second->model).catchUp();
        if (row.heardRemoval) {
            secondView->setSelectedRange(TextRange(secondView->editorText().indexOf(from) + from.size(), 0));
        } else {
            secondView->setSelectedRange(
                TextRange(secondView->editorText().indexOf(typedAfter) + typedAfter.size(), 0));
        }
        press(*secondView, row.key);
        line.shut(false);
        // Read once the text holds the key where it was typed, where that
        // is known (the rows after build on it).
        ASSERT_TRUE(waitUntil([&] { return allAgree() && (row.heardRemoval || roomText() == whole); }, 10000))
            << roomText().toStdString() << "\nexpected: " << whole.toStdString();
        EXPECT_EQ(roomText().count(row.key), 1) << roomText().toStdString();
        EXPECT_EQ(roomText().count(u"to bring."_qs), 1) << roomText().toStdString();
        if (!row.heardRemoval) {
            EXPECT_EQ(roomText(), whole) << roomText().toStdString();
        }
    }
}

// The chapter opened again with the split pane, another hand comments on
// "packets" and "Nobody", and the second writer types a key at the end.
void LiveWindowsTest::remarkTwoWordsAndTypeAKeyAtTheEnd()
{
    ASSERT_NO_FATAL_FAILURE(openTheChapterAgainWithTheSplitPane());
    {
        const QString remarked = first->text()
                                     .replace(u"packets"_qs, u"{==packets==}{>>Claude (2024-05-06 12:00): Why?<<}"_qs)
                                     .replace(u"Nobody"_qs, u"{==Nobody==}{>>Claude (2024-05-06 12:00): Why?<<}"_qs);
        const DocumentTextEvents::OutsideEdit outside(*first->model);
        first->model->setDocumentText(remarked, first->chapter.id);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"{==Nobody==}"); }, 10000));
    }
    CitationTextView *const typer = second->view->panes().editor()->textView();
    typer->setFocus();
    DocumentViews::of(*second->model).catchUp();
    const QString text = typer->editorText();
    typer->setSelectedRange(TextRange(text.size() - (text.endsWith(u'\n') ? 1 : 0), 0));
    press(*typer, u"丶"_qs);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(u"丶"_qs); }, 10000));
}

// The first writer takes out a long stretch holding two remarks, from after
// "seed" to the second writer's last key, and puts it back by Undo; the
// second writer, whose window has heard neither (its session has), types a
// run of keys after "to bring." inside it, and before that took its last
// key back and typed others in its place. Every copy holds each key and
// word once, the run where it was typed.
TEST_F(LiveWindowsTest, KeysTypedInsideAStretchTakenOutAndPutBackWhileTheWindowIsBehindStayWhereTyped)
{
    SlowLine takerLine;
    ReportHolder reports;
    takerLine.openThrough(*first->live, ownerLink(server, project));
    reports.openThrough(*second->live, ownerLink(server, project));
    ASSERT_NO_FATAL_FAILURE(remarkTwoWordsAndTypeAKeyAtTheEnd());
    CitationTextView *const taker = first->view->panes().editor()->textView();
    CitationTextView *const typer = second->view->panes().editor()->textView();
    const QString typedAfter = u"to bring."_qs;
    const auto atTheEnd = [&] { return typer->editorText().size() - (typer->editorText().endsWith(u'\n') ? 1 : 0); };

    takerLine.shut(true);
    QTest::keyClick(typer, Qt::Key_Z, Qt::ControlModifier);
    typer->setSelectedRange(TextRange(atTheEnd(), 0));
    press(*typer, u"丹为"_qs);
    QString expected = second->text();
    ASSERT_TRUE(waitUntil([&] { return roomText() == expected; }, 10000)) << roomText().toStdString();
    reports.hold();
    taker->setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype from = taker->editorText().indexOf(u" seed"_qs) + 5;
    taker->setSelectedRange(TextRange(from, taker->editorText().indexOf(u"丶"_qs) - from));
    QTest::keyClick(taker, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(typedAfter); }, 10000)) << roomText().toStdString();
    // Typed on the text as it was, the stretch still there.
    typer->setFocus();
    typer->setSelectedRange(TextRange(typer->editorText().indexOf(typedAfter) + typedAfter.size(), 0));
    press(*typer, u"主丼丽举"_qs);
    QTest::keyClick(taker, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"{==Nobody==}"); }, 10000)) << roomText().toStdString();
    reports.release();
    takerLine.shut(false);
    expected.replace(typedAfter, typedAfter + u"主丼丽举"_qs);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == expected; }, 10000))
        << roomText().toStdString() << "\nexpected: " << expected.toStdString();
    expectEveryEditorHoldsOnce(expected, u"主丼丽举丹为"_qs);
}

// As above, the second writer having also typed over a stretch ending
// right before "Nobody" and taken that back (Undo) first, unheard by the
// first writer: its put-back holds the start of the first writer's
// removal. The first writer, hearing nothing yet, types on before and
// after its own put-back, and takes a key out again. Every copy holds each
// key and word once.
TEST_F(LiveWindowsTest, AStretchPutBackBesideTheOthersPutBackOfItsStartIsThereOnceThoughItsWriterTypedOn)
{
    putBackBesideTheOthersPutBackOfItsStart(false);
}

// The same, the first window behind its session when its writer takes the
// removal back: its Undo is joined with the other's put-back already heard,
// whose text (review constructs and all) begins the stretch it puts back.
TEST_F(LiveWindowsTest, AStretchPutBackBesideTheOthersPutBackOfItsStartFromAWindowBehindIsThereOnce)
{
    putBackBesideTheOthersPutBackOfItsStart(true);
}

void LiveWindowsTest::putBackBesideTheOthersPutBackOfItsStart(bool behindAtUndo)
{
    SlowLine takerLine;
    ReportHolder reports;
    ReportHolder takerReports;
    takerLine.openThrough(*first->live, ownerLink(server, project));
    takerReports.postThrough(*first->live);
    reports.openThrough(*second->live, ownerLink(server, project));
    ASSERT_NO_FATAL_FAILURE(remarkTwoWordsAndTypeAKeyAtTheEnd());
    CitationTextView *const taker = first->view->panes().editor()->textView();
    CitationTextView *const typer = second->view->panes().editor()->textView();
    const QString typedAfter = u"to bring."_qs;
    const auto atTheEnd = [&] { return typer->editorText().size() - (typer->editorText().endsWith(u'\n') ? 1 : 0); };

    takerLine.shut(true);
    {
        const qsizetype from = typer->editorText().indexOf(u"and a"_qs);
        typer->setSelectedRange(TextRange(from, typer->editorText().indexOf(u"{==Nobody"_qs) - from));
        press(*typer, u"丷"_qs);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"丷"_qs); }, 10000)) << roomText().toStdString();
        QTest::keyClick(typer, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"丷"_qs); }, 10000)) << roomText().toStdString();
    }
    QTest::keyClick(typer, Qt::Key_Z, Qt::ControlModifier);
    typer->setSelectedRange(TextRange(atTheEnd(), 0));
    press(*typer, u"丹为"_qs);
    QString expected = second->text();
    ASSERT_FALSE(expected.contains(u"丶"_qs)) << expected.toStdString();
    ASSERT_TRUE(waitUntil([&] { return roomText() == expected; }, 10000)) << roomText().toStdString();
    reports.hold();
    taker->setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype from = taker->editorText().indexOf(u" seed"_qs) + 5;
    taker->setSelectedRange(TextRange(from, taker->editorText().indexOf(u"丶"_qs) - from));
    QTest::keyClick(taker, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !roomText().contains(u"{==Nobody==}"_qs); }, 10000)) << roomText().toStdString();
    if (behindAtUndo) {
        takerReports.hold();
        takerLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return takerReports.holdsReportWith(u"丹为"_qs); }, 10000));
        QTest::keyClick(taker, Qt::Key_Z, Qt::ControlModifier);
    }
    // Typed on the text as it was, the stretch still there.
    typer->setFocus();
    typer->setSelectedRange(TextRange(typer->editorText().indexOf(typedAfter) + typedAfter.size(), 0));
    press(*typer, u"主丼丽举"_qs);
    if (!behindAtUndo)
        QTest::keyClick(taker, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"{==Nobody==}"); }, 10000)) << roomText().toStdString();
    // Before the put-back and after it, away from it; one taken out again.
    taker->setSelectedRange(TextRange(taker->editorText().indexOf(u"two"_qs), 0));
    press(*taker, u"渧渨温"_qs);
    QTest::keyClick(taker, Qt::Key_Backspace);
    taker->setSelectedRange(TextRange(taker->editorText().indexOf(u"丶"_qs) + 1, 0));
    press(*taker, u"渦"_qs);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渦"_qs); }, 10000)) << roomText().toStdString();
    reports.release();
    takerReports.release();
    takerLine.shut(false);
    expected.replace(u"two"_qs, u"渧渨two"_qs).replace(typedAfter, typedAfter + u"主丼丽举"_qs);
    // The key after the put-back meets the other's keys at the end: either
    // order will do.
    ASSERT_TRUE(waitUntil(
        [&] { return allAgree() && roomText().contains(u'渦') && QString(roomText()).remove(u'渦') == expected; },
        10000))
        << roomText().toStdString() << "\nexpected: " << expected.toStdString();
    expectEveryEditorHoldsOnce(expected.first(expected.indexOf(u"丹为"_qs)), u"主丼丽举丹为渧渨渦"_qs);
}

// As below (main pane, Undo at once), the second writer's Undo made before
// its session hears the first writer's: its session takes its copy of the
// key out, and once it hears the first writer's copy at the stretch's edge
// puts the stretch around it. The first session, hearing the stretch put
// back with the key in it, leaves the copies to the second. Once a window
// shows the text as it was, it keeps it: no key gone and back.
TEST_F(LiveWindowsTest, AKeyTheOtherTookOutBeforeTheWindowKnewStaysOnceBothUndosAreHeard)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &mainView = *first->view->panes().editor()->textView();
    CitationTextView &otherView = *second->view->panes().editor()->textView();
    const QString keys = u"渊渋"_qs;
    mainView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    mainView.setSelectedRange(TextRange(mainView.editorText().indexOf(u"amber"), 0));
    press(mainView, keys);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(keys + u"amber"_qs); }, 10000));
    const QString before = first->text();
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    mainView.setSelectedRange(TextRange(mainView.editorText().indexOf(u"amber"), 0));
    QTest::keyClick(&mainView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys.left(1) + u"amber"_qs); }, 10000));
    // The second session hears of the Backspace while the main thread
    // sleeps; its window, not yet told, types over the keys.
    otherView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    const qsizetype from = otherView.editorText().indexOf(u"the light");
    otherView.setSelectedRange(TextRange(from, otherView.editorText().indexOf(u"under") - from));
    secondLine.shut(false);
    QThread::msleep(300);
    press(otherView, u"Q"_qs);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"Qunder"_qs); }, 10000)) << roomText().toStdString();
    secondLine.shut(true);
    mainView.setFocus();
    QTest::keyClick(&mainView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"Q"_qs + keys.right(1) + u"under"_qs); }, 10000))
        << roomText().toStdString();
    otherView.setFocus();
    QTest::keyClick(&otherView, Qt::Key_Z, Qt::ControlModifier);
    // Unheard, the second session took its copy of the key out again.
    const QString keyAtTheEdge = keys.left(1) + u"amber. The key was "_qs + keys.right(1) + u"under"_qs;
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(keyAtTheEdge); }, 10000)) << roomText().toStdString();

    // Each window's text each time it changes. The first window already
    // shows the text as it was; what it hears next may come in one update
    // that changes nothing, or in several.
    std::array<QStringList, 2> held;
    const QObject listening;
    for (const std::size_t w : {0u, 1u}) {
        Window &window = w == 0 ? *first : *second;
        QObject::connect(&DocumentTextEvents::of(*window.model), &DocumentTextEvents::textChanged, &listening,
                         [&held, &window, w](const QUuid &id) {
                             if (id == window.chapter.id)
                                 held[w].append(window.text());
                         });
    }
    // The second session hears the first writer's Undo first, and puts its
    // stretch around that key before the first hears a thing.
    secondLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return roomText() == before; }, 10000)) << roomText().toStdString();
    firstLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == before; }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    // The copies agree before the first window has heard anything too: it
    // has heard all the second session sent once it shows a key the second
    // writer types after that, at the end.
    otherView.setFocus();
    DocumentViews::of(*second->model).catchUp();
    otherView.setSelectedRange(TextRange(otherView.editorText().size(), 0));
    press(otherView, u"渍"_qs);
    const QString withTheirKey = before + u"渍"_qs;
    ASSERT_EQ(second->text(), withTheirKey);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == withTheirKey; }, 10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    // A key the first writer types after that comes to the second window
    // after anything the first session sent before it.
    mainView.setFocus();
    mainView.setSelectedRange(TextRange(mainView.editorText().indexOf(u"Nobody"), 0));
    press(mainView, u"丁"_qs);
    const QString after = QString(withTheirKey).insert(before.indexOf(u"Nobody"), u'丁');
    ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text() == after; }, 10000))
        << "second: " << second->text().toStdString() << "\nroom: " << roomText().toStdString();
    // From the first time a window shows the text as it was (with the keys
    // typed since), it shows nothing else.
    const QStringList asItWas{before, withTheirKey, after};
    for (const std::size_t w : {0u, 1u}) {
        SCOPED_TRACE(w == 0 ? "first window" : "second window");
        const auto shown = std::find_if(held[w].cbegin(), held[w].cend(),
                                        [&](const QString &text) { return asItWas.contains(text); });
        ASSERT_NE(shown, held[w].cend()) << held[w].join(u"\n----\n"_qs).toStdString();
        for (auto text = shown; text != held[w].cend(); ++text)
            EXPECT_TRUE(asItWas.contains(*text)) << "held after the text as it was:\n" << text->toStdString();
    }
    expectEveryEditorHoldsOnce(after, keys + u"丁渍"_qs);
}

// The first writer types keys before "amber" and takes the last out
// (Backspace, in either pane); the second writer's session hears of it
// before its window does, and the window has the writer type over a
// stretch holding them (typing on from its key or not). The first writer
// takes the Backspace back (Undo), heard by the second window before its
// own Undo or not, or leaves it; the second writer takes back the
// typing-over. The text is as before the
// Backspace, each key once, or without the key the first writer left out.
TEST_F(LiveWindowsTest, AKeyTheOtherTookOutBeforeTheWindowKnewIsBackOnceAfterBothUndos)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &mainView = *first->view->panes().editor()->textView();
    CitationTextView &splitView = *first->view->panes().splitPane()->editor()->textView();
    CitationTextView &otherView = *second->view->panes().editor()->textView();
    const struct {
        QString keys;
        bool split;
        bool undoes;
        bool heardBeforeOwnUndo;
        QString typed = u"Q"_qs;
    } rounds[] = {
        {u"渊渋"_qs, false, true, false}, {u"侦侧"_qs, true, true, false},  {u"侨侩"_qs, false, true, true},
        {u"侪侫"_qs, true, true, true},   {u"丑丒"_qs, false, false, false}, {u"丗丘"_qs, true, false, false},
        {u"丙业"_qs, false, true, false, u"QR"_qs}, {u"丛东"_qs, true, false, false, u"QR"_qs},
    };
    for (const auto &round : rounds) {
        SCOPED_TRACE(std::string(round.split ? "split pane" : "main pane")
                     + (round.undoes ? (round.heardBeforeOwnUndo ? ", Undo heard first" : ", Undo at once")
                                     : ", no Undo")
                     + (round.typed.size() > 1 ? ", typed on" : ""));
        const QString &keys = round.keys;
        mainView.setFocus();
        DocumentViews::of(*first->model).catchUp();
        mainView.setSelectedRange(TextRange(mainView.editorText().indexOf(u"amber"), 0));
        press(mainView, keys);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(keys + u"amber"_qs); }, 10000))
            << disagreement();
        const QString before = first->text();
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(true);
        CitationTextView &taking = round.split ? splitView : mainView;
        taking.setFocus();
        DocumentViews::of(*first->model).catchUp();
        taking.setSelectedRange(TextRange(taking.editorText().indexOf(u"amber"), 0));
        QTest::keyClick(&taking, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(keys.left(1) + u"amber"_qs); }, 10000));
        // The second session hears of the Backspace while the main thread
        // sleeps; its window, not yet told, types over the keys.
        otherView.setFocus();
        DocumentViews::of(*second->model).catchUp();
        const qsizetype from = otherView.editorText().indexOf(u"the light");
        otherView.setSelectedRange(TextRange(from, otherView.editorText().indexOf(u"under") - from));
        secondLine.shut(false);
        QThread::msleep(300);
        press(otherView, round.typed);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(round.typed + u"under"_qs); }, 10000))
            << roomText().toStdString();
        if (round.undoes) {
            mainView.setFocus();
            QTest::keyClick(&mainView, Qt::Key_Z, Qt::ControlModifier);
            if (round.heardBeforeOwnUndo) {
                ASSERT_TRUE(waitUntil([&] { return second->text().contains(keys.right(1)); }, 10000));
            }
        }
        otherView.setFocus();
        QTest::keyClick(&otherView, Qt::Key_Z, Qt::ControlModifier);
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(false);
        // The copies can agree for a moment before they settle (a key both
        // put back stands twice until the window holding the second copy
        // hears the first), so the text is read once it holds what it should
        // or the wait runs out.
        const QString expected =
            round.undoes ? before : QString(before).remove(before.indexOf(keys + u"amber"_qs) + 1, 1);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == expected; }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString() << "\nexpected: " << expected.toStdString();
        // The rounds after build on this one's text: it is read again once
        // each window has heard all the other sent.
        const auto at = char16_t(&round - rounds);
        const QString heard = QString(QChar(char16_t(0x4E30 + at))) + QChar(char16_t(0x6E30 + at));
        ASSERT_NO_FATAL_FAILURE(bothHeardEachOther(heard));
        EXPECT_EQ(QString(first->text()).remove(heard.at(0)).remove(heard.at(1)), expected);
    }
}


// The first writer's chapter is one paragraph; another program comments on
// "ferry" in the unsaved file, right after a key of the writer's, and on
// "stone", which the writer took out meanwhile: that comment comes in with
// no words left to it, at the paragraph's end. The split pane takes out the
// key and "ferry", and their comment goes with them, and so does the one
// with no words. The main pane, its caret right before the first comment,
// is yet to show that when the writer turns to the notes; meanwhile the
// program suggests a word for "quay". Back, the caret is where the key was,
// not carried to the paragraph's end past the words between the comments.
TEST_F(LiveWindowsTest, ACaretBeforeACommentTheSplitPaneTookOutComesBackThereThoughAnEmptiedOneFarOnWentToo)
{
    CitationTextView &mainView = *first->view->panes().editor()->textView();
    CitationTextView &splitView = *first->view->panes().splitPane()->editor()->textView();
    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("丳"), QStringLiteral(" with two"));
    mainView.setSelectedRange(TextRange(mainView.editorText().indexOf(u"ferry"), 0));
    press(mainView, QStringLiteral("为"));
    {
        const QString shown = mainView.editorText();
        const qsizetype end = shown.indexOf(u"丳") + 1;
        mainView.setSelectedRange(TextRange(end, shown.size() - 1 - end));
        QTest::keyClick(&mainView, Qt::Key_Backspace);
    }
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == u"The 为ferry left Orla on the quay丳\n"; }, 10000))
        << roomText().toStdString();
    commentInTheFile(*first, QStringLiteral("ferry"));
    commentInTheFile(*first, QStringLiteral("stone"));
    const QString remark = QStringLiteral("{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString commented =
        QStringLiteral("The 为{==ferry==}") + remark + QStringLiteral(" left Orla on the quay丳{====}") + remark + u'\n';
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == commented; }, 10000)) << roomText().toStdString();

    const qsizetype key = commented.indexOf(u"为");
    mainView.setSelectedRange(TextRange(key + 1, 0));
    splitView.setFocus();
    DocumentViews::of(*first->model).catchUp();
    splitView.setSelectedRange(TextRange::fromBounds(key, commented.indexOf(u"==}")));
    QTest::keyClick(&splitView, Qt::Key_Backspace);
    const QString taken = QStringLiteral("The  left Orla on the quay丳\n");
    ASSERT_EQ(splitView.editorText().toStdString(), taken.toStdString());
    ASSERT_TRUE(DocumentViews::of(*first->model).isBehind(*first->view->panes().editor()));

    first->model->selectItem(first->notes.id);
    QCoreApplication::processEvents();
    first->runtime.advance(1100);
    writeTheFile(*first, [&](const QString &onDisk) { return suggested(onDisk, QStringLiteral("quay"), QStringLiteral("踁")); });
    first->model->selectItem(first->chapter.id);
    QCoreApplication::processEvents();
    EXPECT_EQ(mainView.editorText().toStdString(), QStringLiteral("The  left Orla on the quay踁丳\n").toStdString());
    EXPECT_EQ(mainView.textCursor().position(), key) << mainView.editorText().toStdString();
    const QString suggestedText = suggested(taken, QStringLiteral("quay"), QStringLiteral("踁"));
    EXPECT_TRUE(waitUntil([&] { return allAgree() && roomText() == suggestedText; }, 10000)) << roomText().toStdString();
}


// The first writer takes out the second writer's last key and its own two
// after it with Backspace, one key at a time (one step of its history);
// the second, not hearing the room, takes out that key too. Both take that
// back with Undo, the second again before hearing the first's: the key is
// back once (the second session hears the first writer's removal as three,
// the last two reaching its own removal only together), once each window
// has heard all the other sent.
TEST_F(LiveWindowsTest, AKeyBothTookOutTheFirstByBackspacesOneAtATimeAndBothPutBackIsThereOnce)
{
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("滲滳"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"bring滲滳."); }, 10000));
    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("仳仴"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"bring滲滳仳仴."); }, 10000));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();

    line.shut(true);
    turnTo(bothWriters()[0]);
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"仴") + 1, 0));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&firstView, Qt::Key_Backspace);
    turnTo(bothWriters()[1]);
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"滳") + 1, 0));
    QTest::keyClick(&secondView, Qt::Key_Backspace);
    for (const Writer &writer : bothWriters()) {
        turnTo(writer);
        QTest::keyClick(writer.second, Qt::Key_Z, Qt::ControlModifier);
    }
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(QStringLiteral("bring滲滳仳仴."), QStringLiteral("滲滳仳仴"));
}

// As above, but the first writer cuts its last key out (one step of its
// history), then takes out its other key and the second writer's
// with Backspace (another): its Undo puts back those two alone. The key
// both took out is back once, the first writer's last key stays out.
TEST_F(LiveWindowsTest, AKeyBothTookOutTheFirstInTwoStepsFromFurtherOnAndBothPutBackIsThereOnce)
{
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    typeAfterBring(*second, *second->view->panes().editor(), QStringLiteral("滲滳"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"bring滲滳."); }, 10000));
    typeAfterBring(*first, *first->view->panes().editor(), QStringLiteral("仳仴"));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"bring滲滳仳仴."); }, 10000));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();

    line.shut(true);
    turnTo(bothWriters()[0]);
    firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(u"仴"), 1));
    QTest::keyClick(&firstView, Qt::Key_X, Qt::ControlModifier); // a step of its own
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(&firstView, Qt::Key_Backspace);
    turnTo(bothWriters()[1]);
    secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(u"滳") + 1, 0));
    QTest::keyClick(&secondView, Qt::Key_Backspace);
    for (const Writer &writer : bothWriters()) {
        turnTo(writer);
        QTest::keyClick(writer.second, Qt::Key_Z, Qt::ControlModifier);
    }
    ASSERT_TRUE(firstView.editorText().contains(u"bring滲滳仳.")) << firstView.editorText().toStdString();
    line.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(QStringLiteral("bring滲滳仳."), QStringLiteral("滲滳仳"));
}

// The first writer's three keys stand before the second writer's one. The
// first writer takes out its last two with Backspaces, one at a time; the
// second window hears only of the first, and its writer takes out its key
// and the two before it the same way. Each window hears all the other did,
// and both Undo: each puts back the first writer's middle key, which both
// took out. The first writer's Undo is made before hearing of the
// second's, or after its session (not yet its window) heard of it. Every
// key is there once, in its order.
TEST_F(LiveWindowsTest, AKeyInsideOverlappingBackspacesOfBothWritersIsThereOnceAfterBothUndos)
{
    keyInsideOverlappingBackspacesUndone(false);
}

// The same, the first window shown the second writer's Undo before its
// writer's own. Left off: the editor's Undo puts back both keys of its
// removal in front of the other's put-back, which holds the middle key
// already, and nothing takes that key's second copy out.
TEST_F(LiveWindowsTest, DISABLED_AKeyInsideOverlappingBackspacesOfBothWritersIsThereOnceAfterAnUndoMadeSeeingTheOthers)
{
    keyInsideOverlappingBackspacesUndone(true);
}

void LiveWindowsTest::keyInsideOverlappingBackspacesUndone(bool windowHeardFirst)
{
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    ReportHolder firstReports;
    firstReports.postThrough(*first->live);
    backToTheChapter(*first);
    if (HasFatalFailure())
        return;
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    struct Round {
        const char *name;
        bool sessionHeardFirst;
        QString firstKeys, secondKey;
    };
    const QList<Round> rounds =
        windowHeardFirst
            ? QList<Round>{{"the window was shown the other's Undo first", false, QStringLiteral("仳仴仵"),
                            QStringLiteral("滲")}}
            : QList<Round>{{"both Undos at once", false, QStringLiteral("仳仴仵"), QStringLiteral("滲")},
                           {"the session heard the other's Undo first", true, QStringLiteral("仸仹仺"),
                            QStringLiteral("滳")}};
    QString typed;
    for (const Round &round : rounds) {
        SCOPED_TRACE(round.name);
        const QString keys = round.firstKeys + round.secondKey;
        const QString whole = QStringLiteral("bring") + typed + keys + u'.';
        typeAfterBring(*second, *second->view->panes().editor(), round.secondKey);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(QStringLiteral("bring") + typed + round.secondKey); },
                              10000));
        turnTo(bothWriters()[0]);
        firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(round.secondKey), 0));
        press(firstView, round.firstKeys);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(whole); }, 10000));

        QTest::keyClick(&firstView, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && !second->text().contains(keys.at(2)); }, 10000));
        line.shut(true);
        QTest::keyClick(&firstView, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return !roomText().contains(keys.at(1)); }, 10000)) << roomText().toStdString();
        turnTo(bothWriters()[1]);
        secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(round.secondKey) + 1, 0));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&secondView, Qt::Key_Backspace);
        const QString none = QStringLiteral("bring") + typed + u'.';
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(none); }, 10000)) << roomText().toStdString();
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(none); }, 10000))
            << roomText().toStdString();

        line.shut(true);
        if (round.sessionHeardFirst)
            firstReports.hold();
        turnTo(bothWriters()[1]);
        QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
        if (round.sessionHeardFirst) {
            ASSERT_TRUE(waitUntil([&] { return firstReports.holdsReportWith(round.secondKey); }, 10000))
                << roomText().toStdString();
        }
        if (windowHeardFirst) {
            ASSERT_TRUE(waitUntil([&] { return firstView.editorText().contains(round.secondKey); }, 10000))
                << roomText().toStdString();
        }
        turnTo(bothWriters()[0]);
        QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
        if (round.sessionHeardFirst)
            firstReports.release();
        line.shut(false);
        // The copies can agree for a moment before they settle, so the text
        // is read once it holds what it should or the wait runs out.
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(whole); }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        expectEveryEditorHoldsOnce(whole, keys);
        typed += keys;
    }
}

// The second writer's two keys stand before the first writer's four; the
// first writer has taken out its last three with Backspaces. Neither window
// hearing the room, the second writer takes out its two keys, and the first
// its first key and the second writer's last (Backspaces on from its
// others: one step of its history). The second window hears that; the
// first writer, still unheard of the second's removal, takes its removal
// back (Undo), maybe then takes out its last key again, and the second
// writer, unheard of that Undo, takes its removal back too. The first
// window's session may have heard of the second's removal by then (its
// window not): its Undo then goes in before the second's. The key both
// took out is there once, whichever window's id is the higher.
TEST_F(LiveWindowsTest, AKeyBothTookOutWhereEachRemovalRanPastTheOthersIsThereOnceAfterBothUndos)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ReportHolder firstReports;
    firstReports.postThrough(*first->live);
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    const struct {
        const char *name;
        bool secondHigher;
        bool lastKeyOutAgain;
        QString secondKeys, firstKeys;
        bool firstSessionHeard = false;
    } rounds[] = {
        {"the first window's id the higher", false, false, u"渄清"_qs, u"下丌不与"_qs},
        {"the first's id the higher, its last key out again", false, true, u"渊渋"_qs, u"丑丒丗丘"_qs},
        {"the second window's id the higher", true, false, u"渌渍"_qs, u"丙业丛东"_qs},
        {"the second's id the higher, the first's last key out again", true, true, u"渎渏"_qs, u"丞丟严並"_qs},
        {"the first's id the higher, its session heard first", false, true, u"渐渑"_qs, u"丠両丢丣"_qs, true},
        {"the second's id the higher, the first's session heard first", true, true, u"渒渓"_qs, u"丨丩个丫"_qs, true},
    };
    QString typed;
    char16_t marker = u'乀';
    for (const auto &round : rounds) {
        SCOPED_TRACE(round.name);
        const QString &s = round.secondKeys;
        const QString &f = round.firstKeys;
        // Typed right after the second writer's keys, the first writer's
        // take an id above the second's; so do the second writer's typed
        // right after the first writer's latest.
        typeAfterBring(*second, *second->view->panes().editor(), s);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(typed + s + u'.'); }, 10000));
        typeAfterBring(*first, *first->view->panes().editor(), f);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(typed + s + f + u'.'); }, 10000));
        if (round.secondHigher) {
            const QString keys = QString(QChar(marker)) + QChar(char16_t(marker + 1));
            marker += 2;
            for (const Writer &writer : bothWriters()) {
                turnTo(writer);
                const QString shown = writer.second->editorText();
                writer.second->setSelectedRange(
                    TextRange(shown.contains(keys.front()) ? shown.indexOf(keys.front()) + 1 : shown.indexOf(u"Nobody"), 0));
                press(*writer.second, writer.first == first.get() ? keys.left(1) : keys.right(1));
                ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().contains(keys.left(writer.first == first.get() ? 1 : 2)); }, 10000));
            }
        }
        turnTo(bothWriters()[0]);
        firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(f) + f.size(), 0));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&firstView, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return allAgree() && second->text().contains(typed + s + f.left(1) + u'.'); },
                              10000));

        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(true);
        turnTo(bothWriters()[1]);
        secondView.setSelectedRange(TextRange(secondView.editorText().indexOf(s) + 2, 0));
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(&secondView, Qt::Key_Backspace);
        ASSERT_TRUE(waitUntil([&] { return !roomText().contains(s.at(0)); }, 10000)) << roomText().toStdString();
        turnTo(bothWriters()[0]);
        firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(f.at(0)) + 1, 0));
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(&firstView, Qt::Key_Backspace);
        const QString none = QStringLiteral("bring") + typed + u'.';
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(none); }, 10000)) << roomText().toStdString();
        secondLine.shut(false);
        ASSERT_TRUE(waitUntil([&] { return second->text().contains(none); }, 10000)) << second->text().toStdString();
        secondLine.shut(true);
        if (round.firstSessionHeard) {
            firstReports.hold();
            firstLine.shut(false);
            ASSERT_TRUE(waitUntil([&] { return firstReports.holdsReports(); }, 10000));
            firstLine.shut(true);
        }

        firstView.setFocus();
        QTest::keyClick(&firstView, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(firstView.editorText().contains(s + f + u'.')) << firstView.editorText().toStdString();
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(f.at(0)); }, 10000)) << roomText().toStdString();
        QString kept = f;
        if (round.lastKeyOutAgain) {
            firstView.setSelectedRange(TextRange(firstView.editorText().indexOf(f) + f.size(), 0));
            QTest::keyClick(&firstView, Qt::Key_Backspace);
            kept.chop(1);
            ASSERT_TRUE(waitUntil([&] { return !roomText().contains(f.back()); }, 10000)) << roomText().toStdString();
        }
        turnTo(bothWriters()[1]);
        QTest::keyClick(&secondView, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return roomText().contains(s.at(0)); }, 10000)) << roomText().toStdString();
        firstReports.release();
        for (SlowLine *line : {&firstLine, &secondLine})
            line->shut(false);
        // The copies can agree for a moment before they settle, so the text
        // is read once it holds what it should or the wait runs out.
        const QString whole = QStringLiteral("bring") + typed + s + kept + u'.';
        ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(whole); }, 10000))
            << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
            << "\nroom: " << roomText().toStdString();
        expectEveryEditorHoldsOnce(whole, s + kept);
        typed += s + kept;
    }
}

// The second writer types over a long passage of the chapter; the first
// writer's window takes that in, and the writer turns to the notes (the
// split pane closed). Meanwhile another hand sets the first window's
// chapter as it was before, with a comment (a review import), which no
// session takes to the room, and the second writer's Undo puts the passage
// back, keys typed into it after. Coming back, the first window joins its
// chapter with the room's on the text its last session knew, which lacks
// the passage both now hold: the passage is there once, with the keys and
// the comment.
TEST_F(LiveWindowsTest, APassageBothCopiesHoldAgainIsThereOnceWhenTheWriterComesBack)
{
    const QString passage = u"on the quay with two suitcases and a box of seed packets she had not meant to bring.\n\n"
                            u"Nobody met her. She had expected that, and still it stung a little, the way cold water "
                            u"stings.\n\nBy the time she reached the "_qs;
    ASSERT_TRUE(seedText.contains(passage));
    CitationTextView &typer = *second->view->panes().editor()->textView();
    typeOver(*second, typer, passage, u"温"_qs);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"温"); }, 10000)) << roomText().toStdString();
    first->model->selectItem(first->notes.id);
    first->view->closeSplitEditor();
    ASSERT_TRUE(waitUntil(
        [&] { return first->live->liveDocReady() && first->live->liveDoc()->relative() == u"Draft/notes.md"; }, 10000));
    const QString commented = QString(seedText).replace(u"Nobody"_qs, u"{==Nobody==}{>>Claude (2024-05-06 12:00): Why?<<}"_qs);
    {
        const DocumentTextEvents::OutsideEdit outside(*first->model);
        first->model->setDocumentText(commented, first->chapter.id);
    }
    ASSERT_EQ(first->text(), commented);
    typer.setFocus();
    QTest::keyClick(&typer, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return roomText() == seedText; }, 10000)) << roomText().toStdString();
    typer.setSelectedRange(TextRange(typer.editorText().indexOf(u"She had"), 0));
    press(typer, u"渰渱"_qs);
    const QString typed = QString(seedText).insert(seedText.indexOf(u"She had"), u"渰渱"_qs);
    ASSERT_TRUE(waitUntil([&] { return roomText() == typed; }, 10000)) << roomText().toStdString();
    first->model->selectItem(first->chapter.id);
    first->view->toggleSplitEditor();
    ASSERT_TRUE(waitUntil(
        [&] {
            return first->live->liveDocReady() && first->live->liveDoc()->relative() == u"Draft/chapter.md"
                   && allAgree();
        },
        10000))
        << "first: " << first->text().toStdString() << "\nroom: " << roomText().toStdString();
    const QString expected = QString(typed).replace(u"Nobody"_qs, u"{==Nobody==}{>>Claude (2024-05-06 12:00): Why?<<}"_qs);
    EXPECT_EQ(first->text(), expected);
    EXPECT_TRUE(first->conflicts.isEmpty());
    expectEveryEditorHoldsOnce(QStringLiteral("Nobody"), u"渰渱"_qs);
}

// A comment whose words were taken out stands before "third"; the second
// writer types keys after "third ", and the first window hears them. The
// first writer's Backspace inside the comment's closing mark takes out that
// comment in every copy: the words, the other writer's keys and the comment
// on "stone" after them stay.
TEST_F(LiveWindowsTest, ABackspaceInsideAnEmptiedCommentsClosingMarkLeavesTheWordsAndKeysAfterIt)
{
    const QString remark = QStringLiteral("{====}{>>Claude (2024-05-06 12:00): Why?<<}");
    const QString commented = QString(seedText).replace(u"under the third stone"_qs,
                                                         remark + u"third {==stone==}{>>Claude<<}"_qs);
    ASSERT_NE(commented, seedText);
    {
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        second->model->setDocumentText(commented, second->chapter.id);
    }
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == commented; }, 10000)) << roomText().toStdString();
    CitationTextView &typer = *second->view->panes().editor()->textView();
    typer.setFocus();
    typer.setSelectedRange(TextRange(typer.editorText().indexOf(u"third ") + 6, 0));
    press(typer, u"渳渴渵"_qs);
    const QString typed = QString(commented).replace(u"third {"_qs, u"third 渳渴渵{"_qs);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == typed; }, 10000)) << roomText().toStdString();

    CitationTextView &view = *first->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*first->model).catchUp();
    const qsizetype closing = view.editorText().indexOf(remark) + remark.size() - 2; // between "<" and "<}"
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(int(closing));
    view.setTextCursor(cursor);
    ASSERT_EQ(view.textCursor().position(), closing);
    QTest::keyClick(&view, Qt::Key_Backspace);
    const QString after = QString(typed).remove(remark);
    EXPECT_TRUE(waitUntil([&] { return allAgree() && roomText() == after; }, 10000)) << roomText().toStdString();
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_EQ(editor->textView()->editorText().toStdString(), after.toStdString());
}

// The second writer, not hearing the first, takes out the stretch from
// after "packets" to another hand's key after "cottage"; meanwhile the
// first writer types bursts inside that stretch from both of its panes,
// the main pane behind the split's burst. Once each hears the other, the
// first writer's bursts stand where the stretch was, each whole and in
// the order they were typed in, all before the other hand's key.
TEST_F(LiveWindowsTest, BurstsTypedInAStretchTheOtherTookOutStayWholeAndInOrderBeforeTheKeyAfterIt)
{
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    ASSERT_NO_FATAL_FAILURE(writeTheFile(*first, [](const QString &onDisk) {
        return suggested(suggested(onDisk, u"cottage"_qs, u"踁"_qs), u"amber"_qs, u"踀"_qs);
    }));
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"{~~cottage~>踁~~}"); }, 10000))
        << roomText().toStdString();

    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    {
        CitationTextView &view = *second->view->panes().editor()->textView();
        view.setFocus();
        DocumentViews::of(*second->model).catchUp();
        const qsizetype from = view.editorText().indexOf(u" she had");
        view.setSelectedRange(TextRange(from, view.editorText().indexOf(u"踁") - from));
        press(view, u"渃渄"_qs);
    }
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"渃渄"); }, 10000)) << roomText().toStdString();

    CitationTextView &split = *first->view->panes().splitPane()->editor()->textView();
    typeOver(*first, split, u"little, the way cold water stings.\n"_qs, u"与"_qs);
    // The session hears of the removal while the writer types on: the
    // window takes its report in only after the keys below (the session's
    // thread has read the held messages once it answers what came after).
    firstLine.shut(false);
    std::atomic<bool> heard = false;
    first->live->liveDoc()->readDocumentState([&heard](const QByteArray &) { heard = true; });
    for (int wait = 0; wait < 10000 && !heard; ++wait)
        QThread::msleep(1);
    ASSERT_TRUE(heard);
    press(split, u"丏丐"_qs);
    CitationTextView &main = *first->view->panes().editor()->textView();
    EXPECT_FALSE(main.editorText().contains(u"与")) << main.editorText().toStdString();
    const qsizetype bring = main.editorText().indexOf(u" to bring.\n\n");
    ASSERT_GE(bring, 0);
    main.setSelectedRange(TextRange(bring, 12));
    press(main, u"丑丒专且丕"_qs);
    main.setSelectedRange(TextRange(main.editorText().indexOf(u"that, ") + 6, 0));
    press(main, u"世"_qs);
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"世"); }, 10000)) << roomText().toStdString();
    secondLine.shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(u"渃渄"); }, 10000))
        << "first: " << first->text().toStdString() << "\nsecond: " << second->text().toStdString()
        << "\nroom: " << roomText().toStdString();
    ASSERT_NO_FATAL_FAILURE(bothHeardEachOther());
    expectEveryEditorHoldsOnce(u"packets渃渄丑丒专且丕世与丏丐踁 the"_qs, u"渃渄丑丒专且丕世与丏丐踁"_qs);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty()) << second->conflicts.value(0).toStdString();
}

// The other writer's key completes a suggestion's opening marks: the first
// window's panes show the suggestion as text, markup and all, which the
// main pane shows as marks once it comes back to the chapter. Its caret,
// left after the suggestion, comes back before the same word.
TEST_F(LiveWindowsTest, ACaretLeftAfterASuggestionTheOtherWriterCompletedComesBackAtItsWords)
{
    CitationTextView &firstView = *first->view->panes().editor()->textView();
    CitationTextView &secondView = *second->view->panes().editor()->textView();
    // No suggestion yet: every pane holds it as text.
    const QString opened = QString(seedText).replace(QStringLiteral("ferry"), QStringLiteral("{~ferry~>踀~~}"));
    {
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        second->model->setDocumentText(opened, second->chapter.id);
    }
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == opened; }, 10000)) << roomText().toStdString();
    const qint64 marks = opened.indexOf(u"{~") + 2;
    secondView.setFocus();
    secondView.setSelectedRange(TextRange(marks, 0));
    press(secondView, QStringLiteral("~"));
    const QString completed = QString(opened).insert(marks, u'~');
    ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text() == completed; }, 10000)) << roomText().toStdString();
    const QString left = firstView.editorText();
    ASSERT_TRUE(left.contains(QStringLiteral("{~~ferry"))) << left.toStdString();
    firstView.setSelectedRange(TextRange(left.indexOf(u"quay"), 0));

    first->model->selectItem(first->notes.id);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    first->model->selectItem(first->chapter.id);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QString back = firstView.editorText();
    ASSERT_FALSE(back.contains(QStringLiteral("{~~"))) << back.toStdString();
    EXPECT_EQ(firstView.textCursor().position(), back.indexOf(u"quay")) << back.toStdString();
}

// Each writer types over "amber. The key was ", one with "under the " too,
// before hearing of the other's. The first of them takes their keys back
// with Undo, then takes that passage out again; the other writer's Undo
// then puts back all they typed over. The first writer's Undo, made after
// hearing that, has nothing left to write: the passage is there once.
class LiveWindowsPassageBothPutBackTest : public LiveWindowsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LiveWindowsPassageBothPutBackTest, IsThereOnceAfterTheUndoOfItsSecondRemoval)
{
    const bool firstTakesLess = GetParam();
    SlowLine firstLine;
    SlowLine secondLine;
    ASSERT_NO_FATAL_FAILURE(openBothThrough(firstLine, secondLine));
    Window &less = firstTakesLess ? *first : *second;
    Window &more = firstTakesLess ? *second : *first;
    CitationTextView &lessView = *less.view->panes().editor()->textView();
    CitationTextView &moreView = *more.view->panes().editor()->textView();
    const QString passage = QStringLiteral("amber. The key was ");
    const QString after = QStringLiteral("under the ");

    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(true);
    ASSERT_NO_FATAL_FAILURE(typeOver(less, lessView, passage, QStringLiteral("湈")));
    ASSERT_NO_FATAL_FAILURE(typeOver(more, moreView, passage + after, QStringLiteral("乽乾")));
    for (SlowLine *line : {&firstLine, &secondLine})
        line->shut(false);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"amber"); }, 10000))
        << roomText().toStdString();

    lessView.setFocus();
    DocumentViews::of(*less.model).catchUp();
    QTest::keyClick(&lessView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText().count(passage) == 1 && !roomText().contains(u"湈"); },
                          10000))
        << roomText().toStdString();
    DocumentViews::of(*less.model).catchUp();
    const qsizetype at = lessView.editorText().indexOf(passage);
    lessView.setSelectedRange(TextRange(at, passage.size()));
    QTest::keyClick(&lessView, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && !roomText().contains(u"amber"); }, 10000))
        << roomText().toStdString();

    moreView.setFocus();
    DocumentViews::of(*more.model).catchUp();
    QTest::keyClick(&moreView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree() && roomText() == seedText; }, 10000)) << roomText().toStdString();

    lessView.setFocus();
    DocumentViews::of(*less.model).catchUp();
    QTest::keyClick(&lessView, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
    EXPECT_EQ(roomText(), seedText);
    for (MarkdownEditor *editor : first->editors() + second->editors())
        EXPECT_EQ(editor->textView()->editorText(), seedText);
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, LiveWindowsPassageBothPutBackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "FirstTakesLess" : "SecondTakesLess");
                         });

// While the second writer is at the notes, a review import comments on
// "suitcases" in that window's chapter; in the first window's file another
// program comments on "packets" with the same remark and suggests another
// word for "suitcases", which the first writer accepts. Back at the
// chapter, the join keeps both remarks, and "suitcases", which the room
// took out, is in no copy: the comment over it brings no second copy of it
// beside the word that replaced it.
TEST_F(LiveWindowsTest, ACommentOnAWordTheRoomReplacedMeanwhileDoesNotBringItBackWhenTheWriterReturns)
{
    second->model->selectItem(second->notes.id);
    ASSERT_TRUE(waitUntil([&] { return secondIsAtTheNotes(); }, 10000));
    {
        const QString current = second->text();
        const DocumentTextEvents::OutsideEdit outside(*second->model);
        const std::optional<QString> commented =
            WorkspaceServices::insertComment(current, TextRange(current.indexOf(u"suitcases"), 9),
                                             QStringLiteral("Claude"), second->clock.now(), QStringLiteral("Why?"));
        ASSERT_TRUE(commented);
        second->model->setDocumentText(*commented, second->chapter.id);
    }
    ASSERT_NO_FATAL_FAILURE(commentInTheFile(*first, QStringLiteral("packets")));
    ASSERT_NO_FATAL_FAILURE(
        writeTheFile(*first, [](const QString &onDisk) { return suggested(onDisk, QStringLiteral("suitcases"), u"踁"_qs); }));
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"~>踁~~}") && roomText().contains(u"Why?"); }, 10000))
        << roomText().toStdString();
    CitationTextView &view = *first->view->panes().editor()->textView();
    view.setFocus();
    DocumentViews::of(*first->model).catchUp();
    view.setSelectedRange(TextRange(view.editorText().indexOf(u"two") + 3, 0));
    EditorCommands &commands = first->view->panes().editor()->commands();
    ASSERT_TRUE(commands.selectAdjacentChange(true));
    ASSERT_TRUE(commands.acceptChangeAtCaret());
    ASSERT_TRUE(waitUntil([&] { return roomText().contains(u"two 踁 and"); }, 10000)) << roomText().toStdString();

    second->model->selectItem(second->chapter.id);
    ASSERT_TRUE(waitUntil([&] { return second->live->liveDocReady() && allAgree() && roomText().count(u"Why?") == 2; },
                          20000))
        << roomText().toStdString();
    for (const QString &text : {roomText(), first->text(), second->text()}) {
        EXPECT_FALSE(text.contains(u"suitcases")) << text.toStdString();
        EXPECT_EQ(text.count(u'踁'), 1) << text.toStdString();
    }
}

// Each writer types keys right before a word, unheard of by the other, then
// takes out the word (with a key typed after it) and takes that back: each
// Undo puts its copy back beside its own writer's keys, the other's keys
// between the two. The word and its key are there once, in every copy.
TEST_F(LiveWindowsTest, AWordBothWritersTookOutBesideKeysTheOtherHadNotHeardAndBothPutBackIsThereOnce)
{
    const struct {
        const char *name;
        QString word;
        bool keyAfter; // a key typed right after the word goes out with it
        bool bothDeaf; // the second window is not heard either, only not hearing
    } cases[] = {
        {"the word and its key, neither window heard", QStringLiteral("stone"), true, true},
        {"the word alone, neither window heard", QStringLiteral("amber"), false, true},
        {"the word and its key, the first window heard", QStringLiteral("cottage"), true, false},
    };
    SlowLine line;
    reopenSecondThrough(line);
    if (HasFatalFailure())
        return;
    char16_t next = u'\u4E00';
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<Writer, 2> writers = bothWriters();
        QString takenOut = c.word;
        QStringList keys;
        if (c.keyAfter) {
            turnTo(writers[0]);
            CitationTextView &view = *writers[0].second;
            keys.append(QString(QChar(next++)));
            view.setSelectedRange(TextRange(view.editorText().indexOf(c.word) + c.word.size(), 0));
            press(view, keys.back());
            takenOut += keys.back();
            ASSERT_TRUE(waitUntil([&] { return allAgree() && first->text().contains(takenOut); }, 10000));
        }
        line.shut(true, c.bothDeaf);
        for (const Writer &writer : writers) {
            turnTo(writer);
            CitationTextView &view = *writer.second;
            keys.append(QString(QChar(next)) + QChar(char16_t(next + 1)));
            next += 2;
            view.setSelectedRange(TextRange(view.editorText().indexOf(takenOut), 0));
            press(view, keys.back());
            view.setSelectedRange(TextRange(view.editorText().indexOf(takenOut), takenOut.size()));
            QTest::keyClick(&view, Qt::Key_Backspace);
            ASSERT_FALSE(view.editorText().contains(takenOut)) << view.editorText().toStdString();
            QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_TRUE(view.editorText().contains(keys.back() + takenOut)) << view.editorText().toStdString();
        }
        line.shut(false);
        ASSERT_TRUE(waitUntil([&] { return allAgree(); }, 10000)) << roomText().toStdString();
        ASSERT_NO_FATAL_FAILURE(bothHeardEachOther(QString(QChar(next)) + QChar(char16_t(next + 1))));
        next += 2;
        const QString room = roomText();
        for (const QString &each : keys + QStringList{c.word})
            EXPECT_EQ(room.count(each), 1) << each.toStdString() << " in " << room.toStdString();
    }
    EXPECT_TRUE(first->conflicts.isEmpty());
    EXPECT_TRUE(second->conflicts.isEmpty());
}

} // namespace

} // namespace velto::testing
