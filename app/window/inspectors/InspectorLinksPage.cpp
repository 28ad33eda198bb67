/*
 * Gathers what links to and from one document and shows it as cards of clickable rows. The
 * constructor builds empty cards, and the first show event calls reload(), which fills the cached
 * lists through DocumentLinks; fillLists() then rebuilds the rows from those caches. Turning a
 * mention into a link refreshes the lists it affects and rebuilds the rows again. The bookmark
 * card works apart from this and follows the model's "bookmarks" notice. Row clicks act on the
 * model, which the page holds by reference and which must outlive it.
 */
#include "app/window/inspectors/InspectorLinksPage.h"

#include "app/binder/BinderSymbols.h"
#include "app/model/links/DocumentLinks.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ShownNames.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/details/LabelSwatch.h"
#include "app/window/inspectors/InspectorCard.h"
#include "app/window/state/ModeMemory.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// The binder's icon of an item, in its label's colour (or the secondary
// colour when its label has none).
class LinkItemIcon final : public QWidget {
public:
    LinkItemIcon(const BinderItem &item, bool draft, QWidget *parent)
        : QWidget(parent), m_symbol(item.systemImage()), m_label(item.label), m_draft(draft)
    {
        setFixedSize(14, 14);
        // Clicks pass through the icon to the button beneath it, so the whole row reacts.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Looked up at each paint, so a changed palette shows without making the row again.
        const QColor color = LabelSwatch::color(m_label).value_or(PanelStyle::secondary(palette()));
        // One pixel is kept free on each side: the 14 pixel square leaves a 12 pixel box for the
        // symbol.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (m_draft)
            BinderSymbols::paintDraftFolder(painter, box, color);
        else
            BinderSymbols::paint(painter, box, m_symbol, color);
    }

private:
    QString m_symbol;
    QString m_label;
    bool m_draft;
};

// A flat button whose whole row takes clicks: a leading widget and a text.
QToolButton *rowButton(QWidget *leading, const QString &text, PanelStyle::Tone tone, const QString &help,
                       QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(help);
    button->setAccessibleName(text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(5);
    // The caller may make the leading widget without a parent; from here the button owns it.
    leading->setParent(button);
    row->addWidget(leading);
    auto *label = new ToneLabel(tone, PanelStyle::TextStyle::callout, button);
    label->setText(text);
    label->setElided(true);
    // Without this the label would take the hover and the click meant for the button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label, 1);
    // A tool button works out its size from its own text and icon, which are empty here, and not
    // from the layout inside it. The height is therefore set by hand: the label's height plus the
    // 2 pixel margins above and below, so a 16 pixel label gives 20.
    button->setMinimumHeight(label->sizeHint().height() + 4);
    return button;
}

void clearCard(InspectorCard *card)
{
    // takeAt() hands over the layout item, which must be deleted here, while the widget is a
    // separate object. The widget goes by deleteLater() because this can run inside the click of a
    // Link button in one of these very rows, and that button must survive until its handler
    // returns.
    while (QLayoutItem *row = card->body()->takeAt(0)) {
        if (QWidget *widget = row->widget())
            widget->deleteLater();
        delete row;
    }
}

ToneLabel *emptyLine(const QString &text, QWidget *parent)
{
    auto *label = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption, parent);
    label->setText(text);
    return label;
}

} // namespace

InspectorLinksPage::InspectorLinksPage(ProjectModel &model, const QUuid &itemID, QWidget *parent)
    : QWidget(parent), m_model(model), m_itemID(itemID)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto *bookmarkCard = new InspectorCard(tr("Bookmark"), this);
    m_bookmark = new QToolButton(bookmarkCard);
    m_bookmark->setCheckable(true);
    m_bookmark->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_bookmark->setFont(PanelStyle::font(m_bookmark->font(), PanelStyle::TextStyle::caption));
    bookmarkCard->body()->addWidget(m_bookmark, 0, Qt::AlignLeft);
    // The click has already flipped the checked state of the button. showBookmark() sets it again
    // from the model, so the button ends up showing what is stored, whatever the toggle did.
    connect(m_bookmark, &QToolButton::clicked, this, [this] {
        m_model.toggleBookmark(m_itemID);
        showBookmark();
    });
    m_cards.append(bookmarkCard);
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    // A resource file gets no "Links To" card, and m_outCard stays null for the life of the page.
    // An item that is not found still gets one.
    if (!(item && item->isResource)) {
        m_outCard = new InspectorCard(tr("Links To"), this);
        m_outCard->body()->setSpacing(2);
        m_cards.append(m_outCard);
    }
    m_fromCard = new InspectorCard(tr("Linked From"), this);
    m_fromCard->body()->setSpacing(2);
    m_cards.append(m_fromCard);
    for (InspectorCard *card : std::as_const(m_cards))
        column->addWidget(card);
    column->addStretch(1);
    // Catches bookmark changes made elsewhere, such as in another view of the same project.
    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("bookmarks"))
            showBookmark();
    });
    showBookmark();
}

void InspectorLinksPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show gathers, and an earlier call of reload() counts as that. Later shows
    // keep the cached lists, so switching tabs does not read the documents again.
    if (!m_loaded)
        reload();
}

void InspectorLinksPage::reload()
{
    m_loaded = true;
    m_backlinks = DocumentLinks::backlinks(m_model, m_itemID);
    m_mentions = DocumentLinks::titleMentions(m_model, m_itemID);
    m_boardRefs = DocumentLinks::boardReferences(m_model, m_itemID);
    m_outlinks = DocumentLinks::linkedDocuments(m_model, m_itemID);
    fillLists();
}

void InspectorLinksPage::showBookmark()
{
    const bool on = m_model.isBookmarked(m_itemID);
    // setChecked() does not emit clicked, so this cannot toggle the bookmark again.
    m_bookmark->setChecked(on);
    m_bookmark->setText(on ? tr("Bookmarked") : tr("Bookmark This Document"));
    m_bookmark->setIcon(PanelStyle::symbol(on ? QStringLiteral("bookmark.fill") : QStringLiteral("bookmark"),
                                           PanelStyle::accent(palette()), 14));
    m_bookmark->setToolTip(on ? tr("Remove this document from the project bookmarks")
                              : tr("Add this document to the project bookmarks, listed in the toolbar's "
                                               "bookmark popover"));
}

QToolButton *InspectorLinksPage::documentButton(const BinderItem &item, const QString &help, QWidget *parent)
{
    // The draft folder has its own icon, so the item is compared by id with the project's draft
    // container. A project without one uses the ordinary symbol for every row.
    const std::optional<BinderItem> draft = BinderItem::draftContainer(m_model.root().children);
    auto *button = rowButton(new LinkItemIcon(item, draft && draft->id == item.id, nullptr),
                             ShownNames::binderTitle(item, m_model.root()),
                             PanelStyle::Tone::primary, help, parent);
    // The id is copied because `item` refers to an entry of a cached list, which the next
    // gathering replaces.
    const QUuid id = item.id;
    connect(button, &QToolButton::clicked, this, [this, id] { m_model.selectItem(id); });
    return button;
}

QWidget *InspectorLinksPage::mentionRow(const BinderItem &mention, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(5);
    layout->addWidget(new SymbolLabel(QStringLiteral("text.magnifyingglass"), PanelStyle::Tone::tertiary, 12, row));
    auto *title = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, row);
    // The row itself is not clickable, unlike the document rows; only the Link button acts.
    title->setText(mention.title);
    title->setElided(true);
    layout->addWidget(title, 1);
    auto *link = new QToolButton(row);
    link->setText(tr("Link"));
    link->setFont(PanelStyle::font(link->font(), PanelStyle::TextStyle::caption2));
    link->setToolTip(tr("Turn the first mention in \u201C%1\u201D into a [[link]]").arg(mention.title));
    layout->addWidget(link);
    // The item is captured by value: linkMention() replaces m_mentions while the handler is still
    // using it.
    connect(link, &QToolButton::clicked, this, [this, mention] { linkMention(mention); });
    return row;
}

QToolButton *InspectorLinksPage::canvasButton(const BinderItem &owner, QWidget *parent)
{
    // A board owned by the project root reads just "Canvas"; one owned by an item titled Plot
    // reads "Canvas — Plot", if that is its shown name.
    const QString text =
        owner.id == m_model.root().id ? tr("Canvas") : tr("Canvas \u2014 ") + ShownNames::binderTitle(owner, m_model.root());
    auto *button = rowButton(new SymbolLabel(QStringLiteral("rectangle.dashed"), PanelStyle::Tone::secondary, 12),
                             text, PanelStyle::Tone::primary, tr("Show this file on the canvas"), parent);
    connect(button, &QToolButton::clicked, this, [this, owner] { showOnCanvas(owner); });
    return button;
}

// Rebuilds every row from the cached lists without gathering anything, so the lists must be up to
// date before the call. Existing rows are removed first, which makes repeated calls harmless.
void InspectorLinksPage::fillLists()
{
    if (m_outCard) {
        clearCard(m_outCard);
        if (m_outlinks.isEmpty())
            m_outCard->body()->addWidget(emptyLine(tr("This document links nowhere."), m_outCard));
        for (const BinderItem &target : std::as_const(m_outlinks))
            m_outCard->body()->addWidget(documentButton(
                target, tr("Open \u201C%1\u201D").arg(target.title), m_outCard));
    }
    clearCard(m_fromCard);
    // The empty line stands for all three kinds of row: a single mention or board is enough to
    // leave it out.
    if (m_backlinks.isEmpty() && m_mentions.isEmpty() && m_boardRefs.isEmpty())
        m_fromCard->body()->addWidget(emptyLine(tr("No documents link here."), m_fromCard));
    for (const BinderItem &source : std::as_const(m_backlinks))
        m_fromCard->body()->addWidget(documentButton(
            source, tr("Open \u201C%1\u201D in the editor").arg(source.title), m_fromCard));
    for (const BinderItem &mention : std::as_const(m_mentions))
        m_fromCard->body()->addWidget(mentionRow(mention, m_fromCard));
    for (const BinderItem &owner : std::as_const(m_boardRefs))
        m_fromCard->body()->addWidget(canvasButton(owner, m_fromCard));
}

void InspectorLinksPage::linkMention(const BinderItem &mention)
{
    // The other document is the one changed: its first mention of this page's title becomes the
    // link. Mentions and backlinks are then gathered again, while outgoing links and board
    // references keep their earlier values.
    DocumentLinks::linkFirstMention(m_model, m_itemID, mention.id);
    m_mentions = DocumentLinks::titleMentions(m_model, m_itemID);
    m_backlinks = DocumentLinks::backlinks(m_model, m_itemID);
    fillLists();
}

void InspectorLinksPage::showOnCanvas(const BinderItem &owner)
{
    // The board is remembered first, so that the selection already finds
    // the canvas as the mode of that item.
    ModeMemory(m_model.preferences()).remember(owner.id, QStringLiteral("freeform"));
    m_model.setEditorSelection({owner.id});
    m_model.setGroupViewMode(QStringLiteral("freeform"));
}

QStringList InspectorLinksPage::cardTitles() const
{
    QStringList titles;
    for (const InspectorCard *card : m_cards)
        titles.append(card->title());
    return titles;
}

// Gives one string per row of the cards with this title. Titles are compared as translated, so the
// caller must pass the translated one.
QStringList InspectorLinksPage::rowTexts(const QString &cardTitle) const
{
    QStringList texts;
    for (const InspectorCard *card : m_cards) {
        if (card->title() != cardTitle)
            continue;
        for (int i = 0; i < card->body()->count(); ++i) {
            QWidget *row = card->body()->itemAt(i)->widget();
            if (!row)
                continue;
            // The line shown in an empty card is itself a label, and findChildren() would search
            // only below it, so it is read directly.
            if (auto *label = qobject_cast<QLabel *>(row)) {
                texts.append(label->text());
                continue;
            }
            QStringList parts;
            // Labels without text are passed over, so they add no stray spaces to the joined text.
            // A row with no label text still adds an empty string, which keeps the result in step
            // with the rows.
            for (const QLabel *label : row->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    parts.append(label->text());
            texts.append(parts.join(u' '));
        }
    }
    return texts;
}

QList<QToolButton *> InspectorLinksPage::rowButtons(const QString &cardTitle) const
{
    QList<QToolButton *> buttons;
    for (const InspectorCard *card : m_cards) {
        if (card->title() != cardTitle)
            continue;
        for (int i = 0; i < card->body()->count(); ++i) {
            QWidget *row = card->body()->itemAt(i)->widget();
            // Document and canvas rows are buttons themselves; a mention row is a plain widget
            // whose Link button is found among its children. The empty line adds nothing.
            if (auto *button = qobject_cast<QToolButton *>(row))
                buttons.append(button);
            else if (row)
                buttons.append(row->findChildren<QToolButton *>());
        }
    }
    return buttons;
}

} // namespace velto
