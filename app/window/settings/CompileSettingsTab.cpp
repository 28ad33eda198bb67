/*
 * Builds the pandoc settings tab and keeps its widgets in step with a settings draft that it edits
 * in place. An edit is written to the draft first, then the affected row is redrawn from the
 * draft, and the summary of what a compile would run is rebuilt from it too. The draft and the
 * sheet are held by reference, so both must outlive the tab, while the model sits behind a guarded
 * pointer that is tested before use. List and field edits stay in the draft, but a new defaults
 * file, an editor save or a new filter document takes effect at once and is reported to the sheet.
 */
#include "app/window/settings/CompileSettingsTab.h"

#include "app/model/compile/tools/ToolContext.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/trust/ProjectToolSettings.h"
#include "app/model/compile/trust/ProjectToolTrust.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/compile/sheet/FilterOrder.h"
#include "app/model/projectsettings/LuaFilterChoices.h"
#include "app/model/projectsettings/ProjectSettingsDraft.h"
#include "app/model/projectsettings/ProjectSettingsSaving.h"
#include "app/model/templates/LuaFilters.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/window/settings/DefaultsEditorDialog.h"
#include "app/window/settings/ProjectSettingsSheet.h"
#include "app/window/settings/SettingsTabParts.h"
#include "app/model/core/MenuPaths.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace {

using Kind = PandocDefaultsFiles::Kind;

// Qt makes push buttons inside a dialog auto-default, so Enter typed in a line edit could press
// one of them. Turning that off keeps Enter in the argument fields from opening a file chooser.
QPushButton *smallButton(const QString &title, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setAutoDefault(false);
    return button;
}

// The shared width lines up the value column of the data folder row with those of the two defaults
// rows, which are separate layouts.
QLabel *fixedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedWidth(118);
    return label;
}

} // namespace

// Creates every widget from top to bottom and only then calls the update methods, because those
// write through the member pointers set here. The tab is a child of the sheet, so Qt deletes it
// with the sheet.
CompileSettingsTab::CompileSettingsTab(ProjectModel &model, ProjectSettingsDraft &draft, ProjectSettingsSheet &sheet)
    : QWidget(&sheet), m_model(&model), m_draft(draft), m_sheet(sheet)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(SettingsTabParts::headline(tr("Compile Command (pandoc)"), this));
    column->addWidget(SettingsTabParts::caption(
        tr("Drive compile and preview with pandoc Defaults files — their `filters:` list sets filter and citeproc "
           "ORDER, and they can carry any pandoc option. A file inside the project travels and syncs; an absolute "
           "path can be a shared file reused across projects."),
        this));

    // Lua filters.
    auto *filters = new QVBoxLayout;
    filters->setSpacing(6);
    auto *filterHeader = new QHBoxLayout;
    auto *filterTitle = new QLabel(tr("Lua filters"), this);
    QFont semibold = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    semibold.setWeight(QFont::DemiBold);
    filterTitle->setFont(semibold);
    filterHeader->addWidget(filterTitle, 1);
    m_addFilter = new QToolButton(this);
    m_addFilter->setText(tr("Add"));
    m_addFilter->setIcon(PanelStyle::symbol(QStringLiteral("plus"), palette().color(QPalette::ButtonText)));
    m_addFilter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_addFilter->setAutoRaise(true);
    // The button has no action of its own: pressing it opens the menu straight away.
    m_addFilter->setPopupMode(QToolButton::InstantPopup);
    m_addFilter->setMenu(new QMenu(m_addFilter));
    // The menu starts empty and is filled each time it is about to open, since its choices depend
    // on the draft's current list and on the project's documents at that moment.
    connect(m_addFilter->menu(), &QMenu::aboutToShow, this, &CompileSettingsTab::fillAddMenu);
    filterHeader->addWidget(m_addFilter);
    filters->addLayout(filterHeader);
    filters->addWidget(SettingsTabParts::caption(
        tr("Run on every compile and preview of this project, in this order, after pandoc-crossref and before "
           "citeproc. Built-in filters ship with Velto Writer and work on every device; a filter kept as a document "
           "in Templates ▸ Lua Filters syncs with the project and can be edited; a file elsewhere on this computer "
           "stays on this computer. Filters in Templates never appear in New From Template."),
        this));
    // Left empty here; updateFilterRows puts the rows in and takes them out again.
    m_filterRows = new QVBoxLayout;
    m_filterRows->setSpacing(4);
    filters->addLayout(m_filterRows);
    column->addLayout(filters);
    column->addWidget(new Divider(this));

    // Data folder.
    auto *data = new QVBoxLayout;
    data->setSpacing(4);
    auto *dataRow = new QHBoxLayout;
    dataRow->setSpacing(8);
    dataRow->addWidget(fixedLabel(tr("Data folder:"), this));
    m_dataFolderValue = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    // The member is declared as a plain QLabel, so ToneLabel calls need a cast. It is valid only
    // because the object made just above is a ToneLabel; the same holds for the cast in
    // updateDataFolder.
    static_cast<ToneLabel *>(m_dataFolderValue)->setElided(true);
    dataRow->addWidget(m_dataFolderValue, 1);
    auto *chooseData = smallButton(tr("Choose…"), this);
    connect(chooseData, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Choose a pandoc data folder — the one holding defaults/, templates/ and filters/."));
        // A cancelled dialog returns an empty string, which must not overwrite the folder already
        // in the draft.
        if (!folder.isEmpty())
            setDataFolder(folder);
    });
    dataRow->addWidget(chooseData);
    m_dataFolderClear = smallButton(tr("Clear"), this);
    connect(m_dataFolderClear, &QPushButton::clicked, this, [this] {
        m_draft.pandocDataDir.clear();
        updateDataFolder();
    });
    dataRow->addWidget(m_dataFolderClear);
    data->addLayout(dataRow);
    data->addWidget(SettingsTabParts::caption(
        tr("Passed to pandoc as --data-dir, before any defaults file: templates, filters, CSL styles and the "
           "defaults a compile card names (e.g. “pdf”) are found here, as in ~/.local/share/pandoc. A folder inside "
           "the project syncs with it; one elsewhere stays on this computer."),
        this));
    column->addLayout(data);

    // Defaults files.
    column->addWidget(defaultsRow(Kind::compile));
    column->addWidget(defaultsRow(Kind::preview));
    column->addWidget(SettingsTabParts::caption(
        tr("The compile defaults apply to every compile card; a card can name its own instead (%1), and add extra "
           "arguments of its own.")
            .arg(MenuPaths::path({"Compile", "Compile Project…"},
                                 QCoreApplication::translate("velto::CompileDialog", "Options")
                                     + QString::fromUtf8(MenuPaths::separator)
                                     + QCoreApplication::translate("velto::CompileDialog", "Advanced"))),
        this));

    // Extra arguments and the post-process command.
    auto *extra = new QVBoxLayout;
    extra->setSpacing(4);
    extra->addWidget(SettingsTabParts::caption(tr("Extra pandoc arguments (every card)"), this));
    m_extraArgs = new QLineEdit(m_draft.extraArgs, this);
    m_extraArgs->setPlaceholderText(tr("e.g.  --variable=geometry:margin=1in"));
    // textEdited fires for the writer's typing but not for setText, so a value set on this field
    // from code does not reach the draft by this path.
    connect(m_extraArgs, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_draft.extraArgs = text;
        updateRuns();
    });
    extra->addWidget(m_extraArgs);
    column->addLayout(extra);
    auto *post = new QVBoxLayout;
    post->setSpacing(4);
    post->addWidget(SettingsTabParts::caption(tr("Post-process command  ($file = compiled output path)"), this));
    m_postProcess = new QLineEdit(m_draft.postProcess, this);
    m_postProcess->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_postProcess->setPlaceholderText(tr("e.g.  cp $file ~/Desktop/"));
    // As with the extra arguments, each keystroke goes to the draft and the summary follows, so
    // the command shown below is the one being typed.
    connect(m_postProcess, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_draft.postProcess = text;
        updateRuns();
    });
    post->addWidget(m_postProcess);
    column->addLayout(post);

    // What the project runs.
    m_runs = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::caption, this);
    m_runs->setWordWrap(true);
    // The summary contains paths, arguments and a command typed by the writer. With automatic
    // format detection, something like <b> in them could be taken as markup and vanish from the
    // list; plain text shows it literally.
    m_runs->setTextFormat(Qt::PlainText);
    m_runs->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_runs->setFrameShape(QFrame::StyledPanel);
    m_runs->setMargin(8);
    column->addWidget(m_runs);
    // Tested once, while the tab is built. The same condition disables the New… buttons in
    // updateDefaultsRow.
    if (model.projectURL().isEmpty())
        column->addWidget(SettingsTabParts::caption(tr("Save the project to a folder first to use a defaults file."), this));
    column->addStretch(1);

    // First fill from the draft. Every pointer these methods touch has been set by now, and
    // updateRuns needs m_runs, the last widget stored in a member.
    updateFilterRows();
    updateDataFolder();
    updateDefaultsRow(Kind::compile);
    updateDefaultsRow(Kind::preview);
    updateRuns();
}

// Maps a kind to its string in the draft. It returns a reference, so callers can assign to it or
// clear it and thereby change the draft itself; a kind other than preview falls to the compile
// field.
QString &CompileSettingsTab::defaultsField(Kind kind)
{
    return kind == Kind::preview ? m_draft.previewDefaults : m_draft.compileDefaults;
}

// Builds one row and records its changing widgets in the member struct for that kind, so
// updateDefaultsRow can reach them later. The Choose… button is not recorded because it is shown
// in both states. The text and visibility are left to updateDefaultsRow.
QWidget *CompileSettingsTab::defaultsRow(Kind kind)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(fixedLabel(kind == Kind::preview ? tr("Preview defaults:") : tr("Compile defaults:"), row));
    // Must be a reference: the assignments below have to land in the member, not in a copy that
    // ends with this call.
    DefaultsRow &parts = kind == Kind::preview ? m_previewRow : m_compileRow;
    auto *value = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, row);
    value->setElided(true);
    parts.value = value;
    layout->addWidget(value, 1);
    parts.edit = smallButton(tr("Edit…"), row);
    // The kind is captured by value, because the parameter is gone by the time the button is
    // clicked.
    connect(parts.edit, &QPushButton::clicked, this, [this, kind] { openDefaultsEditor(kind); });
    layout->addWidget(parts.edit);
    parts.create = smallButton(tr("New…"), row);
    connect(parts.create, &QPushButton::clicked, this, [this, kind] { createDefaults(kind); });
    layout->addWidget(parts.create);
    auto *choose = smallButton(tr("Choose…"), row);
    connect(choose, &QPushButton::clicked, this, [this, kind] {
        const QString file = QFileDialog::getOpenFileName(this, tr("Choose a pandoc Defaults file for this project."),
                                                          QString(), tr("Defaults files (*.yaml *.yml *.json);;All files (*)"));
        if (file.isEmpty())
            return;
        // The dialog's path goes into the draft unchanged, whereas createDefaults stores the name
        // it gets back from PandocDefaultsFiles::create. openDefaultsEditor passes either form
        // through resolve together with the project folder.
        defaultsField(kind) = file;
        updateDefaultsRow(kind);
        updateRuns();
    });
    layout->addWidget(choose);
    parts.clear = smallButton(tr("Clear"), row);
    connect(parts.clear, &QPushButton::clicked, this, [this, kind] {
        defaultsField(kind).clear();
        updateDefaultsRow(kind);
        updateRuns();
    });
    layout->addWidget(parts.clear);
    return row;
}

// Redraws one row from the draft. With an empty field it shows “None” and the New… button; with a
// file set it shows Edit… and Clear instead. It does not touch the summary, so callers that change
// the field also call updateRuns.
void CompileSettingsTab::updateDefaultsRow(Kind kind)
{
    DefaultsRow &parts = kind == Kind::preview ? m_previewRow : m_compileRow;
    const QString &field = defaultsField(kind);
    const bool set = !field.isEmpty();
    // Only the file name is shown and the tooltip carries the stored value:
    // “/home/me/shared/book.yaml” appears as “book.yaml”.
    parts.value->setText(set ? QFileInfo(field).fileName() : tr("None"));
    parts.value->setToolTip(field);
    static_cast<ToneLabel *>(parts.value)->setTone(set ? PanelStyle::Tone::primary : PanelStyle::Tone::secondary);
    parts.edit->setVisible(set);
    parts.clear->setVisible(set);
    parts.create->setVisible(!set);
    // A new file is created in the project folder, so the button stays disabled until the project
    // has one.
    parts.create->setEnabled(m_model && !m_model->projectURL().isEmpty());
}

// Creates a defaults file for the project, puts it in the draft and opens it for editing. It does
// nothing without a model or a project folder. The button is disabled in that case too, but the
// method is public and can be called without it.
void CompileSettingsTab::createDefaults(Kind kind)
{
    if (!m_model || m_model->projectURL().isEmpty())
        return;
    const ToolContext tools = ToolContext::current(ToolSettings::read(m_model->preferences()));
    // Whether pandoc-crossref is found on this computer is passed on to the creation of the file.
    const bool crossref = PandocService::pandocCrossrefPath(tools).has_value();
    const std::optional<QString> name = PandocDefaultsFiles::create(m_model->projectURL(), kind, crossref);
    // Without a created file the draft keeps its previous value and no editor opens.
    if (!name)
        return;
    // The file exists from here on, whatever later becomes of the draft, so the sheet is told
    // before anything else happens.
    m_sheet.noteToolFileWritten();
    // Has to be set before the editor opens, because openDefaultsEditor takes its path from this
    // field rather than from an argument.
    defaultsField(kind) = *name;
    updateDefaultsRow(kind);
    updateRuns();
    openDefaultsEditor(kind);
}

// Resolves the draft's file, reads it and opens the raw editor on it. It returns quietly when the
// model is gone or the field does not resolve to a path; a file that can't be read as text gets a
// warning instead of an editor.
void CompileSettingsTab::openDefaultsEditor(Kind kind)
{
    if (!m_model)
        return;
    const std::optional<QString> path = PandocDefaultsFiles::resolve(defaultsField(kind), m_model->projectURL());
    if (!path)
        return;
    const std::optional<QString> text = PandocDefaultsFiles::read(*path);
    if (!text) {
        // Saving the editor's text would replace a file it could not read.
        QMessageBox::warning(&m_sheet, tr("Edit Defaults File"),
                             tr("“%1” is not UTF-8 text, so it can't be edited here without replacing the whole "
                                "file. Open it in a text editor, or save it as UTF-8 first.")
                                 .arg(QFileInfo(*path).fileName()));
        return;
    }
    const QString project = m_model->projectURL();
    // Project files are named relative to the defaults file through
    // pandoc's "${.}" (the file's own folder).
    auto *editor = new DefaultsEditorDialog(*path, *text, project, FilterOrder::templateFilters(*m_model, *path),
                                            &m_sheet);
    // open() returns at once while the dialog stays up, so the editor lives on the heap and
    // deletes itself when it closes.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The draft names the same file as before, so the row needs no redraw; only the sheet and the
    // summary have to hear that its content changed.
    connect(editor, &DefaultsEditorDialog::written, this, [this] {
        m_sheet.noteToolFileWritten();
        updateRuns();
    });
    editor->open();
}

// Rebuilds the whole Add menu: project documents first, then built-in filters, then creating a new
// document or choosing files. Without a model it is left empty.
void CompileSettingsTab::fillAddMenu()
{
    QMenu *menu = m_addFilter->menu();
    menu->clear();
    if (!m_model)
        return;
    // Entries already in the draft are filtered out, so the menu does not offer a filter twice.
    // The comparison is with the working list, which may differ from the list stored in the
    // project.
    const QList<LuaFilterChoices::Choice> documents = LuaFilterChoices::notListed(
        LuaFilterChoices::projectDocuments(*m_model), m_draft.luaFilters);
    if (documents.isEmpty()) {
        menu->addAction(tr("No .lua documents in Templates ▸ Lua Filters"))->setEnabled(false);
    }
    for (const LuaFilterChoices::Choice &choice : documents) {
        // Copied so that the action can hold it by value: the choice belongs to a local list that
        // is destroyed when this method returns, before the action can be triggered.
        const QString entry = choice.entry;
        menu->addAction(PanelStyle::symbol(QStringLiteral("doc.text"), palette().color(QPalette::WindowText)),
                        choice.title, this, [this, entry] { addLuaFilter(entry); });
    }
    menu->addSeparator();
    const QList<LuaFilterChoices::Choice> builtIns =
        LuaFilterChoices::notListed(LuaFilterChoices::builtIns(), m_draft.luaFilters);
    // The submenu appears only while at least one built-in filter is still unlisted.
    if (!builtIns.isEmpty()) {
        QMenu *sub = menu->addMenu(tr("Built-in"));
        for (const LuaFilterChoices::Choice &choice : builtIns) {
            const QString entry = choice.entry;
            sub->addAction(PanelStyle::symbol(QStringLiteral("shippingbox"), palette().color(QPalette::WindowText)),
                           choice.title, this, [this, entry] { addLuaFilter(entry); });
        }
        menu->addSeparator();
    }
    QAction *create = menu->addAction(tr("New Lua Filter Document…"), this, [this] {
        if (!m_model || !ProjectLuaFilters::create(*m_model, std::nullopt))
            return;
        // The document is made and listed in the project at once; the
        // working list takes it too.
        const QStringList stored = m_model->luaFilterPaths();
        // The last stored path is taken to be the document just made. addLuaFilter then adds it to
        // the draft, or does nothing if it is already there.
        if (!stored.isEmpty())
            addLuaFilter(stored.last());
        m_sheet.noteToolFileWritten();
    });
    create->setToolTip(tr("A new .lua document under Templates ▸ Lua Filters with a commented starter, listed here and "
                          "opened for editing"));
    // QMenu does not show the tooltips of its actions unless this is switched on.
    menu->setToolTipsVisible(true);
    menu->addAction(tr("Choose File on This Computer…"), this, [this] {
        // Cancelling gives an empty list, for which addChosenLuaFilters does nothing.
        const QStringList files =
            QFileDialog::getOpenFileNames(this, tr("Choose pandoc Lua filter (.lua) files to run on this project's compiles."),
                                          QString(), tr("Lua filters (*.lua *.LUA);;All files (*)"));
        addChosenLuaFilters(files);
    });
}

// Appends one entry at the end, so a new filter runs last among the listed ones. An empty entry or
// one already listed is ignored, which keeps the draft's list free of duplicates added this way.
void CompileSettingsTab::addLuaFilter(const QString &entry)
{
    if (entry.isEmpty() || m_draft.luaFilters.contains(entry))
        return;
    m_draft.luaFilters.append(entry);
    updateFilterRows();
    updateRuns();
}

// Turns each chosen file into the form the draft stores, judged against the project folder, and
// passes it to addLuaFilter. Files that yield no entry are skipped and the rest are still added;
// without a model the folder passed is empty.
void CompileSettingsTab::addChosenLuaFilters(const QStringList &files)
{
    const QString project = m_model ? m_model->projectURL() : QString();
    for (const QString &file : files) {
        if (const std::optional<QString> entry = PandocDefaultsFiles::luaFilterEntry(file, project))
            addLuaFilter(*entry);
    }
}

// Swaps a filter with the one step rows away. Both ends are checked: with three filters, row 1 and
// step -1 swap rows 1 and 0, while row 2 and step 1 give target 3, which is outside the list and
// changes nothing.
void CompileSettingsTab::moveLuaFilter(int row, int step)
{
    const int target = row + step;
    if (row < 0 || target < 0 || row >= m_draft.luaFilters.size() || target >= m_draft.luaFilters.size())
        return;
    m_draft.luaFilters.swapItemsAt(row, target);
    updateFilterRows();
    updateRuns();
}

// A row outside the list is ignored. The rows are rebuilt afterwards because every later filter
// moves up by one and its buttons need the new index.
void CompileSettingsTab::removeLuaFilter(int row)
{
    if (row < 0 || row >= m_draft.luaFilters.size())
        return;
    m_draft.luaFilters.removeAt(row);
    updateFilterRows();
    updateRuns();
}

// Stores the folder in the form storedFolder returns for this project, which need not be the text
// that was chosen.
void CompileSettingsTab::setDataFolder(const QString &chosenFolder)
{
    m_draft.pandocDataDir =
        PandocDefaultsFiles::storedFolder(chosenFolder, m_model ? m_model->projectURL() : QString());
    updateDataFolder();
    updateRuns();
}

// Discards all filter rows and builds them again from the draft. It has to follow every change of
// the list, because the buttons of a row carry its index.
void CompileSettingsTab::updateFilterRows()
{
    // Later: the click that asked for this may come from a row's own button.
    for (QWidget *row : std::as_const(m_filterRowWidgets)) {
        // deleteLater leaves the old row alive until control returns to the event loop, so it is
        // hidden and taken out of the layout now; otherwise it could still show beside its
        // replacement.
        row->hide();
        m_filterRows->removeWidget(row);
        row->deleteLater();
    }
    // The old rows are already due for deletion, and keeping their pointers would make the next
    // rebuild touch freed widgets.
    m_filterRowWidgets.clear();
    if (m_draft.luaFilters.isEmpty()) {
        QLabel *none = SettingsTabParts::caption(tr("None"), this);
        m_filterRows->addWidget(none);
        // The placeholder is tracked like a row, so the next rebuild removes it when a filter is
        // added.
        m_filterRowWidgets.append(none);
        return;
    }
    const int count = int(m_draft.luaFilters.size());
    for (int index = 0; index < count; ++index) {
        const PandocDefaultsFiles::FilterRow shown = PandocDefaultsFiles::filterRow(m_draft.luaFilters.at(index));
        auto *row = new QWidget(this);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        layout->addWidget(new SymbolLabel(shown.symbol, PanelStyle::Tone::secondary, 14, row));
        auto *name = new ToneLabel(PanelStyle::Tone::primary, PanelStyle::TextStyle::caption, row);
        name->setText(shown.name);
        layout->addWidget(name);
        auto *location = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, row);
        location->setText(shown.location);
        location->setElided(true);
        layout->addWidget(location, 1);
        // The first row has no up button and the last no down button. Of three filters, row 0 gets
        // down, row 1 gets both and row 2 gets up; a single filter can only be removed.
        if (index >= 1) {
            auto *up = new SymbolButton(QStringLiteral("chevron.up"), PanelStyle::Tone::secondary, row);
            up->setToolTip(tr("Run earlier"));
            // The captured index stays right because adding, moving and removing each rebuild all
            // the rows.
            connect(up, &QToolButton::clicked, this, [this, index] { moveLuaFilter(index, -1); });
            layout->addWidget(up);
        }
        if (index < count - 1) {
            auto *down = new SymbolButton(QStringLiteral("chevron.down"), PanelStyle::Tone::secondary, row);
            down->setToolTip(tr("Run later"));
            connect(down, &QToolButton::clicked, this, [this, index] { moveLuaFilter(index, 1); });
            layout->addWidget(down);
        }
        auto *remove = new SymbolButton(QStringLiteral("minus.circle"), PanelStyle::Tone::secondary, row);
        remove->setToolTip(tr("Remove from this project"));
        connect(remove, &QToolButton::clicked, this, [this, index] { removeLuaFilter(index); });
        layout->addWidget(remove);
        m_filterRows->addWidget(row);
        m_filterRowWidgets.append(row);
    }
}

// Shows the stored folder, or a note that pandoc's own default applies when it is empty, and
// offers Clear only when there is something to clear.
void CompileSettingsTab::updateDataFolder()
{
    const bool set = !m_draft.pandocDataDir.isEmpty();
    m_dataFolderValue->setText(set ? m_draft.pandocDataDir : tr("pandoc's default"));
    static_cast<ToneLabel *>(m_dataFolderValue)->setTone(set ? PanelStyle::Tone::primary : PanelStyle::Tone::secondary);
    m_dataFolderClear->setVisible(set);
}

// Rebuilds the summary from the draft: a bulleted list of what a compile would run and read, then
// one sentence on trust. With nothing to list the box is hidden.
void CompileSettingsTab::updateRuns()
{
    const ProjectToolSettings tools = ProjectSettingsSaving::toolSettings(m_draft);
    const QStringList items = tools.describedItems();
    m_runs->setVisible(!items.isEmpty());
    if (items.isEmpty())
        return;
    QString text = tr("When this project compiles, it runs and reads:") + u'\n';
    for (const QString &item : items)
        text += QStringLiteral("•  ") + item + u'\n';
    const ProjectManifest stored = m_model ? m_model->currentManifest() : ProjectManifest();
    // A stored decision can speak only for the settings the project holds now. If the draft
    // differs from the manifest, the text says what saving will do instead. The model is tested
    // here too, so the branch below can use it freely.
    if (tools != ProjectToolSettings::fromManifest(stored) || !m_model || m_model->projectURL().isEmpty()) {
        text += tr("Saving these settings trusts them for this project on this computer.");
    } else {
        // Reached only when the draft equals the stored settings and the project has a folder,
        // which is the key the decision is looked up by together with the settings.
        switch (ProjectToolTrust(m_model->preferences()).decision(m_model->projectURL(), tools)) {
        case TrustDecision::trusted:
            text += tr("You trusted these for this project on this computer.");
            break;
        case TrustDecision::refused:
            text += tr("You refused these: a compile leaves them out.");
            break;
        case TrustDecision::undecided:
            text += tr("These came with the project (or changed since you trusted it): a compile asks you before it "
                       "uses them. Saving here trusts them.");
            break;
        }
    }
    m_runs->setText(text);
}

} // namespace velto
