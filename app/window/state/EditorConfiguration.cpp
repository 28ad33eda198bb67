#include "app/window/state/EditorConfiguration.h"

#include "VeltoCore/model/BinderItem.h"
#include "app/editor/bridge/ProjectDocumentBinding.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/model/core/Preferences.h"
#include "app/model/project/ProjectModel.h"
#include "app/window/state/ReviewInputs.h"
#include "app/window/state/WindowSettings.h"

#include <QPointer>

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

EditorInputs build(const Preferences &prefs, ProjectModel &model, const BinderItem &item)
{
    EditorInputs inputs;
    applySettings(prefs, inputs);
    inputs.docID = item.id;
    inputs.text = projectDocumentBinding(model, item.id);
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
    if (!inputs.isBib)
        inputs.wikiTitles = model.wikiLinkTitles();
    inputs.searchHighlight = model.searchHighlightText();
    ReviewInputs::fill(model, item.id, inputs);
    QPointer<ProjectModel> guarded(&model);
    inputs.onFocusChange = [guarded](bool focused) {
        // Reported while the view changes focus: acted on after it.
        QMetaObject::invokeMethod(
            guarded.data(),
            [guarded, focused] {
                if (guarded)
                    guarded->setEditorFocused(focused);
            },
            Qt::QueuedConnection);
    };
    return inputs;
}

} // namespace velto::EditorConfiguration
