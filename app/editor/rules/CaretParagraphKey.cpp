/*
 * Reduces the paragraph at the caret to a short line of plain words, so the same words give the
 * same key whether they are emphasised, listed or wrapped.
 */
#include "app/editor/rules/CaretParagraphKey.h"

#include "VeltoCore/foundation/Regex.h"
#include "VeltoCore/text/editor/MarkupScanner.h"

namespace velto {

QString caretParagraphKey(const QString &text, qint64 location)
{
    static const Regex marker(QStringLiteral(R"(^\s*(#{1,6}\s+|[-*+]\s+|\d+\.\s+|>\s+))"));
    static const Regex marks(QStringLiteral("[*_`~]"));
    static const Regex blanks(QStringLiteral(R"(\s+)"));
    if (text.isEmpty())
        return {};
    const qint64 at = std::clamp<qint64>(location, 0, text.size());
    const TextRange paragraph = MarkupScanner::editedParagraph(text, at, 0);
    QString key = text.mid(paragraph.location, paragraph.length);
    if (const auto match = marker.firstMatch(key))
        key.remove(match->start(), match->range().length);
    key = marks.replace(key, QString());
    // Folded after the marks are gone, since removing them can leave two spaces side by side: a **
    // b becomes a b.
    key = blanks.replace(key, QStringLiteral(" ")).trimmed();
    if (key.size() > 50) {
        key = key.left(50);
        // A single word longer than 50 characters has no space to cut at and keeps its first 50.
        const qsizetype space = key.lastIndexOf(u' ');
        if (space >= 0)
            key = key.left(space);
    }
    return key;
}

} // namespace velto
