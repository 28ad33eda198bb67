#include "VeltoCore/foundation/ByteSize.h"

#include <QCoreApplication>

namespace velto::ByteSize {

QString text(qint64 bytes, const QLocale &locale)
{
    // The core runs without the program's English plural forms (in the MCP
    // server too), so the one singular is a text of its own.
    if (bytes == 1)
        return QCoreApplication::translate("ByteSize", "1 byte");
    if (bytes < 1000)
        return locale.formattedDataSize(bytes, 0, QLocale::DataSizeSIFormat);
    int power = 1;
    qint64 unit = 1000;
    while (power < 4 && bytes / unit >= 1000) {
        unit *= 1000;
        ++power;
    }
    // Whole kilobytes, megabytes to one place, larger to two; trailing
    // zeros dropped.
    const int decimals = power == 1 ? 0 : power == 2 ? 1 : 2;
    QString figure = locale.toString(double(bytes) / double(unit), 'f', decimals);
    const QString point = locale.decimalPoint();
    if (decimals > 0 && figure.contains(point)) {
        const QString zero = locale.zeroDigit();
        while (figure.endsWith(zero))
            figure.chop(zero.size());
        if (figure.endsWith(point))
            figure.chop(point.size());
    }
    // The locale's name of the unit, as it writes one whole unit.
    const QString one = locale.formattedDataSize(unit, 0, QLocale::DataSizeSIFormat);
    const qsizetype space = one.indexOf(u' ');
    return space < 0 ? figure + one : figure + one.mid(space);
}

} // namespace velto::ByteSize
