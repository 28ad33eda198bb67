#include "app/editor/layout/BlockFormats.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QFontMetricsF>
#include <algorithm>

namespace velto {

BlockHighlight *BlockHighlight::of(const QTextBlock &block)
{
    return static_cast<BlockHighlight *>(block.userData());
}

BlockHighlight &BlockHighlight::ensure(QTextBlock &block)
{
    if (auto *existing = of(block))
        return *existing;
    auto *created = new BlockHighlight;
    block.setUserData(created);
    return *created;
}

double BlockFormats::advance(const QFont &font, QStringView cluster)
{
    QHash<QString, double> &table = m_advances[font.key()];
    const QString key = cluster.toString();
    const auto found = table.constFind(key);
    if (found != table.cend())
        return found.value();
    const double width = QFontMetricsF(font).horizontalAdvance(key);
    table.insert(key, width);
    return width;
}

namespace {

// The font of the highlighting at a position of the paragraph.
QFont fontAt(const QList<QTextLayout::FormatRange> &formats, int position, const QFont &base)
{
    auto it = std::upper_bound(formats.cbegin(), formats.cend(), position,
                               [](int p, const QTextLayout::FormatRange &r) { return p < r.start; });
    while (it != formats.cbegin()) {
        --it;
        if (it->start <= position && position < it->start + it->length && it->format.hasProperty(QTextFormat::FontPointSize))
            return it->format.font().resolve(base);
        if (it->start + it->length <= position)
            break;
    }
    return base;
}

QTextCharFormat spacedFormat(double spacing)
{
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(spacing);
    format.setForeground(QColor(Qt::transparent));
    return format;
}

} // namespace

QList<QTextLayout::FormatRange> BlockFormats::build(const QTextBlock &block, const ConcealMarks &marks,
                                                    const QFont &baseFont, double tabStop)
{
    QList<QTextLayout::FormatRange> formats;
    if (const BlockHighlight *highlight = BlockHighlight::of(block))
        formats = highlight->formats;
    const qint64 start = block.position();
    const qint64 end = start + block.length() - 1;
    const QString text = block.text();
    const QList<QTextLayout::FormatRange> highlight = formats;

    struct Pending {
        int start = -1;
        int length = 0;
        double spacing = 0;
        QString fontKey;
    } run;
    const auto flush = [&] {
        if (run.start >= 0 && run.length > 0)
            formats.append(QTextLayout::FormatRange{run.start, run.length, spacedFormat(run.spacing)});
        run = Pending{};
    };

    for (const TextRange &hidden : marks.hiddenIn(start, end)) {
        const int from = int(hidden.location - start);
        const QStringView part = QStringView(text).mid(from, hidden.length);
        for (const TextRange &cluster : Unicode::graphemeClusters(part)) {
            const int at = from + int(cluster.location);
            const QStringView characters = part.mid(cluster.location, cluster.length);
            if (characters.size() == 1 && characters.at(0).unicode() == 0x2028) {
                flush();
                continue;
            }
            const QFont font = fontAt(highlight, at, baseFont);
            const double width = characters == u"\t" ? tabStop : advance(font, characters);
            const QString key = font.key();
            if (run.start >= 0 && run.start + run.length == at && run.spacing == -width && run.fontKey == key) {
                run.length += int(cluster.length);
                continue;
            }
            flush();
            run = Pending{at, int(cluster.length), -width, key};
        }
        flush();
    }

    const auto widen = [&](const TextRange &range, double width) {
        if (range.location < start || range.location >= end)
            return;
        const int at = int(range.location - start);
        const QList<TextRange> clusters = Unicode::graphemeClusters(QStringView(text).mid(at, 2));
        const int length = clusters.isEmpty() ? 1 : int(clusters.first().length);
        const QFont font = fontAt(highlight, at, baseFont);
        formats.append(QTextLayout::FormatRange{at, length, spacedFormat(width - advance(font, QStringView(text).mid(at, length)))});
    };
    for (const ConcealRanges::LabelRun &label : marks.labels) {
        if (label.range.location < start || label.range.location >= end)
            continue;
        const QFont font = fontAt(highlight, int(label.range.location - start), baseFont);
        widen(label.range, advance(font, label.label));
    }
    for (const PictureRun &picture : marks.pictures)
        widen(picture.range, picture.size.width());
    return formats;
}

} // namespace velto
