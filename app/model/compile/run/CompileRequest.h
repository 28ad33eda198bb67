#pragma once

#include "app/model/compile/run/CompileFormat.h"

#include <QJsonObject>
#include <QString>

namespace velto {

class Preferences;

// The preference keys of the compile window's application-wide settings
// that the compile run reads. One value for every project and window.
namespace CompileSettingKeys {
inline constexpr auto renderer = "compileRenderer";              // "pandoc", "quarto", "typst"
inline constexpr auto comments = "compileComments";              // CommentRendering raw value
inline constexpr auto trackedChanges = "trackedChangeOutput";    // "accept", "show", "reject"
inline constexpr auto submissionBundle = "compileSubmissionBundle";
inline constexpr auto bundleIncludePDF = "bundleIncludePDF";
inline constexpr auto bundleIncludeDocx = "bundleIncludeDocx";
inline constexpr auto bundleIncludeSource = "bundleIncludeSource";
inline constexpr auto splitFiles = "compileSplitFiles";
inline constexpr auto splitDepth = "compileSplitDepth";
inline constexpr auto topLevelDivision = "compileTopLevelDivision";
inline constexpr auto unnumberedTopLevel = "compileUnnumberedTopLevel";
inline constexpr auto typstStandalone = "compileTypstStandalone";
inline constexpr auto checksFirst = "compileChecksFirst";
inline constexpr auto luaFilters = "compileLuaFilters";
inline constexpr auto cardDefaults = "compileCardDefaults";
inline constexpr auto cardExtraArgs = "compileCardExtraArgs";
inline constexpr auto defaultsDecide = "compileDefaultsDecide";
inline constexpr auto pdfEngine = "pdfEngine";
inline constexpr auto pdfMainFont = "pdfMainFont";
inline constexpr auto defaultCSL = "defaultCSL";
inline constexpr auto snapshotOnCompile = "snapshotOnCompile";
inline constexpr auto lastExportFolder = "lastExportFolder";
} // namespace CompileSettingKeys

// Everything one compile reads of the compile window: its choices for this
// showing (format, titles, scope, the Title/Authors/Date fields) and the
// stored settings as they were when the compile started. A value: the run
// works on its own copy, so changing the window meanwhile changes nothing
// of a running compile.
struct CompileRequest {
    // ---- The window's choices for this showing ---------------------------
    CompileFormat format = CompileFormat::pdf;
    bool insertTitles = true;
    bool dropRepeatedTitleHeading = true;
    bool numberSections = true;
    bool includeTOC = false;
    QString title;
    QString authors; // ";"-separated
    QString date;
    // "draft" (the manuscript) or "selection" (the binder selection).
    QString scopeRaw = QStringLiteral("draft");
    // The writer chose "Compile Anyway": the checks are skipped.
    bool ignoredAuditThisSession = false;
    // The writer named the renderer (the Compile menu's "PDF (Quarto)",
    // "PDF (Typst)"): without its tool nothing is compiled, rather than
    // falling back to pandoc as a card whose tool is missing does.
    bool rendererRequired = false;

    // ---- Stored settings ---------------------------------------------------
    QString rendererRaw = QStringLiteral("pandoc");
    QString commentsRaw = QStringLiteral("none");
    QString trackedChangeRaw = QStringLiteral("accept");
    bool submissionBundle = false;
    bool bundleIncludePDF = true;
    bool bundleIncludeDocx = true;
    bool bundleIncludeSource = true;
    bool splitFiles = false;
    int splitDepth = 1;
    QString topLevelDivision = QStringLiteral("default");
    bool unnumberedTopLevel = false;
    bool typstStandaloneOutput = true;
    bool checkBeforeCompiling = true;
    QString luaFiltersRaw; // one path a line
    QString cardDefaults;
    QString cardExtraArgs;
    bool defaultsDecide = false;
    QString pdfEngine = QStringLiteral("xelatex");
    QString pdfMainFont;
    QString defaultCSL;
    bool snapshotOnCompile = true;

    // The stored settings read from the preferences (defaults where a key
    // was never written); the window's choices at their initial values.
    static CompileRequest fromSettings(const Preferences &preferences);
    // Writes the stored settings back (what an export repeated exactly
    // leaves in the window).
    void storeSettings(Preferences &preferences) const;
    // A compile of one format (the Compile menu's items) writes one file of
    // it, and the manuscript alone: a submission bundle, one file per
    // section or comments in the document (the writer's private notes),
    // stored by the card of an earlier compile, are not carried into it.
    void keepToOneFile()
    {
        submissionBundle = false;
        splitFiles = false;
        commentsRaw = QStringLiteral("none");
    }

    // Every field under its own name, the format by its title; a missing
    // or mistyped field reads as its default (a record of an older version).
    QJsonObject toJson() const;
    static CompileRequest fromJson(const QJsonObject &object);

    friend bool operator==(const CompileRequest &, const CompileRequest &) = default;
};

} // namespace velto
