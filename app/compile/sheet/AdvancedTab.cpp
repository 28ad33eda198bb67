/*
 * Ties the defaults file, the switch and the extra arguments to settings of the shared
 * CompileSheet. The user's edits go out through setSetting, and refresh() writes the stored values
 * back into the controls whenever the sheet reports a change. Three things keep these directions
 * from feeding each other: the text fields listen to textEdited, which setText() doesn't emit, the
 * checkbox is filled with its signals blocked, and a field with the focus is left alone.
 */
#include "app/compile/sheet/AdvancedTab.h"

#include "app/compile/CardCommandDialog.h"
#include "app/compile/sheet/SheetRows.h"
#include "app/model/compile/run/CardCommandText.h"
#include "app/model/compile/run/PandocCompileArguments.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/core/MenuPaths.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/projectsettings/PandocDefaultsFiles.h"
#include "app/panels/HelpTip.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

namespace K = CompileSettingKeys;

namespace {

// Shared by the constructor and refresh(), which adds a sentence about the file in effect. A free
// function has no tr() of its own, so the translation context is named in full to match the class.
QString defaultsHelpText()
{
    return QCoreApplication::translate("velto::AdvancedTab",
                                       "A defaults file path, or a NAME pandoc finds in the project folder or in the "
                                       "data folder’s defaults/ (%1). Empty uses the project’s.")
        .arg(MenuPaths::path({"Project", "Project Settings…"},
                             QCoreApplication::translate("velto::AdvancedTab", "Compile")));
}

} // namespace

AdvancedTab::AdvancedTab(CompileSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_defaults = new QLineEdit(this);
    m_defaults->setMinimumWidth(260);
    m_defaults->setMaximumWidth(320);
    connect(m_defaults, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_sheet.setSetting(K::cardDefaults, text); });
    auto *choose = new QPushButton(tr("Choose…"), this);
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &AdvancedTab::chooseDefaultsFile);
    m_defaultsHelp = new HelpTip(defaultsHelpText(), this);
    form->addRow(tr("Defaults file:"), SheetRows::row(this, {m_defaults, choose, m_defaultsHelp}));

    m_decide = new QCheckBox(tr("Let the defaults file decide everything"), this);
    // toggled also fires when code changes the box, which is why refresh() has to block signals
    // around setChecked().
    connect(m_decide, &QCheckBox::toggled, this, [this](bool on) { m_sheet.setSetting(K::defaultsDecide, on); });
    auto *decideHelp = new HelpTip(tr("Velto then passes only the assembled text, the citations (unless the file runs "
                                      "citeproc itself), the output path and your extra arguments — no "
                                      "cross-reference filter, Lua filters, numbering, contents, engine or template of "
                                      "its own."),
                                   this);
    // The empty label keeps the checkbox in the field column, below the defaults file.
    form->addRow(QString(), SheetRows::row(this, {m_decide, decideHelp}));

    auto *extraColumn = new QWidget(this);
    auto *extraLayout = new QVBoxLayout(extraColumn);
    extraLayout->setContentsMargins(0, 0, 0, 0);
    extraLayout->setSpacing(3);
    m_extra = new QLineEdit(extraColumn);
    m_extra->setMaximumWidth(400);
    m_extra->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_extra->setPlaceholderText(tr("e.g. -V geometry:margin=1in"));
    connect(m_extra, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_sheet.setSetting(K::cardExtraArgs, text); });
    extraLayout->addWidget(m_extra);
    m_projectArgs = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, extraColumn);
    m_projectArgs->setWordWrap(true);
    extraLayout->addWidget(m_projectArgs);
    form->addRow(tr("Extra arguments:"), extraColumn);

    auto *show = new QPushButton(tr("Show pandoc Command…"), this);
    show->setAutoDefault(false);
    show->setToolTip(tr("The command this card runs, to copy into a terminal"));
    connect(show, &QPushButton::clicked, this, [this] {
        // The text is put together at the click from the setup of that moment. The dialog receives
        // finished text and not the sheet, so it doesn't follow later changes.
        auto *dialog = new CardCommandDialog(CardCommandText::cardCommandText(m_sheet.setup()), this);
        // open() returns at once, so the dialog has to delete itself; otherwise one more hidden
        // child of this tab would remain after each click.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    auto *showRow = new QHBoxLayout;
    showRow->addStretch();
    showRow->addWidget(show);
    form->addRow(showRow);

    connect(&sheet, &CompileSheet::changed, this, &AdvancedTab::refresh);
    refresh();
}

void AdvancedTab::refresh()
{
    const CompileRequest stored = m_sheet.settings();
    // Writing into a field while the user types would move the cursor to the end. A value changed
    // elsewhere in the meantime appears at the next refresh after the focus has left. The
    // comparison spares an unchanged field its undo history.
    if (!m_defaults->hasFocus() && m_defaults->text() != stored.cardDefaults)
        m_defaults->setText(stored.cardDefaults);
    const std::optional<QString> project = m_sheet.compileDefaultsPath();
    // Seen while the field is empty, this tells what applies then. Just the file name is shown:
    // /work/book/pdf.yaml appears as pdf.yaml.
    m_defaults->setPlaceholderText(project ? tr("Project’s: %1").arg(QFileInfo(*project).fileName())
                                           : tr("None — a path, or a name like pdf"));
    const CompileSetup setup = m_sheet.setup();
    const std::optional<DefaultsFile> inEffect = CompileDecisions::defaultsFileInEffect(setup, false);
    const PandocCompileArguments::DefaultsFacts facts = PandocCompileArguments::defaultsFacts(setup, false);
    // A defaults file can be in effect without a readable path, so the two facts are passed
    // separately, together with the keys found.
    m_defaultsHelp->setText(defaultsHelpText()
                            + CardCommandText::defaultsAnalysisSentence(
                                inEffect.has_value(), inEffect ? inEffect->readablePath : std::nullopt, facts.keys));
    {
        // Without the block, setChecked() would emit toggled and write the value back into the
        // sheet during its own change signal. The braces end the block right after the call.
        const QSignalBlocker block(m_decide);
        m_decide->setChecked(stored.defaultsDecide);
    }
    // With no defaults file in effect there is nothing to leave the decisions to. Disabling keeps
    // the tick and the stored setting, so the choice is back as soon as a file is in effect.
    m_decide->setEnabled(inEffect.has_value());
    if (!m_extra->hasFocus() && m_extra->text() != stored.cardExtraArgs)
        m_extra->setText(stored.cardExtraArgs);
    // Missing and blank arguments both end up as an empty string here, which hides the line below.
    const QString projectArgs = m_sheet.model().currentManifest().extraPandocArgs.value_or(QString()).trimmed();
    m_projectArgs->setText(tr("After the project’s: %1").arg(projectArgs));
    m_projectArgs->setVisible(!projectArgs.isEmpty());
}

void AdvancedTab::chooseDefaultsFile()
{
    // Left empty when no data folder is found; the file dialog then starts in the current
    // directory.
    QString start;
    if (const std::optional<QString> dataDir = CompileDecisions::resolvedPandocDataDir(m_sheet.setup()))
        start = QDir(*dataDir).filePath(QStringLiteral("defaults"));
    const QString file = QFileDialog::getOpenFileName(this, tr("Choose a pandoc defaults file for this card."), start,
                                                      tr("Defaults files (*.yaml *.yml *.json);;All files (*)"));
    // An empty name means that the dialog was cancelled, and the setting stays as it was.
    if (file.isEmpty())
        return;
    const QString chosen = ProjectPaths::standardized(QFileInfo(file).absoluteFilePath());
    const QString project = m_sheet.model().projectURL();
    // The slash stops a sibling folder from matching: without it, /work/book would also be a
    // prefix of /work/book2/pdf.yaml. Both paths go through the same standardizing because they
    // are compared as text.
    const QString prefix = ProjectPaths::standardized(project) + u'/';
    // A file inside the project is stored relative to it: with the project at /work/book,
    // /work/book/defaults/pdf.yaml becomes defaults/pdf.yaml. A file elsewhere, or one chosen with
    // no project, keeps its absolute path.
    m_sheet.setSetting(K::cardDefaults, !project.isEmpty() && chosen.startsWith(prefix) ? chosen.mid(prefix.size())
                                                                                        : chosen);
}

} // namespace velto
