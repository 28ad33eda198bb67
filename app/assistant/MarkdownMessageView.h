#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace velto {

// An assistant's reply rendered from Markdown: headings, paragraphs,
// bullet and numbered items, quotes and code blocks (MarkdownMini), with
// emphasis, code spans, strikes and links inside them. Text is selectable;
// links open in the browser (only web, mail and relative links are made).
// Built again only when the text or the base size changes.
class MarkdownMessageView final : public QWidget {
    Q_OBJECT
public:
    explicit MarkdownMessageView(double baseSize = 15, QWidget *parent = nullptr);

    void setMarkdown(const QString &text);
    void setBaseSize(double size);
    QString markdown() const { return m_text; }

    // The inline Markdown of one block as the rich text a label shows.
    static QString inlineRichText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();

    QVBoxLayout *m_blocks;
    QString m_text;
    double m_baseSize;
};

} // namespace velto
