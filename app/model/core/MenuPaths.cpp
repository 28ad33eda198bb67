#include "app/model/core/MenuPaths.h"

#include <QCoreApplication>
#include <QStringList>

namespace velto::MenuPaths {

namespace {

// The menu bar's table translates its titles in this context
// (app/shell/menus/CommandTable.h); the menus themselves add the
// accelerators, which a sentence does not show.
constexpr auto menuContext = "CommandTable";

} // namespace

QString path(std::initializer_list<const char *> titles)
{
    QStringList steps;
    for (const char *title : titles)
        steps << QCoreApplication::translate(menuContext, title);
    return steps.join(QString::fromUtf8(separator));
}

QString path(std::initializer_list<const char *> titles, const QString &last)
{
    return path(titles) + QString::fromUtf8(separator) + last;
}

QString fieldStep(const QString &label)
{
    QString step = label.trimmed();
    if (step.endsWith(u':'))
        step.chop(1);
    return step.trimmed();
}

} // namespace velto::MenuPaths
