/*
 * Splits documents into chunks of whole paragraphs, counts the terms of each chunk, and ranks the
 * chunks against a query with a BM25-style score. The constructor does the chunking and counting
 * once and stores the chunk frequencies and average length that search() reads. Documents and
 * queries go through the same tokenizer, which is what lets their terms match, so a change to it
 * affects both. search() then picks excerpts in score order within its limits.
 */
#include "VeltoCore/history/ProjectIndex.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

// Scalars in these ranges are indexed singly and in adjacent pairs by tokenize(), instead of being
// gathered into words.
bool isCjk(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF);
}

bool isWordScalar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return Unicode::isAlphabetic(c) || Unicode::numericType(c) != Unicode::NumericType::None;
}

// Counts user-perceived characters rather than UTF-16 units, so a letter and its combining accent
// count once. The early scan spares plain text the full segmentation.
qsizetype characterCount(const QString &text)
{
    bool simple = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x300) {
            simple = false;
            break;
        }
    }
    // Below U+0300 only CR LF joins two code units into one character.
    if (simple && !text.contains(QLatin1Char('\r')))
        return text.size();
    return Unicode::graphemeCount(text);
}

QString fromScalar(char32_t c)
{
    const char32_t one[1] = {c};
    return QString::fromUcs4(one, 1);
}

} // namespace

bool ProjectIndex::isStopWord(const QString &term)
{
    static const QSet<QString> words = {
        "the", "of", "and", "to", "in", "is", "it", "that", "as", "for", "with", "was", "on", "are", "by",
        "this", "be", "an", "at", "or", "we", "from", "which", "not", "have", "has", "but", "were", "can",
    };
    return words.contains(term);
}

// Packs paragraphs into chunks without cutting any: one longer than the maximum is kept whole. A
// paragraph starting with # opens a new chunk, so a heading stays with the text after it as far as
// the maximum allows.
QStringList ProjectIndex::chunkText(const QString &text, int maximum)
{
    QStringList chunks;
    QString current;
    qsizetype currentLength = 0;
    for (const QString &raw : text.split(QStringLiteral("\n\n"))) {
        // Extra blank lines leave empty pieces or stray newlines after the split; trimming lets
        // both disappear.
        const QString piece = raw.trimmed();
        if (piece.isEmpty())
            continue;
        const bool heading = piece.startsWith(QLatin1Char('#'));
        const qsizetype pieceLength = characterCount(piece);
        if (!current.isEmpty() && (currentLength + pieceLength > maximum || heading)) {
            chunks.append(current);
            current.clear();
            currentLength = 0;
        }
        if (current.isEmpty()) {
            current = piece;
            currentLength = pieceLength;
        } else {
            current += QStringLiteral("\n\n") + piece;
            currentLength += 2 + pieceLength;
        }
    }
    if (!current.isEmpty())
        chunks.append(current);
    return chunks;
}

// Terms come out in text order, repeats and stop words included. "AB漢字" gives ab, 漢, 漢字 and 字: the
// pair lets a match on neighbouring characters score above one on the same characters apart.
QStringList ProjectIndex::tokenize(const QString &text)
{
    QStringList terms;
    QString word;
    char32_t previousCjk = 0; // 0 when the previous scalar was not CJK
    // Drops words of a single character. The size test comes first because it is cheap; the count
    // catches one character made of several code units.
    auto emitWord = [&] {
        if (word.size() >= 2 && characterCount(word) >= 2)
            terms.append(word);
        word.clear();
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const char32_t c = Unicode::codePointAt(text, i);
        // A scalar above U+FFFF takes two code units, and stepping by one would land inside the
        // pair.
        i += c > 0xFFFF ? 2 : 1;
        if (!isWordScalar(c)) {
            emitWord();
            previousCjk = 0;
        } else if (isCjk(c)) {
            emitWord();
            if (previousCjk != 0)
                terms.append(fromScalar(previousCjk) + fromScalar(c));
            terms.append(fromScalar(c));
            previousCjk = c;
        } else {
            if (c < 0x80)
                word += QChar(char16_t(c >= 'A' && c <= 'Z' ? c + 32 : c));
            else
                word += fromScalar(c).toLower();
            previousCjk = 0;
        }
    }
    // A word that runs to the end of the text has met no separator to emit it.
    emitWord();
    return terms;
}

// Stop words are dropped here and not in tokenize(), so they add nothing to a chunk's length or to
// the frequencies.
QHash<QString, int> ProjectIndex::termCounts(const QStringList &terms)
{
    QHash<QString, int> counts;
    for (const QString &term : terms) {
        if (!isStopWord(term))
            ++counts[term];
    }
    return counts;
}

ProjectIndex::ProjectIndex(const QList<std::pair<QString, QString>> &documents, int chunkTarget)
{
    qint64 total = 0;
    for (const auto &[source, text] : documents) {
        for (const QString &chunkText : chunkText(text, chunkTarget)) {
            QHash<QString, int> counts = termCounts(tokenize(chunkText));
            // A chunk without counted terms could never match, and keeping it would lower the
            // average length and raise the chunk total used in search().
            if (counts.isEmpty())
                continue;
            Chunk chunk;
            chunk.source = source;
            chunk.text = chunkText;
            chunk.length = 0;
            for (int count : std::as_const(counts))
                chunk.length += count;
            chunk.terms = std::move(counts);
            total += chunk.length;
            // The keys are distinct within a chunk, so this counts the chunks holding a term, not
            // its occurrences or the documents.
            for (auto it = chunk.terms.constBegin(); it != chunk.terms.constEnd(); ++it)
                ++m_documentFrequency[it.key()];
            m_chunks.append(std::move(chunk));
        }
    }
    // The 1.0 avoids dividing by zero when nothing was indexed.
    m_averageLength = m_chunks.isEmpty() ? 1.0 : double(total) / double(m_chunks.size());
}

QList<ProjectIndex::Excerpt> ProjectIndex::search(const QString &query, int limit, int charBudget, int perSourceCap) const
{
    const QStringList tokens = tokenize(query);
    QStringList terms;
    QSet<QString> seen;
    // A word repeated in the query weighs once.
    for (const QString &t : tokens) {
        if (!seen.contains(t)) {
            seen.insert(t);
            terms.append(t);
        }
    }
    if (terms.isEmpty() || m_chunks.isEmpty())
        return {};

    // Look the query's document frequencies up once.
    QList<std::pair<QString, double>> weighted;
    const double n = double(m_chunks.size());
    for (const QString &term : terms) {
        // Terms absent from the index are skipped, and with them the query's stop words, which
        // were never counted.
        const auto it = m_documentFrequency.constFind(term);
        if (it == m_documentFrequency.constEnd())
            continue;
        const double df = double(*it);
        // Rare terms weigh more: among 10 chunks, a term in one weighs about 1.99 and a term in
        // all 10 about 0.05. The added 1 keeps the logarithm positive even then.
        weighted.append({term, std::log((n - df + 0.5) / (df + 0.5) + 1.0)});
    }
    QList<std::pair<qsizetype, double>> scored;
    for (qsizetype i = 0; i < m_chunks.size(); ++i) {
        const Chunk &chunk = m_chunks[i];
        // Longer chunks need more occurrences for the same score. At average length norm is 1.4,
        // so one occurrence gives 2.4 / 2.4, the term's plain weight; at twice that length norm is
        // 2.45 and it gives about 0.70 of it.
        const double norm = (double(chunk.length) * 0.75 / m_averageLength + 0.25) * 1.4;
        double score = 0;
        for (const auto &[term, idf] : weighted) {
            const auto it = chunk.terms.constFind(term);
            if (it == chunk.terms.constEnd())
                continue;
            const double tf = double(*it);
            score += tf * 2.4 / (norm + tf) * idf;
        }
        if (score > 0)
            scored.append({i, score});
    }
    // Stable, so chunks with equal scores keep the order of the documents.
    std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.second > b.second; });

    QList<Excerpt> result;
    QHash<QString, int> perSource;
    qint64 characters = 0;
    for (const auto &[index, score] : scored) {
        if (result.size() >= limit)
            break;
        const Chunk &chunk = m_chunks[index];
        // A full source or an excerpt too long for the budget is passed over rather than ending
        // the loop, so a lower-ranked chunk can still take the room left.
        if (perSource.value(chunk.source) >= perSourceCap)
            continue;
        const qsizetype length = characterCount(chunk.text);
        if (characters + length > charBudget)
            continue;
        result.append(Excerpt{chunk.source, chunk.text, score});
        ++perSource[chunk.source];
        characters += length;
    }
    return result;
}

} // namespace velto
