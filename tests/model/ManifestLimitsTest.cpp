/*
 * Checks the limit on how many items a project manifest may hold, first in the counter that scans
 * the raw text and then in the decoder that refuses such a manifest. The counter runs with a limit
 * of 3 so that its cases stay readable, while the decoder runs at the real limit and one above it.
 */
#include "VeltoCore/model/ManifestLimits.h"
#include "VeltoCore/model/ProjectManifest.h"

#include <gtest/gtest.h>

#include <QByteArray>

using namespace velto;

namespace {

// A manifest of `count` items at the top level, each as short as a
// manifest's item may be.
QByteArray flatManifest(qsizetype count, const QByteArray &extraTopKey = {})
{
    // An extra key must bring its own trailing comma, as it is placed directly before the items.
    QByteArray text = "{\"title\":\"Big\"," + extraTopKey + "\"items\":[";
    // An item adds at most three bytes, a comma and two braces, and the closing needs two more:
    // for 4 items 14 bytes are reserved and 13 used.
    text.reserve(text.size() + count * 3 + 2);
    for (qsizetype i = 0; i < count; ++i)
        text += i == 0 ? "{}" : ",{}";
    return text + "]}";
}

} // namespace

TEST(ManifestLimits, CountsTheItemsOfEveryLevelAndNothingElse)
{
    struct Case {
        const char *what;
        QByteArray text;
        bool exceeds; // with a limit of 3
    };
    // Items count through the top-level items list and the children lists below it: one item with
    // two children and one more beside it make 1 + 2 + 1 = 4. Broken text exceeds the limit only
    // if the fourth item comes before the break.
    const Case cases[] = {
        {"three items", R"({"items":[{},{},{}]})", false},
        {"four items", R"({"items":[{},{},{},{}]})", true},
        {"children count", R"({"items":[{"children":[{},{}]},{}]})", true},
        {"three levels deep", R"({"items":[{"children":[{"children":[{}]}]}]})", false},
        {"four levels deep", R"({"items":[{"children":[{"children":[{"children":[{}]}]}]}]})", true},
        {"an item's other lists and objects", R"({"items":[{"keywords":["a","b","c","d"],
            "reviewedBy":{"x":"y"}},{"reviewedBy":{}},{"children":[]}]})", false},
        {"lists elsewhere in the manifest", R"({"bookmarks":[{},{},{},{}],"children":[{},{},{},{}],
            "savedSearches":[{},{}],"items":[{}]})", false},
        {"an items key inside an item", R"({"items":[{"items":[{},{},{},{}]}]})", false},
        {"a key written with an escape", R"({"it\u0065ms":[{},{},{},{}]})", true},
        {"broken after four items", R"({"items":[{},{},{},{})", true},
        {"broken before", R"({"items":[{},{]})", false},
        {"a top-level list", R"([{},{},{},{}])", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ManifestLimits::exceedsItemLimit(c.text, 3), c.exceeds) << c.what;
}

TEST(ManifestLimits, AManifestOverTheLimitIsRefusedWithItsSentenceEitherWay)
{
    const QString sentence = ManifestLimits::tooManyItemsSentence();
    EXPECT_EQ(sentence, QStringLiteral("Its binder lists more than 200,000 items, more than a project can hold."));

    // Exactly the limit is still accepted; only one more is refused.
    const Result<ProjectManifest> atLimit = ProjectManifest::decode(flatManifest(ManifestLimits::maxItems));
    ASSERT_TRUE(atLimit) << atLimit.error().toStdString();
    EXPECT_EQ(atLimit->items.size(), ManifestLimits::maxItems);

    // Through the plain reader, and the general way (a key the plain reader
    // leaves to it: given twice).
    for (const QByteArray &extra : {QByteArray(), QByteArray(R"("title":"Again",)")}) {
        const Result<ProjectManifest> over = ProjectManifest::decode(flatManifest(ManifestLimits::maxItems + 1, extra));
        ASSERT_FALSE(over);
        EXPECT_EQ(over.error(), sentence);
    }
    // A manifest refused for another reason keeps its own words.
    const Result<ProjectManifest> twice = ProjectManifest::decode(flatManifest(3, R"("title":"Again",)"));
    // Whether a repeated title is refused is left open; if it is, the error must not be the one
    // about too many items.
    if (!twice) {
        EXPECT_NE(twice.error(), sentence);
    }
}
