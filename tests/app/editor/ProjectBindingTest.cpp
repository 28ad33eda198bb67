/*
 * Checks that an editor bound to a project document keeps three things in step: the text it shows,
 * the text the document store holds, and the bytes on disk. Each test writes a chapter into a
 * temporary project, has a model adopt it, and binds an editor to it by the item's id. Keys travel
 * from the view through the binding into the store, and a save takes them to the file. Changes
 * from outside go the other way: they are set on the model, and syncText brings them into the
 * view. The editor is destroyed first at the end, and background writes are waited for before the
 * temporary folder goes.
 */
#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/BufferBridge.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "support/EditorTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// Each call makes a new id, and the binding and the store find the text by it. A test must
// therefore keep the returned item and not build a second one for the same file.
BinderItem documentItem(const QString &title, const QString &fileName)
{
    return BinderItem(QUuid::createUuid(), title, false, fileName, true, false, false, {}, {}, {}, {}, {}, false, 0,
                      false, false, {}, {}, true, false, {});
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // The file is opened without the text flag, so line endings arrive untranslated. A file that
    // cannot be opened gives empty bytes, which fail a comparison with any text expected here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ProjectBindingTest, NothingTheWriterDidNotTypeChangesOnDisk)
{
    QTemporaryDir temp;
    const QString project = temp.filePath(QStringLiteral("Book.velto"));
    QDir().mkpath(project + QStringLiteral("/Draft"));
    // Each piece is something a text editor easily loses: CRLF, a no-break space, a line
    // separator, a lone CR, an emoji that takes two UTF-16 units, and an accent as a separate
    // combining character. QTextDocument's plain text, for one, turns the no-break space into a
    // blank and the line separator into a newline.
    const QByteArray bytes = QByteArray("# Chapter\r\n\r\nNo-break\xC2\xA0space, line\xE2\x80\xA8separator,\rlone CR, ")
        + QByteArray("emoji \xF0\x9F\x98\x80 and e\xCC\x81.\r\n");
    const QString path = project + QStringLiteral("/Draft/chapter.md");
    {
        // The block closes the file, which flushes it, before the model comes to read it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The model is given a pointer to the preferences, so they are declared before it and
    // destroyed after it.
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(temp.filePath(QStringLiteral("caches")));
    // The test keeps its own share of the store, to read the document's text and to force saves
    // without going through the editor.
    auto documents = std::make_shared<FileDocuments>();
    model.setDocuments(documents);
    const BinderItem chapter = documentItem(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
    model.adoptProject(project, {chapter});

    EditorInputs inputs;
    inputs.docID = chapter.id;
    inputs.text = projectDocumentBinding(model, chapter.id);
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->show();
    CitationTextView *view = editor->textView();

    // Typed and taken back: the document and the file are what they were.
    QTextCursor cursor = view->textCursor();
    // Position 5 is after "# Cha", so the key gives "# Chax", which the check below finds in the
    // store before anything is saved.
    cursor.setPosition(5);
    // textCursor() returns a copy; moving it does nothing in the view until it is set back.
    view->setTextCursor(cursor);
    QTest::keyClick(view, Qt::Key_X);
    EXPECT_TRUE(documents->text(chapter.id)->startsWith(QStringLiteral("# Chax")));
    QTest::keyClick(view, Qt::Key_Backspace);
    documents->saveAllAndWait();
    // The whole file is compared, so one line ending or special character normalized anywhere in
    // it would fail, even far from the key.
    EXPECT_EQ(readBytes(path), bytes);

    // A change made outside the editor loads when the host asks for it.
    model.setDocumentText(*documents->text(chapter.id) + QStringLiteral("Outside.\r\n"), chapter.id);
    editor->syncText();
    EXPECT_TRUE(view->editorText().contains(QStringLiteral("Outside.")));

    // A word typed at the end lands in the file with the file's own endings.
    cursor.movePosition(QTextCursor::End);
    view->setTextCursor(cursor);
    QTest::keyClicks(view, QStringLiteral("More"));
    QTest::keyClick(view, Qt::Key_Return);
    editor.reset();
    test::drainEvents();
    documents->saveAllAndWait();
    // Return has become CRLF, although the file also holds a lone CR, and everything before the
    // typed word is unchanged byte for byte.
    EXPECT_EQ(readBytes(path), bytes + QByteArray("Outside.\r\nMore\r\n"));
    // A write still running could otherwise touch the temporary folder while it is being removed.
    ProjectModel::waitForBackgroundWrites();
}

// A comment an import puts on the very words after the caret: the writer's
// next keys go where the caret was, before the comment's mark, not into
// the passage it highlights.
TEST(ProjectBindingTest, AnOutsideInsertionAtTheCaretLeavesTheCaretBeforeIt)
{
    QTemporaryDir temp;
    const QString project = temp.filePath(QStringLiteral("Book.velto"));
    QDir().mkpath(project + QStringLiteral("/Draft"));
    {
        QFile file(project + QStringLiteral("/Draft/chapter.md"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Sentence number 0 of the chapter.\n\nSentence number 1 of it.\n");
    }
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(temp.filePath(QStringLiteral("caches")));
    auto documents = std::make_shared<FileDocuments>();
    model.setDocuments(documents);
    const BinderItem chapter = documentItem(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
    model.adoptProject(project, {chapter});
    EditorInputs inputs;
    inputs.docID = chapter.id;
    inputs.text = projectDocumentBinding(model, chapter.id);
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->show();
    CitationTextView *view = editor->textView();
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(0);
    view->setTextCursor(cursor);
    QTest::keyClicks(view, QStringLiteral("Early "));
    // Six typed characters and six of the old text. The caret now stands at 6, exactly where the
    // imported text puts its opening mark.
    ASSERT_EQ(documents->text(chapter.id)->left(12), QStringLiteral("Early Senten"));

    // The import's comment lands on "Sentence number 0", right at the caret.
    const QString imported = QStringLiteral("Early {==Sentence number 0==}{>>Ann (2024-03-05 14:30): Which?<<} of the "
                                            "chapter.\n\nSentence number 1 of it.\n");
    model.setDocumentText(imported, chapter.id);
    editor->syncText();
    // No cursor is set after the sync, so these keys show where the sync itself left the caret.
    QTest::keyClicks(view, QStringLiteral("on"));
    QTest::keyClick(view, Qt::Key_Return);
    // Had the caret followed the inserted mark, "on" would stand inside the highlight. The new
    // line ends in a plain LF, like the others in this file.
    EXPECT_EQ(*documents->text(chapter.id),
              QStringLiteral("Early on\n{==Sentence number 0==}{>>Ann (2024-03-05 14:30): Which?<<} of the "
                             "chapter.\n\nSentence number 1 of it.\n"));
    editor.reset();
    test::drainEvents();
    ProjectModel::waitForBackgroundWrites();
}

// Keys at places drawn with a fixed seed (typing, Return, deleting both
// ways, typing over a selection), Undo and Redo, and another hand's edits
// in between: after each step the document holds exactly what the editor
// shows, in the file's own line endings and characters, and the saved file
// holds the document.
TEST(ProjectBindingTest, RandomStepsKeepDocumentEditorAndFileInStep)
{
    QTemporaryDir temp;
    const QString project = temp.filePath(QStringLiteral("Book.velto"));
    QDir().mkpath(project + QStringLiteral("/Draft"));
    const QString path = project + QStringLiteral("/Draft/chapter.md");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Mixed line endings, a no-break space, a line separator and comment markup give the
        // random steps awkward places to land on.
        file.write(QByteArray("# Chapter\r\n\r\nFirst\xC2\xA0paragraph with *words*.\r\n\r\n")
                   + QByteArray("Second one,\rlone CR, line\xE2\x80\xA8separator.\n\nThird {>>a note<<} here.\r\n"));
    }
    Preferences prefs{QString()};
    ProjectModel model;
    model.setPreferences(&prefs);
    model.setCachesFolder(temp.filePath(QStringLiteral("caches")));
    auto documents = std::make_shared<FileDocuments>();
    model.setDocuments(documents);
    const BinderItem chapter = documentItem(QStringLiteral("Chapter"), QStringLiteral("chapter.md"));
    model.adoptProject(project, {chapter});
    EditorInputs inputs;
    inputs.docID = chapter.id;
    inputs.text = projectDocumentBinding(model, chapter.id);
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->show();
    CitationTextView *view = editor->textView();

    // stepKinds is not a step but their number, so it must stay last. A kind added before it
    // without a case of its own would run as otherHand, which the default branch handles.
    enum Step { type, newParagraph, backspace, forwardDelete, overSelection, undo, redo, otherHand, stepKinds };
    const QStringList words{QStringLiteral("ink"), QStringLiteral(" tide "), QStringLiteral("**b**"), QStringLiteral("x")};
    // The fixed seed repeats the same run each time. One more or one fewer draw anywhere in the
    // loop shifts every step after it.
    QRandomGenerator random(111);
    for (int i = 0; i < 120; ++i) {
        const int step = random.bounded(int(stepKinds));
        SCOPED_TRACE(testing::Message() << "step " << i << " kind " << step);
        const int size = int(view->editorText().size());
        // bounded() excludes its upper limit, so the added one lets the caret stand at the very
        // end of the text, and keeps the call valid when the text is empty.
        const int at = random.bounded(size + 1);
        switch (step) {
        case type:
        case newParagraph:
        case backspace:
        case forwardDelete:
            // Backspace at the start and Delete at the end can be drawn too; the checks after the
            // switch hold for them as well.
            view->setSelectedRange(TextRange(at, 0));
            if (step == type)
                QTest::keyClicks(view, words.at(random.bounded(int(words.size()))));
            else
                QTest::keyClick(view, step == newParagraph ? Qt::Key_Return
                                                           : step == backspace ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case overSelection:
            // The length is 0 to 11, cut to what is left: with 40 units, a start at 35 and a draw
            // of 9, five are selected. At length 0 the word is simply typed in.
            view->setSelectedRange(TextRange(at, std::min(random.bounded(12), size - at)));
            QTest::keyClicks(view, QStringLiteral("over"));
            break;
        case undo: view->undo(); break;
        case redo: view->redo(); break;
        default: {
            // Another hand writes into the document; the editor takes it in.
            QString stored = *documents->text(chapter.id);
            // The place is drawn in the stored text, not the shown one, so it can fall between the
            // CR and the LF of one line ending and leave each standing alone.
            stored.insert(random.bounded(int(stored.size()) + 1), QStringLiteral("(theirs)"));
            model.setDocumentText(stored, chapter.id);
            editor->syncText();
            break;
        }
        }
        const QString stored = *documents->text(chapter.id);
        ASSERT_EQ(stored, editor->publishedText());
        // The stored text keeps the file's line endings, so it is compared with the view only
        // after the same conversion the editor uses.
        ASSERT_EQ(BufferBridge::editorTextFor(stored), view->editorText());
        // Saves after steps 9, 19 and so on up to 119, so the last step is covered, and editing
        // goes on after the earlier saves.
        if (i % 10 == 9) {
            documents->saveAllAndWait();
            ASSERT_EQ(readBytes(path), stored.toUtf8());
        }
    }
    editor.reset();
    test::drainEvents();
    ProjectModel::waitForBackgroundWrites();
}
