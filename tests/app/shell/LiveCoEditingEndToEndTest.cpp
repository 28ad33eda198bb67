// Two writers in the real program, each on a desktop and with a home of its
// own, co-edit one chapter of a cloud project on the cloud test server: the
// sample is published, both open its share link, and both type into the
// chapter at once, real keys through the X test extension, one at its start
// and one at its end. At the end both working copies and the server hold the
// same text, with every typed key in it once. The same for an end-to-end
// encrypted project, and with the server away for 20 s in the middle of the
// typing (it goes on offline and meets again when the server is back).
// Each writer types about 1,800 keys in some 40 s.
#include "tests/app/shell/support/CloudWriter.h"
#include "tests/app/shell/support/DesktopSession.h"
#include "tests/app/shell/support/ShellTestSupport.h"
#include "tests/app/support/WorkDeadline.h"
#include "tests/cloud/support/CloudTestServer.h"
#include "tests/QStringPrinting.h"

#include "VeltoCore/cloud/SecretStore.h"
#include "VeltoCore/cloud/ServerAPI.h"
#include "VeltoCore/cloud/ServerProjectPublisher.h"
#include "VeltoCore/live/E2EE.h"
#include "app/model/storage/TypingJournal.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iostream>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

namespace velto::testing {
namespace {


// How many of a writer's keys a text holds beyond those of `start`: the
// writers' alphabets share no character.
qsizetype keysIn(const QString &text, const QString &start, const QString &keys)
{
    qsizetype count = 0;
    for (const QChar c : text)
        count += keys.contains(c);
    for (const QChar c : start)
        count -= keys.contains(c);
    return count;
}

// What was seen of one writer while the keys went in and were taken in:
// the most of its keys its own document held at one time (sampled), and
// every other window that had its display's keyboard meanwhile. Tells keys
// that never reached the program (the keyboard was elsewhere, or its own
// document never held them) apart from keys its document held and lost.
// Counted, not read in order: the editor closes a pair ("$" for "$") ahead
// of the caret until the closing key is typed over it.
//
// The window manager gives the keyboard to a window of its own when it
// focuses no window, and on a starved desktop it was seen holding it there
// for 2 s while a writer typed: the keys typed meanwhile reach no program. So the keys go out in
// chunks, each only once the keyboard is back on the program's window, and
// the keys of a chunk during which the window manager was seen holding the
// keyboard are not counted against the program: the text may lack them
// (never hold more), and everything else is counted as before. A key the
// program held and lost afterwards still fails, in any chunk.
struct TypingWatch {
    TypingWatch() = default;
    TypingWatch(QString typed, QString startText) : keys(std::move(typed)), start(std::move(startText)) {}

    QString keys;
    QString start;
    qsizetype mostHeld = 0;
    QStringList otherFocus;
    QMap<QString, QString> focusedWindows;
    // The window manager's own window (decimal, as xdotool names windows).
    QString managerWindow;
    // Whether the window manager held the keyboard since the chunk began
    // (set here and by the writer's typist, which runs on a thread of its
    // own).
    std::shared_ptr<std::atomic<bool>> managerHeldKeyboard = std::make_shared<std::atomic<bool>>(false);
    // The chunks of keys typed while it did: [from, to).
    QList<std::pair<qsizetype, qsizetype>> uncounted;

    void findManagerWindow(const Writer &writer)
    {
        static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
        const QRegularExpressionMatch id =
            hex.match(writer.session.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                          .value_or(QString()));
        if (id.hasMatch())
            managerWindow = QString::number(id.captured().toULongLong(nullptr, 16));
    }

    // The keys not counted against the program.
    QString uncountedKeys() const
    {
        QString all;
        for (const auto &[from, to] : uncounted)
            all += keys.mid(from, to - from);
        return all;
    }
    bool counted(qsizetype from, qsizetype to) const
    {
        return std::none_of(uncounted.cbegin(), uncounted.cend(),
                            [&](const auto &chunk) { return chunk.first < to && from < chunk.second; });
    }

    void sample(const Writer &writer, qint64 elapsedMs)
    {
        mostHeld = std::max(mostHeld, keysIn(writer.heldText(), start, keys));
        lookAtKeyboard(writer, elapsedMs);
    }
    // Whether the keyboard is on the writer's window; where it is noted
    // when it is not.
    bool lookAtKeyboard(const Writer &writer, qint64 elapsedMs)
    {
        const std::optional<QString> focus = writer.session.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        const QString focused = focus ? focus->trimmed() : QStringLiteral("none");
        if (!writer.window || focused == *writer.window)
            return true;
        if (!managerWindow.isEmpty() && focused == managerWindow)
            *managerHeldKeyboard = true;
        if (otherFocus.size() < 20)
            otherFocus.append(QStringLiteral("%1 at %2 s").arg(focused).arg(double(elapsedMs) / 1000.0, 0, 'f', 1));
        // Which window it is, asked once while it still exists, and what
        // else was on the screen then.
        bool ok = false;
        if (!focusedWindows.contains(focused) && focusedWindows.size() < 5 && focused.toULong(&ok) && ok) {
            focusedWindows.insert(focused, QStringLiteral("0x%1: ").arg(focused.toULong(), 0, 16)
                                               + writer.session.describeWindow(focused));
            if (screen.isEmpty())
                screen = writer.session.windowTree();
        }
        return false;
    }
    QString screen;
    // Why an agreed text does not hold the keys once each, as far as it can
    // be told.
    std::string diagnosis(const QString &agreed) const
    {
        const qsizetype held = keysIn(agreed, start, keys);
        const qsizetype spared = uncountedKeys().size();
        // A pair the editor closed ahead of the caret counts one more.
        const bool lostHeld = mostHeld > held + 1;
        if (held == keys.size() || (held <= keys.size() && held >= keys.size() - spared && !lostHeld))
            return {};
        QString why = QStringLiteral("the agreed text holds %1 of the %2 keys typed (%4 typed while the window "
                                     "manager held the keyboard); the writer's own document held %3 at most")
                          .arg(held)
                          .arg(keys.size())
                          .arg(mostHeld)
                          .arg(spared);
        if (held > keys.size())
            why += QStringLiteral(": keys came twice");
        else if (lostHeld)
            why += QStringLiteral(": keys it held were lost afterwards");
        else
            why += QStringLiteral(": the missing keys never came to its document (as far as seen every tenth of a "
                                  "second)");
        if (!otherFocus.isEmpty())
            why += QStringLiteral("; the keyboard was elsewhere: ") + otherFocus.join(QStringLiteral(", "));
        for (auto window = focusedWindows.cbegin(); window != focusedWindows.cend(); ++window)
            why += QStringLiteral("\nwindow %1 is %2").arg(window.key(), window.value());
        if (!screen.isEmpty())
            why += QStringLiteral("\nthe screen then:\n") + screen;
        return why.toStdString();
    }
};

// Keys of one writer, none of the other's and none of the sample chapter's
// opening: each key's count tells whether it arrived once.
QString keysOf(const QString &alphabet, int count)
{
    QString keys;
    for (int i = 0; i < count; ++i)
        keys += alphabet.at(i % alphabet.size());
    return keys;
}

class LiveCoEditingEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::optional<QString> missing = DesktopSession::missingTool())
            GTEST_SKIP() << missing->toStdString();
        ensureGuiApplication();
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        ASSERT_TRUE(first.session.start(QSize(1366, 768))) << first.session.failure().toStdString();
        ASSERT_TRUE(second.session.start(QSize(1366, 768))) << second.session.failure().toStdString();
    }

    void TearDown() override
    {
        if (HasFailure()) {
            if (qEnvironmentVariableIsSet("VELTO_E2E_SHOTS")) {
                const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
                first.session.saveScreenshot(qEnvironmentVariable("VELTO_E2E_SHOTS") + u'/' + name + "-first.png");
                second.session.saveScreenshot(qEnvironmentVariable("VELTO_E2E_SHOTS") + u'/' + name + "-second.png");
            }
            for (const QJsonValue &entry : server.log()) {
                if (entry.toObject().value("method") == "UPGRADE")
                    std::cerr << "upgrade " << entry.toObject().value("path").toString().toStdString() << " "
                              << entry.toObject().value("query").toString().left(60).toStdString() << std::endl;
            }
            for (Writer *writer : {&first, &second}) {
                std::cerr << "The program's output on " << writer->session.display().toStdString() << ":\n"
                          << writer->session.programOutput().toStdString() << std::endl;
                // An X server starved of time drops input it cannot queue,
                // and says so here.
                std::cerr << "The X server's log:\n" << writer->session.serverLog().right(4000).toStdString() << std::endl;
                std::cerr << "The window manager's log:\n" << writer->session.windowManagerLog().right(6000).toStdString()
                          << std::endl;
            }
        }
    }

    // The sample goes up as a cloud project, opened once by the first
    // writer's program first; its share link, for any writer.
    std::optional<ServerProjectLink> publishSample(bool encrypted)
    {
        return publishSampleProject(first, temp.path(), server.baseURL(), encrypted);
    }

    // The writer opens the share link; the window of the working copy shows
    // the first chapter. `extra`: more of the program's environment.
    bool join(Writer &writer, const ServerProjectLink &link, const QProcessEnvironment &extra = QProcessEnvironment())
    {
        return joinProject(writer, link, extra);
    }

    // Both writers open the share link, and their windows agree on the
    // chapter (its file takes its title's name in each) before they type.
    bool joinBoth(const ServerProjectLink &link)
    {
        if (!join(first, link))
            return false;
        if (!join(second, link))
            return false;
        return cloudtest::waitUntil([&] { return first.chapterPath() == second.chapterPath(); }, 30000)
            && cloudtest::waitUntil([&] { return first.chapterText() == second.chapterText(); }, 30000);
    }

    // Types both writers' keys at once: the first at the chapter's start,
    // the second at its end, each in chunks (TypingWatch) by a typist of its
    // own. `midway` runs while they type.
    bool typeTogether(const QString &firstKeys, const QString &secondKeys, const std::function<void()> &midway = {})
    {
        firstWatch = TypingWatch(firstKeys, first.chapterText());
        secondWatch = TypingWatch(secondKeys, second.chapterText());
        firstWatch.findManagerWindow(first);
        secondWatch.findManagerWindow(second);
        if (!first.session.pressKeys(*first.window, QStringLiteral("ctrl+Home"))
            || !second.session.pressKeys(*second.window, QStringLiteral("ctrl+End")))
            return false;
        typing.start();
        std::array<Typist, 2> typists{Typist(first, firstWatch), Typist(second, secondWatch)};
        for (Typist &typist : typists)
            typist.thread = std::thread([&typist] { typist.typeAll(); });
        const auto stop = [&] {
            for (Typist &typist : typists) {
                typist.stop = true;
                typist.thread.join();
            }
        };
        if (midway)
            midway();
        // What the programs hold is looked at while the keys go in; the
        // look decides nothing, it only tells a failure's cause.
        WorkDeadline deadline(120000);
        while (!std::all_of(typists.cbegin(), typists.cend(), [](const Typist &typist) { return typist.done.load(); })) {
            if (deadline.hasExpired()) {
                stop();
                return false;
            }
            firstWatch.sample(first, typing.elapsed());
            secondWatch.sample(second, typing.elapsed());
            QThread::msleep(100);
        }
        stop();
        if (std::any_of(typists.cbegin(), typists.cend(), [](const Typist &typist) { return typist.failed.load(); }))
            return false;
        std::cerr << "typed for " << typing.elapsed() / 1000.0 << " s" << std::endl;
        return true;
    }

    // Types one writer's keys, a chunk at a time, each once the keyboard is
    // on its window: when it is not, it is given back as a writer would, by
    // activating the window, once it has not come back by itself for 2 s.
    // Its own processes only, waited for on the wall clock: it runs beside
    // the test's thread.
    struct Typist {
        Typist(Writer &w, TypingWatch &t)
            : display(w.session.display()), window(*w.window), watch(&t), session(&w.session)
        {
        }

        void typeAll()
        {
            for (qsizetype from = 0; from < watch->keys.size() && !stop; from += chunkKeys) {
                QElapsedTimer away;
                while (!stop && !keyboardHere()) {
                    if (!away.isValid())
                        away.start();
                    if (away.hasExpired(2000)) {
                        std::cerr << "the keyboard of " << display.toStdString() << " is given back to the program's window"
                                  << std::endl;
                        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
                        away.invalidate();
                    }
                    QThread::msleep(50);
                }
                *watch->managerHeldKeyboard = false;
                // What the window manager decided about the focus from
                // here on tells why it took the keyboard, if it does.
                const qsizetype managerLogFrom = session->windowManagerLog().size();
                const QString chunk = watch->keys.mid(from, chunkKeys);
                if (!xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(typingDelayMs),
                              QStringLiteral("--"), chunk})) {
                    failed = true;
                    break;
                }
                // Its keys were all taken in by the X server when it ended.
                keyboardHere();
                if (*watch->managerHeldKeyboard) {
                    watch->uncounted.append({from, from + chunk.size()});
                    std::cerr << "the window manager held the keyboard of " << display.toStdString() << " while keys "
                              << from << " to " << from + chunk.size() << " went out; they are not counted; its focus "
                              << "log meanwhile:\n"
                              << session->windowManagerLog().mid(managerLogFrom).right(4000).toStdString() << std::endl;
                }
            }
            done = true;
        }

        bool keyboardHere()
        {
            const QString focused = xdotool({QStringLiteral("getwindowfocus")}).value_or(QString()).trimmed();
            if (!watch->managerWindow.isEmpty() && focused == watch->managerWindow)
                *watch->managerHeldKeyboard = true;
            return focused == window;
        }

        std::optional<QString> xdotool(const QStringList &arguments) const
        {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DISPLAY"), display);
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral("xdotool"), arguments);
            if (!process.waitForFinished(120000)) {
                process.kill();
                process.waitForFinished();
                return std::nullopt;
            }
            if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
                return std::nullopt;
            return QString::fromLocal8Bit(process.readAllStandardOutput());
        }

        const QString display;
        const QString window;
        TypingWatch *watch;
        const DesktopSession *session;
        std::thread thread;
        std::atomic<bool> stop = false;
        std::atomic<bool> done = false;
        std::atomic<bool> failed = false;
    };
    static constexpr qsizetype chunkKeys = 200;

    // Waits `ms` while the keys go in, looking at both writers as the
    // typists' loop does: what happens midway (the server stopped) is seen
    // when it happens, not only after.
    void watchFor(int ms)
    {
        QElapsedTimer waited;
        waited.start();
        while (!waited.hasExpired(ms)) {
            firstWatch.sample(first, typing.elapsed());
            secondWatch.sample(second, typing.elapsed());
            cloudtest::waitUntil([] { return false; }, int(std::clamp<qint64>(ms - waited.elapsed(), 0, 100)));
        }
    }

    // Waits until the three copies of the chapter (both working copies and
    // the server's) are one text, `complete`: while any of them still changes,
    // and for 30 s after the last change, counted in the time the programs
    // and the server were not held back (WorkDeadline.h), three minutes in
    // all at most. A sanitizer build starved of time on a loaded machine
    // takes in the keys queued for it long after the typist is done
    // (hundreds of them, measured), and a program started again there meets
    // the room long after its window shows. A lost key changes nothing
    // more, so it still fails, 30 s after the copies came to rest.
    bool waitForOneText(const std::function<bool(const QString &)> &complete,
                        const std::function<QString()> &serverText)
    {
        const auto copies = [&] { return std::array<QString, 3>{first.chapterText(), second.chapterText(), serverText()}; };
        std::array<QString, 3> seen = copies();
        WorkDeadline sinceChange(30000);
        QElapsedTimer sinceSample;
        sinceSample.start();
        bool met = false;
        cloudtest::waitUntil(
            [&] {
                const std::array<QString, 3> now = copies();
                met = now[1] == now[0] && now[2] == now[0] && complete(now[0]);
                if (now != seen) {
                    seen = now;
                    sinceChange.restart();
                }
                if (sinceSample.hasExpired(100)) {
                    firstWatch.sample(first, typing.elapsed());
                    secondWatch.sample(second, typing.elapsed());
                    sinceSample.restart();
                }
                return met || sinceChange.hasExpired();
            },
            180000);
        return met;
    }

    // Both working copies and the server hold one text, with every key once
    // (but those typed while the window manager held the keyboard, which it
    // may lack).
    void expectOneText(const QString &start, const QString &firstKeys, const QString &secondKeys,
                       const std::function<QString()> &serverText)
    {
        const qsizetype wanted = start.size() + firstKeys.size() + secondKeys.size();
        const QString uncounted = firstWatch.uncountedKeys() + secondWatch.uncountedKeys();
        // Without a size to wait for, the copies are waited for until they
        // rest.
        const bool met = waitForOneText(
            [&](const QString &text) { return uncounted.isEmpty() && text.size() == wanted; }, serverText);
        const QString text = first.chapterText();
        const bool agreed = second.chapterText() == text && serverText() == text;
        EXPECT_TRUE(met || (!uncounted.isEmpty() && agreed && text.size() <= wanted
                            && text.size() >= wanted - uncounted.size()))
            << "first: " << text.size() << " second: " << second.chapterText().size() << " server: " << serverText().size()
            << " wanted: " << wanted << " (" << uncounted.size() << " not counted)";
        for (const auto &[name, watch] : {std::pair{"first", &firstWatch}, std::pair{"second", &secondWatch}}) {
            if (const std::string why = watch->diagnosis(text); !why.empty())
                ADD_FAILURE() << "The " << name << " writer's keys: " << why;
        }
        for (const QString &keys : {firstKeys, secondKeys}) {
            for (const QChar key : QSet<QChar>(keys.cbegin(), keys.cend())) {
                const qsizetype typed = start.count(key) + keys.count(key);
                if (uncounted.isEmpty()) {
                    EXPECT_EQ(text.count(key), typed) << "key " << qPrintable(QString(key));
                } else {
                    EXPECT_LE(text.count(key), typed) << "key " << qPrintable(QString(key));
                    EXPECT_GE(text.count(key), typed - uncounted.count(key)) << "key " << qPrintable(QString(key));
                }
            }
        }
        if (firstWatch.counted(0, 20)) {
            EXPECT_TRUE(text.startsWith(firstKeys.left(20))) << qPrintable(text.left(80));
        }
        if (secondWatch.counted(secondKeys.size() - 20, secondKeys.size())) {
            EXPECT_TRUE(text.endsWith(secondKeys.right(20))) << qPrintable(text.right(80));
        }
    }

    QString storedText(const ServerProjectLink &link)
    {
        return server.get(QStringLiteral("/__test/content?id=") + link.projectID)
            .toObject()
            .value("docs")
            .toObject()
            .value(first.chapterPath())
            .toObject()
            .value("text")
            .toString();
    }

    static constexpr int typingDelayMs = 40;
    QTemporaryDir temp;
    QTemporaryDir state;
    cloudtest::CloudTestServer server{[this] {
        cloudtest::CloudTestServer::Options options = cloudtest::CloudTestServer::Options::ofEdition("community");
        options.stateDir = state.path();
        return options;
    }()};
    Writer first;
    Writer second;
    TypingWatch firstWatch;
    TypingWatch secondWatch;
    // Since the typists started.
    QElapsedTimer typing;
};

TEST_F(LiveCoEditingEndToEndTest, TwoWritersTypeIntoOneChapterAtOnce)
{
    const std::optional<ServerProjectLink> link = publishSample(false);
    ASSERT_TRUE(link);
    ASSERT_TRUE(joinBoth(*link));
    const QString start = first.chapterText();
    ASSERT_FALSE(start.isEmpty()) << [&] {
        QStringList all;
        QDirIterator found(first.session.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (found.hasNext())
            all.append(found.next());
        return all.join(u'\n').toStdString();
    }();
    const QString firstKeys = keysOf(QStringLiteral("0123456789"), 1800);
    const QString secondKeys = keysOf(QStringLiteral("@#$%&+=<>~"), 1800);
    ASSERT_TRUE(typeTogether(firstKeys, secondKeys));
    expectOneText(start, firstKeys, secondKeys, [&] { return storedText(*link); });
}

TEST_F(LiveCoEditingEndToEndTest, TwoWritersTypeIntoOneEncryptedChapterAtOnce)
{
    const std::optional<ServerProjectLink> link = publishSample(true);
    ASSERT_TRUE(link && link->encKey);
    const std::optional<E2EE::Key> key = E2EE::Key::fromFragment(*link->encKey);
    ASSERT_TRUE(key);
    ASSERT_TRUE(joinBoth(*link));
    const QString start = first.chapterText();
    const QString firstKeys = keysOf(QStringLiteral("0123456789"), 1800);
    const QString secondKeys = keysOf(QStringLiteral("@#$%&+=<>~"), 1800);
    ASSERT_TRUE(typeTogether(firstKeys, secondKeys));
    // The server holds the chapter sealed; opened with the key it is the
    // writers' text.
    expectOneText(start, firstKeys, secondKeys, [&] {
        const QString stored = storedText(*link);
        const Result<QString> opened = E2EE::openString(stored, *key);
        return !stored.contains(QStringLiteral("@#$")) && opened ? *opened : QString();
    });
}

// The first writer's window manager takes the keyboard for a moment while
// both type, as it does when it focuses no window: the keys typed meanwhile
// reach no program, and only they may be missing; every other key of both
// writers is in the chapter once.
TEST_F(LiveCoEditingEndToEndTest, OnlyKeysTypedWhileTheWindowManagerHeldTheKeyboardMayBeMissing)
{
    const std::optional<ServerProjectLink> link = publishSample(false);
    ASSERT_TRUE(link);
    ASSERT_TRUE(joinBoth(*link));
    const QString start = first.chapterText();
    const QString firstKeys = keysOf(QStringLiteral("0123456789"), 600);
    const QString secondKeys = keysOf(QStringLiteral("@#$%&+=<>~"), 600);
    ASSERT_TRUE(typeTogether(firstKeys, secondKeys, [&] {
        // In the second chunk: the first one's keys open the text.
        watchFor(6000);
        ASSERT_FALSE(firstWatch.managerWindow.isEmpty());
        ASSERT_TRUE(first.session.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), firstWatch.managerWindow}));
        watchFor(1000);
    }));
    EXPECT_FALSE(firstWatch.uncounted.isEmpty());
    EXPECT_TRUE(secondWatch.uncounted.isEmpty());
    expectOneText(start, firstKeys, secondKeys, [&] { return storedText(*link); });
}

// The keys typed in the moment the server went away were sent and may never
// have reached it, or reached it and not its disk: each program carries its
// document over to the session that opens when the server is back, so they
// reach it then, once, with everything typed while it was away.
TEST_F(LiveCoEditingEndToEndTest, TypingGoesOnWhileTheServerIsAwayForTwentySeconds)
{
    const std::optional<ServerProjectLink> link = publishSample(false);
    ASSERT_TRUE(link);
    ASSERT_TRUE(joinBoth(*link));
    const QString start = first.chapterText();
    const QString firstKeys = keysOf(QStringLiteral("0123456789"), 1800);
    const QString secondKeys = keysOf(QStringLiteral("@#$%&+=<>~"), 1800);
    ASSERT_TRUE(typeTogether(firstKeys, secondKeys, [&] {
        watchFor(5000);
        server.kill();
        watchFor(20000);
        ASSERT_TRUE(server.restart());
    }));
    expectOneText(start, firstKeys, secondKeys, [&] { return storedText(*link); });
}

// One writer's program is killed while both type (it at the chapter's
// start, the other at its end), and started again 4 s later, with no
// argument, while the other types on: it reopens the project
// and its session meets the room, which holds everything the killed
// program had sent. Every key is in the chapter once, in both copies and on
// the server, and nothing was kept aside as a conflict.
TEST_F(LiveCoEditingEndToEndTest, AProgramKilledAndStartedAgainAddsNothingTwice)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
        GTEST_SKIP() << "needs dbus-daemon and gnome-keyring-daemon (scripts/install-deps installs them)";
    Keyring keyring;
    ASSERT_TRUE(keyring.start(first.session));
    // Its login keyring is the writer's own, in the session's home (the
    // daemon writes it once it runs on its own).
    const QString loginKeyring = first.session.home() + QStringLiteral("/XDG_DATA_HOME/keyrings/login.keyring");
    ASSERT_TRUE(cloudtest::waitUntil([&] { return QFileInfo::exists(loginKeyring); }, 15000));
    const std::optional<ServerProjectLink> link = publishSample(false);
    ASSERT_TRUE(link);
    ASSERT_TRUE(join(first, *link, keyring.programEnvironment()));
    ASSERT_TRUE(join(second, *link));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.chapterPath() == second.chapterPath(); }, 30000));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.chapterText() == second.chapterText(); }, 30000));
    const QString start = first.chapterText();
    const QString firstKeys = keysOf(QStringLiteral("0123456789"), 150);
    const QString secondKeys = keysOf(QStringLiteral("@#$%&+=<>~"), 150);
    ASSERT_TRUE(typeTogether(firstKeys, secondKeys));
    // Both copies and the server agree on what was typed, all of it (and a
    // closing "$" the editor added): a moment they agree while keys are
    // still on their way to one program is not what the kill is measured
    // against.
    const auto allTyped = [&](const QString &text) {
        return keysIn(text, start, firstKeys) >= firstKeys.size()
            && keysIn(text, start, secondKeys) >= secondKeys.size();
    };
    ASSERT_TRUE(waitForOneText(allTyped, [&] { return storedText(*link); }))
        << "first: " << first.chapterText().size() << " second: " << second.chapterText().size()
        << " server: " << storedText(*link).size() << " start: " << start.size();
    const QString agreed = first.chapterText();
    const QString conflicts = QFileInfo(first.chapterFile()).dir().filePath(QStringLiteral("../.velto-conflicts"));

    // The first writer typed at the chapter's start, the second at its end.
    first.session.program().kill();
    ASSERT_TRUE(first.session.program().waitForFinished(10000));
    QElapsedTimer sinceKill;
    sinceKill.start();
    // The second writer goes on at the chapter's end.
    const QString moreKeys = keysOf(QStringLiteral("abcdefghij"), 60);
    ASSERT_TRUE(second.session.typeInto(*second.window, moreKeys.left(30)));
    cloudtest::waitUntil([] { return false; }, int(std::max<qint64>(0, 4000 - sinceKill.elapsed())));
    ASSERT_TRUE(first.session.startProgram(QStringLiteral(VELTO_BINARY), {}, keyring.programEnvironment()));
    ASSERT_TRUE(second.session.typeInto(*second.window, moreKeys.mid(30)));
    first.window = first.session.waitForWindow(QStringLiteral("^The Dark Light"), 60000);
    ASSERT_TRUE(first.window);

    // Everything once: what both had agreed, and what the second typed on
    // (where its caret was).
    const qsizetype wanted = agreed.size() + moreKeys.size();
    const bool metAgain =
        waitForOneText([&](const QString &text) { return text.size() == wanted; }, [&] { return storedText(*link); });
    const QString text = first.chapterText();
    EXPECT_TRUE(metAgain) << "first: " << first.chapterText().size() << " second: " << second.chapterText().size()
                          << " server: " << storedText(*link).size() << " wanted: " << wanted;
    for (const QChar key : QSet<QChar>(moreKeys.cbegin(), moreKeys.cend()))
        EXPECT_EQ(text.count(key), agreed.count(key) + moreKeys.count(key)) << "key " << qPrintable(QString(key));
    EXPECT_TRUE(text.contains(moreKeys)) << qPrintable(text.right(90));
    EXPECT_EQ(text.count(start.left(40)), 1) << qPrintable(text.left(120));
    EXPECT_TRUE(QDir(conflicts).isEmpty()) << qPrintable(QDir(conflicts).entryList(QDir::Files).join(u' '));
}

// The first writer splits the window, turns the binder (and the left pane)
// to The Lighthouse and types on in the chapter, still in the right pane,
// while the other writer types at its start. The chapter is not the
// window's live document then: it goes by the ordinary sync, whose merges
// of the other writer's words with the unsent ones keep both, and no alert
// about a conflict copy takes the keyboard (the keys typed into one were
// lost, and its button went with the next space).
TEST_F(LiveCoEditingEndToEndTest, AChapterTypedInTheOtherPaneKeepsEveryWordOfBoth)
{
    const std::optional<ServerProjectLink> link = publishSample(false);
    ASSERT_TRUE(link);
    ASSERT_TRUE(joinBoth(*link));
    const QString conflicts = QFileInfo(first.chapterFile()).dir().filePath(QStringLiteral("../.velto-conflicts"));
    ASSERT_TRUE(first.session.pressKeys(*first.window, QStringLiteral("ctrl+alt+backslash")));
    first.session.waitForQuiet();
    ASSERT_TRUE(first.session.pressKeys(*first.window, QStringLiteral("ctrl+Next")));
    first.session.waitForQuiet();
    // The right pane's text, at the chapter's end.
    ASSERT_TRUE(first.session.clickAt(*first.window, QPoint(780, 300)));
    ASSERT_TRUE(first.session.pressKeys(*first.window, QStringLiteral("ctrl+End")));
    ASSERT_TRUE(second.session.pressKeys(*second.window, QStringLiteral("ctrl+Home")));
    QStringList firstWords;
    QStringList secondWords;
    for (int i = 0; i < 25; ++i) {
        firstWords << QStringLiteral("pane%1a").arg(i, 2, 10, QChar(u'0'));
        secondWords << QStringLiteral("other%1b").arg(i, 2, 10, QChar(u'0'));
    }
    std::array<QProcess, 2> typists;
    for (const auto &[typist, writer, words] :
         {std::tuple{&typists[0], &first, firstWords}, std::tuple{&typists[1], &second, secondWords}}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), writer->session.display());
        typist->setProcessEnvironment(environment);
        typist->start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                  QString::number(typingDelayMs), QStringLiteral("--"),
                                                  words.join(u' ') + u' '});
    }
    for (QProcess &typist : typists)
        ASSERT_TRUE(typist.waitForFinished(90000));
    const auto holdsAll = [&](const QString &text) {
        return std::all_of(firstWords.cbegin(), firstWords.cend(), [&](const QString &w) { return text.count(w) == 1; })
            && std::all_of(secondWords.cbegin(), secondWords.cend(), [&](const QString &w) { return text.count(w) == 1; });
    };
    QString text;
    const bool met = cloudtest::waitUntil(
        [&] {
            text = first.chapterText();
            return holdsAll(text) && second.chapterText() == text && storedText(*link) == text;
        },
        60000);
    EXPECT_TRUE(met) << qPrintable(first.chapterText() + QStringLiteral("\n|\n") + storedText(*link));
    EXPECT_TRUE(text.contains(firstWords.join(u' '))) << qPrintable(text);
    EXPECT_TRUE(text.contains(secondWords.join(u' '))) << qPrintable(text);
    EXPECT_TRUE(QDir(conflicts).isEmpty()) << qPrintable(QDir(conflicts).entryList(QDir::Files).join(u' '));
}

// A third program opens the project's View link: it follows the chapter as
// the other writer types, and what its writer types there reaches neither
// the server nor the other writer's copy (its editor takes no keys).
TEST_F(LiveCoEditingEndToEndTest, AViewLinkFollowsTheChapterAndChangesNothing)
{
    const std::optional<ServerProjectLink> link = publishSample(false);
    ASSERT_TRUE(link);
    ASSERT_TRUE(join(first, *link));
    ServerAPI api(*link, std::nullopt, ServerAPI::newClientID(), ServerAPI::defaultSession());
    const ServerOutcome<ServerMeta> meta = api.meta().wait();
    ASSERT_TRUE(meta && meta.value().tokens && meta.value().tokens->view);
    const ServerProjectLink viewLink = link->withKey(*meta.value().tokens->view);
    ASSERT_TRUE(join(second, viewLink));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.chapterPath() == second.chapterPath(); }, 30000));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.chapterText() == second.chapterText(); }, 30000));
    const QString start = first.chapterText();

    ASSERT_TRUE(second.session.pressKeys(*second.window, QStringLiteral("ctrl+End")));
    ASSERT_TRUE(second.session.typeInto(*second.window, QStringLiteral("VIEWERWORDS")));
    ASSERT_TRUE(first.session.pressKeys(*first.window, QStringLiteral("ctrl+End")));
    ASSERT_TRUE(first.session.typeInto(*first.window, QStringLiteral("ownerwords")));
    const QString wanted = start + QStringLiteral("ownerwords");
    const bool met = cloudtest::waitUntil(
        [&] { return first.chapterText() == wanted && second.chapterText() == wanted && storedText(*link) == wanted; },
        30000);
    EXPECT_TRUE(met) << qPrintable(first.chapterText().right(40) + u'|' + second.chapterText().right(40) + u'|'
                                   + storedText(*link).right(40));
    // Given time to arrive, the viewer's keys are nowhere.
    cloudtest::waitUntil([] { return false; }, 2000);
    for (const QString &text : {first.chapterText(), second.chapterText(), storedText(*link)})
        EXPECT_FALSE(text.contains(QStringLiteral("VIEWER")));
}

} // namespace
} // namespace velto::testing
