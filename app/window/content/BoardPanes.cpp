/*
 * Builds the widgets around a corkboard: a header bar with the shown folder's path, a pane that
 * stacks that bar on the board, and a floating switcher with the card-size slider. The header
 * keeps only the folder's id and a renaming flag, and its rebuild() makes the whole row again from
 * the model whenever either of them, the binder or the palette changes. The pane passes the
 * board's current container to the header, at the start and after each change. The switcher holds
 * no card size of its own: the slider writes to the board, and a preference observer brings the
 * slider back in line. Which pane is shown is told to it through showState(), while its buttons
 * only call the owner's callbacks.
 */
#include "app/window/content/BoardPanes.h"

#include "app/model/project/ShownNames.h"
#include "app/board/rules/CorkboardRules.h"
#include "app/board/view/CorkboardZoomBar.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/rename/RenameField.h"
#include "app/window/state/BoardHeaderRules.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace velto {

namespace {

// The bar colour above a corkboard: 0x212121 in the dark, 0xEDEDEB in the light.
QColor barBackground(const QPalette &palette)
{
    return PanelStyle::isDark(palette) ? QColor(0x21, 0x21, 0x21) : QColor(0xED, 0xED, 0xEB);
}

// Makes one path entry: the primary one is demi-bold in the button's normal colour, the others are
// underlined and in the secondary colour. That colour is fixed when the button is made, so a
// palette change calls for new buttons.
QToolButton *linkButton(const QString &text, bool primary, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setText(text);
    QFont font = button->font();
    if (primary)
        font.setWeight(QFont::DemiBold);
    else
        font.setUnderline(true);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 1px 2px; }"));
    if (!primary)
        PanelStyle::setForeground(button, PanelStyle::secondary(button->palette()));
    return button;
}

} // namespace

BoardHeader::BoardHeader(ProjectModel &model, Rename rename, QWidget *parent)
    : QWidget(parent), m_model(model), m_rename(std::move(rename)), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("boardHeader"));
    m_row->setContentsMargins(10, 5, 8, 5);
    m_row->setSpacing(3);
    setMinimumHeight(30);
    // The path depends on the titles and nesting under the root, and the project's name stands in
    // when no folder is shown, so just these two published names lead to a rebuild. With this as
    // the context object the connection ends with the header.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root" || name == u"projectURL")
            rebuild();
    });
    rebuild();
}

// The same id returns early, so a rename in progress survives a repeated call. Another id leaves
// rename mode before the row is built, or the new folder would open with its title in a field.
void BoardHeader::showContainer(const std::optional<QUuid> &id)
{
    if (m_container == id)
        return;
    m_container = id;
    m_renaming = false;
    rebuild();
}

// A palette change during a rename builds nothing, because rebuild() would replace the field and
// the text typed in it. finishRename() rebuilds afterwards and picks up the new colours then.
void BoardHeader::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The links took their colours from the palette they were made in.
    if (event->type() == QEvent::PaletteChange && !m_renaming)
        rebuild();
}

// Empties the row and fills it again from the model, m_container and m_renaming. It may run inside
// a signal of one of the row's own widgets (a clicked link, a committed field), so the old widgets
// are deleted later and not on the spot.
void BoardHeader::rebuild()
{
    while (QLayoutItem *item = m_row->takeAt(0)) {
        // Hidden at once: a late deletion would show the old path under the new.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() hands the layout item to the caller, and deleting the item does not delete its
        // widget, so the two are disposed of separately.
        delete item;
    }
    m_renameField = nullptr;
    // No container, the root itself and an id the model no longer finds all end as nullopt here,
    // and the row then shows just the project's name.
    const QUuid root = m_model.root().id;
    const std::optional<BinderItem> folder =
        m_container && *m_container != root ? m_model.itemWithID(*m_container) : std::nullopt;
    if (!folder) {
        auto *name = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
        name->setText(m_model.projectName());
        m_row->addWidget(name);
        m_row->addStretch(1);
        return;
    }
    // If the model gives no path, the folder stands alone as a path of one, so the loop below has
    // at least one entry.
    const QList<BinderItem> path = m_model.pathToItem(m_model.root(), {}, folder->id).value_or(QList<BinderItem>{*folder});
    const int count = int(path.size());
    for (int position = 0; position < count; ++position) {
        const BinderItem &item = path.at(position);
        const QString shownTitle = ShownNames::binderTitle(item, m_model.root());
        // BoardHeaderRules decides from the position and count what each entry is. A folder two
        // levels down gives count 3 if the path starts at its top-level ancestor, with positions
        // 0, 1 and 2.
        const BoardHeaderRules::PathEntry entry =
            BoardHeaderRules::pathEntry(position, count, shownTitle, item.isFolder, m_renaming, false);
        if (entry.separatorBefore) {
            auto *separator = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::callout, this);
            separator->setText(QStringLiteral("▸"));
            m_row->addWidget(separator);
        }
        if (entry.kind == BoardHeaderRules::PathEntry::Kind::renameField) {
            m_renameField = new RenameField(shownTitle, this);
            m_renameField->setObjectName(QStringLiteral("boardHeaderRename"));
            m_renameField->setMinimumWidth(80);
            m_renameField->setMaximumWidth(260);
            connect(m_renameField, &RenameField::committed, this, &BoardHeader::finishRename);
            m_row->addWidget(m_renameField);
            continue;
        }
        const bool last = entry.kind == BoardHeaderRules::PathEntry::Kind::titleButton;
        QToolButton *button = linkButton(shownTitle, last, this);
        button->setToolTip(entry.help);
        // The click handler outlives this loop and the local path, so it captures a copy of the id
        // and not a reference to the item.
        const QUuid id = item.id;
        if (last)
            connect(button, &QToolButton::clicked, this, &BoardHeader::beginRename);
        else
            connect(button, &QToolButton::clicked, this, [this, id] {
                // Tested at the click and not when the link is made, so openAncestor may be set
                // after the header is built.
                if (openAncestor)
                    openAncestor(id);
                else
                    m_model.setEditorSelection({id});
            });
        m_row->addWidget(button);
    }
    m_row->addStretch(1);
}

// The root has no title to edit here, since the row shows the project's name for it. Otherwise the
// flag is all that is set, and rebuild() makes the field in place of the title.
void BoardHeader::beginRename()
{
    if (!m_container || *m_container == m_model.root().id)
        return;
    m_renaming = true;
    rebuild();
}

void BoardHeader::finishRename(const QString &text, bool changed)
{
    // The id is copied and the flag cleared before m_rename runs. The rename may publish "root"
    // and rebuild the row at once, and that rebuild must already show a title and not the field.
    const std::optional<QUuid> id = m_container;
    m_renaming = false;
    // A blank title keeps the old one.
    if (changed && id && !text.trimmed().isEmpty() && m_rename)
        m_rename(*id, text);
    // Needed even if nothing was renamed, because the field is still in the row. The text above
    // went out as typed: trimming serves only the blank test.
    rebuild();
}

// Reads the row from left to right. The closing stretch has no widget, and qobject_cast turns null
// into null, so it adds nothing.
QStringList BoardHeader::texts() const
{
    QStringList list;
    for (int i = 0; i < m_row->count(); ++i) {
        QWidget *widget = m_row->itemAt(i)->widget();
        if (auto *label = qobject_cast<QLabel *>(widget))
            list.append(label->text());
        else if (auto *button = qobject_cast<QToolButton *>(widget))
            list.append(button->text());
        else if (auto *field = qobject_cast<RenameField *>(widget))
            list.append(field->text());
    }
    return list;
}

void BoardHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), barBackground(palette()));
    // Drawn after the fill, as a line one pixel high along the bottom edge.
    p.fillRect(QRect(0, height() - 1, width(), 1), PanelStyle::separator(palette()));
}

CorkboardPane::CorkboardPane(ProjectModel &model, CorkboardViewOptions options, BoardHeader::Rename rename,
                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("corkboardPane"));
    m_header = new BoardHeader(model, std::move(rename), this);
    m_board = new CorkboardView(model, std::move(options), this);
    auto *column = tightColumn(this);
    column->addWidget(m_header);
    column->addWidget(m_board, 1);
    setMinimumWidth(320);
    // The header compares ids itself, so calling this for an unchanged container costs nothing.
    const auto follow = [this] {
        const QUuid container = m_board->containerItem().id;
        m_header->showContainer(container);
    };
    connect(m_board, &CorkboardView::containerChanged, this, follow);
    // The board had its container before the signal was connected, so the first one is fetched by
    // hand.
    follow();
}

// Draws the padlock in a 16 by 16 grid, once for normal and once for double-density screens. The
// shackle is a stroked path and the body a filled rounded box from y 7.5 to 14.5.
QIcon padlockIcon(bool locked, const QColor &colour)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(16, 16) * ratio);
        // Set before the painter is opened, so the 32 by 32 pixmap is also drawn in 16 by 16 units
        // and both sizes share the coordinates below.
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath shackle;
        shackle.moveTo(4.5, 7.5);
        shackle.lineTo(4.5, 5);
        // Runs clockwise over the top from (4.5, 5) to (11.5, 5), half of a circle 7 across.
        shackle.arcTo(QRectF(4.5, 1.5, 7, 7), 180, -180);
        // Locked, the right leg reaches the body's top at 7.5. Open, it ends at 4.5, and the shift
        // of 3 right and 1 up puts that end at (14.5, 3.5), clear of the body.
        shackle.lineTo(11.5, locked ? 7.5 : 4.5);
        if (!locked)
            shackle.translate(3, -1);
        p.drawPath(shackle);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(3, 7.5, 10, 7), 1.5, 1.5);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace {

// One half of the "Corkboard or Outline" choice.
QToolButton *paneChoice(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(73);
    button->setToolTip(BoardSwitcher::tr("Switch the left pane between Corkboard and Outline"));
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    button->setFont(font);
    return button;
}

} // namespace

BoardSwitcher::BoardSwitcher(CorkboardView &board, bool offersOutline, QWidget *parent)
    : QWidget(parent), m_board(board), m_slider(new QSlider(Qt::Horizontal)), m_sizeRow(new QWidget(this))
{
    setObjectName(QStringLiteral("boardSwitcher"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 5, 12, 5);
    row->setSpacing(8);
    // The two choices and the lock are made together or not at all, and showState() relies on
    // that.
    if (offersOutline) {
        m_corkboardChoice = paneChoice(tr("Corkboard"), this);
        m_outlineChoice = paneChoice(tr("Outline"), this);
        m_corkboardChoice->setObjectName(QStringLiteral("pairedCorkboardChoice"));
        m_outlineChoice->setObjectName(QStringLiteral("pairedOutlineChoice"));
        auto *choices = new QButtonGroup(this);
        choices->setExclusive(true);
        choices->addButton(m_corkboardChoice);
        choices->addButton(m_outlineChoice);
        auto *pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(m_corkboardChoice);
        pair->addWidget(m_outlineChoice);
        row->addLayout(pair);
        // clicked comes from the user and not from setChecked(), so showState() can set the
        // buttons without calling back to the owner.
        connect(m_corkboardChoice, &QToolButton::clicked, this, [this] {
            if (onPaneChosen)
                onPaneChosen(false);
        });
        connect(m_outlineChoice, &QToolButton::clicked, this, [this] {
            if (onPaneChosen)
                onPaneChosen(true);
        });
        m_lock = new QToolButton(this);
        m_lock->setObjectName(QStringLiteral("pairedOutlineLock"));
        m_lock->setAutoRaise(true);
        m_lock->setFocusPolicy(Qt::NoFocus);
        m_lock->setFixedSize(24, 20);
        m_lock->setIconSize(QSize(16, 16));
        row->addWidget(m_lock);
        connect(m_lock, &QToolButton::clicked, this, [this] {
            if (onLockToggled)
                onLockToggled();
        });
    }

    // The slider was created without a parent, and from here the size row owns it, so hiding the
    // row hides it too.
    m_slider->setParent(m_sizeRow);
    m_slider->setRange(CorkboardZoomBar::sliderMin, CorkboardZoomBar::sliderMax);
    m_slider->setFixedWidth(78);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setAccessibleName(tr("Card size"));
    // Double clicks on the slider go to the slider and not to this widget, so the filter catches
    // them for the reset.
    m_slider->installEventFilter(this);
    m_sizeRow->setToolTip(tr("Card size (double-click to reset)"));
    auto *sizes = new QHBoxLayout(m_sizeRow);
    sizes->setContentsMargins(0, 0, 0, 0);
    sizes->setSpacing(5);
    if (offersOutline) {
        // A divider 14 high between the choice and the card size.
        auto *divider = new QFrame(m_sizeRow);
        divider->setFrameShape(QFrame::VLine);
        divider->setFixedHeight(14);
        sizes->addWidget(divider);
    }
    auto *small = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, m_sizeRow);
    small->setText(QStringLiteral("□"));
    auto *large = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, m_sizeRow);
    large->setText(QStringLiteral("□"));
    sizes->addWidget(small);
    sizes->addWidget(m_slider);
    sizes->addWidget(large);
    row->addWidget(m_sizeRow);
    // The slider counts in hundredths: 125 sets a card scale of 1.25.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { m_board.setCardScale(value / 100.0); });
    board.prefs().observe(QString::fromLatin1(CorkboardRules::Keys::cardScale), this, [this] { refresh(); });
    refresh();
    showState(false, false);
}

// Covers double clicks outside the slider. While the outline is shown they leave the card size
// alone.
void BoardSwitcher::mouseDoubleClickEvent(QMouseEvent *)
{
    if (!m_showsOutline)
        m_board.resetCardScale();
}

void BoardSwitcher::refresh()
{
    // Rounded because a plain cast cuts off: 1.15 * 100 comes out just under 115 and would give
    // 114.
    const int value = int(std::round(m_board.cardScale() * 100));
    // A slider being dragged is left alone, so it does not move under the pointer. The blocker
    // keeps setValue() from sending the value back to the board, which matters when the slider
    // clamps a scale outside its range.
    if (m_slider->value() != value && !m_slider->isSliderDown()) {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(value);
    }
}

void BoardSwitcher::showState(bool showsOutline, bool outlineRootLocked)
{
    m_showsOutline = showsOutline;
    const BoardHeaderRules::Switcher face = BoardHeaderRules::switcher(showsOutline, outlineRootLocked);
    m_sizeRow->setVisible(face.showsCardSize);
    if (m_corkboardChoice) {
        // An exclusive group refuses to uncheck its checked button. Going to the outline, this
        // call does nothing and checking the other button releases this one; going back, this call
        // does the switching.
        m_corkboardChoice->setChecked(!showsOutline);
        m_outlineChoice->setChecked(showsOutline);
        m_lock->setVisible(face.showsLock);
        m_lock->setIcon(padlockIcon(outlineRootLocked, outlineRootLocked ? PanelStyle::accent(palette())
                                                                          : PanelStyle::secondary(palette())));
        m_lock->setToolTip(face.lockHelp);
        m_lock->setAccessibleName(face.lockAccessibleName);
    }
    // Showing or hiding the size row and the lock changes the width needed, so the widget is
    // fitted to its contents again.
    adjustSize();
}

void BoardSwitcher::paintEvent(QPaintEvent *)
{
    paintFloatingCapsule(*this);
}

bool BoardSwitcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider && event->type() == QEvent::MouseButtonDblClick) {
        m_board.resetCardScale();
        // Consumed, so the slider does not also take the double click as a press that moves it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
