/*
 * Gives document storage its logging categories, each a function-local static that is built on the
 * first call and then shared by later callers.
 */
#include "app/model/storage/StorageLog.h"

namespace velto::storagelog {

const QLoggingCategory &store()
{
    static const QLoggingCategory category("app.velto.writer.store");
    return category;
}

const QLoggingCategory &presenter()
{
    static const QLoggingCategory category("app.velto.writer.presenter");
    return category;
}

const QLoggingCategory &cloud()
{
    static const QLoggingCategory category("app.velto.writer.cloud");
    return category;
}

} // namespace velto::storagelog
