#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QPlainTextEdit;

namespace velto {

// A whole assistant reply as its Markdown source, read-only and selectable,
// in a window of its own: for a reply too long for its message to show.
// The text goes in a slice at a time, so megabytes never hold the window.
class WholeReplyWindow final : public QWidget {
    Q_OBJECT
public:
    explicit WholeReplyWindow(QString text, QWidget *parent = nullptr);

    QPlainTextEdit *textView() const { return m_view; }
    bool isFilled() const { return m_filled >= m_text.size(); }

    // Characters put in per turn of the event loop.
    static constexpr qsizetype slice = 128 * 1024;

private:
    void fillMore();

    QPlainTextEdit *m_view;
    QString m_text;
    qsizetype m_filled = 0;
    QTimer m_fill;
};

} // namespace velto
