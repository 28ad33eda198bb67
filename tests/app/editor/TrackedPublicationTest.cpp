// The document text kept from one publication to the next gives, after any
// run of edits to the text and its marks, what writing the whole buffer
// again gives, and its changes carry document offsets to the buffer.
#include "VeltoCore/foundation/ScanProbe.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedMarks.h"
#include "app/editor/review/TrackedOffsets.h"
#include "app/editor/review/TrackedPublication.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace velto;

namespace {

// The editor's layout on a document: what the publication hears changes from.
EditorDocumentLayout &layoutOf(QTextDocument &document)
{
    auto *layout = new EditorDocumentLayout(&document);
    document.setDocumentLayout(layout);
    return *layout;
}

// The buffer's text as the editor keeps it (one "\n" between paragraphs).
QString bufferOf(const QTextDocument &document)
{
    return document.toPlainText();
}

// `loaded` in the document as the editor holds it (plain text with marks),
// and the publication started from it; answers that buffer.
TrackedMarks::Materialized loadInto(QTextDocument &document, TrackedPublication &publication, const QString &loaded)
{
    TrackedMarks::Materialized buffer = TrackedMarks::materialize(loaded);
    QTextCursor(&document).insertText(buffer.text);
    TrackedDocument::loadMarks(&document, buffer.marks);
    publication.load(loaded, buffer.changes, bufferOf(document));
    return buffer;
}

// Edits of every kind a buffer sees: typing plain or as an insertion of
// one of two authors, removals across marks and paragraphs, marking a
// stretch deleted, clearing marks.
void randomEdit(QTextDocument &document, std::mt19937 &random)
{
    static const QString alphabet = QStringLiteral("ab \n{}+-~=<>");
    const int length = document.characterCount() - 1;
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const int at = pick(0, length);
    QTextCursor cursor(&document);
    switch (pick(0, 4)) {
    case 0:
    case 1: {
        QString text;
        for (int i = pick(1, 4); i > 0; --i)
            text += alphabet.at(pick(0, int(alphabet.size()) - 1));
        cursor.setPosition(at);
        const int kind = pick(0, 2);
        cursor.insertText(text, TrackedDocument::stamped(QTextCharFormat(), kind == 0 ? std::nullopt
                                                                            : std::optional(TrackedDocument::Stamp{
                                                                                  false, kind == 1 ? "Ann" : "Ben"})));
        break;
    }
    case 2: {
        cursor.setPosition(at);
        cursor.setPosition(std::min(length, at + pick(1, 6)), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    }
    case 3:
        TrackedDocument::setMark(&document, TextRange(at, pick(1, 6)),
                                 TrackedDocument::Stamp{true, pick(0, 1) ? QStringLiteral("Ann") : QStringLiteral("Ben")});
        break;
    default:
        TrackedDocument::setMark(&document, TextRange(at, pick(1, 4)), std::nullopt);
        break;
    }
}

} // namespace

TEST(TrackedPublicationTest, EditsGiveWhatWritingTheWholeBufferGives)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("one two\nthree four five\nsix"));
        TrackedDocument::setMark(&document, TextRange(4, 3), TrackedDocument::Stamp{false, QStringLiteral("Ann")});
        TrackedDocument::setMark(&document, TextRange(14, 4), TrackedDocument::Stamp{true, QStringLiteral("Ben")});
        TrackedPublication publication(layoutOf(document));
        QString previous = publication.text(bufferOf(document));
        int endsTold = 0;
        for (int step = 0; step < 60; ++step) {
            // Several edits between two publications, as one keystroke's
            // bookkeeping can make.
            for (int edits = step % 3 + 1; edits > 0; --edits)
                randomEdit(document, random);
            const QString buffer = bufferOf(document);
            const QString published = publication.text(buffer);
            ASSERT_EQ(published, TrackedDocument::markedUpText(&document, buffer))
                << "seed " << seed << " step " << step;
            // The ends it tells (what the bridge then leaves unread) agree.
            const KnownEnds &ends = publication.ends();
            if (ends.relate(previous, published)) {
                ++endsTold;
                ASSERT_EQ(QStringView(previous).left(ends.prefix), QStringView(published).left(ends.prefix))
                    << "seed " << seed << " step " << step;
                ASSERT_EQ(QStringView(previous).right(ends.suffix), QStringView(published).right(ends.suffix))
                    << "seed " << seed << " step " << step;
            }
            previous = published;
            // Its changes carry every document offset to the buffer as the
            // whole runs do.
            if (step % 5 != 0)
                continue;
            const QList<TrackedText::Run> runs = TrackedMarks::runs(buffer, TrackedDocument::marks(&document));
            for (qsizetype at = 0; at <= published.size() + 1; ++at)
                ASSERT_EQ(TrackedOffsets::bufferOffset(publication.changes(), published.size(), at),
                          TrackedText::bufferOffset(runs, at))
                    << "seed " << seed << " step " << step << " offset " << at;
        }
        EXPECT_EQ(endsTold, 60) << "seed " << seed;
    }
}

// A text loaded is given back as it was written, another hand's markup
// included, though writing its marks again would fold it (a suggestion and
// an insertion of one author side by side, two touching insertions, a
// highlight around a change): an edit away from a change leaves it as it
// is, an edit next to one writes only that one again, and each document
// offset still goes to its place in the buffer. A buffer that is not the
// text loaded is written whole.
TEST(TrackedPublicationTest, ALoadedTextIsGivenBackAsWrittenWhereNoEditReaches)
{
    const QString loaded = QStringLiteral("One {~~cold~>ab~~}{>>@Bo<<}{++c++}{>>@Bo<<} two\n"
                                          "{++ve++}{++ry++} {=={--x--}==}{>>note<<} three");
    QTextDocument document;
    TrackedPublication publication(layoutOf(document));
    const TrackedMarks::Materialized buffer = loadInto(document, publication, loaded);
    EXPECT_EQ(publication.text(bufferOf(document)), loaded);
    // Between the constructs, what the text before an offset reads as.
    for (qsizetype at = 0; at <= loaded.size(); ++at) {
        if (std::any_of(buffer.changes.cbegin(), buffer.changes.cend(),
                        [&](const TrackedText::SpanMap &change) { return change.sStart < at && at < change.sEnd; }))
            continue;
        ASSERT_EQ(TrackedOffsets::bufferOffset(publication.changes(), loaded.size(), at),
                  TrackedText::bufferText(TrackedText::parse(loaded.left(at))).size())
            << at;
    }

    QTextCursor cursor(&document);
    cursor.setPosition(int(bufferOf(document).indexOf(u"three")));
    cursor.insertText(QStringLiteral("X"), QTextCharFormat());
    EXPECT_EQ(publication.text(bufferOf(document)), QString(loaded).replace(QStringLiteral("three"), QStringLiteral("Xthree")));
    cursor.setPosition(int(bufferOf(document).indexOf(u"c two")) + 1);
    cursor.insertText(QStringLiteral("Y"), QTextCharFormat());
    EXPECT_EQ(publication.text(bufferOf(document)),
              QString(loaded).replace(QStringLiteral("{~~cold~>ab~~}{>>@Bo<<}{++c++}{>>@Bo<<}"),
                                      QStringLiteral("{~~cold~>abc~~}{>>@Bo<<}Y"))
                  .replace(QStringLiteral("three"), QStringLiteral("Xthree")));

    TrackedPublication other(layoutOf(document));
    other.load(loaded, buffer.changes, QStringLiteral("not the buffer"));
    EXPECT_EQ(other.text(bufferOf(document)), TrackedDocument::markedUpText(&document, bufferOf(document)));
}


// Units taken out right beside another hand's suggestion of new words for
// none (a comment's markup removed after the writer emptied its highlight)
// leave it as that hand wrote it: written again as the insertion it reads
// as, its words would be this writer's anew, and another writer who took
// the same units out meanwhile would write them a second time.
TEST(TrackedPublicationTest, UnitsTakenOutBesideAChangeLeaveItAsWritten)
{
    const struct {
        const char *loaded, *takenOut;
    } cases[] = {
        {"to {~~~>ab~~}{>>@Bo<<}XY gone", "XY"},
        {"to XY{~~~>ab~~}{>>@Bo<<} gone", "XY"},
        {"to {~~~>ab~~}{>>@Bo<<}X{====}{>>note<<} gone", "X{====}{>>note<<}"},
    };
    for (const auto &c : cases) {
        const QString loaded = QString::fromUtf8(c.loaded);
        const QString takenOut = QString::fromUtf8(c.takenOut);
        QTextDocument document;
        TrackedPublication publication(layoutOf(document));
        loadInto(document, publication, loaded);
        ASSERT_EQ(publication.text(bufferOf(document)), loaded);
        const qsizetype at = bufferOf(document).indexOf(takenOut);
        ASSERT_GE(at, 0) << c.loaded;
        QTextCursor cursor(&document);
        cursor.setPosition(int(at));
        cursor.setPosition(int(at + takenOut.size()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        EXPECT_EQ(publication.text(bufferOf(document)), QString(loaded).remove(takenOut)) << c.loaded;
    }
}
// The editor's reports cover at least the paragraph of an edit (its formats
// are reported with it), and a pass may report the whole document. A key
// typed in the paragraph of a suggestion and an insertion of one author
// that touch, written apart, leaves them apart; taking out the mark of the
// insertion (a resolution: marks only) is published all the same; a report
// with nothing changed gives the text as it was.
TEST(TrackedPublicationTest, TouchingChangesOfOneAuthorStayApartWhateverTheReportCovers)
{
    const QString construct = QStringLiteral("{~~cold~>ab~~}{>>@Bo<<}{++c++}{>>@Bo<<}");
    const QString loaded = QStringLiteral("One ") + construct + QStringLiteral(" two\nthree");
    struct Case {
        const char *what;
        bool typed;
        bool markOfInsertionTaken;
        bool wholeReported;
        QString expected;
    };
    const Case cases[] = {
        {"a key, reported exactly", true, false, false, QString(loaded).replace(QStringLiteral("two"), QStringLiteral("Xtwo"))},
        {"a key, the whole document reported", true, false, true, QString(loaded).replace(QStringLiteral("two"), QStringLiteral("Xtwo"))},
        {"nothing, the whole document reported", false, false, true, loaded},
        {"the insertion's mark taken, the whole document reported", false, true, true,
         QString(loaded).replace(QStringLiteral("{++c++}{>>@Bo<<}"), QStringLiteral("c"))},
        {"a key and the insertion's mark taken, the whole document reported", true, true, true,
         QString(loaded).replace(QStringLiteral("{++c++}{>>@Bo<<}"), QStringLiteral("c")).replace(QStringLiteral("two"), QStringLiteral("Xtwo"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument document;
        TrackedPublication publication(layoutOf(document));
        loadInto(document, publication, loaded);
        QTextCursor cursor(&document);
        if (c.typed) {
            cursor.setPosition(int(bufferOf(document).indexOf(u"two")));
            cursor.insertText(QStringLiteral("X"), QTextCharFormat());
        }
        if (c.markOfInsertionTaken)
            TrackedDocument::setMark(&document, TextRange(bufferOf(document).indexOf(u"coldabc") + 6, 1), std::nullopt);
        if (c.wholeReported)
            document.markContentsDirty(0, document.characterCount());
        EXPECT_EQ(publication.text(bufferOf(document)), c.expected);
        // The offsets of the text given still lead to the buffer.
        EXPECT_EQ(TrackedOffsets::bufferOffset(publication.changes(), c.expected.size(),
                                               c.expected.indexOf(u"two") + 3),
                  bufferOf(document).indexOf(u"two") + 3);
    }
}

// Two edits before one publication, one on either side of another hand's
// touching insertions (a deletion that takes out an emptied remark before
// them too): the insertions between stay as that hand wrote them, whether
// each edit is reported alone, with its paragraph (as formatting the
// paragraph an edit is in makes it) or the whole document is reported after.
TEST(TrackedPublicationTest, TouchingChangesBetweenTwoEditsStayApart)
{
    const QString loaded =
        QStringLiteral("One {====}{>>note<<} and a box{++ab++}{>>@Bo<<}{++c++}{>>@Bo<<} she had not meant");
    const QString expected = QStringLiteral("One  and a box{++ab++}{>>@Bo<<}{++c++}{>>@Bo<<} she h not meant");
    enum class Report { edit, paragraph, wholeAfter };
    for (const Report report : {Report::edit, Report::paragraph, Report::wholeAfter}) {
        SCOPED_TRACE(int(report));
        QTextDocument document;
        TrackedPublication publication(layoutOf(document));
        loadInto(document, publication, loaded);
        if (report == Report::paragraph)
            QObject::connect(&document, &QTextDocument::contentsChange, &document, [&document](int at, int, int) {
                const QTextBlock block = document.findBlock(at);
                document.markContentsDirty(block.position(), block.length());
            });
        QTextCursor cursor(&document);
        const qsizetype after = bufferOf(document).indexOf(u"she had") + 7;
        cursor.setPosition(int(after - 2));
        cursor.setPosition(int(after), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        const qsizetype remark = bufferOf(document).indexOf(u"{====}");
        cursor.setPosition(int(remark));
        cursor.setPosition(int(bufferOf(document).indexOf(u"<<}") + 3), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (report == Report::wholeAfter)
            document.markContentsDirty(0, document.characterCount());
        EXPECT_EQ(publication.text(bufferOf(document)), expected);
        // The offsets of the text given still lead to the buffer.
        EXPECT_EQ(TrackedOffsets::bufferOffset(publication.changes(), expected.size(), expected.indexOf(u" she")),
                  bufferOf(document).indexOf(u" she"));
    }
}

namespace {

qsizetype widestSerialised = 0;

void recordSerialised(const char *pass, qsizetype units)
{
    if (QLatin1String(pass) == QLatin1String("TrackedText::serialize"))
        widestSerialised = std::max(widestSerialised, units);
}

} // namespace

TEST(TrackedPublicationTest, ATypedCharacterRewritesOnlyTheChangesAroundIt)
{
    QString text;
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("A line of prose number %1.\n").arg(i);
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    for (int i = 0; i < 500; i += 50)
        TrackedDocument::setMark(&document, TextRange(i * 28, 6), TrackedDocument::Stamp{i % 100 == 0, QStringLiteral("Ann")});
    TrackedPublication publication(layoutOf(document));
    publication.text(bufferOf(document)); // written whole once
    widestSerialised = 0;
    ScanProbe::setListener(&recordSerialised);
    QTextCursor cursor(&document);
    cursor.setPosition(int(text.size() / 2));
    cursor.insertText(QStringLiteral("x"));
    const QString buffer = bufferOf(document);
    const QString published = publication.text(buffer);
    ScanProbe::setListener(nullptr);
    EXPECT_EQ(published, TrackedDocument::markedUpText(&document, buffer));
    EXPECT_LT(widestSerialised, 100);
    EXPECT_TRUE(publication.lastHeldChanges());
}

// A buffer without marks is its own document text: each edit is told as
// ends that stay, exactly around what was typed or removed, and the first
// mark makes it written whole again, with nothing told.
TEST(TrackedPublicationTest, APlainBufferTellsTheEndsAroundEachEdit)
{
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("first line\nsecond line\nthird line"));
    TrackedPublication publication(layoutOf(document));
    QString previous = publication.text(bufferOf(document));
    EXPECT_FALSE(publication.ends().relate(previous, previous)) << "nothing is known of a first text";

    struct Edit {
        int at;
        int removed;
        QString typed;
    };
    for (const Edit &edit : {Edit{5, 0, QStringLiteral("!")}, Edit{11, 1, QString()}, Edit{0, 0, QStringLiteral("\n")},
                             Edit{20, 4, QStringLiteral("LINE")}}) {
        QTextCursor cursor(&document);
        cursor.setPosition(edit.at);
        cursor.setPosition(edit.at + edit.removed, QTextCursor::KeepAnchor);
        cursor.insertText(edit.typed);
        const QString buffer = bufferOf(document);
        const QString published = publication.text(buffer);
        EXPECT_EQ(published, buffer);
        const KnownEnds &ends = publication.ends();
        ASSERT_TRUE(ends.relate(previous, published)) << edit.at;
        EXPECT_EQ(ends.prefix, edit.at);
        EXPECT_EQ(ends.suffix, previous.size() - edit.at - edit.removed);
        previous = published;
    }

    TrackedDocument::setMark(&document, TextRange(2, 3), TrackedDocument::Stamp{false, QStringLiteral("Ann")});
    const QString marked = publication.text(bufferOf(document));
    EXPECT_EQ(marked, TrackedDocument::markedUpText(&document, bufferOf(document)));
    EXPECT_FALSE(publication.ends().relate(previous, marked));
}

namespace {

// The editor's buffer read afresh from its document, every paragraph break
// as the "\n" the buffer holds.
QString documentBuffer(const QTextDocument *document)
{
    QTextCursor all(const_cast<QTextDocument *>(document));
    all.select(QTextCursor::Document);
    return all.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

// A writer's step through the real widget: keys typed at a random place,
// over a selection, removed backward and forward, new paragraphs, undo and
// redo; a paint after most of them, so the revision marks read the text
// between two publications as well.
void randomWriterStep(CitationTextView &view, std::mt19937 &random)
{
    static const QString typed = QStringLiteral("ab \u00A0*{}+-~=<>#");
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const int length = int(view.editorText().size());
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(pick(0, length));
    const int kind = pick(0, 9);
    if (kind == 3)
        cursor.setPosition(std::min(length, cursor.position() + pick(1, 8)), QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3: {
        QString keys;
        for (int i = pick(1, 5); i > 0; --i)
            keys += typed.at(pick(0, int(typed.size()) - 1));
        QTest::keyClicks(&view, keys);
        break;
    }
    case 4:
    case 5:
        for (int i = pick(1, 4); i > 0; --i)
            QTest::keyClick(&view, Qt::Key_Backspace);
        break;
    case 6:
        for (int i = pick(1, 4); i > 0; --i)
            QTest::keyClick(&view, Qt::Key_Delete);
        break;
    case 7:
        QTest::keyClick(&view, Qt::Key_Return);
        break;
    case 8:
        view.undo();
        break;
    default:
        view.redo();
        break;
    }
    if (pick(0, 2) > 0)
        view.viewport()->repaint();
}

// An editor that goes before the store it writes to, with what it posted
// as it went (a failed check included).
struct OwnedEditor {
    std::unique_ptr<MarkdownEditor> editor;
    ~OwnedEditor()
    {
        editor.reset();
        test::drainEvents();
    }
};

} // namespace

// Every reader of the editor's one publication (the document's store, the
// text published last, the bridge's two texts, the publication's own text
// and the map from document offsets to the buffer the revision marks paint
// with) sees after every step what writing the whole buffer afresh gives:
// suggesting or not, in a document of plain line feeds and in one of CR LF
// endings with review markup, while the store keeps every text it was
// given (so no text once handed out may change).
TEST(TrackedPublicationTest, EveryReaderSeesWhatAFreshCopyOfTheWholeTextSays)
{
    const QString plain = QStringLiteral("# Title\n\nA line of prose with *words* in it.\nAnother one.\n\n").repeated(6);
    const QString reviewed = QStringLiteral("Keep {~~old~>new~~}{>>@Bo<<} text\r\n\r\nA {--gone--} and "
                                            "{++more++} line\r\nplain\u00A0words\r\n")
                                 .repeated(5);
    for (unsigned seed = 1; seed <= 16; ++seed) {
        std::mt19937 random(seed);
        const QString initial = seed % 2 ? plain : reviewed;
        test::DocumentStore store;
        const QUuid id = store.add(initial);
        EditorInputs inputs = store.inputs(id);
        // Each text as handed to the store, beside a copy of what it said.
        QList<std::pair<QString, QString>> given;
        inputs.text.set = [&given, set = inputs.text.set](const QString &text) {
            given.append({text, QString(text.constData(), text.size())});
            set(text);
        };
        inputs.trackChangesWhileTyping = seed % 4 < 2;
        // Revision marks on screen make the overlay read the publication
        // at every paint.
        inputs.revisionMarks = {RevisionMark{1, TextRange(2, 30)}, RevisionMark{2, TextRange(60, 40)}};
        OwnedEditor owned{std::make_unique<MarkdownEditor>(inputs)};
        MarkdownEditor &editor = *owned.editor;
        editor.resize(600, 400);
        editor.show();
        CitationTextView &view = *editor.textView();
        TrackedPublication &publication = editor.coordinator().publication();
        BufferBridge fresh;
        fresh.load(initial);
        for (int step = 0; step < 50; ++step) {
            randomWriterStep(view, random);
            editor.coordinator().runPendingWork();
            const QString buffer = documentBuffer(view.document());
            ASSERT_EQ(view.editorText(), buffer) << "seed " << seed << " step " << step;
            const QString markedUp = TrackedDocument::markedUpText(view.document(), buffer);
            const QString exact = fresh.publish(markedUp);
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            ASSERT_EQ(store.texts.value(id), exact) << where;
            ASSERT_TRUE(editor.coordinator().lastPublishedText) << where;
            ASSERT_EQ(*editor.coordinator().lastPublishedText, exact) << where;
            ASSERT_EQ(editor.bridge().exactText(), exact) << where;
            ASSERT_EQ(editor.bridge().editorText(), markedUp) << where;
            ASSERT_EQ(editor.publishedText(), exact) << where;
            const QString published = publication.text(view.editorText());
            ASSERT_EQ(published, markedUp) << where;
            const QList<TrackedText::Run> runs = TrackedMarks::runs(buffer, TrackedDocument::marks(view.document()));
            for (qsizetype at = 0; at <= published.size() + 1; at += 3)
                ASSERT_EQ(TrackedOffsets::bufferOffset(publication.changes(), published.size(), at),
                          TrackedText::bufferOffset(runs, at))
                    << where << " offset " << at;
        }
        // Every text handed out still says what it said then.
        EXPECT_GT(given.size(), 10) << "seed " << seed;
        for (qsizetype i = 0; i < given.size(); ++i)
            ASSERT_EQ(given.at(i).first, given.at(i).second) << "seed " << seed << " write " << i;
    }
}
