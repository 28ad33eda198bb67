#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <functional>

namespace velto {

// A passage handed to the writing assistant to be rewritten, posted as the
// object of "veltoRewriteRequested". The assistant shows its rewrite and
// calls one callback: replace the passage, write the rewrite as tracked
// suggestions, or cancel. The callbacks are safe to call after the editor
// has gone (they then do nothing).
struct RewriteSession {
    QUuid id;
    QString original;
    std::function<void(const QString &rewritten)> onReplace;
    std::function<void(const QString &rewritten)> onSuggest;
    std::function<void()> onCancel;
};

} // namespace velto

Q_DECLARE_METATYPE(velto::RewriteSession)
