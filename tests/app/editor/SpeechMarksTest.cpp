// Parts-of-speech colours and focus dimming: the class sets as raw strings,
// the focus around the caret, and the tagger's words on a hand-tagged sample.

#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/assist/EditorAssist.h"
#include "app/editor/layout/EditorDocumentLayout.h"
#include "app/editor/lint/FocusDimming.h"
#include "app/editor/lint/PartsOfSpeech.h"
#include "app/editor/lint/PartsOfSpeechOverlay.h"
#include "app/editor/spelling/SpellCheckController.h"
#include "app/editor/spelling/SpellChecker.h"
#include "app/editor/view/CitationTextView.h"
#include "support/EditorTestSupport.h"
#include "VeltoCore/foundation/BackgroundWork.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace velto;
namespace POS = velto::PartsOfSpeech;

namespace {

// The tagger needs Node and its package (scripts/install-node-deps).
bool taggerInstalled()
{
    const auto launch = PartsOfSpeechOverlay::taggerLaunch();
    return launch
           && QFileInfo(QFileInfo(launch->arguments.value(0)).dir(), QStringLiteral("node_modules/compromise")).isDir();
}

const QSet<QString> allClasses{QStringLiteral("nouns"), QStringLiteral("verbs"), QStringLiteral("adjectives"),
                               QStringLiteral("adverbs"), QStringLiteral("conjunctions")};

// "word:class" for every tagged word of `text`.
QStringList tagged(const QString &text, const QList<POS::Word> &words)
{
    QStringList out;
    for (const POS::Word &word : words)
        out.append(text.mid(word.range.location, word.range.length) + u':' + POS::rawValue(word.wordClass));
    return out;
}

struct Sample {
    QString text;
    // Start, length and hand-given class of each word; "O" is none of the five.
    QList<std::tuple<qint64, qint64, QString>> words;
};

// tests/fixtures/parts-of-speech-sample.txt: one sentence a line, word/CLASS.
Sample loadSample()
{
    QFile file(QStringLiteral(VELTO_SOURCE_DIR "/tests/fixtures/parts-of-speech-sample.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QHash<QString, QString> classes{{"N", "nouns"}, {"V", "verbs"}, {"J", "adjectives"},
                                                 {"R", "adverbs"}, {"C", "conjunctions"}, {"O", "O"}};
    Sample sample;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        for (const QString &token : line.split(u' ')) {
            const qsizetype slash = token.lastIndexOf(u'/');
            const QString word = token.left(slash);
            const QString mark = token.mid(slash + 1);
            if (mark != QLatin1String("P") && !sample.text.isEmpty() && !sample.text.endsWith(u'\n'))
                sample.text += u' ';
            if (mark != QLatin1String("P"))
                sample.words.append({sample.text.size(), word.size(), classes.value(mark)});
            sample.text += word;
        }
        sample.text += u'\n';
    }
    return sample;
}

} // namespace

TEST(SpeechMarksTest, ClassSetsTravelAsRawStrings)
{
    using C = POS::Class;
    const struct {
        const char *raw;
        QSet<C> set;
    } cases[] = {
        {"off", {}},
        {"", {}},
        {"nouns,bogus, verbs", {C::nouns, C::verbs}},
        {" \tadverbs\t,,conjunctions ", {C::adverbs, C::conjunctions}},
        {"Nouns,verbs\n", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(POS::setFromRaw(QString::fromUtf8(c.raw)), c.set) << c.raw;
    EXPECT_EQ(POS::rawFromSet({C::conjunctions, C::nouns, C::adjectives}), QStringLiteral("nouns,adjectives,conjunctions"));
    EXPECT_EQ(POS::rawFromSet({}), QString());
    EXPECT_EQ(POS::setFromRaw(POS::rawFromSet({C::verbs, C::adverbs})), (QSet<C>{C::verbs, C::adverbs}));
}

TEST(SpeechMarksTest, TheFocusFollowsTheCaret)
{
    // "^" marks the caret, "[" and "]" the focus; both are taken out of the text.
    const struct {
        FocusMode mode;
        const char *marked;
    } cases[] = {
        {FocusMode::paragraph, "First one.\n[Sec^ond line. More.\n]Third."},
        {FocusMode::paragraph, "[Only^]"},
        {FocusMode::paragraph, "One.\n[^\n]Two."},
        {FocusMode::paragraph, "One.\n[^]"},
        {FocusMode::sentence, "Para one.\n[Second^ line. ]More here.\n"},
        {FocusMode::sentence, "[It ends.^ ]Next one."},
        {FocusMode::sentence, "It ends. [N^ext one.]"},
        {FocusMode::sentence, "First.\n[^\n]Last."},
        {FocusMode::off, "[One.\nTw^o.]"},
    };
    for (const auto &c : cases) {
        QString text = QString::fromUtf8(c.marked);
        const qint64 caret = QString(text).remove(u'[').remove(u']').indexOf(u'^');
        text.remove(u'^');
        const qint64 start = text.indexOf(u'[');
        const qint64 end = text.indexOf(u']') - 1;
        text.remove(u'[').remove(u']');
        const TextRange focus = FocusDimming::focusRange(text, caret, c.mode);
        EXPECT_EQ(focus, TextRange::fromBounds(start, end)) << c.marked;
        QList<TextRange> expected;
        if (start > 0)
            expected.append(TextRange(0, start));
        if (end < text.size())
            expected.append(TextRange::fromBounds(end, text.size()));
        EXPECT_EQ(FocusDimming::dimmedRanges(text.size(), focus), expected) << c.marked;
    }
    // A caret past the end counts as at the end.
    EXPECT_EQ(FocusDimming::focusRange(QStringLiteral("a\nb"), 99, FocusMode::paragraph), TextRange(2, 1));
}

TEST(SpeechMarksTest, TheTaggerMarksTheWordsOfTheChosenClasses)
{
    if (!taggerInstalled())
        GTEST_SKIP() << "Node.js or the tagger's package is not installed (scripts/install-node-deps)";
    const Sample sample = loadSample();
    ASSERT_GE(sample.words.size(), 200);
    const QString opening = QStringLiteral("The old harbour town woke slowly, and the gulls circled.\n\n");
    test::DocumentStore store;
    EditorInputs inputs = store.inputs(store.add(opening + sample.text));
    inputs.posClasses = {QStringLiteral("nouns")};
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->resize(700, 500);
    editor->show();
    PartsOfSpeechOverlay &overlay = editor->assist()->partsOfSpeech();
    overlay.recompute();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !overlay.isWaiting() && !overlay.words().isEmpty(); }, 60000));
    const QString text = editor->textView()->editorText();

    // Every class is kept; the chosen ones are picked when painting.
    EXPECT_EQ(tagged(text, overlay.words()).mid(0, 8),
              (QStringList{"old:adjectives", "harbour:nouns", "town:nouns", "woke:verbs", "slowly:adverbs",
                           "and:conjunctions", "gulls:nouns", "circled:verbs"}));

    // Measured against the hand-tagged sample (each word counts, those of
    // none of the five classes too).
    QHash<qint64, POS::Word> byStart;
    for (const POS::Word &word : overlay.words())
        byStart.insert(word.range.location, word);
    int right = 0;
    for (const auto &[start, length, wordClass] : sample.words) {
        const auto found = byStart.constFind(opening.size() + start);
        const QString got = found != byStart.cend() && found->range.length == length ? POS::rawValue(found->wordClass)
                                                                                      : QStringLiteral("O");
        right += got == wordClass;
    }
    EXPECT_GE(double(right) / double(sample.words.size()), 0.95) << right << " of " << sample.words.size();

    // The nouns are painted in their colour; without a class nothing is.
    // Full red only: the spelling underline (224, 62, 62), which may arrive
    // between the two pictures, never reaches it.
    const auto reddish = [&] {
        const QImage image = editor->textView()->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() >= 245 && c.green() < 110 && c.blue() < 110;
            }
        return count;
    };
    const int painted = reddish();
    inputs.posClasses = {};
    editor->applyInputs(inputs);
    test::drainEvents();
    EXPECT_TRUE(overlay.words().isEmpty());
    EXPECT_GT(painted, reddish() + 50);
    editor.reset();
    test::drainEvents();
}

TEST(SpeechMarksTest, LongTextsAndMalformedAnswersGiveNoWords)
{
    test::DocumentStore store;
    // Exactly the limit, in short paragraphs (one line of that length costs
    // the editor's layout far more than the check it proves).
    static_assert(POS::maximumLength % 10 == 0);
    EditorInputs inputs = store.inputs(store.add(QStringLiteral("aaaa aaaa\n").repeated(POS::maximumLength / 10)));
    inputs.posClasses = allClasses;
    auto editor = std::make_unique<MarkdownEditor>(inputs);
    editor->assist()->partsOfSpeech().recompute();
    EXPECT_FALSE(editor->assist()->partsOfSpeech().isWaiting());
    EXPECT_TRUE(editor->assist()->partsOfSpeech().words().isEmpty());
    editor.reset();
    test::drainEvents();

    const QJsonArray answer{QJsonArray{0, 3, "nouns"}, QJsonArray{2, 9, "verbs"}, QJsonArray{1, 1, "pronouns"},
                            QJsonArray{-1, 2, "nouns"}, QJsonArray{4, 1, "adverbs"}, QJsonArray{"x"}};
    EXPECT_EQ(POS::wordsFromAnswer(answer, 5),
              (QList<POS::Word>{{TextRange(0, 3), POS::Class::nouns}, {TextRange(4, 1), POS::Class::adverbs}}));
    EXPECT_EQ(POS::paragraphs(QStringLiteral("ab\n\nc")), (QList<TextRange>{{0, 2}, {3, 0}, {4, 1}}));
}

TEST(SpeechMarksTest, TheFocusMovesWithTheEditsMadeInAndAroundIt)
{
    // The focus [10, 20) through an edit at `from` taking out `removed`
    // units and putting in `added`.
    const struct {
        qint64 from, removed, added;
        TextRange after;
    } cases[] = {
        {2, 0, 3, TextRange(13, 10)},  // before it: moved
        {5, 5, 0, TextRange(5, 10)},   // before it, up to its start: moved back
        {10, 0, 1, TextRange(10, 11)}, // at its start: taken in
        {15, 0, 4, TextRange(10, 14)}, // inside: grown
        {12, 3, 0, TextRange(10, 7)},  // inside: shrunk
        {19, 0, 2, TextRange(10, 12)}, // before its last unit
        {20, 0, 2, TextRange(10, 12)}, // at its end: taken in
        {25, 2, 9, TextRange(10, 10)}, // after it: unchanged
        {8, 4, 1, TextRange(8, 9)},    // over its start
        {18, 5, 0, TextRange(10, 8)},  // over its end
        {5, 20, 1, TextRange(5, 1)},   // over all of it
    };
    for (const auto &c : cases)
        EXPECT_EQ(FocusDimming::afterEdit(TextRange(10, 10), c.from, c.removed, c.added), c.after)
            << c.from << " " << c.removed << " " << c.added;
}

namespace {

// The parts of a widget painted, gathered until taken.
class FocusPaintedRegion final : public QObject {
public:
    explicit FocusPaintedRegion(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    QRegion take() { return std::exchange(m_region, QRegion()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QWidget *m_widget;
    QRegion m_region;
};

} // namespace

TEST(SpeechMarksTest, FocusDimmingPaintsAgainOnlyTheParagraphsTheFocusLeavesAndEnters)
{
    test::DocumentStore store;
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("Paragraph %1 of the chapter, where the tide comes in over the harbour wall.\n\n").arg(i);
    const QUuid id = store.add(text);
    EditorInputs inputs = store.inputs(id);
    inputs.focusMode = FocusMode::paragraph;
    auto owned = std::make_unique<MarkdownEditor>(inputs);
    MarkdownEditor &editor = *owned;
    editor.resize(700, 600);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    CitationTextView *view = editor.textView();
    view->setFocus();
    const auto bandOf = [&](int paragraph) {
        const QTextBlock block = view->document()->findBlockByNumber(paragraph * 2);
        const QRectF rect = view->editorLayout()->blockBoundingRect(block);
        return QRect(0, int(rect.top()) - view->verticalScrollBar()->value(), view->viewport()->width(),
                     int(rect.height()));
    };
    const auto caretInto = [&](int paragraph) {
        view->setSelectedRange(TextRange(view->document()->findBlockByNumber(paragraph * 2).position() + 4, 0));
    };
    caretInto(2);
    FocusPaintedRegion painted(view->viewport());
    // What the opening left to do (the dictionary loading, the passes) is
    // painted first.
    editor.coordinator().runPendingWork();
    // The spelling dictionary loads on a worker at the first paint and the
    // whole view is painted again once it is there, with its marks: the
    // paints looked at below begin once that load has ended and its paint
    // has been delivered.
    const auto dictionaryReady = [&] {
        SpellCheckController *spelling = editor.spelling();
        return !spelling || !spelling->isEnabled()
               || (SpellChecker::isLoaded() && SpellChecker::shared().isReady(spelling->dictionary()));
    };
    // What was already on its way arrives: the event loop runs until a turn
    // of it finds nothing to do.
    const auto deliverPendingEvents = [] {
        QAbstractEventDispatcher *loop = QCoreApplication::eventDispatcher();
        for (int turn = 0; turn < 100 && loop->processEvents(QEventLoop::AllEvents); ++turn) {
        }
    };
    const auto settle = [&] {
        ASSERT_TRUE(QTest::qWaitFor(dictionaryReady, 30000));
        ASSERT_TRUE(QTest::qWaitFor([] { return BackgroundWork::waitForDone(0); }, 30000));
        deliverPendingEvents();
        painted.take();
    };
    // What is painted until it holds `done`, and then whatever else was
    // already on its way.
    const auto paintedUntil = [&](const std::function<bool(const QRegion &)> &done) {
        QRegion region;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                region += painted.take();
                return done(region);
            },
            30000))
            << region.boundingRect().top() << " " << region.boundingRect().bottom();
        deliverPendingEvents();
        return region + painted.take();
    };
    // The paragraphs below the caret are laid out at idle: until they are,
    // their places (the bands looked at below) are only estimates.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->editorLayout()->hasPendingBlocks(); }, 30000));
    settle();

    // A key typed inside the focus: the focus stays, and only the text
    // around the key is painted again, not the dimmed rest.
    QTest::keyClicks(view, QStringLiteral("x"));
    const QRegion typed = paintedUntil([](const QRegion &region) { return !region.isEmpty(); });
    EXPECT_TRUE(QRegion(bandOf(2).adjusted(0, -4, 0, 4)).contains(typed.boundingRect())) << typed.boundingRect().top();
    EXPECT_FALSE(typed.intersects(bandOf(6))) << typed.boundingRect().top() << " " << bandOf(6).top();

    // The caret going to another paragraph: the one it left is dimmed, the
    // one it entered shows, and those between are not painted again.
    settle();
    caretInto(5);
    const QRegion moved = paintedUntil([&](const QRegion &region) {
        return region.contains(bandOf(2).center()) && region.contains(bandOf(5).center());
    });
    EXPECT_FALSE(moved.contains(bandOf(3).center()));
    EXPECT_FALSE(moved.contains(bandOf(8).center()));
    owned.reset();
    test::drainEvents(); // the teardown's write reaches the store
}
