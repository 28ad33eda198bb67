/*
 * Builds the row's widgets once and afterwards only changes them in place: the setters write to
 * the labels and the button, and the readers ask those same widgets back, so no second copy of the
 * texts has to be kept in step.
 */
#include "app/window/health/StatusRow.h"

#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

StatusRow::StatusRow(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(10);
    m_symbol = new SymbolLabel(QStringLiteral("checkmark"), PanelStyle::Tone::secondary, 16, this);
    m_symbol->setFixedWidth(18);
    m_symbol->setAlignment(Qt::AlignCenter);
    row->addWidget(m_symbol);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new QLabel(title, this);
    QFont titleFont = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    titleFont.setWeight(QFont::Medium);
    m_title->setFont(titleFont);
    texts->addWidget(m_title);
    m_detail = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    m_detail->setWordWrap(true);
    // Plain text, so a detail holding < or & is shown as it stands.
    m_detail->setTextFormat(Qt::PlainText);
    texts->addWidget(m_detail);
    row->addLayout(texts, 1);
    m_button = new QPushButton(this);
    // In a dialog a push button is an auto-default one unless told otherwise, and Return could
    // then press it.
    m_button->setAutoDefault(false);
    m_button->hide();
    // Connected once and reads m_action at click time, so setButton() can swap the action without
    // connecting again. With an empty action a click does nothing.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
    row->addWidget(m_button);
}

void StatusRow::setSymbol(const QString &symbol, PanelStyle::Tone tone)
{
    m_symbol->setSymbol(symbol);
    m_symbol->setTone(tone);
}

void StatusRow::setDetail(const QString &detail)
{
    m_detail->setText(detail);
}

void StatusRow::setButton(const QString &title, std::function<void()> action)
{
    m_button->setText(title);
    m_button->setVisible(!title.isEmpty());
    m_action = std::move(action);
}

QString StatusRow::title() const { return m_title->text(); }
QString StatusRow::detail() const { return m_detail->text(); }
QString StatusRow::symbol() const { return m_symbol->symbol(); }
PanelStyle::Tone StatusRow::tone() const { return m_symbol->tone(); }

} // namespace velto
