#pragma once

#include "app/editor/RefreshBacklog.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace velto {

class CitationTextView;
class EditorFormatter;

// Builds again the formats of the paragraphs a concealment pass changed,
// without holding up the window on a large text: a short stretch at once;
// a long one on screen (and a screen either side) at once and the rest in
// slices of a few milliseconds from the event loop, each slice taking what
// is then on screen first. Main thread only.
class ParagraphRefresher final : public QObject {
    Q_OBJECT
public:
    // Stretches up to this long are built at once (a few milliseconds).
    static constexpr qint64 immediateUnits = 20000;
    // How long one slice may hold the event loop.
    static constexpr qint64 sliceBudgetNs = 8'000'000;
    // At most this much text counts as near the screen.
    static constexpr qint64 nearViewUnits = 30000;

    ParagraphRefresher(EditorFormatter &formatter, CitationTextView &view);

    void refresh(TextRange range);
    // Whether paragraphs still wait for their formats.
    bool isPending() const { return !m_backlog.isEmpty(); }
    // Builds every waiting paragraph now (closing, tests).
    void finish();
    // Forgets the waiting paragraphs (a new text is loaded).
    void cancel();

    // The stretch on screen, with a screen's height before and after it.
    static TextRange nearView(CitationTextView &view);

protected:
    bool event(QEvent *event) override;

private:
    void work(TextRange step);
    void runSlice();

    EditorFormatter &m_formatter;
    QPointer<CitationTextView> m_view;
    RefreshBacklog m_backlog;
    QTimer m_slice;
    bool m_screenPosted = false;
};

} // namespace velto
