// add_comment and suggest_edit: what they write, and that every refusal
// leaves the document byte for byte as it was.
#include "VeltoCore/foundation/Clock.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/mcp/VeltoMCPWorkspace.h"
#include "VeltoCore/mcp/WorkspaceText.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "support/McpFixtures.h"

#include <QRandomGenerator>

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <sys/stat.h>

using velto::TextRange;
using velto::VeltoMCPWorkspace;
using mcptest::call;
using mcptest::doc;
using mcptest::folder;

namespace {

// Checks what add_comment and suggest_edit write into a document, byte for byte, and that a
// refused call changes nothing. The fixture puts this same text into five files; a test makes a
// call through a new workspace and then reads the file back from disk. Fixed cases spell out the
// expected bytes or message. The random and the markup-free cases get their expected result from
// InlineComments and CriticMarkup, called directly on the whole text, with the same author and
// time that the workspace uses.
const QByteArray story = "The harbour was quiet. The old harbour slept.\n\nA colour, a {==lamp==}{>>Ed (2024-01-01 10:00): hm<<} and a {++new ++}boat.\n";

// Keeps the clock as a member because each workspace gets a pointer to it, so it has to outlive
// them.
class WritingTools : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString project;
    // A comment carries the time it was made. With this clock the stamp reads 2024-05-01 09:30,
    // and as the moment is set in the system's own time zone, that holds on any machine.
    velto::ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(9, 30), QTimeZone::systemTimeZone())};

    void SetUp() override
    {
        // Apart from Story, the items are there to be refused: by file type, as a resource, for
        // want of a file name, for a file that is not written, or for lying in the Trash.
        const QJsonArray items{
            doc("A0000000-0000-4000-8000-000000000001", "Story", "story.md"),
            doc("B0000000-0000-4000-8000-000000000002", "Paper", "paper.tex"),
            doc("C0000000-0000-4000-8000-000000000003", "Refs", "refs.bib"),
            doc("D0000000-0000-4000-8000-000000000004", "Scan", "scan.md", {{"isResource", true}}),
            doc("E0000000-0000-4000-8000-000000000005", "Card", QString()),
            doc("F0000000-0000-4000-8000-000000000006", "Lost", "lost.md"),
            folder("10000000-0000-4000-8000-000000000000", "Trash",
                   {doc("20000000-0000-4000-8000-000000000007", "Binned", "binned.md")}),
        };
        project = mcptest::writeProject(dir.path(), "W.velto", "W", items);
        // Each file gets the same text, so a refusal must come from the item and not from its
        // content. "harbour" stands in it twice and "quiet" once, which the cases on unique
        // passages rely on. lost.md is left out on purpose.
        for (const char *name : {"story.md", "paper.tex", "refs.bib", "scan.md", "binned.md"})
            mcptest::writeFile(project + "/" + name, story);
    }

    // Builds a new workspace for each call, so that nothing is carried over except what is on
    // disk. The author comes in through the environment map, as it would for the server.
    VeltoMCPWorkspace workspace(const QString &author = "Claude") const
    {
        VeltoMCPWorkspace result({project}, {{"VELTO_MCP_AUTHOR", author}});
        result.setClock(&clock);
        return result;
    }
    // Reads from disk each time and returns raw bytes, so a changed line end or encoding would
    // show as well.
    QByteArray file(const QString &name = "story.md") const { return mcptest::readFile(project + "/" + name); }
};

} // namespace

TEST_F(WritingTools, SuggestEditWritesTheCoreOfTheChangeSigned)
{
    // What `find` and `replace` share at both ends stays outside the marks. For colour and color
    // that is "colo" and "r", so just "u" is marked as deleted. If something is left on both sides
    // the kind is a change, otherwise a deletion or an insertion. The signature follows the mark
    // directly and has no date.
    const struct {
        QString find;
        QString replace;
        QByteArray written; // what replaces `find` in the file
        QString kind;
    } cases[] = {
        {"colour", "color", "colo{--u--}{>>@Claude<<}r", "deletion"},
        {"The old harbour", "The new harbour", "The {~~old~>new~~}{>>@Claude<<} harbour", "change"},
        {"was quiet", "", "{--was quiet--}{>>@Claude<<}", "deletion"},
        {"old harbour slept", "old harbours slept", "old harbour{++s++}{>>@Claude<<} slept", "insertion"},
    };
    for (const auto &c : cases) {
        // Puts the text back, because the suggestion of the case before is still in the file.
        mcptest::writeFile(project + "/story.md", story);
        const auto outcome = call(workspace(), "suggest_edit", {{"document", "Story"}, {"find", c.find}, {"replace", c.replace}});
        ASSERT_FALSE(outcome.isError) << outcome.text.toStdString();
        EXPECT_EQ(outcome.text, QString::fromUtf8("Suggested ") + c.kind +
                                    QString::fromUtf8(" recorded in \u201CStory\u201D as Claude. The text itself is unchanged "
                                                      "until it is accepted in Velto Writer (Review); rejecting it "
                                                      "restores the original."));
        QByteArray expected = story;
        // Builds the expected file from the story by replacing `find` at its first place, which is
        // its sole place in each case.
        expected.replace(expected.indexOf(c.find.toUtf8()), c.find.toUtf8().size(), c.written);
        EXPECT_EQ(file(), expected) << c.find.toStdString();
    }
}

TEST_F(WritingTools, SuggestEditTouchingASpanIsAccepted)
{
    // Ends right where the highlight begins.
    const auto outcome = call(workspace(), "suggest_edit", {{"document", "Story"}, {"find", "a "}, {"replace", "one "}});
    EXPECT_TRUE(outcome.isError); // "a " occurs twice
    // The longer passage is unique. It ends where {==lamp==} starts, and touching a span without
    // reaching into it is allowed. The refused call before it left the file as it was.
    const auto touching = call(workspace(), "suggest_edit", {{"document", "Story"}, {"find", "colour, a "}, {"replace", "colour, one "}});
    EXPECT_FALSE(touching.isError) << touching.text.toStdString();
}

TEST_F(WritingTools, EveryRefusalLeavesTheFileUntouched)
{
    // Expected when the passage is found but lies in or reaches into a span. This differs from
    // `find` holding a mark itself, which has its own message.
    const QString markupRefusal = "That passage already carries a comment or a suggested change. Resolve it in Velto "
                                  "Writer first, or suggest an edit elsewhere.";
    // Several cases also fix the order of the checks. "x" does not occur in the story, yet the
    // message is about the document, so that is checked first. "{++" given twice is called
    // identical before it is called markup. The two spellings of café differ in bytes but are
    // canonically equal, so they count as identical. A `replace` of the wrong type is treated like
    // a missing one. "a lamp" is not found because the stored text has a mark between the two
    // words.
    const struct {
        QJsonObject arguments;
        QString message;
    } cases[] = {
        {{{"document", "Binned"}, {"find", "x"}, {"replace", "y"}}, "That document is in the Trash."},
        {{{"document", "Paper"}, {"find", "x"}, {"replace", "y"}},
         QString::fromUtf8("\u201CPaper\u201D can't take suggestions (not a readable text document).")},
        {{{"document", "Refs"}, {"find", "x"}, {"replace", "y"}},
         QString::fromUtf8("\u201CRefs\u201D can't take suggestions (not a readable text document).")},
        {{{"document", "Scan"}, {"find", "x"}, {"replace", "y"}},
         QString::fromUtf8("\u201CScan\u201D can't take suggestions (not a readable text document).")},
        {{{"document", "Card"}, {"find", "x"}, {"replace", "y"}},
         QString::fromUtf8("\u201CCard\u201D can't take suggestions (not a readable text document).")},
        {{{"document", "Lost"}, {"find", "x"}, {"replace", "y"}},
         QString::fromUtf8("\u201CLost\u201D can't take suggestions (not a readable text document).")},
        {{{"document", "Story"}, {"replace", "y"}}, "Pass `find`: the exact existing text to change."},
        {{{"document", "Story"}, {"find", ""}, {"replace", "y"}}, "Pass `find`: the exact existing text to change."},
        {{{"document", "Story"}, {"find", "quiet"}},
         "Pass `replace`: the new text (an empty string suggests deleting `find`)."},
        {{{"document", "Story"}, {"find", "quiet"}, {"replace", 5}},
         "Pass `replace`: the new text (an empty string suggests deleting `find`)."},
        {{{"document", "Story"}, {"find", "{++"}, {"replace", "{++"}},
         QString::fromUtf8("`find` and `replace` are identical \u2014 nothing to suggest.")},
        {{{"document", "Story"}, {"find", QString::fromUtf8("caf\u00E9")}, {"replace", QString::fromUtf8("cafe\u0301")}},
         QString::fromUtf8("`find` and `replace` are identical \u2014 nothing to suggest.")},
        {{{"document", "Story"}, {"find", "quiet.\n\nA"}, {"replace", "x"}},
         "`find` spans a paragraph break. Suggest one paragraph at a time."},
        {{{"document", "Story"}, {"find", "quiet"}, {"replace", "a\n\nb"}},
         "`replace` spans a paragraph break. Suggest one paragraph at a time."},
        {{{"document", "Story"}, {"find", "lamp==}"}, {"replace", "x"}}, "`find` contains review markup. Quote plain text only."},
        {{{"document", "Story"}, {"find", "quiet"}, {"replace", "a ~> b"}},
         "`replace` contains review markup. Quote plain text only."},
        {{{"document", "Story"}, {"find", "harbour"}, {"replace", "port"}},
         QString::fromUtf8("That `find` text appears 2 times in the document \u2014 quote a longer, unique passage.")},
        {{{"document", "Story"}, {"find", "Harbour was"}, {"replace", "port"}},
         "That `find` text wasn't found in the document. It must match the text exactly, including punctuation and "
         "line breaks (read_document with view \"raw\" shows it as stored)."},
        {{{"document", "Story"}, {"find", "a lamp"}, {"replace", "a torch"}},
         "That `find` text wasn't found in the document. It must match the text exactly, including punctuation and "
         "line breaks (read_document with view \"raw\" shows it as stored)."},
        {{{"document", "Story"}, {"find", "lamp"}, {"replace", "torch"}}, markupRefusal},
        {{{"document", "Story"}, {"find", "and a {"}, {"replace", "and one {"}}, markupRefusal},
        {{{"document", "Story"}, {"find", "new"}, {"replace", "old"}}, markupRefusal},
        {{{"document", "Nothing"}, {"find", "a"}, {"replace", "b"}},
         QString::fromUtf8("No document matches \u201CNothing\u201D. Use get_binder to see ids and titles.")},
    };
    for (const auto &c : cases) {
        const auto outcome = call(workspace(), "suggest_edit", c.arguments);
        EXPECT_TRUE(outcome.isError);
        EXPECT_EQ(outcome.text, c.message);
        // Looks at all five files, not just the one named in the call, so a write to the wrong
        // document would show too.
        for (const char *name : {"story.md", "paper.tex", "refs.bib", "scan.md", "binned.md"})
            EXPECT_EQ(file(name), story) << name << " after " << c.message.toStdString();
    }
}

TEST_F(WritingTools, CommentRefusalsLeaveTheFileUntouched)
{
    // The fourth case has two faults, a forbidden sequence and a quote that does not occur. The
    // message is about the comment, so that is checked before the quote is looked up. A comment of
    // white space counts as missing.
    const struct {
        QJsonObject arguments;
        QString message;
    } cases[] = {
        {{{"document", "Binned"}, {"quote", "x"}, {"comment", "y"}}, "That document is in the Trash."},
        {{{"document", "Paper"}, {"quote", "x"}, {"comment", "y"}},
         QString::fromUtf8("\u201CPaper\u201D can't take comments (not a readable text document).")},
        {{{"document", "Story"}, {"quote", "quiet"}, {"comment", " \n\t "}}, "Pass `comment`: the remark to attach."},
        {{{"document", "Story"}, {"quote", "nowhere"}, {"comment", "a <<} b"}},
         QString::fromUtf8("A comment can't contain the sequences \u201C{>>\u201D or \u201C<<}\u201D.")},
        {{{"document", "Story"}, {"quote", ""}, {"comment", "fine"}}, "Pass `quote`: the exact passage the comment is about."},
        {{{"document", "Story"}, {"quote", "harbour"}, {"comment", "fine"}},
         QString::fromUtf8("That quote appears 2 times in the document \u2014 quote a longer, unique passage.")},
    };
    for (const auto &c : cases) {
        const auto outcome = call(workspace(), "add_comment", c.arguments);
        EXPECT_TRUE(outcome.isError);
        EXPECT_EQ(outcome.text, c.message);
        EXPECT_EQ(file(), story);
    }
}

TEST_F(WritingTools, AddCommentWrapsThePassageAndKeepsTheText)
{
    // The author and the comment are trimmed before they are written, and the title is matched
    // without regard to case.
    const auto outcome = call(workspace(" Ada "), "add_comment",
                              {{"document", "story"}, {"quote", "The harbour was quiet"}, {"comment", "  Lovely.\n"}});
    ASSERT_FALSE(outcome.isError) << outcome.text.toStdString();
    EXPECT_EQ(outcome.text, QString::fromUtf8("Comment added to \u201CStory\u201D as Ada. It appears in Velto Writer's "
                                              "review panel, where it can be answered or resolved."));
    QByteArray expected = story;
    // QByteArray replaces each occurrence here, which is right because the passage stands in the
    // story once.
    expected.replace("The harbour was quiet", "{==The harbour was quiet==}{>>Ada (2024-05-01 09:30): Lovely.<<}");
    EXPECT_EQ(file(), expected);

    // Exactly an existing highlight: the comment follows the comments already there.
    const auto second = call(workspace(), "add_comment", {{"document", "Story"}, {"quote", "lamp"}, {"comment", "Which?"}});
    ASSERT_FALSE(second.isError) << second.text.toStdString();
    EXPECT_TRUE(file().contains("{==lamp==}{>>Ed (2024-01-01 10:00): hm<<}{>>Claude (2024-05-01 09:30): Which?<<} and"));
}

TEST_F(WritingTools, ForgedAuthorCannotAddMarkup)
{
    // The name would close the signature and open an insertion if it were written as given. The
    // marks are taken out and the remaining letters kept, so Eveforged signs.
    const auto outcome = call(workspace("Eve<<}{++forged++}"), "suggest_edit",
                              {{"document", "Story"}, {"find", "colour"}, {"replace", "color"}});
    ASSERT_FALSE(outcome.isError) << outcome.text.toStdString();
    EXPECT_TRUE(file().contains("colo{--u--}{>>@Eveforged<<}r"));
    EXPECT_FALSE(file().contains("{++forged"));
}

TEST_F(WritingTools, NotificationsStillWrite)
{
    // Without an "id" this is a JSON-RPC notification, which gets no reply. The tool must run all
    // the same, and the changed file is the one sign of it.
    const QJsonObject request{{"jsonrpc", "2.0"},
                              {"method", "tools/call"},
                              {"params", QJsonObject{{"name", "suggest_edit"},
                                                     {"arguments", QJsonObject{{"document", "Story"},
                                                                               {"find", "colour"},
                                                                               {"replace", "color"}}}}}};
    EXPECT_TRUE(mcptest::replies(workspace(), request).isEmpty());
    EXPECT_NE(file(), story);
}

TEST_F(WritingTools, FilesOutsideTheProjectOrNotRegularAreNeverTouched)
{
    // A second temporary folder, so the target of the link is really outside the project.
    QTemporaryDir outside;
    const QString secret = outside.path() + "/secret.md";
    mcptest::writeFile(secret, story);
    // "Lost" names lost.md: first a link leaving the project, then a FIFO.
    ASSERT_TRUE(QFile::link(secret, project + "/lost.md"));
    // One set of arguments serves the three tools: `find` and `replace` for suggest_edit, `quote`
    // and `comment` for add_comment. "colour" occurs once in the target, so the passage itself
    // gives no ground for a refusal.
    for (const QString &tool : {QString("read_document"), QString("suggest_edit"), QString("add_comment")}) {
        const auto outcome = call(workspace(), tool, {{"document", "Lost"}, {"find", "colour"}, {"replace", "color"},
                                                      {"quote", "colour"}, {"comment", "x"}});
        EXPECT_TRUE(outcome.isError) << tool.toStdString();
    }
    // An error reply alone would not prove that nothing was written through the link.
    EXPECT_EQ(mcptest::readFile(secret), story);

    // Removes the link and not the file it points to, which frees the name for the FIFO.
    QFile::remove(project + "/lost.md");
    // Opening a FIFO to read normally waits until something opens it to write. Nothing does here,
    // so a reader that did not check the file type first would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(project + "/lost.md").constData(), 0600), 0);
    const auto fifo = call(workspace(), "read_document", {{"document", "Lost"}});
    EXPECT_TRUE(fifo.isError);
    EXPECT_TRUE(fifo.text.startsWith(QString::fromUtf8("Couldn't read \u201CLost\u201D.")));
    // Counting words must not wait on the FIFO either. The entry shows the file name in place of a
    // count, as for a missing file.
    EXPECT_TRUE(call(workspace(), "get_binder").text.contains("- [doc] Lost  (id f0000000, lost.md)"));
}

// Documents mixing plain text with every kind of review markup, lone marks
// included: comments match what the shared insertion writes (or are refused
// where it refuses), and a recorded suggestion keeps the original view and
// gives the expected accepted view. Refusals leave the file as it was.
TEST_F(WritingTools, SeededRandomDocumentsGetWhatTheWholeTextAlgorithmsGive)
{
    // Whole spans stand next to lone opening and closing marks, so that the joined text can have
    // unclosed or crossing markup. The emoji takes two UTF-16 units, which tests the positions.
    const QStringList tokens{"the ", "harbour ", "lamp", ", ", ".", "\n\n", "\n", QString::fromUtf8("\u00E9 "),
                             QString::fromUtf8("\U0001F600"), "{++new++}", "{--old--}", "{~~a~>b~~}",
                             "{==lit==}{>>Ed (2024-01-01 10:00): hm<<}", "{>>@Ann<<}", "{==", "==}", "{>>", "<<}",
                             "++}", "{++", "~>"};
    // The fixed seed gives the same documents on each run, and the round number in a failure
    // message points to one of them.
    QRandomGenerator random(17006);
    int comments = 0;
    int suggestions = 0;
    for (int round = 0; round < 120; ++round) {
        QString text;
        const int count = random.bounded(4, 40);
        for (int i = 0; i < count; ++i)
            text.append(tokens[random.bounded(int(tokens.size()))]);
        // Tokens can repeat, so a text made of them alone might have no unique passage. This
        // ending holds the round number and a word that no token has.
        text.append(QStringLiteral("Zq") + QString::number(round) + QStringLiteral(" tail."));
        const QByteArray original = text.toUtf8();

        // A unique passage: grown from a random start until it is.
        auto uniquePassage = [&](bool plainOnly) -> std::optional<TextRange> {
            for (int attempt = 0; attempt < 20; ++attempt) {
                const qsizetype start = random.bounded(int(text.size()));
                for (qsizetype length = 1; start + length <= text.size() && length < 24; ++length) {
                    const QString quote = text.mid(start, length);
                    // A passage that cuts a surrogate pair in half has no UTF-8 form. One unit
                    // more may complete the pair, so this length is skipped and the start is kept.
                    if (quote.front().isLowSurrogate() || quote.back().isHighSurrogate())
                        continue;
                    // A longer passage from the same start would still contain the mark or the
                    // break, so another start is tried.
                    if (plainOnly && (quote.contains(QStringLiteral("\n\n")) || quote.contains(u'{') ||
                                      quote.contains(u'}') || quote.contains(QStringLiteral("~>"))))
                        break;
                    // The first occurrence must be at the start itself and there must be none
                    // later, overlapping ones included.
                    if (text.indexOf(quote) == start && text.indexOf(quote, start + 1) < 0)
                        return TextRange(start, length);
                }
            }
            return std::nullopt;
        };

        mcptest::writeFile(project + "/story.md", original);
        if (const std::optional<TextRange> passage = uniquePassage(false)) {
            const QString quote = text.mid(passage->location, passage->length);
            // A passage across paragraphs is refused whatever markup it meets.
            const auto expected = velto::WorkspaceText::spansParagraphBreak(quote)
                                      ? std::nullopt
                                      : velto::InlineComments::addToDocument(text, *passage, "Claude", clock.now(), "Note.");
            const auto outcome = call(workspace(), "add_comment", {{"document", "Story"}, {"quote", quote}, {"comment", "Note."}});
            if (expected) {
                ASSERT_FALSE(outcome.isError) << round << " " << outcome.text.toStdString();
                ASSERT_EQ(file(), expected->first.toUtf8()) << round;
                ++comments;
            } else {
                ASSERT_TRUE(outcome.isError) << round;
                // Where the shared insertion gives nothing, the tool has to refuse too and leave
                // the file as it was.
                ASSERT_EQ(file(), original) << round;
            }
        }

        // Takes the comment out again, so that the suggestion starts from the same text and
        // `passage` still has the right positions.
        mcptest::writeFile(project + "/story.md", original);
        if (const std::optional<TextRange> passage = uniquePassage(true)) {
            const QString find = text.mid(passage->location, passage->length);
            // About one time in four the passage is to be deleted.
            const QString replace = random.bounded(4) == 0 ? QString() : QStringLiteral("sea ") + QString::number(round);
            const auto outcome =
                call(workspace(), "suggest_edit", {{"document", "Story"}, {"find", find}, {"replace", replace}});
            // The test does not predict which suggestions are refused. It asks that a refusal
            // leaves the file alone, and the count at the end makes sure that enough go through.
            if (outcome.isError) {
                ASSERT_EQ(file(), original) << round << " " << outcome.text.toStdString();
                continue;
            }
            const QString written = QString::fromUtf8(file());
            QString acceptedExpected = text;
            // The plain replacement in the stored text, marks and all, is what accepting the
            // suggestion must come to.
            acceptedExpected.replace(passage->location, passage->length, replace);
            // Rejecting must lead back to the original view, as if the suggestion had not been
            // made. Canonical equality lets the two differ in how an accented letter is composed.
            ASSERT_TRUE(velto::Unicode::canonicallyEqual(velto::CriticMarkup::reject(written),
                                                         velto::CriticMarkup::reject(text)))
                << round;
            ASSERT_TRUE(velto::Unicode::canonicallyEqual(velto::CriticMarkup::accept(written),
                                                         velto::CriticMarkup::accept(acceptedExpected)))
                << round;
            ++suggestions;
        }
    }
    // Enough of both were written for the comparison to mean something.
    EXPECT_GT(comments, 40) << comments;
    // Out of 120 rounds. Without these floors the test would also pass if the tools refused every
    // call.
    EXPECT_GT(suggestions, 20) << suggestions;
}

// Documents without any opening mark take the short way (the passage alone
// is checked): the same comment, or the same refusal, as the shared insertion
// over the whole text.
TEST_F(WritingTools, CommentsOnDocumentsWithoutMarkupMatchTheWholeTextInsertion)
{
    // A closing mark or ~> alone opens nothing, so these texts count as having no markup, but the
    // quotes may contain such marks. Whether a quote like that is taken is left to the shared
    // insertion. The emoji checks that positions are in UTF-16 units.
    const struct {
        QString text;
        QString quote;
    } cases[] = {
        {"A plain line.\n\nAnother one.", "plain line"},
        {"Closers alone ==} and <<} and ++} are plain text.", "and <<} and"},
        {"Closers alone ==} and <<} are plain text.", "alone ==} and"},
        {"Tail ~> and ~~} here.", "~> and"},
        {"Across\n\nparagraphs it goes.", "Across\n\nparagraphs"}, // refused: it spans a paragraph break
        {QString::fromUtf8("Caf\u00E9 \U0001F600 night."), QString::fromUtf8("\U0001F600 night")},
    };
    for (const auto &c : cases) {
        mcptest::writeFile(project + "/story.md", c.text.toUtf8());
        // The tool refuses a passage across paragraphs, so here the refusal is set by hand and the
        // insertion is not asked.
        const auto expected = c.quote.contains(QStringLiteral("\n\n"))
                                  ? std::nullopt
                                  : velto::InlineComments::addToDocument(c.text, TextRange(c.text.indexOf(c.quote), c.quote.size()),
                                                                         "Claude", clock.now(), "Note.");
        const auto outcome = call(workspace(), "add_comment", {{"document", "Story"}, {"quote", c.quote}, {"comment", "Note."}});
        // An empty `expected` stands for a refusal, so one line covers both outcomes.
        EXPECT_EQ(outcome.isError, !expected) << c.quote.toStdString() << " " << outcome.text.toStdString();
        EXPECT_EQ(file(), expected ? expected->first.toUtf8() : c.text.toUtf8()) << c.quote.toStdString();
    }
}

// Text with an unpaired surrogate has no UTF-8 form (it would be written as
// "?"): refused, and the file is left as it was.
// What a document may not hold never reaches it, and a passage the tools
// mark lies within one paragraph or one heading, for both tools alike.
TEST_F(WritingTools, ControlCharactersAndPassagesAcrossBlocksAreRefused)
{
    // Has a heading directly above a paragraph with no blank line between, so a quote can cross
    // from one to the other without a paragraph break.
    mcptest::writeFile(project + "/story.md", "# The Harbour\nThe harbour was quiet.\n\nA lamp.\n");
    const QByteArray before = file();
    // The zero character needs a string with an explicit length, or it would end the literal. In
    // the second paragraph case the line between holds a space: it still counts as blank, and the
    // passage is not in the file in that form, so this check comes before the lookup. A heading
    // ends with its line, so one line feed is enough to leave it.
    const struct {
        const char *tool;
        QJsonObject arguments;
        QString message;
    } cases[] = {
        {"add_comment", {{"document", "Story"}, {"quote", "quiet"}, {"comment", QString::fromUtf8("x\u0000y", 3)}},
         "`comment` holds the control character U+0000, which can't be written into a document."},
        {"add_comment", {{"document", "Story"}, {"quote", "quiet"}, {"comment", QStringLiteral("bell\u0007")}},
         "`comment` holds the control character U+0007, which can't be written into a document."},
        {"add_comment", {{"document", "Story"}, {"quote", "quiet"}, {"comment", QStringLiteral("a\u009Bb")}},
         "`comment` holds the control character U+009B, which can't be written into a document."},
        {"suggest_edit", {{"document", "Story"}, {"find", "quiet"}, {"replace", QString::fromUtf8("st\u0000ill", 7)}},
         "`replace` holds the control character U+0000, which can't be written into a document."},
        {"add_comment", {{"document", "Story"}, {"quote", "quiet.\n\nA lamp"}, {"comment", "x"}},
         "`quote` spans a paragraph break. Quote one paragraph at a time."},
        {"add_comment", {{"document", "Story"}, {"quote", "quiet.\n \nA lamp"}, {"comment", "x"}},
         "`quote` spans a paragraph break. Quote one paragraph at a time."},
        {"add_comment", {{"document", "Story"}, {"quote", "Harbour\nThe harbour"}, {"comment", "x"}},
         "`quote` runs across the end of a heading. Quote within the heading or within one paragraph."},
        {"suggest_edit", {{"document", "Story"}, {"find", "Harbour\nThe harbour"}, {"replace", "x"}},
         "`find` runs across the end of a heading. Suggest within the heading or within one paragraph."},
    };
    for (const auto &c : cases) {
        const auto outcome = call(workspace(), c.tool, c.arguments);
        EXPECT_TRUE(outcome.isError) << c.message.toStdString();
        EXPECT_EQ(outcome.text, c.message);
        EXPECT_EQ(file(), before);
    }
    // Within the heading, or with tabs and line feeds in the remark, both go in.
    EXPECT_FALSE(call(workspace(), "add_comment", {{"document", "Story"}, {"quote", "The Harbour"}, {"comment", "a\tb\nc"}}).isError);
    // The comment written just before stays in the file. It lies in the heading, so it does not
    // stand in the way of a suggestion on "lamp".
    EXPECT_FALSE(call(workspace(), "suggest_edit", {{"document", "Story"}, {"find", "lamp"}, {"replace", "torch"}}).isError);
}

TEST_F(WritingTools, TextWithAnUnpairedSurrogateIsRefused)
{
    // The first half of a surrogate pair with no second half after it.
    const QString lone = QStringLiteral("sea ") + QChar(0xD83D);
    const auto suggestion = call(workspace(), "suggest_edit", {{"document", "Story"}, {"find", "colour"}, {"replace", lone}});
    EXPECT_TRUE(suggestion.isError);
    EXPECT_EQ(suggestion.text, "`replace` holds an unpaired surrogate, which can't be written as text.");
    const auto comment = call(workspace(), "add_comment", {{"document", "Story"}, {"quote", "colour"}, {"comment", lone}});
    EXPECT_TRUE(comment.isError);
    EXPECT_EQ(comment.text, "`comment` holds an unpaired surrogate, which can't be written as text.");
    // One look at the end covers both calls, since neither may have written.
    EXPECT_EQ(file(), story);
}
