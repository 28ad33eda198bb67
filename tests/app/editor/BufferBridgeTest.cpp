#include "app/editor/bridge/BufferBridge.h"
#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/view/CitationTextView.h"

#include <QTextDocument>
#include <gtest/gtest.h>

#include <random>

using namespace velto;

namespace {

// A document text with every character a rich-text round trip would turn
// into something else.
QString awkwardText()
{
    return QStringLiteral("A\u00A0B\u2028C\r\nD\rE\nF\u2029G\r\n\r\n")
        + QString::fromUtf8("emoji \xF0\x9F\x98\x80 surrogates, e\xCC\x81 combining, ")
        + QStringLiteral("\uFDD0frame\uFDD1 \uFFFC tab\tend\r");
}

// The editor's text of a QTextDocument, read the way the editor never does
// (to check what the document itself holds).
QString documentRaw(QTextDocument *document)
{
    QString raw = document->toRawText();
    raw.replace(QChar(QChar::ParagraphSeparator), u'\n');
    return raw;
}

} // namespace

TEST(BufferBridgeTest, AnUntouchedDocumentPublishesEveryByteItLoaded)
{
    const QString exact = awkwardText();
    BufferBridge bridge;
    const QString editor = bridge.load(exact);
    EXPECT_EQ(editor.count(u'\n'), 7);
    EXPECT_FALSE(editor.contains(u'\r'));
    EXPECT_EQ(bridge.publish(editor), exact);

    // Through a real text view: what it holds gives back the same text.
    CitationTextView view;
    view.loadEditorText(editor);
    EXPECT_EQ(view.editorText(), editor);
    EXPECT_EQ(documentRaw(view.document()), editor);
    EXPECT_EQ(bridge.publish(documentRaw(view.document())), exact);
}

TEST(BufferBridgeTest, EditsKeepTheLineEndingsAroundThem)
{
    struct Case {
        const char *name;
        QString exact;
        std::function<QString(QString)> edit; // on the editor text
        QString published;
    };
    const Case cases[] = {
        {"typing in a CR LF file", "one\r\ntwo\r\n", [](QString t) { return t.insert(3, u'!'); }, "one!\r\ntwo\r\n"},
        {"new paragraph takes the file's ending", "one\r\ntwo\r\nthree\n",
         [](QString t) { return t.insert(3, u'\n'); }, "one\r\n\r\ntwo\r\nthree\n"},
        {"lone CR kept", "a\rb\rc", [](QString t) { return t.replace(2, 1, QStringLiteral("B")); }, "a\rB\rc"},
        {"joining two lines drops one ending", "a\r\nb\nc", [](QString t) { return t.remove(1, 1); }, "ab\nc"},
        {"retyped break reuses the old ending", "a\r\nb", [](QString t) { return t.replace(0, 3, QStringLiteral("x\ny")); },
         "x\r\ny"},
        {"paragraph separator kept", "a\u2029b", [](QString t) { return t + u'c'; }, "a\u2029bc"},
        {"frame marker kept beside an edit", "x\uFDD0y", [](QString t) { return t.insert(0, u'w'); }, "wx\uFDD0y"},
        {"NBSP untouched", "a\u00A0b", [](QString t) { return t.append(u'.'); }, "a\u00A0b."},
        {"two edits at once keep the endings between them", "a\r\nb\nc\r\nd",
         [](QString t) { return t.replace(0, 1, QStringLiteral("A")).replace(6, 1, QStringLiteral("D")); },
         "A\r\nb\nc\r\nD"},
    };
    for (const Case &c : cases) {
        BufferBridge bridge;
        const QString editor = bridge.load(c.exact);
        EXPECT_EQ(bridge.publish(c.edit(editor)), c.published) << c.name;
        // A second publish of the same buffer changes nothing.
        EXPECT_EQ(bridge.publish(c.edit(editor)), c.published) << c.name;
    }
}

TEST(BufferBridgeTest, PositionsMapAcrossCrLf)
{
    BufferBridge bridge;
    bridge.load(QStringLiteral("ab\r\ncd\r\nef"));
    // editor "ab\ncd\nef": the second paragraph starts at 3 (exact 4).
    struct Case {
        qint64 editor;
        qint64 exact;
    };
    for (const Case &c : {Case{0, 0}, Case{2, 2}, Case{3, 4}, Case{5, 6}, Case{6, 8}, Case{8, 10}})
        EXPECT_EQ(bridge.exactOffset(c.editor), c.exact) << c.editor;
    for (const Case &c : {Case{0, 0}, Case{2, 2}, Case{3, 4}, Case{6, 8}, Case{8, 10}})
        EXPECT_EQ(bridge.editorPosition(c.exact), c.editor) << c.exact;
    EXPECT_EQ(bridge.editorPosition(3), 2); // between CR and LF: the paragraph's end
    bridge.publish(QStringLiteral("Xab\ncd\nef"));
    EXPECT_EQ(bridge.exactOffset(7), 9);
    EXPECT_EQ(bridge.defaultTerminator(), QStringLiteral("\r\n"));
}

TEST(BufferBridgeTest, EditsThroughTheViewKeepItsTextInStep)
{
    const QString exact = awkwardText();
    BufferBridge bridge;
    CitationTextView view;
    view.loadEditorText(bridge.load(exact));
    QTextCursor cursor(view.document());
    cursor.setPosition(3);
    cursor.insertText(QStringLiteral("xy\nz"));
    cursor.setPosition(10);
    cursor.setPosition(14, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("tail"));
    view.undo();
    view.redo();
    EXPECT_EQ(view.editorText(), documentRaw(view.document()));
    const QString published = bridge.publish(view.editorText());
    EXPECT_TRUE(published.startsWith(QStringLiteral("A\u00A0Bxy")));
    EXPECT_TRUE(published.contains(QStringLiteral("\uFDD0frame\uFDD1")));
    EXPECT_TRUE(published.endsWith(QStringLiteral("\rtail")));
}

namespace {

// One random edit of an editor text: a few characters typed (line breaks
// and stand-ins among them), a stretch removed or replaced, often next to
// a line break.
QString randomlyEdited(const QString &text, std::mt19937 &random)
{
    static const QString alphabet = QStringLiteral("ab \n\n\u00A0\uFFFDx");
    const auto pick = [&](qsizetype from, qsizetype to) {
        return std::uniform_int_distribution<qsizetype>(from, to)(random);
    };
    qsizetype at = pick(0, text.size());
    if (pick(0, 2) == 0) {
        const qsizetype newline = text.indexOf(u'\n', at);
        if (newline >= 0)
            at = newline + pick(0, 1);
    }
    const qsizetype removed = pick(0, 2) == 0 ? 0 : std::min(text.size() - at, pick(0, 5));
    QString inserted;
    for (qsizetype i = pick(0, 3); i > 0; --i)
        inserted += alphabet.at(pick(0, alphabet.size() - 1));
    QString edited = text;
    edited.replace(at, removed, inserted);
    return edited;
}

} // namespace

// Told how far the new editor text agrees with the last one at its ends (as
// the editor's publication tells it, never more than is true), the bridge
// publishes, byte for byte, what it publishes when it compares the whole
// texts itself; and the ends it tells in turn agree.
TEST(BufferBridgeTest, KnownEndsPublishWhatComparingTheWholeTextPublishes)
{
    // A text with every awkward character and ending, and a plain one whose
    // document text is its editor text.
    const QString awkward = awkwardText().repeated(3) + QStringLiteral("one\r\ntwo\rthree\nfour\u2029five");
    const QString plain = QStringLiteral("# One\n\nA line of prose.\nAnother line,\u00A0here.\n\n").repeated(4);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        const QString exact = seed % 2 ? awkward : plain;
        BufferBridge told;
        BufferBridge alone;
        QString editor = told.load(exact);
        ASSERT_EQ(alone.load(exact), editor);
        for (int step = 0; step < 150; ++step) {
            const QString before = told.editorText();
            const QString after = randomlyEdited(editor, random);
            // The ends that truly agree, less some slack: what an editor
            // knows is never more than is true, often less.
            const qsizetype prefix = TextDifference::commonPrefix(before, after);
            const qsizetype suffix =
                TextDifference::commonSuffix(before, after, std::min(before.size(), after.size()) - prefix);
            const auto slack = [&](qsizetype units) {
                return std::max<qsizetype>(0, units - std::uniform_int_distribution<qsizetype>(0, 3)(random));
            };
            const KnownEnds known{before, after, step % 4 == 0 ? prefix : slack(prefix), step % 3 == 0 ? suffix : slack(suffix)};
            const QString previousExact = told.exactText();
            const QString published = told.publish(after, &known);
            ASSERT_EQ(published, alone.publish(after)) << "seed " << seed << " step " << step;
            if (exact == plain) {
                ASSERT_EQ(published, after) << "seed " << seed << " step " << step;
            }
            for (qint64 p = 0; p <= after.size(); p += 7)
                ASSERT_EQ(told.exactOffset(p), alone.exactOffset(p));
            // The ends it tells of the exact texts name them and agree.
            const KnownEnds &exactEnds = told.exactEnds();
            ASSERT_TRUE(exactEnds.relate(previousExact, published));
            EXPECT_EQ(QStringView(previousExact).left(exactEnds.prefix), QStringView(published).left(exactEnds.prefix));
            EXPECT_EQ(QStringView(previousExact).right(exactEnds.suffix), QStringView(published).right(exactEnds.suffix));
            editor = after;
        }
    }
}

// Ends told of other texts, even of equal ones, are not taken: a wrong
// claim about them never reaches the published text.
TEST(BufferBridgeTest, EndsToldOfOtherTextsAreIgnored)
{
    BufferBridge bridge;
    const QString editor = bridge.load(QStringLiteral("alpha\r\nbeta\r\ngamma"));
    QString edited = editor;
    edited.replace(6, 4, QStringLiteral("BETA"));
    // A copy of the old text with its own buffer, and a claim that
    // everything but the last unit stayed.
    const QString lookalike(editor.constData(), editor.size());
    const KnownEnds wrong{lookalike, edited, editor.size() - 1, 0};
    EXPECT_EQ(bridge.publish(edited, &wrong), QStringLiteral("alpha\r\nBETA\r\ngamma"));
}

// A comment's body of several paragraphs is no paragraph of the editor: its
// breaks stand inside the passage's paragraph, whatever line ending the
// document uses, and come back byte for byte.
TEST(BufferBridgeTest, ACommentOfSeveralParagraphsStaysInItsPassagesParagraph)
{
    const QChar held(BufferBridge::commentBreak);
    struct Case {
        const char *name;
        QString exact;
        int paragraphs; // of the editor
    };
    const Case cases[] = {
        {"a blank line", "A {==passage==}{>>first\n\nsecond<<} goes on.\nNext.", 2},
        {"CR LF", "A {==passage==}{>>first\r\n\r\nsecond<<} goes on.\r\nNext.", 2},
        {"lone CR and U+2029", "A {>>one\rtwo\u2029three<<} on\rNext", 2},
        {"inside a highlight", "{==outer {==inner==}{>>why\n\nso<<} end==}\n", 2},
        {"two comments", "{>>a\n\nb<<}\n\n{==x==}{>>c\nd<<}", 3},
        {"a break in the passage stays a paragraph", "{==one\n\ntwo==}{>>note\n\nmore<<}", 3},
        {"a comment cut off stays text", "A {>>open\n\nno end", 3},
        {"a suggestion's paragraphs stay paragraphs", "{++one\n\ntwo++}{>>@Ann<<}", 3},
        {"the stand-in in the document's own text", "a\uFDD2b {>>c\uFDD2\nd<<}", 1},
    };
    for (const Case &c : cases) {
        BufferBridge bridge;
        const QString editor = bridge.load(c.exact);
        EXPECT_EQ(editor.count(u'\n') + 1, c.paragraphs) << c.name;
        EXPECT_EQ(editor.size(), c.exact.size() - c.exact.count(QLatin1String("\r\n"))) << c.name;
        EXPECT_EQ(bridge.publish(editor), c.exact) << c.name;
        CitationTextView view;
        view.loadEditorText(editor);
        EXPECT_EQ(view.document()->blockCount(), c.paragraphs) << c.name;
        EXPECT_EQ(view.editorText(), editor) << c.name;
        EXPECT_EQ(bridge.publish(documentRaw(view.document())), c.exact) << c.name;
    }
    // The document's own stand-in character shows as the one the editor
    // shows for characters it cannot hold; only the comment's break is held.
    BufferBridge bridge;
    EXPECT_EQ(bridge.load(QStringLiteral("a\uFDD2b {>>c\uFDD2\nd<<}")),
              QStringLiteral("a\uFFFDb {>>c\uFFFD") + held + QStringLiteral("d<<}"));
    EXPECT_EQ(BufferBridge::leavingText(QStringLiteral("{>>a") + held + held + QStringLiteral("b<<}\nc"),
                                        QStringLiteral("\r\n")),
              QStringLiteral("{>>a\r\n\r\nb<<}\r\nc"));
    EXPECT_EQ(BufferBridge::withCommentBreaks(QStringLiteral("x\n{>>a\n\nb<<}\ny")),
              QStringLiteral("x\n{>>a") + held + held + QStringLiteral("b<<}\ny"));
}

TEST(BufferBridgeTest, EditsBesideACommentKeepItsBreaks)
{
    const QChar held(BufferBridge::commentBreak);
    struct Case {
        const char *name;
        QString exact;
        std::function<QString(QString)> edit; // on the editor text
        QString published;
    };
    const QString crlf = QStringLiteral("One {==two==}{>>a\r\n\r\nb<<} three.\r\nFour.");
    const Case cases[] = {
        {"typing before the passage", crlf, [](QString t) { return t.insert(3, u'!'); },
         "One! {==two==}{>>a\r\n\r\nb<<} three.\r\nFour."},
        {"typing after the comment", crlf, [](QString t) { return t.insert(t.indexOf(u" three"), u'!'); },
         "One {==two==}{>>a\r\n\r\nb<<}! three.\r\nFour."},
        {"typing on both sides at once", crlf,
         [](QString t) { return t.insert(t.indexOf(u" three"), u'!').insert(0, u'>'); },
         ">One {==two==}{>>a\r\n\r\nb<<}! three.\r\nFour."},
        {"a new paragraph after it", crlf, [](QString t) { return t.insert(t.indexOf(u" three"), u'\n'); },
         "One {==two==}{>>a\r\n\r\nb<<}\r\n three.\r\nFour."},
        {"joining the next paragraph", crlf, [](QString t) { return t.remove(t.indexOf(u'\n'), 1); },
         "One {==two==}{>>a\r\n\r\nb<<} three.Four."},
        {"the paragraph below retyped", crlf, [](QString t) { return t.replace(t.indexOf(u"Four"), 4, "Five"); },
         "One {==two==}{>>a\r\n\r\nb<<} three.\r\nFive."},
        {"the comment removed whole", crlf,
         [](QString t) { return t.remove(t.indexOf(u"{>>"), t.indexOf(u"<<}") + 3 - t.indexOf(u"{>>")); },
         "One {==two==} three.\r\nFour."},
        {"a comment break written anew takes the document's ending", "a\r\nb",
         [held](QString t) { return t.insert(1, QStringLiteral("{>>x") + held + QStringLiteral("y<<}")); },
         "a{>>x\r\ny<<}\r\nb"},
    };
    for (const Case &c : cases) {
        BufferBridge bridge;
        const QString editor = bridge.load(c.exact);
        const QString edited = c.edit(editor);
        EXPECT_EQ(bridge.publish(edited), c.published) << c.name;
        EXPECT_EQ(bridge.publish(edited), c.published) << c.name;
        // Positions map across the comment's CR LF pairs: the end of the text.
        EXPECT_EQ(bridge.exactOffset(edited.size()), c.published.size()) << c.name;
        EXPECT_EQ(bridge.editorPosition(c.published.size()), edited.size()) << c.name;
    }
}

namespace {

// A random document of words, review constructs and comments whose bodies
// hold paragraphs, with a random line ending.
QString randomReviewedDocument(std::mt19937 &random)
{
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    static const QStringList endings{QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"),
                                     QStringLiteral("\u2029")};
    const QString ending = endings.at(pick(0, 3));
    static const QStringList words{QStringLiteral("ab"), QStringLiteral("cd "), QStringLiteral("e f"),
                                   QStringLiteral(" "), QStringLiteral("\u00A0g")};
    const auto phrase = [&] {
        QString out;
        for (int i = pick(1, 4); i > 0; --i)
            out += words.at(pick(0, words.size() - 1));
        return out;
    };
    const auto body = [&] {
        QString out = phrase();
        for (int i = pick(0, 3); i > 0; --i)
            out += (pick(0, 1) ? ending + ending : ending) + phrase();
        return out;
    };
    QString text;
    for (int paragraph = pick(1, 6); paragraph > 0; --paragraph) {
        for (int piece = pick(1, 4); piece > 0; --piece) {
            switch (pick(0, 4)) {
            case 0: text += QStringLiteral("{==") + phrase() + QStringLiteral("==}{>>") + body() + QStringLiteral("<<}"); break;
            case 1: text += QStringLiteral("{>>") + body() + QStringLiteral("<<}"); break;
            case 2: text += QStringLiteral("{++") + phrase() + QStringLiteral("++}"); break;
            default: text += phrase(); break;
            }
        }
        text += pick(0, 1) ? ending : ending + ending;
    }
    return text;
}

// The exact text of every comment, in order.
QStringList commentTexts(const QString &text)
{
    QStringList out;
    for (const CriticMarkup::Span &span : CriticMarkup::spans(text))
        if (span.kind == CriticMarkup::Kind::comment)
            out.append(text.mid(span.nsRange.location, span.nsRange.length));
    return out;
}

} // namespace

// Random documents with comments of several paragraphs: loading and
// publishing gives every byte back; random edits away from the comments
// (typing, new paragraphs, removals, through the text view with undo and
// redo) keep each comment's text byte for byte, and the published text
// reads back as the very buffer that was published.
TEST(BufferBridgeTest, CommentsOfSeveralParagraphsSurviveEditsAroundThemByteForByte)
{
    static const QString alphabet = QStringLiteral("xy \n\n\u00A0");
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&](qsizetype from, qsizetype to) {
            return std::uniform_int_distribution<qsizetype>(from, to)(random);
        };
        const QString exact = randomReviewedDocument(random);
        const QStringList comments = commentTexts(exact);
        BufferBridge bridge;
        CitationTextView view;
        view.loadEditorText(bridge.load(exact));
        ASSERT_EQ(bridge.publish(view.editorText()), exact) << "seed " << seed;
        ASSERT_EQ(view.document()->blockCount(), bridge.editorText().count(u'\n') + 1);
        for (int step = 0; step < 30; ++step) {
            // A place outside every construct's marks and comments.
            const QString editor = view.editorText();
            QList<TextRange> kept = CriticMarkup::protectedRanges(editor);
            for (const CriticMarkup::Span &span : CriticMarkup::spans(editor))
                kept.append(span.nsRange);
            const auto free = [&](TextRange r) {
                return std::none_of(kept.cbegin(), kept.cend(), [&](const TextRange &k) {
                    return r.length == 0 ? k.location < r.location && r.location < k.end()
                                         : r.location < k.end() && k.location < r.end();
                });
            };
            const TextRange range(pick(0, editor.size()), pick(0, 3));
            if (range.end() > editor.size() || !free(range))
                continue;
            QString inserted;
            for (qsizetype i = pick(0, 3); i > 0; --i)
                inserted += alphabet.at(pick(0, alphabet.size() - 1));
            QTextCursor cursor(view.document());
            cursor.setPosition(int(range.location));
            cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
            cursor.insertText(inserted);
            if (step % 5 == 4) {
                view.undo();
                view.redo();
            }
            const QString published = bridge.publish(view.editorText());
            ASSERT_EQ(commentTexts(published), comments) << "seed " << seed << " step " << step;
            ASSERT_EQ(BufferBridge::editorTextFor(published), view.editorText()) << "seed " << seed << " step " << step;
            ASSERT_EQ(bridge.exactOffset(view.editorText().size()), published.size());
        }
    }
}
