#pragma once

#include "app/model/audit/AuditFinding.h"
#include "app/model/compile/run/CompileFormat.h"
#include "app/model/compile/run/CompileSetup.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The sentences and labels of the compile window that follow from its
// state: the explanations of the comment and tracked-change choices, the
// problems panel, the last export line, the scope choice, the compile
// button. Pure functions.
namespace velto::SheetTexts {

// How shown review marks are rendered: Word for docx; LaTeX for PDF and
// LaTeX unless Typst typesets them; HTML for HTML, slides and EPUB; the
// source notation for Markdown and Quarto; none for the rest.
enum class OutputRoute { word, latex, html, source, none };
OutputRoute outputRoute(CompileFormat format, CompileRenderer renderer, const QString &pdfEngine);

QString commentsExplanation(const QString &commentsRaw, CompileFormat format, CompileRenderer renderer);
QString trackedChangeExplanation(const QString &trackedChangeRaw, OutputRoute route);

// "<n> problem(s) would show in the compiled document".
QString problemsHeadline(qsizetype count);
// "• token — detail" for the first four findings.
QStringList problemLines(const QList<AuditFinding> &findings);
// "…and <n> more." from five findings on; empty otherwise.
QString moreProblemsLine(qsizetype count);

// "Last export: <file> · <when>".
QString lastExportText(const QString &path, const QDateTime &date, const QDateTime &now);
// "yesterday", "3 hours ago", "in 2 days": the relative wording of a date.
QString relativeDate(const QDateTime &date, const QDateTime &now);
// "· <n> document(s) changed since"; empty for none.
QString changedSinceText(int count);
QString exportAgainHelp(const QString &path);

// "Selected document" or "Selected documents (<n>)".
QString selectionChoice(int count);
// "Compiling with Pandoc…" and the other renderers.
QString compilingLabel(CompileRenderer renderer);
// "0:07", "1:02:03".
QString elapsedText(qint64 seconds);
// "Bibliography:" row: the file name of one file, "<n> bibliography files".
QString bibliographySummary(const QStringList &files);

} // namespace velto::SheetTexts
