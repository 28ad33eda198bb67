/*
 * Runs a pane beside the editor that shows one project item's file: a PDF in a reading view,
 * another file in a preview, or a note that the file is missing or can't be opened. refresh()
 * looks the item up in the model, matches its citation key and has loadDocument() open or drop the
 * PDF session; updateControls() then picks the stack page and the header tools from the file's
 * state, the selection and the target document. Signals from the session, the view, the model, the
 * bibliography and the file watcher lead back into these methods. Quotes and citations go out
 * through the notification bus, while highlights and notes are written through the session and
 * saved at once. The view borrows the session the pane owns, so it is detached before the session
 * is replaced or destroyed.
 */
#include "app/reading/view/ReadingPane.h"

#include "app/reading/research/MissingFileNote.h"

#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/core/PreferenceDefaults.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/pdf/reader/PdfDocumentSession.h"
#include "app/reading/rules/QuoteText.h"
#include "app/reading/rules/ReadingPosition.h"
#include "app/reading/rules/ReferenceMatch.h"
#include "app/reading/view/FilePreview.h"
#include "app/reading/view/PdfReadingView.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

QToolButton *toolButton(QWidget *parent, const QString &help)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolTip(help);
    // A click leaves the keyboard focus where it was, so the search field or the page view goes on
    // receiving keys.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(15, 15));
    return button;
}

// The frame closes on a click outside it, as a Qt popup does, and deletes itself on closing. A new
// one is therefore built for each opening, and what is connected with the popup as context ends
// with it.
QFrame *popupFrame(QWidget *owner)
{
    auto *frame = new QFrame(owner, Qt::Popup);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

void showBelow(QWidget *popup, QWidget *anchor)
{
    // The size has to be settled first, because the popup's width goes into the centring. With an
    // anchor 24 wide and a popup 320 wide, x is 12 - 160 = -148, so the popup starts 148 pixels
    // left of the button and their middles meet.
    popup->adjustSize();
    QPoint at = anchor->mapToGlobal(QPoint(anchor->width() / 2 - popup->width() / 2, anchor->height() + 2));
    popup->move(at);
    popup->show();
}

// The note composer's text field: Return adds the note, Shift-Return
// breaks the line.
class NoteTextEdit final : public QPlainTextEdit {
public:
    // Called for Return in place of the line break. While it is empty, Return falls through to the
    // base class and breaks the line as usual.
    std::function<void()> submit;
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Key_Enter is the key on the number pad; it counts as Return here.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && !(event->modifiers() & Qt::ShiftModifier) && submit) {
            submit();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

// One row of the notes list: a click anywhere but its trash button jumps.
class NoteRowWidget final : public QWidget {
public:
    // Runs on the press, not the release. The labels in the row let the press through to it, while
    // the trash button takes its own, so removing a note does not also jump to it.
    std::function<void()> clicked;
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && clicked)
            clicked();
    }
};

} // namespace

// The order matters. The stack's pages exist before applyColours(), which colours the cannot-open
// label, and refresh() comes last because it fills the header, the watcher and the stack. The
// session is still null until refresh(), which the methods called earlier allow for.
ReadingPane::ReadingPane(ProjectModel &model, const QUuid &item, Options options, QWidget *parent)
    : QWidget(parent), m_model(model), m_item(item), m_target(options.targetDocument),
      m_close(std::move(options.close)), m_header(new QWidget(this)), m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("readingPane"));
    setMinimumWidth(320);
    m_header->setAutoFillBackground(true);
    buildHeader(m_header);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    m_pdf = new PdfReadingView(m_stack);
    m_cannotOpen = new QLabel(m_stack);
    m_preview = new FilePreview(m_stack);
    m_missing = new MissingFileNote(model, item, m_stack);
    m_cannotOpen->setAlignment(Qt::AlignCenter);
    m_cannotOpen->setWordWrap(true);
    // Found again (relinked, or back from the cloud drive): opened anew.
    connect(m_missing, &MissingFileNote::recheckRequested, this, &ReadingPane::refresh);
    // Moved or deleted on disk while shown: the missing state at once.
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        // Read before the refresh and sent after it, so whoever hears fileMissing() finds the pane
        // already in its missing state. A change that leaves the file in place only refreshes.
        const bool gone = !QFileInfo::exists(path);
        refresh();
        if (gone)
            emit fileMissing();
    });
    m_stack->addWidget(m_pdf);
    m_stack->addWidget(m_cannotOpen);
    m_stack->addWidget(m_preview);
    m_stack->addWidget(m_missing);
    m_preview->setOpenExternally([this](const QString &path) {
        if (m_model.services().openLocalPath)
            m_model.services().openLocalPath(path);
    });
    // The view's report goes through the pane's own slot, which caches it for the buttons.
    connect(m_pdf, &PdfReadingView::selectionChanged, this, &ReadingPane::selectionChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(divider);
    layout->addWidget(m_stack, 1);

    // The file may move (its link is repaired, it is renamed) and the
    // bibliography may be read again: both are followed.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root")
            refresh();
    });
    connect(&ProjectBibliography::of(model), &ProjectBibliography::indexChanged, this,
            &ReadingPane::updateCitationKey);
    // The pane answers its own signal, so a failed quote is explained in one place. An empty
    // message gets the general advice instead.
    connect(this, &ReadingPane::quoteFailed, this, [this](const QString &message) {
        QMessageBox box(QMessageBox::Warning, tr("Couldn’t Quote This Selection"),
                        message.isEmpty() ? tr("Select text in the preview and try again.") : message,
                        QMessageBox::Ok, this);
        box.exec();
    });
    applyColours();
    refresh();
}

ReadingPane::~ReadingPane()
{
    // Members are destroyed before the child widgets, so the session would go while the view is
    // still alive. Detaching here lets the view finish with it first.
    m_pdf->setSession(nullptr);
}

// Builds the tools once; updateControls() later shows and enables them. The view does not exist
// yet at this point, and the handlers that use it run only after the constructor has made it.
void ReadingPane::buildHeader(QWidget *header)
{
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);
    m_icon = new QLabel(header);
    m_title = new QLabel(header);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setMinimumWidth(40);
    // The title's own width is ignored, so a long title is cut short instead of forcing the pane
    // wider; the minimum of 40 keeps a little of it in sight.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_key = new QLabel(header);
    m_key->setToolTip(tr("Citation key matched from the bibliography by title"));
    row->addWidget(m_icon);
    row->addWidget(m_title, 1);
    row->addWidget(m_key);
    row->addStretch(0);

    m_findBar = new QWidget(header);
    auto *find = new QHBoxLayout(m_findBar);
    find->setContentsMargins(0, 0, 0, 0);
    find->setSpacing(2);
    m_findIcon = new QLabel(m_findBar);
    m_find = new QLineEdit(m_findBar);
    m_find->setPlaceholderText(tr("Find in PDF"));
    m_find->setFrame(false);
    m_find->setFixedWidth(110);
    m_counter = new QLabel(m_findBar);
    m_previous = toolButton(m_findBar, tr("Previous match"));
    m_next = toolButton(m_findBar, tr("Next match"));
    find->addWidget(m_findIcon);
    find->addWidget(m_find);
    find->addWidget(m_counter);
    find->addWidget(m_previous);
    find->addWidget(m_next);
    row->addWidget(m_findBar);
    // New search text starts again from the first match and asks for it to be revealed when it
    // arrives. The old marks are taken away at once, since they belong to the former text. Without
    // a session the text only affects the counter.
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_matchIndex = 0;
        m_revealPending = true;
        if (m_session)
            m_session->setSearchText(text);
        m_pdf->setMatches({}, -1);
        updateCounter();
    });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { stepMatch(+1); });
    connect(m_previous, &QToolButton::clicked, this, [this] { stepMatch(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { stepMatch(+1); });

    auto *divider = new QFrame(header);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setFixedHeight(14);
    m_toolsDivider = divider;
    row->addWidget(divider);

    m_highlight = toolButton(
        header, tr("Highlight the selected passage in the PDF (select a highlighted passage and click again to remove "
                   "it). Saved into the PDF file itself, so it shows in other PDF readers too."));
    m_note = toolButton(header, tr("Attach a note to the selected passage — saved in the PDF as a comment, readable "
                                   "in other PDF readers"));
    m_notes = toolButton(header, tr("Your notes and highlights in this PDF"));
    m_quote = new QPushButton(tr("Quote"), header);
    m_quote->setToolTip(tr("Insert the selected passage into the document as a block quote with its citation and page"));
    m_cite = new QToolButton(header);
    m_cite->setText(tr("Cite"));
    m_cite->setAutoRaise(true);
    m_cite->setPopupMode(QToolButton::InstantPopup);
    m_cite->setToolTip(tr("Insert a citation at the caret — the matched reference, or pick one (with the page, if a "
                          "passage is selected)"));
    m_citeMenu = new QMenu(m_cite);
    m_cite->setMenu(m_citeMenu);
    // The menu is filled each time it opens, so it follows the current bibliography and matched
    // key without being told of changes.
    connect(m_citeMenu, &QMenu::aboutToShow, this, [this] { fillCiteMenu(*m_citeMenu); });
    m_previewQuote = new QPushButton(tr("Quote"), header);
    m_previewQuote->setToolTip(tr("Select text in the Office preview, then insert it as a block quote with its "
                                  "matched citation"));
    m_closeButton = toolButton(header, tr("Close the reading pane"));
    for (QPushButton *button : {m_quote, m_previewQuote}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    row->addWidget(m_highlight);
    row->addWidget(m_note);
    row->addWidget(m_notes);
    row->addWidget(m_quote);
    row->addWidget(m_cite);
    row->addWidget(m_previewQuote);
    row->addWidget(m_closeButton);
    connect(m_highlight, &QToolButton::clicked, this, &ReadingPane::toggleHighlight);
    connect(m_note, &QToolButton::clicked, this, &ReadingPane::openNoteComposer);
    connect(m_notes, &QToolButton::clicked, this, &ReadingPane::openNotesList);
    connect(m_quote, &QPushButton::clicked, this, &ReadingPane::quoteSelection);
    connect(m_previewQuote, &QPushButton::clicked, this, &ReadingPane::quoteFromPreview);
    connect(m_closeButton, &QToolButton::clicked, this, &ReadingPane::closePane);
}

// The icons are pictures drawn in a fixed colour and do not follow the palette, so they are made
// again here for a new palette or font. The counter chooses its font and colour by its state,
// which is why updateCounter() ends the work.
void ReadingPane::applyColours()
{
    const QPalette &colours = palette();
    QPalette bar = m_header->palette();
    bar.setColor(QPalette::Window, PanelStyle::editorBar(colours));
    m_header->setPalette(bar);
    const QColor secondary = PanelStyle::secondary(colours);
    m_icon->setPixmap(PanelStyle::symbolPixmap(QStringLiteral("book.pages"), secondary, 13, devicePixelRatioF()));
    QFont title = PanelStyle::font(font(), PanelStyle::TextStyle::caption);
    title.setWeight(QFont::Medium);
    m_title->setFont(title);
    m_key->setFont(PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption));
    PanelStyle::setForeground(m_key, secondary);
    m_findIcon->setPixmap(PanelStyle::symbolPixmap(QStringLiteral("magnifyingglass"), secondary, 12, devicePixelRatioF()));
    m_previous->setIcon(PanelStyle::symbol(QStringLiteral("chevron.up"), secondary));
    m_next->setIcon(PanelStyle::symbol(QStringLiteral("chevron.down"), secondary));
    const QColor primary = colours.color(QPalette::WindowText);
    m_highlight->setIcon(PanelStyle::symbol(QStringLiteral("highlighter"), primary));
    m_note->setIcon(PanelStyle::symbol(QStringLiteral("note.text.badge.plus"), primary));
    m_notes->setIcon(PanelStyle::symbol(QStringLiteral("list.bullet.rectangle"), primary));
    m_closeButton->setIcon(PanelStyle::symbol(QStringLiteral("xmark.circle.fill"), secondary));
    PanelStyle::setForeground(m_cannotOpen, secondary);
    updateCounter();
}

void ReadingPane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        applyColours();
}

// The page in the stack is itself the state; no second copy of it is kept that could disagree.
ReadingPane::Content ReadingPane::content() const
{
    const QWidget *shown = m_stack->currentWidget();
    if (shown == m_pdf)
        return Content::pdf;
    if (shown == m_cannotOpen)
        return Content::cannotOpen;
    if (shown == m_preview)
        return Content::preview;
    return Content::missing;
}

void ReadingPane::setTargetDocument(const std::optional<QUuid> &document)
{
    if (document == m_target)
        return;
    // The target decides only whether quoting and citing are possible. The document, the reading
    // position and the selection stay as they are.
    m_target = document;
    updateControls();
}

// Can be called again for the same file: loadDocument() keeps the open session when the path has
// not changed, so a change of title or key does not throw the reader back. An item no longer in
// the model gives an empty title and path, and so the missing state.
void ReadingPane::refresh()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    m_title->setText(item ? item->title : QString());
    m_title->setToolTip(item ? item->title : QString());
    updateCitationKey();
    loadDocument();
}

// The key is kept because quoting and the Cite menu use it later. With no item or no match it is
// nullopt, and the label is hidden.
void ReadingPane::updateCitationKey()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    m_citationKey = item ? ReferenceMatch::matchCitationKey(item->title, item->fileName,
                                                            ProjectBibliography::of(m_model).entries())
                         : std::nullopt;
    m_key->setText(m_citationKey ? u'@' + *m_citationKey : QString());
    m_key->setVisible(m_citationKey.has_value());
}

// Opens the item's PDF in a new session, or lets the old session go when the item has no PDF on
// disk. It ends in updateControls(), which decides what is seen.
void ReadingPane::loadDocument()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    const QString path = item ? m_model.fileURL(*item) : QString();
    // A PDF that is not on disk is missing, not unreadable: nothing opens.
    const bool pdf = !path.isEmpty() && QuoteText::isPdf(path) && QFileInfo::exists(path);
    // The watch is set anew on every call, even for the same path. Qt stops watching a file that
    // was deleted or renamed, so one replaced in place would otherwise go unnoticed the next time.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!path.isEmpty() && QFileInfo::exists(path))
        m_watcher->addPath(path);
    if (pdf) {
        // The same PDF is already open: its session, search and selection are kept.
        if (path == m_documentPath && m_session) {
            updateControls();
            return;
        }
        m_documentPath = path;
        // The selection and the match index belonged to the former document. They are reset before
        // the new session can send anything.
        m_hasSelection = false;
        m_matchIndex = 0;
        // The view lets go of the old session before the assignment below destroys it. The new one
        // is handed over after its signals are connected.
        m_pdf->setSession(nullptr);
        m_session = std::make_unique<PdfDocumentSession>(path);
        connect(m_session.get(), &PdfDocumentSession::stateChanged, this, [this] { updateControls(); });
        connect(m_session.get(), &PdfDocumentSession::matchesChanged, this, [this] {
            updateCounter();
            showCurrentMatch();
        });
        // A match can be known before the text of its page, and without that text it can't be
        // placed exactly. When the page's text comes in and the match is still waiting to be
        // revealed, it is shown again; other pages are ignored.
        connect(m_session.get(), &PdfDocumentSession::pageTextChanged, this, [this](int page) {
            const auto &matches = m_session->matches();
            if (m_revealPending && m_matchIndex < matches.size() && matches[m_matchIndex].page == page)
                showCurrentMatch();
        });
        // The position is kept under the item's id, not its path, so it survives a rename or a
        // repaired link.
        m_pdf->setSession(m_session.get(), &m_model.preferences(), ReadingPositions::key(m_item));
        {
            // Emptied without textChanged, whose handler would start a search in the new session
            // and ask for a reveal.
            const QSignalBlocker quiet(m_find);
            m_find->clear();
        }
        m_cannotOpen->setText(tr("Couldn't open %1.").arg(QFileInfo(path).fileName()));
    } else {
        // Forgetting the path means a file that vanishes and comes back to the same place is
        // opened anew instead of being taken for the one already open.
        m_documentPath.clear();
        m_pdf->setSession(nullptr);
        m_session.reset();
        if (!path.isEmpty() && QFileInfo::exists(path))
            m_preview->setFile(path);
    }
    updateControls();
}

// Works out the visible page and the tools from the present state, asking the disk again but
// opening nothing. It must run after a change to the session's state, the selection or the target.
void ReadingPane::updateControls()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    const QString path = item ? m_model.fileURL(*item) : QString();
    // A file gone from its place shows the way to find it again, and none
    // of the tools that would act on it.
    const bool present = !path.isEmpty() && QFileInfo::exists(path);
    const bool pdf = present && QuoteText::isPdf(path);
    // Other files are previewed too, but only these Office types get the preview's Quote button.
    const bool office = present && !pdf
        && QuoteText::officeDocumentExtensions().contains(QuoteText::extensionOf(path));
    // A session that is still loading stays with the reading view; only a failed one brings up the
    // message.
    if (pdf && m_session && m_session->state() == PdfDocumentSession::State::failed)
        m_stack->setCurrentWidget(m_cannotOpen);
    else if (pdf)
        m_stack->setCurrentWidget(m_pdf);
    else if (present)
        m_stack->setCurrentWidget(m_preview);
    else
        m_stack->setCurrentWidget(m_missing);
    for (QWidget *control : {static_cast<QWidget *>(m_findBar), m_toolsDivider, static_cast<QWidget *>(m_highlight),
                             static_cast<QWidget *>(m_note), static_cast<QWidget *>(m_notes),
                             static_cast<QWidget *>(m_quote), static_cast<QWidget *>(m_cite)})
        control->setVisible(pdf);
    m_previewQuote->setVisible(office);
    // Highlights and notes need a passage, a citation needs a target, and a PDF quote needs both.
    // With a passage selected but no target, Highlight and Note can be used while Quote and Cite
    // can't.
    m_highlight->setEnabled(m_hasSelection);
    m_note->setEnabled(m_hasSelection);
    m_quote->setEnabled(m_hasSelection && m_target.has_value());
    m_cite->setEnabled(m_target.has_value());
    m_previewQuote->setEnabled(m_target.has_value());
    updateCounter();
}

void ReadingPane::updateCounter()
{
    const qsizetype count = m_session ? m_session->matches().size() : 0;
    const bool searching = m_session && m_session->isSearching();
    m_previous->setEnabled(count > 0);
    m_next->setEnabled(count > 0);
    QFont small = PanelStyle::monospaced(font(), PanelStyle::TextStyle::caption2);
    m_counter->setFont(small);
    if (count > 0) {
        // The index counts from 0 and the display from 1. The index may lie past the end when a
        // new result is shorter, so it is held to the last match: index 4 of 3 matches gives
        // min(4, 2) + 1, shown as 3/3.
        m_counter->setText(QString::number(std::min<qsizetype>(m_matchIndex, count - 1) + 1) + u'/'
                           + QString::number(count));
        PanelStyle::setForeground(m_counter, PanelStyle::secondary(palette()));
    } else if (!m_find->text().isEmpty()) {
        // No match yet: the dots stand while the search is running, 0/0 once it has ended.
        m_counter->setText(searching ? QStringLiteral("…") : QStringLiteral("0/0"));
        PanelStyle::setForeground(m_counter, PanelStyle::tertiary(palette()));
    } else {
        m_counter->clear();
    }
    m_counter->setVisible(!m_counter->text().isEmpty());
}

void ReadingPane::stepMatch(int delta)
{
    const qsizetype count = m_session ? m_session->matches().size() : 0;
    if (count == 0)
        return;
    // Adding the count before the remainder keeps the sum from going negative on a step back. With
    // 5 matches, going back from index 0 gives (0 - 1 + 5) % 5 = 4, the last one; going on from 4
    // gives 10 % 5 = 0.
    m_matchIndex = int((m_matchIndex + delta + count) % count);
    m_revealPending = true;
    showCurrentMatch();
    updateCounter();
}

// Marks the matches and, while a reveal is pending, selects the current one and scrolls to it.
// Once the reveal is done, later results update the marks without moving a reader who has scrolled
// on.
void ReadingPane::showCurrentMatch()
{
    if (!m_session)
        return;
    const QList<PdfReaderClient::Hit> &matches = m_session->matches();
    // Covers an empty result as well as an index past the end: the matches are marked with none of
    // them current.
    if (m_matchIndex >= matches.size()) {
        m_pdf->setMatches(matches, -1);
        return;
    }
    m_pdf->setMatches(matches, m_matchIndex);
    const PdfReaderClient::Hit &current = matches[m_matchIndex];
    if (m_revealPending) {
        // The end lies one past the last character: a match at index 12 of length 5 is selected
        // from 12 to 17. As this is an ordinary selection, the match can be highlighted or quoted
        // straight away.
        m_pdf->setSelection(PdfTextSelection{{current.page, current.index},
                                             {current.page, current.index + current.length}});
        m_pdf->revealMatch(current);
        // Shown for good once its page's text is there to place it.
        if (m_session->pageText(current.page))
            m_revealPending = false;
    }
}

void ReadingPane::selectionChanged(bool hasSelection)
{
    m_hasSelection = hasSelection;
    updateControls();
}

std::optional<QString> ReadingPane::selectedPassageText() const
{
    if (!m_pdf->hasSelection())
        return std::nullopt;
    return QuoteText::passageLine(m_pdf->selectedText());
}

// Gives no page until the session is ready, so a quote or citation made earlier goes in without
// one.
std::optional<int> ReadingPane::selectedPassagePage() const
{
    if (!m_pdf->selection() || !m_session || m_session->state() != PdfDocumentSession::State::ready)
        return std::nullopt;
    return PdfSelections::firstPage(*m_pdf->selection());
}

// Does nothing without a target. The id is sent without braces and in upper case, whereas QUuid
// writes lower case, so a receiver comparing it as text needs the same form.
void ReadingPane::insertIntoEditor(const QString &text)
{
    if (!m_target)
        return;
    // Into this window's document only: a copy of the project open in
    // another window has the same document ids.
    NotificationBus::instance().postFor(
        &m_model, NotificationBus::Name::InsertText,
        QVariantMap{{QStringLiteral("text"), text},
                    {QStringLiteral("docID"), m_target->toString(QUuid::WithoutBraces).toUpper()}});
}

void ReadingPane::toggleHighlight()
{
    if (!m_session || !m_pdf->selection())
        return;
    // Taken before the selection is cleared below, as the lines come from it.
    const QList<SelectionLine> lines = m_pdf->selectedLines();
    const HighlightRules::Toggle toggle = HighlightRules::toggle(lines, m_session->highlights());
    // Removal goes first: when the rules name highlights to remove, nothing is added in the same
    // click.
    if (!toggle.remove.isEmpty())
        m_session->removeHighlights(toggle.remove);
    else if (!toggle.add.isEmpty())
        m_session->addHighlights(toggle.add, QString(), QString(), QString());
    m_pdf->clearSelection();
    m_hasSelection = false;
    m_session->saveAnnotations();
    updateControls();
}

void ReadingPane::quoteSelection()
{
    const std::optional<QString> passage = selectedPassageText();
    if (!passage || !m_target)
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    insertIntoEditor(QuoteText::pdfQuote({*passage, selectedPassagePage()}, m_citationKey,
                                         item ? item->title : QString()));
}

void ReadingPane::quoteFromPreview()
{
    if (!m_target)
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(m_item);
    // The selection is read from the preview itself; the clipboard is left
    // alone.
    const std::optional<QString> quote =
        QuoteText::previewQuote(m_preview->selectedText(), m_citationKey, item ? item->title : QString());
    // Nothing usable was selected in the preview, so the reason is reported and the document is
    // left untouched.
    if (!quote) {
        emit quoteFailed(tr("The preview has no selected text. Select a passage in the preview first. If this file's "
                            "preview doesn't show its text, open it in its Office app to copy the passage."));
        return;
    }
    insertIntoEditor(*quote);
}

void ReadingPane::cite(const QString &key)
{
    if (!m_target)
        return;
    // The page goes with the citation only when a passage is selected; otherwise the key stands
    // alone.
    const std::optional<int> page = selectedPassageText() ? selectedPassagePage() : std::nullopt;
    insertIntoEditor(QuoteText::citation(key, page));
}

void ReadingPane::fillCiteMenu(QMenu &menu)
{
    menu.clear();
    if (m_citationKey) {
        const QString key = *m_citationKey;
        connect(menu.addAction(tr("Cite %1").arg(key)), &QAction::triggered, this, [this, key] { cite(key); });
        menu.addSeparator();
    }
    const QList<BibEntry> &entries = ProjectBibliography::of(m_model).entries();
    if (entries.isEmpty()) {
        menu.addAction(tr("No references yet — add a .bib file to the project"))->setEnabled(false);
        return;
    }
    menu.addSection(m_citationKey ? tr("Or choose another") : tr("Choose a reference"));
    for (const BibEntry &entry : entries) {
        QString label = QuoteText::referenceLabel(entry);
        // A single & in a menu text marks a shortcut letter and is not drawn. Doubled, "Smith &
        // Jones" becomes "Smith && Jones" and is shown with its &.
        label.replace(u'&', QStringLiteral("&&"));
        // The action keeps its own copy, because it is triggered long after this loop has ended.
        // The matched reference appears here again, besides its entry at the top.
        const QString key = entry.key;
        connect(menu.addAction(label), &QAction::triggered, this, [this, key] { cite(key); });
    }
}

void ReadingPane::addNote(const QString &text)
{
    const QString note = text.trimmed();
    // Blank text ends here with the composer still open. This check matters for Return, which
    // reaches this method even while the Add Note button is disabled.
    if (note.isEmpty() || !m_session || !m_pdf->selection())
        return;
    const QString author =
        m_model.preferences().stringValue(QString::fromLatin1(PreferenceDefaults::Keys::collaboratorName)).trimmed();
    // The lines must be read from the selection before it is cleared. A plain highlight goes the
    // same way with an empty note and author.
    m_session->addHighlights(HighlightRules::annotatable(m_pdf->selectedLines()), note, author, QString());
    if (m_popup)
        m_popup->close();
    m_pdf->clearSelection();
    m_hasSelection = false;
    m_session->saveAnnotations();
    updateControls();
}

QList<NoteRow> ReadingPane::noteRows() const
{
    return m_session ? HighlightRules::rows(m_session->highlights()) : QList<NoteRow>{};
}

// Looks the row's highlight up by id in the present list, since the row was made when the notes
// list was filled. If it has gone meanwhile, the view stays put and the popup still closes.
void ReadingPane::goToNoteRow(const NoteRow &row)
{
    if (!m_session)
        return;
    for (const PdfHighlight &highlight : m_session->highlights()) {
        if (highlight.id == row.annotation) {
            // A little above the passage.
            m_pdf->goTo(highlight.page, QPointF(highlight.bounds.left(), highlight.bounds.top() - 40));
            break;
        }
    }
    if (m_popup)
        m_popup->close();
}

// Leaves the notes list open: the session's highlightsChanged signal fills it again without the
// row.
void ReadingPane::removeNoteRow(const NoteRow &row)
{
    if (!m_session)
        return;
    m_session->removeHighlights(HighlightRules::removedBy(row, m_session->highlights()));
    m_session->saveAnnotations();
}

// The owner's callback decides how the pane closes. Without one, the pane is taken to be the
// model's split and that is cleared.
void ReadingPane::closePane()
{
    if (m_close)
        m_close();
    else
        m_model.setSplitDocID(std::nullopt);
}

void ReadingPane::openNoteComposer()
{
    if (!m_hasSelection)
        return;
    QFrame *popup = popupFrame(this);
    popup->setObjectName(QStringLiteral("noteComposer"));
    auto *column = new QVBoxLayout(popup);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto *heading = new QLabel(QuoteText::noteHeading(selectedPassageText()), popup);
    heading->setWordWrap(true);
    heading->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    heading->setMaximumWidth(280);
    // Room for two lines of the passage, however long it is: with a line spacing of 15 that is 15
    // * 2 + 2 = 32 pixels.
    heading->setMaximumHeight(heading->fontMetrics().lineSpacing() * 2 + 2);
    PanelStyle::setForeground(heading, PanelStyle::secondary(palette()));
    auto *text = new NoteTextEdit(popup);
    text->setFixedSize(280, 90);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(tr("Cancel"), popup);
    auto *add = new QPushButton(tr("Add Note"), popup);
    add->setDefault(true);
    add->setEnabled(false);
    buttons->addWidget(cancel);
    buttons->addWidget(add);
    column->addWidget(heading);
    column->addWidget(text);
    column->addLayout(buttons);
    connect(text, &QPlainTextEdit::textChanged, add,
            [add, text] { add->setEnabled(!text->toPlainText().trimmed().isEmpty()); });
    connect(cancel, &QPushButton::clicked, popup, &QWidget::close);
    // The button and the Return key share this, so both go through addNote(), which trims the text
    // and closes the popup when it succeeds.
    const auto submit = [this, text] { addNote(text->toPlainText()); };
    connect(add, &QPushButton::clicked, this, submit);
    text->submit = submit;
    m_popup = popup;
    showBelow(popup, m_note);
    text->setFocus();
}

void ReadingPane::openNotesList()
{
    QFrame *popup = popupFrame(this);
    popup->setObjectName(QStringLiteral("notesList"));
    auto *outer = new QVBoxLayout(popup);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *scroll = new QScrollArea(popup);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    QPointer<QFrame> guard(popup);
    // Builds the whole list anew from the current highlights. It runs once now and again on each
    // change, after this method has returned, so the pointers are captured by value. Handing the
    // new list to the scroll area deletes the former one with its rows.
    const auto fill = [this, scroll, popup] {
        const QList<NoteRow> rows = noteRows();
        auto *list = new QWidget;
        auto *column = new QVBoxLayout(list);
        column->setContentsMargins(6, 6, 6, 6);
        column->setSpacing(0);
        if (rows.isEmpty()) {
            auto *empty = new QLabel(tr("No notes or highlights yet.\nSelect a passage, then use the highlighter or "
                                        "the note button."),
                                     list);
            empty->setAlignment(Qt::AlignCenter);
            empty->setContentsMargins(20, 20, 20, 20);
            empty->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
            PanelStyle::setForeground(empty, PanelStyle::secondary(palette()));
            column->addWidget(empty);
            scroll->setWidget(list);
            // As tall as the message needs but at least 320 wide, the width of a filled list: a
            // hint of 250 by 90 becomes 320 by 90.
            popup->setFixedSize(empty->sizeHint().expandedTo(QSize(320, 0)));
            return;
        }
        for (const NoteRow &row : rows) {
            auto *line = new NoteRowWidget(list);
            line->setCursor(Qt::PointingHandCursor);
            auto *items = new QHBoxLayout(line);
            items->setContentsMargins(6, 6, 6, 6);
            items->setSpacing(8);
            auto *icon = new QLabel(line);
            icon->setPixmap(PanelStyle::symbolPixmap(row.isNote ? QStringLiteral("note.text") : QStringLiteral("highlighter"),
                                                     row.isNote ? PanelStyle::orange(palette()) : PanelStyle::yellow(palette()),
                                                     13, devicePixelRatioF()));
            icon->setAlignment(Qt::AlignTop);
            auto *texts = new QVBoxLayout;
            texts->setSpacing(2);
            auto *body = new QLabel(row.text.isEmpty() ? tr("Highlight") : row.text, line);
            // Note text is shown as typed; something like <b> in it is not taken for formatting.
            body->setTextFormat(Qt::PlainText);
            body->setWordWrap(true);
            body->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::callout));
            // A long note is cut after three lines: a line spacing of 16 allows 16 * 3 + 2 = 50
            // pixels.
            body->setMaximumHeight(body->fontMetrics().lineSpacing() * 3 + 2);
            auto *page = new QLabel(tr("p. %1").arg(row.page), line);
            page->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption2));
            PanelStyle::setForeground(page, PanelStyle::tertiary(palette()));
            texts->addWidget(body);
            texts->addWidget(page);
            auto *trash = toolButton(line, tr("Remove"));
            trash->setIcon(PanelStyle::symbol(QStringLiteral("trash"), PanelStyle::secondary(palette())));
            items->addWidget(icon, 0, Qt::AlignTop);
            items->addLayout(texts, 1);
            items->addWidget(trash, 0, Qt::AlignVCenter);
            line->clicked = [this, row] { goToNoteRow(row); };
            connect(trash, &QToolButton::clicked, this, [this, row] { removeNoteRow(row); });
            column->addWidget(line);
        }
        column->addStretch(1);
        scroll->setWidget(list);
        popup->setFixedSize(320, HighlightRules::listHeight(rows.size()));
    };
    // Filled before it is shown, since showBelow() needs the popup's size to place it.
    fill();
    // The popup is the context, so the refilling stops when it is deleted and never touches a
    // closed list.
    if (m_session)
        connect(m_session.get(), &PdfDocumentSession::highlightsChanged, popup, fill);
    m_popup = popup;
    showBelow(popup, m_notes);
}

} // namespace velto
