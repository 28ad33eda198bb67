/*
 * Keeps a single top-level window for each pair of project model and document, showing the
 * document in an editor pane, or a placeholder when it is missing or a folder. open() finds or
 * makes the window through a table shared by all projects. refresh() derives the title,
 * breadcrumb, inspector button and body from the model and ends in updateStats(), which sizes and
 * places the floating word count. The model's "root" publication and palette changes lead back to
 * refresh(), edit ticks only to updateStats(). The item is looked up again by its id each time
 * instead of being held.
 */
#include "app/window/quickref/QuickReferenceWindow.h"

#include "app/model/project/ShownNames.h"
#include "app/panels/WindowKeys.h"

#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/window/content/SecondaryEditorPane.h"
#include "app/window/inspectors/InspectorView.h"
#include "app/window/state/FormatBarPlacement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

using QuickReferenceKey = std::pair<const ProjectModel *, QUuid>;

// Keyed by model address and document id, so the same id in two models gets two windows. A
// QPointer value turns null when its window is destroyed, so readers must test it before use.
QHash<QuickReferenceKey, QPointer<QuickReferenceWindow>> &quickReferenceWindows()
{
    static QHash<QuickReferenceKey, QPointer<QuickReferenceWindow>> windows;
    return windows;
}

} // namespace

QuickReferenceWindow *QuickReferenceWindow::open(ProjectModel &model, Preferences &prefs, const QUuid &document,
                                                 QWidget *projectWindow)
{
    const std::optional<BinderItem> item = model.itemWithID(document);
    // An unknown id has to return before the table lookup, because operator[] would insert an
    // empty entry for it.
    if (!item)
        return nullptr;
    const QuickReferenceKey key{&model, document};
    // This reference points into the hash, so no entry may be inserted or removed while it is in
    // use: a rehash would leave it dangling.
    QPointer<QuickReferenceWindow> &slot = quickReferenceWindows()[key];
    // Null for a key seen for the first time and for a window that was destroyed. A window that
    // was merely closed is still here and is reused with its size and place; projectWindow then
    // has no effect.
    if (!slot) {
        slot = new QuickReferenceWindow(model, prefs, document);
        // It goes with the project window and its model, whichever goes first.
        QPointer<QuickReferenceWindow> window = slot;
        // The entry is removed first, so that a later open() builds a new window instead of
        // reviving one that waits for deletion. The model's address in the key is only compared,
        // never followed, so this can run from the model's own destroyed signal.
        const auto close = [window, key] {
            quickReferenceWindows().remove(key);
            if (window)
                window->deleteLater();
        };
        QObject::connect(&model, &QObject::destroyed, slot, close);
        if (projectWindow)
            QObject::connect(projectWindow, &QObject::destroyed, slot, close);
        slot->resize(520, 560);
        if (projectWindow) {
            const QRect frame = projectWindow->frameGeometry();
            // Takes half of the 520 by 560 size off the centre: a project window centred on (900,
            // 600) puts this one at (640, 320).
            slot->move(frame.center() - QPoint(260, 280));
        }
    }
    slot->setWindowTitle(ShownNames::binderTitle(*item, model.root()));
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

QList<QuickReferenceWindow *> QuickReferenceWindow::windowsOf(const ProjectModel &model)
{
    QList<QuickReferenceWindow *> list;
    // Entries whose window is gone are skipped. The order is that of the hash, not of opening.
    for (auto it = quickReferenceWindows().cbegin(); it != quickReferenceWindows().cend(); ++it) {
        if (it.key().first == &model && it.value())
            list.append(it.value());
    }
    return list;
}

// There is no parent, so Qt does not delete this window along with the project window; open() ties
// the two together by signals instead.
QuickReferenceWindow::QuickReferenceWindow(ProjectModel &model, Preferences &prefs, const QUuid &document)
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), m_model(model),
      m_document(document)
{
    setObjectName(QStringLiteral("quickReferenceWindow"));
    // Closing only hides the window, which keeps its pane and pin state for the next open().
    setAttribute(Qt::WA_DeleteOnClose, false);
    WindowKeys::closeWithKeyboard(*this);
    setMinimumSize(360, 300);
    setMaximumSize(6000, 6000);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 6, 10, 4);
    header->setSpacing(10);
    m_breadcrumb = new QLabel(this);
    m_breadcrumb->setTextFormat(Qt::RichText);
    // Ignoring the width hint keeps a long binder path from raising the window's minimum width.
    m_breadcrumb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_breadcrumb->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    m_pin = new QToolButton(this);
    m_pin->setAutoRaise(true);
    connect(m_pin, &QToolButton::clicked, this, [this] { setPinned(!m_pinned); });
    m_inspectorButton = new QToolButton(this);
    m_inspectorButton->setAutoRaise(true);
    m_inspectorButton->setToolTip(tr("Show the inspector"));
    connect(m_inspectorButton, &QToolButton::clicked, this, &QuickReferenceWindow::showInspector);
    header->addWidget(m_breadcrumb, 1);
    header->addWidget(m_pin);
    header->addWidget(m_inspectorButton);
    layout->addLayout(header);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    layout->addWidget(divider);

    m_body = new QStackedWidget(this);
    m_pane = new SecondaryEditorPane(model, prefs, model.clock(), FormatBarPlacement::none,
                                     tr("Close this window"), m_body);
    // This ends in close() as well, so the pane's request also just hides the window.
    connect(m_pane, &SecondaryEditorPane::closeRequested, this, &QWidget::close);
    m_placeholder = new QWidget(m_body);
    auto *placeholder = new QVBoxLayout(m_placeholder);
    placeholder->addStretch(1);
    m_placeholderIcon = new QLabel(m_placeholder);
    m_placeholderIcon->setAlignment(Qt::AlignCenter);
    m_placeholderText = new QLabel(m_placeholder);
    m_placeholderText->setAlignment(Qt::AlignCenter);
    m_placeholderText->setWordWrap(true);
    placeholder->addWidget(m_placeholderIcon);
    placeholder->addWidget(m_placeholderText);
    placeholder->addStretch(1);
    m_body->addWidget(m_pane);
    m_body->addWidget(m_placeholder);
    layout->addWidget(m_body, 1);

    // The word count floats over the document's top right corner.
    m_stats = new QLabel(this);
    // Clicks on the label reach the editor beneath it.
    m_stats->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_stats->setContentsMargins(9, 4, 9, 4);
    m_stats->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption));

    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root")
            refresh();
    });
    connect(&model.editTicker(), &EditTicker::tickChanged, this, &QuickReferenceWindow::updateStats);
    applyColours();
    refresh();
}

void QuickReferenceWindow::setPinned(bool pinned)
{
    m_pinned = pinned;
    m_pin->setToolTip(pinned ? tr("Stop keeping this window on top") : tr("Keep this window on top (pin)"));
    applyColours();
    // Changing a window flag hides a visible window, so visibility is read before the change and
    // restored after it. A hidden window stays hidden.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, pinned);
    if (shown)
        show();
}

QString QuickReferenceWindow::breadcrumbText() const
{
    return m_breadcrumb->text();
}

QString QuickReferenceWindow::statsText() const
{
    // isVisible() also depends on the window being shown, so a closed window gives an empty text
    // even when a count is set.
    return m_stats->isVisible() ? m_stats->text() : QString();
}

QString QuickReferenceWindow::placeholderText() const
{
    // Goes by the current page and not by visibility, so it answers for a hidden window too.
    return m_body->currentWidget() == m_placeholder ? m_placeholderText->text() : QString();
}

void QuickReferenceWindow::refresh()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_document);
    const QString shownTitle = item ? ShownNames::binderTitle(*item, m_model.root()) : tr("Untitled");
    setWindowTitle(shownTitle);
    // The binder path, the document's own title last and in full.
    const QList<BinderItem> path = m_model.pathToItem(m_model.root(), {}, m_document).value_or(QList<BinderItem>{});
    const QString secondary = PanelStyle::secondary(palette()).name();
    QStringList parts;
    for (qsizetype i = 0; i < path.size(); ++i) {
        // The label renders rich text, so a title such as "A<B" would be read as markup if it were
        // not escaped. For Draft, Part One, Scene the first two parts are dimmed and Scene is
        // bold.
        const QString title = ShownNames::binderTitle(path[i], m_model.root()).toHtmlEscaped();
        parts.append(i + 1 == path.size() ? QStringLiteral("<b>%1</b>").arg(title)
                                          : QStringLiteral("<span style=\"color:%1\">%2</span>").arg(secondary, title));
    }
    // Without a path the title stands alone, which is "Untitled" when the item is gone.
    m_breadcrumb->setText(parts.isEmpty() ? QStringLiteral("<b>%1</b>").arg(shownTitle.toHtmlEscaped())
                                          : parts.join(QStringLiteral("<span style=\"color:%1\">&nbsp;&nbsp;›&nbsp;&nbsp;</span>").arg(secondary)));
    // The inspector is for a document; a folder or a research file has none.
    const bool inspectable = item && !item->isFolder && !item->isResource;
    m_inspectorButton->setVisible(inspectable);
    // A popup left open would go on showing an item that can no longer be inspected.
    if (!inspectable && m_inspectorPopup)
        m_inspectorPopup->close();
    if (!item) {
        m_placeholderText->setText(tr("This document is no longer in the project."));
        m_body->setCurrentWidget(m_placeholder);
    } else if (item->isFolder) {
        m_placeholderText->setText(tr("Folders can't be detached — open one of their documents."));
        m_body->setCurrentWidget(m_placeholder);
    } else {
        m_pane->showDocument(m_document);
        m_body->setCurrentWidget(m_pane);
    }
    updateStats();
}

void QuickReferenceWindow::showInspector()
{
    // Allows one popup at a time. The button's visibility doubles as the test for an inspectable
    // item, since refresh() hides it for the others.
    if (m_inspectorPopup || !m_inspectorButton->isVisible())
        return;
    // A popup closes when the writer clicks elsewhere, as a popover does.
    auto *popup = new QFrame(this, Qt::Popup);
    // Deletion on close also clears the QPointer, which lets the next click open a new popup.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new InspectorView(m_model, m_document, std::nullopt, popup));
    popup->setFixedSize(300, 460);
    const QPoint below = m_inspectorButton->mapToGlobal(QPoint(m_inspectorButton->width() / 2, m_inspectorButton->height()));
    // Centres the popup under the button: with the button's middle at x 500, a popup 300 wide
    // starts at 350.
    popup->move(below.x() - popup->width() / 2, below.y() + 4);
    m_inspectorPopup = popup;
    popup->show();
}

void QuickReferenceWindow::updateStats()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_document);
    // Some of these kinds still appear in the pane, but without a count.
    if (!item || item->isFolder || item->isResource || item->isBib() || item->isMetadata()) {
        m_stats->hide();
        return;
    }
    const int words = m_model.wordCount(m_document).value_or(0);
    const QLocale locale;
    // With no goal of at least 1 the count stands alone, grouped by locale: 1234 gives "1,234
    // words" in US English. With a goal of 2000 it reads "1234/2000", ungrouped.
    if (item->target < 1) {
        m_stats->setText(words == 1 ? tr("1 word") : tr("%1 words").arg(locale.toString(words)));
        m_stats->setToolTip(tr("%1 words in this document").arg(words));
    } else {
        m_stats->setText(QStringLiteral("%1/%2").arg(words).arg(item->target));
        m_stats->setToolTip(tr("%1 of %2 words toward this document's goal").arg(words).arg(item->target));
    }
    // The order matters: the size follows from the new text, and placeStats() subtracts the
    // resulting width.
    m_stats->adjustSize();
    m_stats->show();
    m_stats->raise();
    placeStats();
}

void QuickReferenceWindow::placeStats()
{
    // The body and the label are both children of this window, so they share coordinates. A body
    // 520 wide at x 0 has its right edge at 519, which puts a label 80 wide at x 425.
    const QPoint corner = m_body->geometry().topRight();
    m_stats->move(corner.x() - m_stats->width() - 14, corner.y() + 38);
}

void QuickReferenceWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label belongs to no layout, so it has to be moved by hand whenever the size changes.
    placeStats();
}

void QuickReferenceWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
        // The breadcrumb has the secondary colour written into its HTML, so new icons and style
        // sheets alone would leave it in the old colour.
        refresh();
    }
}

void QuickReferenceWindow::applyColours()
{
    const QPalette &colours = palette();
    m_pin->setIcon(m_pinned ? PanelStyle::symbol(QStringLiteral("pin.fill"), PanelStyle::accent(colours), 15)
                            : PanelStyle::symbol(QStringLiteral("pin"), PanelStyle::secondary(colours), 15));
    // Holds on the constructor's call only, as setPinned() sets its own tooltip before coming
    // here.
    if (m_pin->toolTip().isEmpty())
        m_pin->setToolTip(tr("Keep this window on top (pin)"));
    m_inspectorButton->setIcon(PanelStyle::symbol(QStringLiteral("info.circle"), PanelStyle::secondary(colours), 15));
    m_placeholderIcon->setPixmap(PanelStyle::symbolPixmap(QStringLiteral("macwindow.badge.plus"),
                                                          PanelStyle::tertiary(colours), 32, devicePixelRatioF()));
    PanelStyle::setForeground(m_placeholderText, PanelStyle::secondary(colours));
    PanelStyle::setForeground(m_stats, PanelStyle::secondary(colours));
    QColor edge = colours.color(QPalette::WindowText);
    // The faint alpha survives only because the style sheet gets the HexArgb form; a plain name()
    // would drop it.
    edge.setAlphaF(0.08);
    m_stats->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 9px; }")
                               .arg(colours.color(QPalette::Window).name(), edge.name(QColor::HexArgb)));
}

} // namespace velto
