/*
 * Finds the defaults files, data folder and Lua filters a pandoc run uses, and rewrites defaults
 * files where needed. Project settings count only when `approved.trusted` is set;
 * compileDefaultsFile also takes a file of the writer's own outside the project. A file that was
 * found goes through prepareDefaultsFile, which expands "${.}" and "builtin:" names with
 * rewriteDefaultsText and writes the result to the private scratch folder. The rewriting works
 * line by line: lineScalars finds the values, replacementsIn the places to change, and rewriteLine
 * puts in the new text with fitting quotes. luaFilterReference goes the other way and produces
 * "${.}" references.
 */
#include "app/model/bibliography/PandocConfiguration.h"

#include "app/model/compile/tools/PrivateScratch.h"
#include "app/model/compile/trust/ProjectToolTrust.h"
#include "app/model/project/ProjectModel.h"
#include "app/model/templates/LuaFilters.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/BoundedRead.h"
#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"

#include <QDir>
#include <QFileInfo>

namespace velto::PandocConfiguration {

namespace {

const QString currentFolderToken = QStringLiteral("${.}");

// Only "~" alone or before "/" is expanded; a form such as "~name/x" is answered unchanged.
QString expandedHome(const QString &path)
{
    if (path == u"~")
        return QDir::homePath();
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// ---- Rewriting inside YAML scalars ----------------------------------------

// One scalar of a line of YAML (or JSON) and how it is written.
struct YamlScalar {
    enum class Style { plain, singleQuoted, doubleQuoted };
    // Offsets into the line. For a quoted scalar the range takes in both quotes, so the text in
    // between can be changed and the quotes copied along.
    qsizetype start = 0;
    qsizetype end = 0; // past the closing quote of a quoted scalar
    Style style = Style::plain;
};

qsizetype indentation(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    return i;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The scalars of one line, as far as one line tells (block and flow
// collections, quoted and plain scalars, comments). `opensBlockScalar` is
// set when the line ends with a "|" or ">" value: the lines below it that
// are indented further are literal text.
QList<YamlScalar> lineScalars(QStringView line, bool &opensBlockScalar)
{
    QList<YamlScalar> scalars;
    opensBlockScalar = false;
    int flow = 0;
    qsizetype i = 0;
    const qsizetype n = line.size();
    // The end of the line counts as a blank, so "key:" and a lone "-" are recognised without
    // anything after them.
    const auto endsToken = [&](qsizetype at) { return at >= n || isBlank(line[at]); };
    while (i < n) {
        const QChar c = line[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == u'#') {
            break;
        } else if ((c == u'-' || c == u'?') && flow == 0 && endsToken(i + 1)) {
            // A dash is a list marker only before a blank and outside brackets. "---" and "-x"
            // fall through to the plain scalars.
            ++i;
        } else if (c == u'[' || c == u'{') {
            ++flow;
            ++i;
        } else if (c == u']' || c == u'}') {
            // A stray closing bracket cannot take the depth below zero, which would upset the
            // tests that follow.
            flow = std::max(0, flow - 1);
            ++i;
        } else if (c == u',' && flow > 0) {
            ++i;
        } else if (c == u':' && (endsToken(i + 1) || flow > 0)) {
            ++i;
        } else if (c == u'&' || c == u'*' || c == u'!') {
            // An anchor, alias or tag is skipped up to the next blank and is not recorded as a
            // scalar.
            while (i < n && !isBlank(line[i]))
                ++i;
        } else if ((c == u'|' || c == u'>') && flow == 0) {
            // Only indicators or a comment can follow on this line, so the scan stops; the text
            // itself starts on the next line.
            opensBlockScalar = true;
            break;
        } else if (c == u'"') {
            qsizetype j = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // scalar. At the end of a line this can step past `n`, which is why the stored end is
            // clamped.
            while (j < n && line[j] != u'"')
                j += line[j] == u'\\' ? 2 : 1;
            scalars.append({i, std::min(j + 1, n), YamlScalar::Style::doubleQuoted});
            i = j + 1;
        } else if (c == u'\'') {
            qsizetype j = i + 1;
            while (j < n) {
                if (line[j] == u'\'') {
                    // Two single quotes in a row stand for one quote inside the scalar, so the
                    // scan goes on after the pair.
                    if (j + 1 < n && line[j + 1] == u'\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            scalars.append({i, std::min(j + 1, n), YamlScalar::Style::singleQuoted});
            i = j + 1;
        } else {
            qsizetype j = i;
            while (j < n) {
                // The folder placeholder's braces are not a flow mapping.
                if (QStringView(line).mid(j).startsWith(currentFolderToken)) {
                    j += currentFolderToken.size();
                    continue;
                }
                const QChar d = line[j];
                // A colon ends a plain scalar only before a blank or the line's end, or in a flow
                // collection also before ",", "]" or "}". "builtin:x.lua" and "C:/x" therefore
                // stay whole, while "filters: x" ends after "filters".
                if (d == u':' && (endsToken(j + 1) || (flow > 0 && QStringView(u",]}").contains(line[j + 1]))))
                    break;
                // "#" opens a comment only after a blank, so "a#b" is one scalar.
                if (d == u'#' && j > i && isBlank(line[j - 1]))
                    break;
                if (flow > 0 && QStringView(u",[]{}").contains(d))
                    break;
                ++j;
            }
            // Blanks before a comment or separator are not part of the value. The scan still goes
            // on from `j`, behind them.
            qsizetype end = j;
            while (end > i && isBlank(line[end - 1]))
                --end;
            scalars.append({i, end, YamlScalar::Style::plain});
            i = j;
        }
    }
    return scalars;
}

// Escapes text for the inside of a YAML double-quoted scalar. Backslashes must be doubled, or a
// folder such as "C:\new" would be read with a line break in it. Other control characters become
// two hexadecimal digits, so 0x07 is written as "\x07".
QString doubleQuotedContent(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'"')
            out += QStringLiteral("\\\"");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString singleQuotedContent(QStringView text)
{
    // A quote is doubled, the one escape this style has: "it's" becomes "it''s".
    QString out = text.toString();
    out.replace(u'\'', QStringLiteral("''"));
    return out;
}

// A place in a line to replace, and what goes there (unquoted).
struct Replacement {
    qsizetype start;
    qsizetype length;
    QString value;
};

// Positions refer to the line as it was read, before any change. The two searches each run from
// left to right, so their results are sorted together for replacedRaw, which copies forward only.
QList<Replacement> replacementsIn(const QString &line, const QString &folder)
{
    QList<Replacement> found;
    for (qsizetype at = line.indexOf(currentFolderToken); at >= 0;
         at = line.indexOf(currentFolderToken, at + currentFolderToken.size()))
        found.append({at, currentFolderToken.size(), folder});
    static const Regex builtIn(QStringLiteral(R"(builtin:[A-Za-z0-9_.\-]+\.lua)"));
    for (const RegexMatch &match : builtIn.allMatches(line)) {
        // A name that BuiltInLuaFilters does not know gets no replacement and stays in the text as
        // written.
        if (const std::optional<QString> file = BuiltInLuaFilters::url(match.captured()))
            found.append({match.start(), match.end() - match.start(), *file});
    }
    std::sort(found.begin(), found.end(), [](const Replacement &a, const Replacement &b) { return a.start < b.start; });
    return found;
}

// `offset` is where `text` begins in the line, because replacements count from the line's start.
// With offset 2, a "${.}" at 2 and folder "/p", the text "${.}/a.lua" becomes "/p/a.lua". A
// replacement that begins before the text already copied, or ends past `text`, is skipped. With an
// empty list this is a plain copy.
QString replacedRaw(QStringView text, qsizetype offset, const QList<Replacement> &replacements)
{
    QString out;
    qsizetype at = 0;
    for (const Replacement &r : replacements) {
        const qsizetype start = r.start - offset;
        if (start < at || start + r.length > text.size())
            continue;
        out += text.mid(at, start - at);
        out += r.value;
        at = start + r.length;
    }
    out += text.mid(at);
    return out;
}

// Scalars without a replacement are not touched, so the line keeps its own quoting and spacing
// wherever nothing changes. `at` marks how much of the line is already in `out`; each changed
// scalar first brings over the stretch before it.
QString rewriteLine(const QString &line, const QList<YamlScalar> &scalars, const QList<Replacement> &replacements)
{
    QString out;
    qsizetype at = 0;
    for (const YamlScalar &scalar : scalars) {
        QList<Replacement> inside;
        for (const Replacement &r : replacements)
            if (r.start >= scalar.start && r.start + r.length <= scalar.end)
                inside.append(r);
        if (inside.isEmpty())
            continue;
        out += replacedRaw(QStringView(line).mid(at, scalar.start - at), at, {});
        const QStringView written = QStringView(line).mid(scalar.start, scalar.end - scalar.start);
        switch (scalar.style) {
        case YamlScalar::Style::plain:
            // A plain scalar gets quotes, since the folder may hold characters that mean something
            // in YAML. With folder "/p #1", "- ${.}/a.lua" becomes "- "/p #1/a.lua""; unquoted,
            // the part from "#" would be a comment. The whole value is escaped, because it was not
            // written in a quoted style before.
            out += u'"' + doubleQuotedContent(replacedRaw(written, scalar.start, inside)) + u'"';
            break;
        case YamlScalar::Style::doubleQuoted:
            // The text around the placeholder is already escaped in this style, so only the
            // inserted value is. Escaping the whole would double the existing backslashes.
            for (Replacement &r : inside)
                r.value = doubleQuotedContent(r.value);
            out += replacedRaw(written, scalar.start, inside);
            break;
        case YamlScalar::Style::singleQuoted:
            for (Replacement &r : inside)
                r.value = singleQuotedContent(r.value);
            out += replacedRaw(written, scalar.start, inside);
            break;
        }
        at = scalar.end;
    }
    // What lies outside every scalar (a comment) is replaced as it stands.
    QList<Replacement> rest;
    for (const Replacement &r : replacements)
        if (r.start >= at)
            rest.append(r);
    out += replacedRaw(QStringView(line).mid(at), at, rest);
    return out;
}

quint64 pathHash(const QString &path) { return quint64(qHash(path)); }

// An absolute path that does not lead into the project folder, links
// followed on both sides.
bool isWritersOwnFile(const QString &path, const QString &projectFolder)
{
    // A relative path is resolved against the project, so it cannot count as the writer's own.
    if (!QDir::isAbsolutePath(path))
        return false;
    if (projectFolder.isEmpty())
        return true;
    // A link in the project's path or the file's could hide that one lies in the other, so both
    // are resolved. A path that does not exist is only cleaned.
    const auto canonical = [](const QString &p) {
        const QString real = QFileInfo(p).canonicalFilePath();
        return real.isEmpty() ? QDir::cleanPath(p) : real;
    };
    const QString project = canonical(projectFolder);
    const QString file = canonical(path);
    return file != project && !file.startsWith(project + u'/');
}

} // namespace

// Answers an existing file that is not a folder. A relative path must stay within the project
// folder and needs one to be set. An absolute path is taken wherever it points, so the callers
// here decide on trust before they ask.
std::optional<QString> resolveProjectPath(const std::optional<QString> &path, const QString &projectFolder)
{
    if (!path || path->isEmpty())
        return std::nullopt;
    QString file;
    if (QDir::isAbsolutePath(*path)) {
        file = *path;
    } else {
        if (projectFolder.isEmpty())
            return std::nullopt;
        const Result<QString> inside = PathGuard::confine(projectFolder, QDir::cleanPath(*path),
                                                          PathGuard::Access::ReadFile);
        if (!inside)
            return std::nullopt;
        file = *inside;
    }
    const QFileInfo info(file);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return file;
}

std::optional<QString> resolvedPandocDataDir(const ApprovedToolSettings &approved, const QString &projectFolder,
                                             bool sandboxed)
{
    const QString setting = expandedHome(approved.pandocDataDir.trimmed());
    if (!approved.trusted || setting.isEmpty())
        return std::nullopt;
    QString folder;
    if (QDir::isAbsolutePath(setting)) {
        folder = QDir::cleanPath(setting);
    } else {
        if (projectFolder.isEmpty())
            return std::nullopt;
        const Result<QString> inside = PathGuard::confine(projectFolder, QDir::cleanPath(setting),
                                                          PathGuard::Access::Folder);
        if (!inside)
            return std::nullopt;
        folder = *inside;
    }
    const QFileInfo info(folder);
    if (info.isDir())
        return folder;
    // In a sandboxed run an absolute folder that does not appear to exist is still answered. A
    // path that exists but is no folder is refused, and so is a missing relative one.
    if (!info.exists() && sandboxed && QDir::isAbsolutePath(setting))
        return folder;
    return std::nullopt;
}

DefaultsFile compileDefaultsFile(const QString &value, bool prepare, const ApprovedToolSettings &approved,
                                 const QString &projectFolder)
{
    const QString expanded = expandedHome(value.trimmed());
    if (expanded.isEmpty())
        return {};
    const QString extension = QFileInfo(expanded).suffix().toLower();
    // The first value is what the run is given, the rewritten copy if `prepare` is set; the second
    // stays the file the setting names.
    const auto found = [prepare](const QString &file) {
        return DefaultsFile{prepare ? prepareDefaultsFile(file) : file, file};
    };
    // A "/" or one of the three extensions makes the value a path; otherwise it is a bare name.
    // "conf/book" and "book.yaml" are paths, "book" is a name.
    if (expanded.contains(u'/') || extension == u"yaml" || extension == u"yml" || extension == u"json") {
        // A file of the project's own: used only once the project is trusted.
        // A file of the writer's elsewhere (an absolute path outside the
        // project folder) is theirs whatever they decided about the project.
        if (!approved.trusted && !isWritersOwnFile(expanded, projectFolder))
            return {};
        if (const auto file = resolveProjectPath(expanded, projectFolder))
            return found(*file);
        // A path that leads to no usable file is passed on as written, with no file beside it.
        return {expanded, std::nullopt};
    }
    // "book" is looked for as "book.yaml", while a name that has an extension keeps it. A trusted
    // project's folder comes first, then "defaults/" in its data folder; without trust neither is
    // searched.
    const QString name = extension.isEmpty() ? expanded + QStringLiteral(".yaml") : expanded;
    if (approved.trusted) {
        if (const auto file = resolveProjectPath(name, projectFolder))
            return found(*file);
        if (const auto data = resolvedPandocDataDir(approved, projectFolder)) {
            const QFileInfo inData(QDir(*data).filePath(QStringLiteral("defaults/") + name));
            // The name itself is handed on here and the file is not rewritten; its path is only
            // reported beside it.
            if (inData.isFile() && inData.isReadable())
                return {expanded, inData.filePath()};
        }
    }
    // pandoc looks the bare name up in the writer's own data folder.
    return {expanded, std::nullopt};
}

std::optional<QString> previewDefaultsFile(const ApprovedToolSettings &approved, const QString &projectFolder)
{
    if (!approved.trusted)
        return std::nullopt;
    const auto file = resolveProjectPath(approved.previewDefaults, projectFolder);
    return file ? std::optional<QString>(prepareDefaultsFile(*file)) : std::nullopt;
}

std::optional<QString> compileDefaultsPathFile(const ApprovedToolSettings &approved, const QString &projectFolder)
{
    if (!approved.trusted)
        return std::nullopt;
    const auto file = resolveProjectPath(approved.compileDefaults, projectFolder);
    return file ? std::optional<QString>(prepareDefaultsFile(*file)) : std::nullopt;
}

QString rewriteDefaultsText(const QString &text, const QString &folder)
{
    QStringList lines = text.split(u'\n');
    // For "  text: |" this becomes 2: lines indented by three or more are literal text, and the
    // first line that is not blank at two or less ends the block. Blank lines do not end it, as
    // they may belong to the text.
    qsizetype blockIndent = -1; // inside a "|" or ">" scalar below this indentation (-1: outside)
    for (QString &line : lines) {
        const QList<Replacement> replacements = replacementsIn(line, folder);
        const bool blank = line.trimmed().isEmpty();
        if (blockIndent >= 0 && !blank && indentation(line) <= blockIndent)
            blockIndent = -1;
        if (blockIndent >= 0) {
            // Quotes would become part of the text in a block scalar, so the values go in without
            // quoting or escaping.
            line = replacedRaw(line, 0, replacements); // literal text
            continue;
        }
        bool opensBlock = false;
        // Lines without replacements are scanned too, because one of them may open a block that
        // holds a placeholder further down.
        const QList<YamlScalar> scalars = lineScalars(line, opensBlock);
        if (opensBlock)
            blockIndent = indentation(line);
        if (!replacements.isEmpty())
            line = rewriteLine(line, scalars, replacements);
    }
    return lines.join(u'\n');
}

// Answers the path pandoc is to read. Each failure on the way (unreadable or too large a file, no
// scratch folder, a failed write) answers the original path, so a caller always has a file to pass
// on.
QString prepareDefaultsFile(const QString &path)
{
    const std::optional<QByteArray> bytes = BoundedRead::bytes(path, BoundedRead::projectFileLimit);
    if (!bytes)
        return path;
    const QString text = QString::fromUtf8(*bytes);
    // A file with neither marker needs no copy and is used where it lies.
    if (!text.contains(QLatin1String("builtin:")) && !text.contains(currentFolderToken))
        return path;
    // pandoc reads "${.}" as the folder of the defaults file itself. The copy lies in the scratch
    // folder, so the original's folder must be written in before the move.
    const QString rewritten = rewriteDefaultsText(text, QDir::cleanPath(QFileInfo(path).absolutePath()));
    const QString scratch = PrivateScratch::folder();
    if (scratch.isEmpty())
        return path;
    const QString folder = QDir(scratch).filePath(QStringLiteral("velto-defaults"));
    if (!QDir().mkpath(folder))
        return path;
    // The folder is closed to other users before the rewritten text goes into it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The hash of the full path helps keep files of the same name from different folders apart.
    // The same path gives the same target again, so a repeated run replaces its copy and does not
    // pile up new ones.
    const QString target = QDir(folder).filePath(QString::number(pathHash(path), 36) + u'-' + QFileInfo(path).fileName());
    if (!AtomicFile::writeText(target, rewritten))
        return path;
    return target;
}

// For project "/p/book", defaults file "/p/book/conf/tex/c.yaml" and filter "filters/a.lua", the
// folder lies two levels down and the answer is "${.}/../../filters/a.lua". Such a reference still
// holds when the whole project moves. Without a defaults file, one directly in the project folder
// is assumed, which gives "${.}/filters/a.lua".
QString luaFilterReference(const QString &relativeFilterPath, const QString &projectFolder,
                           const std::optional<QString> &defaultsFile)
{
    const QString project = QDir::cleanPath(projectFolder);
    const QString defaults = defaultsFile ? *defaultsFile : project + QStringLiteral("/compile.yaml");
    const QString folder = QDir::cleanPath(QFileInfo(defaults).path());
    if (folder == project)
        return currentFolderToken + u'/' + relativeFilterPath;
    // From a defaults file outside the project no such relative way is built; the filter is named
    // by its full path.
    if (!folder.startsWith(project + u'/'))
        return QDir::cleanPath(project + u'/' + relativeFilterPath);
    const qsizetype depth = folder.mid(project.size() + 1).split(u'/', Qt::SkipEmptyParts).size();
    return currentFolderToken + u'/' + QStringLiteral("../").repeated(depth) + relativeFilterPath;
}

// Pairs of a filter's title and the reference to write into the given defaults file. The
// references depend on that file's folder, so the list must be asked for again when another
// defaults file is chosen. Without a project folder it is empty.
QList<std::pair<QString, QString>> availableLuaFilters(ProjectModel &model, const std::optional<QString> &defaultsFile)
{
    QList<std::pair<QString, QString>> choices;
    if (model.projectURL().isEmpty())
        return choices;
    for (const ProjectLuaFilters::Document &document : ProjectLuaFilters::documents(model))
        choices.append({document.title, luaFilterReference(document.path, model.projectURL(), defaultsFile)});
    return choices;
}

} // namespace velto::PandocConfiguration
