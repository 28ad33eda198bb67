#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace velto::JsonWriter {
class Stream;
}

namespace velto {

// One node of the binder: a document, a folder or a resource file, with its
// compile settings, card text, board placement, review marks and children.
// A value: a copy shares its children list with the original until either
// side writes to it (QList's implicit sharing), so copying a large subtree
// costs nothing until a change. There are no parent links; a parent is found
// by searching from the root.
//
// Every walk over a tree here (decoding, encoding, equality, hashing,
// searches) uses an explicit stack instead of recursion, so a binder nested
// thousands of levels deep cannot exhaust the call stack.
struct BinderItem {
    QUuid id;
    QString title = QStringLiteral("Untitled");
    bool isFolder = false;
    std::optional<QString> fileName;
    bool includeInCompile = true;
    bool unnumberedHeading = false;
    bool unlistedHeading = false;
    QString synopsis;
    QString notes;
    QString status;
    QString label;
    QString sectionType;
    bool isResource = false;
    qint64 target = 0;
    bool pageBreakBefore = false;
    bool pageBreakAfter = false;
    QString sectionPrefix;
    QString sectionSuffix;
    bool onBoard = true;
    bool noteAsCaption = false;
    std::optional<QUuid> originParentID;
    std::optional<qint64> originIndex;
    std::optional<double> boardX;
    std::optional<double> boardY;
    std::optional<QString> boardBackdrop;
    std::optional<QStringList> keywords;
    std::optional<QMap<QString, QString>> reviewedBy;
    QList<BinderItem> children;

    // The decoder's defaults with a null identifier.
    BinderItem() = default;
    // The 21 values in declaration order; the seven board, trash and review
    // fields start absent.
    BinderItem(QUuid id, QString title, bool isFolder, std::optional<QString> fileName,
               bool includeInCompile, bool unnumberedHeading, bool unlistedHeading,
               QString synopsis, QString notes, QString status, QString label,
               QString sectionType, bool isResource, qint64 target, bool pageBreakBefore,
               bool pageBreakAfter, QString sectionPrefix, QString sectionSuffix, bool onBoard,
               bool noteAsCaption, QList<BinderItem> children);

    // Fixed identities of the standard folders.
    static const QUuid &canonicalResearchFolderID();
    static const QUuid &canonicalBibliographyFolderID();
    static const QUuid &canonicalTemplatesFolderID();
    static const QString &pageBreakToken(); // "{{< pagebreak >}}"
    // The older page-break flags, read from a manifest, become the token at
    // the start or end of the section (unless one is set there already).
    void convertLegacyPageBreaks();

    // JSON form inside "velto.json". Decoding is lenient: a missing or null
    // key takes its default; a value of the wrong type fails the whole item.
    static Result<BinderItem> decodeFields(const QJsonObject &object);
    QJsonObject encodeFields() const;
    // The item's own keys with "children" as an empty array.
    QJsonObject encodeOwnFields() const;
    // The same text as encodeFields() gives the JSON writer, streamed
    // without building objects; false for a board position JSON cannot carry.
    bool writeFields(JsonWriter::Stream &out) const;
    // The text of encodeOwnFields(), streamed the same way.
    bool writeOwnFields(JsonWriter::Stream &out) const;

    // Equality and hashing over all 28 fields, children included.
    friend bool operator==(const BinderItem &a, const BinderItem &b);
    friend bool operator!=(const BinderItem &a, const BinderItem &b) { return !(a == b); }
    size_t hashFields(size_t seed = 0) const;
    // True when the item's own fields (children ignored) are equal.
    bool ownFieldsEqual(const BinderItem &other) const;

    // Tree operations, searched from this item.
    std::optional<BinderItem> find(const QUuid &identifier) const;
    bool update(const QUuid &identifier, const std::function<void(BinderItem &)> &change);
    std::optional<BinderItem> remove(const QUuid &identifier);
    std::optional<std::pair<QUuid, qsizetype>> locate(const QUuid &identifier) const;
    QList<std::pair<BinderItem, int>> flattened(int startDepth) const;
    // Every item of `items` and below them in pre-order, handed to `visit`
    // where it stands rather than copied into a list: visit(item) or
    // visit(item, depth), depth 1 for the items of `items` themselves.
    template <typename Visit>
    static void forEachInPreorder(const QList<BinderItem> &items, Visit &&visit);
    // The same below this item, as flattened(0) lists them.
    template <typename Visit>
    void forEachDescendant(Visit &&visit) const
    {
        forEachInPreorder(children, std::forward<Visit>(visit));
    }
    std::optional<QList<BinderItem>> childrenOrNil() const;

    // Kinds (file extension lower-cased; no file name means no extension).
    QString fileExtension() const;
    bool isBib() const;
    bool isTypst() const;
    bool isLua() const;
    bool isMetadata() const;
    bool isNotes() const;
    bool isExcludedFromCompile() const;
    bool canBeContainer() const;
    bool hasResourceExtension(const QStringList &extensions) const;
    bool isImage() const;
    bool needsPNGConversion() const;
    bool isTextResource() const;

    // Vocabularies.
    enum class LabelColor { Red, Orange, Yellow, Green, Blue, Purple, Gray };
    static const QStringList &labelOptions();
    std::optional<LabelColor> labelColor() const;
    static const QStringList &statusOptions();
    static const QStringList &sectionTypeOptions();
    static QString sectionTypeLabel(const QString &sectionType);
    QStringList availableSectionTypes() const;
    struct SectionSnippet {
        QString label;
        QString markup;
    };
    static const QList<SectionSnippet> &sectionSnippets();

    // Folder roles, by exact title and compile flag, never by identifier.
    bool isResearchFolder() const;
    bool isBibliographyFolder() const;
    bool isTemplatesFolder() const;
    bool isTrashFolder() const;
    bool isJournalFolder() const;
    bool isPeripheryFolder() const;
    static std::optional<qsizetype> draftContainerIndex(const QList<BinderItem> &topLevel);
    static std::optional<BinderItem> draftContainer(const QList<BinderItem> &topLevel);
    static bool isFixedFolder(qsizetype index, const QList<BinderItem> &topLevel);
    static bool isFixedRootFolder(const BinderItem &root, const QUuid &childID);
    static std::optional<qsizetype> draftPromotionIndex(qsizetype index, const QList<BinderItem> &topLevel);
    static bool makeDraftContainer(BinderItem &root, const QUuid &childID);
    static std::optional<QList<qsizetype>> journalPath(const QList<BinderItem> &topLevel);
    static std::optional<BinderItem> journalFolder(const BinderItem &root);

    // Icons: symbol names that the application draws (see ItemIcon.h).
    QString systemImage() const;
    std::optional<QString> unnumberedOverlayBase() const;
};

size_t qHash(const BinderItem &item, size_t seed = 0);

template <typename Visit>
void BinderItem::forEachInPreorder(const QList<BinderItem> &items, Visit &&visit)
{
    std::vector<std::pair<const QList<BinderItem> *, qsizetype>> stack;
    if (!items.isEmpty())
        stack.push_back({&items, 0});
    while (!stack.empty()) {
        auto &top = stack.back();
        if (top.second == top.first->size()) {
            stack.pop_back();
            continue;
        }
        const BinderItem &item = top.first->at(top.second++);
        if constexpr (std::is_invocable_v<Visit &, const BinderItem &, int>)
            visit(item, int(stack.size()));
        else
            visit(item);
        if (!item.children.isEmpty())
            stack.push_back({&item.children, 0});
    }
}

} // namespace velto
