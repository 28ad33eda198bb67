#include "app/editor/MarkdownEditor.h"
#include "app/editor/spelling/SpellCheckController.h"
#include "app/editor/spelling/SpellChecker.h"
#include "app/editor/spelling/SpellingWords.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"

#include <QDir>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace velto;

TEST(SpellingWordsTest, ProseWordsOnly)
{
    const QString text = QStringLiteral("Don't check https://x.org/wrng or @doe2020 or #tagg, but 'quoted' wrds and mot\u00E9 Abc123.");
    QStringList words;
    for (const TextRange &r : SpellingWords::words(text))
        words.append(text.mid(r.location, r.length));
    EXPECT_EQ(words, (QStringList{"Don't", "check", "or", "or", "but", "quoted", "wrds", "and", "mot\u00E9"}));
    const auto wrong = SpellingWords::misspelled(text, [](const QString &w) { return w != QLatin1String("wrds"); },
                                                 [&](TextRange r) { return r.location < 5; });
    ASSERT_EQ(wrong.size(), 1);
    EXPECT_EQ(text.mid(wrong.first().location, wrong.first().length), QStringLiteral("wrds"));
}

TEST(SpellCheckerTest, EnchantChecksSuggestsAndLearnsInTheWritersOwnList)
{
    SpellChecker &checker = SpellChecker::shared();
    if (!checker.isAvailable())
        GTEST_SKIP() << "no Enchant dictionary installed";
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("harbour")) || checker.isCorrect(QStringLiteral("harbor")));
    EXPECT_FALSE(checker.isCorrect(QStringLiteral("wrods")));
    EXPECT_TRUE(checker.suggestions(QStringLiteral("wrods")).contains(QStringLiteral("words")));
    const int generation = checker.generation();
    checker.learn(QStringLiteral("Veltoish"));
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("Veltoish")));
    EXPECT_GT(checker.generation(), generation);
    // The personal list lives under the test's own home folder.
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::tempPath()));
}

TEST(SpellCheckerTest, TheEditorMarksMisspellingsOutsideCode)
{
    if (!SpellChecker::shared().isAvailable())
        GTEST_SKIP() << "no Enchant dictionary installed";
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("Some wrods here `wrods` too\n```\nwrods\n```\n"));
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->show();
    SpellCheckController *spelling = editor->spelling();
    ASSERT_TRUE(spelling->isEnabled());
    const QTextBlock first = editor->textView()->document()->firstBlock();
    const QList<TextRange> marked = spelling->misspelledIn(first);
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked.first(), TextRange(5, 5));
    EXPECT_TRUE(spelling->misspelledIn(first.next().next()).isEmpty()); // in a code block
    editor.reset();
    test::drainEvents();
}
