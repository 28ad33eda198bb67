#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The converter moves the blanks at the edges of an inserted or deleted run
// out of the change ("stung[ a little]" comes back as "stung [a little]"),
// so where the reviewer's change began and ended is lost, and accepting it
// here would leave a space that Word's accepted text does not have. Before
// the conversion every such blank inside a w:ins or w:del of
// "word/document.xml" becomes a private-use mark the converter keeps where
// it is, and so do the blanks around a paragraph mark the reviewer inserted
// or deleted (the end of its paragraph, the start of the next), which the
// converter drops too; the review reader turns the marks back into blanks,
// outside any emphasis they ended up inside ("**grey **" is read as
// "**grey** ").
namespace velto::WordReview {

struct ProtectedEdges {
    QString document;
    QChar mark;
};

// The document with the edge blanks of its changes marked; none when no
// change has one (or every private-use mark is taken by the document).
std::optional<ProtectedEdges> protectChangeEdges(const QString &documentXml);

// An element of the part and where its content lies.
struct ElementAt {
    qsizetype start = 0;
    qsizetype contentStart = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
    friend bool operator==(const ElementAt &, const ElementAt &) = default;
};
// The insertions and deletions of a part front to back, each up to the
// first closing tag of its name, as the pattern
// "<w:(ins|del)\\b[^>]*(?<!/)>(.*?)</w:\\1>" finds them; and its paragraphs,
// as "<w:p(?:\\s[^>]*)?(?<!/)>(.*?)</w:p>" does (both with "." matching
// every unit). Read with plain searches: a long review's part holds
// millions of tags.
QList<ElementAt> changeElements(QStringView xml);
QList<ElementAt> paragraphElements(QStringView xml);

// The same two rewritings given the part's changeElements, for a part read
// by both (a long review's part holds tens of thousands of changes).
std::optional<ProtectedEdges> protectChangeEdges(const QString &documentXml, const QList<ElementAt> &changes);
// The same marking made in the part itself (a mark takes a blank's place,
// so nothing moves): the mark when any blank was marked, else none and the
// part as it was.
std::optional<QChar> markChangeEdges(QString &documentXml, const QList<ElementAt> &changes);
std::optional<QString> commentMarksOutOfChanges(const QString &documentXml, const QList<ElementAt> &changes);

// A change's text as the converter wrote it, its marks blanks again.
QString restoreChangeEdges(const QString &text, QChar mark);

// A comment's range start or end (or its reference) inside an insertion or
// a deletion, as a word processor writes one when the comment ends where a
// change begins, is lost to the converter with its comment: the document
// with each such mark taken out of the change (the change split there, its
// halves the same change twice); none when there is none.
std::optional<QString> commentMarksOutOfChanges(const QString &documentXml);

} // namespace velto::WordReview
