/*
 * Connects one editor to the application's notification bus and turns incoming notices into edits,
 * selections, focus changes, printing or read-aloud highlighting. Each instance listens on the
 * same bus, so a notice meant for one editor reaches the others too; isMine() narrows it by
 * project and front window, and a document id or the keyboard focus narrows it further. Edits then
 * go through EditorCommands or TrackedEditing, which also maps the published offsets in comment,
 * change and caret notices to places in the buffer. Scrolling runs the other way: scrolled()
 * stores a pending report, and a short timer posts it to the bus.
 */
#include "app/editor/format/EditorNotifications.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/display/ReadAloudOverlay.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/format/EditorPrinting.h"
#include "app/editor/review/PassageReveal.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/model/assist/ReplyPlacement.h"
#include "app/editor/review/TrackedMarks.h"
#include "app/editor/rules/EditorPreferences.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"
#include "app/model/expansion/TemplateExpansion.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QUuid>
#include <cmath>
#include <limits>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(notificationLog, "app.velto.writer.editor")

QString idText(const std::optional<QUuid> &id)
{
    // Upper case matters: several handlers compare this text directly with the id in a notice, so
    // a lower-case id would not match there. "nil" is for the log only, since currentDocText()
    // answers an empty string when there is no document.
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("nil");
}

std::optional<QUuid> parsedId(const QString &text)
{
    // QUuid turns malformed text into a null id, so callers see a missing id and an unreadable one
    // alike, as no id.
    const QUuid id(text);
    return id.isNull() ? std::nullopt : std::optional(id);
}

// A decimal integer with an optional sign, nothing else.
std::optional<qint64> decimal(const QString &text)
{
    const qsizetype digits = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    // Refuses empty text and a lone sign.
    if (text.size() <= digits)
        return std::nullopt;
    // toLongLong() by itself would also accept surrounding spaces, so " 12" has to be turned away
    // here.
    for (qsizetype i = digits; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    // Digits alone do not guarantee a fit: "9223372036854775808" passes the loop but overflows
    // qint64, and ok comes back false.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A whole number carried as a number (never text, never a fraction).
std::optional<qint64> wholeNumber(const QVariant &value)
{
    // The stored type decides, because QVariant would readily convert "12", 12.7 or true to an
    // integer. A missing map entry is an invalid variant and ends in the default branch too.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong: {
        const qulonglong unsignedValue = value.toULongLong();
        // A larger value would turn negative in the cast below.
        if (unsignedValue > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(unsignedValue);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// The read-aloud overlay and the scroll timer are created before the signals that use them are
// connected, as the handlers use both without a null check. The connections have this object as
// receiver or context, so Qt drops them when it is destroyed.
EditorNotifications::EditorNotifications(MarkdownEditor &editor, EditorCommands &commands)
    : QObject(&editor), m_editor(editor), m_commands(commands)
{
    // Typewriter scrolling: the caret's line stays in the middle while typing.
    editor.passes().add({QStringLiteral("typewriterScrolling"), EditorPassRegistry::Moment::afterTextChange,
                         [](MarkdownEditor &e) {
                             // The setting is read on each pass, so switching it needs no new
                             // registration. The lambda works on the editor it is handed and
                             // captures nothing.
                             if (e.textView()->state().typewriterEnabled)
                                 PassageReveal::centerCaretLine(*e.textView());
                         }});
    NotificationBus &bus = NotificationBus::instance();
    connect(&bus, &NotificationBus::format, this, &EditorNotifications::format);
    connect(&bus, &NotificationBus::insertText, this, &EditorNotifications::insertText);
    connect(&bus, &NotificationBus::insertCitation, this, &EditorNotifications::insertCitation);
    connect(&bus, &NotificationBus::revealInEditor, this, &EditorNotifications::revealInEditor);
    connect(&bus, &NotificationBus::resolveChange, this, &EditorNotifications::resolveChange);
    // Both signals share resolveAll(); the flag says whether an "author" entry in the notice
    // counts.
    connect(&bus, &NotificationBus::resolveAllChanges, this, [this](const QVariantMap &u) { resolveAll(u, false); });
    connect(&bus, &NotificationBus::resolveChangesByAuthor, this,
            [this](const QVariantMap &u) { resolveAll(u, true); });
    connect(&bus, &NotificationBus::focusEditor, this, &EditorNotifications::focusEditor);
    connect(&bus, &NotificationBus::placeCaret, this, &EditorNotifications::placeCaret);
    connect(&bus, &NotificationBus::insertTemplate, this, &EditorNotifications::insertTemplate);
    connect(&bus, &NotificationBus::printEditor, this, &EditorNotifications::printEditor);
    m_readAloud = std::make_unique<ReadAloudOverlay>();
    // The layout gets a plain pointer; the overlay stays owned by m_readAloud.
    editor.textView()->editorLayout()->addOverlay(m_readAloud.get());
    connect(&bus, &NotificationBus::readAloudHighlight, this, &EditorNotifications::readAloudHighlight);

    // Starting a running timer restarts it, so scroll steps 5 ms apart produce one post, 20 ms
    // after the last step.
    m_scrollReport = new QTimer(this);
    m_scrollReport->setSingleShot(true);
    m_scrollReport->setInterval(20);
    connect(m_scrollReport, &QTimer::timeout, this, [this] {
        NotificationBus::instance().postFor(m_scrollProject, NotificationBus::Name::EditorScrolled, m_pendingScroll);
    });
    QScrollBar *bar = editor.textView()->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &EditorNotifications::scrolled);
    // The fraction depends on the range as well as the value: text added below moves it even when
    // the bar's value stays put.
    connect(bar, &QScrollBar::rangeChanged, this, &EditorNotifications::scrolled);
}

// Defined here because the header only forward-declares ReadAloudOverlay, and unique_ptr needs the
// complete type to delete it.
EditorNotifications::~EditorNotifications() = default;

TextRange EditorNotifications::readAloudRange() const
{
    return m_readAloud->range();
}

void EditorNotifications::readAloudHighlight(const QVariantMap &userInfo)
{
    // A clearing notice clears every editor; a sentence shows only in the
    // editors of its document.
    const qint64 length = userInfo.value(QStringLiteral("length")).toLongLong();
    const bool mine = userInfo.value(QStringLiteral("doc")).toString() == currentDocText() && isMine();
    if (length > 0 && !mine)
        return;
    const TextRange range(userInfo.value(QStringLiteral("location")).toLongLong(), length);
    // When the overlay answers false, there is neither a repaint nor any scrolling.
    if (!m_readAloud->setRange(range))
        return;
    CitationTextView *view = m_editor.textView();
    view->viewport()->update();
    // A location equal to the text's size is still a valid cursor position, the very end.
    if (range.length > 0 && range.location <= view->editorText().size()) {
        QTextCursor cursor(view->document());
        // A separate cursor is used for measuring, and only the sentence's first position is
        // measured: a sentence that starts in view but runs out of it does not scroll.
        cursor.setPosition(int(range.location));
        // A sentence out of sight is brought to the middle; the caret stays.
        const QRect sentence = view->cursorRect(cursor);
        if (!view->viewport()->rect().contains(sentence)) {
            QScrollBar *scroll = view->verticalScrollBar();
            // cursorRect() is relative to the viewport, so the current scroll value is added. With
            // value 1000, centre 900 and height 600 the new value is 1000 + 900 - 300 = 1600; the
            // scroll bar itself caps it at its maximum.
            scroll->setValue(std::max(0, scroll->value() + sentence.center().y() - view->viewport()->height() / 2));
        }
    }
}

double EditorNotifications::scrollFraction(double offset, double scrollableRange)
{
    // Written as a negation so that a NaN range also gives 0.
    if (!(scrollableRange > 1))
        return 0;
    // 250 of 1000 gives 0.25, and 1200 of 1000 is cut to 1. A NaN offset passes through std::min
    // and is caught on the next line, as is a negative one.
    const double fraction = std::min(offset / scrollableRange, 1.0);
    return std::isnan(fraction) || fraction < 0 ? 0 : fraction;
}

void EditorNotifications::scrolled()
{
    if (!EditorPreferences::scrollSyncPreviewSetting() || !m_editor.coordinator().currentDocID)
        return;
    const QScrollBar *bar = m_editor.textView()->verticalScrollBar();
    const double fraction = scrollFraction(bar->value() - bar->minimum(), bar->maximum() - bar->minimum());
    // The comparison is with the last scheduled value, so small steps add up: after 0.5, 0.5006 is
    // dropped but 0.5012 goes out. The initial -1 lets the first report through even at fraction
    // 0.
    if (std::abs(fraction - m_lastSentFraction) <= 0.001)
        return;
    m_lastSentFraction = fraction;
    m_pendingScroll = {{QStringLiteral("docID"), currentDocText()}, {QStringLiteral("fraction"), fraction}};
    // The project is taken together with the position, so the delayed post goes to the project
    // that was scrolled. The QPointer becomes null if that project is destroyed in the meantime.
    m_scrollProject = m_editor.coordinator().parent.project;
    m_scrollReport->start();
}

QString EditorNotifications::currentDocText() const
{
    const std::optional<QUuid> &id = m_editor.coordinator().currentDocID;
    return id ? idText(id) : QString();
}

bool EditorNotifications::isFocused() const
{
    const CitationTextView *view = m_editor.textView();
    // focusWidget() remembers the window's focus child even while another window is active, so
    // this still holds when a dialog or palette is in front; hasFocus() would not.
    return view->window() && view->window()->focusWidget() == view;
}

// Starts at the active window and climbs through parent widgets. For a sheet over the main window,
// the first round compares the sheet and the second the main window. With no active window in the
// application the answer is false.
bool EditorNotifications::isInFrontWindow() const
{
    const QWidget *window = m_editor.textView()->window();
    // The window the writer works in, or the one a sheet or palette in
    // front of it belongs to.
    for (const QWidget *active = QApplication::activeWindow(); active;
         active = active->parentWidget() ? active->parentWidget()->window() : nullptr) {
        if (active == window)
            return true;
    }
    return false;
}

bool EditorNotifications::isMine() const
{
    return NotificationBus::instance().isFor(m_editor.coordinator().parent.project, isInFrontWindow());
}

void EditorNotifications::format(const QVariant &object)
{
    // The action word carries no document id, so the keyboard focus picks the editor.
    if (object.typeId() != QMetaType::QString || !isMine() || !isFocused())
        return;
    m_commands.applyFormat(object.toString());
}

void EditorNotifications::insertText(const QVariant &object)
{
    // An object that is not a map becomes an empty map, and so ends at the empty-text test.
    const QVariantMap map = object.toMap();
    const QString text = map.value(QStringLiteral("text")).toString();
    if (text.isEmpty())
        return;
    // Meant for this window's project, its document or, without one, the
    // editor this window's keyboard is in.
    const std::optional<QUuid> target = parsedId(map.value(QStringLiteral("docID")).toString());
    // With a readable docID the focus does not matter; a missing or malformed one falls back to
    // it.
    const bool meant = target ? target == m_editor.coordinator().currentDocID : isFocused();
    if (!isMine() || !meant || !m_commands.isEditable())
        return;
    // An assistant's reply reads on from the words at the caret, never
    // glued to them; other text (a picture's link) goes in as it is.
    const bool reply = map.value(QStringLiteral("reply")).toBool();
    const QString &shown = m_editor.textView()->editorText();
    const TextRange selection = m_editor.textView()->selectedRange();
    // A suggestion (an assistant's reply inserted as one) goes in as the
    // tracked change it writes, over as many paragraphs as it holds, just
    // as the document shows it once it is opened again.
    if (TrackedMarks::holdsChanges(text)) {
        // The markup goes in after the selection and leaves it standing, so its neighbours are
        // measured from the selection's end on both sides.
        const QStringView before = QStringView(shown).left(selection.end());
        const QStringView after = QStringView(shown).mid(selection.end());
        QString markup = text;
        const QLatin1String open("{++");
        const QLatin1String close("++}");
        // Any separation is put inside the markers so that it belongs to the tracked insertion:
        // "{++Hello++}" has 11 characters, and mid(3, 5) yields "Hello". Markup holding more than
        // one insertion, or other changes around it, goes in unaltered.
        if (reply && text.startsWith(open) && text.endsWith(close) && text.count(open) == 1)
            markup = open + ReplyPlacement::separated(before, text.mid(3, text.size() - 6), after) + close;
        m_editor.tracked().insertReviewMarkup(markup, TextRange(selection.end(), 0));
        return;
    }
    // Plain text takes the selection's place, so here the words before it and after it are the
    // neighbours.
    m_editor.tracked().insertText(reply ? ReplyPlacement::separated(QStringView(shown).left(selection.location), text,
                                                                    QStringView(shown).mid(selection.end()))
                                        : text);
}

// The focused editor takes a citation whatever the target says. An unfocused one takes it only if
// the target is its own document, its window is active and the focus there is not in another
// citation text view. With the keyboard in a search field of the same window, for example, the
// target document's editor takes it.
bool EditorNotifications::takesCitation(const QString &target) const
{
    const bool focused = isFocused();
    const std::optional<QUuid> targetId = parsedId(target);
    if (!targetId || targetId != m_editor.coordinator().currentDocID)
        return focused;
    const QWidget *window = m_editor.textView()->window();
    const bool active = window && window->isActiveWindow();
    if (!active || focused)
        return focused;
    // Another editor of this window has the focus: it takes the citation.
    return !qobject_cast<const CitationTextView *>(window->focusWidget());
}

void EditorNotifications::insertCitation(const QVariant &object)
{
    QString keys;
    QString target;
    // Two payloads are accepted: the keys alone as a string, or a map with "key" and an optional
    // "docID".
    if (object.typeId() == QMetaType::QString) {
        keys = object.toString();
    } else if (object.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = object.toMap();
        if (!map.contains(QStringLiteral("key")))
            return;
        keys = map.value(QStringLiteral("key")).toString();
        target = map.value(QStringLiteral("docID")).toString();
    } else {
        return;
    }
    if (keys.trimmed().isEmpty() || !isMine())
        return;
    if (!takesCitation(target)) {
        const QWidget *window = m_editor.textView()->window();
        const QWidget *responder = window ? window->focusWidget() : nullptr;
        // Declining is ordinary when several editors hear the same notice; the log records what
        // the decision rested on.
        qCDebug(notificationLog, "Citation NOT inserted here: editorDoc=%s targetDoc=%s responder=%s windowActive=%d",
                qPrintable(idText(m_editor.coordinator().currentDocID)),
                qPrintable(target.isEmpty() ? QStringLiteral("nil") : target),
                responder ? responder->metaObject()->className() : "nil", window && window->isActiveWindow());
        return;
    }
    m_commands.insertCitation(keys);
}

// Three kinds of target are tried in order: a comment location, a change location, then a word
// with its context. The first two beep when nothing is found and never call setFocus(); the word
// search fails silently and moves the keyboard into the editor on success.
void EditorNotifications::revealInEditor(const QVariant &object)
{
    if (object.typeId() != QMetaType::QVariantMap || !m_editor.textView()->window() || !isMine())
        return;
    const QVariantMap map = object.toMap();
    if (map.contains(QStringLiteral("doc")) && map.value(QStringLiteral("doc")).toString() != currentDocText())
        return;
    const QString word = map.value(QStringLiteral("word")).toString();
    const QString context = map.value(QStringLiteral("context")).toString();
    // The preview may send one click twice: a repeat within 2 s is ignored.
    const QString commentLocation = map.value(QStringLiteral("commentLocation")).toString();
    const QString changeLocation = map.value(QStringLiteral("changeLocation")).toString();
    const QString key = map.value(QStringLiteral("doc")).toString() + u'|' + word + u'|' + context + u'|'
                        + commentLocation + u'|' + changeLocation;
    if (key == m_lastRevealKey && m_lastReveal.isValid() && m_lastReveal.elapsed() < 2000)
        return;
    // Recorded before the lookup, so a repeated miss does not beep twice. An ignored repeat does
    // not restart the clock: of clicks at 0, 1.5 and 2.5 s, the second is dropped and the third
    // acts.
    m_lastRevealKey = key;
    m_lastReveal.start();
    CitationTextView &view = *m_editor.textView();
    if (const auto location = decimal(commentLocation)) {
        // A comment picked in a review pane: its passage, else its place.
        const auto comment = m_editor.tracked().commentAtPublished(*location);
        if (!comment) {
            QApplication::beep();
            return;
        }
        // Without a passage to select, the caret goes to the start of the comment itself.
        view.setSelectedRange(comment->passageRange.isAbsent() || comment->passageRange.length == 0
                                  ? TextRange(comment->commentRange.location, 0)
                                  : comment->passageRange);
        view.ensureCursorVisible();
        return;
    }
    if (const auto location = decimal(changeLocation)) {
        // A tracked change the review walk made current: that change itself,
        // selected whole, wherever the same words occur before it.
        const std::optional<TextRange> change = m_editor.tracked().changeAtPublished(*location);
        if (!change) {
            QApplication::beep();
            return;
        }
        view.setSelectedRange(*change);
        view.ensureCursorVisible();
        PassageReveal::centerCaretLine(view);
        return;
    }
    const auto found = PassageReveal::target(view.editorText(), word, context);
    if (!found)
        return;
    view.setSelectedRange(TextRange(found->location, 0));
    view.ensureCursorVisible();
    view.setFocus();
    PassageReveal::centerCaretLine(view);
}

void EditorNotifications::resolveChange(const QVariantMap &userInfo)
{
    // The empty test comes first because a notice without "doc" reads as empty text and would
    // otherwise match an editor that has no document.
    if (currentDocText().isEmpty() || userInfo.value(QStringLiteral("doc")).toString() != currentDocText()
        || !isMine())
        return;
    bool ok = false;
    const qint64 location = userInfo.value(QStringLiteral("location")).toLongLong(&ok);
    // A missing or unreadable location converts to 0, which is a real position, so only the flag
    // can tell them apart.
    if (!ok)
        return;
    m_editor.tracked().resolveChangeAtPublished(location, userInfo.value(QStringLiteral("accept")).toBool());
}

void EditorNotifications::resolveAll(const QVariantMap &userInfo, bool byAuthor)
{
    if (currentDocText().isEmpty() || userInfo.value(QStringLiteral("doc")).toString() != currentDocText()
        || !isMine())
        return;
    // Unset means no author was named, which is also the case for a by-author notice lacking the
    // entry. An entry that is present but empty is passed on as an empty name, not as unset.
    std::optional<QString> author;
    if (byAuthor && userInfo.contains(QStringLiteral("author")))
        author = userInfo.value(QStringLiteral("author")).toString();
    m_editor.tracked().resolveAll(author, userInfo.value(QStringLiteral("accept")).toBool());
}

void EditorNotifications::focusEditor(const QVariant &object)
{
    if (object.typeId() != QMetaType::QString || !m_editor.textView()->window() || !isMine())
        return;
    const QString current = currentDocText();
    // The ids are compared as text, so the notice must carry the upper-case form without braces.
    if (!current.isEmpty() && object.toString() == current)
        m_editor.textView()->setFocus(Qt::OtherFocusReason);
}

void EditorNotifications::placeCaret(const QVariant &object)
{
    if (object.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap map = object.toMap();
    const QVariant doc = map.value(QStringLiteral("doc"));
    if (doc.typeId() != QMetaType::QString)
        return;
    const std::optional<QUuid> target = parsedId(doc.toString());
    // Parsed ids are compared here, so letter case does not matter. Testing target first keeps two
    // absent ids from counting as equal.
    if (!target || target != m_editor.coordinator().currentDocID || !isMine())
        return;
    // Offset 0 is valid, so absence is told by the optional and not by the value.
    const std::optional<qint64> offset = wholeNumber(map.value(QStringLiteral("offset")));
    if (!offset)
        return;
    // The offset counts the document's text (review markup and CR LF line
    // ends included); one that falls outside it is refused, not guessed at.
    const std::optional<qint64> position = m_editor.tracked().bufferPositionOfPublished(*offset);
    if (!position)
        return;
    CitationTextView &view = *m_editor.textView();
    view.setSelectedRange(TextRange(*position, 0));
    view.ensureCursorVisible();
    view.setFocus(Qt::OtherFocusReason);
}

void EditorNotifications::insertTemplate(const QVariant &object)
{
    // The template goes where this window's keyboard is, in the window
    // whose command asked, never into another window's document.
    if (object.typeId() != QMetaType::QString || !isMine() || !isFocused() || !m_commands.isEditable())
        return;
    CitationTextView &view = *m_editor.textView();
    const TextRange selection = view.selectedRange();
    const QString selected = view.editorText().mid(selection.location, selection.length);
    const TemplateExpansion::Insertion insertion = TemplateExpansion::prepareInsertion(object.toString(), selected);
    // Kept to detect a refusal by comparing the text afterwards. An empty expansion changes
    // nothing when there is no selection, so it is not treated as refused.
    const QString before = view.editorText();
    m_editor.tracked().insertText(insertion.text);
    if (view.editorText() == before && !insertion.text.isEmpty())
        return; // refused (hidden markup, a read-only stretch)
    // The insertion ends at the caret (a tracked replacement keeps the old
    // text struck out before it): its start is found from there.
    const qint64 end = view.selectedRange().location;
    // If the caret ends at 120 after a 20-character insertion, the start is 100, and a caretOffset
    // of 5 puts the caret at 105. Without an offset it stays at the end.
    const qint64 start = std::max<qint64>(0, end - insertion.text.size());
    const qint64 caret = insertion.caretOffset ? start + *insertion.caretOffset : end;
    view.setSelectedRange(TextRange(std::clamp<qint64>(caret, 0, view.editorText().size()), 0));
    view.ensureCursorVisible();
}

void EditorNotifications::printEditor()
{
    // Only the editor the writer works in prints.
    if (!isMine() || !isFocused())
        return;
    const CitationTextView &view = *m_editor.textView();
    // What prints is the editor's published text, not the view's buffer, in the view's default
    // font.
    EditorPrinting::print(m_editor.publishedText(), view.document()->defaultFont(), view.window()->windowTitle(),
                          m_editor.window());
}

} // namespace velto
