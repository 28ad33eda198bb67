#pragma once

#include "app/model/compile/tools/PandocCapabilities.h"
#include "app/model/compile/tools/ToolResult.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <variant>

namespace velto {

struct CompileSetup;

// The pandoc command line of a compile, built once from the compile
// window's settings, the project and the installed pandoc's capabilities
// (Debian's 2.17 spells several options the old way), and shown to the
// writer as the card's command. Main thread (it reads the project model
// and may write the merged bibliography).
namespace PandocCompileArguments {

// The bibliography and citation-style arguments: "--citeproc", the merged
// BibTeX file, the CSL JSON files, "--csl" and the style.
QStringList bibliographyArguments(const CompileSetup &setup);
// The same without the "--csl" and "--bibliography" pairs the defaults file
// sets itself, and without "--citeproc" when it runs citeproc in its own
// filter order.
QStringList citationArguments(const CompileSetup &setup, const QSet<QString> &defaultsKeys, bool defaultsRunCiteproc);
// The keys of the defaults file in effect, and whether it runs
// pandoc-crossref and citeproc (in its filter list).
struct DefaultsFacts {
    bool inEffect = false;
    QString argument;
    QSet<QString> keys;
    bool mentionsCrossref = false;
    bool mentionsCiteproc = false;
};
DefaultsFacts defaultsFacts(const CompileSetup &setup, bool forRun);
// True when the renderer is pandoc, a defaults file is in effect and it
// decides everything or sets one of the keys.
bool defaultsFileDecides(const CompileSetup &setup, const QStringList &keys);

// The whole list for an output path, or the sentence of a build that has
// no PDF engine it may run.
std::variant<QStringList, PandocError> pandocArguments(const CompileSetup &setup, const QString &outputPath,
                                                       const PandocCapabilities &capabilities);

// The arguments of the Markdown-to-Typst step of the Typst route.
QStringList markdownToTypstArguments(const CompileSetup &setup);

} // namespace PandocCompileArguments
} // namespace velto
