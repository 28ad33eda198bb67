#include "app/editor/MarkdownEditor.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/FileDocuments.h"
#include "app/model/project/ProjectModel.h"
#include "support/EditorTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace velto;

namespace {

BinderItem documentItem(const QString &title, const QString &fileName)
{
    return BinderItem(QUuid::createUuid(), title, false, fileName, true, false, false, {}, {}, {}, {}, {}, false, 0,
                      false, false, {}, {}, true, false, {});
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ProjectBindingTest, NothingTheWriterDidNotTypeChangesOnDisk)
{
    QTemporaryDir temp;
    const QString project = temp.filePath(QStringLiteral("Book.velto"));
    QDir().mkpath(project + QStringLiteral("/Draft"));
    const QByteArray bytes = QByteArray("# Chapter\r\n\r\nNo-break\xC2\xA0space, line\xE2\x80\xA8separator,\rlone CR, ")
        + QByteArray("emoji \xF0\x9F\x98\x80 and e\xCC\x81.\r\n");
    const QString path = project + QStringLiteral("/Draft/chapter.md");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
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

    // Typed and taken back: the document and the file are what they were.
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(5);
    view->setTextCursor(cursor);
    QTest::keyClick(view, Qt::Key_X);
    EXPECT_TRUE(documents->text(chapter.id)->startsWith(QStringLiteral("# Chax")));
    QTest::keyClick(view, Qt::Key_Backspace);
    documents->saveAllAndWait();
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
    EXPECT_EQ(readBytes(path), bytes + QByteArray("Outside.\r\nMore\r\n"));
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
    ASSERT_EQ(documents->text(chapter.id)->left(12), QStringLiteral("Early Senten"));

    // The import's comment lands on "Sentence number 0", right at the caret.
    const QString imported = QStringLiteral("Early {==Sentence number 0==}{>>Ann (2024-03-05 14:30): Which?<<} of the "
                                            "chapter.\n\nSentence number 1 of it.\n");
    model.setDocumentText(imported, chapter.id);
    editor->syncText();
    QTest::keyClicks(view, QStringLiteral("on"));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(*documents->text(chapter.id),
              QStringLiteral("Early on\n{==Sentence number 0==}{>>Ann (2024-03-05 14:30): Which?<<} of the "
                             "chapter.\n\nSentence number 1 of it.\n"));
    editor.reset();
    test::drainEvents();
    ProjectModel::waitForBackgroundWrites();
}
