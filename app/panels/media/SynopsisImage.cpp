/*
 * Shows a file as a picture, or as its type's icon when it has none, and acts on a double click.
 * setPath() starts a load from the shared thumbnail cache, and the answer arrives in a callback
 * that stores the picture and asks for a repaint. Painting then chooses by what is known: the
 * picture, the file icon after a load without one, or a placeholder before the first load has
 * ended.
 */
#include "app/panels/media/SynopsisImage.h"

#include "app/model/commands/DesktopReveal.h"
#include "app/model/media/ThumbnailCache.h"
#include "app/panels/PanelStyle.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace velto {

namespace {

// Tries the icon theme with the exact type, then with its generic family, and falls back on the
// platform's file icon when the theme has neither.
QIcon fileTypeIcon(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileInfo(path));
    return icon;
}

} // namespace

SynopsisImage::SynopsisImage(const QString &path, QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(90);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(tr("Double-click to open in the default app"));
    act = [](DoubleClick action, const QString &file) {
        if (action == DoubleClick::reveal)
            DesktopReveal::revealInFileManager(file);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    setPath(path);
}

void SynopsisImage::setPath(const QString &path)
{
    // The same path is not loaded twice. The generation test lets the constructor's first call
    // through even for an empty path, which equals the initial m_path.
    if (path == m_path && (m_loaded || m_generation > 0))
        return;
    m_path = path;
    load();
}

// Files that would run when opened are shown in the file manager instead, so a double click does
// not start them.
SynopsisImage::DoubleClick SynopsisImage::doubleClickAction(const QString &path)
{
    return DesktopReveal::runsWhenOpened(path) ? DoubleClick::reveal : DoubleClick::open;
}

void SynopsisImage::load()
{
    // Each load takes a new number and its callback keeps a copy. If the path changes while load 1
    // is under way, load 2 raises the counter and the answer to load 1 no longer matches.
    const quint64 generation = ++m_generation;
    const QString path = m_path;
    ThumbnailCache::shared().load(path, largestPixelSize, this, [this, generation](const QImage &image) {
        // A picture of the file shown before is dropped.
        if (generation != m_generation)
            return;
        m_picture = image;
        m_loaded = true;
        update();
        emit loaded();
    });
}

void SynopsisImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = rect().adjusted(4, 4, -4, -4);
    if (!m_picture.isNull()) {
        // The picture is scaled to fit, up as well as down, and keeps its proportions: 400 by 200
        // in an area of 192 by 192 becomes 192 by 96.
        const QSize fitted = m_picture.size().scaled(area.size(), Qt::KeepAspectRatio);
        const QRect target(area.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.drawImage(target, m_picture);
        return;
    }
    // Loaded but empty means the cache had no picture to give. The icon is at most 64 a side and
    // shrinks with a small area.
    if (m_loaded) {
        const int side = std::min({64, area.width(), area.height()});
        fileTypeIcon(m_path).paint(&painter, QRect(area.center() - QPoint(side / 2, side / 2), QSize(side, side)));
        return;
    }
    const int side = 28;
    painter.drawPixmap(QRect(area.center() - QPoint(side / 2, side / 2), QSize(side, side)),
                       PanelStyle::symbolPixmap(QStringLiteral("photo"), PanelStyle::tertiary(palette()), side,
                                                devicePixelRatioF()));
}

void SynopsisImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // An empty path or an unset act makes the double click do nothing.
    if (event->button() != Qt::LeftButton || m_path.isEmpty() || !act)
        return;
    act(doubleClickAction(m_path), m_path);
}

} // namespace velto
