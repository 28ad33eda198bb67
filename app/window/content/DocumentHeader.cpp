/*
 * Shows the open document's title, badges and details button in a bar, with notice strips stacked
 * below it. showDocument() stores the id, points the strips at it and calls refresh(), which reads
 * the item from the model and updates the title, the badges and the metadata strip. A rename puts
 * a field over the title in a stack, and finishRename() takes it away and passes the text to the
 * owner's callback. The badges are remade only when their list differs from m_shownBadges, so code
 * that needs fresh ones has to clear that list first.
 */
#include "app/window/content/DocumentHeader.h"

#include "app/model/project/ShownNames.h"
#include "VeltoCore/model/BinderItem.h"
#include "app/model/binder/BinderPlacement.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/details/DocumentDetailsPopover.h"
#include "app/panels/rename/RenameField.h"
#include "app/panels/strips/NoticeStrips.h"
#include "app/window/state/DocumentHeaderRules.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace velto {

namespace {

using DocumentHeaderRules::BadgeTone;

// The secondary tone leaves the switch and shares the final return, so a value outside the enum
// also gets a colour.
QColor badgeColour(const QPalette &palette, BadgeTone tone)
{
    switch (tone) {
    case BadgeTone::orange:
        return PanelStyle::orange(palette);
    case BadgeTone::purple:
        return PanelStyle::purple(palette);
    case BadgeTone::secondary:
        break;
    }
    return PanelStyle::secondary(palette);
}

// A capsule in the badge's colour at 15 % behind its own text.
QLabel *makeBadge(const DocumentHeaderRules::Badge &badge, QWidget *parent)
{
    auto *label = new QLabel(badge.text, parent);
    // Keeps badge text that looks like markup from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(9);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    label->setFont(font);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QColor text = badgeColour(parent->palette(), badge.tone);
    QColor fill = text;
    fill.setAlphaF(0.15f);
    // HexArgb carries the alpha into the style sheet: 0.15 becomes 26 in hex, as in #26rrggbb. The
    // plain name() would drop it and paint the text's own colour solid behind the text.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 7px; padding: 2px 6px; }")
                             .arg(text.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
    label->setProperty("badgeTone", int(badge.tone));
    return label;
}

} // namespace

DocumentHeader::DocumentHeader(ProjectModel &model, EditingLocks *locks, Rename rename, QWidget *parent)
    : QWidget(parent), m_model(model), m_rename(std::move(rename))
{
    m_column = tightColumn(this);
    m_bar = new QWidget(this);
    m_bar->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(16, 10, 6, 8);
    row->setSpacing(8);

    // Holds the title label for good and, during a rename, the field as a second page, so the
    // badges keep their place beside it.
    m_titleStack = new QStackedWidget(m_bar);
    m_title = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::body, m_titleStack);
    m_title->setWordWrap(true);
    m_title->installEventFilter(this);
    m_titleStack->addWidget(m_title);
    m_titleStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(m_titleStack, 0, Qt::AlignVCenter);

    m_badges = new QHBoxLayout;
    m_badges->setSpacing(6);
    row->addLayout(m_badges);
    // The stretch pushes what follows to the right edge, while the badges stay next to the title.
    row->addStretch(1);

    m_details = new SymbolButton(QStringLiteral("info.circle"), PanelStyle::Tone::secondary, m_bar);
    m_details->setFixedSize(26, 22);
    m_details->setToolTip(tr("Document settings — label, status, section type, compile flags, target, synopsis"));
    m_details->setAccessibleName(tr("Document settings"));
    connect(m_details, &QToolButton::clicked, this, [this] { showDetails(); });
    row->addWidget(m_details, 0, Qt::AlignVCenter);
    m_row = row;
    m_column->addWidget(m_bar);

    m_readOnlyStrip = new ReadOnlyNoticeStrip(model, this);
    m_column->addWidget(m_readOnlyStrip);
    // Without locks no lock strip is made, so later uses test m_lockStrip first. The metadata
    // strip is appended by refresh() and so comes last in the column.
    if (locks) {
        m_lockStrip = new LockNoticeStrip(*locks, model, QUuid(), this);
        m_column->addWidget(m_lockStrip);
    }
    updateColours();
    setTitleSize(m_titleSize);
}

DocumentHeader::~DocumentHeader() = default;

void DocumentHeader::showDocument(const std::optional<QUuid> &id)
{
    if (id == m_id)
        return;
    // Has to come before m_id changes: an open field belongs to the old document, and it is closed
    // here without renaming anything.
    if (isRenaming())
        finishRename(QString(), false);
    m_id = id;
    // The lock strip takes a plain id, so no document is passed as a null QUuid.
    if (m_lockStrip)
        m_lockStrip->setDocument(id.value_or(QUuid()));
    m_readOnlyStrip->setDocument(id);
    refresh();
}

// Brings everything shown in line with the model. With no id, or an id the model no longer finds,
// the title and badges are emptied and the metadata strip goes.
void DocumentHeader::refresh()
{
    const std::optional<BinderItem> item = m_id ? m_model.itemWithID(*m_id) : std::nullopt;
    m_readOnlyStrip->refresh();
    if (!item) {
        m_title->clear();
        showBadges({});
        delete m_metadataStrip;
        m_metadataStrip = nullptr;
        return;
    }
    const bool noHeading = DocumentHeaderRules::hasNoHeading(*item);
    m_title->setText(DocumentHeaderRules::shownTitle(*item, m_model.root()));
    m_title->setTone(noHeading ? PanelStyle::Tone::secondary : PanelStyle::Tone::primary);
    m_title->setToolTip(DocumentHeaderRules::titleHelp(canRename()));
    showBadges(DocumentHeaderRules::badges(*item));

    // The front-matter notice belongs to one metadata document: it is made
    // for it and goes with it.
    const bool wantsStrip = DocumentHeaderRules::showsMetadataStrip(*item);
    // The strip is bound to one document when it is made, so it is kept only if the id stored on
    // it still matches. Going from one metadata document to another deletes it here and makes a
    // new one below.
    if (m_metadataStrip && (!wantsStrip || m_metadataStrip->property("documentID").toUuid() != item->id)) {
        delete m_metadataStrip;
        m_metadataStrip = nullptr;
    }
    if (wantsStrip && !m_metadataStrip) {
        m_metadataStrip = new MetadataNoticeStrip(m_model, item->id, this);
        m_metadataStrip->setProperty("documentID", item->id);
        m_column->addWidget(m_metadataStrip);
    }
}

void DocumentHeader::showBadges(const QList<DocumentHeaderRules::Badge> &wanted)
{
    if (wanted == m_shownBadges)
        return;
    m_shownBadges = wanted;
    while (QLayoutItem *old = m_badges->takeAt(0)) {
        // The layout item does not own its label, so both are deleted. They go at once, so old and
        // new badges are not in the bar together.
        delete old->widget();
        delete old;
    }
    for (const DocumentHeaderRules::Badge &badge : wanted)
        m_badges->addWidget(makeBadge(badge, m_bar), 0, Qt::AlignVCenter);
}

// Also applied to an open rename field, so the text keeps its size while it is edited.
void DocumentHeader::setTitleSize(double points)
{
    m_titleSize = points;
    QFont font = m_title->font();
    font.setPointSizeF(points);
    font.setWeight(QFont::DemiBold);
    m_title->setFont(font);
    if (m_renameField)
        m_renameField->setFont(font);
    // At most two lines of the title.
    m_title->setMaximumHeight(QFontMetrics(font).lineSpacing() * 2 + 2);
}

bool DocumentHeader::canRename() const
{
    // Renaming follows the binder's rule for moving: an item that may not be moved keeps its title
    // too. The test of m_id comes first because it is dereferenced after it.
    return m_id && BinderPlacement::canMoveItem(m_model, *m_id);
}

void DocumentHeader::beginRename()
{
    // canRename() also ensures that m_id is set, which the next line relies on.
    if (isRenaming() || !canRename() || !m_rename)
        return;
    const std::optional<BinderItem> item = m_model.itemWithID(*m_id);
    if (!item)
        return;
    // Starts from the binder title and not from the label's text, which DocumentHeaderRules makes
    // for display.
    m_renameField = new RenameField(ShownNames::binderTitle(*item, m_model.root()), m_titleStack);
    m_renameField->setFont(m_title->font());
    m_renameField->setFrame(false);
    connect(m_renameField, &RenameField::committed, this, &DocumentHeader::finishRename);
    m_titleStack->addWidget(m_renameField);
    m_titleStack->setCurrentWidget(m_renameField);
    // Lets the field take the free width of the bar. finishRename() sets Preferred again, so the
    // badges move back beside the title.
    m_titleStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

bool DocumentHeader::isRenaming() const
{
    return m_renameField != nullptr;
}

void DocumentHeader::finishRename(const QString &text, bool changed)
{
    // The member is cleared before the field is put away, so a second commit arriving meanwhile
    // finds null and returns, and the rename is passed on once.
    RenameField *field = std::exchange(m_renameField, nullptr);
    if (!field)
        return;
    m_titleStack->setCurrentWidget(m_title);
    m_titleStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // This usually runs inside the field's own committed signal, so the field must outlive the
    // call.
    field->deleteLater();
    // Only the callback is told. The label keeps its old text until refresh() reads the new title
    // from the model.
    if (changed && m_id && m_rename)
        m_rename(*m_id, text);
}

// Gives the label's text, also during a rename, and not what is being typed.
QString DocumentHeader::title() const
{
    return m_title->text();
}

QStringList DocumentHeader::badgeTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_badges->count(); ++i) {
        if (auto *label = qobject_cast<QLabel *>(m_badges->itemAt(i)->widget()))
            texts.append(label->text());
    }
    return texts;
}

QString DocumentHeader::titleHelp() const
{
    return m_title->toolTip();
}

QWidget *DocumentHeader::showDetails()
{
    if (!m_id)
        return nullptr;
    auto *popover = new DocumentDetailsPopover(m_model, *m_id, this);
    // The popover is placed by screen coordinates, so the button's corner is mapped to global
    // while its size stays as it is.
    popover->popUp(QRect(m_details->mapToGlobal(QPoint(0, 0)), m_details->size()));
    return popover;
}

bool DocumentHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title && event->type() == QEvent::MouseButtonDblClick) {
        beginRename();
        // Consumed even if beginRename() declines, for example when the item may not be renamed.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DocumentHeader::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        updateColours();
        // The badges take their colours from the palette when they are made.
        const QList<DocumentHeaderRules::Badge> badges = std::exchange(m_shownBadges, {});
        showBadges(badges);
    }
}

// The colour comes from the header's palette but is set on the bar alone, and only if it differs,
// which spares the bar needless palette changes.
void DocumentHeader::updateColours()
{
    QPalette bar = m_bar->palette();
    const QColor colour = PanelStyle::editorBar(palette());
    if (bar.color(QPalette::Window) != colour) {
        bar.setColor(QPalette::Window, colour);
        m_bar->setPalette(bar);
    }
}

void DocumentHeader::addAccessory(QWidget *widget)
{
    widget->setParent(m_bar);
    // Inserted just before the details button, which stays last. Accessories added one after
    // another stand in the order they were added.
    m_row->insertWidget(m_row->indexOf(m_details), widget, 0, Qt::AlignVCenter);
}

} // namespace velto
