#pragma once

#include <QDateTime>
#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// Small parts the review sheets share: the dates of their rows, their empty
// states, their titles and the difference shown on a change's card.
namespace velto::ReviewSheetParts {

// The abbreviated date with the short time, in the writer's locale.
QString rowDate(const QDateTime &date);
// "Snapshot", "Snapshots of “Title”", …: the sheet's heading label.
QLabel *heading(const QString &text, QWidget *parent);
// A centred symbol over a line and a caption, as a sheet shows when it has
// nothing to list.
QWidget *emptyState(const QString &symbol, int symbolSize, const QString &line, const QString &caption,
                    int captionWidth, QWidget *parent);
// A card's word-level difference of a passage and its proposal, at most
// four lines, on the card's text background.
QLabel *changeDiffLabel(const QString &oldText, const QString &newText, QWidget *card);
// A card's small Reject and Accept buttons at the end of its row, Accept
// drawn as the prominent one.
struct Decision {
    QPushButton *reject = nullptr;
    QPushButton *accept = nullptr;
};
Decision decisionButtons(QWidget *card, QBoxLayout *row);

} // namespace velto::ReviewSheetParts
