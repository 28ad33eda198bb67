#include "app/review/ReviewSheetParts.h"

#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace velto::ReviewSheetParts {

QString rowDate(const QDateTime &date)
{
    const QLocale locale;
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
    centred->addWidget(second, 100);
    centred->addStretch(1);
    column->addLayout(centred);
    column->addStretch(1);
    return state;
}

} // namespace velto::ReviewSheetParts
