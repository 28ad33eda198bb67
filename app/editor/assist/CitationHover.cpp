/*
 * Watches the mouse events of the editor's viewport for two purposes: showing a card with a
 * citation's summary after the mouse rests on its key, and following links on a plain left click.
 * Mouse moves become text positions, then citation keys, and a change of the hovered range starts
 * the opening timer or the closing checks. The hovered range is the shared state: the card opens
 * only if it is still the one the timer was started for, and closes only once it is cleared.
 * Clicks go separately, from press to release, through the link lookup to the link's action.
 */
#include "app/editor/assist/CitationHover.h"

#include "VeltoCore/foundation/Regex.h"
#include "app/editor/tables/SourceLines.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace velto {

namespace {

constexpr int openDelayMilliseconds = 450;
// The closing timer repeats at this interval, so the card is checked again for as long as the
// mouse stays on it.
constexpr int closeCheckMilliseconds = 400;
constexpr int cardWidth = 320;

} // namespace

CitationHover::CitationHover(CitationTextView &view)
    : QObject(&view), m_view(view), m_openTimer(new QTimer(this)), m_closeTimer(new QTimer(this))
{
    // No timeout is connected to the opening timer here: mouseAt connects it anew for each key,
    // while the closing timer keeps one connection for good.
    m_openTimer->setSingleShot(true);
    m_openTimer->setInterval(openDelayMilliseconds);
    m_closeTimer->setInterval(closeCheckMilliseconds);
    connect(m_closeTimer, &QTimer::timeout, this, &CitationHover::closeCheck);
    m_viewport = view.viewport();
    // Without tracking, Qt sends mouse moves only while a button is held, and hovering would go
    // unnoticed.
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
}

CitationHover::~CitationHover()
{
    if (m_card)
        m_card->deleteLater();
}

// Stops both timers and the event filter, so no card can open afterwards. Clearing the stored
// viewport also makes eventFilter ignore whatever still reaches it.
void CitationHover::detach()
{
    m_openTimer->stop();
    m_closeTimer->stop();
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_viewport = nullptr;
    if (m_card)
        m_card->hide();
}

// Looks for keys only on the line holding the index, and the first match that covers the index
// decides: if its key is known neither to the summaries nor to the key list, there is no answer.
std::optional<CitationHover::KeyAt> CitationHover::citationKeyAt(const QString &text, qint64 index,
                                                                const QStringList &keys,
                                                                const QHash<QString, QString> &summaries)
{
    if (index < 0 || index >= text.size())
        return std::nullopt;
    static const Regex keyPattern(QStringLiteral("@([A-Za-z0-9_][A-Za-z0-9_:.\\-]*)"));
    const TextRange line = SourceLines::lineRangeAt(text, index);
    for (const RegexMatch &match : keyPattern.allMatches(text, line)) {
        // The end of the match counts as inside, since the caret position nearest the mouse may be
        // the one just after the key.
        if (index < match.start() || index > match.end())
            continue;
        QString key = match.captured(1);
        // The pattern takes in sentence punctuation: "@smith2020." captures "smith2020.", which is
        // looked up as "smith2020". The range returned still covers the whole match, with the full
        // stop.
        while (key.endsWith(u'.') || key.endsWith(u':') || key.endsWith(u'-'))
            key.chop(1);
        if (!summaries.contains(key) && !keys.contains(key))
            return std::nullopt;
        return KeyAt{key, match.range()};
    }
    return std::nullopt;
}

// Gives the box's other state, or nothing if no box stands at the position. Lower-casing first
// lets "[X]" count as ticked. Both answers are three characters long, like the box they replace,
// so ticking moves no other position in the text.
std::optional<QString> CitationHover::toggledTaskBox(const QString &text, qint64 position)
{
    if (position < 0 || position + 3 > text.size())
        return std::nullopt;
    const QString box = text.mid(position, 3).toLower();
    if (box == u"[ ]")
        return QStringLiteral("[x]");
    if (box == u"[x]")
        return QStringLiteral("[ ]");
    return std::nullopt;
}

// Answers whether the link was one it handles. A wiki link with an empty title, or a check link
// whose box is no longer there, still counts as handled though nothing happens.
bool CitationHover::linkClicked(const QString &link)
{
    static const QString wikiPrefix = QStringLiteral("velto-wiki:");
    static const QString checkPrefix = QStringLiteral("velto-check:");
    if (link.startsWith(wikiPrefix)) {
        // The title travels percent-encoded in the link and is decoded before it is posted.
        const QString title = QUrl::fromPercentEncoding(link.mid(wikiPrefix.size()).toUtf8());
        if (!title.isEmpty()) {
            QVariantMap object{{QStringLiteral("title"), title}};
            if (const auto doc = currentDocument ? currentDocument() : m_view.state().pasteImageDocID)
                object.insert(QStringLiteral("source"), doc->toString(QUuid::WithoutBraces).toUpper());
            NotificationBus::instance().postFor(m_view.project(), NotificationBus::Name::OpenWikilink, object);
        }
        return true;
    }
    if (link.startsWith(checkPrefix)) {
        bool ok = false;
        const QString digits = link.mid(checkPrefix.size());
        const qint64 position = digits.toLongLong(&ok);
        // Number parsing alone would accept a sign or surrounding spaces, as in "+5", so each
        // character must be a digit too.
        if (!ok || digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            return false;
        // The box is read from the text as it is now, so a position that no longer holds one
        // changes nothing. For "velto-check:12" the three characters from 12 are replaced.
        if (const auto toggled = toggledTaskBox(m_view.editorText(), position))
            m_view.replaceText(TextRange(position, 3), *toggled);
        return true;
    }
    return false;
}

std::optional<QString> CitationHover::linkAt(const QPoint &point) const
{
    QTextDocument *document = m_view.document();
    const int position = m_view.cursorForPosition(point).position();
    // The character under the point is the one before or after the nearest
    // caret position whose box holds the point (hidden markup has no box).
    for (const int candidate : {position, position - 1}) {
        // The document's last character is the closing paragraph separator Qt adds, which can
        // carry no link.
        if (candidate < 0 || candidate >= document->characterCount() - 1)
            continue;
        QTextCursor at(document);
        at.setPosition(candidate);
        QTextCursor next(document);
        next.setPosition(candidate + 1);
        const QRect left = m_view.cursorRect(at);
        const QRect right = m_view.cursorRect(next);
        if (point.y() < left.top() || point.y() > left.bottom())
            continue;
        // The two caret rectangles bound the character. In right-to-left text the following caret
        // lies to the left, hence the minimum and maximum. When the next caret is on another line,
        // the character ends its line and its box reaches to the viewport's right edge.
        const bool sameLine = left.top() == right.top();
        const int from = sameLine ? std::min(left.left(), right.left()) : left.left();
        const int to = sameLine ? std::max(left.left(), right.left()) : m_view.viewport()->width();
        if (point.x() < from || point.x() >= to)
            continue;
        const QTextBlock block = document->findBlock(candidate);
        const int inBlock = candidate - block.position();
        // These are the formats laid over the block by its layout, not the character formats
        // stored in the document; their starts count from the block's start.
        const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : formats) {
            if (!range.format.isAnchor() || inBlock < range.start || inBlock >= range.start + range.length)
                continue;
            const QString href = range.format.anchorHref();
            if (href != QLatin1String("velto-check:"))
                return href;
            // A task box's link names no position: the box starts where its
            // link does (the run may be cut in pieces by other styles).
            int start = range.start;
            // Repeats until no run extends the link further back, so the order of the runs does
            // not matter. With runs at 4 to 5 and 5 to 7 in a block at 100, a click on 6 moves the
            // start from 5 to 4 and gives "velto-check:104".
            for (bool moved = true; moved;) {
                moved = false;
                for (const QTextLayout::FormatRange &before : formats) {
                    if (before.start < start && before.start + before.length >= start && before.format.isAnchor()
                        && before.format.anchorHref() == href) {
                        start = before.start;
                        moved = true;
                    }
                }
            }
            return href + QString::number(block.position() + start);
        }
        // The character under the point was found and has no link, so the other candidate is not
        // tried.
        return std::nullopt;
    }
    return std::nullopt;
}

// Called for each mouse move, with the nearest text position. Only a change of the hovered range
// restarts the opening delay, so small moves within one key do not put the card off.
void CitationHover::mouseAt(std::optional<qint64> position)
{
    const auto &state = m_view.state();
    if (state.bibSummaries.isEmpty() && state.citationKeys.isEmpty())
        return;
    const auto found = position ? citationKeyAt(m_view.editorText(), *position, state.citationKeys, state.bibSummaries)
                                : std::nullopt;
    if (!found) {
        // Nothing was hovered before either: the closing checks, if running, go on undisturbed.
        if (m_hovered.location == TextRange::NotFound)
            return;
        m_hovered = TextRange(TextRange::NotFound, 0);
        m_openTimer->stop();
        scheduleClose();
        return;
    }
    if (found->range == m_hovered) {
        // Back on the same key, perhaps after a visit to the card: a pending close is called off.
        m_closeTimer->stop();
        return;
    }
    m_hovered = found->range;
    m_openTimer->stop();
    m_closeTimer->stop();
    // Drops the connection made for the previous key; otherwise one timeout would call showCard
    // for every key hovered so far.
    m_openTimer->disconnect();
    const QString key = found->key;
    const TextRange range = found->range;
    connect(m_openTimer, &QTimer::timeout, this, [this, key, range] { showCard(key, range); });
    m_openTimer->start();
}

bool CitationHover::isCardShown() const
{
    return m_card && m_card->isVisible();
}

QString CitationHover::cardSummary() const
{
    return m_summary ? m_summary->text() : QString();
}

void CitationHover::showCard(const QString &key, TextRange range)
{
    // The mouse may have moved to another key or away during the delay, and the window may have
    // lost focus.
    if (range != m_hovered || (requireActiveWindow && !m_view.isActiveWindow()))
        return;
    // The card is built once and reused; later calls change only its texts and place.
    if (!m_card) {
        m_card = new QFrame(&m_view, Qt::ToolTip | Qt::FramelessWindowHint);
        m_card->setFrameShape(QFrame::StyledPanel);
        m_card->setFixedWidth(cardWidth);
        auto *column = new QVBoxLayout(m_card);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(6);
        m_summary = new QLabel(m_card);
        m_summary->setWordWrap(true);
        // Plain text keeps Qt from reading markup in a summary as rich text.
        m_summary->setTextFormat(Qt::PlainText);
        column->addWidget(m_summary);
        auto *row = new QHBoxLayout;
        m_keyLabel = new QLabel(m_card);
        m_keyLabel->setTextFormat(Qt::PlainText);
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        m_keyLabel->setFont(mono);
        m_keyLabel->setForegroundRole(QPalette::PlaceholderText);
        row->addWidget(m_keyLabel);
        row->addStretch(1);
        auto *reveal = new QPushButton(tr("Show in Bibliography"), m_card);
        reveal->setFlat(true);
        reveal->setCursor(Qt::PointingHandCursor);
        // Connected once, so the button reads m_cardKey at the click instead of capturing the key
        // the card was first built for.
        connect(reveal, &QPushButton::clicked, this, [this] {
            m_closeTimer->stop();
            m_card->hide();
            if (m_view.state().onRevealBibEntry)
                m_view.state().onRevealBibEntry(m_cardKey);
        });
        row->addWidget(reveal);
        column->addLayout(row);
    }
    m_cardKey = key;
    // A key known only from the key list has no summary, and the key itself stands in for it.
    m_summary->setText(m_view.state().bibSummaries.value(key, key));
    m_keyLabel->setText(u'@' + key);
    m_closeTimer->stop();
    QTextCursor cursor(m_view.document());
    // Setting a position beyond the document's last one would fail, and the text may have become
    // shorter during the delay, so the end is clamped.
    cursor.setPosition(int(std::min<qint64>(range.end(), m_view.document()->characterCount() - 1)));
    const QRect anchor = m_view.cursorRect(cursor);
    // The width is fixed but the wrapped summary changes the height, so the card is resized for
    // its new texts before it is placed just below the key's end.
    m_card->adjustSize();
    m_card->move(m_view.viewport()->mapToGlobal(QPoint(anchor.left(), anchor.bottom() + 2)));
    m_card->show();
}

// Starts the interval afresh, giving the mouse that long to get from the key to the card before
// the first check.
void CitationHover::scheduleClose()
{
    m_closeTimer->stop();
    if (!isCardShown())
        return;
    m_closeTimer->start();
}

void CitationHover::closeCheck()
{
    if (!isCardShown()) {
        m_closeTimer->stop();
        return;
    }
    // A key is hovered again, so the checks stop; leaving it starts them anew.
    if (m_hovered.location != TextRange::NotFound) {
        m_closeTimer->stop();
        return;
    }
    // The frame is widened by 6 pixels on each side, which bridges the 2-pixel gap below the key.
    // The timer is left running, so the card closes at a later check once the mouse has left it.
    if (m_card->frameGeometry().adjusted(-6, -6, 6, 6).contains(QCursor::pos()))
        return;
    m_card->hide();
    m_closeTimer->stop();
}

bool CitationHover::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport is compared by its stored address: while the view is
    // being destroyed it still sends events, and the view is no view then.
    if (watched == m_viewport && !m_viewport.isNull()) {
        // A click on a link follows it instead of placing the caret.
        const QEvent::Type type = event->type();
        // Qt sends a double click in place of the second press, so it is treated as a press and
        // the second click on a task box counts too.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const auto *press = static_cast<QMouseEvent *>(event);
            // A press of another button or with a modifier held forgets the earlier link and goes
            // on to the editor.
            m_pressedLink.reset();
            if (press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier) {
                m_pressPoint = press->position().toPoint();
                m_pressedLink = linkAt(m_pressPoint);
                if (m_pressedLink)
                    return true;
            }
        } else if (type == QEvent::MouseButtonRelease && m_pressedLink) {
            const auto *release = static_cast<QMouseEvent *>(event);
            // Taken out whatever happens next, so one press can follow a link at most once.
            const QString link = *std::exchange(m_pressedLink, std::nullopt);
            const QPoint at = release->position().toPoint();
            // The link is followed only if the release is near the press and over the same link;
            // dragging away cancels it. The release is swallowed either way, because the editor
            // never saw the press.
            if (release->button() == Qt::LeftButton
                && (at - m_pressPoint).manhattanLength() < QApplication::startDragDistance() && linkAt(at) == link)
                linkClicked(link);
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto *move = static_cast<QMouseEvent *>(event);
            mouseAt(m_view.cursorForPosition(move->position().toPoint()).position());
        } else if (event->type() == QEvent::Leave) {
            // Moving onto the card also leaves the viewport. Clearing the range lets closeCheck
            // decide by where the mouse is, which keeps the card open while it is there.
            m_hovered = TextRange(TextRange::NotFound, 0);
            m_openTimer->stop();
            scheduleClose();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velto
