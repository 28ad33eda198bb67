/*
 * Shows the first storage notice as a tinted strip with an icon, its text, a count of the others
 * and its buttons. refresh() rebuilds these at construction, on the changed signal and on a
 * palette change, and hides the bar when no notice is left. A click goes to trigger() of the
 * notices object; the bar itself removes no notice.
 */
#include "app/window/content/StorageNoticeBar.h"

#include "app/model/project/StorageNotices.h"
#include "app/panels/PanelStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace velto {

namespace {

// Kinds that break out of the switch get the warning triangle, as would a value outside the list.
QString symbolOf(StorageNotices::Kind kind)
{
    switch (kind) {
    case StorageNotices::Kind::waitingForDisk:
        return QStringLiteral("hourglass");
    case StorageNotices::Kind::relinked:
    case StorageNotices::Kind::fileRecreated:
        return QStringLiteral("info.circle");
    case StorageNotices::Kind::emptiedOutside:
    case StorageNotices::Kind::saveFailed:
    case StorageNotices::Kind::missingFile:
        break;
    }
    return QStringLiteral("exclamationmark.triangle");
}

} // namespace

StorageNoticeBar::StorageNoticeBar(StorageNotices &notices, QWidget *parent) : QFrame(parent), m_notices(&notices)
{
    setObjectName(QStringLiteral("storageNoticeBar"));
    // Never the keyboard's: the writer's next keys go where they went.
    setFocusPolicy(Qt::NoFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 8, 6);
    row->setSpacing(8);
    m_icon = new QLabel(this);
    m_icon->setFixedSize(16, 16);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("storageNoticeText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_text, 1);
    m_more = new QLabel(this);
    m_more->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_more, 0, Qt::AlignVCenter);
    m_buttons = new QHBoxLayout;
    m_buttons->setSpacing(4);
    row->addLayout(m_buttons);
    connect(&notices, &StorageNotices::changed, this, &StorageNoticeBar::refresh);
    applyColours();
    refresh();
}

QString StorageNoticeBar::shownText() const
{
    // isHidden() tells the bar's own state: with a notice set, the text is returned even while the
    // parent window is not on screen.
    return isHidden() ? QString() : m_text->text();
}

QStringList StorageNoticeBar::buttonLabels() const
{
    QStringList labels;
    for (const QToolButton *button : m_shownButtons)
        labels << button->text();
    return labels;
}

bool StorageNoticeBar::press(const QString &label)
{
    for (QToolButton *button : std::as_const(m_shownButtons)) {
        if (button->text() == label) {
            // Returns straight after the click, whose handler can lead to refresh(), which empties
            // the list this loop walks.
            button->click();
            return true;
        }
    }
    return false;
}

void StorageNoticeBar::refresh()
{
    // refresh() can run inside the click of one of these buttons, so their deletion waits for the
    // event loop.
    for (QToolButton *button : std::as_const(m_shownButtons))
        button->deleteLater();
    m_shownButtons.clear();
    const QList<StorageNotices::Notice> notices = m_notices ? m_notices->notices() : QList<StorageNotices::Notice>();
    if (notices.isEmpty()) {
        hide();
        return;
    }
    const StorageNotices::Notice &notice = notices.first();
    m_text->setText(notice.text);
    setAccessibleName(notice.text);
    m_icon->setPixmap(PanelStyle::symbolPixmap(symbolOf(notice.kind), PanelStyle::orange(palette()), 16,
                                               devicePixelRatioF()));
    // Three notices give 2 and "and 2 more"; a single one gives 0, an empty text and a hidden
    // label.
    const int others = int(notices.size()) - 1;
    m_more->setText(others > 0 ? tr("and %n more", nullptr, others) : QString());
    m_more->setVisible(notices.size() > 1);
    // Kind and document are copied into each button's handler, so a click can still name its
    // notice after the local list is gone.
    const auto addButton = [this, kind = notice.kind, document = notice.document](const QString &label, int action) {
        auto *button = new QToolButton(this);
        button->setText(label);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::NoFocus);
        QPointer<StorageNotices> notices = m_notices;
        connect(button, &QToolButton::clicked, this, [notices, kind, document, action] {
            if (notices)
                notices->trigger(kind, document, action);
        });
        m_buttons->addWidget(button);
        m_shownButtons << button;
    };
    // The position in the list is the action number: two actions send 0 and 1, while Close sends
    // -1 and can't clash with them.
    for (qsizetype i = 0; i < notice.actions.size(); ++i)
        addButton(notice.actions.at(i).label, int(i));
    if (notice.dismissable)
        addButton(tr("Close"), -1);
    show();
}

void StorageNoticeBar::applyColours()
{
    PanelStyle::setForeground(m_text, palette().color(QPalette::WindowText));
    PanelStyle::setForeground(m_more, PanelStyle::secondary(palette()));
}

void StorageNoticeBar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
        // The icon is a pixmap already painted in the old palette's orange, so it has to be made
        // again.
        refresh();
    }
}

void StorageNoticeBar::paintEvent(QPaintEvent *event)
{
    // A tint of the warning colour over the window, with a line beneath.
    QPainter painter(this);
    QColor tint = PanelStyle::orange(palette());
    tint.setAlphaF(PanelStyle::isDark(palette()) ? 0.22 : 0.14);
    // The opaque window colour goes first because the tint over it is translucent, 22 % on a dark
    // palette and 14 % otherwise.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(rect(), tint);
    painter.setPen(PanelStyle::separator(palette()));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    QFrame::paintEvent(event);
}

} // namespace velto
