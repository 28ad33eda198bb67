#pragma once

#include "app/model/compile/run/CompileFormat.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace velto {

struct CompileRequest;
struct CompileSetup;

// The texts and lists of a submission bundle: a dated folder holding the
// manuscript in the chosen format and, as the window says, also as PDF,
// Word and Markdown, the figures as numbered files with a caption list,
// References.bib and a README. The compile task writes it.
namespace SubmissionBundle {

// The chosen format first, then PDF, Word and Markdown as asked, each once.
QList<CompileFormat> deliverables(const CompileRequest &request);
// "<project> — Submission <yyyy-MM-dd>" (the date in UTC, "/" as "-").
QString folderName(const QString &projectName, const QDate &utcDate);
// "Submission bundle: 3 deliverables, 1 figure, References.bib, and a
// README." with the missing figures after it.
QString reportText(int deliverables, int figures, bool bibliography, const QStringList &missing);

struct ReadmeFacts {
    QStringList deliverables;
    int figures = 0;
    bool bibliography = false;
    QStringList missingFigures;
    QString createdText;   // the date and time, long date, short time
    QString version;       // the program's version, "?" when unknown
    QString pandocSource;  // "bundled", "custom", "system" or empty
    QString defaultsFileName;
    QString citationStyleLabel;
};
// The README.md text: contents, how it was produced, what to check.
QString readmeText(const CompileSetup &setup, const ReadmeFacts &facts);

// The bundle's Markdown source with every file it names renamed to what
// the bundle carries: the YAML values (the merged bibliography, CSL JSON
// files, the citation style) and the image targets ("](path)"), each by
// `renames` (as written in the source → the bundle's file name). Run in
// the bundle's folder, pandoc finds them all.
QString bundledSource(const QString &markdown, const QHash<QString, QString> &renames);

} // namespace SubmissionBundle
} // namespace velto
