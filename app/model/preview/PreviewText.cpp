/*
 * String helpers for the preview's render, each taking its input by const reference and returning
 * a new value, so calls need no order. Text without the markers a function looks for comes back as
 * it was. The two Lua functions form a chain: one splits the stored setting into entries, the
 * other keeps those that are files.
 */
#include "app/model/preview/PreviewText.h"

#include <QFileInfo>

namespace velto::PreviewText {

QString highlightColorCSS(const QColor &color)
{
    if (!color.isValid())
        return QStringLiteral("rgba(255,220,0,0.45)");
    // Converts first, so a colour given as HSV or CMYK yields its red, green and blue. The
    // colour's own alpha is not read: the result has 0.45 whatever it was. A component of 0.5
    // gives 127, since the cast drops the fraction of 127.5.
    const QColor rgb = color.toRgb();
    const auto channel = [](float value) { return QString::number(int(value * 255.0f)); };
    return QStringLiteral("rgba(") + channel(rgb.redF()) + u',' + channel(rgb.greenF()) + u','
        + channel(rgb.blueF()) + QStringLiteral(",0.45)");
}

QString removingTypstPageRules(const QString &source)
{
    static const QString single = QStringLiteral("#set page");
    static const QString doubled = QStringLiteral("#set  page");
    if (!source.contains(single) && !source.contains(doubled))
        return source;
    QString result;
    result.reserve(source.size());
    qsizetype position = 0;
    while (position < source.size()) {
        qsizetype at = source.indexOf(single, position);
        qsizetype keywordLength = single.size();
        if (at < 0) {
            at = source.indexOf(doubled, position);
            keywordLength = doubled.size();
        }
        if (at < 0)
            break;
        // Text before the keyword is copied now, so each later branch only decides what happens to
        // the rule itself.
        result += QStringView(source).sliced(position, at - position);
        qsizetype after = at + keywordLength;
        while (after < source.size() && source.at(after) == u' ')
            ++after;
        if (after >= source.size() || source.at(after) != u'(') {
            // Not a rule with arguments: the keyword stays as written.
            result += QStringView(source).sliced(at, keywordLength);
            // Resumes right after the keyword, not after the skipped spaces, so those spaces are
            // copied with the next piece.
            position = at + keywordLength;
            continue;
        }
        // Counts nesting so that an inner list does not end the rule: for "#set page(margin: (x:
        // 1cm))" depth runs 1, 2, 1, 0, and scan stops at the last parenthesis. A line break after
        // it is kept.
        int depth = 0;
        qsizetype scan = after;
        for (; scan < source.size(); ++scan) {
            if (source.at(scan) == u'(')
                ++depth;
            else if (source.at(scan) == u')' && --depth == 0)
                break;
        }
        if (scan >= source.size())
            return result; // never closed: the rest goes with the rule
        position = scan + 1;
    }
    if (position < source.size())
        result += QStringView(source).sliced(position);
    return result;
}

QString htmlBodyContent(const QString &html)
{
    const qsizetype open = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (open < 0)
        return html;
    const qsizetype tagEnd = html.indexOf(u'>', open);
    if (tagEnd < 0)
        return html;
    // Searched from the start of the text, so the match may lie before the opening tag; the check
    // below then returns the whole text instead of passing mid a negative length.
    const qsizetype close = html.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive);
    if (close < 0 || close < tagEnd + 1)
        return html;
    // With the opening tag ending at 15 and the closing one at 18, this takes 2 characters from
    // 16.
    return html.mid(tagEnd + 1, close - tagEnd - 1);
}

QStringList luaFilterList(const QString &stored)
{
    QStringList entries;
    for (const QString &line : stored.split(u'\n', Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        qsizetype end = line.size();
        // Both loops stop where start meets end, so a line of blanks alone shrinks to nothing and
        // is not added.
        while (start < end && (line.at(start) == u' ' || line.at(start) == u'\t'))
            ++start;
        while (end > start && (line.at(end - 1) == u' ' || line.at(end - 1) == u'\t'))
            --end;
        if (end > start)
            entries.append(line.mid(start, end - start));
    }
    return entries;
}

QStringList existingLuaFilterPaths(const QString &stored)
{
    // Linux keeps no access bookmarks: the path the writer entered is the
    // path read.
    QStringList paths;
    for (const QString &entry : luaFilterList(stored)) {
        // Also leaves out directories; a relative entry is looked up from the process's working
        // directory.
        if (QFileInfo(entry).isFile())
            paths.append(entry);
    }
    return paths;
}

} // namespace velto::PreviewText
