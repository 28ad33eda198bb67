/*
 * Turns manifest bytes into a ProjectManifest by pulling tokens from one JsonParse::Reader, and
 * stops with an empty result at the first thing it does not take. read() makes a Decoder, whose
 * run() walks the top-level members, finds each name in a KeyTable and passes its index to
 * manifestField(), which sends nested values on to items(), records() or tombstones(). They share
 * m_reader and its position, so a method that succeeds must have consumed exactly its own value,
 * leaving the next token to its caller. After a failure the reader stands mid-value and the partly
 * filled manifest is discarded.
 */
#include "VeltoCore/model/ManifestReader.h"

#include "VeltoCore/foundation/Dates.h"
#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/foundation/JsonRead.h"
#include "VeltoCore/foundation/Uuid.h"
#include "VeltoCore/model/ManifestLimits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace velto::ManifestReader {

namespace {

using Token = JsonParse::Reader::Token;

// Absent means the value was a JSON null. A read that gives Absent or Bad leaves its output
// untouched, so the field keeps what it held before.
enum class Read { Absent, Ok, Bad };

// A fixed set of member names, looked up by their UTF-8 bytes.
template <std::size_t N>
class KeyTable {
public:
    // The names are viewed, not copied, so they must outlive the table, as string literals do.
    // Each index is taken before sorting, so find() still answers with the position in the
    // caller's list.
    explicit KeyTable(const std::array<const char *, N> &names)
    {
        for (std::size_t i = 0; i < N; ++i)
            m_entries[i] = {QByteArrayView(names[i]), int(i)};
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry &a, const Entry &b) { return a.name.compare(b.name) < 0; });
    }
    // The name's index in the list it was made from; -1 for an unknown name.
    int find(QByteArrayView name) const
    {
        // This must order names exactly as the sort in the constructor does, or the binary search
        // misses names that are present.
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                                         [](const Entry &e, QByteArrayView n) { return e.name.compare(n) < 0; });
        // lower_bound stops at the first entry not less than the name, which may be a different
        // one: among the item names "isFile" lands on "isFolder". The equality test turns that
        // into -1.
        return it != m_entries.end() && it->name == name ? it->index : -1;
    }

private:
    struct Entry {
        QByteArrayView name;
        int index = -1;
    };
    std::array<Entry, N> m_entries{};
};

// The order must match the list in itemKeys(), since find() returns a position there and the code
// compares it with these values. There are 28 keys, so each has its own bit in the 32-bit `seen`
// mask of items(); more than 32 would need a wider mask.
enum ItemKey {
    ItemBoardBackdrop, ItemBoardX, ItemBoardY, ItemChildren, ItemFileName, ItemID, ItemIncludeInCompile,
    ItemIsFolder, ItemIsResource, ItemKeywords, ItemLabel, ItemNoteAsCaption, ItemNotes, ItemOnBoard,
    ItemOriginIndex, ItemOriginParentID, ItemPageBreakAfter, ItemPageBreakBefore, ItemReviewedBy,
    ItemSectionPrefix, ItemSectionSuffix, ItemSectionType, ItemStatus, ItemSynopsis, ItemTarget, ItemTitle,
    ItemUnlistedHeading, ItemUnnumberedHeading, ItemKeyCount
};

const KeyTable<ItemKeyCount> &itemKeys()
{
    // Built and sorted once, on the first call. The language makes that initialisation
    // thread-safe, and the table is const afterwards.
    static const KeyTable<ItemKeyCount> table({
        "boardBackdrop", "boardX", "boardY", "children", "fileName", "id", "includeInCompile",
        "isFolder", "isResource", "keywords", "label", "noteAsCaption", "notes", "onBoard",
        "originIndex", "originParentID", "pageBreakAfter", "pageBreakBefore", "reviewedBy",
        "sectionPrefix", "sectionSuffix", "sectionType", "status", "synopsis", "target", "title",
        "unlistedHeading", "unnumberedHeading"});
    return table;
}

// There are 36 keys, the last being Title at 35, so run() tracks them in a 64-bit mask.
enum ManifestKey {
    Authors, Bibliography, BoardBackdrop, BoardBackgroundImage, BoardCustomColor, BoardRootID, Bookmarks,
    CompileCardID, CompileDefaults, Csl, DeletedIDs, E2ee, EditorSpanStyles, ExternalBibliographies,
    ExtraPandocArgs, FormatVersion, IgnoredNames, IndexedNames, Items, JournalDateFormat, JournalFolder,
    JournalGrouping, JournalTemplate, LabelNames, LuaFilters, MetadataYAML, PandocDataDir,
    PostProcessCommand, PreviewDefaults, ProjectDeadline, ProjectTarget, ReferenceDocx, SavedSearches,
    Sealed, StatusOptions, Title, ManifestKeyCount
};

const KeyTable<ManifestKeyCount> &manifestKeys()
{
    // The list runs parallel to ManifestKey: "sealed" is at position 33 and Sealed is 33. A name
    // added to only one of the two shifts the ones after it, and values would then be read into
    // the wrong fields.
    static const KeyTable<ManifestKeyCount> table({
        "authors", "bibliography", "boardBackdrop", "boardBackgroundImage", "boardCustomColor", "boardRootID",
        "bookmarks", "compileCardID", "compileDefaults", "csl", "deletedIDs", "e2ee", "editorSpanStyles",
        "externalBibliographies", "extraPandocArgs", "formatVersion", "ignoredNames", "indexedNames", "items",
        "journalDateFormat", "journalFolder", "journalGrouping", "journalTemplate", "labelNames", "luaFilters",
        "metadataYAML", "pandocDataDir", "postProcessCommand", "previewDefaults", "projectDeadline",
        "projectTarget", "referenceDocx", "savedSearches", "sealed", "statusOptions", "title"});
    return table;
}

// Holds the position in one text, which only moves forward, so a Decoder serves a single run().
class Decoder {
public:
    explicit Decoder(QByteArrayView bytes) : m_reader(bytes) {}

    std::optional<ProjectManifest> run();

private:
    // Each reads the next member value with the checks of JsonRead: null is
    // Absent, another type is Bad.
    Read string(QString &out);
    Read boolean(bool &out);
    Read integer(qint64 &out);
    Read number(double &out);
    Read uuid(QUuid &out);
    Read stringList(QStringList &out);
    Read stringMap(QMap<QString, QString> &out);

    // Despite the name, null is accepted here and so is a member that never appears: both leave
    // the default the record was constructed with. Only a Bad value refuses the manifest.
    template <typename T>
    bool required(T &out, Read (Decoder::*read)(T &))
    {
        return (this->*read)(out) != Read::Bad;
    }
    // Reads into a temporary, so the optional gets a value only on Ok. Null leaves it empty, which
    // keeps "not set" distinct from an empty string or a zero.
    template <typename T>
    bool optional(std::optional<T> &out, Read (Decoder::*read)(T &))
    {
        T value{};
        switch ((this->*read)(value)) {
        case Read::Bad: return false;
        case Read::Ok: out = std::move(value); return true;
        case Read::Absent: return true;
        }
        return false;
    }
    // Reads an array of objects, handing each one's members to `member`
    // (name, record) and each finished record to `done`.
    template <typename Record, typename Member, typename Done>
    bool records(Member member, Done done);

    bool manifestField(int key, ProjectManifest &m);
    bool itemField(int key, BinderItem &item, bool &hasID);
    bool items(QList<BinderItem> &out);
    bool bookmarks(QList<ProjectBookmark> &out);
    bool savedSearches(QList<SavedSearch> &out);
    bool tombstones(ProjectManifest &m);

    JsonParse::Reader m_reader;
};

Read Decoder::string(QString &out)
{
    switch (m_reader.next()) {
    case Token::Null: return Read::Absent;
    case Token::String: out = m_reader.text(); return Read::Ok;
    default: return Read::Bad;
    }
}

Read Decoder::boolean(bool &out)
{
    switch (m_reader.next()) {
    case Token::Null: return Read::Absent;
    case Token::True: out = true; return Read::Ok;
    case Token::False: out = false; return Read::Ok;
    default: return Read::Bad;
    }
}

Read Decoder::integer(qint64 &out)
{
    switch (m_reader.next()) {
    case Token::Null: return Read::Absent;
    case Token::Number:
        // Being a number token is not enough: one that toInteger() gives no value for is Bad, so
        // the manifest is refused and the field does not quietly stay at its default.
        if (const auto value = JsonRead::toInteger(m_reader.number())) {
            out = *value;
            return Read::Ok;
        }
        return Read::Bad;
    default: return Read::Bad;
    }
}

Read Decoder::number(double &out)
{
    switch (m_reader.next()) {
    case Token::Null: return Read::Absent;
    case Token::Number: out = m_reader.number().toDouble(); return Read::Ok;
    default: return Read::Bad;
    }
}

// Goes through string(), so null is passed on as Absent, while a string that does not parse as a
// UUID is Bad.
Read Decoder::uuid(QUuid &out)
{
    QString text;
    const Read read = string(text);
    if (read != Read::Ok)
        return read;
    const auto parsed = UuidText::parse(text);
    if (!parsed)
        return Read::Bad;
    out = *parsed;
    return Read::Ok;
}

Read Decoder::stringList(QStringList &out)
{
    switch (m_reader.next()) {
    case Token::Null: return Read::Absent;
    case Token::BeginArray: break;
    default: return Read::Bad;
    }
    // Collected aside and moved out only at the closing bracket, so a bad element halfway leaves
    // `out` as it was. Elements must be strings: a null among them makes the whole list Bad,
    // unlike a null in place of the list.
    QStringList result;
    for (;;) {
        switch (m_reader.next()) {
        case Token::String: result.append(m_reader.text()); break;
        case Token::EndArray: out = std::move(result); return Read::Ok;
        default: return Read::Bad;
        }
    }
}

Read Decoder::stringMap(QMap<QString, QString> &out)
{
    switch (m_reader.next()) {
    case Token::Null: return Read::Absent;
    case Token::BeginObject: break;
    default: return Read::Bad;
    }
    QMap<QString, QString> result;
    for (;;) {
        switch (m_reader.next()) {
        case Token::Key: {
            // The key has to be taken before the next token is read, because text() then gives the
            // value's text.
            QString key = m_reader.text();
            if (m_reader.next() != Token::String)
                return Read::Bad;
            // insert() replaces an existing entry, so if a key comes twice in the map the later
            // value stands.
            result.insert(std::move(key), m_reader.text());
            break;
        }
        case Token::EndObject: out = std::move(result); return Read::Ok;
        default: return Read::Bad;
        }
    }
}

// `member` returns 0 to refuse the manifest and anything else to go on, and it must consume the
// member's value, since the loop expects a key or the closing brace next. Null in place of the
// array counts as an empty one; null in place of a record is refused.
template <typename Record, typename Member, typename Done>
bool Decoder::records(Member member, Done done)
{
    switch (m_reader.next()) {
    case Token::Null: return true;
    case Token::BeginArray: break;
    default: return false;
    }
    for (;;) {
        switch (m_reader.next()) {
        case Token::EndArray: return true;
        case Token::BeginObject: break;
        default: return false;
        }
        // These start afresh for each record, so a repeated name is refused within one record
        // while the next may use it again.
        Record record;
        std::uint32_t seen = 0;
        bool hasID = false;
        for (Token token = m_reader.next(); token != Token::EndObject; token = m_reader.next()) {
            if (token != Token::Key)
                return false;
            const int key = member(m_reader.name(), record, hasID, seen);
            if (key == 0)
                return false;
        }
        // A missing or null id gets a new random one, so reading the same bytes twice then gives
        // different ids.
        if (!hasID)
            record.id = QUuid::createUuid();
        done(std::move(record));
    }
}

bool Decoder::bookmarks(QList<ProjectBookmark> &out)
{
    // 1: read, 0: refuse; unknown names are skipped.
    auto member = [this](QByteArrayView name, ProjectBookmark &b, bool &hasID, std::uint32_t &seen) -> int {
        // The position in this list is both the case number in the switch below and the bit in
        // `seen`: "urlString" is 2 and sets bit 4.
        static const KeyTable<4> keys({"id", "itemID", "urlString", "title"});
        const int key = keys.find(name);
        if (key < 0)
            return m_reader.skipValue() ? 1 : 0;
        // Checked before the value is read, so a repeated name is refused even if its first value
        // was null.
        if (seen & (1u << key))
            return 0;
        seen |= 1u << key;
        switch (key) {
        case 0: {
            const Read read = uuid(b.id);
            // Null is accepted but leaves hasID false, so records() makes an id for this bookmark
            // once its closing brace is reached.
            hasID = read == Read::Ok;
            return read != Read::Bad;
        }
        case 1: return optional(b.itemID, &Decoder::uuid);
        case 2: return optional(b.urlString, &Decoder::string);
        default: return required(b.title, &Decoder::string);
        }
    };
    return records<ProjectBookmark>(member, [&out](ProjectBookmark &&b) { out.append(std::move(b)); });
}

bool Decoder::savedSearches(QList<SavedSearch> &out)
{
    // Follows the same contract as the member function in bookmarks(): skip unknown names, refuse
    // repeated ones, and report the id through hasID. The default case is "query", the only index
    // left after 0 and 1.
    auto member = [this](QByteArrayView name, SavedSearch &s, bool &hasID, std::uint32_t &seen) -> int {
        static const KeyTable<3> keys({"id", "name", "query"});
        const int key = keys.find(name);
        if (key < 0)
            return m_reader.skipValue() ? 1 : 0;
        if (seen & (1u << key))
            return 0;
        seen |= 1u << key;
        switch (key) {
        case 0: {
            const Read read = uuid(s.id);
            hasID = read == Read::Ok;
            return read != Read::Bad;
        }
        case 1: return required(s.name, &Decoder::string);
        default: return required(s.query, &Decoder::string);
        }
    };
    return records<SavedSearch>(member, [&out](SavedSearch &&s) { out.append(std::move(s)); });
}

// Fills two maps from one object of keys and numbers: the converted dates, and the seconds as they
// were read. An entry that is not a number, or whose seconds make no date, refuses the whole
// manifest.
bool Decoder::tombstones(ProjectManifest &m)
{
    switch (m_reader.next()) {
    case Token::Null: return true;
    case Token::BeginObject: break;
    default: return false;
    }
    for (;;) {
        switch (m_reader.next()) {
        case Token::EndObject: return true;
        case Token::Key: break;
        default: return false;
        }
        QString key = m_reader.text();
        if (m_reader.next() != Token::Number)
            return false;
        const double seconds = m_reader.number().toDouble();
        const auto date = Dates::fromReferenceSeconds(seconds);
        if (!date)
            return false;
        // This insert copies the key and must stay ahead of the next one, which moves it away.
        m.readDates.deletedIDs.insert(key, seconds);
        m.deletedIDs.insert(std::move(key), *date);
    }
}

// Reads the value of one known item member into its field. "children" is not handled here and
// would reach the default and fail; items() deals with it before calling, because it opens a new
// level.
bool Decoder::itemField(int key, BinderItem &item, bool &hasID)
{
    switch (key) {
    case ItemBoardBackdrop: return optional(item.boardBackdrop, &Decoder::string);
    case ItemBoardX: return optional(item.boardX, &Decoder::number);
    case ItemBoardY: return optional(item.boardY, &Decoder::number);
    case ItemFileName: return optional(item.fileName, &Decoder::string);
    case ItemID: {
        const Read read = uuid(item.id);
        // Set only by a parsed id, so that items() knows at the closing brace whether the item
        // still needs one.
        hasID = read == Read::Ok;
        return read != Read::Bad;
    }
    case ItemIncludeInCompile: return required(item.includeInCompile, &Decoder::boolean);
    case ItemIsFolder: return required(item.isFolder, &Decoder::boolean);
    case ItemIsResource: return required(item.isResource, &Decoder::boolean);
    case ItemKeywords: return optional(item.keywords, &Decoder::stringList);
    case ItemLabel: return required(item.label, &Decoder::string);
    case ItemNoteAsCaption: return required(item.noteAsCaption, &Decoder::boolean);
    case ItemNotes: return required(item.notes, &Decoder::string);
    case ItemOnBoard: return required(item.onBoard, &Decoder::boolean);
    case ItemOriginIndex: return optional(item.originIndex, &Decoder::integer);
    case ItemOriginParentID: return optional(item.originParentID, &Decoder::uuid);
    case ItemPageBreakAfter: return required(item.pageBreakAfter, &Decoder::boolean);
    case ItemPageBreakBefore: return required(item.pageBreakBefore, &Decoder::boolean);
    case ItemReviewedBy: return optional(item.reviewedBy, &Decoder::stringMap);
    case ItemSectionPrefix: return required(item.sectionPrefix, &Decoder::string);
    case ItemSectionSuffix: return required(item.sectionSuffix, &Decoder::string);
    case ItemSectionType: return required(item.sectionType, &Decoder::string);
    case ItemStatus: return required(item.status, &Decoder::string);
    case ItemSynopsis: return required(item.synopsis, &Decoder::string);
    case ItemTarget: return required(item.target, &Decoder::integer);
    case ItemTitle: return required(item.title, &Decoder::string);
    case ItemUnlistedHeading: return required(item.unlistedHeading, &Decoder::boolean);
    case ItemUnnumberedHeading: return required(item.unnumberedHeading, &Decoder::boolean);
    default: return false;
    }
}

// The binder, depth-first with an explicit stack of open items: each item's
// own members are read until its "children" array opens, then its children,
// then the rest of its members.
bool Decoder::items(QList<BinderItem> &out)
{
    switch (m_reader.next()) {
    case Token::Null: return true;
    case Token::BeginArray: break;
    default: return false;
    }
    // An item whose closing brace has not been read yet, with the state needed to resume its
    // members after its children.
    struct Open {
        BinderItem item;
        std::uint32_t seen = 0;
        bool hasID = false;
    };
    std::vector<Open> open;
    // Says what comes next: true for an element of an array of items, false for a member of the
    // item on top of the stack. For [{"children":[{}],"title":"x"}] the inner "}" sets it true,
    // the inner "]" sets it false so that "title" goes to the outer item, and the outer "}" sets
    // it true again for the last "]".
    bool inArray = true;
    // Past the limit the general way refuses the manifest with its sentence.
    qsizetype count = 0;
    for (;;) {
        if (inArray) {
            const Token token = m_reader.next();
            if (token == Token::EndArray) {
                // With no item open this bracket closes the outermost array and the binder is
                // complete. Otherwise it closes the children of the top item, whose remaining
                // members follow.
                if (open.empty())
                    return true;
                inArray = false;
                continue;
            }
            // The count covers items at every depth and rises before the comparison, so exactly
            // maxItems are accepted and one more is refused.
            if (token != Token::BeginObject || ++count > ManifestLimits::maxItems)
                return false;
            open.emplace_back();
            inArray = false;
            continue;
        }
        const Token token = m_reader.next();
        if (token == Token::EndObject) {
            // Moved out before the pop destroys it. After the pop, open.back() is the parent,
            // which is where the finished item goes; with no parent it goes to `out`.
            Open done = std::move(open.back());
            open.pop_back();
            BinderItem &item = done.item;
            if (!done.hasID)
                item.id = QUuid::createUuid();
            // Runs at the closing brace because only then have all the item's members been read,
            // in whatever order they came.
            item.convertLegacyPageBreaks();
            (open.empty() ? out : open.back().item.children).append(std::move(item));
            inArray = true;
            continue;
        }
        if (token != Token::Key)
            return false;
        // Valid only until the stack grows or shrinks, so it is fetched anew on each pass and not
        // kept across them.
        Open &top = open.back();
        const int key = itemKeys().find(m_reader.name());
        if (key < 0) {
            if (!m_reader.skipValue())
                return false;
            continue;
        }
        // "children" is marked here as well, so a second "children" array in the same item is
        // refused and not appended to the first.
        if (top.seen & (1u << key))
            return false;
        top.seen |= 1u << key;
        // Only the opening bracket is consumed; the loop reads the elements. Null means no
        // children and leaves the loop among this item's members.
        if (key == ItemChildren) {
            const Token children = m_reader.next();
            if (children == Token::BeginArray)
                inArray = true;
            else if (children != Token::Null)
                return false;
            continue;
        }
        if (!itemField(key, top.item, top.hasID))
            return false;
    }
}

// Reads the value of one known top-level member, and returns false when the manifest is to be
// refused. `key` must come from manifestKeys(), and each case must consume the whole value.
bool Decoder::manifestField(int key, ProjectManifest &m)
{
    switch (key) {
    case Authors: return required(m.authors, &Decoder::string);
    case Bibliography: return optional(m.bibliography, &Decoder::string);
    case BoardBackdrop: return optional(m.boardBackdrop, &Decoder::string);
    case BoardBackgroundImage: return optional(m.boardBackgroundImage, &Decoder::string);
    case BoardCustomColor: return optional(m.boardCustomColor, &Decoder::integer);
    case BoardRootID: return optional(m.boardRootID, &Decoder::uuid);
    case Bookmarks: return bookmarks(m.bookmarks);
    case CompileCardID: return optional(m.compileCardID, &Decoder::string);
    case CompileDefaults: return optional(m.compileDefaults, &Decoder::string);
    case Csl: return optional(m.csl, &Decoder::string);
    case DeletedIDs: return tombstones(m);
    case EditorSpanStyles: return optional(m.editorSpanStyles, &Decoder::string);
    case ExternalBibliographies: return optional(m.externalBibliographies, &Decoder::stringList);
    case ExtraPandocArgs: return optional(m.extraPandocArgs, &Decoder::string);
    case FormatVersion: return required(m.formatVersion, &Decoder::integer);
    case IgnoredNames: return optional(m.ignoredNames, &Decoder::stringList);
    case IndexedNames: return optional(m.indexedNames, &Decoder::stringList);
    case Items: return items(m.items);
    case JournalDateFormat: return optional(m.journalDateFormat, &Decoder::string);
    case JournalFolder: return optional(m.journalFolder, &Decoder::string);
    case JournalGrouping: return optional(m.journalGrouping, &Decoder::string);
    case JournalTemplate: return optional(m.journalTemplate, &Decoder::string);
    case LabelNames: return optional(m.labelNames, &Decoder::stringMap);
    case LuaFilters: return optional(m.luaFilters, &Decoder::stringList);
    case MetadataYAML: return required(m.metadataYAML, &Decoder::string);
    case PandocDataDir: return optional(m.pandocDataDir, &Decoder::string);
    case PostProcessCommand: return optional(m.postProcessCommand, &Decoder::string);
    case PreviewDefaults: return optional(m.previewDefaults, &Decoder::string);
    // Read by hand because two fields are filled: the date, and in readDates the seconds it came
    // from. Null leaves both alone, while a number that makes no date refuses the manifest.
    case ProjectDeadline: {
        double seconds = 0;
        switch (number(seconds)) {
        case Read::Bad: return false;
        case Read::Absent: return true;
        case Read::Ok: break;
        }
        m.projectDeadline = Dates::fromReferenceSeconds(seconds);
        m.readDates.projectDeadline = seconds;
        return m.projectDeadline.has_value();
    }
    case ProjectTarget: return required(m.projectTarget, &Decoder::integer);
    case ReferenceDocx: return optional(m.referenceDocx, &Decoder::string);
    case SavedSearches: return savedSearches(m.savedSearches);
    case StatusOptions: return optional(m.statusOptions, &Decoder::stringList);
    case Title: return required(m.title, &Decoder::string);
    default: return false; // "e2ee", "sealed": a sealed wrapper is for the general way to judge
    }
}

// Members may come in any order and may be missing; those missing keep the defaults of
// ProjectManifest.
std::optional<ProjectManifest> Decoder::run()
{
    if (m_reader.next() != Token::BeginObject)
        return std::nullopt;
    ProjectManifest m;
    std::uint64_t seen = 0;
    for (Token token = m_reader.next(); token != Token::EndObject; token = m_reader.next()) {
        if (token != Token::Key)
            return std::nullopt;
        const int key = manifestKeys().find(m_reader.name());
        if (key < 0) {
            if (!m_reader.skipValue())
                return std::nullopt;
            continue;
        }
        // The 1 must be widened before the shift, as keys go up to 35 and shifting a 32-bit value
        // that far is undefined.
        if (seen & (std::uint64_t(1) << key))
            return std::nullopt;
        seen |= std::uint64_t(1) << key;
        if (!manifestField(key, m))
            return std::nullopt;
    }
    // The closing brace must be followed by the end of the text, so anything but the end after the
    // object refuses the manifest.
    if (m_reader.next() != Token::End)
        return std::nullopt;
    return m;
}

} // namespace

// Each call has its own Decoder. `bytes` is only a view, so the data behind it must stay alive
// until the call returns.
std::optional<ProjectManifest> read(QByteArrayView bytes)
{
    return Decoder(bytes).run();
}

} // namespace velto::ManifestReader
