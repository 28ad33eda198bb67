/*
 * Turns a rich-text document into Markdown by walking its blocks in document order and collecting
 * output lines. Converter first measures the body font size, since headings are judged against it,
 * then sends each block down a table path or a paragraph path. Both use inlineMarkdown, which
 * merges neighbouring fragments of equal style into runs before their marks are written. Lines,
 * images and the open-fence flag are shared state, so a fence must be closed before any other kind
 * of line is appended. The HTML entry point loads its input into a document that resolves no
 * resources and then takes the same route.
 */
#include "app/editor/paste/RichTextMarkdown.h"

#include "VeltoCore/text/html/MarkdownHTML.h"
#include "app/editor/paste/PastedMarkdown.h"
#include "app/editor/tables/SourceLines.h"

#include <QHash>
#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cmath>

namespace velto::RichTextMarkdown {

namespace {

const QString fenceLine = QStringLiteral("```");

struct RunStyle {
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool mono = false;
    QString link; // empty: no link
    // 1 is superscript, -1 is subscript, 0 is neither.
    int script = 0;
    // inlineMarkdown merges on this comparison, so a field added here also splits runs wherever it
    // differs.
    friend bool operator==(const RunStyle &, const RunStyle &) = default;
};

struct Run {
    QString text;
    RunStyle style;
    // The text is then finished Markdown, which writtenRun passes through without trimming or
    // marks.
    bool image = false;
};

// A document that never fetches anything: only data URLs become images.
class PasteDocument final : public QTextDocument {
public:
    // An image's source text still stays in its format's name, which is where imageData reads an
    // embedded payload.
    QVariant loadResource(int type, const QUrl &name) override
    {
        Q_UNUSED(type);
        Q_UNUSED(name);
        return {};
    }
};

// An explicit size wins over a relative step. Pixels convert at 96 per inch, so 16 px gives 12
// points; a step of +1 on a 12 point fallback gives 14.4.
double pointSize(const QTextCharFormat &format, double fallback)
{
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        return format.fontPointSize();
    if (format.hasProperty(QTextFormat::FontPixelSize) && format.intProperty(QTextFormat::FontPixelSize) > 0)
        return format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (format.hasProperty(QTextFormat::FontSizeAdjustment))
        return fallback * std::pow(1.2, format.intProperty(QTextFormat::FontSizeAdjustment));
    return fallback;
}

bool isMonospaced(const QTextCharFormat &format)
{
    if (format.fontFixedPitch())
        return true;
    // One matching name anywhere in the family list is enough, including a fallback behind other
    // fonts.
    for (const QString &family : format.fontFamilies().toStringList())
        if (isMonospacedFamily(family))
            return true;
    return false;
}

RunStyle styleOf(const QTextCharFormat &format)
{
    RunStyle style;
    style.bold = format.fontWeight() >= QFont::DemiBold;
    style.italic = format.fontItalic();
    style.strike = format.fontStrikeOut();
    style.mono = isMonospaced(format);
    if (format.isAnchor()) {
        const QString href = format.anchorHref().trimmed();
        // A rejected target leaves the link empty, so the text survives as plain styled text.
        if (!href.isEmpty() && MarkdownHTML::isSafeTarget(href))
            style.link = href;
    }
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        style.script = 1;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        style.script = -1;
    return style;
}

// The body size: the size with the most characters (the smaller on a tie).
double bodySize(const QTextDocument &document, double fallback)
{
    QMap<double, qsizetype> histogram;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Rounding to half points puts nearly equal sizes in one bucket: 11.3 counts as 11.5.
            const double size = std::round(pointSize(fragment.charFormat(), fallback) * 2) / 2;
            histogram[size] += fragment.length();
        }
    double best = fallback;
    qsizetype count = -1;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        if (it.value() > count) {
            best = it.key();
            count = it.value();
        }
    return best;
}

// Marks go around the trimmed core and the outer spaces are put back outside them, because
// Markdown does not read "** word **" as bold. Bold " word " therefore becomes " **word** ".
QString writtenRun(const Run &run)
{
    if (run.image)
        return run.text;
    const QString &text = run.text;
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == u' ')
        ++lead;
    qsizetype trail = 0;
    while (trail < text.size() - lead && text[text.size() - 1 - trail] == u' ')
        ++trail;
    QString core = SourceLines::trimmedBlanks(text).toString();
    // A run of blanks gets no marks but is kept, as it may separate two words.
    if (core.isEmpty())
        return text;
    const RunStyle &s = run.style;
    // Code spans show inner marks literally, so the other styles are dropped here; a link can
    // still wrap the span.
    if (s.mono) {
        core = u'`' + core + u'`';
    } else {
        // Marks nest from the inside out: script, emphasis, strikeout, then link. Bold italic
        // struck "x" becomes "~~***x***~~".
        if (s.script == 1)
            core = u'^' + core + u'^';
        else if (s.script == -1)
            core = u'~' + core + u'~';
        const QString emphasis = s.bold && s.italic ? QStringLiteral("***")
                                 : s.bold           ? QStringLiteral("**")
                                 : s.italic         ? QStringLiteral("*")
                                                    : QString();
        core = emphasis + core + emphasis;
        if (s.strike)
            core = QStringLiteral("~~") + core + QStringLiteral("~~");
    }
    if (!s.link.isEmpty())
        core = u'[' + core + QStringLiteral("](") + s.link + u')';
    return QString(lead, u' ') + core + QString(trail, u' ');
}

// Good for one run, because lines and images accumulate in the members. It holds the document by
// reference, so the document must outlive it.
class Converter {
public:
    // A default font sized in pixels reports no positive point size, hence the 12. The fallback
    // must be set before bodySize uses it.
    explicit Converter(const QTextDocument &document)
        : m_document(document), m_fallback(document.defaultFont().pointSizeF() > 0 ? document.defaultFont().pointSizeF() : 12)
    {
        m_body = bodySize(document, m_fallback);
    }

    Result run()
    {
        QTextBlock block = m_document.begin();
        while (block.isValid()) {
            if (QTextTable *table = QTextCursor(block).currentTable()) {
                closeFence();
                // writeTable has consumed the table's blocks and returns the one after them, so
                // stepping on here would skip a block.
                block = writeTable(table);
                continue;
            }
            writeParagraph(block);
            block = block.next();
        }
        // Code at the very end of the document has no later block to close its fence.
        closeFence();
        return {assembled(), m_images};
    }

private:
    // Plain text for the blank test and for code. Soft line breaks stay line breaks here, whereas
    // inlineMarkdown turns them into spaces.
    QString paragraphText(const QTextBlock &block) const
    {
        QString text = block.text();
        text.replace(QChar::LineSeparator, u'\n');
        text.remove(QChar::ObjectReplacementCharacter);
        return text;
    }

    void closeFence()
    {
        if (m_fenceOpen)
            m_lines.append(fenceLine);
        m_fenceOpen = false;
    }

    // Either the block forbids wrapping, as preformatted HTML does, or all its non-blank text is
    // monospaced. One proportional fragment makes it an ordinary paragraph, where the monospaced
    // parts become inline code. Images and blanks do not count, so a paragraph holding just an
    // image is not code.
    bool isCodeParagraph(const QTextBlock &block) const
    {
        if (block.blockFormat().nonBreakableLines())
            return true;
        bool sawText = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed().isEmpty() || fragment.charFormat().isImageFormat())
                continue;
            sawText = true;
            if (!isMonospaced(fragment.charFormat()))
                return false;
        }
        return sawText;
    }

    // Yields a single line, as list items, headings and table cells need. It also appends to
    // m_images, so calling it twice for one block would add its images twice.
    QString inlineMarkdown(const QTextBlock &block)
    {
        QList<Run> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                if (auto data = imageData(format.toImageFormat().name())) {
                    // The placeholder takes the list size before the append, which keeps its
                    // number equal to the image's index: the first is 0. Numbering runs on across
                    // paragraphs and table cells.
                    runs.append({QStringLiteral("![](") + PastedMarkdown::placeholder(m_images.size()) + u')', {}, true});
                    m_images.append(*data);
                }
                continue;
            }
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, u' ').replace(u'\n', u' ').remove(QChar::ObjectReplacementCharacter);
            if (text.isEmpty())
                continue;
            const RunStyle style = styleOf(format);
            // The reader may split evenly styled text into several fragments. Joining them avoids
            // output such as "**a****b**". An image always breaks the run.
            if (!runs.isEmpty() && !runs.last().image && runs.last().style == style)
                runs.last().text += text;
            else
                runs.append({text, style, false});
        }
        QString out;
        for (const Run &run : runs)
            out += writtenRun(run);
        return out;
    }

    // Gives nothing for a remote source or a payload the extractor refuses; the caller then leaves
    // the image out and uses no number for it.
    std::optional<QByteArray> imageData(const QString &name) const
    {
        if (!name.startsWith(QStringLiteral("data:image/")))
            return std::nullopt;
        const auto converted = PastedMarkdown::extractDataURLImages(name);
        if (converted.images.size() != 1)
            return std::nullopt;
        return converted.images.first();
    }

    void writeParagraph(const QTextBlock &block)
    {
        const QString text = paragraphText(block);
        if (SourceLines::isBlank(text) && !hasImage(block)) {
            closeFence();
            m_lines.append(QString());
            return;
        }
        if (isCodeParagraph(block)) {
            // Consecutive code paragraphs share one fence; it opens at the first and stays open
            // until closeFence.
            if (!m_fenceOpen)
                m_lines.append(fenceLine);
            m_fenceOpen = true;
            m_lines += text.split(u'\n');
            return;
        }
        closeFence();
        const QString inlineText = inlineMarkdown(block).trimmed();
        const QTextBlockFormat format = block.blockFormat();
        // Lists are tested before headings, so an item in large type stays an item. Any marker
        // typed into the text is removed, or it would stand beside the written one.
        if (QTextList *list = block.textList()) {
            m_lines.append(listPrefix(list) + stripListMarker(inlineText));
            return;
        }
        if (const int level = headingLevel(block); level > 0) {
            m_lines.append(QString(level, u'#') + u' ' + stripHeadingEmphasis(inlineText));
            return;
        }
        // A quote level, or an indent of at least 18 points (24 pixels).
        if (format.intProperty(QTextFormat::BlockQuoteLevel) > 0 || format.leftMargin() >= 24) {
            m_lines.append(QStringLiteral("> ") + inlineText);
            return;
        }
        m_lines.append(inlineText);
    }

    static bool hasImage(const QTextBlock &block)
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
        return false;
    }

    // An explicit level wins, capped at 6. Otherwise the first fragment's size is compared with
    // the body: with a 12 point body, 24 gives level 1, 18 gives 2, 16 gives 3 and 13 gives 4,
    // while 12.5 is within the 0.9 point margin and is no heading.
    int headingLevel(const QTextBlock &block) const
    {
        if (const int level = block.blockFormat().headingLevel(); level > 0)
            return std::min(level, 6);
        if (!block.begin().atEnd()) {
            const double size = pointSize(block.begin().fragment().charFormat(), m_fallback);
            if (size > m_body + 0.9) {
                const double ratio = size / m_body;
                return ratio >= 1.7 ? 1 : ratio >= 1.45 ? 2 : ratio >= 1.25 ? 3 : 4;
            }
        }
        return 0;
    }

    static QString listPrefix(QTextList *list)
    {
        const QTextListFormat format = list->format();
        // Indents count from 1: indent 1 gets no leading spaces, indent 3 gets eight.
        const int depth = std::max(format.indent(), 1) - 1;
        switch (format.style()) {
        case QTextListFormat::ListDecimal:
        case QTextListFormat::ListLowerAlpha:
        case QTextListFormat::ListUpperAlpha:
        case QTextListFormat::ListLowerRoman:
        case QTextListFormat::ListUpperRoman:
            // Each ordered item is written as "1. "; Markdown renderers count the items
            // themselves.
            return QString(depth * 4, u' ') + QStringLiteral("1. ");
        default:
            return QString(depth * 4, u' ') + QStringLiteral("- ");
        }
    }

    // Cells are gathered by row and column first, because the column count is known only at the
    // end. Returns the first block after the table.
    QTextBlock writeTable(QTextTable *table)
    {
        QMap<int, QMap<int, QString>> cells;
        int highest = 0;
        QTextBlock block = table->firstCursorPosition().block();
        const QTextBlock end = table->lastCursorPosition().block().next();
        for (; block.isValid() && block != end; block = block.next()) {
            const QTextTableCell cell = table->cellAt(block.position());
            if (!cell.isValid())
                continue;
            QString text = inlineMarkdown(block).trimmed();
            // An unescaped pipe would start a new column.
            text.replace(u'|', QStringLiteral("\\|"));
            QString &stored = cells[cell.row()][cell.column()];
            // A cell with several paragraphs joins them with spaces, skipping empty ones.
            stored = stored.isEmpty() ? text : text.isEmpty() ? stored : stored + u' ' + text;
            // A cell in column 1 spanning two columns reaches column 2, making three columns in
            // all.
            highest = std::max(highest, cell.column() + cell.columnSpan() - 1);
        }
        const int columns = highest + 1;
        bool first = true;
        for (auto row = cells.cbegin(); row != cells.cend(); ++row) {
            QStringList line;
            // Positions covered by a span have no entry and come out as empty cells, so all rows
            // have the same width.
            for (int c = 0; c < columns; ++c)
                line.append(row.value().value(c));
            m_lines.append(QStringLiteral("| ") + line.join(QStringLiteral(" | ")) + QStringLiteral(" |"));
            // Pipe tables need a separator under the header, so the first row serves as the
            // header.
            if (first)
                m_lines.append(QStringLiteral("| ") + QStringList(columns, QStringLiteral("---")).join(QStringLiteral(" | "))
                               + QStringLiteral(" |"));
            first = false;
        }
        return block;
    }

    QString assembled() const
    {
        QStringList kept;
        for (const QString &line : m_lines) {
            // Drops leading blank lines and reduces a series of them to one.
            if (line.isEmpty() && (kept.isEmpty() || kept.last().isEmpty()))
                continue;
            kept.append(line);
        }
        // The reader adds an empty paragraph after a table; the paste trims it anyway.
        while (!kept.isEmpty() && kept.last().isEmpty())
            kept.removeLast();
        return kept.join(u'\n');
    }

    const QTextDocument &m_document;
    double m_fallback;
    double m_body = 12;
    QStringList m_lines;
    QList<QByteArray> m_images;
    bool m_fenceOpen = false;
};

} // namespace

// Removes one bullet, or one to three digits followed by a dot or parenthesis: "12. Tea" becomes
// "Tea". Four digits are left alone, so "2024. Review" keeps its year.
QString stripListMarker(const QString &text)
{
    QString out = text;
    const auto trimLead = [&] {
        qsizetype i = 0;
        while (i < out.size() && (out[i] == u' ' || out[i] == u'\t'))
            ++i;
        out.remove(0, i);
    };
    trimLead();
    if (!out.isEmpty() && QStringView(u"•◦▪‣·-–").contains(out[0])) {
        out.remove(0, 1);
    } else {
        qsizetype digits = 0;
        while (digits < out.size() && digits < 4 && out[digits].isDigit())
            ++digits;
        if (digits >= 1 && digits <= 3 && digits < out.size() && (out[digits] == u'.' || out[digits] == u')'))
            out.remove(0, digits + 1);
    }
    trimLead();
    return out;
}

QString stripHeadingEmphasis(const QString &text)
{
    // Longest marker first: testing "**" before "***" would leave "*Title*" from "***Title***".
    // The size test requires some text between the markers.
    for (const QString &marker : {QStringLiteral("***"), QStringLiteral("**"), QStringLiteral("*")})
        if (text.size() > 2 * marker.size() && text.startsWith(marker) && text.endsWith(marker))
            return text.mid(marker.size(), text.size() - 2 * marker.size());
    return text;
}

bool isMonospacedFamily(const QString &family)
{
    const QString lower = family.toLower();
    return lower.contains(u"mono") || lower.contains(u"courier") || lower.contains(u"menlo")
           || lower.contains(u"consolas") || lower == u"monospace";
}

Result markdown(const QTextDocument &document)
{
    return Converter(document).run();
}

Result markdownFromHtml(const QString &html)
{
    PasteDocument document;
    document.setHtml(html);
    return markdown(document);
}

} // namespace velto::RichTextMarkdown
