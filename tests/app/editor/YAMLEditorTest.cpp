// The YAML editor's Return: the indentation of the line before the caret
// goes on, two more spaces after a key that opens a nested map.
#include "app/editor/yaml/YAMLEditor.h"

#include <QTest>

using namespace velto;

namespace {

class YAMLEditorTest : public ::testing::Test {};

TEST_F(YAMLEditorTest, ReturnCarriesTheIndentation)
{
    struct Case {
        const char *text;  // "|" is the caret
        const char *after; // the whole text after Return
    };
    // Only leading spaces are carried: a tab is dropped, so "\tkey:" gives just the two spaces of
    // the nested map. A blank after the colon still counts as an open key. With the caret at
    // column 0 nothing stands before it, so no indentation is added.
    const Case cases[] = {
        {"header-includes:|", "header-includes:\n  |"},
        {"  geometry:|", "  geometry:\n    |"},
        {"  - item|", "  - item\n  |"},
        {"title: Storm|", "title: Storm\n|"},
        {"\titem|", "\titem\n|"},
        {"\tkey:|", "\tkey:\n  |"},
        {"  key: |", "  key: \n    |"},
        {"  a: b|c", "  a: b\n  |c"},
        {"|  a:", "\n|  a:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        YAMLEditor editor;
        QString text = QString::fromUtf8(c.text);
        // Each text needs one bar; once it is removed, its index is the caret position.
        const int caret = int(text.indexOf(u'|'));
        text.remove(caret, 1);
        editor.setPlainText(text);
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(caret);
        // textCursor() returns a copy, so the move takes effect only here.
        editor.setTextCursor(cursor);
        QTest::keyClick(&editor, Qt::Key_Return);
        QString shown = editor.toPlainText();
        // Putting the bar back lets one comparison check both text and caret.
        shown.insert(editor.textCursor().position(), u'|');
        EXPECT_EQ(shown, QString::fromUtf8(c.after));
    }
}

TEST_F(YAMLEditorTest, ReturnOverASelectionReplacesItAndUndoesAsOneStep)
{
    YAMLEditor editor;
    editor.setPlainText(QStringLiteral("  toc: true"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(6);
    // Selects " true" (6 to 11); what remains, "  toc:", ends in a colon, hence four spaces.
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("  toc:\n    "));
    // A single undo must bring back the selection and remove the new line.
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("  toc: true"));
}

} // namespace
