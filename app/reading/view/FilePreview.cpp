/*
 * Shows one research file on the matching page of a stacked widget, reading and converting it in
 * the background. setFile clears the previous file, shows the loading page and starts the work;
 * the result comes back as a step queued to the main thread, which runs only while its generation
 * is still the current one. Office files are tried as PDF pages, then as HTML; other files as a
 * picture, then as text; what is left gets the icon page. Each of these paths ends in present,
 * which sets m_kind, switches the stack and updates the fit bar.
 */
#include "app/reading/view/FilePreview.h"

#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/history/TextDecoding.h"
#include "app/panels/PanelStyle.h"
#include "app/pdf/reader/PdfDocumentSession.h"
#include "app/reading/preview/OfficePreviews.h"
#include "app/reading/rules/QuoteText.h"
#include "app/reading/view/PdfReadingView.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// Shifting by 20 counts in mebibytes: 4 << 20 is 4,194,304 bytes. The picture limit applies to the
// file on disk, the side limit to the decoded pixels, since a small file can unpack into a very
// large image.
constexpr qint64 largestText = qint64(4) << 20;
constexpr qint64 largestPicture = qint64(256) << 20;
constexpr int largestPictureSide = 8192;

// Pandoc's HTML names images the preview does not have; nothing is loaded
// from anywhere.
class OfflineBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

bool isPicture(const QString &path)
{
    // The format is found by opening the file, so a missing or unreadable one gives an empty
    // format and is no picture.
    const QByteArray format = QImageReader::imageFormat(path);
    return !format.isEmpty() && QImageReader::supportedImageFormats().contains(format);
}

bool isText(const QString &path)
{
    // inherits also accepts the subtypes of plain text, such as text/csv or source code, not just
    // text/plain itself.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    return type.inherits(QStringLiteral("text/plain"));
}

// Returns a null image when the file is too large or cannot be decoded; setFile then goes on to
// the text test.
QImage readPicture(const QString &path)
{
    if (QFileInfo(path).size() > largestPicture)
        return {};
    QImageReader reader(path);
    // Applies the orientation stored in the picture, so a photo taken sideways is shown upright.
    reader.setAutoTransform(true);
    // Some formats cannot tell their size before decoding; the size is then invalid and the
    // picture is read unscaled. Otherwise a 16384 x 4096 picture is decoded to 8192 x 2048. The
    // limit is the same for both sides, so a later quarter turn cannot exceed it.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > largestPictureSide || size.height() > largestPictureSide))
        reader.setScaledSize(size.scaled(largestPictureSide, largestPictureSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

// The bar, the stack and m_other are parents of members initialised after them, so the header must
// keep declaring them first.
FilePreview::FilePreview(QWidget *parent)
    : QWidget(parent), m_fitBar(new QWidget(this)), m_fitDivider(new QFrame(this)),
      m_fitWidth(new QPushButton(tr("Fit Width"), m_fitBar)), m_fitHeight(new QPushButton(tr("Fit Height"), m_fitBar)),
      m_top(new QToolButton(m_fitBar)), m_stack(new QStackedWidget(this)), m_loading(new QLabel(m_stack)),
      m_pictureArea(new QScrollArea(m_stack)), m_picture(new QLabel), m_text(new QPlainTextEdit(m_stack)),
      m_pages(new PdfReadingView(m_stack)), m_html(new OfflineBrowser(m_stack)), m_other(new QWidget(m_stack)),
      m_otherIcon(new QLabel(m_other)), m_otherName(new QLabel(m_other)), m_otherWhy(new QLabel(m_other))
{
    auto *bar = new QHBoxLayout(m_fitBar);
    bar->setContentsMargins(10, 6, 10, 6);
    bar->setSpacing(7);
    bar->addStretch(1);
    for (QPushButton *button : {m_fitWidth, m_fitHeight}) {
        // Keeps Enter from pressing the button inside a dialog, and a click from taking the
        // keyboard focus away from the page being read.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(button);
    }
    m_fitWidth->setToolTip(tr("Fit the page to the preview width"));
    m_fitHeight->setToolTip(tr("Fit one page to the preview height"));
    m_top->setText(tr("Top"));
    m_top->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_top->setAutoRaise(true);
    m_top->setToolTip(tr("Scroll to the top of the document"));
    bar->addWidget(m_top);
    connect(m_fitWidth, &QPushButton::clicked, this, [this] { chooseFit(PageFit::width); });
    connect(m_fitHeight, &QPushButton::clicked, this, [this] { chooseFit(PageFit::height); });
    connect(m_top, &QToolButton::clicked, this, &FilePreview::scrollToTop);
    static_cast<QFrame *>(m_fitDivider)->setFrameShape(QFrame::HLine);
    static_cast<QFrame *>(m_fitDivider)->setFrameShadow(QFrame::Plain);

    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setText(tr("Preparing the preview…"));
    m_loading->setEnabled(false);
    // The scroll area takes ownership of the label, which was created without a parent. As the
    // area does not resize it, the label keeps the size fitPicture gives it.
    m_pictureArea->setWidget(m_picture);
    m_pictureArea->setWidgetResizable(false);
    m_pictureArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pictureArea->setFrameShape(QFrame::NoFrame);
    // The viewport is watched rather than this widget, because a scroll bar that appears narrows
    // the viewport alone.
    m_pictureArea->viewport()->installEventFilter(this);
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_html->setFrameShape(QFrame::NoFrame);
    // With both off, a click on a link leaves the shown document in place and opens nothing
    // outside.
    m_html->setOpenLinks(false);
    m_html->setOpenExternalLinks(false);
    auto *other = new QVBoxLayout(m_other);
    other->addStretch(1);
    other->addWidget(m_otherIcon, 0, Qt::AlignHCenter);
    other->addWidget(m_otherName, 0, Qt::AlignHCenter);
    // The whole width (the label centres its lines): a wrapped line placed
    // with an alignment gets only its one-line height and is cut.
    other->addWidget(m_otherWhy);
    auto *open = new QPushButton(tr("Open in Default App"), m_other);
    open->setAutoDefault(false);
    other->addWidget(open, 0, Qt::AlignHCenter);
    other->addStretch(1);
    m_otherWhy->setEnabled(false);
    m_otherWhy->setWordWrap(true);
    m_otherWhy->setAlignment(Qt::AlignCenter);
    // The path is read at the click, so the button follows the current file. Without a handler
    // from setOpenExternally it does nothing.
    connect(open, &QPushButton::clicked, this, [this] {
        if (m_openExternally)
            m_openExternally(m_path);
    });
    // The first page added becomes the current one, which agrees with m_kind starting as loading.
    // After that present picks pages by widget, so their order is free.
    for (QWidget *page : {static_cast<QWidget *>(m_loading), static_cast<QWidget *>(m_pictureArea),
                          static_cast<QWidget *>(m_text), static_cast<QWidget *>(m_pages),
                          static_cast<QWidget *>(m_html), m_other})
        m_stack->addWidget(page);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_fitBar);
    layout->addWidget(m_fitDivider);
    layout->addWidget(m_stack, 1);
    updateFitBar();
}

FilePreview::~FilePreview()
{
    // m_pagesSession is a member and is destroyed before the child widgets are, so the view has to
    // let go of it first.
    m_pages->setSession(nullptr);
}

void FilePreview::setFile(const QString &path)
{
    // The same path again is ignored; a file is read anew only after another path has been set.
    if (path == m_path)
        return;
    m_path = path;
    // Outdates work still running for the previous file. If file A started as 1 and file B as 2,
    // A's late result compares 1 with 2 and is dropped.
    const quint64 generation = ++m_generation;
    m_fit = PageFit::width;
    // The view is detached before the session is deleted; the other order would leave it holding a
    // deleted session.
    m_pages->setSession(nullptr);
    m_pagesSession.reset();
    m_image = QImage();
    present(Kind::loading);
    QPointer<FilePreview> self(this);
    // Called on the worker, but self is only looked into on the main thread, where widgets are
    // destroyed, so the preview cannot vanish between the test and the step. qApp is the target
    // because the preview may be gone by then.
    const auto deliver = [self, generation](std::function<void(FilePreview &)> step) {
        QMetaObject::invokeMethod(
            qApp, [self, generation, step] {
                if (self && self->m_generation == generation)
                    step(*self);
            },
            Qt::QueuedConnection);
    };
    const QString extension = QuoteText::extensionOf(path);
    if (QuoteText::officeDocumentExtensions().contains(extension)) {
        BackgroundWork::start([path, deliver] {
            const OfficePreviews::Pages pages = OfficePreviews::asPdf(path);
            if (!pages.pdf.isEmpty()) {
                deliver([pdf = pages.pdf](FilePreview &preview) { preview.showPages(pdf); });
                return;
            }
            if (const std::optional<QString> html = OfficePreviews::asHtml(path)) {
                deliver([html = *html](FilePreview &preview) { preview.showHtml(html); });
                return;
            }
            // The reason shown is the one from the PDF attempt; the HTML attempt only tells
            // whether it worked.
            deliver([why = pages.why](FilePreview &preview) { preview.showOther(why); });
        });
        return;
    }
    BackgroundWork::start([path, deliver] {
        if (isPicture(path)) {
            const QImage image = readPicture(path);
            if (!image.isNull()) {
                // The picture is fitted after present, once its area is the current page.
                // contentShown is therefore emitted before the label has its final size.
                deliver([image](FilePreview &preview) {
                    preview.m_image = image;
                    preview.present(Kind::picture);
                    preview.fitPicture();
                });
                return;
            }
        }
        if (isText(path)) {
            const BoundedRead::FileContent content = BoundedRead::read(path, largestText);
            if (content.status == BoundedRead::FileContent::Status::read) {
                if (const std::optional<QString> text = TextDecoding::decode(content.bytes)) {
                    deliver([text = *text](FilePreview &preview) {
                        preview.m_text->setPlainText(text);
                        preview.present(Kind::text);
                    });
                    return;
                }
            }
        }
        // Reached by unknown types, and also by pictures and texts that could not be read or
        // decoded.
        deliver([](FilePreview &preview) { preview.showOther(); });
    });
}

void FilePreview::present(Kind kind)
{
    // Set before updateFitBar, which decides from m_kind whether the bar is shown.
    m_kind = kind;
    switch (kind) {
    case Kind::loading:
        m_stack->setCurrentWidget(m_loading);
        break;
    case Kind::picture:
        m_stack->setCurrentWidget(m_pictureArea);
        break;
    case Kind::text:
        m_stack->setCurrentWidget(m_text);
        break;
    case Kind::pages:
        m_stack->setCurrentWidget(m_pages);
        break;
    case Kind::html:
        m_stack->setCurrentWidget(m_html);
        break;
    case Kind::other:
        m_stack->setCurrentWidget(m_other);
        break;
    }
    updateFitBar();
    if (kind != Kind::loading)
        emit contentShown();
}

void FilePreview::showPages(const QString &pdf)
{
    m_pagesSession = std::make_unique<PdfDocumentSession>(pdf);
    // The fit goes in before the session, so the first layout already uses it, including a choice
    // made while the file was loading.
    m_pages->setFit(m_fit);
    m_pages->setSession(m_pagesSession.get());
    present(Kind::pages);
}

void FilePreview::showHtml(const QString &html)
{
    m_html->setHtml(html);
    present(Kind::html);
}

void FilePreview::showOther(const QString &why)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(m_path);
    // Falls back from the exact type's icon to its general family and then to a plain text icon,
    // as themes seldom cover each type.
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName(), QIcon::fromTheme(QStringLiteral("text-x-generic")));
    m_otherIcon->setPixmap(icon.pixmap(64, 64));
    m_otherName->setText(QFileInfo(m_path).fileName());
    m_otherWhy->setText(why.isEmpty() ? tr("No preview for this kind of file.") : why);
    present(Kind::other);
}

QString FilePreview::selectedText() const
{
    switch (m_kind) {
    case Kind::text:
        // Qt separates paragraphs in a selection with U+2029; it is turned into a newline so that
        // quoted text has ordinary line ends.
        return m_text->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    case Kind::html:
        return m_html->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    case Kind::pages:
        return m_pages->selectedText();
    default:
        return {};
    }
}

bool FilePreview::showsFitBar() const
{
    // Depends on both the page shown and the extension: a Word file that fell back to HTML has no
    // bar, nor do pages of a type outside this list.
    return m_kind == Kind::pages && QuoteText::microsoftOfficeExtensions().contains(QuoteText::extensionOf(m_path));
}

void FilePreview::chooseFit(PageFit fit)
{
    m_fit = fit;
    m_pages->setFit(fit);
    scrollToTop();
    updateFitBar();
}

void FilePreview::scrollToTop()
{
    // The pages not in view are reset too, so m_kind need not be consulted.
    m_pages->scrollToTop();
    m_html->verticalScrollBar()->setValue(0);
    m_text->verticalScrollBar()->setValue(0);
    m_pictureArea->verticalScrollBar()->setValue(0);
}

void FilePreview::updateFitBar()
{
    const bool shown = showsFitBar();
    m_fitBar->setVisible(shown);
    m_fitDivider->setVisible(shown);
    const QPalette &colours = palette();
    // Each tint starts from a fresh copy of the widget's palette, so the button that is no longer
    // chosen loses the accent colour.
    for (auto [button, mode] : {std::pair{m_fitWidth, PageFit::width}, std::pair{m_fitHeight, PageFit::height}}) {
        QPalette tinted = colours;
        tinted.setColor(QPalette::ButtonText, m_fit == mode ? PanelStyle::accent(colours) : PanelStyle::secondary(colours));
        button->setPalette(tinted);
        button->setProperty("chosen", m_fit == mode);
    }
    m_top->setIcon(PanelStyle::symbol(QStringLiteral("arrow.up.to.line"), PanelStyle::secondary(colours)));
}

void FilePreview::fitPicture()
{
    // The event filter calls this on resizes with any kind of file, so often there is no picture.
    if (m_image.isNull())
        return;
    // Leaves 24 pixels free and never asks for less than 1. In a viewport 624 wide, a 1200 x 800
    // picture becomes 600 x 400, while one 300 wide keeps its size. Scaling starts from m_image
    // each time, so repeated resizing does not blur it further.
    const int width = std::max(1, m_pictureArea->viewport()->width() - 24);
    const QImage shown = m_image.width() > width ? m_image.scaledToWidth(width, Qt::SmoothTransformation) : m_image;
    m_picture->setPixmap(QPixmap::fromImage(shown));
    m_picture->resize(shown.size());
}

bool FilePreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pictureArea->viewport() && event->type() == QEvent::Resize)
        fitPicture();
    // The event is only observed; passing it on lets the scroll area handle its own resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
