#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

// A comment kept beside the text in ".velto-comments.json" (projects made
// by earlier versions): anchored to its passage by the passage's text and
// its last known offset (-1 once the passage is gone).
struct SidecarComment {
    QUuid id;
    QUuid documentID;
    QString quote;
    qint64 location = -1;
    QString body;
    QString author;
    QDateTime created;
    bool resolved = false;
    friend bool operator==(const SidecarComment &, const SidecarComment &) = default;
};

// The one record through which every comment, inline or side-file, is
// listed, sorted, acted on and exported. Offsets count UTF-16 units.
struct DocComment {
    // A shared project's comments kept by the cloud service (posted on the
    // web) are listed like side-file ones: resolved, reopened and deleted.
    enum class Source { inlineMarkup, sidecar, server };
    struct Reply {
        QString author;
        QString createdText;
        QString text;
        friend bool operator==(const Reply &, const Reply &) = default;
    };

    QUuid id;
    QUuid documentID;
    QString quote;                // the passage with its own changes accepted
    qint64 location = -1;         // the passage's start, else the comment's
    qint64 commentLocation = -1;  // where "{>>" starts; -1 for side-file ones
    QString body;
    QString author;
    QDateTime created;
    QString createdText;
    bool resolved = false;
    QList<Reply> replies;
    Source source = Source::inlineMarkup;

    bool isInline() const { return source == Source::inlineMarkup; }
    friend bool operator==(const DocComment &, const DocComment &) = default;
};

namespace DocComments {

// The date of a comment whose date text does not read as one.
QDateTime distantPast();

// The inline comments of a text in text order. Each one's id is derived
// from the document, its author and date text and its occurrence among the
// comments with the same author and date text, through a keyed hash whose
// key is drawn at random when the program starts: stable while the program
// runs, never stored, and not guessable from outside.
QList<DocComment> inlineComments(const QString &text, const QUuid &documentID);
QUuid inlineCommentID(const QUuid &documentID, const QString &key, qint64 occurrence);

DocComment fromSidecar(const SidecarComment &comment);

// Open before resolved, then inline before side-file, then by location;
// stable.
void sort(QList<DocComment> &comments);

// The side file: a compact JSON array, keys sorted, upper-case UUIDs, UTC
// dates in whole seconds. Reading needs all eight keys of every record;
// nothing when one record breaks the format.
std::optional<QList<SidecarComment>> decode(const QByteArray &json);
QByteArray encode(const QList<SidecarComment> &comments);

// Where a side-file comment's quote lies now: its old place when the quote
// is still there, else the occurrence nearest to it (the earlier of two
// equally near), else -1.
qint64 reanchoredLocation(const QString &text, const QString &quote, qint64 location);

} // namespace DocComments
} // namespace velto
