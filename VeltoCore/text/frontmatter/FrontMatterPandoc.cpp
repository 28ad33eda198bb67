// Front matter made ready for Pandoc: structured authors become plain author
// lines with superscript marks, and the affiliation and contact lines either
// travel in the author list or come back for a separate LaTeX or Typst title
// block. Every other entry is copied unchanged, comments included.

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/frontmatter/FrontMatter.h"
#include "VeltoCore/text/frontmatter/LineText.h"

namespace velto {

namespace {

// Expects a key that is already lowered; the callers do that, so "Author" and "authors" are both
// recognised.
bool isAuthorKey(const QString &lowered)
{
    return lowered == u"author" || lowered == u"authors";
}

bool isAffiliationKey(const QString &lowered)
{
    return lowered == u"affiliations" || lowered == u"affiliation" || lowered == u"institute"
        || lowered == u"institutes";
}

// Parses the entry's own text and answers true when a value is a map or a list with at least one
// map in it. "author: Jane" and "author: [Jane, Bob]" give false, a list item "- name: Jane" gives
// true.
bool holdsStructuredAuthors(const FrontMatter::Entry &entry)
{
    for (const FrontMatter::Field &field : FrontMatter::parseFields(LineText::splitAtNewlines(entry.text))) {
        if (field.value.isMap())
            return true;
        if (field.value.isList()) {
            for (const FrontMatter::Value &item : field.value.listItems) {
                if (item.isMap())
                    return true;
            }
        }
    }
    return false;
}

// Takes the corresponding authors that have an email; only when there are none does every author
// with an email count as a contact. A corresponding author without an email therefore does not
// block the fallback. Each author returned has a non-empty email, which lets pandocFriendly
// dereference it unchecked.
QList<FrontMatter::Author> contactsOf(const QList<FrontMatter::Author> &authors)
{
    QList<FrontMatter::Author> contacts;
    for (const auto &a : authors) {
        if (a.corresponding && a.email && !a.email->isEmpty())
            contacts.append(a);
    }
    if (contacts.isEmpty()) {
        for (const auto &a : authors) {
            if (a.email && !a.email->isEmpty())
                contacts.append(a);
        }
    }
    return contacts;
}

// Escapes each segment on its own and adds open and close afterwards, so the markup itself is not
// escaped. With the LaTeX arguments "^1^MIT" becomes "\textsuperscript{1}MIT".
QString titleBlockLine(const QString &line, QString (*escape)(const QString &), const QString &open,
                       const QString &close)
{
    QString out;
    for (const FrontMatter::SuperscriptSegment &segment : FrontMatter::superscriptSegments(line)) {
        if (segment.isSuperscript)
            out += open + escape(segment.text) + close;
        else
            out += escape(segment.text);
    }
    return out;
}

} // namespace

// Each number is the one-based place of the affiliation in the list passed in, so that same list
// must number the affiliation lines. An affiliation without display text, or one that is not in
// the list, gets no mark. Places 1 and 3 for a corresponding author give "^1,3,\*^"; a space
// between the marks would stop superscriptSegments from seeing the superscript.
QString FrontMatter::authorMarks(const Author &author, bool numbered, const QStringList &affiliations)
{
    QStringList marks;
    if (numbered) {
        for (const Affiliation &a : author.affiliations) {
            const QString d = a.display();
            if (d.isEmpty())
                continue;
            const qsizetype index = affiliations.indexOf(d);
            if (index >= 0)
                marks.append(QString::number(index + 1));
        }
    }
    if (author.corresponding)
        marks.append(QStringLiteral("\\*"));
    if (marks.isEmpty())
        return QString();
    return u'^' + marks.join(u',') + u'^';
}

FrontMatter::PandocFriendly FrontMatter::pandocFriendly(const QString &yaml, bool separateTitleLines,
                                                        const std::optional<QString> &date)
{
    // Matches a date key at the start of a line whose whole value is today or now, bare or in
    // quotes; a fixed date stays as written.
    static const Regex datePattern(QStringLiteral("(?m)^date:\\s*[\"']?(today|now)[\"']?\\s*$"),
                                   Regex::AnchorsMatchLines);

    QString y = unfenced(yaml);
    if (date) {
        // The date goes in as written: escaping it for the template keeps a
        // backslash or dollar sign from changing the replacement.
        y = datePattern.replace(y, Regex::escapedTemplate(QStringLiteral("date: \"") + *date + u'"'));
    }

    const QList<Entry> entries = topLevelEntries(y);
    // One structured author entry is enough to convert. Without one the text goes back without its
    // fences and with the date filled in, and there are no title lines.
    const bool convert = std::any_of(entries.cbegin(), entries.cend(), [](const Entry &entry) {
        return entry.key && isAuthorKey(entry.key->toLower()) && holdsStructuredAuthors(entry);
    });
    if (!convert)
        return PandocFriendly{y, {}};

    const FrontMatter model = fromLines(LineText::splitAtNewlines(y));
    if (model.authors.isEmpty())
        return PandocFriendly{y, {}};

    const QStringList affiliations = model.numberedAffiliations();
    const qsizetype n = affiliations.size();
    // Numbers appear only from two affiliations on, because a single one leaves nothing to tell
    // apart.
    const bool numbered = n >= 2;

    QStringList authorLines;
    for (const Author &author : model.authors)
        authorLines.append(author.name + authorMarks(author, numbered, affiliations));

    QStringList affiliationLines;
    if (numbered) {
        for (qsizetype k = 0; k < n; ++k)
            affiliationLines.append(u'^' + QString::number(k + 1) + u'^' + affiliations.at(k));
    } else {
        affiliationLines = affiliations;
    }

    QStringList contactLines;
    for (const Author &contact : contactsOf(model.authors)) {
        QString line;
        if (contact.corresponding)
            line += QStringLiteral("^\\*^ Corresponding author \u2014 ");
        line += contact.name + QStringLiteral(", ") + *contact.email;
        contactLines.append(line);
    }

    QStringList titleLines = affiliationLines + contactLines;
    // When the lines travel in the author list, the affiliations become one entry joined by "; "
    // and each contact an entry of its own. Clearing titleLines leaves the caller no separate
    // block to print, so nothing appears twice.
    if (!separateTitleLines) {
        // Without numbers there is at most one affiliation, so the first is all of them.
        const QString s = numbered ? affiliationLines.join(QStringLiteral("; "))
                                   : (affiliations.isEmpty() ? QString() : affiliations.first());
        if (!s.isEmpty())
            authorLines.append(s);
        authorLines.append(contactLines);
        titleLines.clear();
    }

    QStringList block{QStringLiteral("author:")};
    // Inside a single-quoted YAML scalar only the quote needs doubling, so the backslash of "\*"
    // passes through as written, and O'Neil is stored as 'O''Neil'.
    for (const QString &line : std::as_const(authorLines))
        block.append(QStringLiteral("  - '") + QString(line).replace(u'\'', QStringLiteral("''")) + u'\'');
    const QString authorBlock = block.join(u'\n');

    QStringList pieces;
    bool authorBlockPlaced = false;
    for (const Entry &entry : entries) {
        const QString lowered = entry.key ? entry.key->toLower() : QString();
        if (entry.key && isAuthorKey(lowered)) {
            // The new block takes the place of the first author entry. A later author entry adds
            // only its trailing comments, so the key is not written twice.
            if (!authorBlockPlaced) {
                pieces.append(authorBlock);
                authorBlockPlaced = true;
            }
            pieces.append(trailingCommentLines(entry.text));
        } else if (entry.key && isAffiliationKey(lowered)) {
            // The affiliations are already in the author list or the title lines, so only the
            // comments after this entry stay.
            pieces.append(trailingCommentLines(entry.text));
        } else {
            pieces.append(entry.text);
        }
    }
    return PandocFriendly{LineText::trimmedNewlines(pieces.join(u'\n')), titleLines};
}

// Pandoc passes a raw LaTeX block through unread, hence the escaping of each line here. The
// separator puts a "\\" between two lines and none after the last. No title lines give an empty
// string, not an empty center environment.
QString FrontMatter::latexTitleBlock(const QStringList &titleLines)
{
    if (titleLines.isEmpty())
        return QString();
    QStringList lines;
    for (const QString &line : titleLines)
        lines.append(titleBlockLine(line, latexEscape, QStringLiteral("\\textsuperscript{"), QStringLiteral("}")));
    return QStringLiteral("```{=latex}\n\\begin{center}\n\\small\n") + lines.join(QStringLiteral(" \\\\\n"))
        + QStringLiteral("\n\\end{center}\n```");
}

// Same shape as latexTitleBlock: a single backslash at the end of a line is Typst's line break,
// and the spaces after it only indent the source.
QString FrontMatter::typstTitleBlock(const QStringList &titleLines)
{
    if (titleLines.isEmpty())
        return QString();
    QStringList lines;
    for (const QString &line : titleLines)
        lines.append(titleBlockLine(line, typstEscape, QStringLiteral("#super["), QStringLiteral("]")));
    return QStringLiteral("```{=typst}\n#align(center)[\n  #set par(justify: false)\n  #text(size: 0.9em)[\n  ")
        + lines.join(QStringLiteral(" \\\n  ")) + QStringLiteral("\n  ]\n]\n```");
}

} // namespace velto
