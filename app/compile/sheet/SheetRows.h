#pragma once

#include <QList>
#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

// Small pieces the compile window's option tabs are made of.
namespace velto::SheetRows {

// The items side by side, vertically centred, 6 points apart, then free
// space.
QWidget *row(QWidget *parent, const QList<QWidget *> &items);
// A caption in the secondary colour that wraps.
QLabel *note(const QString &text, QWidget *parent);

} // namespace velto::SheetRows
