/*
 * Creates the controls of the Output tab once, in the constructor, and afterwards only updates
 * them. A change by the user goes straight to the CompileSheet, either through setSetting() with a
 * key or through one of the sheet's own setters. The sheet's changed signal leads to refresh(),
 * which reads settings, tools, format and effective renderer again and sets values, visibility and
 * enabled states from them. Values are put into the controls with signals blocked, so a refresh
 * does not write settings back. Hiding or disabling a control leaves the stored setting alone.
 */
#include "app/compile/sheet/OutputTab.h"

#include "app/compile/sheet/SheetRows.h"
#include "app/model/compile/run/PandocCompileArguments.h"
#include "app/model/compile/run/SplitExport.h"
#include "app/model/compile/sheet/CompileSheet.h"
#include "app/model/compile/sheet/SheetTexts.h"
#include "app/model/compile/tools/FontCatalog.h"
#include "app/model/project/ProjectModel.h"
#include "app/panels/HelpTip.h"
#include "app/panels/PanelStyle.h"
#include "app/panels/PanelWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto {

namespace K = CompileSettingKeys;

namespace {

// Each item carries its setting value as item data beside the translated label. The handlers store
// that data, so what is saved depends neither on the language of the interface nor on the order of
// the items.
QComboBox *choices(QWidget *parent, const QList<std::pair<QString, QVariant>> &items)
{
    auto *box = new QComboBox(parent);
    for (const auto &[label, value] : items)
        box->addItem(label, value);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QLabel *rowLabel(const QString &text, QWidget *parent) { return new QLabel(text, parent); }

// Selects the item whose data equals the value, or the fallback index if there is none. A stored
// split depth of 4, for example, is not among 1, 2, 3 and 9: findData() gives -1, the box shows
// item 0, and the stored 4 stays as it is because nothing is written here.
void selectData(QComboBox *box, const QVariant &value, int fallback = 0)
{
    const QSignalBlocker block(box);
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : fallback);
}

// QCheckBox::toggled fires for changes made in code as well as for clicks. Without the blocker,
// showing a stored value would send it back to the sheet in the middle of a refresh.
void setChecked(QCheckBox *box, bool on)
{
    const QSignalBlocker block(box);
    box->setChecked(on);
}

} // namespace

// With a key, the box writes that setting on each change. With a null key it is left unconnected,
// and the caller must connect it to a setter of the sheet. The key is captured as a bare pointer,
// so its text has to outlive the checkbox; the callers pass constants.
QCheckBox *OutputTab::toggle(const QString &text, const char *settingKey, const QString &help)
{
    auto *box = new QCheckBox(text, this);
    box->setToolTip(help);
    if (settingKey)
        connect(box, &QCheckBox::toggled, this, [this, settingKey](bool on) { m_sheet.setSetting(settingKey, on); });
    return box;
}

OutputTab::OutputTab(CompileSheet &sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(8);

    // Renderer.
    auto *segments = new QWidget(this);
    auto *segmentLayout = new QHBoxLayout(segments);
    segmentLayout->setContentsMargins(0, 0, 0, 0);
    segmentLayout->setSpacing(0);
    m_renderers = new QButtonGroup(this);
    // Adds one button to the renderer strip. The value kept in the "renderer" property is what the
    // click handler stores and what refresh() compares with the stored setting, so it must match
    // the setting's spelling exactly, whatever the label says.
    const auto segment = [&](const QString &label, const QString &value) {
        auto *button = new QToolButton(segments);
        button->setText(label);
        button->setCheckable(true);
        button->setProperty("renderer", value);
        button->setMinimumWidth(80);
        m_renderers->addButton(button);
        segmentLayout->addWidget(button);
        return button;
    };
    segment(QStringLiteral("pandoc"), QStringLiteral("pandoc"));
    m_quartoButton = segment(QStringLiteral("Quarto"), QStringLiteral("quarto"));
    m_typstButton = segment(QStringLiteral("Typst"), QStringLiteral("typst"));
    segments->setMaximumWidth(280);
    // buttonClicked comes only from a click, not from setChecked(), so the check marks set in
    // refresh() do not end up here.
    connect(m_renderers, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        m_sheet.setSetting(K::renderer, button->property("renderer").toString());
    });
    m_typstHelp = new HelpTip(tr("Typst renders PDFs in seconds without LaTeX. Citations (citeproc), "
                                 "cross-references, numbering, and TOC work; raw LaTeX blocks are dropped. Choose "
                                 "“Typst (.typ)” as the format to export editable Typst source instead."),
                              this);
    m_rendererRow = SheetRows::row(this, {rowLabel(tr("Renderer:"), this), segments, m_typstHelp});
    column->addWidget(m_rendererRow);
    m_rendererDivider = new Divider(this);
    column->addWidget(m_rendererDivider);

    // Headings and numbering.
    m_insertTitles = toggle(tr("Insert binder titles as headings"), nullptr);
    // The heading, numbering and contents boxes use setters of the sheet instead of a settings
    // key. refresh() reads them back through the matching getters of the sheet, not from the
    // stored request.
    connect(m_insertTitles, &QCheckBox::toggled, &sheet, &CompileSheet::setInsertTitles);
    column->addWidget(m_insertTitles);
    m_dropRepeated = toggle(tr("Skip a document’s first heading if it repeats its title"), nullptr,
                            tr("When a document’s body opens with a heading identical to its binder title — same "
                               "level and text — that heading is dropped so the title isn’t printed twice. A heading "
                               "that differs in level or wording is kept."));
    connect(m_dropRepeated, &QCheckBox::toggled, &sheet, &CompileSheet::setDropRepeatedTitleHeading);
    column->addWidget(m_dropRepeated);
    m_numberSections = toggle(tr("Number sections"), nullptr);
    connect(m_numberSections, &QCheckBox::toggled, &sheet, &CompileSheet::setNumberSections);
    column->addWidget(m_numberSections);
    m_toc = toggle(tr("Table of contents"), nullptr);
    connect(m_toc, &QCheckBox::toggled, &sheet, &CompileSheet::setIncludeTOC);
    column->addWidget(m_toc);
    m_typstStandalone = toggle(tr("Standalone Typst document"), K::typstStandalone,
                               tr("Includes Pandoc's document setup (page, text, and title rules). Turn this off to "
                                  "export only the body and use your own Typst template."));
    column->addWidget(m_typstStandalone);
    m_defaultsNote = SheetRows::note(QString(), this);
    column->addWidget(m_defaultsNote);

    // LaTeX: division, numbering, font.
    m_latexBlock = new QWidget(this);
    auto *latex = new QVBoxLayout(m_latexBlock);
    latex->setContentsMargins(0, 0, 0, 0);
    latex->setSpacing(8);
    m_topLevel = choices(m_latexBlock, {{tr("Section"), QStringLiteral("default")},
                                        {tr("Chapter"), QStringLiteral("chapter")},
                                        {tr("Part"), QStringLiteral("part")}});
    m_topLevel->setToolTip(tr("Which LaTeX division the binder's first level becomes — chapters need a book or "
                              "report class"));
    // activated, unlike currentIndexChanged, reports only a choice made by the user. The other
    // combo boxes with fixed choices are connected the same way.
    connect(m_topLevel, &QComboBox::activated, this, [this](int index) {
        m_sheet.setSetting(K::topLevelDivision, m_topLevel->itemData(index).toString());
    });
    latex->addWidget(SheetRows::row(m_latexBlock, {rowLabel(tr("Top level is:"), m_latexBlock), m_topLevel}));
    m_unnumbered = toggle(tr("Unnumbered, with numbering from the level below"), K::unnumberedTopLevel);
    // toggle() makes its boxes children of the tab; this one has to move into the LaTeX block to
    // be hidden with it.
    m_unnumbered->setParent(m_latexBlock);
    auto *unnumberedHelp =
        new HelpTip(tr("Proposal style: “Project Description” carries no number, and the sections inside it number "
                       "1, 2, 3 — not 1.1, 1.2. Top-level headings compile as \\chapter*/\\section* and sections "
                       "number from 1 again, independent of the part they sit in."),
                    m_latexBlock);
    latex->addWidget(SheetRows::row(m_latexBlock, {m_unnumbered, unnumberedHelp}));
    m_font = new QComboBox(m_latexBlock);
    m_font->setEditable(true);
    m_font->setMinimumWidth(220);
    // A family typed by hand is accepted as the setting but not added to the list, which keeps the
    // list to the installed fonts.
    m_font->setInsertPolicy(QComboBox::NoInsert);
    m_font->lineEdit()->setPlaceholderText(tr("The engine's default font"));
    // Two signals are needed for one setting: this one reports a family picked from the list,
    // while the line edit's editingFinished below catches typed text when Return is pressed or the
    // field loses focus. Both may fire for one edit and then store the same trimmed name. An empty
    // name is stored too, and the placeholder then shows in the field.
    connect(m_font, &QComboBox::textActivated, this, [this](const QString &family) {
        m_sheet.setSetting(K::pdfMainFont, family.trimmed());
    });
    connect(m_font->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        m_sheet.setSetting(K::pdfMainFont, m_font->currentText().trimmed());
    });
    m_fontRow = SheetRows::row(m_latexBlock, {rowLabel(tr("Text font:"), m_latexBlock), m_font});
    latex->addWidget(m_fontRow);
    column->addWidget(m_latexBlock);
    column->addWidget(new Divider(this));

    // Splitting.
    m_split = toggle(tr("Split into one file per section"), K::splitFiles,
                     tr("A master file plus a sections/ folder — the master carries the preamble and \\input lines, "
                        "each chapter is its own editable file. This is what makes a long document workable in "
                        "Overleaf."));
    column->addWidget(m_split);
    // The data is the depth handed to SplitExport::splitSections() in refresh(), and it is stored
    // as an integer; the other combo boxes with fixed choices store strings.
    m_splitDepth = choices(this, {{tr("Top level (chapters)"), 1},
                                  {tr("Two levels down"), 2},
                                  {tr("Three levels down"), 3},
                                  {tr("Every document"), 9}});
    m_splitDepth->setToolTip(tr("How far down the binder to break the document up — a paper usually wants one file "
                                "per section, a thesis one per chapter"));
    connect(m_splitDepth, &QComboBox::activated, this, [this](int index) {
        m_sheet.setSetting(K::splitDepth, m_splitDepth->itemData(index).toInt());
    });
    // Starts without text because the summary depends on the number of sections and the format;
    // refresh() fills it in while the split row applies.
    m_splitHelp = new HelpTip(QString(), this);
    m_splitRow = SheetRows::row(this, {rowLabel(tr("Split at:"), this), m_splitDepth, m_splitHelp});
    column->addWidget(m_splitRow);

    // Submission bundle.
    m_bundle = toggle(tr("Submission bundle (figures and .bib as separate files)"), K::submissionBundle,
                      tr("A dated folder holding the manuscript, every figure as its own numbered file, a caption "
                         "list, the bibliography as one References.bib, and a README recording how it was "
                         "produced"));
    column->addWidget(m_bundle);
    auto *also = new ToneLabel(PanelStyle::Tone::secondary, PanelStyle::TextStyle::caption, this);
    also->setText(tr("Also include:"));
    m_includePDF = toggle(tr("PDF"), K::bundleIncludePDF);
    m_includeDocx = toggle(tr("Word"), K::bundleIncludeDocx);
    m_includeSource = toggle(tr("Markdown source"), K::bundleIncludeSource);
    m_alsoRow = SheetRows::row(this, {also, m_includePDF, m_includeDocx, m_includeSource});
    m_alsoRow->layout()->setSpacing(14);
    // The left margin of 20 indents the row, so that it reads as belonging to the bundle checkbox
    // above it.
    m_alsoRow->setContentsMargins(20, 0, 0, 0);
    m_alsoRow->setToolTip(tr("Extra deliverables compiled into the same folder beside the format chosen above — one "
                             "bundle with everything a journal upload needs"));
    column->addWidget(m_alsoRow);

    m_checkFirst = toggle(tr("Check cross-references and citations first"), K::checksFirst,
                          tr("Runs Check Manuscript (Ctrl+Alt+K) before compiling — a broken @fig: reference prints "
                             "as “??” in the output"));
    column->addWidget(m_checkFirst);
    m_snapshot = toggle(tr("Snapshot the manuscript"), K::snapshotOnCompile,
                        tr("Keeps the text that produced this file, labelled with the format and date, so Compare "
                           "Manuscript can answer “what changed since we submitted?”. An unchanged manuscript is "
                           "skipped."));
    column->addWidget(m_snapshot);

    // Comments and tracked changes.
    m_comments = choices(this, {{tr("Leave out"), QStringLiteral("none")},
                                {tr("In the document"), QStringLiteral("inline")},
                                {tr("Separate review file"), QStringLiteral("reviewDocument")},
                                {tr("Both"), QStringLiteral("both")}});
    m_comments->setToolTip(tr("Editorial comments are left out unless you ask for them — a submission should never "
                              "carry them by accident"));
    connect(m_comments, &QComboBox::activated, this, [this](int index) {
        m_sheet.setSetting(K::comments, m_comments->itemData(index).toString());
    });
    m_commentsHelp = new HelpTip(QString(), this);
    m_commentsRow = SheetRows::row(this, {rowLabel(tr("Comments:"), this), m_comments, m_commentsHelp});
    column->addWidget(m_commentsRow);
    m_tracked = choices(this, {{tr("Remove (accept all)"), QStringLiteral("accept")},
                               {tr("Show as tracked changes"), QStringLiteral("show")},
                               {tr("Original (reject all)"), QStringLiteral("reject")}});
    connect(m_tracked, &QComboBox::activated, this, [this](int index) {
        m_sheet.setSetting(K::trackedChanges, m_tracked->itemData(index).toString());
    });
    m_trackedHelp = new HelpTip(QString(), this);
    m_trackedRow = SheetRows::row(this, {rowLabel(tr("Tracked changes:"), this), m_tracked, m_trackedHelp});
    column->addWidget(m_trackedRow);
    column->addStretch();

    connect(&sheet, &CompileSheet::changed, this, &OutputTab::refresh);
    // This has to come last: refresh() uses nearly every member pointer, and none of them has a
    // value before the code above has run.
    refresh();
}

// Fills the font list on first need instead of in the constructor, so the font catalog is not
// asked until the font row applies. Later calls return at once because the box has items; only an
// empty catalog would be asked again. The collator sorts by the rules of the locale and ignores
// case, so “arial” stands next to “Arial” and not after “Zapfino”.
void OutputTab::fillFonts()
{
    if (m_font->count() > 0)
        return;
    QStringList families = FontCatalog::installedFamilies().values();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(families.begin(), families.end(), collator);
    const QSignalBlocker block(m_font);
    m_font->addItems(families);
}

void OutputTab::refresh()
{
    const CompileRequest stored = m_sheet.settings();
    const ToolAvailability &tools = m_sheet.tools();
    const CompileFormat format = m_sheet.format();
    // The renderer buttons below show the stored choice, stored.rendererRaw, while the rows that
    // depend on the renderer follow this effective one. The two are separate values, so do not
    // swap one for the other.
    const CompileRenderer renderer = m_sheet.effectiveRenderer();

    // Pandoc alone leaves nothing to choose, so the row and its divider appear only if Quarto or
    // Typst was found. Each of those two buttons then depends on its own tool.
    const bool rendererChoice = tools.quarto || tools.typst;
    m_rendererRow->setVisible(rendererChoice);
    m_rendererDivider->setVisible(rendererChoice);
    m_quartoButton->setVisible(tools.quarto.has_value());
    m_typstButton->setVisible(tools.typst.has_value());
    // The button group is exclusive, and Qt ignores setChecked(false) on its checked button. Going
    // from pandoc to Typst, the pass over pandoc therefore changes nothing, and checking Typst
    // then releases pandoc. A stored value that no button carries leaves the earlier check mark in
    // place.
    for (QAbstractButton *button : m_renderers->buttons()) {
        const QSignalBlocker block(button);
        button->setChecked(button->property("renderer").toString() == stored.rendererRaw);
    }
    m_typstHelp->setVisible(renderer == CompileRenderer::typst && format != CompileFormat::markdown
                            && format != CompileFormat::quartoSource);

    setChecked(m_insertTitles, m_sheet.insertTitles());
    setChecked(m_dropRepeated, m_sheet.dropRepeatedTitleHeading());
    // Only the enabled state follows the title setting. The check mark stays, so the choice is
    // still there when titles are switched on again.
    m_dropRepeated->setEnabled(m_sheet.insertTitles());
    setChecked(m_numberSections, m_sheet.numberSections());
    setChecked(m_toc, m_sheet.includeTOC());
    const CompileSetup setup = m_sheet.setup();
    // An option that the defaults file sets is disabled here, since its value is not taken from
    // this tab. The check mark still shows the value from the sheet, not the one in the file.
    m_numberSections->setEnabled(!PandocCompileArguments::defaultsFileDecides(setup, {QStringLiteral("number-sections")}));
    // The contents option can be written under two names in a defaults file, so both are asked
    // for.
    m_toc->setEnabled(!PandocCompileArguments::defaultsFileDecides(
        setup, {QStringLiteral("toc"), QStringLiteral("table-of-contents")}));
    m_typstStandalone->setVisible(format == CompileFormat::typst);
    // This list covers the keys tested one by one for the controls of this tab and adds
    // pdf-engine, reference-doc and csl, which have no control here. If another control is made to
    // depend on the defaults file, its key belongs in this list as well.
    const bool decides = PandocCompileArguments::defaultsFileDecides(
        setup, {QStringLiteral("number-sections"), QStringLiteral("toc"), QStringLiteral("table-of-contents"),
                QStringLiteral("top-level-division"), QStringLiteral("pdf-engine"), QStringLiteral("reference-doc"),
                QStringLiteral("csl")});
    m_defaultsNote->setVisible(decides);
    m_defaultsNote->setText(stored.defaultsDecide ? tr("The defaults file decides every option for this card "
                                                       "(Advanced).")
                                                  : tr("Options the defaults file sets are left to it (see Advanced)."));

    // True only for PDF or LaTeX output that Typst does not render. PDF through pandoc shows the
    // LaTeX block; the same PDF through Typst hides it, and so does a Word file with any renderer.
    const bool latexRoute = (format == CompileFormat::pdf || format == CompileFormat::latex)
        && renderer != CompileRenderer::typst;
    m_latexBlock->setVisible(latexRoute);
    selectData(m_topLevel, stored.topLevelDivision);
    m_topLevel->setEnabled(!PandocCompileArguments::defaultsFileDecides(setup, {QStringLiteral("top-level-division")}));
    // XeLaTeX and LuaLaTeX can load installed system fonts by family name, which the classic
    // pdfLaTeX cannot, so the font row is offered for these two engines only.
    const bool fontEngine = stored.pdfEngine == QLatin1String("xelatex") || stored.pdfEngine == QLatin1String("lualatex");
    m_fontRow->setVisible(latexRoute && fontEngine);
    if (latexRoute && fontEngine) {
        // The list must be filled before the stored font is written. An empty combo box makes its
        // first new item current, which puts that family's name into the edit field; the lines
        // below replace it with the stored name.
        fillFonts();
        // A refresh can arrive while the user is typing a family name. With the focus in the field
        // the text is left alone, or the half-typed name would be lost. Equal text is skipped too,
        // since setting it again would disturb the cursor for nothing.
        if (!m_font->lineEdit()->hasFocus() && m_font->currentText() != stored.pdfMainFont) {
            const QSignalBlocker block(m_font);
            m_font->setEditText(stored.pdfMainFont);
        }
    }

    setChecked(m_typstStandalone, stored.typstStandaloneOutput);
    setChecked(m_unnumbered, stored.unnumberedTopLevel);
    setChecked(m_split, stored.splitFiles);
    setChecked(m_bundle, stored.submissionBundle);
    setChecked(m_includePDF, stored.bundleIncludePDF);
    setChecked(m_includeDocx, stored.bundleIncludeDocx);
    setChecked(m_includeSource, stored.bundleIncludeSource);
    setChecked(m_checkFirst, stored.checkBeforeCompiling);
    setChecked(m_snapshot, stored.snapshotOnCompile);

    // Only these three text formats can be split. The depth row also needs the split option
    // itself, so a stored splitFiles has no visible effect on this tab when the format is PDF, for
    // example.
    const bool canSplit =
        format == CompileFormat::latex || format == CompileFormat::markdown || format == CompileFormat::quartoSource;
    m_split->setVisible(canSplit);
    m_splitRow->setVisible(canSplit && stored.splitFiles);
    selectData(m_splitDepth, stored.splitDepth);
    if (canSplit && stored.splitFiles) {
        // The binder is searched for sections only while the row is on show, because this runs on
        // each change of the sheet. The count follows the stored depth, not the item selected in
        // the box.
        const int sections = int(SplitExport::splitSections(m_sheet.model().root(), stored.splitDepth).size());
        QString summary = SplitExport::splitSummary(sections, format);
        // The added sentence begins with a space that separates it from the summary. The space is
        // part of the translated text, so translations have to keep it.
        if (format == CompileFormat::markdown)
            summary += tr(" Plain Markdown has no include syntax, so the master lists the files and the pandoc "
                          "command that builds them — choose Quarto (.qmd) for real includes.");
        m_splitHelp->setText(summary);
    }
    m_alsoRow->setVisible(stored.submissionBundle);

    // A project without comments does not show this row, and a manuscript without review markup
    // hides the tracked changes row further down. The stored choices remain and show again once
    // there is something to apply them to.
    m_commentsRow->setVisible(m_sheet.projectHasComments());
    selectData(m_comments, stored.commentsRaw);
    const QString commentsHelp = SheetTexts::commentsExplanation(stored.commentsRaw, format, renderer);
    m_commentsHelp->setText(commentsHelp);
    // An empty explanation means there is nothing to say for this combination, so the help symbol
    // goes away with it. The tip for tracked changes has no such check and stays as visible as its
    // row.
    m_commentsHelp->setVisible(!commentsHelp.isEmpty());
    m_trackedRow->setVisible(m_sheet.manuscriptHasReviewMarkup());
    selectData(m_tracked, stored.trackedChangeRaw);
    // Here the explanation depends on the output route, which takes in the PDF engine as well as
    // format and renderer. The one for comments needs only the last two.
    m_trackedHelp->setText(SheetTexts::trackedChangeExplanation(
        stored.trackedChangeRaw, SheetTexts::outputRoute(format, renderer, stored.pdfEngine)));
}

} // namespace velto
