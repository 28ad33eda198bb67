#pragma once

#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

// What the editor benches share: the median of a round's times, and a caret
// put at the end of the paragraph in the middle of the text, where typing
// reaches the slow paths of a long chapter.
inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

template <typename Edit>
void placeInMiddle(Edit *edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(edit->document()->characterCount() / 2);
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
}
