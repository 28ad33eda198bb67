#include "app/window/state/EditorConfiguration.h"

#include "app/model/spanstyles/SpanStyle.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/model/bibliography/ProjectBibliography.h"
#include "app/model/core/Preferences.h"
#include "app/model/links/RevealInProject.h"
#include "app/model/project/NestedStores.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/spelling/SpellingLanguage.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/editor/bridge/LiveEditorInputs.h"
#include "app/window/state/ReviewInputs.h"
#include "app/window/state/WindowSettings.h"

#include <QPointer>
#include <QWidget>

namespace velto::EditorConfiguration {

using WindowSettings::flag;
using WindowSettings::text;

FocusMode focusModeFromRaw(const QString &raw)
{
    if (raw == QLatin1String("paragraph"))
        return FocusMode::paragraph;
    if (raw == QLatin1String("sentence"))
        return FocusMode::sentence;
    return FocusMode::off;
}

QSet<QString> styleCategoriesFromRaw(const QString &raw)
{
    QSet<QString> categories;
    for (const QString &part : raw.split(u',', Qt::SkipEmptyParts)) {
        const QString category = part.trimmed();
        if (!category.isEmpty())
            categories.insert(category);
    }
    return categories;
}

void applySettings(const Preferences &prefs, EditorInputs &inputs)
{
    namespace EP = EditorPreferences;
    namespace K = WindowSettings::Keys;
    inputs.scaleHeadingsByLevel = EP::showHeadingLevelsInGutterSetting(prefs);
    inputs.spanStylesRaw = text(prefs, EP::Keys::editorSpanStyles, QString());
    inputs.typewriter = flag(prefs, K::typewriter, false);
    inputs.focusMode = focusModeFromRaw(text(prefs, K::focusMode, QStringLiteral("off")));
    // "off" names no class: nothing is coloured.
    inputs.posClasses = styleCategoriesFromRaw(text(prefs, K::posHighlight, QStringLiteral("off")));
    inputs.styleCategories = styleCategoriesFromRaw(
        text(prefs, K::styleCheckCategories, QStringLiteral("fillers,cliches,redundancies")));
    inputs.styleCustomTerms = text(prefs, K::styleCheckCustomTerms, QString());
    const bool hidesReview = EP::markupModeSetting(prefs) != EP::MarkupMode::full;
    inputs.hidesTrackChanges = hidesReview;
    inputs.hidesDeletions = hidesReview;
    inputs.reveal = MarkupScanner::revealFromRawValue(text(prefs, K::markupReveal, QStringLiteral("paragraph")))
                        .value_or(MarkupScanner::Reveal::paragraph);
    inputs.fontSize = EP::editorFontSize(prefs) * EP::editorZoomSetting(prefs);
    inputs.fontFamily = text(prefs, EP::Keys::editorFontFamily, QString());
    inputs.styleFingerprint = styleFingerprint(prefs);
    inputs.showRemoteCursors = flag(prefs, K::showRemoteCursors, true);
    inputs.showRemoteSelections = flag(prefs, K::showRemoteSelections, true);
    // The document-dependent switches start from the settings; build()
    // narrows them for documents that are not plain Markdown.
    inputs.styleCheck = flag(prefs, K::styleCheck, false);
    inputs.hideMarkup = flag(prefs, K::hideMarkup, false);
    inputs.renderCitations = flag(prefs, K::renderCitations, false);
    inputs.renderMath = flag(prefs, K::renderMath, false);
    inputs.renderImages = flag(prefs, K::renderImages, true);
}

namespace {

// Runs `step` with the model on the next turn of the event loop, never
// while the editor is inside its own call.
void deferWithModel(const QPointer<ProjectModel> &model, std::function<void(ProjectModel &)> step)
{
    if (!model)
        return;
    QMetaObject::invokeMethod(
        model.data(),
        [model, step = std::move(step)] {
            if (model)
                step(*model);
        },
        Qt::QueuedConnection);
}

// The window's jump to a citation key's entry, kept with the model so the
// requests it repeats after a selection outlive the call.
RevealInProject &revealerOf(ProjectModel &model)
{
    if (auto *found = model.findChild<RevealInProject *>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    QPointer<ProjectModel> guarded(&model);
    RevealInProject::Hooks hooks;
    hooks.bibEntryKeys = [guarded] {
        return guarded ? ProjectBibliography::of(*guarded).index().keys : QStringList();
    };
    hooks.setPendingBibliographyRevealKey = [guarded](const QString &key) {
        if (guarded)
            ProjectBibliography::of(*guarded).setPendingRevealKey(key);
    };
    hooks.bringWindowToFront = [guarded] {
        auto *window = guarded ? qobject_cast<QWidget *>(guarded->hostWindow()) : nullptr;
        if (window && !window->isActiveWindow()) {
            window->raise();
            window->activateWindow();
        }
    };
    hooks.postRevealInEditor = [guarded](const QVariantMap &payload) {
        if (guarded)
            RevealInProject::postOnBus(guarded, payload);
    };
    return *new RevealInProject(model, std::move(hooks), &model);
}

} // namespace

EditorInputs build(const Preferences &prefs, ProjectModel &model, const BinderItem &item)
{
    EditorInputs inputs;
    applySettings(prefs, inputs);
    inputs.docID = item.id;
    inputs.project = &model;
    inputs.text = projectDocumentBinding(model, item.id);
    // A project opened with a View link is read here, never written.
    inputs.readOnly = model.documentRefusal(item.id).has_value() || model.syncHost().viewOnly();
    inputs.isBib = item.isBib();
    inputs.isTypst = item.isTypst();
    inputs.isLua = item.isLua();
    inputs.isMetadata = item.isMetadata();
    const bool plain = !inputs.isBib && !inputs.isTypst && !inputs.isLua && !inputs.isMetadata;
    inputs.hideMarkup = inputs.hideMarkup && plain;
    inputs.renderMath = inputs.renderMath && plain;
    inputs.renderImages = inputs.renderImages && plain;
    inputs.renderCitations = inputs.renderCitations && !inputs.isBib && !inputs.isMetadata;
    inputs.styleCheck = inputs.styleCheck && model.activeRevisionPass() == 0;
    inputs.trackChangesWhileTyping = model.isTrackingChanges();
    const QString projectURL = model.projectURL();
    inputs.allowsImagePaste = !projectURL.isEmpty();
    if (!projectURL.isEmpty())
        inputs.imageBase = projectURL;
    inputs.searchHighlight = model.searchHighlightText();
    inputs.spellingLanguage = SpellingLanguage::chosen(prefs, SpellingLanguage::scopeOf(model, item.id));
    ReviewInputs::fill(model, item.id, inputs);
    LiveEditorInputs::fill(model, item.id, inputs);
    // The project's own span styles stand in for the application-wide ones.
    if (const auto own = SpanStyles::decodeManifestText(model.editorSpanStylesText()))
        inputs.spanStylesOverride = *own;

    QPointer<ProjectModel> guarded(&model);
    const QUuid id = item.id;
    const BibliographyIndex &bibliography = ProjectBibliography::of(model).index();
    // Labels only while citations are rendered: an empty map draws none.
    if (flag(prefs, WindowSettings::Keys::renderCitations, false))
        inputs.citationLabels = bibliography.labels;
    // A bibliography file completes, tags and links nothing of the project.
    if (!inputs.isBib) {
        inputs.citationKeys = bibliography.keys;
        inputs.bibSummaries = bibliography.summaries;
        inputs.wikiTitles = model.wikiLinkTitles();
        // Asked for on each use: both lists follow the edits themselves.
        inputs.crossrefKeys = [guarded] { return guarded ? guarded->crossReferenceKeys() : QStringList(); };
        inputs.tagNames = [guarded] { return guarded ? guarded->tagNames() : QStringList(); };
        inputs.onTagCommitted = [guarded, id](const QString &tag) {
            deferWithModel(guarded, [tag, id](ProjectModel &m) { m.addTag(tag, id); });
        };
    }
    // The window's callbacks change the model after the editor's own call:
    // a change may hand the editor new inputs, and with them new callbacks.
    inputs.onRevealBibEntry = [guarded](const QString &key) {
        deferWithModel(guarded, [key](ProjectModel &m) { revealerOf(m).revealBibliographyEntry(key); });
    };
    inputs.onFocusChange = [guarded](bool focused) {
        // Reported while the view changes focus: acted on after it.
        deferWithModel(guarded, [focused](ProjectModel &m) { m.setEditorFocused(focused); });
    };
    // The document the writer leaves is written at once, not at the next
    // autosave.
    inputs.onDocumentSwitch = [guarded](const QUuid &left) {
        if (guarded)
            guarded->documents().saveNow(left);
    };
    inputs.onSetSelectionAsTitle = [guarded, id](const QString &title) {
        deferWithModel(guarded, [id, title](ProjectModel &m) {
            if (m.mutateItem(id, [&](BinderItem &changed) { changed.title = title; })
                && m.services().scheduleManifestSave)
                m.services().scheduleManifestSave();
        });
    };
    inputs.onClearTargetChange = [guarded](bool has) {
        deferWithModel(guarded, [has](ProjectModel &m) { m.editorTarget().setHasClearTarget(has); });
    };
    return inputs;
}

void revealPreviewSource(ProjectModel &model, const QString &word, const QString &context)
{
    deferWithModel(QPointer<ProjectModel>(&model),
                   [word, context](ProjectModel &m) { revealerOf(m).revealPreviewSource(word, context); });
}

} // namespace velto::EditorConfiguration
