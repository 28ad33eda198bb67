/*
 * Builds a form of four pickers that edit the journal settings held in the project settings
 * working copy. The constructor collects the choices from the binder's top level and from
 * JournalChoices, then hands each list to one helper together with the draft text it edits. A
 * user's pick goes straight into that text through a reference, so the tab has no apply step and
 * never writes to the model itself.
 */
#include "app/window/settings/JournalSettingsTab.h"

#include "app/model/core/MenuPaths.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/projectsettings/JournalChoices.h"
#include "app/model/projectsettings/ProjectSettingsDraft.h"
#include "app/window/settings/SettingsTabParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velto {

namespace {

// A picker over the choices bound to one text of the working copy. A stored
// value that matches no choice selects nothing and is kept as it is.
QComboBox *choicePicker(const QList<JournalChoices::Choice> &choices, QString &bound, int width, QWidget *parent)
{
    // The box keeps a reference to the bound text, not a copy, so the draft must outlive any pick
    // made in it.
    auto *box = new QComboBox(parent);
    box->setFixedWidth(width);
    for (const JournalChoices::Choice &choice : choices)
        box->addItem(choice.label, choice.value);
    // findData gives -1 when no choice carries the stored value, and index -1 leaves the box
    // blank.
    box->setCurrentIndex(box->findData(bound));
    // activated fires only on a user's pick, unlike currentIndexChanged, so filling the box or
    // setting its index never overwrites the stored text.
    QObject::connect(box, &QComboBox::activated, box, [box, &bound](int index) {
        bound = box->itemData(index).toString();
    });
    return box;
}

} // namespace

JournalSettingsTab::JournalSettingsTab(ProjectModel &model, ProjectSettingsDraft &draft, QWidget *parent)
    : QWidget(parent), m_draft(draft)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(SettingsTabParts::headline(tr("Journal"), this));
    column->addWidget(SettingsTabParts::caption(
        tr("New entries (%1, Ctrl+Alt+J) start from this template. Automatic uses a "
           "Templates document named “Journal” when one exists, else a dated heading.")
            .arg(MenuPaths::path({"Project", "Today's Journal Entry"})),
        this));

    const QList<BinderItem> &top = model.root().children;
    // Automatic carries an empty text as its value, so picking it clears the setting in the draft.
    QList<JournalChoices::Choice> locations{{QString(), tr("Automatic (Draft ▸ Journal)")}};
    locations += JournalChoices::locations(top);
    // Kept apart from the picker's list, which always holds Automatic and so could not tell
    // whether there are any documents to choose.
    const QList<JournalChoices::Choice> documents = JournalChoices::templates(top);
    QList<JournalChoices::Choice> templates{{QString(), tr("Automatic")}};
    templates += documents;

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_location = choicePicker(locations, m_draft.journalLocation, 320, this);
    m_location->setToolTip(
        tr("The binder folder entries live in. Automatic creates a Journal folder in the draft on first use."));
    form->addRow(tr("Location:"), m_location);
    m_template = choicePicker(templates, m_draft.journalTemplate, 300, this);
    form->addRow(tr("Entry template:"), m_template);
    m_grouping = choicePicker(JournalChoices::groupings(), m_draft.journalGrouping, 320, this);
    m_grouping->setToolTip(tr("How entries are filed inside the Journal folder. Numeric folders keep the binder in "
                              "date order in every language; the month-name layout is easier to browse."));
    form->addRow(tr("Folders:"), m_grouping);
    // The formats are made from the model's time once, as the tab is built.
    m_title = choicePicker(JournalChoices::titleFormats(model.now()), m_draft.journalDateFmt, 300, this);
    m_title->setToolTip(tr("How today's entry is titled — shown with today's date."));
    form->addRow(tr("Entry title:"), m_title);
    column->addLayout(form);
    if (documents.isEmpty())
        column->addWidget(
            SettingsTabParts::caption(tr("Add documents to the Templates folder to choose one here."), this));
    column->addStretch(1);
}

} // namespace velto
