#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace velto {

// An in-memory full-text index over the writer's material, ranked with Okapi
// BM25, that finds the passages most relevant to a question. Built once from
// (source label, text) pairs and only read afterwards.
class ProjectIndex {
public:
    struct Chunk {
        QString source;
        QString text;
        QHash<QString, int> terms;
        qint64 length = 1;
    };

    struct Excerpt {
        QString source;
        QString text;
        double score = 0;
        friend bool operator==(const Excerpt &, const Excerpt &) = default;
    };

    ProjectIndex() = default;
    ProjectIndex(const QList<std::pair<QString, QString>> &documents, int chunkTarget);

    QList<Excerpt> search(const QString &query, int limit, int charBudget, int perSourceCap) const;
    bool isEmpty() const { return m_chunks.isEmpty(); }

    const QList<Chunk> &chunks() const { return m_chunks; }
    const QHash<QString, int> &documentFrequency() const { return m_documentFrequency; }
    double averageLength() const { return m_averageLength; }

    static QStringList chunkText(const QString &text, int maximum);
    static QStringList tokenize(const QString &text);
    static QHash<QString, int> termCounts(const QStringList &terms);
    static bool isStopWord(const QString &term);

private:
    QList<Chunk> m_chunks;
    QHash<QString, int> m_documentFrequency;
    double m_averageLength = 1.0;
};

} // namespace velto
