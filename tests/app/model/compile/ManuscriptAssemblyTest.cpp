/*
 * Checks how the documents of a project become one Markdown text. The compile walks the binder
 * tree, decides for each item whether its title, its body or both appear and at what heading
 * level, cleans the body and joins the pieces with blank lines. CompileOptions carries the
 * choices, including callbacks through which the review model renders comments and suggestions.
 * The preview tests at the end use a separate path that takes a flat list of items or a single
 * one.
 */
#include "VeltoCore/foundation/SeededHash.h"
#include "tests/app/model/compile/support/CompileTestSupport.h"

#include "app/model/compile/assembly/ManuscriptAssembly.h"
#include "app/model/compile/assembly/PreviewAssembly.h"

#include "VeltoCore/foundation/Uuid.h"

using namespace velto;
using namespace velto::testing;

namespace {

// One blank line stands between pieces, the same separator the compile uses, so the expected texts
// can be listed piece by piece.
QString joined(std::initializer_list<QString> pieces) { return QStringList(pieces).join(QStringLiteral("\n\n")); }

class AssemblyTest : public CompileFixture {
protected:
    // Reads the model that open() prepared, so open() has to come first. The default options
    // insert titles and accept changes.
    QString compile(const CompileOptions &options = {}) { return ManuscriptAssembly::compileMarkdown(*model, options); }
};

} // namespace

TEST_F(AssemblyTest, FoldersSectionTypesAndLevels)
{
    // Draft(Intro, Part One(Scene A, Scene B(Sub)), Box[container](Inside), Cut[heading], Body[text],
    //       Notes[notes](Hidden), Excluded(Included))
    open({folder(QStringLiteral("Draft"),
                 {doc(QStringLiteral("Intro"), QStringLiteral("  Intro text.\n\n")),
                  folder(QStringLiteral("Part One"),
                         {doc(QStringLiteral("Scene A"), QStringLiteral("A.")),
                          doc(QStringLiteral("Scene B"), QStringLiteral("B."), {},
                              {doc(QStringLiteral("Sub"), QStringLiteral("S."))})}),
                  doc(QStringLiteral("Box"), QStringLiteral("never"), sectionType(QStringLiteral("Container")),
                      {doc(QStringLiteral("Inside"), QStringLiteral("I."))}),
                  doc(QStringLiteral("Cut"), QStringLiteral("not shown"), sectionType(QStringLiteral("heading"))),
                  doc(QStringLiteral("Body"), QStringLiteral("Only body."), sectionType(QStringLiteral("Text"))),
                  doc(QStringLiteral("Notes"), QStringLiteral("secret"), sectionType(QStringLiteral("notes")),
                      {doc(QStringLiteral("Hidden"), QStringLiteral("h"))}),
                  doc(QStringLiteral("Excluded"), QStringLiteral("x"), excluded(),
                      {doc(QStringLiteral("Included"), QStringLiteral("y"))})})});
    // The Draft folder is at the top of the binder and adds neither heading nor level, so Intro
    // starts at level one and Sub, two steps further down, is at level three. The container gives
    // no title, text or level, so Inside is at level one as well. Cut gives only its title and
    // Body only its text. Notes and Excluded take their children with them. Section types match in
    // any case, and bodies are trimmed.
    EXPECT_EQ(compile(), joined({QStringLiteral("# Intro"), QStringLiteral("Intro text."), QStringLiteral("# Part One"),
                                 QStringLiteral("## Scene A"), QStringLiteral("A."), QStringLiteral("## Scene B"),
                                 QStringLiteral("B."), QStringLiteral("### Sub"), QStringLiteral("S."),
                                 QStringLiteral("# Inside"), QStringLiteral("I."), QStringLiteral("# Cut"),
                                 QStringLiteral("Only body.")}));
    CompileOptions untitled;
    untitled.insertTitles = false;
    // Without titles, Part One and Cut leave nothing behind, not even an empty piece.
    EXPECT_EQ(compile(untitled), joined({QStringLiteral("Intro text."), QStringLiteral("A."), QStringLiteral("B."),
                                         QStringLiteral("S."), QStringLiteral("I."), QStringLiteral("Only body.")}));
}

TEST_F(AssemblyTest, SelectionsPickItemsAndEverythingBelowThem)
{
    // An excluded child of an item that will be selected, to show that selecting the parent
    // overrides the exclusion.
    BinderItem chosen = doc(QStringLiteral("Chosen"), QStringLiteral("c"), {},
                            {doc(QStringLiteral("Left out"), QStringLiteral("lo"), excluded())});
    BinderItem other = doc(QStringLiteral("Other"), QStringLiteral("o"));
    BinderItem hiddenAbove = doc(QStringLiteral("Hidden parent"), QStringLiteral("hp"), excluded(),
                                 {doc(QStringLiteral("Under hidden"), QStringLiteral("uh"))});
    open({folder(QStringLiteral("Draft"), {chosen, other, hiddenAbove})});
    // The id of an included document below an excluded one, used to select it without its parent.
    const QUuid underHidden = hiddenAbove.children.first().id;

    // Selecting the document under the excluded parent gives nothing, because the walk stops at
    // that parent before it reaches the document. If the Draft folder itself is selected, the same
    // parent is below the selection and compiles with its child.
    const struct {
        // Unset means the whole manuscript, while an empty set means nothing at all. The second
        // case depends on this difference.
        std::optional<IdSet> selection;
        QString expected;
    } cases[] = {
        {IdSet{chosen.id},
         joined({QStringLiteral("# Chosen"), QStringLiteral("c"), QStringLiteral("## Left out"),
                 QStringLiteral("lo")})},
        {IdSet{}, QString()},
        {IdSet{underHidden}, QString()},
        // A selected top-level folder adds no heading; below a selection even
        // excluded items compile.
        {IdSet{model->root().children.first().id},
         joined({QStringLiteral("# Chosen"), QStringLiteral("c"), QStringLiteral("## Left out"),
                 QStringLiteral("lo"), QStringLiteral("# Other"), QStringLiteral("o"),
                 QStringLiteral("# Hidden parent"), QStringLiteral("hp"), QStringLiteral("## Under hidden"),
                 QStringLiteral("uh")})},
    };
    for (const auto &testCase : cases) {
        CompileOptions options;
        options.selection = testCase.selection;
        EXPECT_EQ(compile(options), testCase.expected);
    }
}

TEST_F(AssemblyTest, HeadingAttributesLevelsAnchorsAndPageBreaks)
{
    BinderItem deep = doc(QStringLiteral("Seven"), QStringLiteral("deep"));
    // Wraps from the inside out, so L7 holds the document and L1 ends up outermost.
    for (int i = 7; i >= 1; --i)
        deep = folder(QStringLiteral("L%1").arg(i), {deep});
    // No body of its own, but a page break before it and a suffix after it, to show where both
    // land around the heading.
    BinderItem appendix = doc(QStringLiteral("Appendix"), QString(), [](BinderItem &item) {
        item.unlistedHeading = true;
        item.sectionPrefix = BinderItem::pageBreakToken();
        item.sectionSuffix = QStringLiteral("after");
    });
    // Of type text, so it has no heading, and it has no text either: nothing remains to be written
    // for it.
    BinderItem empty = doc(QStringLiteral("Empty"), QString(), sectionType(QStringLiteral("text")));
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("Top"), QStringLiteral("t"), {}, {appendix, empty})}),
          deep});

    CompileOptions options;
    // Applies to level one only; deeper headings stay numbered unless the item itself asks
    // otherwise.
    options.unnumberedTopLevel = true;
    options.includeAnchors = true;
    const QString text = compile(options);
    // This works because the anchor, the heading and the body are separate pieces and none of the
    // first three contains a blank line.
    const QStringList pieces = text.split(QStringLiteral("\n\n"));
    // Taken from the opened model, so that the ids are the ones the compile used for the anchors.
    const BinderItem top = model->root().children.first().children.first();
    EXPECT_EQ(pieces.at(0), ManuscriptAssembly::scrollAnchor(top.id));
    EXPECT_EQ(pieces.at(1), QStringLiteral("# Top {.unnumbered}"));
    EXPECT_EQ(pieces.at(2), QStringLiteral("t"));
    // The page-break block is a piece of its own, before the anchor.
    EXPECT_EQ(ManuscriptAssembly::pageBreakBlock().size(), 179);
    // The order is page break, anchor, heading, suffix. The heading is at level two, so both
    // attributes come from the item's unlisted flag and not from the option for the top level.
    EXPECT_TRUE(text.contains(ManuscriptAssembly::pageBreakBlock() + QStringLiteral("\n\n")
                              + ManuscriptAssembly::scrollAnchor(top.children.first().id)
                              + QStringLiteral("\n\n## Appendix {.unnumbered .unlisted}\n\nafter")));
    // An item with neither heading nor body gets no anchor.
    EXPECT_FALSE(text.contains(ManuscriptAssembly::scrollAnchor(top.children.at(1).id)));
    // L1 adds no level, L2 is level one and L7 level six. The document would be level seven, which
    // Markdown does not have, so it stays at six.
    EXPECT_TRUE(text.endsWith(QStringLiteral("###### Seven\n\ndeep")));
    // A top-level folder adds no heading and no level.
    EXPECT_FALSE(text.contains(QStringLiteral("L1")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n# L2 {.unnumbered}\n\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n\n## L3\n\n"))); // level 2: no top-level attribute
    // The anchor carries the item's id in the format of UuidText, which lets a place in the output
    // be traced back to its document.
    EXPECT_TRUE(ManuscriptAssembly::scrollAnchor(top.id).contains(UuidText::format(top.id)));
}

TEST_F(AssemblyTest, BodiesAreNormalizedAndTypstDocumentsWrapped)
{
    // One sample for each rule: a first heading that repeats the title, a highlight, a shortcode,
    // a rule made of hyphens and a run of blank lines.
    const QString body = QStringLiteral("# Intro ##\n\n\nText ==marked== and {{< pagebreak >}}.\n\n---\n\nMore.");
    // The second item is renamed to a .typ file, so it has to be treated as Typst source, although
    // its text contains signs that mean something in Markdown too.
    open({folder(QStringLiteral("Draft"),
                 {doc(QStringLiteral("intro"), body),
                  doc(QStringLiteral("Typst part"), QStringLiteral("#set page(width: 10cm)\n= Intro\n==x=="),
                      [](BinderItem &item) { item.fileName = QStringLiteral("Draft/part.typ"); })})});
    // Puts the text at the path the item now names, so that the compile finds it there.
    writeBytes(projectFolder + QStringLiteral("/Draft/part.typ"), "#set page(width: 10cm)\n= Intro\n==x==");
    CompileOptions options;
    options.dropRepeatedTitleHeading = true;
    // The heading "# Intro ##" goes because it equals the title apart from case and the closing
    // signs. The highlight becomes a span, the shortcode stays, and the hyphens become "* * *".
    // The Typst text is put unchanged into a raw block, which Pandoc passes on only to Typst
    // output, so there ==x== is not turned into a highlight.
    EXPECT_EQ(compile(options),
              joined({QStringLiteral("# intro"),
                      QStringLiteral("Text [marked]{.mark} and {{< pagebreak >}}.\n\n* * *\n\nMore."),
                      QStringLiteral("# Typst part"),
                      QStringLiteral("```{=typst}\n#set page(width: 10cm)\n= Intro\n==x==\n```")}));
}

TEST_F(AssemblyTest, TrackedChangesAreResolvedOrRenderedForTheOutput)
{
    // One of each: insertion, deletion, substitution and comment.
    const QString text = QStringLiteral("Keep {++new++}{--old--} and {~~a~>b~~}.{>>note<<}");
    open({folder(QStringLiteral("Draft"), {doc(QStringLiteral("Doc"), text)})});
    // Titles are off so that the result is the body alone and can be compared directly.
    const auto body = [&](TrackedChangeOutput output, ReviewMarkupTarget target, CommentRendering comments,
                          bool final = false) {
        CompileOptions options;
        options.insertTitles = false;
        options.trackedChangeOutput = output;
        options.markupTarget = target;
        options.commentRendering = comments;
        options.markupFinal = final;
        return compile(options);
    };
    // Accepting keeps "new" and "b", drops "old" and "a", and the comment goes too because
    // comments are not rendered.
    EXPECT_EQ(body(TrackedChangeOutput::accept, ReviewMarkupTarget::none, CommentRendering::none),
              QStringLiteral("Keep new and b."));
    EXPECT_EQ(body(TrackedChangeOutput::reject, ReviewMarkupTarget::none, CommentRendering::none),
              QStringLiteral("Keep old and a."));
    // To show changes without a target format means to leave the markup as it is, and the comment
    // stays with it even though comment rendering is none.
    EXPECT_EQ(body(TrackedChangeOutput::show, ReviewMarkupTarget::none, CommentRendering::none), text);
    const QString latex = body(TrackedChangeOutput::show, ReviewMarkupTarget::latex, CommentRendering::none);
    // The compile adds nothing of its own here; it must give the same as the shared renderer,
    // whose details are not repeated in this test.
    EXPECT_EQ(latex, CriticMarkup::renderInline(text, CriticMarkup::InlineRenderTarget::latex));
    // The final flag has to reach the renderer as its last argument.
    EXPECT_EQ(body(TrackedChangeOutput::show, ReviewMarkupTarget::html, CommentRendering::none, true),
              CriticMarkup::renderInline(text, CriticMarkup::InlineRenderTarget::html, true));

    // On the comment path the comments are rendered by the review model and
    // what markup is left goes.
    CompileOptions options;
    options.insertTitles = false;
    options.commentRendering = CommentRendering::inDocument;
    // Stands in for the review model. It receives the text after the changes are resolved but
    // before the comments are removed; in the other order there would be no comment left to
    // render.
    options.review.exportTextWithComments = [](const QString &t, const BinderItem &, bool word,
                                               ReviewMarkupTarget) {
        // The flag must be false because the output is not Word.
        EXPECT_FALSE(word);
        EXPECT_TRUE(t.contains(QStringLiteral("{>>note<<}"))); // changes resolved, comment kept
        QString out = t;
        return out.replace(QStringLiteral("{>>note<<}"), QStringLiteral("[note]"));
    };
    // The note put in by the callback survives the removal of the remaining markup that follows.
    EXPECT_EQ(compile(options), QStringLiteral("Keep new and b.[note]"));
    options.trackedChangeOutput = TrackedChangeOutput::show;
    options.markupTarget = ReviewMarkupTarget::word;
    options.commentRendering = CommentRendering::none;
    // For Word with changes shown, this callback supplies the whole body, so its short answer
    // replaces the text entirely. The comment callback is still set but has no part in the result,
    // since comment rendering is now none.
    options.review.exportTextWithSuggestions = [](const QString &, const BinderItem &) {
        return QStringLiteral("<w:ins/>");
    };
    EXPECT_EQ(compile(options), QStringLiteral("<w:ins/>"));

    EXPECT_TRUE(ManuscriptAssembly::manuscriptHasReviewMarkup(*model, std::nullopt));
    // With an empty selection no document is looked at, so the same project counts as having no
    // markup.
    EXPECT_FALSE(ManuscriptAssembly::manuscriptHasReviewMarkup(*model, IdSet{}));
}

TEST(PlainHeadingText, DropsOnlyAHeadingThatRepeatsTheTitle)
{
    // The first line that is not blank decides. A match ignores case, heading level, indent,
    // closing signs and attributes, and takes the blank lines after it along. "##Intro" has no
    // space and "#######" has one sign too many, so neither is a heading. Text in which nothing is
    // dropped comes back exactly as it was, even when it is only white space.
    const struct {
        QString text;
        QString title;
        QString expected;
    } cases[] = {
        {QStringLiteral("\n  ## Intro ##  \n\n \nBody\n\nMore"), QStringLiteral("intro"), QStringLiteral("Body\n\nMore")},
        {QStringLiteral("# Intro {#sec:intro .x}\nBody"), QStringLiteral("Intro"), QStringLiteral("Body")},
        {QStringLiteral("##Intro\nBody"), QStringLiteral("Intro"), QStringLiteral("##Intro\nBody")},
        {QStringLiteral("####### Intro\nBody"), QStringLiteral("Intro"), QStringLiteral("####### Intro\nBody")},
        {QStringLiteral("# Other\nBody"), QStringLiteral("Intro"), QStringLiteral("# Other\nBody")},
        {QStringLiteral("Text first\n# Intro"), QStringLiteral("Intro"), QStringLiteral("Text first\n# Intro")},
        {QStringLiteral(" \n\t"), QStringLiteral("Intro"), QStringLiteral(" \n\t")},
        {QStringLiteral("# Intro"), QStringLiteral("Intro"), QString()},
    };
    for (const auto &testCase : cases)
        EXPECT_EQ(ManuscriptAssembly::plainHeadingText(testCase.text, testCase.title), testCase.expected)
            << testCase.text.toStdString();
}

TEST_F(AssemblyTest, PreviewAssemblyListsDocumentsAtLevelOne)
{
    // Has changes but no comment, so what the modes do to deletions and insertions shows on its
    // own.
    const QString marked = QStringLiteral("A {--gone--}{++here++} text");
    BinderItem plain = doc(QStringLiteral("Plain"), QStringLiteral("  ==hi==  "));
    BinderItem notes = doc(QStringLiteral("Notes"), QStringLiteral("note body"), sectionType(QStringLiteral("notes")));
    BinderItem heading = doc(QStringLiteral("Head"), QStringLiteral("x"), [](BinderItem &item) {
        item.sectionType = QStringLiteral("heading");
        item.unlistedHeading = true;
    });
    BinderItem container = doc(QStringLiteral("Box"), QStringLiteral("x"), sectionType(QStringLiteral("container")));
    // Its text must not show up in the preview, because a resource is not a document to compile.
    BinderItem resource = doc(QStringLiteral("Image"), QStringLiteral("x"),
                              [](BinderItem &item) { item.isResource = true; });
    // Excluded from the export, yet its text can still be previewed when it is the item asked for.
    BinderItem changes = doc(QStringLiteral("Changes"), marked, excluded());
    const BinderItem draft = folder(QStringLiteral("Draft"));
    open({draft, plain, notes, heading, container, resource, changes});

    // The folder and the resource are in the list but add nothing, so only Plain remains, with its
    // highlight turned into a span and its outer spaces trimmed.
    EXPECT_EQ(PreviewAssembly::compileHeading(*model, {draft, resource, plain}, false, MarkupMode::full, true),
              joined({QStringLiteral("# Plain"), QStringLiteral("[hi]{.mark}")}));
    // With anchors on, each item that gives output gets one first. Notes appear here, unlike in
    // the full compile, but with their text only. Head gives its title at level one, and the
    // container gives nothing, so it has no anchor either.
    EXPECT_EQ(PreviewAssembly::compileHeading(*model, {notes, heading, container}, true, MarkupMode::full, true),
              joined({ManuscriptAssembly::scrollAnchor(notes.id), QStringLiteral("note body"),
                      ManuscriptAssembly::scrollAnchor(heading.id),
                      QStringLiteral("# Head {.unnumbered .unlisted}")}));
    // The clean mode shows the text as if all changes were accepted.
    EXPECT_EQ(PreviewAssembly::compileText(*model, changes, MarkupMode::clean, true), QStringLiteral("A here text"));
    // With the last argument false the changes are accepted too, even in full mode.
    EXPECT_EQ(PreviewAssembly::compileText(*model, changes, MarkupMode::full, false), QStringLiteral("A here text"));
    // Colours are passed in as a function, so the renderer can ask for one by name.
    EXPECT_EQ(PreviewAssembly::compileText(*model, changes, MarkupMode::simple, true),
              CriticMarkup::renderInline(marked, CriticMarkup::InlineRenderTarget::html, true, true,
                                         &PreviewAssembly::hexColorString));
    // This is the difference between the two modes: simple hides deleted text, full keeps it
    // visible.
    EXPECT_FALSE(PreviewAssembly::compileText(*model, changes, MarkupMode::simple, true).contains(QStringLiteral("gone")));
    EXPECT_TRUE(PreviewAssembly::compileText(*model, changes, MarkupMode::full, true).contains(QStringLiteral("gone")));
    // Without review markup the text comes back untouched in each mode. Highlights are not
    // converted and spaces are not trimmed here, unlike in compileHeading above.
    for (MarkupMode mode : {MarkupMode::full, MarkupMode::simple, MarkupMode::clean})
        EXPECT_EQ(PreviewAssembly::compileText(*model, plain, mode, true), QStringLiteral("  ==hi==  "));
    EXPECT_TRUE(PreviewAssembly::hexColorString(QStringLiteral("Ann")).startsWith(u'#'));
    // A hash sign and six digits, the long form of a CSS colour.
    EXPECT_EQ(PreviewAssembly::hexColorString(QStringLiteral("Ann")).size(), 7);
}
