/*
 * Builds the Markdown text a converter reads or a source format exports: a YAML header, the
 * compiled manuscript and, where citations call for it, a references section. assemble(setup)
 * gathers the sources first and afterwards records the Word comment numbers in the project's
 * comments; routeInput starts from given sources and then rewrites cross-reference IDs for the
 * renderer. In the header the window's fields win over the front-matter document, which wins over
 * the project's metadata, and defaults fill keys still unset. The order of steps matters:
 * overridden keys leave both metadata texts before the header asks which remain.
 */
#include "app/model/compile/run/CompileInput.h"

#include "app/model/compile/assembly/CrossReferences.h"
#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/bibliography/ConverterInputs.h"
#include "app/model/bibliography/BibliographySources.h"
#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/run/CompileSources.h"
#include "app/model/compile/run/MetadataText.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/TypstRepair.h"
#include "app/model/links/IncludeLines.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/review/CommentExport.h"
#include "app/model/review/ProjectComments.h"
#include "app/model/review/ProjectFileOperations.h"
#include "app/model/review/ProjectReview.h"
#include "app/model/templates/LuaFilters.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/model/TextDirection.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/latex/UnicodeLaTeX.h"

#include <QLoggingCategory>

namespace velto::CompileInput {

namespace {

Q_LOGGING_CATEGORY(assemblyLog, "app.velto.writer.store")

using namespace MetadataText;

QString joinedLines(std::initializer_list<const char *> lines)
{
    QStringList list;
    for (const char *line : lines)
        list.append(QString::fromUtf8(line));
    return list.join(u'\n');
}

QString trimmedBlankAndLines(const QString &text) { return text.trimmed(); }

// Unlike trimmed(), this leaves line breaks at the ends in place.
QString trimmedSpacesTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

// Semicolons separate names, so a comma may stand inside one: "Lee, Bo; ; Smith, Ann" gives two
// authors, the empty part being dropped.
QStringList splitAuthors(const QString &text)
{
    QStringList authors;
    for (const QString &part : text.split(u';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            authors.append(name);
    }
    return authors;
}

// The writer's metadata made ready: flattened for pandoc (structured
// authors and affiliations, "today" dates) when asked, pandoc-crossref
// taken out for Quarto, "quarto-to:" lines removed.
QString preparedMetadata(const QString &yaml, bool flatten, bool blockAffiliations, const QString &date,
                         bool quartoRun, QStringList &titleLines)
{
    QString text = yaml;
    if (flatten && !text.isEmpty()) {
        // Title lines are appended, not assigned: assemble passes the same list for both metadata
        // texts, and the lines of both gather there in order.
        const FrontMatter::PandocFriendly friendly = FrontMatter::pandocFriendly(text, blockAffiliations, date);
        text = friendly.yaml;
        titleLines += friendly.titleLines;
    }
    if (quartoRun)
        text = stripCrossrefFilter(text);
    // The line break goes with the line, so no blank line is left in the YAML. The match starts at
    // the first column, which leaves an indented key of that name alone.
    static const Regex quartoTo(QStringLiteral(R"((?m)^quarto-to:.*\n?)"));
    return trimmedBlankAndLines(quartoTo.replace(text, QString()));
}

// Empty lines get the prefix too, which keeps the whole text inside the YAML block it is placed
// in.
QString indented(const QString &text, const QString &prefix)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line.prepend(prefix);
    return lines.join(u'\n');
}

} // namespace

const QString &marginCommentsBlock()
{
    static const QString block = joinedLines({
        R"(\setlength{\marginparwidth}{2.8cm})",
        R"(\IfFileExists{todonotes.sty}{%)",
        R"(  \usepackage[colorinlistoftodos,textsize=footnotesize]{todonotes}%)",
        R"(  \newcommand{\veltocomment}[2]{\todo[color=yellow!35]{\textbf{##1:} ##2}}%)",
        R"(}{%)",
        R"(  \newcommand{\veltocomment}[2]{\marginpar{\raggedright\scriptsize%)",
        R"(  \fcolorbox{black!25}{yellow!25}{\parbox{0.92\marginparwidth}{%)",
        R"(  \textbf{##1}\\##2}}}}%)",
        R"(})",
    });
    return block;
}

// \providecommand takes effect just where ulem did not define the command. Without ulem an
// insertion shows by colour alone and a deletion stands in square brackets. The normalem option
// keeps \emph italic instead of underlined.
const QString &trackedChangeColoursBlock()
{
    static const QString block = joinedLines({
        R"(\usepackage{xcolor})",
        R"(\definecolor{veltoinscolor}{RGB}{20,110,180})",
        R"(\definecolor{veltodelcolor}{RGB}{190,40,40})",
        R"(\IfFileExists{ulem.sty}{\usepackage[normalem]{ulem}}{})",
        R"(\providecommand{\uline}[1]{#1})",
        R"(\providecommand{\sout}[1]{[#1]})",
        R"(\newcommand{\veltoins}[1]{{\color{veltoinscolor}\uline{#1}}})",
        R"(\newcommand{\veltodel}[1]{{\color{veltodelcolor}\sout{#1}}})",
    });
    return block;
}

// In a book class a section number begins with the chapter number, which stays 0 while chapters
// are unnumbered. With these lines the first subsection of section 2 prints as 2.1, not 0.2.1.
const QString &sectionNumbersBlock()
{
    static const QString block = joinedLines({
        R"(\renewcommand{\thesection}{\arabic{section}})",
        R"(\renewcommand{\thesubsection}{\arabic{section}.\arabic{subsection}})",
        R"(\setcounter{secnumdepth}{3})",
    });
    return block;
}

// \title and \author fill the plain and "thankless" texts directly, and a subtitle is added to the
// title after a dash. The old \maketitle must be saved before it is redefined, or the new one
// would call itself. Changes to \footnote and \par end with their groups, while \protected@xdef
// assigns globally, so the expanded texts outlive the first group.
const QString &tufteTitleBlock()
{
    static const QString block = joinedLines({
        R"(\usepackage{etoolbox})",
        R"(\makeatletter)",
        R"(\renewcommand{\title}[2][]{%)",
        R"(  \gdef\@title{#2}\gdef\thanklesstitle{#2}\gdef\plaintitle{#2}})",
        R"(\renewcommand{\author}[2][]{%)",
        R"(  \gdef\@author{#2}\gdef\thanklessauthor{#2}\gdef\plainauthor{#2}})",
        R"(\providecommand{\subtitle}[1]{%)",
        R"(  \apptocmd{\@title}{ --- #1}{}{}%)",
        R"(  \apptocmd{\thanklesstitle}{ --- #1}{}{}})",
        R"(\makeatother)",
        R"(\renewcommand{\and}{\unskip, })",
        R"(\makeatletter)",
        R"(\let\velto@maketitle\maketitle)",
        R"(\renewcommand{\maketitle}{%)",
        R"(  \begingroup)",
        R"(    \renewcommand{\footnote}[2][]{\NoCaseChange{ (##2)}}%)",
        R"(    \def\par{\space}%)",
        R"(    \protected@xdef\thanklesstitle{\thanklesstitle}%)",
        R"(    \protected@xdef\thanklessauthor{\thanklessauthor}%)",
        R"(  \endgroup)",
        R"(  \begingroup)",
        R"(    \DeclareRobustCommand{\footnote}[2][]{\NoCaseChange{ \normalsize\normalfont(##2)}}%)",
        R"(    \velto@maketitle)",
        R"(  \endgroup})",
        R"(\makeatother)",
    });
    return block;
}

// Pandoc's citation processor puts the bibliography into the block with the ID "refs"; without
// that block it would go to the end of the document with no heading from here.
const QString &referencesSection()
{
    static const QString text = QStringLiteral("\n## References {.unnumbered}\n\n::: {#refs}\n:::\n");
    return text;
}

bool citesEntries(const QString &body)
{
    // A bare "@smith2020" counts as a citation. "@fig-map" or "@tbl:ages" is a cross-reference and
    // does not, nor does an "@" right after a letter or digit, as in a mail address.
    static const Regex citation(QStringLiteral(
        R"(\[-?@[\w][^\]]*\]|(?<![\w@])-?@(?!fig[-:]|tbl[-:]|eq[-:]|sec[-:]|lst[-:])[\w][\w:.#$%&+?<>~/-]*)"));
    return citation.firstMatch(body).has_value();
}

QString todayText(const QDate &today) { return Dates::formatLongDate(today); }

Assembled assemble(const CompileSetup &setup)
{
    // Needs a setup with a model, as the next line dereferences it. The overload called here
    // leaves the project's comment numbers alone, so a direct caller of that one, such as
    // routeInput, does not update them.
    Assembled assembled = assemble(setup, CompileSources::take(setup));
    ProjectReview::of(*setup.model).comments().compileCommentIDs = assembled.wordCommentNumbers;
    return assembled;
}

Assembled assemble(const CompileSetup &setup, const CompileSources &sources)
{
    Assembled assembled;
    const CompileRequest &request = setup.request;
    const CompileFormat format = request.format;
    const bool sourceFormat = CompileFormats::isSourceFormat(format);
    const CompileRenderer renderer = CompileDecisions::effectiveRenderer(request, setup.tools);
    const bool quarto = renderer == CompileRenderer::quarto;
    // Rewrites meant for a Quarto run test this flag, not the renderer alone, because a source
    // format is exported without a converter.
    const bool quartoRun = quarto && !sourceFormat;
    const std::optional<QString> &quartoTarget = sources.quartoTarget;
    const bool typst = CompileDecisions::usesTypst(setup);
    const bool wordComments = CompileDecisions::wantsWordComments(setup);
    const CommentRendering comments = CompileDecisions::commentRendering(setup);
    const TrackedChangeOutput tracked = CompileDecisions::trackedChangeMode(setup);
    const bool latexRoute = CompileDecisions::isLaTeXRoute(setup);

    // 1. Word comments, numbered as their markers will be.
    const auto textOf = [&sources](const QUuid &id) { return sources.text(id); };
    // This has to come before the body is compiled: the numbers collected here go to exportHooks,
    // which supplies the review marks for the text.
    if (wordComments)
        assembled.wordCommentEntries = CommentExport::wordCommentEntries(
            sources.reviewDocuments, textOf, sources.storedComments, assembled.wordCommentNumbers, sources.collaborator);

    // 2. The body.
    CompileOptions options;
    options.insertTitles = request.insertTitles;
    options.selection = sources.selection;
    options.commentRendering = comments;
    options.wordComments = wordComments;
    options.trackedChangeOutput = tracked;
    options.markupTarget = CompileDecisions::markupTarget(setup);
    options.unnumberedTopLevel = request.unnumberedTopLevel;
    options.dropRepeatedTitleHeading = request.dropRepeatedTitleHeading;
    options.review = sources.exportHooks(assembled.wordCommentNumbers);
    // Includes are expanded here, before the later steps, so the text they bring in also counts
    // for citations, fonts, text direction and page breaks.
    QString body = IncludeLines::expandIncludes(sources.projectFolder,
                                                ManuscriptAssembly::compileMarkdown(sources.root, textOf, options));
    // Only the comments whose marks the compiled text holds go to Word: a
    // document left out of the compile, or a comment its settings drop,
    // takes its notes along.
    if (!assembled.wordCommentEntries.isEmpty()) {
        // The end marks in the finished body decide: when it holds the IDs 1 and 3, the entry with
        // ID 2 is removed.
        static const Regex rangeEnd(QStringLiteral(R"re(<w:commentRangeEnd w:id="(\d+)"/>)re"));
        QSet<int> marked;
        for (const RegexMatch &match : rangeEnd.allMatches(body))
            marked.insert(match.captured(1).toInt());
        assembled.wordCommentEntries.removeIf(
            [&marked](const WordMarkup::CommentEntry &entry) { return !marked.contains(entry.id); });
    }

    // 3. Cross-references in Quarto's hyphen form.
    if (quartoRun) {
        // "@fig:map" becomes "@fig-map" and "{#tbl:ages}" becomes "{#tbl-ages}". Both the
        // reference and its target change, so they still match.
        static const Regex colonReference(QStringLiteral(R"(([@#])(fig|tbl|eq|sec|lst):)"));
        body = colonReference.replace(body, QStringLiteral("$1$2-"));
    }
    // 4. Page breaks as Quarto's shortcode.
    if (quartoRun || format == CompileFormat::quartoSource)
        body.replace(ManuscriptAssembly::pageBreakBlock(), QStringLiteral("{{< pagebreak >}}"));

    // 5. Whether front matter is flattened for pandoc.
    bool flatten = true;
    // A PDF made by pandoc gets flattened metadata unless an authors filter is found for its
    // style. HTML from another renderer, a source format or a Quarto target keeps the structure as
    // written.
    if (sourceFormat || (renderer != CompileRenderer::pandoc && format == CompileFormat::html) || quartoTarget)
        flatten = false;
    else if (ProjectLuaFilters::hasAuthorsFilterForStyle(sources.luaFilterPaths, typst))
        flatten = false;

    const QString &today = sources.today;
    const QString sheetTitle = trimmedSpacesTabs(request.title);
    const QString sheetDate = trimmedSpacesTabs(request.date);
    const QStringList sheetAuthors = splitAuthors(request.authors);
    // Flattening needs a real date to put in, so an empty date field falls back to today here as
    // well.
    const QString dateForFlattening = sheetDate.isEmpty() ? today : sheetDate;
    const bool blockAffiliations = sources.affiliationsAsBlock;

    // 6. and 7. The project's metadata (A) and the front-matter document (B).
    QStringList titleLines;
    // The metadata is set inside a header with delimiters of its own; a "---" line left in it
    // would end that header early.
    static const Regex delimiterLines(QStringLiteral(R"((?m)^---\s*$)"));
    const QString &rawA = sources.metadataYAML;
    QString a = preparedMetadata(trimmedBlankAndLines(delimiterLines.replace(rawA, QString())), flatten,
                                 blockAffiliations, dateForFlattening, quartoRun, titleLines);
    const QString &rawB = sources.frontMatterYAML;
    QString b = rawB.isEmpty()
        ? QString()
        : preparedMetadata(rawB, flatten, blockAffiliations, dateForFlattening, quartoRun, titleLines);

    // 8. Keys the compile sets itself or that do not apply.
    QSet<QString> removed{QStringLiteral("bibliography"), QStringLiteral("csl")};
    if (quartoTarget)
        removed += {QStringLiteral("geometry"),     QStringLiteral("fontsize"),    QStringLiteral("linestretch"),
                    QStringLiteral("documentclass"), QStringLiteral("classoption"), QStringLiteral("papersize"),
                    QStringLiteral("link-citations")};
    if (typst)
        removed += {QStringLiteral("keywords"), QStringLiteral("keyword")};
    static const Regex tufte(QStringLiteral(R"(documentclass:\s*["']?tufte-)"));
    // Tested before any key is taken out, since with a Quarto target documentclass is itself among
    // the removed keys.
    const bool tufteClass = tufte.firstMatch(a + u'\n' + b).has_value();
    if (tufteClass)
        removed += {QStringLiteral("reference-location"), QStringLiteral("citation-location")};
    // 9. Keys the window's fields override.
    if (!sheetTitle.isEmpty())
        removed.insert(QStringLiteral("title"));
    // Both spellings go, or an old "authors" entry would stay beside the names from the window. An
    // empty field removes nothing, so the metadata keeps its say.
    if (!sheetAuthors.isEmpty())
        removed += {QStringLiteral("author"), QStringLiteral("authors")};
    if (!sheetDate.isEmpty())
        removed.insert(QStringLiteral("date"));
    a = removingTopLevelKeys(removed, a);
    b = removingTopLevelKeys(removed, b);
    // 10. The front-matter document wins over the project's metadata.
    QSet<QString> keysOfB = topLevelKeys(b);
    // The two texts end up in one YAML mapping, where a key may stand once. If both name "lang",
    // the project's line goes here and the document's stays.
    a = removingTopLevelKeys(keysOfB, a);
    // Reads keysOfB and a by reference, so it answers for their state at the time of the call. It
    // does not look at b itself: a key removed from b counts as present until keysOfB is computed
    // again.
    const auto has = [&](const QString &key) { return yamlHasTopLevelKey(key, keysOfB, a); };

    // 11. The header.
    QString header = QStringLiteral("---\n");
    QString titleText = sheetTitle;
    // When the metadata has a title, titleText stays empty and nothing is written here; the title
    // then arrives with the metadata text at the end of the header.
    if (titleText.isEmpty() && !has(QStringLiteral("title")))
        titleText = !sources.manuscriptTitle.isEmpty() ? sources.manuscriptTitle : sources.projectName;
    if (!titleText.isEmpty())
        header += quotedEntry(QStringLiteral("title"), titleText);
    QStringList authors = sheetAuthors;
    if (authors.isEmpty() && !has(QStringLiteral("author")) && !has(QStringLiteral("authors")))
        authors = splitAuthors(sources.authors);
    if (!authors.isEmpty()) {
        header += QStringLiteral("author:\n");
        for (const QString &author : authors)
            header += quotedItem(author);
    }
    if (!sheetDate.isEmpty())
        header += quotedEntry(QStringLiteral("date"), sheetDate);
    else if (!has(QStringLiteral("date")))
        header += quotedEntry(QStringLiteral("date"), today);

    const QStringList &bibliographyFiles = sources.bibliographyFiles;
    // The writer's own link-citations was removed above for a Quarto target, so this line cannot
    // double it.
    if (quartoTarget)
        header += QStringLiteral("link-citations: false\n");
    else if (!bibliographyFiles.isEmpty() && !has(QStringLiteral("link-citations")))
        header += QStringLiteral("link-citations: true\n");

    if (quarto || sourceFormat) {
        const QStringList &bibliographies = sources.headerBibliographies;
        if (!bibliographies.isEmpty()) {
            header += QStringLiteral("bibliography:\n");
            for (const QString &path : bibliographies)
                header += quotedItem(path);
            // The style is written just together with a bibliography; without one it would have
            // nothing to format.
            if (sources.csl)
                header += quotedEntry(QStringLiteral("csl"), *sources.csl);
            if (quarto && !has(QStringLiteral("reference-section-title")))
                header += quotedEntry(QStringLiteral("reference-section-title"), QStringLiteral("References"));
        }
        if (request.numberSections && !has(QStringLiteral("number-sections")))
            header += QStringLiteral("number-sections: true\n");
        if (request.includeTOC && !has(QStringLiteral("toc")))
            header += QStringLiteral("toc: true\n");
        if (quarto && !quartoTarget && format == CompileFormat::docx && !has(QStringLiteral("reference-doc"))) {
            if (sources.referenceDocx)
                header += quotedEntry(QStringLiteral("reference-doc"), *sources.referenceDocx);
        }
        // The unprocessed texts are searched, so any mention of the filter, even outside a filters
        // list, keeps it from being added.
        if (sourceFormat && PandocService::pandocCrossrefPath(setup.tools) && !has(QStringLiteral("filters"))
            && !rawA.contains(QLatin1String("pandoc-crossref")) && !rawB.contains(QLatin1String("pandoc-crossref")))
            header += QStringLiteral("filters:\n  - pandoc-crossref\n");
        if (quartoRun) {
            const QStringList &filterArguments = sources.luaFilterArguments;
            QStringList paths;
            // The arguments are pairs of an option and its path, so the paths stand at the odd
            // positions: 1, 3, 5.
            for (qsizetype index = 1; index < filterArguments.size(); index += 2)
                paths.append(filterArguments[index]);
            if (!paths.isEmpty()) {
                // All filters must share one key. The writer's entries come first and keep their
                // order, then the Lua filters' paths. The old lists are removed from both texts,
                // and keysOfB is computed again so that has() no longer reports them.
                QStringList entries = filtersList(a) + filtersList(b);
                for (const QString &path : paths)
                    entries.append(yamlQuoted(path));
                a = removingTopLevelKeys({QStringLiteral("filters")}, a);
                b = removingTopLevelKeys({QStringLiteral("filters")}, b);
                keysOfB = topLevelKeys(b);
                header += QStringLiteral("filters:\n");
                for (const QString &entry : entries)
                    header += QStringLiteral("  - ") + entry + u'\n';
            }
        }
    }

    if (!has(QStringLiteral("CJKmainfont"))) {
        if (const auto font = PandocService::cjkFallbackFont(body))
            header += quotedEntry(QStringLiteral("CJKmainfont"), *font);
    }

    // The mainfont setting relies on fontspec, which works with XeLaTeX and LuaLaTeX but not with
    // pdfLaTeX.
    const bool xeOrLua = request.pdfEngine == u"xelatex" || request.pdfEngine == u"lualatex";
    const bool latexFonts = (format == CompileFormat::pdf || format == CompileFormat::latex)
        && renderer != CompileRenderer::typst && xeOrLua;
    // has() knows the metadata but not the lines just added to the header. These two flags carry
    // that knowledge, so that mainfont and lang are not written a second time further down.
    bool rtlFont = false;
    bool languageNamed = has(QStringLiteral("lang"));
    if (!sourceFormat) {
        // The direction of the body goes before the project's settings: its language is written
        // ahead of the spelling language, and its font ahead of the one chosen in the window.
        if (const auto rtl = TextDirection::dominantRTL(body, false)) {
            if (!languageNamed)
                header += QStringLiteral("lang: ") + rtl->lang + u'\n';
            languageNamed = true;
            if (!has(QStringLiteral("dir")))
                header += QStringLiteral("dir: rtl\n");
            if (latexFonts && !has(QStringLiteral("mainfont"))) {
                header += quotedEntry(QStringLiteral("mainfont"), rtl->font);
                rtlFont = true;
            }
        }
    }
    // The book's language (an EPUB's dc:language, a Word document's
    // proofing language, hyphenation): the project's spelling language,
    // never the converter's guess from the environment ("C").
    if (!sourceFormat && !languageNamed && !sources.language.isEmpty())
        header += QStringLiteral("lang: ") + sources.language + u'\n';
    if (latexFonts && !request.pdfMainFont.isEmpty() && !rtlFont && !has(QStringLiteral("mainfont")))
        header += quotedEntry(QStringLiteral("mainfont"), request.pdfMainFont);

    // The writer's own header includes, cut out of B, else of A.
    std::optional<QString> userIncludes = extractHeaderIncludes(b);
    if (!userIncludes)
        userIncludes = extractHeaderIncludes(a);

    QStringList includes;
    if (latexRoute) {
        // \providecommand leaves an existing \citeproc alone, and waiting for the start of the
        // document gives the template time to define it. Otherwise the second argument is printed
        // as it is.
        includes.append(QStringLiteral(R"(\AtBeginDocument{\providecommand{\citeproc}[2]{#2}})"));
        if (includesInDocument(comments) && !wordComments)
            includes.append(marginCommentsBlock());
        if (tracked == TrackedChangeOutput::show)
            includes.append(trackedChangeColoursBlock());
        if (request.unnumberedTopLevel)
            includes.append(sectionNumbersBlock());
        // The writer's includes were cut out of the metadata above, so they are added back for the
        // search. A preamble that already deals with \thanklesstitle is not overridden.
        const QString thanklessSearch = a + b + userIncludes.value_or(QString());
        if (tufteClass && !thanklessSearch.contains(QLatin1String("thanklesstitle")))
            includes.append(tufteTitleBlock());
        if (const auto preamble = UnicodeLaTeX::preamble(body + u'\n' + a + u'\n' + b))
            includes.append(*preamble);
    }
    // The metadata still holds the key the generated blocks would be written under, and a second
    // one would clash with it. So the generated blocks give way to the writer's.
    if (quarto && has(QStringLiteral("include-in-header")))
        includes.clear();
    else if (!userIncludes && has(QStringLiteral("header-includes")))
        includes.clear();

    if (quarto) {
        if (userIncludes) {
            header += FrontMatter::addingLaTeXPreamble(includes, QStringLiteral("header-includes:\n") + *userIncludes,
                                                       true)
                + u'\n';
        } else if (!includes.isEmpty()) {
            header += QStringLiteral("include-in-header:\n");
            // Six spaces put the LaTeX deeper than its "text" key, which starts at the fifth
            // column; with less indentation YAML would end the block.
            for (const QString &include : includes)
                header += QStringLiteral("  - text: |\n") + indented(include, QStringLiteral("      ")) + u'\n';
        }
    } else if (!includes.isEmpty() || userIncludes) {
        header += QStringLiteral("header-includes:\n");
        // The raw block hands the lines to LaTeX unchanged; pandoc would otherwise read them as
        // Markdown. Other output formats leave raw LaTeX out.
        for (const QString &include : includes)
            header += QStringLiteral("  - |\n    ```{=latex}\n") + indented(include, QStringLiteral("    "))
                + QStringLiteral("\n    ```\n");
        // The writer's entries come after the generated ones, so their definitions can override
        // those.
        if (userIncludes)
            header += *userIncludes + u'\n';
    }
    if (!a.isEmpty())
        header += a + u'\n';
    if (!b.isEmpty())
        header += b + u'\n';
    header += QStringLiteral("---\n\n");

    // 12. Affiliations as a title block of their own.
    if (!titleLines.isEmpty())
        body = (typst ? FrontMatter::typstTitleBlock(titleLines) : FrontMatter::latexTitleBlock(titleLines))
            + QStringLiteral("\n\n") + body;

    qCDebug(assemblyLog).noquote() << "Compile assembly: renderer=" << request.rendererRaw
                                   << "format=" << CompileFormats::title(format)
                                   << "separatedAffiliations=" << titleLines.size() << "flatten=" << flatten;

    assembled.text = header + body + u'\n';
    // A bibliography that the body does not cite would leave a bare heading. A Quarto run is left
    // out because its header already names the section through reference-section-title.
    if (!bibliographyFiles.isEmpty() && citesEntries(body) && !quartoRun)
        assembled.text += referencesSection();
    return assembled;
}

Assembled routeInput(const CompileSetup &setup, const CompileSources &sources)
{
    Assembled assembled = assemble(setup, sources);
    const bool quarto = CompileDecisions::effectiveRenderer(setup.request, setup.tools) == CompileRenderer::quarto;
    // This runs on header and body together, after assembly, so text from the metadata is
    // converted too.
    assembled.text = CrossReferences::convertCrossReferenceIDs(assembled.text, quarto);
    // A Quarto source export keeps its Mermaid fences as written, since no Quarto run follows
    // here.
    if (quarto && !CompileFormats::isSourceFormat(setup.request.format))
        assembled.text = CrossReferences::rewriteMermaidFences(assembled.text);
    return assembled;
}

} // namespace velto::CompileInput
