/*
 * Turns a template description, a JSON object held in a package folder or a lone file, into a
 * ProjectTemplate and puts that template's extra files and research material into a project
 * folder. Reading runs from the package location through parsing to a TemplateFile, whose optional
 * fields then receive defaults when the ProjectTemplate is built; the compile card is inferred at
 * that moment if the description names none. Descriptions are read strictly, so one value of the
 * wrong type rejects the whole template. Writing is additive: whatever already exists in the
 * project stays as it is, and symbolic links in the template's research material are passed over.
 */
#include "VeltoCore/history/ProjectTemplate.h"

#include "VeltoCore/foundation/Unicode.h"

#include "VeltoCore/foundation/AtomicFile.h"
#include "VeltoCore/foundation/JsonRead.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/foundation/PathGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace velto {

namespace {

using JsonRead::Outcome;

// Each text is marked where it is written (QT_TRANSLATE_NOOP), so lupdate
// finds it in this context.
QString templateTr(const char *text)
{
    // The context given here has to equal the one in the QT_TRANSLATE_NOOP marks, because Qt looks
    // a translation up by context and source text together; with another context the English text
    // would be shown.
    return QCoreApplication::translate("ProjectTemplate", text);
}

// Names only the top-level key. A fault deep inside the node tree is therefore reported as
// “nodes”, since TemplateNode::fromJson hands back nothing that says where it failed.
Failure wrongType(const char *key)
{
    return Failure{templateTr(QT_TRANSLATE_NOOP("ProjectTemplate", "The template description has a value of the wrong type for “%1”.")).arg(QLatin1String(key))};
}

bool isSpaceOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Strips just spaces and tabs, unlike QString::trimmed(), so other white space at the ends of a
// metadata line is kept. Text made of blanks alone ends with start equal to end and gives an empty
// string.
QString trimSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpaceOrTab(text.at(start)))
        ++start;
    while (end > start && isSpaceOrTab(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Depth-first search that stops at the first hit. The extension is given without a dot and
// compared without regard to case, so “TYP” matches “typ”. Folders are tested by their own
// fileExtension as well as through their children.
bool anyNodeWithExtension(const QList<TemplateNode> &nodes, const QString &extension)
{
    for (const TemplateNode &node : nodes) {
        if (node.fileExtension.compare(extension, Qt::CaseInsensitive) == 0 ||
            anyNodeWithExtension(node.children, extension))
            return true;
    }
    return false;
}

QStringList metadataLines(const QString &yaml)
{
    QString text = yaml;
    // CRLF has to be folded before the lone CR: the other way round, “a\r\nb” would become
    // “a\n\nb” and gain an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The Unicode line separator, paragraph separator and next-line character count as line ends
    // too, so a key that follows one of them is still found at the start of a line.
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    text.replace(QChar(0x2029), QLatin1Char('\n'));
    text.replace(QChar(0x85), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

} // namespace

// MARK: JSON forms

QJsonObject TemplateNode::toJson() const
{
    // Children are serialised by the same method, so the whole subtree is nested in this object.
    // Each key is written even when it holds its default value, unlike the optional keys of
    // TemplateFile.
    QJsonArray childArray;
    for (const TemplateNode &child : children)
        childArray.append(child.toJson());
    return QJsonObject{
        {QStringLiteral("title"), title},
        {QStringLiteral("isFolder"), isFolder},
        {QStringLiteral("content"), content},
        {QStringLiteral("synopsis"), synopsis},
        {QStringLiteral("includeInCompile"), includeInCompile},
        {QStringLiteral("fileExtension"), fileExtension},
        {QStringLiteral("sectionPrefix"), sectionPrefix},
        {QStringLiteral("sectionSuffix"), sectionSuffix},
        {QStringLiteral("sectionType"), sectionType},
        {QStringLiteral("unnumberedHeading"), unnumberedHeading},
        {QStringLiteral("notes"), notes},
        {QStringLiteral("children"), childArray},
    };
}

// Reads one node and, by recursion, its subtree. A missing key is accepted, while a wrong type at
// any depth gives nothing for the whole tree, so callers don't receive a node with some children
// silently dropped.
std::optional<TemplateNode> TemplateNode::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    TemplateNode node;
    // All the scalar keys are read first and judged together afterwards. A node that fails is
    // discarded whole, so values already stored in it do no harm.
    const Outcome outcomes[] = {
        JsonRead::string(object, QLatin1StringView("title"), node.title),
        JsonRead::boolean(object, QLatin1StringView("isFolder"), node.isFolder),
        JsonRead::string(object, QLatin1StringView("content"), node.content),
        JsonRead::string(object, QLatin1StringView("synopsis"), node.synopsis),
        JsonRead::boolean(object, QLatin1StringView("includeInCompile"), node.includeInCompile),
        JsonRead::string(object, QLatin1StringView("fileExtension"), node.fileExtension),
        JsonRead::string(object, QLatin1StringView("sectionPrefix"), node.sectionPrefix),
        JsonRead::string(object, QLatin1StringView("sectionSuffix"), node.sectionSuffix),
        JsonRead::string(object, QLatin1StringView("sectionType"), node.sectionType),
        JsonRead::boolean(object, QLatin1StringView("unnumberedHeading"), node.unnumberedHeading),
        JsonRead::string(object, QLatin1StringView("notes"), node.notes),
    };
    for (Outcome outcome : outcomes) {
        if (outcome == Outcome::WrongType)
            return std::nullopt;
    }
    QJsonArray children;
    if (JsonRead::array(object, QLatin1StringView("children"), children) == Outcome::WrongType)
        return std::nullopt;
    for (const QJsonValue &child : children) {
        auto parsed = fromJson(child);
        if (!parsed)
            return std::nullopt;
        node.children.append(std::move(*parsed));
    }
    return node;
}

QJsonObject TemplateFile::toJson() const
{
    QJsonArray nodeArray;
    for (const TemplateNode &node : nodes)
        nodeArray.append(node.toJson());
    QJsonObject object{
        {QStringLiteral("formatVersion"), formatVersion},
        {QStringLiteral("name"), name},
        {QStringLiteral("summary"), summary},
        {QStringLiteral("metadataYAML"), metadataYAML},
        {QStringLiteral("nodes"), nodeArray},
    };
    // Optional keys are written only when set, which keeps “not given” apart from “given but
    // empty”: a set but empty filter list is written as [], an unset one leaves no key. The
    // constructor that applies defaults depends on this difference.
    if (category)
        object.insert(QStringLiteral("category"), *category);
    if (systemImage)
        object.insert(QStringLiteral("systemImage"), *systemImage);
    if (luaFilters)
        object.insert(QStringLiteral("luaFilters"), QJsonArray::fromStringList(*luaFilters));
    if (projectFiles) {
        QJsonArray files;
        for (const TemplateProjectFile &file : *projectFiles)
            files.append(QJsonObject{{QStringLiteral("path"), file.path}, {QStringLiteral("content"), file.content}});
        object.insert(QStringLiteral("projectFiles"), files);
    }
    if (compileDefaults)
        object.insert(QStringLiteral("compileDefaults"), *compileDefaults);
    if (defaultCompileCardID)
        object.insert(QStringLiteral("defaultCompileCardID"), *defaultCompileCardID);
    if (hidden)
        object.insert(QStringLiteral("hidden"), *hidden);
    return object;
}

QByteArray TemplateFile::encoded() const
{
    // If the writer can't produce the JSON, the result is an empty byte array, so a caller that
    // stores it should check for emptiness first.
    return JsonWriter::write(toJson(), JsonWriter::Style::Pretty).value_or(QByteArray());
}

// Checks the keys one after another and returns at the first wrong type, so the message names one
// key even when several are at fault. Missing keys are no error at this level.
Result<TemplateFile> TemplateFile::fromJson(const QJsonObject &object)
{
    TemplateFile file;
    if (JsonRead::integer(object, QLatin1StringView("formatVersion"), file.formatVersion) == Outcome::WrongType)
        return wrongType("formatVersion");
    if (JsonRead::string(object, QLatin1StringView("name"), file.name) == Outcome::WrongType)
        return wrongType("name");
    if (JsonRead::string(object, QLatin1StringView("summary"), file.summary) == Outcome::WrongType)
        return wrongType("summary");
    if (JsonRead::string(object, QLatin1StringView("metadataYAML"), file.metadataYAML) == Outcome::WrongType)
        return wrongType("metadataYAML");
    QJsonArray nodes;
    if (JsonRead::array(object, QLatin1StringView("nodes"), nodes) == Outcome::WrongType)
        return wrongType("nodes");
    for (const QJsonValue &value : nodes) {
        auto node = TemplateNode::fromJson(value);
        if (!node)
            return wrongType("nodes");
        file.nodes.append(std::move(*node));
    }
    // Sets the target only when the key is present with the right type, and returns false for a
    // wrong type alone. A missing key thus returns true and leaves the optional empty.
    auto optionalString = [&](const char *key, std::optional<QString> &out) {
        QString value;
        const Outcome outcome = JsonRead::string(object, QLatin1StringView(key), value);
        if (outcome == Outcome::Ok)
            out = value;
        return outcome != Outcome::WrongType;
    };
    if (!optionalString("category", file.category))
        return wrongType("category");
    if (!optionalString("systemImage", file.systemImage))
        return wrongType("systemImage");
    if (!optionalString("compileDefaults", file.compileDefaults))
        return wrongType("compileDefaults");
    if (!optionalString("defaultCompileCardID", file.defaultCompileCardID))
        return wrongType("defaultCompileCardID");
    QStringList filters;
    // An empty array counts as present: “luaFilters”: [] sets the optional to an empty list, while
    // a missing key leaves it unset.
    switch (JsonRead::stringList(object, QLatin1StringView("luaFilters"), filters)) {
    case Outcome::Ok:
        file.luaFilters = filters;
        break;
    case Outcome::WrongType:
        return wrongType("luaFilters");
    case Outcome::Absent:
        break;
    }
    QJsonArray files;
    switch (JsonRead::array(object, QLatin1StringView("projectFiles"), files)) {
    case Outcome::Ok: {
        QList<TemplateProjectFile> list;
        for (const QJsonValue &value : files) {
            if (!value.isObject())
                return wrongType("projectFiles");
            TemplateProjectFile projectFile;
            // Here a missing key is an error as well, in contrast to the rest of the description:
            // a file without a path has no destination, and absent content is not taken to mean an
            // empty file.
            if (JsonRead::string(value.toObject(), QLatin1StringView("path"), projectFile.path) != Outcome::Ok ||
                JsonRead::string(value.toObject(), QLatin1StringView("content"), projectFile.content) != Outcome::Ok)
                return Failure{templateTr(QT_TRANSLATE_NOOP("ProjectTemplate", "A project file of the template lacks its path or content."))};
            list.append(projectFile);
        }
        // Assigned only after every entry has passed.
        file.projectFiles = list;
        break;
    }
    case Outcome::WrongType:
        return wrongType("projectFiles");
    case Outcome::Absent:
        break;
    }
    bool hidden = false;
    switch (JsonRead::boolean(object, QLatin1StringView("hidden"), hidden)) {
    case Outcome::Ok:
        file.hidden = hidden;
        break;
    case Outcome::WrongType:
        return wrongType("hidden");
    case Outcome::Absent:
        break;
    }
    return file;
}

// Malformed JSON is reported with Qt's own parser message. Valid JSON whose top level is an array
// gets a message of its own, because fromJson needs an object to look keys up in.
Result<TemplateFile> TemplateFile::decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Failure{error.errorString()};
    if (!document.isObject())
        return Failure{templateTr(QT_TRANSLATE_NOOP("ProjectTemplate", "The template description is not a JSON object."))};
    return fromJson(document.object());
}

// MARK: Templates

ProjectTemplate::ProjectTemplate(QString name_, QString category_, QString summary_, QString systemImage_,
                                 QString metadataYAML_, QList<TemplateNode> nodes_,
                                 QList<TemplateProjectFile> projectFiles_, std::optional<QString> compileDefaults_,
                                 std::optional<QString> defaultCompileCardID_, QStringList luaFilters_,
                                 std::optional<QString> fileURL_, std::optional<QString> bundledPackageURL_)
    : id(fileURL_ ? *fileURL_ : name_), name(std::move(name_)), category(std::move(category_)),
      summary(std::move(summary_)), systemImage(std::move(systemImage_)), metadataYAML(std::move(metadataYAML_)),
      nodes(std::move(nodes_)), projectFiles(std::move(projectFiles_)), compileDefaults(std::move(compileDefaults_)),
      luaFilters(std::move(luaFilters_)), fileURL(std::move(fileURL_)), bundledPackageURL(std::move(bundledPackageURL_))
{
    // Reads the members name, metadataYAML and nodes, since the parameters they came from have
    // been moved from by now. For the same reason id, the first member and so the first
    // initialised, copies from fileURL_ or name_ before either is moved. A card given explicitly
    // wins over the inferred one.
    defaultCompileCardID = defaultCompileCardID_ ? defaultCompileCardID_ : inferredCompileCard(name, metadataYAML, nodes);
}

// Fills in what the description left out and delegates to the full constructor. An empty summary
// is replaced like a missing one, but a category or image that is present and empty is kept. When
// “at” is set it becomes both fileURL and id, so two user templates of the same name at different
// locations keep different ids.
ProjectTemplate::ProjectTemplate(const TemplateFile &file, const std::optional<QString> &at,
                                 const std::optional<QString> &bundled)
    : ProjectTemplate(file.name, file.category.value_or(QStringLiteral("My Templates")),
                      file.summary.isEmpty() ? QStringLiteral("Imported template.") : file.summary,
                      file.systemImage.value_or(QStringLiteral("star.square")), file.metadataYAML, file.nodes,
                      file.projectFiles.value_or(QList<TemplateProjectFile>()), file.compileDefaults,
                      file.defaultCompileCardID, file.luaFilters.value_or(QStringList()), at, bundled)
{
}

// A user template's own package is preferred over the bundled one, without falling back: if
// fileURL is set but has no “Research” folder, the bundled package isn't tried. A “Research” that
// is a link counts as absent.
std::optional<QString> ProjectTemplate::assetsURL() const
{
    const std::optional<QString> package = fileURL ? fileURL : bundledPackageURL;
    if (!package)
        return std::nullopt;
    const QString research = QDir(*package).filePath(QStringLiteral("Research"));
    const QFileInfo info(research);
    if (!info.isDir() || info.isSymLink())
        return std::nullopt;
    return research;
}

// Matches by substring after lowering the case and stripping quotes and white space, so “ "DOCX" ”
// gives quartoWord and “revealjs” gives quartoSlides. The order of the tests decides when a text
// holds several names: “html+pdf” gives quartoPDF. Nothing is returned for a format without a card
// here, such as “gfm”.
std::optional<QString> ProjectTemplate::cardForQuartoFormat(const QString &format)
{
    QString text = format.toLower();
    auto trimmable = [](QChar c) { return c.isSpace() || c == QLatin1Char('\'') || c == QLatin1Char('"'); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && trimmable(text.at(start)))
        ++start;
    while (end > start && trimmable(text.at(end - 1)))
        --end;
    text = text.mid(start, end - start);
    if (text.contains(QLatin1String("pdf")))
        return QStringLiteral("quartoPDF");
    if (text.contains(QLatin1String("docx")) || text.contains(QLatin1String("word")))
        return QStringLiteral("quartoWord");
    if (text.contains(QLatin1String("html")))
        return QStringLiteral("quartoHTML");
    if (text.contains(QLatin1String("reveal")) || text.contains(QLatin1String("slide")))
        return QStringLiteral("quartoSlides");
    if (text.contains(QLatin1String("epub")))
        return QStringLiteral("quartoEPUB");
    return std::nullopt;
}

// Tries the clues from strongest to weakest and returns at the first that settles the card: a
// “typst-template:” line, a name containing “typst” backed by a “typ” node, “quarto-to:”,
// “format:”, and last a name containing “quarto”.
std::optional<QString> ProjectTemplate::inferredCompileCard(const QString &name, const QString &metadataYAML,
                                                            const QList<TemplateNode> &nodes)
{
    // Two parallel lists, where the same index means the same line: “trimmed” serves to recognise
    // keys, “kept” retains the indentation that shows where the block under “format:” ends. Blank
    // lines and comments are left out of both, so they don't end that block.
    QStringList kept;
    QStringList trimmed;
    for (const QString &line : metadataLines(metadataYAML)) {
        const QString t = trimSpacesAndTabs(line);
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        kept.append(line);
        trimmed.append(t);
    }
    for (const QString &t : trimmed) {
        if (t.startsWith(QLatin1String("typst-template:")))
            return QStringLiteral("typstPDF");
    }
    const QString lowerName = name.toLower();
    // The name alone isn't enough: a template called “Typst notes” with only “md” nodes goes on to
    // the tests below.
    if (lowerName.contains(QLatin1String("typst")) && anyNodeWithExtension(nodes, QStringLiteral("typ")))
        return QStringLiteral("typstPDF");

    std::optional<QString> quartoTarget;
    qsizetype formatIndex = -1;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        // The first occurrence of each key wins. The 10 is the length of “quarto-to:”, so
        // “quarto-to: html” leaves “ html”, whose leading space cardForQuartoFormat strips.
        if (!quartoTarget && trimmed[i].startsWith(QLatin1String("quarto-to:")))
            quartoTarget = trimmed[i].mid(10).toLower();
        if (formatIndex < 0 && trimmed[i].startsWith(QLatin1String("format:")))
            formatIndex = i;
    }
    // A target that matches no card doesn't end the search: “format:” may still decide, and if it
    // is missing too, the target's mere presence leads to quartoPDF at the end.
    if (quartoTarget) {
        if (auto card = cardForQuartoFormat(*quartoTarget))
            return card;
    }
    if (formatIndex >= 0) {
        // Handles the one-line form: “format: html” leaves “html” after the 7 characters of
        // “format:” and gives quartoHTML.
        const QString rest = trimmed[formatIndex].mid(7).trimmed();
        if (!rest.isEmpty()) {
            if (auto card = cardForQuartoFormat(rest))
                return card;
        }
        // Handles the block form, in which the formats are indented keys. With “format:” followed
        // by “  docx:” and “    toc: true”, the first indented line yields “docx” and so
        // quartoWord. The first line without indentation belongs to another key and ends the
        // search.
        for (qsizetype i = formatIndex + 1; i < kept.size(); ++i) {
            const QString &line = kept[i];
            if (line.isEmpty() || !isSpaceOrTab(line.at(0)))
                break;
            const QString t = trimSpacesAndTabs(line);
            const qsizetype colon = t.indexOf(QLatin1Char(':'));
            if (colon >= 0) {
                if (auto card = cardForQuartoFormat(t.left(colon)))
                    return card;
            }
        }
        // A “format:” key marks the template as Quarto even if its format isn't recognised, so
        // “format: gfm” ends here with the PDF card.
        return QStringLiteral("quartoPDF");
    }
    if (quartoTarget || lowerName.contains(QLatin1String("quarto")))
        return QStringLiteral("quartoPDF");
    return std::nullopt;
}

// Files written before a failure stay in place, and a repeated call passes over them because they
// exist by then. Entries that are skipped don't show in the returned status.
Status ProjectTemplate::writeProjectFiles(const QString &projectFolder) const
{
    for (const TemplateProjectFile &file : projectFiles) {
        QString relative = file.path;
        // QDir::filePath returns an absolute path unchanged, so “/notes/a.md” would ignore
        // projectFolder; without its leading slash it becomes “notes/a.md” inside the project.
        while (relative.startsWith(QLatin1Char('/')))
            relative.remove(0, 1);
        // Compares whole path segments, so “a/../b.md” is skipped while a file named “draft..md”
        // is still written.
        if (relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            continue;
        const QString target = QDir(projectFolder).filePath(relative);
        const QFileInfo existing(target);
        // exists() follows links and is false for a link whose target is missing; the second test
        // makes such a link count as occupied too.
        if (existing.exists() || existing.isSymLink())
            continue;
        // The template may come from anywhere: never let a path or a link in
        // the project steer a write outside it.
        const auto confined = PathGuard::confine(projectFolder, relative, PathGuard::Access::WriteFile);
        if (!confined.ok())
            continue;
        // Parent folders are created on demand from the confined path, so a template can list
        // “a/b/c.md” without listing its folders.
        const QString folder = QFileInfo(*confined).path();
        if (!QDir().mkpath(folder))
            return Failure{templateTr(QT_TRANSLATE_NOOP("ProjectTemplate", "The folder %1 could not be created.")).arg(Unicode::quotedName(QDir::toNativeSeparators(folder)))};
        const Status written = AtomicFile::write(*confined, file.content.toUtf8());
        if (!written.ok())
            return written;
    }
    return Status::success();
}

// Gathers the entries worth copying, creates the project's “Research” folder, copies what isn't
// there yet and removes the folder again if nothing of substance ended up in it. Results of single
// copies are dropped, so a caller can't learn from here that a file is missing.
void ProjectTemplate::copyAssets(const QString &projectFolder) const
{
    const auto research = assetsURL();
    if (!research)
        return;
    const QDir source(*research);
    if (!source.exists())
        return;
    QStringList entries;
    // Hidden and System make the listing complete, including dot files and special files;
    // NoDotAndDotDot keeps the folder itself and its parent out of the copy.
    for (const QString &name : source.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QFileInfo info(source.filePath(name));
        if (name == QLatin1String(".DS_Store") || info.isSymLink() || !info.exists())
            continue;
        entries.append(name);
    }
    // Collecting first means that a source holding only links or .DS_Store leaves no empty
    // “Research” folder in the project.
    if (entries.isEmpty())
        return;
    const QString targetFolder = QDir(projectFolder).filePath(QStringLiteral("Research"));
    QDir().mkpath(targetFolder);
    const auto confined = PathGuard::confine(projectFolder, QStringLiteral("Research"), PathGuard::Access::Folder);
    if (!confined.ok())
        return;
    for (const QString &name : entries) {
        const QString target = QDir(targetFolder).filePath(name);
        // An existing entry is skipped as a whole. If the project already has a folder of this
        // name, its contents aren't merged with the template's.
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink())
            continue;
        TemplatePackage::copyTree(source.filePath(name), target);
    }
    // Looks at what is really in the folder instead of counting copies, since copyTree also
    // reports success for special files it passed over.
    const QStringList left = QDir(targetFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Starts as true so that an empty folder counts as junk and is removed; a single entry with
    // any other name turns it false for good.
    bool onlyJunk = true;
    for (const QString &name : left)
        onlyJunk = onlyJunk && (name == QLatin1String(".DS_Store") || name == QLatin1String(".localized"));
    if (onlyJunk && !QFileInfo(targetFolder).isSymLink())
        QDir(targetFolder).removeRecursively();
}

// Decides by the extension first, then by the ancestors at any depth. A document without a file
// name can therefore still qualify through its folder.
bool ProjectTemplate::isLuaFilterDocument(const std::optional<QString> &fileName,
                                          const QList<std::pair<bool, QString>> &ancestors)
{
    if (fileName) {
        // Only the part after the last dot counts, in any case: “count.LUA” qualifies,
        // “count.lua.txt” and a bare “lua” don't.
        const qsizetype dot = fileName->lastIndexOf(QLatin1Char('.'));
        if (dot >= 0 && fileName->mid(dot + 1).toLower() == QLatin1String("lua"))
            return true;
    }
    for (const auto &[isFolder, title] : ancestors) {
        // The flag matters because a document may carry the same title as the folder; only a
        // folder passes the role on to what lies beneath it. The title must match exactly,
        // including case.
        if (isFolder && title == luaFiltersFolderTitle)
            return true;
    }
    return false;
}

// MARK: Packages

namespace TemplatePackage {

QString descriptionPath(const QString &location)
{
    return QFileInfo(location).isDir() ? QDir(location).filePath(QStringLiteral("template.json")) : location;
}

Result<TemplateFile> read(const QString &location)
{
    const QString path = descriptionPath(location);
    const QFileInfo info(path);
    // Covers a package folder without a “template.json” as well as a location that doesn't exist,
    // as descriptionPath returns the latter unchanged.
    if (!info.isFile())
        return Failure{templateTr(QT_TRANSLATE_NOOP("ProjectTemplate", "The template description could not be read."))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{file.errorString()};
    return TemplateFile::decode(file.readAll());
}

// Works depth-first, creating each folder before its contents. A false result doesn't mean that
// nothing was copied: whatever succeeded stays in the target.
bool copyTree(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    // Links and special files are passed over, not copied: skipping them is
    // no failure of the copy.
    if (info.isSymLink())
        return true;
    if (info.isDir()) {
        if (!QDir().mkpath(target))
            return false;
        bool ok = true;
        const QDir dir(source);
        // The recursive call stands before “&& ok” on purpose: the other way round, the first
        // failure would short-circuit the remaining calls and leave the later siblings uncopied.
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            ok = copyTree(dir.filePath(name), QDir(target).filePath(name)) && ok;
        return ok;
    }
    if (!info.isFile())
        return true;
    if (!AtomicFile::copyNew(source, target))
        return false;
    // Files copied out of the resources arrive read-only.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace TemplatePackage

} // namespace velto
