/*
 * Stateless functions decide which metadata cards and rows an item gets and turn raw figures into
 * the text a card shows. The first group reads an item's kind and section type, leaving the
 * source-file and compile-option tests to DocumentDetailsRules. The second takes plain numbers and
 * bands or rounds them, so a caller can run it without a window.
 */
#include "app/window/inspectors/InspectorMetadataRules.h"

#include "app/model/readability/ReadabilityStats.h"
#include "app/panels/details/DocumentDetailsRules.h"

#include <QCoreApplication>

#include <cmath>

namespace velto::InspectorMetadataRules {

bool showsSectionFields(ProjectModel &model, const BinderItem &item)
{
    return DocumentDetailsRules::showsCompileOptions(model, item);
}

bool showsTarget(const BinderItem &item) { return !item.isFolder; }

bool showsKeywords(const BinderItem &item)
{
    return !item.isFolder && !DocumentDetailsRules::isSourceFileItem(item);
}

bool showsReadability(const BinderItem &item, const ReadabilityStats *stats)
{
    // The pointer may be null when there are no figures yet, so it is tested before its sentence
    // count is read.
    return !DocumentDetailsRules::isSourceFileItem(item) && stats && stats->sentences >= 3;
}

TargetProgress targetProgress(qint64 words, qint64 target)
{
    TargetProgress progress;
    // This also keeps the division below from meeting a zero target.
    if (target < 1)
        return progress;
    const double ratio = double(words) / double(target);
    progress.fraction = std::min(ratio, 1.0);
    // The percentage is rounded but the goal test is not: 1996 of 2000 words gives 100 percent
    // with reached still false. At 3000 of 2000 the fraction stops at 1 while the percentage goes
    // on to 150.
    progress.percent = int(std::round(100.0 * ratio));
    progress.reached = ratio >= 1.0;
    return progress;
}

QString readingEase(double flesch)
{
    const QString band = flesch >= 70 ? QCoreApplication::translate("InspectorMetadataRules", "easy")
                         : flesch >= 50 ? QCoreApplication::translate("InspectorMetadataRules", "plain")
                         : flesch >= 30 ? QCoreApplication::translate("InspectorMetadataRules", "dense")
                                        : QCoreApplication::translate("InspectorMetadataRules", "very dense");
    // A score of 69.6 reads "70 · plain", as the band was chosen before rounding.
    return QString::number(qint64(std::round(flesch))) + QStringLiteral(" \u00B7 ") + band;
}

QString sentenceLength(double average, double variation)
{
    const QString variety = variation < 0.35 ? QCoreApplication::translate("InspectorMetadataRules", "low variety")
                            : variation < 0.6 ? QCoreApplication::translate("InspectorMetadataRules", "medium variety")
                                              : QCoreApplication::translate("InspectorMetadataRules", "high variety");
    return QCoreApplication::translate("InspectorMetadataRules", "%1 words avg · %2").arg(qint64(std::round(average))).arg(variety);
}

QString passiveVoice(double share)
{
    // The share is a fraction of one: 0.126 becomes 13.
    return QCoreApplication::translate("InspectorMetadataRules", "%1% of sentences").arg(qint64(std::round(share * 100.0)));
}

bool isNotesDocument(const BinderItem &item)
{
    return !item.isFolder && item.sectionType.toLower() == QLatin1String("notes");
}

QString insertingPreset(const QString &draft, const QString &preset)
{
    const QString trimmed = draft.trimmed();
    // Trimming first leaves exactly one blank line before the preset, whatever white space ended
    // the draft.
    return trimmed.isEmpty() ? preset : trimmed + QStringLiteral("\n\n") + preset;
}

} // namespace velto::InspectorMetadataRules
