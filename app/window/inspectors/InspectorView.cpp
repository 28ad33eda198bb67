#include "app/window/inspectors/InspectorView.h"

#include "app/model/binder/ItemEdits.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/EditTicker.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/model/review/Suggestions.h"
#include "app/model/review/TrackedChangeReview.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/ReviewDiffView.h"
#include "app/review/SuggestionsSection.h"
#include "app/window/inspectors/InspectorCommentRow.h"
#include "VeltoCore/text/comments/InlineComments.h"
#include "VeltoCore/text/review/CriticMarkup.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace velto {

namespace {

const QString storedTabKey = QStringLiteral("inspectorPane");
const QString synopsisHeightKey = QStringLiteral("inspectorSynopsisHeight");
const QString notesHeightKey = QStringLiteral("inspectorNotesHeight");

// Typing in the synopsis or notes is stored once the writer pauses, not
// per keystroke: each store writes the manifest.
constexpr int inspectorCommitDelayMs = 600;
// Comments are listed again once typing pauses.
constexpr int inspectorReviewDelayMs = 250;

// A titled, rounded card grouping the content of a pane.
class InspectorCard final : public QFrame {
public:
    InspectorCard(const QString &title, QWidget *parent) : QFrame(parent)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(10, 10, 10, 10);
        column->setSpacing(6);
        m_header = new QHBoxLayout;
        m_header->setSpacing(6);
        m_title = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
        QFont font = m_title->font();
        font.setWeight(QFont::DemiBold);
        m_title->setFont(font);
        setTitle(title);
        m_header->addWidget(m_title);
        m_header->addStretch(1);
        column->addLayout(m_header);
        m_body = new QVBoxLayout;
        m_body->setSpacing(4);
        column->addLayout(m_body);
    }
    void setTitle(const QString &title) { m_title->setText(title.toUpper()); }
    ToneLabel *titleLabel() const { return m_title; }
    QHBoxLayout *header() const { return m_header; }
    QVBoxLayout *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(PanelStyle::isDark(palette()) ? 0.08 : 0.05);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    ToneLabel *m_title;
    QHBoxLayout *m_header;
    QVBoxLayout *m_body;
};

QScrollArea *inspectorScrollPage(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

QString commentLine(const DocComment &comment)
{
    QStringList parts;
    if (!comment.author.isEmpty())
        parts.append(comment.author);
    if (!comment.quote.isEmpty())
        parts.append(QChar(0x201C) + comment.quote + QChar(0x201D));
    parts.append(comment.body);
    for (const DocComment::Reply &reply : comment.replies)
        parts.append(QStringLiteral("\u21A9 ")
                     + (reply.author.isEmpty() ? QString() : reply.author + QStringLiteral(": ")) + reply.text);
    return parts.join(u'\n');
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

    if (!m_fixedPane)
        buildStrip(column);
    buildHeader(column);
    column->addWidget(new Divider(this));
    m_pages = new QStackedWidget(this);
    column->addWidget(m_pages, 1);
    if (!m_fixedPane || *m_fixedPane == InspectorTab::notes)
        m_pageOf.insert(InspectorTab::notes, buildNotesPage());
    if (m_fixedPane == InspectorTab::review)
        m_pageOf.insert(InspectorTab::review, buildReviewPage());
    for (QWidget *page : std::as_const(m_pageOf))
        m_pages->addWidget(page);

    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("root") || name == QLatin1String("labelNames"))
            refreshItem();
        else if (name == QLatin1String("isTrackingChanges") && m_suggesting)
            m_suggesting->setChecked(m_model.isTrackingChanges());
    });
    if (m_reviewTimer) {
        connect(&m_model.editTicker(), &EditTicker::tickChanged, m_reviewTimer, qOverload<>(&QTimer::start));
        ProjectReview &review = ProjectReview::of(m_model);
        connect(&review.comments(), &ProjectComments::sidecarCommentsChanged, m_reviewTimer,
                qOverload<>(&QTimer::start));
        connect(&review.suggestions(), &ProjectSuggestions::suggestionsChanged, m_reviewTimer,
                qOverload<>(&QTimer::start));
        connect(&review.windowState(), &ReviewWindowState::reviewingChangesChanged, m_reviewTimer,
                qOverload<>(&QTimer::start));
    }
    refreshItem();
    refreshReview();
}

InspectorView::~InspectorView() { commitPendingText(); }

QList<InspectorTab> InspectorView::builtTabs() { return {InspectorTab::notes, InspectorTab::review}; }

void InspectorView::buildStrip(QVBoxLayout *column)
{
    m_strip = new QWidget(this);
    auto *row = new QHBoxLayout(m_strip);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(4);
    row->addStretch(1);
    for (const InspectorTab tab : InspectorTabs::all()) {
        if (!builtTabs().contains(tab) || tab == InspectorTab::review || tab == InspectorTab::bibliography)
            continue;
        auto *button = new QToolButton(m_strip);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFixedSize(36, 32);
        button->setIconSize(QSize(16, 16));
        button->setToolTip(InspectorTabs::title(tab));
        button->setAccessibleName(InspectorTabs::title(tab));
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
    m_title = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::headline, header);
    m_title->setElided(true);
    m_summary = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, header);
    stack->addWidget(m_title);
    stack->addWidget(m_summary);
    column->addWidget(header);
}

QWidget *InspectorView::buildNotesPage()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(14);
    Preferences &prefs = m_model.preferences();

    auto *synopsisCard = new InspectorCard(QStringLiteral("Synopsis"), content);
    m_synopsis = new QPlainTextEdit(synopsisCard);
    m_synopsis->setFixedHeight(int(prefs.doubleValue(synopsisHeightKey, 120)));
    synopsisCard->body()->addWidget(m_synopsis);
    column->addWidget(synopsisCard);

    auto *notesCard = new InspectorCard(QStringLiteral("Notes"), content);
    m_notes = new QPlainTextEdit(notesCard);
    m_notes->setFixedHeight(int(prefs.doubleValue(notesHeightKey, 320)));
    notesCard->body()->addWidget(m_notes);
    column->addWidget(notesCard);
    column->addStretch(1);

    m_commitTimer = new QTimer(this);
    m_commitTimer->setSingleShot(true);
    m_commitTimer->setInterval(inspectorCommitDelayMs);
    connect(m_commitTimer, &QTimer::timeout, this, &InspectorView::commitPendingText);
    for (QPlainTextEdit *editor : {m_synopsis, m_notes}) {
        editor->setTabChangesFocus(true);
        editor->installEventFilter(this);
        connect(editor, &QPlainTextEdit::textChanged, this, [this, editor] {
            if (editor->document()->isModified())
                m_commitTimer->start();
        });
    }
    return inspectorScrollPage(content, this);
}

QWidget *InspectorView::buildReviewPage()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(14);

    auto *comments = new InspectorCard(QStringLiteral("Comments"), content);
    m_commentsTitle = comments->titleLabel();
    m_commentRows = comments->body();
    column->addWidget(comments);

    auto *suggestions = new InspectorCard(QStringLiteral("Suggestions"), content);
    m_suggestionsTitle = suggestions->titleLabel();
    m_suggesting = new QCheckBox(suggestions);
    m_suggesting->setToolTip(QStringLiteral(
        "Suggesting \u2014 record edits as reviewable insertions and deletions; Editing (direct) when off"));
    m_suggesting->setChecked(m_model.isTrackingChanges());
    connect(m_suggesting, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_model.isTrackingChanges())
            m_model.setTrackingChanges(on);
    });
    suggestions->header()->addWidget(m_suggesting);
    suggestions->body()->addWidget(new SuggestionsSection(m_model, m_itemID, suggestions));
    // Suggested edits kept beside the text are read over it in the editor's place.
    m_reviewSuggested = new QPushButton(QStringLiteral("Review Suggested Edits"), suggestions);
    m_reviewSuggested->setToolTip(QStringLiteral("Read the suggested edits kept beside this document's text over it, "
                                                 "in place of the editor"));
    connect(m_reviewSuggested, &QPushButton::clicked, this,
            [this] { ProjectReview::of(m_model).windowState().setReviewingChanges(true); });
    suggestions->body()->addWidget(m_reviewSuggested);
    column->addWidget(suggestions);
    column->addStretch(1);

    m_reviewTimer = new QTimer(this);
    m_reviewTimer->setSingleShot(true);
    m_reviewTimer->setInterval(inspectorReviewDelayMs);
    connect(m_reviewTimer, &QTimer::timeout, this, &InspectorView::refreshReview);
    return inspectorScrollPage(content, this);
}

void InspectorView::refreshItem()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    if (!item)
        return; // the panel that made this view replaces it
    m_title->setText(item->title);
    const InspectorItemFacts facts = InspectorRules::factsOf(m_model, *item);
    const bool showsSummary = !facts.isResource && !facts.isSourceFile;
    m_summary->setVisible(showsSummary);
    if (showsSummary) {
        const std::optional<int> words =
            item->isFolder ? m_model.subtreeWordCount(m_itemID) : m_model.wordCount(m_itemID);
        m_summary->setText(InspectorRules::summaryText(words.value_or(0), item->isFolder));
    }
    if (m_synopsis && !m_synopsis->document()->isModified() && m_synopsis->toPlainText() != item->synopsis)
        m_synopsis->setPlainText(item->synopsis);
    if (m_notes && !m_notes->document()->isModified() && m_notes->toPlainText() != item->notes)
        m_notes->setPlainText(item->notes);

    QList<InspectorTab> offered;
    for (const InspectorTab tab : InspectorRules::availableTabs(facts)) {
        if (m_tabButtons.contains(tab))
            offered.append(tab);
    }
    m_offered = offered;
    const std::optional<InspectorTab> stored =
        InspectorTabs::fromRawValue(m_model.preferences().stringValue(storedTabKey));
    m_active = InspectorRules::activeTab(m_fixedPane, stored, m_offered);
    showActiveTab();
}

void InspectorView::showActiveTab()
{
    for (auto it = m_tabButtons.cbegin(); it != m_tabButtons.cend(); ++it) {
        it.value()->setVisible(m_offered.contains(it.key()));
        it.value()->setChecked(it.key() == m_active);
        const PanelStyle::Tone tone = it.key() == m_active ? PanelStyle::Tone::accent : PanelStyle::Tone::secondary;
        it.value()->setIcon(PanelStyle::symbol(InspectorTabs::symbol(it.key()), PanelStyle::color(palette(), tone)));
    }
    if (QWidget *page = m_pageOf.value(m_active))
        m_pages->setCurrentWidget(page);
}

void InspectorView::chooseTab(InspectorTab tab)
{
    if (m_fixedPane)
        return;
    m_model.preferences().setString(storedTabKey, InspectorTabs::rawValue(tab));
    m_active = InspectorRules::activeTab(std::nullopt, tab, m_offered);
    showActiveTab();
}

void InspectorView::refreshReview()
{
    if (!m_commentsTitle)
        return;
    // Open comments, inline and side-file, in the comment order.
    ProjectReview &review = ProjectReview::of(m_model);
    const QList<DocComment> open = review.comments().commentList(m_itemID, false);
    QStringList lines;
    for (const DocComment &comment : open)
        lines.append(commentLine(comment));
    m_commentsTitle->setText((lines.isEmpty() ? QStringLiteral("Comments")
                                              : QStringLiteral("Comments (%1)").arg(lines.size()))
                                 .toUpper());
    // Tracked changes in the text and suggestions kept beside it.
    const qsizetype changes = review.changes().cachedReviewChanges(m_itemID).size()
        + review.suggestions().suggestionsForDocument(m_itemID, false).size();
    m_suggestionsTitle->setText(
        (changes == 0 ? QStringLiteral("Suggestions") : QStringLiteral("Suggestions (%1)").arg(changes)).toUpper());
    m_reviewSuggested->setVisible(ReviewDiffView::hasOpenSuggestions(m_model, m_itemID) &&
                                  !review.windowState().isReviewingChanges());
    // Rows are made again only when the comments themselves changed (their
    // places included: an action names its comment by where it is), so
    // typing elsewhere in the document creates no widget.
    QList<qint64> places;
    for (const DocComment &comment : open)
        places.append(comment.commentLocation);
    if (lines == m_commentTexts && places == m_commentPlaces && m_commentRows->count() > 0)
        return;
    m_commentTexts = lines;
    m_commentPlaces = places;
    while (QLayoutItem *row = m_commentRows->takeAt(0)) {
        if (QWidget *widget = row->widget())
            widget->deleteLater();
        delete row;
    }
    if (lines.isEmpty()) {
        auto *none = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::callout);
        none->setText(QStringLiteral("No comments"));
        m_commentRows->addWidget(none);
        return;
    }
    for (qsizetype i = 0; i < open.size(); ++i)
        m_commentRows->addWidget(new InspectorCommentRow(m_model, open.at(i), lines.at(i)));
}

void InspectorView::commitPendingText()
{
    if (m_commitTimer)
        m_commitTimer->stop();
    const auto commit = [this](QPlainTextEdit *editor, ItemEdits::Edit (*edit)(const QString &)) {
        if (!editor || !editor->document()->isModified())
            return;
        editor->document()->setModified(false);
        ItemEdits::apply(m_model, m_itemID, edit(editor->toPlainText()));
    };
    commit(m_synopsis, &ItemEdits::setSynopsis);
    commit(m_notes, &ItemEdits::setNotes);
}

bool InspectorView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == m_synopsis || watched == m_notes))
        commitPendingText();
    return QWidget::eventFilter(watched, event);
}

QString InspectorView::titleText() const { return m_title->text(); }
QString InspectorView::summaryText() const { return m_summary->isVisibleTo(this) ? m_summary->text() : QString(); }
QList<InspectorCommentRow *> InspectorView::commentRows() const
{
    QList<InspectorCommentRow *> rows;
    for (int i = 0; m_commentRows && i < m_commentRows->count(); ++i)
        if (auto *row = qobject_cast<InspectorCommentRow *>(m_commentRows->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}

QString InspectorView::commentsTitle() const { return m_commentsTitle ? m_commentsTitle->text() : QString(); }
QString InspectorView::suggestionsTitle() const
{
    return m_suggestionsTitle ? m_suggestionsTitle->text() : QString();
}

} // namespace velto
