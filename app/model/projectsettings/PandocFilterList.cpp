/*
 * Reads and rewrites the first "filters:" list of a YAML text line by line, without a YAML parser.
 * Parsing finds the header line, takes an inline or block list and classifies each item; writing
 * finds the same header and puts a block list in its place. A filter is a kind plus a text, and
 * its equality drives adding and removing. The display methods derive icon, title and detail from
 * those two values.
 */
#include "app/model/projectsettings/PandocFilterList.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/history/BuiltInLuaFilters.h"
#include "VeltoCore/text/frontmatter/LineText.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace velto::PandocFilterList {

namespace {

// Any indentation is accepted, so an indented key counts as well. A commented "# filters:" does
// not, since only spaces and tabs may come before the word.
bool isFiltersHeader(const QString &line)
{
    static const Regex header(QStringLiteral("^[ \\t]*filters[ \\t]*:"));
    return header.firstMatch(line).has_value();
}

// The length of a list item's "- " lead-in, or none for another line.
std::optional<qsizetype> itemLeadIn(const QString &line)
{
    // For "  - citeproc" the lead-in is 4 characters long. Blank lines and comments have none,
    // which is how both parse and write find the end of a block list.
    static const Regex item(QStringLiteral("^[ \\t]*-[ \\t]*"));
    const std::optional<RegexMatch> match = item.firstMatch(line);
    if (!match)
        return std::nullopt;
    return match->end();
}

// Spaces, tabs and both quote signs are stripped from the ends in any mix, so an item written as
// "a.lua" in quotes is stored without them.
bool isTrimmed(QChar c) { return c == u' ' || c == u'\t' || c == u'\'' || c == u'"'; }

QString trimmedItem(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmed(text.at(start)))
        ++start;
    while (end > start && isTrimmed(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString lastComponent(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

} // namespace

// The two fixed names are compared exactly: "Citeproc" becomes another filter. A Lua path keeps
// its original case.
Filter Filter::fromText(const QString &text)
{
    if (text == QLatin1String("citeproc"))
        return citeproc();
    if (text == QLatin1String("pandoc-crossref"))
        return crossref();
    if (text.toLower().endsWith(QLatin1String(".lua")))
        return lua(text);
    return {Kind::other, text};
}

// The prefixes keep a Lua filter and another filter with the same text apart. Equal filters share
// an id, so a list that repeats an entry repeats its id.
QString Filter::id() const
{
    switch (kind) {
    case Kind::citeproc:
        return QStringLiteral("citeproc");
    case Kind::crossref:
        return QStringLiteral("pandoc-crossref");
    case Kind::lua:
        return QStringLiteral("lua:") + text;
    case Kind::other:
        break;
    }
    return QStringLiteral("other:") + text;
}

// Passing this text to fromText gives back an equal filter for any filter that fromText made, so a
// list keeps its kinds through write and parse.
QString Filter::listName() const
{
    switch (kind) {
    case Kind::citeproc:
        return QStringLiteral("citeproc");
    case Kind::crossref:
        return QStringLiteral("pandoc-crossref");
    default:
        return text;
    }
}

QString Filter::symbol() const
{
    switch (kind) {
    case Kind::citeproc:
        return QStringLiteral("text.quote");
    case Kind::crossref:
        return QStringLiteral("number.square");
    case Kind::lua:
        return BuiltInLuaFilters::isBuiltIn(text) ? QStringLiteral("function") : QStringLiteral("curlybraces.square");
    case Kind::other:
        break;
    }
    return QStringLiteral("gearshape");
}

QString Filter::title() const
{
    switch (kind) {
    case Kind::citeproc:
        return QStringLiteral("citeproc");
    case Kind::crossref:
        return QStringLiteral("pandoc-crossref");
    case Kind::lua:
        // "builtin:wrap.lua" is shown as "wrap.lua".
        if (BuiltInLuaFilters::isBuiltIn(text))
            return lastComponent(text).mid(BuiltInLuaFilters::scheme.size());
        return lastComponent(text);
    case Kind::other:
        break;
    }
    return text;
}

QString Filter::detail() const
{
    switch (kind) {
    case Kind::citeproc:
        return QCoreApplication::translate("PandocFilterList", "Resolve @citations and build the bibliography");
    case Kind::crossref:
        return QCoreApplication::translate("PandocFilterList", "Resolve @fig:/@tbl:/@eq: cross-references");
    case Kind::lua:
        if (BuiltInLuaFilters::isBuiltIn(text)) {
            const QString description = BuiltInLuaFilters::summary(text.mid(BuiltInLuaFilters::scheme.size()));
            return description.isEmpty() ? QCoreApplication::translate("PandocFilterList", "Built-in filter")
                                         : QCoreApplication::translate("PandocFilterList", "Built-in · %1").arg(description);
        }
        // The prefix is five characters long. Every "../" is dropped for display, so
        // "${.}/../filters/a.lua" reads "filters/a.lua"; the stored path is not changed.
        if (text.startsWith(QLatin1String("${.}/"))) {
            QString rest = text.mid(5);
            rest.remove(QStringLiteral("../"));
            return QCoreApplication::translate("PandocFilterList", "In this project · %1").arg(rest);
        }
        return text;
    case Kind::other:
        break;
    }
    return QCoreApplication::translate("PandocFilterList", "Custom filter");
}

QList<Filter> parse(const QString &yaml)
{
    const QStringList lines = yaml.split(u'\n');
    const auto header = std::find_if(lines.begin(), lines.end(), isFiltersHeader);
    if (header == lines.end())
        return {};
    QList<Filter> filters;
    const auto append = [&filters](const QString &raw) {
        const QString item = trimmedItem(raw);
        if (!item.isEmpty())
            filters.append(Filter::fromText(item));
    };
    const qsizetype open = header->indexOf(u'[');
    const qsizetype close = header->lastIndexOf(u']');
    // "filters: [citeproc, 'a.lua']" gives two filters. Every comma separates items, even one
    // inside quotes. An empty "[]" returns an empty list without looking at the lines below.
    if (open >= 0 && close > open) {
        for (const QString &piece : header->mid(open + 1, close - open - 1).split(u',', Qt::SkipEmptyParts))
            append(piece);
        return filters;
    }
    for (auto line = header + 1; line != lines.end(); ++line) {
        const std::optional<qsizetype> leadIn = itemLeadIn(*line);
        // The first line that is not an item ends the list, so items after a blank line or a
        // comment are not read. A lone "-" is an item with no text, which `append` drops.
        if (!leadIn)
            break;
        append(line->mid(*leadIn));
    }
    return filters;
}

QString write(const QList<Filter> &filters, const QString &yaml)
{
    QStringList block{QStringLiteral("filters:")};
    for (const Filter &filter : filters)
        block.append(QStringLiteral("  - ") + filter.listName());

    // Splitting and joining at the same line feed keeps every line outside the list unchanged.
    // With no filters the block is the bare "filters:" line.
    const QStringList lines = yaml.split(u'\n');
    QStringList result;
    qsizetype index = 0;
    while (index < lines.size() && !isFiltersHeader(lines.at(index)))
        result.append(lines.at(index++));
    if (index < lines.size()) {
        // A bracket on the header line means only that line is replaced. Without one, the item
        // lines below it go too, otherwise the old items would follow the new block.
        const bool inline_ = lines.at(index).contains(u'[');
        ++index;
        if (!inline_) {
            while (index < lines.size() && itemLeadIn(lines.at(index)))
                ++index;
        }
        result.append(block);
        while (index < lines.size())
            result.append(lines.at(index++));
        return result.join(u'\n');
    }
    // Splitting an empty text gives one empty line, which stays and makes
    // the result start with a line feed.
    if (!result.isEmpty() && !LineText::trimmedSpacesAndTabs(result.last()).isEmpty())
        result.append(QString());
    // "a: 1" and "a: 1" with a final line feed give the same result: the split leaves an empty
    // last line in the second case, so no separator is added there.
    result.append(block);
    return result.join(u'\n');
}

bool add(QList<Filter> &filters, const Filter &filter)
{
    // Equality covers kind and text, so the same file written with a different path counts as a
    // new filter.
    if (filters.contains(filter))
        return false;
    filters.append(filter);
    return true;
}

void remove(QList<Filter> &filters, qsizetype row)
{
    if (row < 0 || row >= filters.size())
        return;
    // Copied first, so the value being compared stays the same while entries are removed. A row
    // outside the list, such as -1, changes nothing.
    const Filter gone = filters.at(row);
    filters.removeAll(gone);
}

void move(QList<Filter> &filters, const QList<qsizetype> &rows, qsizetype destination)
{
    QList<qsizetype> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QList<Filter> moving;
    QList<Filter> rest;
    qsizetype insertAt = 0;
    const QSet<qsizetype> chosen(sorted.begin(), sorted.end());
    // The moved filters keep their list order whatever the order of `rows`, and rows outside the
    // list are ignored.
    for (qsizetype index = 0; index < filters.size(); ++index) {
        if (chosen.contains(index)) {
            moving.append(filters.at(index));
        } else {
            // `destination` counts rows of the old list, so only the rows that stay are counted
            // before it. Moving rows 0 and 2 of [a, b, c, d] to 3 leaves [b, d] with `insertAt` 1
            // and gives [b, a, c, d].
            if (index < destination)
                ++insertAt;
            rest.append(filters.at(index));
        }
    }
    for (qsizetype offset = 0; offset < moving.size(); ++offset)
        rest.insert(insertAt + offset, moving.at(offset));
    filters = rest;
}

} // namespace velto::PandocFilterList
