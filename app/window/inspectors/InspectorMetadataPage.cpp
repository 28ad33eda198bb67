/*
 * Shows and edits a document's metadata as a column of cards, choosing at construction which cards
 * suit the item. The build methods append their cards to m_cards, and the constructor lays them
 * out in that order, then calls refresh() for the stored values and measure() for the readability
 * figures. Edits go to the model through DocumentDetailsEdits, and the model's "root" notice
 * brings the result back through refresh(). Readability is computed once on a worker, and its card
 * stays hidden until a result arrives that is fit to show. The choice of cards is not made again,
 * so an item that changes kind needs a new page.
 */
#include "app/window/inspectors/InspectorMetadataPage.h"

#include "app/model/core/MenuPaths.h"
#include "app/model/health/HealthTexts.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/details/DocumentDetailsRules.h"
#include "app/panels/tags/TagChipsEditor.h"
#include "app/review/ReviewSheetParts.h"
#include "app/window/inspectors/InspectorCard.h"
#include "app/window/inspectors/InspectorMetadataRules.h"
#include "app/window/inspectors/SectionMarkupField.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace velto {

namespace {

// A grid of "Name   value" rows in the callout font, values secondary.
QList<QLabel *> addValueRows(QVBoxLayout *body, const QList<std::pair<QString, QString>> &rows, QWidget *parent)
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    QList<QLabel *> values;
    for (int i = 0; i < rows.size(); ++i) {
        auto *name = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::callout, parent);
        name->setText(rows[i].first);
        auto *value = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, parent);
        // The second string of a pair is the tooltip, not the value; the caller fills the returned
        // labels, which come in the order of the rows.
        value->setToolTip(rows[i].second);
        grid->addWidget(name, i, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(value, i, 1, Qt::AlignLeft | Qt::AlignTop);
        values.append(value);
    }
    // The value column takes the spare width, so the names stay narrow at the left.
    grid->setColumnStretch(1, 1);
    body->addLayout(grid);
    return values;
}

QCheckBox *compileBox(const QString &title, const QString &help, QWidget *parent)
{
    auto *box = new QCheckBox(title, parent);
    box->setToolTip(help);
    return box;
}

} // namespace

InspectorMetadataPage::InspectorMetadataPage(ProjectModel &model, const QUuid &itemID, QWidget *parent)
    : QWidget(parent), m_model(model), m_itemID(itemID), m_edits(model, itemID)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // When the item is not found, only the hidden readability card is made, and refresh() and
    // measure() return at once.
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    if (item && InspectorMetadataRules::showsKeywords(*item))
        buildKeywords();
    if (item && !item->isFolder)
        buildDates(m_model.fileURL(*item));
    if (item && InspectorMetadataRules::showsSectionFields(m_model, *item))
        buildCompile();
    // Built for every item, since showReadability() and readabilityRows() use the card without a
    // null check.
    buildReadability();
    for (InspectorCard *card : std::as_const(m_cards))
        column->addWidget(card);
    column->addStretch(1);
    // Any change of the binder tree arrives under this name, not only changes of this item, so
    // refresh() has to be cheap and repeatable.
    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("root"))
            refresh();
    });
    refresh();
    measure();
}

void InspectorMetadataPage::buildKeywords()
{
    auto *card = new InspectorCard(tr("Keywords"), this);
    m_tags = new TagChipsEditor(m_model, m_itemID, card);
    m_tags->setToolTip(tr("Type a tag and press Space or Return to add it (the # is optional). Inline #tags typed in "
                          "the text join the same index \u2014 browse both in %1.")
                           .arg(MenuPaths::path({"Project", "Go To…"}, tr("Tags"))));
    card->body()->addWidget(m_tags);
    m_cards.append(card);
}

void InspectorMetadataPage::buildDates(const QString &file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return; // the dates cannot be read: no card
    // Some file systems record no creation time, and the result is then invalid; the row is left
    // out instead of showing an empty date.
    const QDateTime created = info.birthTime();
    const QDateTime modified = info.lastModified();
    QList<std::pair<QString, QString>> rows;
    if (created.isValid())
        rows.append({tr("Created"), QString()});
    // The tooltip tells the age of the change, while the label shows the date itself. The age is
    // worked out once, when the card is built.
    if (modified.isValid())
        rows.append({tr("Modified"), HealthTexts::relativeTime(modified, m_model.now())});
    if (rows.isEmpty())
        return;
    m_datesCard = new InspectorCard(tr("Dates"), this);
    m_dateLabels = addValueRows(m_datesCard->body(), rows, m_datesCard);
    // Follows the same two conditions as the rows above, so each date meets its own label: with
    // both dates valid, Created is 0 and Modified is 1; without a creation time, Modified is 0.
    // The conditions must stay the same in both places.
    int row = 0;
    if (created.isValid())
        m_dateLabels[row++]->setText(ReviewSheetParts::rowDate(created));
    if (modified.isValid())
        m_dateLabels[row]->setText(ReviewSheetParts::rowDate(modified));
    m_cards.append(m_datesCard);
}

// Builds the compile settings and the section markup card together. The boxes get no state here;
// the constructor's refresh() sets it.
void InspectorMetadataPage::buildCompile()
{
    m_compileCard = new InspectorCard(tr("Compile"), this);
    m_notesNotice = new QWidget(m_compileCard);
    auto *notice = new QHBoxLayout(m_notesNotice);
    notice->setContentsMargins(0, 0, 0, 0);
    notice->setSpacing(4);
    notice->addWidget(new SymbolLabel(QStringLiteral("nosign"), PanelStyle::Tone::secondary, 11, m_notesNotice));
    auto *noticeText = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, m_notesNotice);
    noticeText->setText(tr("Notes documents never compile."));
    notice->addWidget(noticeText, 1);
    m_compileCard->body()->addWidget(m_notesNotice);
    m_include = compileBox(tr("Include in Compile"), QString(), m_compileCard);
    m_unnumbered = compileBox(tr("Unnumbered Heading"),
                              tr("Compiles the title without a section number (like Acknowledgments)"),
                              m_compileCard);
    m_unlisted = compileBox(tr("Unlisted Heading"),
                            tr("Keeps the title out of the Table of Contents (Pandoc .unlisted — also "
                               "compiles it unnumbered)"),
                            m_compileCard);
    for (QCheckBox *box : {m_include, m_unnumbered, m_unlisted})
        m_compileCard->body()->addWidget(box);
    // The stored flag is inverted, never set to what the box shows: a box out
    // of step cannot write a stale value.
    connect(m_include, &QCheckBox::clicked, this, [this] { m_edits.toggleIncludeInCompile(); });
    connect(m_unnumbered, &QCheckBox::clicked, this, [this] { m_edits.toggleUnnumberedHeading(); });
    connect(m_unlisted, &QCheckBox::clicked, this, [this] { m_edits.toggleUnlistedHeading(); });
    m_cards.append(m_compileCard);

    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    m_markupCard = new InspectorCard(tr("Section Markup"), this);
    // The save callbacks hold a guarded model pointer and the id, not the page, and make their own
    // edits object. They therefore do not depend on the page or m_edits being alive, and do
    // nothing once the model is gone.
    QPointer<ProjectModel> guarded(&m_model);
    const QUuid id = m_itemID;
    m_prefix = new SectionMarkupField(
        tr("Prefix"), tr("Compiled immediately before this document, ahead of its title heading."),
        item ? item->sectionPrefix : QString(),
        [guarded, id](const QString &text) {
            if (guarded)
                DocumentDetailsEdits(*guarded, id).setSectionPrefix(text);
        },
        m_markupCard);
    m_suffix = new SectionMarkupField(
        tr("Suffix"), tr("Compiled after this document and everything nested inside it."),
        item ? item->sectionSuffix : QString(),
        [guarded, id](const QString &text) {
            if (guarded)
                DocumentDetailsEdits(*guarded, id).setSectionSuffix(text);
        },
        m_markupCard);
    m_markupCard->body()->setSpacing(8);
    m_markupCard->body()->addWidget(m_prefix);
    m_markupCard->body()->addWidget(m_suffix);
    auto *note = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption2, m_markupCard);
    note->setWordWrap(true);
    // The note uses code tags, so it is shown as rich text. The page break token is escaped for
    // the same reason: angle brackets in it would otherwise be read as a tag.
    note->setTextFormat(Qt::RichText);
    note->setText(tr("Raw blocks reach only their own format: a <code>{=latex}</code> block is dropped "
                                 "from Word and HTML, and vice versa. <code>%1</code> becomes a page break in all of "
                                 "them.")
                      .arg(BinderItem::pageBreakToken().toHtmlEscaped()));
    m_markupCard->body()->addWidget(note);
    m_cards.append(m_markupCard);
}

void InspectorMetadataPage::buildReadability()
{
    m_readabilityCard = new InspectorCard(tr("Readability"), this);
    m_readabilityCard->body()->setSpacing(4);
    // The order of these rows is fixed: showReadability() fills them by position, 0 for reading
    // ease, 1 for sentence length and 2 for passive voice.
    m_readabilityValues = addValueRows(
        m_readabilityCard->body(),
        {{tr("Reading ease"), tr("Flesch Reading Ease: 100 = effortless, 30 = academic. "
                                 "Scholarly prose usually lands 20–45.")},
         {tr("Sentence length"),
          tr("Low variety reads monotonous — mix short sentences with long ones.")},
         {tr("Passive voice"), QString()}},
        m_readabilityCard);
    // Hidden explicitly, so showing the page does not bring it up with empty values.
    m_readabilityCard->hide();
    m_cards.append(m_readabilityCard);
}

void InspectorMetadataPage::measure()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    // Folders, resources and source files are not prose to be measured, so their card stays hidden
    // and no work is started.
    if (!item || item->isFolder || item->isResource || DocumentDetailsRules::isSourceFileItem(*item))
        return;
    // Worked out from a copy of the text, away from the main thread; the
    // figures are of the text as it was when the tab was shown.
    const QString text = m_model.documentText(m_itemID);
    m_measuring = true;
    // The page may be deleted while the worker runs. The worker only passes this pointer along; it
    // is tested and used on the main thread, where the page is also destroyed, so it cannot vanish
    // between the test and the use.
    QPointer<InspectorMetadataPage> self(this);
    BackgroundWork::start([self, text] {
        const std::optional<ReadabilityStats> stats = ReadabilityStats::compute(text);
        // The application object is the target because it outlives the page. Naming the page would
        // mean touching it from the worker, when it might already be gone.
        QMetaObject::invokeMethod(
            qApp,
            [self, stats] {
                if (!self)
                    return;
                self->m_measuring = false;
                self->m_readability = stats;
                self->showReadability();
            },
            Qt::QueuedConnection);
    });
}

void InspectorMetadataPage::showReadability()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    // Null is passed when no figures could be computed. The lines below read m_readability without
    // a check, so showsReadability() must answer false for null.
    const bool shown = item && InspectorMetadataRules::showsReadability(*item, m_readability ? &*m_readability : nullptr);
    m_readabilityCard->setVisible(shown);
    if (!shown)
        return;
    m_readabilityValues[0]->setText(InspectorMetadataRules::readingEase(m_readability->flesch));
    m_readabilityValues[1]->setText(
        InspectorMetadataRules::sentenceLength(m_readability->avgSentence, m_readability->cvSentence));
    m_readabilityValues[2]->setText(InspectorMetadataRules::passiveVoice(m_readability->passiveShare));
}

void InspectorMetadataPage::refresh()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    // The flag stops a nested call, should updating a control make the model publish "root" again
    // before this pass is done.
    if (!item || m_refreshing)
        return;
    m_refreshing = true;
    // The tag editor and the compile card are each present only for items that use them, so both
    // are tested.
    if (m_tags)
        m_tags->refresh();
    if (m_compileCard) {
        const bool notes = InspectorMetadataRules::isNotesDocument(*item);
        m_notesNotice->setVisible(notes);
        // For a notes document the box is disabled but still shows the stored flag, which is left
        // unchanged, and the notice explains why.
        m_include->setEnabled(!notes);
        m_include->setChecked(item->includeInCompile);
        m_unnumbered->setChecked(item->unnumberedHeading);
        m_unlisted->setChecked(item->unlistedHeading);
    }
    m_refreshing = false;
}

QStringList InspectorMetadataPage::cardTitles() const
{
    QStringList titles;
    for (const InspectorCard *card : m_cards)
        if (card->isVisibleTo(this))
            titles.append(card->title());
    return titles;
}

QStringList InspectorMetadataPage::readabilityRows() const
{
    QStringList rows;
    // Empty until the figures are shown, so labels not yet filled are never reported.
    if (m_readabilityCard->isVisibleTo(this))
        for (const QLabel *value : m_readabilityValues)
            rows.append(value->text());
    return rows;
}

QStringList InspectorMetadataPage::dateRows() const
{
    QStringList rows;
    // No check for the card is needed: without one the list of labels is empty.
    for (const QLabel *value : m_dateLabels)
        rows.append(value->text());
    return rows;
}

} // namespace velto
