#include "app/editor/format/EditorNotifications.h"

#include "VeltoCore/text/comments/InlineComments.h"
#include "app/editor/EditorCoordinator.h"
#include "app/editor/MarkdownEditor.h"
#include "app/editor/format/EditorCommands.h"
#include "app/editor/review/PassageReveal.h"
#include "app/editor/review/TrackedEditing.h"
#include "app/editor/view/CitationTextView.h"
#include "app/model/core/NotificationBus.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QUuid>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(notificationLog, "app.velto.writer.editor")

QString idText(const std::optional<QUuid> &id)
{
    return id ? id->toString(QUuid::WithoutBraces).toUpper() : QStringLiteral("nil");
}

std::optional<QUuid> parsedId(const QString &text)
{
    const QUuid id(text);
    return id.isNull() ? std::nullopt : std::optional(id);
}

// A decimal integer with an optional sign, nothing else.
std::optional<qint64> decimal(const QString &text)
{
    const qsizetype digits = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    if (text.size() <= digits)
        return std::nullopt;
    for (qsizetype i = digits; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

EditorNotifications::EditorNotifications(MarkdownEditor &editor, EditorCommands &commands)
    : QObject(&editor), m_editor(editor), m_commands(commands)
{
    // Typewriter scrolling: the caret's line stays in the middle while typing.
    editor.passes().add({QStringLiteral("typewriterScrolling"), EditorPassRegistry::Moment::afterTextChange,
                         [](MarkdownEditor &e) {
                             if (e.textView()->state().typewriterEnabled)
                                 PassageReveal::centerCaretLine(*e.textView());
                         }});
    NotificationBus &bus = NotificationBus::instance();
    connect(&bus, &NotificationBus::format, this, &EditorNotifications::format);
    connect(&bus, &NotificationBus::insertText, this, &EditorNotifications::insertText);
    connect(&bus, &NotificationBus::insertCitation, this, &EditorNotifications::insertCitation);
    connect(&bus, &NotificationBus::revealInEditor, this, &EditorNotifications::revealInEditor);
    connect(&bus, &NotificationBus::resolveChange, this, &EditorNotifications::resolveChange);
    connect(&bus, &NotificationBus::resolveAllChanges, this, [this](const QVariantMap &u) { resolveAll(u, false); });
    connect(&bus, &NotificationBus::resolveChangesByAuthor, this,
            [this](const QVariantMap &u) { resolveAll(u, true); });
}

QString EditorNotifications::currentDocText() const
{
    const std::optional<QUuid> &id = m_editor.coordinator().currentDocID;
    return id ? idText(id) : QString();
}

bool EditorNotifications::isFocused() const
{
    const CitationTextView *view = m_editor.textView();
    return view->window() && view->window()->focusWidget() == view;
}

void EditorNotifications::format(const QVariant &object)
{
    if (object.typeId() != QMetaType::QString || !isFocused())
        return;
    m_commands.applyFormat(object.toString());
}

void EditorNotifications::insertText(const QVariant &object)
{
    const QVariantMap map = object.toMap();
    const QString text = map.value(QStringLiteral("text")).toString();
    if (text.isEmpty())
        return;
    const std::optional<QUuid> target = parsedId(map.value(QStringLiteral("docID")).toString());
    const bool meant = target ? target == m_editor.coordinator().currentDocID : isFocused();
    if (meant && m_commands.isEditable())
        m_editor.tracked().insertText(text);
}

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
    if (keys.trimmed().isEmpty())
        return;
    if (!takesCitation(target)) {
        const QWidget *window = m_editor.textView()->window();
        const QWidget *responder = window ? window->focusWidget() : nullptr;
        qCDebug(notificationLog, "Citation NOT inserted here: editorDoc=%s targetDoc=%s responder=%s windowActive=%d",
                qPrintable(idText(m_editor.coordinator().currentDocID)),
                qPrintable(target.isEmpty() ? QStringLiteral("nil") : target),
                responder ? responder->metaObject()->className() : "nil", window && window->isActiveWindow());
        return;
    }
    m_commands.insertCitation(keys);
}

void EditorNotifications::revealInEditor(const QVariant &object)
{
    if (object.typeId() != QMetaType::QVariantMap || !m_editor.textView()->window())
        return;
    const QVariantMap map = object.toMap();
    if (map.contains(QStringLiteral("doc")) && map.value(QStringLiteral("doc")).toString() != currentDocText())
        return;
    const QString word = map.value(QStringLiteral("word")).toString();
    const QString context = map.value(QStringLiteral("context")).toString();
    // The preview may send one click twice: a repeat within 2 s is ignored.
    const QString commentLocation = map.value(QStringLiteral("commentLocation")).toString();
    const QString key =
        map.value(QStringLiteral("doc")).toString() + u'|' + word + u'|' + context + u'|' + commentLocation;
    if (key == m_lastRevealKey && m_lastReveal.isValid() && m_lastReveal.elapsed() < 2000)
        return;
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
        view.setSelectedRange(comment->passageRange.isAbsent() || comment->passageRange.length == 0
                                  ? TextRange(comment->commentRange.location, 0)
                                  : comment->passageRange);
        view.ensureCursorVisible();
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
    if (currentDocText().isEmpty() || userInfo.value(QStringLiteral("doc")).toString() != currentDocText())
        return;
    bool ok = false;
    const qint64 location = userInfo.value(QStringLiteral("location")).toLongLong(&ok);
    if (!ok)
        return;
    m_editor.tracked().resolveChangeAtPublished(location, userInfo.value(QStringLiteral("accept")).toBool());
}

void EditorNotifications::resolveAll(const QVariantMap &userInfo, bool byAuthor)
{
    if (currentDocText().isEmpty() || userInfo.value(QStringLiteral("doc")).toString() != currentDocText())
        return;
    std::optional<QString> author;
    if (byAuthor && userInfo.contains(QStringLiteral("author")))
        author = userInfo.value(QStringLiteral("author")).toString();
    m_editor.tracked().resolveAll(author, userInfo.value(QStringLiteral("accept")).toBool());
}

} // namespace velto
