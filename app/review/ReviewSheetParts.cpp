/*
 * Builds the labels, empty states and buttons that review sheets place in their own layouts. Each
 * widget is created with the parent or card passed in, which owns it. Only decisionButtons adds
 * its widgets to a layout of the caller; the others return a widget still to be placed. No signal
 * is connected here, so the caller wires up the buttons it gets back.
 */
#include "app/review/ReviewSheetParts.h"

#include "app/panels/PanelWidgets.h"
#include "app/review/ChangeDiff.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLocale>
#include <QVBoxLayout>

namespace velto::ReviewSheetParts {

QString rowDate(const QDateTime &date)
{
    const QLocale locale;
    // Converted first, so that both the day and the time are those of the local zone; near
    // midnight the day can differ from the stored one.
    const QDateTime local = date.toLocalTime();
    return locale.toString(local.date(), QLocale::ShortFormat) + u' ' + locale.toString(local.time(), QLocale::ShortFormat);
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::headline, parent);
    label->setText(text);
    return label;
}

QWidget *emptyState(const QString &symbol, int symbolSize, const QString &line, const QString &caption,
                    int captionWidth, QWidget *parent)
{
    auto *state = new QWidget(parent);
    auto *column = new QVBoxLayout(state);
    column->setSpacing(6);
    column->addStretch(1);
    column->addWidget(new SymbolLabel(symbol, PanelStyle::Tone::tertiary, symbolSize, state), 0, Qt::AlignHCenter);
    auto *first = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, state);
    first->setText(line);
    column->addWidget(first, 0, Qt::AlignHCenter);
    auto *second = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, state);
    second->setText(caption);
    second->setWordWrap(true);
    second->setAlignment(Qt::AlignHCenter);
    second->setMaximumWidth(captionWidth);
    // Centred by stretches, not by the column's alignment: a wrapped line
    // placed with an alignment gets only its one-line height and is cut.
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    // The large stretch factor gives the caption nearly all the width until it reaches
    // captionWidth; the two outer stretches then share the rest equally. In a row 500 wide with a
    // captionWidth of 300, about 100 is left on either side.
    centred->addWidget(second, 100);
    centred->addStretch(1);
    column->addLayout(centred);
    column->addStretch(1);
    return state;
}

QLabel *changeDiffLabel(const QString &oldText, const QString &newText, QWidget *card)
{
    auto *diff = new QLabel(card);
    diff->setTextFormat(Qt::RichText);
    diff->setWordWrap(true);
    diff->setFont(PanelStyle::font(card->font(), PanelStyle::TextStyle::callout));
    // The colours are worked out from the card's palette at this moment and written into the rich
    // text, so a later palette change needs a new label.
    diff->setText(ChangeDiff::richText(ChangeDiff::segments(oldText, newText), card->palette(),
                                       card->palette().color(QPalette::Base)));
    // Four lines and 2 pixels to spare: a line spacing of 17 allows 70. Longer differences are cut
    // off at the bottom, which is why the text is aligned to the top.
    diff->setMaximumHeight(QFontMetrics(diff->font()).lineSpacing() * 4 + 2);
    diff->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    diff->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return diff;
}

Decision decisionButtons(QWidget *card, QBoxLayout *row)
{
    Decision buttons{new QPushButton(QCoreApplication::translate("ReviewSheetParts", "Reject"), card), new QPushButton(QCoreApplication::translate("ReviewSheetParts", "Accept"), card)};
    for (QPushButton *button : {buttons.reject, buttons.accept}) {
        button->setFont(PanelStyle::font(card->font(), PanelStyle::TextStyle::caption));
        // Inside a dialog a push button is auto-default unless told otherwise, and would take over
        // the default look when focused. Turning it off leaves that look to Accept.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    buttons.accept->setDefault(true); // drawn as the prominent button
    return buttons;
}

} // namespace velto::ReviewSheetParts
