/*
 * Shows one message with a matching symbol and takes up no room while there is none; the line
 * starts hidden and show() switches it on and off.
 */
#include "app/panels/references/ReferenceStatusLine.h"

#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>

namespace velto {

using PanelStyle::Tone;

ReferenceStatusLine::ReferenceStatusLine(QWidget *parent)
    : QWidget(parent),
      m_symbol(new SymbolLabel(QStringLiteral("checkmark.circle"), Tone::green, 14, this)),
      m_text(new ToneLabel(Tone::green, PanelStyle::TextStyle::callout, this))
{
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_symbol, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    setVisible(false);
}

// Without a message the label keeps its old text and is merely hidden, which is why text() looks
// at the hidden state first.
void ReferenceStatusLine::show(const std::optional<QString> &message, bool isWarning)
{
    m_warning = isWarning;
    setVisible(message.has_value());
    if (!message)
        return;
    const Tone tone = isWarning ? Tone::orange : Tone::green;
    m_symbol->setSymbol(isWarning ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("checkmark.circle"));
    m_symbol->setTone(tone);
    m_text->setTone(tone);
    m_text->setText(*message);
}

// isHidden() rather than isVisible(), so a message already set is reported even while the parent
// window is not on screen.
QString ReferenceStatusLine::text() const { return isHidden() ? QString() : m_text->text(); }

} // namespace velto
