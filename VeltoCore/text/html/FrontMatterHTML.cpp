/*
 * Writes the front matter as HTML by joining strings from top to bottom. titlePage() drives the
 * work: it numbers the affiliations once, hands that table to authorHTML() for the marks, and then
 * prints the affiliations under the same numbers. value() and fieldHTML() call each other to
 * follow nested lists and maps. Front matter text goes through escape() before it joins the
 * markup, so new pieces have to do the same.
 */
#include "VeltoCore/text/html/FrontMatterHTML.h"

#include "VeltoCore/text/resources/StyleSheets.h"

namespace velto::FrontMatterHTML {

namespace {

// An email that is present but empty counts as missing.
bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

QString escape(const QString &text)
{
    QString out = text;
    // The ampersand has to go first, or the entities written by the later steps would be escaped
    // again and "<" would end up as "&amp;lt;". The single quote is left alone, so attributes
    // filled from here must use double quotes.
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    out.replace(u'"', QStringLiteral("&quot;"));
    return out;
}

const QString &css()
{
    // The sheet is fetched on the first call and kept, so the returned reference stays valid while
    // the program runs.
    static const QString sheet = StyleSheets::named(QStringLiteral("titlepage"));
    return sheet;
}

namespace {

// Declared ahead of its body so that the public overload below can call it. The two differ in the
// second parameter: a ready table here, a plain list there.
QString authorHTML(const FrontMatter::Author &author, const QHash<QString, qsizetype> &numbers);

} // namespace

QString authorHTML(const FrontMatter::Author &author, const QStringList &numberedAffiliations)
{
    QHash<QString, qsizetype> numbers;
    // Going backwards lets the first of two equal texts win, because insert() overwrites. For "A",
    // "B", "A" the table ends as A = 0 and B = 1, so A gets the mark 1.
    for (qsizetype i = numberedAffiliations.size() - 1; i >= 0; --i)
        numbers.insert(numberedAffiliations.at(i), i);
    return authorHTML(author, numbers);
}

namespace {

// The affiliations' numbers by text, looked up once per affiliation: a title
// page with thousands of authors stays linear.
QString authorHTML(const FrontMatter::Author &author, const QHash<QString, qsizetype> &numbers)
{
    QString html = QStringLiteral("<span class=\"tp-author\">") + escape(author.name);
    QStringList marks;
    for (const FrontMatter::Affiliation &a : author.affiliations) {
        const QString label = a.display();
        if (label.isEmpty())
            continue;
        const auto index = numbers.constFind(label);
        // Positions count from 0 and the printed marks from 1. An affiliation that is not in the
        // table gets no mark.
        if (index != numbers.cend())
            marks.append(QString::number(*index + 1));
    }
    if (author.corresponding)
        marks.append(QStringLiteral("*"));
    if (!marks.isEmpty())
        html += QStringLiteral("<sup>") + marks.join(u',') + QStringLiteral("</sup>");
    if (author.orcid) {
        const QString orcid = escape(*author.orcid);
        html += QStringLiteral("<a class=\"tp-orcid\" href=\"https://orcid.org/") + orcid
            + QStringLiteral("\" title=\"ORCID ") + orcid + QStringLiteral("\">iD</a>");
    }
    return html + QStringLiteral("</span>");
}

} // namespace

QString value(const FrontMatter::Value &v)
{
    QString html;
    // A scalar returns at once; lists and maps leave the switch with their <ul> still open and
    // share the closing tag at the end. The recursion goes as deep as the value is nested.
    switch (v.kind) {
    case FrontMatter::Value::Kind::Scalar:
        return QStringLiteral("<span class=\"tp-value\">") + escape(v.scalarText) + QStringLiteral("</span>");
    case FrontMatter::Value::Kind::List:
        html = QStringLiteral("<ul class=\"tp-tree\">");
        for (const FrontMatter::Value &item : v.listItems)
            html += QStringLiteral("<li>") + value(item) + QStringLiteral("</li>");
        break;
    case FrontMatter::Value::Kind::Map:
        html = QStringLiteral("<ul class=\"tp-tree\">");
        for (const FrontMatter::Field &field : v.mapFields)
            html += QStringLiteral("<li>") + fieldHTML(field) + QStringLiteral("</li>");
        break;
    }
    return html + QStringLiteral("</ul>");
}

QString fieldHTML(const FrontMatter::Field &field)
{
    return QStringLiteral("<code class=\"tp-key\">") + escape(field.key)
        + QStringLiteral("</code><span class=\"tp-colon\">:</span> ") + value(field.value);
}

QString titlePage(const FrontMatter &fm, bool showRemainingFields, const std::optional<QString> &hint,
                  const std::optional<QString> &today)
{
    QString html = QStringLiteral("<div class=\"titlepage\">");
    if (fm.title)
        html += QStringLiteral("<h1 class=\"tp-title\" id=\"meta-title\">") + escape(*fm.title) + QStringLiteral("</h1>");
    if (fm.subtitle)
        html += QStringLiteral("<p class=\"tp-subtitle\" id=\"meta-subtitle\">") + escape(*fm.subtitle)
            + QStringLiteral("</p>");

    // Affiliations and contacts are printed only when there are authors.
    if (!fm.authors.isEmpty()) {
        const QStringList affiliations = fm.numberedAffiliations();
        // The table is built once for all authors. Calling the overload that takes a list would
        // build it again for each of them.
        QHash<QString, qsizetype> numbers;
        for (qsizetype i = affiliations.size() - 1; i >= 0; --i)
            numbers.insert(affiliations.at(i), i);
        QStringList pieces;
        for (const FrontMatter::Author &author : fm.authors)
            pieces.append(authorHTML(author, numbers));
        html += QStringLiteral("<p class=\"tp-authors\" id=\"meta-author\">")
            + pieces.join(QStringLiteral("<span class=\"tp-sep\">\u00B7</span>")) + QStringLiteral("</p>");
        for (qsizetype i = 0; i < affiliations.size(); ++i)
            html += QStringLiteral("<p class=\"tp-affil\"><sup>") + QString::number(i + 1) + QStringLiteral("</sup> ")
                + escape(affiliations.at(i)) + QStringLiteral("</p>");

        // Corresponding authors with an email come first. Only if there are none does every author
        // with an email become a contact, and those lines carry no star. With three emails and one
        // corresponding author, one contact line appears.
        QList<FrontMatter::Author> contacts;
        for (const auto &a : fm.authors) {
            if (a.corresponding && hasText(a.email))
                contacts.append(a);
        }
        if (contacts.isEmpty()) {
            for (const auto &a : fm.authors) {
                if (hasText(a.email))
                    contacts.append(a);
            }
        }
        for (const auto &contact : std::as_const(contacts)) {
            html += QStringLiteral("<p class=\"tp-affil tp-contact\">");
            if (contact.corresponding)
                html += QStringLiteral("<sup>*</sup> Corresponding author \u2014 ");
            // Both loops above let in only authors whose email has text, so the optional can be
            // read here without a test.
            const QString email = escape(*contact.email);
            html += escape(contact.name) + QStringLiteral(", <a href=\"mailto:") + email + QStringLiteral("\">")
                + email + QStringLiteral("</a></p>");
        }
    }

    if (fm.date) {
        // Just the exact word "today" is replaced, and only if the caller gave a date; otherwise
        // it is printed as it stands.
        const QString shown = (*fm.date == u"today" && today) ? *today : *fm.date;
        html += QStringLiteral("<p class=\"tp-date\" id=\"meta-date\">") + escape(shown) + QStringLiteral("</p>");
    }
    if (!fm.keywords.isEmpty()) {
        QStringList escaped;
        for (const QString &k : fm.keywords)
            escaped.append(escape(k));
        html += QStringLiteral("<p class=\"tp-keywords\" id=\"meta-keywords\"><strong>Keywords:</strong> ")
            + escaped.join(QStringLiteral(" \u00B7 ")) + QStringLiteral("</p>");
    }
    if (fm.abstract) {
        html += QStringLiteral("<div class=\"tp-abstract\" id=\"meta-abstract\">");
        bool first = true;
        // A blank line separates paragraphs, and a single line break becomes a space. Three breaks
        // in a row leave one at the start of the next part, which the trim removes; four leave an
        // empty part, which is skipped.
        for (QString part : fm.abstract->split(QStringLiteral("\n\n"))) {
            part.replace(u'\n', u' ');
            qsizetype start = 0, end = part.size();
            while (start < end && (part.at(start) == u' ' || part.at(start) == u'\t'))
                ++start;
            while (end > start && (part.at(end - 1) == u' ' || part.at(end - 1) == u'\t'))
                --end;
            part = part.mid(start, end - start);
            if (part.isEmpty())
                continue;
            html += QStringLiteral("<p>");
            if (first)
                html += QStringLiteral("<strong>Abstract.</strong> ");
            // Cleared only after a paragraph with text, so the label lands on the first one shown
            // even if empty parts come before it.
            first = false;
            html += escape(part) + QStringLiteral("</p>");
        }
        html += QStringLiteral("</div>");
    }
    if (fm.thanks)
        html += QStringLiteral("<p class=\"tp-affil\" id=\"meta-thanks\">") + escape(*fm.thanks) + QStringLiteral("</p>");
    // The title page is closed first, so the settings list and the hint stand beside it and not
    // inside it.
    html += QStringLiteral("</div>");

    if (showRemainingFields) {
        const QList<FrontMatter::Field> remaining = fm.previewSettings();
        if (!remaining.isEmpty()) {
            html += QStringLiteral("<hr><ul class=\"tp-settings\">");
            for (const FrontMatter::Field &field : remaining)
                html += QStringLiteral("<li class=\"tp-setting\" id=\"meta-") + escape(field.key) + QStringLiteral("\">")
                    + fieldHTML(field) + QStringLiteral("</li>");
            html += QStringLiteral("</ul>");
        }
        // The hint does not depend on the list: it is shown even when no fields remain.
        if (hint)
            html += QStringLiteral("<p class=\"meta-hint\">") + escape(*hint) + QStringLiteral("</p>");
    }
    return html;
}

} // namespace velto::FrontMatterHTML
