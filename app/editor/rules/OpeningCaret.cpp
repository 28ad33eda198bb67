/*
 * Scans forward once: over the front matter, then over one heading line, then over the blank lines
 * under it. Without an opening heading the scan stops where the body starts.
 */
#include "app/editor/rules/OpeningCaret.h"

#include "VeltoCore/text/frontmatter/FrontMatter.h"

namespace velto::OpeningCaret {

namespace {

bool isHeadingLine(QStringView line)
{
    qsizetype hashes = 0;
    while (hashes < line.size() && line.at(hashes) == u'#')
        ++hashes;
    // "#tag" and seven hashes are no heading, while a bare "##" is one.
    return hashes >= 1 && hashes <= 6 && (hashes == line.size() || line.at(hashes) == u' ' || line.at(hashes) == u'\t');
}

} // namespace

qsizetype position(const QString &text)
{
    qsizetype start = 0;
    if (const auto [yaml, body] = FrontMatter::splitRaw(text); yaml && text.endsWith(body))
        start = text.size() - body.size();
    const qsizetype lineEnd = text.indexOf(u'\n', start);
    const QStringView line = QStringView(text).mid(start, (lineEnd < 0 ? text.size() : lineEnd) - start);
    if (!isHeadingLine(line.trimmed().isEmpty() ? QStringView() : line))
        return start;
    if (lineEnd < 0)
        return text.size();
    // The blank lines after the heading too: the caret stands where the
    // body begins.
    qsizetype at = lineEnd + 1;
    while (at < text.size()) {
        const qsizetype next = text.indexOf(u'\n', at);
        // A last line without a newline ends the loop even when blank: "# A\n\n" followed by two
        // spaces gives 5, before those spaces.
        if (next < 0 || !QStringView(text).mid(at, next - at).trimmed().isEmpty())
            break;
        at = next + 1;
    }
    return at;
}

} // namespace velto::OpeningCaret
