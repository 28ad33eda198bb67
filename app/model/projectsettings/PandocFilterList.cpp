#include "app/model/projectsettings/PandocFilterList.h"

#include <QStringList>
#include <optional>

namespace velto::PandocFilterList {

namespace {

bool isFiltersKey(const QString &line)
{
    return line.startsWith(QLatin1String("filters:"));
}

QString unquoted(QString item)
{
    item = item.trimmed();
    if (item.size() >= 2
        && ((item.front() == u'"' && item.back() == u'"') || (item.front() == u'\'' && item.back() == u'\'')))
        item = item.mid(1, item.size() - 2);
    return item;
}

// A "- item" line of the list (indented or not); none for any other line.
std::optional<QString> listItem(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'-'))
        return std::nullopt;
    return unquoted(trimmed.mid(1));
}

// The line after the last one the list at `keyLine` takes.
qsizetype listEnd(const QStringList &lines, qsizetype keyLine)
{
    qsizetype end = keyLine + 1;
    if (!lines.at(keyLine).mid(8).trimmed().isEmpty())
        return end; // inline list
    while (end < lines.size()) {
        const QString trimmed = lines.at(end).trimmed();
        if (!listItem(lines.at(end)) && !(trimmed.isEmpty() && end + 1 < lines.size() && listItem(lines.at(end + 1))))
            break;
        ++end;
    }
    return end;
}

QString written(const Filter &filter)
{
    switch (filter.kind) {
    case Filter::Kind::citeproc:
        return QStringLiteral("citeproc");
    case Filter::Kind::crossref:
        return QStringLiteral("pandoc-crossref");
    default:
        return filter.text;
    }
}

} // namespace

Filter Filter::fromText(const QString &text)
{
    if (text == QLatin1String("citeproc"))
        return {Kind::citeproc, text};
    if (text == QLatin1String("pandoc-crossref"))
        return {Kind::crossref, text};
    if (text.toLower().endsWith(QLatin1String(".lua")))
        return {Kind::lua, text};
    return {Kind::other, text};
}

QList<Filter> parse(const QString &yaml)
{
    const QStringList lines = yaml.split(u'\n');
    QList<Filter> filters;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (!isFiltersKey(lines.at(index)))
            continue;
        QString rest = lines.at(index).mid(8).trimmed();
        if (rest.startsWith(u'[')) {
            rest = rest.mid(1);
            if (rest.endsWith(u']'))
                rest.chop(1);
            for (const QString &item : rest.split(u',', Qt::SkipEmptyParts)) {
                const QString text = unquoted(item);
                if (!text.isEmpty())
                    filters.append(Filter::fromText(text));
            }
            return filters;
        }
        for (qsizetype line = index + 1; line < listEnd(lines, index); ++line) {
            if (const std::optional<QString> item = listItem(lines.at(line)); item && !item->isEmpty())
                filters.append(Filter::fromText(*item));
        }
        return filters;
    }
    return filters;
}

QString write(const QList<Filter> &filters, const QString &yaml)
{
    QStringList lines = yaml.split(u'\n');
    QStringList list{QStringLiteral("filters:")};
    for (const Filter &filter : filters)
        list.append(QStringLiteral("  - ") + written(filter));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (!isFiltersKey(lines.at(index)))
            continue;
        const qsizetype end = listEnd(lines, index);
        lines.remove(index, end - index);
        for (qsizetype offset = 0; offset < list.size(); ++offset)
            lines.insert(index + offset, list.at(offset));
        return lines.join(u'\n');
    }
    QString text = yaml;
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    return text + list.join(u'\n');
}

} // namespace velto::PandocFilterList
