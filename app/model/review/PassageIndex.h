#pragma once

#include "app/model/review/PassageLocating.h"

#include <QList>
#include <QStringView>

namespace velto::PassageLocating {

// A quick "not here" for a long run of searches over the same documents (a
// review import locates thousands of passages): for each document a small
// filter of the eight-character pieces of its text with the white space
// taken out, in its raw form (also without emphasis marks) and in its
// rejected and accepted views. A
// document whose filter lacks a piece of the needle cannot hold it, and is
// not searched. Built from the texts as the run found them: what the run
// itself adds (comment markup and bodies) is not in it, so a later needle is
// never found inside a comment the run wrote, which is never a passage.
class PassageIndex {
public:
    explicit PassageIndex(const QList<Candidate> &documents);

    // False only when the document cannot hold the needle; a needle of fewer
    // than eight characters besides white space can be anywhere.
    bool mayHold(qsizetype document, QStringView needle) const;

private:
    bool holdsPieces(qsizetype document, const QString &bare) const;

    struct Filter {
        QList<quint64> bits;
        quint64 mask = 0;
    };
    QList<Filter> m_filters;
};

} // namespace velto::PassageLocating
