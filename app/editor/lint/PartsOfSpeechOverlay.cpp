/*
 * Colours the words of the chosen classes by drawing them again over the text, using answers
 * fetched from a worker process. recompute() asks for the paragraphs whose text has no answer yet,
 * the reply fills m_byParagraph, and rebuild() turns that cache into m_words, placed in the whole
 * text. paint() reads only m_words and filters by class there. Because answers are kept by a
 * paragraph's text rather than its position, moving a paragraph or repeating it needs no new
 * request.
 */
#include "app/editor/lint/PartsOfSpeechOverlay.h"

#include "app/editor/view/CitationTextView.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextLayout>

namespace velto {

namespace {

using PartsOfSpeech::Word;

// A whole long text is tagged in about a second; a worker that takes far
// longer is stuck.
constexpr int answerTimeoutMs = 30000;

bool hasLetter(const QString &text)
{
    // A paragraph without letters, an empty one included, is not sent to the worker.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Characters the concealer hides carry a transparent pen: a word painted
// over them must not bring them back.
QList<TextRange> hiddenRanges(const QTextLayout &layout)
{
    QList<TextRange> hidden;
    for (const QTextLayout::FormatRange &range : layout.formats())
        if (range.format.hasProperty(QTextFormat::ForegroundBrush) && range.format.foreground().color().alpha() == 0)
            hidden.append(TextRange(range.start, range.length));
    return hidden;
}

// `range` less every hidden range, as visible pieces.
QList<TextRange> visiblePieces(TextRange range, const QList<TextRange> &hidden)
{
    // Each hidden range is cut from all the pieces left so far, so their order does not matter.
    // For 0 to 10, hiding 2 to 4 leaves 0 to 2 and 4 to 10; hiding 6 to 10 as well leaves 0 to 2
    // and 4 to 6. A word hidden entirely yields no pieces.
    QList<TextRange> pieces{range};
    for (const TextRange &cut : hidden) {
        QList<TextRange> next;
        for (const TextRange &piece : std::as_const(pieces)) {
            if (!piece.intersects(cut)) {
                next.append(piece);
                continue;
            }
            if (cut.location > piece.location)
                next.append(TextRange::fromBounds(piece.location, cut.location));
            if (cut.end() < piece.end())
                next.append(TextRange::fromBounds(cut.end(), piece.end()));
        }
        pieces = next;
    }
    return pieces;
}

} // namespace

PartsOfSpeechOverlay::PartsOfSpeechOverlay(CitationTextView &view, std::optional<MathWorker::Launch> launch)
    : m_view(view), m_launch(std::move(launch))
{
}

PartsOfSpeechOverlay::~PartsOfSpeechOverlay() = default;

std::optional<MathWorker::Launch> PartsOfSpeechOverlay::taggerLaunch()
{
    QStringList candidates;
    const QString named = qEnvironmentVariable("VELTO_SPEECH_WORKER");
    // An unset or empty variable adds no candidate; otherwise its path is listed ahead of the
    // installed ones.
    if (!named.isEmpty())
        candidates << named;
    const QString appFolder = QCoreApplication::applicationDirPath();
    candidates << appFolder + QStringLiteral("/../share/velto/speech/speech-worker.js")
               << appFolder + QStringLiteral("/speech/speech-worker.js");
#ifdef VELTO_SPEECH_WORKER_SOURCE
    candidates << QStringLiteral(VELTO_SPEECH_WORKER_SOURCE);
#endif
    return MathWorker::nodeScriptLaunch(candidates);
}

QSet<PartsOfSpeech::Class> PartsOfSpeechOverlay::chosenClasses() const
{
    return PartsOfSpeech::setFromRawValues(m_view.state().posClasses);
}

void PartsOfSpeechOverlay::recompute()
{
    const QString &text = m_view.editorText();
    if (!m_launch && !chosenClasses().isEmpty())
        MathWorker::reportUnavailable(MathWorker::tagging(), MathWorker::missingLaunchReason());
    // Clearing m_words takes existing marks off the screen, but m_byParagraph is kept, so its
    // answers can still be used when the classes are chosen again.
    if (chosenClasses().isEmpty() || text.size() >= PartsOfSpeech::maximumLength || !m_launch) {
        m_words.clear();
        m_view.viewport()->update();
        emit wordsChanged();
        return;
    }
    QStringList missing;
    for (const TextRange &paragraph : PartsOfSpeech::paragraphs(text)) {
        const QString body = text.mid(paragraph.location, paragraph.length);
        // m_asked holds the paragraphs already on their way, so neither a second call before the
        // answer nor a repeated paragraph in the same text sends one twice.
        if (!m_byParagraph.contains(body) && !m_asked.contains(body) && hasLetter(body)) {
            m_asked.insert(body);
            missing.append(body);
        }
    }
    // With nothing to ask for, the marks can be rebuilt at once. Otherwise the old ones stay until
    // the reply, which is why paint() checks ranges against the current text.
    if (missing.isEmpty()) {
        rebuild();
        return;
    }
    // The worker is created with the first request, so a text that needs no tagging starts none.
    if (!m_worker) {
        m_worker = std::make_unique<MathWorker>(*m_launch, MathWorker::tagging());
        m_worker->setAnswerTimeout(answerTimeoutMs);
    }
    ++m_waiting;
    // The reply can come after the overlay is gone; the guarded pointer is then null and the
    // callback has to return before touching any member.
    QPointer<PartsOfSpeechOverlay> self(this);
    m_worker->send(QJsonObject{{QStringLiteral("paragraphs"), QJsonArray::fromStringList(missing)}},
                   [self, missing](const QJsonObject &answer) {
                       if (!self)
                           return;
                       --self->m_waiting;
                       // The marks of being asked are removed whatever the answer holds; left in
                       // place after a failure, they would block these paragraphs from being sent
                       // again.
                       for (const QString &paragraph : missing)
                           self->m_asked.remove(paragraph);
                       const QJsonArray words = answer.value(QStringLiteral("words")).toArray();
                       // A failed answer tags nothing; the paragraphs are asked for again next time.
                       if (words.size() == missing.size())
                           for (qsizetype i = 0; i < missing.size(); ++i)
                               self->m_byParagraph.insert(missing.at(i), PartsOfSpeech::wordsFromAnswer(
                                                                             words.at(i).toArray(), missing.at(i).size()));
                       // Works from the text as it is now, not as it was when the request was
                       // sent. An answer for a paragraph edited meanwhile finds no match and is
                       // dropped.
                       self->rebuild();
                   });
}

void PartsOfSpeechOverlay::rebuild()
{
    const QString &text = m_view.editorText();
    // Collects the answers still in use and then replaces the cache, which keeps it from growing
    // with every edit. If no class is chosen or the text is too long, it stays empty and the cache
    // is emptied with it.
    QHash<QString, QList<Word>> kept;
    m_words.clear();
    if (!chosenClasses().isEmpty() && text.size() < PartsOfSpeech::maximumLength) {
        for (const TextRange &paragraph : PartsOfSpeech::paragraphs(text)) {
            const QString body = text.mid(paragraph.location, paragraph.length);
            const auto found = m_byParagraph.constFind(body);
            if (found == m_byParagraph.cend())
                continue;
            // Answers count from the paragraph's start: a word at 4 in a paragraph starting at 100
            // is placed at 104. Going through the paragraphs in text order keeps m_words sorted as
            // long as each answer is.
            for (const Word &word : *found)
                m_words.append({TextRange(paragraph.location + word.range.location, word.range.length), word.wordClass});
            kept.insert(body, *found);
        }
    }
    // Only paragraphs the text still holds are remembered.
    m_byParagraph = std::move(kept);
    m_view.viewport()->update();
    emit wordsChanged();
}

void PartsOfSpeechOverlay::paint(QPainter &painter, const OverlayContext &context)
{
    const QSet<PartsOfSpeech::Class> classes = chosenClasses();
    if (classes.isEmpty() || m_words.isEmpty() || !context.firstBlock.isValid())
        return;
    const qint64 length = m_view.editorText().size();
    // Finds the first word that ends after the start of the first block to paint; with that block
    // at 100, a word ending at 100 is passed over and one ending at 101 is not. The binary search
    // needs m_words in text order.
    auto word = std::lower_bound(m_words.cbegin(), m_words.cend(), context.firstBlock.position(),
                                 [](const Word &w, qint64 position) { return w.range.end() <= position; });
    for (QTextBlock block = context.firstBlock; block.isValid() && word != m_words.cend(); block = block.next()) {
        const qint64 blockStart = block.position();
        // A block's length includes its separator, which is left out here.
        const qint64 blockEnd = blockStart + block.length() - 1;
        QList<QTextLayout::FormatRange> painted;
        QPainterPath area;
        const QList<TextRange> hidden = hiddenRanges(*block.layout());
        // The iterator is shared by all blocks and only moves forward, so each word is looked at
        // once. A word of a class not chosen, or one that runs past the block or the text, is
        // passed over for good.
        for (; word != m_words.cend() && word->range.location < blockEnd; ++word) {
            // Marks from before an edit may run past the text until the next answer.
            if (!classes.contains(word->wordClass) || word->range.end() > length || word->range.end() > blockEnd)
                continue;
            // Format ranges and hidden ranges count from the block's start, while rangeRects()
            // takes positions in the document, so the block's start is subtracted here and added
            // again below.
            for (const TextRange &piece :
                 visiblePieces(TextRange(word->range.location - blockStart, word->range.length), hidden)) {
                QTextLayout::FormatRange range;
                range.start = int(piece.location);
                range.length = int(piece.length);
                range.format.setForeground(PartsOfSpeech::color(word->wordClass));
                painted.append(range);
                for (const QRectF &rect : context.layout->rangeRects(int(blockStart + piece.location), int(piece.length)))
                    area.addRect(rect);
            }
        }
        if (!painted.isEmpty()) {
            painter.save();
            // draw() paints the whole block's text, not just the coloured ranges. The clip limits
            // it to the words, as drawing the other glyphs a second time would thicken their
            // edges. Intersecting keeps any clip already set on the painter.
            painter.setClipPath(area, Qt::IntersectClip);
            block.layout()->draw(&painter, QPointF(0, context.layout->blockTop(block.blockNumber())), painted,
                                 context.clip);
            painter.restore();
        }
        // Tested after the drawing so that the last block is painted too.
        if (block == context.lastBlock)
            break;
    }
}

} // namespace velto
