#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// What the desktop's search knows of the writer's projects: one item for
// each project and one for each of its documents, named by identifiers a
// chosen result turns back into a project and a document.
namespace velto::DesktopSearch {

inline constexpr char16_t identifierPrefix[] = u"velto-project:";
// What one document gives the index at most, in characters a writer counts.
inline constexpr qsizetype textLimit = 200000;
inline constexpr qsizetype summaryLimit = 220;

// "velto-project:" and the project folder's path, "." and ".." taken out and
// no trailing slash (links are not resolved): the project's own item, and
// the domain its documents belong to.
QString domainIdentifier(const QString &projectFolder);
// The domain, "|", and the document's UUID in upper case.
QString documentIdentifier(const QString &domain, const QUuid &item);

struct ParsedIdentifier {
    QString projectFolder;
    // None for the project's own item, and for a part after "|" that is
    // not a UUID.
    std::optional<QUuid> item;
};
// None for anything that is not an identifier of this program's items. The
// path ends at the first "|".
std::optional<ParsedIdentifier> parseIdentifier(const QString &identifier);

// The line a result shows under its title: the first line of the text that
// is not blank, a heading ("#"), a fence or rule ("---"), a picture ("![")
// or HTML ("<"), trimmed and cut to summaryLimit characters.
QString documentSummary(QStringView text);
// The text as the index keeps it: its first textLimit characters.
QString indexedText(const QString &text);

// One result of the search, as the index stores it.
struct Item {
    QString identifier;
    QString title;
    QString description;
    QString file; // the document's file; empty when it has none
    QStringList keywords;
    QString text;
    QString container; // the project's name; empty for the project item
    QDateTime modified;

    bool operator==(const Item &) const = default;
};

// The project's name: its folder's name without the extension.
QString projectName(const QString &projectFolder);
Item projectItem(const QString &projectFolder);

// The document's part as the binder and the text give it.
struct DocumentSource {
    QUuid id;
    QString title;
    QStringList keywords;
    QString file;
    QString text;
};
Item documentItem(const QString &projectFolder, const DocumentSource &document, const QDateTime &indexedAt);

// A 64-bit fingerprint of what the index shows of a document (its title,
// text and keywords), compared only within one run of the program.
qint64 fingerprint(const DocumentSource &document);

} // namespace velto::DesktopSearch
