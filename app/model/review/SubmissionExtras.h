#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace velto {

class ProjectModel;

// The figure material and bibliography of a submission bundle: each figure
// image copied as "Figure N.<ext>", "Figure captions.md" listing the
// captions, and the project's bibliography as "References.bib" (every
// BibTeX source, attached files too, as the compile merges them). Only
// image files that resolve inside the project folder are copied.
namespace SubmissionExtras {

// A figure of the manuscript: an image with a "{#fig:…}" label.
struct Figure {
    QString label;
    QString caption;
    std::optional<QString> imagePath;
    QUuid documentID;
    QString documentTitle;
    qint64 location = 0;
};

// The figures of one Markdown text in text order.
QList<Figure> figuresIn(const QString &text, const QUuid &documentID, const QString &title);
// The figures of every document outside the Trash, in binder order.
QList<Figure> manuscriptFigures(ProjectModel &model);
// The file an image path names: percent-escapes decoded, relative to the
// project folder; none outside it (or without a project folder).
std::optional<QString> figureImagePath(ProjectModel &model, const QString &imagePath);

struct Written {
    int copied = 0;
    QStringList missing; // labels of figures whose image was not copied
    bool bibliography = false;
    // Each copied figure's image path, as the text names it → its name in
    // the folder ("Figure 1.png").
    QHash<QString, QString> figureNames;
};
Written writeSubmissionExtras(ProjectModel &model, const QString &outputFolder);

} // namespace SubmissionExtras
} // namespace velto
