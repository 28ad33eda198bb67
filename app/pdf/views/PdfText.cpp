/*
 * Searches the text of PDF pages and reads the word and line under a point. pageTexts() supplies
 * the texts, Index folds them once, and find() looks up a folded passage but answers with a
 * position in the unfolded page text, which matchBounds() turns into outlines. That works only if
 * the Index was built from the same PDF as the document passed in. wordAndLineAt() goes the other
 * way, from a point to text.
 */
#include "app/pdf/views/PdfText.h"

#include <QPdfDocument>
#include <QPdfSelection>

namespace velto::PdfText {

QStringList pageTexts(const QString &path)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    QStringList pages;
    pages.reserve(document.pageCount());
    for (int page = 0; page < document.pageCount(); ++page)
        pages.append(document.getAllText(page).text());
    return pages;
}

namespace {

// Lower case with every run of white space as one space, and where each
// folded character came from.
void fold(const QString &text, QString &folded, QList<int> *origins)
{
    // "Ab  C" folds to "ab c" with origins 0, 1, 2, 4. `origins` may be null when the caller needs
    // no way back, as for a search text; otherwise it gets one entry per folded character.
    folded.clear();
    folded.reserve(text.size());
    if (origins) {
        origins->clear();
        origins->reserve(text.size());
    }
    bool space = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == QChar(0xFFFE) || c == QChar(0x0002)) {
            // pdfium marks soft line breaks and hyphens with control
            // characters: they read as a space.
            if (!space && !folded.isEmpty()) {
                folded += u' ';
                if (origins)
                    origins->append(int(i));
            }
            space = true;
            continue;
        }
        space = false;
        // Lowering one QChar at a time gives one out for one in, which keeps `origins` in step;
        // QString::toLower() may change the length.
        folded += c.toLower();
        if (origins)
            origins->append(int(i));
    }
    if (folded.endsWith(u' ')) {
        folded.chop(1);
        if (origins)
            origins->removeLast();
    }
}

} // namespace

Index::Index(const QStringList &pages)
{
    m_pages.reserve(pages.size());
    for (const QString &text : pages) {
        Page page;
        fold(text, page.folded, &page.origins);
        page.length = int(text.size());
        m_pages.append(std::move(page));
    }
}

std::optional<Index::Match> Index::find(const QString &text) const
{
    QString needle;
    fold(text, needle, nullptr);
    if (needle.isEmpty())
        return std::nullopt;
    // Each page is searched by itself, so a passage that runs over a page break gives no match.
    for (int number = 0; number < m_pages.size(); ++number) {
        const Page &page = m_pages.at(number);
        const qsizetype at = page.folded.indexOf(needle);
        if (at < 0)
            continue;
        // Both ends are mapped back, since the page may hold longer gaps than the needle: for "B
        // c" in "Ab  C", the folded hit at 1 spans origins 1 to 4, so the match is index 1, length
        // 4.
        const int start = page.origins.at(at);
        const int last = page.origins.at(at + needle.size() - 1);
        return Match{number, start, last - start + 1};
    }
    return std::nullopt;
}

bool followsCaretText(const QString &text)
{
    return text.size() >= 4;
}

namespace {

// The index of a character near the point: a selection between two points
// just left and right of it (one point alone selects nothing).
std::optional<int> characterNear(QPdfDocument &document, int page, const QPointF &point)
{
    // The narrow reach goes first, so that a close character wins over one farther off.
    for (const double reach : {1.5, 4.0}) {
        const QPdfSelection selection =
            document.getSelection(page, point - QPointF(reach, 0), point + QPointF(reach, 0));
        if (selection.isValid() && selection.startIndex() >= 0)
            return selection.startIndex();
    }
    return std::nullopt;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

WordAndLine wordAndLineAt(QPdfDocument &document, int page, const QPointF &point)
{
    if (page < 0 || page >= document.pageCount())
        return {};
    const std::optional<int> near = characterNear(document, page, point);
    if (!near)
        return {};
    const QString text = document.getAllText(page).text();
    int at = std::clamp(*near, 0, int(text.size()) - 1);
    if (text.isEmpty())
        return {};
    WordAndLine found;
    int lineStart = at;
    while (lineStart > 0 && !isLineBreak(text.at(lineStart - 1)))
        --lineStart;
    int lineEnd = at;
    while (lineEnd < text.size() && !isLineBreak(text.at(lineEnd)))
        ++lineEnd;
    found.line = text.mid(lineStart, lineEnd - lineStart).trimmed();
    // Straight and curly apostrophes count as letters, so "don't" is one word.
    const auto inWord = [&text](int i) { return text.at(i).isLetterOrNumber() || text.at(i) == u'\'' || text.at(i) == u'’'; };
    // The character found may be the gap just before a word; one step right then reaches it.
    if (!inWord(at) && at + 1 < text.size() && inWord(at + 1))
        ++at;
    if (inWord(at)) {
        int start = at;
        while (start > 0 && inWord(start - 1))
            --start;
        int end = at;
        while (end < text.size() && inWord(end))
            ++end;
        found.word = text.mid(start, end - start);
    }
    return found;
}

QList<QPolygonF> matchBounds(QPdfDocument &document, const Index::Match &match)
{
    if (match.page < 0 || match.page >= document.pageCount())
        return {};
    return document.getSelectionAtIndex(match.page, match.index, match.length).bounds();
}

} // namespace velto::PdfText
