/*
 * Keeps the gutter beside the text in step with the document and the settings, and lets a click on
 * a heading cue change its level. Editor passes and preference changes lead to update, which
 * creates or deletes the view, sets the text insets and then hands over fresh settings. Resizes
 * need only updateInsets. An event filter on the viewport catches presses on a cue and opens
 * headingMenu, whose choice goes through changeHeadingLevel to the editor's own heading command.
 */
#include "app/editor/gutter/EditorGutter.h"

#include "app/model/review/ReviewDocuments.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/gutter/GutterView.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/review/TrackedDocument.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/PreferenceDefaults.h"
#include "app/model/core/Preferences.h"

#include <QMenu>
#include <QMouseEvent>
#include <QSet>
#include <cmath>
#include <utility>

namespace velto {

namespace EP = EditorPreferences;

namespace {

// All passes are registered under this one name, and the destructor removes them by it. A pass
// added under another name would outlive the gutter and call into a deleted object.
const QString passName = QStringLiteral("gutter");
const QString showLineNumbersKey = QStringLiteral("showLineNumbers");

// The settings that change what the gutter shows or the room it takes.
bool concernsGutter(const QString &key)
{
    static const QSet<QString> keys{
        showLineNumbersKey,
        QString::fromLatin1(EP::Keys::showHeadingLevelsInGutter),
        QString::fromLatin1(EP::Keys::markupMode),
        QString::fromLatin1(EP::Keys::editorFontSize),
        QString::fromLatin1(EP::Keys::compositionFontSize),
        QString::fromLatin1(EP::Keys::editorZoom),
        QString::fromLatin1(EP::Keys::compositionZoom),
        QString::fromLatin1(EP::Keys::editorFontFamily),
        QString::fromLatin1(EP::Keys::lineLengthLimit),
        QString::fromLatin1(PreferenceDefaults::Keys::collaboratorName),
    };
    // A setting newly read by update or updateInsets has to join this set, or changing it shows
    // only at the next pass that calls update.
    return keys.contains(key);
}

} // namespace

EditorGutter::EditorGutter(MarkdownEditor &editor, const Preferences &preferences)
    : m_editor(editor), m_preferences(preferences), m_view(editor.textView())
{
    using Moment = EditorPassRegistry::Moment;
    EditorPassRegistry &passes = m_editor.passes();
    passes.add({passName, Moment::inputsApplied, [this](MarkdownEditor &) { update(); }});
    passes.add({passName, Moment::documentSwitched, [this](MarkdownEditor &) { update(); }});
    // The heading cues move with each edit, its lines looked at again: the
    // whole text is read again only when the pass found code or front
    // matter where the edits had not moved it.
    passes.add({passName, Moment::afterFullPass, [this](MarkdownEditor &editor) {
                    const quint64 found = editor.coordinator().protectedRangesFound();
                    if (!m_gutter)
                        return;
                    // The exchange stores the new count and compares the old one: after 3, a count
                    // of 4 marks the gutter stale once, and a further 4 only updates it.
                    if (std::exchange(m_protectedRangesSeen, found) != found)
                        m_gutter->markStale();
                    else
                        m_gutter->update();
                }});
    // In simple markup the first or last tracked change of a document that
    // shows no gutter otherwise brings it or takes it away.
    passes.add({passName, Moment::afterTextChange, [this](MarkdownEditor &) {
                    if (!isMarkdown() && !m_preferences.boolValue(showLineNumbersKey, false)
                        && EP::markupModeSetting(m_preferences) == EP::MarkupMode::simple)
                        update();
                }});
    connect(&m_preferences, &Preferences::valueChanged, this, [this](const QString &key) {
        if (concernsGutter(key))
            update();
    });
    m_view->viewport()->installEventFilter(this);
    update();
}

EditorGutter::~EditorGutter()
{
    // The passes capture this, so they have to go before the object does. The view may already be
    // gone, hence the test below.
    m_editor.passes().remove(passName);
    if (m_view)
        m_view->viewport()->removeEventFilter(this);
    delete m_gutter;
}

GutterView *EditorGutter::view() const
{
    return m_gutter.data();
}

// Markdown is what remains when no other kind is set, so a new document kind needs its flag here
// too. Reads m_view untested; update and updateInsets test it first.
bool EditorGutter::isMarkdown() const
{
    const CitationTextView::State &state = m_view->state();
    return !state.isTypstDocument && !state.isLuaDocument && !state.isBibDocument && !state.isMetadataDocument;
}

// A false tracked can also mean that the runs were not looked for, as when line numbers already
// bring the gutter. It is no answer to whether the document holds tracked changes.
bool EditorGutter::wantsGutter() const
{
    const bool lineNumbers = m_preferences.boolValue(showLineNumbersKey, false);
    const bool simple = EP::markupModeSetting(m_preferences) == EP::MarkupMode::simple;
    const bool markdown = isMarkdown();
    // The tracked runs are looked for only when they decide.
    const bool tracked = !lineNumbers && !markdown && simple && !m_view->editorText().isEmpty()
        && TrackedDocument::mayHoldMarks(m_view->document()) && !TrackedDocument::marks(m_view->document()).isEmpty();
    return GutterRules::wanted(lineNumbers, markdown, simple, tracked);
}

// The order matters: the view must exist before updateInsets can place it, and the insets are set
// even when the gutter has just gone, since the text's margins depend on the same settings. After
// a delete m_gutter has to read as null, which the test below relies on.
void EditorGutter::update()
{
    if (!m_view)
        return;
    if (wantsGutter()) {
        if (!m_gutter) {
            m_gutter = new GutterView(*m_view);
            m_gutter->show();
        }
        m_gutter->raise();
    } else if (m_gutter) {
        delete m_gutter;
    }
    updateInsets();
    if (!m_gutter)
        return;
    GutterView::Settings settings;
    settings.lineNumbers = m_preferences.boolValue(showLineNumbersKey, false);
    settings.levelsShown = EP::showHeadingLevelsInGutterSetting(m_preferences);
    settings.markdown = isMarkdown();
    settings.simpleMarkup = EP::markupModeSetting(m_preferences) == EP::MarkupMode::simple;
    settings.localAuthor = ReviewDocuments::collaboratorName(m_preferences);
    settings.body = EP::editorBodyFont(m_preferences, m_view ? m_view->state().sizing : EP::Sizing::editor);
    m_gutter->setSettings(settings);
    m_gutter->markStale();
}

void EditorGutter::updateInsets()
{
    if (!m_view)
        return;
    const CitationTextView::State &state = m_view->state();
    const QWidget *viewport = m_view->viewport();
    GutterRules::InsetInputs inputs;
    inputs.lineNumbers = m_preferences.boolValue(showLineNumbersKey, false);
    inputs.markdown = isMarkdown();
    if (inputs.markdown)
        inputs.labelAllowance = GutterRules::headingLabelColumnWidth(EP::editorBodyFont(m_preferences, state.sizing),
                                                                     EP::showHeadingLevelsInGutterSetting(m_preferences));
    inputs.fitsContent = state.fitsContent;
    inputs.typewriter = state.typewriterEnabled;
    inputs.visibleHeight = viewport->height();
    const QSizeF insets = GutterRules::textInsets(inputs);
    // The platform's text views leave a few points before a line's first
    // glyph; this layout does not, so the insets carry them.
    const double left = insets.width() + GutterRules::fragmentMargin;
    EditorDocumentLayout &layout = *m_view->editorLayout();
    EditorDocumentLayout::Metrics metrics = layout.metrics();
    const QMarginsF wanted(left, insets.height() + m_extraTopInset, left, insets.height());
    // Compared first, so a resize that leaves the insets alone does not hand the layout new
    // metrics.
    if (metrics.insets != wanted) {
        metrics.insets = wanted;
        layout.setMetrics(metrics);
    }
    if (m_gutter) {
        // The inset counts on both sides: a viewport of 800 with 60 at the left leaves 680. The
        // floor of 1 covers a viewport narrower than its insets.
        const double textWidth = std::max(1.0, viewport->width() - 2 * left);
        const double width = GutterRules::gutterWidth(left, textWidth, metrics.columnWidth);
        // Placed at the viewport's own origin, which eventFilter counts on when it passes a press
        // position on unchanged. The width is rounded up so that a fraction is not cut off.
        m_gutter->setGeometry(viewport->x(), viewport->y(), int(std::ceil(width)), viewport->height());
    }
}

// The menu deletes itself on closing, so the caller must not. The line is kept in
// m_pendingLineStart, which the choice uses once and resets to -1; a menu closed without a choice
// leaves it for the next one to overwrite.
QMenu *EditorGutter::headingMenu(const GutterRules::HeadingCue &cue, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_pendingLineStart = cue.lineStart;
    for (int level = 0; level <= 6; ++level) {
        QAction *item = menu->addAction(level == 0 ? tr("Body Text") : QString(level, u'#'));
        item->setCheckable(true);
        item->setChecked(level == cue.level);
        item->setData(level);
        connect(item, &QAction::triggered, this, [this, level] {
            if (m_pendingLineStart >= 0)
                changeHeadingLevel(m_pendingLineStart, level);
            m_pendingLineStart = -1;
        });
    }
    return menu;
}

void EditorGutter::changeHeadingLevel(qint64 lineStart, int level)
{
    // The text may have become shorter while the menu was open. A start equal to the size is
    // allowed: that is an empty last line.
    if (!m_view || lineStart < 0 || lineStart > m_view->editorText().size())
        return;
    // The heading command is given no position, so the caret is first moved to the cue's line.
    m_view->setSelectedRange(TextRange(lineStart, 0));
    m_editor.commands().setHeadingLevel(level);
}

bool EditorGutter::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_view || watched != m_view->viewport())
        return false;
    if (event->type() == QEvent::Resize) {
        updateInsets();
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress || !m_gutter || m_view->isReadOnly())
        return false;
    auto *press = static_cast<QMouseEvent *>(event);
    if (press->button() != Qt::LeftButton)
        return false;
    // The gutter lies at the viewport's origin: their coordinates agree.
    const std::optional<GutterRules::HeadingCue> cue = m_gutter->headingCueAt(press->position());
    if (!cue)
        return false;
    // The press is swallowed below, so the text view would not take the focus by itself.
    m_view->setFocus(Qt::MouseFocusReason);
    // The popup returns at once. As the gutter is the menu's parent, deleting the gutter takes an
    // open menu with it.
    headingMenu(*cue, m_gutter)->popup(press->globalPosition().toPoint());
    return true;
}

} // namespace velto
