/*
 * Builds the ready-styled widgets that the history panes put together, so that both look and
 * behave alike. Each function makes a new widget under the given parent, which owns it by Qt's
 * rules, and keeps no state. Texts, menus, rows and signal connections that are not passed in are
 * left to the caller.
 */
#include "app/window/inspectors/InspectorHistoryParts.h"

#include "app/panels/PanelWidgets.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velto::InspectorHistoryParts {

ToneLabel *headline(const QString &text, QWidget *parent)
{
    auto *label = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::headline, parent);
    label->setText(text);
    return label;
}

QToolButton *symbolButton(const QString &symbol, const QString &help, QWidget *parent)
{
    auto *button = new SymbolButton(symbol, PanelStyle::Tone::secondary, parent);
    button->setToolTip(help);
    // The button has no text of its own, so the help text also serves as its name for screen
    // readers.
    button->setAccessibleName(help);
    return button;
}

QPushButton *smallButton(const QString &title, const QString &help, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setToolTip(help);
    button->setFont(PanelStyle::font(button->font(), PanelStyle::TextStyle::caption));
    // Inside a dialog a push button is auto-default and could take the Return key; this keeps
    // Return away from it.
    button->setAutoDefault(false);
    return button;
}

QToolButton *moreButton(const QString &help, QWidget *parent)
{
    QToolButton *button = symbolButton(QStringLiteral("ellipsis.circle"), help, parent);
    // The menu opens on press without a click signal, so the caller must attach one with
    // setMenu(). The style sheet removes the small arrow Qt would draw over the symbol.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    return button;
}

QTreeWidget *twoColumnList(const QString &first, const QString &second, QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setColumnCount(2);
    list->setHeaderLabels({first, second});
    list->setRootIsDecorated(false);
    // Lets the view measure one row for all of them, so every row added must have the same height.
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::NoFrame);
    // The list only emits customContextMenuRequested; the caller connects it to show a menu.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->setAllColumnsShowFocus(true);
    return list;
}

EmptyState emptyState(const QString &symbol, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    // This stretch and the equal one at the end keep the content centred vertically.
    column->addStretch(1);
    column->addWidget(new SymbolLabel(symbol, PanelStyle::Tone::tertiary, 24, widget), 0, Qt::AlignHCenter);
    auto *line = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, widget);
    line->setAlignment(Qt::AlignHCenter);
    line->setWordWrap(true);
    column->addWidget(line);
    auto *caption = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, widget);
    caption->setAlignment(Qt::AlignHCenter);
    caption->setWordWrap(true);
    column->addWidget(caption);
    column->addStretch(1);
    // Both labels are children of the widget and start empty; the pointers are valid only as long
    // as it lives.
    return {widget, line, caption};
}

ToneLabel *detailMessage(QWidget *parent)
{
    auto *label = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::body, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(10, 10, 10, 10);
    label->setWordWrap(true);
    return label;
}

} // namespace velto::InspectorHistoryParts
