/*
 * Shows the sheet's style choices as buttons with menus plus a YAML editor, and hands the user's
 * changes back to the sheet or its project model. The constructor builds the widgets once;
 * refresh() then rewrites captions and row visibility whenever the sheet emits changed. The three
 * menus are filled as they open, so their entries reflect the state at that moment. The metadata
 * editor stays out of refresh(): it exchanges text with the model directly, and m_writingMetadata
 * keeps the two directions from echoing each other.
 */
#include "app/compile/sheet/StyleTab.h"

#include "app/compile/sheet/SheetRows.h"
#include "app/model/bibliography/CSLStyles.h"
#include "app/model/compile/run/StyleChoices.h"
#include "app/model/core/Preferences.h"
#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/compile/sheet/LuaFilterSettings.h"
#include "app/model/compile/sheet/SheetTexts.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/HelpTip.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"
#include "app/editor/yaml/YAMLEditor.h"
#include "app/model/core/MenuPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace K = CompileSettingKeys;

namespace {

// The menu starts empty and belongs to the button. The caller must connect its aboutToShow to a
// function that fills it, since a click opens the menu straight away.
QToolButton *menuButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMenu(new QMenu(button));
    button->setStyleSheet(QStringLiteral("QToolButton { padding: 2px 6px; }"));
    return button;
}

// The editor's text as typed: no space in place of a no-break space.
QString editorText(const QPlainTextEdit &editor)
{
    QString text = editor.document()->toRawText();
    // toRawText() puts U+2029 between blocks, so the lines "a" and "b" arrive as a, U+2029, b and
    // leave as "a\nb". Without this step the text would not match the model's at line ends.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

} // namespace

// The sheet is held by reference and must outlive the tab.
StyleTab::StyleTab(CompileSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(8);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addLayout(form);

    m_bibliography = new QLabel(this);
    // The label is itself the form's field, so the same pointer serves to find the row when
    // refresh() shows or hides it.
    m_bibliographyRow = m_bibliography;
    form->addRow(tr("Bibliography:"), m_bibliography);

    m_csl = menuButton(this);
    m_csl->setToolTip(tr("The CSL style used by every renderer and the preview — download styles from the Zotero "
                         "style repository"));
    connect(m_csl->menu(), &QMenu::aboutToShow, this, &StyleTab::fillCitationMenu);
    form->addRow(tr("Citation style:"), SheetRows::row(this, {m_csl}));

    m_template = menuButton(this);
    m_template->setToolTip(tr("A .docx whose styles format the compiled Word document — e.g. a journal or thesis "
                              "template. In Word: modify a document’s styles, save it, choose it here."));
    connect(m_template->menu(), &QMenu::aboutToShow, this, &StyleTab::fillTemplateMenu);
    // The holder is kept as well as the button, because the form finds a row by the widget that
    // was added to it, and that is the holder.
    m_templateRow = SheetRows::row(this, {m_template});
    form->addRow(tr("Word template:"), m_templateRow);
    form->addRow(new Divider(this));

    m_lua = menuButton(this);
    m_lua->setToolTip(tr("Custom pandoc Lua filters, run after pandoc-crossref. Saved with the compile profile, so "
                         "different profiles can carry different filters. A filter whose file has moved is skipped."));
    connect(m_lua->menu(), &QMenu::aboutToShow, this, &StyleTab::fillLuaMenu);
    form->addRow(tr("Lua filters:"), SheetRows::row(this, {m_lua}));

    m_filterOrder = new QPushButton(this);
    // A push button in a QDialog is auto-default, so Return pressed elsewhere could trigger it;
    // this switches that off.
    m_filterOrder->setAutoDefault(false);
    // "Compile" is looked up in the context velto::ProjectSettingsSheet, not in this class's, so
    // the path in the tooltip uses the translation registered there.
    m_filterOrder->setToolTip(tr("Drag to set the exact order pandoc runs filters, citeproc, and pandoc-crossref for "
                                 "this project — e.g. put pandoc-ling above citeproc so example refs resolve first. "
                                 "Writes the project's compile Defaults file, shared with %1.")
                                  .arg(MenuPaths::path({"Project", "Project Settings…"},
                                                       QCoreApplication::translate("velto::ProjectSettingsSheet", "Compile"))));
    // The tab only passes the click on as a signal; whoever listens has to open the order editor.
    connect(m_filterOrder, &QPushButton::clicked, this, &StyleTab::filterOrderRequested);
    m_filterHelp = new HelpTip(tr("This project uses a compile Defaults file (Project Settings), which controls filter "
                                  "order — including placement relative to citeproc. These profile filters run after "
                                  "the file's filters."),
                               this);
    form->addRow(tr("Filter order:"), SheetRows::row(this, {m_filterOrder, m_filterHelp}));
    column->addWidget(new Divider(this));

    auto *metadataHeader = new QLabel(tr("Format metadata (YAML)"), this);
    QFont headerFont = PanelStyle::font(font(), PanelStyle::TextStyle::callout);
    headerFont.setWeight(QFont::Medium);
    metadataHeader->setFont(headerFont);
    auto *metadataHelp = new HelpTip(tr("Quarto/pandoc keys merged into the front matter — e.g. fontsize, geometry, "
                                        "mainfont, classoption, toc-depth, or a quarto `format:` block."),
                                     this);
    column->addWidget(SheetRows::row(this, {metadataHeader, metadataHelp}));
    m_metadata = new YAMLEditor(this, font().pointSizeF() + 1);
    m_metadata->setFixedHeight(170);
    m_metadata->setPlaceholderText(QStringLiteral("fontsize: 11pt\ngeometry: margin=1in\nlinestretch: 1.5"));
    m_metadata->setAccessibleName(tr("Format metadata (YAML)"));
    // Filled before textChanged is connected, so showing the stored text neither writes it back
    // nor schedules a save.
    m_metadata->setPlainText(sheet.model().metadataYAML());
    // Carries typing to the model. The flag is up during the store because the model may publish
    // the change at once, and the handler below must not take that for a change from outside:
    // setPlainText() would reset the caret and the undo history in the middle of typing.
    connect(m_metadata, &QPlainTextEdit::textChanged, this, [this] {
        if (m_writingMetadata)
            return;
        m_writingMetadata = true;
        ProjectModel &model = m_sheet.model();
        model.setMetadataYAML(editorText(*m_metadata));
        // The callback may be unset; the model then still has the new text, but no save is
        // requested here.
        if (model.services().scheduleManifestSave)
            model.services().scheduleManifestSave();
        m_writingMetadata = false;
    });
    // Carries outside changes to the editor. Equal text is left alone, so a publication that
    // changes nothing keeps the caret and undo history; the flag stops the handler above from
    // storing the same text again.
    connect(&sheet.model(), &ProjectModel::published, this, [this](const QString &name) {
        if (name == QLatin1String("metadataYAML") && !m_writingMetadata
            && editorText(*m_metadata) != m_sheet.model().metadataYAML()) {
            m_writingMetadata = true;
            m_metadata->setPlainText(m_sheet.model().metadataYAML());
            m_writingMetadata = false;
        }
    });
    column->addWidget(m_metadata);
    column->addStretch();

    m_form = form;
    connect(&sheet, &CompileSheet::changed, this, &StyleTab::refresh);
    // The first call has to come last, since it uses m_form and the widgets created above.
    refresh();
}

// Reads everything anew from the sheet and keeps no state of its own, so it can be called at any
// time after construction.
void StyleTab::refresh()
{
    const QStringList bibliographies = m_sheet.bibliographyFiles();
    // Hiding through the form takes the row's caption away along with its field; hiding the label
    // alone would leave "Bibliography:" standing.
    m_form->setRowVisible(m_bibliographyRow, !bibliographies.isEmpty());
    m_bibliography->setText(SheetTexts::bibliographySummary(bibliographies));
    m_csl->setText(m_sheet.cslDisplayLabel());
    m_form->setRowVisible(m_templateRow, m_sheet.format() == CompileFormat::docx);
    m_template->setText(m_sheet.wordTemplateMenuTitle());
    m_lua->setText(LuaFilterSettings::menuTitle(m_sheet.luaFilterList()));
    const bool defaults = m_sheet.hasCompileDefaultsFile();
    m_filterOrder->setText(defaults ? tr("Edit…") : tr("Set up…"));
    // An existing Defaults file can be edited in any case, while setting one up needs a project
    // location. With no file and an empty project URL the button reads "Set up…" and is disabled.
    m_filterOrder->setEnabled(defaults || !m_sheet.model().projectURL().isEmpty());
    m_filterHelp->setVisible(defaults);
}

void StyleTab::fillCitationMenu()
{
    QMenu *menu = m_csl->menu();
    // The menu object is reused, so without clearing, every opening would append the entries
    // again.
    menu->clear();
    // The style is cleared on the model directly, so the sheet has to be told afterwards.
    menu->addAction(StyleChoices::clearStyleLabel(m_sheet.settings().defaultCSL), this, [this] {
        StyleChoices::clearCSL(m_sheet.model());
        m_sheet.projectChoicesChanged();
    });
    menu->addSeparator();
    QMenu *common = menu->addMenu(tr("Common Styles"));
    for (const CSLStyles::Style &style : CSLStyles::common()) {
        // Copied for the lambda, which runs long after the loop. The name passed on stays
        // untranslated; only the menu title is translated.
        const QString name = style.name;
        const QString file = style.file;
        // "&" in a menu title marks a mnemonic.
        common->addAction(QCoreApplication::translate("CSLStyles", name.toUtf8().constData()).replace(u'&', QStringLiteral("&&")), this,
                          [this, name, file] { useCommonStyle(name, file); });
    }
    const QStringList files = StyleChoices::projectCSLFiles(m_sheet.model());
    if (!files.isEmpty())
        menu->addSeparator();
    // The entry shows just the file name while the lambda holds the full path, so two files of the
    // same name in different folders would look alike but still choose the right one.
    for (const QString &path : files)
        menu->addAction(QFileInfo(path).fileName(), this, [this, path] { m_sheet.chooseCSLFile(path); });
    menu->addSeparator();
    menu->addAction(tr("Choose CSL File…"), this, &StyleTab::chooseCSLFile);
}

void StyleTab::useCommonStyle(const QString &name, const QString &file)
{
    // An installed copy answers at once; otherwise the style is fetched
    // from the public style repository in the background.
    QPointer<StyleTab> self(this);
    CSLStyles::download({name, file}, ReferenceServices::fromPreferences(m_sheet.preferences()), this,
                        [self, name](const CSLStyles::Downloaded &result) {
                            // The result can arrive after the tab is gone. The pointer is then
                            // null and the result is dropped, without reaching for m_sheet through
                            // a deleted object.
                            if (!self)
                                return;
                            // A path means the style is available as a file; without one the sheet
                            // is told which style failed, by its untranslated name.
                            if (result.path)
                                self->m_sheet.useFetchedCSLStyle(*result.path);
                            else
                                self->m_sheet.commonStyleFetchFailed(name);
                        });
}

void StyleTab::chooseCSLFile()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Choose Citation Style (CSL)"), QString(),
                                                      tr("Citation styles (*.csl *.xml);;All files (*)"));
    // A cancelled dialog returns an empty string, which leaves the current style as it is.
    if (!file.isEmpty())
        m_sheet.chooseCSLFile(file);
}

// Works like the citation menu: rebuilt on opening, with the first entry clearing the choice on
// the model and then notifying the sheet, and the file entries going through the sheet.
void StyleTab::fillTemplateMenu()
{
    QMenu *menu = m_template->menu();
    menu->clear();
    menu->addAction(tr("pandoc default styles"), this, [this] {
        StyleChoices::clearWordTemplate(m_sheet.model());
        m_sheet.projectChoicesChanged();
    });
    const QStringList files = StyleChoices::projectWordTemplates(m_sheet.model());
    if (!files.isEmpty())
        menu->addSeparator();
    for (const QString &path : files)
        menu->addAction(QFileInfo(path).fileName(), this, [this, path] { m_sheet.chooseWordTemplate(path); });
    menu->addSeparator();
    menu->addAction(tr("Choose Word Template…"), this, &StyleTab::chooseWordTemplate);
}

void StyleTab::chooseWordTemplate()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Choose Word Template — a .docx whose styles will format the compiled document"), QString(),
        tr("Word documents (*.docx)"));
    if (!file.isEmpty())
        m_sheet.chooseWordTemplate(file);
}

void StyleTab::fillLuaMenu()
{
    QMenu *menu = m_lua->menu();
    menu->clear();
    const QStringList filters = m_sheet.luaFilterList();
    // Made on every fill, so the icon takes the text colour of the current palette even after a
    // theme change.
    const QIcon remove = PanelStyle::symbol(QStringLiteral("minus.circle"), palette().color(QPalette::WindowText));
    // Removal goes by path and not by position, so an entry does not depend on the list keeping
    // its order while the menu is open.
    for (const QString &path : filters) {
        QAction *action = menu->addAction(remove, tr("Remove %1").arg(QFileInfo(path).fileName()), this,
                                          [this, path] { m_sheet.removeLuaFilter(path); });
        action->setToolTip(path);
    }
    // A disabled placeholder without a handler, so an empty list is visible as such.
    if (filters.isEmpty())
        menu->addAction(tr("None"))->setEnabled(false);
    menu->addSeparator();
    menu->addAction(tr("Add Lua Filter…"), this, &StyleTab::addLuaFilters);
}

void StyleTab::addLuaFilters()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Choose one or more pandoc Lua filter (.lua) files."), QString(),
        tr("Lua filters (*.lua *.LUA);;All files (*)"));
    // Cancelling gives an empty list, which is passed on unchecked, unlike in the single-file
    // choosers; the sheet's addLuaFilters() has to accept it.
    m_sheet.addLuaFilters(files);
}

} // namespace velto
