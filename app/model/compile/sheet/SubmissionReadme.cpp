/*
 * Turns one Inputs value into the Markdown README as a list of lines in fixed order (title, date,
 * contents, how it was produced, missing figures, closing note), joined only at the end, with
 * entries such as the figures left out when there is nothing to tell.
 */
#include "app/model/compile/sheet/SubmissionReadme.h"

#include "VeltoCore/foundation/Dates.h"

namespace velto::SubmissionReadme {

QString text(const Inputs &inputs)
{
    QStringList lines;
    // An empty QString in the list becomes a blank line after the join, which keeps headings,
    // paragraphs and lists apart.
    lines << QStringLiteral("# ") + inputs.projectName + QStringLiteral(" — Submission package") << QString();
    const QString when = Dates::formatStyled(inputs.now, Dates::Style::Long, Dates::Style::Short);
    lines << QStringLiteral("Created ") + when + QStringLiteral(" with Velto Writer ")
                 + (inputs.version.isEmpty() ? QStringLiteral("?") : inputs.version) + u'.'
          << QString();
    lines << QStringLiteral("## Contents") << QString();
    for (const QString &name : inputs.deliverables)
        lines << QStringLiteral("- ") + name;
    // A count of 1 gives "- 1 figure (numbered, with a caption list)", 3 gives "- 3 figures
    // (numbered, with a caption list)", and 0 gives no entry.
    if (inputs.figureCount > 0)
        lines << QStringLiteral("- ") + QString::number(inputs.figureCount)
                     + (inputs.figureCount == 1 ? QStringLiteral(" figure") : QStringLiteral(" figures"))
                     + QStringLiteral(" (numbered, with a caption list)");
    if (inputs.bibliographyWritten)
        lines << QStringLiteral("- References.bib");
    lines << QStringLiteral("- README.md (this file)") << QString();
    lines << QStringLiteral("## How it was produced") << QString();
    lines << QStringLiteral("- Renderer: ") + inputs.renderer;
    // A package can hold a PDF beside another format, so bundleIncludePDF brings in the engine
    // line whatever the format is.
    const bool engineLine = inputs.format == QLatin1String("PDF") || inputs.bundleIncludePDF;
    if (engineLine) {
        lines << QStringLiteral("- PDF engine: ") + inputs.pdfEngine;
        const bool fontEngine =
            inputs.pdfEngine == QLatin1String("xelatex") || inputs.pdfEngine == QLatin1String("lualatex");
        // XeLaTeX and LuaLaTeX can load system fonts by name; with another engine the stored main
        // font is not listed.
        if (fontEngine && !inputs.pdfMainFont.isEmpty())
            lines << QStringLiteral("- Text font: ") + inputs.pdfMainFont;
    }
    lines << QStringLiteral("- pandoc: ") + inputs.pandocSource.value_or(QStringLiteral("not recorded"));
    if (inputs.defaultsFileName)
        lines << QStringLiteral("- pandoc Defaults file: ") + *inputs.defaultsFileName;
    lines << QStringLiteral("- Citation style: ") + inputs.citationStyleLabel;
    // The section before ends without a blank line, so this one has to start with its own.
    if (!inputs.missingFigures.isEmpty()) {
        lines << QString() << QStringLiteral("## Before you submit") << QString()
              << QStringLiteral("Figure files that could NOT be found — fix these and create the bundle again:");
        for (const QString &name : inputs.missingFigures)
            lines << QStringLiteral("- ") + name;
    }
    lines << QString()
          << QStringLiteral("The Markdown source (when included) plus References.bib reproduce the compiled documents "
                            "with the toolchain above.");
    return lines.join(u'\n') + u'\n';
}

} // namespace velto::SubmissionReadme
