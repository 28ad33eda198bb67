/*
 * Colours YAML line by line and handles Return so that a new line starts with the right
 * indentation. The editor creates the highlighter on its own document, and Qt then calls it for
 * changed lines. Each line is coloured without regard to its neighbours, as no block state is
 * kept.
 */
#include "app/editor/yaml/YAMLEditor.h"

#include "app/panels/PanelStyle.h"
#include "app/editor/yaml/YAMLIndent.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QTextBlock>
#include <QRegularExpression>
#include <QSyntaxHighlighter>

namespace velto {

namespace {

class YAMLHighlighter final : public QSyntaxHighlighter {
public:
    explicit YAMLHighlighter(QPlainTextEdit &editor) : QSyntaxHighlighter(editor.document()), m_editor(editor) {}

protected:
    void highlightBlock(const QString &line) override
    {
        const QPalette &palette = m_editor.palette();
        static const QRegularExpression key(QStringLiteral("^(\\s*(?:-\\s+)?)([^\\s#'\"][^:#]*?)(\\s*:)(?=\\s|$)"));
        // Double quotes allow backslash escapes, while single quotes allow a doubled '' inside.
        static const QRegularExpression quoted(QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\"|'(?:[^']|'')*'"));
        static const QRegularExpression marker(QStringLiteral("^(---|\\.\\.\\.)\\s*$"));
        static const QRegularExpression item(QStringLiteral("^\\s*-(?=\\s|$)"));
        if (marker.match(line).hasMatch()) {
            setFormat(0, int(line.size()), PanelStyle::tertiary(palette));
            return;
        }
        // The lookahead takes up no characters, so the match ends right after the dash: in "  - a"
        // it ends at 3 and the dash is at 2.
        if (const QRegularExpressionMatch match = item.match(line); match.hasMatch())
            setFormat(int(match.capturedEnd()) - 1, 1, PanelStyle::orange(palette));
        if (const QRegularExpressionMatch match = key.match(line); match.hasMatch()) {
            QTextCharFormat keyFormat;
            keyFormat.setForeground(PanelStyle::accent(palette));
            setFormat(int(match.capturedStart(2)), int(match.capturedLength(2)), keyFormat);
        }
        auto strings = quoted.globalMatch(line);
        while (strings.hasNext()) {
            const QRegularExpressionMatch match = strings.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), PanelStyle::green(palette));
        }
        // A comment starts at "#" after white space or at the line start,
        // outside quotes.
        bool inSingle = false;
        bool inDouble = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            // A quote mark of the other kind inside a string is plain text. A doubled '' toggles
            // twice and leaves the state as it was.
            if (c == u'\'' && !inDouble)
                inSingle = !inSingle;
            else if (c == u'"' && !inSingle)
                inDouble = !inDouble;
            else if (c == u'#' && !inSingle && !inDouble && (i == 0 || line.at(i - 1).isSpace())) {
                // This must come after the string colours, because the later format wins: a quoted
                // word within a comment gets the comment's colour.
                setFormat(int(i), int(line.size() - i), PanelStyle::secondary(palette));
                break;
            }
        }
    }

private:
    QPlainTextEdit &m_editor;
};

} // namespace

YAMLEditor::YAMLEditor(QWidget *parent, qreal pointSize) : QPlainTextEdit(parent)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(pointSize);
    setFont(fixed);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    // The document becomes the highlighter's parent and deletes it, so no pointer is kept here.
    new YAMLHighlighter(*this);
}

void YAMLEditor::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad carries the keypad modifier, which is ignored here. Shift+Return and
    // the like go to the base class.
    const bool plainReturn = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plainReturn && !isReadOnly()) {
        QTextCursor cursor = textCursor();
        const int start = cursor.selectionStart();
        const QTextBlock line = document()->findBlock(start);
        const QString indent = yamlIndentAfterReturn(line.text().left(start - line.position()));
        // With no indentation to add, the base class handles Return as usual.
        if (!indent.isEmpty()) {
            // Typed in place of the selection, one step of Undo.
            cursor.insertText(QLatin1Char('\n') + indent);
            setTextCursor(cursor);
            ensureCursorVisible();
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace velto
