#include "app/editor/MarkdownEditor.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/spelling/SpellCheckController.h"
#include "app/editor/spelling/SpellChecker.h"
#include "app/editor/spelling/SpellingPanel.h"
#include "app/editor/spelling/SpellingWords.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/Preferences.h"
#include "app/model/settings/InterfaceLanguage.h"
#include "app/model/spelling/SpellingLanguage.h"
#include "support/EditorTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <random>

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

// The marks drawn while a word is typed are the paragraph's misspelled
// words less the one holding the caret, as a fresh check of the whole
// paragraph finds them: after each of random keys with a fixed seed, with
// the caret in, beside and away from misspelled words and code.
TEST(SpellCheckerTest, TheMarksDrawnWhileTypingMatchAFreshCheckLessTheWordBeingTyped)
{
    if (!SpellChecker::shared().isAvailable())
        GTEST_SKIP() << "no Enchant dictionary installed";
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("Some wrods here and `wrods` there, teh end.\n\nSecond paragrph with wrods.\n"));
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->show();
    CitationTextView *view = editor->textView();
    view->setFocus();
    SpellCheckController *spelling = editor->spelling();
    ASSERT_FALSE(spelling->misspelledIn(view->document()->firstBlock()).isEmpty());

    const QString keys = QStringLiteral("abcwro ,'");
    std::mt19937 random(111);
    for (int round = 0; round < 150; ++round) {
        const qint64 length = view->editorText().size();
        view->setSelectedRange(TextRange(qint64(random() % quint32(length + 1)), 0));
        for (int n = 1 + int(random() % 3); n > 0; --n) {
            if (random() % 6 == 0)
                QTest::keyClick(view, Qt::Key_Backspace);
            else
                QTest::keyClicks(view, QString(keys.at(int(random() % quint32(keys.size())))));
        }
        const qint64 caret = view->selectedRange().location;
        for (QTextBlock block = view->document()->firstBlock(); block.isValid(); block = block.next()) {
            // Asked before the paragraph's own check is kept, then after.
            const QList<TextRange> marked = spelling->markedIn(block, caret);
            QList<TextRange> expected = spelling->misspelledIn(block);
            expected.removeIf([caret](const TextRange &word) { return caret >= word.location && caret <= word.end(); });
            EXPECT_EQ(marked, expected) << "round " << round << ": " << qPrintable(block.text());
            EXPECT_EQ(spelling->markedIn(block, caret), expected) << "round " << round << ", kept";
            EXPECT_EQ(spelling->markedIn(block, std::nullopt), spelling->misspelledIn(block)) << "round " << round;
        }
    }
    editor.reset();
    test::drainEvents();
}

// Letters typed one by one into words next to addresses, tags, apostrophes
// and dotted names: after each key the marks drawn are those of a fresh
// check of the paragraph less the word being typed, from every caret
// position of the paragraph, with other keys between the letters.
TEST(SpellCheckerTest, TheMarksDrawnAfterEachLetterMatchAFreshCheck)
{
    if (!SpellChecker::shared().isAvailable())
        GTEST_SKIP() << "no Enchant dictionary installed";
    const QString paragraph = QStringLiteral("Sme wrods ww.exmple isn' #tagg mail@hst teh \u00E9t\u00E9 \u0434\u043E\u043C end.");
    const QString keys = QStringLiteral("wxq zq ab  w'rw@q.w #ab");
    test::DocumentStore store;
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(store.add(paragraph + QStringLiteral("\n"))));
    editor->show();
    CitationTextView *view = editor->textView();
    view->setFocus();
    SpellCheckController *spelling = editor->spelling();
    ASSERT_FALSE(spelling->misspelledIn(view->document()->firstBlock()).isEmpty());
    for (qint64 start = 0; start <= paragraph.size(); ++start) {
        view->replaceText(TextRange(0, view->document()->firstBlock().length() - 1), paragraph);
        ASSERT_EQ(view->document()->firstBlock().text(), paragraph);
        view->setSelectedRange(TextRange(start, 0));
        const QTextBlock block = view->document()->firstBlock();
        spelling->markedIn(block, start);
        for (const QChar key : keys) {
            QTest::keyClicks(view, QString(key));
            const qint64 caret = view->selectedRange().location;
            const QList<TextRange> marked = spelling->markedIn(block, caret);
            QList<TextRange> expected = spelling->misspelledIn(block);
            expected.removeIf([caret](const TextRange &word) { return caret >= word.location && caret <= word.end(); });
            ASSERT_EQ(marked, expected) << "from " << start << " after '" << qPrintable(QString(key)) << "': "
                                        << qPrintable(block.text());
        }
    }
    editor.reset();
    test::drainEvents();
}

// A paint of a band of the page (what a key repaints) draws, inside the
// band, exactly what a paint of the whole page draws there: the marks on
// the lines outside it, left out, would all have been clipped away. Bands
// at every few pixels over wrapped paragraphs full of misspelled words.
TEST(SpellCheckerTest, MarksPaintedInABandAreThoseOfTheWholePageThere)
{
    if (!SpellChecker::shared().isAvailable())
        GTEST_SKIP() << "no Enchant dictionary installed";
    test::DocumentStore store;
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QStringLiteral("wrods and more wrods, teh end of a paragrph that wraps across the page %1 times wrods\n\n")
                    .arg(i)
                    .repeated(2);
    const QUuid id = store.add(text);
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->resize(360, 700);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    CitationTextView *view = editor->textView();
    view->setFocus();
    view->setSelectedRange(TextRange(text.indexOf(QStringLiteral("paragrph")) + 3, 0));
    SpellCheckController *spelling = editor->spelling();
    ASSERT_GE(spelling->misspelledIn(view->document()->firstBlock()).size(), 4);
    EditorDocumentLayout *layout = view->editorLayout();
    QTextDocument *document = view->document();
    const QSize size = layout->documentSize().toSize() + QSize(1, 1);
    ASSERT_GT(size.height(), 200);

    const auto painted = [&](const QRectF &clip) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(clip);
        spelling->paint(painter, OverlayContext{layout, clip, document->firstBlock(), document->lastBlock(), view->palette()});
        painter.end();
        return image;
    };
    const QImage whole = painted(QRectF(QPointF(0, 0), QSizeF(size)));
    ASSERT_NE(whole, painted(QRectF(0, 0, 1, 1))) << "marks are drawn at all";
    for (int top = 0; top < size.height(); top += 3) {
        const QRect band(0, top, size.width(), 1 + top % 20);
        const QImage inBand = painted(band);
        EXPECT_EQ(inBand.copy(band), whole.copy(band)) << "band at " << top << ", " << band.height() << " px";
    }
    editor.reset();
    test::drainEvents();
}

namespace {

// A dictionary of a few words, where Enchant looks for the writer's own
// dictionaries (the test's private configuration folder).
QString installTinyDictionary()
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/enchant/hunspell");
    QDir().mkpath(folder);
    for (const auto &[name, text] : {std::pair{"/xx_VL.aff", "SET UTF-8\n"},
                                     std::pair{"/xx_VL.dic", "4\nSome\nlanterne\nhere\ntoo\n"}}) {
        QFile file(folder + QString::fromLatin1(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(text);
    }
    return QStringLiteral("xx_VL");
}

} // namespace

// The install script brings the spelling dictionaries of every language
// the interface is offered in (English in its American and British
// spelling), and the checker lists them: a British spelling is right in
// British English and wrong in American.
TEST(SpellCheckerTest, TheInterfacesLanguagesHaveTheirDictionaries)
{
    QFile script(QStringLiteral(VELTO_TEST_SOURCE_DIR "/../../../scripts/install-deps"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QString packages = QString::fromUtf8(script.readAll());
    QStringList wanted{u"en-us"_qs, u"en-gb"_qs};
    for (const InterfaceLanguage::Language &language : InterfaceLanguage::offeredLanguages())
        if (language.code != u"en")
            wanted << language.code;
    for (const QString &code : wanted)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\bhunspell-%1(-[a-z]+)?\\b").arg(code)).match(packages).hasMatch())
            << code.toStdString();

    SpellChecker &checker = SpellChecker::shared();
    const QStringList installed = checker.dictionaries();
    if (!installed.contains(u"en_GB"_qs) || !installed.contains(u"en_US"_qs))
        GTEST_SKIP() << "scripts/install-deps has not run here: " << installed.join(u',').toStdString();
    QObject receiver;
    int loaded = 0;
    for (const QString &tag : {u"en_GB"_qs, u"en_US"_qs})
        checker.loadLanguageInBackground(tag, &receiver, [&] { ++loaded; });
    QTRY_COMPARE_WITH_TIMEOUT(loaded, 2, 20000);
    EXPECT_TRUE(checker.isCorrect(u"harbour"_qs, u"en_GB"_qs));
    EXPECT_FALSE(checker.isCorrect(u"harbour"_qs, u"en_US"_qs));
    EXPECT_TRUE(checker.isCorrect(u"harbor"_qs, u"en_US"_qs));
}

// A document checked with the dictionary chosen for it: its words are
// right there, the default dictionary's are not; a dictionary that is not
// installed gives way to the default one.
TEST(SpellCheckerTest, ADocumentChecksWithTheDictionaryChosenForIt)
{
    SpellChecker &checker = SpellChecker::shared();
    if (!checker.isAvailable())
        GTEST_SKIP() << "no Enchant dictionary installed";
    const QString tiny = installTinyDictionary();
    ASSERT_TRUE(checker.dictionaries().contains(tiny)) << checker.dictionaries().join(u',').toStdString();
    QObject receiver;
    bool loaded = false;
    checker.loadLanguageInBackground(tiny, &receiver, [&] { loaded = true; });
    QTRY_VERIFY_WITH_TIMEOUT(loaded, 10000);
    EXPECT_TRUE(checker.isReady(tiny));
    EXPECT_TRUE(checker.isCorrect(QStringLiteral("lanterne"), tiny));
    EXPECT_FALSE(checker.isCorrect(QStringLiteral("lanterne")));

    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("Some lanterne here wrods too\n"));
    EditorInputs inputs = store.inputs(id);
    inputs.spellingLanguage = tiny;
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->show();
    const QTextBlock line = editor->textView()->document()->firstBlock();
    EXPECT_EQ(editor->spelling()->misspelledIn(line), (QList<TextRange>{TextRange(19, 5)}));
    inputs.spellingLanguage = QStringLiteral("zz_ZZ"); // not installed
    editor->applyInputs(inputs);
    bool tried = false;
    checker.loadLanguageInBackground(QStringLiteral("zz_ZZ"), &receiver, [&] { tried = true; });
    QTRY_VERIFY_WITH_TIMEOUT(tried, 10000);
    EXPECT_EQ(editor->spelling()->dictionary(), QString());
    EXPECT_EQ(editor->spelling()->misspelledIn(line), (QList<TextRange>{TextRange(5, 8), TextRange(19, 5)}));
    editor.reset();
    test::drainEvents();
}

// The spelling panel walks the misspelled words, changes one for a guess
// and remembers the dictionary chosen for the document.
TEST(SpellCheckerTest, ThePanelChangesAWordAndRemembersTheDictionary)
{
    if (!SpellChecker::shared().isAvailable())
        GTEST_SKIP() << "no Enchant dictionary installed";
    const QString tiny = installTinyDictionary();
    test::DocumentStore store;
    const QUuid id = store.add(QStringLiteral("Some wrods here `wrods` and a lanterne.\n"));
    auto editor = std::make_unique<MarkdownEditor>(store.inputs(id));
    editor->show();
    Preferences prefs{QString()};
    SpellingPanel panel(*editor, prefs, QStringLiteral("/home/ann/Book.velto"));
    QTRY_COMPARE_WITH_TIMEOUT(panel.word(), QStringLiteral("wrods"), 10000);
    EXPECT_TRUE(panel.guesses().contains(QStringLiteral("words")));
    EXPECT_EQ(editor->textView()->selectedRange(), TextRange(5, 5));
    ASSERT_GE(panel.dictionaryPicker()->findData(tiny), 0) << "the installed dictionaries are offered";
    panel.setReplacement(QStringLiteral("words"));
    panel.change();
    EXPECT_TRUE(editor->textView()->editorText().startsWith(QStringLiteral("Some words here")))
        << editor->textView()->editorText().toStdString();
    EXPECT_EQ(panel.word(), QStringLiteral("lanterne")) << "code is left alone";

    panel.setForWholeProject(false);
    panel.chooseDictionary(tiny);
    EXPECT_EQ(prefs.stringValue(SpellingLanguage::documentKey(id)), tiny);
    EXPECT_EQ(editor->spelling()->language(), tiny);
    QTRY_VERIFY_WITH_TIMEOUT(panel.word() != QStringLiteral("lanterne"), 10000);
    panel.setForWholeProject(true);
    panel.chooseDictionary(QString());
    EXPECT_FALSE(prefs.contains(SpellingLanguage::documentKey(id))) << "the document follows its project";
    editor.reset();
    test::drainEvents();
}
