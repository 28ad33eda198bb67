/*
 * Turns a manifest's optional settings into plain values the sheet can edit, and back. `load`
 * fills each absent setting with a usable value, and `applyTo` undoes this, so a blank or default
 * value mostly returns to absent. The status rows live in two parallel lists: the row actions
 * change `statuses`, while `statusOrigins` remembers the loaded names, from which `statusRenames`
 * works out the renames. Nothing here touches the items themselves; the caller has to apply those
 * renames.
 */
#include "app/model/projectsettings/ProjectSettingsDraft.h"

#include "app/model/project/ShownNames.h"

#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "VeltoCore/text/frontmatter/LineText.h"

namespace velto {

namespace {

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A UUID text as stored ("" or anything else that is not a UUID is absent).
std::optional<QString> uuidText(const QString &text)
{
    // Formatting the parsed value again means that two spellings of one UUID are stored alike.
    const std::optional<QUuid> uuid = UuidText::parse(text.trimmed());
    return uuid ? std::optional<QString>(UuidText::format(*uuid)) : std::nullopt;
}

QString storedUuidText(const std::optional<QString> &stored)
{
    // Unlike `uuidText`, a text that does not parse is passed on unchanged, so the draft still
    // holds what the manifest had. Saving then drops it, unless trimming makes it a UUID.
    if (!stored)
        return {};
    const std::optional<QUuid> uuid = UuidText::parse(*stored);
    return uuid ? UuidText::format(*uuid) : *stored;
}

bool isBuiltInStatusList(const QStringList &statuses)
{
    // Compares row by row, so the same statuses in another order count as the project's own list.
    const QStringList &builtIn = BinderItem::statusOptions();
    if (statuses.size() != builtIn.size())
        return false;
    for (qsizetype index = 0; index < statuses.size(); ++index) {
        // Canonical equality lets a letter with an accent match whether it is stored as one code
        // point or as a letter plus a combining mark.
        if (!Unicode::canonicallyEqual(statuses.at(index), builtIn.at(index)))
            return false;
    }
    return true;
}

} // namespace

ProjectSettingsDraft ProjectSettingsDraft::load(const ProjectManifest &manifest,
                                                const QList<SpanStyle> &appWideSpanStyles)
{
    ProjectSettingsDraft draft;
    // An empty list saved earlier in this session is still the project's
    // own (the manifest leaves it out, so it is gone once reopened).
    const std::optional<QList<SpanStyle>> own = SpanStyles::decodeManifestText(manifest.editorSpanStyles);
    draft.useProjectSpanStyles = own.has_value();
    draft.projectSpanStyles = own.value_or(appWideSpanStyles);
    draft.statuses = manifest.effectiveStatusOptions();
    // Starts as an exact copy, so no row counts as renamed until it is edited. Row n of one list
    // must keep describing row n of the other.
    draft.statusOrigins = draft.statuses;
    draft.names = manifest.labelNames.value_or(QMap<QString, QString>{});
    draft.canvasStyle = manifest.boardBackdrop.value_or(QString());
    // The mask keeps the low 24 bits: a stored 0xFFF3EEE1 becomes 0xF3EEE1.
    draft.canvasColor = manifest.boardCustomColor ? quint32(*manifest.boardCustomColor & 0xFFFFFF) : defaultCanvasColor;
    draft.canvasImageName = manifest.boardBackgroundImage.value_or(QString());
    draft.compileDefaults = manifest.compileDefaults.value_or(QString());
    draft.previewDefaults = manifest.previewDefaults.value_or(QString());
    draft.luaFilters = manifest.luaFilters.value_or(QStringList{});
    draft.extraArgs = manifest.extraPandocArgs.value_or(QString());
    draft.postProcess = manifest.postProcessCommand.value_or(QString());
    draft.pandocDataDir = manifest.pandocDataDir.value_or(QString());
    draft.journalTemplate = storedUuidText(manifest.journalTemplate);
    draft.journalGrouping = manifest.journalGrouping.value_or(QString());
    draft.journalDateFmt = manifest.journalDateFormat.value_or(defaultDateFormat);
    draft.journalLocation = storedUuidText(manifest.journalFolder);
    return draft;
}

void ProjectSettingsDraft::applyTo(ProjectManifest &manifest) const
{
    const QStringList storedStatuses = savedStatuses(statuses);
    // An empty result means either no usable row or a list equal to the built-in one; both leave
    // the project without a list of its own.
    manifest.statusOptions = storedStatuses.isEmpty() ? std::nullopt : std::optional(storedStatuses);
    const QMap<QString, QString> storedNames = savedLabelNames(names);
    manifest.labelNames = storedNames.isEmpty() ? std::nullopt : std::optional(storedNames);
    const std::optional<QList<SpanStyle>> spanStyles = savedSpanStyles();
    // Own styles that come out as an empty list still produce a text here; only following the
    // app-wide styles gives an absent value.
    manifest.editorSpanStyles =
        spanStyles ? std::optional(SpanStyles::toManifestText(*spanStyles)) : std::optional<QString>();
    manifest.boardBackdrop = nonEmpty(canvasStyle);
    // Written whatever the backdrop is, and also when the colour equals the default.
    manifest.boardCustomColor = qint64(canvasColor & 0xFFFFFF);
    manifest.boardBackgroundImage = nonEmpty(canvasImageName);
    manifest.journalTemplate = uuidText(journalTemplate);
    manifest.journalGrouping = nonEmpty(journalGrouping);
    // The default pattern is left absent, and `load` fills it in again.
    manifest.journalDateFormat =
        journalDateFmt == defaultDateFormat ? std::nullopt : std::optional<QString>(journalDateFmt);
    manifest.journalFolder = uuidText(journalLocation);
    manifest.compileDefaults = trimmedNonEmpty(compileDefaults);
    manifest.previewDefaults = trimmedNonEmpty(previewDefaults);
    // A list that was never stored stays absent while it is empty.
    manifest.luaFilters = luaFilters.isEmpty() && !manifest.luaFilters ? std::nullopt : std::optional(luaFilters);
    manifest.extraPandocArgs = trimmedNonEmpty(extraArgs);
    manifest.postProcessCommand = trimmedNonEmpty(postProcess);
    manifest.pandocDataDir = trimmedNonEmpty(pandocDataDir);
}

void ProjectSettingsDraft::addStatus()
{
    // Both lists grow together. The blank origin keeps the new row out of `statusRenames`, and a
    // row left blank is dropped on saving.
    statuses.append(QString());
    statusOrigins.append(QString());
}

void ProjectSettingsDraft::removeStatus(qsizetype row)
{
    if (row < 0 || row >= statuses.size())
        return;
    statuses.removeAt(row);
    // The origin goes with its row; otherwise the rows below would pair with the wrong origins and
    // report false renames.
    if (row < statusOrigins.size())
        statusOrigins.removeAt(row);
}

void ProjectSettingsDraft::useDefaultStatuses()
{
    statuses = BinderItem::statusOptions();
    // Blank origins make this a replacement, not a rename: with the old ones kept, a first row
    // loaded as "Idea" would rename that status to the first built-in one.
    statusOrigins = QStringList(statuses.size(), QString());
}

QString ProjectSettingsDraft::shownStatus(qsizetype row) const
{
    return row >= 0 && row < statuses.size() ? ShownNames::status(statuses.at(row)) : QString();
}

void ProjectSettingsDraft::setShownStatus(qsizetype row, const QString &text)
{
    if (row < 0 || row >= statuses.size())
        return;
    const QString trimmed = LineText::trimmedSpacesAndTabs(text);
    for (const QString &builtIn : BinderItem::statusOptions()) {
        // Maps the shown name back to the stored one. A blank field never matches, so it cannot
        // turn into a built-in status.
        if (!trimmed.isEmpty() && ShownNames::status(builtIn) == trimmed) {
            statuses[row] = builtIn;
            return;
        }
    }
    // Kept untrimmed, as typed; `savedStatuses` and `statusRenames` do the trimming. The row's
    // origin stays as it was, which is what marks the edit as a rename.
    statuses[row] = text;
}

QMap<QString, QString> ProjectSettingsDraft::statusRenames() const
{
    QMap<QString, QString> renames;
    // Origins "Idea", "Done", "" with statuses "Outline", "Done", "New" give the single rename
    // Idea → Outline. If two rows share an origin, the first one that was renamed wins.
    for (qsizetype row = 0; row < statuses.size() && row < statusOrigins.size(); ++row) {
        const QString before = LineText::trimmedSpacesAndTabs(statusOrigins.at(row));
        const QString after = LineText::trimmedSpacesAndTabs(statuses.at(row));
        if (!before.isEmpty() && !after.isEmpty() && before != after && !renames.contains(before))
            renames.insert(before, after);
    }
    return renames;
}

QStringList ProjectSettingsDraft::savedStatuses(const QStringList &statuses)
{
    QStringList kept;
    for (const QString &status : statuses) {
        const QString trimmed = LineText::trimmedSpacesAndTabs(status);
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    // The comparison runs on the cleaned list, so stray spaces or blank rows do not turn the
    // built-in list into a project's own.
    return isBuiltInStatusList(kept) ? QStringList{} : kept;
}

QMap<QString, QString> ProjectSettingsDraft::savedLabelNames(const QMap<QString, QString> &names)
{
    QMap<QString, QString> kept;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        // Trimming only decides whether the name is blank; the value keeps its outer spaces.
        if (!LineText::trimmedSpacesAndTabs(it.value()).isEmpty())
            kept.insert(it.key(), it.value());
    }
    return kept;
}

std::optional<QString> ProjectSettingsDraft::trimmedNonEmpty(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<QList<SpanStyle>> ProjectSettingsDraft::savedSpanStyles() const
{
    // None means "follow the app-wide styles", which differs from an empty list, the project's own
    // choice of no styles.
    if (!useProjectSpanStyles)
        return std::nullopt;
    QList<SpanStyle> usable;
    for (const SpanStyle &style : projectSpanStyles) {
        // The sanitized name serves only as a test; the style is stored with its class name as
        // typed.
        if (!SpanStyles::sanitizeSelector(style.className).isEmpty())
            usable.append(style);
    }
    return usable;
}

} // namespace velto
