/*
 * Asks how to split the Markdown file that waits on the project model, then starts the import. The
 * path is not an argument of the sheet: the constructor reads it from the model for the message,
 * and import() reads it again and takes it off the model before importing. The radio buttons carry
 * the split level as their group id, so splitLevel() and setSplitLevel() need no table of their
 * own.
 */
#include "app/window/importing/MarkdownImportSheet.h"

#include "app/model/commands/MarkdownImport.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto {

MarkdownImportSheet::MarkdownImportSheet(ProjectModel &model, QWidget *parent) : QDialog(parent), m_model(&model)
{
    setWindowTitle(tr("Import Markdown"));
    setFixedWidth(460);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    auto *title = new QLabel(tr("Import Markdown"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() + 3);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    column->addWidget(title);
    const QString pending = model.pendingMarkdownImport();
    // With no file waiting, the message falls back to a general name, and import() then closes the
    // sheet without importing.
    const QString name = pending.isEmpty() ? tr("Markdown file") : QFileInfo(pending).fileName();
    auto *message = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::callout, this);
    message->setWordWrap(true);
    message->setText(tr("“%1” will be added to the manuscript. Choose how to split it into documents.").arg(name));
    column->addWidget(message);

    auto *levels = new QHBoxLayout;
    levels->addWidget(new QLabel(tr("Split at:"), this), 0, Qt::AlignTop);
    auto *choices = new QVBoxLayout;
    choices->setSpacing(6);
    m_levels = new QButtonGroup(this);
    // The number is both the button's id and the level handed to the import; 0 keeps one document
    // and 9 stands for every heading.
    const QList<std::pair<int, QString>> options{{0, tr("Don't split — one document")},
                                                 {1, tr("Top level (#)")},
                                                 {2, tr("Two levels (##)")},
                                                 {3, tr("Three levels (###)")},
                                                 {9, tr("Every heading")}};
    for (const auto &[level, label] : options) {
        auto *button = new QRadioButton(label, this);
        m_levels->addButton(button, level);
        choices->addWidget(button);
    }
    levels->addLayout(choices, 1);
    column->addLayout(levels);
    m_nested = new QCheckBox(tr("Nest sub-sections as child documents"), this);
    m_nested->setChecked(true);
    m_nested->setToolTip(tr("A section with sub-sections becomes a parent document that keeps its own text, with the "
                            "sub-sections as children — matching the outline. Off: every section is a flat sibling."));
    column->addWidget(m_nested);
    // The level is asked afresh instead of taken from the signal, which fires for the button
    // turned off as well as for the one turned on.
    connect(m_levels, &QButtonGroup::idToggled, this, [this] { m_nested->setEnabled(splitLevel() != 0); });
    // Comes after the connection, so the first choice sets the state of the nest box too.
    setSplitLevel(1);

    auto *footer = new QHBoxLayout;
    footer->addStretch(1);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    auto *importButton = new QPushButton(tr("Import"), this);
    importButton->setDefault(true);
    connect(importButton, &QPushButton::clicked, this, &MarkdownImportSheet::import);
    footer->addWidget(importButton);
    column->addLayout(footer);
    // The height follows the content.
    setFixedHeight(sizeHint().height());
}

int MarkdownImportSheet::splitLevel() const
{
    return m_levels->checkedId();
}

void MarkdownImportSheet::setSplitLevel(int level)
{
    // A level without a button, such as 4, leaves the choice as it is.
    if (QAbstractButton *button = m_levels->button(level))
        button->setChecked(true);
}

void MarkdownImportSheet::import()
{
    // All that is needed from the sheet is read before accept(), so nothing below touches it once
    // it has closed.
    const QPointer<ProjectModel> model = m_model;
    const int level = splitLevel();
    const bool nested = m_nested->isChecked();
    // The sheet goes first: an alert about an unreadable file must not
    // stand on a sheet that is closing.
    accept();
    if (!model)
        return;
    const QString pending = model->pendingMarkdownImport();
    // Cleared before the import runs, so the same file is not taken up a second time.
    model->setPendingMarkdownImport(QString());
    if (!pending.isEmpty())
        MarkdownImport::importFile(*model, pending, level, nested);
}

QDialog *MarkdownImportSheet::create(ProjectModel &model, QWidget *window)
{
    return new MarkdownImportSheet(model, window);
}

} // namespace velto
