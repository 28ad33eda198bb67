/*
 * Turns the outcome of a closing check into what the writer reads: a prompt's title, text and
 * buttons, the button labels and the clipboard text. The check's state alone selects the kind of
 * prompt, and a ready check gives an empty one without buttons. Titles and texts in a check are
 * matched by position. The prompt and its labels each take the quitting flag, so both calls need
 * the same value for their wording to agree.
 */
#include "app/model/project/ClosingCheck.h"

#include "VeltoCore/foundation/Unicode.h"

#include <QCoreApplication>

namespace velto {

namespace {

// Joins the quoted titles into one phrase: A, B and C become "A, B and C", two become "A and B".
// An empty title is shown as "Untitled".
QString names(const QStringList &titles)
{
    QStringList quoted;
    for (const QString &title : titles)
        quoted << Unicode::quotedName(title.isEmpty() ? QCoreApplication::translate("ClosingPrompt", "Untitled") : title);
    // A single name needs no joining, and value(0) turns an empty list into an empty string; past
    // this point takeLast has at least two entries to work on.
    if (quoted.size() <= 1)
        return quoted.value(0);
    const QString last = quoted.takeLast();
    // Both values go into one arg call, which fills the places in a single pass, so a title that
    // itself contains "%2" is left as written.
    return QCoreApplication::translate("ClosingPrompt", "%1 and %2").arg(quoted.join(QStringLiteral(", ")), last);
}

} // namespace

ClosingPrompt ClosingPrompt::of(const ClosingCheck &check, bool quitting)
{
    ClosingPrompt prompt;
    switch (check.state) {
    case ClosingCheck::State::ready:
        return prompt;
    case ClosingCheck::State::waiting: {
        // Whole seconds, rounded down: 2900 ms shows as 2, and an unset wait as 0.
        const qint64 seconds = check.waitedMs.value_or(0) / 1000;
        prompt.title = QCoreApplication::translate("ClosingPrompt", "Waiting for the Disk");
        prompt.text = QCoreApplication::translate("ClosingPrompt",
                                                  "The last changes are still on their way to the disk, which has "
                                                  "not answered for %1 s. The window closes as soon as they are "
                                                  "saved.")
                          .arg(seconds);
        // Save Again is not offered here, as the writes are still under way; the unkept case below
        // puts it first.
        prompt.buttons = {Button::copyText, Button::closeAnyway, Button::cancel};
        prompt.showsProgress = true;
        return prompt;
    }
    case ClosingCheck::State::unkept:
        prompt.title = QCoreApplication::translate("ClosingPrompt", "Text Not Saved");
        // The singular sentence is used for exactly one title. The names are filled in before the
        // advice is appended, and only that advice depends on quitting.
        prompt.text = (check.titles.size() == 1
                           ? QCoreApplication::translate("ClosingPrompt",
                                                         "%1 could not be saved, and no copy of it could be kept "
                                                         "anywhere: its unsaved text is only in this window.")
                           : QCoreApplication::translate("ClosingPrompt",
                                                         "%1 could not be saved, and no copy of them could be kept "
                                                         "anywhere: their unsaved text is only in this window."))
                          .arg(names(check.titles))
                      + u' '
                      + (quitting ? QCoreApplication::translate("ClosingPrompt",
                                                                "Save again once there is room, or copy the text "
                                                                "somewhere safe before you quit.")
                                  : QCoreApplication::translate("ClosingPrompt",
                                                                "Save again once there is room, or copy the text "
                                                                "somewhere safe before you close the window."));
        prompt.buttons = {Button::saveAgain, Button::copyText, Button::closeAnyway, Button::cancel};
        return prompt;
    }
    // Every state returns inside the switch, so this is reached only by a value outside the
    // enumeration. With no default case, a compiler can warn when a new state is added and not
    // handled.
    return prompt;
}

QString ClosingPrompt::label(Button button, bool quitting)
{
    switch (button) {
    case Button::saveAgain:
        return QCoreApplication::translate("ClosingPrompt", "Save Again");
    case Button::copyText:
        return QCoreApplication::translate("ClosingPrompt", "Copy the Text");
    case Button::closeAnyway:
        // The one label that depends on quitting.
        return quitting ? QCoreApplication::translate("ClosingPrompt", "Quit Anyway")
                        : QCoreApplication::translate("ClosingPrompt", "Close Anyway");
    case Button::cancel:
        return QCoreApplication::translate("ClosingPrompt", "Cancel");
    }
    return {};
}

QString ClosingPrompt::clipboardText(const ClosingCheck &check)
{
    QStringList parts;
    for (qsizetype i = 0; i < check.texts.size(); ++i) {
        // A heading is added only when there are texts to tell apart: two give "# A", its text, "#
        // B", its text, with blank lines between, while a single one is copied exactly as it is.
        // The loop runs over the texts, and value(i) gives an empty title where the title list is
        // shorter.
        if (check.texts.size() > 1)
            parts << QStringLiteral("# ") + check.titles.value(i) + QStringLiteral("\n\n") + check.texts.at(i);
        else
            parts << check.texts.at(i);
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString ClosingPrompt::copiedText()
{
    return QCoreApplication::translate("ClosingPrompt",
                                       "The text is on the clipboard: paste it somewhere that can keep it, such as "
                                       "another disk or an e-mail, before you go on.");
}

} // namespace velto
