// The journal of typing not yet saved: what it records comes back after a
// crash, over the file it was typed on and nothing else.

#include "tests/app/support/DocumentTestSupport.h"

#include "app/model/storage/DocumentStore.h"
#include "app/model/storage/TypingJournal.h"

using namespace velto;
using namespace velto::testing;

namespace {

// Adds a journal folder to the document fixture. Tests either drive a TypingJournal by hand or let
// a DocumentStore write one, and both use the same folder, so what one leaves behind the other
// finds. A store that goes out of scope without a close plays the crash, and the next store on the
// same path plays the restarted program.
class TypingJournalTest : public DocumentFixture {
protected:
    QString folder;
    QUuid id = QUuid::createUuid();

    void SetUp() override
    {
        DocumentFixture::SetUp();
        folder = dir.filePath("state/Velto/Typing");
    }

    // The fixture's environment with the journal folder filled in. Each store in a test needs it,
    // the reopening one too, or it would not look where the first one wrote.
    BinderTextDocument::Environment journalled()
    {
        BinderTextDocument::Environment env = environment();
        env.typingJournalFolder = folder;
        return env;
    }
    // The name of a journal comes from journalPath alone, so these helpers hold whatever naming
    // scheme it uses.
    QByteArray journalBytes(const QString &path) const { return readFile(TypingJournal::journalPath(folder, path)); }
    bool hasJournal(const QString &path) const { return QFileInfo::exists(TypingJournal::journalPath(folder, path)); }
};

// One journal takes all eight texts in turn, and each is read back from disk while the journal is
// still in use. A record must therefore be readable as soon as record() returns, not only once the
// journal is destroyed.
TEST_F(TypingJournalTest, EachRecordedTextComesBackWhole)
{
    const QString path = draft("a.md");
    // The digest names the file content the typing started from, so it stays that of "Hello" while
    // the recorded text moves on.
    const QByteArray base = storageDigest("Hello");
    // Insertions, deletions and replacements at either end and inside, and
    // characters outside the basic plane on the edges of a change.
    const QStringList texts{QStringLiteral("Hello"),
                            QStringLiteral("Hello, world"),
                            QStringLiteral("Hxllo, world"),
                            QStringLiteral("He, world"),
                            QStringLiteral("\U0001F600He, world\U0001F600"),
                            QStringLiteral("\U0001F601He, world\U0001F602!"),
                            QStringLiteral("line one\r\nline\u00a0two\u2028"),
                            QString()};
    // U+1F600 and U+1F601 share their first UTF-16 unit, D83D, and differ in the second, DE00
    // against DE01. A change worked out unit by unit would begin between the two halves, and the
    // text must still come back whole.
    TypingJournal journal(folder);
    for (const QString &text : texts) {
        ASSERT_TRUE(journal.record(path, base, text));
        const std::optional<TypingJournal::Contents> read = TypingJournal::read(folder, path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text, text);
        EXPECT_EQ(read->baseDigest, base);
    }
    journal.discard();
    EXPECT_FALSE(hasJournal(path));
    EXPECT_FALSE(TypingJournal::read(folder, path));
}

// The file is kept as it was after two records and after three. Each length from the first size up
// to one byte short of the second leaves the third record missing or incomplete, and reading must
// then fall back to "one two" instead of failing. The full length is left out because it would
// rightly give "one two three".
TEST_F(TypingJournalTest, ARecordCutShortByACrashIsLeftOut)
{
    const QString path = draft("a.md");
    TypingJournal journal(folder);
    ASSERT_TRUE(journal.record(path, storageDigest("x"), QStringLiteral("one")));
    ASSERT_TRUE(journal.record(path, storageDigest("x"), QStringLiteral("one two")));
    const QByteArray whole = journalBytes(path);
    ASSERT_TRUE(journal.record(path, storageDigest("x"), QStringLiteral("one two three")));
    const QByteArray longer = journalBytes(path);
    for (qsizetype cut = whole.size(); cut < longer.size(); ++cut) {
        ASSERT_TRUE(writeFile(TypingJournal::journalPath(folder, path), longer.left(cut)));
        const std::optional<TypingJournal::Contents> read = TypingJournal::read(folder, path);
        ASSERT_TRUE(read) << cut;
        EXPECT_EQ(read->text, QStringLiteral("one two")) << cut;
    }
    // A journal of another document under the same name is not its own.
    ASSERT_TRUE(writeFile(TypingJournal::journalPath(folder, draft("b.md")), longer));
    // The bytes are complete this time, so the refusal can only come from the path they are stored
    // under.
    EXPECT_FALSE(TypingJournal::read(folder, draft("b.md")));
}

TEST_F(TypingJournalTest, TypingIsOnDiskWithinHalfASecondHoweverSteadyTheKeys)
{
    const QString path = draft("a.md");
    auto store = std::make_unique<DocumentStore>(journalled());
    store->setProjectFolder(project);
    ASSERT_TRUE(writeFile(path, "Start."));
    BinderTextDocument *doc = store->openDocument(id, path);
    // A key every 150 ms for six seconds: each one is journalled within
    // half a second of being typed, whether or not a save came meanwhile.
    QString typed = QStringLiteral("Start.");
    for (int key = 0; key < 40; ++key) {
        typed += QChar(u'a' + key % 26);
        doc->editText(typed);
        // Forty keys at 150 ms make the six seconds. Time moves only here, so the test is exact
        // and does not depend on the machine's speed.
        runtime.advance(150);
        // With no journal, or one that cannot be read, this is an empty string and the check below
        // rests on the file alone.
        const QString journalled =
            hasJournal(path) ? TypingJournal::read(folder, path).value_or(TypingJournal::Contents{}).text : QString();
        const QString onDisk = QString::fromUtf8(readFile(path));
        // The last three keys were typed 450, 300 and 150 ms ago and may still be pending. The one
        // before them is 600 ms old and must be on disk: at key 3 the text is "Start.abcd" and
        // "Start.a" is required. Before that no key is older than half a second.
        if (key >= 3) {
            EXPECT_TRUE(journalled.startsWith(typed.chopped(3)) || onDisk.startsWith(typed.chopped(3))) << key;
        }
    }
    // The journal goes once the file holds the text.
    runtime.advance(BinderTextDocument::debounceMs);
    EXPECT_EQ(readFile(path), typed.toUtf8());
    EXPECT_FALSE(hasJournal(path));
}

TEST_F(TypingJournalTest, ACrashBeforeTheSaveLosesNoneOfTheJournalledTyping)
{
    const QString path = draft("a.md");
    ASSERT_TRUE(writeFile(path, "Saved words."));
    {
        // The program dies: nothing is saved or closed, the documents just go.
        auto store = std::make_unique<DocumentStore>(journalled());
        store->setProjectFolder(project);
        BinderTextDocument *doc = store->openDocument(id, path);
        doc->editText("Saved words. And typed ones");
        runtime.advance(BinderTextDocument::journalFlushMs);
        // A second flush after a second edit, so that recovery has to return the latest record and
        // not the first.
        doc->editText("Saved words. And typed ones too");
        runtime.advance(BinderTextDocument::journalFlushMs);
        ASSERT_TRUE(hasJournal(path));
    }
    // Destroying the store must not have saved anything, or the recovery below would prove
    // nothing.
    EXPECT_EQ(readFile(path), "Saved words.");

    auto store = std::make_unique<DocumentStore>(journalled());
    store->setProjectFolder(project);
    BinderTextDocument *doc = store->openDocument(id, path);
    EXPECT_EQ(doc->text(), "Saved words. And typed ones too");
    // Recovered text counts as an unsaved edit. That is what makes the ordinary debounced save
    // write it to the file, after which the journal can go.
    EXPECT_TRUE(doc->hasUnautosavedChanges());
    runtime.advance(BinderTextDocument::debounceMs);
    EXPECT_EQ(readFile(path), "Saved words. And typed ones too");
    EXPECT_FALSE(hasJournal(path));
}

// Typing brought back after a crash stands where it was typed: at the end of
// the last line stays before the file's final line break, whatever the file's
// line endings, review marks or characters before it.
TEST_F(TypingJournalTest, RecoveredTypingStandsWhereItWasTyped)
{
    struct Case {
        const char *name;
        QString file;
        qsizetype at; // where the words go, in the file's text
    };
    const QString words = QStringLiteral(" And more.");
    const QString last = QStringLiteral("Last line.");
    const QList<Case> cases{
        {"final line feed", QStringLiteral("First.\n") + last + u'\n', 7 + last.size()},
        {"no final break", QStringLiteral("First.\n") + last, 7 + last.size()},
        {"after the final line feed", QStringLiteral("First.\n") + last + u'\n', 8 + last.size()},
        {"CR LF", QStringLiteral("First.\r\n") + last + QStringLiteral("\r\n"), 8 + last.size()},
        {"review marks", QStringLiteral("{++New++} {>>note<<}\n") + last + u'\n', 21 + last.size()},
        {"outside the basic plane", QStringLiteral("\U0001F600 \U0001F601\n") + last + u'\n', 6 + last.size()},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file for each case keeps one case's journal away from the next.
        const QString path = draft(QStringLiteral("case%1.md").arg(++number));
        ASSERT_TRUE(writeFile(path, c.file.toUtf8()));
        QString typed = c.file;
        {
            DocumentStore store(journalled());
            store.setProjectFolder(project);
            BinderTextDocument *doc = store.openDocument(id, path);
            for (qsizetype key = 0; key < words.size(); ++key) {
                // The words go in one character at a time, each at the position after the last, so
                // the journal sees a run of small edits as from a keyboard.
                typed.insert(c.at + key, words.at(key));
                doc->editText(typed);
                runtime.advance(50);
            }
            runtime.advance(BinderTextDocument::journalFlushMs);
            ASSERT_TRUE(hasJournal(path));
        }
        ASSERT_EQ(readFile(path), c.file.toUtf8());
        DocumentStore store(journalled());
        store.setProjectFolder(project);
        EXPECT_EQ(store.openDocument(id, path)->text(), typed);
    }
}

TEST_F(TypingJournalTest, TypingOverAFileChangedSinceIsKeptBesideItNeverLaidOverIt)
{
    const QString path = draft("a.md");
    ASSERT_TRUE(writeFile(path, "Saved words."));
    TypingJournal journal(folder);
    // The base is the digest of the content that the next line overwrites, so on opening it no
    // longer matches the file.
    ASSERT_TRUE(journal.record(path, storageDigest("Saved words."), QStringLiteral("Saved words. Typed.")));
    ASSERT_TRUE(writeFile(path, "Rewritten by another program."));

    DocumentStore store(journalled());
    store.setProjectFolder(project);
    BinderTextDocument *doc = store.openDocument(id, path);
    EXPECT_EQ(doc->text(), "Rewritten by another program.");
    // The document must not count as changed, or the next save would write over the other
    // program's text.
    EXPECT_FALSE(doc->hasUnautosavedChanges());
    ASSERT_EQ(recorder.recovered.size(), 1);
    EXPECT_EQ(recorder.recovered[0].bytes, "Saved words. Typed.");
    EXPECT_FALSE(hasJournal(path));
}

TEST_F(TypingJournalTest, TypingMergedWithAnotherProgramsChangeComesBackWithIt)
{
    const QString path = draft("a.md");
    ASSERT_TRUE(writeFile(path, "a\nb\nc\n"));
    {
        DocumentStore store(journalled());
        store.setProjectFolder(project);
        BinderTextDocument *doc = store.openDocument(id, path);
        doc->editText("a\nB\nc\n");
        runtime.advance(BinderTextDocument::journalFlushMs);
        // Another program writes the file; the crash comes before the save.
        ASSERT_TRUE(writeFile(path, "a\nb\nC\n"));
        // The outside change is merged line by line with the typing: B comes from the editor, C
        // from the file. No flush time passes after the merge, so the merged text has to reach the
        // journal without it.
        doc->checkForOutsideChange();
        runtime.runDue();
        ASSERT_EQ(doc->text(), "a\nB\nC\n");
    }
    DocumentStore store(journalled());
    store.setProjectFolder(project);
    EXPECT_EQ(store.openDocument(id, path)->text(), "a\nB\nC\n");
    // A journal still based on the old file would have been set aside, as in the test before. An
    // empty list shows that the typing came back into the document itself.
    EXPECT_TRUE(recorder.recovered.isEmpty());
}

TEST_F(TypingJournalTest, ADeletedItemsTypingIsNotBroughtBack)
{
    const QString path = draft("a.md");
    ASSERT_TRUE(writeFile(path, "Saved."));
    DocumentStore store(journalled());
    store.setProjectFolder(project);
    store.openDocument(id, path)->editText("Saved. More");
    runtime.advance(BinderTextDocument::journalFlushMs);
    ASSERT_TRUE(hasJournal(path));
    // An explicit close drops the journal, unlike a store that is merely destroyed, which leaves
    // it for the next run.
    store.close(id);
    EXPECT_FALSE(hasJournal(path));
}

} // namespace
