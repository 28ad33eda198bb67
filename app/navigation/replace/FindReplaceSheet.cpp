/*
 * Builds the replace dialog and drives its two background jobs, the search and the replace. Each
 * job gets copies of what it needs on the GUI thread, works on another thread and posts its result
 * back as a queued call, which checks through guarded pointers what still exists. Two counters
 * tell the newest search and replace from older ones, so a late result cannot overwrite the sheet.
 * A search fills the list model; a replace takes the ticked matches from it, then sets what is
 * left to find or searches again. updateState() derives the widgets from the flags and the model,
 * so it has to run after either changes.
 */
#include "app/navigation/replace/FindReplaceSheet.h"

#include "app/model/replace/ReplaceUndo.h"

#include "app/model/navigation/TextReveal.h"
#include "app/model/project/ProjectModel.h"
#include "app/navigation/replace/FindReplaceTexts.h"
#include "app/navigation/replace/ReplaceList.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRunnable>
#include <QStackedWidget>
#include <QThreadPool>
#include <QUndoStack>
#include <QVBoxLayout>

namespace velto {

namespace {

using Tone = PanelStyle::Tone;

// The fixed width lines up the two fields. The options row in the constructor indents by the same
// 62, so the two numbers change together.
QLabel *formLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedWidth(62);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

FindReplaceSheet::FindReplaceSheet(ProjectModel &model, QWidget *parent)
    : QDialog(parent), m_project(&model), m_model(new ReplaceListModel(this))
{
    setWindowTitle(tr("Replace in Project"));
    setFixedSize(620, 480);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *form = new QVBoxLayout;
    form->setContentsMargins(16, 16, 16, 16);
    form->setSpacing(8);
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(formLabel(tr("Find:"), this));
    m_find = new QLineEdit(this);
    m_find->setAccessibleName(tr("Find"));
    findRow->addWidget(m_find, 1);
    form->addLayout(findRow);
    auto *replaceRow = new QHBoxLayout;
    replaceRow->addWidget(formLabel(tr("Replace:"), this));
    m_replace = new QLineEdit(this);
    m_replace->setAccessibleName(tr("Replace"));
    replaceRow->addWidget(m_replace, 1);
    form->addLayout(replaceRow);
    auto *options = new QHBoxLayout;
    options->setSpacing(14);
    options->addSpacing(62);
    m_matchCase = new QCheckBox(tr("Match case"), this);
    m_wholeWords = new QCheckBox(tr("Whole words"), this);
    options->addWidget(m_matchCase);
    options->addWidget(m_wholeWords);
    options->addStretch(1);
    m_findButton = new QPushButton(tr("Find"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and one with focus would
    // take Return from the default button. Each button but Replace Selected turns this off.
    m_findButton->setAutoDefault(false);
    options->addWidget(m_findButton);
    form->addLayout(options);
    outer->addLayout(form);
    outer->addWidget(new Divider(this));

    // updateState() picks the pages by number, so the order in which they are added matters: 0 is
    // idle, 1 busy, 2 the list.
    m_results = new QStackedWidget(this);
    auto *idle = new QWidget(m_results);
    auto *idleColumn = new QVBoxLayout(idle);
    idleColumn->setSpacing(6);
    idleColumn->addStretch(1);
    m_idleSymbol = new SymbolLabel(QStringLiteral("doc.text.magnifyingglass"), Tone::tertiary, 30, idle);
    idleColumn->addWidget(m_idleSymbol, 0, Qt::AlignHCenter);
    m_idleText = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, idle);
    idleColumn->addWidget(m_idleText, 0, Qt::AlignHCenter);
    idleColumn->addStretch(1);
    m_results->addWidget(idle);
    auto *busy = new QWidget(m_results);
    auto *busyColumn = new QVBoxLayout(busy);
    m_busy = new QProgressBar(busy);
    // A range of 0 to 0 makes the bar an indeterminate one, right for a search that reports no
    // progress. replaceSelected() gives it a range of 100 and finishReplacing() sets this one
    // again.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedSize(120, 8);
    busyColumn->addWidget(m_busy, 0, Qt::AlignCenter);
    m_results->addWidget(busy);
    m_list = new QListView(m_results);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ReplaceRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setUniformItemSizes(false);
    // Thousands of matches are measured a batch at a time between events,
    // so the list shows its first rows at once and the window keeps answering.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(200);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse events of a scrolling view arrive at its viewport, so the filter goes there and not on
    // the list itself.
    m_list->viewport()->installEventFilter(this);
    m_results->addWidget(m_list);
    outer->addWidget(m_results, 1);
    outer->addWidget(new Divider(this));

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(16, 12, 16, 12);
    bar->setSpacing(10);
    m_status = new ToneLabel(Tone::secondary, PanelStyle::TextStyle::callout, this);
    m_status->setWordWrap(true);
    bar->addWidget(m_status, 1);
    m_selectAll = new QPushButton(this);
    m_selectAll->setAutoDefault(false);
    bar->addWidget(m_selectAll);
    auto *close = new QPushButton(tr("Close"), this);
    close->setAutoDefault(false);
    bar->addWidget(close);
    m_stop = new QPushButton(tr("Stop"), this);
    m_stop->setAutoDefault(false);
    m_stop->setToolTip(tr("Stop after the document being changed; what was replaced can be undone"));
    m_stop->hide();
    bar->addWidget(m_stop);
    m_replaceButton = new QPushButton(tr("Replace Selected"), this);
    m_replaceButton->setDefault(true);
    bar->addWidget(m_replaceButton);
    outer->addLayout(bar);

    // Return in either field searches; it never replaces from there (a
    // line edit would hand the key on to the default button as well).
    m_find->installEventFilter(this);
    // The fields get their filter only after m_list is set, because eventFilter() goes on to use
    // m_list for their events too.
    m_replace->installEventFilter(this);
    connect(m_find, &QLineEdit::textChanged, this, &FindReplaceSheet::updateState);
    connect(m_findButton, &QPushButton::clicked, this, &FindReplaceSheet::search);
    // Once a search has finished, a changed option runs it again. Before that, the box only sets
    // what the next search will use.
    for (QCheckBox *option : {m_matchCase, m_wholeWords}) {
        connect(option, &QCheckBox::toggled, this, [this] {
            if (m_searched)
                search();
        });
    }
    // A partial selection counts as not all selected: with 3 of 5 ticked, the first click ticks
    // all 5 and the next one unticks them.
    connect(m_selectAll, &QPushButton::clicked, this,
            [this] { m_model->setAllEnabled(!FindReplaceTexts::allSelected(m_model->matches())); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_replaceButton, &QPushButton::clicked, this, &FindReplaceSheet::replaceSelected);
    connect(m_stop, &QPushButton::clicked, this, &FindReplaceSheet::stopReplacing);
    connect(m_model, &ReplaceListModel::selectionChanged, this, &FindReplaceSheet::updateState);
    // The idle text and the Select All label were created empty; this first call fills them in.
    updateState();
    m_find->setFocus();
}

QDialog *FindReplaceSheet::create(ProjectModel &model, QWidget *window)
{
    return new FindReplaceSheet(model, window);
}

const QList<ReplaceMatch> &FindReplaceSheet::matches() const
{
    return m_model->matches();
}

// A copy of the fields taken on the GUI thread, since a worker must not read widgets. The text is
// taken as typed, without trimming, so a single space is a valid needle.
FindReplaceSheet::Terms FindReplaceSheet::terms() const
{
    return {m_find->text(), m_matchCase->isChecked(), m_wholeWords->isChecked()};
}

// Plans the sources here, reads and matches them in the pool, and fills the list back on the GUI
// thread. It may be called again while a search runs; the newer call wins.
void FindReplaceSheet::search()
{
    if (!m_project)
        return;
    const Terms searched = terms();
    const QString needle = searched.needle;
    // A newer search makes every earlier one stale: its result is dropped.
    const quint64 generation = ++m_generation;
    // An empty needle brings back the idle page. The generation is already raised, so a search
    // still running will be dropped, and as a dropped result clears no flags, m_searching is
    // cleared here.
    if (needle.isEmpty()) {
        m_searching = false;
        m_searched = false;
        m_model->setMatches({});
        updateState();
        return;
    }
    m_searching = true;
    // updateState() prefers a report to the selection summary, so the last replace's report has to
    // go before new matches come in.
    m_report.reset();
    updateState();
    // The files are read on the worker, not here.
    const QList<PlannedText> planned = ProjectReplace::plannedSources(*m_project);
    // The sheet may be deleted while the worker runs. The worker only carries this pointer along;
    // it is tested and followed on the GUI thread, where no deletion can come in between.
    QPointer<FindReplaceSheet> self(this);
    BackgroundWork::pool().start(QRunnable::create([self, generation, searched, planned] {
        QList<ReplaceMatch> found = ProjectReplace::findMatches(
            searched.needle, ProjectReplace::readSources(planned), searched.caseSensitive, searched.wholeWords);
        // The call is posted to the application object because the sheet may be gone by then, and
        // queued so that it runs on the GUI thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, searched, found = std::move(found)] {
                // If search 5 starts while 4 is running, the result of 4 finds m_generation at 5
                // and returns. It leaves m_searching set, so the busy page stays until 5 arrives.
                if (!self || generation != self->m_generation)
                    return;
                self->m_searching = false;
                self->m_searched = true;
                // Kept along with the matches because the fields may be edited afterwards, and
                // replaceSelected() needs the terms these matches were found with.
                self->m_shown = searched;
                self->m_model->setMatches(found);
                self->updateState();
            },
            Qt::QueuedConnection);
    }));
}

// Plans on the GUI thread, writes on a worker, then completes the project's side and last the
// sheet's on the GUI thread. An empty replacement text does not hold it back.
void FindReplaceSheet::replaceSelected()
{
    // Only the newest search's matches, and never while one is running.
    if (!m_project || m_searching || m_replacing || FindReplaceTexts::selectedCount(m_model->matches()) == 0)
        return;
    // Counted now for the report at the end, since the ticks can change while the worker runs.
    const qsizetype selected = FindReplaceTexts::selectedCount(m_model->matches());
    const ProjectReplace::Plan plan = ProjectReplace::planReplace(*m_project, m_model->matches(), m_replace->text());
    const QList<ReplaceMatch> listed = m_model->matches();
    const Terms searched = m_shown;
    m_replacing = true;
    m_report.reset();
    const quint64 run = ++m_replaceRun;
    // Each run gets a flag of its own, so an earlier stop cannot end a new run. It is shared
    // because the worker may outlive the sheet, and atomic because one thread sets it while
    // another reads it.
    m_stopReplace = std::make_shared<std::atomic<bool>>(false);
    m_busy->setRange(0, 100);
    m_busy->setValue(0);
    updateState();
    QPointer<FindReplaceSheet> self(this);
    // Guarded apart from the sheet, because the project's side must be completed even if the sheet
    // is gone.
    QPointer<ProjectModel> project = m_project;
    const std::shared_ptr<std::atomic<bool>> stop = m_stopReplace;
    // The writer waits for it: at the window's share of the processors.
    BackgroundWork::startWaitedFor([self, project, run, plan, stop, selected, listed, searched] {
        // Starts at -1 so that 0 percent is reported too.
        auto told = std::make_shared<int>(-1);
        ProjectReplace::Outcome outcome = ProjectReplace::carryOut(
            plan, [stop] { return stop->load(); },
            [self, told](double fraction) {
                // Cut to whole percents to keep the event queue short: 0.254 and 0.259 both give
                // 25, and only the first is posted.
                const int percent = int(fraction * 100);
                if (percent == *told)
                    return;
                *told = percent;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, percent] {
                        if (self)
                            self->m_busy->setValue(percent);
                    },
                    Qt::QueuedConnection);
            });
        // The list after the replace, worked out here from the new texts
        // rather than by reading every document again.
        std::optional<QList<ReplaceMatch>> after = ProjectReplace::matchesAfter(
            listed, outcome, searched.needle, searched.caseSensitive, searched.wholeWords);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, project, run, selected, searched, outcome = std::move(outcome), after = std::move(after)]() mutable {
                // Finished with the project even when the sheet was closed
                // meanwhile: the open documents follow, and it is undoable.
                if (!project)
                    return;
                // Taken before finishReplace(), which may drop changes from the outcome. With 5
                // made and 4 left the sizes differ, and the list worked out by the worker no
                // longer holds.
                const qsizetype made = outcome.changes.size();
                ProjectReplace::finishReplace(*project, outcome);
                // An open document edited meanwhile kept its text: what it
                // holds now is known only to a new search.
                if (outcome.changes.size() != made)
                    after.reset();
                // A replace that changed nothing leaves no empty step in the history. push() takes
                // ownership of the command and calls its redo() at once, when the replace has
                // already been carried out.
                if (!outcome.changes.isEmpty()) {
                    if (QUndoStack *stack = ProjectUndo::stack(*project))
                        stack->push(new ReplaceUndoCommand(*project, outcome.changes));
                }
                if (self)
                    self->finishReplacing(run, selected, outcome, searched, after);
            },
            Qt::QueuedConnection);
    });
}

// Only raises the flag, which the worker reads through its callback. m_replacing stays set until
// finishReplacing(), so no second replace can start meanwhile.
void FindReplaceSheet::stopReplacing()
{
    if (m_replacing && m_stopReplace)
        m_stopReplace->store(true);
}

void FindReplaceSheet::finishReplacing(quint64 run, qsizetype selected, const ProjectReplace::Outcome &outcome,
                                       const Terms &searched, const std::optional<QList<ReplaceMatch>> &after)
{
    if (run != m_replaceRun)
        return;
    m_replacing = false;
    m_busy->setRange(0, 0);
    // The list shows what is still found for the fields as they are now.
    if (after && !searched.needle.isEmpty() && searched == terms()) {
        ++m_generation; // a search started meanwhile is older than this
        // The search overtaken by the raised generation will not clear this flag when its result
        // is dropped.
        m_searching = false;
        m_searched = true;
        m_model->setMatches(*after);
    } else {
        // Reached when the outcome is unknown or the fields have changed: after replacing "colour"
        // with "color" now in the field, the list is searched afresh for "color".
        search();
    }
    // Set after search(), which clears the report.
    m_report = FindReplaceTexts::report(selected, outcome.report)
               + (outcome.cancelled ? tr(" Stopped before the last documents.") : QString());
    updateState();
}

void FindReplaceSheet::updateState()
{
    const QList<ReplaceMatch> &found = m_model->matches();
    m_findButton->setEnabled(!m_find->text().isEmpty() && !m_searching && !m_replacing);
    m_stop->setVisible(m_replacing);
    // A running job hides the list but leaves its matches in the model.
    if (m_searching || m_replacing)
        m_results->setCurrentIndex(1);
    else if (!found.isEmpty())
        m_results->setCurrentIndex(2);
    else
        m_results->setCurrentIndex(0);
    // Drawn anew on each call, so it follows the current palette and pixel ratio.
    m_idleSymbol->setPixmap(PanelStyle::symbolPixmap(
        m_searched ? QStringLiteral("magnifyingglass") : QStringLiteral("doc.text.magnifyingglass"),
        PanelStyle::tertiary(palette()), 30, devicePixelRatioF()));
    m_idleText->setText(m_searched ? tr("No matches in this project.")
                                   : tr("Find text across every document in the project."));
    m_status->setText(m_report ? *m_report : FindReplaceTexts::summary(found));
    m_selectAll->setVisible(!found.isEmpty());
    m_selectAll->setText(FindReplaceTexts::allSelected(found) ? tr("Deselect All") : tr("Select All"));
    // The same conditions as the guard in replaceSelected().
    m_replaceButton->setEnabled(!m_searching && !m_replacing && FindReplaceTexts::selectedCount(found) > 0);
}

bool FindReplaceSheet::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_find || watched == m_replace) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        // The event's position is in viewport coordinates, as indexAt() and visualRect() expect. A
        // click below the last row gives an invalid index, whose row is -1.
        const QModelIndex index = m_list->indexAt(release->position().toPoint());
        const qsizetype match = m_model->matchAt(index.row());
        // A negative match means there is no occurrence to act on. The box takes clicks 4 pixels
        // beyond each edge, so one 14 wide answers over 22.
        if (release->button() == Qt::LeftButton && match >= 0) {
            // The box toggles the occurrence; the line shows it.
            if (ReplaceRowDelegate::checkRect(m_list->visualRect(index)).adjusted(-4, -4, 4, 4)
                    .contains(release->position().toPoint()))
                m_model->setEnabled(match, !m_model->matches().at(match).enabled);
            else
                revealMatch(m_model->matches().at(match));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Hands over the match's context and document, with no offset into the text. The sheet stays open.
void FindReplaceSheet::revealMatch(const ReplaceMatch &match)
{
    if (m_project)
        TextReveal::reveal(*m_project, match.context, match.context, match.documentID);
}

} // namespace velto
