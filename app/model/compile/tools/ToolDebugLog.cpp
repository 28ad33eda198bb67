#include "app/model/compile/tools/ToolDebugLog.h"

#include "app/model/compile/tools/PrivateScratch.h"

#include "VeltoCore/foundation/Regex.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace velto {

namespace {

const QString redacted = QStringLiteral("<redacted>");

bool namesSecret(const QString &option)
{
    static const Regex secretName(QStringLiteral(R"((?i)(api[-_]?key|(^|[-_])key$|token|secret|password|passwd|authorization|credential))"));
    return option.startsWith(u'-') && secretName.contains(option);
}

} // namespace

QString toolDebugLogFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return QString();
    return data + QStringLiteral("/Velto/ToolDebug");
}

QString redactedText(const QString &text)
{
    // Assignments of secrets ("api_key=…", "Authorization: Bearer …") and
    // the shapes of common access keys.
    static const Regex assignment(QStringLiteral(
        R"((?i)\b((?:api[-_]?key|access[-_]?token|auth[-_]?token|token|secret|password|passwd)\s*[=:]\s*)("[^"]*"|'[^']*'|\S+))"));
    static const Regex bearer(QStringLiteral(R"((?i)\b(authorization\s*:\s*(?:bearer|basic)\s+)\S+)"));
    static const Regex keyShapes(QStringLiteral(
        R"(\b(?:sk-[A-Za-z0-9_-]{16,}|sk-ant-[A-Za-z0-9_-]{16,}|gh[pousr]_[A-Za-z0-9]{20,}|AIza[0-9A-Za-z_-]{30,}|xox[abpr]-[A-Za-z0-9-]{10,})\b)"));
    QString result = assignment.replace(text, QStringLiteral("$1") + redacted);
    result = bearer.replace(result, QStringLiteral("$1") + redacted);
    return keyShapes.replace(result, redacted);
}

QStringList redactedArguments(const QStringList &arguments)
{
    QStringList result;
    result.reserve(arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const qsizetype equals = argument.indexOf(u'=');
        if (equals > 0 && namesSecret(argument.left(equals))) {
            result.append(argument.left(equals + 1) + redacted);
            continue;
        }
        if (equals < 0 && namesSecret(argument) && i + 1 < arguments.size()) {
            result.append(argument);
            result.append(redacted);
            ++i;
            continue;
        }
        result.append(redactedText(argument));
    }
    return result;
}

void writeToolDebugLog(const QString &tool, const QStringList &arguments, const std::optional<QString> &input,
                       const QString &folder)
{
    const QString target = folder.isEmpty() ? toolDebugLogFolder() : folder;
    if (target.isEmpty())
        return;
    QDir().mkpath(target);
    ::chmod(QFile::encodeName(target).constData(), 0700);
    QString name = tool;
    name.replace(u'/', u'_');
    const QString stem = target + QStringLiteral("/latest-") + name;
    const QStringList lines = QStringList{tool} + redactedArguments(arguments);
    PrivateScratch::replaceFile(stem + QStringLiteral(".cmd.txt"), lines.join(u'\n').toUtf8(), 0600);
    if (input)
        PrivateScratch::replaceFile(stem + QStringLiteral(".stdin.md"), redactedText(*input).toUtf8(), 0600);
}

QList<qint64> versionComponents(const QString &version)
{
    QList<qint64> components;
    for (const QString &part : version.split(u'.', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 value = part.toLongLong(&ok, 10);
        components.append(ok ? value : 0);
    }
    return components;
}

bool isVersionOlder(const QString &a, const QString &b)
{
    const QList<qint64> left = versionComponents(a);
    const QList<qint64> right = versionComponents(b);
    const qsizetype length = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < length; ++i) {
        const qint64 x = i < left.size() ? left.at(i) : 0;
        const qint64 y = i < right.size() ? right.at(i) : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

} // namespace velto
