/*
 * Wraps a filter list editor in a modal dialog that works on its own draft. Each edit is copied
 * from the editor into m_draft at once, but the draft reaches the disk only through save(). A
 * draft that is not readable shows its refusal text and keeps Save disabled for the dialog's whole
 * life.
 */
#include "app/compile/sheet/FilterOrderDialog.h"

#include "app/compile/sheet/FilterListEditor.h"
#include "app/model/core/MenuPaths.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

FilterOrderDialog::FilterOrderDialog(FilterOrder::Draft draft, QList<LuaFilterChoices::Choice> templateFilters,
                                     QWidget *parent)
    : QDialog(parent), m_draft(std::move(draft))
{
    setWindowTitle(tr("Filter order"));
    setModal(true);
    setFixedSize(560, 460);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 12);
    auto *title = new QLabel(tr("Filter order"), this);
    title->setFont(PanelStyle::font(font(), PanelStyle::TextStyle::headline));
    header->addWidget(title);
    header->addStretch();
    column->addLayout(header);
    column->addWidget(new Divider(this));

    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    // Reads the member, not the parameter, which was moved from in the initializer list.
    m_editor = new FilterListEditor(m_draft.filters, std::move(templateFilters), this);
    // The sheet's headline already says "Filter order".
    m_editor->heading()->hide();
    // Keeps m_draft current after each edit, so save() and draft() need not ask the editor.
    connect(m_editor, &FilterListEditor::changed, this,
            [this] { FilterOrder::setFilters(m_draft, m_editor->filters()); });
    body->addWidget(m_editor);
    m_refusal = new ToneLabel(PanelStyle::Tone::orange, PanelStyle::TextStyle::caption, this);
    m_refusal->setWordWrap(true);
    // The text and the readable flag are taken once here; later edits do not update the notice or
    // the button.
    m_refusal->setText(FilterOrder::refusalText(m_draft));
    m_refusal->setVisible(!m_draft.readable);
    body->addWidget(m_refusal);
    body->addStretch();
    column->addLayout(body, 1);
    column->addWidget(new Divider(this));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 12, 16, 12);
    auto *caption = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    caption->setWordWrap(true);
    // The tab's name is translated in the settings sheet's own context, so the path shown here
    // matches the label used there.
    caption->setText(tr("Writes this project's compile Defaults file — shared with %1.")
                         .arg(MenuPaths::path({"Project", "Project Settings…"},
                                              QCoreApplication::translate("velto::ProjectSettingsSheet", "Compile"))));
    footer->addWidget(caption, 1);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    // Keeps Cancel from becoming the default button when it has the focus, so Enter stays with
    // Save.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setDefault(true);
    m_save->setEnabled(m_draft.readable);
    connect(m_save, &QPushButton::clicked, this, &FilterOrderDialog::save);
    footer->addWidget(m_save);
    column->addLayout(footer);
}

void FilterOrderDialog::save()
{
    // A failed write leaves the file and the settings as they were.
    if (FilterOrder::save(m_draft) == FilterOrder::SaveOutcome::saved)
        emit saved(m_draft);
    accept();
}

} // namespace velto
