#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The README.md of a submission package: what the folder holds and how it
// was produced, so an editor or a co-author can build it again.
namespace velto::SubmissionReadme {

struct Inputs {
    QString projectName;
    // The documents written into the package, in order.
    QStringList deliverables;
    int figureCount = 0;
    bool bibliographyWritten = false;
    // Figures the manuscript names that were not found.
    QStringList missingFigures;
    // The settings as stored when the package was made.
    QString format; // the sheet's format title
    QString renderer;
    bool bundleIncludePDF = true;
    QString pdfEngine;
    QString pdfMainFont;
    std::optional<QString> pandocSource; // "bundled", "custom", "system"
    // The file name of the project's compile defaults file, when it exists.
    std::optional<QString> defaultsFileName;
    QString citationStyleLabel;
    QDateTime now;
    QString version; // "?" when unknown
};

// Lines joined with line feeds, ending with one.
QString text(const Inputs &inputs);

} // namespace velto::SubmissionReadme
