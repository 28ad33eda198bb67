/*
 * Holds two logging categories and one switch for the whole process. initialise sets the switch
 * once, enabled combines it with the category's own state, and line writes only when both agree.
 */
#include "app/binder/BinderTrace.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/core/Preferences.h"

#include <QStringList>
#include <algorithm>
#include <mutex>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(binderTraceLog, "com.norv.velto.BinderTrace", QtWarningMsg)
Q_LOGGING_CATEGORY(binderEventsLog, "app.velto.writer.binder", QtInfoMsg)

std::once_flag traceOnce;
bool traceOn = false;

} // namespace

const QLoggingCategory &BinderTrace::trace()
{
    return binderTraceLog();
}

const QLoggingCategory &BinderTrace::events()
{
    return binderEventsLog();
}

void BinderTrace::initialise(const Preferences *preferences)
{
    std::call_once(traceOnce, [preferences] {
        // Missing preferences count as off.
        traceOn = preferences && preferences->boolValue(QStringLiteral("BinderTrace"), false);
        if (traceOn)
            const_cast<QLoggingCategory &>(binderTraceLog()).setEnabled(QtDebugMsg, true);
    });
}

bool BinderTrace::enabled()
{
    return traceOn && binderTraceLog().isDebugEnabled();
}

QString BinderTrace::shortID(const QUuid &id)
{
    // With braces, the first of the four characters would be the bracket.
    return id.toString(QUuid::WithoutBraces).toUpper().left(4);
}

QString BinderTrace::ids(const std::optional<IdSet> &set)
{
    if (!set)
        return QStringLiteral("nil");
    QStringList parts;
    parts.reserve(set->size());
    for (const QUuid &id : *set)
        parts.append(shortID(id));
    // Sorting makes equal sets print alike, whatever order the set iterates in.
    std::sort(parts.begin(), parts.end());
    return u'[' + parts.join(u',') + u']';
}

void BinderTrace::line(const QString &text)
{
    if (enabled())
        qCDebug(binderTraceLog).noquote() << text;
}

} // namespace velto
