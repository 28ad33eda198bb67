/*
 * Builds the form of editor settings and ties its controls to keys in the preferences. The
 * constructor runs three builders in turn, and the order of their calls is the order of the rows
 * on screen. Plain menus and check boxes are bound by the PreferenceBindings helpers; the format
 * bar and the highlight swatches write their key in a click handler and take their displayed state
 * from a separate follow() callback. Other follow() callbacks enable or disable a control that
 * depends on another key. Showing the pane also runs the format bar migration.
 */
#include "app/settings/EditorPane.h"

#include "app/editor/rules/Palette.h"
#include "app/model/core/Preferences.h"
#include "app/panels/HelpTip.h"
#include "app/panels/PanelStyle.h"
#include "app/settings/EditorFontMenu.h"
#include "app/settings/PreferenceBindings.h"
#include "app/settings/SettingsForm.h"
#include "app/settings/SpanStylesSheet.h"
#include "app/window/state/FormatBarPlacement.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace velto {

namespace PB = PreferenceBindings;
using Style = ChoiceGroup::Style;

namespace {

// Pairs each whole size from 9 to 36 with its label, 28 entries in all, so 9 becomes "9 pt" with
// the value 9.0. The text and monospace size menus both use this list, so a change to the range
// reaches both.
PB::Choices<double> pointSizes()
{
    PB::Choices<double> sizes;
    for (int size = 9; size <= 36; ++size)
        sizes.append({QStringLiteral("%1 pt").arg(size), double(size)});
    return sizes;
}

// The stored names; the swatches show them translated.
const QStringList highlightNames = {QStringLiteral("Yellow"), QStringLiteral("Orange"), QStringLiteral("Pink"),
                                    QStringLiteral("Purple"), QStringLiteral("Blue"),   QStringLiteral("Green")};
// Marks the colour names for the translation tools, which can't see them in Swatch because it
// passes a run-time string to translate(). The context and the words must match that lookup
// exactly; a colour added to highlightNames needs an entry here too, or its tool tip stays in
// English.
[[maybe_unused]] constexpr const char *highlightTitles[] = {
    QT_TRANSLATE_NOOP("velto::EditorPane", "Yellow"), QT_TRANSLATE_NOOP("velto::EditorPane", "Orange"),
    QT_TRANSLATE_NOOP("velto::EditorPane", "Pink"),   QT_TRANSLATE_NOOP("velto::EditorPane", "Purple"),
    QT_TRANSLATE_NOOP("velto::EditorPane", "Blue"),   QT_TRANSLATE_NOOP("velto::EditorPane", "Green")};

// One colour of the highlight row: a filled circle, marked with a white
// dot while it is the stored colour.
class Swatch final : public QToolButton {
public:
    // Keeps the untranslated name in m_name for storing and comparing, and uses the translation
    // only for the tool tip and the accessible name. The object name is built from the stored name
    // as well, for example "highlightYellow", so it doesn't change with the language.
    Swatch(const QString &name, QWidget *parent) : QToolButton(parent), m_name(name)
    {
        setObjectName(QStringLiteral("highlight") + name);
        setToolTip(QCoreApplication::translate("velto::EditorPane", name.toUtf8().constData()));
        setAccessibleName(toolTip());
        // Checkable so that the follow() callback in highlightSwatches() can mark the stored
        // colour; paintEvent() reads the state back through isChecked().
        setCheckable(true);
        setAutoRaise(true);
        setFixedSize(22, 22);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Draws the whole button without calling the base class, so the style's own frame, hover and
    // pressed looks don't appear. Any state that should be visible has to be painted here.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The shade depends on the palette, so the appearance is worked out at each paint and a
        // switch between light and dark shows at the next one.
        const auto appearance = PanelStyle::isDark(palette()) ? Palette::Appearance::dark : Palette::Appearance::light;
        const QColor fill = Palette::systemColor(Palette::highlightColorForName(m_name), appearance);
        // The inset of 2 on each side turns the 22 by 22 button into a circle 18 across. The
        // margin leaves room for the focus ring: its pen is 1.5 wide and centred on the edge, so
        // 0.75 lies outside the circle.
        const QRectF circle = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(hasFocus() ? QPen(PanelStyle::accent(palette()), 1.5) : Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(circle);
        if (isChecked()) {
            // The pen is cleared again because a focused swatch still has the accent pen set,
            // which would outline the dot as well.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(circle.center(), 3, 3);
        }
    }

public:
    // The stored name ("Yellow"), whatever the tool tip says.
    const QString &name() const { return m_name; }

private:
    QString m_name;
};

// Returns the box it was given, so that a check box can be created, given its tip and handed to a
// layout or form row in one expression.
QCheckBox *withTip(QCheckBox *box, const QString &tip)
{
    box->setToolTip(tip);
    return box;
}

} // namespace

// The pane holds a reference to the preferences, not a copy. The environment's pointer must
// therefore not be null, and the object behind it must outlive the pane and its callbacks.
EditorPane::EditorPane(const SettingsEnvironment &environment, QWidget *parent)
    : QWidget(parent), m_environment(environment), m_prefs(*environment.preferences)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *form = new SettingsForm(this);
    layout->addWidget(form);
    buildFontsAndLayout(form);
    form->addDivider();
    buildRendering(form);
    form->addDivider();
    buildBehaviour(form);
    form->finish();
}

// Only "span" and "never" are tested. Everything else, including "paragraph", an empty string or
// an unknown stored value, gets the whole-paragraph text, so the help is never blank.
QString EditorPane::revealModeHelp(const QString &raw)
{
    if (raw == u"span")
        return tr("Only the bold, link or heading the caret is on shows its symbols; the rest of the paragraph stays "
                  "rendered. The line can shift a little as an element reveals and re-hides.");
    if (raw == u"never")
        return tr("The symbols never come back, even where you're typing — a word-processor view. Citations and math "
                  "still open under the caret. Backspacing into hidden markup deletes it one character at a time; the "
                  "element then shows its source so you can fix it.");
    return tr("The paragraph you're typing in shows its plain Markdown, so nothing shifts under the caret; everything "
              "else is rendered.");
}

// Builds the rows from the fonts down to the spacing. The font menus and the format bar are kept
// in members because the header's accessors hand them out; the other menus are local and live on
// as children in the form.
void EditorPane::buildFontsAndLayout(SettingsForm *form)
{
    using EditorFontMenus::Role;
    m_textFont = new EditorFontMenu(m_prefs, Role::text, form);
    m_textFont->setToolTip(tr("Fixed-pitch or duospace fonts keep the editor's column rhythm best"));
    QComboBox *textSize = PB::menu(m_prefs, Prefs::editorFontSize, pointSizes(), form);
    textSize->setFixedWidth(84);
    textSize->setToolTip(tr("Also Ctrl++ / Ctrl+− in the View menu"));
    form->addRow(tr("Font:"), SettingsForm::lineOf({m_textFont, textSize}, 8));

    m_monoFont = new EditorFontMenu(m_prefs, Role::mono, form);
    // The value 0.0 stands for "Match text" and is put before the real sizes. It can't be mistaken
    // for one of them, since pointSizes() starts at 9.
    PB::Choices<double> monoSizes{{tr("Match text"), 0.0}};
    monoSizes += pointSizes();
    QComboBox *monoSize = PB::menu(m_prefs, Prefs::editorMonoFontSize, monoSizes, form);
    // The separator goes between "Match text" at row 0 and the sizes, which moves "9 pt" from row
    // 1 to row 2. From here on, a row number in the menu is no longer an index into monoSizes.
    monoSize->insertSeparator(1);
    monoSize->setFixedWidth(116);
    monoSize->setToolTip(tr("Size for code and tables on its own — “Match text” tracks the editor size"));
    form->addRow(tr("Monospace font:"),
                 SettingsForm::lineOf({m_monoFont, monoSize,
                                       new HelpTip(tr("Used for code spans, code blocks, and tables. Other… opens the "
                                                      "font chooser with every installed font — including ones not "
                                                      "flagged as fixed-width, such as Libertinus Mono; tables only "
                                                      "line up in a monospaced one. Fonts you pick there are listed "
                                                      "under Recently Used."),
                                                   form)},
                                      8));

    // ChoiceGroup is bound by hand here: chosen() writes the key, and the follow() callback below
    // sets the shown segment. The values "above", "below" and "none" are what gets stored; the
    // labels are only translated text.
    m_formatBar = new ChoiceGroup(Style::segments,
                                  {{tr("Above"), QStringLiteral("above")},
                                   {tr("Below"), QStringLiteral("below")},
                                   {tr("None"), QStringLiteral("none")}},
                                  form);
    m_formatBar->setObjectName(QString::fromLatin1(FormatBarPlacements::key));
    m_formatBar->setFixedWidth(210);
    m_formatBar->setToolTip(tr("Place the format bar above or below the editor, or hide it"));
    m_formatBar->setAccessibleName(tr("Format bar placement"));
    connect(m_formatBar, &ChoiceGroup::chosen, this, [this](const QJsonValue &value) {
        m_prefs.setString(QString::fromLatin1(FormatBarPlacements::key), value.toString());
    });
    // The stored placement; the editor's reading while the key is unset.
    const FormatBarPlacement placementDefault = FormatBarPlacements::stored(m_prefs);
    // The fallback is read once, while the pane is being built, and captured by value. If the key
    // is removed later, the control returns to that earlier reading and doesn't work out a new
    // one. While the key exists its raw value is passed on as it is, so a stored "below" selects
    // the second segment.
    PB::follow(m_prefs, {QString::fromLatin1(FormatBarPlacements::key)}, m_formatBar, [this, placementDefault] {
        const QString key = QString::fromLatin1(FormatBarPlacements::key);
        m_formatBar->setValue(m_prefs.contains(key) ? m_prefs.value(key)
                                                    : QJsonValue(FormatBarPlacements::rawValue(placementDefault)));
    });
    form->addRow(tr("Format bar:"),
                 SettingsForm::lineOf({m_formatBar, new HelpTip(tr("Bold, Italic, headings, lists, links and more as "
                                                                  "buttons. Choose Above or Below to show the bar; "
                                                                  "choose None to hide it. The View menu can also "
                                                                  "quickly show or hide it."),
                                                               form)}));

    // Zero stands for no limit. The loop adds 40, 44, 48 and so on; 100 is included because it
    // lies exactly fifteen steps of 4 above 40, which gives 16 limits. A different start or step
    // could drop the upper end.
    PB::Choices<qint64> limits{{tr("No limit"), 0}};
    for (int limit = 40; limit <= 100; limit += 4)
        limits.append({QString::number(limit), limit});
    QComboBox *limit = PB::menu(m_prefs, Prefs::lineLengthLimit, limits, form);
    // Sets "No limit" apart from the numbers, so 40 sits at row 2 although it is entry 1 of
    // limits.
    limit->insertSeparator(1);
    limit->setFixedWidth(96);
    // The row is wrapped in a widget because a layout can't carry a tool tip. Set on the wrapper,
    // the tip also shows over the word "characters", which has no tip of its own.
    auto *limitRow = new QWidget(form);
    limitRow->setLayout(SettingsForm::lineOf({limit, new QLabel(tr("characters"), form)}));
    limitRow->setToolTip(tr("Width of the centered text column — the measure scales with the text size"));
    form->addRow(tr("Line length limit:"), limitRow);

    // The numbers are the stored values, while the names exist only in this menu. Changing a
    // number here doesn't convert values already saved, so an older one may then match no entry.
    QComboBox *lines = PB::menu(m_prefs, Prefs::editorLineHeight,
                                {{tr("Tight"), 1.15}, {tr("Normal"), 1.35}, {tr("Relaxed"), 1.6}, {tr("Loose"), 1.85}},
                                form);
    QComboBox *paragraphs = PB::menu(m_prefs, Prefs::editorParagraphSpacing,
                                     {{tr("None"), 0.0},
                                      {tr("Small"), 0.2},
                                      {tr("Normal"), 0.35},
                                      {tr("Large"), 0.7},
                                      {tr("Full line"), 1.0}},
                                     form);
    lines->setFixedWidth(110);
    paragraphs->setFixedWidth(110);
    form->addRow(tr("Spacing:"),
                 SettingsForm::lineOf({new QLabel(tr("Lines"), form), lines, new QLabel(tr("Paragraphs"), form),
                                       paragraphs,
                                       new HelpTip(tr("Line height, and the gap after each paragraph, in the editor "
                                                      "only — exports take their spacing from the output template."),
                                                   form)}));
}

// Gathers the drawing options in one column, so that they all stand beside the single label "Live
// rendering:". The rows for tags and pasting follow on their own. Options that need longer help
// are set in a line with a HelpTip; the others go into the column directly.
void EditorPane::buildRendering(SettingsForm *form)
{
    auto *column = SettingsForm::column();
    QCheckBox *hide = withTip(PB::checkBox(m_prefs, Prefs::hideMarkup, tr("Hide Markdown syntax"), form),
                              tr("The Markdown delimiters (asterisks, underscores, backticks, number signs and the "
                                 "like) disappear until the caret enters them"));
    column->addLayout(SettingsForm::lineOf(
        {hide, new HelpTip(tr("The delimiters are simply not drawn — the text itself is unchanged. Off in .bib, "
                              "Metadata, and Typst documents, where the punctuation is the content."),
                           form)}));
    // The second part of each entry is the stored string. "span" and "never" must stay the same as
    // the strings tested in revealModeHelp(), or the help would describe the wrong mode.
    QComboBox *reveal = PB::menu(m_prefs, Prefs::markupReveal,
                                 {{tr("Whole paragraph"), QStringLiteral("paragraph")},
                                  {tr("Element only"), QStringLiteral("span")},
                                  {tr("Never"), QStringLiteral("never")}},
                                 form);
    reveal->setFixedWidth(150);
    // Created empty, because its text depends on the stored mode. It must exist before follow() is
    // called below, whose callback uses the member without a null check.
    m_revealHelp = new HelpTip(QString(), form);
    column->addLayout(SettingsForm::lineOf({new QLabel(tr("Show symbols at the caret:"), form), reveal, m_revealHelp}));
    // One callback serves both keys and refreshes both controls whichever key changed. Hiding the
    // markup decides whether the menu can be used; the mode decides the help text. Turning hiding
    // off only disables the menu and leaves the stored mode alone, so "span" is still selected
    // when hiding is turned on again.
    PB::follow(m_prefs, {Prefs::hideMarkup.key(), Prefs::markupReveal.key()}, reveal, [this, reveal] {
        reveal->setEnabled(m_prefs.get(Prefs::hideMarkup));
        m_revealHelp->setText(revealModeHelp(m_prefs.get(Prefs::markupReveal)));
    });
    QCheckBox *citations = withTip(PB::checkBox(m_prefs, Prefs::renderCitations, tr("Render citations"), form),
                                   tr("A citation key in square brackets is drawn as author and year in parentheses, "
                                      "from the project's .bib files"));
    column->addLayout(SettingsForm::lineOf(
        {citations, new HelpTip(tr("A key that isn't in your bibliography keeps its raw [@key] — a citation that won't "
                                   "compile should look like one."),
                                form)}));
    column->addWidget(withTip(PB::checkBox(m_prefs, Prefs::renderMath, tr("Render math"), form),
                              tr("Draw $…$ and $$…$$ as typeset formulas")));
    column->addWidget(withTip(PB::checkBox(m_prefs, Prefs::renderImages, tr("Render images"), form),
                              tr("Draw a ![caption](Research/figure.png) line as the picture itself, scaled to the "
                                 "column. Drag or paste an image into the text to add one. Click the picture to see "
                                 "its source line.")));
    column->addWidget(withTip(PB::checkBox(m_prefs, Prefs::renderTablesInline, tr("Render tables in the editor"), form),
                              tr("Experimental — pipe tables display as real grids while you write elsewhere; click a "
                                 "table to edit its markdown (the file always stays plain text)")));
    QCheckBox *realign =
        withTip(PB::checkBox(m_prefs, Prefs::reAlignTablesOnLeave, tr("Re-align tables when you leave them"), form),
                tr("Reflow a grid table's borders when the caret leaves it"));
    column->addLayout(SettingsForm::lineOf(
        {realign, new HelpTip(tr("A table you're editing shows its plain source, so the row you're typing in never "
                                 "reflows underneath you. It renders again as soon as you leave it."),
                              form)}));
    form->addRow(tr("Live rendering:"), column);

    // As with the reveal menu, the strings "capsule", "plain" and "keywords" are what is saved, so
    // the labels can be reworded or translated without touching stored settings.
    QComboBox *tags = PB::menu(m_prefs, Prefs::inlineTagStyle,
                               {{tr("Show as capsules"), QStringLiteral("capsule")},
                                {tr("Plain text"), QStringLiteral("plain")},
                                {tr("File under Keywords"), QStringLiteral("keywords")}},
                               form);
    tags->setFixedWidth(200);
    tags->setToolTip(tr("How a finished #tag is shown in the editor"));
    form->addRow(tr("Inline #tags:"), tags);
    form->addRow(tr("On paste:"),
                 withTip(PB::checkBox(m_prefs, Prefs::convertRichTextOnPaste,
                                      tr("Convert rich text to Markdown on paste"), form),
                         tr("A word processor or browser selection pastes as Markdown instead of plain text — Paste "
                            "and Match Style still pastes plain")));
}

// Builds one button per stored colour name. A click writes the name to the preferences, and the
// callback at the end compares each swatch with the stored name, so a colour changed elsewhere is
// shown here too. The row takes the key as its object name.
QWidget *EditorPane::highlightSwatches(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(Prefs::highlightColor.key());
    auto *line = SettingsForm::line(9);
    row->setLayout(line);
    // The order of highlightNames is the order on screen. Each handler captures its own copy of
    // the name, since the loop's reference isn't valid once the loop has ended.
    for (const QString &name : highlightNames) {
        auto *swatch = new Swatch(name, row);
        connect(swatch, &QToolButton::clicked, this, [this, name] { m_prefs.set(Prefs::highlightColor, name); });
        m_swatches.append(swatch);
        line->addWidget(swatch);
    }
    line->addStretch();
    row->setToolTip(tr("Background color for ==highlighted== text in the editor"));
    // Registered after the loop, so that m_swatches is complete when the callback runs. The names
    // differ from one another, so at most one swatch matches; a stored value outside the six
    // leaves all of them unchecked.
    PB::follow(m_prefs, {Prefs::highlightColor.key()}, row, [this] {
        const QString stored = m_prefs.get(Prefs::highlightColor);
        for (QAbstractButton *swatch : std::as_const(m_swatches))
            swatch->setChecked(static_cast<Swatch *>(swatch)->name() == stored);
    });
    return row;
}

// Finds a swatch by its stored name, not by the translated tool tip. The comparison is exact, so
// "Yellow" finds a button while "yellow" gives nullptr, and callers must check for null.
QAbstractButton *EditorPane::swatch(const QString &name) const
{
    for (QAbstractButton *swatch : m_swatches) {
        // The cast is unchecked and relies on highlightSwatches() being the only place that
        // appends to the list, and on it appending nothing but Swatch objects. The same holds for
        // the cast in its callback.
        if (static_cast<Swatch *>(swatch)->name() == name)
            return swatch;
    }
    return nullptr;
}

void EditorPane::buildBehaviour(SettingsForm *form)
{
    form->addRow(tr("Highlight color:"), highlightSwatches(form));
    // The two boxes write separate keys and don't affect each other, so finished tasks can have
    // both effects, either one or neither.
    auto *tasks = SettingsForm::column();
    tasks->addWidget(PB::checkBox(m_prefs, Prefs::taskStrikethrough, tr("Strikethrough"), form));
    tasks->addWidget(PB::checkBox(m_prefs, Prefs::taskFade, tr("Fade"), form));
    form->addRow(tr("Completed tasks:"), tasks);
    form->addRow(tr("Line numbers:"),
                 withTip(PB::checkBox(m_prefs, Prefs::showLineNumbers, tr("Show line numbers"), form),
                         tr("Numbers every editor line (wrapped lines included) in every text editor — notes, Typst, "
                            "and .bib files")));
    form->addRow(tr("Headings:"),
                 withTip(PB::checkBox(m_prefs, Prefs::showHeadingLevelsInGutter, tr("Scale heading sizes by level"),
                                      form),
                         tr("On: heading levels use different sizes. Off: headings stay body-sized. In both modes, "
                            "headings stay bold and colored, and # markers stay outside the heading text.")));
    // "Document title: Show above the editor" is not offered: the window
    // always shows the document's title above the editor, so the choice
    // would change nothing.
    auto *bars = SettingsForm::column(7);
    QCheckBox *fade = withTip(PB::checkBox(m_prefs, Prefs::fadeBarsWhileTyping,
                                           tr("Fade the toolbar, format bar and status bar while typing"), form),
                              tr("The window's toolbar and the bars above and below the text fade out as you type and "
                                 "come back when you move the pointer"));
    QCheckBox *focusLayout =
        withTip(PB::checkBox(m_prefs, Prefs::focusEditorLayoutWhileTyping,
                             tr("Also hide the binder and right panel; fit the window to the editor"), form),
                tr("While typing, temporarily hide the binder and any right-hand panel, and narrow the window to the "
                   "remaining writing area. Moving the pointer or leaving the editor restores your previous layout "
                   "and window size."));
    bars->addWidget(fade);
    // The indent of 20 shows that the second box depends on the first; the callback below enforces
    // it.
    auto *indented = SettingsForm::line();
    indented->addSpacing(20);
    indented->addWidget(focusLayout);
    bars->addLayout(indented);
    // The layout option can be changed only while fading is on. Disabling the box doesn't clear
    // its key, so the earlier choice is still there when fading is turned on again. Code that
    // reads that key therefore can't take it alone as proof that fading is on.
    PB::follow(m_prefs, {Prefs::fadeBarsWhileTyping.key()}, focusLayout,
               [this, focusLayout] { focusLayout->setEnabled(m_prefs.get(Prefs::fadeBarsWhileTyping)); });
    form->addRow(tr("Toolbars:"), bars);

    auto *configure = new QPushButton(tr("Configure…"), form);
    configure->setObjectName(QStringLiteral("configureSpanStyles"));
    configure->setToolTip(tr("Map Markdown span classes to editor-only styles"));
    connect(configure, &QPushButton::clicked, this, [this] {
        // Each click makes a new sheet, which deletes itself when closed, so no pointer to it is
        // kept. Its parent is the top-level window and not this pane.
        auto *sheet = new SpanStylesSheet(m_prefs, window());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
    });
    // Kept only for spanStylesButton(); the form owns the button.
    m_spanStyles = configure;
    form->addRow(tr("Span styles:"), configure);
    form->addRow(tr("Subdocuments:"),
                 withTip(PB::checkBox(m_prefs, Prefs::scriveningsForDocuments,
                                      tr("Selecting a document shows its subdocuments too"), form),
                         tr("A document with items nested under it opens as one continuous text with them, as a "
                            "folder does. Off: only the document itself.")));
    form->addRow(tr("Untitled items:"),
                 withTip(PB::checkBox(m_prefs, Prefs::binderPreviewUntitled,
                                      tr("Show synopsis or opening text instead of “Untitled”"), form),
                         tr("An untitled document shows the start of its synopsis — or, with no synopsis, the first "
                            "line of its text — in the binder instead of “Untitled”")));
    form->addRow(tr("New documents:"),
                 withTip(PB::checkBox(m_prefs, Prefs::zettelIDTitles, tr("Title new documents with a Zettel ID"), form),
                         tr("Ctrl+N names a new note with a fourteen-digit timestamp (year, month, day, hour, minute, "
                            "second) instead of “Untitled”, so [[wikilinks]] can reference it by a stable title")));
    // These three boxes write separate keys, and none of them enables or disables another, unlike
    // the pair under "Toolbars:".
    auto *preview = SettingsForm::column();
    preview->addWidget(withTip(PB::checkBox(m_prefs, Prefs::scrollSyncPreview, tr("Scroll in sync with the editor"), form),
                               tr("The preview follows your position as you scroll the editor")));
    preview->addWidget(withTip(PB::checkBox(m_prefs, Prefs::previewInWindow, tr("Open in a separate window"), form),
                               tr("The toolbar eye and Ctrl+Alt+P open a preview window instead of the split pane — "
                                  "double-click still jumps to the source in the editor")));
    preview->addWidget(withTip(PB::checkBox(m_prefs, Prefs::enablePdfPreview, tr("Enable PDF preview"), form),
                               tr("Adds the Web / PDF switch and the separate PDF-window button to the preview, so you "
                                  "can see typeset pages. Off by default: the PDF engine can be slow and may fail on "
                                  "some LaTeX toolchains. Compiling and exporting to PDF are unaffected.")));
    form->addRow(tr("Preview:"), preview);
}

// Runs at every show, including when a minimised window is restored, so migrate() has to cope with
// preferences it has already converted. The pane is built earlier than this, so a placement
// written here reaches the format bar through the follow() callback on its key.
void EditorPane::showEvent(QShowEvent *event)
{
    // Each time the format bar row is shown, an older installation's on/off
    // switch becomes the placement it meant.
    FormatBarPlacements::migrate(m_prefs);
    QWidget::showEvent(event);
}

} // namespace velto
