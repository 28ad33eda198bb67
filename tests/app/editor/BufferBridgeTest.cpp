#include "app/editor/bridge/BufferBridge.h"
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
    view.document()->undo();
    view.document()->redo();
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
