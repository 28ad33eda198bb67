#pragma once

#include "app/model/compile/assembly/PreviewAssembly.h"

#include <QString>

namespace velto {

class Preferences;
class ProjectModel;

// The preview's stored settings. They live in the preferences, shared by
// every preview pane and preview window, so a style, mode or zoom chosen in
// one shows in all of them; only the scope is kept per project.
namespace PreviewSettings {

namespace Keys {
inline constexpr auto typstPreviewFormat = "typstPreviewFormat";
inline constexpr auto mdPreviewMode = "mdPreviewMode";
inline constexpr auto previewStyle = "previewStyle";
inline constexpr auto enablePdfPreview = "enablePdfPreview";
inline constexpr auto previewZoom = "previewZoom";
inline constexpr auto pdfEngine = "pdfEngine";
inline constexpr auto previewExecuteQuarto = "previewExecuteQuarto";
inline constexpr auto markupMode = "markupMode";
inline constexpr auto compileLuaFilters = "compileLuaFilters";
inline constexpr auto compileRenderer = "compileRenderer";
inline constexpr auto highlightColor = "highlightColor";
inline constexpr auto scrollSyncPreview = "scrollSyncPreview";
inline constexpr auto editableTextSize = "editableTextSize";
// The scope of a project is stored under this prefix and the project's
// path; the global key is only read, as the fallback of a project that
// never stored one.
inline constexpr auto previewScope = "previewScope";
inline constexpr auto previewScopePrefix = "previewScope@";
} // namespace Keys

inline constexpr auto scopeDocument = "document";
inline constexpr auto scopeManuscript = "manuscript";

// Every setting the pane reads, with the values used while a key is absent.
struct Values {
    QString typstFormatRaw = QStringLiteral("print"); // "html": Typst's HTML export
    QString mdPreviewMode = QStringLiteral("live");   // "pdf": typeset pages
    QString previewStyleRaw = QStringLiteral("classic");
    bool enablePdfPreview = false;
    double zoom = 1.0;
    QString pdfEngine = QStringLiteral("xelatex");
    bool executeQuarto = false;
    MarkupMode markupMode = MarkupMode::full;
    QString luaFiltersRaw;
    QString compileRendererRaw = QStringLiteral("pandoc");

    friend bool operator==(const Values &, const Values &) = default;
};
Values read(const Preferences &prefs);

// True for the keys read() reads.
bool isPaneKey(const QString &key);

// "previewScope@" and the project folder's path, else the single file's
// path, else "unsaved".
QString scopeKey(const ProjectModel &model);
// The stored scope of the project, else the global "previewScope", else
// "document"; any stored text other than "manuscript" reads as "document".
QString scope(const Preferences &prefs, const ProjectModel &model);
// Stores under the project's key only.
void setScope(Preferences &prefs, const ProjectModel &model, const QString &scope);

// The zoom steps of the control bar: the zoom rounded to one decimal
// (halves away from zero), then one step of 0.1, kept within 0.5 … 3.0.
double zoomOut(double zoom);
double zoomIn(double zoom);
// "100%": the zoom as a whole percentage, halves away from zero.
QString zoomLabel(double zoom);

// The point size of the "editableTextSize" preference: "small" 12,
// "large" 15, "xlarge" 17, anything else 13.
double editableTextPointSize(const Preferences &prefs);

} // namespace PreviewSettings

} // namespace velto
