/*
 * Shapes selected text into block quotes with a citation or title, shortens titles and passages
 * for labels, and tells file kinds apart by extension. passageLine() yields the single-line text
 * that pdfQuote() relies on, while previewQuote() takes raw text and marks each line itself. Both
 * quotes go through citation() when there is a key. The only lasting data are two constant
 * extension sets.
 */
#include "app/reading/rules/QuoteText.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QRegularExpression>
#include <QStringList>

namespace velto::QuoteText {

namespace {

QString trimmedSpaceAndNewlines(const QString &text)
{
    return text.trimmed();
}

// The first `count` characters (grapheme clusters) of the text.
QString firstCharacters(const QString &text, qsizetype count, bool *cut)
{
    // Cutting at cluster boundaries keeps an emoji or a letter with combining marks whole, where a
    // cut by QChar count could split it. `count` must be at least 1, because the last kept cluster
    // is read at count - 1.
    const QList<TextRange> clusters = Unicode::graphemeClusters(text);
    *cut = clusters.size() > count;
    if (!*cut)
        return text;
    const TextRange &last = clusters.at(count - 1);
    return text.left(last.location + last.length);
}

} // namespace

std::optional<QString> passageLine(const QString &selected)
{
    QString text = trimmedSpaceAndNewlines(selected);
    if (text.isEmpty())
        return std::nullopt;
    // Hyphenated line ends go first, because after the next step their line breaks would be
    // spaces: "micro-\nscope is\nused" becomes "microscope is used".
    text.replace(QStringLiteral("-\n"), QString());
    text.replace(u'\n', u' ');
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

QString citation(const QString &key, const std::optional<int> &page)
{
    if (!page)
        return QStringLiteral("[@") + key + u']';
    return QStringLiteral("[@") + key + QStringLiteral(", p. ") + QString::number(*page) + u']';
}

QString pdfQuote(const Passage &passage, const std::optional<QString> &key, const QString &title)
{
    // Only the start is marked, so a line break inside the passage would leave the following lines
    // without their "> ".
    QString text = QStringLiteral("> ") + passage.text;
    if (key) {
        text += u' ' + citation(*key, passage.page);
    } else {
        text += QStringLiteral(" (") + title;
        if (passage.page)
            text += QStringLiteral(", p. ") + QString::number(*passage.page);
        text += u')';
    }
    return text + QStringLiteral("\n\n");
}

std::optional<QString> previewQuote(const QString &text, const std::optional<QString> &key, const QString &title)
{
    QString body = trimmedSpaceAndNewlines(text);
    if (body.isEmpty())
        return std::nullopt;
    // The pair has to be replaced before the lone return, or each "\r\n" would turn into two line
    // breaks and read as a blank line.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(u'\r', u'\n');
    static const QRegularExpression blankRuns(QStringLiteral("\n{3,}"));
    body.replace(blankRuns, QStringLiteral("\n\n"));
    QStringList lines = body.split(u'\n');
    // "a", three blank lines and "b" come out as "> a", ">" and "> b". The bare ">" keeps the
    // parts in one quote.
    for (QString &line : lines)
        line = line.isEmpty() ? QStringLiteral(">") : QStringLiteral("> ") + line;
    // The text was trimmed, so the last line is never blank and the citation follows words.
    lines.last() += key ? u' ' + citation(*key) : QStringLiteral(" (") + title + u')';
    return lines.join(u'\n') + QStringLiteral("\n\n");
}

QString referenceLabel(const BibEntry &entry)
{
    // A missing title and an empty one are treated alike.
    const QString title = entry.title.value_or(QString());
    if (title.isEmpty())
        return entry.key;
    bool cut = false;
    QString shown = firstCharacters(title, 48, &cut);
    if (cut)
        shown += u'…';
    return entry.key + QStringLiteral(" — ") + shown;
}

// A passage that is present but empty still gets its quotes; only a missing one gives "Note".
QString noteHeading(const std::optional<QString> &passage)
{
    if (!passage)
        return QStringLiteral("Note");
    bool cut = false;
    const QString shown = firstCharacters(*passage, 90, &cut);
    return u'“' + shown + (cut ? QStringLiteral("…”") : QStringLiteral("”"));
}

// Built at the first call and kept until the program ends, so the returned reference stays valid.
const QSet<QString> &microsoftOfficeExtensions()
{
    static const QSet<QString> extensions{
        QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("docm"), QStringLiteral("dot"),
        QStringLiteral("dotx"), QStringLiteral("dotm"), QStringLiteral("xls"),  QStringLiteral("xlsx"),
        QStringLiteral("xlsm"), QStringLiteral("xlsb"), QStringLiteral("xlt"),  QStringLiteral("xltx"),
        QStringLiteral("xltm"), QStringLiteral("xlam"), QStringLiteral("ppt"),  QStringLiteral("pptx"),
        QStringLiteral("pptm"), QStringLiteral("pps"),  QStringLiteral("ppsx"), QStringLiteral("ppsm"),
        QStringLiteral("pot"),  QStringLiteral("potx"), QStringLiteral("potm")};
    return extensions;
}

const QSet<QString> &officeDocumentExtensions()
{
    static const QSet<QString> extensions = [] {
        // Starts from a copy of the Microsoft set: an extension added there counts here too, while
        // the additions below do not reach that set.
        QSet<QString> all = microsoftOfficeExtensions();
        all << QStringLiteral("odt") << QStringLiteral("ods") << QStringLiteral("odp") << QStringLiteral("rtf");
        return all;
    }();
    return extensions;
}

QString extensionOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // The dot must follow at least one character of the file name: "a/b.PDF" gives "pdf", while
    // "a/.pdf" and "a.b/c" give an empty text.
    return dot > slash + 1 ? path.mid(dot + 1).toLower() : QString();
}

bool isPdf(const QString &path)
{
    return extensionOf(path) == u"pdf";
}

} // namespace velto::QuoteText
