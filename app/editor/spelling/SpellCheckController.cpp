#include "app/editor/spelling/SpellCheckController.h"

#include "app/editor/EditorFormatter.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/rules/ConcealRanges.h"
#include "app/editor/spelling/SpellChecker.h"
#include "app/editor/spelling/SpellingWords.h"
#include "app/editor/view/CitationTextView.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QtMath>

namespace velto {

namespace {

constexpr int cacheLimit = 4000;

constexpr double waveHalfHeight = 3;

// A period of the squiggle: a zigzag of 1.5 px either side of the line, two
// pixels up and two down, that joins itself at both edges so it tiles.
QPixmap waveTile(qreal scale)
{
    const double period = 4;
    QPixmap tile(QSize(qCeil(period * scale), qCeil(2 * waveHalfHeight * scale)));
    tile.setDevicePixelRatio(scale);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0xE0, 0x3E, 0x3E), 1.0));
    const double amplitude = 1.5;
    const QPointF points[] = {{-1, waveHalfHeight + amplitude},
                              {1, waveHalfHeight - amplitude},
                              {3, waveHalfHeight + amplitude},
                              {5, waveHalfHeight - amplitude}};
    painter.drawPolyline(points, 4);
    return tile;
}

// A letter of the scripts whose words the Unicode rules join letter by
// letter (Latin, Greek, Cyrillic): typing one inside a word of them changes
// that word alone.
bool joinsWord(QChar c)
{
    return c.unicode() < 0x0530 && c.isLetter();
}

} // namespace

std::optional<QList<TextRange>> SpellCheckController::marksAfterLetters(const Typing &before, const QString &text,
                                                                        qint64 typing)
{
    // Letters typed at the caret of the paragraph as it was, the caret after
    // them, and the run of non-spaces around it letters alone: that run is
    // the word being typed and nothing else, no address or tag, so the other
    // words keep their marks, those after it moved by what was typed.
    const qint64 at = before.at;
    const qint64 added = text.size() - before.text.size();
    if (at < 0 || added <= 0 || typing != at + added || at > before.text.size())
        return std::nullopt;
    if (QStringView(text).left(at) != QStringView(before.text).left(at)
        || QStringView(text).mid(typing) != QStringView(before.text).mid(at))
        return std::nullopt;
    for (qint64 i = at; i < typing; ++i)
        if (!joinsWord(text.at(i)))
            return std::nullopt; // a space or a sign ends or splits a word
    qint64 start = typing;
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    qint64 end = typing;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    for (qint64 i = start; i < end; ++i)
        if (!joinsWord(text.at(i)))
            return std::nullopt;
    QList<TextRange> marks = before.marks;
    for (TextRange &mark : marks)
        if (mark.location > at)
            mark.location += added;
    return marks;
}

SpellCheckController::SpellCheckController(MarkdownEditor &editor) : m_editor(editor)
{
    m_editor.addOverlay(this);
    m_editor.addKeyHandler(this);
    m_editor.textView()->addContextMenuProvider([this](QMenu &menu, qint64 position) { addSuggestions(menu, position); });
}

SpellCheckController::~SpellCheckController()
{
    m_editor.removeOverlay(this);
    m_editor.removeKeyHandler(this);
}

void SpellCheckController::setEnabled(bool checkWhileTyping, bool autoCorrect)
{
    const bool changed = checkWhileTyping != m_enabled;
    m_enabled = checkWhileTyping;
    m_autoCorrect = autoCorrect;
    if (changed)
        m_editor.textView()->viewport()->update();
}

void SpellCheckController::setLanguage(const QString &tag)
{
    if (tag == m_language)
        return;
    m_language = tag;
    m_cache.clear();
    m_words.clear();
    m_typing = Typing{};
    m_editor.textView()->viewport()->update();
}

QString SpellCheckController::dictionary() const
{
    // A dictionary no longer installed gives way to the default one.
    return SpellChecker::shared().isUnavailable(m_language) ? QString() : m_language;
}

std::optional<TextRange> SpellCheckController::nextMisspelling(qint64 from)
{
    QTextDocument *document = m_editor.textView()->document();
    for (QTextBlock block = document->findBlock(int(std::max<qint64>(from, 0))); block.isValid();
         block = block.next()) {
        for (const TextRange &word : misspelledIn(block))
            if (word.location >= from)
                return word;
    }
    return std::nullopt;
}

bool SpellCheckController::skipped(TextRange range) const
{
    const ConcealMarks &marks = m_editor.formatter().marks();
    if (ConcealRanges::intersectsAny(marks.literalCode, range) || ConcealRanges::intersectsAny(marks.concealed, range))
        return true;
    // Fenced code and front matter, sorted and apart.
    return ConcealRanges::intersectsAny(m_editor.textView()->state().protectedRanges, range);
}

bool SpellCheckController::dictionaryReady()
{
    SpellChecker &checker = SpellChecker::shared();
    if (!checker.isAvailable() || !checker.isReady(dictionary()))
        return false;
    if (checker.generation() != m_generation || m_cache.size() > cacheLimit || m_words.size() > 8 * cacheLimit) {
        m_cache.clear();
        m_words.clear();
        m_typing = Typing{};
        m_generation = checker.generation();
    }
    return true;
}

bool SpellCheckController::isCorrect(const QString &word)
{
    auto known = m_words.constFind(word);
    if (known == m_words.cend())
        known = m_words.insert(word, SpellChecker::shared().isCorrect(word, dictionary()));
    return *known;
}

QList<TextRange> SpellCheckController::placed(const QTextBlock &block, const QList<TextRange> &relative) const
{
    QList<TextRange> result;
    const qint64 start = block.position();
    for (const TextRange &r : relative) {
        const TextRange absolute(start + r.location, r.length);
        if (!skipped(absolute))
            result.append(absolute);
    }
    return result;
}

QList<TextRange> SpellCheckController::misspelledIn(const QTextBlock &block)
{
    if (!dictionaryReady())
        return {};
    const QString text = block.text();
    auto cached = m_cache.constFind(text);
    if (cached == m_cache.cend()) {
        // The paragraph being typed changes with each key; its words mostly
        // do not, and each is asked of the dictionary once.
        cached = m_cache.insert(text, SpellingWords::misspelled(text, [this](const QString &word) { return isCorrect(word); }));
    }
    return placed(block, cached.value());
}

QList<TextRange> SpellCheckController::markedIn(const QTextBlock &block, std::optional<qint64> caret)
{
    const qint64 start = block.position();
    const qint64 typing = caret ? *caret - start : -1;
    if (typing < 0 || typing >= block.length())
        return misspelledIn(block);
    if (!dictionaryReady())
        return {};
    const auto holdsCaret = [typing](const TextRange &word) { return typing >= word.location && typing <= word.end(); };
    const QString text = block.text();
    QList<TextRange> relative;
    if (const auto cached = m_cache.constFind(text); cached != m_cache.cend()) {
        relative = *cached;
        relative.removeIf(holdsCaret);
    } else if (m_typing.at == typing && m_typing.text == text) {
        relative = m_typing.marks;
    } else if (const auto grown = marksAfterLetters(m_typing, text, typing)) {
        relative = *grown;
        m_typing = Typing{text, typing, relative};
    } else {
        // Each key makes the paragraph and the word being typed new: neither
        // goes into the cache, and only the other words are asked (most of
        // them known).
        relative = SpellingWords::misspelled(text, [this](const QString &word) { return isCorrect(word); }, holdsCaret);
        m_typing = Typing{text, typing, relative};
    }
    return placed(block, relative);
}

void SpellCheckController::paint(QPainter &painter, const OverlayContext &context)
{
    if (!m_enabled)
        return;
    if (!SpellChecker::isLoaded()) {
        // The dictionary loads on a worker; the marks come with the next paint.
        if (!m_loading) {
            m_loading = true;
            QWidget *viewport = m_editor.textView()->viewport();
            SpellChecker::loadInBackground(viewport, [viewport] { viewport->update(); });
        }
        return;
    }
    if (!SpellChecker::shared().isReady(dictionary())) {
        QWidget *viewport = m_editor.textView()->viewport();
        SpellChecker::shared().loadLanguageInBackground(dictionary(), viewport, [viewport] { viewport->update(); });
        return;
    }
    CitationTextView *view = m_editor.textView();
    const TextRange selection = view->selectedRange();
    // Many words can be marked on one screen: each mark is a copy of a
    // drawn period, not a path stroked anew on every paint.
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (m_waveTile.isNull() || !qFuzzyCompare(m_waveTile.devicePixelRatioF(), scale))
        m_waveTile = waveTile(scale);
    // The word being typed is not judged yet.
    const std::optional<qint64> typingAt =
        view->hasFocus() && selection.length == 0 ? std::optional(selection.location) : std::nullopt;
    for (QTextBlock block = context.firstBlock; block.isValid(); block = block.next()) {
        for (const TextRange &word : markedIn(block, typingAt)) {
            const QRectF caret = context.layout->caretRect(int(word.location));
            // A mark on a line above or below the part painted would be
            // clipped away whole: its rows are not looked for (a key paints
            // a line or two of paragraphs that may hold many marks).
            if (caret.isValid()
                && (caret.bottom() + waveHalfHeight + 2 < context.clip.top()
                    || caret.bottom() - waveHalfHeight - 2 > context.clip.bottom()))
                continue;
            for (const QRectF &rect : context.layout->rangeRects(int(word.location), int(word.length))) {
                const double baseline = caret.isValid() ? caret.bottom() : rect.bottom() - 2;
                painter.drawTiledPixmap(QRectF(rect.left(), baseline - waveHalfHeight, rect.width(), 2 * waveHalfHeight),
                                        m_waveTile);
            }
        }
        if (block == context.lastBlock)
            break;
    }
}

void SpellCheckController::addSuggestions(QMenu &menu, qint64 position)
{
    if (!m_enabled)
        return;
    CitationTextView *view = m_editor.textView();
    const QTextBlock block = view->document()->findBlock(int(position));
    for (const TextRange &word : misspelledIn(block)) {
        if (position < word.location || position > word.end())
            continue;
        const QString text = view->editorText().mid(word.location, word.length);
        SpellChecker &checker = SpellChecker::shared();
        const QStringList suggestions = checker.suggestions(text, dictionary()).mid(0, 6);
        if (suggestions.isEmpty()) {
            menu.addAction(QObject::tr("No Guesses Found"))->setEnabled(false);
        }
        for (const QString &suggestion : suggestions) {
            QObject::connect(menu.addAction(suggestion), &QAction::triggered, view,
                             [view, word, suggestion] { view->replaceText(word, suggestion); });
        }
        menu.addSeparator();
        QObject::connect(menu.addAction(QObject::tr("Ignore Spelling")), &QAction::triggered, view,
                         [view, text, language = dictionary()] {
            SpellChecker::shared().ignore(text, language);
            view->viewport()->update();
        });
        QObject::connect(menu.addAction(QObject::tr("Learn Spelling")), &QAction::triggered, view,
                         [view, text, language = dictionary()] {
            SpellChecker::shared().learn(text, language);
            view->viewport()->update();
        });
        return;
    }
}

bool SpellCheckController::handleKeyPress(CitationTextView &view, QKeyEvent *event)
{
    if (!m_enabled || !m_autoCorrect || event->text().size() != 1 || view.hasMarkedText())
        return false;
    const QChar typed = event->text().at(0);
    if (!(typed.isSpace() || typed.isPunct()) || typed == u'\'' || typed == u'-')
        return false;
    const TextRange selection = view.selectedRange();
    if (selection.length > 0)
        return false;
    const QTextBlock block = view.document()->findBlock(int(selection.location));
    for (const TextRange &word : misspelledIn(block)) {
        if (word.end() != selection.location)
            continue;
        const QStringList suggestions =
            SpellChecker::shared().suggestions(view.editorText().mid(word.location, word.length), dictionary());
        if (!suggestions.isEmpty())
            view.replaceText(word, suggestions.first());
        break;
    }
    return false; // the key itself goes in as typed
}

} // namespace velto
