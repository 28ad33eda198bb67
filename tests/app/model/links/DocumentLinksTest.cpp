/*
 * Checks how wiki links and path links between documents are found, listed and created, using one
 * small project that SetUp writes to disk and opens. Its files refer to each other on purpose, and
 * the expected lists depend on both their wording and the order of the binder. Most tests call a
 * query with an id looked up by title and compare the titles that come back. The mention test
 * opens a different set of items halfway, and the linking test changes a document's text, so a new
 * case there must mind the order of its steps.
 */
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/links/DocumentLinks.h"

using namespace velto;
using namespace velto::testing;

class DocumentLinksTest : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        // No file is written for this image, so it can only be matched by its path and not by any
        // content.
        BinderItem figure = document("Figure (1)", "Research/figure (1).png");
        figure.isResource = true;
        // Chapter One is reached three times here, by two wiki links and one encoded path, to show
        // that it is listed once.
        writeFile("Draft/source.md", "Intro [[Chapter One]] then [[Part One/Scene]] and ![](Research/figure%20%281%29.png) "
                                     "and Draft/chapter%20one.md and [[Chapter One]] again [[Notes]].");
        writeFile("Draft/chapter one.md", "chapter one links back: [[Source]]");
        // One plain lower-case mention stands before a link that is never closed; the second
        // mention falls inside that open link.
        writeFile("Draft/scene.md", "see chapter one, and [[Intro, Chapter One");
        writeFile("Draft/mention.md", "[[Intro]] Chapter One");
        writeFile("Templates/notes.md", "template notes");
        writeFile("Draft/notes.md", "draft notes mentions chapter one");
        // Holds both a link and a plain mention, so it would turn up among the backlinks and the
        // mentions if the Trash were searched.
        writeFile("Trash/old.md", "Chapter One [[Chapter One]]");
        // Templates first, so that its "Notes" comes first in binder order.
        open({standardFolder("Templates", {document("Notes", "Templates/notes.md")}),
              folder("Draft", {document("Source", "Draft/source.md"), document("Chapter One", "Draft/chapter one.md"),
                               document("Part One", std::nullopt,
                                        {folder("Deeper", {document("Scene", "Draft/scene.md")})}),
                               document("Mention", "Draft/mention.md"), document("Notes", "Draft/notes.md")}),
              standardFolder("Research", {figure}), standardFolder("Bibliography"),
              standardFolder("Trash", {document("Old", "Trash/old.md"), document("Lost")})});
    }
    // Gives the title of the item a link leads to, or nothing. Items sharing a title look the same
    // here, which is why the "Notes" check compares file names instead.
    std::optional<QString> resolved(const char *target)
    {
        const auto found = DocumentLinks::resolveWikiLink(*model, QString::fromUtf8(target));
        return found ? std::optional(model->itemWithID(*found)->title) : std::nullopt;
    }
    static QStringList titles(const QList<BinderItem> &items)
    {
        QStringList list;
        for (const BinderItem &item : items)
            list.append(item.title);
        return list;
    }
};

TEST_F(DocumentLinksTest, ResolvingTitlesAndPaths)
{
    EXPECT_EQ(resolved("Chapter One"), QStringLiteral("Chapter One"));
    EXPECT_EQ(resolved("chapter one"), QStringLiteral("Chapter One"));
    EXPECT_EQ(resolved(" Chapter One "), std::nullopt); // untrimmed title, and one component is no path
    // Scene sits in "Deeper" inside Part One, so a path may skip the folders between its
    // components.
    EXPECT_EQ(resolved("Part One/Scene"), QStringLiteral("Scene"));
    // The empty component between the two slashes is dropped, leaving the same two names as above.
    EXPECT_EQ(resolved("Part One//Scene"), QStringLiteral("Scene"));
    EXPECT_EQ(resolved("/Scene"), std::nullopt); // one component is left: no path
    EXPECT_EQ(resolved("Draft/Part One"), QStringLiteral("Part One"));
    // The order counts: Scene lies below Part One, not above it.
    EXPECT_EQ(resolved("Scene/Part One"), std::nullopt);
    // The bar is not split off as an alias; the whole text is looked up as one title.
    EXPECT_EQ(resolved("Chapter One|Intro"), std::nullopt);
    // "Lost" exists only in the Trash, which links do not resolve to.
    EXPECT_EQ(resolved("Lost"), std::nullopt);
    // Outside the Templates folder first, wherever it stands.
    EXPECT_EQ(model->itemWithID(*DocumentLinks::resolveWikiLink(*model, QStringLiteral("Notes")))->fileName,
              QStringLiteral("Draft/notes.md"));
}

TEST_F(DocumentLinksTest, LinkedDocumentsListPathLinksFirstAndEachOnce)
{
    // The path links give Chapter One and the figure, in binder order although the figure's path
    // comes first in the text. The wiki links then add Scene and Notes, and Chapter One is not
    // repeated.
    EXPECT_EQ(titles(DocumentLinks::linkedDocuments(*model, id("Source"))),
              (QStringList{"Chapter One", "Figure (1)", "Scene", "Notes"}));
    // A folder and an id that is not in the project both give an empty list, not an error.
    EXPECT_TRUE(DocumentLinks::linkedDocuments(*model, id("Draft")).isEmpty());
    EXPECT_TRUE(DocumentLinks::linkedDocuments(*model, QUuid::createUuid()).isEmpty());
}

TEST_F(DocumentLinksTest, BacklinksComeFromLiveDocumentsOnly)
{
    EXPECT_EQ(titles(DocumentLinks::backlinks(*model, id("Chapter One"))), QStringList{"Source"});
    EXPECT_EQ(titles(DocumentLinks::backlinks(*model, id("Source"))), QStringList{"Chapter One"});
    // The only reference to the figure is its percent-encoded path in Source, so encoded paths
    // count as backlinks too.
    EXPECT_EQ(titles(DocumentLinks::backlinks(*model, id("Figure (1)"))), QStringList{"Source"});
}

TEST_F(DocumentLinksTest, TitleMentionsOutsideOpenLinks)
{
    // Source is missing because its wiki links do not count as mentions, and Chapter One is
    // missing although its own text begins with its title.
    EXPECT_EQ(titles(DocumentLinks::titleMentions(*model, id("Chapter One"))),
              (QStringList{"Scene", "Mention", "Notes"}));
    EXPECT_EQ(DocumentLinks::firstPlainMention(QStringLiteral("[[Chapter One]]"), QStringLiteral("Chapter One")),
              std::nullopt);
    // An unclosed link runs on to the end of this text, so the title in it is not plain.
    EXPECT_EQ(DocumentLinks::firstPlainMention(QStringLiteral("[[Intro, Chapter One"), QStringLiteral("Chapter One")),
              std::nullopt);
    // "[[Intro]]" fills positions 0 to 8 and the space is 9, so the title starts at 10.
    EXPECT_EQ(DocumentLinks::firstPlainMention(QStringLiteral("[[Intro]] Chapter One"), QStringLiteral("Chapter One")),
              10);

    BinderItem shortTitle = document("Ab");
    BinderItem untitled = document("Untitled");
    // This replaces the items opened by SetUp, but scene.md is still on disk for "Other" to use.
    open({shortTitle, untitled, document("Other", "Draft/scene.md")});
    EXPECT_TRUE(DocumentLinks::titleMentions(*model, shortTitle.id).isEmpty());
    EXPECT_TRUE(DocumentLinks::titleMentions(*model, untitled.id).isEmpty());
}

TEST_F(DocumentLinksTest, LinkingTheFirstMentionUsesTheStoredTitle)
{
    // The text says "chapter one", and the link gets the title as stored, "Chapter One". The later
    // mention inside the open link stays as it is.
    DocumentLinks::linkFirstMention(*model, id("Chapter One"), id("Scene"));
    EXPECT_EQ(text("Scene"), QStringLiteral("see [[Chapter One]], and [[Intro, Chapter One"));
    const QString source = text("Source"); // every mention there is inside a link
    DocumentLinks::linkFirstMention(*model, id("Chapter One"), id("Source"));
    EXPECT_EQ(text("Source"), source);
}

TEST_F(DocumentLinksTest, EncodedPaths)
{
    EXPECT_EQ(DocumentLinks::encodedPath(QStringLiteral("Draft/chapter one.md")),
              QStringLiteral("Draft/chapter%20one.md"));
    // Parentheses are encoded as well as the space, since a bare one can end a Markdown link
    // target early. The slash between the folders is kept.
    EXPECT_EQ(DocumentLinks::encodedPath(QStringLiteral("Research/a (1).png")), QStringLiteral("Research/a%20%281%29.png"));
    // A file name without a folder is taken to lie in Draft, even for an item that was never
    // opened in the model.
    EXPECT_EQ(DocumentLinks::relativePath(*model, document("Bare", "bare.md")), QStringLiteral("Draft/bare.md"));
}
