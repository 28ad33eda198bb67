/*
 * Keeps the title, icon name and file extension of each output format in one table and answers
 * lookups from it. A format's integer value is its row number, so the rows must stay in the order
 * of the CompileFormat declaration, and a new format needs its row at the matching place.
 */
#include "app/model/compile/run/CompileFormat.h"

#include <QCoreApplication>

namespace velto::CompileFormats {

namespace {

struct FormatRow {
    CompileFormat format;
    const char16_t *title;
    const char *symbol;
    const char *extension;
};

// Icon names from the freedesktop set, closest to what each format is.
constexpr FormatRow formatRows[] = {
    {CompileFormat::pdf, u"PDF", "application-pdf", "pdf"},
    {CompileFormat::docx, u"Word (.docx)", "x-office-document", "docx"},
    {CompileFormat::odt, u"OpenDocument (.odt)", "x-office-document", "odt"},
    {CompileFormat::rtf, u"Rich Text (.rtf)", "text-richtext", "rtf"},
    {CompileFormat::latex, u"LaTeX (.tex)", "text-x-generic", "tex"},
    {CompileFormat::typst, u"Typst (.typ)", "text-x-generic", "typ"},
    {CompileFormat::html, u"HTML", "text-html", "html"},
    {CompileFormat::slides, u"Slides (Reveal.js)", "x-office-presentation", "html"},
    {CompileFormat::epub, u"EPUB", "x-office-address-book", "epub"},
    {CompileFormat::markdown, u"Markdown (.md)", "text-x-markdown", "md"},
    {CompileFormat::quartoSource, u"Quarto (.qmd)", "text-x-script", "qmd"},
};

// For example, pdf has the value 0 and reads the first row, while quartoSource has 10 and reads
// the eleventh.
const FormatRow &rowOf(CompileFormat format) { return formatRows[int(format)]; }

} // namespace

QString title(CompileFormat format) { return QString::fromUtf16(rowOf(format).title); }

// The titles in the interface language; the stored title stays English.
[[maybe_unused]] constexpr const char *shownTitles[] = {
    QT_TRANSLATE_NOOP("CompileFormats", "Word (.docx)"),        QT_TRANSLATE_NOOP("CompileFormats", "OpenDocument (.odt)"),
    QT_TRANSLATE_NOOP("CompileFormats", "Rich Text (.rtf)"),    QT_TRANSLATE_NOOP("CompileFormats", "LaTeX (.tex)"),
    QT_TRANSLATE_NOOP("CompileFormats", "Typst (.typ)"),        QT_TRANSLATE_NOOP("CompileFormats", "Slides (Reveal.js)"),
    QT_TRANSLATE_NOOP("CompileFormats", "Markdown (.md)"),      QT_TRANSLATE_NOOP("CompileFormats", "Quarto (.qmd)")};

QString shownTitle(CompileFormat format)
{
    // The English title is the translation key; one without a translation, such as "PDF", comes
    // back unchanged.
    return QCoreApplication::translate("CompileFormats", title(format).toUtf8().constData());
}

QString symbolName(CompileFormat format) { return QString::fromLatin1(rowOf(format).symbol); }

QString fileExtension(CompileFormat format) { return QString::fromLatin1(rowOf(format).extension); }

bool isSourceFormat(CompileFormat format)
{
    return format == CompileFormat::markdown || format == CompileFormat::quartoSource;
}

std::optional<CompileFormat> fromTitle(const QString &text)
{
    // Stored titles are compared, not translated ones: "PDF" is found, "pdf" is not. The extension
    // could not serve as the key, since html and slides share it.
    for (const FormatRow &row : formatRows) {
        if (text == QString::fromUtf16(row.title))
            return row.format;
    }
    return std::nullopt;
}

const QList<CompileFormat> &all()
{
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const QList<CompileFormat> formats = [] {
        QList<CompileFormat> list;
        for (const FormatRow &row : formatRows)
            list.append(row.format);
        return list;
    }();
    return formats;
}

} // namespace velto::CompileFormats
