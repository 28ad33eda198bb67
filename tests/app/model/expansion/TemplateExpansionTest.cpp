/*
 * Pins down template expansion by comparing results with exact strings, so placeholder syntax,
 * prompting and caret handling can't drift unnoticed. The fixture fixes locale, moment and prompt
 * answers, because expected values contain English date names and a full timestamp. Text passes
 * through up to two stages: expand fills in values and may leave the caret mark standing, and
 * prepareInsertion later puts in the selection and turns the first mark into an offset. The last
 * test follows a template from its file to the NotificationBus.
 */
#include "tests/app/model/support/FakeTemplatePrompts.h"
#include "tests/app/model/support/OperationsTestSupport.h"

#include "app/model/core/NotificationBus.h"
#include "app/model/expansion/TemplateExpansion.h"

using namespace velto;
using namespace velto::testing;

class TemplateExpansionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApplication();
        // Rows such as "14 March 2026" and "Saturday" need English names, whatever locale the
        // machine runs with.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Keeps the text and drops the caret offset; a cancelled expansion stays nullopt.
    std::optional<QString> expand(const QString &text, bool interactive = true)
    {
        const auto expanded = TemplateExpansion::expand(text, context, interactive, &prompts);
        return expanded ? std::optional(expanded->text) : std::nullopt;
    }

    // Single-digit month, hour, minute and second make missing zero padding visible, as in
    // 20260314090507.
    TemplateExpansion::Context context{QStringLiteral("Chapter"),
                                       QDateTime(QDate(2026, 3, 14), QTime(9, 5, 7), QTimeZone::utc()),
                                       QStringLiteral("Book"), QStringLiteral("Ann")};
    FakeTemplatePrompts prompts;
};

TEST_F(TemplateExpansionTest, PlaceholderTable)
{
    // The copied text holds a placeholder itself: inserted values must not be expanded a second
    // time.
    prompts.clipboard = QStringLiteral("{{date}} copied");
    // What can't be resolved comes back verbatim: wrong case, no closing braces, a non-numeric
    // offset, a choice without options. An empty format after the colon is valid, though, and
    // yields nothing.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"{{ title }}", "Chapter"},
        {"{{Title}}", "{{Title}}"},
        {"{{}}", "{{}}"},
        {"x {{date", "x {{date"},
        {"{{project}} by {{author}}", "Book by Ann"},
        {"{{date}}", "2026-03-14"},
        {"{{date+3}} {{date-3}}", "2026-03-17 2026-03-11"},
        {"{{date+x}}", "{{date+x}}"},
        {"[{{date:}}]", "[]"},
        {"{{date-7:EEEE}}", "Saturday"},
        {"{{date:d MMMM yyyy}}", "14 March 2026"},
        {"{{time}} {{time:HH.mm}}", "09:05 09.05"},
        {"{{zettelID}}", "20260314090507"},
        {"{{clipboard}}", "{{date}} copied"},
        {"{{a {{b}}", "{{a {{b}}"},
        {"{{choose:Status}}", "{{choose:Status}}"},
        {"{{selection}}", "{{selection}}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(expand(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(TemplateExpansionTest, PromptsAndChoicesAskInOrderAndCancelEverything)
{
    // One queue answers prompts and choices in text order. An empty label asks "Value?", and blank
    // options are dropped, so "first, ,second," offers two.
    prompts.answers = {QStringLiteral("Ann"), QStringLiteral("second")};
    EXPECT_EQ(expand(QStringLiteral("{{prompt:|Fallback}} {{choose:Status|first, ,second,}}")),
              QStringLiteral("Ann second"));
    EXPECT_EQ(prompts.questions, (QStringList{"Value?", "Status"}));
    EXPECT_EQ(prompts.defaults, QStringList{"Fallback"});
    EXPECT_EQ(prompts.offered, QList<QStringList>{(QStringList{"first", "second"})});

    // The nullopt answer cancels at the second prompt, and the "kept" already given is lost with
    // the rest.
    prompts.answers = {QStringLiteral("kept"), std::nullopt};
    EXPECT_EQ(expand(QStringLiteral("{{prompt:Name}} {{prompt:Other}}")), std::nullopt);
    EXPECT_EQ(prompts.defaults.last(), QString());
}

TEST_F(TemplateExpansionTest, NonInteractiveKeepsWhatWouldAsk)
{
    // Unanswered placeholders keep their inner spaces too, so the text can still be expanded
    // later.
    EXPECT_EQ(expand(QStringLiteral("{{ clipboard }} {{prompt:Q}} {{date}}"), false),
              QStringLiteral("{{ clipboard }} {{prompt:Q}} 2026-03-14"));
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(TemplateExpansionTest, CaretMarks)
{
    // Both marks leave the text, but the first one sets the offset: "Dear " is 5 characters.
    const auto recorded = TemplateExpansion::expand(QStringLiteral("Dear {{cursor}}, {{cursor}}!"), context, true,
                                                    &prompts);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->text, QStringLiteral("Dear , !"));
    EXPECT_EQ(recorded->caretOffset, 5);

    // The final argument leaves the mark in the text, rewritten without its inner spaces.
    const auto kept = TemplateExpansion::expand(QStringLiteral("Dear {{ cursor }},"), context, true, &prompts, true);
    EXPECT_EQ(kept->text, QStringLiteral("Dear {{cursor}},"));

    // Here only the first mark is consumed. Its offset counts the inserted selections: "sel and
    // sel " is 12 characters.
    const auto insertion =
        TemplateExpansion::prepareInsertion(QStringLiteral("{{selection}} and {{selection}} {{cursor}}x{{cursor}}"),
                                            QStringLiteral("sel"));
    EXPECT_EQ(insertion.text, QStringLiteral("sel and sel x{{cursor}}"));
    EXPECT_EQ(insertion.caretOffset, 12);
    EXPECT_EQ(TemplateExpansion::prepareInsertion(QString(), QStringLiteral("gone")),
              (TemplateExpansion::Insertion{QString(), std::nullopt}));
}

class InsertTemplateTest : public OperationsFixture {};

TEST_F(InsertTemplateTest, PostsTheExpandedTemplateForTheFocusedEditor)
{
    writeFile("Templates/letter.md", "Dear {{title}}, {{cursor}}");
    open({folder("Draft", {document("Chapter")}), standardFolder("Templates", {document("Letter", "Templates/letter.md")})});
    model->setEditorSelection({id("Chapter")});
    QVariantList posted;
    // Declared after posted and so destroyed before it, which ends the connection to the
    // long-lived bus while the captured list still exists.
    QObject context;
    QObject::connect(&NotificationBus::instance(), &NotificationBus::insertTemplate, &context,
                     [&](const QVariant &object) { posted.append(object); });
    FakeTemplatePrompts prompts;
    TemplateExpansion::insertTemplate(*model, id("Letter"), &prompts);
    // An unknown template id posts nothing, so the list below holds one entry.
    TemplateExpansion::insertTemplate(*model, QUuid::createUuid(), &prompts);
    EXPECT_EQ(posted, QVariantList{QStringLiteral("Dear Chapter, {{cursor}}")});
}
