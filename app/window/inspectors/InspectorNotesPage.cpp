/*
 * Builds one column of section fields, synopsis and notes for a single item, then keeps it in step
 * with the project model. Data comes in through refresh(), which runs once at the end of
 * construction and again when the model publishes a relevant change. The pickers, the target and
 * the caption box write through the page's DocumentDetailsEdits, while the two text editors read
 * and write through bindings that look the item up by identifier. The flag m_refreshing stops a
 * refresh from starting inside another one.
 */
#include "app/window/inspectors/InspectorNotesPage.h"

#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/details/ChoicePicker.h"
#include "app/panels/details/DocumentDetailsRules.h"
#include "app/panels/media/SynopsisImage.h"
#include "app/panels/targets/TargetRing.h"
#include "app/window/inspectors/InspectorCard.h"
#include "app/window/inspectors/InspectorMetadataRules.h"
#include "app/window/inspectors/MarkdownNotesEditor.h"
#include "app/window/inspectors/ResizeGrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace velto {

namespace {

// A binding on one text field of an item, found by identifier at each read
// and write; a write after the page (or the model) went does nothing.
MarkdownNotesEditor::Binding fieldBinding(ProjectModel &model, const QUuid &id, bool notes)
{
    // The closures can outlive the model, so they hold a QPointer, which turns null when the model
    // is destroyed. A missing model or item then reads as an empty text.
    QPointer<ProjectModel> guarded(&model);
    MarkdownNotesEditor::Binding binding;
    binding.read = [guarded, id, notes] {
        const std::optional<BinderItem> item = guarded ? guarded->itemWithID(id) : std::nullopt;
        return item ? (notes ? item->notes : item->synopsis) : QString();
    };
    binding.write = [guarded, id, notes](const QString &text) {
        if (!guarded)
            return;
        // A new edits object is made for each write instead of borrowing the page's own, so the
        // closure holds no pointer into the page.
        DocumentDetailsEdits edits(*guarded, id);
        if (notes)
            edits.setNotes(text);
        else
            edits.setSynopsis(text);
    };
    return binding;
}

QWidget *labelledRow(const QString &title, QWidget *content, const QString &help, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *label = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::callout, row);
    label->setText(title);
    // The shared minimum width lines up the contents of rows stacked above one another; a longer
    // title can still widen its own label. The content takes the space that is left.
    label->setMinimumWidth(84);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    row->setToolTip(help);
    return row;
}

} // namespace

InspectorNotesPage::InspectorNotesPage(ProjectModel &model, const QUuid &itemID, QWidget *parent)
    : QWidget(parent), m_model(model), m_itemID(itemID), m_edits(model, itemID)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    // The path stays empty for an item that is no resource, and buildSynopsis() takes an empty
    // path as the sign to leave out the picture and the caption box.
    const QString file = item && item->isResource ? m_model.fileURL(*item) : QString();

    // The three builders must run before the first refresh(), which uses their widgets without
    // testing for null. The caption box is the exception, since it exists for images alone.
    column->addWidget(buildSectionFields());
    column->addWidget(buildSynopsis(file, item && item->isImage()));
    column->addWidget(buildNotes());
    column->addStretch(1);

    connect(&m_model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("root") || name == QLatin1String("customStatusOptions"))
            refresh();
    });
    refresh();
}

QWidget *InspectorNotesPage::buildSectionFields()
{
    m_sectionFields = new QWidget(this);
    auto *column = new QVBoxLayout(m_sectionFields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    m_sectionType = new QComboBox(m_sectionFields);
    m_sectionType->setAccessibleName(tr("Section Type"));
    column->addWidget(labelledRow(tr("Section Type"), m_sectionType,
                                  tr("Section compiles the title as a heading; Text drops the heading; "
                                                 "Heading compiles the title alone"),
                                  m_sectionFields));
    // The signal activated comes from a choice by the user, not from a change made in code, so
    // refilling the picker in refresh() writes nothing back to the item.
    connect(m_sectionType, &QComboBox::activated, this,
            [this](int index) { m_edits.setSectionType(m_sectionType->itemData(index).toString()); });

    auto *target = new QWidget(m_sectionFields);
    auto *row = new QHBoxLayout(target);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_target = new QLineEdit(target);
    m_target->setPlaceholderText(tr("None"));
    m_target->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_target->setFixedWidth(58);
    m_target->setAccessibleName(tr("Target"));
    row->addWidget(m_target);
    auto *words = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, target);
    words->setText(tr("words"));
    row->addWidget(words);
    row->addStretch(1);
    m_ring = new TargetRing(target);
    m_ring->setFixedSize(11, 11);
    row->addWidget(m_ring);
    m_percent = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, target);
    m_percent->setFont(PanelStyle::monospaced(m_percent->font(), PanelStyle::TextStyle::caption));
    row->addWidget(m_percent);
    m_targetRow = labelledRow(tr("Target"), target,
                              tr("Word-count goal for this document (0 = none) \u2014 also in the "
                                             "toolbar's target ring, the corkboard cards, and the outline's Words "
                                             "column"),
                              m_sectionFields);
    column->addWidget(m_targetRow);
    // Qt sends editingFinished both on Return and when the field loses the focus, so one edit can
    // commit twice. The second commit finds the value already stored and writes nothing.
    connect(m_target, &QLineEdit::editingFinished, this, &InspectorNotesPage::commitTarget);
    return m_sectionFields;
}

// Wraps a box and its grip in one holder and ties the height to a preference. The synopsis of a
// plain document, for example, starts at 120 when nothing is stored and its grip is given the
// range 60 to 400.
QWidget *InspectorNotesPage::resizable(InspectorBox *box, const QString &heightKey, double fallback, double minimum,
                                       double maximum)
{
    auto *holder = new QWidget(this);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Preferences &prefs = m_model.preferences();
    // A height set by hand outside the grip's range is used as it is.
    box->setFixedHeight(int(prefs.doubleValue(heightKey, fallback)));
    column->addWidget(box);
    auto *grip = new ResizeGrip({minimum, maximum}, [box] { return double(box->height()); }, holder);
    column->addWidget(grip);
    // During a drag the height changes on screen alone; the preference is written once, when the
    // drag ends. The box is the context of this connection, so the link goes away with it.
    connect(grip, &ResizeGrip::heightChanged, box, [box](double height) { box->setFixedHeight(int(height)); });
    connect(grip, &ResizeGrip::dragEnded, this,
            [this, heightKey](double height) { m_model.preferences().setDouble(heightKey, height); });
    return holder;
}

QWidget *InspectorNotesPage::buildSynopsis(const QString &mediaPath, bool isImage)
{
    auto *card = new InspectorCard(tr("Synopsis"), this);
    m_synopsis = new MarkdownNotesEditor(m_model.preferences(), fieldBinding(m_model, m_itemID, false), false, card);
    m_synopsis->setAccessibleName(tr("Synopsis"));
    auto *box = new InspectorBox(m_synopsis, InspectorBox::Look::text, card);
    // Without a file the card is finished here, and m_image and m_caption stay null. Code that
    // uses either must allow for that.
    if (mediaPath.isEmpty()) {
        card->body()->addWidget(resizable(box, synopsisHeightKey, 120, 60, 400));
        return card;
    }
    m_image = new SynopsisImage(mediaPath, card);
    auto *frame = new InspectorBox(m_image, InspectorBox::Look::text, card);
    frame->setMinimumHeight(90);
    frame->setMaximumHeight(220);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    frame->setFixedHeight(160);
    card->body()->addWidget(frame);
    m_synopsis->setToolTip(tr("Synopsis — a caption or summary for this file"));
    // The editor under a picture has its own preference key and a smaller range, so resizing it
    // leaves the synopsis height of ordinary documents alone.
    card->body()->addWidget(resizable(box, mediaSynopsisHeightKey, 64, 40, 300));
    if (isImage) {
        m_caption = new QCheckBox(tr("Use Synopsis as Caption"), card);
        m_caption->setToolTip(tr("Copy Markdown Link becomes ![synopsis](file) \u2014 pandoc typesets the "
                                             "synopsis as the figure caption"));
        m_caption->setFont(PanelStyle::font(m_caption->font(), PanelStyle::TextStyle::caption));
        card->body()->addWidget(m_caption);
        // This listens to clicked and not toggled: setChecked() in refresh() sends toggled too,
        // which would flip the stored flag each time the box was brought up to date.
        connect(m_caption, &QCheckBox::clicked, this, [this] { m_edits.toggleNoteAsCaption(); });
    }
    return card;
}

QWidget *InspectorNotesPage::buildNotes()
{
    auto *card = new InspectorCard(tr("Notes"), this);
    m_notes = new MarkdownNotesEditor(m_model.preferences(), fieldBinding(m_model, m_itemID, true), true, card);
    m_notes->setAccessibleName(tr("Notes"));
    auto *paper = new InspectorBox(m_notes, InspectorBox::Look::paper, card);
    card->body()->addWidget(resizable(paper, notesHeightKey, 320, 120, 900));
    return card;
}

// Asks whether the fields would show if the page did. Plain isVisible() would answer false while
// the page itself is hidden, for instance behind another tab.
bool InspectorNotesPage::showsSectionFields() const { return m_sectionFields->isVisibleTo(this); }

void InspectorNotesPage::refresh()
{
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    // When the item has gone the widgets keep what they last showed. A nested call also ends here,
    // as the outer one is still filling the page.
    if (!item || m_refreshing)
        return;
    m_refreshing = true;
    const bool fields = InspectorMetadataRules::showsSectionFields(m_model, *item);
    m_sectionFields->setVisible(fields);
    if (fields) {
        ChoicePicker::fill(m_sectionType, DocumentDetailsRules::sectionTypeChoices(*item), item->sectionType);
        m_targetRow->setVisible(InspectorMetadataRules::showsTarget(*item));
        // A field being typed in is left alone, or a change published elsewhere would replace the
        // half-typed number.
        if (!m_target->hasFocus())
            m_target->setText(item->target > 0 ? DocumentDetailsRules::formatTarget(item->target, locale()) : QString());
        // A document with no known word count is taken as zero words. With 250 words and a target
        // of 1000 the ring gets 0.25 and the label reads "25%".
        const InspectorMetadataRules::TargetProgress progress =
            InspectorMetadataRules::targetProgress(m_model.wordCount(m_itemID).value_or(0), item->target);
        // The limit matches the one in targetProgress(), so the ring and the percentage disappear
        // together when there is no target.
        m_ring->setVisible(item->target >= 1);
        m_percent->setVisible(item->target >= 1);
        m_ring->setFraction(progress.fraction);
        m_percent->setText(QString::number(progress.percent) + u'%');
        m_percent->setTone(progress.reached ? PanelStyle::Tone::green : PanelStyle::Tone::secondary);
    }
    if (m_caption)
        m_caption->setChecked(item->noteAsCaption);
    // The editors follow outside the test for section fields, because every item has a synopsis
    // and notes here, even one without a section type or target.
    m_synopsis->follow();
    m_notes->follow();
    m_refreshing = false;
}

void InspectorNotesPage::flushTyping()
{
    m_synopsis->flush();
    m_notes->flush();
}

void InspectorNotesPage::commitTarget()
{
    // With 500 stored, typing "abc" writes nothing and the field returns to 500, while clearing
    // the field stores 0 and leaves it blank.
    const std::optional<BinderItem> item = m_model.itemWithID(m_itemID);
    if (!item)
        return;
    // An empty field means no target; a text that is no number keeps the
    // stored one; zero or less is stored as 0.
    const std::optional<qint64> target = m_target->text().trimmed().isEmpty()
        ? std::optional<qint64>(0)
        : DocumentDetailsRules::parseTarget(m_target->text(), locale());
    // An unchanged number is not written, so merely passing through the field makes no edit.
    if (target && *target != item->target)
        m_edits.setTarget(*target);
    // The item is read again because the field must show what was stored, not what was typed. It
    // is set here directly since refresh() skips a field that still has the focus, as it does
    // after Return.
    const std::optional<BinderItem> stored = m_model.itemWithID(m_itemID);
    const qint64 now = stored ? stored->target : 0;
    m_target->setText(now > 0 ? DocumentDetailsRules::formatTarget(now, locale()) : QString());
}

} // namespace velto
