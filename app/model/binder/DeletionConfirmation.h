#pragma once

#include <QString>
#include <QStringList>

namespace velto {

// A modal warning alert whose first button is destructive; only that
// button counts as yes. The window shows it; the model only words it.
struct ConfirmationAlert {
    QString message;
    QString informativeText;
    QString confirmButton;
    QString cancelButton = QStringLiteral("Cancel");
    friend bool operator==(const ConfirmationAlert &, const ConfirmationAlert &) = default;
};

// Asks the writer; the window implements it with a modal alert, tests with
// a fake that records the alerts and answers.
class ConfirmationPrompt {
public:
    virtual ~ConfirmationPrompt() = default;
    // True only when the writer chose the first (destructive) button.
    virtual bool confirm(const ConfirmationAlert &alert) = 0;
};

namespace DeletionConfirmation {

// The alert before items in the Trash are deleted for good (`emptying`:
// the Trash row's Empty Trash): one title named in the message, several
// counted, the first three listed and the rest counted in the text.
ConfirmationAlert permanentDeletion(const QStringList &titles, bool emptying);

// No titles: nothing to ask, the answer is yes; otherwise the prompt's
// answer, and no without a prompt.
bool confirmPermanentDeletion(ConfirmationPrompt *prompt, const QStringList &titles, bool emptying);

} // namespace DeletionConfirmation
} // namespace velto
