#pragma once

#include "app/model/assist/LazyBlockFeed.h"
#include "app/model/assist/MarkdownMini.h"
#include "app/model/assist/ReplyExcerpt.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace velto {

// An assistant's reply rendered from Markdown: headings, paragraphs,
// bullet and numbered items, quotes and code blocks (MarkdownMini), with
// emphasis, code spans, strikes and links inside them. Text is selectable;
// links open in the browser (only web, mail and relative links are made).
// Built again only when the text or the base size changes. A long reply
// shows its beginning (ReplyExcerpt) with "Show the Whole Reply", which
// opens all of it read-only in a window of its own; its blocks are built a
// batch at a time while the scroll area it lies in is near them
// (LazyBlockFeed), so no reply holds the window.
class MarkdownMessageView final : public QWidget {
    Q_OBJECT
public:
    explicit MarkdownMessageView(double baseSize = 15, QWidget *parent = nullptr);

    void setMarkdown(const QString &text);
    void setBaseSize(double size);
    QString markdown() const { return m_text; }
    QSize sizeHint() const override;

    // The inline Markdown of one block as the rich text a label shows.
    static QString inlineRichText(const QString &text);

    // Tests look at how much is built and open the whole reply.
    const LazyBlockFeed &feed() const { return m_feed; }
    // How often a block's label has laid its text out at a width it had not
    // met before.
    qsizetype labelLayouts() const { return m_labelLayouts; }
    QWidget *cutRow() const { return m_cutRow; }
    void showWholeReply();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void buildMore(bool withinFrame);
    void scheduleMore();
    QWidget *blockView(const MarkdownMini::Block &block, QWidget *parent);
    QScrollArea *scrollArea();

    QVBoxLayout *m_blocks;
    QWidget *m_cutRow;
    QLabel *m_cutNote;
    QString m_text;
    double m_baseSize;
    QList<MarkdownMini::Block> m_parsed;
    LazyBlockFeed m_feed;
    QTimer m_more;
    QPointer<QScrollArea> m_area;
    qsizetype m_labelLayouts = 0;
};

} // namespace velto
