#pragma once

#include "app/model/preview/PreviewRoutes.h"
#include "app/model/preview/PreviewSubject.h"

#include <QDate>
#include <QString>
#include <optional>

namespace velto {

class ProjectModel;

// The preview's printed pages: what is previewed as a PDF through pandoc
// and a PDF engine (or Quarto when its switch is on), for the inline PDF,
// the PDF window and the export. The Markdown gets the keys LaTeX needs for
// Chinese, Japanese and Korean text and for right-to-left languages.
namespace PreviewPdf {

// True when the body, else the front matter, has a line beginning with the
// key and ":".
bool frontMatterHasKey(const QString &key, const QString &body, const QString &frontMatter);

// The Markdown of the PDF run: the front matter completed with the CJK
// main font and the language, direction and font of a right-to-left text
// (each only when missing), the preface before the body.
QString pdfFrontMatter(bool addCJKFont, const QString &frontMatter, const std::optional<QString> &cjkFont,
                       const std::optional<QString> &language, const QString &rightToLeftFont, const QString &body,
                       const QString &preface);

// Set for the rest of the run once a PDF with a CJK main font failed for
// want of the xeCJK package.
bool xeCJKMissing();
void setXeCJKMissing(bool missing);

struct Plan {
    bool quarto = false;
    PreviewRoutes::QuartoRun quartoRun;
    // The pandoc route, with and without the CJK main font.
    QString markdown;
    std::optional<QString> markdownWithoutCJK;
    PandocService::RenderSetup setup;
    QString workingFolder;
    QString engine;
};
Plan plan(ProjectModel &model, const PreviewSubject &subject, const QDate &today = QDate::currentDate());

// The pandoc route's Markdown: cross-references in pandoc-crossref form,
// with the LaTeX preamble its characters need.
QString pandocPDFText(const QString &markdown);

struct Result {
    PreviewRoutes::Outcome outcome; // value: the PDF, owned by the caller
    // The first render failed for want of xeCJK and was run again.
    bool foundXeCJKMissing = false;
};
Result execute(const Plan &plan, const ToolContext &tools, PandocService::LocalToolRun &run);

// The inline PDF renders again only when this changes: the document, the
// scope, the refresh counter, the engine and the Quarto switch.
QString inlineReloadToken(const PreviewSubject &subject, quint64 refreshTick);
// A hash of what the PDF window shows, to tell when its PDF is out of date.
size_t contentHash(ProjectModel &model, const PreviewSubject &subject);

} // namespace PreviewPdf

} // namespace velto
