/*
 * Builds the form for compile settings and keeps it in step with two sources: the preferences and
 * the report on external tools. The controls write preferences; changes to the renderer switches
 * ask the loader for a new report, and changes to the engine or font refresh the engine menu and
 * its font hint. A loaded report rebuilds the detected rows, decides whether the bundled-tools row
 * shows, and refreshes the engine menu as well. Until a report exists, that menu offers just the
 * stored engine.
 */
#include "app/settings/CompilePane.h"

#include "app/model/core/Preferences.h"
#include "app/panels/HelpTip.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/panels/fonts/TextFontPicker.h"
#include "app/settings/PreferenceBindings.h"
#include "app/settings/SettingsForm.h"
#include "app/settings/ToolReportLoader.h"
#include "app/settings/ToolSetupSheet.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <sys/stat.h>

namespace velto {

namespace PB = PreferenceBindings;

// The preferences pointer is dereferenced here and kept as a reference, so it must not be null and
// the object must outlive the pane. The environment itself is stored as a member because the tool
// sheet and the log folder need it later.
CompilePane::CompilePane(const SettingsEnvironment &environment, QWidget *parent)
    : QWidget(parent), m_environment(environment), m_prefs(*environment.preferences),
      m_loader(new ToolReportLoader(environment, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *form = new SettingsForm(this);
    layout->addWidget(form);

    auto *tools = SettingsForm::column();
    auto *setUp = new QPushButton(tr("Set Up External Tools…"), form);
    setUp->setObjectName(QStringLiteral("setUpExternalTools"));
    setUp->setToolTip(tr("The guided panel: detects every tool, shows install commands, and explains where each was "
                         "found"));
    connect(setUp, &QPushButton::clicked, this, &CompilePane::openToolSetup);
    tools->addWidget(setUp, 0, Qt::AlignLeft);
    tools->addWidget(PB::checkBox(m_prefs, Prefs::enableTypst, tr("Offer the Typst renderer"), form));
    tools->addWidget(PB::checkBox(m_prefs, Prefs::enableQuarto, tr("Offer the Quarto renderer"), form));
    m_preferBundled = PB::checkBox(m_prefs, Prefs::preferBundledTools, tr("Prefer the bundled tools"), form);
    // The checkbox and its help sit in one wrapper widget, because a layout cannot be hidden as a
    // unit by itself. The row stays hidden until a report says that bundled tools exist.
    m_preferBundledRow = new QWidget(form);
    m_preferBundledRow->setLayout(SettingsForm::withHelp(m_preferBundled,
                                           tr("Use the tools included with Velto Writer even when copies are "
                                              "installed elsewhere on this computer. A custom path still wins."),
                                           form));
    m_preferBundledRow->setVisible(false);
    tools->addWidget(m_preferBundledRow);
    form->addRow(tr("Tools:"), tools);
    m_detected = SettingsForm::column(3);
    form->addRow(tr("Detected:"), m_detected);
    form->addDivider();

    m_engine = new QComboBox(form);
    m_engine->setObjectName(Prefs::pdfEngine.key());
    m_engine->setMaximumWidth(320);
    m_engine->setMinimumWidth(200);
    m_engine->setToolTip(tr("Engine for the pandoc renderer's PDF output; the Typst renderer always uses typst"));
    // The activated signal comes from the user's choice and not from setCurrentIndex, so refilling
    // the menu does not write the preference back. An item without data stores nothing.
    connect(m_engine, &QComboBox::activated, this, [this](int index) {
        const QVariant engine = m_engine->itemData(index);
        if (engine.isValid())
            m_prefs.set(Prefs::pdfEngine, engine.toString());
    });
    form->addRow(tr("PDF engine:"), m_engine);
    // The callbacks hold a plain pointer to the preferences instead of the pane, so they need the
    // preferences to stay alive for as long as the picker may call them.
    Preferences *prefs = &m_prefs;
    m_font = new TextFontPicker([prefs] { return prefs->get(Prefs::pdfMainFont); },
                                [prefs](const QString &family) { prefs->set(Prefs::pdfMainFont, family); }, form);
    m_font->setMaximumWidth(320);
    m_fontTip = new HelpTip(QString(), form);
    auto *fontLine = SettingsForm::line();
    fontLine->addWidget(m_font, 1);
    fontLine->addWidget(m_fontTip, 0, Qt::AlignTop);
    // The line needs a widget around it, as the maximum width is set on the widget. The cap of 350
    // leaves 30 pixels beyond the picker's own 320 for the spacing and the help tip.
    auto *fontRow = new QWidget(form);
    fontRow->setLayout(fontLine);
    fontRow->setMaximumWidth(350);
    form->addRow(QString(), fontRow);
    // Set up after the menu, the picker and the tip, since the callback touches all three. A
    // change of engine also matters to the tip, whose text is worked out from the stored engine.
    PB::follow(m_prefs, {Prefs::pdfEngine.key(), Prefs::pdfMainFont.key()}, this, [this] {
        refreshEngines();
        m_font->refresh();
    });
    form->addRow(tr("Default CSL style:"),
                 pathField(Prefs::defaultCSL, tr("pandoc default (Chicago)"),
                           tr("Citation style for previews and compiles (projects can override it). Download styles "
                              "from the Zotero style repository (.csl files).")));
    form->addDivider();
    form->addRow(tr("Quarto Python:"),
                 pathField(Prefs::quartoPythonPath, tr("auto-detected"),
                           tr("Python for Quarto's Jupyter engine (a conda/venv interpreter with jupyter + "
                              "matplotlib). Leave blank to auto-detect.")));
    QComboBox *figures = PB::menu(m_prefs, Prefs::scriptFigureFormat,
                                  {{tr("PNG (300 dpi)"), QStringLiteral("png300")}, {tr("SVG (vector)"), QStringLiteral("svg")}},
                                  form);
    figures->setFixedWidth(180);
    // Research scripts do not run yet: their figure format waits for them.
    figures->setEnabled(false);
    figures->setToolTip(tr("Format for figures the Run command produces from research scripts — comes with running "
                           "research scripts"));
    form->addRow(tr("Figures:"), figures);
    form->addRow(QString(),
                 SettingsForm::withHelp(PB::checkBox(m_prefs, Prefs::snapshotOnCompile, tr("Snapshot the manuscript on compile"), form),
                          tr("Every compiled file gets a snapshot of the text that produced it, labelled with the "
                             "format and date — so Compare Manuscript can answer “what changed since we submitted?” "
                             "months later. An unchanged manuscript is skipped, so compiling twice to fix a citation "
                             "style doesn’t leave two."),
                          form));
    form->addDivider();
    auto *logging = SettingsForm::column();
    logging->addLayout(SettingsForm::withHelp(PB::checkBox(m_prefs, Prefs::logToolInputs, tr("Log preview & compile inputs"), form),
                                tr("Writes the exact markdown piped to pandoc — and the full command line — for every "
                                   "HTML preview, PDF preview, and compile, so you can see precisely what each tool "
                                   "received. Off by default; kept as one “latest” pair per tool in the folder below, "
                                   "readable by you alone."),
                                form));
    m_revealLogs = new QPushButton(tr("Show Logs in File Manager"), form);
    m_revealLogs->setObjectName(QStringLiteral("revealToolLogs"));
    connect(m_revealLogs, &QPushButton::clicked, this, &CompilePane::revealToolLogs);
    logging->addWidget(m_revealLogs, 0, Qt::AlignLeft);
    // The button itself is the context object here, not the pane. With logging off it is disabled,
    // even if the folder still holds earlier logs.
    PB::follow(m_prefs, {Prefs::logToolInputs.key()}, m_revealLogs,
               [this] { m_revealLogs->setEnabled(m_prefs.get(Prefs::logToolInputs)); });
    form->addRow(QString(), logging);
    form->finish();

    // The detected rows and the full engine list come solely through this signal, so each refresh
    // of the loader shows its result here once it has loaded.
    connect(m_loader, &ToolReportLoader::loaded, this, &CompilePane::rebuildFromReport);
    // Switching a renderer on or off changes what is found.
    PB::follow(m_prefs, {Prefs::enableTypst.key(), Prefs::enableQuarto.key(), Prefs::preferBundledTools.key()}, this,
               [this] { m_loader->refresh(); });
}

QWidget *CompilePane::pathField(const StringPreference &preference, const QString &placeholder, const QString &help)
{
    auto *row = new QWidget(this);
    QLineEdit *field = PB::textField(m_prefs, preference, row);
    field->setPlaceholderText(placeholder);
    field->setMinimumWidth(260);
    auto *browse = new QPushButton(tr("Browse…"), row);
    browse->setObjectName(preference.key() + QStringLiteral("Browse"));
    Preferences *prefs = &m_prefs;
    // The preference is captured by copy, since the parameter is a reference that may be gone when
    // the button is clicked. The chosen path goes to the preference rather than into the field,
    // and cancelling leaves the stored path as it was.
    connect(browse, &QPushButton::clicked, this, [this, prefs, preference] {
        QFileDialog dialog(this, tr("Choose"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Hidden entries are listed so that an interpreter inside a dot folder, such as a .venv,
        // can be reached.
        dialog.setFilter(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            prefs->set(preference, dialog.selectedFiles().first());
    });
    row->setLayout(SettingsForm::lineOf({field, browse, new HelpTip(help, row)}));
    return row;
}

void CompilePane::openToolSetup()
{
    // The sheet is opened without blocking, so this method returns while it is still on screen.
    // That is why the refresh hangs on the finished signal, which comes whether the sheet is
    // accepted or rejected, and why the sheet deletes itself on closing.
    auto *sheet = new ToolSetupSheet(m_environment, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The rows are read again once the sheet closes.
    connect(sheet, &QDialog::finished, this, [this] { m_loader->refresh(); });
    sheet->open();
}

void CompilePane::revealToolLogs()
{
    const QString folder = m_environment.toolLogFolder;
    if (folder.isEmpty())
        return;
    // The folder may not exist before the first log is written, so it is made before it is shown.
    // Mode 0700 lets the owner alone list, read and write it, and is applied again on each call,
    // also to a folder that was already there.
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    if (m_environment.reveal)
        m_environment.reveal(folder);
}

// Reads back the accessible names set when the rows were built, in the form "name: path" or "name:
// " and the not-found text. The full path is there even where the label on screen is cut. Layout
// items without a widget are skipped.
QStringList CompilePane::detectedTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_detected->count(); ++i) {
        if (QWidget *row = m_detected->itemAt(i)->widget())
            texts.append(row->accessibleName());
    }
    return texts;
}

void CompilePane::rebuildFromReport()
{
    // Without a report the method leaves the existing rows alone instead of emptying the list.
    const std::optional<ToolReport> &report = m_loader->report();
    if (!report)
        return;
    // Taking an item out of a layout deletes neither the item nor its widget, so both are deleted
    // here, the widget first because it is reached through the item. The loop ends when takeAt
    // returns null on an empty layout.
    while (QLayoutItem *item = m_detected->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const DetectedTool &tool : report->detected) {
        auto *row = new QWidget(this);
        auto *line = SettingsForm::line();
        row->setLayout(line);
        line->addWidget(new SymbolLabel(tool.path ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle.dashed"),
                                        tool.path ? PanelStyle::Tone::green : PanelStyle::Tone::secondary, 12, row));
        auto *name = new QLabel(tool.name, row);
        name->setFont(PanelStyle::monospaced(name->font(), PanelStyle::TextStyle::caption));
        line->addWidget(name);
        auto *text = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, row);
        // The not-found text belongs to another translation context, so it is looked up there by
        // name; tr() would search this class's context.
        const QString shown = tool.path.value_or(QCoreApplication::translate("ToolSetupRows", ToolSetup::notFoundText));
        text->setText(shown);
        // Text 200 pixels wide gets a minimum of 202, while text 500 pixels wide gets 360, equal
        // to the maximum, and is elided.
        text->setElided(true);
        text->setMaximumWidth(360);
        // The row is as wide as its content: the text takes its whole width
        // up to the limit and is cut in the middle only beyond it.
        text->setMinimumWidth(std::min(360, text->fontMetrics().horizontalAdvance(shown) + 2));
        line->addWidget(text, 1);
        row->setAccessibleName(tool.name + QStringLiteral(": ") + shown);
        m_detected->addWidget(row);
    }
    m_preferBundledRow->setVisible(report->hasBundledTools);
    // The new report may list other usable engines, so the menu is filled again even though the
    // stored engine has not changed.
    refreshEngines();
}

// Rebuilds the menu from the latest report and the stored engine, then updates the font hint. It
// runs after a report and after a preference change, so it must work with no report: with
// "xelatex" stored, the menu then holds that one item, already selected.
void CompilePane::refreshEngines()
{
    const QStringList usable = m_loader->report() ? m_loader->report()->pdfEngines : QStringList();
    const QString stored = m_prefs.get(Prefs::pdfEngine);
    {
        // Clearing and refilling moves the current index several times; the blocker keeps those
        // steps from reaching listeners and ends with this scope.
        const QSignalBlocker block(m_engine);
        m_engine->clear();
        if (!m_loader->report())
            m_engine->addItem(stored, stored);
        else
            for (const auto &[label, value] : ToolSetup::pdfEngineChoices(usable, stored))
                m_engine->addItem(label, value);
        // If no item carries the stored value, findData gives -1 and the menu shows no selection;
        // the preference is left unchanged.
        m_engine->setCurrentIndex(m_engine->findData(stored));
    }
    const QString tip = ToolSetup::textFontTip(stored);
    m_fontTip->setText(tip);
    // An engine without a hint yields an empty text, and the tip is hidden instead of standing
    // there with nothing to say.
    m_fontTip->setVisible(!tip.isEmpty());
}

} // namespace velto
