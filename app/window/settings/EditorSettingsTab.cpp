#include "app/window/settings/EditorSettingsTab.h"

#include "app/model/projectsettings/ProjectSettingsDraft.h"
#include "app/model/settings/SettingsPane.h"
#include "app/panels/spanstyles/SpanStylesEditor.h"
#include "app/window/settings/SettingsTabParts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace {

QPushButton *segment(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setCheckable(true);
    button->setAutoDefault(false);
    // The chosen segment also reads in bold: a pressed button is hard to
    // tell from a raised one in a dark palette.
    QObject::connect(button, &QPushButton::toggled, button, [button](bool on) {
        QFont font = button->font();
        font.setBold(on);
        button->setFont(font);
    });
    return button;
}

} // namespace

EditorSettingsTab::EditorSettingsTab(ProjectSettingsDraft &draft, QWidget *parent) : QWidget(parent), m_draft(draft)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(SettingsTabParts::headline(tr("Span Styles"), this));
    column->addWidget(SettingsTabParts::caption(
        tr("Choose the app-wide styles or customize them for this project. Project styles travel with velto.json "
           "and override this computer’s defaults only while this project is open."),
        this));

    // Two segments side by side: the project follows the application-wide
    // styles, or carries its own.
    auto *picker = new QWidget(this);
    picker->setMaximumWidth(280);
    auto *pickerRow = new QHBoxLayout(picker);
    pickerRow->setContentsMargins(0, 0, 0, 0);
    pickerRow->setSpacing(8);
    pickerRow->addWidget(new QLabel(tr("Styles:"), picker));
    auto *segments = new QHBoxLayout;
    segments->setSpacing(0);
    m_appDefault = segment(tr("App Default"), picker);
    m_thisProject = segment(tr("This Project"), picker);
    segments->addWidget(m_appDefault);
    segments->addWidget(m_thisProject);
    pickerRow->addLayout(segments, 1);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_appDefault);
    group->addButton(m_thisProject);
    (m_draft.useProjectSpanStyles ? m_thisProject : m_appDefault)->setChecked(true);
    // Switching only changes the choice: the working list stays as it was,
    // so going back to "This Project" brings the edited list back.
    connect(m_thisProject, &QAbstractButton::toggled, this, [this](bool on) {
        m_draft.useProjectSpanStyles = on;
        updateRows();
    });
    column->addWidget(picker);

    m_editor = new SpanStylesEditor(this);
    m_editor->setStyles(m_draft.projectSpanStyles);
    connect(m_editor, &SpanStylesEditor::stylesChanged, this,
            [this] { m_draft.projectSpanStyles = m_editor->styles(); });
    column->addWidget(m_editor);
    m_appWideNote = SettingsTabParts::caption(tr("Edit the app-wide span styles in %1.").arg(SettingsPanes::menuPath(SettingsPane::editor)), this);
    column->addWidget(m_appWideNote);
    column->addStretch(1);
    updateRows();
}

void EditorSettingsTab::updateRows()
{
    m_editor->setVisible(m_draft.useProjectSpanStyles);
    m_appWideNote->setVisible(!m_draft.useProjectSpanStyles);
}

} // namespace velto
