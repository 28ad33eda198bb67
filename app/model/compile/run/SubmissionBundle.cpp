/*
 * Works out the names and texts of a submission bundle without touching the disk. deliverables and
 * folderName decide what is made and what the folder is called, bundledSource rewrites the
 * Markdown for the bundle's file names, and readmeText and reportText describe the result. They
 * build their answers from their arguments alone, so the caller must have gathered the counts,
 * missing figures and renames first.
 */
#include "app/model/compile/run/SubmissionBundle.h"

#include "app/model/compile/run/CompileSetup.h"
#include "app/model/project/ProjectModel.h"

#include <QCoreApplication>

namespace velto::SubmissionBundle {

QList<CompileFormat> deliverables(const CompileRequest &request)
{
    // The chosen format goes in first and each later one only if it is not there yet. With Word
    // chosen and all three extras on, the list is docx, pdf, markdown.
    QList<CompileFormat> list{request.format};
    if (request.bundleIncludePDF && request.format != CompileFormat::pdf)
        list.append(CompileFormat::pdf);
    if (request.bundleIncludeDocx && !list.contains(CompileFormat::docx))
        list.append(CompileFormat::docx);
    if (request.bundleIncludeSource && !list.contains(CompileFormat::markdown))
        list.append(CompileFormat::markdown);
    return list;
}

QString folderName(const QString &projectName, const QDate &utcDate)
{
    // A slash in the project name would be read as a path separator, so "A/B" becomes "A-B". The
    // date is printed as given; the caller has to pass the UTC one.
    QString name = projectName;
    name.replace(u'/', u'-');
    return name + QStringLiteral(" — Submission ") + utcDate.toString(QStringLiteral("yyyy-MM-dd"));
}

QString reportText(int deliverables, int figures, bool bibliography, const QStringList &missing)
{
    // The %n texts take their plural form from the count, so each number is translated by itself
    // before the two are joined and put in place of %1.
    const QString files = QCoreApplication::translate("SubmissionBundle", "%n deliverable(s)", nullptr, deliverables)
        + QStringLiteral(", ") + QCoreApplication::translate("SubmissionBundle", "%n figure(s)", nullptr, figures);
    QString text = bibliography ? QCoreApplication::translate("SubmissionBundle", "Submission bundle: %1, References.bib, and a README.").arg(files)
                                : QCoreApplication::translate("SubmissionBundle", "Submission bundle: %1, and a README.").arg(files);
    if (!missing.isEmpty())
        text += u' ' + QCoreApplication::translate("SubmissionBundle", "Couldn't find files for: %1.").arg(missing.join(QStringLiteral(", ")));
    return text;
}

QString readmeText(const CompileSetup &setup, const ReadmeFacts &facts)
{
    const CompileRequest &request = setup.request;
    QStringList lines{QStringLiteral("# ") + setup.model->projectName() + QStringLiteral(" — Submission package"),
                      QString(),
                      QStringLiteral("Created ") + facts.createdText + QStringLiteral(" with Velto Writer ")
                          + (facts.version.isEmpty() ? QStringLiteral("?") : facts.version) + u'.',
                      QString(),
                      QStringLiteral("## Contents"),
                      QString()};
    for (const QString &name : facts.deliverables)
        lines.append(QStringLiteral("- ") + name);
    if (facts.figures > 0)
        lines.append(QStringLiteral("- ") + QString::number(facts.figures) + QStringLiteral(" figure")
                     + (facts.figures == 1 ? QString() : QStringLiteral("s"))
                     + QStringLiteral(" (numbered, with a caption list)"));
    if (facts.bibliography)
        lines.append(QStringLiteral("- References.bib"));
    lines << QStringLiteral("- README.md (this file)") << QString() << QStringLiteral("## How it was produced")
          << QString() << QStringLiteral("- Renderer: ") + request.rendererRaw;
    // The engine is named when a PDF is made at all, as the chosen format or as an extra. The font
    // follows only for xelatex and lualatex, and only when one is set.
    const bool pdf = request.format == CompileFormat::pdf || request.bundleIncludePDF;
    if (pdf) {
        lines.append(QStringLiteral("- PDF engine: ") + request.pdfEngine);
        if ((request.pdfEngine == u"xelatex" || request.pdfEngine == u"lualatex") && !request.pdfMainFont.isEmpty())
            lines.append(QStringLiteral("- Text font: ") + request.pdfMainFont);
    }
    lines.append(QStringLiteral("- pandoc: ")
                 + (facts.pandocSource.isEmpty() ? QStringLiteral("not recorded") : facts.pandocSource));
    if (!facts.defaultsFileName.isEmpty())
        lines.append(QStringLiteral("- pandoc Defaults file: ") + facts.defaultsFileName);
    lines.append(QStringLiteral("- Citation style: ") + facts.citationStyleLabel);
    if (!facts.missingFigures.isEmpty()) {
        lines << QString() << QStringLiteral("## Before you submit") << QString()
              << QStringLiteral("Figure files that could NOT be found — fix these and create the bundle again:");
        for (const QString &name : facts.missingFigures)
            lines.append(QStringLiteral("- ") + name);
    }
    lines << QString()
          << QStringLiteral("The Markdown source (when included) plus References.bib reproduce the compiled documents "
                            "with the toolchain above.");
    return lines.join(u'\n') + u'\n';
}

QString bundledSource(const QString &markdown, const QHash<QString, QString> &renames)
{
    QString text = markdown;
    for (auto it = renames.cbegin(); it != renames.cend(); ++it) {
        // An empty key would match every pair of quotes with nothing between them and put a file
        // name into each empty YAML value.
        if (it.key().isEmpty())
            continue;
        const QString name = it.value();
        // A YAML value as the compile writes it (double-quoted).
        text.replace(u'"' + it.key() + u'"', u'"' + name + u'"');
        // An image or link target, bare or in angle brackets; a name with
        // a space goes in angle brackets.
        const QString target = name.contains(u' ') ? u'<' + name + u'>' : name;
        // The key must be bounded on both sides, so "a.png" is not replaced inside "old/a.png".
        // Renaming "a.png" to "Figure 1.png" turns "](a.png)" into "](<Figure 1.png>)". The third
        // form, ending in a space, is a target followed by a title.
        text.replace(QStringLiteral("](<") + it.key() + u'>', QStringLiteral("](") + target);
        text.replace(QStringLiteral("](") + it.key() + u')', QStringLiteral("](") + target + u')');
        text.replace(QStringLiteral("](") + it.key() + u' ', QStringLiteral("](") + target + u' ');
    }
    return text;
}

} // namespace velto::SubmissionBundle
