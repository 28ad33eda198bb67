/*
 * Reads and edits YAML metadata as plain text, line by line or by pattern, without a YAML parser.
 * Top-level keys are recognized by standing at the very start of a line, and each function decides
 * for itself how far the block below a key reaches. The functions share no changing state and can
 * be called in any order. extractHeaderIncludes is the one that alters its argument; the others
 * return a new value.
 */
#include "app/model/compile/run/MetadataText.h"

#include "VeltoCore/foundation/Regex.h"
#include <QCoreApplication>

namespace velto::MetadataText {

namespace {

// The key of a top-level key line, or empty.
QString keyOfLine(const QString &line)
{
    // The colon is only looked at, not captured, so "title: X" gives "title" and "title : X" does
    // too. Indented lines and list items give no key.
    static const Regex keyLine(QStringLiteral(R"(^[A-Za-z0-9_-]+(?=\s*:))"));
    if (line.isEmpty() || line.front().isSpace())
        return QString();
    const auto match = keyLine.firstMatch(line);
    return match ? match->captured() : QString();
}

// Strips less than QString::trimmed does: line breaks and other white space stay.
QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

bool isBlankLine(const QString &line) { return trimmedSpacesAndTabs(line).isEmpty(); }

} // namespace

// Returns the value on the key's own line or, failing that, a count of the list items below it.
// The first line with the key decides: if it has neither, the result is none and later lines with
// the same key aren't tried.
std::optional<QString> metadataEntrySummary(const QString &key, const QString &yaml)
{
    // The pair of carriage return and line feed comes first in the pattern so that it counts as
    // one break. Taken singly it would leave an empty line after each real one, and an empty line
    // ends the item count below.
    static const Regex lineBreaks(QStringLiteral(R"(\r\n|[\n\r\x{0B}\x{0C}\x{85}\x{2028}\x{2029}])"));
    const QStringList lines = lineBreaks.replace(yaml, QStringLiteral("\n")).split(u'\n');
    const Regex keyLine(QStringLiteral("^") + key + QStringLiteral(":"));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (!keyLine.firstMatch(lines[index]))
            continue;
        QString value = trimmedSpacesAndTabs(lines[index].mid(lines[index].indexOf(u':') + 1));
        // Quotes are taken off each end separately, however many there are. A value of just ""
        // ends up empty and so falls through to counting items.
        while (!value.isEmpty() && (value.front() == u'"' || value.front() == u'\''))
            value.remove(0, 1);
        while (!value.isEmpty() && (value.back() == u'"' || value.back() == u'\''))
            value.chop(1);
        if (!value.isEmpty())
            return value;
        int count = 0;
        for (qsizetype next = index + 1; next < lines.size(); ++next) {
            const QString &line = lines[next];
            // The block ends at the first line that is empty or not indented. The empty test must
            // come first, as front() needs at least one character.
            if (line.isEmpty() || (line.front() != u' ' && line.front() != u'\t'))
                break;
            if (trimmedSpacesAndTabs(line).startsWith(u'-'))
                ++count;
        }
        if (count == 0)
            return std::nullopt;
        return QCoreApplication::translate("MetadataText", "%n entry(s) in metadata", nullptr, int(count));
    }
    return std::nullopt;
}

std::optional<QString> trimmedNonEmpty(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// A key line switches dropping on or off, and lines without a key follow the last one, so a key
// goes together with its whole block. Removing "author" from the lines "title: T", "author:", "  -
// A", "date: D" leaves the title and the date.
QString removingTopLevelKeys(const QSet<QString> &keys, const QString &yaml)
{
    // Here the text comes back exactly as given, whereas a pass through the loop also trims both
    // ends, even if no key matched.
    if (keys.isEmpty() || yaml.isEmpty())
        return yaml;
    QStringList kept;
    bool dropping = false;
    for (const QString &line : yaml.split(u'\n')) {
        const QString key = keyOfLine(line);
        if (!key.isEmpty()) {
            dropping = keys.contains(key);
            if (dropping)
                continue;
        } else if (dropping) {
            continue;
        }
        kept.append(line);
    }
    return kept.join(u'\n').trimmed();
}

QSet<QString> topLevelKeys(const QString &yaml)
{
    QSet<QString> keys;
    if (yaml.isEmpty())
        return keys;
    for (const QString &line : yaml.split(u'\n')) {
        const QString key = keyOfLine(line);
        if (!key.isEmpty())
            keys.insert(key);
    }
    return keys;
}

// Understands "filters: [a, b]" and a key followed by indented items, and both give a and b.
// Quotes around an entry are kept as part of it.
QStringList filtersList(const QString &yaml)
{
    static const Regex inlineForm(QStringLiteral(R"((?m)^filters:[ \t]*\[([^\]]*)\][ \t]*$)"));
    static const Regex blockForm(QStringLiteral(R"((?m)^filters:[ \t]*\n((?:[ \t]+-[^\n]*\n?)+))"));
    QStringList entries;
    if (const auto match = inlineForm.firstMatch(yaml)) {
        for (const QString &piece : match->captured(1).split(u',')) {
            const QString entry = trimmedSpacesAndTabs(piece);
            if (!entry.isEmpty())
                entries.append(entry);
        }
        // A bracketed list settles the matter even when it is empty, so "filters: []" gives no
        // entries and the block form isn't tried.
        return entries;
    }
    if (const auto match = blockForm.firstMatch(yaml)) {
        for (const QString &line : match->captured(1).split(u'\n')) {
            const QString item = trimmedSpacesAndTabs(line);
            if (!item.startsWith(u'-'))
                continue;
            const QString entry = trimmedSpacesAndTabs(item.mid(1));
            if (!entry.isEmpty())
                entries.append(entry);
        }
    }
    return entries;
}

// Cuts the list below the key out of the text and returns it. The argument is assigned only at the
// very end, so a result of none means it is unchanged.
std::optional<QString> extractHeaderIncludes(QString &yaml)
{
    if (!yaml.contains(QLatin1String("header-includes")))
        return std::nullopt;
    // The key must stand alone on its line; with a value after the colon nothing is extracted.
    static const Regex keyAlone(QStringLiteral(R"(^header-includes[ \t]*:[ \t]*$)"));
    static const Regex firstItem(QStringLiteral(R"(^[ \t]*-)"));
    const QStringList lines = yaml.split(u'\n');
    qsizetype keyLine = -1;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (keyAlone.matchesEntirely(lines[index])) {
            keyLine = index;
            break;
        }
    }
    if (keyLine < 0)
        return std::nullopt;
    qsizetype end = keyLine + 1;
    while (end < lines.size()) {
        const QString &line = lines[end];
        // Blank lines belong to the block, which runs on to the next line that has text in the
        // first column. Testing for blank first also protects front() from an empty line.
        if (!isBlankLine(line) && line.front() != u' ' && line.front() != u'\t')
            break;
        ++end;
    }
    // Only line breaks are stripped from the ends, not spaces, so the first item keeps its
    // indentation and stays aligned with those after it.
    QString list = lines.mid(keyLine + 1, end - keyLine - 1).join(u'\n');
    while (!list.isEmpty() && (list.front() == u'\n' || list.front() == u'\r'))
        list.remove(0, 1);
    while (!list.isEmpty() && (list.back() == u'\n' || list.back() == u'\r'))
        list.chop(1);
    // Anything but a list, such as a nested mapping or an empty block, is left in place.
    if (!firstItem.firstMatch(list) || firstItem.firstMatch(list)->start() != 0)
        return std::nullopt;
    yaml = (lines.mid(0, keyLine) + lines.mid(end)).join(u'\n').trimmed();
    return list;
}

// True as soon as one of the keys is found, either in the known set or at the start of a line in
// the text. The set is asked first, which spares building a pattern for each known key.
bool yamlHasTopLevelKey(const QStringList &keys, const QSet<QString> &known, const QString &yaml)
{
    for (const QString &key : keys) {
        if (known.contains(key))
            return true;
        const Regex keyLine(QStringLiteral("(?m)^") + key + QStringLiteral(":"));
        if (keyLine.firstMatch(yaml))
            return true;
    }
    return false;
}

bool yamlHasTopLevelKey(const QString &key, const QSet<QString> &known, const QString &yaml)
{
    return yamlHasTopLevelKey(QStringList{key}, known, yaml);
}

// Works in two passes: the first drops the lines that name the filter, the second drops a
// "filters:" key that has nothing left under it, since YAML would read that as null. From
// "filters:", "  - pandoc-crossref", "title: T" only the title remains; with a second, indented
// filter in the list the key stays.
QString stripCrossrefFilter(const QString &yaml)
{
    if (yaml.isEmpty())
        return yaml;
    static const Regex crossrefItem(QStringLiteral(R"(^\s*-\s*["']?[^"']*pandoc-crossref["']?\s*$)"));
    static const Regex inlineList(QStringLiteral(R"(^\s*filters:\s*\[[^\]]*pandoc-crossref[^\]]*\]\s*$)"));
    static const Regex blockKey(QStringLiteral(R"(^\s*filters:\s*$)"));
    QStringList kept;
    for (const QString &line : yaml.split(u'\n')) {
        if (!crossrefItem.firstMatch(line) && !inlineList.firstMatch(line))
            kept.append(line);
    }
    const auto indentOf = [](const QString &line) {
        // Counts spaces only, as YAML doesn't allow tabs for indentation.
        qsizetype spaces = 0;
        while (spaces < line.size() && line[spaces] == u' ')
            ++spaces;
        return spaces;
    };
    QStringList result;
    for (qsizetype index = 0; index < kept.size(); ++index) {
        const QString &line = kept[index];
        if (blockKey.firstMatch(line)) {
            const qsizetype indent = indentOf(line);
            bool hasItems = false;
            for (qsizetype next = index + 1; next < kept.size(); ++next) {
                // Blank lines say nothing about nesting, so the first line with text decides. If
                // none follows, hasItems stays false and the key is dropped.
                if (isBlankLine(kept[next]))
                    continue;
                hasItems = indentOf(kept[next]) > indent;
                break;
            }
            if (!hasItems)
                continue;
        }
        result.append(line);
    }
    return result.join(u'\n');
}

// Writes a double-quoted YAML scalar that stays on one line. Raw line breaks inside the quotes
// would be folded by a YAML reader, so each kind gets its own escape, with \L, \P and \N standing
// for the line separator, paragraph separator and next-line characters.
QString yamlQuoted(const QString &value)
{
    QString escaped = value;
    // Backslashes must be doubled first; done later, this would also double those that the other
    // replacements add. The text a"b\c becomes a\"b\\c.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'"', QStringLiteral("\\\""));
    escaped.replace(u'\r', QStringLiteral("\\r"));
    escaped.replace(u'\n', QStringLiteral("\\n"));
    escaped.replace(QChar(0x2028), QStringLiteral("\\L"));
    escaped.replace(QChar(0x2029), QStringLiteral("\\P"));
    escaped.replace(QChar(0x85), QStringLiteral("\\N"));
    return u'"' + escaped + u'"';
}

QString quotedEntry(const QString &key, const QString &value) { return key + QStringLiteral(": ") + yamlQuoted(value) + u'\n'; }

// The two-space indentation puts the item beneath a top-level key, and the closing line break lets
// items be joined without a separator.
QString quotedItem(const QString &value) { return QStringLiteral("  - ") + yamlQuoted(value) + u'\n'; }

} // namespace velto::MetadataText
