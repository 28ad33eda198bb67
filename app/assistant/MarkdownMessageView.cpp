#include "app/assistant/MarkdownMessageView.h"

#include "VeltoCore/text/html/MarkdownHTML.h"
#include "app/model/assist/MarkdownMini.h"
#include "app/panels/PanelStyle.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

namespace velto {

namespace {

using MiniBlock = MarkdownMini::Block;

QFont sized(const QFont &base, double points, bool semibold = false)
{
    QFont font = base;
    font.setPointSizeF(points);
    if (semibold)
        font.setWeight(QFont::DemiBold);
    return font;
}

QLabel *textLabel(const QString &richText, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(richText);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    label->setOpenExternalLinks(true);
    // As wide as the reply, as tall as its wrapped lines: a policy without
    // the height for width (as a plain setSizePolicy leaves it) gives the
    // label one line and hides the rest.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}

// A quote's text with a bar along its leading edge.
class QuoteBlock final : public QWidget {
public:
    QuoteBlock(QLabel *label, QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 0, 0, 0);
        layout->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QColor bar = PanelStyle::color(palette(), PanelStyle::Tone::secondary);
        bar.setAlphaF(0.4f);
        painter.fillRect(QRect(0, 0, 3, height()), bar);
    }
};

// A code block on a rounded, faintly tinted ground.
class CodeBlock final : public QWidget {
public:
    CodeBlock(const QString &code, const QFont &font, QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 8, 8, 8);
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(code);
        label->setFont(font);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ground = PanelStyle::color(palette(), PanelStyle::Tone::secondary);
        ground.setAlphaF(0.12f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawRoundedRect(rect(), 6, 6);
    }
};

QWidget *itemRow(const QString &lead, const QString &text, const QFont &font, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *marker = new QLabel(lead, row);
    marker->setFont(font);
    PanelStyle::setForeground(marker, PanelStyle::color(row->palette(), PanelStyle::Tone::secondary));
    layout->addWidget(marker, 0, Qt::AlignTop);
    layout->addWidget(textLabel(MarkdownMessageView::inlineRichText(text), font, row), 1);
    return row;
}

} // namespace

MarkdownMessageView::MarkdownMessageView(double baseSize, QWidget *parent)
    : QWidget(parent), m_blocks(new QVBoxLayout(this)), m_baseSize(baseSize)
{
    m_blocks->setContentsMargins(0, 0, 0, 0);
    m_blocks->setSpacing(7);
}

QString MarkdownMessageView::inlineRichText(const QString &text)
{
    // A picture in a reply shows as its description: a label would load a
    // file of this computer that the reply names.
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*?alt=\"([^\"]*)\"[^>]*>"));
    static const QRegularExpression bareImage(QStringLiteral("<img\\b[^>]*>"));
    QString html = MarkdownHTML::inlineHTML(text);
    html.replace(image, QStringLiteral("\\1"));
    html.remove(bareImage);
    return html;
}

void MarkdownMessageView::setMarkdown(const QString &text)
{
    if (text == m_text && m_blocks->count() > 0)
        return;
    m_text = text;
    rebuild();
}

void MarkdownMessageView::setBaseSize(double size)
{
    if (size == m_baseSize)
        return;
    m_baseSize = size;
    rebuild();
}

void MarkdownMessageView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        rebuild();
}

void MarkdownMessageView::rebuild()
{
    while (QLayoutItem *item = m_blocks->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const double b = m_baseSize;
    const QFont base = font();
    for (const MiniBlock &block : MarkdownMini::parse(m_text)) {
        QWidget *view = nullptr;
        switch (block.kind) {
        case MiniBlock::Kind::heading: {
            const double size = block.level == 1 ? b + 6 : block.level == 2 ? b + 4 : block.level == 3 ? b + 2 : b + 1;
            QLabel *label = textLabel(inlineRichText(block.text), sized(base, size, true), this);
            label->setContentsMargins(0, 2, 0, 0);
            view = label;
            break;
        }
        case MiniBlock::Kind::paragraph:
            view = textLabel(inlineRichText(block.text), sized(base, b), this);
            break;
        case MiniBlock::Kind::bullet:
            view = itemRow(QStringLiteral("\u2022"), block.text, sized(base, b), this);
            break;
        case MiniBlock::Kind::ordered:
            view = itemRow(block.marker + u'.', block.text, sized(base, b), this);
            break;
        case MiniBlock::Kind::quote: {
            QLabel *label = textLabel(inlineRichText(block.text), sized(base, b), this);
            PanelStyle::setForeground(label, PanelStyle::color(palette(), PanelStyle::Tone::secondary));
            view = new QuoteBlock(label, this);
            break;
        }
        case MiniBlock::Kind::code: {
            QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            mono.setPointSizeF(std::max(1.0, b - 1));
            view = new CodeBlock(block.text, mono, this);
            break;
        }
        }
        m_blocks->addWidget(view);
    }
}

} // namespace velto
