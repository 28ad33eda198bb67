#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace velto {

class ToneLabel;

// The parts the inspector's two history panes share: their headline, small
// buttons, the two-column list of earlier states, the empty state of that
// list, and the text shown below it.
namespace InspectorHistoryParts {

ToneLabel *headline(const QString &text, QWidget *parent);
// A borderless symbol button with its help text.
QToolButton *symbolButton(const QString &symbol, const QString &help, QWidget *parent);
// A small push button.
QPushButton *smallButton(const QString &title, const QString &help, QWidget *parent);
// The "More" menu button: the ellipsis symbol, its menu at a click.
QToolButton *moreButton(const QString &help, QWidget *parent);
// A list of rows with two columns, one selected at a time.
QTreeWidget *twoColumnList(const QString &first, const QString &second, QWidget *parent);
// A centred symbol, a line and a caption (the caption shown or hidden by
// the caller through the returned pointers).
struct EmptyState {
    QWidget *widget;
    ToneLabel *line;
    ToneLabel *caption;
};
EmptyState emptyState(const QString &symbol, QWidget *parent);
// A secondary line at the top left of the detail area.
ToneLabel *detailMessage(QWidget *parent);

} // namespace InspectorHistoryParts
} // namespace velto
