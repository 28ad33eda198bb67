/*
 * Builds the pandoc command of an export card as text for a POSIX shell. The shorter
 * cardCommandText finds out what the installed pandoc can do and passes that to the longer one,
 * which gets its arguments from PandocCompileArguments and lays them out through commandLines and
 * shellQuoted. Notes and errors start with "# ", so a shell skips them when the text is pasted.
 */
#include "app/model/compile/run/CardCommandText.h"

#include "app/model/compile/run/CompileSetup.h"
#include "app/model/compile/run/PandocCompileArguments.h"
#include "app/model/compile/tools/ToolLocations.h"
#include "app/model/compile/tools/ToolRunner.h"
#include "app/model/project/ProjectModel.h"

#include <algorithm>

#include <QCoreApplication>

namespace velto::CardCommandText {

namespace {

bool isPlainShellWord(const QString &element)
{
    // A space, a quote, "$", "*" or "~" is not listed here, so a word holding one gets quoted.
    static const QString allowed = QStringLiteral("-_./=:,+@%");
    for (const QChar character : element) {
        if (character.isLetterOrNumber() || character.isMark() || allowed.contains(character))
            continue;
        return false;
    }
    return true;
}

const QString continuation = QStringLiteral(" \\\n    ");

} // namespace

QString shellQuoted(const QString &element)
{
    // Without the two apostrophes an empty argument would vanish from the command and shift the
    // ones after it.
    if (element.isEmpty())
        return QStringLiteral("''");
    if (isPlainShellWord(element))
        return element;
    QString quoted = element;
    // Nothing can be escaped between apostrophes, so each one closes the quoted text, adds an
    // escaped apostrophe and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString commandLines(const QString &program, const QStringList &arguments)
{
    QStringList groups{shellQuoted(program)};
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &element = arguments[index];
        // A guess from the look of the words: "--from", "markdown", "--toc" gives the lines
        // "--from markdown" and "--toc". A wrong guess changes the line breaks but not the words
        // or their order.
        const bool takesValue = element.startsWith(u'-') && !element.contains(u'=') && index + 1 < arguments.size()
            && !arguments[index + 1].startsWith(u'-');
        if (takesValue) {
            groups.append(shellQuoted(element) + u' ' + shellQuoted(arguments[index + 1]));
            ++index;
        } else {
            groups.append(shellQuoted(element));
        }
    }
    // The manuscript reaches pandoc on standard input; the name in angle brackets stands for a
    // file the writer puts there.
    return groups.join(continuation) + continuation + QStringLiteral("< \"<assembled manuscript>.md\"");
}

QString cardCommandText(const CompileSetup &setup, const PandocCapabilities &capabilities)
{
    const CompileFormat format = setup.request.format;
    QString name = setup.model ? setup.model->projectName() : QString();
    if (name.isEmpty())
        name = QStringLiteral("output");
    const QString output = name + u'.' + CompileFormats::fileExtension(format);
    if (CompileFormats::isSourceFormat(format))
        return QStringLiteral("# ")
            + QCoreApplication::translate("CardCommandText", "%1 exports are written directly — no pandoc run.").arg(CompileFormats::fileExtension(format));
    QString header;
    switch (CompileDecisions::effectiveRenderer(setup.request, setup.tools)) {
    case CompileRenderer::quarto:
        header = QStringLiteral("# ") + QCoreApplication::translate("CardCommandText", "This card renders with Quarto; the pandoc command it would run is:")
            + u'\n';
        break;
    case CompileRenderer::typst:
        // With another format under the Typst renderer the header stays empty and the command
        // appears without a note.
        if (format == CompileFormat::pdf)
            header = QStringLiteral("# ")
                + QCoreApplication::translate("CardCommandText", "This card renders the PDF with Typst; the pandoc command it would run is:") + u'\n';
        break;
    case CompileRenderer::pandoc:
        break;
    }
    const auto arguments = PandocCompileArguments::pandocArguments(setup, output, capabilities);
    // The arguments are either a list or an error; an error takes the place of the command as a
    // comment line.
    if (const auto *error = std::get_if<PandocError>(&arguments))
        return header + QStringLiteral("# ") + error->message;
    QString program = PandocService::pandocPath(setup.tools).value_or(QStringLiteral("pandoc"));
    if (program.startsWith(PandocService::helperPrefix))
        program = QStringLiteral("pandoc");
    QString text = header + commandLines(program, std::get<QStringList>(arguments));
    if (const auto command = CompileDecisions::effectivePostProcessCommand(setup))
        text += QStringLiteral("\n\n# ") + QCoreApplication::translate("CardCommandText", "then the post-process command:") + u'\n' + *command;
    return text;
}

QString cardCommandText(const CompileSetup &setup)
{
    // These stay at their defaults when no pandoc is found or its path starts with helperPrefix.
    PandocCapabilities capabilities;
    if (const auto pandoc = PandocService::pandocPath(setup.tools);
        pandoc && !pandoc->startsWith(PandocService::helperPrefix))
        capabilities = PandocCapabilities::of(*pandoc, PandocService::toolEnvironment(setup.tools));
    return cardCommandText(setup, capabilities);
}

QString defaultsAnalysisSentence(bool inEffect, const std::optional<QString> &readablePath, const QSet<QString> &keys)
{
    if (!inEffect)
        return QString();
    if (!readablePath)
        return QStringLiteral("\n\n")
            + QCoreApplication::translate("CardCommandText", "Velto can’t read this file to see what it sets — pandoc will look for it when you compile.");
    if (keys.isEmpty())
        return QStringLiteral("\n\n") + QCoreApplication::translate("CardCommandText", "The file sets no top-level options.");
    // A QSet has no fixed order; sorting keeps the sentence the same from one call to the next.
    QStringList sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    return QStringLiteral("\n\n")
        + QCoreApplication::translate("CardCommandText", "It sets: %1. Switches for these are left to the file.").arg(sorted.join(QStringLiteral(", ")));
}

} // namespace velto::CardCommandText
