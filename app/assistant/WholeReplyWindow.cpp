/*
 * Fills a window's read-only text view with a long reply piece by piece. The constructor builds
 * the view and puts in the first slice at once; a zero timer then brings each further slice, one
 * per turn of the event loop, until m_filled reaches the end of m_text.
 */
#include "app/assistant/WholeReplyWindow.h"

#include <QBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>

namespace velto {

WholeReplyWindow::WholeReplyWindow(QString text, QWidget *parent)
    : QWidget(parent, Qt::Window), m_view(new QPlainTextEdit(this)), m_text(std::move(text))
{
    setObjectName(QStringLiteral("wholeReplyWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Assistant Reply"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view->setObjectName(QStringLiteral("wholeReplyText"));
    m_view->setReadOnly(true);
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_view->setFrameShape(QFrame::NoFrame);
    // No undo steps for text the writer cannot change.
    m_view->document()->setUndoRedoEnabled(false);
    layout->addWidget(m_view);
    auto *close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    resize(760, 640);
    m_fill.setSingleShot(true);
    m_fill.setInterval(0);
    connect(&m_fill, &QTimer::timeout, this, &WholeReplyWindow::fillMore);
    fillMore();
}

void WholeReplyWindow::fillMore()
{
    if (isFilled())
        return;
    // 300,000 characters go in as 131,072, then 131,072, then 37,856.
    qsizetype end = std::min(m_text.size(), m_filled + slice);
    // A surrogate pair is not split between two slices: its high half waits for the next one.
    if (end < m_text.size() && m_text.at(end - 1).isHighSurrogate())
        --end;
    QTextCursor cursor(m_view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(m_text.mid(m_filled, end - m_filled));
    // Taken before m_filled moves on. The first insertion pushes the view's cursor to the end of
    // the slice, so it has to be put back.
    const bool first = m_filled == 0;
    m_filled = end;
    if (first)
        m_view->moveCursor(QTextCursor::Start); // the reader starts at its beginning
    if (!isFilled())
        m_fill.start();
}

} // namespace velto
