/*
 * Turns a paragraph's highlighting and concealment into the format ranges its text layout is
 * given. build starts from the stored highlight formats, takes the paragraph's marks from
 * concealmentOf, then appends spacing formats that cancel the width of hidden text and stretch the
 * first character of labels and pictures. The widths come from advance, which caches them by font
 * key across calls, so the same font and cluster give the same number each time.
 */
#include "app/editor/layout/BlockFormats.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QFontMetricsF>
#include <algorithm>

namespace velto {

// The cast is unchecked, so BlockHighlight has to be the one kind of user data set on these
// blocks. A block without user data gives null.
BlockHighlight *BlockHighlight::of(const QTextBlock &block)
{
    return static_cast<BlockHighlight *>(block.userData());
}

BlockHighlight &BlockHighlight::ensure(QTextBlock &block)
{
    if (auto *existing = of(block))
        return *existing;
    auto *created = new BlockHighlight;
    // The block's document takes ownership and deletes the object along with the block, so the
    // returned reference must not be kept beyond that.
    block.setUserData(created);
    return *created;
}

double BlockFormats::advance(const QFont &font, QStringView cluster)
{
    // A paragraph asks for many clusters in one font: its key (a string
    // written anew on each call) is only made when the font changes.
    if (!m_lastTable || font != m_lastFont) {
        const QString fontKey = font.key();
        if (!m_lastTable || fontKey != m_lastKey) {
            // A new entry can move the tables inside the outer hash. The pointer survives because
            // entries are added here alone, where it is set again at once.
            m_lastTable = &m_advances[fontKey];
            m_lastKey = fontKey;
        }
        m_lastFont = font;
    }
    const QString key = cluster.toString();
    const auto found = m_lastTable->constFind(key);
    if (found != m_lastTable->cend())
        return found.value();
    const double width = QFontMetricsF(font).horizontalAdvance(key);
    m_lastTable->insert(key, width);
    return width;
}

namespace {

// The index of the highlight format at a position of the paragraph, or -1.
qsizetype formatIndexAt(const QList<QTextLayout::FormatRange> &formats, int position)
{
    // Needs the formats sorted by start. The search finds the first format starting after the
    // position and walks back from there, passing over covering formats that set no point size.
    // With formats over 0 to 5 and 5 to 8, position 5 gives index 1, as ends are exclusive.
    auto it = std::upper_bound(formats.cbegin(), formats.cend(), position,
                               [](int p, const QTextLayout::FormatRange &r) { return p < r.start; });
    while (it != formats.cbegin()) {
        --it;
        if (it->start <= position && position < it->start + it->length && it->format.hasProperty(QTextFormat::FontPointSize))
            return it - formats.cbegin();
        if (it->start + it->length <= position)
            break;
    }
    return -1;
}

QTextCharFormat spacedFormat(double spacing)
{
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(spacing);
    format.setForeground(QColor(Qt::transparent));
    return format;
}

// Whether every character is a cluster of its own (no surrogates, marks,
// joiners, variation selectors or CR LF), as markup almost always is.
bool singleUnitClusters(QStringView text)
{
    // Combining marks begin at U+0300, so text below it needs no cluster search, apart from CR LF.
    // Letters above it, such as Greek, just take the slower path in clustersOf.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0300 || u == u'\r')
            return false;
    }
    return true;
}

QList<TextRange> clustersOf(QStringView text)
{
    if (!singleUnitClusters(text))
        return Unicode::graphemeClusters(text);
    QList<TextRange> clusters;
    clusters.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        clusters.append(TextRange(i, 1));
    return clusters;
}

} // namespace

BlockFormats::Concealment BlockFormats::concealmentOf(const QTextBlock &block, const ConcealMarks &marks)
{
    Concealment c;
    const qint64 start = block.position();
    // The block's length counts its paragraph break, which is left out here: a hidden break
    // matters to whether the paragraph collapses, not to the widths of its characters.
    const qint64 end = start + block.length() - 1;
    for (const TextRange &r : marks.hiddenIn(start, end))
        c.hidden.append(TextRange(r.location - start, r.length));
    for (auto it = ConcealMarks::firstFrom(marks.labels, start); it != marks.labels.cend() && it->range.location < end; ++it)
        c.labels.append({TextRange(it->range.location - start, it->range.length), it->label});
    for (auto it = ConcealMarks::firstFrom(marks.pictures, start); it != marks.pictures.cend() && it->range.location < end;
         ++it)
        c.pictures.append({TextRange(it->range.location - start, it->range.length), it->size});
    return c;
}

QList<QTextLayout::FormatRange> BlockFormats::build(const QTextBlock &block, const ConcealMarks &marks,
                                                    const QFont &baseFont, double tabStop)
{
    QList<QTextLayout::FormatRange> formats;
    if (const BlockHighlight *highlight = BlockHighlight::of(block))
        formats = highlight->formats;
    const Concealment concealment = concealmentOf(block, marks);
    if (concealment.hidden.isEmpty() && concealment.labels.isEmpty() && concealment.pictures.isEmpty())
        return formats;
    const QString text = block.text();
    // Font lookups go to this copy, because formats grows below: the indices stay valid and the
    // spacing formats are not mistaken for highlighting.
    const QList<QTextLayout::FormatRange> highlight = formats;

    // The fonts of the highlight formats, resolved once each.
    QHash<qsizetype, QFont> fonts;
    const auto fontAt = [&](int position) {
        const qsizetype index = formatIndexAt(highlight, position);
        if (index < 0)
            return baseFont;
        auto found = fonts.constFind(index);
        if (found == fonts.cend())
            found = fonts.insert(index, highlight.at(index).format.font().resolve(baseFont));
        return found.value();
    };

    struct Pending {
        int start = -1;
        int length = 0;
        double spacing = 0;
        // -1 already means that no highlight format applies, so an empty run needs another value.
        qsizetype formatIndex = -2;
    } run;
    const auto flush = [&] {
        if (run.start >= 0 && run.length > 0)
            formats.append(QTextLayout::FormatRange{run.start, run.length, spacedFormat(run.spacing)});
        run = Pending{};
    };

    for (const TextRange &hidden : concealment.hidden) {
        const int from = int(hidden.location);
        const QStringView part = QStringView(text).mid(from, hidden.length);
        for (const TextRange &cluster : clustersOf(part)) {
            const int at = from + int(cluster.location);
            const QStringView characters = part.mid(cluster.location, cluster.length);
            // A line separator takes no spacing format. It ends the run before it, and the next
            // hidden character starts a new one.
            if (characters.size() == 1 && characters.at(0).unicode() == 0x2028) {
                flush();
                continue;
            }
            const qsizetype formatIndex = formatIndexAt(highlight, at);
            // A tab's width comes from the tab stop, not from the font, so the distance to cancel
            // is the caller's tabStop.
            const double width = characters == u"\t" ? tabStop : advance(fontAt(at), characters);
            // Neighbouring clusters share one format while width and highlight format stay the
            // same: two asterisks 8 wide become one range of length 2 with spacing -8. Comparing
            // the doubles exactly works because equal clusters in one font get the same cached
            // number.
            if (run.start >= 0 && run.start + run.length == at && run.spacing == -width && run.formatIndex == formatIndex) {
                run.length += int(cluster.length);
                continue;
            }
            flush();
            run = Pending{at, int(cluster.length), -width, formatIndex};
        }
        flush();
    }

    const auto widen = [&](const TextRange &range, double width) {
        const int at = int(range.location);
        // Two characters are enough to find out whether the run begins with a surrogate pair,
        // which must be spaced as a whole. A picture 40 wide on a dollar 9 wide gives a spacing of
        // 31, so the character and its spacing together fill 40.
        const QList<TextRange> clusters = clustersOf(QStringView(text).mid(at, 2));
        const int length = clusters.isEmpty() ? 1 : int(clusters.first().length);
        formats.append(QTextLayout::FormatRange{at, length, spacedFormat(width - advance(fontAt(at), QStringView(text).mid(at, length)))});
    };
    // The whole label is measured as if it were one cluster, in the font of the run's first
    // character. ConcealGeometry::paint picks its font by the same rule, so the drawn label fits
    // the room made here.
    for (const ConcealRanges::LabelRun &label : concealment.labels)
        widen(label.range, advance(fontAt(int(label.range.location)), label.label));
    for (const PictureRun &picture : concealment.pictures)
        widen(picture.range, picture.size.width());
    return formats;
}

} // namespace velto
