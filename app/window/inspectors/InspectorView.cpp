/*
 * Shows one binder item as a header over a stack of pages, with a tab strip and a label and status
 * bar when no pane is fixed. A published change leads to refreshItem, which looks the item up
 * again, works out the offered and active tabs and ends in showActiveTab; that builds a page at
 * its first showing and keeps it. The chosen tab lives in the preferences and so carries over to
 * other items. Text edits go through single-shot timers that recount words and tracked changes.
 * The bibliography as fixed pane skips all of this.
 */
#include "app/window/inspectors/InspectorView.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/editor/bars/ZoomControl.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/review/Suggestions.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/details/ChoicePicker.h"
#include "app/panels/details/DocumentDetailsEdits.h"
#include "app/panels/details/LabelSwatch.h"
#include "app/review/ReviewDiffView.h"
#include "app/review/SuggestedEditsSection.h"
#include "app/review/SuggestionsSection.h"
#include "app/window/content/RightPanelColumn.h"
#include "app/window/inspectors/CommentsSection.h"
#include "app/window/inspectors/InspectorCard.h"
#include "app/window/inspectors/InspectorLinksPage.h"
#include "app/window/inspectors/InspectorMetadataPage.h"
#include "app/window/inspectors/InspectorNotesPage.h"
#include "app/window/inspectors/InspectorTitleField.h"
#include "app/window/inspectors/SnapshotsInspectorPane.h"
#include "app/window/inspectors/VersionsInspectorPane.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace velto {

namespace {

// Both are quiet times after the last signal, not periods: the counts read whole texts, so they
// wait for a pause in typing.
constexpr int suggestionsTitleDelayMs = 250;
constexpr int summaryDelayMs = 400;

// A tab's column of cards in a vertical scroll view.
QScrollArea *inspectorScrollPage(QWidget *content, QWidget *parent)
{
    // The holder starts without a parent; setWidget gives it to the scroll area, and the layout
    // makes the content a child of the holder, so all of them go with the page.
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(14);
    column->addWidget(content);
    // The resizable holder grows to the height of the view; the stretch takes the spare room and
    // keeps short content at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(holder);
    return scroll;
}

// The label and status bar's background: the bar colour over the window.
class InspectorBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The fill comes from the text colour, so it darkens a light window and lightens a dark
        // one.
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(PanelStyle::isDark(palette()) ? 0.06 : 0.03);
        painter.fillRect(rect(), fill);
    }
};

// A tab of the strip: its symbol, on a rounded accent tint while chosen.
class InspectorTabButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // The base class does not paint here, so each state that should be visible (chosen, hovered,
    // focused) has to be drawn in this method.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked() || underMouse()) {
            QColor tint = PanelStyle::accent(palette());
            tint.setAlphaF(isChecked() ? 0.14 : 0.06);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint);
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        }
        const QSize size = iconSize();
        // Centres the icon: in a button of 36 by 32 with an icon of 16 by 16 it starts at 10, 8.
        const QRect box(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        icon().paint(&painter, box);
        if (hasFocus()) {
            QColor ring = PanelStyle::accent(palette());
            ring.setAlphaF(0.6);
            painter.setPen(QPen(ring, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
        }
    }
};

// The tracked changes written into the text: insertions, deletions and
// substitutions (nested ones each count).
int trackedChangeCount(const QString &text)
{
    // Spans of other kinds are passed over, so one addition, one deletion and one span of another
    // kind give 2.
    int count = 0;
    for (const CriticMarkup::Span &span : CriticMarkup::spans(text))
        if (span.kind == CriticMarkup::Kind::addition || span.kind == CriticMarkup::Kind::deletion
            || span.kind == CriticMarkup::Kind::substitution)
            ++count;
    return count;
}

// A tab whose page has not been built has no entry; value then gives null and qobject_cast passes
// the null on.
template <class Page> Page *inspectorPageAs(const QMap<InspectorTab, QWidget *> &contents, InspectorTab tab)
{
    return qobject_cast<Page *>(contents.value(tab));
}

} // namespace

// ---- Placeholder -----------------------------------------------------------

InspectorPlaceholder::InspectorPlaceholder(const QString &symbol, const QString &text, bool inset, QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto *outer = new QVBoxLayout(this);
    const int margin = inset ? 12 : 0;
    outer->setContentsMargins(margin, margin, margin, margin);
    // This stretch and the equal one at the end hold the symbol and text in the middle of the
    // height.
    outer->addStretch(1);
    auto *stack = new QVBoxLayout;
    stack->setSpacing(8);
    auto *icon = new SymbolLabel(symbol, PanelStyle::Tone::tertiary, 28, this);
    stack->addWidget(icon, 0, Qt::AlignHCenter);
    m_text = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, this);
    m_text->setText(text);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter);
    stack->addWidget(m_text);
    outer->addLayout(stack);
    outer->addStretch(1);
}

QString InspectorPlaceholder::text() const { return m_text->text(); }

// ---- Inspector -------------------------------------------------------------

InspectorView::InspectorView(ProjectModel &model, const QUuid &itemID, std::optional<InspectorTab> fixedPane,
                             QWidget *parent)
    : QWidget(parent), m_model(model), m_itemID(itemID), m_fixedPane(fixedPane)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    QVBoxLayout *column = tightColumn(this);

    // The return comes before the connections, so no signal leads to refreshItem in this mode.
    // That method uses the title and the pages without a test, while the summary and the text
    // getters do test their widgets.
    if (m_fixedPane == InspectorTab::bibliography) {
        // The references fill the inspector; nothing else follows.
        column->addWidget(makeReferencesView(m_model, this), 1);
        return;
    }
    // The build steps append to the same column, so their order is the order on screen: strip,
    // header, pages, bar.
    if (!m_fixedPane)
        buildStrip(column);
    buildHeader(column);
    column->addWidget(new Divider(this));
    m_pages = new QStackedWidget(this);
    column->addWidget(m_pages, 1);
    if (!m_fixedPane)
        buildLabelStatusBar(column);

    // The label names and status options matter because they change what the pickers offer, even
    // when the item itself stays the same. The switch exists only once the review page is built,
    // hence the test.
    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("root") || name == QLatin1String("labelNames")
            || name == QLatin1String("customStatusOptions"))
            refreshItem();
        else if (name == QLatin1String("isTrackingChanges") && m_suggesting)
            m_suggesting->setOn(m_model.isTrackingChanges());
    });
    // The word count follows the text once typing pauses.
    auto *countTimer = new QTimer(this);
    countTimer->setSingleShot(true);
    countTimer->setInterval(summaryDelayMs);
    connect(countTimer, &QTimer::timeout, this, &InspectorView::refreshSummary);
    // Starting a running timer begins its interval anew: with a tick every 100 ms the count waits
    // until 400 ms after the last one.
    connect(&m_model.editTicker(), &EditTicker::tickChanged, countTimer, qOverload<>(&QTimer::start));
    // The first fill comes last because it needs the header, the page stack and, without a fixed
    // pane, the strip and bar. It also builds the first page.
    refreshItem();
}

InspectorView::~InspectorView()
{
    // What was typed is stored while every part of the view still stands;
    // then the view, half taken down, follows the binder no more.
    if (InspectorNotesPage *notes = notesPage())
        notes->flushTyping();
    // The QWidget destructor deletes the pages after the members of this class are gone; a publish
    // set off by that would otherwise still run refreshItem.
    disconnect(&m_model, nullptr, this, nullptr);
}

void InspectorView::buildStrip(QVBoxLayout *column)
{
    m_strip = new QWidget(this);
    auto *row = new QHBoxLayout(m_strip);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(4);
    row->addStretch(1);
    // Buttons are made for tabs this item may not offer; showActiveTab hides those and shows them
    // again if a change of the item brings them in.
    for (const InspectorTab tab : InspectorTabs::all()) {
        // The review and bibliography panes are reached through their panels.
        if (tab == InspectorTab::review || tab == InspectorTab::bibliography)
            continue;
        auto *button = new InspectorTabButton(m_strip);
        button->setCheckable(true);
        button->setAutoRaise(true);
        // Hover makes Qt repaint the button as the pointer enters and leaves, so the tint drawn
        // for underMouse comes and goes with it.
        button->setAttribute(Qt::WA_Hover);
        button->setFixedSize(36, 32);
        button->setIconSize(QSize(16, 16));
        button->setToolTip(InspectorTabs::title(tab));
        button->setAccessibleName(InspectorTabs::title(tab));
        // Uses clicked, which setChecked does not emit, so showActiveTab can set the checks
        // without choosing a tab again. A click on the chosen button unchecks it, and
        // showActiveTab then checks it again.
        connect(button, &QToolButton::clicked, this, [this, tab] { chooseTab(tab); });
        row->addWidget(button);
        m_tabButtons.insert(tab, button);
    }
    row->addStretch(1);
    column->addWidget(m_strip);
    column->addWidget(new Divider(this));
}

void InspectorView::buildHeader(QVBoxLayout *column)
{
    auto *header = new QWidget(this);
    auto *stack = new QVBoxLayout(header);
    stack->setContentsMargins(12, 8, 12, 8);
    stack->setSpacing(3);
    m_title = new InspectorTitleField(m_model, m_itemID, header);
    m_summary = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, header);
    stack->addWidget(m_title);
    stack->addWidget(m_summary);
    column->addWidget(header);
}

void InspectorView::buildLabelStatusBar(QVBoxLayout *column)
{
    m_bar = new QWidget(this);
    auto *barColumn = tightColumn(m_bar);
    barColumn->addWidget(new Divider(m_bar));
    auto *bar = new InspectorBar(m_bar);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(6);
    m_label = new QComboBox(bar);
    m_label->setAccessibleName(tr("Label"));
    m_status = new QComboBox(bar);
    m_status->setAccessibleName(tr("Status"));
    for (QComboBox *picker : {m_label, m_status})
        picker->setFont(PanelStyle::font(picker->font(), PanelStyle::TextStyle::caption));
    row->addWidget(m_label, 1);
    auto *divider = new Divider(bar, Qt::Vertical);
    divider->setFixedHeight(14);
    row->addWidget(divider);
    row->addWidget(m_status, 1);
    barColumn->addWidget(bar);
    column->addWidget(m_bar);
    // A choice is written at once, exactly as chosen.
    connect(m_label, &QComboBox::activated, this, [this](int index) {
        // The entry's data is written, not its shown text. QComboBox emits activated only for a
        // choice by the user, so refilling the picker in refreshItem writes nothing back.
        DocumentDetailsEdits(m_model, m_itemID).setLabel(m_label->itemData(index).toString());
    });
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        DocumentDetailsEdits(m_model, m_itemID).setStatus(m_status->itemData(index).toString());
    });
}

// Returns the page of a tab, building it at the first request; later calls give the same widget,
// so its state survives a change of tab. Two maps are kept: the page is what the stack shows, the
// content is the widget inside it that the typed getters look for.
QWidget *InspectorView::pageFor(InspectorTab tab)
{
    if (QWidget *page = m_pageOf.value(tab))
        return page;
    QWidget *page = nullptr;
    QWidget *content = nullptr;
    switch (tab) {
    case InspectorTab::notes:
        // Made without a parent; inspectorScrollPage takes it into its holder at once.
        content = new InspectorNotesPage(m_model, m_itemID);
        page = inspectorScrollPage(content, this);
        break;
    case InspectorTab::metadata:
        content = new InspectorMetadataPage(m_model, m_itemID);
        page = inspectorScrollPage(content, this);
        break;
    case InspectorTab::links:
        content = new InspectorLinksPage(m_model, m_itemID);
        page = inspectorScrollPage(content, this);
        break;
    case InspectorTab::snapshots:
        // This pane and the history pane go into the stack directly, without the scroll page, so
        // page and content are the same widget.
        page = content = new SnapshotsInspectorPane(m_model, m_itemID, this);
        break;
    case InspectorTab::history:
        page = content = new VersionsInspectorPane(m_model, m_itemID, this);
        break;
    case InspectorTab::review:
        content = buildReviewPage();
        page = inspectorScrollPage(content, this);
        break;
    case InspectorTab::bibliography:
        // The constructor shows the references without the stack, so there is no page to build;
        // showActiveTab accepts the null.
        return nullptr;
    }
    m_pageOf.insert(tab, page);
    m_contentOf.insert(tab, content);
    m_pages->addWidget(page);
    return page;
}

// Runs only for a fixed review pane, since availableTabs does not offer this tab. It sets the
// members that refreshReviewTitles and the title getters read.
QWidget *InspectorView::buildReviewPage()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    m_commentsCard = new InspectorCard(tr("Comments"), content);
    m_comments = new CommentsSection(m_model, m_itemID, m_commentsCard);
    m_commentsCard->body()->addWidget(m_comments);
    column->addWidget(m_commentsCard);
    // The title covers open and resolved comments together, read from the section each time rather
    // than counted along.
    const auto commentsTitle = [this] {
        QList<DocComment> all = m_comments->openComments();
        all.append(m_comments->resolvedComments());
        m_commentsCard->setTitle(CommentsSection::titleFor(all));
    };
    connect(m_comments, &CommentsSection::refreshed, this, commentsTitle);
    // The connection hears only later refreshes, so the first title is set by hand.
    commentsTitle();

    auto *suggestions = new InspectorCard(tr("Suggestions"), content);
    m_suggestionsCard = suggestions;
    m_suggesting = new CompactSwitch(tr("Suggesting"), suggestions);
    m_suggesting->setToolTip(tr("Suggesting \u2014 record edits as reviewable insertions and deletions; Editing (direct) when off"));
    m_suggesting->setOn(m_model.isTrackingChanges());
    connect(m_suggesting, &CompactSwitch::toggled, this, [this](bool on) {
        // A change in the model also sets the switch through the published signal. Comparing first
        // ends the round there, should the switch report that as a toggle.
        if (on != m_model.isTrackingChanges())
            m_model.setTrackingChanges(on);
    });
    suggestions->header()->addWidget(m_suggesting);
    suggestions->body()->addWidget(new SuggestionsSection(m_model, m_itemID, suggestions));
    // Suggested edits kept beside the text are read over it in the editor's place.
    m_reviewSuggested = new QPushButton(tr("Review Suggested Edits"), suggestions);
    m_reviewSuggested->setToolTip(tr("Read the suggested edits kept beside this document's text over it, "
                                                 "in place of the editor"));
    connect(m_reviewSuggested, &QPushButton::clicked, this,
            [this] { ProjectReview::of(m_model).windowState().setReviewingChanges(true); });
    suggestions->body()->addWidget(m_reviewSuggested);
    // Each of them accepted or rejected here.
    suggestions->body()->addWidget(new SuggestedEditsSection(m_model, m_itemID, suggestions));
    column->addWidget(suggestions);

    // Edits, changed suggestions and the start or end of a reading over the text share one timer,
    // so a burst of them leads to one recount 250 ms after the last.
    auto *titleTimer = new QTimer(this);
    titleTimer->setSingleShot(true);
    titleTimer->setInterval(suggestionsTitleDelayMs);
    connect(titleTimer, &QTimer::timeout, this, &InspectorView::refreshReviewTitles);
    connect(&m_model.editTicker(), &EditTicker::tickChanged, titleTimer, qOverload<>(&QTimer::start));
    ProjectReview &review = ProjectReview::of(m_model);
    connect(&review.suggestions(), &ProjectSuggestions::suggestionsChanged, titleTimer, qOverload<>(&QTimer::start));
    connect(&review.windowState(), &ReviewWindowState::reviewingChangesChanged, titleTimer,
            qOverload<>(&QTimer::start));
    // Called only now because it sets the card's title and the button, and both must exist.
    refreshReviewTitles();
    return content;
}

void InspectorView::refreshReviewTitles()
{
    // The card stands for the whole review page: once it is set, the button used below is made in
    // the same build, before the first call.
    if (!m_suggestionsCard)
        return;
    const int changes = trackedChangeCount(m_model.documentText(m_itemID));
    // No changes give the plain title, three give "Suggestions (3)". Only changes written into the
    // text are counted; suggested edits kept beside it do not raise the number.
    m_suggestionsCard->setTitle(changes == 0 ? tr("Suggestions")
                                             : tr("Suggestions (%1)").arg(changes));
    // The button also hides while the changes are already being read over the text, as it would
    // only switch on what is on.
    m_reviewSuggested->setVisible(ReviewDiffView::hasOpenSuggestions(m_model, m_itemID)
                                  && !ProjectReview::of(m_model).windowState().isReviewingChanges());
}

// Brings the whole view in line with the binder. It can run as often as needed: the title leaves a
// focused field alone, the pickers are refilled and a page already built is reused.
void InspectorView::refreshItem()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    if (!item || m_refreshing)
        return; // the panel that made this view replaces it
    // Building a page or filling a picker may publish a change, which would come back here; the
    // flag drops such a nested call. No return may be added before it is cleared, or the view
    // would stop following the binder.
    m_refreshing = true;
    m_title->follow();
    const InspectorItemFacts facts = InspectorRules::factsOf(m_model, *item);
    refreshSummary();
    if (m_bar) {
        // The bar is built only without a fixed pane, so the first argument is false here.
        m_bar->setVisible(InspectorRules::showsLabelStatusBar(false, facts));
        ChoicePicker::fill(m_label, DocumentDetailsRules::labelChoices(m_model), item->label,
                           [](const QString &color) { return LabelSwatch::icon(color); });
        ChoicePicker::fill(m_status, DocumentDetailsRules::statusChoices(m_model.statusOptions()), item->status);
    }
    // A fixed pane has no strip, and activeTab returns it without reading the list, so an empty
    // one will do.
    m_offered = m_fixedPane ? QList<InspectorTab>{} : InspectorRules::availableTabs(facts);
    // Read anew on each refresh, so a tab chosen in another inspector shows here after the next
    // published change. Text that names no tab gives none, and notes are shown.
    const std::optional<InspectorTab> stored =
        InspectorTabs::fromRawValue(m_model.preferences().stringValue(storedTabKey));
    m_active = InspectorRules::activeTab(m_fixedPane, stored, m_offered);
    showActiveTab();
    m_refreshing = false;
}

void InspectorView::refreshSummary()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    // The timer can fire after the item has left the binder, so the item is looked up here again
    // and a missing one leaves the last text.
    if (!item || !m_summary)
        return;
    const bool showsSummary = !item->isResource && !InspectorRules::isSourceFileItem(*item);
    m_summary->setVisible(showsSummary);
    if (!showsSummary)
        return;
    // A folder counts everything below it, a document only itself. A missing count is shown as 0,
    // which summaryText writes without a reading time.
    const std::optional<int> words = item->isFolder ? m_model.subtreeWordCount(m_itemID) : m_model.wordCount(m_itemID);
    m_summary->setText(InspectorRules::summaryText(words.value_or(0), item->isFolder));
}

void InspectorView::showActiveTab()
{
    // Needs m_offered and m_active to be up to date; it applies them to the buttons and then to
    // the stack.
    for (auto it = m_tabButtons.cbegin(); it != m_tabButtons.cend(); ++it) {
        it.value()->setVisible(m_offered.contains(it.key()));
        it.value()->setChecked(it.key() == m_active);
        const PanelStyle::Tone tone = it.key() == m_active ? PanelStyle::Tone::accent : PanelStyle::Tone::secondary;
        // The colour is drawn into the icon, so a change of tab needs new icons for the button
        // that gains the accent and the one that loses it.
        it.value()->setIcon(PanelStyle::symbol(InspectorTabs::symbol(it.key()), PanelStyle::color(palette(), tone)));
    }
    if (QWidget *page = pageFor(m_active))
        m_pages->setCurrentWidget(page);
}

void InspectorView::chooseTab(InspectorTab tab)
{
    // A fixed pane must not overwrite the stored tab, which the views with a strip share.
    if (m_fixedPane)
        return;
    // Kept even when this item does not offer it: the next item that does
    // shows it again.
    m_model.preferences().setString(storedTabKey, InspectorTabs::rawValue(tab));
    // Uses the tabs offered at the last refresh. Choosing links while a folder is shown stores
    // links but makes notes active.
    m_active = InspectorRules::activeTab(std::nullopt, tab, m_offered);
    showActiveTab();
}

// isVisibleTo asks whether the bar would show if this view did, so the answer holds before the
// window is open; isVisible would be false until then.
bool InspectorView::showsLabelStatusBar() const { return m_bar && m_bar->isVisibleTo(this); }

QString InspectorView::titleText() const { return m_title ? m_title->text() : QString(); }
QString InspectorView::summaryText() const
{
    // A hidden summary keeps its old text, so the visibility is tested to give an empty string for
    // items without a word count.
    return m_summary && m_summary->isVisibleTo(this) ? m_summary->text() : QString();
}
// Empty until the review page is built, as is the title of the suggestions.
QString InspectorView::commentsTitle() const { return m_commentsCard ? m_commentsCard->title() : QString(); }
QString InspectorView::suggestionsTitle() const { return m_suggestionsCard ? m_suggestionsCard->title() : QString(); }

// This getter and the four after it build nothing: each gives null until its tab has been shown
// once, so a caller has to test the result, as the destructor does.
InspectorNotesPage *InspectorView::notesPage()
{
    return inspectorPageAs<InspectorNotesPage>(m_contentOf, InspectorTab::notes);
}
InspectorMetadataPage *InspectorView::metadataPage()
{
    return inspectorPageAs<InspectorMetadataPage>(m_contentOf, InspectorTab::metadata);
}
InspectorLinksPage *InspectorView::linksPage()
{
    return inspectorPageAs<InspectorLinksPage>(m_contentOf, InspectorTab::links);
}
SnapshotsInspectorPane *InspectorView::snapshotsPane()
{
    return inspectorPageAs<SnapshotsInspectorPane>(m_contentOf, InspectorTab::snapshots);
}
VersionsInspectorPane *InspectorView::versionsPane()
{
    return inspectorPageAs<VersionsInspectorPane>(m_contentOf, InspectorTab::history);
}
// Set while the review page is built, so it belongs to a view with that fixed pane.
CommentsSection *InspectorView::commentsSection() { return m_comments; }

} // namespace velto
