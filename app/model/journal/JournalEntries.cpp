/*
 * Finds, creates, shows and fills the dated documents of the journal. Opening and capturing both
 * turn the date into a title, search the journal folder for it, and call createJournalEntry when
 * nothing matches, so the title serves as the key of a day. An entry newly made by opening is
 * remembered as pending together with its first text, and is deleted on a later open if that text
 * is unchanged. Each change to the tree edits a copy of the root, sets it back and drops the
 * index, so the next lookup by id sees it.
 */
#include "app/model/journal/JournalEntries.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/model/BinderStructure.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/commands/NewDocumentFiles.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/expansion/TemplateExpansion.h"
#include "app/model/journal/JournalCapture.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/templates/ProjectTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTimer>

namespace velto {

namespace {

const QString journalTitleText = QStringLiteral("Journal");

BinderItem newFolder(const QString &title)
{
    return BinderItem(QUuid::createUuid(), title, true, std::nullopt, false, false, false, QString(), QString(),
                      QString(), QString(), QString(), false, 0, false, false, QString(), QString(), false, false, {});
}

// Text that is no valid UUID parses to the null id and is treated like a setting that is absent.
std::optional<QUuid> uuidSetting(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QUuid id(*text);
    return id.isNull() ? std::nullopt : std::optional(id);
}

} // namespace

namespace {

// Maps each model to its journal object without owning either; the constructor and destructor keep
// it up to date.
QHash<const ProjectModel *, JournalEntries *> &journalRegistry()
{
    static QHash<const ProjectModel *, JournalEntries *> registry;
    return registry;
}

} // namespace

JournalEntries::JournalEntries(ProjectModel &model, BinderOperations &operations, TemplatePrompts *prompts,
                               QObject *parent)
    : QObject(parent), m_model(model), m_operations(operations), m_prompts(prompts)
{
    // A second object for the same model replaces the first in the registry.
    journalRegistry().insert(&m_model, this);
}

JournalEntries::~JournalEntries()
{
    // Removes only its own registration, because a newer object for the same model may have taken
    // the place.
    if (journalRegistry().value(&m_model) == this)
        journalRegistry().remove(&m_model);
}

JournalEntries *JournalEntries::of(const ProjectModel &model)
{
    return journalRegistry().value(&model);
}

// The folder named in the manifest wins as long as it exists, is a folder and is outside the
// Trash. Otherwise the first recognised journal folder directly below the root is used; deeper
// ones are not searched.
std::optional<BinderItem> JournalEntries::journalFolder()
{
    if (const std::optional<QUuid> configured = uuidSetting(m_model.currentManifest().journalFolder)) {
        const std::optional<BinderItem> folder = m_model.itemWithID(*configured);
        if (folder && folder->isFolder && !m_model.isInTrash(*configured))
            return folder;
    }
    for (const BinderItem &top : m_model.root().children) {
        if (BinderStructure::isJournalFolder(top))
            return top;
    }
    return std::nullopt;
}

QString JournalEntries::journalTitle(const QDateTime &date) const
{
    const std::optional<QString> pattern = m_model.currentManifest().journalDateFormat;
    return Dates::formatPattern(date, pattern.value_or(QStringLiteral("yyyy-MM-dd")));
}

// Searches all levels of the journal folder, so entries are still found after the grouping setting
// changes. With duplicate titles the first in tree order is returned.
std::optional<BinderItem> JournalEntries::findJournalEntry(const QString &title)
{
    const std::optional<BinderItem> folder = journalFolder();
    if (!folder)
        return std::nullopt;
    for (const auto &entry : folder->flattened(0)) {
        if (!entry.first.isFolder && entry.first.title == title)
            return entry.first;
    }
    return std::nullopt;
}

// Gives the folder titles from the outermost inwards. For 5 March 2025, "yearMonth" gives 2025 and
// 03, and "yearMonthDay" gives 2025, 03 and 05. No grouping, an unknown one or an invalid date
// gives none, and the entry then goes directly into the journal folder.
QStringList JournalEntries::journalGroupFolderNames(const std::optional<QString> &grouping, const QDateTime &date)
{
    if (!grouping || !date.isValid())
        return {};
    const QDate day = date.date();
    // Padding with zeros makes the order of the titles as text match the order of the dates.
    const QString year = QString::asprintf("%04d", day.year());
    const QString month = QString::asprintf("%02d", day.month());
    if (*grouping == QLatin1String("year"))
        return {year};
    if (*grouping == QLatin1String("yearMonth"))
        return {year, month};
    if (*grouping == QLatin1String("yearMonthName"))
        return {year, Dates::formatPattern(date, QStringLiteral("MMMM"))};
    if (*grouping == QLatin1String("yearMonthDay"))
        return {year, month, QString::asprintf("%02d", day.day())};
    return {};
}

// Only direct children are compared, so a "03" below another year is not reused.
QUuid JournalEntries::findOrCreateChildFolder(const QString &name, const QUuid &parentID)
{
    if (const std::optional<BinderItem> parent = m_model.itemWithID(parentID)) {
        for (const BinderItem &child : parent->children) {
            if (child.isFolder && child.title == name)
                return child.id;
        }
    }
    const BinderItem folder = newFolder(name);
    BinderItem root = m_model.root();
    root.update(parentID, [&](BinderItem &parent) { parent.children.append(folder); });
    m_model.setRoot(root);
    // The next grouping level looks this folder up by id, so the index must be dropped before
    // returning.
    m_model.invalidateTreeIndex();
    return folder.id;
}

// Tries the template chosen in the manifest, then the first template with "journal" in its title,
// and last a heading with the full date. A chosen id that is no longer among the templates falls
// through to the next step.
QString JournalEntries::templateText(const QDateTime &date)
{
    const QList<BinderItem> templates = ProjectTemplates::templateDocuments(m_model.root());
    if (const std::optional<QUuid> chosen = uuidSetting(m_model.currentManifest().journalTemplate)) {
        for (const BinderItem &item : templates) {
            if (item.id == *chosen)
                return m_model.documentText(item.id);
        }
    }
    for (const BinderItem &item : templates) {
        if (item.title.toLower().contains(QLatin1String("journal")))
            return m_model.documentText(item.id);
    }
    return QStringLiteral("# ") + Dates::formatStyled(date, Dates::Style::Full, Dates::Style::None)
           + QStringLiteral("\n\n");
}

// Returns nothing when the project has no folder or the template expansion yields nothing.
// `interactive` is passed on to the expansion: opening an entry sets it, capturing does not.
std::optional<JournalEntries::Created> JournalEntries::createJournalEntry(const QDateTime &date, bool interactive)
{
    if (m_model.projectURL().isEmpty())
        return std::nullopt;
    const QString title = journalTitle(date);
    std::optional<BinderItem> folder = journalFolder();
    if (!folder) {
        BinderItem root = m_model.root();
        const BinderItem created = newFolder(journalTitleText);
        root.children.insert(BinderStructure::journalInsertionIndex(root.children), created);
        m_model.setRoot(root);
        m_model.invalidateTreeIndex();
        folder = created;
    }
    m_operations.expandFolder(folder->id);
    QUuid parent = folder->id;
    // Walks down one level per name, each folder becoming the parent of the next; the entry is
    // placed in the last one.
    for (const QString &name : journalGroupFolderNames(m_model.currentManifest().journalGrouping, date)) {
        parent = findOrCreateChildFolder(name, parent);
        m_operations.expandFolder(parent);
    }

    // Expanded before the entry is built, so giving up here leaves neither a file nor an item for
    // it.
    const TemplateExpansion::Context context{title, date, m_model.manuscriptTitle(), m_model.authors()};
    const std::optional<TemplateExpansion::Expanded> expanded =
        TemplateExpansion::expand(templateText(date), context, interactive, m_prompts);
    if (!expanded)
        return std::nullopt; // folders made on the way stay

    BinderItem entry(QUuid::createUuid(), title, false, std::nullopt, false, false, false, QString(), QString(),
                     QString(), QString(), QString(), false, 0, false, false, QString(), QString(), false, false,
                     {});
    // The name depends on the entry's id as well as its title, so it is filled in after the item
    // is built.
    entry.fileName = NewDocumentFiles::uniqueFileName(m_model, title, entry.id, QStringLiteral("md"), false);
    NewDocumentFiles::writeNewText(expanded->text, QDir(m_model.projectURL())
                                                       .filePath(m_model.draftFolderName() + u'/' + *entry.fileName));
    // Read afresh, because the steps above may have added folders to the tree and an older copy
    // would lose them.
    BinderItem root = m_model.root();
    root.update(parent, [&](BinderItem &node) { node.children.append(entry); });
    m_model.setRoot(root);
    m_model.invalidateTreeIndex();
    m_operations.expandFolder(parent);
    if (m_model.services().writeManifest)
        m_model.services().writeManifest();
    // The text goes back to openJournalEntry, which later compares against it to tell whether the
    // writer changed anything.
    return Created{entry.id, expanded->text, expanded->caretOffset};
}

void JournalEntries::openJournalEntry(const QDateTime &date)
{
    const std::optional<BinderItem> existing = findJournalEntry(journalTitle(date));
    // Runs before a new entry is made, while at most one is pending. Passing the existing id keeps
    // the pending entry when it is the very one being opened again.
    discardPendingEmptyJournalEntry(existing ? std::optional(existing->id) : std::nullopt);
    if (existing) {
        showEntry(existing->id);
        return;
    }
    const std::optional<Created> created = createJournalEntry(date, true);
    if (!created)
        return;
    // Must be set before showEntry changes the selection, as it is meant for that one change.
    m_model.setStayInGroupViewOnce(true);
    showEntry(created->id);
    // From here on the entry counts as untouched until its text differs from the text stored
    // beside it.
    m_pendingID = created->id;
    m_pendingText = created->text;
    ProjectTemplates::scheduleCaretPlacement(m_model, created->caretOffset, created->id);
}

void JournalEntries::showEntry(const QUuid &id)
{
    m_model.setEditorSelection({id});
    // Once the editor shows it (the switch may wait for the event loop),
    // the writer types into the entry.
    const QString idText = id.toString(QUuid::WithoutBraces).toUpper();
    QPointer<ProjectModel> model(&m_model);
    // A delay of zero runs once control is back in the event loop. The model is the timer's
    // context object, so the call is dropped if the model is destroyed first.
    QTimer::singleShot(0, &m_model, [idText, model] {
        if (model)
            NotificationBus::instance().postFor(model, NotificationBus::Name::FocusEditor, idText);
    });
}

// `shown` is the entry about to be displayed; with no value, any pending entry is examined.
void JournalEntries::discardPendingEmptyJournalEntry(const std::optional<QUuid> &shown)
{
    if (!m_pendingID || m_pendingID == shown)
        return;
    // Cleared before the deletion, so a call back into this method finds nothing pending. An entry
    // is therefore judged once: if it was edited, it is not considered again.
    const QUuid id = *std::exchange(m_pendingID, std::nullopt);
    // The entry may already have been deleted by other means.
    if (!m_model.itemWithID(id))
        return;
    // The text the writer sees now, unsaved edits included: an entry typed
    // into stays even before its autosave has run.
    if (m_model.documentText(id).trimmed() == m_pendingText.trimmed())
        m_operations.deletePermanently(id);
}

void JournalEntries::captureToJournal(const QString &captured)
{
    // Read once, so the title, a new entry's template and the time in the captured line agree even
    // around midnight.
    const QDateTime now = m_model.now();
    QUuid id;
    if (const std::optional<BinderItem> existing = findJournalEntry(journalTitle(now))) {
        id = existing->id;
    } else if (const std::optional<Created> created = createJournalEntry(now, false)) {
        id = created->id;
    } else {
        return;
    }
    // An entry that holds a capture is no longer empty, so it must not be discarded later.
    if (m_pendingID == id)
        m_pendingID.reset();
    const QString line =
        JournalCapture::formatEntry(captured, JournalCapture::captureTemplate(m_model.preferences()), now);
    m_model.setDocumentText(JournalCapture::appendEntry(line, m_model.documentText(id)), id);
    m_model.editTicker().bump();
    m_model.showNotice(QCoreApplication::translate("JournalEntries", "Captured to today's journal"), QStringLiteral("book.closed"));
}

// Cached until the structure version changes, which spares walking the journal on each call. The
// result for a missing journal folder is not cached.
QSet<QString> JournalEntries::journalEntryTitles()
{
    const quint64 version = m_model.structureVersion();
    if (m_cachedTitles && m_cachedTitles->first == version)
        return m_cachedTitles->second;
    const std::optional<BinderItem> folder = journalFolder();
    if (!folder)
        return {};
    QSet<QString> titles;
    for (const auto &entry : folder->flattened(0)) {
        if (!entry.first.isFolder)
            titles.insert(entry.first.title);
    }
    m_cachedTitles = std::pair{version, titles};
    return titles;
}

// Unlike journalEntryTitles, this leaves resources out.
QList<BinderItem> JournalEntries::sortedJournalEntries()
{
    const std::optional<BinderItem> folder = journalFolder();
    if (!folder)
        return {};
    QList<BinderItem> entries;
    for (const auto &entry : folder->flattened(0)) {
        if (!entry.first.isFolder && !entry.first.isResource)
            entries.append(entry.first);
    }
    // Compares titles as text in descending order, so "2025-03-05" comes before "2025-03-04". That
    // is newest first only for patterns that put year, month and day in this order as numbers;
    // equal titles keep their tree order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BinderItem &a, const BinderItem &b) { return b.title < a.title; });
    return entries;
}

} // namespace velto
