/*
 * Keeps inspector panels showing the item the writer is working on, and edits several selected
 * items at once. In the shared base, model, selection and focus signals lead to follow(), which
 * asks the concrete panel for a key naming its choice and has it build new content when that key
 * changes. A document in a focused split or third pane can take precedence over the binder's
 * selection until that selection changes. The multi-selection inspector is content of this kind:
 * it holds a fixed list of identifiers, writes a picked value to those items and refills its
 * pickers from the model.
 */
#include "app/window/inspectors/InspectorPanels.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/editor/MarkdownEditor.h"
#include "app/model/project/GroupSelectionStore.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/details/LabelSwatch.h"
#include "app/window/FocusedEditor.h"
#include "app/window/content/SecondaryEditorPane.h"
#include "app/window/inspectors/InspectorView.h"
#include "app/window/inspectors/MultiSelectionRules.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace velto {

namespace {

ItemLookup lookupIn(ProjectModel &model)
{
    // The lookup holds the model by reference and so must not be kept beyond the model's life.
    return [&model](const QUuid &id) { return model.itemWithID(id); };
}

// The prefix keeps a single item's key apart from the "multi:" and "placeholder" keys, so a change
// between these kinds counts as a new choice.
QString itemKey(const QUuid &id) { return QStringLiteral("item:") + id.toString(QUuid::WithoutBraces); }

void fillPicker(QComboBox *picker, const QList<MultiSelectionRules::PickerEntry> &entries, const QString &current)
{
    // Clearing and refilling moves the current index but does not send activated, so the write
    // handlers stay quiet.
    picker->clear();
    for (const MultiSelectionRules::PickerEntry &entry : entries) {
        if (entry.swatch.isEmpty())
            picker->addItem(entry.title, entry.tag);
        else
            picker->addItem(LabelSwatch::icon(entry.swatch), entry.title, entry.tag);
    }
    // A value missing from the entries gives -1 from findData(), which is raised to 0 and selects
    // the first entry.
    picker->setCurrentIndex(std::max(0, picker->findData(current)));
}

} // namespace

// ---- Shared following ------------------------------------------------------

InspectorPanelBase::InspectorPanelBase(ProjectModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    // The base does not call follow() itself: the derived parts do not exist yet, and virtual
    // calls would not reach their overrides. Each derived constructor therefore makes the first
    // call.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        // The documents of the split and third panes matter only while one of those panes is being
        // followed. Otherwise the selection decides and their changes are passed over.
        if (name == QLatin1String("root") || name == QLatin1String("editorSelection")
            || (m_focusedPane && (name == QLatin1String("splitDocID") || name == QLatin1String("thirdDocID"))))
            follow();
    });
    connect(&model.groupSelection(), &GroupSelectionStore::idsChanged, this, &InspectorPanelBase::follow);
    connect(qApp, &QApplication::focusChanged, this, &InspectorPanelBase::followFocusedPane);
}

void InspectorPanelBase::followFocusedPane()
{
    // Only a move into an editor counts: typing in the inspector itself, or
    // in the binder, keeps what it shows.
    MarkdownEditor *editor = FocusedEditor::in(window());
    if (!editor)
        return;
    // Climbs from the editor through its parents to the nearest secondary pane. Reaching the top
    // without one means the editor lies outside such a pane; the null result hands the choice back
    // to the selection.
    SecondaryEditorPane *pane = nullptr;
    for (QWidget *widget = editor->parentWidget(); widget && !pane; widget = widget->parentWidget())
        pane = qobject_cast<SecondaryEditorPane *>(widget);
    // Coming back to the pane after the binder chose another item counts again.
    if (pane == m_focusedPane && (!pane || m_model.editorSelection() == m_selectionAtFocus))
        return;
    // The pane and the selection of that moment are recorded together, because
    // focusedPaneDocument() trusts the pane only while the selection still equals this one.
    m_focusedPane = pane;
    m_selectionAtFocus = m_model.editorSelection();
    follow();
}

void InspectorPanelBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An editor may already have the focus when the panel appears, and focusChanged reports
    // changes alone, so the state is checked here as well.
    followFocusedPane();
}

std::optional<QUuid> InspectorPanelBase::focusedPaneDocument() const
{
    // The split or third pane the writer typed in last, until the binder
    // selects something else.
    if (!m_focusedPane || m_model.editorSelection() != m_selectionAtFocus)
        return std::nullopt;
    // A pane can be empty or hold a document that has since left the binder. Either gives no
    // result, and the caller falls back to the selection.
    const QUuid id = m_focusedPane->document();
    if (id.isNull() || !m_model.itemWithID(id))
        return std::nullopt;
    return id;
}

InspectorPanelBase::~InspectorPanelBase()
{
    // The inspector stores typed notes as it goes, which changes the
    // binder: this panel, half taken down, must not follow that change.
    disconnect(&m_model, nullptr, this, nullptr);
    disconnect(&m_model.groupSelection(), nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    // The content is deleted here, after the disconnects and while this class's members still
    // exist, and not left to the QWidget destructor.
    delete m_content;
}

// The result is null when the content is a placeholder or the multi-selection inspector.
InspectorView *InspectorPanelBase::inspector() const { return qobject_cast<InspectorView *>(m_content); }

void InspectorPanelBase::follow()
{
    const QString key = choiceKey();
    // An edit to the item also publishes "root" and arrives here. With the key unchanged the
    // content stays, and so do its cursor, focus and scroll position.
    if (m_content && key == m_key)
        return;
    // The new key must be stored before the old content is deleted. The old inspector can store
    // typed notes as it goes, which publishes a change and calls follow() again; that inner call
    // finds the key already matching and returns instead of deleting the same widget twice.
    m_key = key;
    delete m_content;
    m_content = makeContent();
    layout()->addWidget(m_content);
}

// ---- Review panel ----------------------------------------------------------

ReviewPanel::ReviewPanel(ProjectModel &model, QWidget *parent) : InspectorPanelBase(model, parent) { follow(); }

std::optional<QUuid> ReviewPanel::target()
{
    // A followed pane is passed with an empty group, so cards selected elsewhere cannot compete
    // with the document being typed in.
    if (const std::optional<QUuid> pane = focusedPaneDocument())
        return InspectorRules::reviewTarget({}, pane, lookupIn(m_model));
    return InspectorRules::reviewTarget(m_model.groupSelection().ids(), m_model.primarySelectionID(),
                                        lookupIn(m_model));
}

QString ReviewPanel::choiceKey()
{
    const std::optional<QUuid> id = target();
    return id ? itemKey(*id) : QStringLiteral("placeholder");
}

QWidget *ReviewPanel::makeContent()
{
    // The target is worked out afresh, not handed over from choiceKey(). Both methods must go on
    // using target(), or the key could name one item and the content show another.
    if (const std::optional<QUuid> id = target())
        return new InspectorView(m_model, *id, InspectorTab::review, this);
    return new InspectorPlaceholder(QStringLiteral("text.bubble"),
                                    tr("Select a document to see its comments and suggested changes."),
                                    true, this);
}

// ---- Inspector of the editor's selection -------------------------------------

DocumentInspectorPanel::DocumentInspectorPanel(ProjectModel &model, QWidget *parent)
    : InspectorPanelBase(model, parent)
{
    follow();
}

std::optional<QUuid> DocumentInspectorPanel::target()
{
    // The pane's document was already checked against the binder; the selection's identifier is
    // checked below, since it may name an item that is gone.
    if (const std::optional<QUuid> pane = focusedPaneDocument())
        return pane;
    const std::optional<QUuid> id = m_model.primarySelectionID();
    if (!id || !m_model.itemWithID(*id))
        return std::nullopt;
    return id;
}

QString DocumentInspectorPanel::choiceKey()
{
    const std::optional<QUuid> id = target();
    return id ? itemKey(*id) : QStringLiteral("placeholder");
}

QWidget *DocumentInspectorPanel::makeContent()
{
    if (const std::optional<QUuid> id = target())
        return new InspectorView(m_model, *id, std::nullopt, this);
    return new InspectorPlaceholder(QStringLiteral("info.circle"), tr("No selection"), true, this);
}

// ---- Group inspector -------------------------------------------------------

GroupInspector::GroupInspector(ProjectModel &model, QWidget *parent) : InspectorPanelBase(model, parent)
{
    follow();
}

InspectorRules::GroupChoice GroupInspector::choice()
{
    // The focused pane is not consulted: this panel follows the selected cards and the primary
    // selection even while the writer types in a split.
    const IdSet &ids = m_model.groupSelection().ids();
    return InspectorRules::groupChoice(QList<QUuid>(ids.cbegin(), ids.cend()), m_model.primarySelectionID(),
                                       lookupIn(m_model));
}

QString GroupInspector::choiceKey()
{
    const InspectorRules::GroupChoice current = choice();
    switch (current.kind) {
    case InspectorRules::GroupChoice::Kind::item:
        return itemKey(current.item);
    case InspectorRules::GroupChoice::Kind::multiSelection: {
        QStringList ids;
        for (const QUuid &id : current.ids)
            ids.append(id.toString(QUuid::WithoutBraces));
        // The key lists all the identifiers, so adding a third card turns "multi:a,b" into
        // "multi:a,b,c" and the inspector is rebuilt for the new set.
        return QStringLiteral("multi:") + ids.join(u',');
    }
    case InspectorRules::GroupChoice::Kind::placeholder:
        break;
    }
    return QStringLiteral("placeholder");
}

QWidget *GroupInspector::makeContent()
{
    // The same choice() that made the key picks the widget, so the two switches must treat the
    // kinds alike.
    const InspectorRules::GroupChoice current = choice();
    switch (current.kind) {
    case InspectorRules::GroupChoice::Kind::item:
        return new InspectorView(m_model, current.item, std::nullopt, this);
    case InspectorRules::GroupChoice::Kind::multiSelection:
        return new MultiSelectionInspector(m_model, current.ids, this);
    case InspectorRules::GroupChoice::Kind::placeholder:
        break;
    }
    return new InspectorPlaceholder(QStringLiteral("info.circle"), tr("Select a card to inspect it."),
                                    false, this);
}

// ---- Multi-selection inspector ---------------------------------------------

MultiSelectionInspector::MultiSelectionInspector(ProjectModel &model, QList<QUuid> ids, QWidget *parent)
    : QWidget(parent), m_model(model), m_ids(std::move(ids))
{
    // The identifiers are fixed for the life of this widget. A different selection changes the key
    // in GroupInspector, which replaces the whole inspector, so the header is written once here
    // and left out of refresh().
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    // The content starts without a parent; setWidget() below gives it to the scroll area, which
    // then owns it.
    auto *content = new QWidget;
    content->setAutoFillBackground(true);
    content->setBackgroundRole(QPalette::Window);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(14);

    m_header = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, content);
    m_header->setText(tr("%1 items selected").arg(m_ids.size()).toUpper());
    QFont font = m_header->font();
    font.setWeight(QFont::DemiBold);
    m_header->setFont(font);
    auto *headerRow = new QHBoxLayout;
    headerRow->setSpacing(6);
    headerRow->addWidget(new SymbolLabel(QStringLiteral("square.on.square"), PanelStyle::Tone::secondary, 14, content));
    headerRow->addWidget(m_header, 1);
    column->addLayout(headerRow);

    m_form = new QFormLayout;
    m_form->setSpacing(14);
    m_label = new QComboBox(content);
    m_status = new QComboBox(content);
    m_sectionType = new QComboBox(content);
    m_form->addRow(tr("Label"), m_label);
    m_form->addRow(tr("Status"), m_status);
    m_form->addRow(tr("Section Type"), m_sectionType);
    column->addLayout(m_form);
    column->addStretch(1);
    scroll->setWidget(content);

    // Each choice is written by identifier; the binder's change then
    // refreshes the pickers.
    connect(m_label, &QComboBox::activated, this, [this](int index) {
        MultiSelectionRules::applyToSelection(m_model, m_ids, m_label->itemData(index).toString(),
                                              [](BinderItem &item, const QString &value) { item.label = value; });
        // The refresh runs even if the write changed nothing and no signal came, so the picker
        // returns to what the items hold and does not stay on the entry clicked.
        refresh();
    });
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        MultiSelectionRules::applyToSelection(m_model, m_ids, m_status->itemData(index).toString(),
                                              [](BinderItem &item, const QString &value) { item.status = value; });
        refresh();
    });
    connect(m_sectionType, &QComboBox::activated, this, [this](int index) {
        MultiSelectionRules::setSectionType(m_model, m_ids, m_sectionType->itemData(index).toString());
        refresh();
    });
    // Label titles and status choices come from the model and not from the items, so renaming a
    // label or editing the status options must refill the pickers too.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("root") || name == QLatin1String("labelNames")
            || name == QLatin1String("customStatusOptions"))
            refresh();
    });
    refresh();
}

QString MultiSelectionInspector::headerText() const { return m_header->text(); }

// Asks the form for the row's own setting, which holds even while the inspector is not on screen.
bool MultiSelectionInspector::showsSectionType() const { return m_form->isRowVisible(m_sectionType); }

void MultiSelectionInspector::refresh()
{
    // A change published while the pickers are being filled would otherwise start a second fill
    // inside the first.
    if (m_refreshing)
        return;
    m_refreshing = true;
    using namespace MultiSelectionRules;
    // One list of items serves all three pickers, so they describe the same state of the binder.
    const QList<BinderItem> found = foundItems(m_model, m_ids);
    const QString label = commonValue(found, Field::label);
    // The common value is used twice, to build the entries and to select among them; both must get
    // the same value for the right entry to be current.
    fillPicker(m_label, labelEntries(label, [this](const QString &name) { return m_model.labelName(name); }), label);
    const QString status = commonValue(found, Field::status);
    fillPicker(m_status, statusEntries(status, m_model.statusOptions()), status);
    // The namespace must be spelled out despite the using directive: inside this class the plain
    // name finds the member function without parameters, which hides the rule.
    const bool sectionRow = MultiSelectionRules::showsSectionType(m_model, m_ids);
    m_form->setRowVisible(m_sectionType, sectionRow);
    // A hidden row is not refilled, so its picker may hold old entries until the row is shown
    // again by a later refresh.
    if (sectionRow) {
        const QString type = commonValue(found, Field::sectionType);
        fillPicker(m_sectionType, sectionTypeEntries(type, found), type);
    }
    m_refreshing = false;
}

} // namespace velto
