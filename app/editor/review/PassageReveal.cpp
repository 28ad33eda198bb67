/*
 * Locates a passage by searching quote-normalised text without regard to case, and scrolls a text
 * view around its caret. The search prefers the longer context, which is less ambiguous than a
 * lone word.
 */
#include "app/editor/review/PassageReveal.h"

#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextEdit>

namespace velto::PassageReveal {

namespace {

QString straightened(const QString &text)
{
    return straightQuotes(text).trimmed();
}

// Counts characters as a reader sees them, so a letter plus a combining accent is one.
qsizetype graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

QString straightQuotes(QString text)
{
    for (QChar &c : text) {
        if (c == QChar(0x2019) || c == QChar(0x2018))
            c = u'\'';
        else if (c == QChar(0x201C) || c == QChar(0x201D))
            c = u'"';
    }
    return text;
}

std::optional<TextRange> target(const QString &text, const QString &word, const QString &context)
{
    // Not trimmed, unlike the search strings, so an index found here is also valid in the original
    // text.
    const QString n = straightQuotes(text);
    const QString c = straightened(context);
    const QString w = straightened(word);
    if (graphemes(c) >= 3) {
        const qsizetype at = n.indexOf(c, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            const qsizetype inside = w.isEmpty() ? -1 : c.indexOf(w, 0, Qt::CaseInsensitive);
            // With the context found at 8 and the word 4 units into it, the result starts at 12.
            // The three-character minimum does not apply to this word.
            if (inside >= 0 && at + inside + w.size() <= n.size())
                return TextRange(at + inside, w.size());
            return TextRange(at, c.size());
        }
    }
    if (graphemes(w) >= 3) {
        const qsizetype at = n.indexOf(w, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return TextRange(at, w.size());
    }
    return std::nullopt;
}

void centerCaretLine(QTextEdit &view)
{
    const QRect caret = view.cursorRect();
    QScrollBar *scroll = view.verticalScrollBar();
    // The caret rectangle is relative to the viewport; adding the scroll value gives its place in
    // the content. At scroll 300, caret 500 and height 600, the new value is 500.
    const int middle = scroll->value() + caret.center().y();
    scroll->setValue(std::max(0, middle - view.viewport()->height() / 2));
}

} // namespace velto::PassageReveal
