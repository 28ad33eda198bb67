#pragma once

#include <QDateTime>
#include <QString>

class QLabel;
class QWidget;

// Small parts the review sheets share: the dates of their rows, their empty
// states and their titles.
namespace velto::ReviewSheetParts {

// The abbreviated date with the short time, in the writer's locale.
QString rowDate(const QDateTime &date);
// "Snapshot", "Snapshots of “Title”", …: the sheet's heading label.
QLabel *heading(const QString &text, QWidget *parent);
// A centred symbol over a line and a caption, as a sheet shows when it has
// nothing to list.
QWidget *emptyState(const QString &symbol, int symbolSize, const QString &line, const QString &caption,
                    int captionWidth, QWidget *parent);

} // namespace velto::ReviewSheetParts
