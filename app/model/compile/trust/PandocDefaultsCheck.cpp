#include "app/model/compile/trust/PandocDefaultsCheck.h"

#include "VeltoCore/foundation/PathGuard.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"
#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace velto::PandocDefaultsCheck {

namespace {

using Value = FrontMatter::Value;

// Options that name no file and run nothing.
const QSet<QString> &plainKeys()
{
    static const QSet<QString> keys{
        QStringLiteral("standalone"),        QStringLiteral("toc"),
        QStringLiteral("table-of-contents"), QStringLiteral("toc-depth"),
        QStringLiteral("number-sections"),   QStringLiteral("number-offset"),
        QStringLiteral("top-level-division"), QStringLiteral("shift-heading-level-by"),
        QStringLiteral("wrap"),              QStringLiteral("columns"),
        QStringLiteral("dpi"),               QStringLiteral("eol"),
        QStringLiteral("tab-stop"),          QStringLiteral("preserve-tabs"),
        QStringLiteral("strip-comments"),    QStringLiteral("ascii"),
        QStringLiteral("html-math-method"),  QStringLiteral("cite-method"),
        QStringLiteral("citeproc"),          QStringLiteral("section-divs"),
        QStringLiteral("reference-links"),   QStringLiteral("reference-location"),
        QStringLiteral("markdown-headings"), QStringLiteral("listings"),
        QStringLiteral("incremental"),       QStringLiteral("slide-level"),
        QStringLiteral("email-obfuscation"), QStringLiteral("identifier-prefix"),
        QStringLiteral("title-prefix"),      QStringLiteral("track-changes"),
        QStringLiteral("file-scope"),        QStringLiteral("sandbox"),
        QStringLiteral("self-contained"),    QStringLiteral("embed-resources"),
        QStringLiteral("html-q-tags"),       QStringLiteral("epub-chapter-level"),
        QStringLiteral("epub-subdirectory"), QStringLiteral("ipynb-output"),
        QStringLiteral("default-image-extension"), QStringLiteral("indented-code-classes"),
        QStringLiteral("fail-if-warnings"),  QStringLiteral("verbosity"),
        QStringLiteral("trace"),             QStringLiteral("split-level"),
        QStringLiteral("link-images"),       QStringLiteral("strip-empty-paragraphs"),
    };
    return keys;
}

// Options whose value names a format, a style or a program by name: a name
// with a path in it would be a file (a Lua reader or writer, a style file, a
// program anywhere).
const QSet<QString> &namingKeys()
{
    static const QSet<QString> keys{QStringLiteral("from"),   QStringLiteral("reader"),
                                    QStringLiteral("to"),     QStringLiteral("writer"),
                                    QStringLiteral("highlight-style"), QStringLiteral("pdf-engine")};
    return keys;
}

// Options whose values are files that pandoc reads or runs: allowed only as
// regular files inside the project.
const QSet<QString> &fileKeys()
{
    static const QSet<QString> keys{
        QStringLiteral("template"),           QStringLiteral("reference-doc"),
        QStringLiteral("include-before-body"), QStringLiteral("include-after-body"),
        QStringLiteral("include-in-header"),  QStringLiteral("bibliography"),
        QStringLiteral("csl"),                QStringLiteral("citation-abbreviations"),
        QStringLiteral("abbreviations"),      QStringLiteral("syntax-definition"),
        QStringLiteral("syntax-definitions"), QStringLiteral("epub-cover-image"),
        QStringLiteral("epub-metadata"),      QStringLiteral("epub-fonts"),
        QStringLiteral("css"),                QStringLiteral("metadata-file"),
        QStringLiteral("metadata-files"),     QStringLiteral("filters"),
    };
    return keys;
}

// Variables and metadata whose text goes into the output as raw code.
bool isRawCodeKey(const QString &key)
{
    return key == u"header-includes" || key == u"include-before" || key == u"include-after";
}

// Metadata that pandoc reads as a file name.
bool isFileMetadataKey(const QString &key)
{
    return key == u"bibliography" || key == u"csl" || key == u"citation-abbreviations";
}

// YAML the front-matter reader does not model; pandoc would read it, so a
// file that holds any of it cannot be checked with certainty.
bool hasUncheckableYaml(const QString &text)
{
    static const Regex pattern(
        QStringLiteral(R"((^|[\s\[,:-])[&*!][^\s]|^\s*\?\s|<<\s*:|^\s*%|[:-]\s+[|>][-+0-9]*\s*$|(^|[:\-,\[])\s*\{|^\s*---\s*\S|\t)"),
        Regex::AnchorsMatchLines);
    return pattern.firstMatch(text).has_value();
}

class Checker {
public:
    Checker(QString projectFolder, QString defaultsFolder)
        : m_project(std::move(projectFolder)), m_defaultsFolder(std::move(defaultsFolder))
    {
    }

    Outcome outcome;

    void checkTopLevel(const QList<FrontMatter::Field> &fields)
    {
        for (const FrontMatter::Field &field : fields) {
            const QString &key = field.key;
            if (plainKeys().contains(key)) {
                if (containsBackslash(field.value))
                    refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” holds a backslash").arg(key));
            } else if (namingKeys().contains(key)) {
                checkNames(key, field.value);
            } else if (fileKeys().contains(key)) {
                checkFiles(key, field.value);
            } else if (key == u"variables" || key == u"metadata") {
                checkMap(key, field.value);
            } else if (key == u"resource-path") {
                checkFolders(key, field.value);
            } else {
                refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” writes files, runs a program or is not known to this check").arg(key));
            }
        }
    }

private:
    // Each refusal is one whole sentence naming its key, so a language can
    // put the key where its grammar wants it.
    void refuse(const QString &sentence) { outcome.refused.append(sentence); }

    static bool containsBackslash(const Value &value)
    {
        if (value.isScalar())
            return value.scalarText.contains(u'\\');
        for (const Value &item : value.listItems)
            if (containsBackslash(item))
                return true;
        for (const FrontMatter::Field &field : value.mapFields)
            if (containsBackslash(field.value))
                return true;
        return false;
    }

    void checkNames(const QString &key, const Value &value)
    {
        if (!value.isScalar()) {
            refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” is not a plain name").arg(key));
            return;
        }
        const QString &name = value.scalarText;
        const bool program = key == u"pdf-engine";
        if (name.contains(u'/') || name.contains(u'\\') || name.contains(u"${") || (!program && name.contains(u'.')))
            refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” names a file (%2)").arg(key, name));
    }

    // A path below the defaults file's folder, with its ".." steps taken from
    // that folder's real place (links resolved, so ".." means what it means
    // to pandoc); relative to the project when it stays inside, else as
    // given (and then refused).
    QString climbedFromDefaultsFolder(const QString &path) const
    {
        const QString rest = path.mid(m_defaultsFolder.size() + 1);
        if (!rest.split(u'/').contains(QStringLiteral("..")))
            return path;
        const Result<QString> folder = PathGuard::confine(m_project, m_defaultsFolder, PathGuard::Access::Folder);
        const QString project = QFileInfo(m_project).canonicalFilePath();
        if (!folder || project.isEmpty())
            return path;
        const QString real = QFileInfo(*folder).canonicalFilePath();
        const QString joined = QDir::cleanPath(real + u'/' + rest);
        if (real.isEmpty() || !joined.startsWith(project + u'/'))
            return path;
        return joined.mid(project.size() + 1);
    }

    // The project-relative path a file value of `key` names, or the sentence
    // that refuses it.
    std::optional<QString> insideProject(const QString &key, const QString &entry, QString &why) const
    {
        QString name = entry;
        if (name.startsWith(QLatin1String("${.}/"))) {
            name = m_defaultsFolder.isEmpty() ? name.mid(5) : m_defaultsFolder + u'/' + name.mid(5);
            // "${.}/../Filters/f.lua" from a defaults file in a subfolder (as
            // the project settings write it) climbs from where that folder
            // really is, so it is followed from there.
            if (!m_defaultsFolder.isEmpty())
                name = climbedFromDefaultsFolder(name);
        }
        if (name.contains(u"${") || name.contains(u'\\') || name.startsWith(u'~')) {
            why = QCoreApplication::translate("PandocDefaultsCheck", "“%1” names a file through a variable (%2)").arg(key, entry);
            return std::nullopt;
        }
        const Result<QString> confined = PathGuard::confine(m_project, name, PathGuard::Access::ReadFile);
        if (!confined) {
            why = QCoreApplication::translate("PandocDefaultsCheck", "“%1” names %2, which is not a file inside the project").arg(key, entry);
            return std::nullopt;
        }
        return name;
    }

    void checkFiles(const QString &key, const Value &value)
    {
        const QList<Value> items = value.isList() ? value.listItems : QList<Value>{value};
        for (const Value &item : items) {
            if (!item.isScalar()) {
                // A filter given as a map ("type: lua, path: …") is read by its path.
                const std::optional<Value> path = item.member(QStringLiteral("path"));
                if (!path || !path->isScalar()) {
                    refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” holds an entry this check cannot read").arg(key));
                    continue;
                }
                if (key == u"filters")
                    outcome.filters.append(path->scalarText);
                checkFile(key, path->scalarText);
                continue;
            }
            if (key == u"filters")
                outcome.filters.append(item.scalarText);
            if (key == u"filters" && item.scalarText == u"citeproc")
                continue;
            // A filter shipped with the program ("builtin:…", as the filter
            // order sheet writes it) is the program's own code.
            if (key == u"filters" && BuiltInLuaFilters::url(item.scalarText))
                continue;
            // pandoc-crossref by its bare name is the writer's installed
            // program, found on the PATH, unless a file of that name in the
            // project's folders would be run instead.
            if (key == u"filters" && item.scalarText == u"pandoc-crossref" && !hasLocalFile(item.scalarText))
                continue;
            checkFile(key, item.scalarText);
        }
    }

    bool hasLocalFile(const QString &name) const
    {
        if (m_project.isEmpty())
            return true;
        const QDir project(m_project);
        return QFileInfo::exists(project.filePath(name))
            || (!m_defaultsFolder.isEmpty() && QFileInfo::exists(project.filePath(m_defaultsFolder + u'/' + name)))
            || QFileInfo::exists(project.filePath(QStringLiteral("filters/") + name));
    }

    void checkFile(const QString &key, const QString &entry)
    {
        QString why;
        if (const std::optional<QString> inside = insideProject(key, entry, why))
            outcome.namedFiles.append(*inside);
        else
            refuse(why);
    }

    void checkFolders(const QString &key, const Value &value)
    {
        const QList<Value> items = value.isList() ? value.listItems : QList<Value>{value};
        for (const Value &item : items) {
            const QString entry = item.isScalar() ? item.scalarText : QString();
            if (entry == u".")
                continue;
            if (!item.isScalar() || entry.contains(u"${") || entry.contains(u'\\')
                || !PathGuard::confine(m_project, entry, PathGuard::Access::Folder))
                refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” names %2, which is not a folder inside the project").arg(key, entry));
        }
    }

    void checkMap(const QString &key, const Value &value)
    {
        if (!value.isMap()) {
            refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” is not a map").arg(key));
            return;
        }
        for (const FrontMatter::Field &field : value.mapFields) {
            if (isRawCodeKey(field.key))
                refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” puts raw code into the output").arg(key + u'.' + field.key));
            else if (key == u"metadata" && isFileMetadataKey(field.key))
                checkFiles(key + u'.' + field.key, field.value);
            else if (containsBackslash(field.value))
                refuse(QCoreApplication::translate("PandocDefaultsCheck", "“%1” holds a backslash (raw code)").arg(key + u'.' + field.key));
        }
    }

    QString m_project;
    QString m_defaultsFolder;
};

// The top-level keys as the lines name them, for the completeness check.
QStringList topLevelKeys(const QString &text)
{
    QStringList keys;
    for (const QString &line : text.split(u'\n')) {
        if (line.isEmpty() || line.at(0).isSpace() || line.startsWith(u'#') || line.trimmed().isEmpty())
            continue;
        if (line.trimmed() == u"---" || line.trimmed() == u"...")
            continue;
        const qsizetype colon = line.indexOf(u':');
        keys.append(colon < 0 ? line : FrontMatter::unquote(line.left(colon).trimmed()));
    }
    return keys;
}

} // namespace

Outcome check(const QString &text, const QString &projectFolder, const QString &defaultsFile)
{
    Checker checker(projectFolder, QFileInfo(defaultsFile).path() == u"." ? QString() : QFileInfo(defaultsFile).path());
    if (hasUncheckableYaml(text)) {
        checker.outcome.refused.append(QCoreApplication::translate("PandocDefaultsCheck", "It uses YAML this check cannot read with certainty."));
        return checker.outcome;
    }
    const QList<FrontMatter::Field> fields = FrontMatter::parseYAML(text);
    QStringList parsedKeys;
    for (const FrontMatter::Field &field : fields)
        parsedKeys.append(field.key);
    // Every line that starts a top-level entry must be one the reader saw:
    // a line it stopped at would be read by pandoc and missed here.
    if (parsedKeys != topLevelKeys(text)) {
        checker.outcome.refused.append(QCoreApplication::translate("PandocDefaultsCheck", "It holds lines this check cannot read with certainty."));
        return checker.outcome;
    }
    checker.checkTopLevel(fields);
    return checker.outcome;
}

} // namespace velto::PandocDefaultsCheck
