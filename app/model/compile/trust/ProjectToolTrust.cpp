#include "app/model/compile/trust/ProjectToolTrust.h"

#include "app/model/core/Preferences.h"

#include "VeltoCore/history/ContentHash.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace velto {

namespace {

// Long options that read or write files anywhere, or run programs. pandoc
// also accepts any unambiguous prefix of a long option.
const QStringList &fileReachingLongOptions()
{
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
        QStringLiteral("request-header"),
    };
    return options;
}

// Short forms of such options: -o -F -L -d -H -B -A -c.
bool isFileReachingShort(QChar c) { return QStringLiteral("oFLdHBAc").contains(c); }
// Short options that take a value (attached or as the next argument).
bool takesValue(QChar c) { return QStringLiteral("frtwodDVMFLHBAcT").contains(c); }

// Metadata that pandoc reads as a file name.
bool metadataReachesFiles(const QString &value)
{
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
    return key == u"bibliography" || key == u"csl" || key == u"citation-abbreviations";
}

struct Split {
    QStringList kept;
    QStringList refused;
};

Split splitArguments(const QStringList &arguments)
{
    Split split;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool hasNext = i + 1 < arguments.size();
        if (argument.startsWith(QLatin1String("--")) && argument.size() > 2) {
            const qsizetype equals = argument.indexOf(u'=');
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            if (name == u"metadata") {
                const QString value = equals >= 0 ? argument.mid(equals + 1) : (hasNext ? arguments.at(i + 1) : QString());
                const bool separate = equals < 0 && hasNext;
                QStringList &target = metadataReachesFiles(value) ? split.refused : split.kept;
                target.append(argument);
                if (separate)
                    target.append(arguments.at(++i));
                continue;
            }
            if (ProjectToolTrust::reachesFiles(argument.left(equals < 0 ? argument.size() : equals))) {
                split.refused.append(argument);
                if (equals < 0 && hasNext)
                    split.refused.append(arguments.at(++i));
                continue;
            }
            split.kept.append(argument);
            continue;
        }
        if (argument.startsWith(u'-') && argument.size() > 1 && argument != u"--") {
            bool refused = false;
            bool consumesNext = false;
            for (qsizetype k = 1; k < argument.size(); ++k) {
                const QChar c = argument.at(k);
                if (!takesValue(c))
                    continue;
                const bool attached = k + 1 < argument.size();
                consumesNext = !attached && hasNext;
                const QString value = attached ? argument.mid(k + 1) : (hasNext ? arguments.at(i + 1) : QString());
                refused = isFileReachingShort(c) || (c == u'M' && metadataReachesFiles(value));
                break;
            }
            QStringList &target = refused ? split.refused : split.kept;
            target.append(argument);
            if (consumesNext)
                target.append(arguments.at(++i));
            continue;
        }
        split.kept.append(argument);
    }
    return split;
}

QString decisionText(TrustDecision decision)
{
    return decision == TrustDecision::trusted ? QStringLiteral("trusted") : QStringLiteral("refused");
}

} // namespace

ProjectToolTrust::ProjectToolTrust(Preferences &preferences, PromptProvider prompt, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_prompt(std::move(prompt))
{
}

QString ProjectToolTrust::canonicalProjectPath(const QString &projectPath)
{
    const QString canonical = QFileInfo(projectPath).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(projectPath).absoluteFilePath()) : canonical;
}

bool ProjectToolTrust::reachesFiles(const QString &option)
{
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
    if (settings.needsNoTrust())
        return TrustDecision::trusted;
    const auto record = m_preferences.object(QLatin1String(keyPrefix) + canonicalProjectPath(projectPath));
    if (!record || record->value(QStringLiteral("settingsHash")).toString() != settings.digest())
        return TrustDecision::undecided;
    const QString decision = record->value(QStringLiteral("decision")).toString();
    if (decision == u"trusted")
        return TrustDecision::trusted;
    if (decision == u"refused")
        return TrustDecision::refused;
    return TrustDecision::undecided;
}

TrustRequest ProjectToolTrust::request(const QString &projectPath, const ProjectToolSettings &settings) const
{
    return {canonicalProjectPath(projectPath), settings, settings.describedItems(),
            fileReachingArguments(settings.extraArguments())};
}

TrustDecision ProjectToolTrust::ensureDecision(const QString &projectPath, const ProjectToolSettings &settings)
{
    const TrustDecision current = decision(projectPath, settings);
    if (current != TrustDecision::undecided || !m_prompt)
        return current;
    const std::optional<bool> answer = m_prompt(request(projectPath, settings));
    if (!answer)
        return TrustDecision::undecided;
    const TrustDecision decided = *answer ? TrustDecision::trusted : TrustDecision::refused;
    store(canonicalProjectPath(projectPath), settings, decided, false);
    return decided;
}

ApprovedToolSettings ProjectToolTrust::approvedSettings(const QString &projectPath,
                                                        const ProjectToolSettings &settings) const
{
    ApprovedToolSettings approved;
    approved.luaFilters = settings.builtInLuaFilters;
    if (decision(projectPath, settings) != TrustDecision::trusted)
        return approved;
    approved.trusted = true;
    approved.postProcessCommand = settings.postProcessCommand;
    approved.luaFilters += settings.luaFilters;
    approved.compileDefaults = settings.compileDefaults;
    approved.previewDefaults = settings.previewDefaults;
    approved.pandocDataDir = settings.pandocDataDir;
    const auto record = m_preferences.object(QLatin1String(keyPrefix) + canonicalProjectPath(projectPath));
    const bool typed = record
        && record->value(QStringLiteral("typedArgumentsHash")).toString()
            == ContentHash::hex(ContentHash::sha256(settings.extraPandocArgs));
    approved.extraArguments =
        typed ? settings.extraArguments() : withoutFileReachingArguments(settings.extraArguments());
    return approved;
}

void ProjectToolTrust::recordWriterEdit(const QString &projectPath, const ProjectToolSettings &settings)
{
    store(canonicalProjectPath(projectPath), settings, TrustDecision::trusted, true);
}

void ProjectToolTrust::forget(const QString &projectPath)
{
    const QString path = canonicalProjectPath(projectPath);
    m_preferences.remove(QLatin1String(keyPrefix) + path);
    emit decisionChanged(path);
}

void ProjectToolTrust::store(const QString &canonicalPath, const ProjectToolSettings &settings,
                             TrustDecision decision, bool typedByWriter)
{
    const QString key = QLatin1String(keyPrefix) + canonicalPath;
    QJsonObject record{{QStringLiteral("settingsHash"), settings.digest()},
                       {QStringLiteral("decision"), decisionText(decision)}};
    const auto previous = m_preferences.object(key);
    const QString typedHash = ContentHash::hex(ContentHash::sha256(settings.extraPandocArgs));
    if (typedByWriter)
        record.insert(QStringLiteral("typedArgumentsHash"), typedHash);
    else if (previous && previous->value(QStringLiteral("typedArgumentsHash")).toString() == typedHash)
        record.insert(QStringLiteral("typedArgumentsHash"), typedHash);
    m_preferences.setValue(key, record);
    emit decisionChanged(canonicalPath);
}

} // namespace velto
