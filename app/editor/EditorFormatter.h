#pragma once

#include "app/editor/layout/BlockFormats.h"
#include "app/editor/layout/ConcealMarks.h"
#include "app/editor/layout/StyleFormats.h"
#include "app/editor/rules/StyleRuns.h"

#include <QFont>
#include <QList>
#include <QString>

namespace velto {

class CitationTextView;

// Puts highlighting and concealment on the paragraphs of the editor: keeps
// each paragraph's highlight formats and the concealment marks, and sets the
// formats of a paragraph's layout when either changes. Marks and formats
// move with the text on every edit, as text attributes would.
class EditorFormatter {
public:
    explicit EditorFormatter(CitationTextView *view);

    StyleFormats &styles() { return m_styles; }
    ConcealMarks &marks() { return m_marks; }
    const ConcealMarks &marks() const { return m_marks; }
    // The base font of the buffer (the body font).
    void setBaseFont(const QFont &font);
    QFont baseFont() const { return m_baseFont; }

    // Sets the highlighting of the range the runs cover (absolute
    // positions); paragraphs whose formats do not change are left alone.
    void applyHighlight(const StyleRuns &runs);
    // The same for the paragraphs of `part` of it alone (the runs listed
    // once by the caller, StyleRuns::runs), so a long text's highlighting
    // is applied a stretch at a time: the parts together set what the
    // whole would.
    void applyHighlight(const StyleRuns &runs, const QList<StyleRuns::Run> &list, TextRange part);
    // Removes every highlight (a new text).
    void clearHighlight();
    // Builds again the formats of the paragraphs holding [from, from + length)
    // after the marks changed.
    void refreshParagraphs(qint64 from, qint64 length);
    void refreshAll();

    // A character edit was just made (inside the document's change report):
    // marks move with the text, the edited paragraph's highlighting is cut
    // and shifted, and the paragraphs the edit touched get their formats.
    void characterEdited(const ConcealRanges::Edit &edit);

    // Whether the formatter is setting formats (the document's reports of
    // it are not edits).
    bool isApplying() const { return m_applying > 0; }

private:
    class Batch;
    // Sets the paragraph's layout formats; unless forced, only when its
    // concealment changed since they were built. True when they were set.
    bool setBlockFormats(QTextBlock &block, bool force = true);

    CitationTextView *m_view;
    StyleFormats m_styles;
    ConcealMarks m_marks;
    BlockFormats m_blockFormats;
    QFont m_baseFont;
    int m_applying = 0;
};

} // namespace velto
