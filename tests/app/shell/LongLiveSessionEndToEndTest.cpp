// A long live session in two real programs, on demand: two writers of one
// cloud project, each on a desktop of its own, type numbered words at one
// spot (the end of the first chapter) for as long as VELTO_LIVE_SESSION_MS
// says, while velto-mcp comments on and suggests edits to that chapter in
// one working copy or the other, and each program is killed once (SIGKILL)
// and started again while the other writer types on. Afterwards every word
// is counted in every copy (the server, both files, both programs'
// documents as their typing journals hold them, and both windows' text
// through the clipboard): once, whole, in its writer's order, all copies
// alike, no conflict copy. A table of the counts is printed.
//
// Ten minutes, as a writer checks it:
//     VELTO_LIVE_SESSION_MS=600000 build/asan/tests/test_app_shell
//         --gtest_filter=LongLiveSessionEndToEndTest.*
// VELTO_LIVE_SESSION_SEED (1 unless set) fixes the words' timing, the
// assistant's targets and the moments of the kills.
#include "tests/app/shell/support/CloudWriter.h"
#include "tests/app/shell/support/ShellTestSupport.h"
#include "tests/cloud/support/CloudTestServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace velto::testing {
namespace {

// Words a writer types: a first letter and four more that spell the word's
// number, from an alphabet of the writer's own. The two alphabets share no
// letter (one is lower case, the other upper case), so a word cut in two
// and glued to the other writer's run is told from a lost one.
struct Alphabet {
    QChar first;
    QString digits;

    QString word(int number) const
    {
        QString word(first);
        for (int place = 1000; place > 0; place /= 10)
            word += digits.at((number / place) % 10);
        return word;
    }
    bool holds(QChar c) const { return c == first || digits.contains(c); }
    QString of(const QString &text) const
    {
        QString mine;
        for (const QChar c : text) {
            if (holds(c))
                mine += c;
        }
        return mine;
    }
};

const Alphabet firstAlphabet{u'q', QStringLiteral("abcdefghij")};
const Alphabet secondAlphabet{u'Z', QStringLiteral("KLMNOPQRST")};

// A word typed, and when its last key (the space after it) went out, in ms
// since the session began.
struct TypedWord {
    QString word;
    qint64 doneMs = 0;
};

// One writer's typist, on a thread of its own: a word at a time through the
// X test extension, with pauses and key delays drawn from a seeded source.
// The main thread pauses it between two words to kill and restart its
// program.
class Typist {
public:
    Typist(Writer &writer, const Alphabet &alphabet, unsigned seed) : m_writer(writer), m_alphabet(alphabet), m_random(seed)
    {
    }

    void start(const QElapsedTimer &clock, qint64 endMs)
    {
        m_thread = std::thread([this, &clock, endMs] { run(clock, endMs); });
    }
    void finish()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    // Waits until the typist rests between two words, and holds it there.
    void pause()
    {
        std::unique_lock lock(m_mutex);
        m_pauseAsked = true;
        m_changed.wait(lock, [this] { return m_resting || m_done; });
    }
    // Lets the typist go on; `atOnce`: with its next word, without a pause.
    void resume(bool atOnce = false)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_pauseAsked = false;
            m_atOnce = atOnce;
        }
        m_changed.notify_all();
    }
    // Waits until the typist is a key or two into a word (or the time is
    // up): a caret put at this writer's caret then sits inside their word.
    void waitUntilInsideAWord(int timeoutMs) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (m_keyDelayInWord.load() == 0 && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(m_keyDelayInWord.load() * 3 / 2));
    }

    std::vector<TypedWord> typed() const
    {
        const std::lock_guard lock(m_mutex);
        return m_typed;
    }
    QStringList troubles() const
    {
        const std::lock_guard lock(m_mutex);
        return m_troubles;
    }

private:
    // Answers false when the typist is to stop.
    bool restIfAsked(const QElapsedTimer &clock, qint64 endMs)
    {
        std::unique_lock lock(m_mutex);
        if (m_pauseAsked) {
            m_resting = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_pauseAsked || m_stop; });
            m_resting = false;
        }
        return !m_stop && clock.elapsed() < endMs;
    }

    void run(const QElapsedTimer &clock, qint64 endMs)
    {
        // Mostly short pauses, so that both writers' runs meet at the spot;
        // now and then a writer stops to think.
        std::uniform_int_distribution<int> kind(0, 99);
        std::uniform_int_distribution<int> shortPause(40, 300);
        std::uniform_int_distribution<int> longPause(300, 1500);
        std::uniform_int_distribution<int> thinking(1500, 4000);
        std::uniform_int_distribution<int> keyDelay(30, 90);
        for (int number = 1; number < 10000; ++number) {
            if (!restIfAsked(clock, endMs))
                break;
            const int which = kind(m_random);
            const int pauseMs = which < 70 ? shortPause(m_random) : which < 95 ? longPause(m_random) : thinking(m_random);
            const int delayMs = keyDelay(m_random);
            bool atOnce = false;
            {
                const std::lock_guard lock(m_mutex);
                atOnce = std::exchange(m_atOnce, false);
            }
            if (!atOnce)
                std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            if (!restIfAsked(clock, endMs))
                break;
            const QString word = m_alphabet.word(number);
            const std::optional<QString> window = m_writer.window;
            const std::optional<QString> focus =
                m_writer.session.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
            if (!focus || !window || focus->trimmed() != *window)
                note(QStringLiteral("before %1 at %2 s the keyboard was at %3, not %4")
                         .arg(word)
                         .arg(double(clock.elapsed()) / 1000, 0, 'f', 1)
                         .arg(focus ? focus->trimmed() : QStringLiteral("none"), window.value_or(QStringLiteral("none"))));
            m_keyDelayInWord = delayMs;
            const bool sent = m_writer.session
                                  .run(QStringLiteral("xdotool"),
                                       {QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs),
                                        QStringLiteral("--"), word + u' '},
                                       60000)
                                  .has_value();
            m_keyDelayInWord = 0;
            if (!sent)
                note(QStringLiteral("xdotool failed typing %1").arg(word));
            const std::lock_guard lock(m_mutex);
            m_typed.push_back({word, clock.elapsed()});
        }
        const std::lock_guard lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    }

    void note(const QString &trouble)
    {
        const std::lock_guard lock(m_mutex);
        if (m_troubles.size() < 20)
            m_troubles.append(trouble);
    }

    Writer &m_writer;
    const Alphabet &m_alphabet;
    std::mt19937 m_random;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_pauseAsked = false;
    bool m_resting = false;
    bool m_stop = false;
    bool m_done = false;
    // The next word goes without a pause (after a restart).
    bool m_atOnce = false;
    // While a word goes out: its delay between keys, in ms.
    std::atomic<int> m_keyDelayInWord = 0;
    std::vector<TypedWord> m_typed;
    QStringList m_troubles;
};

// How one copy holds one writer's words.
struct WordCount {
    int typed = 0;
    int whole = 0;
    int lost = 0;
    // TypedWord in the last second before the writer's program was killed: the
    // program may not have kept them yet, and their loss is no fault.
    int lostAtKill = 0;
    int doubled = 0;
    // Not whole, but all its letters there: cut, with something between.
    int glued = 0;
    int outOfOrder = 0;
    QStringList examples;

    bool clean() const { return lost == 0 && doubled == 0 && glued == 0 && outOfOrder == 0; }
};

// The text as the writers' words read in it: what the assistant wrote (its
// comments, the new text of its suggestions) left out, and the marks around
// the passages it marked made blanks.
QString wordsOnly(QString text)
{
    const auto dotAll = QRegularExpression::DotMatchesEverythingOption;
    text.replace(QRegularExpression(QStringLiteral("\\{>>.*?<<\\}"), dotAll), QStringLiteral(" "));
    text.replace(QRegularExpression(QStringLiteral("~>.*?~~\\}"), dotAll), QStringLiteral(" "));
    text.replace(QRegularExpression(QStringLiteral("\\{\\+\\+.*?\\+\\+\\}"), dotAll), QStringLiteral(" "));
    for (const char *mark : {"{==", "==}", "{~~", "{--", "--}"})
        text.replace(QLatin1String(mark), QStringLiteral(" "));
    return text;
}

// The chapter's last sentence: the writers type after it, the assistant
// marks nothing in it.
const QString chapterEnd = QStringLiteral("said it would be.");

// How `copy` holds one writer's words. A word is whole where its letters
// stand together with no other letter of its writer's alphabet beside them;
// a piece of a word (cut, or a word the other writer's keys split) counts as
// glued when the word's letters are all in the pieces. Words in `atKill` may
// be missing or cut short; words in `leftOut` may be missing (a window's copy
// leaves out words struck through by a suggested deletion).
WordCount countWords(const QString &copy, const Alphabet &alphabet, const std::vector<TypedWord> &typed,
                     const QSet<QString> &atKill, const QSet<QString> &leftOut = {})
{
    WordCount count;
    count.typed = int(typed.size());
    const qsizetype end = copy.indexOf(chapterEnd);
    if (end < 0) {
        count.lost = count.typed;
        count.examples << QStringLiteral("(the chapter's last sentence is not there)");
        return count;
    }
    QHash<QString, int> numberOf;
    for (const TypedWord &word : typed)
        numberOf.insert(word.word, int(numberOf.size()));
    QHash<QString, int> times;
    QString pieces;
    int last = -1;
    const auto example = [&](const QString &what) {
        if (count.examples.size() < 8)
            count.examples << what;
    };
    static const QRegularExpression separators(QStringLiteral("[^A-Za-z]+"));
    for (const QString &token : wordsOnly(copy.mid(end + chapterEnd.size())).split(separators, Qt::SkipEmptyParts)) {
        // The runs of this writer's letters in the token: the other
        // writer's letters (a word of theirs typed against this one) part
        // them.
        for (qsizetype at = 0; at < token.size();) {
            if (!alphabet.holds(token.at(at))) {
                ++at;
                continue;
            }
            qsizetype runEnd = at;
            while (runEnd < token.size() && alphabet.holds(token.at(runEnd)))
                ++runEnd;
            const QString run = token.mid(at, runEnd - at);
            at = runEnd;
            if (const auto number = numberOf.constFind(run); number != numberOf.cend()) {
                ++times[run];
                if (*number < last) {
                    ++count.outOfOrder;
                    example(QStringLiteral("%1 after a later word").arg(run));
                }
                last = std::max(last, *number);
            } else {
                pieces += run;
                example(QStringLiteral("piece \"%1\" in \"%2\"").arg(run, token));
            }
        }
    }
    for (const TypedWord &word : typed) {
        const int seen = times.value(word.word);
        if (seen == 1 || (seen == 0 && leftOut.contains(word.word)))
            ++count.whole;
        else if (seen > 1)
            ++count.doubled;
        else if (pieces.contains(word.word))
            ++count.glued;
        else if (atKill.contains(word.word))
            ++count.lostAtKill;
        else {
            ++count.lost;
            example(QStringLiteral("%1 lost").arg(word.word));
        }
    }
    return count;
}

// velto-mcp on one working copy, as an assistant's client runs it: one
// request line in, one answer line out.
QString assistantCall(const Writer &writer, const QString &tool, const QJsonObject &arguments)
{
    const QString project = QFileInfo(QFileInfo(writer.chapterFile()).path()).path();
    QProcess process;
    QProcessEnvironment environment = writer.session.environment();
    environment.insert(QStringLiteral("VELTO_MCP_AUTHOR"), QStringLiteral("Claude"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTO_MCP_BINARY), {project});
    if (!process.waitForStarted(10000))
        return QStringLiteral("(not started)");
    const QJsonObject request{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                              {QStringLiteral("id"), 1},
                              {QStringLiteral("method"), QStringLiteral("tools/call")},
                              {QStringLiteral("params"),
                               QJsonObject{{QStringLiteral("name"), tool}, {QStringLiteral("arguments"), arguments}}}};
    process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    QDeadlineTimer deadline(30000);
    while (!process.canReadLine() && !deadline.hasExpired())
        process.waitForReadyRead(100);
    const QString answer = QString::fromUtf8(process.readLine());
    process.closeWriteChannel();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(5000);
    return answer;
}

class LongLiveSessionEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("VELTO_LIVE_SESSION_MS"))
            GTEST_SKIP() << "a long session, on demand: VELTO_LIVE_SESSION_MS=600000 runs it for ten minutes";
        if (const std::optional<QString> missing = DesktopSession::missingTool())
            GTEST_SKIP() << missing->toStdString();
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
            GTEST_SKIP() << "needs dbus-daemon and gnome-keyring-daemon (scripts/install-deps installs them)";
        ensureGuiApplication();
        ASSERT_TRUE(server.running()) << qPrintable(server.startError());
        for (Writer *writer : {&first, &second})
            ASSERT_TRUE(writer->session.start(QSize(1366, 768))) << writer->session.failure().toStdString();
        ASSERT_TRUE(firstKeyring.start(first.session));
        ASSERT_TRUE(secondKeyring.start(second.session));
    }

    void TearDown() override
    {
        if (!HasFailure())
            return;
        for (Writer *writer : {&first, &second})
            std::cerr << "The program's output on " << writer->session.display().toStdString() << ":\n"
                      << writer->session.programOutput().right(20000).toStdString() << std::endl;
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

    // The text the window shows, as Select All and Copy give it.
    static QString windowText(Writer &writer)
    {
        if (!writer.session.pressKeys(*writer.window, QStringLiteral("ctrl+a")) || !writer.session.waitForQuiet()
            || !writer.session.pressKeys(*writer.window, QStringLiteral("ctrl+c")))
            return QString();
        writer.session.waitForQuiet();
        const QString text = writer.session.clipboardText().value_or(QString());
        writer.session.pressKeys(*writer.window, QStringLiteral("ctrl+End"));
        return text;
    }

    // Kills the writer's program between two of its words, and starts it
    // again after a moment, with no argument, as a writer does after a
    // crash: it reopens the project. Its writer presses Ctrl+End once the
    // window is back, while the other writer is inside a word there (the
    // caret lands at theirs), and goes on typing at once.
    bool killAndRestart(Writer &writer, Typist &typist, const Typist &other, const Keyring &keyring,
                        QList<qint64> &killedAt, int downMs)
    {
        typist.pause();
        killedAt.append(clock.elapsed());
        writer.session.program().kill();
        if (!writer.session.program().waitForFinished(10000))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(downMs));
        if (!writer.session.startProgram(QStringLiteral(VELTO_BINARY), {}, keyring.programEnvironment()))
            return false;
        const std::optional<QString> window = writer.session.waitForWindow(QStringLiteral("^The Dark Light"), 90000);
        if (!window)
            return false;
        writer.window = window;
        writer.session.waitForQuiet(30000);
        writer.session.activate(*writer.window);
        other.waitUntilInsideAWord(20000);
        const bool atEnd = writer.session.pressKeys(*writer.window, QStringLiteral("ctrl+End"));
        std::cerr << "restarted at " << clock.elapsed() / 1000.0 << " s" << std::endl;
        typist.resume(true);
        return atEnd;
    }

    // The assistant's turn: a comment or a suggestion on the chapter, in one
    // working copy or the other, on a passage of the chapter as it came or
    // on a word a writer typed a while ago.
    void assistantTurn(int turn, std::mt19937 &random)
    {
        static const QStringList quotes{QStringLiteral("a grey back of rock"), QStringLiteral("still it stung a little"),
                                        QStringLiteral("the third stone")};
        static const QList<std::pair<QString, QString>> edits{
            {QStringLiteral("two suitcases"), QStringLiteral("two worn suitcases")},
            {QStringLiteral("the light had gone amber"), QStringLiteral("the light had turned amber")},
            {QStringLiteral("Nobody met her."), QStringLiteral("No one met her.")}};
        Writer &copy = turn % 2 == 0 ? first : second;
        const bool comment = (turn / 2) % 2 == 0;
        const bool onTypedWord = turn % 3 != 0 || turn / 3 >= (comment ? quotes.size() : edits.size());
        QString target;
        if (onTypedWord) {
            // A word typed at least 20 s ago, whole in that copy's file.
            const std::vector<TypedWord> typed = (turn % 4 < 2 ? firstTypist : secondTypist)->typed();
            std::vector<QString> old;
            for (const TypedWord &word : typed) {
                if (word.doneMs < clock.elapsed() - 20000 && !targeted.contains(word.word))
                    old.push_back(word.word);
            }
            const QString text = copy.chapterText();
            std::shuffle(old.begin(), old.end(), random);
            for (const QString &word : old) {
                if (text.count(word) == 1
                    && text.contains(QRegularExpression(QStringLiteral("(^|[^A-Za-z])%1($|[^A-Za-z])").arg(word)))) {
                    target = word;
                    break;
                }
            }
            if (target.isEmpty()) {
                assistantLog << QStringLiteral("turn %1: no old word to mark").arg(turn);
                return;
            }
            targeted.insert(target);
        }
        QJsonObject arguments{{QStringLiteral("document"), QStringLiteral("Arrival")}};
        QString tool;
        if (comment) {
            tool = QStringLiteral("add_comment");
            arguments.insert(QStringLiteral("quote"), onTypedWord ? target : quotes.at(turn / 3));
            arguments.insert(QStringLiteral("comment"), QStringLiteral("Look again at this (%1).").arg(turn));
        } else {
            tool = QStringLiteral("suggest_edit");
            // A typed word the assistant would delete; the chapter's own
            // passages it words anew.
            arguments.insert(QStringLiteral("find"), onTypedWord ? target : edits.at(turn / 3).first);
            arguments.insert(QStringLiteral("replace"), onTypedWord ? QString() : edits.at(turn / 3).second);
        }
        const QString answer = assistantCall(copy, tool, arguments);
        if (!comment && onTypedWord && answer.contains(QStringLiteral("\"isError\":false")))
            struckOut.insert(target);
        assistantLog << QStringLiteral("turn %1 at %2 s in the %3 copy: %4 %5 -> %6")
                            .arg(turn)
                            .arg(double(clock.elapsed()) / 1000, 0, 'f', 1)
                            .arg(&copy == &first ? QStringLiteral("first") : QStringLiteral("second"), tool,
                                 QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)),
                                 answer.contains(QStringLiteral("\"isError\":false")) ? QStringLiteral("done")
                                                                                      : answer.left(300).trimmed());
    }

    QTemporaryDir temp;
    QTemporaryDir state;
    cloudtest::CloudTestServer server{[this] {
        cloudtest::CloudTestServer::Options options = cloudtest::CloudTestServer::Options::ofEdition("community");
        options.stateDir = state.path();
        return options;
    }()};
    Writer first;
    Writer second;
    Keyring firstKeyring;
    Keyring secondKeyring;
    Typist *firstTypist = nullptr;
    Typist *secondTypist = nullptr;
    QSet<QString> targeted;
    // Typed words the assistant suggested deleting.
    QSet<QString> struckOut;
    QStringList assistantLog;
    // Since the writers began.
    QElapsedTimer clock;
};

TEST_F(LongLiveSessionEndToEndTest, TwoWritersAtOneSpotWithTheAssistantAndAKillEachKeepEveryWordWhole)
{
    const qint64 lengthMs = qEnvironmentVariableIntValue("VELTO_LIVE_SESSION_MS");
    ASSERT_GT(lengthMs, 30000) << "VELTO_LIVE_SESSION_MS gives the session's length in ms, at least 30 s";
    const unsigned seed = qEnvironmentVariableIsSet("VELTO_LIVE_SESSION_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("VELTO_LIVE_SESSION_SEED"))
                              : 1u;
    std::mt19937 random(seed);

    const std::optional<ServerProjectLink> link = publishSampleProject(first, temp.path(), server.baseURL(), false);
    ASSERT_TRUE(link);
    ASSERT_TRUE(joinProject(first, *link, firstKeyring.programEnvironment()));
    ASSERT_TRUE(joinProject(second, *link, secondKeyring.programEnvironment()));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.chapterPath() == second.chapterPath(); }, 30000));
    ASSERT_TRUE(cloudtest::waitUntil([&] { return first.chapterText() == second.chapterText(); }, 30000));
    ASSERT_TRUE(first.chapterText().contains(chapterEnd));
    const QString conflicts[] = {QFileInfo(first.chapterFile()).dir().filePath(QStringLiteral("../.velto-conflicts")),
                                 QFileInfo(second.chapterFile()).dir().filePath(QStringLiteral("../.velto-conflicts"))};
    for (Writer *writer : {&first, &second})
        ASSERT_TRUE(writer->session.pressKeys(*writer->window, QStringLiteral("ctrl+End")));

    // The moments of the kills and of the assistant's turns (about one a
    // minute), each moved by a few seconds at random.
    std::uniform_int_distribution<int> jitter(-5000, 5000);
    std::uniform_int_distribution<int> down(2000, 5000);
    const qint64 killFirstAt = lengthMs * 3 / 10 + jitter(random);
    const qint64 killSecondAt = lengthMs * 6 / 10 + jitter(random);
    const int turns = std::max<int>(2, int(lengthMs / 55000));
    std::vector<qint64> turnAt;
    for (int turn = 0; turn < turns; ++turn)
        turnAt.push_back(lengthMs * (turn + 1) / (turns + 1) + jitter(random));

    Typist firstWriter(first, firstAlphabet, seed * 2 + 1);
    Typist secondWriter(second, secondAlphabet, seed * 2 + 2);
    firstTypist = &firstWriter;
    secondTypist = &secondWriter;
    QList<qint64> firstKilledAt;
    QList<qint64> secondKilledAt;
    clock.start();
    firstWriter.start(clock, lengthMs);
    secondWriter.start(clock, lengthMs);
    bool firstKilled = false;
    bool secondKilled = false;
    bool restarted = true;
    int turn = 0;
    while (clock.elapsed() < lengthMs && restarted) {
        if (!firstKilled && clock.elapsed() >= killFirstAt) {
            firstKilled = true;
            restarted = killAndRestart(first, firstWriter, secondWriter, firstKeyring, firstKilledAt, down(random));
        } else if (!secondKilled && clock.elapsed() >= killSecondAt) {
            secondKilled = true;
            restarted = killAndRestart(second, secondWriter, firstWriter, secondKeyring, secondKilledAt, down(random));
        } else if (turn < turns && clock.elapsed() >= turnAt[size_t(turn)]) {
            assistantTurn(turn, random);
            ++turn;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    firstWriter.resume();
    secondWriter.resume();
    firstWriter.finish();
    secondWriter.finish();
    ASSERT_TRUE(restarted) << "a killed program did not come back";
    std::cerr << "typed for " << clock.elapsed() / 1000.0 << " s" << std::endl;

    // The copies settle: a sanitizer build takes in queued keys long after
    // they were typed. Waited for while any copy still changes, and 30 s
    // after the last change, five minutes at most.
    const auto copies = [&] {
        return std::array<QString, 5>{storedText(*link), first.chapterText(), second.chapterText(), first.heldText(),
                                      second.heldText()};
    };
    std::array<QString, 5> seen = copies();
    QElapsedTimer sinceChange;
    sinceChange.start();
    const bool agreed = cloudtest::waitUntil(
        [&] {
            const std::array<QString, 5> now = copies();
            if (now != seen) {
                seen = now;
                sinceChange.restart();
            }
            return std::all_of(now.cbegin(), now.cend(), [&](const QString &text) { return text == now[0]; })
                || sinceChange.hasExpired(30000);
        },
        300000);
    const std::array<QString, 5> settled = copies();
    const QString firstWindow = windowText(first);
    const QString secondWindow = windowText(second);

    // Words typed in the last second before their program was killed.
    const auto atKill = [](const std::vector<TypedWord> &typed, const QList<qint64> &killedAt) {
        QSet<QString> words;
        for (const TypedWord &word : typed) {
            for (const qint64 kill : killedAt) {
                if (word.doneMs <= kill && word.doneMs > kill - 1000)
                    words.insert(word.word);
            }
        }
        return words;
    };
    const std::vector<TypedWord> firstTyped = firstWriter.typed();
    const std::vector<TypedWord> secondTyped = secondWriter.typed();
    const QSet<QString> firstAtKill = atKill(firstTyped, firstKilledAt);
    const QSet<QString> secondAtKill = atKill(secondTyped, secondKilledAt);

    const QStringList names{QStringLiteral("server"), QStringLiteral("first file"), QStringLiteral("second file"),
                            QStringLiteral("first document"), QStringLiteral("second document"),
                            QStringLiteral("first window"), QStringLiteral("second window")};
    const QStringList texts{settled[0], settled[1], settled[2], settled[3], settled[4], firstWindow, secondWindow};
    int conflictCopies = 0;
    for (const QString &folder : conflicts)
        conflictCopies += int(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size());

    std::printf("\nA live session of %.1f min, seed %u: the first writer typed %zu words (killed at %s s), the "
                "second %zu (killed at %s s); the assistant took %d turns.\n",
                double(lengthMs) / 60000, seed, firstTyped.size(),
                qPrintable(QString::number(double(firstKilledAt.value(0)) / 1000, 'f', 1)), secondTyped.size(),
                qPrintable(QString::number(double(secondKilledAt.value(0)) / 1000, 'f', 1)), turn);
    std::printf("%-16s %-7s %6s %6s %5s %8s %7s %6s %9s\n", "copy", "writer", "typed", "whole", "lost", "at kill",
                "doubled", "glued", "unordered");
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (const auto &[who, alphabet, typed, killed] :
             {std::tuple{"first", &firstAlphabet, &firstTyped, &firstAtKill},
              std::tuple{"second", &secondAlphabet, &secondTyped, &secondAtKill}}) {
            const bool window = names[i].endsWith(QStringLiteral("window"));
            const WordCount count = countWords(texts[i], *alphabet, *typed, *killed, window ? struckOut : QSet<QString>());
            std::printf("%-16s %-7s %6d %6d %5d %8d %7d %6d %9d\n", qPrintable(names[i]), who, count.typed, count.whole,
                        count.lost, count.lostAtKill, count.doubled, count.glued, count.outOfOrder);
            EXPECT_TRUE(count.clean()) << names[i].toStdString() << ", the " << who
                                       << " writer's words: " << count.examples.join(QStringLiteral("; ")).toStdString();
        }
    }
    std::printf("conflict copies: %d\n", conflictCopies);
    for (const QString &line : assistantLog)
        std::printf("assistant: %s\n", qPrintable(line));
    for (const auto &[who, typist] : {std::pair{"first", &firstWriter}, std::pair{"second", &secondWriter}}) {
        for (const QString &trouble : typist->troubles())
            std::printf("%s writer: %s\n", who, qPrintable(trouble));
    }
    std::fflush(stdout);

    EXPECT_TRUE(agreed) << "the copies never agreed; sizes: server " << settled[0].size() << ", first file "
                        << settled[1].size() << ", second file " << settled[2].size() << ", first document "
                        << settled[3].size() << ", second document " << settled[4].size();
    EXPECT_EQ(conflictCopies, 0);
    if (!agreed || HasFailure()) {
        const QString shots = qEnvironmentVariable("VELTO_E2E_SHOTS");
        if (!shots.isEmpty()) {
            for (qsizetype i = 0; i < names.size(); ++i) {
                QFile out(shots + u'/' + QString(names[i]).replace(u' ', u'-') + QStringLiteral(".txt"));
                if (out.open(QIODevice::WriteOnly))
                    out.write(texts[i].toUtf8());
            }
        }
    }
}

} // namespace
} // namespace velto::testing
