/*
 * Builds a form over one binder item and keeps it in step with the project in both directions.
 * User signals go through m_edits into the model; the model's published signal queues a refresh,
 * which reads the item again and rewrites the controls. m_refreshing marks that rewriting, so that
 * signals raised by it are not taken for edits. The form and the "nothing to show" text are two
 * pages of one stack, and refresh() picks between them. popUp() measures and places the widget, so
 * it comes after construction.
 */
#include "app/panels/details/DocumentDetailsPopover.h"

#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/details/ChoicePicker.h"
#include "app/panels/details/DocumentDetailsRules.h"
#include "app/panels/details/LabelSwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace velto {

using PanelStyle::TextStyle;
using PanelStyle::Tone;

// The popup deletes itself on close, so an owner that keeps a pointer to it must expect it to go.
// Connections are made before the closing refresh(), which fills the controls for the first time.
DocumentDetailsPopover::DocumentDetailsPopover(ProjectModel &model, const QUuid &itemID, QWidget *parent)
    : QWidget(parent, Qt::Popup), m_model(&model), m_itemID(itemID), m_edits(model, itemID)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_pages = new QStackedWidget(this);

    // The form: the pickers, then the compile options, in one form so that
    // their labels line up.
    auto *form = new QWidget(m_pages);
    auto *fields = new QWidget(form);
    m_fields = new QFormLayout(fields);
    m_fields->setContentsMargins(14, 10, 14, 10);
    m_fields->setHorizontalSpacing(12);
    m_fields->setVerticalSpacing(8);
    m_fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_label = new QComboBox(fields);
    m_status = new QComboBox(fields);
    m_fields->addRow(tr("Label"), m_label);
    m_fields->addRow(tr("Status"), m_status);
    m_compileDivider = new Divider(fields);
    m_sectionType = new QComboBox(fields);
    m_include = new QCheckBox(tr("Include in Compile"), fields);
    m_unnumbered = new QCheckBox(tr("Unnumbered Heading"), fields);
    m_target = new QLineEdit(fields);
    m_target->setAlignment(Qt::AlignRight);
    // Added without a label, so the divider spans both columns of the form.
    m_fields->addRow(m_compileDivider);
    m_fields->addRow(tr("Section Type"), m_sectionType);
    // The empty label keeps the checkbox in the field column, under the pickers.
    m_fields->addRow(QString(), m_include);
    m_fields->addRow(QString(), m_unnumbered);
    m_fields->addRow(tr("Target (words)"), m_target);

    auto *synopsisSection = new QWidget(form);
    auto *synopsisColumn = new QVBoxLayout(synopsisSection);
    synopsisColumn->setContentsMargins(14, 10, 14, 14);
    synopsisColumn->setSpacing(6);
    auto *synopsisHeader = new ToneLabel(Tone::secondary, TextStyle::caption, synopsisSection);
    synopsisHeader->setText(tr("Synopsis"));
    m_synopsis = new QPlainTextEdit(synopsisSection);
    // Tab moves on to the next control, so the synopsis cannot receive a tab character from the
    // keyboard.
    m_synopsis->setTabChangesFocus(true);
    m_synopsis->setMinimumHeight(72);
    m_synopsis->setMaximumHeight(140);
    synopsisColumn->addWidget(synopsisHeader);
    synopsisColumn->addWidget(m_synopsis);

    auto *formColumn = tightColumn(form);
    formColumn->addWidget(fields);
    formColumn->addWidget(new Divider(form));
    formColumn->addWidget(synopsisSection);
    formColumn->addStretch(1);

    // Nothing to show.
    auto *empty = new ToneLabel(Tone::secondary, TextStyle::body, m_pages);
    empty->setText(tr("No document selected."));
    empty->setContentsMargins(16, 16, 16, 16);
    empty->setAlignment(Qt::AlignCenter);

    // The order matters: refresh() and showsItem() take page 0 for the form and page 1 for the
    // empty text.
    m_pages->addWidget(form);
    m_pages->addWidget(empty);
    tightColumn(this)->addWidget(m_pages);

    // activated comes only from a choice by the user. The setCurrentIndex() call in
    // ChoicePicker::fill() does not raise it, so a refresh stores nothing.
    connect(m_label, &QComboBox::activated, this, [this](int index) {
        m_edits.setLabel(m_label->itemData(index).toString());
    });
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        m_edits.setStatus(m_status->itemData(index).toString());
    });
    connect(m_sectionType, &QComboBox::activated, this, [this](int index) {
        m_edits.setSectionType(m_sectionType->itemData(index).toString());
        refresh(); // a refused type shows the stored one again
    });
    // clicked, unlike toggled, is not raised by setChecked(). With toggled, a refresh that changes
    // the box would invert the stored flag again.
    connect(m_include, &QCheckBox::clicked, this, [this] { m_edits.toggleIncludeInCompile(); });
    connect(m_unnumbered, &QCheckBox::clicked, this, [this] { m_edits.toggleUnnumberedHeading(); });
    connect(m_target, &QLineEdit::editingFinished, this, &DocumentDetailsPopover::commitTarget);
    // setPlainText() also raises textChanged, hence the flag. The comparison with the stored text
    // avoids publishing a new tree and scheduling a save when nothing differs.
    connect(m_synopsis, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing && m_synopsis->toPlainText() != m_edits.synopsis())
            m_edits.setSynopsis(m_synopsis->toPlainText());
    });
    // These three names cover what the form draws from: the tree, the label titles and the list of
    // statuses. Other publications are ignored.
    connect(&model, &ProjectModel::published, this, [this](const QString &name) {
        if (name == u"root" || name == u"labelNames" || name == u"customStatusOptions")
            scheduleRefresh();
    });
    refresh();
}

void DocumentDetailsPopover::popUp(const QRect &anchor)
{
    // The size must be settled before show(), since the position is worked out from width() and
    // height().
    adjustSize();
    QPoint at(anchor.center().x() - width() / 2, anchor.bottom() + 4);
    if (const QScreen *screen = QWidget::screen()) {
        const QRect room = screen->availableGeometry();
        // The popup is centred on the anchor, then pushed inside the screen. With a width of 340
        // and an anchor centre at x = 100, the left edge would be -70 and becomes 0 on a screen
        // that starts at 0. The inner max keeps the upper bound from falling below the lower one
        // on a narrow screen, which std::clamp requires.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
        // With too little room below, the popup goes above the anchor with the same gap of 4, but
        // never higher than the top of the available area.
        if (at.y() + height() > room.bottom())
            at.setY(std::max(room.top(), anchor.top() - 4 - height()));
    }
    move(at);
    show();
}

// After the change, on the event loop's next turn: whoever stored a new tree
// has by then also dropped the model's stale index, and a burst of changes
// is shown once.
void DocumentDetailsPopover::scheduleRefresh()
{
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before the refresh, so that a publication arriving during it can queue another
        // one.
        m_refreshQueued = false;
        refresh();
    });
}

// The target is written in the widget's locale, so its digits and separators have to be formatted
// again.
void DocumentDetailsPopover::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        refresh();
}

// Runs on Enter and when the field loses focus. Text that gives the stored number stores nothing:
// "-5" over a stored 0 parses to 0, so the form is only refreshed.
void DocumentDetailsPopover::commitTarget()
{
    if (m_refreshing)
        return;
    const auto words = DocumentDetailsRules::parseTarget(m_target->text(), locale());
    const auto item = m_model ? m_model->itemWithID(m_itemID) : std::nullopt;
    if (!words || !item) {
        refresh(); // not a number: the stored target again
        return;
    }
    if (*words != item->target)
        m_edits.setTarget(*words);
    else
        refresh();
}

// Rewrites every control from the stored item. Both ways out after m_refreshing is raised lower it
// again; a new early return must do so too, or later typing in the synopsis and target would be
// ignored.
void DocumentDetailsPopover::refresh()
{
    if (!m_model)
        return;
    m_refreshing = true;
    const auto item = m_model->itemWithID(m_itemID);
    if (!item) {
        m_pages->setCurrentIndex(1);
        setFixedWidth(formWidth);
        // The form's minimum height is lifted, so the single line of text can take a smaller
        // popup.
        setMinimumHeight(0);
        m_refreshing = false;
        return;
    }
    m_pages->setCurrentIndex(0);
    setFixedWidth(formWidth);
    setMinimumHeight(minimumFormHeight);

    ChoicePicker::fill(m_label, DocumentDetailsRules::labelChoices(*m_model), item->label,
                       [](const QString &color) { return LabelSwatch::icon(color); });
    ChoicePicker::fill(m_status, DocumentDetailsRules::statusChoices(m_model->statusOptions()), item->status);

    m_showsCompileOptions = DocumentDetailsRules::showsCompileOptions(*m_model, *item);
    for (QWidget *row : {static_cast<QWidget *>(m_compileDivider), static_cast<QWidget *>(m_sectionType),
                         static_cast<QWidget *>(m_include), static_cast<QWidget *>(m_unnumbered)})
        m_fields->setRowVisible(row, m_showsCompileOptions);
    // Folders get the other compile options but no word target.
    m_fields->setRowVisible(m_target, m_showsCompileOptions && !item->isFolder);
    if (m_showsCompileOptions) {
        ChoicePicker::fill(m_sectionType, DocumentDetailsRules::sectionTypeChoices(*item), item->sectionType);
        m_include->setChecked(item->includeInCompile);
        m_unnumbered->setChecked(item->unnumberedHeading);
        // While the user is in the field its text is left alone. Otherwise a refresh caused by
        // some other change would replace a half-typed number.
        if (!m_target->hasFocus())
            m_target->setText(DocumentDetailsRules::formatTarget(item->target, locale()));
    }
    // Setting equal text would still reset the cursor and the undo history, and each keystroke
    // comes back here through the published tree.
    if (m_synopsis->toPlainText() != item->synopsis)
        m_synopsis->setPlainText(item->synopsis);
    m_refreshing = false;
}

bool DocumentDetailsPopover::showsItem() const { return m_pages->currentIndex() == 0; }
bool DocumentDetailsPopover::showsCompileOptions() const { return showsItem() && m_showsCompileOptions; }
bool DocumentDetailsPopover::showsTarget() const { return showsCompileOptions() && m_fields->isRowVisible(m_target); }

} // namespace velto
