/*
 * Turns a tree of binder items into JSON and back, and compares and hashes such trees. Decoding
 * reads one object's own keys at a time, converts the old page break flags, then attaches finished
 * children to their parent. Output has two routes, a QJsonObject built in memory and a direct
 * stream, which must agree on keys and on their sorted order. The tree walks keep their frames in
 * a vector, so deep nesting doesn't use up the call stack. A new stored field has to be added to
 * decodeOwn, both output routes, ownFieldsEqual and ownHash together.
 */
#include "VeltoCore/model/BinderItem.h"

#include "VeltoCore/foundation/JsonRead.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/foundation/Uuid.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QJsonArray>

#include <vector>

namespace velto {

namespace {

// The text must be one that UuidText::parse accepts, because the result is dereferenced without a
// check; meant for literals in the source.
QUuid fixedID(const char *text)
{
    return *UuidText::parse(QString::fromLatin1(text));
}

QString wrongType(QLatin1StringView key)
{
    return QCoreApplication::translate("BinderItem", "A binder item in the manifest has a value of the wrong type under \"%1\".")
        .arg(key);
}

// Reads the item's own keys; its "children" array is handed back unread.
std::optional<QString> decodeOwn(const QJsonObject &object, BinderItem &item, QJsonArray &children)
{
    using JsonRead::Outcome;
    using namespace Qt::Literals::StringLiterals;
// A macro rather than a helper because the return has to leave decodeOwn itself. Ok and Absent
// both carry on with the next key.
#define VELTO_READ(fn, key, target)                                                            \
    if (JsonRead::fn(object, key, target) == Outcome::WrongType)                               \
        return wrongType(key);

    // An item without an id gets a new random one, so decoding the same object twice then gives
    // two items that compare unequal.
    QUuid id;
    switch (JsonRead::uuid(object, "id"_L1, id)) {
    case Outcome::WrongType: return wrongType("id"_L1);
    case Outcome::Ok: item.id = id; break;
    case Outcome::Absent: item.id = QUuid::createUuid(); break;
    }

    VELTO_READ(string, "title"_L1, item.title)
    VELTO_READ(boolean, "isFolder"_L1, item.isFolder)
    QString text;
    // Read through a local so that a missing key leaves the optional alone, while an empty string
    // in the file still counts as a set file name.
    switch (JsonRead::string(object, "fileName"_L1, text)) {
    case Outcome::WrongType: return wrongType("fileName"_L1);
    case Outcome::Ok: item.fileName = text; break;
    case Outcome::Absent: break;
    }
    VELTO_READ(boolean, "includeInCompile"_L1, item.includeInCompile)
    VELTO_READ(boolean, "unnumberedHeading"_L1, item.unnumberedHeading)
    VELTO_READ(boolean, "unlistedHeading"_L1, item.unlistedHeading)
    VELTO_READ(string, "synopsis"_L1, item.synopsis)
    VELTO_READ(string, "notes"_L1, item.notes)
    VELTO_READ(string, "status"_L1, item.status)
    VELTO_READ(string, "label"_L1, item.label)
    VELTO_READ(string, "sectionType"_L1, item.sectionType)
    VELTO_READ(boolean, "isResource"_L1, item.isResource)
    VELTO_READ(integer, "target"_L1, item.target)
    VELTO_READ(boolean, "pageBreakBefore"_L1, item.pageBreakBefore)
    VELTO_READ(boolean, "pageBreakAfter"_L1, item.pageBreakAfter)
    VELTO_READ(string, "sectionPrefix"_L1, item.sectionPrefix)
    VELTO_READ(string, "sectionSuffix"_L1, item.sectionSuffix)
    VELTO_READ(boolean, "onBoard"_L1, item.onBoard)

    item.convertLegacyPageBreaks();

    VELTO_READ(boolean, "noteAsCaption"_L1, item.noteAsCaption)
    QStringList list;
    switch (JsonRead::stringList(object, "keywords"_L1, list)) {
    case Outcome::WrongType: return wrongType("keywords"_L1);
    case Outcome::Ok: item.keywords = list; break;
    case Outcome::Absent: break;
    }
    // The map is built aside and assigned only when each value has proved to be a string; a single
    // value of another type rejects the whole item.
    QJsonObject reviewers;
    switch (JsonRead::object(object, "reviewedBy"_L1, reviewers)) {
    case Outcome::WrongType: return wrongType("reviewedBy"_L1);
    case Outcome::Ok: {
        QMap<QString, QString> map;
        for (auto it = reviewers.begin(); it != reviewers.end(); ++it) {
            if (!it.value().isString())
                return wrongType("reviewedBy"_L1);
            map.insert(it.key(), it.value().toString());
        }
        item.reviewedBy = map;
        break;
    }
    case Outcome::Absent: break;
    }
    QUuid origin;
    switch (JsonRead::uuid(object, "originParentID"_L1, origin)) {
    case Outcome::WrongType: return wrongType("originParentID"_L1);
    case Outcome::Ok: item.originParentID = origin; break;
    case Outcome::Absent: break;
    }
    qint64 index = 0;
    switch (JsonRead::integer(object, "originIndex"_L1, index)) {
    case Outcome::WrongType: return wrongType("originIndex"_L1);
    case Outcome::Ok: item.originIndex = index; break;
    case Outcome::Absent: break;
    }
    // Shared by both coordinates. That works because an optional is assigned only on Ok, so an
    // absent boardY never picks up the value read for boardX.
    double number = 0;
    switch (JsonRead::number(object, "boardX"_L1, number)) {
    case Outcome::WrongType: return wrongType("boardX"_L1);
    case Outcome::Ok: item.boardX = number; break;
    case Outcome::Absent: break;
    }
    switch (JsonRead::number(object, "boardY"_L1, number)) {
    case Outcome::WrongType: return wrongType("boardY"_L1);
    case Outcome::Ok: item.boardY = number; break;
    case Outcome::Absent: break;
    }
    switch (JsonRead::string(object, "boardBackdrop"_L1, text)) {
    case Outcome::WrongType: return wrongType("boardBackdrop"_L1);
    case Outcome::Ok: item.boardBackdrop = text; break;
    case Outcome::Absent: break;
    }
    if (JsonRead::array(object, "children"_L1, children) == Outcome::WrongType)
        return wrongType("children"_L1);
#undef VELTO_READ
    // Here an empty result means success; a filled one carries the error text.
    return std::nullopt;
}

bool optionalNumberEqual(const std::optional<double> &a, const std::optional<double> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || *a == *b; // numeric: NaN never equals itself
}

// Covers the same fields as ownFieldsEqual and leaves the children to hashFields. A field hashed
// here but not compared there would give equal items different hashes and break lookups in hash
// containers.
size_t ownHash(const BinderItem &i, size_t seed)
{
    QtPrivate::QHashCombine combine;
    auto mix = [&](const auto &value) { seed = combine(seed, value); };
    // Presence is mixed in before the value, so an unset originIndex (false) feeds the hash
    // differently from one set to 0 (true, then 0).
    auto mixOptional = [&](const auto &value) {
        mix(value.has_value());
        if (value)
            mix(*value);
    };
    mix(i.id);
    mix(i.title);
    mix(i.isFolder);
    mixOptional(i.fileName);
    mix(i.includeInCompile);
    mix(i.unnumberedHeading);
    mix(i.unlistedHeading);
    mix(i.synopsis);
    mix(i.notes);
    mix(i.status);
    mix(i.label);
    mix(i.sectionType);
    mix(i.isResource);
    mix(i.target);
    mix(i.pageBreakBefore);
    mix(i.pageBreakAfter);
    mix(i.sectionPrefix);
    mix(i.sectionSuffix);
    mix(i.onBoard);
    mix(i.noteAsCaption);
    mixOptional(i.originParentID);
    mixOptional(i.originIndex);
    mixOptional(i.boardX);
    mixOptional(i.boardY);
    mixOptional(i.boardBackdrop);
    mix(i.keywords.has_value());
    if (i.keywords) {
        // The length goes in first to mark where the list ends, and the keywords follow in list
        // order, because equality depends on that order too.
        mix(i.keywords->size());
        for (const QString &k : *i.keywords)
            mix(k);
    }
    mix(i.reviewedBy.has_value());
    if (i.reviewedBy) {
        // Order-independent: a sum of the entries' own hashes.
        size_t entries = 0;
        // Key and value are hashed as a pair, so swapping the values of two reviewers changes the
        // entries being summed. The sum may wrap, which is well defined for size_t.
        for (auto it = i.reviewedBy->cbegin(); it != i.reviewedBy->cend(); ++it)
            entries += qHashMulti(0, it.key(), it.value());
        mix(entries);
    }
    return seed;
}

} // namespace

// The origin, board position, backdrop, keywords and reviewer members have no parameter and keep
// their defaults. Page break flags are stored as given; no conversion happens here.
BinderItem::BinderItem(QUuid id_, QString title_, bool isFolder_, std::optional<QString> fileName_,
                       bool includeInCompile_, bool unnumberedHeading_, bool unlistedHeading_,
                       QString synopsis_, QString notes_, QString status_, QString label_,
                       QString sectionType_, bool isResource_, qint64 target_, bool pageBreakBefore_,
                       bool pageBreakAfter_, QString sectionPrefix_, QString sectionSuffix_,
                       bool onBoard_, bool noteAsCaption_, QList<BinderItem> children_)
    : id(id_), title(std::move(title_)), isFolder(isFolder_), fileName(std::move(fileName_)),
      includeInCompile(includeInCompile_), unnumberedHeading(unnumberedHeading_),
      unlistedHeading(unlistedHeading_), synopsis(std::move(synopsis_)), notes(std::move(notes_)),
      status(std::move(status_)), label(std::move(label_)), sectionType(std::move(sectionType_)),
      isResource(isResource_), target(target_), pageBreakBefore(pageBreakBefore_),
      pageBreakAfter(pageBreakAfter_), sectionPrefix(std::move(sectionPrefix_)),
      sectionSuffix(std::move(sectionSuffix_)), onBoard(onBoard_), noteAsCaption(noteAsCaption_),
      children(std::move(children_))
{
}

// Parsed on the first call and kept for the life of the program, so the returned reference can be
// held. Initialisation of a local static is thread-safe.
const QUuid &BinderItem::canonicalResearchFolderID()
{
    static const QUuid id = fixedID("5A7D3B90-0000-4000-8000-000000000001");
    return id;
}

const QUuid &BinderItem::canonicalBibliographyFolderID()
{
    static const QUuid id = fixedID("5A7D3B90-0000-4000-8000-000000000002");
    return id;
}

const QUuid &BinderItem::canonicalTemplatesFolderID()
{
    static const QUuid id = fixedID("5A7D3B90-0000-4000-8000-000000000003");
    return id;
}

// Replaces each flag with the page break token in the matching text. Text already present wins: an
// empty sectionPrefix becomes the token, a prefix "x" stays "x", and the flag is cleared in both
// cases, so a second call changes nothing. decodeOwn must call this after reading prefix and
// suffix, or those reads could overwrite the token.
void BinderItem::convertLegacyPageBreaks()
{
    if (pageBreakBefore) {
        if (sectionPrefix.isEmpty())
            sectionPrefix = pageBreakToken();
        pageBreakBefore = false;
    }
    if (pageBreakAfter) {
        if (sectionSuffix.isEmpty())
            sectionSuffix = pageBreakToken();
        pageBreakAfter = false;
    }
}

// After conversion the token is ordinary text in an item's prefix or suffix, so changing it here
// doesn't update items that already carry the old one.
const QString &BinderItem::pageBreakToken()
{
    static const QString token = QStringLiteral("{{< pagebreak >}}");
    return token;
}

// Builds the tree depth first. For a root with children A and B, where A holds A1, items finish in
// the order A1, A, B, root. The first error anywhere ends the decode, and no partial tree is
// returned.
Result<BinderItem> BinderItem::decodeFields(const QJsonObject &object)
{
    // One frame per open item: the item and its unread children.
    struct Frame {
        BinderItem item;
        QJsonArray children;
        // Position of the next child to decode; it equals the array's size once the item is
        // complete.
        qsizetype next = 0;
    };
    std::vector<Frame> stack;
    stack.emplace_back();
    if (auto error = decodeOwn(object, stack.back().item, stack.back().children))
        return Failure{*error};
    for (;;) {
        // Valid only until the next push_back, which may move the frames; hence the continue after
        // pushing, which fetches the reference again.
        Frame &top = stack.back();
        if (top.next < top.children.size()) {
            // The position moves on before the child is pushed, so the parent resumes at the
            // following child when this one is done.
            const QJsonValue child = top.children.at(top.next++);
            if (!child.isObject())
                return Failure{wrongType(QLatin1StringView("children"))};
            Frame frame;
            if (auto error = decodeOwn(child.toObject(), frame.item, frame.children))
                return Failure{*error};
            // The final number of children is known here, so the appends below needn't regrow the
            // list.
            frame.item.children.reserve(frame.children.size());
            stack.push_back(std::move(frame));
            continue;
        }
        // Moved out first because pop_back destroys the frame that holds the item.
        BinderItem done = std::move(top.item);
        stack.pop_back();
        if (stack.empty())
            return done;
        // One child is finished before the next is started, so appending keeps the order of the
        // array.
        stack.back().item.children.append(std::move(done));
    }
}

// Encodes this item without its descendants. Unset optionals are left out rather than written as
// null, so that decoding can tell unset from empty.
QJsonObject BinderItem::encodeOwnFields() const
{
    // Keys go in in ascending order, so each insert appends (the object
    // keeps its keys sorted); the written order is the writer's anyway.
    QJsonObject o;
    if (boardBackdrop)
        o.insert(u"boardBackdrop", *boardBackdrop);
    if (boardX)
        o.insert(u"boardX", *boardX);
    if (boardY)
        o.insert(u"boardY", *boardY);
    // Holds the key's place in the sorted object; encodeFields later replaces the value instead of
    // inserting in the middle.
    o.insert(u"children", QJsonArray());
    if (fileName)
        o.insert(u"fileName", *fileName);
    o.insert(u"id", UuidText::format(id));
    o.insert(u"includeInCompile", includeInCompile);
    o.insert(u"isFolder", isFolder);
    o.insert(u"isResource", isResource);
    if (keywords)
        o.insert(u"keywords", QJsonArray::fromStringList(*keywords));
    o.insert(u"label", label);
    o.insert(u"noteAsCaption", noteAsCaption);
    o.insert(u"notes", notes);
    o.insert(u"onBoard", onBoard);
    if (originIndex)
        o.insert(u"originIndex", *originIndex);
    if (originParentID)
        o.insert(u"originParentID", UuidText::format(*originParentID));
    o.insert(u"pageBreakAfter", pageBreakAfter);
    o.insert(u"pageBreakBefore", pageBreakBefore);
    if (reviewedBy) {
        QJsonObject map;
        for (auto it = reviewedBy->cbegin(); it != reviewedBy->cend(); ++it)
            map.insert(it.key(), it.value());
        o.insert(u"reviewedBy", map);
    }
    o.insert(u"sectionPrefix", sectionPrefix);
    o.insert(u"sectionSuffix", sectionSuffix);
    o.insert(u"sectionType", sectionType);
    o.insert(u"status", status);
    o.insert(u"synopsis", synopsis);
    o.insert(u"target", target);
    o.insert(u"title", title);
    o.insert(u"unlistedHeading", unlistedHeading);
    o.insert(u"unnumberedHeading", unnumberedHeading);
    return o;
}

QJsonObject BinderItem::encodeFields() const
{
    // Post-order with an explicit stack: children are encoded before their parent.
    struct Frame {
        // Points into the tree being encoded, which must not change during the walk.
        const BinderItem *item;
        qsizetype next = 0;
        QJsonArray children;
    };
    std::vector<Frame> stack;
    stack.push_back({this, 0, {}});
    for (;;) {
        Frame &top = stack.back();
        if (top.next < top.item->children.size()) {
            const BinderItem *child = &top.item->children.at(top.next++);
            stack.push_back({child, 0, {}});
            continue;
        }
        // Reached only when the children of this item have all been encoded and collected in its
        // frame.
        QJsonObject object = top.item->encodeOwnFields();
        object.insert(u"children", top.children);
        stack.pop_back();
        if (stack.empty())
            return object;
        stack.back().children.append(object);
    }
}

namespace {

// The item's keys up to "children" (in sorted order), then those after it.
bool writeKeysBeforeChildren(const BinderItem &item, JsonWriter::Stream &out)
{
    using namespace Qt::Literals::StringLiterals;
    if (item.boardBackdrop) {
        out.key("boardBackdrop"_L1);
        out.string(*item.boardBackdrop);
    }
    if (item.boardX) {
        out.key("boardX"_L1);
        // A refused number stops the writing, and the false is passed up through writeFields or
        // writeOwnFields. The object begun in the stream is then left unclosed, so the caller
        // can't use that output.
        if (!out.number(*item.boardX))
            return false;
    }
    if (item.boardY) {
        out.key("boardY"_L1);
        if (!out.number(*item.boardY))
            return false;
    }
    return true;
}

// Keys are written in the order of the calls, so they must stay sorted by hand and match
// encodeOwnFields. A new key that sorts before "children" belongs in writeKeysBeforeChildren
// instead.
void writeKeysAfterChildren(const BinderItem &item, JsonWriter::Stream &out)
{
    using namespace Qt::Literals::StringLiterals;
    auto text = [&](QLatin1StringView key, const QString &value) {
        out.key(key);
        out.string(value);
    };
    auto flag = [&](QLatin1StringView key, bool value) {
        out.key(key);
        out.boolean(value);
    };
    if (item.fileName)
        text("fileName"_L1, *item.fileName);
    text("id"_L1, UuidText::format(item.id));
    flag("includeInCompile"_L1, item.includeInCompile);
    flag("isFolder"_L1, item.isFolder);
    flag("isResource"_L1, item.isResource);
    // A set but empty list is written as [], which keeps it distinct from an unset one.
    if (item.keywords) {
        out.key("keywords"_L1);
        out.beginArray();
        for (const QString &keyword : *item.keywords)
            out.string(keyword);
        out.endArray();
    }
    text("label"_L1, item.label);
    flag("noteAsCaption"_L1, item.noteAsCaption);
    text("notes"_L1, item.notes);
    flag("onBoard"_L1, item.onBoard);
    if (item.originIndex) {
        out.key("originIndex"_L1);
        out.integer(*item.originIndex);
    }
    if (item.originParentID)
        text("originParentID"_L1, UuidText::format(*item.originParentID));
    flag("pageBreakAfter"_L1, item.pageBreakAfter);
    flag("pageBreakBefore"_L1, item.pageBreakBefore);
    if (item.reviewedBy) {
        out.key("reviewedBy"_L1);
        out.beginObject();
        // QMap iterates in key order, so equal maps give the same output.
        for (auto it = item.reviewedBy->cbegin(); it != item.reviewedBy->cend(); ++it) {
            out.key(it.key());
            out.string(it.value());
        }
        out.endObject();
    }
    text("sectionPrefix"_L1, item.sectionPrefix);
    text("sectionSuffix"_L1, item.sectionSuffix);
    text("sectionType"_L1, item.sectionType);
    text("status"_L1, item.status);
    text("synopsis"_L1, item.synopsis);
    out.key("target"_L1);
    out.integer(item.target);
    text("title"_L1, item.title);
    flag("unlistedHeading"_L1, item.unlistedHeading);
    flag("unnumberedHeading"_L1, item.unnumberedHeading);
}

} // namespace

bool BinderItem::writeFields(JsonWriter::Stream &out) const
{
    // Depth first with an explicit stack: an item's children array sits
    // between its keys before "children" and those after it.
    struct Frame {
        const BinderItem *item;
        qsizetype next = 0;
    };
    // Writes everything up to and including the start of the children array, and leaves both array
    // and object open for the loop to close.
    auto open = [&out](const BinderItem &item) {
        out.beginObject();
        if (!writeKeysBeforeChildren(item, out))
            return false;
        out.key(QLatin1StringView("children"));
        out.beginArray();
        return true;
    };
    std::vector<Frame> stack;
    if (!open(*this))
        return false;
    // Each frame on the stack stands for an item whose children array is open. For a root with one
    // child the order is: open root, open child, close child, close root.
    stack.push_back({this, 0});
    while (!stack.empty()) {
        Frame &top = stack.back();
        if (top.next < top.item->children.size()) {
            // Refers to the tree and not to the stack, so its address stays good when push_back
            // moves the frames.
            const BinderItem &child = top.item->children.at(top.next++);
            if (!open(child))
                return false;
            stack.push_back({&child, 0});
            continue;
        }
        // Mirrors open: the array has to end before the remaining keys can be written into the
        // enclosing object.
        out.endArray();
        writeKeysAfterChildren(*top.item, out);
        out.endObject();
        stack.pop_back();
    }
    return true;
}

// Same layout as writeFields, but the children array is always empty, even when the item has
// children.
bool BinderItem::writeOwnFields(JsonWriter::Stream &out) const
{
    out.beginObject();
    if (!writeKeysBeforeChildren(*this, out))
        return false;
    out.key(QLatin1StringView("children"));
    out.beginArray();
    out.endArray();
    writeKeysAfterChildren(*this, out);
    out.endObject();
    return true;
}

// Ignores the children, which operator== walks itself. An unset optional differs from an empty
// one, and a NaN board coordinate makes an item unequal even to itself. Keep the fields in step
// with ownHash.
bool BinderItem::ownFieldsEqual(const BinderItem &b) const
{
    const BinderItem &a = *this;
    return a.id == b.id && a.title == b.title && a.isFolder == b.isFolder
        && a.fileName == b.fileName && a.includeInCompile == b.includeInCompile
        && a.unnumberedHeading == b.unnumberedHeading && a.unlistedHeading == b.unlistedHeading
        && a.synopsis == b.synopsis && a.notes == b.notes && a.status == b.status
        && a.label == b.label && a.sectionType == b.sectionType && a.isResource == b.isResource
        && a.target == b.target && a.pageBreakBefore == b.pageBreakBefore
        && a.pageBreakAfter == b.pageBreakAfter && a.sectionPrefix == b.sectionPrefix
        && a.sectionSuffix == b.sectionSuffix && a.onBoard == b.onBoard
        && a.noteAsCaption == b.noteAsCaption && a.originParentID == b.originParentID
        && a.originIndex == b.originIndex && optionalNumberEqual(a.boardX, b.boardX)
        && optionalNumberEqual(a.boardY, b.boardY) && a.boardBackdrop == b.boardBackdrop
        && a.keywords == b.keywords && a.reviewedBy == b.reviewedBy;
}

// Compares both trees in parallel and stops at the first difference. Children are matched by
// position, so the same children in another order are unequal.
bool operator==(const BinderItem &a, const BinderItem &b)
{
    if (!a.ownFieldsEqual(b) || a.children.size() != b.children.size())
        return false;
    struct Frame {
        const QList<BinderItem> *left;
        const QList<BinderItem> *right;
        qsizetype next;
    };
    std::vector<Frame> stack;
    stack.push_back({&a.children, &b.children, 0});
    while (!stack.empty()) {
        Frame &top = stack.back();
        // Testing the left size is enough, because a pair of lists is pushed only after their
        // sizes were found equal.
        if (top.next == top.left->size()) {
            stack.pop_back();
            continue;
        }
        const BinderItem &l = top.left->at(top.next);
        const BinderItem &r = top.right->at(top.next);
        // Advanced before the push below, which may move the frames and leave top dangling.
        ++top.next;
        if (!l.ownFieldsEqual(r) || l.children.size() != r.children.size())
            return false;
        // Leaves need no frame, as their own fields have just been compared.
        if (!l.children.isEmpty())
            stack.push_back({&l.children, &r.children, 0});
    }
    return true;
}

size_t BinderItem::hashFields(size_t seed) const
{
    // Post-order: an item's hash takes its own fields, then the count and the
    // hashes of its children.
    struct Frame {
        const BinderItem *item;
        qsizetype next = 0;
        // Running value: own fields and child count at first, then one more child's hash for each
        // child that finishes.
        size_t hash = 0;
    };
    QtPrivate::QHashCombine combine;
    std::vector<Frame> stack;
    stack.push_back({this, 0, combine(ownHash(*this, seed), children.size())});
    for (;;) {
        Frame &top = stack.back();
        if (top.next < top.item->children.size()) {
            const BinderItem *child = &top.item->children.at(top.next++);
            // Each child starts from the caller's seed and not from its parent's running hash, so
            // a subtree hashes the same wherever it sits.
            stack.push_back({child, 0, combine(ownHash(*child, seed), child->children.size())});
            continue;
        }
        const size_t done = top.hash;
        stack.pop_back();
        if (stack.empty())
            return done;
        // Combining depends on order, in line with operator==: for children A and B the root takes
        // in A's hash, then B's.
        stack.back().hash = combine(stack.back().hash, done);
    }
}

// Lets QHash and QSet use items as keys, together with operator==. The cost grows with the whole
// subtree, not just the item.
size_t qHash(const BinderItem &item, size_t seed)
{
    return item.hashFields(seed);
}

} // namespace velto
