#include "app/assistant/MarkdownMessageView.h"

#include "VeltoCore/text/html/MarkdownHTML.h"
#include "app/assistant/WholeReplyWindow.h"
#include "app/panels/PanelStyle.h"

#include <QBoxLayout>
#include <algorithm>
#include <iterator>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace velto {

namespace {

using MiniBlock = MarkdownMini::Block;

// The longest one turn of the event loop spends making blocks, and the
// blocks made when a reply is set. A turn also lays out the page it added
// and paints it: on a loaded machine a turn of twice the budget kept the
// window from answering for a tenth of a second.
constexpr qint64 frameMilliseconds = 5;
constexpr qsizetype firstBlocks = 8;

QFont sized(const QFont &base, double points, bool semibold = false)
{
    QFont font = base;
    font.setPointSizeF(points);
    if (semibold)
        font.setWeight(QFont::DemiBold);
    return font;
}

// A block's label that measures its wrapped height once per width: a
// layout asks every label for its height at each pass, at more than one
// width (its minimum height is never cached), which for thousands of
// blocks of rich text made every new block lay all the others out again.
class BlockLabel final : public QLabel {
public:
    BlockLabel(qsizetype *layouts, QWidget *parent) : QLabel(parent), m_layouts(layouts) {}

    int heightForWidth(int width) const override
    {
        for (const Measure &known : m_known)
            if (known.width == width)
                return known.height;
        ++*m_layouts;
        const int height = QLabel::heightForWidth(width);
        m_known[m_next] = {width, height};
        m_next = (m_next + 1) % int(std::size(m_known));
        return height;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::ContentsRectChange)
            std::fill(std::begin(m_known), std::end(m_known), Measure{});
        QLabel::changeEvent(event);
    }

private:
    struct Measure {
        int width = -2;
        int height = -1;
    };
    mutable Measure m_known[4];
    mutable int m_next = 0;
    qsizetype *m_layouts;
};

QLabel *textLabel(const QString &richText, const QFont &font, qsizetype *layouts, QWidget *parent)
{
    auto *label = new BlockLabel(layouts, parent);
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

// A block whose label lies in a layout of its own (an item, a quote). Its
// size hint is its layout's, without the height for that hint's width that
// QWidget adds: that laid the label's text out at a width it never gets.
// Its height at the width it does get is what the page asks.
class FramedBlock : public QWidget {
public:
    using QWidget::QWidget;

    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QWidget::sizeHint(); }
};

// One batch of blocks, as tall as its blocks at the width it is given. Its
// size hint is that height at the width of the view it lies in, the width
// every layout above it asks for in the end: at its own hint's width (as
// QWidget gives it) each label laid its text out again, for all the pages at
// once in the layout pass after the turn that built one.
class BlockPage final : public QWidget {
public:
    using QWidget::QWidget;

    QSize sizeHint() const override
    {
        const int width = parentWidget() ? parentWidget()->contentsRect().width() : 0;
        if (!layout() || width <= 0)
            return QWidget::sizeHint();
        return QSize(width, layout()->totalHeightForWidth(width));
    }
};

// A quote's text with a bar along its leading edge.
class QuoteBlock final : public FramedBlock {
public:
    QuoteBlock(QLabel *label, QWidget *parent) : FramedBlock(parent)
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

QWidget *itemRow(const QString &lead, const QString &text, const QFont &font, qsizetype *layouts, QWidget *parent)
{
    auto *row = new FramedBlock(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *marker = new QLabel(lead, row);
    marker->setFont(font);
    PanelStyle::setForeground(marker, PanelStyle::color(row->palette(), PanelStyle::Tone::secondary));
    layout->addWidget(marker, 0, Qt::AlignTop);
    layout->addWidget(textLabel(MarkdownMessageView::inlineRichText(text), font, layouts, row), 1);
    return row;
}

} // namespace

MarkdownMessageView::MarkdownMessageView(double baseSize, QWidget *parent)
    : QWidget(parent), m_blocks(new QVBoxLayout), m_cutRow(new QWidget(this)), m_cutNote(new QLabel(m_cutRow)),
      m_baseSize(baseSize)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    m_blocks->setContentsMargins(0, 0, 0, 0);
    m_blocks->setSpacing(7);
    column->addLayout(m_blocks);
    // Under a cut reply: how much shows, and the way to the rest.
    m_cutRow->setObjectName(QStringLiteral("replyCutRow"));
    auto *cutLine = new QHBoxLayout(m_cutRow);
    cutLine->setContentsMargins(0, 0, 0, 0);
    cutLine->setSpacing(10);
    m_cutNote->setWordWrap(true);
    cutLine->addWidget(m_cutNote, 1);
    auto *whole = new QPushButton(tr("Show the Whole Reply"), m_cutRow);
    whole->setObjectName(QStringLiteral("replyShowWhole"));
    whole->setAutoDefault(false);
    connect(whole, &QPushButton::clicked, this, &MarkdownMessageView::showWholeReply);
    cutLine->addWidget(whole, 0, Qt::AlignTop);
    m_cutRow->hide();
    column->addWidget(m_cutRow);
    m_more.setSingleShot(true);
    m_more.setInterval(0);
    connect(&m_more, &QTimer::timeout, this, [this] { buildMore(true); });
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
    if (text == m_text && m_feed.total() > 0)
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

void MarkdownMessageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleMore();
}

void MarkdownMessageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleMore();
}

QSize MarkdownMessageView::sizeHint() const
{
    // Its height at the width it has: a layout above asks the height for
    // the width of the hint it is given, and any other width (the note
    // under a cut reply is wider than a narrow pane) laid every label out
    // again.
    if (width() <= 0 || !layout())
        return QWidget::sizeHint();
    return QSize(width(), layout()->totalHeightForWidth(width()));
}

void MarkdownMessageView::showWholeReply()
{
    auto *window = new WholeReplyWindow(m_text, this->window());
    window->show();
}

QScrollArea *MarkdownMessageView::scrollArea()
{
    if (m_area)
        return m_area;
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            m_area = area;
            // Scrolling, and the list growing or shrinking, bring other
            // blocks near.
            QScrollBar *bar = area->verticalScrollBar();
            connect(bar, &QScrollBar::valueChanged, this, &MarkdownMessageView::scheduleMore);
            connect(bar, &QScrollBar::rangeChanged, this, &MarkdownMessageView::scheduleMore);
            return area;
        }
    }
    return nullptr;
}

void MarkdownMessageView::scheduleMore()
{
    if (!m_feed.isComplete() && !m_more.isActive())
        m_more.start();
}

void MarkdownMessageView::buildMore(bool withinFrame)
{
    if (m_feed.isComplete())
        return;
    // Off screen (a hidden page, a closed pane) nothing is near.
    int frontier = 0;
    int viewport = 1;
    if (m_feed.built() > 0) {
        if (!isVisible())
            return;
        if (QScrollArea *area = scrollArea()) {
            frontier = mapTo(area->viewport(), QPoint(0, height())).y();
            viewport = area->viewport()->height();
        }
    }
    const qsizetype from = m_feed.built();
    const qsizetype allowed = m_feed.allowance(frontier, viewport);
    if (allowed == 0)
        return;
    // Each batch in a page of its own: a new page lays out its own blocks
    // only, while the earlier pages keep the heights they measured.
    auto *page = new BlockPage(this);
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(m_blocks->spacing());
    // At most a batch, and no longer than a frame's time: a block of rich
    // text can take a millisecond to make.
    QElapsedTimer clock;
    clock.start();
    qsizetype count = 0;
    // A reply's first blocks come at once (and no more), so a short reply
    // shows whole as soon as it is set and the pane it opens in is not held
    // for a frame besides.
    const auto more = [&] {
        if (count >= allowed)
            return false;
        return withinFrame ? count < 1 || clock.elapsed() < frameMilliseconds : count < firstBlocks;
    };
    // The width the blocks will be laid out at, as the page lies in this
    // view's column.
    const int width = contentsRect().width();
    while (more()) {
        QWidget *block = blockView(m_parsed.at(from + count++), page);
        // Its size hints and its height at the width it will have measured
        // now, within the time allowed (a label of rich text lays itself out
        // for each): left to the layout, the heights of a whole batch were
        // measured in one pass after it.
        block->ensurePolished();
        block->sizeHint();
        block->minimumSizeHint();
        if (width > 0 && block->hasHeightForWidth())
            block->heightForWidth(width);
        pageColumn->addWidget(block);
    }
    m_feed.markBuilt(count);
    // Shown at the width it gets, not at a new widget's default.
    if (width > 0)
        page->resize(width, pageColumn->totalHeightForWidth(width));
    m_blocks->addWidget(page);
    if (!m_feed.isComplete())
        m_more.start();
}

void MarkdownMessageView::rebuild()
{
    m_more.stop();
    while (QLayoutItem *item = m_blocks->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const ReplyExcerpt::Excerpt excerpt = ReplyExcerpt::excerpt(m_text);
    m_parsed = MarkdownMini::parse(excerpt.shown);
    m_feed.reset(m_parsed.size());
    m_cutNote->setText(excerpt.isCut() ? ReplyExcerpt::cutNote(excerpt) : QString());
    m_cutNote->setFont(sized(font(), m_baseSize));
    PanelStyle::setForeground(m_cutNote, PanelStyle::color(palette(), PanelStyle::Tone::secondary));
    m_cutRow->setVisible(excerpt.isCut());
    // The beginning now; the rest as it comes near.
    buildMore(false);
}

QWidget *MarkdownMessageView::blockView(const MiniBlock &block, QWidget *parent)
{
    const double b = m_baseSize;
    const QFont base = font();
    QWidget *view = nullptr;
    switch (block.kind) {
    case MiniBlock::Kind::heading: {
        const double size = block.level == 1 ? b + 6 : block.level == 2 ? b + 4 : block.level == 3 ? b + 2 : b + 1;
        QLabel *label = textLabel(inlineRichText(block.text), sized(base, size, true), &m_labelLayouts, parent);
        label->setContentsMargins(0, 2, 0, 0);
        view = label;
        break;
    }
    case MiniBlock::Kind::paragraph:
        view = textLabel(inlineRichText(block.text), sized(base, b), &m_labelLayouts, parent);
        break;
    case MiniBlock::Kind::bullet:
        view = itemRow(QStringLiteral("\u2022"), block.text, sized(base, b), &m_labelLayouts, parent);
        break;
    case MiniBlock::Kind::ordered:
        view = itemRow(block.marker + u'.', block.text, sized(base, b), &m_labelLayouts, parent);
        break;
    case MiniBlock::Kind::quote: {
        QLabel *label = textLabel(inlineRichText(block.text), sized(base, b), &m_labelLayouts, parent);
        PanelStyle::setForeground(label, PanelStyle::color(palette(), PanelStyle::Tone::secondary));
        view = new QuoteBlock(label, parent);
        break;
    }
    case MiniBlock::Kind::code: {
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPointSizeF(std::max(1.0, b - 1));
        view = new CodeBlock(block.text, mono, parent);
        break;
    }
    }
    return view;
}

} // namespace velto
