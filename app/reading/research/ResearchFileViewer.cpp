/*
 * Shows the file of one research entry on one of three stacked pages: the content above a file
 * bar, the wait for a cloud download, or the note that the file is missing. The choice is made in
 * recheck from what is on disk at that moment, and a changed entry, a project change, the retry
 * buttons and a finished download all lead there. Downloads answer later, so m_downloadTick
 * numbers the tries, and an answer counts only while its number and path are still current. A
 * failed try is remembered in m_downloadFailed, which Try Again clears.
 */
#include "app/reading/research/ResearchFileViewer.h"

#include "app/binder/BinderMenus.h"
#include "app/binder/BinderSymbols.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/storage/CloudDriveProbe.h"
#include "app/panels/PanelStyle.h"
#include "app/reading/research/MissingFileNote.h"
#include "app/reading/rules/QuoteText.h"
#include "app/reading/view/FilePreview.h"
#include "app/reading/view/ReadingPane.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace velto {

namespace {

QPushButton *smallButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

// Adds only the stretch above. The caller adds its widgets and then a second stretch, without
// which they would not sit in the middle.
QWidget *centredColumn(QWidget *parent, int spacing)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setSpacing(spacing);
    column->addStretch(1);
    return page;
}

} // namespace

ResearchFileViewer::ResearchFileViewer(ProjectModel &model, const QUuid &item, QWidget *parent)
    : QWidget(parent), m_model(model), m_item(item), m_probe(&CloudDriveProbe::local()),
      m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("researchFileViewer"));
    setMinimumWidth(320);

    // The viewer: the content, a divider, the file bar.
    m_viewerPage = new QWidget(m_stack);
    auto *viewer = new QVBoxLayout(m_viewerPage);
    viewer->setContentsMargins(0, 0, 0, 0);
    viewer->setSpacing(0);
    m_content = new QWidget(m_viewerPage);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    viewer->addWidget(m_content, 1);
    auto *divider = new QFrame(m_viewerPage);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    viewer->addWidget(divider);
    auto *bar = new QWidget(m_viewerPage);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    m_icon = new QLabel(bar);
    m_path = new QLabel(bar);
    // A file name with angle brackets in it could otherwise be read as rich text.
    m_path->setTextFormat(Qt::PlainText);
    // Lets the label be narrower than its text, so a long name cannot force the viewer wider;
    // recheck shortens the name to fit.
    m_path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_copyLink = smallButton(tr("Copy Markdown Link"), bar);
    auto *reveal = smallButton(tr("Show in File Manager"), bar);
    auto *open = smallButton(tr("Open in Default App"), bar);
    row->addWidget(m_icon);
    row->addWidget(m_path, 1);
    row->addWidget(m_copyLink);
    row->addWidget(reveal);
    row->addWidget(open);
    viewer->addWidget(bar);
    connect(m_copyLink, &QPushButton::clicked, this, [this] {
        // Looked up at the click, not when the bar is built, since showItem may have changed the
        // entry or the project may have dropped it.
        if (const std::optional<BinderItem> item = m_model.itemWithID(m_item)) {
            if (const std::optional<QString> link = BinderTargets::markdownLink(m_model, *item))
                QApplication::clipboard()->setText(*link);
        }
    });
    connect(reveal, &QPushButton::clicked, this, [this] {
        if (m_model.services().revealPath && !filePath().isEmpty())
            m_model.services().revealPath(filePath());
    });
    connect(open, &QPushButton::clicked, this, [this] {
        if (m_model.services().openLocalPath && !filePath().isEmpty())
            m_model.services().openLocalPath(filePath());
    });

    // Waiting for the cloud drive, or having given up on it.
    m_downloadPage = new QWidget(m_stack);
    auto *download = new QVBoxLayout(m_downloadPage);
    m_waiting = centredColumn(m_downloadPage, 10);
    auto *progress = new QProgressBar(m_waiting);
    progress->setRange(0, 0);
    progress->setMaximumWidth(160);
    auto *waitingText = new QLabel(tr("Downloading from the cloud drive…"), m_waiting);
    waitingText->setObjectName(QStringLiteral("secondaryText"));
    static_cast<QVBoxLayout *>(m_waiting->layout())->addWidget(progress, 0, Qt::AlignHCenter);
    static_cast<QVBoxLayout *>(m_waiting->layout())->addWidget(waitingText, 0, Qt::AlignHCenter);
    static_cast<QVBoxLayout *>(m_waiting->layout())->addStretch(1);
    m_failed = centredColumn(m_downloadPage, 10);
    m_failedIcon = new QLabel(m_failed);
    auto *failedText = new QLabel(tr("Couldn’t download this file from the cloud drive."), m_failed);
    failedText->setObjectName(QStringLiteral("secondaryText"));
    auto *retry = smallButton(tr("Try Again"), m_failed);
    for (QWidget *widget : {static_cast<QWidget *>(m_failedIcon), static_cast<QWidget *>(failedText),
                            static_cast<QWidget *>(retry)})
        static_cast<QVBoxLayout *>(m_failed->layout())->addWidget(widget, 0, Qt::AlignHCenter);
    static_cast<QVBoxLayout *>(m_failed->layout())->addStretch(1);
    download->addWidget(m_waiting);
    download->addWidget(m_failed);
    connect(retry, &QPushButton::clicked, this, [this] {
        // The flag is cleared before recheck, or the failed page would come straight back. The
        // raised number shuts out late answers: a first wait started at tick 0 holds 0, the retry
        // makes the tick 1, and an answer still holding 0 is dropped.
        m_downloadFailed = false;
        ++m_downloadTick;
        recheck();
    });

    // The file is gone.
    m_missingPage = new MissingFileNote(model, item, m_stack);
    connect(m_missingPage, &MissingFileNote::recheckRequested, this, [this] {
        ++m_downloadTick;
        recheck();
    });

    m_stack->addWidget(m_viewerPage);
    m_stack->addWidget(m_downloadPage);
    m_stack->addWidget(m_missingPage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    // A relinked or moved file, a renamed entry: looked at again.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root")
            recheck();
    });
    // Needed besides the call in recheck, which is reached only for the viewer page: the waiting
    // and failed pages get their first colours here.
    applyColours();
    recheck();
}

ResearchFileViewer::~ResearchFileViewer() = default;

void ResearchFileViewer::setProbe(CloudDriveProbe *probe)
{
    // Null brings back the local probe, so m_probe can be used without a test. Later rechecks use
    // the pointer again, so a given probe must stay alive.
    m_probe = probe ? probe : &CloudDriveProbe::local();
    recheck();
}

void ResearchFileViewer::showItem(const QUuid &item)
{
    if (item == m_item)
        return;
    m_item = item;
    // The missing page needs the new entry before recheck may show it, or Locate File would act on
    // the old one.
    m_missingPage->setItem(item);
    recheck();
}

QString ResearchFileViewer::filePath() const
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    return item ? m_model.fileURL(*item) : QString();
}

void ResearchFileViewer::recheck()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    const QString path = filePath();
    const bool exists = !path.isEmpty() && QFileInfo::exists(path);
    // A file kept in the cloud can have its name on disk without its content, so existing is not
    // enough: the probe is asked before any view opens the path.
    if (exists && m_probe->isNotDownloaded(path)) {
        m_state = m_downloadFailed ? State::downloadFailed : State::downloading;
        m_waiting->setVisible(!m_downloadFailed);
        m_failed->setVisible(m_downloadFailed);
        m_stack->setCurrentWidget(m_downloadPage);
        // After a failure no new wait starts by itself; otherwise each recheck would begin the
        // download again behind the failed page.
        if (!m_downloadFailed)
            awaitDownload();
        return;
    }
    if (!exists) {
        m_state = State::missing;
        m_stack->setCurrentWidget(m_missingPage);
        return;
    }
    m_state = State::viewer;
    m_stack->setCurrentWidget(m_viewerPage);
    const bool pdf = QuoteText::isPdf(path);
    // The content is made again only for another kind of file.
    if (pdf && (!m_pane || m_pane->item() != m_item)) {
        // The pane and the preview take each other's place in m_content, so the one not needed is
        // deleted. Its pointer is set to null because the next recheck tests it to decide whether
        // to build the view. A pane that belongs to another entry is replaced as well.
        delete m_preview;
        m_preview = nullptr;
        delete m_pane;
        m_pane = new ReadingPane(m_model, m_item, {}, m_content);
        m_content->layout()->addWidget(m_pane);
        // Moved away on disk while shown: the missing state, not a pane.
        connect(m_pane, &ReadingPane::fileMissing, this, &ResearchFileViewer::recheck);
    } else if (pdf) {
        // The same entry, its file perhaps just put back: opened anew if so.
        m_pane->refresh();
    } else {
        delete m_pane;
        m_pane = nullptr;
        if (!m_preview) {
            m_preview = new FilePreview(m_content);
            m_preview->setOpenExternally([this](const QString &file) {
                if (m_model.services().openLocalPath)
                    m_model.services().openLocalPath(file);
            });
            m_content->layout()->addWidget(m_preview);
        }
        // One preview serves one file after another as long as they are not PDFs, and gets the
        // path on each recheck.
        m_preview->setFile(path);
    }
    const QString name = item && item->fileName ? *item->fileName : QString();
    // Cut in the middle, so the start and the extension stay readable. The label can be very
    // narrow before its first layout, hence the floor of 60 pixels: a width of 20 counts as 60,
    // one of 300 stays 300. The tooltip holds the full name.
    m_path->setText(m_path->fontMetrics().elidedText(name, Qt::ElideMiddle, std::max(60, m_path->width())));
    m_path->setToolTip(name);
    const std::optional<QString> link = item ? BinderTargets::markdownLink(m_model, *item) : std::nullopt;
    m_copyLink->setVisible(link.has_value());
    m_copyLink->setToolTip(link.value_or(QString()));
    applyColours();
}

void ResearchFileViewer::awaitDownload()
{
    const QString path = filePath();
    const quint64 tick = m_downloadTick;
    // The answer may come after the viewer is gone; the guarded pointer is null then and the
    // callback returns.
    QPointer<ResearchFileViewer> self(this);
    m_probe->ensureDownloaded(path, downloadLimitSeconds, [self, path, tick](bool arrived) {
        // Only the wait of the file and try now shown counts.
        if (!self || self->m_downloadTick != tick || self->filePath() != path)
            return;
        if (arrived) {
            // Rechecks during a download can start several waits under one number. The first
            // arrival uses the number up, so the others are dropped. A failure leaves the number
            // alone and sets the flag that makes recheck show the failed page.
            ++self->m_downloadTick;
        } else {
            self->m_downloadFailed = true;
        }
        self->recheck();
    });
}

void ResearchFileViewer::setFileChooser(std::function<QString(const QString &title)> choose)
{
    m_missingPage->setFileChooser(std::move(choose));
}

void ResearchFileViewer::locateFile()
{
    m_missingPage->locateFile();
}

void ResearchFileViewer::applyColours()
{
    const QPalette &colours = palette();
    const QColor secondary = PanelStyle::secondary(colours);
    const QColor tertiary = PanelStyle::tertiary(colours);
    const qreal ratio = devicePixelRatioF();
    const auto drawn = [ratio](const QString &symbol, const QColor &colour, int size) {
        // Made in device pixels to stay sharp: size 14 at a ratio of 2 gives 28 by 28 pixels. With
        // the ratio set before painting, the painter still works in coordinates from 0 to 14.
        QPixmap pixmap(QSize(size, size) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        BinderSymbols::paint(painter, QRectF(0, 0, size, size), symbol, colour);
        return pixmap;
    };
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    m_icon->setPixmap(drawn(item ? item->systemImage() : QStringLiteral("doc"), secondary, 14));
    m_path->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption));
    PanelStyle::setForeground(m_path, secondary);
    m_failedIcon->setPixmap(PanelStyle::symbolPixmap(QStringLiteral("icloud.slash"), tertiary, 32, ratio));
    // Finds the waiting and failed texts by the object name the constructor gave them; a new label
    // needs that name to be coloured here.
    for (QLabel *label : findChildren<QLabel *>(QStringLiteral("secondaryText")))
        PanelStyle::setForeground(label, secondary);
}

void ResearchFileViewer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

} // namespace velto
