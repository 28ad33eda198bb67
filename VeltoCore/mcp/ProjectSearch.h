#pragma once

#include "VeltoCore/model/BinderItem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>

namespace velto {

class DocumentReader;

// The search of one "search_project" call: the first occurrence of the query
// on each line of a document's accepted view, ignoring case and diacritics,
// with a snippet around it. A document whose bytes are plain ASCII without
// review markup is searched in its bytes as read, with ASCII case folding
// (which is what ignoring case and diacritics means there) and line numbers
// counted only up to each hit; any other document is decoded and searched
// as text. Both give the same lines. Const and free of shared state, so one
// search may run on several threads at once.
class ProjectSearch {
public:
    ProjectSearch(const QString &query, qsizetype limit);

    struct Hit {
        int lineNumber = 0; // from 1
        QString snippet;
    };
    struct Found {
        QList<Hit> hits;            // at most the limit, in line order
        qint64 tooLargeBytes = -1;  // the file's size when it was too large to read
    };

    Found inDocument(const DocumentReader &reader, const BinderItem &item, bool useLive) const;
    // The hits in a document's text as stored (review markup included).
    QList<Hit> inText(const QString &text) const;
    // The hits in bytes that isPlainAsciiWithoutMarkup() accepted.
    QList<Hit> inPlainAscii(QByteArrayView bytes) const;

    // Printable ASCII, tab, CR and LF only, and no review-markup opener: the
    // bytes are their own text and their own accepted view.
    static bool isPlainAsciiWithoutMarkup(QByteArrayView bytes);

private:
    qsizetype findFolded(QByteArrayView bytes, qsizetype from) const;

    QString m_query;
    qsizetype m_limit = 0;
    bool m_asciiQuery = false;
    QByteArray m_folded; // the query in ASCII lower case, when m_asciiQuery
    std::array<qsizetype, 256> m_skip{};
};

} // namespace velto
