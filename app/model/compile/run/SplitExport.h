#pragma once

#include "app/model/compile/run/CompileFormat.h"

#include "VeltoCore/model/BinderItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A manuscript exported as one file per section plus a master document
// that pulls them together in order: a LaTeX project ("main.tex" and
// "sections/"), or a Markdown or Quarto folder ("chapters/"). The compile
// task writes the files; these are the rules it follows.
namespace velto::SplitExport {

// The formats that split: LaTeX, Markdown, Quarto source.
bool supportsSplit(CompileFormat format);
// Not a resource, bibliography or metadata document, and included in compile.
bool isCompilable(const BinderItem &item);
QList<BinderItem> compilableItems(const QList<BinderItem> &items);
// The sections at the depth: the manuscript folder's compilable children
// (the root's when there is none), each replaced level by level by its
// compilable children while it has any.
QList<BinderItem> splitSections(const BinderItem &root, int depth);
// The first folder of the top level that is not Research, Bibliography,
// Templates or Trash (a Journal folder only when included in compile).
std::optional<BinderItem> manuscriptFolder(const QList<BinderItem> &topLevel);

// "Part II: The Return" → "part-ii-the-return"; "section" when nothing is left.
QString slug(const QString &title);
// "sections" for LaTeX, "chapters" otherwise.
QString sectionFolder(CompileFormat format);
// "01-introduction.tex" for the first section.
QString sectionFileName(int index, const QString &title, CompileFormat format);
// "12 files plus the master, in chapters/." / "Nothing to split at this level."
QString splitSummary(int sections, CompileFormat format);
// "main.tex", else the project name ("/" as "-") with the format's extension.
QString masterFileName(const QString &projectName, CompileFormat format);

// The compile input's YAML block (up to and including its closing line).
QString frontMatterOf(const QString &compileInput);
// A LaTeX project is made in one pandoc run over the whole manuscript, as
// a single LaTeX export is (a preamble for all the text uses, citations
// and the reference list in the citation style, cross-references across
// sections), with a mark before each section and after the last where the
// output is then cut. The mark before section `index` (from 0; `index` =
// the number of sections marks the end) as a raw LaTeX block.
QString sectionMark(int index);
// The output cut at the marks: what comes before the first section (the
// preamble and title), each section's LaTeX, and what follows the last
// (the reference list, "\end{document}"); none when a mark is missing.
struct SplitLaTeX {
    QString head;
    QStringList sections;
    QString tail;
};
std::optional<SplitLaTeX> splitLaTeX(const QString &latex, int sections);
// The master: the head, one "\input{…}" per section, and the tail.
QString latexMaster(const SplitLaTeX &split, const QStringList &relativePaths);
// The Markdown and Quarto masters: front matter, then the include lines.
QString markdownMaster(const QString &frontMatter, const QStringList &relativePaths);
QString quartoMaster(const QString &frontMatter, const QStringList &relativePaths);
// The alert after a split export.
QString reportText(CompileFormat format, int sections);

} // namespace velto::SplitExport
