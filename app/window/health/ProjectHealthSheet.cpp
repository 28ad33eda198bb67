/*
 * Shows one project's condition in rows whose symbols, texts and buttons are filled in again
 * whenever something they depend on reports a change. The constructor builds the rows and connects
 * the model, the audit, the sync store, the conflict copies and the health state to updateRows,
 * which ends by choosing the header's shield. refresh has the health state refresh itself first. A
 * button that leads to another sheet goes through closeThen, which closes this one and runs the
 * next step from the event loop. ProjectHealthContext carries what the window can offer, and its
 * unset members leave rows without their buttons.
 */
#include "app/window/health/ProjectHealthSheet.h"

#include "app/model/backup/ProjectBackup.h"
#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/conflicts/ConflictCopies.h"
#include "app/model/health/HealthTexts.h"
#include "app/model/health/ProjectHealthState.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/project/ProjectWindowServices.h"
#include "app/model/sync/CloudTrash.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/model/sync/SyncStatusStore.h"
#include "app/navigation/audit/ProjectAudit.h"
#include "app/panels/PanelWidgets.h"
#include "app/window/RootWindow.h"
#include "app/window/RootWindowSheets.h"
#include "app/window/health/StatusRow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

namespace {

using Tone = PanelStyle::Tone;

// Translates the tone of a health text into a panel colour. Neutral leaves the switch and gets the
// secondary colour. Orange means more than a colour for the cloud row, whose tone updateRows reads
// back for the header.
Tone panelTone(HealthTexts::Tone tone)
{
    switch (tone) {
    case HealthTexts::Tone::good:
        return Tone::green;
    case HealthTexts::Tone::attention:
        return Tone::orange;
    case HealthTexts::Tone::neutral:
        break;
    }
    return Tone::secondary;
}

// For rows that know only two states; rows that merely inform, such as the snapshots and the size,
// use the secondary tone directly.
Tone goodOr(bool good)
{
    return good ? Tone::green : Tone::orange;
}

} // namespace

ProjectHealthSheet::ProjectHealthSheet(ProjectModel &model, ProjectHealthContext context, QWidget *parent)
    : QDialog(parent), m_model(&model), m_context(std::move(context)), m_state(new ProjectHealthState(model, this))
{
    setWindowTitle(tr("Project Health"));
    setFixedSize(590, 560);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Header.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(18, 14, 18, 14);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto *title = new QLabel(tr("Project Health"), this);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    titles->addWidget(title);
    m_subtitle = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, this);
    m_subtitle->setText(tr("Safety, sync, and readiness for “%1”.").arg(model.projectName()));
    titles->addWidget(m_subtitle);
    header->addLayout(titles, 1);
    m_headerSymbol = new SymbolLabel(QStringLiteral("checkmark.shield.fill"), Tone::green, 22, this);
    header->addWidget(m_headerSymbol, 0, Qt::AlignTop);
    outer->addLayout(header);
    outer->addWidget(new Divider(this));

    // The five sections.
    auto *scroll = new QScrollArea(this);
    // The keyboard goes to the first control, not to the area around it
    // (it scrolls to each control the keyboard reaches).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget(scroll);
    auto *list = new QVBoxLayout(body);
    list->setContentsMargins(18, 10, 18, 10);
    list->setSpacing(6);

    QWidget *protection = section(tr("Protection"), QStringLiteral("shield"), list);
    // The rows are made once and keep their place. updateRows changes only what they show, so it
    // can run often without disturbing the layout.
    m_sync = new StatusRow(tr("Sync"), protection);
    m_cloud = new StatusRow(tr("Velto Cloud"), protection);
    m_cloud->setObjectName(QStringLiteral("healthCloudFiles"));
    m_backups = new StatusRow(tr("Automatic backups"), protection);
    m_conflicts = new StatusRow(tr("Recovered conflict copies"), protection);
    for (StatusRow *row : {m_sync, m_cloud, m_backups, m_conflicts})
        protection->layout()->addWidget(row);

    QWidget *manuscript = section(tr("Manuscript"), QStringLiteral("doc.text"), list);
    m_check = new StatusRow(tr("Manuscript check"), manuscript);
    m_snapshots = new StatusRow(tr("Snapshots"), manuscript);
    manuscript->layout()->addWidget(m_check);
    manuscript->layout()->addWidget(m_snapshots);

    QWidget *assets = section(tr("Assets & files"), QStringLiteral("photo.stack"), list);
    m_linked = new StatusRow(tr("Linked files"), assets);
    m_size = new StatusRow(tr("Project on disk"), assets);
    assets->layout()->addWidget(m_linked);
    assets->layout()->addWidget(m_size);

    QWidget *largest = section(tr("Largest files"), QStringLiteral("externaldrive.badge.minus"), list);
    // The cast holds because section gives its content widget a QVBoxLayout. This section starts
    // empty, as its rows come and go with the file list in buildBigFiles.
    m_bigFilesLayout = static_cast<QVBoxLayout *>(largest->layout());

    QWidget *tools = section(tr("External tools"), QStringLiteral("wrench.and.screwdriver"), list);
    m_pandoc = new StatusRow(tr("Pandoc"), tools);
    m_engines = new StatusRow(tr("PDF engines"), tools);
    tools->layout()->addWidget(m_pandoc);
    tools->layout()->addWidget(m_engines);
    list->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    outer->addWidget(new Divider(this));

    // Footer.
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(18, 12, 18, 12);
    auto *note = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, this);
    note->setText(tr("This view reports status only; it never changes your manuscript."));
    footer->addWidget(note, 1);
    auto *refreshButton = new QPushButton(tr("Refresh"), this);
    // Keeps Enter with Done; an auto-default button would take it while it has the focus.
    refreshButton->setAutoDefault(false);
    connect(refreshButton, &QPushButton::clicked, this, &ProjectHealthSheet::refresh);
    footer->addWidget(refreshButton);
    auto *done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    outer->addLayout(footer);

    // Leads to updateRows and not to refresh, which would ask the state to refresh again because
    // it has just changed.
    connect(m_state, &ProjectHealthState::changed, this, &ProjectHealthSheet::updateRows);
    // The name of the published property is ignored, so any of them fills in the rows again.
    // updateRows therefore runs often while the sheet is open.
    connect(&model, &ProjectModel::published, this, [this](const QString &) { updateRows(); });
    connect(&ProjectAudit::of(model), &ProjectAudit::changed, this, &ProjectHealthSheet::updateRows);
    // The parameter was moved into m_context above, so only the member may be used here. Both
    // sources are optional: windowContext leaves them unset when the window is not a RootWindow.
    if (m_context.sync)
        connect(m_context.sync, &SyncStatusStore::phaseChanged, this, &ProjectHealthSheet::updateRows);
    if (m_context.conflicts)
        connect(m_context.conflicts, &ConflictCopies::changed, this, &ProjectHealthSheet::updateRows);
    // Comes last, since updateRows writes to the rows, the big-files layout and the header symbol,
    // which must exist by now.
    refresh();
}

ProjectHealthSheet::~ProjectHealthSheet() = default;

// Adds a titled header to the given layout and under it an empty widget, which is returned for the
// caller to fill through its layout. The widgets start as children of the sheet and move to the
// widget that the given layout manages when they are added to it.
QWidget *ProjectHealthSheet::section(const QString &title, const QString &symbol, QVBoxLayout *into)
{
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->setContentsMargins(0, 8, 0, 2);
    header->addWidget(new SymbolLabel(symbol, Tone::secondary, 14, this));
    auto *label = new QLabel(title, this);
    QFont bold = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    bold.setWeight(QFont::DemiBold);
    label->setFont(bold);
    header->addWidget(label, 1);
    into->addLayout(header);
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(4, 0, 0, 0);
    column->setSpacing(4);
    into->addWidget(content);
    return content;
}

void ProjectHealthSheet::refresh()
{
    m_state->refresh();
    // Called directly as well as through the state's changed signal, because the backups, the
    // tools and other rows are read outside the state and should not wait for it.
    updateRows();
}

// Closes the sheet and runs the next step on a zero timer, after the button's handler has returned
// to the event loop, so the next sheet is not opened from inside this one's click.
void ProjectHealthSheet::closeThen(std::function<void(ProjectModel &)> next)
{
    // A local copy, because the sheet may be gone when the timer fires and the lambda must not
    // reach for its members. The model is also the timer's context, so the step is dropped if the
    // model is destroyed in between.
    QPointer<ProjectModel> model = m_model;
    reject();
    QTimer::singleShot(0, model.data(), [model, next] {
        if (model)
            next(*model);
    });
}

void ProjectHealthSheet::closeThen(const HealthHandOver &handOver)
{
    // Copied before the sheet closes: the hand-over may be a member of m_context and go away
    // together with the sheet. An empty one only closes the sheet.
    const std::function<void()> run = handOver.run;
    reject();
    // This step gets no model to hang on, so the application is the context and the step runs even
    // if the sheet has been deleted.
    if (run)
        QTimer::singleShot(0, QCoreApplication::instance(), run);
}

// Reads the current values and writes them into the existing rows. The header is decided last,
// because it depends on the conflicts, the asset report, the audit and the cloud row found on the
// way.
void ProjectHealthSheet::updateRows()
{
    if (!m_model)
        return;
    ProjectModel &model = *m_model;
    // Taken once, so the sync text and the backup text measure their ages from the same moment.
    const QDateTime now = model.now();
    // Empty when there is no folder to look at. Then no backups are listed, the conflicts count as
    // 0 and the size row has no button.
    const QString folder = model.projectURL();
    // A sheet is offered only if the window's registry has it, and without a registry none is. In
    // the calls below, an empty label stands for a row without a button.
    const auto hasSheet = [this](ProjectSheet sheet) { return m_context.sheets && m_context.sheets->has(sheet); };

    // Protection.
    const SyncPhase phase = m_context.sync ? m_context.sync->phase() : SyncPhase::synced();
    const HealthTexts::Status sync = HealthTexts::syncPhase(phase, now);
    m_sync->setSymbol(HealthTexts::syncPhaseSymbol(phase), panelTone(sync.tone));
    m_sync->setDetail(sync.text);
    m_sync->setButton(m_context.syncNow ? tr("Sync Now") : QString(), m_context.syncNow);

    // A shared project: what the server has of the binder's files, and
    // what was kept of files deleted there.
    ProjectSyncHost &host = model.syncHost();
    const QString container = host.linkedContainer();
    // Only a linked project has this row. While it is hidden, its last symbol and tone stay as
    // they were, which the test for the header allows for.
    m_cloud->setVisible(!container.isEmpty());
    if (!container.isEmpty()) {
        const std::optional<QString> serverFailure = host.serverFailureText();
        QStringList missing;
        for (const ProjectSyncHost::NotOnServer &entry : host.resourcesNotOnServer())
            missing << entry.sentence;
        const int kept = int(CloudTrash::list(container).size());
        const HealthTexts::Status cloud = HealthTexts::cloudFiles(serverFailure, missing, kept);
        // Only a server failure or a missing file crosses out the cloud. With 3 files kept, none
        // missing and no failure, the row shows the checkmark and may still offer its button.
        m_cloud->setSymbol(missing.isEmpty() && !serverFailure ? QStringLiteral("checkmark.icloud")
                                                               : QStringLiteral("icloud.slash"),
                           panelTone(cloud.tone));
        m_cloud->setDetail(cloud.text);
        m_cloud->setButton(kept > 0 && hasSheet(ProjectSheet::CloudTrash) ? tr("Show…") : QString(), [this] {
            closeThen([](ProjectModel &m) { m.sheets().present(ProjectSheet::CloudTrash); });
        });
    }

    const QStringList backups = folder.isEmpty()
        ? QStringList{}
        : ProjectBackup::listProjectBackups(folder, m_context.backupsFolder.isEmpty()
                                                        ? ProjectBackup::defaultBackupsFolder()
                                                        : m_context.backupsFolder);
    // The age comes from the first entry, so this relies on listProjectBackups putting the newest
    // one first. It stays unset when there is no backup.
    std::optional<QDateTime> newest;
    if (!backups.isEmpty())
        newest = QFileInfo(backups.first()).lastModified();
    // The colour says only whether a backup exists; its age and the preference for automatic
    // backups go into the text.
    m_backups->setSymbol(QStringLiteral("externaldrive.fill"), goodOr(!backups.isEmpty()));
    m_backups->setDetail(HealthTexts::backupText(ProjectBackup::autoBackupOnCloseEnabled(model.preferences()),
                                                 int(backups.size()), newest, now));
    const QString backupsFolder =
        m_context.backupsFolder.isEmpty() ? ProjectBackup::defaultBackupsFolder() : m_context.backupsFolder;
    m_backups->setButton(model.services().revealPath ? tr("Show") : QString(), [this, backupsFolder] {
        // The folder may not exist before the first backup, so it is made here to give the file
        // manager something to open.
        QDir().mkpath(backupsFolder);
        if (m_model && m_model->services().revealPath)
            m_model->services().revealPath(backupsFolder);
    });

    // Without a source of conflict copies, or without a folder, the count is 0 and the row reads
    // as good.
    const int conflicts = m_context.conflicts && !folder.isEmpty() ? int(m_context.conflicts->copies().size()) : 0;
    m_conflicts->setSymbol(QStringLiteral("arrow.triangle.merge"), goodOr(conflicts == 0));
    m_conflicts->setDetail(HealthTexts::conflictText(conflicts));
    // "Review" does what the window's "Recover Synced Edits…" does.
    const bool reviews = m_context.reviewConflicts.offered() || hasSheet(ProjectSheet::RecoverConflicts);
    // The window's own way to review goes first, and the registered sheet is the fallback. With 2
    // copies and neither of them on offer, the row turns orange but has no button.
    m_conflicts->setButton(conflicts > 0 && reviews ? tr("Review") : QString(), [this] {
        if (m_context.reviewConflicts.offered())
            closeThen(m_context.reviewConflicts);
        else
            closeThen([](ProjectModel &m) { m.sheets().present(ProjectSheet::RecoverConflicts); });
    });

    // Manuscript: the window's last check, if it ran in this session.
    std::optional<HealthTexts::AuditCounts> audit;
    if (const std::optional<QList<AuditFinding>> &findings = ProjectAudit::of(model).findings()) {
        // From here on a check has run. An unset audit means that none has, which the summary can
        // tell apart from a check that counted 0 and 0.
        audit = HealthTexts::AuditCounts{};
        // Each finding raises exactly one of the two counts: three findings, two of them problems,
        // give problems 2 and toReview 1.
        for (const AuditFinding &finding : *findings)
            ++(AuditFinding::isProblem(finding.kind) ? audit->problems : audit->toReview);
    }
    const bool found = audit && audit->problems + audit->toReview > 0;
    m_check->setSymbol(found ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("checkmark.seal"),
                       goodOr(!found));
    m_check->setDetail(HealthTexts::checkSummary(audit));
    m_check->setButton(hasSheet(ProjectSheet::Audit) ? tr("Check") : QString(),
                       [this] { closeThen([](ProjectModel &m) { m.sheets().present(ProjectSheet::Audit); }); });
    // Three cases: unset when no document is selected, 0 when one is selected but the window has
    // no snapshot service, and otherwise the number of its snapshots. The button below tests for a
    // value and not for a number above 0, so a document with 0 snapshots can still be browsed.
    std::optional<int> snapshotCount;
    if (const std::optional<QUuid> selected = model.primarySelectionID(); selected && model.services().snapshots)
        snapshotCount = int(model.services().snapshots(*selected).size());
    else if (selected)
        snapshotCount = 0;
    m_snapshots->setSymbol(QStringLiteral("camera.fill"), Tone::secondary);
    m_snapshots->setDetail(HealthTexts::snapshotText(snapshotCount));
    // The browser opens for the selected document once this sheet is gone.
    m_snapshots->setButton(snapshotCount && m_context.browseSnapshots.offered() ? tr("Browse") : QString(),
                           [this] { closeThen(m_context.browseSnapshots); });

    // Assets & files.
    const std::optional<AssetReport> &report = m_state->assetReport();
    // While the state has no report yet, nothing counts as missing, and the summary gets the unset
    // report to word that itself.
    const bool missing = report && report->missing > 0;
    m_linked->setSymbol(missing ? QStringLiteral("questionmark.folder") : QStringLiteral("folder.fill"),
                        goodOr(!missing));
    m_linked->setDetail(HealthTexts::linkedFilesSummary(report));
    m_size->setSymbol(QStringLiteral("internaldrive"), Tone::secondary);
    m_size->setDetail(HealthTexts::sizeSummary(m_state->sizeBytes(), report));
    m_size->setButton(!folder.isEmpty() && model.services().revealPath ? tr("Show in File Manager") : QString(),
                      [this, folder] {
                          if (m_model && m_model->services().revealPath)
                              m_model->services().revealPath(folder);
                      });

    buildBigFiles();

    // External tools, asked afresh each time.
    const ToolContext tools = ToolContext::current(ToolSettings::read(model.preferences()));
    const std::optional<QString> pandoc = PandocService::pandocPath(tools);
    const HealthTexts::Status pandocStatus = HealthTexts::pandocStatus(pandoc, PandocService::pandocSource(tools));
    m_pandoc->setSymbol(QStringLiteral("hammer.fill"), panelTone(pandocStatus.tone));
    // A pandoc that was found is named with its path after the status, so the writer can see which
    // installation is used.
    m_pandoc->setDetail(pandoc ? pandocStatus.text + HealthTexts::separator + *pandoc : pandocStatus.text);
    const auto toolSetup = [this] { closeThen([](ProjectModel &m) { m.sheets().present(ProjectSheet::ToolSetup); }); };
    // The setup sheet serves both tool rows. Pandoc keeps its button once found, then labelled
    // Details, while the engines row offers one only as long as no engine is available.
    m_pandoc->setButton(hasSheet(ProjectSheet::ToolSetup) ? (pandoc ? tr("Details") : tr("Set Up")) : QString(),
                        toolSetup);
    const QStringList engines = PandocService::availablePDFEngines(tools);
    m_engines->setSymbol(QStringLiteral("doc.richtext"), goodOr(!engines.isEmpty()));
    m_engines->setDetail(HealthTexts::pdfEngineSummary(engines));
    m_engines->setButton(engines.isEmpty() && hasSheet(ProjectSheet::ToolSetup) ? tr("Set Up") : QString(), toolSetup);

    // isVisibleTo asks whether the row would show if the sheet did. The first run happens in the
    // constructor, before the sheet is on screen, where isVisible would be false for a shared
    // project too. A hidden row's old tone is left out in the same way. Orange on the sync, backup
    // or tool rows does not change the shield.
    const bool attention = HealthTexts::needsAttention(conflicts, report, audit)
                           || (m_cloud->isVisibleTo(this) && m_cloud->tone() == Tone::orange);
    m_headerSymbol->setSymbol(attention ? QStringLiteral("exclamationmark.shield.fill")
                                        : QStringLiteral("checkmark.shield.fill"));
    m_headerSymbol->setTone(goodOr(!attention));
}

// Rebuilds the list of large files when it differs from the one on show. The closing note, or the
// sentence for an empty list, is kept in m_bigFileRows with the rows, so that it goes with them at
// the next rebuild.
void ProjectHealthSheet::buildBigFiles()
{
    const QList<ProjectDiskUsage::BigFile> &files = m_state->bigFiles();
    // The rows stay while the list is the same, so a button under the
    // pointer is not replaced by every change of the model.
    if (m_bigFilesShown && files == m_shownBigFiles)
        return;
    // Tells the first run from an unchanged list. An empty first list equals the empty
    // m_shownBigFiles, and without this flag the sentence for no large files would not be put in.
    m_bigFilesShown = true;
    m_shownBigFiles = files;
    for (QWidget *row : std::as_const(m_bigFileRows))
        delete row;
    m_bigFileRows.clear();
    if (!m_model)
        return;
    QWidget *content = m_bigFilesLayout->parentWidget();
    if (files.isEmpty()) {
        auto *none = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, content);
        none->setText(tr("Nothing over 256 KB — no cleanup needed."));
        m_bigFilesLayout->addWidget(none);
        m_bigFileRows.append(none);
        return;
    }
    const QString folder = m_model->projectURL();
    for (const ProjectDiskUsage::BigFile &file : files) {
        auto *row = new QWidget(content);
        row->setObjectName(QStringLiteral("bigFileRow"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 1, 0, 1);
        layout->setSpacing(10);
        auto *names = new QVBoxLayout;
        names->setSpacing(1);
        auto *name = new QLabel(QFileInfo(file.relative).fileName(), row);
        // A file name is shown letter for letter, even where it looks like markup.
        name->setTextFormat(Qt::PlainText);
        name->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
        names->addWidget(name);
        auto *path = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, row);
        path->setText(file.relative);
        path->setElided(true);
        names->addWidget(path);
        layout->addLayout(names, 1);
        auto *size = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, row);
        size->setText(HealthTexts::byteCount(file.bytes));
        layout->addWidget(size);
        // Only a file that the binder knows can be selected; the others get no Select button.
        if (const std::optional<BinderItem> item =
                ProjectHealthState::findBinderItem(m_model->root().children, file.relative)) {
            auto *select = new QPushButton(tr("Select"), row);
            select->setAutoDefault(false);
            // The id is copied for the handler, since the item found lives only for this turn of
            // the loop.
            const QUuid id = item->id;
            connect(select, &QPushButton::clicked, this, [this, id] {
                if (m_model)
                    m_model->setEditorSelection({id});
                // The selection is set before the sheet closes, and the closing uncovers the
                // window where it shows.
                accept();
            });
            layout->addWidget(select);
        }
        if (m_model->services().revealPath) {
            auto *reveal = new QPushButton(tr("Reveal"), row);
            reveal->setAutoDefault(false);
            // The list holds paths relative to the project: with the folder Book, media/map.png
            // becomes Book/media/map.png.
            const QString full = QDir(folder).filePath(file.relative);
            connect(reveal, &QPushButton::clicked, this, [this, full] {
                if (m_model && m_model->services().revealPath)
                    m_model->services().revealPath(full);
            });
            layout->addWidget(reveal);
        }
        m_bigFilesLayout->addWidget(row);
        m_bigFileRows.append(row);
    }
    auto *note = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::caption, content);
    note->setWordWrap(true);
    note->setText(tr("Select jumps to the file in the binder — deleting it there removes it from the project (and, "
                     "for shared projects, from the server and every device)."));
    m_bigFilesLayout->addWidget(note);
    m_bigFileRows.append(note);
}

// Collects what the given window can offer to the sheet. Any widget inside the window will do,
// since window() leads to the top-level one. If that is null or not a RootWindow, only the
// registry is set. The backups folder and the two hand-overs are not filled in here and are left
// to the caller. The registry is held by pointer and has to outlive the context.
ProjectHealthContext ProjectHealthSheet::windowContext(QWidget *window, const SheetRegistry *sheets)
{
    ProjectHealthContext context;
    context.sheets = sheets;
    if (auto *root = qobject_cast<RootWindow *>(window ? window->window() : nullptr)) {
        ProjectStorage &storage = root->storage();
        context.sync = &storage.windowServices().syncStatus();
        // The callback may be kept longer than the storage lives, so it holds a weak pointer and
        // does nothing once the storage is gone.
        QPointer<ProjectStorage> weak(&storage);
        context.syncNow = [weak] {
            if (weak)
                weak->windowServices().syncNow();
        };
        // Searches the storage's children at any depth and gives null when there is none; the
        // conflicts row then counts 0.
        context.conflicts = storage.findChild<ConflictCopies *>();
    }
    return context;
}

} // namespace velto
