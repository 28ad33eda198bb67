/*
 * Derives views of the manuscript without changing it: links between documents, the moments at
 * which snapshots exist, and the whole text at such a moment or now. manuscriptComparisonPoints
 * groups snapshots by whole UTC minute and snapshotManuscriptText rounds the same way, so a point
 * from the first selects the snapshots it was made from in the second. The snapshot text and the
 * current text are assembled with the same headings, trimming and separators, so comparing them
 * shows differences in wording rather than layout.
 */
#include "app/model/review/ManuscriptViews.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/history/SnapshotStore.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ReviewDocuments.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QTimeZone>

#include <cmath>
#include <functional>

#include <algorithm>

namespace velto::ManuscriptViews {

namespace {

bool isManuscriptDocument(const BinderItem &item)
{
    return !item.isFolder && !item.isResource && item.includeInCompile && !item.isBib() && !item.isMetadata();
}

QString key(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// `text` stays unset when the project has no folder. The list is empty then, so call it just for
// an entry of `list`.
struct Snapshots {
    QList<SnapshotInfo> list;
    std::function<std::optional<QString>(const SnapshotInfo &)> text;
};

// The item's snapshots through the window's service, else the store.
Snapshots snapshotsOf(ProjectModel &model, const QUuid &item)
{
    Snapshots result;
    // Both services are needed, as the texts must come from the same source as the list; with one
    // missing, the store is used.
    if (model.services().snapshots && model.services().snapshotText) {
        result.list = model.services().snapshots(item);
        // Holds the model by reference, so the result must not outlive it.
        result.text = [&model, item](const SnapshotInfo &s) { return model.services().snapshotText(s, item); };
        return result;
    }
    if (model.projectURL().isEmpty())
        return result;
    const SnapshotStore store(model.projectURL());
    // SnapshotInfo carries id, date and label, while the store wants its own Snapshot to read a
    // text; this table leads from one back to the other.
    IdTable<Snapshot> byID;
    for (const Snapshot &s : store.snapshots(item)) {
        result.list.append({s.id, s.date, s.label});
        byID.insert(s.id, s);
    }
    // The store and the table are captured by value because the locals end with this function.
    result.text = [store, byID, item](const SnapshotInfo &s) -> std::optional<QString> {
        const auto found = byID.constFind(s.id);
        return found == byID.constEnd() ? std::nullopt : store.text(*found, item);
    };
    return result;
}

} // namespace

QList<std::pair<QUuid, QUuid>> mapTheManuscript(ProjectModel &model)
{
    const bool research = model.preferences().boolValue(QStringLiteral("mapIndexResearch"), true);
    const std::optional<BinderItem> trash = model.trashFolder();
    QList<MapDocument> documents;
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        // The trash folder is searched by id, so a document nested deep inside it is left out too.
        if (!isMapped(item, research) || (trash && trash->find(item.id)))
            continue;
        // A research note is read only when it is open.
        const QString text = item.isResource ? model.documents().text(item.id).value_or(QString())
                                             : model.documentText(item.id);
        documents.append({item.id, item.title, text});
    }
    return referencePairs(documents);
}

bool isMapped(const BinderItem &item, bool research)
{
    if (item.isFolder)
        return false;
    return isManuscriptDocument(item) || (research && item.isResource && item.isTextResource());
}

// Works in two passes: the first collects titles and labels of all documents, so that the second
// can resolve a link to a document further down. Titles compare without regard to case. If two
// documents share a title or a label, the later one in the list takes the link.
QList<std::pair<QUuid, QUuid>> referencePairs(const QList<MapDocument> &documents)
{
    QHash<QString, QUuid> byTitle;
    QHash<QString, QUuid> byLabel;
    // Captures the label without the brace and hash: "{#fig:map" gives "fig:map".
    static const Regex definition(QStringLiteral("\\{#((?:fig|sec|eq|tbl|lst):[A-Za-z0-9_:.-]+)"));
    // Also accepts a capital first letter, as in "@Fig:map", and a sign in front, which is not
    // captured.
    static const Regex reference(QStringLiteral("[-+]?@((?:[Ff]ig|[Ss]ec|[Ee]q|[Tt]bl|[Ll]st):[A-Za-z0-9_:.-]+)"));
    // Stops at a closing bracket, a bar or a hash, so "[[Part/Ch 2#Start|here]]" gives "Part/Ch
    // 2".
    static const Regex wiki(QStringLiteral("\\[\\[([^\\]|#]+)"));
    for (const MapDocument &document : documents) {
        byTitle.insert(document.title.toLower(), document.id);
        if (document.text.contains(QLatin1StringView("{#")) && definition.isValid())
            for (const RegexMatch &match : definition.allMatches(document.text))
                byLabel.insert(match.captured(1), document.id);
    }
    QList<std::pair<QUuid, QUuid>> edges;
    QSet<QString> seen;
    // Drops links of a document to itself and repeats of a pair. Direction counts: A to B and B to
    // A are two edges.
    const auto add = [&](const QUuid &source, const QUuid &target) {
        if (source == target)
            return;
        const QString pair = key(source) + QStringLiteral("->") + key(target);
        if (seen.contains(pair))
            return;
        seen.insert(pair);
        edges.append({source, target});
    };
    for (const MapDocument &document : documents) {
        const QString &text = document.text;
        if (text.contains(u'@') && reference.isValid()) {
            for (const RegexMatch &match : reference.allMatches(text)) {
                QString label = match.captured(1);
                // The pattern allows punctuation inside a label, so it also swallows the end of a
                // sentence: "@fig:map." is captured as "fig:map." and cut back to "fig:map".
                while (!label.isEmpty() && QStringLiteral(".,;:-").contains(label.back()))
                    label.chop(1);
                const qsizetype colon = label.indexOf(u':');
                // Lower-cases the prefix alone, since definitions have it in lower case while the
                // name is case-sensitive: "Fig:Map" becomes "fig:Map".
                label = label.left(colon).toLower() + label.mid(colon);
                if (const auto target = byLabel.constFind(label); target != byLabel.constEnd())
                    add(document.id, *target);
            }
        }
        if (text.contains(QLatin1StringView("[[")) && wiki.isValid()) {
            for (const RegexMatch &match : wiki.allMatches(text)) {
                // Only the last step of a path counts, so "Part/Ch 2" is looked up as "ch 2".
                const QStringList parts = match.captured(1).split(u'/', Qt::SkipEmptyParts);
                const QString title = ReviewDocuments::trimmedSpacesAndTabs(parts.isEmpty() ? QString() : parts.last())
                                          .toLower();
                if (const auto target = byTitle.constFind(title); target != byTitle.constEnd())
                    add(document.id, *target);
            }
        }
    }
    return edges;
}

// Rounds down with floor, also before the epoch: 125 s gives 120, and -30 s gives -60, where
// integer division would give 0.
QDateTime wholeMinute(const QDateTime &date)
{
    const qint64 minute = qint64(std::floor(double(date.toSecsSinceEpoch()) / 60.0)) * 60;
    return QDateTime::fromSecsSinceEpoch(minute, QTimeZone::utc());
}

QList<ComparisonPoint> manuscriptComparisonPoints(ProjectModel &model)
{
    // The map keeps its keys in ascending order, which the loop at the end relies on.
    QMap<qint64, QString> byMinute;
    for (const auto &[item, depth] : model.root().flattened(0)) {
        Q_UNUSED(depth);
        if (item.isFolder || item.isResource)
            continue;
        for (const SnapshotInfo &snapshot : snapshotsOf(model, item.id).list) {
            const qint64 minute = wholeMinute(snapshot.date).toSecsSinceEpoch();
            // A snapshot without a label is shown under its document's title. Labels that fall in
            // one minute are joined, as in "Before edit, Ch 1".
            const QString label = snapshot.label.isEmpty() ? item.title : snapshot.label;
            auto found = byMinute.find(minute);
            if (found == byMinute.end())
                byMinute.insert(minute, label);
            else if (!found->contains(label))
                *found += QStringLiteral(", ") + label;
        }
    }
    QList<ComparisonPoint> points;
    // Runs backwards through the map, so the newest point comes first.
    for (auto it = byMinute.constEnd(); it != byMinute.constBegin();) {
        --it;
        points.append({QDateTime::fromSecsSinceEpoch(it.key(), QTimeZone::utc()), it.value()});
    }
    return points;
}

QString snapshotManuscriptText(ProjectModel &model, const QDateTime &moment)
{
    QStringList parts;
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        if (!isManuscriptDocument(item))
            continue;
        const Snapshots snapshots = snapshotsOf(model, item.id);
        // Points into snapshots.list, so that list must stay unchanged until the text has been
        // read.
        const SnapshotInfo *best = nullptr;
        // A snapshot belongs to the minute it was taken in: a point of the
        // comparison holds every snapshot of its minute.
        for (const SnapshotInfo &snapshot : snapshots.list)
            if (wholeMinute(snapshot.date) <= moment && (!best || snapshot.date > best->date))
                best = &snapshot;
        std::optional<QString> text = best ? snapshots.text(*best) : std::nullopt;
        // With no snapshot that old, or one whose text cannot be had, the current text stands in,
        // so the document does not show up as missing.
        const QString trimmed = text.value_or(model.documentText(item.id)).trimmed();
        // An empty document loses its heading as well.
        if (trimmed.isEmpty())
            continue;
        parts << QStringLiteral("## ") + item.title << trimmed;
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString currentManuscriptText(ProjectModel &model)
{
    QStringList parts;
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        if (!isManuscriptDocument(item))
            continue;
        const QString trimmed = model.documentText(item.id).trimmed();
        if (!trimmed.isEmpty())
            parts << QStringLiteral("## ") + item.title << trimmed;
    }
    return parts.join(QStringLiteral("\n\n"));
}

// Unlike the joined texts, these stay untrimmed and apart from their titles, so a document holding
// just blanks is still listed.
QList<std::pair<QString, QString>> manuscriptDocumentTexts(ProjectModel &model)
{
    QList<std::pair<QString, QString>> result;
    for (const BinderItem &item : ReviewDocuments::documents(model)) {
        if (!item.includeInCompile || item.isBib() || item.isMetadata())
            continue;
        const QString text = model.documentText(item.id);
        if (!text.isEmpty())
            result.append({item.title, text});
    }
    return result;
}

} // namespace velto::ManuscriptViews
