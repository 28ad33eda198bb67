#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// What an outline row shows in its cells and which items its commands act
// on, apart from drawing.
namespace OutlineRowRules {

// The columns after the title, left to right, with their width settings.
enum class Column { title, label, status, sectionType, words, target };
struct ColumnShape {
    Column column;
    const char *header;
    const char *widthKey; // none for the title, which takes the rest
    double defaultWidth;
    double minWidth;
    double maxWidth;
    bool trailing; // right-aligned
};
const QList<ColumnShape> &columns();
double clampedWidth(Column column, double width);

// The title's size in points for the "panelTextSize" setting: "small" 12,
// "large" 15, "xlarge" 17, anything else 13.
int titlePointSize(const QString &panelTextSize);

// An item takes section settings (section type, word count, target) when
// it takes part in the compile or is a document of the Templates folder.
bool takesSectionSettings(ProjectModel &model, const QUuid &id);

// The Words cell.
struct WordsCell {
    enum class Tone { secondary, tertiary, green };
    QString text;
    Tone tone = Tone::secondary;
    QString help;
    // Set for a document with a target: how much of it is written (0…1).
    std::optional<double> ringFraction;
    friend bool operator==(const WordsCell &, const WordsCell &) = default;
};
// Folders show their subtree's total; documents their count, as "250/1000"
// against a target of 1 or more. Items without section settings show
// nothing.
std::optional<WordsCell> wordsCell(const BinderItem &item, qint64 count, bool takesSettings);

// The Target field: a whole number in the current locale; blank means no
// target (0); anything else is not a number. Negative targets store 0.
std::optional<qint64> parseTarget(const QString &text);
qint64 storedTarget(qint64 typed);

// The Section Type cell's face.
struct SectionFace {
    QString text;      // the type, or "Section" for the default
    bool placeholder;  // the default: italic and dimmed
    bool noSign;       // "never compiled" mark
    QString noSignHelp;
};
SectionFace sectionFace(const BinderItem &item);

// The writing target choices of the row menu.
const QList<int> &writingTargetPresets();

// The items a row command acts on: the selection in binder order when it
// holds several items and the row among them, else the row alone.
QList<QUuid> actionTargets(ProjectModel &model, const IdSet &selection, const QUuid &row);

} // namespace OutlineRowRules
} // namespace velto
