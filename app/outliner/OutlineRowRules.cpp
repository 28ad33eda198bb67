/*
 * Settles what an outline row's cells say and which items a row command reaches; nothing here
 * draws. The functions keep no state between calls, and the two tables are built on first use and
 * then shared. The answer of takesSectionSettings has the form wordsCell takes as its last
 * argument. Text from the Target field passes parseTarget first, which may give a negative number,
 * and storedTarget then brings that up to 0.
 */
#include "app/outliner/OutlineRowRules.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"

#include <QLocale>
#include <QObject>
#include <algorithm>
#include <cmath>

namespace velto::OutlineRowRules {

const QList<ColumnShape> &columns()
{
    // The headers are only marked for translation here, so the list holds the source text and a
    // header has to be translated in the "velto::OutlineItemModel" context when it is shown.
    static const QList<ColumnShape> list{
        {Column::title, QT_TRANSLATE_NOOP("velto::OutlineItemModel", "Title & Synopsis"), nullptr, 0, 0, 0, false},
        {Column::label, QT_TRANSLATE_NOOP("velto::OutlineItemModel", "Label"), "outlineLabelW", 110, 60, 220, false},
        {Column::status, QT_TRANSLATE_NOOP("velto::OutlineItemModel", "Status"), "outlineStatusW", 120, 70, 220, false},
        {Column::sectionType, QT_TRANSLATE_NOOP("velto::OutlineItemModel", "Section Type"), "outlineTypeW", 150, 80, 260, false},
        {Column::words, QT_TRANSLATE_NOOP("velto::OutlineItemModel", "Words"), "outlineWordsW", 64, 44, 120, true},
        {Column::target, QT_TRANSLATE_NOOP("velto::OutlineItemModel", "Target"), "outlineTargetW", 64, 44, 120, true},
    };
    return list;
}

double clampedWidth(Column column, double width)
{
    // A label width of 300 becomes 220 and one of 40 becomes 60; the title has no width key, so
    // its width falls through unchanged.
    for (const ColumnShape &shape : columns()) {
        if (shape.column == column && shape.widthKey)
            return std::clamp(width, shape.minWidth, shape.maxWidth);
    }
    return width;
}

int titlePointSize(const QString &panelTextSize)
{
    if (panelTextSize == u"small")
        return 12;
    if (panelTextSize == u"large")
        return 15;
    if (panelTextSize == u"xlarge")
        return 17;
    return 13;
}

bool takesSectionSettings(ProjectModel &model, const QUuid &id)
{
    return model.cachedCompileRole(id) || BinderPlacement::isInTemplates(model, id);
}

std::optional<WordsCell> wordsCell(const BinderItem &item, qint64 count, bool takesSettings)
{
    if (!takesSettings)
        return std::nullopt;
    WordsCell cell;
    // A folder's own target is ignored. Stopping here at a target of 0 or less also keeps the
    // division below from dividing by zero.
    if (item.isFolder || item.target <= 0) {
        cell.text = QString::number(count);
        cell.tone = item.isFolder ? WordsCell::Tone::tertiary : WordsCell::Tone::secondary;
        cell.help = item.isFolder ? QObject::tr("Total words in this folder") : QObject::tr("Word count");
        return cell;
    }
    // Capped so that 1200 words of 1000 give a full ring and 100%, while the text still reads
    // 1200/1000.
    const double fraction = std::min(double(count) / double(item.target), 1.0);
    cell.ringFraction = fraction;
    cell.text = QString::number(count) + u'/' + QString::number(item.target);
    cell.tone = fraction >= 1 ? WordsCell::Tone::green : WordsCell::Tone::secondary;
    // Cut, not rounded: 999 of 1000 shows 99%.
    const qint64 percent = qint64(std::trunc(100 * fraction));
    cell.help = QObject::tr("%1% of %2-word goal").arg(percent).arg(item.target);
    return cell;
}

std::optional<qint64> parseTarget(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = QLocale().toLongLong(trimmed, &ok);
    if (!ok) {
        // Digits typed without the locale's grouping also count.
        const qint64 plain = QLocale::c().toLongLong(trimmed, &ok);
        return ok ? std::optional<qint64>(plain) : std::nullopt;
    }
    return value;
}

qint64 storedTarget(qint64 typed)
{
    return std::max<qint64>(typed, 0);
}

SectionFace sectionFace(const BinderItem &item)
{
    SectionFace face;
    face.placeholder = item.sectionType.isEmpty();
    face.text = face.placeholder ? QObject::tr("Section") : ShownNames::sectionType(item.sectionType);
    // Case is ignored, and a folder typed "notes" does not count. For a document of that type the
    // notes help wins even when it is also excluded from the compile.
    const bool notes = !item.isFolder && item.sectionType.toLower() == u"notes";
    face.noSign = !item.includeInCompile || notes;
    if (face.noSign)
        face.noSignHelp = notes ? QObject::tr("Notes — never compiled") : QObject::tr("Excluded from compile");
    return face;
}

const QList<int> &writingTargetPresets()
{
    static const QList<int> presets{250, 500, 750, 1000, 1500, 2000, 3000, 5000};
    return presets;
}

QList<QUuid> actionTargets(ProjectModel &model, const IdSet &selection, const QUuid &row)
{
    // A command on a row outside the selection leaves the selected items alone.
    if (selection.size() > 1 && selection.contains(row))
        return model.itemsInTreeOrder(selection);
    return {row};
}

} // namespace velto::OutlineRowRules
