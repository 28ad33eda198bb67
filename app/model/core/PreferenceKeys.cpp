/*
 * Turns typed preference declarations into the (key, JSON value) pairs that seed the table of
 * defaults. The overloads of entry() choose the JSON type from the type of the declaration, and
 * declaredDefaults() gathers their results in one list. The table in PreferenceDefaults.cpp copies
 * that list when it is first used, so the list is fixed by then.
 */
#include "app/model/core/PreferenceKeys.h"

namespace velto::PreferenceKeys {

namespace {

// The pair holds a JSON boolean, which is what Preferences::boolean() insists on: a 0 or 1 in its
// place would fail isBool() and count as no default.
std::pair<QString, QJsonValue> entry(const BoolPreference &p) { return {p.key(), p.fallback}; }
// The cast gives the default the same form that Preferences::set() stores for an integer. A
// fallback of 5 becomes 5.0, and toInteger() turns it back into 5 because it has no fraction.
// Fallbacks must stay within 2^53 in size, or that read refuses them.
std::pair<QString, QJsonValue> entry(const IntegerPreference &p) { return {p.key(), double(p.fallback)}; }
std::pair<QString, QJsonValue> entry(const DoublePreference &p) { return {p.key(), p.fallback}; }
// Goes through defaultValue() so that the fallback bytes are decoded as UTF-8 here exactly as they
// are when Preferences::get() reads the declaration.
std::pair<QString, QJsonValue> entry(const StringPreference &p) { return {p.key(), p.defaultValue()}; }

} // namespace

// Built on the first call and returned by reference, so the list stays valid for the callers that
// iterate over it. The order matters only for a repeated key: the table inserts from first to
// last, so the last entry would win.
const QList<std::pair<QString, QJsonValue>> &declaredDefaults()
{
    // A declaration reaches the table of defaults through its entry() line here. Reads that go by
    // key alone depend on that line, whereas Preferences::get() also passes the fallback of the
    // declaration itself.
    static const QList<std::pair<QString, QJsonValue>> all{
        entry(Prefs::appearance),
        entry(Prefs::showFileExtensions),
        entry(Prefs::binderDensity),
        entry(Prefs::panelTextSize),
        entry(Prefs::editableTextSize),
        entry(Prefs::autoHidePanels),
        entry(Prefs::sessionResetsDaily),
        entry(Prefs::autoBackupOnClose),
        entry(Prefs::autoBackupKeep),
        entry(Prefs::quickCaptureEnabled),
        entry(Prefs::captureInboxTemplate),
        entry(Prefs::captureJournalTemplate),
        entry(Prefs::appIconMode),
        entry(Prefs::reopenLastProjectOnLaunch),
        entry(Prefs::editorFontSize),
        entry(Prefs::editorFontFamily),
        entry(Prefs::editorMonoFontFamily),
        entry(Prefs::editorMonoFontSize),
        entry(Prefs::lineLengthLimit),
        entry(Prefs::editorLineHeight),
        entry(Prefs::editorParagraphSpacing),
        entry(Prefs::recentEditorFonts),
        entry(Prefs::recentMonoFonts),
        entry(Prefs::hideMarkup),
        entry(Prefs::markupReveal),
        entry(Prefs::renderCitations),
        entry(Prefs::renderMath),
        entry(Prefs::renderImages),
        entry(Prefs::renderTablesInline),
        entry(Prefs::reAlignTablesOnLeave),
        entry(Prefs::inlineTagStyle),
        entry(Prefs::convertRichTextOnPaste),
        entry(Prefs::highlightColor),
        entry(Prefs::taskStrikethrough),
        entry(Prefs::taskFade),
        entry(Prefs::showLineNumbers),
        entry(Prefs::showHeadingLevelsInGutter),
        entry(Prefs::showDocTitleInEditor),
        entry(Prefs::fadeBarsWhileTyping),
        entry(Prefs::focusEditorLayoutWhileTyping),
        entry(Prefs::scriveningsForDocuments),
        entry(Prefs::binderPreviewUntitled),
        entry(Prefs::zettelIDTitles),
        entry(Prefs::scrollSyncPreview),
        entry(Prefs::previewInWindow),
        entry(Prefs::enablePdfPreview),
        entry(Prefs::markupMode),
        entry(Prefs::trackChangeWordLevel),
        entry(Prefs::trackingSavesSnapshot),
        entry(Prefs::readAloudRate),
        entry(Prefs::readAloudVoiceID),
        entry(Prefs::collaboratorName),
        entry(Prefs::liveCoEditing),
        entry(Prefs::showRemoteCursors),
        entry(Prefs::showRemoteSelections),
        entry(Prefs::spellCheckWhileTyping),
        entry(Prefs::autoCorrectSpelling),
        entry(Prefs::smartSubstitutions),
        entry(Prefs::styleCheckCustomTerms),
        entry(Prefs::lintListMarkers),
        entry(Prefs::lintHeadingLadder),
        entry(Prefs::lintWrapParagraphs),
        entry(Prefs::lintStraightenQuotes),
        entry(Prefs::freeformShowGrid),
        entry(Prefs::freeformBackdrop),
        entry(Prefs::freeformCustomColor),
        entry(Prefs::freeformBackgroundImage),
        entry(Prefs::freeformNoteColor),
        entry(Prefs::freeformDirectedConnectors),
        entry(Prefs::freeformBoardZoom),
        entry(Prefs::mapUseCrossRefs),
        entry(Prefs::mapUseLinks),
        entry(Prefs::mapIndexResearch),
        entry(Prefs::quartoPythonPath),
        entry(Prefs::scriptFigureFormat),
        entry(Prefs::preferBundledTools),
        entry(Prefs::enableTypst),
        entry(Prefs::enableQuarto),
        entry(Prefs::pdfEngine),
        entry(Prefs::pdfMainFont),
        entry(Prefs::defaultCSL),
        entry(Prefs::snapshotOnCompile),
        entry(Prefs::logToolInputs),
        entry(Prefs::veltoMCPSettingsExpanded),
        entry(Prefs::externalMCPSettingsExpanded),
        entry(Prefs::settingsPane),
        entry(Prefs::writingPresetAsked),
    };
    return all;
}

} // namespace velto::PreferenceKeys
