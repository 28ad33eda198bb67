#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/TextDifference.h"
#include "VeltoCore/model/BinderItem.h"
#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/NestedStores.h"
#include "app/model/project/ProjectDocuments.h"
#include "app/model/project/ProjectServices.h"
#include "app/model/project/ProjectSheets.h"
#include "app/model/project/ProjectTypes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QTimer;

namespace velto {

class Clock;
class Preferences;
class ProjectSyncHost;
class ServerSyncCoordinator;
struct BinderListing;
struct RosterUser;
class WritingStatsStore;

// The state of one project window: the binder tree and its indexes, the
// project settings mirrored from "velto.json", the window's panels and
// selection, notices, caches and counters. Every view of the window reads
// and changes the project through it. Main thread only.
//
// Published values announce their change through `published` with the
// property's name (after the value changed); counters that change often
// live in the nested stores (tickers, group selection, statistics), so a
// view that follows one of them is not woken by the rest.
//
// Paths: `projectURL` and `singleFileURL` are local file paths (empty when
// not set).
class ProjectModel final : public QObject {
    Q_OBJECT
public:
    explicit ProjectModel(QObject *parent = nullptr);
    ~ProjectModel() override;

    // ---- Collaborators (injected; none is read at creation) ---------------
    void setPreferences(Preferences *preferences) { m_preferences = preferences; }
    Preferences &preferences() const;
    void setClock(const Clock *clock) { m_clock = clock; }
    QDateTime now() const;
    // The injected clock, or the system's.
    const Clock &clock() const;
    // The window's documents. The model keeps a file-backed store until the
    // application installs its own.
    void setDocuments(std::shared_ptr<ProjectDocuments> documents);
    ProjectDocuments &documents() const { return *m_documents; }
    ProjectServices &services() { return m_services; }
    // Where the document summary caches live (tests point it at a
    // temporary folder); empty means the user's caches folder.
    void setCachesFolder(const QString &folder) { m_cachesFolder = folder; }

    // ---- Document store events (installed as the store's handlers) -------
    void documentEdited(const QUuid &id);
    // The document opened with typing brought back from its journal.
    void documentRecovered(const QUuid &id);
    void documentWritten(const QUuid &id, const QString &text);
    void documentChangedExternally(const QUuid &id);
    void documentCloudConflictPreserved(const QUuid &id);
    void documentConflictArchived(const QUuid &id, const QString &a, const QString &b);

    // ---- Identity and binder (state and lifetime) ------------------------
    QString projectURL() const { return m_projectURL; }
    QString singleFileURL() const { return m_singleFileURL; }
    void setSingleFileURL(const QString &path);
    // Neither a project nor a file: an empty window that may take the next
    // project or file.
    bool isEmpty() const { return m_projectURL.isEmpty() && m_singleFileURL.isEmpty(); }
    bool isSingleFile() const { return !m_singleFileURL.isEmpty(); }
    // A folder named "*.velto" (any case) or one that holds "velto.json".
    static bool isProjectFolder(const QString &path);
    // Makes the model edit one Markdown, text or Typst file: the project
    // state is dropped and the binder holds the file alone, selected.
    void openSingleFile(const QString &path);
    // Points the model at a project folder whose binder is `items`, as the
    // opening of a project does once the manifest is read: raises
    // projectOpenGeneration and empties the per-project caches.
    void adoptProject(const QString &projectFolder, const QList<BinderItem> &items);

    // Opens a project whose manifest was read: adopts its binder and
    // mirrors its settings (the manifest persistence keeps the file).
    void openManifest(const QString &projectFolder, const ProjectManifest &manifest);
    // Mirrors a manifest's settings (not its binder, root identifier or
    // deletion marks), as a reload of a copy written by others does.
    void applyManifestSettings(const ProjectManifest &manifest);
    // The manifest of the model's current state, for the next write: the
    // settings mirrored here over the manifest that was opened.
    ProjectManifest currentManifest() const;
    // The project's own span styles as its manifest field holds them
    // (published as "editorSpanStyles"); absent while the application-wide
    // styles apply.
    const std::optional<QString> &editorSpanStylesText() const { return m_openedManifest.editorSpanStyles; }
    // The steps of an opening that follow the manifest: standard folders,
    // the summary cache, folder state, layout, the last document (selected
    // when it can be restored; returns whether it was) and the warm pass,
    // which starts the writing statistics when it is done.
    bool finishOpening();
    // The pandoc Lua filter entries of the project, kept in its manifest
    // ("luaFilters"); published as "luaFilterPaths".
    QStringList luaFilterPaths() const { return m_openedManifest.luaFilters.value_or(QStringList{}); }
    void setLuaFilterPaths(const QStringList &paths);
    QString manuscriptTitle() const { return m_manuscriptTitle; }
    void setManuscriptTitle(const QString &title);
    QString authors() const { return m_authors; }
    void setAuthors(const QString &authors);
    qint64 projectTarget() const { return m_projectTarget; }
    void setProjectTarget(qint64 target);
    // The day the manuscript is due, kept in the manifest ("projectDeadline");
    // published as "projectDeadline".
    std::optional<QDateTime> projectDeadline() const { return m_openedManifest.projectDeadline; }
    void setProjectDeadline(const std::optional<QDateTime> &deadline);

    const BinderItem &root() const { return m_root; }
    // Replaces the binder tree; the caller invalidates the index when the
    // change is structural (any change of any item is).
    void setRoot(const BinderItem &root);
    // Replaces the binder with `root`, which is the current binder with the
    // neighbouring children `first` and `second` of `parentID` swapped. The
    // index follows the two instead of being dropped, so the views' lookups
    // after a move never index a large binder on the window's thread.
    void setRootWithNeighboursSwapped(const BinderItem &root, const QUuid &parentID, qsizetype first,
                                      qsizetype second);
    // Replaces the binder with `root`, which is the current binder with only
    // the children of `parents` changed, listed from the top down (an item
    // added, or moved between those lists): the index follows (see
    // BinderIndex::reindexChildren) instead of being dropped, so the views'
    // lookups after a document is added or moved to the Trash never index a
    // large binder on the window's thread.
    void setRootWithChildrenChanged(const BinderItem &root, const QList<QUuid> &parents);
    // Replaces the binder with `root`, which is the current binder with some
    // items' own fields changed (file names a layout pass gave): every item
    // keeps its place, so the index stays; the files found through the
    // items are found anew.
    void setRootWithSameShape(const BinderItem &root);
    // Changes one item in place, invalidates the index and publishes root.
    bool mutateItem(const QUuid &id, const std::function<void(BinderItem &)> &change);

    quint64 structureVersion() const { return m_structureVersion; }
    quint64 projectOpenGeneration() const { return m_projectOpenGeneration; }
    QString draftFolderName() const { return m_draftFolderName; }

    // Project-relative paths of documents deleted for good, which the next
    // manifest write of a linked project hands to synchronisation.
    const QSet<QString> &pendingServerDeletions() const { return m_pendingServerDeletions; }
    void addPendingServerDeletion(const QString &relativePath) { m_pendingServerDeletions.insert(relativePath); }
    QSet<QString> takePendingServerDeletions() { return std::exchange(m_pendingServerDeletions, {}); }

    const QMap<QString, QDateTime> &deletedIDs() const { return m_deletedIDs; }
    void recordDeletions(const QList<QUuid> &ids);
    void setDeletedIDs(const QMap<QString, QDateTime> &deletedIDs) { m_deletedIDs = deletedIDs; }
    IdSet deletedItemIDs() const;
    IdSet existingItemIDs(const IdSet &ids);

    // ---- Binder index ----------------------------------------------------
    void invalidateTreeIndex();
    void rebuildTreeIndex();
    std::optional<BinderItem> itemWithID(const QUuid &id);
    std::optional<ItemLocation> locateItem(const QUuid &id);
    bool isTreeIndexBuilt() const { return m_locateIndex.has_value(); }
    // An index of `root` made elsewhere (the opening's worker): taken when
    // the binder is still that tree, untouched, and dropped otherwise.
    void offerTreeIndex(const BinderItem &root, const IdTable<ItemLocation> &locations);
    // The same for an index and link titles listed on a worker (a binder
    // taken in from elsewhere).
    void offerBinderListing(const BinderItem &root, const BinderListing &listing);
    QString projectName() const;

    // ---- Tickers and group selection -------------------------------------
    EditTicker &editTicker() const { return *m_editTicker; }
    EditTicker &remoteTextTicker() const { return *m_remoteTextTicker; }
    GroupSelectionStore &groupSelection() const { return *m_groupSelection; }
    EditorTargetStore &editorTarget() const { return *m_editorTarget; }
    EditingLocksStore &editingLocksStore() const { return *m_editingLocks; }
    // The project-wide sheets the window is asked to present.
    ProjectSheetsStore &sheets() const { return *m_sheets; }
    // The Markdown file the import sheet is about to import (empty: none).
    QString pendingMarkdownImport() const { return m_pendingMarkdownImport; }
    void setPendingMarkdownImport(const QString &path) { m_pendingMarkdownImport = path; }
    WritingStatsStore &statsStore() const { return *m_statsStore; }
    IdSet activeSelectionIDs();
    void pruneGroupSelection(const IdSet &keep);
    static bool isGroupMode(const QString &groupViewMode);

    // ---- Selection and navigation ----------------------------------------
    const IdSet &editorSelection() const { return m_editorSelection; }
    quint64 editorSelectionRevision() const { return m_editorSelectionRevision; }
    const QList<IdSet> &navBackStack() const { return m_navBackStack; }
    const QList<IdSet> &navForwardStack() const { return m_navForwardStack; }
    void setEditorSelection(const IdSet &selection);
    std::optional<QUuid> primarySelectionID();
    // The next selection change keeps the window's current view instead of
    // switching to the view remembered for the newly selected item; the
    // window clears the flag when it has honoured it.
    bool stayInGroupViewOnce() const { return m_stayInGroupViewOnce; }
    void setStayInGroupViewOnce(bool value) { m_stayInGroupViewOnce = value; }
    void selectItem(const std::optional<QUuid> &id);
    void openItem(const std::optional<QUuid> &id);
    void navigateBack();
    void navigateForward();
    QList<QUuid> recentItems();
    void selectAdjacentDocument(int step);
    void revealSelectionInBinder();
    std::optional<QString> lastDocumentKey() const;
    void saveLastDocument();
    // The documents last visited, most recent first, kept across launches
    // ("recentDocuments." and the project key path) so quick open offers
    // them after a relaunch too.
    std::optional<QString> recentDocumentsKey() const;
    void saveRecentDocument();
    std::optional<QUuid> restoreLastDocument();

    // ---- Bookmarks -------------------------------------------------------
    const QList<ProjectBookmark> &bookmarks() const { return m_bookmarks; }
    void setBookmarks(const QList<ProjectBookmark> &bookmarks);
    bool isBookmarked(const QUuid &itemID) const;
    void toggleBookmark(const QUuid &itemID);
    void addBookmark(const QString &address, const QString &title);
    void renameBookmark(const QUuid &bookmarkID, const QString &text);
    void removeBookmark(const QUuid &bookmarkID);
    void moveBookmark(const QUuid &bookmarkID, int offset);
    QString bookmarkTitle(const ProjectBookmark &bookmark);
    void openBookmark(const ProjectBookmark &bookmark);
    // Shows the window's error alert. A failure that arrives while another
    // is still shown is added to it, so neither hides the other.
    void presentError(const QString &message);
    // Shows the outcome of work that went well (an import's counts) in the
    // same alert, as information under `title`. Added to an alert already
    // shown, it keeps that alert's kind, so a failure stays a failure.
    void presentInformation(const QString &title, const QString &message);
    // Shows something the writer must know that is no failure (words kept
    // aside, a file left out) as a warning under `title`. Added to an alert
    // already shown, the graver kind of the two stays.
    void presentWarning(const QString &title, const QString &message);

    // ---- Window layout ---------------------------------------------------
    QString groupViewMode() const { return m_groupViewMode; }
    void setGroupViewMode(const QString &mode);
    bool showBinder() const { return m_showBinder; }
    bool showPreview() const { return m_showPreview; }
    bool showInspector() const { return m_showInspector; }
    bool showAssistant() const { return m_showAssistant; }
    bool showJournal() const { return m_showJournal; }
    bool showReview() const { return m_showReview; }
    bool showBibliography() const { return m_showBibliography; }
    double binderColumnWidth() const { return m_binderColumnWidth; }
    double rightPanelWidth() const { return m_rightPanelWidth; }
    std::optional<QUuid> splitDocID() const { return m_splitDocID; }
    std::optional<QUuid> thirdDocID() const { return m_thirdDocID; }
    void setShowBinder(bool value);
    void setShowPreview(bool value);
    void setShowInspector(bool value);
    void setShowAssistant(bool value);
    void setShowJournal(bool value);
    void setShowReview(bool value);
    void setShowBibliography(bool value);
    void setBinderColumnWidth(double value);
    void setRightPanelWidth(double value);
    void setSplitDocID(const std::optional<QUuid> &value);
    void setThirdDocID(const std::optional<QUuid> &value);
    bool paneSeedPaused() const { return m_paneSeedPaused; }
    void setPaneSeedPaused(bool value) { m_paneSeedPaused = value; }
    bool isTypingQuietly() const { return m_isTypingQuietly; }
    void setTypingQuietly(bool value);
    bool isTypingFocusLayoutActive() const { return m_isTypingFocusLayoutActive; }
    void setTypingFocusLayoutActive(bool value);
    void setTypingFocusPointerAnchor(const std::optional<QPointF> &anchor) { m_typingFocusPointerAnchor = anchor; }
    bool isEditorFocused() const { return m_isEditorFocused; }
    void setEditorFocused(bool value);

    void closeOtherRightPanels(RightPanel panel);
    void saveLayout();
    ProjectLayout currentLayout() const;
    void writeLayout(const QString &projectURL, const ProjectLayout &layout);
    std::optional<ProjectLayout> loadLayout(const QString &projectURL);
    void restoreLayout();
    std::optional<QList<double>> storedPaneWeights(const QString &key, int expectedCount) const;
    void storePaneWeights(const QString &key, const QList<double> &weights);
    void endQuietTyping();

    // ---- Saving everything and window attachment -------------------------
    void saveAll();
    // The window that shows this model (held weakly). Attaching again moves
    // the model to another window: only the current host's close and
    // screen changes count from then on.
    void attachWindow(QObject *window);
    QObject *hostWindow() const { return m_hostWindow.data(); }
    bool windowCloseHandlerAttached() const { return m_windowCloseHandlerAttached; }
    // Runs the closing sequence of the host window: writes the summary
    // cache, saves everything and unregisters the model.
    void windowWillClose(QObject *window = nullptr);
    // Applies the project's saved frame again, a moment later.
    void windowDidChangeScreen(QObject *window = nullptr);
    QString metadataYAML() const { return m_metadataYAML; }
    void setMetadataYAML(const QString &yaml);
    bool usesRawTypstTemplate() const;

    // ---- Cloud sync of a linked working copy (ProjectSyncHost.h) ----------
    ProjectSyncHost &syncHost() const { return *m_syncHost; }
    // Joins the shared project of a share link in this window (the alert
    // tells when the link is none); returns at once.
    void openServerLink(const QUrl &link, const std::optional<QString> &passcode = std::nullopt);
    void startServerSync();
    void stopServerSync();
    // Published as "serverSync", "serverShareURL", "serverPresence" and
    // "serverEpoch". None while another running program syncs the working
    // copy: this window then sends and takes in nothing, as a project that
    // is not linked (its sync host keeps the locked-out coordinator, whose
    // phase says why).
    std::shared_ptr<ServerSyncCoordinator> serverSync() const;
    // A window opened with a View link changes nothing of its project (the
    // binder, the documents' text, their files): true, with the View
    // notice shown, when this one does not. Every local change asks first;
    // what comes from the server does not.
    bool refusesChanges();
    std::optional<QUrl> serverShareURL() const;
    QList<RosterUser> serverPresence() const;
    // How many collaborators the server listed present: serverPresence()
    // keeps the first few of them.
    qsizetype serverPresenceListed() const;
    qint64 serverEpoch() const;
    void setServerEpoch(qint64 epoch);

    // ---- Text replacement and version restore ----------------------------
    void setDocumentText(const QString &text, const QUuid &id);
    // The same, told by the editor that made the edit how far the text it
    // replaces and the new one agree at their ends (used only if they are
    // those very texts), so a keystroke never compares the whole document.
    void setDocumentText(const QString &text, const QUuid &id, const KnownEnds &known);
    void restoreVersion(const QUuid &id, const QString &versionFile);
    void reviewVersionAsChanges(const QUuid &id, const QString &versionFile);
    void applyVersionAsTrackedChanges(const QString &versionText, const QUuid &id, const QString &label);
    bool applyingRemoteEdit() const { return m_applyingRemoteEdit; }
    void setApplyingRemoteEdit(bool value) { m_applyingRemoteEdit = value; }
    int activeRevisionPass() const { return m_activeRevisionPass; }
    void setActiveRevisionPass(int pass);

    // ---- Notices and errors ----------------------------------------------
    const std::optional<TransientNotice> &transientNotice() const { return m_transientNotice; }
    void showNotice(const QString &text, const QString &systemImage);
    QString errorMessage() const { return m_errorMessage; }
    bool isErrorPresented() const { return m_isErrorPresented; }
    // What the alert tells: an outcome, a warning or a failure (in that
    // order of gravity), and its title for the first two.
    enum class AlertKind { information, warning, error };
    AlertKind alertKind() const { return m_alertKind; }
    bool alertIsInformation() const { return m_alertKind == AlertKind::information; }
    QString alertTitle() const { return m_alertTitle; }
    void setErrorPresented(bool value);

    // ---- Saved searches, names, statuses and labels ----------------------
    QString searchQuery() const { return m_searchQuery; }
    void setSearchQuery(const QString &query);
    const QList<SavedSearch> &savedSearches() const { return m_savedSearches; }
    void setSavedSearches(const QList<SavedSearch> &searches);
    const QStringList &indexedNames() const { return m_indexedNames; }
    const QStringList &ignoredNames() const { return m_ignoredNames; }
    void setIndexedNames(const QStringList &names);
    void setIgnoredNames(const QStringList &names);
    const QStringList &customStatusOptions() const { return m_customStatusOptions; }
    void setCustomStatusOptions(const QStringList &options);
    const QMap<QString, QString> &labelNames() const { return m_labelNames; }
    void setLabelNames(const QMap<QString, QString> &names);
    void saveCurrentSearch();
    void deleteSavedSearch(const QUuid &id);
    void renameSavedSearch(const QUuid &id, const QString &name);
    std::optional<QString> searchHighlightText() const;
    void addIndexedName(const QString &name);
    void removeIndexedName(const QString &name);
    void ignoreName(const QString &name);
    void removeIgnoredName(const QString &name);
    QStringList statusOptions() const;
    QString labelName(const QString &color) const;

    // ---- Document text access --------------------------------------------
    // The document's text for reading: its open document's, else its
    // file's. Reading opens no document and watches nothing.
    QString documentText(const QUuid &id);
    // The file of a binder item, or empty when it has none.
    QString fileURL(const BinderItem &item) const;
    // The files of the open documents are looked for and judged anew at
    // their next access (the project folder changed on disk).
    void forgetFoundFiles() { m_resolvedFiles.clear(); }
    // Why the item's document opens read-only, as a sentence for the writer:
    // its file name leads outside the project, or its file is there but
    // could not be read (see ProjectDocuments::refusal). Nothing for an
    // editable document.
    std::optional<QString> documentRefusal(const QUuid &id);
    std::optional<BinderItem> trashFolder() const;
    bool isInTrash(const QUuid &id) const;
    std::optional<BinderItem> currentDocumentItem();

    // ---- Change tracking -------------------------------------------------
    bool isTrackingChanges() const { return m_isTrackingChanges; }
    void setTrackingChanges(bool value);
    // The baselines of change tracking, with any rebase an edit still owes
    // made first.
    const IdTable<QString> &trackedSnapshots();
    void setTrackedSnapshot(const QUuid &id, const QString &baseline);
    // Makes now the rebases edits that met review marks may owe (a change
    // accepted, rejected or deleted leaves fewer marks): the baseline then
    // becomes the text with its remaining changes rejected. Edits only note
    // them; this runs after a pause in typing, or when a baseline is read.
    void settleTrackedSnapshots();
    void snapshotForTracking(const BinderItem &item);

    // ---- Title caches and debounced follow-ups ---------------------------
    QStringList wikiLinkTitles();
    // The titles a wiki link may name in `root`'s binder, sorted; reads only
    // the tree it is given.
    static QStringList wikiLinkTitlesOf(const BinderItem &root);
    bool manuscriptUsesTypst();
    QString manuscriptSignature();
    QList<BinderItem> wikiLinkCandidates(const std::optional<QUuid> &scope);
    std::optional<BinderItem> preferredWikiLinkTarget(const QList<BinderItem> &matches) const;
    void scheduleEditTick();
    void scheduleCommentReanchor(const QUuid &documentID);
    static void appendChild(BinderItem &node, const BinderItem &child);
    static void insertChild(BinderItem &node, const BinderItem &child, std::optional<qsizetype> position);
    static void insertChildAfter(BinderItem &node, const BinderItem &child, qsizetype index);

    // ---- Folder expansion and outline collapse ---------------------------
    const IdSet &expandedFolders() const { return m_expandedFolders; }
    void setExpandedFolders(const IdSet &ids);
    const IdSet &outlineCollapsed() const { return m_outlineCollapsed; }
    void setOutlineCollapsed(const IdSet &ids);
    std::optional<QString> expandedFoldersKey() const;
    std::optional<QString> collapsedOutlineKey() const;
    void saveExpandedFolders();
    void saveCollapsedOutline();
    IdSet restoreExpandedFolders(const IdSet &defaults);
    IdSet restoreCollapsedOutline();
    QList<QUuid> expandableItemIDs() const;
    bool allFoldersExpanded() const;
    void expandAllFolders();
    void collapseAllFolders();
    // The folders open by default in a project opened for the first time.
    IdSet defaultExpandedFolders() const;

    // ---- Standard folders ------------------------------------------------
    void ensureStandardFolders();
    // Every manuscript folder below (not the periphery's) without a
    // section type gets "Heading"; needs... tells whether any lacks it.
    static void fillHeadingSectionTypes(QList<BinderItem> &children);
    static bool needsHeadingSectionTypes(const QList<BinderItem> &children);
    // The standard folders of ensureStandardFolders() made in a copy of the
    // binder (a worker's), so that the model finds them in place when it
    // takes that binder; true when anything changed.
    static bool placeStandardFolders(BinderItem &root);
    bool computeCompileRole(const QUuid &id);
    bool cachedCompileRole(const QUuid &id);

    // ---- Writing statistics ----------------------------------------------
    QString statsFileURL() const;
    void startWritingStats();
    void updateWritingStats();
    int sessionWordCount();
    int sessionStartCount() const { return m_sessionStartCount; }
    void setSessionStartCount(int count) { m_sessionStartCount = count; }

    // ---- Changed range ---------------------------------------------------
    static ChangedRange changedRange(const QString &oldText, const QString &newText);
    // The same, where `known` may tell how far the two texts agree at their ends.
    static ChangedRange changedRange(const QString &oldText, const QString &newText, const KnownEnds *known);

    // ---- Word counts and binder queries ----------------------------------
    QString loadDocumentText(const QUuid &id);
    // Forgets what was derived from a document's text (word count, inline
    // tags), after its text changed without an edit (a revert, a reload).
    void dropCachedDocumentValues(const QUuid &id, bool inlineTags = true);
    std::optional<int> wordCount(const QUuid &id);
    std::optional<int> cachedWordCount(const QUuid &id);
    // The same for an item the caller holds as the binder has it now (a
    // stack's documents), without looking it up again.
    std::optional<int> cachedWordCount(const BinderItem &item);
    std::optional<int> subtreeWordCount(const QUuid &id);
    int manuscriptWordCount();
    const IdTable<int> &wordCountCache() const { return m_wordCountCache; }
    // Forgets the item's cached word count and inline tags, which are then
    // computed again on demand (its kind or file changed, or it is gone).
    void forgetItemCaches(const QUuid &id);
    // The same, for a closed document whose file another step of the
    // program wrote and counted: `words` as the file's text counts (the
    // words of its text read back), so no count waits on the file again.
    void forgetItemCaches(const QUuid &id, int words);
    QList<QUuid> itemsInTreeOrder(const IdSet &ids) const;
    std::optional<QList<BinderItem>> pathToItem(const BinderItem &node, const QList<BinderItem> &path,
                                                const QUuid &target) const;
    bool hasDocumentSelected();
    BinderItem currentFolder();
    QList<BinderItem> selectedDocuments() const;
    QList<BinderItem> selectedDocumentsForPreview() const;
    QList<QUuid> structureCommandTargets();
    void moveSelectionUp();
    void moveSelectionDown();
    void indentSelection();
    void outdentSelection();
    void moveUpOrDown(const QUuid &id, int offset);
    void indentItems(const QUuid &id);
    void outdentItems(const QUuid &id);
    // Set by the binder: whether it has keyboard focus.
    std::function<bool()> binderOwnsFocus;

    // ---- Tags and cross-reference labels ----------------------------------
    // The project's tags (stored tags, then inline "#tags" of documents other
    // than Typst, metadata and bibliography ones), outside the Trash: each
    // tag's display name (the first written form met in binder order) with
    // the documents carrying it. Built again only after an edit or a
    // structural change, rescanning only texts whose inline tags changed.
    QMap<QString, QList<QUuid>> buildTagIndex();
    QStringList tagNames();
    // The inline tags of a document's text as the last index build found
    // them (text order, repeats kept); none when it was not scanned.
    std::optional<QStringList> inlineTagsOf(const QUuid &item) const
    {
        const auto found = m_docInlineTagCache.constFind(item);
        return found == m_docInlineTagCache.cend() ? std::nullopt : std::optional(*found);
    }
    // Adds a stored tag to the item unless it has it in any case (a reserved
    // name is refused), and schedules the manifest save.
    void addTag(const QString &tag, const QUuid &itemID);
    // The labels ("fig:map", "sec-intro") the documents outside the Trash
    // define as "{#label}", sorted, once per edit tick.
    QStringList crossReferenceKeys();

    // ---- Document summary cache and warm pass ----------------------------
    QString makeDocumentSummaryCacheURL(const QString &projectFolder) const;
    QString documentSummaryCacheURL() const { return m_documentSummaryCacheURL; }
    const IdTable<PersistedDocumentSummary> &documentSummaryCache() const { return m_documentSummaryCache; }
    void loadDocumentSummaryCache();
    void saveDocumentSummaryCache();
    // What a warm pass reads: every document (the opening's pass, which also
    // finds files changed since the cache was written), or only those with
    // no count or summary yet (a view asking for one it lacks, as for a
    // document just added), so that no other document's path is checked.
    enum class WarmScope { wholeProject, uncountedOnly };
    void scheduleWordCountWarm(std::function<void()> completion, double delaySeconds,
                               WarmScope scope = WarmScope::wholeProject);
    void cancelWordCountWarm();
    void finishWordCountWarm(quint64 generation);
    bool wordCountWarmScheduled() const { return m_wordCountWarmScheduled; }
    // Blocks until background cache writes have finished (closing, tests).
    static void waitForBackgroundWrites();

signals:
    // A published value changed; `name` is the property's name.
    void published(const QString &name);
    // The search text changed; sent just before it is published, so that the
    // project search starts on the pool before the listeners of `published`
    // (the editors' highlights, the window) take the main thread.
    void searchQueryChanged();

private:
    friend class ProjectModelWarmPass;

    void publish(const char *name) { emit published(QString::fromLatin1(name)); }
    void recordNavigation(const IdSet &previous);
    void navigateHistory(QList<IdSet> &source, QList<IdSet> &target);
    void saveIDSetDefault(const std::optional<QString> &key, const IdSet &ids);
    QString projectKeyPath() const;
    void deferredPaneRestore(const QString &url, const QUuid &split, const std::optional<QUuid> &third);
    bool isRestorableDocument(const QUuid &id);
    int countWords(const QString &text) const;
    // The cached count, or the open document's text counted (and cached)
    // when there is none or it came from the file; nothing otherwise.
    std::optional<int> openTextWordCount(const QUuid &id);
    int subtreeCount(const BinderItem &item, quint64 tick, quint64 structure);
    void warmDocumentSummaries(quint64 generation, const QString &projectURL);
    void runWarmBatches(quint64 generation, const QString &projectURL, QList<DocumentSummaryTarget> targets,
                        qsizetype start);
    void installObservers();
    void keepEditWithoutItem(const QUuid &id, const QString &text);
    std::optional<QUuid> openingSelection(const QList<BinderItem> &manifestItems);
    // The binder index, built here or on a worker; the item it names in the
    // tree as it is now.
    void prepareTreeIndex();
    void takeOfferedTreeIndex();
    bool swapInTreeIndex(const BinderItem &root, const QUuid &parentID, qsizetype first, qsizetype second);
    // Takes `root` as the binder with the index kept (the caller brought it
    // along); `placesChanged` drops an index being made on a worker.
    void takeRootKeepingIndex(const BinderItem &root, bool placesChanged);
    // Whether the index holds every item of the binder once (no identifier
    // repeated), asked once for each index made.
    bool indexHoldsEveryItemOnce();
    // The index after the top-level items from `from` on changed places.
    void placeTopLevelItems(qsizetype from);
    void takeBuiltTreeIndex(quint64 generation, IdTable<ItemLocation> locations);
    const BinderItem *indexedItem(const QUuid &id);

    // Collaborators.
    Preferences *m_preferences = nullptr;
    const Clock *m_clock = nullptr;
    std::shared_ptr<ProjectDocuments> m_documents;
    ProjectServices m_services;
    QString m_cachesFolder;

    // Window attachment.
    QPointer<QObject> m_hostWindow;
    bool m_windowCloseHandlerAttached = false;

    ProjectSyncHost *m_syncHost = nullptr;

    // Identity and binder.
    QString m_projectURL;
    QString m_singleFileURL;
    // The file each open document was found at, by its name then: every
    // access while it stays open (each key typed reads and writes its text)
    // answers without walking the project's folders again. A new name, a
    // new binder (a move, a rename, a deletion) or the document's closing
    // finds it anew.
    struct ResolvedFile {
        QString projectURL;
        QString fileName;
        bool isResource = false;
        QString path;
    };
    mutable IdTable<ResolvedFile> m_resolvedFiles;
    BinderItem m_root;
    quint64 m_structureVersion = 0;
    // The binder index: where each item sits. A large binder's is built on
    // a worker (see prepareTreeIndex); lookups walk the tree until it comes.
    static constexpr qsizetype backgroundIndexFromItems = 10000;
    static constexpr int maxUnindexedLookups = 8;
    std::optional<IdTable<ItemLocation>> m_locateIndex;
    qsizetype m_lastIndexSize = 0;
    quint64 m_indexGeneration = 0;
    quint64 m_indexBuildGeneration = 0;
    bool m_indexBuilding = false;
    int m_unindexedLookups = 0;
    bool m_indexCompleteKnown = false;
    bool m_indexComplete = false;
    std::optional<std::pair<BinderItem, IdTable<ItemLocation>>> m_offeredIndex;
    std::optional<QHash<QString, BinderItem>> m_serverRelativePathIndex;
    QString m_draftFolderName = QStringLiteral("Draft");
    QMap<QString, QDateTime> m_deletedIDs;
    QSet<QString> m_pendingServerDeletions;
    quint64 m_projectOpenGeneration = 0;

    // Nested stores.
    EditTicker *m_editTicker = nullptr;
    EditTicker *m_remoteTextTicker = nullptr;
    GroupSelectionStore *m_groupSelection = nullptr;
    EditorTargetStore *m_editorTarget = nullptr;
    EditingLocksStore *m_editingLocks = nullptr;
    ProjectSheetsStore *m_sheets = nullptr;
    QString m_pendingMarkdownImport;
    WritingStatsStore *m_statsStore = nullptr;

    // Layout.
    QString m_groupViewMode = QStringLiteral("editor");
    double m_binderColumnWidth = 230;
    double m_rightPanelWidth = 340;
    bool m_showPreview = false;
    bool m_showInspector = false;
    bool m_showAssistant = false;
    bool m_showJournal = false;
    bool m_showReview = false;
    bool m_showBibliography = false;
    bool m_paneSeedPaused = false;
    bool m_showBinder = true;
    bool m_isEditorFocused = false;
    bool m_isTypingQuietly = false;
    bool m_isTypingFocusLayoutActive = false;
    std::optional<QPointF> m_typingFocusPointerAnchor;
    QMap<QString, QList<double>> m_paneWeights;
    std::optional<QUuid> m_splitDocID;
    std::optional<QUuid> m_thirdDocID;

    // Selection and navigation.
    quint64 m_editorSelectionRevision = 0;
    IdSet m_editorSelection;
    QList<IdSet> m_navBackStack;
    QList<IdSet> m_navForwardStack;
    bool m_navigatingViaHistory = false;
    bool m_stayInGroupViewOnce = false;
    QString m_searchQuery;

    // Settings mirrored from the manifest.
    ProjectManifest m_openedManifest;
    QString m_manuscriptTitle;
    QString m_authors;
    qint64 m_projectTarget = 0;
    QString m_metadataYAML;
    QList<ProjectBookmark> m_bookmarks;
    QStringList m_customStatusOptions;
    QMap<QString, QString> m_labelNames;
    QList<SavedSearch> m_savedSearches;
    QStringList m_indexedNames;
    QStringList m_ignoredNames;

    // Notices and errors.
    void presentAlert(AlertKind kind, const QString &title, const QString &message);
    std::optional<TransientNotice> m_transientNotice;
    QTimer *m_noticeDismissTimer = nullptr;
    QString m_errorMessage;
    bool m_isErrorPresented = false;
    AlertKind m_alertKind = AlertKind::error;
    QString m_alertTitle;

    // Review and tracking.
    int m_activeRevisionPass = 0;
    bool m_isTrackingChanges = false;
    IdTable<QString> m_trackedSnapshots;
    bool m_applyingRemoteEdit = false;

    // Caches.
    IdTable<bool> m_compileRoleCache;
    // The top level as the standard folders' check last left it: while the
    // binder's list is still this one, nothing changed since.
    QList<BinderItem> m_standardFoldersInOrder;
    IdTable<QStringList> m_docInlineTagCache;
    // The cross-reference labels each document defines, as its text was
    // when last read: an edit reads only its own document again, and a
    // closed document's file only once it changed on disk.
    struct CrossrefLabels {
        QStringList labels;
        std::optional<std::pair<qint64, QDateTime>> file; // size and time of the file read
    };
    IdTable<CrossrefLabels> m_docCrossrefCache;
    struct TagIndexCache {
        quint64 tick;
        quint64 structure;
        QMap<QString, QList<QUuid>> tags;
    };
    std::optional<TagIndexCache> m_cachedTagIndex;
    std::optional<std::pair<quint64, QStringList>> m_crossrefKeysCache;

    std::optional<std::pair<quint64, QStringList>> m_cachedWikiTitles;
    std::optional<std::pair<BinderItem, QStringList>> m_offeredWikiTitles;
    std::optional<std::pair<quint64, bool>> m_cachedManuscriptHasTypst;
    struct SignatureCache {
        quint64 tick;
        quint64 structure;
        QString value;
    };
    std::optional<SignatureCache> m_cachedManuscriptSignature;
    QTimer *m_editBumpTimer = nullptr;
    QTimer *m_commentReanchorTimer = nullptr;
    // For each document whose edits met review marks since the last check,
    // its text before the first of them.
    IdTable<QString> m_pendingRebases;
    QTimer *m_rebaseTimer = nullptr;
    std::optional<QUuid> m_commentReanchorID;
    IdSet m_expandedFolders;
    IdSet m_outlineCollapsed;
    IdTable<int> m_wordCountCache;
    // The counts above taken from a file (the summary cache, the warm pass):
    // once the document is open, its text is counted instead.
    IdSet m_countsFromFiles;
    struct SubtreeCount {
        quint64 editTick;
        quint64 structureVersion;
        int count;
    };
    IdTable<SubtreeCount> m_subtreeWordCountCache;
    // The manuscript's count as last taken and what it was taken from: every
    // change a view is told of asks for it again, and a binder of 100,000
    // documents must not be counted again for each (a count that changes
    // without an edit tick drops it).
    struct ManuscriptCount {
        quint64 editTick;
        quint64 structureVersion;
        qsizetype counted;
        const BinderItem *binder;
        int total;
    };
    std::optional<ManuscriptCount> m_manuscriptCount;

    // Summary cache and warm pass.
    IdTable<PersistedDocumentSummary> m_documentSummaryCache;
    QString m_documentSummaryCacheURL;
    bool m_wordCountWarmScheduled = false;
    bool m_wordCountWarmWhole = false;
    std::optional<quint64> m_wordCountWarmGeneration;
    QPointer<QObject> m_wordCountWarmTask;
    QList<std::function<void()>> m_wordCountWarmCompletions;

    // Writing statistics.
    int m_sessionStartCount = 0;
    QTimer *m_statsTimer = nullptr;
};

} // namespace velto
