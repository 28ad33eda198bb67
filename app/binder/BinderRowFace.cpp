/*
 * Turns a binder item, and a few flags worked out elsewhere, into the marks, extension text and
 * icon colour of its row. A badge function answers nullopt when its mark does not apply, and
 * badges() gathers the ones that do in a fixed order. The answer of isStaleFigure() is in the form
 * the staleFigure argument of badges() takes. iconColour() leans on blendsInto() to notice a label
 * that would be lost against the selection.
 */
#include "app/binder/BinderRowFace.h"

#include "app/model/review/TrackedChangeReview.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <cmath>

namespace velto::BinderRowFace {

std::optional<Badge> exclusionBadge(const BinderItem &item)
{
    if (item.isResource)
        return std::nullopt;
    if (item.isFolder) {
        // Titles are compared exactly and with case, so a folder titled "research" that is left
        // out of the compile does get the mark.
        static const QStringList standard = {QStringLiteral("Research"), QStringLiteral("Templates"),
                                             QStringLiteral("Bibliography"), QStringLiteral("Journal")};
        if (!item.includeInCompile && !standard.contains(item.title))
            return Badge{QStringLiteral("nosign"), QObject::tr("Excluded from compile")};
        return std::nullopt;
    }
    if (item.isBib())
        return std::nullopt;
    // Case is ignored here, and being notes wins over plain exclusion: a notes document shows the
    // notes text whether or not includeInCompile is set.
    const bool notes = item.sectionType.toLower() == u"notes";
    if (!item.includeInCompile || notes)
        return Badge{QStringLiteral("nosign"),
                     notes ? QObject::tr("Notes — never compiled") : QObject::tr("Excluded from compile")};
    return std::nullopt;
}

std::optional<Badge> reviewedBadge(const BinderItem &item)
{
    if (!item.reviewedBy || item.reviewedBy->isEmpty())
        return std::nullopt;
    return Badge{QStringLiteral("checkmark.seal"), ReviewChanges::reviewedBySummary(*item.reviewedBy),
                 Badge::Tone::green};
}

std::optional<Badge> cloudBadge(const BinderItem &item, bool notDownloaded)
{
    if (item.isFolder || !notDownloaded)
        return std::nullopt;
    return Badge{QStringLiteral("icloud.and.arrow.down"),
                 QObject::tr("In the cloud — not downloaded to this computer yet. It downloads when you open it."),
                 Badge::Tone::secondary};
}

std::optional<Badge> exportChangedBadge(bool changedSinceExport)
{
    if (!changedSinceExport)
        return std::nullopt;
    return Badge{QStringLiteral("doc.badge.clock"), QObject::tr("Changed since the last export"), Badge::Tone::orange};
}

std::optional<Badge> staleFigureBadge(bool staleFigure)
{
    if (!staleFigure)
        return std::nullopt;
    return Badge{QStringLiteral("exclamationmark.triangle"),
                 QCoreApplication::translate("BinderRowFace", "Stale figure — its script or data changed since it was drawn (Run Stale Scripts)"),
                 Badge::Tone::orange};
}

bool isStaleFigure(const BinderItem &item, const QSet<QString> &staleNames)
{
    // The slash at the end belongs to the prefix, so what remains is the path below the folder:
    // "Research/Figures/plots/a.png" is looked up as "plots/a.png".
    static const QString figures = QStringLiteral("Research/Figures/");
    return !staleNames.isEmpty() && item.isResource && item.fileName && item.fileName->startsWith(figures) &&
           staleNames.contains(item.fileName->mid(figures.size()));
}

QList<Badge> badges(const BinderItem &item, bool notDownloaded, bool changedSinceExport, bool staleFigure)
{
    QList<Badge> result;
    if (std::optional<Badge> badge = staleFigureBadge(staleFigure))
        result.append(*badge);
    if (std::optional<Badge> badge = cloudBadge(item, notDownloaded))
        result.append(*badge);
    if (std::optional<Badge> badge = exclusionBadge(item))
        result.append(*badge);
    if (std::optional<Badge> badge = exportChangedBadge(changedSinceExport))
        result.append(*badge);
    if (std::optional<Badge> badge = reviewedBadge(item))
        result.append(*badge);
    return result;
}

QString extensionSuffix(const BinderItem &item, bool showFileExtensions)
{
    if (!showFileExtensions || item.isFolder || !item.fileName)
        return {};
    // What follows the last dot counts, so "data.tar.gz" gives ".gz"; a name without a dot gives
    // nothing rather than a lone dot.
    const QString extension = QFileInfo(*item.fileName).suffix();
    return extension.isEmpty() ? QString() : u'.' + extension;
}

QColor iconColour(bool isFolder, const std::optional<QColor> &label, bool selected, const IconColours &colours)
{
    if (selected && (isFolder || (label && blendsInto(*label, colours.highlight))))
        return colours.highlightedText;
    if (label)
        return *label;
    return isFolder ? colours.accent : colours.secondary;
}

bool blendsInto(const QColor &colour, const QColor &background)
{
    const QColor a = colour.toHsl();
    const QColor b = background.toHsl();
    constexpr float coloured = 0.25f;
    // Qt reports a negative hue for colours without one, so greys leave here before their hues
    // could be subtracted. Faintly coloured ones, under a quarter saturation, leave too.
    if (a.hslHueF() < 0 || b.hslHueF() < 0 || a.hslSaturationF() < coloured || b.hslSaturationF() < coloured)
        return false;
    float hues = std::abs(a.hslHueF() - b.hslHueF());
    // Hue runs in a circle from 0 to 1. Hues of 0.98 and 0.03 are 0.95 apart directly but 0.05 the
    // short way round, which is 18 degrees and passes the test below.
    hues = std::min(hues, 1.0f - hues);
    return hues < 30.0f / 360.0f && std::abs(a.lightnessF() - b.lightnessF()) < 0.25f;
}

} // namespace velto::BinderRowFace
