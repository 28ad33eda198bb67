/*
 * Lists the earlier versions of a document's file and previews the selected one, in two background
 * stages. loadVersions() gathers the list and picks a selection, then refreshPreview() reads that
 * version and compares it with the current text; each stage has its own generation counter, so
 * that late answers are dropped. A preview brings text and diff together, and the mode, kept in
 * the preferences, only decides which of them showDetail() puts up. Widgets and members are
 * touched on the main thread alone; the workers get copies.
 */
#include "app/window/inspectors/VersionsInspectorPane.h"

#include "app/editor/rules/EditorPreferences.h"
#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/VersionBrowserView.h"
#include "app/window/inspectors/InspectorDiffList.h"
#include "app/window/inspectors/InspectorHistoryParts.h"
#include "app/window/inspectors/InspectorWindowParts.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QButtonGroup>
#include <QEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velto {

namespace {

// Holds the string that version.id() gives, on column 0; select() and the context menu find their
// version by comparing it.
constexpr int versionPathRole = Qt::UserRole + 1;

} // namespace

VersionsInspectorPane::VersionsInspectorPane(ProjectModel &model, const QUuid &docID, QWidget *parent)
    : QWidget(parent), m_model(model), m_docID(docID)
{
    confirm = InspectorPrompts::confirmOver(this);
    using namespace InspectorHistoryParts;
    auto *column = tightColumn(this);

    auto *controls = new QWidget(this);
    auto *rows = new QVBoxLayout(controls);
    rows->setContentsMargins(10, 8, 10, 8);
    rows->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(headline(tr("File History"), controls));
    top->addStretch(1);
    m_spinner = new QProgressBar(controls);
    // A range from 0 to 0 turns the bar into a busy indicator without a percentage, as the length
    // of a search is not known.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(36, 6);
    m_spinner->hide();
    top->addWidget(m_spinner);
    m_refresh = symbolButton(QStringLiteral("arrow.clockwise"), tr("Look for versions again"), controls);
    top->addWidget(m_refresh);
    rows->addLayout(top);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(6);
    auto *segments = new QWidget(controls);
    auto *segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    m_modes = new QButtonGroup(this);
    // Not exclusive, so that showDetail() can set each segment from the stored mode; an exclusive
    // group would refuse to uncheck its checked button. The price is that a click on the checked
    // segment unchecks it, which setMode() puts right.
    m_modes->setExclusive(false);
    for (const auto &[title, value] : {std::pair{tr("Changes"), QStringLiteral("diff")},
                                       std::pair{tr("Full Text"), QStringLiteral("text")}}) {
        QPushButton *segment = smallButton(title, QString(), segments);
        segment->setCheckable(true);
        // The stored mode travels as a property, so it does not depend on the translated title.
        segment->setProperty("mode", value);
        m_modes->addButton(segment);
        segmentRow->addWidget(segment);
    }
    segments->setToolTip(tr("Changes compares the version with the text in the editor now"));
    actions->addWidget(segments);
    m_more = InspectorHistoryParts::moreButton(tr("More \u2014 review as tracked changes, the full version browser"), controls);
    auto *menu = new QMenu(m_more);
    QAction *reviewAction = menu->addAction(tr("Review as Tracked Changes\u2026"), this, [this] {
        if (const auto version = selectedVersion())
            review(*version);
    });
    menu->addSeparator();
    menu->addAction(tr("Open Version Browser\u2026"), this, &VersionsInspectorPane::openVersionBrowser);
    connect(menu, &QMenu::aboutToShow, this,
            [this, reviewAction] { reviewAction->setEnabled(selectedVersion().has_value()); });
    m_more->setMenu(menu);
    actions->addWidget(m_more);
    actions->addStretch(1);
    m_restore = smallButton(tr("Restore"), tr("Replace the text with this version (undoable)"),
                            controls);
    actions->addWidget(m_restore);
    rows->addLayout(actions);
    column->addWidget(controls);
    column->addWidget(new Divider(this));

    auto *split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    m_listArea = new QStackedWidget(split);
    m_listArea->setMinimumHeight(90);
    const EmptyState empty = emptyState(QStringLiteral("clock.arrow.circlepath"), m_listArea);
    m_empty = empty.widget;
    m_emptyLine = empty.line;
    m_emptyCaption = empty.caption;
    m_emptyCaption->setText(tr("Versions are recorded as the document autosaves \u2014 on this computer "
                                           "and, through the project's synced history, on your other devices."));
    m_listArea->addWidget(m_empty);
    m_list = twoColumnList(tr("Date"), tr("Source"), m_listArea);
    m_listArea->addWidget(m_list);
    m_detail = new QStackedWidget(split);
    m_detail->setMinimumHeight(120);
    m_detail->setAutoFillBackground(true);
    m_detail->setBackgroundRole(QPalette::Base);
    m_message = detailMessage(m_detail);
    m_detail->addWidget(m_message);
    m_diffList = new InspectorDiffList(identicalText(), m_detail);
    m_detail->addWidget(m_diffList);
    m_textView = new QPlainTextEdit(m_detail);
    m_textView->setReadOnly(true);
    m_textView->setFrameShape(QFrame::NoFrame);
    QFont text = m_textView->font();
    EditorPreferences::setEditorSize(text, 12);
    m_textView->setFont(text);
    m_textView->document()->setDocumentMargin(10);
    m_detail->addWidget(m_textView);
    split->addWidget(m_listArea);
    split->addWidget(m_detail);
    split->setStretchFactor(1, 1);
    split->setSizes({180, 300});
    column->addWidget(split, 1);

    connect(m_refresh, &QToolButton::clicked, this, &VersionsInspectorPane::loadVersions);
    // buttonClicked comes from the user's clicks and not from setChecked(), so updating the
    // segments in showDetail() does not lead back here.
    connect(m_modes, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton *button) { setMode(button->property("mode").toString()); });
    connect(m_restore, &QPushButton::clicked, this, [this] {
        if (const auto version = selectedVersion())
            askToRestore(*version);
    });
    // Goes through select(), which does nothing for the id already selected and mutes this handler
    // while it sets the row.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (m_filling)
            return;
        select(current ? std::optional(current->data(0, versionPathRole).toString()) : std::nullopt);
    });
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, &VersionsInspectorPane::showContextMenu);
    // The version browser shares the mode: switching it there switches it here.
    m_model.preferences().observe(modeKey, this, [this] { refreshPreview(); });
    // Returns before there is anything to list: until the worker answers, the pane shows its empty
    // page.
    loadVersions();
}

// "diff" is the default; showDetail() treats any other value as full text.
QString VersionsInspectorPane::mode() const
{
    return m_model.preferences().stringValue(modeKey, QStringLiteral("diff"));
}

// Choosing the mode already in use writes nothing, so no observer runs; showDetail() is then
// called directly, to check the segment that the click has just unchecked.
void VersionsInspectorPane::setMode(const QString &mode)
{
    if (mode != this->mode())
        m_model.preferences().setString(modeKey, mode); // its observer refreshes
    else
        showDetail();
}

// The order decides: a version that is both a conflict copy and synced reads "Conflict copy". The
// device name is used only when neither holds, and a missing or empty one reads "This Computer".
QString VersionsInspectorPane::sourceOf(const BrowserVersion &version)
{
    if (version.isConflict)
        return tr("Conflict copy");
    if (version.isSynced)
        return tr("Synced history");
    return version.device && !version.device->isEmpty() ? *version.device : tr("This Computer");
}

// Looks the id up in the present list and returns a copy. An id that is no longer listed gives no
// value, so callers need not clear m_selection whenever the list changes.
std::optional<BrowserVersion> VersionsInspectorPane::selectedVersion() const
{
    if (!m_selection)
        return std::nullopt;
    for (const BrowserVersion &version : m_versions)
        if (version.id() == *m_selection)
            return version;
    return std::nullopt;
}

void VersionsInspectorPane::setDocID(const QUuid &docID)
{
    if (docID == m_docID)
        return;
    m_docID = docID;
    // What was listed belongs to the other document.
    m_versions.clear();
    // With the selection gone, a preview still running for the old document fails its check on
    // arrival; a list still being gathered fails on the document id.
    m_selection.reset();
    fillList();
    loadVersions();
}

void VersionsInspectorPane::loadVersions()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_docID);
    const QString file = item ? m_model.fileURL(*item) : QString();
    // No file means no history: the list is emptied and refreshPreview() clears the detail,
    // without starting a worker.
    if (file.isEmpty()) {
        m_versions.clear();
        fillList();
        refreshPreview();
        return;
    }
    const QString project = m_model.projectURL();
    const QString fileName = QFileInfo(file).fileName();
    auto *conflictCopies = InspectorWindowParts::find<ConflictCopies>(m_model);
    // Gathered here, on the main thread, because the worker must not touch the model; it gets the
    // finished list by value.
    const QList<ConflictCopy> conflicts =
        conflictCopies ? conflictCopies->copiesFiledFor(m_docID) : QList<ConflictCopy>{};
    // A count, not a flag, since loads can overlap: a second refresh during the first makes it 2,
    // and each answer, used or dropped, takes one off. A flag would be cleared by the first answer
    // with the second still out.
    ++m_loading;
    // Called for its side effects on the spinner and the empty page; the versions listed so far
    // stay visible during the search.
    fillList();
    const quint64 generation = ++m_loadGeneration;
    const QUuid doc = m_docID;
    QPointer<VersionsInspectorPane> self(this);
    // The answer is queued to the application object and finds the pane through a guarded pointer,
    // so closing the pane during a search is harmless to the answer.
    BackgroundWork::start([self, generation, doc, project, fileName, conflicts] {
        QList<BrowserVersion> versions = VersionList::load(project, fileName, conflicts);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, doc, versions] {
                if (!self)
                    return;
                // Counted down before the checks below, otherwise a dropped answer would leave the
                // count too high and the pane would look busy for good.
                self->m_loading = std::max(0, self->m_loading - 1);
                // A list gathered for another document never shows.
                if (doc != self->m_docID || generation < self->m_loadGeneration) {
                    // The list itself is unchanged; refilling it updates the spinner and the empty
                    // page for the new count.
                    self->fillList();
                    return;
                }
                self->m_versions = versions;
                // A refresh keeps the selected version if the new list still has it, and otherwise
                // falls back to the first entry, or to no selection when the list is empty.
                if (!self->selectedVersion())
                    self->m_selection = versions.isEmpty() ? std::nullopt : std::optional(versions.first().id());
                self->fillList();
                // Runs even if the selection stayed the same, because the document's text may have
                // changed since the last preview.
                self->refreshPreview();
            },
            Qt::QueuedConnection);
    });
}

// Row n must belong to m_versions[n], the order in which fillList() adds them. The brushes are
// stored in the rows and do not follow a change of palette, which is why changeEvent() sets them
// again.
void VersionsInspectorPane::colourSources()
{
    const QPalette colours = m_list->palette();
    for (int index = 0; index < m_list->topLevelItemCount() && index < m_versions.size(); ++index) {
        // A conflict copy stands out; any other source reads as the dates do.
        QTreeWidgetItem *row = m_list->topLevelItem(index);
        row->setForeground(1, m_versions.at(index).isConflict ? PanelStyle::orange(colours)
                                                               : colours.brush(QPalette::Text));
    }
}

void VersionsInspectorPane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Covers both a change of this widget's palette and one of the whole application, such as a
    // switch between light and dark.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        colourSources();
}

// Besides the rows, this refreshes whatever depends on loading: the spinner, the line on the empty
// page and its caption. That is why loadVersions() calls it even where m_versions has not changed.
void VersionsInspectorPane::fillList()
{
    m_spinner->setVisible(isLoading());
    // clear() and setCurrentItem() emit currentItemChanged; the handler would answer with select()
    // and lose the selection that the loop is about to restore.
    m_filling = true;
    m_list->clear();
    for (const BrowserVersion &version : std::as_const(m_versions)) {
        auto *row = new QTreeWidgetItem(m_list);
        row->setData(0, versionPathRole, version.id());
        row->setText(0, VersionBrowserView::rowDateText(version.date));
        row->setText(1, sourceOf(version));
        if (m_selection && version.id() == *m_selection)
            m_list->setCurrentItem(row);
    }
    // Needs every row in place, so it follows the loop.
    colourSources();
    m_filling = false;
    m_listArea->setCurrentWidget(m_versions.isEmpty() ? m_empty : static_cast<QWidget *>(m_list));
    m_emptyLine->setText(isLoading() ? tr("Looking for versions\u2026")
                                     : tr("No earlier versions"));
    // The caption explains why there may be no versions, which would be premature while the search
    // is still on.
    m_emptyCaption->setVisible(!isLoading());
    const bool chosen = selectedVersion().has_value();
    m_restore->setEnabled(chosen);
}

void VersionsInspectorPane::select(const std::optional<QString> &id)
{
    if (id == m_selection)
        return;
    m_selection = id;
    // Muted, because setting no row first would otherwise call select() again with no id and wipe
    // the m_selection just stored.
    m_filling = true;
    // The old row is dropped first, so an id that is not in the list leaves no row marked.
    m_list->setCurrentItem(nullptr);
    for (int i = 0; id && i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->data(0, versionPathRole).toString() == *id)
            m_list->setCurrentItem(m_list->topLevelItem(i));
    m_filling = false;
    m_restore->setEnabled(selectedVersion().has_value());
    refreshPreview();
}

// Starts a fresh preview of the selection against the current text. Called when the selection, the
// list or the mode changes and after a restore.
void VersionsInspectorPane::refreshPreview()
{
    // Raised even when nothing is selected, so that a preview still on its way cannot fill the
    // cleared detail.
    const quint64 generation = ++m_previewGeneration;
    const std::optional<BrowserVersion> version = selectedVersion();
    if (!version) {
        m_previewing = false;
        m_preview.clear();
        m_diff.clear();
        showDetail();
        return;
    }
    // The editor's text as it is now: the preview does not follow typing.
    const QString current = m_model.documentText(m_docID);
    const QString path = version->path;
    const QString id = version->id();
    const QUuid doc = m_docID;
    // Set before showDetail(), which then shows a blank page; the text and diff of the previous
    // version stay in their members but are not shown under the new selection.
    m_previewing = true;
    showDetail();
    QPointer<VersionsInspectorPane> self(this);
    BackgroundWork::start([self, generation, path, current, id, doc] {
        const std::optional<VersionList::VersionPreview> result = VersionList::preview(path, current);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, result, id, doc] {
                // Another version (or document) chosen since: a newer
                // preview is on its way.
                if (!self || generation != self->m_previewGeneration || self->m_selection != id
                    || self->m_docID != doc)
                    return;
                // Reached only by the newest preview. A dropped one returns above without clearing
                // the flag, since the newer one is still out.
                self->m_previewing = false;
                self->m_preview = result ? result->text : QString();
                self->m_diff = result ? result->diff : QList<DiffLine>{};
                self->showDetail();
            },
            Qt::QueuedConnection);
    });
}

void VersionsInspectorPane::showDetail()
{
    const QString current = mode();
    // Sets every segment, so the one a click has just unchecked is checked again and the other one
    // cleared.
    for (QAbstractButton *segment : m_modes->buttons())
        segment->setChecked(segment->property("mode").toString() == current);
    const bool chosen = selectedVersion().has_value();
    m_restore->setEnabled(chosen);
    if (!chosen) {
        m_message->setText(m_versions.isEmpty() ? QString() : tr("Select a version to see it."));
        m_detail->setCurrentWidget(m_message);
    } else if (m_previewing) {
        m_message->setText(QString());
        m_detail->setCurrentWidget(m_message);
    } else if (current == QLatin1String("diff")) {
        m_diffList->setDiff(m_diff);
        m_detail->setCurrentWidget(m_diffList);
    } else {
        // An empty version puts a single space in the view, so detailText() returns " " in that
        // case.
        m_textView->setPlainText(m_preview.isEmpty() ? QStringLiteral(" ") : m_preview);
        m_detail->setCurrentWidget(m_textView);
    }
}

void VersionsInspectorPane::askToRestore(const BrowserVersion &version)
{
    // Shows the version in the pane before asking, as the request can come from the context menu
    // for a row that is not selected.
    select(version.id());
    // A refusal leaves the document alone but keeps the new selection. Having no confirm function
    // counts as a refusal.
    if (!confirm || !confirm(tr("Restore this version?"),
                             tr("The document's text is replaced by this version \u2014 one edit you can "
                                            "undo; the current text is kept as a snapshot first (“Before "
                                            "restore\u201D)."),
                             tr("Restore"), false))
        return;
    // The path is read from the selection and not from the argument, which can be an element of
    // m_versions and would not outlast a load that replaces the list during the question. With
    // nothing selected, nothing is restored.
    if (const auto chosen = selectedVersion())
        m_model.restoreVersion(m_docID, chosen->path);
    // The document's text has changed, so the diff must be made again with the same version still
    // selected.
    refreshPreview();
}

void VersionsInspectorPane::review(const BrowserVersion &version)
{
    m_model.reviewVersionAsChanges(m_docID, version.path);
}

void VersionsInspectorPane::openVersionBrowser()
{
    // Set before the sheet is presented, so the browser's state already names this document when
    // it comes up.
    ProjectReview::of(m_model).windowState().setVersionBrowserDocID(m_docID);
    m_model.sheets().present(ProjectSheet::VersionBrowser);
}

void VersionsInspectorPane::showContextMenu(const QPoint &at)
{
    QTreeWidgetItem *row = m_list->itemAt(at);
    if (!row)
        return;
    // The actions keep the id, not the version: a load can replace m_versions while the menu is
    // open. Each looks the id up when chosen and does nothing if it is no longer listed.
    const QString id = row->data(0, versionPathRole).toString();
    QMenu menu(this);
    menu.addAction(tr("Restore\u2026"), this, [this, id] {
        for (const BrowserVersion &version : std::as_const(m_versions))
            if (version.id() == id)
                return askToRestore(version);
    });
    // Acts on the row clicked and leaves the selection alone.
    menu.addAction(tr("Review as Tracked Changes\u2026"), this, [this, id] {
        for (const BrowserVersion &version : std::as_const(m_versions))
            if (version.id() == id)
                return review(version);
    });
    menu.exec(m_list->viewport()->mapToGlobal(at));
}

bool VersionsInspectorPane::showsEmptyState() const { return m_listArea->currentWidget() == m_empty; }
QString VersionsInspectorPane::emptyText() const { return m_emptyLine->text(); }

// Goes by the page in front, so during a preview it returns the blank message. A diff comes back
// as its lines joined by line breaks, without marks for added or removed.
QString VersionsInspectorPane::detailText() const
{
    if (m_detail->currentWidget() == m_message)
        return m_message->text();
    if (m_detail->currentWidget() == m_textView)
        return m_textView->toPlainText();
    if (m_diffList->showsIdentical())
        return m_diffList->identicalText();
    QStringList lines;
    for (const DiffLine &line : m_diffList->diff())
        lines.append(line.text);
    return lines.join(u'\n');
}

QString VersionsInspectorPane::sourceText(int row) const
{
    const QTreeWidgetItem *item = m_list->topLevelItem(row);
    // topLevelItem() gives null for a row out of range, which becomes an empty string.
    return item ? item->text(1) : QString();
}

} // namespace velto
