/*
 * Finds labelled images in Markdown, numbers them across the manuscript and fills an output folder
 * with image copies, a caption list and the bibliography. writeSubmissionExtras drives the work:
 * manuscriptFigures runs the pattern of figuresIn over each document, and figureImagePath turns a
 * written path into a real file inside the project. One running number names both caption and
 * image, so the two agree.
 */
#include "app/model/review/SubmissionExtras.h"

#include "VeltoCore/foundation/PathGuard.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/Regex.h"
#include "app/model/bibliography/BibliographySources.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/project/ProjectPaths.h"
#include "app/model/review/ReviewDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace velto::SubmissionExtras {

QList<Figure> figuresIn(const QString &text, const QUuid &documentID, const QString &title)
{
    // ![caption](path "title"){#fig:label …}
    static const Regex image(QStringLiteral(
        "!\\[((?:[^\\]\\\\]|\\\\.)*)\\]\\(\\s*<?([^)\\s>]*)>?(?:\\s+\"[^\"]*\")?\\s*\\)\\{[^}]*#(fig:[A-Za-z0-9_:.-]+)"));
    QList<Figure> figures;
    // A match has to contain this literal, so a text without it skips the pattern.
    if (!text.contains(QLatin1StringView("#fig:")))
        return figures;
    for (const RegexMatch &match : image.allMatches(text)) {
        Figure figure;
        // The label keeps its prefix but not the hash sign: #fig:map is stored as "fig:map".
        figure.label = match.captured(3);
        figure.caption = match.captured(1).trimmed();
        const QString path = match.captured(2);
        if (!path.isEmpty())
            figure.imagePath = path;
        figure.documentID = documentID;
        figure.documentTitle = title;
        figure.location = match.start();
        figures.append(figure);
    }
    return figures;
}

QList<Figure> manuscriptFigures(ProjectModel &model)
{
    QList<Figure> figures;
    for (const BinderItem &item : ReviewDocuments::documents(model))
        figures.append(figuresIn(model.documentText(item.id), item.id, item.title));
    return figures;
}

std::optional<QString> figureImagePath(ProjectModel &model, const QString &imagePath)
{
    const QString project = model.projectURL();
    if (project.isEmpty())
        return std::nullopt;
    QString decoded = QUrl::fromPercentEncoding(imagePath.toUtf8());
    if (decoded.isEmpty())
        decoded = imagePath;
    const QString root = ProjectPaths::standardized(project);
    // An absolute path is taken as it stands; the check below applies to both forms.
    const QString candidate = decoded.startsWith(u'/') ? decoded : QDir(root).filePath(decoded);
    // Resolved through links: the file must lie inside the project.
    if (!PathGuard::isInside(root, candidate))
        return std::nullopt;
    // canonicalFilePath is empty when nothing exists at the path, so a missing file ends here as
    // well.
    const QString real = QFileInfo(candidate).canonicalFilePath();
    if (real.isEmpty())
        return std::nullopt;
    return real;
}

Written writeSubmissionExtras(ProjectModel &model, const QString &outputFolder)
{
    Written written;
    QStringList captions;
    int number = 0;
    for (const Figure &figure : manuscriptFigures(model)) {
        // Counted before anything can be skipped: if the second image is missing, the third is
        // still "Figure 3" in both the captions and the folder.
        ++number;
        captions << QStringLiteral("Figure %1. ").arg(number)
                + (figure.caption.isEmpty() ? QStringLiteral("(no caption)") : figure.caption);
        // A figure that names no path keeps its number and caption but is not listed as missing.
        if (!figure.imagePath || figure.imagePath->isEmpty())
            continue;
        const std::optional<QString> source = figureImagePath(model, *figure.imagePath);
        if (!source || !QFileInfo(*source).isFile()) {
            written.missing << figure.label;
            continue;
        }
        // suffix() is what follows the last dot, so "map.v2.png" becomes "Figure 1.png".
        const QString name = QStringLiteral("Figure %1.").arg(number) + QFileInfo(*source).suffix();
        const QString target = QDir(outputFolder).filePath(name);
        if (!QFileInfo(target).isSymLink())
            QFile::remove(target);
        if (AtomicFile::copyNew(*source, target)) {
            ++written.copied;
            // Keyed by the path as written, not the resolved one; when two figures name the same
            // path, the later name stands.
            written.figureNames.insert(*figure.imagePath, name);
        } else {
            written.missing << figure.label;
        }
    }
    if (!captions.isEmpty())
        (void)AtomicFile::writeText(QDir(outputFolder).filePath(QStringLiteral("Figure captions.md")),
                                    QStringLiteral("# Figure captions\n\n") + captions.join(QStringLiteral("\n\n"))
                                        + u'\n');
    // A blank bibliography writes no file and leaves the flag false.
    const QString bib = BibliographySources::combinedBibTeX(BibliographySources::plan(model));
    if (!bib.trimmed().isEmpty())
        written.bibliography =
            AtomicFile::writeText(QDir(outputFolder).filePath(QStringLiteral("References.bib")), bib).ok();
    return written;
}

} // namespace velto::SubmissionExtras
