#pragma once

#include "app/model/project/ClosingCheck.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QTimer;

namespace velto {

// Asks before a window closes (or the program quits) when its last writes
// are still on their way to a disk that does not answer, or when some text
// could be neither saved nor kept: it waits with a progress while writes
// are under way (and goes by itself once they landed), and offers Save
// Again, Copy the Text, and Close (or Quit) Anyway. Window-modal: the
// writer asked to close. What it shows comes from ClosingPrompt.
class ClosingPromptDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { ready, closeAnyway, cancelled };

    struct Hooks {
        // Asked again while writes are under way, and after Save Again.
        std::function<ClosingCheck()> check;
        std::function<void()> saveAgain;
        // Puts the text on the clipboard (null: the application's).
        std::function<void(const QString &text)> copy;
    };

    // Shown at once when some text is unkept; while writes are merely under
    // way it waits unseen for `showAfterMs` (a disk that answers slowly
    // closes the window without a question) and then shows itself.
    ClosingPromptDialog(Hooks hooks, bool quitting, QWidget *parent = nullptr);
    static constexpr int showAfterMs = 2000;

    Outcome outcome() const { return m_outcome; }
    // What the dialog shows now (for tests).
    QString shownText() const;
    QStringList buttonLabels() const;
    bool press(ClosingPrompt::Button button);
    // Asks once more now (the timer does so every pollMs while waiting).
    void recheck();

    static constexpr int pollMs = 250;

    // Escape: as Cancel.
    void reject() override;

signals:
    void finishedWith(velto::ClosingPromptDialog::Outcome outcome);

private:
    void show(const ClosingCheck &check);
    void finishWith(Outcome outcome);
    void pressed(ClosingPrompt::Button button);

    Hooks m_hooks;
    bool m_quitting;
    ClosingCheck m_check;
    QLabel *m_text = nullptr;
    QLabel *m_copied = nullptr;
    QProgressBar *m_progress = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QTimer *m_poll = nullptr;
    QElapsedTimer m_since;
    Outcome m_outcome = Outcome::cancelled;
    bool m_finished = false;
};

} // namespace velto
