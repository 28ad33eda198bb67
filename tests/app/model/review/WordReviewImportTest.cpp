// The Word review import end to end on a project model: a .docx compiled
// by this program (comments, replies, tracked changes) read back by the
// same readers, files that are refused, the Import Summary, typing during
// the import, undo and cancel. pandoc runs for real.

#include "ReviewTestSupport.h"
#include "tests/app/support/ProcessFinished.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/review/ImportSummaryDocuments.h"
#include "app/model/review/WordReviewImport.h"
#include "app/model/review/WordReviewPackage.h"
#include "app/model/review/WordReviewScanner.h"
#include "VeltoCore/history/SnapshotStore.h"
#include "app/model/project/DocumentTextEvents.h"
#include "tests/QStringPrinting.h"
#include "tests/app/model/review/WordReviewTestSupport.h"
#include "tests/app/model/review/WordTestPackages.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>

namespace velto::testing {
namespace {

const QString chapterOne = QStringLiteral(
    "The lighthouse keeper {==climbed the stairs==}{>>Ann (2024-03-05 09:00): Which stairs? \u21A9 "
    "Bo (2024-03-05 10:30): The tower ones.<<} every night, {~~slowly~>quickly~~}{>>@Ann<<}, and lit the lamp.\n\n"
    "She wrote {++careful ++}{>>@Bo<<}letters to her sister, never sent.\n");
// Cy's comment has no marked passage, so it hangs on a point in the text. The deletion takes its
// trailing space with it, so the text reads "The old market" with the change rejected and "The
// market" with it accepted. Both chapters together give the 2 comments, 1 reply and 3 changes that
// the messages below count.
const QString chapterTwo = QStringLiteral(
    "In the spring the boats came back to the harbour{>>Cy (2024-03-06 08:00): Which year?<<} and the town woke "
    "up. The {--old --}{>>@Cy<<}market filled again.\n");

// Each test starts from a project whose Draft folder holds the two chapters with their review
// marks in place. A test that needs something to import first strips the marks from the documents
// with CriticMarkup::originalText.
class WordReviewImportTest : public ReviewFixture {
protected:
    void SetUp() override
    {
        // GoogleTest calls just this override, so the base fixture has to be set up by hand,
        // before the project is used.
        ReviewFixture::SetUp();
        tools = ToolContext::current(ToolSettings());
        // GTEST_SKIP returns from SetUp, and GoogleTest then leaves out the test body, so no test
        // runs on the half-built fixture.
        if (!PandocService::pandocPath(tools))
            GTEST_SKIP() << "pandoc is not installed";
        one = add(u"One"_qs, chapterOne);
        two = add(u"Two"_qs, chapterTwo);
        items = {folder(u"Draft"_qs, {one, two})};
        openItems();
    }

    // The documents compiled to Word as a writer sends them to a reviewer:
    // comments in the document, changes as tracked changes.
    QString exportWord() { return compileForReview(*model, prefs, tools, temp.filePath(u"Book.docx"_qs)); }

    // Runs one import from start to finish and returns its message as a copy, because the import
    // object ends with this call. Tests that act while an import is running build their own
    // WordReviewImport instead. Without a stack, the import gets a null undo stack.
    QString runImport(const QString &path, QUndoStack *stack = nullptr)
    {
        WordReviewImport import(*model, path, stack);
        import.start();
        waitUntil([&] { return import.stage() == WordReviewImport::Stage::finished; }, 60000);
        // The window's alert tells what came in as information, a failure
        // as an error; the writer's OK closes it.
        toldAsInformation = model->isErrorPresented() && model->alertIsInformation();
        // The alert is closed after its kind has been read, since toldAsInformation depends on it
        // still being presented. The title stays readable afterwards, which the round trip test
        // relies on.
        model->setErrorPresented(false);
        return import.message();
    }

    // Finds the summary by its title anywhere in the project tree and returns a copy of the item.
    // The copy doesn't follow later imports, so a test that wants the new number of children has
    // to ask again. An empty result means no import has left anything over.
    std::optional<BinderItem> summaryDocument()
    {
        for (const auto &[item, depth] : model->root().flattened(0))
            if (item.title == ImportSummaryDocuments::summaryTitle)
                return item;
        return std::nullopt;
    }

    ToolContext tools;
    BinderItem one;
    BinderItem two;
    // Set anew by each runImport, so it speaks of the latest import alone.
    bool toldAsInformation = false;
};

TEST_F(WordReviewImportTest, WhatTheCompileSendsToWordComesBackIntoTheDocuments)
{
    // The export has to come before the documents are stripped, because it compiles the text the
    // model holds at that moment.
    const QString docx = exportWord();
    // The reviewer's copy of a project that has none of the review yet.
    model->setDocumentText(CriticMarkup::originalText(chapterOne), one.id);
    // The stripped chapters read as if each change had been rejected: "slowly" stays, "careful" is
    // gone and "old" is back. That is the text the passages in the Word file have to be found in.
    model->setDocumentText(CriticMarkup::originalText(chapterTwo), two.id);

    const QString message = runImport(docx);
    // One comment from each chapter, Bo's answer as the reply, and three edits: the replacement of
    // "slowly", the insertion of "careful" and the deletion of "old".
    EXPECT_TRUE(message.startsWith(u"Imported 2 comments, 1 reply, and 3 suggested edits."_qs)) << message.toStdString();
    EXPECT_TRUE(toldAsInformation);
    EXPECT_EQ(model->alertTitle(), u"Word Review Imported"_qs);
    // The project had no changes of the writer's to decide on in Word.
    EXPECT_FALSE(message.contains(u"A change of yours"_qs)) << message.toStdString();
    // The text is compared with its changes accepted and with them rejected, not mark by mark,
    // because the authors' marks come back with a date that the chapters above don't have.
    for (const auto &[item, original] : {std::pair{one, chapterOne}, std::pair{two, chapterTwo}}) {
        const QString text = textOf(item);
        EXPECT_EQ(CriticMarkup::acceptedText(text), CriticMarkup::acceptedText(original)) << text.toStdString();
        EXPECT_EQ(CriticMarkup::originalText(text), CriticMarkup::originalText(original)) << text.toStdString();
    }
    const QList<InlineComment> comments = InlineComments::parse(textOf(one));
    ASSERT_EQ(comments.size(), 1);
    EXPECT_EQ(comments[0].author, u"Ann"_qs);
    EXPECT_EQ(comments[0].quote(), u"climbed the stairs"_qs);
    EXPECT_EQ(comments[0].body, u"Which stairs?"_qs);
    ASSERT_EQ(comments[0].replies.size(), 1);
    EXPECT_EQ(comments[0].replies[0].author, u"Bo"_qs);
    // The check stops at the opening parenthesis, where the date begins that the change was given
    // on its way through Word.
    EXPECT_TRUE(textOf(one).contains(u"{~~slowly~>quickly~~}{>>@Ann ("_qs)) << textOf(one).toStdString();
    EXPECT_TRUE(textOf(two).contains(u"harbour{>>Cy (2024-03-06 08:00): Which year?<<}"_qs)) << textOf(two).toStdString();
    EXPECT_FALSE(summaryDocument());

    // The same file again brings nothing in twice.
    const QString first = textOf(one);
    // By now the documents hold all 2 comments and 3 changes of the file, so each is recognised
    // and none is new. The text is kept beforehand to show that the second run doesn't alter a
    // single character.
    const QString again = runImport(docx);
    EXPECT_TRUE(again.startsWith(u"Imported 0 comments and 0 suggested edits. 2 comments and 3 changes came back"_qs))
        << again.toStdString();
    // They are the reviewers' and still open in Word, not the writer's own.
    EXPECT_TRUE(again.contains(u"came back that the project already has (still pending in Word)."_qs))
        << again.toStdString();
    EXPECT_FALSE(again.contains(u"(yours"_qs)) << again.toStdString();
    EXPECT_EQ(textOf(one), first);
}

// Each case writes a file, imports it and compares the start of the message. Then it checks that
// neither chapter changed and no summary appeared. The project isn't reset between cases, so each
// one also starts from what the earlier ones left.
TEST_F(WordReviewImportTest, BadFilesGetASentenceAndChangeNothing)
{
    // A sound package with a tracked insertion, but with text that neither chapter contains. It is
    // the source of the damaged file and, unchanged, the last case: readable, yet refused because
    // nothing in it matches the project.
    const QString good = temp.filePath(u"good.docx"_qs);
    ASSERT_TRUE(writeWordPackage({u"<w:p><w:r><w:t>A paragraph about sailing boats and the open sea far away.</w:t>"
                                  "</w:r></w:p><w:p><w:r><w:t xml:space=\"preserve\">Here </w:t></w:r><w:ins w:id=\"1\" "
                                  "w:author=\"Ann\"><w:r><w:t>more</w:t></w:r></w:ins></w:p>"_qs,
                                  QString(), QString()},
                                 good));
    QByteArray damaged = readBytes(good);
    // XOR with a value other than zero is certain to change the byte, whatever it was, while the
    // file keeps its length.
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x5A);
    // A complete package with one entry more, whose name climbs out of the folder it would be
    // unpacked to. The name is the one thing to refuse here.
    QList<MiniZip::Entry> escaping = wordPackage({u"<w:p/>"_qs, QString(), QString()});
    escaping.append({u"../../evil.xml"_qs, "<x/>"});
    // A bomb: its central record claims 1 GiB for a member of 64 bytes.
    QByteArray bomb = *MiniZip::archiveBytes({{u"word/document.xml"_qs, QByteArray(64, ' ')}});
    // The cast to uchar matters where char is signed: a byte of 0x80 or more would otherwise
    // spread its sign into the upper bits and spoil the offset put together below.
    const auto byteAt = [&](qsizetype at) { return quint32(uchar(bomb[at])); };
    // The zip's end record is 22 bytes long when the archive has no comment, and the offset of the
    // central directory stands 16 bytes into it, low byte first. Three of its four bytes are
    // enough for an archive this small.
    const qsizetype end = bomb.size() - 22;
    const qsizetype central = byteAt(end + 16) | (byteAt(end + 17) << 8) | (byteAt(end + 18) << 16);
    // The unpacked size stands 24 bytes into the central record, low byte first. The bytes 0, 0,
    // 0, 0x40 make 0x40000000, which is 1 GiB and well over the 256 MB limit, so the claim alone
    // has to get the file refused.
    bomb[central + 24] = 0;
    bomb[central + 25] = 0;
    bomb[central + 26] = 0;
    bomb[central + 27] = 0x40;

    // The name is both the file written and the name quoted in the message, so the two have to
    // agree. The expected text is a beginning, not the whole message.
    struct Case {
        const char *name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"damaged.docx", damaged, u"Could not read \u201Cdamaged.docx\u201D: The Word file "_qs},
        {"notes.docx", "plain text, not an archive", u"Could not read \u201Cnotes.docx\u201D: That file isn't a readable Word archive."_qs},
        {"escape.docx", *MiniZip::archiveBytes(escaping),
         u"Could not read \u201Cescape.docx\u201D: "_qs + MiniZip::unsafeNameText(u"../../evil.xml"_qs)},
        {"bomb.docx", bomb, u"Could not read \u201Cbomb.docx\u201D: The archive would unpack to more than 256 MB."_qs},
        {"empty.docx", *MiniZip::archiveBytes({{u"readme.txt"_qs, "hi"}}),
         u"Could not read \u201Cempty.docx\u201D: "_qs + WordReviewPackage::notWordText()},
        {"good.docx", readBytes(good),
         u"\u201Cgood.docx\u201D doesn't come from this project: none of its text is in this project's documents"_qs},
    };
    for (const Case &c : cases) {
        const QString path = temp.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeBytes(path, c.bytes));
        const QString message = runImport(path);
        EXPECT_TRUE(message.startsWith(c.expected)) << c.name << " " << message.toStdString();
        EXPECT_FALSE(toldAsInformation) << c.name;
        EXPECT_EQ(textOf(one), chapterOne) << c.name;
        EXPECT_EQ(textOf(two), chapterTwo) << c.name;
        EXPECT_FALSE(summaryDocument()) << c.name;
    }
}

TEST_F(WordReviewImportTest, APassageFoundNowhereIsListedInTheSummaryNotDropped)
{
    const QString path = temp.filePath(u"review.docx"_qs);
    // Comment 1 sits on a passage of chapter two, comment 2 on a sentence found in neither
    // chapter. The first paragraph is needed for more than its comment: with no text of the
    // project at all, the file would be refused like good.docx above.
    ASSERT_TRUE(writeWordPackage(
        {u"<w:p><w:r><w:t xml:space=\"preserve\">In the spring the boats came </w:t></w:r><w:commentRangeStart "
         "w:id=\"1\"/><w:r><w:t>back to the harbour</w:t></w:r><w:commentRangeEnd w:id=\"1\"/><w:r><w:commentReference "
         "w:id=\"1\"/></w:r><w:r><w:t xml:space=\"preserve\"> and the town woke up.</w:t></w:r></w:p>"
         "<w:p><w:commentRangeStart w:id=\"2\"/><w:r><w:t>A sentence the writer has since cut.</w:t></w:r>"
         "<w:commentRangeEnd w:id=\"2\"/><w:r><w:commentReference w:id=\"2\"/></w:r></w:p>"_qs,
         u"<w:comment w:id=\"1\" w:author=\"Di\" w:date=\"2024-03-07T10:00:00Z\"><w:p><w:r><w:t>Lovely.</w:t></w:r>"
         "</w:p></w:comment><w:comment w:id=\"2\" w:author=\"Di\" w:date=\"2024-03-07T10:05:00Z\"><w:p><w:r><w:t>"
         "Too long?</w:t></w:r></w:p></w:comment>"_qs,
         QString()},
        path));
    const QString message = runImport(path);
    EXPECT_TRUE(message.contains(u"Imported 1 comment and 0 suggested edits."_qs)) << message.toStdString();
    EXPECT_TRUE(message.contains(u" 1 couldn't be matched to any document"_qs));
    EXPECT_TRUE(message.contains(u"Each one is listed, with why, in Draft \u25B8 Import Summary \u25B8 \u201Creview.docx \u2014 "_qs))
        << message.toStdString();
    const std::optional<BinderItem> summary = summaryDocument();
    ASSERT_TRUE(summary);
    // The listing is for the writer and must not end up in the compiled book.
    EXPECT_FALSE(summary->includeInCompile);
    ASSERT_EQ(summary->children.size(), 1);
    const QString listed = textOf(summary->children.first());
    EXPECT_TRUE(listed.contains(u"## Not imported (1)\n\n1. **Comment** by Di"_qs)) << listed.toStdString();
    EXPECT_TRUE(listed.contains(u"**On:** \u201CA sentence the writer has since cut.\u201D"_qs));
    EXPECT_TRUE(listed.contains(u"**Comment:** \u201CToo long?\u201D"_qs));
    // In the document, Cy's comment stands between "harbour" and "and", while the Word text runs
    // straight on. The passage is found all the same, and Cy's comment isn't taken for part of the
    // text.
    EXPECT_TRUE(textOf(two).contains(u"{==back to the harbour==}{>>Di ("_qs));

    // The same file again: the summary's own quote of the cut sentence is no
    // place for its comment.
    const QString again = runImport(path);
    EXPECT_TRUE(again.contains(u" 1 couldn't be matched to any document"_qs)) << again.toStdString();
    // The first listing now quotes the cut sentence word for word, so a search through every
    // document would find it there. A {>> in the listing would mean the comment had been attached
    // to it.
    EXPECT_FALSE(textOf(summary->children.first()).contains(u"{>>"_qs)) << textOf(summary->children.first()).toStdString();
    // The summary is looked up afresh, because the copy from the first run still has one child.
    // Each import with something left over adds a listing of its own, even for the same file.
    EXPECT_EQ(summaryDocument()->children.size(), 2);
}

TEST_F(WordReviewImportTest, TypingDuringTheImportStaysAndUndoTakesOnlyTheImportBack)
{
    const QString docx = exportWord();
    const QString plain = CriticMarkup::originalText(chapterTwo);
    // Chapter one keeps its marks, so its part of the review is already there and chapter two is
    // where the import has something to add.
    model->setDocumentText(plain, two.id);
    QUndoStack stack;
    WordReviewImport import(*model, docx, &stack);
    import.start();
    // The writer types at the very place a comment is coming.
    const QString typed = QString(plain).replace(u"harbour and"_qs, u"harbour at dawn and"_qs);
    model->setDocumentText(typed, two.id);
    waitUntil([&] { return import.stage() == WordReviewImport::Stage::finished; }, 60000);
    const QString merged = textOf(two);
    EXPECT_TRUE(merged.contains(u" at dawn"_qs)) << merged.toStdString();
    EXPECT_TRUE(merged.contains(u"{>>Cy (2024-03-06 08:00): Which year?<<}"_qs)) << merged.toStdString();
    // The import may add marks but no text of its own. With the marks taken out, the document has
    // to be exactly what the writer typed, "at dawn" included.
    EXPECT_EQ(CriticMarkup::originalText(merged), typed);

    ASSERT_TRUE(stack.canUndo());
    EXPECT_EQ(stack.undoText(), u"Import Word Review"_qs);
    // A further edit after the import keeps undo from passing by simply putting an earlier text
    // back: it has to remove the import's marks and leave "More." in place. Redo then has to put
    // the marks into this longer text.
    model->setDocumentText(textOf(two) + u"More."_qs, two.id);
    stack.undo();
    EXPECT_EQ(textOf(two), typed + u"More."_qs);
    stack.redo();
    EXPECT_EQ(CriticMarkup::originalText(textOf(two)), typed + u"More."_qs);
    EXPECT_TRUE(textOf(two).contains(u"Which year?"_qs));
}

// A long review (a comment at the start of every paragraph) while the
// writer types at the start of one of them: the keys stay exactly as
// typed, before the passage the import marks, with nothing added.
TEST_F(WordReviewImportTest, KeysTypedDuringALongImportStayExactlyAsTyped)
{
    constexpr int count = 200;
    // The heading stands in the document but not in the Word file, so the paragraphs don't line up
    // one to one by position.
    QString plain = u"# Long\n\n"_qs;
    QString body;
    QString comments;
    for (int i = 0; i < count; ++i) {
        const QString head = u"Sentence number %1"_qs.arg(i);
        const QString rest = u" of the long chapter, with some more words to read here."_qs;
        plain += head + rest + u"\n\n"_qs;
        // The first arg fills each %1 with the id, which leaves %2 and %3 for the two texts. The
        // comment covers the head of the paragraph, and the rest follows as a run outside the
        // range.
        body += u"<w:p><w:commentRangeStart w:id=\"%1\"/><w:r><w:t xml:space=\"preserve\">%2</w:t></w:r>"
                "<w:commentRangeEnd w:id=\"%1\"/><w:r><w:commentReference w:id=\"%1\"/></w:r><w:r>"
                "<w:t xml:space=\"preserve\">%3</w:t></w:r></w:p>"_qs.arg(i).arg(head, rest);
        // Each comment needs a paragraph id of its own. It is written as eight hex digits:
        // 00100000 for the first comment and 001000c7 for the last, number 199.
        comments += u"<w:comment w:id=\"%1\" w:author=\"Ann\" w:date=\"2024-03-05T14:30:00Z\"><w:p "
                    "w14:paraId=\"%2\"><w:r><w:t>Check this (%1).</w:t></w:r></w:p></w:comment>"_qs
                        .arg(i)
                        .arg(0x100000 + i, 8, 16, QLatin1Char('0'));
    }
    const QString path = temp.filePath(u"long.docx"_qs);
    ASSERT_TRUE(writeWordPackage({body, comments, QString()}, path));
    model->setDocumentText(plain, one.id);
    model->setDocumentText(CriticMarkup::originalText(chapterTwo), two.id);

    WordReviewImport import(*model, path, nullptr);
    import.start();
    // The first, the fifth and the last paragraph are edited. The text is read from the model
    // again each time, so an insertion builds on the ones before it instead of overwriting them.
    for (const int paragraph : {0, 4, count - 1}) {
        QString typed = model->documentText(one.id);
        // The " of" after the number makes the match exact: a search for 4 can't stop at 40.
        typed.insert(typed.indexOf(u"Sentence number %1 of"_qs.arg(paragraph)), u"Early "_qs);
        model->setDocumentText(typed, one.id);
    }
    const QString typed = model->documentText(one.id);
    waitUntil([&] { return import.stage() == WordReviewImport::Stage::finished; }, 90000);
    EXPECT_TRUE(import.message().startsWith(u"Imported %1 comments"_qs.arg(count))) << import.message().toStdString();
    const QString merged = textOf(one);
    EXPECT_EQ(CriticMarkup::originalText(merged), typed) << "nothing added, nothing lost";
    // "Early " has to stand before the opening mark. If the marked passage had grown to take in
    // the new word, the comment would quote text that the reviewer never saw.
    for (const int paragraph : {0, 4, count - 1})
        EXPECT_TRUE(merged.contains(u"\n\nEarly {==Sentence number %1==}{>>Ann ("_qs.arg(paragraph)))
            << paragraph << merged.mid(0, 400).toStdString();
    model->setErrorPresented(false);
}

// Seven comments whose reply links loop (2 and 3 answer each other) or name
// the comment itself (4): every one is placed, as a comment or a reply, and
// the alert counts them all.
TEST_F(WordReviewImportTest, CommentsPiledOnOnePassageReadAsTheConverterReadsThem)
{
    // More ranges open at once than the converter is given: their marks come
    // back as the very comments the converter reads, and all are imported.
    constexpr int piled = WordReview::maximumOpenCommentRanges + 6;
    QString body = u"<w:p><w:r><w:t xml:space=\"preserve\">The lighthouse keeper </w:t></w:r>"_qs;
    QString comments;
    // All ranges open before the same three words and close after them, so at that point the
    // document has as many open at once as there are comments.
    for (int i = 0; i < piled; ++i)
        body += u"<w:commentRangeStart w:id=\"%1\"/>"_qs.arg(i);
    body += u"<w:r><w:t>climbed the stairs</w:t></w:r>"_qs;
    for (int i = 0; i < piled; ++i) {
        // Two minutes per comment, split into hour and minute: comment 3 gets 09:06, comment 35
        // gets 10:10, since 70 minutes are one hour and ten. The brackets, asterisks and escaped
        // angle brackets in the text show whether Markdown and XML special characters come back as
        // plain ones.
        body += u"<w:commentRangeEnd w:id=\"%1\"/><w:r><w:commentReference w:id=\"%1\"/></w:r>"_qs.arg(i);
        // Two minutes apart: each a comment of its own.
        comments += u"<w:comment w:id=\"%1\" w:author=\"Ann &amp; Bo\" w:date=\"2024-03-05T%2:%3:00Z\"><w:p "
                    "w14:paraId=\"C%1\"><w:r><w:t>Note [%1] *a* &lt;b&gt;.</w:t></w:r></w:p><w:p><w:r><w:t>Second "
                    "line.</w:t></w:r></w:p></w:comment>"_qs.arg(i)
                        .arg(9 + 2 * i / 60, 2, 10, QLatin1Char('0'))
                        .arg(2 * i % 60, 2, 10, QLatin1Char('0'));
    }
    body += u"<w:r><w:t xml:space=\"preserve\"> every night.</w:t></w:r></w:p>"_qs;
    const QString path = temp.filePath(u"piled.docx"_qs);
    ASSERT_TRUE(writeWordPackage({body, comments, {}}, path));
    const Result<QList<MiniZip::Entry>> entries = MiniZip::readEntries(path, WordReviewPackage::limits());
    ASSERT_TRUE(entries);
    const Result<WordReviewPackage::Package> package = WordReviewPackage::readPackage(entries.value());
    // Both parts are used below without another check, so the test has to stop here if either is
    // absent.
    ASSERT_TRUE(package && package->markedComments && package->rewritten);
    const QString markedPath = temp.filePath(u"marked.docx"_qs);
    QFile marked(markedPath);
    ASSERT_TRUE(marked.open(QIODevice::WriteOnly));
    marked.write(*package->rewritten);
    // Closing flushes what is still buffered; pandoc opens the file by its path and would
    // otherwise read an incomplete archive.
    marked.close();
    // Runs pandoc on one file and returns its Markdown. With track-changes=all, comments and
    // changes appear in the output instead of being dropped, and wrap=none keeps line breaks out
    // of long paragraphs. The check is an EXPECT because a fatal assertion can't be used in a
    // function that returns a value.
    const auto convert = [&](const QString &file) {
        QProcess pandoc;
        pandoc.start(*PandocService::pandocPath(tools), {u"-f"_qs, u"docx"_qs, u"-t"_qs, u"markdown-smart"_qs,
                                                         u"--wrap=none"_qs, u"--track-changes=all"_qs, file});
        EXPECT_TRUE(velto::testing::processFinished(pandoc, 60000));
        return QString::fromUtf8(pandoc.readAllStandardOutput());
    };
    const WordReview::Result direct = WordReview::scanMarkdown(convert(path), package->threads);
    const WordReview::Result viaMarks = WordReview::scanMarkdown(
        WordReview::restoreCommentMarks(convert(markedPath), *package->markedComments), package->threads);
    // The converter closes piled ranges innermost first; the marks close
    // them in the order the document does.
    const auto byBody = [](QList<WordReview::Comment> comments) {
        // The list comes in by value, so the caller's order stays as it was for the checks on the
        // first comment. Each body holds its own number, which makes the sorted order unique.
        std::sort(comments.begin(), comments.end(), [](const auto &a, const auto &b) { return a.body < b.body; });
        return comments;
    };
    // The size comes first, because two empty lists would also compare equal.
    ASSERT_EQ(direct.comments.size(), piled);
    EXPECT_EQ(byBody(viaMarks.comments), byBody(direct.comments));
    EXPECT_EQ(viaMarks.comments.first().body, u"Note [0] *a* <b>.\nSecond line."_qs);
    EXPECT_EQ(viaMarks.comments.first().author, u"Ann & Bo"_qs);

    model->setDocumentText(u"The lighthouse keeper climbed the stairs every night.\n"_qs, one.id);
    const QString message = runImport(path);
    EXPECT_TRUE(message.startsWith(u"Imported %1 comments"_qs.arg(piled))) << message.toStdString();
    // Each comment has to stand by itself in the document. Comments on the same passage must not
    // be folded together or turned into replies.
    EXPECT_EQ(InlineComments::parse(textOf(one)).size(), piled);
}

TEST_F(WordReviewImportTest, CommentsWhoseRepliesLoopAreAllPlacedAndCounted)
{
    const QStringList passages{u"The lighthouse keeper"_qs, u"climbed the stairs"_qs, u"every night"_qs,
                               u"and lit the lamp"_qs, u"She wrote careful"_qs, u"letters to her sister"_qs,
                               u"never sent"_qs};
    QString body = u"<w:p>"_qs;
    QString comments;
    QString extended;
    for (int i = 0; i < passages.size(); ++i) {
        body += u"<w:commentRangeStart w:id=\"%1\"/><w:r><w:t xml:space=\"preserve\">%2</w:t></w:r>"
                "<w:commentRangeEnd w:id=\"%1\"/><w:r><w:commentReference w:id=\"%1\"/></w:r>"
                "<w:r><w:t xml:space=\"preserve\"> </w:t></w:r>"_qs.arg(i).arg(passages.at(i));
        // The index is the last digit of the minute, giving 14:30 to 14:36. That works for up to
        // ten passages; an eleventh would make the time invalid.
        comments += u"<w:comment w:id=\"%1\" w:author=\"Ann\" w:date=\"2024-03-05T14:3%1:00Z\"><w:p "
                    "w14:paraId=\"C%1\"><w:r><w:t>Note %1.</w:t></w:r></w:p></w:comment>"_qs.arg(i);
    }
    body += u"</w:p>"_qs;
    // Comment 1 answers 0 in the ordinary way, 2 and 3 name each other as parent, and 4 names
    // itself. Comments 5 and 6 have no link at all.
    for (const auto &[child, parent] : {std::pair{1, 0}, std::pair{2, 3}, std::pair{3, 2}, std::pair{4, 4}})
        extended += u"<w15:commentEx w15:paraId=\"C%1\" w15:paraIdParent=\"C%2\" w15:done=\"0\"/>"_qs.arg(child).arg(parent);
    const QString path = temp.filePath(u"loop.docx"_qs);
    ASSERT_TRUE(writeWordPackage({body, comments, extended}, path));
    model->setDocumentText(u"The lighthouse keeper climbed the stairs every night and lit the lamp. She wrote careful "
                           "letters to her sister never sent.\n"_qs,
                           one.id);
    model->setDocumentText(CriticMarkup::originalText(chapterTwo), two.id);

    const QString message = runImport(path);
    // The loop is cut at its first member: 2 stays a comment and 3 becomes its reply, while 4
    // loses the link to itself. That leaves 0, 2, 4, 5 and 6 as comments and 1 and 3 as replies,
    // seven in all.
    EXPECT_TRUE(message.startsWith(u"Imported 5 comments, 2 replies, and 0 suggested edits."_qs)) << message.toStdString();
    EXPECT_FALSE(summaryDocument()) << "nothing left over";
    const QList<InlineComment> placed = InlineComments::parse(textOf(one));
    QStringList bodies;
    int replies = 0;
    for (const InlineComment &comment : placed) {
        bodies.append(comment.body);
        replies += int(comment.replies.size());
    }
    EXPECT_EQ(bodies, (QStringList{u"Note 0."_qs, u"Note 2."_qs, u"Note 4."_qs, u"Note 5."_qs, u"Note 6."_qs}))
        << textOf(one).toStdString();
    EXPECT_EQ(replies, 2);
}

// Each document the import changes is kept as a snapshot first, written on
// a worker: it is on disk with the text from before the import when the
// import's change lands. Keys typed while the next one is written stay,
// and Undo takes only the import back.
TEST_F(WordReviewImportTest, EachDocumentIsKeptAsItWasBeforeTheImportsChangeLands)
{
    const QString docx = exportWord();
    const QString plainOne = CriticMarkup::originalText(chapterOne);
    const QString plainTwo = CriticMarkup::originalText(chapterTwo);
    model->setDocumentText(plainOne, one.id);
    model->setDocumentText(plainTwo, two.id);
    QUndoStack stack;
    WordReviewImport import(*model, docx, &stack);
    // What the store held for each document when the import's change of it
    // was told.
    IdTable<QStringList> keptAtChange;
    QObject typing;
    // Marks the test's own edit, which passes through the same signal and would otherwise be
    // recorded as the import's change of chapter two.
    bool writerTyping = false;
    const QString typed = QString(plainTwo).replace(u"and the town woke"_qs, u"and the whole town woke"_qs);
    // Records, for each document, the snapshots on disk at the moment of the import's first change
    // to it. Signals from before the writing stage, from later changes and from the writer's
    // typing are left out. An unreadable snapshot goes in as a placeholder text, so it fails the
    // comparison instead of going unnoticed.
    QObject::connect(&DocumentTextEvents::of(*model), &DocumentTextEvents::textChanged, &typing, [&](const QUuid &id) {
        if (import.stage() != WordReviewImport::Stage::writing || keptAtChange.contains(id) || writerTyping)
            return;
        const SnapshotStore store(model->projectURL());
        QStringList kept;
        for (const Snapshot &snapshot : store.snapshots(id))
            if (snapshot.label == u"Before importing a Word review"_qs)
                kept.append(store.text(snapshot, id).value_or(u"(unreadable)"_qs));
        keptAtChange.insert(id, kept);
        if (id == one.id)
            // The writer types in the other chapter while its snapshot is
            // being written.
            QTimer::singleShot(0, &typing, [&] {
                // This runs from the event loop, after the signal handler has returned, so the
                // edit doesn't happen in the middle of the import's own change to chapter one.
                writerTyping = true;
                model->setDocumentText(typed, two.id);
                writerTyping = false;
            });
    });
    import.start();
    waitUntil([&] { return import.stage() == WordReviewImport::Stage::finished; }, 60000);
    EXPECT_TRUE(import.message().startsWith(u"Imported 2 comments"_qs)) << import.message().toStdString();
    EXPECT_EQ(keptAtChange.value(one.id), QStringList{plainOne});
    // The snapshot holds the chapter without the word "whole", although that was typed before the
    // import's change landed: it was taken from the text before those keys.
    EXPECT_EQ(keptAtChange.value(two.id), QStringList{plainTwo});
    EXPECT_TRUE(textOf(two).contains(u"Which year?"_qs)) << textOf(two).toStdString();
    EXPECT_EQ(CriticMarkup::originalText(textOf(two)), typed);

    ASSERT_TRUE(stack.canUndo());
    stack.undo();
    EXPECT_EQ(textOf(one), plainOne);
    // Undo brings chapter one back to its plain text, but chapter two to the typed text, since the
    // writer's edit is not part of the import's step.
    EXPECT_EQ(textOf(two), typed);
    model->setErrorPresented(false);
}

TEST_F(WordReviewImportTest, CancelLeavesEverythingAsItWas)
{
    const QString docx = exportWord();
    model->setDocumentText(CriticMarkup::originalText(chapterOne), one.id);
    WordReviewImport import(*model, docx, nullptr);
    import.start();
    // Cancelling is already possible straight after the start, before the test has waited for any
    // stage.
    EXPECT_TRUE(import.canCancel());
    import.cancel();
    EXPECT_TRUE(import.wasCancelled());
    spin(1500); // the worker finds out and its result is dropped
    EXPECT_EQ(textOf(one), CriticMarkup::originalText(chapterOne));
    EXPECT_TRUE(model->errorMessage().isEmpty());
    // It says so, where an alert would stop the writer.
    ASSERT_TRUE(model->transientNotice());
    EXPECT_EQ(model->transientNotice()->text, u"Import cancelled \u2014 nothing came in from \u201CBook.docx\u201D"_qs);
}

TEST_F(WordReviewImportTest, FormattingOnlyChangesComeBackAndEveryPartWrittenIsSound)
{
    const QString path = temp.filePath(u"bold.docx"_qs);
    // The run is bold now, and the empty w:rPr inside w:rPrChange says it had no formatting
    // before. The word itself is the same on both sides, so the edit comes in as a replacement of
    // "never" by "**never**".
    ASSERT_TRUE(writeWordPackage(
        {u"<w:p><w:r><w:t xml:space=\"preserve\">She wrote letters to her sister, </w:t></w:r><w:r><w:rPr><w:b/>"
         "<w:rPrChange w:id=\"3\" w:author=\"Ed\" w:date=\"2024-03-08T09:00:00Z\"><w:rPr/></w:rPrChange></w:rPr>"
         "<w:t>never</w:t></w:r><w:r><w:t xml:space=\"preserve\"> sent.</w:t></w:r></w:p>"_qs,
         QString(), QString()},
        path));
    model->setDocumentText(CriticMarkup::originalText(chapterOne), one.id);
    const QString message = runImport(path);
    EXPECT_TRUE(message.startsWith(u"Imported 0 comments and 1 suggested edit."_qs)) << message.toStdString();
    EXPECT_TRUE(textOf(one).contains(u"{~~never~>**never**~~}{>>@Ed (2024-03-0"_qs)) << textOf(one).toStdString();

    // The rewritten package, and the compile's Word file with its comments,
    // as Python's zipfile and an XML parser read them.
    const velto::Result<WordReviewPackage::Package> package = WordReviewPackage::readPackage(path);
    ASSERT_TRUE(package && package->rewritten);
    const QString rewritten = temp.filePath(u"rewritten.docx"_qs);
    ASSERT_TRUE(writeBytes(rewritten, *package->rewritten));
    const QString python = QStandardPaths::findExecutable(u"python3"_qs);
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // testzip gives None when each member's checksum is right, and parseString raises on XML that
    // isn't well formed. Either failure ends Python with a nonzero exit code, which is what the
    // test looks at.
    const char *check = "import sys, zipfile, xml.dom.minidom\n"
                        "for path in sys.argv[1:]:\n"
                        "    with zipfile.ZipFile(path) as z:\n"
                        "        assert z.testzip() is None, path\n"
                        "        for name in z.namelist():\n"
                        "            if name.endswith('.xml') or name.endswith('.rels'):\n"
                        "                xml.dom.minidom.parseString(z.read(name))\n";
    QProcess process;
    // Python writes its traceback to the error channel; merged, it shows up in the failure text
    // below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Compiled after the import, so this file carries the new formatting change as well as Cy's
    // comment, which chapter two has had since SetUp.
    const QString compiled = exportWord();
    EXPECT_TRUE(WordReviewPackage::part(MiniZip::readEntries(compiled).value(), u"word/comments.xml"_qs)
                    ->contains(u"Which year?"_qs));
    process.start(python, {u"-c"_qs, QString::fromLatin1(check), rewritten, compiled});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
}

TEST_F(WordReviewImportTest, AFormattingChangeGoesToWordAsOneAndComesBackTheSame)
{
    const QString plain = u"She wrote letters on Thursday, never sent.\n"_qs;
    // The two sides differ in the asterisks alone, which is what makes this a change of formatting
    // and not of words.
    model->setDocumentText(u"She wrote letters on {~~Thursday~>**Thursday**~~}{>>@Ed<<}, never sent.\n"_qs, one.id);
    model->setDocumentText(CriticMarkup::originalText(chapterTwo), two.id);
    const QString docx = exportWord();
    const QString xml = *WordReviewPackage::part(MiniZip::readEntries(docx).value(), u"word/document.xml"_qs);
    // A reviewer who accepts it gets bold words, not asterisks.
    EXPECT_FALSE(xml.contains(u"**"_qs)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<w:rPrChange"_qs));

    // The document goes back to its plain text, or the change would count as one the project
    // already has and nothing would be imported.
    model->setDocumentText(plain, one.id);
    const QString message = runImport(docx);
    EXPECT_TRUE(message.startsWith(u"Imported 0 comments and 1 suggested edit."_qs)) << message.toStdString();
    // With the date it went to Word with.
    EXPECT_TRUE(textOf(one).startsWith(u"She wrote letters on {~~Thursday~>**Thursday**~~}{>>@Ed ("_qs))
        << textOf(one).toStdString();
    // Together with the check of the beginning, this fixes the whole text except what stands
    // between the parentheses, the date.
    EXPECT_TRUE(textOf(one).endsWith(u")<<}, never sent.\n"_qs)) << textOf(one).toStdString();
}

} // namespace
} // namespace velto::testing
