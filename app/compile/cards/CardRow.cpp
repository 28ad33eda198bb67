/*
 * Shows the sheet's export cards as a row of buttons that scrolls sideways, with selection by
 * click and arrow keys and a menu for each card. The sheet holds the cards and the selection: the
 * row asks it for changes and redraws on its signals, with rebuild when the cards change and
 * refreshFlags when only selection or tools may have. m_buttons matches the card list index by
 * index. Keyboard focus belongs to the row, which passes that state on to the buttons.
 */
#include "app/compile/cards/CardRow.h"

#include "app/compile/cards/ExportCardButton.h"
#include "app/model/compile/sheet/CompileSheet.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

namespace velto {

CardRow::CardRow(CompileSheet &sheet, QWidget *parent) : QScrollArea(parent), m_sheet(sheet)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Export cards"));
    m_content = new QWidget(this);
    m_layout = new QHBoxLayout(m_content);
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(8);
    // The stretch stays last, as buttons are inserted before it by index; it takes the spare width
    // and keeps the cards at the left.
    m_layout->addStretch();
    setWidget(m_content);
    connect(&sheet, &CompileSheet::cardsChanged, this, &CardRow::rebuild);
    connect(&sheet, &CompileSheet::changed, this, &CardRow::refreshFlags);
    connect(&sheet, &CompileSheet::toolsChanged, this, &CardRow::refreshFlags);
    rebuild();
}

void CardRow::rebuild()
{
    const QList<ExportCardSpec> &cards = m_sheet.cards();
    // Buttons are kept while the list of cards keeps its length, so a
    // change of one card's face does not make the row jump.
    while (m_buttons.size() > cards.size())
        delete m_buttons.takeLast();
    // With 3 buttons and 5 cards, the first three buttons get their new cards and two more are
    // made at positions 3 and 4. With 5 buttons and 3 cards, the last two are already gone here.
    for (qsizetype index = 0; index < cards.size(); ++index) {
        if (index < m_buttons.size()) {
            m_buttons.at(index)->setCard(cards.at(index));
            continue;
        }
        auto *button = new ExportCardButton(cards.at(index), m_content);
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // A button made while the row has focus has missed focusInEvent, so it is told now.
        button->setRowFocused(hasFocus());
        button->installEventFilter(this);
        // The card is read from the button at the click, because setCard may have given the button
        // another card since this connection was made.
        connect(button, &ExportCardButton::clicked, this, [this, button] {
            m_sheet.selectCard(button->card());
            setFocus(Qt::OtherFocusReason);
        });
        connect(button, &ExportCardButton::customContextMenuRequested, this,
                [this, button](const QPoint &position) { showMenu(button, button->mapToGlobal(position)); });
        m_layout->insertWidget(int(index), button);
        m_buttons.append(button);
    }
    // The scroll bar's height is counted even while the bar is hidden, so the row keeps its height
    // when the bar appears and the bar does not cover the cards.
    setFixedHeight(m_content->sizeHint().height() + horizontalScrollBar()->sizeHint().height() + 2);
    // A kept button may now show another card, so its flags are worked out again.
    refreshFlags();
}

void CardRow::refreshFlags()
{
    const QString selected = m_sheet.exportCardRaw();
    for (ExportCardButton *button : std::as_const(m_buttons)) {
        button->setSelectedCard(button->card().id == selected);
        button->setUnavailable(m_sheet.cardNeedsMissingEngine(button->card()));
    }
}

bool CardRow::overflows() const
{
    // One pixel too many still counts as fitting: in a viewport of 600, content of 601 does not
    // overflow and 602 does.
    return m_content->sizeHint().width() > viewport()->width() + 1;
}

void CardRow::scrollToSelection()
{
    const QString selected = m_sheet.exportCardRaw();
    for (ExportCardButton *button : std::as_const(m_buttons)) {
        if (button->card().id == selected) {
            // Keeps 8 pixels beside the card in view as well. If no button has the selected id,
            // the row stays where it is.
            ensureWidgetVisible(button, 8, 0);
            return;
        }
    }
}

void CardRow::showMenu(ExportCardButton *button, const QPoint &globalPosition)
{
    // A copy, because the menu runs its own event loop: a rebuild in that time may change or
    // delete the button, and the actions still need the card that was clicked.
    const ExportCardSpec card = button->card();
    QMenu menu(this);
    menu.addAction(tr("Edit Card…"), this, [this, card] { emit editCardRequested(card); });
    menu.addAction(tr("Duplicate"), this, [this, card] { m_sheet.duplicateCard(card); });
    menu.addSeparator();
    // Own cards can be deleted; built-in ones can only be hidden, or restored if the preferences
    // override them. Hide and Delete make the same call on the sheet, so this test must keep the
    // label true to what happens.
    if (!ExportCards::isBuiltIn(card.id)) {
        menu.addAction(tr("Delete Card"), this, [this, card] { m_sheet.hideOrDeleteCard(card); });
    } else {
        if (ExportCardSpec::isOverridden(m_sheet.preferences(), card.id))
            menu.addAction(tr("Restore Original"), this, [this, card] { m_sheet.restoreCard(card); });
        menu.addAction(tr("Hide Card"), this, [this, card] { m_sheet.hideOrDeleteCard(card); });
    }
    menu.exec(globalPosition);
}

bool CardRow::eventFilter(QObject *watched, QEvent *event)
{
    // Arrow keys on a focused card step the selection as on the row.
    if (event->type() == QEvent::KeyPress && qobject_cast<ExportCardButton *>(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keep this test in step with the one in keyPressEvent. A key let through here but refused
        // there would go to the scroll area and then be swallowed by the true below, so the button
        // would never see it.
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void CardRow::focusInEvent(QFocusEvent *event)
{
    QScrollArea::focusInEvent(event);
    for (ExportCardButton *button : std::as_const(m_buttons))
        button->setRowFocused(true);
}

void CardRow::focusOutEvent(QFocusEvent *event)
{
    QScrollArea::focusOutEvent(event);
    for (ExportCardButton *button : std::as_const(m_buttons))
        button->setRowFocused(false);
}

void CardRow::keyPressEvent(QKeyEvent *event)
{
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    // Shift is ignored; Control, Alt and Meta leave the key to others.
    if (!arrow || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // The selection moves first, since scrollToSelection asks the sheet which card is selected
    // now.
    m_sheet.stepCardSelection(event->key() == Qt::Key_Right ? 1 : -1);
    scrollToSelection();
    event->accept();
}

void CardRow::wheelEvent(QWheelEvent *event)
{
    // Touchpads report pixels, which are used directly. A plain wheel reports eighths of a degree:
    // one notch of 120 becomes 120 / 8 * 3 = 45 pixels.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / 8 * 3 : event->pixelDelta();
    // Mainly vertical movement scrolls the row sideways, but only if there is something to scroll;
    // otherwise the base class gets the event.
    if (std::abs(delta.y()) > std::abs(delta.x()) && overflows()) {
        QScrollBar *bar = horizontalScrollBar();
        // Turning the wheel up gives a positive value and moves the row left: from 100 one notch
        // leads to 55, from 20 it stops at the minimum. The event is accepted at the ends too, so
        // the surroundings do not start to scroll there.
        bar->setValue(std::clamp(bar->value() - delta.y(), bar->minimum(), bar->maximum()));
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

} // namespace velto
