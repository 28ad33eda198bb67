/*
 * Builds the scratchpad's widgets, keeps its draft in the preferences and passes the note on to
 * QuickCaptureRules or to a project's bibliography. An edit restarts a timer that stores the
 * draft; Escape, hiding and destruction store it at once. Button clicks and Return end in the same
 * methods, which ask targetProject() for the project at that moment. After a note is filed, the
 * editor is emptied, the empty draft is stored and finished() tells the host to hide the panel.
 * fillProjects() has to run before updateControls(), which relies on the list in m_open.
 */
#include "app/shell/capture/QuickCapturePanel.h"

#include "app/binder/ResearchFilePanel.h"
#include "app/model/research/ResearchImport.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectTypes.h"
#include "app/panels/PanelStyle.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// These keys name values already stored in users' preferences, so renaming one loses the saved
// draft or the last destination.
const QString draftKey = QStringLiteral("quickCaptureDraft");
const QString destinationKey = QStringLiteral("quickCaptureDestination");

// The button gets no visible text: the title goes to assistive technology, and the icon comes
// later from applyColours(). With autoDefault off, only updateControls() decides which button
// looks like the default.
QPushButton *captureActionButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setAccessibleName(title);
    button->setAutoDefault(false);
    button->setIconSize(QSize(18, 18));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(30);
    return button;
}

} // namespace

// The order in the body matters. The widget members start out unset, and the text-changed handler,
// refresh() and applyColours() use them without a check, so signals that lead there are connected
// late and those two calls come last.
QuickCapturePanel::QuickCapturePanel(Preferences &preferences, Hooks hooks, QWidget *parent)
    : QWidget(parent), m_preferences(preferences), m_hooks(std::move(hooks)), m_draftSave(new QTimer(this))
{
    setObjectName(QStringLiteral("quickCapturePanel"));
    setWindowTitle(tr("Quick Capture"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    // The window follows the layout's size hint, so it grows when m_message appears and shrinks
    // when m_projectRow is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *header = new QHBoxLayout;
    m_title = new QLabel(tr("Quick Capture"), this);
    m_title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    m_quit = new QToolButton(this);
    m_quit->setAutoRaise(true);
    m_quit->setFixedSize(24, 24);
    m_quit->setToolTip(tr("Quit Velto Writer"));
    m_quit->setAccessibleName(tr("Quit Velto Writer"));
    connect(m_quit, &QToolButton::clicked, this, [this] {
        if (m_hooks.quit)
            m_hooks.quit();
    });
    header->addWidget(m_title);
    header->addStretch(1);
    header->addWidget(m_quit);
    layout->addLayout(header);

    m_projectRow = new QWidget(this);
    auto *projectRow = new QHBoxLayout(m_projectRow);
    projectRow->setContentsMargins(0, 0, 0, 0);
    m_projectLabel = new QLabel(tr("Project"), m_projectRow);
    m_projectLabel->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption2));
    m_projectBox = new QuickCaptureProjectBox(m_projectRow);
    m_projectBox->setFixedWidth(220);
    m_projectBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The list is filled again just before it drops down, so the rows the writer sees match m_open
    // by index.
    m_projectBox->aboutToShow = [this] { fillProjects(); };
    // activated comes only from a choice by the user, not from setCurrentIndex(), so
    // fillProjects() can select a row without choosing a project. The last test covers a project
    // that was closed while the list was showing.
    connect(m_projectBox, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_open.size() && m_open[index])
            chooseProject(m_open[index]);
    });
    projectRow->addWidget(m_projectLabel);
    projectRow->addStretch(1);
    projectRow->addWidget(m_projectBox);
    layout->addWidget(m_projectRow);

    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("quickCaptureEditor"));
    m_editor->setFixedSize(300, 140);
    m_editor->setFrameShape(QFrame::StyledPanel);
    m_editor->setTabChangesFocus(true);
    m_editor->setPlaceholderText(tr("A thought, a quote, a BibTeX entry…"));
    // The stored draft is set before textChanged is connected; otherwise the handler would run now
    // and use m_message, which does not exist yet.
    m_editor->setPlainText(m_preferences.stringValue(draftKey));
    // The filter sees Return and Escape before the editor does, which would otherwise insert a
    // line break.
    m_editor->installEventFilter(this);
    // A child of the editor and in no layout, so updateControls() places it by hand over the
    // text's top right corner.
    m_clear = new QToolButton(m_editor);
    m_clear->setAutoRaise(true);
    m_clear->setToolTip(tr("Clear the text"));
    m_clear->setAccessibleName(tr("Clear"));
    m_clear->setCursor(Qt::ArrowCursor);
    connect(m_clear, &QToolButton::clicked, this, [this] { m_editor->clear(); });
    layout->addWidget(m_editor);
    // Each edit starts the 400 ms again. Someone typing with shorter pauses causes one write, 400
    // ms after the last change, instead of one for each key.
    m_draftSave->setSingleShot(true);
    m_draftSave->setInterval(400);
    connect(m_draftSave, &QTimer::timeout, this, &QuickCapturePanel::storeDraft);
    // A message describes the text as it was when the action ran, so it goes away with the first
    // edit.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        m_message->hide();
        m_draftSave->start();
        updateControls();
    });

    auto *actions = new QHBoxLayout;
    actions->setSpacing(6);
    m_calendar = captureActionButton(tr("Journal Calendar"), this);
    m_calendar->setToolTip(tr("Open the Journal Calendar in the project window"));
    m_research = captureActionButton(tr("Add Files to Research"), this);
    m_research->setToolTip(tr("Add files to the project's Research folder…"));
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(18);
    m_journal = captureActionButton(tr("Journal"), this);
    m_journal->setObjectName(QStringLiteral("quickCaptureJournal"));
    m_inbox = captureActionButton(tr("Inbox"), this);
    m_inbox->setObjectName(QStringLiteral("quickCaptureInbox"));
    m_references = captureActionButton(tr("Add to References"), this);
    // The element type is spelled out because the list mixes QPushButton and QFrame pointers.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_calendar, m_research, divider, m_journal, m_inbox,
                                                            m_references})
        actions->addWidget(widget);
    layout->addLayout(actions);
    connect(m_calendar, &QPushButton::clicked, this, &QuickCapturePanel::openJournalCalendar);
    connect(m_research, &QPushButton::clicked, this, &QuickCapturePanel::addFilesToResearch);
    connect(m_journal, &QPushButton::clicked, this, [this] { capture(QuickCaptureRules::Destination::journal); });
    connect(m_inbox, &QPushButton::clicked, this, [this] { capture(QuickCaptureRules::Destination::inbox); });
    connect(m_references, &QPushButton::clicked, this, &QuickCapturePanel::addBibTeX);

    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setFixedWidth(300);
    m_message->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption2));
    m_message->hide();
    layout->addWidget(m_message);

    applyColours();
    refresh();
}

// Text typed within the last 400 ms is still unsaved here. The child widgets are alive until this
// body ends, and the preferences, held by reference, must outlive the panel.
QuickCapturePanel::~QuickCapturePanel()
{
    storeDraft();
}

// Stopping the timer first avoids a second, late write of the same text. Unchanged text is not
// written again.
void QuickCapturePanel::storeDraft()
{
    m_draftSave->stop();
    const QString text = m_editor->toPlainText();
    if (m_preferences.stringValue(draftKey) != text)
        m_preferences.setString(draftKey, text);
}

void QuickCapturePanel::refresh()
{
    fillProjects();
    updateControls();
}

// Rebuilds m_open, the pop-up's rows and its selection in one pass; all three keep the order the
// hook returns, because a row's index is used to look up its project.
void QuickCapturePanel::fillProjects()
{
    const QList<ProjectModel *> open = m_hooks.projects ? m_hooks.projects() : QList<ProjectModel *>{};
    m_open.clear();
    for (ProjectModel *model : open)
        m_open.append(model);
    // The chosen project is kept while it is open and two or more are.
    if (open.size() < 2 || !open.contains(m_chosen.data()))
        m_chosen = nullptr;
    // The parent folder's name can tell two projects of the same name apart: for a project at
    // /work/Books/Novel it is "Books".
    QList<QuickCaptureRules::ProjectName> names;
    for (ProjectModel *model : open)
        names.append({model->projectName(), QFileInfo(QFileInfo(model->projectURL()).absolutePath()).fileName()});
    m_projectBox->clear();
    for (const QuickCaptureRules::ProjectName &name : names)
        m_projectBox->addItem(QuickCaptureRules::projectLabel(name, names));
    // Asked only after m_open and m_chosen are up to date, as targetProject() reads both. With no
    // target, index -1 leaves the box without a selection.
    ProjectModel *target = targetProject();
    m_projectBox->setCurrentIndex(target ? int(open.indexOf(target)) : -1);
    m_projectRow->setVisible(!open.isEmpty());
}

// Works out the target on every call instead of storing it, so a project closed since the last
// fill is not returned. The indices passed to targetIndex() count in the filtered list, not in
// m_open: with A, a closed project and C in m_open and C chosen, the filtered list is A, C and the
// chosen index is 1. Returns null when no project is left.
ProjectModel *QuickCapturePanel::targetProject() const
{
    QList<ProjectModel *> open;
    for (const QPointer<ProjectModel> &model : m_open) {
        if (model)
            open.append(model);
    }
    std::optional<int> chosen;
    if (m_chosen && open.contains(m_chosen.data()))
        chosen = int(open.indexOf(m_chosen.data()));
    // A frontmost project that is not in m_open, for instance one opened since the last fill, is
    // ignored until the list is filled again.
    std::optional<int> frontmost;
    if (ProjectModel *front = m_hooks.frontmost ? m_hooks.frontmost() : nullptr; front && open.contains(front))
        frontmost = int(open.indexOf(front));
    const std::optional<int> index = QuickCaptureRules::targetIndex(int(open.size()), chosen, frontmost);
    return index ? open[*index] : nullptr;
}

// fillProjects() may drop the choice at once: it holds only if the model is among the open
// projects and there are at least two of them.
void QuickCapturePanel::chooseProject(ProjectModel *model)
{
    m_chosen = model;
    fillProjects();
    updateControls();
}

QuickCaptureRules::ReturnButton QuickCapturePanel::returnButton() const
{
    return QuickCaptureRules::returnButton(m_editor->toPlainText(), m_preferences.stringValue(destinationKey),
                                           targetProject() != nullptr);
}

// Brings the buttons in line with the text, the target and the last destination. It has to run
// after a change to any of these.
void QuickCapturePanel::updateControls()
{
    const QString text = m_editor->toPlainText();
    const bool blank = QuickCaptureRules::isBlank(text);
    const bool hasTarget = targetProject() != nullptr;
    const bool anyOpen = !m_open.isEmpty();
    const bool bibtex = QuickCaptureRules::looksLikeBibTeX(text);
    m_clear->setVisible(!blank);
    // Measured from the editor's right edge with a 6 pixel gap: in the 300 pixel editor a button
    // 24 wide lands at x = 270.
    m_clear->move(m_editor->width() - m_clear->sizeHint().width() - 6, 6);
    m_calendar->setEnabled(hasTarget);
    m_research->setEnabled(hasTarget);
    // The journal needs a project, while the Inbox button below needs only text, since a note
    // without a project is kept for later.
    m_journal->setEnabled(!blank && hasTarget);
    m_journal->setToolTip(hasTarget ? tr("Add to today's journal entry (created if there isn't one)")
                                    : tr("Open a project to write in its journal"));
    m_inbox->setEnabled(!blank);
    m_inbox->setToolTip(anyOpen ? tr("Add to the project's Inbox document")
                                : tr("Add to the Inbox — kept for the next project you open"));
    m_references->setEnabled(bibtex && hasTarget);
    m_references->setToolTip(
        bibtex ? (hasTarget ? tr("Add these BibTeX entries to the project's References file; keys already there are "
                                 "skipped")
                            : tr("Open a project to add BibTeX to its References"))
               : tr("Paste BibTeX entries to add them to the project's References"));
    // The button Return presses is drawn as the default one.
    const QuickCaptureRules::ReturnButton chosen = returnButton();
    // All three are set on each pass, so the previous default loses its look. Outside a dialog
    // setDefault() does not make Return press the button; eventFilter() does that.
    for (auto [button, kind] : {std::pair{m_journal, QuickCaptureRules::ReturnButton::journal},
                                std::pair{m_inbox, QuickCaptureRules::ReturnButton::inbox},
                                std::pair{m_references, QuickCaptureRules::ReturnButton::references}}) {
        button->setDefault(kind == chosen);
    }
}

// Blank text, or a journal note without a project, returns early and leaves the editor as it is.
// An Inbox note goes ahead with a null target.
void QuickCapturePanel::capture(QuickCaptureRules::Destination destination)
{
    const QString text = m_editor->toPlainText();
    if (QuickCaptureRules::isBlank(text))
        return;
    ProjectModel *target = targetProject();
    if (destination == QuickCaptureRules::Destination::journal && !target)
        return;
    QuickCaptureRules::fileCapture(text, target, destination);
    // Remembered before the editor is cleared, because clearing runs updateControls(), which reads
    // this value to mark the button for the next Return.
    m_preferences.setString(destinationKey, QuickCaptureRules::rawValue(destination));
    // Clearing starts the draft timer through textChanged; storeDraft() stops it and writes the
    // empty draft now.
    m_editor->clear();
    storeDraft();
    emit finished();
}

// Closes the panel only if entries were added. Otherwise the text stays for correction and a
// message explains why.
void QuickCapturePanel::addBibTeX()
{
    ProjectModel *target = targetProject();
    if (!target)
        return;
    const BibliographyAddOutcome outcome = ProjectBibliography::of(*target).addBibTeXEntries(m_editor->toPlainText());
    switch (outcome.kind) {
    case BibliographyAddOutcome::Kind::added:
    case BibliographyAddOutcome::Kind::addedSkipping: {
        // With 3 added and 2 skipped this reads "Added 3, skipped 2 already there"; the singular
        // form is used only when nothing was skipped and the count is 1.
        const QString notice =
            outcome.kind == BibliographyAddOutcome::Kind::added
                ? (outcome.added == 1 ? tr("Added 1 reference") : tr("Added %1 references").arg(outcome.added))
                : tr("Added %1, skipped %2 already there").arg(outcome.added).arg(outcome.skipped.size());
        // Shown by the project, because the panel itself is about to be hidden.
        target->showNotice(notice, QStringLiteral("books.vertical"));
        m_editor->clear();
        storeDraft();
        m_message->hide();
        emit finished();
        return;
    }
    case BibliographyAddOutcome::Kind::allPresent:
        m_message->setText(tr("Already in References: %1").arg(outcome.skipped.join(QStringLiteral(", "))));
        break;
    case BibliographyAddOutcome::Kind::unreadable:
        m_message->setText(tr("That BibTeX couldn't be read — check its braces and commas."));
        break;
    }
    // Only the two outcomes that added nothing get here; the message stays until the next edit.
    m_message->show();
}

// Brings up the project's window first, then its journal. The other right-hand panels are closed
// only if the journal reads as shown afterwards. The capture panel does not emit finished() here,
// and the draft is untouched.
void QuickCapturePanel::openJournalCalendar()
{
    ProjectModel *target = targetProject();
    if (!target)
        return;
    if (m_hooks.raise)
        m_hooks.raise(*target);
    target->setShowJournal(true);
    if (target->showJournal())
        target->closeOtherRightPanels(RightPanel::journal);
}

void QuickCapturePanel::addFilesToResearch()
{
    // A guarded pointer, since the file dialog runs its own event loop and the project can be
    // closed meanwhile. It is tested again after the choice, together with the empty list that a
    // cancelled dialog returns.
    QPointer<ProjectModel> target = targetProject();
    if (!target)
        return;
    const QString title = tr("Add to Research");
    const QString message = tr("Choose files to copy into “%1” ▸ Research.").arg(target->projectName());
    // The dialog has only a caption to put text in, so title and message are joined there; the
    // hook receives them separately.
    const QStringList files = m_hooks.chooseFiles
                                  ? m_hooks.chooseFiles(title, message)
                                  : QFileDialog::getOpenFileNames(this, title + QStringLiteral(" — ") + message);
    if (files.isEmpty() || !target)
        return;
    ResearchImport::importResearchFiles(*target, files, std::nullopt);
}

bool QuickCapturePanel::eventFilter(QObject *watched, QEvent *event)
{
    // Return files the text where the panel's default button sends it;
    // Shift-Return breaks the line.
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        // Only Shift is excluded, so Return with Ctrl also files the note, as does Enter on the
        // keypad.
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & Qt::ShiftModifier)) {
            // The enabled state stands in for the preconditions. BibTeX with no project open leads
            // to the disabled references button, so nothing happens and the text does not slip
            // into the Inbox.
            switch (returnButton()) {
            case QuickCaptureRules::ReturnButton::references:
                if (m_references->isEnabled())
                    addBibTeX();
                break;
            case QuickCaptureRules::ReturnButton::journal:
                if (m_journal->isEnabled())
                    capture(QuickCaptureRules::Destination::journal);
                break;
            case QuickCaptureRules::ReturnButton::inbox:
                if (m_inbox->isEnabled())
                    capture(QuickCaptureRules::Destination::inbox);
                break;
            }
            // Consumed even when the button was disabled, so Return in a blank note does not add a
            // line.
            return true;
        }
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            storeDraft();
            emit finished();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Catches Escape when the focus is on another widget of the panel; in the editor, eventFilter()
// takes it first.
void QuickCapturePanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        storeDraft();
        emit finished();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Covers hiding by the host, such as a click on the tray icon, where neither Escape nor a capture
// has stored the draft.
void QuickCapturePanel::hideEvent(QHideEvent *event)
{
    storeDraft();
    QWidget::hideEvent(event);
}

// The icons are drawn in colours taken from the palette, so a change of theme means drawing them
// again.
void QuickCapturePanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

void QuickCapturePanel::applyColours()
{
    const QPalette &colours = palette();
    const QColor secondary = PanelStyle::secondary(colours);
    const QColor text = colours.color(QPalette::ButtonText);
    PanelStyle::setForeground(m_projectLabel, secondary);
    m_quit->setIcon(PanelStyle::symbol(QStringLiteral("power"), secondary, 15));
    // The sheet stays light in the dark theme.
    m_clear->setIcon(PanelStyle::symbol(QStringLiteral("xmark.circle.fill"), QColor(0, 0, 0, 120), 14));
    m_calendar->setIcon(PanelStyle::symbol(QStringLiteral("calendar"), text, 18));
    m_research->setIcon(PanelStyle::symbol(QStringLiteral("paperclip"), text, 18));
    m_journal->setIcon(PanelStyle::symbol(QStringLiteral("book.closed"), text, 18));
    m_inbox->setIcon(PanelStyle::symbol(QStringLiteral("tray.and.arrow.down"), text, 18));
    m_references->setIcon(PanelStyle::symbol(QStringLiteral("books.vertical"), text, 18));
    PanelStyle::setForeground(m_message, PanelStyle::orange(colours));
    // The note is written on a light, faintly yellow sheet in both themes.
    QPalette sheet = m_editor->palette();
    QColor paper(255, 255, 255);
    const QColor yellow(255, 204, 0);
    // Mixes nine parts white with one part yellow, channel by channel: green is 255 × 0.9 + 204 ×
    // 0.1 = 249.9 and blue is 229.5, giving roughly (255, 250, 230).
    paper = QColor::fromRgbF(paper.redF() * 0.9 + yellow.redF() * 0.1, paper.greenF() * 0.9 + yellow.greenF() * 0.1,
                             paper.blueF() * 0.9 + yellow.blueF() * 0.1);
    // Text and placeholder colours are fixed along with the paper; a dark theme's light text would
    // be hard to read on it.
    sheet.setColor(QPalette::Base, paper);
    sheet.setColor(QPalette::Text, QColor(0x1d, 0x1d, 0x1f));
    sheet.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 100));
    m_editor->setPalette(sheet);
}

} // namespace velto
