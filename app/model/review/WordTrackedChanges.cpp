/*
 * Rewrites a document's review markup as spans that the converter turns into Word revisions.
 * exportTextWithSuggestions() first collects the author tags by position, then render() walks the
 * parsed nodes, copying the plain text between them and replacing each node; it calls itself for
 * what a highlight contains. The tags must be complete before that walk, since a tag stands after
 * the change it belongs to. Render carries the shared inputs and the running revision number
 * through the recursion.
 */
#include "app/model/review/WordTrackedChanges.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/WordChangeSpans.h"
#include "app/model/review/WordFormattingExport.h"
#include "app/model/review/WordMarkup.h"

#include <QCryptographicHash>
#include <QHash>
#include <QtEndian>

#include <algorithm>

namespace velto::WordTrackedChanges {

namespace {

using CriticMarkup::Kind;
using CriticMarkup::Node;

// Who made a change and when, from its author tag.
struct Tag {
    QString author;
    std::optional<QDateTime> date;
};

// Holds references, so it must not outlive the arguments and the local tag table of
// exportTextWithSuggestions().
struct Render {
    const QString &text;
    const QHash<qint64, Tag> &tags;
    const QString &defaultAuthor;
    const QDateTime &date;
    int counter;
};

QString render(Render &r, const QList<Node> &nodes, qint64 from, qint64 to)
{
    QString out;
    qint64 cursor = from;
    for (const Node &node : nodes) {
        const CriticMarkup::Span &span = node.span;
        out += r.text.mid(cursor, span.nsRange.location - cursor);
        // Tags are filed under the position where they start, which is where their change ends. An
        // addition of "new" at position 0 takes 9 characters with its marks, so its tag is looked
        // up at 9. With anything between the two, the change falls to the default author.
        const Tag tag = r.tags.value(span.nsRange.end(), Tag{r.defaultAuthor, std::nullopt});
        const QString &author = tag.author;
        // A change keeps the date it came with; one made here is dated now.
        const QDateTime date = tag.date.value_or(r.date);
        // Position 0 is tested first, as there is no character before it to read.
        const bool atParagraphStart = span.nsRange.location == 0 || r.text.at(span.nsRange.location - 1) == u'\n';
        switch (span.kind) {
        case Kind::addition:
            out += WordChangeSpans::change(QString(), span.newText(), author, date, atParagraphStart);
            r.counter += 2;
            break;
        case Kind::deletion:
            out += WordChangeSpans::change(span.oldText(), QString(), author, date, atParagraphStart);
            r.counter += 2;
            break;
        case Kind::substitution:
            if (const auto looks = WordFormattingExport::formattingOnly(span.oldText(), span.newText())) {
                // The same words in another look: a formatting change, never
                // the new side's asterisks as text.
                int next = r.counter;
                out += WordFormattingExport::formattingChangeMarkup(*looks, author, date, next);
                // Moves on by the numbers the formatting change used, rounded up to an even count
                // of at least 2: 0 or 1 used gives 2, 3 gives 4.
                r.counter += std::max(2, next - r.counter + (next - r.counter) % 2);
                break;
            }
            out += WordChangeSpans::change(span.oldText(), span.newText(), author, date, atParagraphStart);
            r.counter += 2;
            break;
        case Kind::highlight: {
            // Without a range of its own, the content is the span less three characters of marks
            // at either end: 10 to 20 becomes 13 to 17.
            const TextRange inner = span.oldRange.isAbsent()
                ? TextRange::fromBounds(span.nsRange.location + 3, span.nsRange.end() - 3)
                : span.oldRange;
            out += render(r, node.children, inner.location, inner.end());
            break;
        }
        case Kind::comment:
            break;
        }
        cursor = span.nsRange.end();
    }
    out += r.text.mid(cursor, to - cursor);
    return out;
}

} // namespace

int firstRevisionNumber(const QUuid &documentID)
{
    // A stable hash of the identifier, so a document keeps its numbers from
    // one launch to the next.
    const QByteArray digest = QCryptographicHash::hash(documentID.toRfc4122(), QCryptographicHash::Sha256);
    const quint32 value = qFromLittleEndian<quint32>(digest.constData());
    // Falls between 1000 and 10999: a value of 123456 gives 4456. Two documents can come out with
    // the same number.
    return 1000 + int(value % 10000);
}

QString exportTextWithSuggestions(const QString &text, const QUuid &documentID, const QString &defaultAuthor,
                                  const QDateTime &date)
{
    const QList<CriticMarkup::Span> spans = CriticMarkup::spans(text);
    if (spans.isEmpty())
        return text;
    QHash<qint64, Tag> tags;
    for (const CriticMarkup::Span &span : spans) {
        if (!CriticMarkup::isAttribution(span))
            continue;
        const QStringView tagText = span.oldView().mid(1);
        const QString name = CriticMarkup::attributionName(tagText);
        // A tag without a name is passed over along with its date, so its change gets the default
        // author and the export's date.
        if (!name.isEmpty())
            tags.insert(span.nsRange.location, Tag{name, CriticMarkup::attributionDate(tagText)});
    }
    Render r{text, tags, defaultAuthor, date, firstRevisionNumber(documentID)};
    return render(r, CriticMarkup::parse(text), 0, text.size());
}

} // namespace velto::WordTrackedChanges
