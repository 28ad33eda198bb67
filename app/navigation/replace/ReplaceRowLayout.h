#pragma once

#include "VeltoCore/foundation/TextRange.h"
#include "app/panels/WrappedLineBounds.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <optional>

class QPaintDevice;

namespace velto {

// How a match's row of "Replace in Project" lays out: the box at the top
// left, beside it the match's line in as many lines as it needs up to two
// (the second ends in an ellipsis when the line is longer), the occurrence
// set in bold. The row is as tall as its text, so a short line takes one
// line of the list. The delegate measures and draws with the same layout.
class ReplaceRowLayout {
public:
    static constexpr int textLeft = 34;   // from the row's left edge
    static constexpr int textRight = 10;  // room kept at the right edge
    static constexpr int padding = 6;     // above and below the text
    static constexpr int maximumLines = 2;

    // `line` is the match's line and `occurrence` its range there;
    // `rowWidth` the width of the list's rows; `markTint` the occurrence's
    // background when drawn.
    ReplaceRowLayout(const QString &line, TextRange occurrence, const QFont &font, int rowWidth,
                     QPaintDevice *device = nullptr, const QColor &markTint = QColor());

    // The widths a row's height is told from: `font`'s, and its bold for
    // the occurrence. Kept by whoever measures many rows in one font.
    static WrappedLineBounds measures(const QFont &font);
    // The row's height alone, without laying the text out where the widths
    // of its characters tell the line count (most lines of prose): a search
    // can list tens of thousands of rows. `laidOut` says whether it was
    // laid out all the same.
    static int rowHeight(const QString &line, TextRange occurrence, const WrappedLineBounds &measures, int rowWidth,
                         bool *laidOut = nullptr);
    static int rowHeight(const QString &line, TextRange occurrence, const QFont &font, int rowWidth);

    static QRect checkRect(const QRect &row);
    static int textWidth(int rowWidth);

    // The text as drawn: the words before a far occurrence cut to "…", and
    // an ellipsis where the second line ends early.
    const QString &text() const { return m_text; }
    // The occurrence within `text()`, when it can be marked.
    const std::optional<TextRange> &mark() const { return m_mark; }
    int lineCount() const { return m_lineCount; }
    int rowHeight() const;
    // The laid-out lines, for drawing at the text's top left.
    QTextLayout &layout() { return m_layout; }

private:
    void layOut(int width);
    static int heightOf(int lineCount, const QFont &font);

    QFont m_font;
    QColor m_tint;
    QString m_text;
    std::optional<TextRange> m_mark;
    QTextLayout m_layout;
    int m_lineCount = 0;
};

} // namespace velto
