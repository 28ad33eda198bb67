/*
 * Builds the popup in which word goals, a deadline and a sprint are set, and keeps it in step with
 * the model. Entries travel from a row's signal through a lambda into WritingTargets, which is
 * handed the model; the way back is refresh(), which reads the model and the sprint afresh and
 * fills in all the widgets. Model signals reach refresh() through a queue that merges bursts,
 * while sprint changes call it directly. Filling the widgets fires their own signals, so a flag
 * marks a refresh in progress and keeps the deadline handlers from writing back what was just
 * read. Placement follows from the content's height and the remembered anchor, and is repeated
 * after a refresh while the popup is visible.
 */
#include "app/panels/targets/TargetsPopover.h"

#include "app/model/core/PreferenceDefaults.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/WritingStatsStore.h"
#include "app/model/targets/SprintController.h"
#include "app/model/targets/WritingTargets.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/targets/PopoverPlacement.h"
#include "app/panels/targets/WritingHistoryView.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

QFrame *targetsDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

QLabel *semiboldLabel(const QString &text, PanelStyle::TextStyle style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = PanelStyle::font(parent->font(), style);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

} // namespace

// Builds the row once, with both forms of the progress display in place; setValues() later decides
// which of them shows. Nothing here knows the model: the row only reports a goal and waits for
// setValues() to hand it back.
TargetEditorRow::TargetEditorRow(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *heading = new QHBoxLayout;
    heading->addWidget(semiboldLabel(title, PanelStyle::TextStyle::body, this));
    // The subtitle takes the room beside the title and is cut short only
    // there: beside a stretch, a label that may be cut gets no room at all.
    m_subtitle = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, this);
    m_subtitle->setElided(true);
    m_subtitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(m_subtitle, 1);
    column->addLayout(heading);

    m_words = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    column->addWidget(m_words);
    m_bar = new QProgressBar(this);
    // The bar counts in thousandths, so a share of 0.256 becomes 256.
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(6);
    column->addWidget(m_bar);
    m_barLabel = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    column->addWidget(m_barLabel);

    auto *goal = new QHBoxLayout;
    goal->setSpacing(6);
    auto *goalLabel = new QLabel(tr("Goal:"), this);
    goalLabel->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    goal->addWidget(goalLabel);
    m_field = new QLineEdit(this);
    m_field->setPlaceholderText(QStringLiteral("0"));
    m_field->setFixedWidth(80);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    goal->addWidget(m_field);
    auto *unit = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    unit->setText(tr("words"));
    goal->addWidget(unit);
    goal->addStretch(1);
    m_clear = new QToolButton(this);
    m_clear->setText(tr("Clear"));
    m_clear->setAutoRaise(true);
    goal->addWidget(m_clear);
    column->addLayout(goal);

    // editingFinished comes on Return and again when the field loses focus, so commit() can run
    // twice for one entry.
    connect(m_field, &QLineEdit::editingFinished, this, &TargetEditorRow::commit);
    connect(m_clear, &QToolButton::clicked, this, [this] {
        // clear() doesn't fire editingFinished, so the zero goal has to be sent by hand.
        m_field->clear();
        emit goalEntered(0);
    });
}

void TargetEditorRow::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
}

// Shows the word count alone without a goal, or the bar and its line with one. A goal of zero or
// less counts as none. This is also the only place where the row learns the stored goal, which
// commit() compares against.
void TargetEditorRow::setValues(qint64 done, qint64 goal)
{
    const QLocale locale;
    const bool hasGoal = goal > 0;
    m_words->setVisible(!hasGoal);
    m_bar->setVisible(hasGoal);
    m_barLabel->setVisible(hasGoal);
    m_words->setText(WritingTargets::wordsLine(done, locale));
    const double share = WritingTargets::fraction(done, goal);
    m_bar->setValue(int(share * 1000));
    // Green once the goal is reached, the accent colour on the way.
    QPalette colours = m_bar->palette();
    colours.setColor(QPalette::Highlight, share >= 1.0 ? QColor(52, 199, 89) : PanelStyle::accent(palette()));
    m_bar->setPalette(colours);
    m_barLabel->setText(hasGoal ? WritingTargets::progressLine(done, goal, locale) : QString());
    m_clear->setVisible(goal >= 1);
    // The field shows the stored goal unless the writer is typing in it.
    if (goal != m_goal && !m_field->hasFocus())
        m_field->setText(goal > 0 ? locale.toString(goal) : QString());
    // Remembered even when the field was left alone because of focus, so commit() compares with
    // what is stored and not with what is displayed. It starts at -1, which makes the first call
    // count as a change even for a goal of 0.
    m_goal = goal;
}

QString TargetEditorRow::progressText() const
{
    // isHidden() reports the label's own setting, so the right text comes back even while the
    // popover itself isn't on screen.
    return m_barLabel->isHidden() ? m_words->text() : m_barLabel->text();
}

// Turns the typed text into a goal, tidies the field and reports the goal if it differs from the
// stored one. An empty field means 0, which removes the goal; a negative number is raised to 0.
// The row doesn't store the new goal itself: m_goal keeps its old value until setValues() is
// called.
void TargetEditorRow::commit()
{
    const QLocale locale;
    const QString typed = m_field->text().trimmed();
    bool ok = typed.isEmpty();
    qint64 goal = 0;
    if (!typed.isEmpty()) {
        // The user's number format is tried first, so "1,500" reads as 1500 in an English locale.
        // Plain digits are the fallback, for locales that write numbers in another way.
        goal = locale.toLongLong(typed, &ok);
        if (!ok)
            goal = typed.toLongLong(&ok);
    }
    if (!ok) {
        // Not a number: the stored goal shows again.
        m_field->setText(m_goal > 0 ? locale.toString(m_goal) : QString());
        return;
    }
    goal = std::max<qint64>(0, goal);
    m_field->setText(goal > 0 ? locale.toString(goal) : QString());
    // The initial -1 is treated as 0 here, so leaving an empty field before any values arrived
    // reports nothing. An unchanged goal is also dropped, such as 500 retyped over 500.
    if (goal != std::max<qint64>(0, m_goal))
        emit goalEntered(goal);
}

// The sprint is held by reference and must outlive the popover, whereas the model is watched
// through a QPointer and may go first; the handlers that use it check for that.
TargetsPopover::TargetsPopover(ProjectModel &model, SprintController &sprint, QWidget *parent)
    : QWidget(parent, Qt::Popup), m_model(&model), m_sprint(sprint)
{
    // Closing destroys the object, so a caller that keeps a pointer to it must not use it after
    // the popup has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // The targets scroll inside the popover when the screen has less room
    // than they need (a laptop's 768 pixels), instead of being squeezed.
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame->addWidget(m_scroll);
    // The scroll area isn't told to resize its widget, so the content keeps the size that place()
    // gives it.
    m_content = new QWidget(m_scroll);
    m_content->setFixedWidth(popoverWidth);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    // Widgets created with the popover as parent are moved under m_content when they join its
    // layout, which is what makes them scroll with the rest.
    column->addWidget(semiboldLabel(tr("Writing Targets"), PanelStyle::TextStyle::headline, this));

    m_documentBlock = new QWidget(this);
    auto *documentColumn = tightColumn(m_documentBlock);
    m_document = new TargetEditorRow(tr("This document"), m_documentBlock);
    documentColumn->addWidget(m_document);
    column->addWidget(m_documentBlock);

    // The divider sits inside the block, so hiding the block for a single file leaves no stray
    // line behind. The history block is built the same way.
    m_projectBlock = new QWidget(this);
    auto *projectColumn = tightColumn(m_projectBlock);
    projectColumn->setSpacing(14);
    projectColumn->addWidget(targetsDivider(m_projectBlock));
    m_project = new TargetEditorRow(tr("Project"), m_projectBlock);
    m_project->setSubtitle(tr("whole manuscript"));
    projectColumn->addWidget(m_project);
    auto *deadline = new QVBoxLayout;
    deadline->setSpacing(6);
    m_deadline = new QCheckBox(tr("Deadline"), m_projectBlock);
    deadline->addWidget(m_deadline);
    m_deadlineDate = new QDateEdit(m_projectBlock);
    m_deadlineDate->setCalendarPopup(true);
    m_deadlineDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    deadline->addWidget(m_deadlineDate, 0, Qt::AlignLeft);
    m_pace = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, m_projectBlock);
    m_pace->setWordWrap(true);
    deadline->addWidget(m_pace);
    projectColumn->addLayout(deadline);
    column->addWidget(m_projectBlock);

    column->addWidget(targetsDivider(this));
    m_session = new TargetEditorRow(tr("Session"), this);
    column->addWidget(m_session);

    column->addWidget(targetsDivider(this));
    auto *sprintColumn = new QVBoxLayout;
    sprintColumn->setSpacing(6);
    auto *sprintHeader = new QHBoxLayout;
    auto *sprintTitle = new QLabel(tr("Writing Sprint"), this);
    QFont medium = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    medium.setWeight(QFont::Medium);
    sprintTitle->setFont(medium);
    sprintHeader->addWidget(sprintTitle);
    sprintHeader->addStretch(1);
    m_sprintClock = new QLabel(this);
    m_sprintClock->setFont(medium);
    PanelStyle::setForeground(m_sprintClock, PanelStyle::accent(palette()));
    sprintHeader->addWidget(m_sprintClock);
    sprintColumn->addLayout(sprintHeader);

    m_sprintRunning = new QWidget(this);
    auto *running = new QHBoxLayout(m_sprintRunning);
    running->setContentsMargins(0, 0, 0, 0);
    m_sprintWords = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, m_sprintRunning);
    running->addWidget(m_sprintWords);
    running->addStretch(1);
    m_endSprint = new QPushButton(tr("End"), m_sprintRunning);
    running->addWidget(m_endSprint);
    sprintColumn->addWidget(m_sprintRunning);

    m_sprintIdle = new QWidget(this);
    auto *idle = new QHBoxLayout(m_sprintIdle);
    idle->setContentsMargins(0, 0, 0, 0);
    idle->setSpacing(6);
    // The buttons are stored in this order, so sprintButtons() lists 15, 25 and 45 minutes.
    for (const int minutes : {15, 25, 45}) {
        auto *button = new QPushButton(tr("%1m").arg(minutes), m_sprintIdle);
        // Small buttons, so the hint beside them keeps its words.
        button->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
        // The width follows the translated label, with 24 pixels added around it.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 24);
        connect(button, &QPushButton::clicked, this, [this, minutes] {
            if (m_model)
                m_sprint.start(minutes, *m_model);
        });
        idle->addWidget(button);
        m_sprintButtons.append(button);
    }
    auto *hint = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, m_sprintIdle);
    hint->setText(tr("focused, timed"));
    // Longer languages wrap it under itself rather than lose its end.
    hint->setWordWrap(true);
    idle->addWidget(hint, 1);
    sprintColumn->addWidget(m_sprintIdle);
    column->addLayout(sprintColumn);

    auto *note = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    note->setText(tr("Goals aren't saved for a single file — the history below belongs to projects. Open this file "
                     "in a project to keep its targets."));
    note->setWordWrap(true);
    m_singleFileNote = note;
    column->addWidget(m_singleFileNote);

    m_historyBlock = new QWidget(this);
    auto *historyColumn = tightColumn(m_historyBlock);
    historyColumn->setSpacing(14);
    historyColumn->addWidget(targetsDivider(m_historyBlock));
    m_history = new WritingHistoryView(m_historyBlock);
    historyColumn->addWidget(m_history);
    column->addWidget(m_historyBlock);

    connect(m_document, &TargetEditorRow::goalEntered, this, [this](qint64 goal) {
        if (!m_model)
            return;
        // The document is looked up when the goal arrives; without a current document the goal is
        // dropped.
        if (const std::optional<BinderItem> item = m_model->currentDocumentItem())
            WritingTargets::setDocumentTarget(*m_model, item->id, goal);
    });
    connect(m_project, &TargetEditorRow::goalEntered, this, [this](qint64 goal) {
        if (m_model)
            WritingTargets::setProjectTarget(*m_model, goal);
    });
    connect(m_session, &TargetEditorRow::goalEntered, this, [this](qint64 goal) {
        if (m_model)
            WritingTargets::setSessionTarget(*m_model, goal);
    });
    connect(m_deadline, &QCheckBox::toggled, this, [this](bool on) {
        // refresh() sets this box too, and that also fires toggled. The flag lets only changes
        // made outside a refresh reach the model.
        if (m_model && !m_refreshing)
            WritingTargets::setDeadlineEnabled(*m_model, on);
    });
    connect(m_deadlineDate, &QDateEdit::dateChanged, this, [this](const QDate &date) {
        if (!m_model || m_refreshing || !date.isValid())
            return;
        // The day chosen, at the time of day the deadline had.
        const QDateTime previous = m_model->projectDeadline().value_or(m_model->now()).toLocalTime();
        WritingTargets::setDeadline(*m_model, QDateTime(date, previous.time()));
    });
    connect(m_endSprint, &QPushButton::clicked, this, [this] { m_sprint.stop(false); });

    // One edit may fire several of these signals, so they go through the queue and end in a single
    // refresh.
    connect(&model, &ProjectModel::published, this, &TargetsPopover::scheduleRefresh);
    connect(&model.editTicker(), &EditTicker::tickChanged, this, &TargetsPopover::scheduleRefresh);
    connect(&model.statsStore(), &WritingStatsStore::statsChanged, this, &TargetsPopover::scheduleRefresh);
    connect(&m_sprint, &SprintController::changed, this, &TargetsPopover::refresh);
    // The session subtitle depends on this preference, so a change to it has to refresh the
    // popover as well.
    model.preferences().observe(QString::fromLatin1(PreferenceDefaults::Keys::sessionResetsDaily), this,
                                [this] { scheduleRefresh(); });
    // The first fill comes before the content is handed to the scroll area, which on setWidget()
    // takes the widget's size hint if it hasn't been resized yet.
    refresh();
    m_scroll->setWidget(m_content);
}

void TargetsPopover::popUpAbove(const QRect &anchor)
{
    // The stats are brought up to date before refresh() reads them, or the session and history
    // figures could lag behind the text.
    if (m_model)
        m_model->updateWritingStats();
    m_anchor = anchor;
    refresh();
    // A refresh places the popover only while it is visible, so the first placement is done here,
    // ahead of show(), and needs the anchor stored above.
    place();
    show();
}

void TargetsPopover::place()
{
    // The content keeps the whole height it asks for (wrapped lines
    // included): it scrolls rather than shrink a field.
    const int asked = m_content->heightForWidth(popoverWidth);
    // heightForWidth() gives -1 when nothing in the layout depends on the width, and the size hint
    // then wins. With 640 asked and a hint of 600, the content gets 640.
    const QSize content(popoverWidth, std::max(asked, m_content->sizeHint().height()));
    m_content->resize(content);
    const QScreen *screen = QGuiApplication::screenAt(m_anchor.center());
    // The anchor's centre may lie on no screen. The popover's own screen is tried next, and
    // failing that a 4000 by 4000 area around the anchor stands in.
    if (!screen)
        screen = QWidget::screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(m_anchor.center() - QPoint(2000, 2000), QSize(4000, 4000));
    constexpr int gap = 4;
    QRect placed = PopoverPlacement::nextTo(content, m_anchor, room, gap);
    // Scrolling, the bar takes its own room beside the targets.
    if (placed.height() < content.height())
        placed = PopoverPlacement::nextTo(content + QSize(m_scroll->verticalScrollBar()->sizeHint().width(), 0),
                                          m_anchor, room, gap);
    setFixedSize(placed.size());
    move(placed.topLeft());
}

bool TargetsPopover::scrolls() const
{
    return m_content->height() > m_scroll->viewport()->height();
}

// Merges any number of calls made before control returns to the event loop into one refresh. The
// popover is the context object of the queued call, so the call is dropped if the popover is
// destroyed first.
void TargetsPopover::scheduleRefresh()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before refreshing, so a change signalled during the refresh queues another
            // one and isn't lost.
            m_refreshQueued = false;
            refresh();
        },
        Qt::QueuedConnection);
}

// Reads everything again from the model and the sprint instead of tracking what changed, so it can
// be called at any time. Once the model is gone it does nothing and the last values stay.
void TargetsPopover::refresh()
{
    if (!m_model)
        return;
    ProjectModel &model = *m_model;
    // Has to be reset on every way out: a return added further down without that would leave the
    // deadline controls without effect.
    m_refreshing = true;
    const std::optional<BinderItem> document = model.currentDocumentItem();
    m_documentBlock->setVisible(document.has_value());
    if (document) {
        m_document->setSubtitle(document->title);
        // A document whose count isn't available shows 0 words.
        m_document->setValues(model.wordCount(document->id).value_or(0), document->target);
    }

    const bool singleFile = model.isSingleFile();
    m_projectBlock->setVisible(!singleFile);
    const qint64 manuscript = model.manuscriptWordCount();
    m_project->setValues(manuscript, model.projectTarget());
    const std::optional<QDateTime> deadline = model.projectDeadline();
    m_deadline->setChecked(deadline.has_value());
    m_deadlineDate->setVisible(deadline.has_value());
    // The minimum goes in before the date, so a date before today is raised to today. A deadline
    // of 3 May viewed on 10 May shows 10 May, while the flag keeps the stored one as it is.
    m_deadlineDate->setMinimumDate(model.now().toLocalTime().date());
    m_deadlineDate->setDate((deadline ? *deadline : model.now()).toLocalTime().date());
    const std::optional<QString> pace =
        WritingTargets::paceText(deadline, model.projectTarget(), manuscript, model.now());
    // No pace text means no line at all, so the layout closes up and leaves no empty row.
    m_pace->setVisible(pace.has_value());
    m_pace->setText(pace.value_or(QString()));

    m_session->setSubtitle(WritingTargets::sessionSubtitle(WritingTargets::sessionResetsDaily(model), singleFile));
    m_session->setValues(WritingTargets::sessionWords(model), model.statsStore().stats().sessionTarget);

    const bool running = m_sprint.isRunning();
    m_sprintClock->setVisible(running);
    m_sprintClock->setText(running ? SprintController::roundedTime(m_sprint.remaining()) : QString());
    m_sprintRunning->setVisible(running);
    m_sprintIdle->setVisible(!running);
    // The plural form of tr() takes an int, hence the narrowing of the count.
    m_sprintWords->setText(tr("%Ln word(s) so far", nullptr, int(m_sprint.wordsAdded())));

    m_singleFileNote->setVisible(singleFile);
    m_historyBlock->setVisible(!singleFile);
    if (!singleFile)
        m_history->setStats(model.statsStore().stats(), model.clock());
    m_refreshing = false;
    // Blocks and lines that appear or vanish change the height, so an open popover is fitted to
    // its anchor again.
    if (isVisible())
        place();
}

QString TargetsPopover::paceText() const
{
    // Hidden text reads as empty, whether or not the popover itself is showing.
    return m_pace->isHidden() ? QString() : m_pace->text();
}

QString TargetsPopover::sprintTime() const
{
    return m_sprintClock->isHidden() ? QString() : m_sprintClock->text();
}

} // namespace velto
