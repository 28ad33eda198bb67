#include "app/shell/NewFile.h"

#include "app/model/core/Preferences.h"

#include "VeltoCore/foundation/AtomicFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velto::NewFile {

const QList<Format> &formats()
{
    static const QList<Format> list = {
        {QStringLiteral("Markdown (.md)"), QStringLiteral("md")},
        {QCoreApplication::translate("NewFile", "Plain Text (.txt)"), QStringLiteral("txt")},
        {QStringLiteral("Typst (.typ)"), QStringLiteral("typ")},
    };
    return list;
}

int rememberedFormat(Preferences &preferences)
{
    const QString stored = preferences.stringValue(QString::fromUtf16(formatKey), QStringLiteral("md"));
    for (int i = 0; i < formats().size(); ++i) {
        if (formats()[i].extension == stored)
            return i;
    }
    rememberFormat(preferences, 0);
    return 0;
}

void rememberFormat(Preferences &preferences, int index)
{
    if (index < 0 || index >= formats().size())
        index = 0;
    preferences.setString(QString::fromUtf16(formatKey), formats()[index].extension);
}

QString withExtension(const QString &fileName, const QString &extension)
{
    const QFileInfo info(fileName);
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return base + u'.' + extension;
}

QString withDefaultExtension(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".md") : path;
}

QByteArray initialContent(const QString &path)
{
    if (QFileInfo(path).suffix().toLower() == QStringLiteral("typ"))
        return QByteArrayLiteral("#set text(size: 11pt)\n\n= Title\n");
    return QByteArray();
}

Status create(const QString &path)
{
    const QByteArray content = initialContent(path);
    AtomicFile::Options options;
    options.refuseExisting = true;
    const Status first = AtomicFile::write(path, content, options);
    if (first || !QFileInfo::exists(path))
        return first;
    // The panel asked before replacing; a failure here leaves the old file,
    // which opens all the same.
    [[maybe_unused]] const Status replaced = AtomicFile::write(path, content);
    return Status::success();
}

} // namespace velto::NewFile
