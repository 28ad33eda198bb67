#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace velto {

class MarkdownColours;

// Markdown source as the editor shows it: the text itself, unchanged, in
// the editor's font at one size, with the editor's colours (no sizes, faces
// or strikes); read-only and selectable. With `fitsContent` it is as tall
// as its text at its width (a reply in a list); otherwise it scrolls.
// Colours are computed again only when the text, the size or the
// appearance changes.
class MarkdownRenderView final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MarkdownRenderView(double fontSize = 15, bool fitsContent = false, QWidget *parent = nullptr);

    void setMarkdown(const QString &text);
    void setFontSize(double size);
    QString markdown() const { return m_text; }
    double fontSize() const { return m_fontSize; }

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void fitHeight();

    MarkdownColours *m_colours;
    QString m_text;
    double m_fontSize;
    bool m_fitsContent;
    int m_laidOutWidth = -1;
};

} // namespace velto
