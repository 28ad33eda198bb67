/*
 * Paints two rounded containers for inspector content, a titled card and a frame around one child.
 * Both set up their layout in the constructor and draw their background in paintEvent with colours
 * read at that moment, so a palette change shows at the next repaint. In the frame, the layout
 * margins and the painted rectangles are matched, so change them together.
 */
#include "app/window/inspectors/InspectorCard.h"

#include "app/editor/rules/Palette.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace velto {

InspectorCard::InspectorCard(const QString &title, QWidget *parent) : QFrame(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);
    m_header = new QHBoxLayout;
    m_header->setSpacing(6);
    m_title = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    QFont font = m_title->font();
    font.setWeight(QFont::DemiBold);
    m_title->setFont(font);
    // Needs m_title to exist already, since setTitle writes to the label.
    setTitle(title);
    m_header->addWidget(m_title);
    m_header->addStretch(1);
    column->addLayout(m_header);
    m_body = new QVBoxLayout;
    m_body->setSpacing(6);
    column->addLayout(m_body);
}

void InspectorCard::setTitle(const QString &title)
{
    m_titleText = title;
    // Upper case is for display alone: title() still returns "Notes" where the card shows "NOTES".
    m_title->setText(title.toUpper());
}

void InspectorCard::paintEvent(QPaintEvent *)
{
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(PanelStyle::isDark(palette()) ? 0.08 : 0.05);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

InspectorBox::InspectorBox(QWidget *child, Look look, QWidget *parent) : QWidget(parent), m_child(child), m_look(look)
{
    auto *inside = new QVBoxLayout(this);
    // Room for the outline, and under the paper for its shadow.
    inside->setContentsMargins(1, 1, 1, look == Look::paper ? 3 : 1);
    inside->setSpacing(0);
    inside->addWidget(child);
}

void InspectorBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look == Look::text) {
        painter.setBrush(palette().color(QPalette::Base));
        painter.setPen(QPen(PanelStyle::separator(palette()), 1));
        // A pen 1 wide is centred on its path, so the inset of 0.5 keeps the outline whole within
        // the margin of 1 around the child.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        return;
    }
    // The paper: white under a tenth of the light yellow, in either
    // appearance, with a faint edge and a shadow one point below.
    const QRectF page = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -2.5);
    painter.setPen(Qt::NoPen);
    // The page ends 2.5 above the widget's bottom, so the shadow shifted by 1.5 still ends 1
    // inside it and is not clipped. The shadows come first because the opaque page must cover them
    // except at the lower rim.
    for (const auto &[offset, alpha] : {std::pair{1.5, 0.05}, std::pair{1.0, 0.07}}) {
        painter.setBrush(QColor::fromRgbF(0, 0, 0, alpha));
        painter.drawRoundedRect(page.translated(0, offset), 5, 5);
    }
    QColor yellow = Palette::systemColor(Palette::SystemColor::yellow, Palette::Appearance::light);
    const double share = 0.10;
    // A channel of 0 in the yellow gives 0.9 here, and a channel of 1 stays 1.0.
    const QColor paper = QColor::fromRgbF(1.0 - share + share * yellow.redF(), 1.0 - share + share * yellow.greenF(),
                                          1.0 - share + share * yellow.blueF());
    painter.setBrush(paper);
    painter.setPen(QPen(Palette::noteBorder(), 1));
    painter.drawRoundedRect(page, 5, 5);
}

} // namespace velto
