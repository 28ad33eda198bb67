#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace velto {

// Whether a window may close (or the program quit) without losing a word:
// its last writes may still be on their way to the disk, and some text may
// be neither saved nor kept anywhere (a disk that is full or read-only,
// with no room for a copy either). Plain value.
struct ClosingCheck {
    enum class State {
        ready,   // everything is saved, or kept where the writer finds it
        waiting, // writes are under way (a slow or stalled disk)
        unkept,  // some text could be neither saved nor kept: closing loses it
    };
    State state = State::ready;
    // The documents whose text would be lost, by title.
    QStringList titles;
    // Their text, for the writer to copy elsewhere.
    QStringList texts;
    // How long the oldest write under way has waited.
    std::optional<qint64> waitedMs;
};

// What the window asks the writer before it closes, from a check: the
// title, the sentence, the buttons in order and whether a progress shows.
struct ClosingPrompt {
    enum class Button { saveAgain, copyText, closeAnyway, cancel };
    QString title;
    QString text;
    QList<Button> buttons;
    bool showsProgress = false;

    // `quitting`: the program quits (else one window closes).
    static ClosingPrompt of(const ClosingCheck &check, bool quitting);
    static QString label(Button button, bool quitting);
    // What Copy the Text puts on the clipboard: each text under its title.
    static QString clipboardText(const ClosingCheck &check);
    // Said once the text is on the clipboard.
    static QString copiedText();
};

} // namespace velto
