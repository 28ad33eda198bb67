#pragma once

#include "app/model/assist/AIError.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// The send-only provider: the prompt goes to the Claude desktop
// application through its link ("claude://…/new?q=…"), and onto the
// clipboard. On Linux the link opens only when a program is registered
// for the "claude" scheme; without one the text stays on the clipboard and
// the writer is told so.
namespace velto::ClaudeHandoff {

// The most characters (grapheme clusters) handed over; a longer text is
// cut and marked.
constexpr qsizetype characterLimit = 13000;
QString truncationMarker();

// The text as handed over: whole, or its first 13,000 characters and the marker.
QString handedText(const QString &text);
// The link for a handed text; letters and digits of every script stay as
// they are, everything else is percent-encoded. None when no link can be made.
std::optional<QUrl> handoffURL(const QString &handedText);

// What the hand-off needs of the desktop; the running program's by default.
struct Desktop {
    // Whether a program handles links of this scheme (asked in the background).
    std::function<void(const QString &scheme, QObject *context, std::function<void(bool)> done)> hasHandler;
    std::function<bool(const QUrl &url)> open;
    std::function<void(const QString &text)> copyToClipboard;

    static Desktop system();
};

// Copies the handed text to the clipboard, then opens the link when a
// program handles it. `done` gets nothing on success, else the failure
// (the text is on the clipboard in every case but `handoffFailed`).
void send(const QString &text, const Desktop &desktop, QObject *context,
          std::function<void(std::optional<AIError>)> done);

} // namespace velto::ClaudeHandoff
