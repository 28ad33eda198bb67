#include "VeltoCore/text/resources/StyleSheets.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initStyleResources()
{
    Q_INIT_RESOURCE(velto_text_styles);
}

namespace velto::StyleSheets {

QString named(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, QString> cache;
    static const bool initialised = [] {
        initStyleResources();
        return true;
    }();
    Q_UNUSED(initialised);

    QMutexLocker lock(&mutex);
    if (const auto it = cache.constFind(name); it != cache.cend())
        return it.value();
    QFile file(QStringLiteral(":/velto/text/styles/") + name + QStringLiteral(".css"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("style sheet %s is missing from the core library's resources", qPrintable(name));
    // Sheets are stored with a final line feed; the pages add their own separators.
    QString text = QString::fromUtf8(file.readAll());
    while (text.endsWith(u'\n'))
        text.chop(1);
    cache.insert(name, text);
    return text;
}

} // namespace velto::StyleSheets
