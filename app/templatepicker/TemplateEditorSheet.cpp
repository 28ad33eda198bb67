/*
 * Fills the sheet's fields from one template's values and hands the edited text to the caller's
 * callback. The fields are filled once, in the constructor, and all three are read when Save is
 * pressed; the ProjectTemplate passed in is neither kept nor changed. The callback's answer
 * decides whether the dialog ends as accepted, while Cancel rejects without calling it.
 */
#include "app/templatepicker/TemplateEditorSheet.h"

#include "app/model/templates/TemplatePicker.h"
#include "app/panels/PanelWidgets.h"
#include "app/editor/yaml/YAMLEditor.h"
#include "app/model/core/MenuPaths.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

TemplateEditorSheet::TemplateEditorSheet(const ProjectTemplate &projectTemplate, Save save, QWidget *parent)
    : QDialog(parent), m_saveAction(std::move(save))
{
    setWindowTitle(tr("Edit Template"));
    setFixedWidth(460);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto *title = new QLabel(tr("Edit Template"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    title->setFont(titleFont);
    column->addWidget(title);

    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    m_name = new QLineEdit(projectTemplate.name, this);
    form->addRow(tr("Name:"), m_name);
    m_summary = new QPlainTextEdit(projectTemplate.summary, this);
    // Measured in text lines so that the field follows the font: at a line spacing of 16 pixels it
    // is between 44 and 76 pixels high, and a longer summary scrolls.
    const int line = m_summary->fontMetrics().lineSpacing();
    m_summary->setMinimumHeight(line * 2 + 12);
    m_summary->setMaximumHeight(line * 4 + 12);
    // Tab moves on to the next field instead of being typed into the summary.
    m_summary->setTabChangesFocus(true);
    form->addRow(tr("Summary:"), m_summary);
    column->addLayout(form);

    auto *metadata = new QVBoxLayout;
    metadata->setSpacing(4);
    auto *caption = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    caption->setText(tr("Format metadata (YAML)"));
    QFont captionFont = caption->font();
    captionFont.setWeight(QFont::DemiBold);
    caption->setFont(captionFont);
    metadata->addWidget(caption);
    m_yaml = new YAMLEditor(this);
    m_yaml->setPlainText(projectTemplate.metadataYAML);
    m_yaml->setMinimumHeight(150);
    metadata->addWidget(m_yaml);
    column->addLayout(metadata);

    auto *note = new ToneLabel(PanelStyle::Tone::tertiary, PanelStyle::TextStyle::caption2, this);
    note->setWordWrap(true);
    note->setText(tr("The binder structure lives in the template file. To change it, create a project from this "
                     "template, adjust the binder, and use %1")
                      .arg(MenuPaths::path({"File", "Export Project as Template\u2026"})));
    column->addWidget(note);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &TemplateEditorSheet::saveAndClose);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    // Setting the text in the constructor of QLineEdit came before this connection, so the direct
    // call below gives the button its first state; after that each change of the name does.
    const auto follow = [this] { m_save->setEnabled(TemplatePicker::canSave(m_name->text())); };
    connect(m_name, &QLineEdit::textChanged, this, follow);
    follow();
}

void TemplateEditorSheet::saveAndClose()
{
    // The button's rule is checked again here, so a name that fails it does not reach the callback
    // however this method is called.
    if (!TemplatePicker::canSave(m_name->text()))
        return;
    // Runs while the sheet is still open, because its answer decides about closing. With an empty
    // callback nothing is written and the sheet closes as accepted.
    if (m_saveAction && !m_saveAction(m_name->text(), m_summary->toPlainText(), m_yaml->toPlainText()))
        return;
    accept();
}

} // namespace velto
