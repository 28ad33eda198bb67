#include "app/shell/LaunchRequest.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace velto {

namespace {

const QString targetsKey = QStringLiteral("open");

bool hasScheme(const QString &argument)
{
    const qsizetype colon = argument.indexOf(u':');
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = argument[i];
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                             || (i > 0 && ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'));
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace

LaunchRequest LaunchRequest::fromArguments(const QStringList &arguments, const QString &workingDirectory)
{
    LaunchRequest request;
    const QDir base(workingDirectory);
    for (const QString &argument : arguments) {
        if (argument.isEmpty())
            continue;
        if (hasScheme(argument)) {
            const QUrl url(argument);
            request.targets << (url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : argument);
            continue;
        }
        request.targets << QDir::cleanPath(base.absoluteFilePath(argument));
    }
    return request;
}

QByteArray LaunchRequest::toJson() const
{
    QJsonObject object;
    object.insert(targetsKey, QJsonArray::fromStringList(targets));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<LaunchRequest> LaunchRequest::fromJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue list = document.object().value(targetsKey);
    if (!list.isArray())
        return std::nullopt;
    LaunchRequest request;
    for (const QJsonValue &value : list.toArray()) {
        if (!value.isString())
            return std::nullopt;
        request.targets << value.toString();
    }
    return request;
}

} // namespace velto
