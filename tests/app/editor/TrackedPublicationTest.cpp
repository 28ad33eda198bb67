// The document text kept from one publication to the next gives, after any
// run of edits to the text and its marks, what writing the whole buffer
// again gives, and its changes carry document offsets to the buffer.
#include "VeltoCore/foundation/ScanProbe.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/review/TrackedMarks.h"
#include "app/editor/review/TrackedOffsets.h"
#include "app/editor/review/TrackedPublication.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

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
