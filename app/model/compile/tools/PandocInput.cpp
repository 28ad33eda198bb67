/*
 * Rewrites Markdown before pandoc reads it, sorts what tools print, and answers small questions
 * about metadata, defaults and front matter. The Markdown pass walks the lines once, remembering
 * whether it is inside front matter and whether the previous line was blank, and hands ordinary
 * lines to the inline conversion. Helpers that work on split lines take off a carriage return
 * before comparing, while the line written out keeps it. Calls share nothing but constant
 * patterns.
 */
#include "app/model/compile/tools/PandocInput.h"

#include "VeltoCore/foundation/BoundedRead.h"

#include "VeltoCore/foundation/Regex.h"
#include "app/model/projectsettings/PandocFilterList.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringConverter>
#include <QStringList>

namespace velto::PandocService {

namespace {

bool isHorizontalSpace(QChar c) { return c == u' ' || c == u'\t'; }

bool startsFence(const QString &trimmed)
{
    return trimmed.startsWith(QLatin1String("```")) || trimmed.startsWith(QLatin1String("~~~"));
}

// Three or more hyphens and nothing else: "--" and "- - -" do not count.
bool isHyphenRule(const QString &trimmed)
{
    if (trimmed.size() < 3)
        return false;
    for (QChar c : trimmed) {
        if (c != u'-')
            return false;
    }
    return true;
}

// Such lines must skip the inline conversion: the border "+==+==+" would otherwise match as a
// highlight of "+" and break the table.
bool isGridTableBorder(const QString &trimmed)
{
    if (!trimmed.startsWith(u'+') || trimmed.size() <= 2)
        return false;
    for (QChar c : trimmed) {
        if (c != u'+' && c != u'-' && c != u'=' && c != u':' && !isHorizontalSpace(c))
            return false;
    }
    return true;
}

// A line of a split text without the carriage return of a CR LF ending.
QString withoutCarriageReturn(const QString &line)
{
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

bool isFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

// Replaces the matches of `pattern` from the last to the first, so earlier
// ranges stay valid; `replacement` gives the new text or none to keep one.
template <typename Replace>
QString replaceBackwards(const QString &text, const Regex &pattern, Replace replacement)
{
    // The matches come from the original text, so a replacement is not itself searched again.
    const QList<RegexMatch> matches = pattern.allMatches(text);
    QString result = text;
    for (qsizetype i = matches.size() - 1; i >= 0; --i) {
        const RegexMatch &match = matches.at(i);
        if (const std::optional<QString> with = replacement(match))
            result.replace(match.start(), match.end() - match.start(), *with);
    }
    return result;
}

} // namespace

// A carriage return is not trimmed, which is why callers that compare whole lines remove it first.
// Text of only spaces and tabs gives an empty string.
QString trimmedHorizontal(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text.at(start)))
        ++start;
    while (end > start && isHorizontalSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    // Stateless decoding reports a sequence cut off at the end of the bytes as an error instead of
    // waiting for more input.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString convertInlineMarks(const QString &line)
{
    if (!line.contains(QLatin1String("==")) && !line.contains(QLatin1String("[[")))
        return line;
    // A highlight ends at its first "==}": the lazy group alone would run on
    // to a later highlight when the first one is followed by a comment.
    static const Regex reviewHighlight(QStringLiteral(R"(\{==((?:(?!==\}).)*?)==\}(?!\{>>(?!@)))"));
    // The character after the opening "==" may not be a space, so the comparison "a == b == c"
    // stays as written. The look-behind and look-ahead refuse braces, which leaves a "{==...==}"
    // that has a comment attached whole.
    static const Regex plainHighlight(QStringLiteral(R"((?<![{=])==([^=\s}][^=]*?)==(?![}=]))"));
    static const Regex wikiLink(QStringLiteral(R"(\[\[([^\[\]\n]+)\]\])"));
    // Splitting at backticks puts code at the odd indexes, so the loop steps by two: "a `==b==`
    // ==c==" gives "a ", "==b==" and " ==c==", and only the first and last are converted.
    QStringList pieces = line.split(u'`');
    for (qsizetype i = 0; i < pieces.size(); i += 2) {
        QString piece = pieces.at(i);
        piece = reviewHighlight.replace(piece, QStringLiteral("[$1]{.mark}"));
        piece = plainHighlight.replace(piece, QStringLiteral("[$1]{.mark}"));
        // Runs after the highlights so that a link inside one nests: "==[[a]]==" first becomes
        // "[[[a]]]{.mark}", then "[[a]{.wikilink}]{.mark}".
        piece = wikiLink.replace(piece, QStringLiteral("[$1]{.wikilink}"));
        pieces[i] = piece;
    }
    return pieces.join(u'`');
}

QString normalizeMarkdownForPandoc(const QString &text)
{
    if (!text.contains(QLatin1String("---")) && !text.contains(QLatin1String("=="))
        && !text.contains(QLatin1String("[[")))
        return text;
    const QStringList lines = text.split(u'\n');
    QStringList output;
    output.reserve(lines.size());
    bool inFrontMatter = false;
    bool previousBlank = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Lines of a CR LF text end in "\r": the ending is no part of the line.
        const QString trimmed = trimmedHorizontal(withoutCarriageReturn(line));
        if (startsFence(trimmed)) {
            output.append(line);
            // The loop leaves `i` on the closing fence, and the outer loop steps past it. A fence
            // that is not closed copies the rest of the text unchanged.
            while (++i < lines.size()) {
                output.append(lines.at(i));
                if (startsFence(trimmedHorizontal(withoutCarriageReturn(lines.at(i)))))
                    break;
            }
            previousBlank = false;
            continue;
        }
        if (isHyphenRule(trimmed)) {
            // Only the very first line can open front matter; the next line of hyphens, or "...",
            // closes it.
            if (i == 0) {
                output.append(line);
                inFrontMatter = true;
                previousBlank = false;
                continue;
            }
            if (inFrontMatter) {
                output.append(line);
                inFrontMatter = false;
                previousBlank = false;
                continue;
            }
            // The blank line tells a rule from a heading: after "Title" the hyphens are a setext
            // underline and must stay, since "* * *" would turn the heading into a paragraph and a
            // rule.
            if (previousBlank) {
                output.append(line.endsWith(u'\r') ? QStringLiteral("* * *\r") : QStringLiteral("* * *"));
                previousBlank = false;
                continue;
            }
            // A setext underline: ordinary text below.
        } else if (inFrontMatter) {
            output.append(line);
            if (trimmed == u"...")
                inFrontMatter = false;
            previousBlank = trimmed.isEmpty();
            continue;
        }
        if (isGridTableBorder(trimmed)) {
            output.append(line);
            previousBlank = false;
            continue;
        }
        // The untrimmed line goes in, so indentation and a carriage return survive.
        output.append(convertInlineMarks(line));
        previousBlank = trimmed.isEmpty();
    }
    return output.join(u'\n');
}

std::optional<QString> stripDirectoryReferences(const std::optional<QString> &text)
{
    if (!text || !text->contains(u':'))
        return text;
    static const Regex settingLine(
        QStringLiteral(R"((?m)^[ \t]*(?:bibliography|csl)[ \t]*:[ \t]*["']?([^"'\n]+?)["']?[ \t]*$)"));
    static const Regex folderLink(QStringLiteral(R"(\]\(\s*(/[^)\s]+?)\s*\))"));
    QString result = replaceBackwards(*text, settingLine, [](const RegexMatch &match) -> std::optional<QString> {
        // The match ends before the line break, so an empty line remains and the number of lines
        // stays the same.
        if (isFolder(trimmedHorizontal(match.captured(1))))
            return QString();
        return std::nullopt;
    });
    result = replaceBackwards(result, folderLink, [](const RegexMatch &match) -> std::optional<QString> {
        // Only the target changes: "[notes](/srv/notes)" becomes "[notes](#)" when that folder
        // exists, and the link text is kept.
        if (isFolder(match.captured(1)))
            return QStringLiteral("](#)");
        return std::nullopt;
    });
    return result;
}

QString cleanToolMessages(const QString &message)
{
    static const Regex escapes(QStringLiteral(R"(\x1B\[[0-9;]*[A-Za-z])"));
    // Most messages hold no escape sequence; a large one is not searched.
    const QString text =
        (message.contains(QChar(0x1B)) ? escapes.replace(message, QString()) : message).trimmed();
    QStringList errors;
    QStringList warnings;
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(QLatin1String("[WARNING]")))
            warnings.append(line);
        else
            errors.append(line);
    }
    // With one kind only, the text keeps its order and its blank lines. With both, blank lines are
    // dropped and each kind keeps its own order: warning A, error B, warning C becomes B, an empty
    // line, A, C.
    if (errors.isEmpty() || warnings.isEmpty())
        return text;
    return (errors + QStringList{QString()} + warnings).join(u'\n');
}

QSet<QString> metadataKeys(const QString &metadata)
{
    QSet<QString> keys;
    const QString trimmed = metadata.trimmed();
    // Text that begins with "{" is taken as JSON only; when it does not parse to an object, the
    // result is empty and the YAML reading is not tried.
    if (trimmed.startsWith(u'{')) {
        const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8());
        if (document.isObject()) {
            for (const QString &key : document.object().keys())
                keys.insert(key);
        }
        return keys;
    }
    for (const QString &line : trimmed.split(u'\n')) {
        // A first character that is a letter marks a top-level key: indented keys, list items,
        // comments and "---" are passed over.
        if (line.isEmpty() || !line.at(0).isLetter())
            continue;
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString key = trimmedHorizontal(line.left(colon));
        if (key.isEmpty())
            continue;
        // Rejects prose that happens to hold a colon: in "see also: x" the part before the colon
        // contains a space, so it is no key.
        bool plain = true;
        for (QChar c : key) {
            if (!c.isLetterOrNumber() && c != u'-' && c != u'_') {
                plain = false;
                break;
            }
        }
        if (plain)
            keys.insert(key);
    }
    return keys;
}

DefaultsFilters defaultsFilters(const QString &text)
{
    // What the file runs, not every mention: the compile window's own
    // Defaults file says "citeproc counts as a filter" in a comment.
    DefaultsFilters filters;
    for (const PandocFilterList::Filter &filter : PandocFilterList::parse(text)) {
        filters.crossref = filters.crossref || filter.kind == PandocFilterList::Filter::Kind::crossref;
        filters.citeproc = filters.citeproc || filter.kind == PandocFilterList::Filter::Kind::citeproc;
    }
    // The anchor at the line start keeps out "# citeproc: true" and indented settings, while
    // "citeproc: true # own order" still counts.
    static const Regex citeprocOption(QStringLiteral(R"(^citeproc:[ \t]*true[ \t]*(#.*)?$)"), Regex::AnchorsMatchLines);
    filters.citeproc = filters.citeproc || citeprocOption.firstMatch(text).has_value();
    return filters;
}

DefaultsFilters defaultsFileMentionsFilters(const QString &path)
{
    const std::optional<QByteArray> bytes = BoundedRead::bytes(path);
    if (!bytes)
        return {};
    return defaultsFilters(QString::fromUtf8(*bytes));
}

// The key must start its line and be followed directly by the colon, so a nested "  mainfont:"
// does not count. The search begins after the opening line and ends at "---" or "...", so the body
// of a closed block is not searched.
bool frontMatterHasKey(const QString &key, const QString &markdown)
{
    if (!markdown.startsWith(QLatin1String("---")))
        return false;
    const QStringList lines = markdown.split(u'\n');
    const QString prefix = key + u':';
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = withoutCarriageReturn(lines.at(i));
        if (line == u"---" || line == u"...")
            return false;
        if (line.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace velto::PandocService
