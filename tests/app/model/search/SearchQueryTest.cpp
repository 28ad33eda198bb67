/*
 * Checks how a typed search splits into free text and field conditions, and how those conditions
 * then judge a binder item. Parsing is checked alone first; the matching test feeds each parsed
 * query to the matcher, with three callbacks standing in for a project's label names, tag index
 * and document texts. The tag rules come last: what counts as a tag inside prose, and the bare
 * form it is reduced to.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "app/model/search/SearchQuery.h"
#include "app/model/tags/Tags.h"

#include "VeltoCore/model/BinderItem.h"

#include <gtest/gtest.h>

using namespace velto;
using Field = SearchQuery::Filter::Field;

TEST(SearchQueryTest, ParsesWordsAndConditions)
{
    struct Case {
        const char *text;
        const char *freeText;
        QList<SearchQuery::Filter> filters;
    };
    // A tag becomes a filter only when negated or beside another condition, and its value keeps
    // the hash: "#idea status:Final" gives the filters "#idea" and "Final" and leaves no free
    // text.
    const QList<Case> cases = {
        {"harbour  dawn", "harbour dawn", {}},
        {"tag:Idea", "tag:Idea", {}}, // a lone tag condition is a tag search
        {"#idea", "#idea", {}},
        {"-#idea", "", {{Field::tag, u"#idea"_qs, true}}},
        {"#idea status:Final", "", {{Field::tag, u"#idea"_qs, false}, {Field::status, u"Final"_qs, false}}},
        {"LABEL:red boat -TYPE:notes", "boat",
         {{Field::label, u"red"_qs, false}, {Field::type, u"notes"_qs, true}}},
        {"# - -x", "# - -x", {}}, // too short to be conditions: plain words, as typed
    };
    for (const Case &c : cases) {
        const SearchQuery::Parsed parsed = SearchQuery::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.freeText, QString::fromUtf8(c.freeText)) << c.text;
        EXPECT_EQ(parsed.filters, c.filters) << c.text;
    }
}

TEST(SearchQueryTest, ConditionsTestTheItemsFields)
{
    BinderItem item;
    item.id = QUuid::createUuid();
    item.title = u"Chapter One"_qs;
    item.label = u"Red"_qs;
    item.status = u"First Draft"_qs;
    item.sectionType = u"Container"_qs;
    // Has no label, status or section type set, so each query also shows how unset fields answer.
    BinderItem bare;
    bare.id = QUuid::createUuid();

    SearchQuery::Context context;
    // The item stores Red and the user sees Urgent; a label condition may name either, in any
    // case.
    context.labelName = [](const QString &color) { return color == u"Red" ? u"Urgent"_qs : color; };
    context.documentsWithTag = [&](const QString &tag) {
        return Tags::normalized(tag).value_or(tag).toLower() == u"idea" ? IdSet{item.id} : IdSet{};
    };
    context.textContains = [&](const QUuid &id, const QString &needle) { return id == item.id && needle == u"tide"; };

    struct Case {
        const char *query;
        bool item;
        bool bare;
    };
    // A status must match whole, so "first" does not find "First Draft". Free words can be met by
    // the title ("chapter") or through textContains ("tide"), but the condition beside them must
    // hold as well.
    const QList<Case> cases = {
        {"label:red", true, false},       {"label:URGENT", true, false}, {"-label:red", false, true},
        {"status:first", false, false},   {"status:\"first", false, false},
        {"type:section", false, true},    {"type:Container", true, false}, {"type:", false, true},
        {"#Idea type:section", false, false}, {"tag:IDEA label:red", true, false},
        {"label:red chapter", true, false}, {"label:red tide", true, false}, {"label:red ebb", false, false},
    };
    for (const Case &c : cases) {
        const SearchQuery::Parsed parsed = SearchQuery::parse(QString::fromUtf8(c.query));
        EXPECT_EQ(SearchQuery::matches(item, parsed, context), c.item) << c.query;
        EXPECT_EQ(SearchQuery::matches(bare, parsed, context), c.bare) << c.query;
    }
    // "container" also answers to the name its picker shows.
    EXPECT_TRUE(SearchQuery::filterHolds({Field::type, u"container (no heading)"_qs, false}, item, context));
}

TEST(SearchQueryTest, InlineTagsAndTheirNormalForm)
{
    // The full stop and the closing bracket end a tag without joining it, while slash, underscore
    // and hyphen stay inside.
    EXPECT_EQ(Tags::inlineTags(u"#idea. ##heading a#b #1st #café #fig:plot (#ch/intro_2-b) #Überarbeitung"_qs),
              (QStringList{u"idea"_qs, u"café"_qs, u"ch/intro_2-b"_qs, u"Überarbeitung"_qs}));
    EXPECT_EQ(Tags::normalized(u"  #Done \n"_qs), u"Done"_qs);
    // Just one leading hash is taken off.
    EXPECT_EQ(Tags::normalized(u"##x"_qs), u"#x"_qs);
    EXPECT_FALSE(Tags::normalized(u"#EQ"_qs).has_value());
    EXPECT_FALSE(Tags::normalized(u" # "_qs).has_value());
}
