#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <functional>

namespace velto {

// A passage handed to the writing assistant to be rewritten, posted as the
// object of "veltoRewriteRequested". The assistant shows its rewrite and
// calls one callback: replace the passage, write the rewrite as tracked
// suggestions, or cancel. Replace and suggest answer whether the passage
// was still there to take the rewrite: it is followed through the edits
// made meanwhile, and a passage that was edited itself, or whose editor
// went or shows another document, is refused rather than guessed at. The
// callbacks are safe to call after the editor has gone (they then do
// nothing and answer false).
struct RewriteSession {
    QUuid id;
    QString original;
    std::function<bool(const QString &rewritten)> onReplace;
    std::function<bool(const QString &rewritten)> onSuggest;
    std::function<void()> onCancel;
    // The editor that asked: the window holding it shows the rewrite.
    QPointer<QObject> requester;
};

} // namespace velto

Q_DECLARE_METATYPE(velto::RewriteSession)
