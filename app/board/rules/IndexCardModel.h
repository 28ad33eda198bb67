#pragma once

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/model/BinderItem.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <limits>
#include <optional>

namespace velto {

class ProjectModel;

// What the board works out once per binder structure for every card: the
// items of the draft, those inside the Trash, and the root's periphery
// folders.
struct IndexCardContext {
    IdSet draftItemIDs;
    IdSet trashItemIDs;
    IdSet rootPeripheryIDs;

    static IndexCardContext build(const BinderItem &root);
    // What build() says about the children of `container` alone (the cards
    // of one board), found from the root's child that holds the container
    // (`topLevel`, the container itself when it is one; none for the root):
    // a card added to a folder of a large binder walks that folder only.
    static IndexCardContext ofChildren(const BinderItem &root, const BinderItem &container,
                                       const BinderItem *topLevel);
    friend bool operator==(const IndexCardContext &, const IndexCardContext &) = default;
};

// The context of one board's cards as the binder stands, rebuilt only when
// the model's structure version moved on or another container is shown.
class IndexCardContextCache {
public:
    const IndexCardContext &context(ProjectModel &model, const BinderItem &container);
    // How many times the context was built (the walks are what it saves).
    int builds() const { return m_builds; }

private:
    quint64 m_structureVersion = std::numeric_limits<quint64>::max();
    QUuid m_container;
    std::optional<IndexCardContext> m_context;
    int m_builds = 0;
};

// The facts a card shows that it cannot cheaply find out itself.
struct IndexCardPresentation {
    bool isDraftFolder = false;
    bool isDraft = false;
    qint64 wordCount = 0;
    std::optional<QString> figureImagePath;
    bool canRename = true;
    bool hasCompileRole = false;
    QStringList statusOptions;
    QMap<QString, QString> labelDisplayNames;
    bool requestsTitleEdit = false;
    bool requestsSynopsisEdit = false;
    // The title the card shows (a standard folder's in the writer's
    // language); null shows the item's own.
    QString shownTitle;

    friend bool operator==(const IndexCardPresentation &, const IndexCardPresentation &) = default;
};

namespace IndexCardPresentations {
// Resource images and PDFs show as a figure (extension compared
// lower-cased).
bool showsFigure(const BinderItem &item);
// `inlineRenameID` and `inlineSynopsisID` are the window's edit requests.
IndexCardPresentation make(const BinderItem &item, ProjectModel &model, const IndexCardContext &context,
                           const std::optional<QUuid> &inlineRenameID, const std::optional<QUuid> &inlineSynopsisID);
} // namespace IndexCardPresentations

// Everything an index card draws; two equal faces draw the same card, so a
// board repaints a card only when its face changed. The item's notes,
// keywords and board place are not on the card and are left out.
struct IndexCardFace {
    bool isSelected = false;
    double cardHeight = 150;
    QUuid id;
    QString title;
    QString synopsis;
    QString label;
    QString status;
    QString sectionType;
    bool includeInCompile = true;
    bool unnumberedHeading = false;
    bool isFolder = false;
    bool isResource = false;
    qint64 target = 0;
    bool noteAsCaption = false;
    std::optional<QString> fileName;
    qsizetype childCount = 0;
    IndexCardPresentation presentation;

    static IndexCardFace of(const BinderItem &item, const IndexCardPresentation &presentation, bool isSelected,
                            double cardHeight);
    bool hasChildren() const { return childCount > 0; }
    QString shownTitle() const { return presentation.shownTitle.isNull() ? title : presentation.shownTitle; }
    // The item's icon symbol, as the binder draws it.
    QString systemImage() const;
    // A NaN height is never equal.
    friend bool operator==(const IndexCardFace &a, const IndexCardFace &b);
    friend bool operator!=(const IndexCardFace &a, const IndexCardFace &b) { return !(a == b); }
};

} // namespace velto
