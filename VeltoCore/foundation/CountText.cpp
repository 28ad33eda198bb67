/*
 * Puts a count in the locale's digits before its noun; only exactly 1 takes the singular, so -1 is
 * plural.
 */
#include "VeltoCore/foundation/CountText.h"

#include <QLocale>

namespace velto::CountText {

QString noun(qint64 count, QStringView singular, QStringView plural)
{
    return (count == 1 ? singular : plural).toString();
}

QString of(qint64 count, QStringView singular, QStringView plural)
{
    return QLocale().toString(count) + u' ' + noun(count, singular, plural);
}

} // namespace velto::CountText
