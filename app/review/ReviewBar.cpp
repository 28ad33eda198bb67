/*
 * Shows where the writer stands in walking through a document's tracked changes, with controls to
 * step, accept, reject and filter by author. The bar holds no review state of its own beyond the
 * document and the last status: its buttons act on the project's shared TrackedChangeReview, whose
 * signals come back and queue a refresh. That refresh reads everything anew and lets
 * ReviewWalkRules decide the wording. The two menus are filled each time they open, so they need
 * no upkeep in between.
 */
#include "app/review/ReviewBar.h"

#include "VeltoCore/text/review/TrackedDiff.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/review/ReviewWindowState.h"
#include "app/panels/PanelWidgets.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace velto {

namespace {

// The coloured dot beside an author's name.
class AuthorDot final : public QWidget {
public:
    explicit AuthorDot(QWidget *parent) : QWidget(parent) { setFixedSize(7, 7); }
    void setColor(const QColor &color)
    {
        m_color = color;
        // A new colour is not seen until the widget paints again, so a repaint is asked for here.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(rect());
    }

private:
    QColor m_color;
};

QPushButton *smallButton(const QString &title, const QString &help, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setToolTip(help);
    button->setFont(PanelStyle::font(parent->font(), PanelStyle::TextStyle::caption));
    // The button can be reached with Tab, but a click does not move the focus to it, so the
    // keyboard stays where the writer was typing.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

ReviewBar::ReviewBar(ProjectModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setAttribute(Qt::WA_StyledBackground, false);
    setFont(PanelStyle::font(font(), PanelStyle::TextStyle::caption));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 10, 5);
    row->setSpacing(8);

    row->addWidget(new SymbolLabel(QStringLiteral("pencil.line"), PanelStyle::Tone::secondary, 14, this));
    // The status: one of the five forms the rules decide.
    m_seal = new SymbolLabel(QStringLiteral("checkmark.seal"), PanelStyle::Tone::green, 13, this);
    m_statusText = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::caption, this);
    m_dot = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, this);
    m_dot->setText(QStringLiteral("\u00B7"));
    m_kind = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::caption, this);
    // The dot and the name share one box, so that refresh can show or hide them together.
    auto *authorBox = new QWidget(this);
    auto *authorRow = new QHBoxLayout(authorBox);
    authorRow->setContentsMargins(0, 0, 0, 0);
    authorRow->setSpacing(4);
    auto *dot = new AuthorDot(authorBox);
    m_authorDot = dot;
    m_author = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, authorBox);
    authorRow->addWidget(dot);
    authorRow->addWidget(m_author);
    for (QWidget *part : std::initializer_list<QWidget *>{m_seal, m_statusText, m_dot, m_kind, authorBox})
        row->addWidget(part);
    row->addStretch(1);
    row->addSpacing(8);

    m_filter = new QToolButton(this);
    m_filter->setAutoRaise(true);
    m_filter->setPopupMode(QToolButton::InstantPopup);
    m_filter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_filter->setToolTip(tr("Review one author's changes only"));
    m_filterMenu = new QMenu(m_filter);
    m_filter->setMenu(m_filterMenu);
    // Filled just before it opens, so the authors and their counts match the document at that
    // moment.
    connect(m_filterMenu, &QMenu::aboutToShow, this, &ReviewBar::buildFilterMenu);
    row->addWidget(m_filter);

    m_previous = new SymbolButton(QStringLiteral("chevron.up"), PanelStyle::Tone::primary, this);
    m_previous->setToolTip(tr("Previous change (%1)").arg(ReviewWalkRules::previousKey));
    m_next = new SymbolButton(QStringLiteral("chevron.down"), PanelStyle::Tone::primary, this);
    m_next->setToolTip(tr("Next change (%1)").arg(ReviewWalkRules::nextKey));
    row->addWidget(m_previous);
    row->addWidget(m_next);
    auto *divider = new Divider(this, Qt::Vertical);
    divider->setFixedHeight(12);
    row->addWidget(divider);
    m_reject = smallButton(tr("Reject"),
                           tr("Reject this change (%1)").arg(ReviewWalkRules::rejectKey), this);
    m_accept = smallButton(tr("Accept"),
                           tr("Accept this change (%1)").arg(ReviewWalkRules::acceptKey), this);
    row->addWidget(m_reject);
    row->addWidget(m_accept);
    m_all = new QToolButton(this);
    m_all->setAutoRaise(true);
    m_all->setPopupMode(QToolButton::InstantPopup);
    m_all->setToolTip(tr("Accept or reject every change"));
    m_allMenu = new QMenu(m_all);
    m_all->setMenu(m_allMenu);
    connect(m_allMenu, &QMenu::aboutToShow, this, &ReviewBar::buildAllMenu);
    row->addWidget(m_all);
    m_close = new SymbolButton(QStringLiteral("xmark"), PanelStyle::Tone::secondary, this);
    m_close->setToolTip(tr("Hide the review bar"));
    row->addWidget(m_close);

    ProjectReview &review = ProjectReview::of(m_model);
    TrackedChangeReview *changes = &review.changes();
    // The review object is both the receiver and what the function captures. Qt drops the
    // connection when that object is destroyed, so the captured pointer is never used after its
    // end.
    connect(m_previous, &QToolButton::clicked, changes, [changes] { changes->stepReview(false); });
    connect(m_next, &QToolButton::clicked, changes, [changes] { changes->stepReview(true); });
    connect(m_reject, &QPushButton::clicked, changes, [changes] { changes->resolveCurrentChange(false); });
    connect(m_accept, &QPushButton::clicked, changes, [changes] { changes->resolveCurrentChange(true); });
    ReviewWindowState *state = &review.windowState();
    connect(m_close, &QToolButton::clicked, state, [state] { state->setReviewBarShown(false); });

    // Drawn again, once per turn of the event loop, after whatever changed.
    const auto later = [this] {
        if (m_refreshQueued)
            return;
        m_refreshQueued = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the refresh and not after it, so a change reported while refresh runs
            // can queue another round.
            m_refreshQueued = false;
            refresh();
        });
    };
    connect(&m_model.editTicker(), &EditTicker::tickChanged, this, later);
    connect(changes, &TrackedChangeReview::reviewCursorChanged, this, later);
    connect(changes, &TrackedChangeReview::reviewAuthorFilterChanged, this, later);
    // The model publishes under several names; a redraw is queued only for "root".
    connect(&m_model, &ProjectModel::published, this, [later](const QString &name) {
        if (name == QLatin1String("root"))
            later();
    });
    // Fills the bar at once, without waiting for the first signal.
    refresh();
}

QToolButton *ReviewBar::previousButton() const { return m_previous; }
QToolButton *ReviewBar::nextButton() const { return m_next; }
QToolButton *ReviewBar::closeButton() const { return m_close; }

void ReviewBar::setDocument(const std::optional<QUuid> &documentID)
{
    // Setting the same document again costs nothing. A different one is drawn directly, not
    // queued, so the bar never shows the old document's status after this call.
    if (documentID == m_document)
        return;
    m_document = documentID;
    refresh();
}

QString ReviewBar::filterTitle() const { return m_filter->text(); }

void ReviewBar::refresh()
{
    TrackedChangeReview &changes = ProjectReview::of(m_model).changes();
    // Without a document the list is empty, and the same path below then draws the bar with its
    // review controls off.
    const QList<ReviewChange> all = m_document ? changes.cachedReviewChanges(*m_document) : QList<ReviewChange>{};
    const std::optional<QString> filter = changes.reviewAuthorFilter();
    // Stays without a value when there is no document or the model no longer knows it.
    std::optional<QMap<QString, QString>> reviewedBy;
    if (m_document)
        if (const std::optional<BinderItem> item = m_model.itemWithID(*m_document))
            reviewedBy = item->reviewedBy;
    // The rules get the full list and the filter separately, and the result is kept in m_status.
    // The kind decides below which parts of the row are shown.
    m_status = ReviewWalkRules::barStatus(all, changes.reviewCursor(), filter, reviewedBy);

    using Kind = ReviewWalkRules::Status::Kind;
    const bool current = m_status.kind == Kind::current;
    m_statusText->setText(m_status.text);
    m_statusText->setTone(current ? PanelStyle::Tone::primary
                          : m_status.kind == Kind::reviewed ? PanelStyle::Tone::green
                                                            : PanelStyle::Tone::secondary);
    // The position within the walk is set in a fixed-width font, so the text does not shift as its
    // digits change; the other forms use the bar's own caption font.
    m_statusText->setFont(current ? PanelStyle::monospaced(font(), PanelStyle::TextStyle::body) : font());
    m_statusText->setToolTip(m_status.help);
    m_seal->setVisible(m_status.kind == Kind::reviewed);
    m_seal->setToolTip(m_status.help);
    m_dot->setVisible(current);
    m_kind->setVisible(current);
    m_kind->setText(m_status.kindLabel);
    const bool hasAuthor = current && m_status.author.has_value();
    // Hiding the parent box takes the dot along with the name. The texts are left as they were
    // when there is no author, which does no harm as they can't be seen.
    m_author->parentWidget()->setVisible(hasAuthor);
    if (hasAuthor) {
        m_author->setText(*m_status.author);
        // The constructor stored an AuthorDot in this member, so the cast holds.
        static_cast<AuthorDot *>(m_authorDot)->setColor(QColor(TrackedDiff::authorColorHex(*m_status.author)));
    }

    m_filter->setText(filter.value_or(tr("All authors")));
    // The icons are drawn in colours taken from the palette and do not follow it by themselves, so
    // they are made anew on each refresh.
    m_filter->setIcon(PanelStyle::symbol(QStringLiteral("person.2"), PanelStyle::secondary(palette()), 12));
    m_all->setIcon(PanelStyle::symbol(QStringLiteral("checklist"), palette().color(QPalette::ButtonText), 14));
    // Counts only what the filter lets through. With three changes by one author and the filter
    // set to another, nothing is shown and the five controls go off. The filter and close buttons
    // are left out of the loop, so the writer can still choose another author or hide the bar.
    const bool any = !ReviewWalkRules::shown(all, filter).isEmpty();
    for (QWidget *control : std::initializer_list<QWidget *>{m_previous, m_next, m_reject, m_accept, m_all})
        control->setEnabled(any);
}

void ReviewBar::buildFilterMenu()
{
    // Clearing also deletes the actions the menu owns, and their connections with them, so entries
    // do not pile up from one opening to the next.
    m_filterMenu->clear();
    TrackedChangeReview &changes = ProjectReview::of(m_model).changes();
    // The unfiltered list is used on purpose: the total and the authors must cover all changes, or
    // the menu would offer no way from one author to another.
    const QList<ReviewChange> all = m_document ? changes.cachedReviewChanges(*m_document) : QList<ReviewChange>{};
    const std::optional<QString> filter = changes.reviewAuthorFilter();
    const QColor tone = palette().color(QPalette::WindowText);
    TrackedChangeReview *review = &changes;
    // Choosing a filter (or none) starts the walk again.
    QAction *everyone = m_filterMenu->addAction(
        PanelStyle::symbol(filter ? QStringLiteral("person.2") : QStringLiteral("checkmark"), tone, 14),
        ReviewWalkRules::allAuthorsTitle(int(all.size())));
    connect(everyone, &QAction::triggered, review, [review] {
        review->setReviewAuthorFilter(std::nullopt);
        // The cursor is dropped together with the filter, since the change it stood on need not be
        // among those now shown.
        review->clearReviewCursor();
    });
    const QList<ReviewWalkRules::AuthorCount> tally = ReviewWalkRules::authorCounts(all);
    if (!tally.isEmpty())
        m_filterMenu->addSeparator();
    for (const ReviewWalkRules::AuthorCount &author : tally) {
        // The chosen author carries a checkmark in place of the person icon; with no filter the
        // mark sits on the first entry instead, so one entry at most is marked for a given name.
        const bool chosen = filter && *filter == author.name;
        QAction *action = m_filterMenu->addAction(
            PanelStyle::symbol(chosen ? QStringLiteral("checkmark") : QStringLiteral("person"), tone, 14),
            ReviewWalkRules::authorTitle(author));
        // Copied, because the function runs long after the loop and its tally are gone.
        const QString name = author.name;
        connect(action, &QAction::triggered, review, [review, name] {
            review->setReviewAuthorFilter(name);
            review->clearReviewCursor();
        });
    }
}

void ReviewBar::buildAllMenu()
{
    m_allMenu->clear();
    TrackedChangeReview *review = &ProjectReview::of(m_model).changes();
    const std::optional<QString> filter = review->reviewAuthorFilter();
    // The filter only shapes the titles here, so that they say whose changes are meant. The call
    // itself passes nothing but the direction, true for accept and false for reject.
    QAction *accept = m_allMenu->addAction(ReviewWalkRules::resolveAllTitle(true, filter));
    connect(accept, &QAction::triggered, review, [review] { review->resolveAllChanges(true); });
    QAction *reject = m_allMenu->addAction(ReviewWalkRules::resolveAllTitle(false, filter));
    connect(reject, &QAction::triggered, review, [review] { review->resolveAllChanges(false); });
}

void ReviewBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // The bar's ground, with a divider along its bottom edge.
    QPainter painter(this);
    painter.fillRect(rect(), PanelStyle::editorBar(palette()));
    // Painted after the ground, which would otherwise cover it. In a bar 28 high the line takes
    // row 27, the last one inside the widget.
    painter.fillRect(QRect(0, height() - 1, width(), 1), PanelStyle::separator(palette()));
}

void ReviewBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The icons and tones have to be redone when the system turns light or dark. The test for the
    // type also matters early on: setFont in the constructor can raise a font change before the
    // labels exist, and a refresh at that point would reach for widgets not yet made.
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

} // namespace velto
