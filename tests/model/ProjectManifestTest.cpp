/*
 * Checks the JSON form of a project manifest from both sides: what decoding fills in, keeps or
 * refuses, and which bytes encoding writes. Many tests go through decodeOk, which reports a failed
 * decode and carries on with a default manifest, and build their dates with at. Two writers exist,
 * encode and writeJson over toJson, and richManifest supplies the odd input on which they must
 * agree byte for byte. The rest covers what must survive a round trip: tombstones, deep nesting,
 * the spelling of dates and a sample project from the examples folder.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include <iterator>
#include <limits>
#include <QTimeZone>
#include <QJsonArray>
#include <QJsonDocument>

using namespace velto;

namespace {

// A failed decode is a non-fatal failure here, and the caller gets a default manifest instead of
// dereferencing an empty result. Checks after it still run, but then compare against defaults.
ProjectManifest decodeOk(const QByteArray &json)
{
    auto manifest = ProjectManifest::decode(json);
    EXPECT_TRUE(manifest.ok()) << (manifest.ok() ? "" : qPrintable(manifest.error()));
    return manifest.ok() ? *manifest : ProjectManifest();
}

// Takes seconds counted from the start of 2001 in UTC, 978307200 seconds after the Unix epoch, so
// at(0) is 2001-01-01 00:00:00. The cast drops anything finer than a millisecond: at(12345.5)
// keeps its half second.
QDateTime at(double referenceSeconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64((referenceSeconds + 978307200) * 1000), Qt::UTC);
}

} // namespace

TEST(ProjectManifest, EmptyObjectWritesExactlyNineSortedKeys)
{
    const ProjectManifest manifest = decodeOk("{}");
    // Decoding an empty object and default construction must give equal values, so a changed
    // default has to change in both places.
    EXPECT_EQ(manifest, ProjectManifest());
    auto bytes = manifest.encode();
    ASSERT_TRUE(bytes.ok());
    const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
    // QJsonObject::keys() is sorted whatever the text looked like, so this proves only which keys
    // are written. Optional fields that are unset must leave no key behind.
    EXPECT_EQ(object.keys(), (QStringList{u"authors"_qs, u"bookmarks"_qs, u"deletedIDs"_qs, u"formatVersion"_qs,
                                          u"items"_qs, u"metadataYAML"_qs, u"projectTarget"_qs,
                                          u"savedSearches"_qs, u"title"_qs}));
    EXPECT_EQ(object.value(u"title").toString(), u"Untitled");
    EXPECT_EQ(object.value(u"formatVersion").toInt(), 1);
    // Pretty form, keys in order in the text itself.
    const QByteArray text = *bytes;
    // The writer puts a space on both sides of the colon, which Qt's own indented JSON output does
    // not do.
    EXPECT_TRUE(text.contains("\"authors\" : \"\""));
    EXPECT_LT(text.indexOf("\"authors\""), text.indexOf("\"title\""));
}

TEST(ProjectManifest, LenientDefaultsAndStrictTypes)
{
    // A null counts as a missing key and gives the default title, while an empty string is a real
    // value and is kept.
    EXPECT_EQ(decodeOk(R"({"title":null})").title, u"Untitled");
    EXPECT_EQ(decodeOk(R"({"title":""})").title, u"");
    const ProjectManifest statuses = decodeOk(R"({"statusOptions":[]})");
    // An empty list differs from an unset one: it is kept and written back as [], and only
    // effectiveStatusOptions falls back to the built-in options.
    ASSERT_TRUE(statuses.statusOptions);
    EXPECT_TRUE(statuses.statusOptions->isEmpty());
    EXPECT_EQ(statuses.effectiveStatusOptions(), BinderItem::statusOptions());
    EXPECT_TRUE(QJsonDocument::fromJson(*statuses.encode()).object().value(u"statusOptions").isArray());

    // Each of these must fail the whole decode instead of falling back to a default: a string or
    // fraction where a whole number belongs, a malformed UUID, a root that is no object, and text
    // that breaks off.
    const char *failing[] = {
        R"({"projectTarget":"500"})", R"({"projectTarget":1.5})", R"({"items":[{"target":"1"}]})",
        R"({"bookmarks":[{"itemID":"nope"}]})", R"({"deletedIDs":{"A":"x"}})", R"({"labelNames":{"Red":1}})",
        R"([])", R"(42)", R"({"title":)", R"({"boardRootID":"xyz"})",
    };
    for (const char *json : failing)
        EXPECT_FALSE(ProjectManifest::decode(QByteArray(json)).ok()) << json;

    // The sentence names the record only where there is one.
    const std::pair<const char *, const char *> sentences[] = {
        {R"({"projectTarget":"500"})", R"(The project manifest has a value of the wrong type under "projectTarget".)"},
        {R"({"labelNames":{"Red":1}})", R"(The project manifest has a value of the wrong type under "labelNames".)"},
        {R"({"bookmarks":[7]})", R"(The project manifest has a bookmark with a value of the wrong type under "bookmarks".)"},
        {R"({"items":[{"target":"1"}]})", R"(A binder item in the manifest has a value of the wrong type under "target".)"},
    };
    // The key named is the one whose value is wrong. A bookmark that is the number 7 has no inner
    // key to name, so "bookmarks" is given, while the item's sentence names its inner "target".
    for (const auto &[json, sentence] : sentences) {
        const auto decoded = ProjectManifest::decode(QByteArray(json));
        ASSERT_FALSE(decoded.ok()) << json;
        EXPECT_EQ(decoded.failure().message, QString::fromUtf8(sentence)) << json;
    }
}

TEST(ProjectManifest, UnknownKeysAndBookmarks)
{
    const QByteArray json = R"({"e2ee":"v1","title":"T","bookmarks":[{"itemID":"5a7d3b90-0000-4000-8000-000000000001"}]})";
    const ProjectManifest first = decodeOk(json);
    const ProjectManifest second = decodeOk(json);
    EXPECT_EQ(first.title, u"T"); // a stray "e2ee" alone is just an unknown key
    ASSERT_EQ(first.bookmarks.size(), 1);
    // The JSON gives the bookmark no id, so every decode makes a new one. Two decodes of the same
    // text are equal only once the id has been written.
    EXPECT_NE(first.bookmarks[0].id, second.bookmarks[0].id);
    const QJsonObject written = QJsonDocument::fromJson(*first.encode()).object();
    EXPECT_FALSE(written.contains(u"e2ee"));
    const QJsonObject bookmark = written.value(u"bookmarks").toArray().at(0).toObject();
    EXPECT_EQ(bookmark.keys(), (QStringList{u"id"_qs, u"itemID"_qs, u"title"_qs}));
    // UUIDs are read in lower case but written in upper case without braces, so comparing them as
    // text needs the written form.
    EXPECT_EQ(bookmark.value(u"itemID").toString(), u"5A7D3B90-0000-4000-8000-000000000001");
}

TEST(ProjectManifest, SealedManifestIsRefusedNotReadAsEmpty)
{
    const auto key = E2EE::Key::generate();
    auto sealed = E2EE::sealManifest(R"({"title":"Secret"})", key);
    ASSERT_TRUE(sealed.ok());
    auto refused = ProjectManifest::decode(*sealed);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), ProjectManifest::sealedManifestMessage());
    // An empty object decodes without error, so this failure also shows that the sealed text is a
    // JSON object which decode recognises, in its parsed form as well as in bytes.
    EXPECT_FALSE(ProjectManifest::decode(QJsonDocument::fromJson(*sealed).object()).ok());
    auto opened = E2EE::openManifest(*sealed, key);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(decodeOk(*opened).title, u"Secret");
}

TEST(ProjectManifest, Tombstones)
{
    ProjectManifest manifest;
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    manifest.tombstone({a}, at(100));
    // Tombstoning an id again replaces its date and adds no second entry: a moves from 100 to 200.
    // The map's key is the UUID in upper case without braces.
    manifest.tombstone({a, b}, at(200));
    EXPECT_EQ(manifest.deletedIDs.size(), 2);
    EXPECT_EQ(manifest.deletedIDs.value(a.toString(QUuid::WithoutBraces).toUpper()), at(200));
    // A key that is no UUID may stay in the map, but tombstonedIDs leaves it out.
    manifest.deletedIDs.insert(u"abc"_qs, at(0));
    EXPECT_EQ(manifest.tombstonedIDs(), (IdSet{a, b}));

    ProjectManifest prune;
    const double now = 10'000'000;
    // The bound is 7,776,000 seconds, or 90 days, and it is exclusive: an entry of exactly that
    // age goes, and one a second younger stays. A date in the future, as from a clock running
    // ahead, has a negative age and stays too.
    prune.deletedIDs.insert(u"exact"_qs, at(now - 7'776'000));
    prune.deletedIDs.insert(u"younger"_qs, at(now - 7'775'999));
    prune.deletedIDs.insert(u"future"_qs, at(now + 50));
    prune.pruneTombstones(at(now), ProjectManifest::tombstoneMaxAgeSeconds);
    EXPECT_EQ(prune.deletedIDs.keys(), (QStringList{u"future"_qs, u"younger"_qs}));
}

TEST(ProjectManifest, FullManifestRoundTripsEqual)
{
    ProjectManifest m;
    m.title = u"Book"_qs;
    m.authors = u"A. Writer"_qs;
    m.bibliography = u"refs.bib"_qs;
    m.luaFilters = QStringList{u"builtin:wordcount"_qs, u"/abs/f.lua"_qs};
    m.projectDeadline = at(12345.5);
    m.labelNames = QMap<QString, QString>{{u"Red"_qs, u"Urgent"_qs}};
    m.boardCustomColor = 0x336699;
    m.boardRootID = QUuid::createUuid();
    m.bookmarks = {ProjectBookmark::forAddress(u"https://example.org/a"_qs, u"Site"_qs)};
    m.savedSearches = {SavedSearch::make(u"Todo"_qs, u"TODO"_qs)};
    BinderItem chapter;
    chapter.id = QUuid::createUuid();
    chapter.title = u"Chapter"_qs;
    chapter.fileName = u"chapter.md"_qs;
    chapter.boardX = 10.25;
    BinderItem draft;
    draft.id = QUuid::createUuid();
    draft.title = u"Draft"_qs;
    draft.isFolder = true;
    // Children are held by value, so the chapter is complete before it is copied into the draft,
    // and the draft before it goes into the manifest.
    draft.children = {chapter};
    m.items = {draft};
    m.tombstone({QUuid::createUuid()}, at(999.25));
    auto bytes = m.encode();
    ASSERT_TRUE(bytes.ok());
    // Slashes are written escaped, so the text holds https:\/\/ and decoding has to undo that for
    // the equality below.
    EXPECT_TRUE(bytes->contains("https:\\/\\/example.org\\/a"));
    EXPECT_EQ(decodeOk(*bytes), m);
    EXPECT_EQ(m.bibliographyPaths(), QStringList{u"refs.bib"_qs});
}

TEST(ProjectManifest, SampleProjectDecodesAndRewritesIdentically)
{
    QFile file(QStringLiteral(VELTO_TEST_SOURCE_DIR "/../../examples/Sample.velto/velto.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const ProjectManifest manifest = decodeOk(bytes);
    EXPECT_FALSE(manifest.items.isEmpty());
    // Equality is by bytes, so the sample file has to stay in exactly the layout, key order and
    // number spelling that encode writes.
    EXPECT_EQ(*manifest.encode(), bytes);
}

TEST(ProjectManifest, ThousandLevelsDeepRoundTrip)
{
    QByteArray json = R"({"title":"Deep","items":[)";
    // Each level adds an object and an array, so with the root, its items and the bottom item the
    // text nests 2003 deep. Qt's own JSON parser gives up at 1024, so reading this back through
    // QJsonDocument would fail.
    for (int i = 0; i < 1000; ++i)
        json += R"({"isFolder":true,"children":[)";
    json += R"({"title":"Bottom"})";
    for (int i = 0; i < 1000; ++i)
        json += "]}";
    json += "]}";
    const ProjectManifest manifest = decodeOk(json);
    ASSERT_EQ(manifest.items.size(), 1);
    auto bytes = manifest.encode();
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(decodeOk(*bytes), manifest);
}

namespace {

// A manifest with every optional field set, nested binder items, odd text
// (escapes, non-ASCII, a lone surrogate) and awkward numbers.
ProjectManifest richManifest(quint32 seed)
{
    // The seed fixes the texts and numbers, so a failing seed can be run again, but the UUIDs come
    // from createUuid and differ on every run.
    QRandomGenerator random(seed);
    auto text = [&random](int length) {
        // The draw is by UTF-16 unit, so the clef, which takes two units, often leaves half a
        // surrogate pair behind. The minus one keeps the terminating zero out of the draw.
        static const char16_t pool[] = u"ab/\"\\\n\t\x01 éñ€𝄞Z\x7f";
        QString out;
        for (int i = 0; i < length; ++i)
            out.append(QChar(pool[random.bounded(int(std::size(pool)) - 1)]));
        return out;
    };
    ProjectManifest m;
    m.title = text(8);
    m.authors = text(5);
    m.editorSpanStyles = text(3);
    m.compileCardID = text(2);
    m.bibliography = text(4);
    m.externalBibliographies = QStringList{text(3), text(0)};
    m.csl = m.referenceDocx = m.compileDefaults = m.previewDefaults = text(2);
    m.luaFilters = QStringList{};
    m.extraPandocArgs = m.postProcessCommand = m.pandocDataDir = text(3);
    m.journalTemplate = m.journalGrouping = m.journalDateFormat = m.journalFolder = text(1);
    m.projectTarget = -7;
    m.projectDeadline = at(700000000.5);
    m.bookmarks = {ProjectBookmark::forItem(QUuid::createUuid()), ProjectBookmark::forAddress(text(6), text(2))};
    m.savedSearches = {SavedSearch::make(text(3), text(4))};
    m.statusOptions = QStringList{text(2)};
    m.labelNames = QMap<QString, QString>{{u"Red"_qs, text(2)}, {text(3), text(1)}};
    m.indexedNames = QStringList{text(4)};
    m.ignoredNames = QStringList{};
    m.boardBackdrop = text(2);
    m.boardCustomColor = 0xABCDEF;
    m.boardBackgroundImage = text(2);
    m.boardRootID = QUuid::createUuid();
    m.deletedIDs.insert(text(4), at(12.25));
    m.deletedIDs.insert(u"A"_qs, at(-5));
    QList<BinderItem> *level = &m.items;
    for (int depth = 0; depth < 40; ++depth) {
        BinderItem item;
        item.id = QUuid::createUuid();
        item.title = text(6);
        item.fileName = text(3);
        item.synopsis = text(20);
        // The shift leaves a value below 2^62, which fits a qint64 without turning negative, yet
        // is mostly past 2^53, where a double no longer holds every whole number.
        item.target = qint64(random.generate64() >> 2);
        // Only odd depths carry the optional fields, so both writers meet items with and without
        // them.
        if (depth % 2) {
            item.boardX = random.bounded(1000.0) - 500.0;
            item.boardY = 3.0;
            item.boardBackdrop = text(1);
            item.keywords = QStringList{text(2), text(3)};
            item.reviewedBy = QMap<QString, QString>{{text(2), text(3)}};
            item.originParentID = QUuid::createUuid();
            item.originIndex = depth;
        }
        level->append(item);
        level->append(BinderItem());
        // The pointer is taken after both appends, because appending may move the list's storage
        // and leave an earlier pointer dangling.
        level = &(*level)[0].children;
    }
    // A lone surrogate, which UTF-8 cannot carry as it is.
    m.items[1].notes = QString(QChar(0xD800)) + u"x"_qs;
    return m;
}

} // namespace

// The streamed encoder writes exactly the bytes of the generic writer.
TEST(ProjectManifest, StreamedEncodingMatchesTheGenericWriter)
{
    for (quint32 seed = 1; seed <= 25; ++seed) {
        const ProjectManifest m = richManifest(seed);
        const auto streamed = m.encode();
        const auto generic = ProjectManifest::writeJson(m.toJson());
        ASSERT_TRUE(streamed.ok() && generic.ok());
        EXPECT_EQ(*streamed, *generic) << "seed " << seed;
    }
    // JSON has no spelling for infinity, so encode must report a failure.
    ProjectManifest broken;
    broken.items.append(BinderItem());
    broken.items[0].boardX = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(broken.encode().ok());
}

// Dates are written back as they were read until they change, and numbers
// outside the years 1 to 9999 are refused rather than wrapped around.
TEST(ProjectManifest, DatesKeepTheirSpellingAndRange)
{
    // A QDateTime holds whole milliseconds, so .123456 cannot be rebuilt from the date alone. The
    // number's spelling has to be kept beside it.
    const ProjectManifest read = decodeOk(
        R"({"projectDeadline":700000000.123456,"deletedIDs":{"A":700000000.1234567,"B":-31.5}})");
    const QByteArray written = *read.encode();
    EXPECT_TRUE(written.contains("\"projectDeadline\" : 700000000.123456")) << written.constData();
    EXPECT_TRUE(written.contains("\"A\" : 700000000.1234567")) << written.constData();
    EXPECT_TRUE(written.contains("\"B\" : -31.5")) << written.constData();
    EXPECT_EQ(ProjectManifest::writeJson(read.toJson()).value(), written);

    // Once the date differs from the one read, the kept spelling no longer applies: .123 plus one
    // millisecond is written as .124, without the old digits.
    ProjectManifest changed = read;
    changed.projectDeadline = changed.projectDeadline->addMSecs(1);
    changed.deletedIDs[u"A"_qs] = at(700000000.5);
    const QByteArray rewritten = *changed.encode();
    EXPECT_TRUE(rewritten.contains("\"projectDeadline\" : 700000000.124")) << rewritten.constData();
    EXPECT_TRUE(rewritten.contains("\"A\" : 700000000.5")) << rewritten.constData();

    // 252423993600 is the first second of the year 10000, one past the last allowed. 1e300 would
    // not fit a 64-bit count of milliseconds at all.
    for (const char *json : {R"({"deletedIDs":{"A":1e300}})", R"({"projectDeadline":-1e300})",
                             R"({"deletedIDs":{"A":252423993600}})"})
        EXPECT_FALSE(ProjectManifest::decode(QByteArray(json)).ok()) << json;
}
