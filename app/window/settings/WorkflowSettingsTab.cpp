/*
 * Edits the label names and the status list of the project settings working copy in two columns.
 * Label fields are made once, one for each colour key, and write their text into the draft as the
 * user types. Status rows are rebuilt from the draft whenever the list changes length or is reset,
 * so adding, removing and restoring all change the draft first and then call buildStatusRows.
 * Typing in a status only updates the draft and leaves the rows alone.
 */
#include "app/window/settings/WorkflowSettingsTab.h"

#include "app/model/projectsettings/ProjectSettingsDraft.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/details/LabelSwatch.h"
#include "app/window/settings/SettingsTabParts.h"

#include "VeltoCore/model/BinderItem.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// The colours' own names, as the label fields show them when empty.
[[maybe_unused]] constexpr const char *labelColourNames[] = {
    QT_TRANSLATE_NOOP("LabelColours", "Red"),   QT_TRANSLATE_NOOP("LabelColours", "Orange"),
    QT_TRANSLATE_NOOP("LabelColours", "Yellow"), QT_TRANSLATE_NOOP("LabelColours", "Green"),
    QT_TRANSLATE_NOOP("LabelColours", "Blue"),  QT_TRANSLATE_NOOP("LabelColours", "Purple"),
    QT_TRANSLATE_NOOP("LabelColours", "Gray")};

} // namespace


WorkflowSettingsTab::WorkflowSettingsTab(ProjectSettingsDraft &draft, QWidget *parent)
    : QWidget(parent), m_draft(draft)
{
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(20);

    auto *labels = new QVBoxLayout;
    labels->setSpacing(8);
    labels->addWidget(SettingsTabParts::headline(tr("Labels"), this));
    labels->addWidget(
        SettingsTabParts::caption(tr("Rename what each color means in this project. Empty = the color's own name."), this));
    for (const QString &key : BinderItem::labelOptions()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        auto *swatch = new QLabel(this);
        swatch->setPixmap(LabelSwatch::icon(key).pixmap(12, 12));
        row->addWidget(swatch);
        // A key without a name in the draft yields an empty text, so the placeholder with the
        // colour's own name shows through.
        auto *field = new QLineEdit(m_draft.names.value(key), this);
        // The key itself is the source text looked up in the LabelColours context; one without a
        // translation is shown as it is.
        field->setPlaceholderText(QCoreApplication::translate("LabelColours", key.toUtf8().constData()));
        field->setAccessibleName(field->placeholderText());
        // Clearing a field stores an empty text under the key rather than removing the entry.
        connect(field, &QLineEdit::textEdited, this, [this, key](const QString &text) { m_draft.names.insert(key, text); });
        row->addWidget(field, 1);
        labels->addLayout(row);
        // Appended in the order of labelOptions, which labelField relies on to find a field by
        // position.
        m_labelFields.append(field);
    }
    labels->addStretch(1);
    columns->addLayout(labels, 1);
    columns->addWidget(new Divider(this, Qt::Vertical));

    auto *statuses = new QVBoxLayout;
    statuses->setSpacing(8);
    statuses->addWidget(SettingsTabParts::headline(tr("Statuses"), this));
    statuses->addWidget(SettingsTabParts::caption(tr("The workflow steps offered everywhere a status is set."), this));
    // A layout of its own for the rows, so that a rebuild leaves the caption above and the buttons
    // below in place. It must exist before buildStatusRows runs at the end.
    m_statusRows = new QVBoxLayout;
    m_statusRows->setSpacing(6);
    m_statusRows->setContentsMargins(0, 0, 4, 0);
    statuses->addLayout(m_statusRows);
    auto *actions = new QHBoxLayout;
    auto *add = new QPushButton(PanelStyle::symbol(QStringLiteral("plus"), palette().color(QPalette::ButtonText)),
                                tr("Add Status"), this);
    // Keeps Save as the button that Enter presses while this one has focus.
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &WorkflowSettingsTab::addStatus);
    actions->addWidget(add);
    actions->addStretch(1);
    auto *defaults = new QPushButton(tr("Use Defaults"), this);
    defaults->setAutoDefault(false);
    defaults->setToolTip(tr("Restore the built-in status list"));
    connect(defaults, &QPushButton::clicked, this, &WorkflowSettingsTab::useDefaultStatuses);
    actions->addWidget(defaults);
    statuses->addLayout(actions);
    statuses->addStretch(1);
    columns->addLayout(statuses, 1);
    buildStatusRows();
}

// Finds the field by the key's position in labelOptions: the third key has index 2 and gives the
// third field. An unknown key gives null, so callers must check.
QLineEdit *WorkflowSettingsTab::labelField(const QString &colourKey) const
{
    const qsizetype index = BinderItem::labelOptions().indexOf(colourKey);
    return index < 0 ? nullptr : m_labelFields.at(index);
}

void WorkflowSettingsTab::addStatus()
{
    m_draft.addStatus();
    buildStatusRows();
    // The rebuild has replaced every field, so focus goes to the last of the new ones, ready for
    // typing. The check guards last(), which must not be called on an empty list.
    if (!m_statusFields.isEmpty())
        m_statusFields.last()->setFocus();
}

// The row is a position in the draft's current status list, the same number the row's button
// captured when it was built.
void WorkflowSettingsTab::removeStatus(int row)
{
    m_draft.removeStatus(row);
    buildStatusRows();
}

void WorkflowSettingsTab::useDefaultStatuses()
{
    m_draft.useDefaultStatuses();
    buildStatusRows();
}

// Replaces all rows instead of patching one, because each row's handlers hold a fixed index. If
// row 1 of four were removed alone, the old row 2 would go on writing to index 2 although its
// status had moved to 1.
void WorkflowSettingsTab::buildStatusRows()
{
    // Later: the click that asked for this may come from a row's own button.
    for (QWidget *row : std::as_const(m_statusRowWidgets)) {
        // Deletion waits for the event loop, so the old row is hidden and taken out of the layout
        // now; otherwise it would still be seen beside the new ones.
        row->hide();
        m_statusRows->removeWidget(row);
        row->deleteLater();
    }
    m_statusRowWidgets.clear();
    // These fields are children of the rows being deleted, so pointers taken from statusFields()
    // before a rebuild must not be used after it.
    m_statusFields.clear();
    for (int index = 0; index < m_draft.statuses.size(); ++index) {
        auto *row = new QWidget(this);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        auto *field = new QLineEdit(m_draft.shownStatus(index), row);
        field->setPlaceholderText(tr("Status"));
        // Writes to the draft without a rebuild, which would destroy the field being typed in and
        // lose its focus and cursor.
        connect(field, &QLineEdit::textEdited, this,
                [this, index](const QString &text) { m_draft.setShownStatus(index, text); });
        layout->addWidget(field, 1);
        auto *remove = new SymbolButton(QStringLiteral("minus.circle"), PanelStyle::Tone::secondary, row);
        remove->setToolTip(tr("Remove this status"));
        remove->setAccessibleName(tr("Remove this status"));
        connect(remove, &QToolButton::clicked, this, [this, index] { removeStatus(index); });
        layout->addWidget(remove);
        m_statusRows->addWidget(row);
        m_statusRowWidgets.append(row);
        m_statusFields.append(field);
    }
}

} // namespace velto
