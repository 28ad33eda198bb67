#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace velto {

// The binder of a Scrivener project as its ".scrivx" catalog describes it:
// nodes with their identifiers, titles, types, compile flags, label and
// status identifiers, and the project's label and status names. Pure
// reading, any thread.
namespace ScrivenerCatalog {

struct Node {
    QString uuid;  // as the catalog writes it ("UUID", else "ID")
    QString title; // trimmed; may be empty
    QString type = QStringLiteral("Text");
    bool includeInCompile = true;
    std::optional<QString> labelID;
    std::optional<QString> statusID;
    QList<Node> children;
};

struct Catalog {
    QList<Node> nodes; // the top-level nodes of the binder
    QHash<QString, QString> labels;
    QHash<QString, QString> statuses;
    bool hasBinder = false;
    // Nodes left out because the catalog nests deeper than the reader
    // follows, or holds more nodes than it takes.
    int nodesLeftOut = 0;
};

// A catalog holding more nodes than this, or nesting deeper, is read up to
// the limit; the rest is counted as left out.
inline constexpr int maximumNodes = 250000;
inline constexpr int maximumDepth = 200;

// Reads the catalog's XML. None when it is not well-formed XML.
std::optional<Catalog> read(const QByteArray &xml);

// Scrivener identifiers compared as the import compares them: ASCII letters
// and digits only, upper-cased ("a1b2-c3d4" and "A1B2C3D4" are one).
QString normalizedID(const QString &id);

// A folder, the draft or the research folder.
bool isContainer(const Node &node);
// A node in Scrivener's trash: never imported, nor anything below it.
bool isTrash(const Node &node);

// Every node outside the trash by its normalized identifier (a later node
// with the same identifier replaces the earlier one).
QHash<QString, Node> index(const QList<Node> &nodes);

// True when the identifier can name a folder or file inside the package: a
// single path component, so a catalog cannot make the import read outside it.
bool isSafeIdentifier(const QString &id);

} // namespace ScrivenerCatalog
} // namespace velto
