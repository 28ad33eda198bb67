#include "app/model/assist/ReplyExcerpt.h"

#include <QCoreApplication>
#include <QLocale>

namespace velto::ReplyExcerpt {

Excerpt excerpt(const QString &text, qsizetype limit)
{
    Excerpt result;
    result.total = text.size();
    if (text.size() <= limit || limit <= 0) {
        result.shown = limit <= 0 ? QString() : text;
        return result;
    }
    const QStringView head = QStringView(text).left(limit);
    // A paragraph break no earlier than half the limit ends the excerpt
    // where the writer sees a block end; else a line break; else the limit.
    qsizetype end = head.lastIndexOf(u"\n\n");
    if (end < limit / 2)
        end = head.lastIndexOf(u'\n');
    if (end < limit / 2) {
        end = limit;
        if (text.at(end - 1).isHighSurrogate())
            --end;
    }
    result.shown = text.left(end);
    return result;
}

QString cutNote(const Excerpt &excerpt)
{
    const QLocale locale;
    return QCoreApplication::translate("ReplyExcerpt", "Showing the first %1 of %2 characters.")
        .arg(locale.toString(excerpt.shown.size()), locale.toString(excerpt.total));
}

} // namespace velto::ReplyExcerpt
