/*
 * Decides what a compile may use of a project's tool settings. A record in the preferences, keyed
 * by the project's canonical path, holds the decision and a digest of the settings and their
 * files; when the digest no longer matches, the project is undecided again. ensureDecision may ask
 * and store, while approvedSettings asks nothing and works from the stored record, so a run that
 * may prompt calls ensureDecision first. Even under trust, extra pandoc arguments go through
 * splitArguments, which drops those that reach files or code, unless a second hash in the record
 * shows that the writer typed them.
 */
#include "app/model/compile/trust/ProjectToolTrust.h"

#include "app/model/compile/trust/ProjectToolFiles.h"
#include "app/model/core/Preferences.h"

#include "VeltoCore/history/ContentHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace velto {

namespace {

// Long options that read or write files anywhere, or run programs. pandoc
// also accepts any unambiguous prefix of a long option.
const QStringList &fileReachingLongOptions()
{
    // Names stand without the leading dashes, because reachesFiles and candidates compare them
    // with the bare name typed by the user.
    static const QStringList options = {
        QStringLiteral("output"),           QStringLiteral("filter"),
        QStringLiteral("lua-filter"),       QStringLiteral("defaults"),
        QStringLiteral("data-dir"),         QStringLiteral("extract-media"),
        QStringLiteral("include-in-header"), QStringLiteral("include-before-body"),
        QStringLiteral("include-after-body"), QStringLiteral("template"),
        QStringLiteral("resource-path"),    QStringLiteral("log"),
        QStringLiteral("pdf-engine"),       QStringLiteral("pdf-engine-opt"),
        QStringLiteral("metadata-file"),    QStringLiteral("syntax-definition"),
        QStringLiteral("reference-doc"),    QStringLiteral("css"),
        QStringLiteral("epub-cover-image"), QStringLiteral("epub-metadata"),
        QStringLiteral("epub-embed-font"),  QStringLiteral("abbreviations"),
        QStringLiteral("bibliography"),     QStringLiteral("csl"),
        QStringLiteral("citation-abbreviations"), QStringLiteral("highlight-style"),
        QStringLiteral("request-header"),   QStringLiteral("print-default-data-file"),
        QStringLiteral("print-default-template"), QStringLiteral("print-highlight-style"),
    };
    return options;
}

// Long options that name a format, which may instead be a Lua reader or
// writer: a file of code.
const QStringList &formatLongOptions()
{
    // These are not refused by name: "--to=html" is kept, and longOptionRefused turns one down
    // only when its value looks like a file.
    static const QStringList options = {QStringLiteral("from"), QStringLiteral("read"), QStringLiteral("to"),
                                        QStringLiteral("write")};
    return options;
}

// Long options that take a value, given after "=" or as the next argument.
const QStringList &valueLongOptions()
{
    // Built from the two lists above, so an option added to either is also known to take a value.
    // Otherwise its separate value would be judged alone, as an input file.
    static const QStringList options = fileReachingLongOptions() + formatLongOptions() + QStringList{
        QStringLiteral("metadata"),        QStringLiteral("variable"),
        QStringLiteral("wrap"),            QStringLiteral("toc-depth"),
        QStringLiteral("dpi"),             QStringLiteral("eol"),
        QStringLiteral("columns"),         QStringLiteral("tab-stop"),
        QStringLiteral("indented-code-classes"), QStringLiteral("default-image-extension"),
        QStringLiteral("shift-heading-level-by"), QStringLiteral("base-header-level"),
        QStringLiteral("track-changes"),   QStringLiteral("number-offset"),
        QStringLiteral("slide-level"),     QStringLiteral("email-obfuscation"),
        QStringLiteral("id-prefix"),       QStringLiteral("title-prefix"),
        QStringLiteral("epub-subdirectory"), QStringLiteral("epub-chapter-level"),
        QStringLiteral("ipynb-output"),    QStringLiteral("reference-location"),
        QStringLiteral("markdown-headings"), QStringLiteral("top-level-division"),
        QStringLiteral("split-level"),     QStringLiteral("chunk-template"),
    };
    return options;
}

// Long options that take no value, or one only after "=".
const QStringList &flagLongOptions()
{
    // A name in this list leaves the next argument alone. The list also makes a prefix ambiguous
    // in takesNextArgument when it fits both a flag and an option with a value.
    static const QStringList options = {
        QStringLiteral("standalone"),       QStringLiteral("toc"),
        QStringLiteral("table-of-contents"), QStringLiteral("number-sections"),
        QStringLiteral("no-highlight"),     QStringLiteral("self-contained"),
        QStringLiteral("embed-resources"),  QStringLiteral("html-q-tags"),
        QStringLiteral("ascii"),            QStringLiteral("reference-links"),
        QStringLiteral("listings"),         QStringLiteral("incremental"),
        QStringLiteral("section-divs"),     QStringLiteral("citeproc"),
        QStringLiteral("natbib"),           QStringLiteral("biblatex"),
        QStringLiteral("mathml"),           QStringLiteral("gladtex"),
        QStringLiteral("webtex"),           QStringLiteral("mathjax"),
        QStringLiteral("katex"),            QStringLiteral("trace"),
        QStringLiteral("dump-args"),        QStringLiteral("ignore-args"),
        QStringLiteral("verbose"),          QStringLiteral("quiet"),
        QStringLiteral("fail-if-warnings"), QStringLiteral("sandbox"),
        QStringLiteral("file-scope"),       QStringLiteral("preserve-tabs"),
        QStringLiteral("strip-empty-paragraphs"), QStringLiteral("strip-comments"),
        QStringLiteral("no-check-certificate"), QStringLiteral("atx-headers"),
        QStringLiteral("link-images"),      QStringLiteral("chapters"),
        QStringLiteral("list-input-formats"), QStringLiteral("list-output-formats"),
        QStringLiteral("list-extensions"),  QStringLiteral("list-highlight-languages"),
        QStringLiteral("list-highlight-styles"), QStringLiteral("version"),
        QStringLiteral("help"),             QStringLiteral("bash-completion"),
    };
    return options;
}

// The known long options that `name` (as typed, maybe a prefix) may stand for.
QStringList candidates(const QStringList &known, const QString &name)
{
    // "epub-c" finds both epub-cover-image and epub-chapter-level. An empty name matches the whole
    // list.
    QStringList found;
    for (const QString &option : known) {
        if (option.startsWith(name))
            found.append(option);
    }
    return found;
}

// Short forms of options that read or write files or run code:
// -o -F -L -d -H -B -A -c, and -D, which prints a template (a file).
bool isFileReachingShort(QChar c) { return QStringLiteral("oFLdHBAcD").contains(c); }
// Short options that take a value (attached or as the next argument).
bool takesValue(QChar c) { return QStringLiteral("frtwodDVMFLHBAcT").contains(c); }
// Short options that name a format (or a Lua reader or writer).
bool isFormatShort(QChar c) { return QStringLiteral("frtw").contains(c); }

// A format name is a word with extensions ("markdown+smart-raw_html"); a
// path or a ".lua" name is a file of code.
bool namesFile(const QString &format)
{
    // "markdown+smart" has none of these characters and passes as a format; "./reader.lua" has a
    // dot and a slash and counts as a file.
    return format.contains(u'.') || format.contains(u'/') || format.contains(u'\\') || format.contains(u'~');
}

// Metadata or a variable that pandoc reads as a file name, or whose text
// goes into the output as raw code ("header-includes", or any value holding
// a backslash, which LaTeX runs).
bool assignmentReachesFiles(const QString &value)
{
    // The key ends at the first ":" or "=", whichever comes earlier: in "title:a=b" they stand at
    // 5 and 7, so the key is "title". With neither, the result is -1 and the whole text is the
    // key.
    const qsizetype end = [&] {
        const qsizetype colon = value.indexOf(u':');
        const qsizetype equals = value.indexOf(u'=');
        if (colon < 0)
            return equals;
        if (equals < 0)
            return colon;
        return std::min(colon, equals);
    }();
    const QString key = (end < 0 ? value : value.left(end)).trimmed().toLower();
    // The backslash is looked for in the whole text, so a value with LaTeX code is caught under
    // any key.
    return key == u"bibliography" || key == u"csl" || key == u"citation-abbreviations" || key == u"header-includes"
        || key == u"include-before" || key == u"include-after" || value.contains(u'\\');
}

// Both lists keep the order of the command line, and an option stands in the same list as its
// separate value.
struct Split {
    QStringList kept;
    QStringList refused;
};

// Whether the long option `name` takes the next argument as its value, as
// pandoc reads it: an exact name first, else the one option it is a prefix
// of. An unknown or ambiguous name takes nothing (pandoc refuses it).
bool takesNextArgument(const QString &name)
{
    // The exact test has to come first: "metadata" is also a prefix of "metadata-file", so the
    // prefix search below would find two options and answer false.
    if (valueLongOptions().contains(name))
        return true;
    if (flagLongOptions().contains(name))
        return false;
    // "toc-d" fits only toc-depth and takes the next argument; "wr" fits both wrap and write and
    // takes nothing.
    const QStringList values = candidates(valueLongOptions(), name);
    return values.size() == 1 && candidates(flagLongOptions(), name).isEmpty();
}

// Whether a long option with its value reaches files or code.
bool longOptionRefused(const QString &name, const QString &value)
{
    // The test goes by prefix, so an ambiguous name is refused as soon as one option it may stand
    // for reaches files: "--re" could be resource-path.
    if (ProjectToolTrust::reachesFiles(QStringLiteral("--") + name))
        return true;
    if (!candidates(formatLongOptions(), name).isEmpty() && namesFile(value))
        return true;
    // The typed name is the prefix here, so a shortened "--var" has its value checked like
    // "--variable".
    const bool assignment = QStringLiteral("metadata").startsWith(name) || QStringLiteral("variable").startsWith(name);
    return assignment && assignmentReachesFiles(value);
}

// Walks the list once, moving an option together with its value. From --toc -o x.html --wrap none
// it keeps --toc --wrap none and refuses -o x.html.
Split splitArguments(const QStringList &arguments)
{
    Split split;
    bool positionalOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool hasNext = i + 1 < arguments.size();
        // An input file names a file: the program gives pandoc its own input.
        if (positionalOnly || !argument.startsWith(u'-') || argument == u"-") {
            split.refused.append(argument);
            continue;
        }
        if (argument == u"--") {
            split.refused.append(argument);
            // From here on even an argument with a dash is an input file, so "-s" after "--" is
            // refused too.
            positionalOnly = true;
            continue;
        }
        if (argument.startsWith(QLatin1String("--"))) {
            const qsizetype equals = argument.indexOf(u'=');
            // In "--to=html" the "=" is at 4, so two characters from position 2 give "to" and the
            // rest gives "html". Without "=", -1 takes everything after the dashes.
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            // A value after "=" rules out a separate one, and the last argument has no next one to
            // take.
            const bool separate = equals < 0 && hasNext && takesNextArgument(name);
            const QString value = equals >= 0 ? argument.mid(equals + 1) : (separate ? arguments.at(i + 1) : QString());
            // One target serves the option and its value. If only the option were dropped, its
            // value would stay behind and pandoc would read it as an input file.
            QStringList &target = longOptionRefused(name, value) ? split.refused : split.kept;
            target.append(argument);
            // Stepping i past the value keeps the loop from judging it again as an argument of its
            // own.
            if (separate)
                target.append(arguments.at(++i));
            continue;
        }
        bool refused = false;
        bool consumesNext = false;
        // Short options may be joined. In "-so" followed by "out", s takes no value and is passed
        // over, then o takes "out", and both arguments are refused. A group in which no letter
        // takes a value is kept.
        for (qsizetype k = 1; k < argument.size(); ++k) {
            const QChar c = argument.at(k);
            // Letters that takesValue does not know are skipped before the file test, so a letter
            // added to isFileReachingShort has to be in takesValue as well.
            if (!takesValue(c))
                continue;
            // The first letter that takes a value ends the group, and what follows it is that
            // value: "-Vlang=de" gives V the value "lang=de".
            const bool attached = k + 1 < argument.size();
            consumesNext = !attached && hasNext;
            const QString value = attached ? argument.mid(k + 1) : (hasNext ? arguments.at(i + 1) : QString());
            refused = isFileReachingShort(c) || (isFormatShort(c) && namesFile(value))
                || ((c == u'M' || c == u'V') && assignmentReachesFiles(value));
            break;
        }
        QStringList &target = refused ? split.refused : split.kept;
        target.append(argument);
        if (consumesNext)
            target.append(arguments.at(++i));
    }
    return split;
}

// Why each defaults file of the settings is left out, entry by entry.
QStringList refusedDefaultsOf(const ProjectToolSettings &settings, const QString &projectFolder)
{
    QStringList refused;
    for (const QString &entry : {settings.compileDefaults, settings.previewDefaults}) {
        if (entry.isEmpty())
            continue;
        for (const QString &reason : ProjectToolFiles::checkDefaults(entry, projectFolder).refused)
            refused.append(entry + QStringLiteral(": ") + reason);
    }
    return refused;
}

// decision() reads these same two words back, so they have to change together. store() is called
// only with trusted or refused, never with undecided.
QString decisionText(TrustDecision decision)
{
    return decision == TrustDecision::trusted ? QStringLiteral("trusted") : QStringLiteral("refused");
}

} // namespace

// The preferences are held by reference and have to outlive this object. The prompt may be empty;
// ensureDecision then returns undecided without asking.
ProjectToolTrust::ProjectToolTrust(Preferences &preferences, PromptProvider prompt, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_prompt(std::move(prompt))
{
}

QString ProjectToolTrust::canonicalProjectPath(const QString &projectPath)
{
    // Links are resolved, so two routes to one folder share a record. canonicalFilePath is empty
    // for a path that does not exist, and the cleaned absolute path then serves as the key.
    const QString canonical = QFileInfo(projectPath).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(projectPath).absoluteFilePath()) : canonical;
}

bool ProjectToolTrust::reachesFiles(const QString &option)
{
    // Expects the bare option: "--output=x" would match nothing, so longOptionRefused passes the
    // name without its value. A lone "--" is turned away because its empty name would be a prefix
    // of every option. Short options are judged in splitArguments.
    if (!option.startsWith(QLatin1String("--")) || option.size() <= 2)
        return false;
    const QString name = option.mid(2);
    for (const QString &known : fileReachingLongOptions()) {
        if (known.startsWith(name))
            return true;
    }
    return false;
}

QStringList ProjectToolTrust::fileReachingArguments(const QStringList &arguments)
{
    return splitArguments(arguments).refused;
}

QStringList ProjectToolTrust::withoutFileReachingArguments(const QStringList &arguments)
{
    return splitArguments(arguments).kept;
}

TrustDecision ProjectToolTrust::decision(const QString &projectPath, const ProjectToolSettings &settings) const
{
    // With nothing to trust, no record is read and no file is hashed.
    if (settings.needsNoTrust())
        return TrustDecision::trusted;
    const QString canonical = canonicalProjectPath(projectPath);
    const auto record = m_preferences.object(QLatin1String(keyPrefix) + canonical);
    // A change to one covered file is enough to end a decision, and a refusal lapses in the same
    // way as an approval.
    if (!record
        || record->value(QStringLiteral("settingsHash")).toString()
               != ProjectToolFiles::contentDigest(settings, canonical))
        return TrustDecision::undecided;
    const QString decision = record->value(QStringLiteral("decision")).toString();
    if (decision == u"trusted")
        return TrustDecision::trusted;
    if (decision == u"refused")
        return TrustDecision::refused;
    // Any other word in the record counts as no decision, so a damaged record cannot approve a
    // project.
    return TrustDecision::undecided;
}

TrustRequest ProjectToolTrust::request(const QString &projectPath, const ProjectToolSettings &settings) const
{
    // Stores nothing, so it can be called just to show what would be asked.
    const QString canonical = canonicalProjectPath(projectPath);
    return {canonical, settings, describedItems(settings, canonical), fileReachingArguments(settings.extraArguments()),
            refusedDefaultsOf(settings, canonical)};
}

QStringList ProjectToolTrust::describedItems(const ProjectToolSettings &settings, const QString &projectFolder)
{
    // A defaults file runs what its "filters:" list names: each is said
    // under the file, so trusting the file is trusting them knowingly.
    QStringList items;
    for (const QString &item : settings.describedItems()) {
        items.append(item);
        // The lines are translated text, so the defaults file is recognised by the line's ending:
        // "pandoc defaults file for export: pdf.yaml" belongs to the entry "pdf.yaml".
        for (const QString &entry : {settings.compileDefaults, settings.previewDefaults}) {
            if (entry.isEmpty() || !item.endsWith(QStringLiteral(": ") + entry))
                continue;
            for (const QString &filter : ProjectToolFiles::checkDefaults(entry, projectFolder).filters)
                items.append(QStringLiteral("    ") + QCoreApplication::translate("ProjectToolTrust", "filter it runs: %1").arg(filter));
            // When export and preview name the same file, both entries match the line; stopping at
            // the first keeps its filters from being listed twice under it.
            break;
        }
    }
    return items;
}

TrustDecision ProjectToolTrust::ensureDecision(const QString &projectPath, const ProjectToolSettings &settings)
{
    // A stored refusal is returned as it is, without asking again.
    const TrustDecision current = decision(projectPath, settings);
    if (current != TrustDecision::undecided || !m_prompt)
        return current;
    const std::optional<bool> answer = m_prompt(request(projectPath, settings));
    if (!answer)
        return TrustDecision::undecided;
    const TrustDecision decided = *answer ? TrustDecision::trusted : TrustDecision::refused;
    // The last argument is false because answering the prompt is not typing the arguments: those
    // that reach files are still dropped after a yes.
    store(canonicalProjectPath(projectPath), settings, decided, false);
    return decided;
}

// Undecided and refused give the same result, with the built-in filters alone and trusted left
// false.
ApprovedToolSettings ProjectToolTrust::approvedSettings(const QString &projectPath,
                                                        const ProjectToolSettings &settings) const
{
    ApprovedToolSettings approved;
    // Set before the decision is checked, so the built-in filters remain without trust. The
    // project's own are added behind them, whatever the order in the manifest.
    approved.luaFilters = settings.builtInLuaFilters;
    if (decision(projectPath, settings) != TrustDecision::trusted)
        return approved;
    approved.trusted = true;
    approved.postProcessCommand = settings.postProcessCommand;
    approved.luaFilters += settings.luaFilters;
    const QString canonical = canonicalProjectPath(projectPath);
    // Trust does not replace this check. A defaults file that fails it becomes an empty entry, and
    // the reasons go to refusedDefaults; the other settings stay approved.
    const auto usableDefaults = [&](const QString &entry) {
        if (entry.isEmpty())
            return entry;
        const PandocDefaultsCheck::Outcome checked = ProjectToolFiles::checkDefaults(entry, canonical);
        for (const QString &reason : checked.refused)
            approved.refusedDefaults.append(entry + QStringLiteral(": ") + reason);
        return checked.usable() ? entry : QString();
    };
    approved.compileDefaults = usableDefaults(settings.compileDefaults);
    approved.previewDefaults = usableDefaults(settings.previewDefaults);
    approved.pandocDataDir = settings.pandocDataDir;
    // A trusted project has no record only when its settings need no trust. Its extra arguments
    // are then empty, and both branches below give an empty list.
    const auto record = m_preferences.object(QLatin1String(keyPrefix) + canonicalProjectPath(projectPath));
    const bool typed = record
        && record->value(QStringLiteral("typedArgumentsHash")).toString()
            == ContentHash::hex(ContentHash::sha256(settings.extraPandocArgs));
    // With "--toc -o out.html", all three arguments pass if the writer typed that text; otherwise
    // only --toc is left. The hash is of the unsplit text, so even an added space counts as a
    // change.
    approved.extraArguments =
        typed ? settings.extraArguments() : withoutFileReachingArguments(settings.extraArguments());
    return approved;
}

// Trusts without a prompt and replaces an earlier refusal, so it must be called only for settings
// the writer entered in this program.
void ProjectToolTrust::recordWriterEdit(const QString &projectPath, const ProjectToolSettings &settings)
{
    store(canonicalProjectPath(projectPath), settings, TrustDecision::trusted, true);
}

void ProjectToolTrust::forget(const QString &projectPath)
{
    const QString path = canonicalProjectPath(projectPath);
    // The hash of the typed arguments goes with the record. If the project is later trusted
    // through the prompt, arguments that reach files are dropped until the writer enters them
    // again.
    m_preferences.remove(QLatin1String(keyPrefix) + path);
    emit decisionChanged(path);
}

void ProjectToolTrust::store(const QString &canonicalPath, const ProjectToolSettings &settings,
                             TrustDecision decision, bool typedByWriter)
{
    const QString key = QLatin1String(keyPrefix) + canonicalPath;
    // The digest has to be made from the same canonical path that decision() uses, or the two
    // would not match.
    QJsonObject record{{QStringLiteral("settingsHash"), ProjectToolFiles::contentDigest(settings, canonicalPath)},
                       {QStringLiteral("decision"), decisionText(decision)}};
    // Read before setValue replaces the record, since the mark for typed arguments may have to be
    // carried over.
    const auto previous = m_preferences.object(key);
    const QString typedHash = ContentHash::hex(ContentHash::sha256(settings.extraPandocArgs));
    // An answer to the prompt keeps the mark only while the argument text is unchanged. If just a
    // filter file changed, a new yes leaves the typed arguments in force; if the text changed as
    // well, the mark is lost.
    if (typedByWriter)
        record.insert(QStringLiteral("typedArgumentsHash"), typedHash);
    else if (previous && previous->value(QStringLiteral("typedArgumentsHash")).toString() == typedHash)
        record.insert(QStringLiteral("typedArgumentsHash"), typedHash);
    m_preferences.setValue(key, record);
    // Sent after the record is written, so a directly connected slot that calls decision() sees
    // the new state.
    emit decisionChanged(canonicalPath);
}

} // namespace velto
