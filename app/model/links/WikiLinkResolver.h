#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <optional>

namespace velto {

class Regex;

// Resolves wiki link targets ("[[Title]]" or "[[Part/Title]]") to binder
// documents over a snapshot of the binder, so that one pass over many
// links (rewriting after a rename or move, listing backlinks) builds its
// tables once. A value without ties to the model: it may be built on the
// main thread and used on another.
//
// Titles compare case-insensitively without locale. Items inside the
// top-level Trash folder are never targets; among several matches, one
// outside the top-level Templates folder wins.
class WikiLinkResolver {
public:
    explicit WikiLinkResolver(const BinderItem &root);

    // "\[\[([^\[\]\n]+)\]\]": group 1 is the target.
    static const Regex &pattern();

    // The document the target designates: a live document titled exactly
    // the whole target, else the target read as a "/"-separated path whose
    // components may match at any depth below the previous one.
    std::optional<QUuid> resolve(const QString &target) const;

    // Live documents (neither folders nor resources) with the title.
    int liveDocumentCount(const QString &title) const;
    bool isLive(const QUuid &id) const;
    bool isInTemplates(const QUuid &id) const;

    // The target read as a path: split at "/", components trimmed of spaces
    // and tabs (empty components kept).
    static QStringList trimmedComponents(const QString &target);
    static bool titlesEqual(const QString &a, const QString &b);

private:
    struct Entry {
        QUuid id;
        QString title;
        bool isFolder = false;
        bool isResource = false;
        bool live = true;
        bool inTemplates = false;
        qsizetype subtreeEnd = 0; // one past the last descendant, in pre-order
    };

    // Entries titled `title` within [begin, end), in pre-order.
    QList<qsizetype> titled(const QString &title, qsizetype begin, qsizetype end) const;
    std::optional<qsizetype> preferred(const QList<qsizetype> &candidates) const;

    QList<Entry> m_entries; // the binder below the root, in pre-order
    QHash<QString, QList<qsizetype>> m_byTitle; // case-folded title → entries
    IdTable<qsizetype> m_byID;
};

} // namespace velto
