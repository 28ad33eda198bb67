/*
 * The paste box takes text from a field that grows with its content and hands it to the
 * bibliography, then shows the outcome. Return in the field and the Add button both end in
 * BibTeXPasteBox::add, which turns the outcome into a reaction: clear the text or keep it, set a
 * message, perhaps beep. The message and error flag are stored first and showMessage copies them
 * to the widgets. A later edit by the writer resets both, while the clearing done by add is told
 * apart by a flag.
 */
#include "app/panels/references/BibTeXPasteBox.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/references/ReferenceListRules.h"
#include "VeltoCore/text/bibliography/BibText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QVBoxLayout>

namespace velto {

using PanelStyle::TextStyle;
using PanelStyle::Tone;

namespace {

constexpr int maximumLines = 5;

} // namespace

PasteField::PasteField(QWidget *parent) : QPlainTextEdit(parent)
{
    setPlaceholderText(tr("Paste a BibTeX entry (@article{…}) — Return adds it"));
    setFont(PanelStyle::monospaced(font(), TextStyle::caption));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(true);
    // With a fixed vertical policy the layout takes the height straight from sizeHint, so each
    // change that may alter the line count must call updateGeometry, or the field would keep its
    // old height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(2);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &QWidget::updateGeometry);
    connect(this, &QPlainTextEdit::textChanged, this, &QWidget::updateGeometry);
}

void PasteField::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // A new width can change how many lines the text takes.
    if (event->oldSize().width() != event->size().width())
        updateGeometry();
}

int PasteField::lineCount() const
{
    // Empty, the field is as tall as its placeholder wrapped to its width.
    if (document()->isEmpty()) {
        // The floor of 40 keeps the wrap width usable while the viewport is still very narrow. The
        // rectangle below is 10000 high so that its height doesn't limit the wrapped text.
        const int width = std::max(40, viewport()->width() - 2 * int(document()->documentMargin()));
        const QRect needed = fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, placeholderText());
        return std::clamp(needed.height() / std::max(1, fontMetrics().lineSpacing()), 1, maximumLines);
    }
    int lines = 0;
    // Counts wrapped lines, not just paragraphs; a block without a layout, or not laid out yet,
    // counts as one. The loop stops once the sum exceeds the maximum, so a long paste isn't walked
    // to its end. Blocks of 2, 3 and 4 lines add up to 9, which is clamped to 5.
    for (QTextBlock block = document()->begin(); block.isValid() && lines <= maximumLines; block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    return std::clamp(lines, 1, maximumLines);
}

QSize PasteField::sizeHint() const
{
    // With 3 lines, a line spacing of 15 and the margin of 2 set in the constructor, this gives 45
    // + 4 + 4 = 53.
    const int height = lineCount() * fontMetrics().lineSpacing() + 2 * int(document()->documentMargin()) + 4;
    return {QPlainTextEdit::sizeHint().width(), height};
}

QSize PasteField::minimumSizeHint() const { return {40, sizeHint().height()}; }

void PasteField::keyPressEvent(QKeyEvent *event)
{
    // Only Shift lets the key through to the editor; Return with another modifier, such as
    // Control, submits too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !event->modifiers().testFlag(Qt::ShiftModifier)) {
        event->accept();
        emit submitted();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

BibTeXPasteBox::BibTeXPasteBox(ProjectBibliography &bibliography, QWidget *parent)
    : QWidget(parent), m_bibliography(&bibliography)
{
    m_symbol = new SymbolLabel(QStringLiteral("plus.circle"), Tone::secondary, 14, this);
    m_field = new PasteField(this);
    m_add = new QToolButton(this);
    m_add->setText(tr("Add"));
    m_add->setFont(PanelStyle::font(font(), TextStyle::caption));
    m_add->hide();
    m_messageLine = new ToneLabel(Tone::secondary, TextStyle::caption2, this);
    m_messageLine->setWordWrap(true);
    m_messageLine->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(6);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    row->addWidget(m_field, 1, Qt::AlignTop);
    row->addWidget(m_add, 0, Qt::AlignTop);
    auto *messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(8, 0, 8, 6);
    messageRow->addWidget(m_messageLine);
    auto *column = tightColumn(this);
    column->addLayout(row);
    column->addLayout(messageRow);
    setToolTip(tr("Appends the entry to the Bibliography file and refreshes the list"));

    connect(m_field, &PasteField::submitted, this, &BibTeXPasteBox::add);
    connect(m_add, &QToolButton::clicked, this, &BibTeXPasteBox::add);
    connect(m_field, &QPlainTextEdit::textChanged, this, [this] {
        // Runs before the check of m_settingText, so Add also disappears when add() empties the
        // field. Text of nothing but white space keeps it hidden.
        m_add->setVisible(!BibText::trimmedWhiteSpaceAndNewlines(m_field->toPlainText()).isEmpty());
        // Emptying the box after a paste is no edit of the writer's.
        if (m_settingText)
            return;
        m_error = false;
        m_message.reset();
        showMessage();
    });
}

void BibTeXPasteBox::add()
{
    if (!m_bibliography)
        return;
    const BibliographyAddOutcome outcome = m_bibliography->addBibTeXEntries(m_field->toPlainText());
    const ReferenceListRules::PasteReaction reaction = ReferenceListRules::pasteReaction(outcome);
    if (reaction.clearText) {
        // clear() emits textChanged before it returns, so the flag must be up around the call; the
        // handler then leaves the message and error state to the lines below.
        m_settingText = true;
        m_field->clear();
        m_settingText = false;
    }
    m_error = reaction.error;
    m_message = reaction.message;
    showMessage();
    if (reaction.beep)
        QApplication::beep();
}

void BibTeXPasteBox::showMessage()
{
    m_symbol->setTone(m_error ? Tone::red : Tone::secondary);
    m_messageLine->setTone(m_error ? Tone::red : Tone::secondary);
    m_messageLine->setText(m_message.value_or(QString()));
    // Visibility follows whether a message is present, not its length: a present but empty string
    // would still show the line.
    m_messageLine->setVisible(m_message.has_value());
}

} // namespace velto
