// Editing front matter as text: merging project and document front matter
// key by key, hiding the author block, and adding LaTeX header includes.
// Entries are moved whole, so comments and quoting of the source survive.

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/frontmatter/LineText.h"

namespace velto {

namespace {

// Re-indents body lines: a non-blank line loses up to `base` leading blanks
// and gets `prefix`; a blank line becomes empty.
QStringList reindented(const QStringList &body, qsizetype base, const QString &prefix)
{
    QStringList out;
    for (const QString &line : body) {
        if (LineText::isBlank(line)) {
            out.append(QString());
            continue;
        }
        // A line shallower than base loses only the blanks it has, not text. With base 4 and a
        // two-space prefix, a line indented by 6 ends up at 4, so its depth relative to the block
        // survives.
        const qsizetype cut = std::min(LineText::leadingWhitespaceCount(line), base);
        out.append(prefix + line.mid(cut));
    }
    return out;
}

// The first line with content sets the base for a whole block; when there is none the result is 0.
qsizetype firstNonBlankIndent(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!LineText::isBlank(line))
            return LineText::leadingWhitespaceCount(line);
    }
    return 0;
}

void dropTrailingBlankLines(QStringList &lines)
{
    while (!lines.isEmpty() && LineText::isBlank(lines.last()))
        lines.removeLast();
}

QString inlineValueOf(const QString &firstLine)
{
    const qsizetype colon = firstLine.indexOf(u':');
    return colon < 0 ? QString() : LineText::trimmed(QStringView(firstLine).mid(colon + 1));
}

// lowerKey must be lowered already, as it is compared with a lowered key. Of duplicate keys only
// the first is seen.
std::optional<FrontMatter::Entry> firstEntryWithKey(const QString &yaml, const QString &lowerKey)
{
    for (const FrontMatter::Entry &entry : FrontMatter::topLevelEntries(yaml)) {
        if (entry.key && entry.key->toLower() == lowerKey)
            return entry;
    }
    return std::nullopt;
}

} // namespace

// Strips fences before adding its own, so text that is already fenced does not get a second pair.
// Empty YAML gives an empty string rather than two bare fences.
QString FrontMatter::fenced(const QString &yaml)
{
    const QString t = unfenced(yaml);
    if (t.isEmpty())
        return QString();
    return QStringLiteral("---\n") + t + QStringLiteral("\n---");
}

// Works on whole top-level entries: a base entry whose key also occurs in the overlay, in whatever
// case, is dropped with all of its text, and nested values are not merged. Base "title: A", "lang:
// en" with overlay "title: B" gives "lang: en", then "title: B". Entries without a key, such as
// leading comments, are kept from both sides.
QString FrontMatter::overriding(const QString &baseYAML, const QString &overlayYAML)
{
    const QList<Entry> overlay = topLevelEntries(unfenced(overlayYAML));
    QSet<QString> overlayKeys;
    for (const Entry &entry : overlay) {
        if (entry.key)
            overlayKeys.insert(entry.key->toLower());
    }
    QStringList pieces;
    for (const Entry &entry : topLevelEntries(unfenced(baseYAML))) {
        if (!entry.key || !overlayKeys.contains(entry.key->toLower()))
            pieces.append(entry.text);
    }
    for (const Entry &entry : overlay)
        pieces.append(entry.text);
    return LineText::trimmedNewlines(pieces.join(u'\n'));
}

// Keys match in any case, and comments after a removed entry stay. A key that is not in this set
// remains in the metadata.
QString FrontMatter::documentPreviewMetadata(const QString &yaml)
{
    static const QSet<QString> authorKeys{QStringLiteral("author"),      QStringLiteral("authors"),
                                          QStringLiteral("affiliation"), QStringLiteral("affiliations"),
                                          QStringLiteral("address"),     QStringLiteral("institute"),
                                          QStringLiteral("institutes")};
    return removingTopLevelKeys(authorKeys, yaml);
}

// A document without front matter gets a new block, with the whole document as its body. With no
// snippets the document comes back untouched.
QString FrontMatter::addingLaTeXPreambleToDocument(const QStringList &snippets, const QString &document, bool quarto)
{
    if (snippets.isEmpty())
        return document;
    const auto [yaml, body] = splitRaw(document);
    const QString y = addingLaTeXPreamble(snippets, yaml.value_or(QString()), quarto);
    if (y.isEmpty())
        return document;
    QString result = QStringLiteral("---\n") + y + QStringLiteral("\n---\n");
    // Puts a blank line between the closing fence and the text, unless the body already begins
    // with one.
    if (!body.startsWith(u'\n'))
        result += u'\n';
    return result + body;
}

// Writes one list item in the form the target key takes: a "text" map with a literal block for
// include-in-header, or a literal block around a raw LaTeX fence for header-includes. The dash
// stands at two spaces in both, the column to which addingLaTeXPreamble moves existing items.
QStringList FrontMatter::headerIncludeItemLines(const QString &snippet, bool includeInHeader)
{
    const QStringList lines = snippet.split(u'\n');
    QStringList out;
    if (includeInHeader) {
        out.append(QStringLiteral("  - text: |"));
        // Six spaces, because the text must stand deeper than the "text" key, which starts after
        // four.
        for (const QString &line : lines)
            out.append(QStringLiteral("      ") + line);
    } else {
        out.append(QStringLiteral("  - |"));
        out.append(QStringLiteral("    ```{=latex}"));
        for (const QString &line : lines)
            out.append(QStringLiteral("    ") + line);
        out.append(QStringLiteral("    ```"));
    }
    return out;
}

// Reads the snippets out of a header-includes list. It is all or nothing: one item it cannot take
// as text gives no result, and addingLaTeXPreamble then leaves the whole entry where it is instead
// of moving part of it.
std::optional<QStringList> FrontMatter::fencedHeaderIncludes(const QString &yaml)
{
    static const Regex blockHeader(QStringLiteral("^[|>][+-]?[0-9]?$"));
    static const Regex openingFence(QStringLiteral("^```+\\s*\\{=(latex|tex)\\}\\s*$"));
    static const Regex closingFence(QStringLiteral("^```+\\s*$"));

    const auto entry = firstEntryWithKey(yaml, QStringLiteral("header-includes"));
    if (!entry)
        return std::nullopt;
    const QStringList lines = entry->text.split(u'\n');
    if (!inlineValueOf(lines.first()).isEmpty())
        return std::nullopt;

    QStringList snippets;
    qsizetype i = 1;
    while (i < lines.size()) {
        const QString &line = lines.at(i);
        const QString t = LineText::trimmed(line);
        if (t.isEmpty() || t.startsWith(u'#')) {
            ++i;
            continue;
        }
        const qsizetype itemIndent = LineText::leadingWhitespaceCount(line);
        // Each item has to start with an indented dash; a list in column 0 gives no result.
        if (!t.startsWith(u'-') || itemIndent < 1)
            return std::nullopt;
        const QString item = LineText::trimmed(QStringView(t).mid(1));
        if (blockHeader.matchesEntirely(item)) {
            qsizetype j = i + 1;
            QStringList block;
            // The block runs while lines are blank or deeper than the dash. j ends on the first
            // line after it, where the outer loop goes on.
            while (j < lines.size()) {
                const QString &b = lines.at(j);
                if (!LineText::isBlank(b) && LineText::leadingWhitespaceCount(b) <= itemIndent)
                    break;
                block.append(b);
                ++j;
            }
            dropTrailingBlankLines(block);
            QStringList content = reindented(block, firstNonBlankIndent(block), QString());
            // The fences go only as a pair on the first and last line, since the Quarto form is
            // written without them. A block with just one of them is kept as it stands.
            if (content.size() >= 2 && openingFence.matchesEntirely(content.first())
                && closingFence.matchesEntirely(content.last())) {
                content.removeFirst();
                content.removeLast();
            }
            snippets.append(content.join(u'\n'));
            i = j;
            continue;
        }
        // A bare dash or a flow collection is not plain snippet text.
        if (item.isEmpty() || item.startsWith(u'[') || item.startsWith(u'{'))
            return std::nullopt;
        snippets.append(item);
        ++i;
    }
    if (snippets.isEmpty())
        return std::nullopt;
    return snippets;
}

// Builds the list in a fixed order: items already under the target key, then header-includes moved
// over for Quarto, then the new snippets, so later LaTeX can rely on what earlier lines define. If
// the existing value has a form that cannot be extended, the YAML comes back as given.
QString FrontMatter::addingLaTeXPreamble(const QStringList &snippets, const QString &yaml, bool quarto)
{
    static const Regex blockScalar(QStringLiteral("^([|>][+-]?[0-9]?|[0-9]?[|>][+-]?)$"));

    const QString targetKey = quarto ? QStringLiteral("include-in-header") : QStringLiteral("header-includes");
    QString working = unfenced(yaml);
    QStringList items;

    if (quarto) {
        // The snippets read here are written again in the Quarto form and the old key is removed,
        // so they do not appear twice. If they cannot be read, header-includes stays as it is.
        if (const auto existing = fencedHeaderIncludes(working)) {
            for (const QString &snippet : *existing)
                items.append(headerIncludeItemLines(snippet, true));
            working = removingTopLevelKeys({QStringLiteral("header-includes")}, working);
        }
    }
    // Tested only after the step above, because moved includes are reason enough to rewrite the
    // entry even without new snippets.
    if (snippets.isEmpty() && items.isEmpty())
        return yaml;

    QStringList existingItems;
    if (const auto entry = firstEntryWithKey(working, targetKey)) {
        const QStringList lines = entry->text.split(u'\n');
        const QString inlineValue = inlineValueOf(lines.first());
        QStringList body;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            // Stops at the first unindented line, such as a comment above the next key;
            // replacingTopLevelEntry carries trailing comments over itself.
            if (!LineText::isBlank(line) && LineText::leadingWhitespaceCount(line) == 0)
                break;
            body.append(line);
        }
        dropTrailingBlankLines(body);
        const qsizetype base = firstNonBlankIndent(body);
        const auto firstContent = std::find_if(body.cbegin(), body.cend(),
                                               [](const QString &l) { return !LineText::isBlank(l); });

        if (inlineValue.isEmpty() && firstContent != body.cend()
            && LineText::trimmed(*firstContent).startsWith(u'-')) {
            // Already a list: it is shifted until its dashes stand at two spaces, level with the
            // new items. Dashes at 4 with text at 6 move to 2 and 4.
            existingItems = reindented(body, base, QStringLiteral("  "));
        } else if (!inlineValue.isEmpty() && !quarto && blockScalar.matchesEntirely(inlineValue)) {
            // The block scalar becomes the first list item: "header-includes: |" with its text at
            // two spaces turns into "  - |" with the text at four, deeper than the dash.
            existingItems.append(QStringLiteral("  - ") + inlineValue);
            existingItems.append(reindented(body, base, QStringLiteral("    ")));
        } else if (!inlineValue.isEmpty() && !blockScalar.matchesEntirely(inlineValue)
                   && !inlineValue.startsWith(u'[') && !inlineValue.startsWith(u'{')) {
            // A plain one-line value becomes a single item as written.
            existingItems.append(QStringLiteral("  - ") + inlineValue);
        } else {
            // Flow collections, nested maps, an empty value and, for Quarto, a block scalar end
            // here. The original goes back rather than working, so header-includes is still in
            // place even if it was just moved, and no snippet is added.
            return yaml;
        }
    }
    items = existingItems + items;

    QStringList entryLines{targetKey + u':'};
    entryLines.append(items);
    for (const QString &snippet : snippets)
        entryLines.append(headerIncludeItemLines(snippet, quarto));
    // The new entry takes the place of the old one, or goes at the end when the key was not there.
    return replacingTopLevelEntry(targetKey, entryLines.join(u'\n'), working);
}

} // namespace velto
