/*
 * Tests the streaming manifest reader by comparison with the general route, which parses a JSON
 * tree and decodes the manifest from that. ManifestText writes seeded text, some of it damaged;
 * the main test reads each text by both routes and through ProjectManifest::decode, then compares
 * success, content, dates and error text. The generator keeps one growing output string and a
 * stack of flags for placing commas, so each object that uses key() must push a flag when it opens
 * and pop it when it closes. Two further tests use handwritten input and very deep nesting.
 */
#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/model/ManifestReader.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QUuid>

#include <random>
#include <string>
#include <vector>

using namespace velto;

namespace {

// Manifest-shaped JSON text with every kind of value a writer's file or a
// damaged one may hold: each known key absent, valid, null, of the wrong
// type or given twice, unknown keys holding anything, escapes and non-ASCII
// in names and values, awkward numbers, deep binders and, now and then,
// broken syntax.
class ManifestText {
public:
    // A seed printed by a failing test rebuilds its text. The C++ standard fixes the engine's
    // sequence but not that of uniform_real_distribution, so the same seed can give other text
    // under another standard library.
    explicit ManifestText(unsigned seed) : m_random(seed) {}

    // Output and comma flags start afresh on each call but the random engine does not, so a second
    // call on the same object gives a different text. Adding, removing or reordering a draw
    // changes what the later draws of a seed produce.
    std::string make()
    {
        m_out.clear();
        m_out += '{';
        m_first.assign(1, true);
        static const char *const strings[] = {"title", "authors", "metadataYAML", "editorSpanStyles", "compileCardID",
                                              "bibliography", "csl", "referenceDocx", "compileDefaults",
                                              "journalFolder", "boardBackdrop", "boardBackgroundImage"};
        for (const char *key : strings)
            member(key, [this] { stringValue(); });
        for (const char *key : {"externalBibliographies", "luaFilters", "statusOptions", "indexedNames", "ignoredNames"})
            member(key, [this] { stringList(); });
        for (const char *key : {"formatVersion", "projectTarget", "boardCustomColor"})
            member(key, [this] { integer(); });
        member("projectDeadline", [this] { date(); });
        member("boardRootID", [this] { uuid(); });
        member("labelNames", [this] { stringMap(); });
        member("deletedIDs", [this] { tombstones(); });
        member("bookmarks", [this] { records({"id", "itemID", "urlString", "title"}); });
        member("savedSearches", [this] { records({"id", "name", "query"}); });
        if (chance(0.02))
            member("e2ee", [this] { stringValue(); });
        member("items", [this] { items(); });
        if (chance(0.3))
            member("somethingNew", [this] { anything(3); });
        m_out += '}';
        // The text holds at least the two braces here, so the modulus is never zero. The new
        // length is at most size minus one, so the closing brace is lost at the least, and the cut
        // may also split a multi-byte character.
        if (chance(0.03))
            m_out.resize(m_random() % m_out.size()); // cut short
        if (chance(0.03))
            m_out.insert(m_random() % m_out.size(), 1, ",]}\":x"[m_random() % 6]);
        return m_out;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    // Gives 0 to n - 1. n must be positive, as zero would divide by zero.
    int below(int n) { return int(m_random() % unsigned(n)); }

    void key(const std::string &name)
    {
        if (!m_first.back())
            m_out += ',';
        m_first.back() = false;
        // Now and then a name spelt with an escape, which names the same key.
        if (name.size() > 1 && chance(0.02))
            m_out += "\"\\u00" + std::to_string(int(name[0]) / 16) + "0123456789abcdef"[name[0] % 16] + name.substr(1) + "\":";
        else
            m_out += '"' + name + "\":";
    }

    // A known member: mostly valid; sometimes absent, null, wrongly typed or twice.
    template <typename Valid>
    void member(const std::string &name, Valid valid)
    {
        // One draw settles the whole case: below 0.15 absent, up to 0.2 null, up to 0.215 a value
        // of any type, which may happen to be the right one, and otherwise valid.
        const double r = std::uniform_real_distribution<double>(0, 1)(m_random);
        if (r < 0.15)
            return;
        key(name);
        if (r < 0.2)
            m_out += "null";
        else if (r < 0.215)
            anything(1);
        else
            valid();
        // Reached only if the key was written above, so this is a true repeat. The first value may
        // be null or of the wrong type, as in "title":null,"title":"a".
        if (chance(0.01)) {
            key(name);
            valid();
        }
    }

    void stringValue()
    {
        static const char *const pieces[] = {"a", "Scene ", "\\\"", "\\\\", "\\n", "\\u00e9", "\\ud834\\udd1e",
                                             "\\ud800", "é", "€", "𝄞", "\\/", "\\t", " ", "\xff", "\x01"};
        m_out += '"';
        // Zero to seven pieces, so empty strings occur. A rare piece that is turned down is
        // dropped, not drawn again.
        const int n = below(8);
        for (int i = 0; i < n; ++i) {
            const int piece = below(int(std::size(pieces)));
            // Raw invalid UTF-8 and raw control characters only rarely.
            if (piece >= 14 && !chance(0.005))
                continue;
            m_out += pieces[piece];
        }
        m_out += '"';
    }

    void stringList()
    {
        m_out += '[';
        const int n = below(4);
        for (int i = 0; i < n; ++i) {
            if (i)
                m_out += ',';
            if (chance(0.02))
                m_out += "null";
            else
                stringValue();
        }
        m_out += ']';
    }

    void stringMap()
    {
        m_out += '{';
        const int n = below(4);
        for (int i = 0; i < n; ++i) {
            if (i)
                m_out += ',';
            // Only a map of three entries gets a repeat: its names run k0, k1, k0.
            m_out += i == 2 ? "\"k0\":" : "\"k" + std::to_string(i) + "\":"; // a repeated name now and then
            if (chance(0.02))
                m_out += "7";
            else
                stringValue();
        }
        m_out += '}';
    }

    void integer()
    {
        // Nine times in ten one of the first three, which are plain integers; otherwise any of the
        // eleven. 9223372036854775807 is the largest signed 64-bit integer and the entry after it
        // is one too many, so the order of the list matters.
        static const char *const numbers[] = {"0", "-7", "42", "1.0", "1.5", "1e3", "9223372036854775807",
                                              "9223372036854775808", "-0", "2.5e-3", "12345678901234567890"};
        m_out += numbers[chance(0.9) ? below(3) : below(int(std::size(numbers)))];
    }

    void date()
    {
        static const char *const numbers[] = {"700000000.123", "0", "-5", "12.25", "1e300", "-63114076800.5",
                                              "252423993600", "1", "600000000"};
        // The first four entries are the common ones. The tenth draw in ten may take any,
        // including 1e300, which no 64-bit integer can hold.
        m_out += numbers[chance(0.9) ? below(4) : below(int(std::size(numbers)))];
    }

    void uuid()
    {
        // fromRfc4122 needs 16 bytes, so the decimal digits of a 32-bit draw, ten at most, are
        // padded on the left with 'x'. A draw of 5 gives fifteen bytes of 0x78 and one of 0x35.
        const QString text = QUuid::fromRfc4122(QByteArray::number(quint64(m_random())).rightJustified(16, 'x'))
                                 .toString(QUuid::WithoutBraces);
        m_out += '"' + (chance(0.5) ? text.toUpper() : text).toStdString() + '"';
    }

    void tombstones()
    {
        m_out += '{';
        const int n = below(4);
        for (int i = 0; i < n; ++i) {
            if (i)
                m_out += ',';
            m_out += '"';
            // Only three names exist, so repeats are common: an object with two entries has the
            // same name twice one time in three.
            m_out += std::to_string(below(3));
            m_out += "\":";
            date();
        }
        m_out += '}';
    }

    // Each record opens with a sound id, written without member() so that it is never absent, null
    // or repeated; the loop therefore skips "id" in the list.
    void records(std::initializer_list<const char *> keys)
    {
        m_out += '[';
        const int n = below(3);
        for (int i = 0; i < n; ++i) {
            if (i)
                m_out += ',';
            // Decided before the flag for the record is pushed, so that continue leaves the stack
            // balanced.
            if (chance(0.02)) {
                m_out += "\"not a record\"";
                continue;
            }
            m_out += '{';
            m_first.push_back(true);
            key("id");
            uuid();
            for (const char *name : keys) {
                if (std::string(name) == "id")
                    continue;
                if (std::string(name) == "itemID")
                    member(name, [this] { uuid(); });
                else
                    member(name, [this] { stringValue(); });
            }
            m_first.pop_back();
            m_out += '}';
        }
        m_out += ']';
    }

    // Writes the item tree with a loop. left has a counter for each open array, telling how many
    // items it may still get, and open counts the items waiting for their children to end, so left
    // holds one entry more than open. With left {1} and a first item given zero children, left
    // becomes {0, 0}; the inner array closes, the item gets its tail and brace, then the outer
    // array closes.
    void items()
    {
        // Depth-first with an explicit count of open items.
        m_out += '[';
        int open = 0;
        // Caps the whole tree at 29 items, not each array. Once it is spent, the open arrays close
        // one after another.
        int budget = below(30);
        std::vector<int> left{below(4) + 1};
        bool firstInArray = true;
        while (!left.empty()) {
            if (left.back() == 0 || budget <= 0) {
                m_out += ']';
                left.pop_back();
                // The outermost array belongs to no item, so nothing follows its bracket here.
                if (open > 0) {
                    --open;
                    // The parent's remaining members come after its children, and its flag is
                    // popped only afterwards because they still need commas.
                    itemTail();
                    m_first.pop_back();
                    m_out += '}';
                }
                firstInArray = false;
                continue;
            }
            --left.back();
            --budget;
            if (!firstInArray)
                m_out += ',';
            // Set in advance for a children array that may open below; an item without one sets it
            // back to false when it ends.
            firstInArray = true;
            m_out += '{';
            m_first.push_back(true);
            key("id");
            uuid();
            member("boardBackdrop", [this] { stringValue(); });
            member("boardX", [this] { date(); });
            if (chance(0.7)) {
                key("children");
                m_out += '[';
                ++open;
                left.push_back(below(3));
                continue;
            }
            itemTail();
            m_first.pop_back();
            m_out += '}';
            firstInArray = false;
        }
    }

    void itemTail()
    {
        // boardBackdrop was already offered before the children. Adding it here in a few items
        // gives a repeated key with a whole subtree between its two places.
        for (const char *name : {"fileName", "title", "synopsis", "notes", "status", "label", "sectionType",
                                 "sectionPrefix", "sectionSuffix", "boardBackdrop"})
            if (std::string(name) != "boardBackdrop" || chance(0.05))
                member(name, [this] { stringValue(); });
        for (const char *name : {"isFolder", "includeInCompile", "unnumberedHeading", "unlistedHeading", "isResource",
                                 "pageBreakBefore", "pageBreakAfter", "onBoard", "noteAsCaption"})
            member(name, [this] { m_out += chance(0.5) ? "true" : "false"; });
        member("target", [this] { integer(); });
        if (chance(0.3)) {
            member("keywords", [this] { stringList(); });
            member("reviewedBy", [this] { stringMap(); });
            member("originParentID", [this] { uuid(); });
            member("originIndex", [this] { integer(); });
            member("boardY", [this] { date(); });
        }
        if (chance(0.05))
            member("laterKey", [this] { anything(2); });
    }

    void anything(int depth)
    {
        // At depth 0 only the first six cases can be drawn, which do not recurse, so nesting
        // always ends.
        switch (below(depth > 0 ? 8 : 6)) {
        case 0: m_out += "true"; break;
        case 1: m_out += "null"; break;
        case 2: integer(); break;
        case 3: stringValue(); break;
        case 4: m_out += "[]"; break;
        case 5: m_out += "{}"; break;
        case 6:
            m_out += '[';
            anything(depth - 1);
            m_out += ',';
            anything(depth - 1);
            m_out += ']';
            break;
        default:
            // These names bypass key(), so no flag is pushed for this object.
            m_out += "{\"x\":";
            anything(depth - 1);
            m_out += ",\"y\":";
            anything(depth - 1);
            m_out += '}';
        }
    }

    std::mt19937 m_random;
    std::string m_out;
    // One flag for each open object written through key(), true until its first member is out.
    std::vector<bool> m_first;
};

// The general way: the JSON tree, then the manifest from it.
Result<ProjectManifest> throughTheTree(const QByteArray &bytes)
{
    // Asked before parsing, so that sealed bytes get their own message and not a parse or decode
    // error.
    if (E2EE::isSealedManifest(bytes))
        return Failure{ProjectManifest::sealedManifestMessage()};
    auto value = JsonParse::parse(bytes);
    // The wording is part of the test: the seeded test compares it with the error from
    // ProjectManifest::decode on the same bytes.
    if (!value)
        return Failure{QStringLiteral("The project manifest cannot be read: %1").arg(value.error())};
    if (!value->isObject())
        return Failure{QStringLiteral("The project manifest cannot be read: it does not hold a JSON object.")};
    return ProjectManifest::decode(value->toObject());
}

// Compares readDates field by field, so the check does not depend on whether the manifest's
// equality covers it. The deadlines are dereferenced only if both exist; a lone one has already
// failed the line before.
void expectSameDates(const ProjectManifest &a, const ProjectManifest &b, const std::string &text)
{
    EXPECT_EQ(a.readDates.projectDeadline.has_value(), b.readDates.projectDeadline.has_value()) << text;
    if (a.readDates.projectDeadline && b.readDates.projectDeadline) {
        EXPECT_EQ(*a.readDates.projectDeadline, *b.readDates.projectDeadline) << text;
    }
    EXPECT_EQ(a.readDates.deletedIDs, b.readDates.deletedIDs) << text;
}

} // namespace

// The streaming reader accepts only what the general way accepts, reads it
// to the same manifest (dates' spellings included), and leaves every
// refusal to the general way, so messages stay the same.
TEST(ManifestReader, SeededManifestsReadAsThroughTheJsonTree)
{
    // The two counts need not add up to 1500: a text that the general way accepts but the
    // streaming reader declines is in neither.
    int streamed = 0, refused = 0;
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        const std::string text = ManifestText(seed).make();
        const QByteArray bytes = QByteArray::fromStdString(text);
        const auto expected = throughTheTree(bytes);
        const auto fast = ManifestReader::read(bytes);
        const auto decoded = ProjectManifest::decode(bytes);
        // Has to stop the test, since the lines below take the value or the error of both results
        // on the strength of this match.
        ASSERT_EQ(decoded.ok(), expected.ok()) << "seed " << seed << ": " << text;
        if (!expected.ok()) {
            ++refused;
            EXPECT_FALSE(fast) << "seed " << seed << ": " << text;
            EXPECT_EQ(decoded.error(), expected.error()) << "seed " << seed;
            continue;
        }
        EXPECT_TRUE(*decoded == *expected) << "seed " << seed << ": " << text;
        expectSameDates(*decoded, *expected, text);
        // Declining an acceptable text is allowed, so the loop alone would pass a reader that
        // declined everything. The lower bound on streamed rules that out.
        if (fast) {
            ++streamed;
            EXPECT_TRUE(*fast == *expected) << "seed " << seed << ": " << text;
            expectSameDates(*fast, *expected, text);
        }
    }
    // Both kinds of file are well represented (with many faults per file,
    // most files hold at least one), and clean files take the fast way.
    EXPECT_GT(streamed, 150);
    EXPECT_GT(refused, 100);
}

TEST(ManifestReader, PlainFilesTakeTheFastWayAndOddOnesTheGeneralWay)
{
    const QByteArray id = "\"id\":\"6F1E2B1C-0000-4000-8000-000000000001\"";
    // Accepted: a byte order mark, trailing space, null for items or children, children ahead of
    // the id, and nested values under an unknown key.
    for (const QByteArray &plain : {QByteArray("{}"), QByteArray("\xEF\xBB\xBF{\"items\":null} "),
                                    "{\"items\":[{" + id + ",\"children\":[{\"children\":null," + id + "}]}]}",
                                    QByteArray("{\"unknown\":[{\"a\":[1,{}]}],\"title\":\"T\\u00e9\"}")})
        EXPECT_TRUE(ManifestReader::read(plain)) << plain.constData();
    // Declined: a root or an item that is no object, a repeated key, a sealed pair, a wrong type,
    // text after the end, and empty input.
    for (const QByteArray &odd : {QByteArray("[]"), QByteArray("{\"title\":\"a\",\"title\":\"b\"}"),
                                  QByteArray("{\"e2ee\":\"1\",\"sealed\":\"x\"}"), QByteArray("{\"title\":1}"),
                                  QByteArray("{} x"), QByteArray("{\"items\":[1]}"), QByteArray("")})
        EXPECT_FALSE(ManifestReader::read(odd)) << odd.constData();
}

// A binder nested far deeper than any call stack would allow.
TEST(ManifestReader, DeepBindersReadWithoutRecursion)
{
    // For a depth of 1 the text would be {"items":[{"title":"level","children":[]}]}. The count
    // below follows the first child down with a loop, so the check itself does not recurse either,
    // and equality shows that no level was lost.
    const int depth = 5000;
    QByteArray text = "{\"items\":";
    for (int i = 0; i < depth; ++i)
        text += "[{\"title\":\"level\",\"children\":";
    text += "[]";
    for (int i = 0; i < depth; ++i)
        text += "}]";
    text += '}';
    const auto manifest = ManifestReader::read(text);
    ASSERT_TRUE(manifest);
    int levels = 0;
    for (const QList<BinderItem> *items = &manifest->items; !items->isEmpty(); items = &items->first().children)
        ++levels;
    EXPECT_EQ(levels, depth);
}
