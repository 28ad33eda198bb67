/*
 * Declares settings as compile-time constants whose C++ type decides how they are stored and read.
 * Preferences::get() and set() are overloaded on the four structs, so passing a declaration
 * selects the matching JSON check and the right fallback. The entry() overloads in
 * PreferenceKeys.cpp use the same structs to seed the table of defaults. Changing the type of a
 * declaration therefore changes which stored values are still accepted: those that fail the new
 * check read as the default.
 */
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <utility>

// The writer's preferences that the settings window shows, each declared
// once with its key, its type and its default. The declarations fill the
// table of defaults (PreferenceDefaults), so every typed read of one of
// these keys, through a declaration or through its key alone, answers the
// same default while the key is unset or holds a value of another type.
namespace velto {

// A plain aggregate of a pointer and a value, so declarations are constant-initialized and can be
// read even while other static objects are being set up. The QString is made only when key() is
// called.
struct BoolPreference {
    // Only the pointer is kept, so this must point to text that lives as long as the program, such
    // as a string literal.
    const char *name;
    // Applies while nothing valid is stored. Changing it alters what is read for writers who never
    // set the key, and leaves stored values as they are.
    bool fallback;
    // Latin-1 maps each byte to one character, so key names should stay ASCII. A UTF-8 "é" takes
    // two bytes and would come out as the two characters "Ã©".
    QString key() const { return QString::fromLatin1(name); }
};

// For whole numbers. They travel through JSON as doubles, so a stored 7.0 reads as 7, while 7.5 is
// refused and the default is used.
struct IntegerPreference {
    const char *name;
    // Values up to 2^53 in size survive the trip through a double unchanged;
    // Preferences::integer() accepts nothing larger.
    qint64 fallback;
    QString key() const { return QString::fromLatin1(name); }
};

// Accepts any JSON number, with or without a fraction, so 18 in the file reads as 18.0.
struct DoublePreference {
    const char *name;
    double fallback;
    QString key() const { return QString::fromLatin1(name); }
};

// The two texts are decoded differently: the key as Latin-1, the fallback as UTF-8. Only the
// fallback may hold characters outside ASCII.
struct StringPreference {
    const char *name;
    const char *fallback; // UTF-8
    QString key() const { return QString::fromLatin1(name); }
    // Builds a new QString at each call, since the declaration holds just the raw bytes.
    QString defaultValue() const { return QString::fromUtf8(fallback); }
};

namespace Prefs {

// General
inline constexpr StringPreference appearance{"appearance", "auto"};
inline constexpr BoolPreference showFileExtensions{"showFileExtensions", false};
inline constexpr StringPreference binderDensity{"binderDensity", "comfortable"};
inline constexpr StringPreference panelTextSize{"panelTextSize", "medium"};
inline constexpr StringPreference editableTextSize{"editableTextSize", "medium"};
inline constexpr BoolPreference autoHidePanels{"autoHidePanels", true};
// PreferenceDefaults::Keys spells out this key as well. The two strings must stay equal, or reads
// through that constant miss this default.
inline constexpr BoolPreference sessionResetsDaily{"sessionResetsDaily", false};
inline constexpr BoolPreference autoBackupOnClose{"autoBackupOnClose", true};
// With 7.5 in the file, the read finds no whole number and answers 5; with 7 it answers 7.
inline constexpr IntegerPreference autoBackupKeep{"autoBackupKeep", 5};
inline constexpr BoolPreference quickCaptureEnabled{"quickCaptureEnabled", false};
// The braces are stored verbatim: nothing in the preference classes expands them, so a reader gets
// the template text itself.
inline constexpr StringPreference captureInboxTemplate{"captureInboxTemplate", "- **{{date}}, {{time}}** {{text}}"};
inline constexpr StringPreference captureJournalTemplate{"captureJournalTemplate", "- **{{time}}** {{text}}"};
inline constexpr StringPreference appIconMode{"appIconMode", "system"};
inline constexpr BoolPreference reopenLastProjectOnLaunch{"reopenLastProjectOnLaunch", true};
inline constexpr BoolPreference desktopSearchIndexing{"desktopSearchIndexing", true};

// Editor: fonts and layout
inline constexpr DoublePreference editorFontSize{"editorFontSize", 16.0};
inline constexpr StringPreference editorFontFamily{"editorFontFamily", ""};
inline constexpr StringPreference editorMonoFontFamily{"editorMonoFontFamily", ""};
inline constexpr DoublePreference editorMonoFontSize{"editorMonoFontSize", 0.0};
inline constexpr IntegerPreference lineLengthLimit{"lineLengthLimit", 68};
// Must be read as a double. Preferences::integer() on this key finds that floor(1.35) is 1, not
// 1.35, and reports no value while the default applies.
inline constexpr DoublePreference editorLineHeight{"editorLineHeight", 1.35};
inline constexpr DoublePreference editorParagraphSpacing{"editorParagraphSpacing", 0.35};
inline constexpr StringPreference recentEditorFonts{"recentEditorFonts", ""};
inline constexpr StringPreference recentMonoFonts{"recentMonoFonts", ""};
// (The format bar's placement has no fixed default: see FormatBarPlacements.)

// Editor: rendering and behaviour
inline constexpr BoolPreference hideMarkup{"hideMarkup", false};
inline constexpr StringPreference markupReveal{"markupReveal", "paragraph"};
inline constexpr BoolPreference renderCitations{"renderCitations", false};
inline constexpr BoolPreference renderMath{"renderMath", false};
inline constexpr BoolPreference renderImages{"renderImages", true};
// On for a fresh installation, for the settings, the writing presets and the
// editor alike: the editor has always drawn pipe tables as grids unless told
// otherwise, and the settings show what it does.
inline constexpr BoolPreference renderTablesInline{"renderTablesInline", true};
inline constexpr BoolPreference reAlignTablesOnLeave{"reAlignTablesOnLeave", true};
inline constexpr StringPreference inlineTagStyle{"inlineTagStyle", "capsule"};
inline constexpr BoolPreference convertRichTextOnPaste{"convertRichTextOnPaste", true};
// Independent of freeformNoteColor, which has the same default under its own key; changing one
// leaves the other alone.
inline constexpr StringPreference highlightColor{"highlightColor", "Yellow"};
inline constexpr BoolPreference taskStrikethrough{"taskStrikethrough", true};
inline constexpr BoolPreference taskFade{"taskFade", true};
inline constexpr BoolPreference showLineNumbers{"showLineNumbers", false};
inline constexpr BoolPreference showHeadingLevelsInGutter{"showHeadingLevelsInGutter", true};
inline constexpr BoolPreference showDocTitleInEditor{"showDocTitleInEditor", false};
inline constexpr BoolPreference fadeBarsWhileTyping{"fadeBarsWhileTyping", true};
inline constexpr BoolPreference focusEditorLayoutWhileTyping{"focusEditorLayoutWhileTyping", false};
inline constexpr BoolPreference scriveningsForDocuments{"scriveningsForDocuments", false};
inline constexpr BoolPreference binderPreviewUntitled{"binderPreviewUntitled", false};
inline constexpr BoolPreference zettelIDTitles{"zettelIDTitles", false};
inline constexpr BoolPreference scrollSyncPreview{"scrollSyncPreview", true};
inline constexpr BoolPreference previewInWindow{"previewInWindow", false};
inline constexpr BoolPreference enablePdfPreview{"enablePdfPreview", false};

// Suggesting
inline constexpr StringPreference markupMode{"markupMode", "full"};
// This key and the next are also written out in PreferenceDefaults::Keys and must be changed in
// both places together.
inline constexpr BoolPreference trackChangeWordLevel{"trackChangeWordLevel", true};
inline constexpr BoolPreference trackingSavesSnapshot{"trackingSavesSnapshot", true};

// Writing
inline constexpr DoublePreference readAloudRate{"readAloudRate", 0.0};
inline constexpr StringPreference readAloudVoiceID{"readAloudVoiceID", ""};
inline constexpr StringPreference collaboratorName{"collaboratorName", ""};
// The stored key differs from the name of the constant, so reads by key must use
// "VeltoLiveCoEditing". Changing the string would leave values already stored under the old key
// unread.
inline constexpr BoolPreference liveCoEditing{"VeltoLiveCoEditing", true};
inline constexpr BoolPreference showRemoteCursors{"showRemoteCursors", true};
inline constexpr BoolPreference showRemoteSelections{"showRemoteSelections", true};
inline constexpr BoolPreference spellCheckWhileTyping{"spellCheckWhileTyping", true};
inline constexpr BoolPreference autoCorrectSpelling{"autoCorrectSpelling", false};
inline constexpr BoolPreference smartSubstitutions{"smartSubstitutions", false};
inline constexpr StringPreference styleCheckCustomTerms{"styleCheckCustomTerms", ""};
inline constexpr BoolPreference lintListMarkers{"lintListMarkers", false};
inline constexpr BoolPreference lintHeadingLadder{"lintHeadingLadder", false};
inline constexpr BoolPreference lintWrapParagraphs{"lintWrapParagraphs", false};
inline constexpr BoolPreference lintStraightenQuotes{"lintStraightenQuotes", false};

// Canvas
inline constexpr BoolPreference freeformShowGrid{"freeformShowGrid", true};
inline constexpr StringPreference freeformBackdrop{"freeformBackdrop", "dots"};
// JSON has no hexadecimal form, so once stored this value appears in the file as the decimal
// number 15986401.
inline constexpr IntegerPreference freeformCustomColor{"freeformCustomColor", 0xF3EEE1};
inline constexpr StringPreference freeformBackgroundImage{"freeformBackgroundImage", ""};
inline constexpr StringPreference freeformNoteColor{"freeformNoteColor", "Yellow"};
inline constexpr BoolPreference freeformDirectedConnectors{"freeformDirectedConnectors", true};
inline constexpr DoublePreference freeformBoardZoom{"freeformBoardZoom", 1.0};
inline constexpr BoolPreference mapUseCrossRefs{"mapUseCrossRefs", true};
inline constexpr BoolPreference mapUseLinks{"mapUseLinks", true};
inline constexpr BoolPreference mapIndexResearch{"mapIndexResearch", true};

// Compile
inline constexpr StringPreference quartoPythonPath{"quartoPythonPath", ""};
inline constexpr StringPreference scriptFigureFormat{"scriptFigureFormat", "png300"};
inline constexpr BoolPreference preferBundledTools{"preferBundledTools", false};
inline constexpr BoolPreference enableTypst{"enableTypst", true};
inline constexpr BoolPreference enableQuarto{"enableQuarto", true};
inline constexpr StringPreference pdfEngine{"pdfEngine", "xelatex"};
inline constexpr StringPreference pdfMainFont{"pdfMainFont", ""};
inline constexpr StringPreference defaultCSL{"defaultCSL", ""};
inline constexpr BoolPreference snapshotOnCompile{"snapshotOnCompile", true};
inline constexpr BoolPreference logToolInputs{"logToolInputs", false};

// Assistant
inline constexpr BoolPreference aiEnabled{"aiEnabled", false};
inline constexpr StringPreference aiProvider{"aiProvider", "claudeApp"};
inline constexpr StringPreference aiClaudeCodePath{"aiClaudeCodePath", ""};
inline constexpr StringPreference aiCodexPath{"aiCodexPath", ""};
inline constexpr StringPreference aiLocalEndpoint{"aiLocalEndpoint", ""};
inline constexpr StringPreference aiLocalModel{"aiLocalModel", "llama3.1"};
inline constexpr StringPreference aiCustomEndpoint{"aiCustomEndpoint", ""};
inline constexpr StringPreference aiCustomModel{"aiCustomModel", ""};
inline constexpr StringPreference aiClaudeModel{"aiClaudeModel", "claude-sonnet-5"};
inline constexpr StringPreference aiOpenAIModel{"aiOpenAIModel", "gpt-5"};
inline constexpr StringPreference aiGeminiModel{"aiGeminiModel", "gemini-2.5-pro"};
inline constexpr BoolPreference assistantSuggestsByDefault{"assistantSuggestsByDefault", true};
inline constexpr StringPreference assistantPaneMode{"assistantPaneMode", "chat"};

// Tools & Storage
inline constexpr BoolPreference veltoMCPSettingsExpanded{"veltoMCPSettingsExpanded", false};
inline constexpr BoolPreference externalMCPSettingsExpanded{"externalMCPSettingsExpanded", false};
// A string that holds JSON text, not a JSON array. It has to be read as a string and parsed by the
// reader; stringList() accepts only a real array and would report no value.
inline constexpr StringPreference veltoMCPProjectPathsJSON{"veltoMCPProjectPathsJSON", "[]"};
inline constexpr StringPreference veltoMCPProjectPath{"veltoMCPProjectPath", ""};
inline constexpr StringPreference veltoMCPExecutablePath{"veltoMCPExecutablePath", ""};
inline constexpr BoolPreference veltoMCPReadOnly{"veltoMCPReadOnly", false};
inline constexpr BoolPreference veltoMCPLocalAllowEdits{"veltoMCPLocalAllowEdits", false};
// Stored as a JSON number, so a port written in quotes in the file is ignored and 38473 is used.
inline constexpr IntegerPreference veltoMCPLocalPort{"veltoMCPLocalPort", 38473};

// The settings window and the writing-style question
inline constexpr StringPreference settingsPane{"settingsPane", "general"};
inline constexpr BoolPreference writingPresetAsked{"writingPresetAsked", false};

} // namespace Prefs

namespace PreferenceKeys {

// Every declaration above as (key, default), in declaration order.
const QList<std::pair<QString, QJsonValue>> &declaredDefaults();

} // namespace PreferenceKeys
} // namespace velto
