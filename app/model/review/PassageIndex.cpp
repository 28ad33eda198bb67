/*
 * Turns each document into a bit filter and probes it to rule out searches that cannot succeed.
 * The constructor hashes the overlapping pieces of every searchable form of a text into one
 * filter, and mayHold hashes a few pieces of the needle the same way and looks for their bits.
 * Both sides must strip white space and emphasis marks alike, or a passage that is there would be
 * skipped. Filters are found by position, so callers pass positions in the list the index was
 * built from.
 */
#include "app/model/review/PassageIndex.h"
#include "app/model/review/PieceHash.h"

#include "VeltoCore/text/review/CriticMarkup.h"
#include "app/model/review/EmphasisMarks.h"
#include "app/model/review/ReviewDocuments.h"

namespace velto::PassageLocating {

namespace {

constexpr qsizetype pieceLength = 8;

void addPieces(QStringView bare, QList<quint64> &bits, quint64 mask)
{
    for (qsizetype i = 0; i + pieceLength <= bare.size(); ++i) {
        const quint64 h = pieceHash(bare.mid(i, pieceLength)) & mask;
        bits[qsizetype(h >> 6)] |= quint64(1) << (h & 63);
    }
}

} // namespace

PassageIndex::PassageIndex(const QList<Candidate> &documents)
{
    m_filters.reserve(documents.size());
    for (const Candidate &document : documents) {
        QList<QString> views{ReviewDocuments::withoutWhitespace(document.text)};
        // A passage cut by markup in the raw text may be whole only in one of these views, which
        // findInDocument searches too.
        if (CriticMarkup::containsMarkup(document.text)) {
            views.append(ReviewDocuments::withoutWhitespace(CriticMarkup::originalText(document.text)));
            views.append(ReviewDocuments::withoutWhitespace(CriticMarkup::acceptedText(document.text)));
        }
        // The texts as the locator reads them last, without emphasis marks.
        for (qsizetype v = views.size() - 1; v >= 0; --v)
            if (const QString plain = EmphasisMarks::stripped(views.at(v)); plain.size() != views.at(v).size())
                views.append(plain);
        qsizetype pieces = 0;
        for (const QString &view : std::as_const(views))
            pieces += std::max<qsizetype>(0, view.size() - pieceLength + 1);
        // About eight bits for each piece: one probe answers wrongly
        // "maybe" an eighth of the time, four probes rarely.
        quint64 size = 64;
        // A power of two lets the mask pick a bit: 100 pieces need 800 bits and get 1024, in 16
        // words.
        while (size < quint64(pieces) * 8)
            size <<= 1;
        Filter filter;
        filter.mask = size - 1;
        filter.bits = QList<quint64>(qsizetype(size / 64), 0);
        for (const QString &view : std::as_const(views))
            addPieces(view, filter.bits, filter.mask);
        m_filters.append(std::move(filter));
    }
}

bool PassageIndex::mayHold(qsizetype document, QStringView needle) const
{
    // A position without a filter rules nothing out.
    if (document < 0 || document >= m_filters.size())
        return true;
    const QString bare = ReviewDocuments::withoutWhitespace(needle);
    if (holdsPieces(document, bare))
        return true;
    const QString plain = EmphasisMarks::stripped(bare);
    return plain.size() != bare.size() && holdsPieces(document, plain);
}

bool PassageIndex::holdsPieces(qsizetype document, const QString &bare) const
{
    if (bare.size() < pieceLength)
        return true;
    const Filter &filter = m_filters.at(document);
    const qsizetype last = bare.size() - pieceLength;
    // Twenty units give last = 12 and probes at 0, 4, 8 and 12; with eight, all four fall on 0.
    for (const qsizetype at : {qsizetype(0), last / 3, (2 * last) / 3, last}) {
        const quint64 h = pieceHash(QStringView(bare).mid(at, pieceLength)) & filter.mask;
        if (!(filter.bits.at(qsizetype(h >> 6)) & (quint64(1) << (h & 63))))
            return false;
    }
    return true;
}

} // namespace velto::PassageLocating
