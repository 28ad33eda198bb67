/*
 * Shows the tracked changes found in one document's text as cards, with a filter by author,
 * stepping from change to change, and decisions on one change or on all. The path starts in
 * refresh, which parses the text into m_all, narrows it to m_shown by m_filter, and builds cards
 * only when one of these lists differs. The section never writes the text itself: reveal, resolve
 * and resolveAll post requests on the NotificationBus, and edits reach the cards through the edit
 * ticker and a delayed refresh. The current change is remembered by its location, so the mark can
 * be set again on new cards.
 */
#include "app/review/SuggestionsSection.h"

#include "VeltoCore/text/review/TrackedDiff.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/tracking/TrackedBaselines.h"
#include "app/panels/PanelWidgets.h"
#include "app/review/ChangeDiff.h"
#include "app/review/ReviewSheetParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// The form of the document's id in every request posted from here: no braces and upper case, so
// {0a1b…} goes out as 0A1B….
QString suggestionsDocText(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// One change: a rounded card, outlined in the accent colour while it is the
// current change, with its author's colour along its leading edge when
// several people wrote; a click anywhere on it reveals the change.
class ChangeCard final : public QWidget {
public:
    // Without a stripe colour the card has no coloured edge; the callback may be empty, which
    // makes clicks do nothing.
    ChangeCard(std::optional<QColor> stripe, std::function<void()> clicked, QWidget *parent)
        : QWidget(parent), m_stripe(stripe), m_clicked(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
    }
    // markCurrent calls this on every card each time, so a card whose state stays the same skips
    // the repaint.
    void setCurrent(bool current)
    {
        if (current == m_current)
            return;
        m_current = current;
        update();
    }
    bool isCurrent() const { return m_current; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset of 1 leaves room for the thicker outline: a pen 2 wide spreads 1 to each side
        // of the path and just reaches the widget's edge.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath shape;
        shape.addRoundedRect(box, 6, 6);
        painter.fillPath(shape, palette().color(QPalette::Base));
        if (m_stripe) {
            // The clip makes the straight stripe follow the rounded corners. It has to be lifted
            // before the outline is drawn, or the outer half of that line would be cut away.
            painter.save();
            painter.setClipPath(shape);
            painter.fillRect(QRectF(box.left(), box.top(), 2, box.height()), *m_stripe);
            painter.restore();
        }
        QColor outline = m_current ? PanelStyle::accent(palette()) : PanelStyle::separator(palette());
        painter.setPen(QPen(outline, m_current ? 2 : 1));
        painter.drawPath(shape);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts on release, and only inside the card, so moving off it before letting go cancels
        // the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_clicked)
            m_clicked();
    }

private:
    std::optional<QColor> m_stripe;
    std::function<void()> m_clicked;
    bool m_current = false;
};

} // namespace

SuggestionsSection::SuggestionsSection(ProjectModel &model, const QUuid &documentID, QWidget *parent)
    : QWidget(parent), m_model(model), m_document(documentID)
{
    // Answers true only when the added button was clicked; Cancel or closing the box gives false.
    // Here destructive stands for rejecting, which picks both the caption and the button's role.
    // Assigning another function replaces the question.
    confirm = [this](const QString &title, bool destructive) {
        QMessageBox box(QMessageBox::Question, title, title, QMessageBox::Cancel, window());
        QPushButton *go = box.addButton(destructive ? tr("Reject All") : tr("Accept All"),
                                        destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
        box.exec();
        return box.clickedButton() == static_cast<QAbstractButton *>(go);
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_showMyEdits = new QPushButton(tr("Show My Edits"), this);
    m_showMyEdits->setIcon(PanelStyle::symbol(QStringLiteral("arrow.triangle.2.circlepath"),
                                              palette().color(QPalette::ButtonText), 14));
    m_showMyEdits->setToolTip(
        tr("Mark everything you've changed since Suggesting was turned on as suggestions to review."));
    m_showMyEdits->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    connect(m_showMyEdits, &QPushButton::clicked, this, [this] { TrackedBaselines::showMyEdits(m_model); });
    column->addWidget(m_showMyEdits);

    m_empty = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, this);
    m_empty->setWordWrap(true);
    m_empty->setText(tr("No suggestions yet. Turn on %1, edit freely, then choose %2 (Ctrl+Alt+Shift+M). Or select "
                        "text and use %3 (Alt+Shift+M).")
                         .arg(MenuPaths::path({"Review", "Suggesting"}), tr("Show My Edits"),
                              MenuPaths::path({"Review", "Suggest Edit…"})));
    column->addWidget(m_empty);

    // Holds the header, the author menu, the cards and the line for an empty filter, so refresh
    // can swap all of them for the hint in m_empty by showing one widget and hiding the other.
    m_list = new QWidget(this);
    auto *listColumn = new QVBoxLayout(m_list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    m_count = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, m_list);
    header->addWidget(m_count);
    header->addStretch(1);
    auto *previous = new SymbolButton(QStringLiteral("chevron.up"), PanelStyle::Tone::primary, m_list);
    previous->setToolTip(tr("Previous change"));
    auto *next = new SymbolButton(QStringLiteral("chevron.down"), PanelStyle::Tone::primary, m_list);
    next->setToolTip(tr("Next change"));
    connect(previous, &QToolButton::clicked, this, [this] { step(false); });
    connect(next, &QToolButton::clicked, this, [this] { step(true); });
    header->addWidget(previous);
    header->addWidget(next);
    m_allButton = new QToolButton(m_list);
    m_allButton->setAutoRaise(true);
    m_allButton->setPopupMode(QToolButton::InstantPopup);
    m_allButton->setToolTip(tr("Accept or reject every change in this document"));
    auto *allMenu = new QMenu(m_allButton);
    allMenu->addAction(tr("Accept All Changes"), this, [this] { resolveAll(true); });
    allMenu->addAction(tr("Reject All Changes"), this, [this] { resolveAll(false); });
    m_allButton->setMenu(allMenu);
    header->addWidget(m_allButton);
    listColumn->addLayout(header);

    m_authors = new QToolButton(m_list);
    m_authors->setAutoRaise(true);
    m_authors->setPopupMode(QToolButton::InstantPopup);
    m_authors->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_authors->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    m_authorMenu = new QMenu(m_authors);
    m_authors->setMenu(m_authorMenu);
    // Filled each time it opens, since its counts and its checkmark depend on the changes and the
    // filter of that moment.
    connect(m_authorMenu, &QMenu::aboutToShow, this, &SuggestionsSection::buildAuthorMenu);
    listColumn->addWidget(m_authors, 0, Qt::AlignLeft);

    m_cards = new QVBoxLayout;
    m_cards->setSpacing(8);
    listColumn->addLayout(m_cards);
    m_noneByAuthor = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, m_list);
    m_noneByAuthor->setWordWrap(true);
    listColumn->addWidget(m_noneByAuthor);
    column->addWidget(m_list);
    column->addStretch(1);

    // Drawn again after edits settle, not on every keystroke.
    auto *timer = new QTimer(this);
    // Single shot and restarted by each tick, so a run of edits less than 120 ms apart ends in one
    // parse of the document, 120 ms after the last of them.
    timer->setSingleShot(true);
    timer->setInterval(120);
    connect(timer, &QTimer::timeout, this, &SuggestionsSection::refresh);
    connect(&m_model.editTicker(), &EditTicker::tickChanged, timer, qOverload<>(&QTimer::start));
    connect(&m_model, &ProjectModel::published, timer, [timer](const QString &name) {
        // Turning tracking on or off can show or hide the Show My Edits button without any edit to
        // the text, so these two names start the same wait. Other published names are ignored.
        if (name == QLatin1String("isTrackingChanges") || name == QLatin1String("trackedSnapshots"))
            timer->start();
    });
    refresh();
}

QString SuggestionsSection::countText() const { return m_count->text(); }
QString SuggestionsSection::emptyText() const
{
    // isVisibleTo asks whether the label would show if this section did, so the answer also holds
    // before the section is on screen. The general hint is tried first, then the line about the
    // chosen author; with neither showing, the result is a null string.
    if (m_empty->isVisibleTo(this))
        return m_empty->text();
    return m_noneByAuthor->isVisibleTo(this) ? m_noneByAuthor->text() : QString();
}
bool SuggestionsSection::showsAuthorMenu() const { return m_authors->isVisibleTo(this); }
QWidget *SuggestionsSection::showMyEditsButton() const { return m_showMyEdits; }
QList<QWidget *> SuggestionsSection::cards() const { return m_cardWidgets; }

QPushButton *SuggestionsSection::acceptButton(int card) const
{
    // An index out of range gives a null card, then an empty list of buttons, and so a null
    // result.
    const QList<QPushButton *> buttons = m_cardWidgets.value(card) ? m_cardWidgets.value(card)->findChildren<QPushButton *>()
                                                                    : QList<QPushButton *>{};
    for (QPushButton *button : buttons)
        if (button->text() == QLatin1String("Accept"))
            return button;
    return nullptr;
}

QPushButton *SuggestionsSection::rejectButton(int card) const
{
    const QList<QPushButton *> buttons = m_cardWidgets.value(card) ? m_cardWidgets.value(card)->findChildren<QPushButton *>()
                                                                    : QList<QPushButton *>{};
    for (QPushButton *button : buttons)
        if (button->text() == QLatin1String("Reject"))
            return button;
    return nullptr;
}

void SuggestionsSection::refresh()
{
    // The test for edits runs only while tracking is on, because && stops at the first false.
    m_showMyEdits->setVisible(m_model.isTrackingChanges() && TrackedBaselines::hasEditsSinceSnapshot(m_model));
    m_allButton->setIcon(PanelStyle::symbol(QStringLiteral("checklist"), palette().color(QPalette::ButtonText), 14));
    const QList<ReviewChange> all = ReviewChanges::of(m_model.documentText(m_document));
    const QList<ReviewChange> shown = ReviewWalkRules::shown(all, m_filter);
    // Must be worked out before m_all and m_shown are overwritten below. The full list counts even
    // under a filter, because it decides the stripes: if a second author's first change arrives
    // while only the first author is shown, m_shown may stay equal, yet the cards now need their
    // coloured edge. The last test catches cards that are missing or left over.
    const bool rebuild = all != m_all || shown != m_shown || m_cardWidgets.isEmpty() != shown.isEmpty();
    m_all = all;
    m_shown = shown;
    m_empty->setVisible(all.isEmpty());
    m_list->setVisible(!all.isEmpty());
    // Counts the changes that pass the filter, not all those in the document.
    m_count->setText(ReviewWalkRules::changeCountText(shown.size()));
    const QList<ReviewWalkRules::AuthorCount> authors = ReviewWalkRules::authorCounts(all);
    const bool several = authors.size() > 1;
    m_authors->setVisible(several);
    m_authors->setText(m_filter.value_or(tr("All authors")));
    if (m_filter) {
        QPixmap swatch(8, 8);
        swatch.fill(QColor(TrackedDiff::authorColorHex(*m_filter)));
        m_authors->setIcon(QIcon(swatch));
    } else {
        m_authors->setIcon(PanelStyle::symbol(QStringLiteral("person.2"), PanelStyle::secondary(palette()), 12));
    }
    // For a filter that matches nothing while other changes remain: with 3 changes in m_all and 0
    // in m_shown, m_list stays visible and this line takes the place of the cards.
    m_noneByAuthor->setVisible(!all.isEmpty() && shown.isEmpty() && m_filter);
    if (m_filter)
        m_noneByAuthor->setText(tr("No suggestions by %1.").arg(*m_filter));
    if (rebuild) {
        // Deleted later because a refresh can be set off while a card or one of its buttons is
        // still handling a click.
        for (QWidget *card : std::as_const(m_cardWidgets))
            card->deleteLater();
        m_cardWidgets.clear();
        for (const ReviewChange &change : shown) {
            QWidget *card = makeCard(change, several);
            m_cards->addWidget(card);
            m_cardWidgets.append(card);
        }
    }
    // Needed even when the cards are new, as a ChangeCard starts out not current while m_current
    // outlives the rebuild.
    markCurrent();
}

// Builds one card and wires it, but leaves adding it to m_cards and m_cardWidgets to the caller.
// The handlers hold their own copy of the change, since the lists it came from are replaced by
// later refreshes.
QWidget *SuggestionsSection::makeCard(const ReviewChange &change, bool severalAuthors)
{
    std::optional<QColor> stripe;
    // With a single author the stripe would tell nothing apart, so it needs both a named author
    // and several of them.
    if (change.author && severalAuthors)
        stripe = QColor(TrackedDiff::authorColorHex(*change.author));
    auto *card = new ChangeCard(stripe, [this, change] { reveal(change); }, m_list);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(9, 9, 9, 9);
    column->setSpacing(5);
    QLabel *diff = ReviewSheetParts::changeDiffLabel(change.oldText, change.newText, card);
    // Lets a click on the diff text fall through to the card, which would otherwise not see it.
    diff->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(diff);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    auto *kind = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, card);
    QFont medium = kind->font();
    medium.setWeight(QFont::Medium);
    kind->setFont(medium);
    kind->setText(ReviewWalkRules::cardKindLabel(change));
    row->addWidget(kind);
    if (change.author) {
        auto *author = new QLabel(*change.author, card);
        author->setFont(medium);
        PanelStyle::setForeground(author, QColor(TrackedDiff::authorColorHex(*change.author)));
        author->setToolTip(tr("Change by %1").arg(*change.author));
        row->addWidget(author);
    }
    row->addStretch(1);
    const auto [reject, accept] = ReviewSheetParts::decisionButtons(card, row);
    connect(reject, &QPushButton::clicked, this, [this, change] { resolve(change, false); });
    connect(accept, &QPushButton::clicked, this, [this, change] { resolve(change, true); });
    column->addLayout(row);
    // The link between a card and its change: markCurrent reads it back to find the current card.
    card->setProperty("changeLocation", change.location);
    return card;
}

void SuggestionsSection::markCurrent()
{
    // The cast holds because m_cardWidgets is filled only from makeCard, which creates nothing but
    // ChangeCard. With no current change every card is unmarked.
    for (QWidget *card : std::as_const(m_cardWidgets))
        static_cast<ChangeCard *>(card)->setCurrent(m_current && card->property("changeLocation").toLongLong() == *m_current);
}

void SuggestionsSection::step(bool forward)
{
    // When there is no change to go to, the current one and the editor stay as they are.
    if (const std::optional<ReviewChange> target = ReviewWalkRules::listStep(m_all, m_current, forward))
        reveal(*target);
}

void SuggestionsSection::reveal(const ReviewChange &change)
{
    // Marked before the check for empty text below, so the clicked card gets its outline even when
    // there is nothing to look for in the editor.
    m_current = change.location;
    markCurrent();
    // The new text is looked for first, and the old one only when there is no new text: replacing
    // cat by dog looks for dog, while deleting cat looks for cat.
    const QString word = change.newText.isEmpty() ? change.oldText : change.newText;
    if (word.isEmpty())
        return;
    // The selection moves to this document before the request is posted, so the editor selection
    // already names it when the request goes out. If it is already the primary selection, it is
    // left alone, which also keeps a selection of several documents.
    if (m_model.primarySelectionID() != m_document)
        m_model.setEditorSelection({m_document});
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::RevealInEditor,
                                     QVariantMap{{QStringLiteral("word"), word},
                                                 {QStringLiteral("context"), word},
                                                 {QStringLiteral("doc"), suggestionsDocText(m_document)}});
}

// Asks for one change to be accepted or rejected, named by document and location. The location is
// the one read at the last refresh that built the card. The details go in the last argument here,
// after an empty QVariant, whereas reveal passes its map as the third.
void SuggestionsSection::resolve(const ReviewChange &change, bool accept)
{
    m_current = change.location;
    markCurrent();
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::ResolveChange, QVariant(),
                                     QVariantMap{{QStringLiteral("doc"), suggestionsDocText(m_document)},
                                                 {QStringLiteral("location"), change.location},
                                                 {QStringLiteral("accept"), accept}});
}

void SuggestionsSection::resolveAll(bool accept)
{
    // Rejecting is what confirm treats as destructive, hence the negated flag: accept false asks
    // with Reject All. An empty confirm goes ahead without asking.
    if (confirm && !confirm(ReviewWalkRules::confirmAllTitle(accept, m_filter), !accept))
        return;
    QVariantMap info{{QStringLiteral("doc"), suggestionsDocText(m_document)}, {QStringLiteral("accept"), accept}};
    // Under a filter the request covers that author alone; without one the key is left out
    // altogether, not sent empty.
    if (m_filter)
        info.insert(QStringLiteral("author"), *m_filter);
    NotificationBus::instance().postFor(&m_model, NotificationBus::Name::ResolveChangesByAuthor, QVariant(), info);
}

// No value means all authors. The refresh runs at once, without the timer, so the cards, the count
// and the menu button follow the choice immediately.
void SuggestionsSection::setAuthorFilter(const std::optional<QString> &author)
{
    m_filter = author;
    refresh();
}

void SuggestionsSection::buildAuthorMenu()
{
    m_authorMenu->clear();
    const QColor tone = palette().color(QPalette::WindowText);
    // The checkmark replaces the usual icon on the entry in force, which is this one while no
    // filter is set.
    QAction *everyone = m_authorMenu->addAction(
        PanelStyle::symbol(m_filter ? QStringLiteral("person.2") : QStringLiteral("checkmark"), tone, 14),
        ReviewWalkRules::allAuthorsTitle(int(m_all.size())));
    connect(everyone, &QAction::triggered, this, [this] { setAuthorFilter(std::nullopt); });
    m_authorMenu->addSeparator();
    // Counted over m_all, so the other authors stay on offer, with their full counts, while one is
    // chosen.
    for (const ReviewWalkRules::AuthorCount &author : ReviewWalkRules::authorCounts(m_all)) {
        const bool chosen = m_filter && *m_filter == author.name;
        QAction *action = m_authorMenu->addAction(
            PanelStyle::symbol(chosen ? QStringLiteral("checkmark") : QStringLiteral("person"), tone, 14),
            ReviewWalkRules::authorTitle(author));
        // A copy for the handler, as the list being walked is a temporary that ends with the loop.
        const QString name = author.name;
        connect(action, &QAction::triggered, this, [this, name] { setAuthorFilter(name); });
    }
}

void SuggestionsSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Builds the cards here instead of calling refresh, which would find both lists unchanged and
    // keep the old cards. The text is not parsed again; m_shown already holds what is needed. With
    // no changes there are no cards to redo.
    if (event->type() == QEvent::PaletteChange && !m_all.isEmpty()) {
        // The diffs' colours follow the palette.
        for (QWidget *card : std::as_const(m_cardWidgets))
            card->deleteLater();
        m_cardWidgets.clear();
        const bool several = ReviewWalkRules::authorCounts(m_all).size() > 1;
        for (const ReviewChange &change : std::as_const(m_shown)) {
            QWidget *card = makeCard(change, several);
            m_cards->addWidget(card);
            m_cardWidgets.append(card);
        }
        // The new cards start unmarked, so the current change is outlined again.
        markCurrent();
    }
}

} // namespace velto
