#pragma once

#include <QElapsedTimer>
#include <QObject>

class QDialog;

namespace velto {

// An alert that appears while the writer types would be answered by the
// next Return or space before anyone read it. For a short while after it
// shows, the keys that answer an alert do nothing; every other key, and
// every key after that, reaches it as usual. A sheet that opens with the
// keyboard in a text field (a palette's filter, a comment) takes what is
// typed there at once: a space is a space, and a Return or Escape after
// the writer typed in the field is theirs.
class AlertKeyGuard final : public QObject {
    Q_OBJECT
public:
    // How long an alert ignores its answering keys once it is on screen.
    static constexpr int guardMs = 600;

    // Return, Enter, space and Escape: the keys that press an alert's buttons.
    static bool answersAlert(int key);
    // Whether a key pressed `sinceShownMs` after the alert appeared is ignored.
    static bool ignores(int key, qint64 sinceShownMs);
    // The same for a key that goes to a text field of the dialog, after
    // the writer typed in one since it showed (`typedInField`) or not.
    static bool ignoresInField(int key, qint64 sinceShownMs, bool typedInField);

    // Guards `dialog` from each time it shows, for as long as it lives.
    static void install(QDialog &dialog);

    // Shows `dialog` window-modal over its window and gives it the keyboard,
    // guarded: an alert or sheet always takes the keys while it is shown,
    // so none reaches the text behind it.
    static void present(QDialog &dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AlertKeyGuard(QDialog &dialog);

    QElapsedTimer m_shown;
    bool m_typedInField = false;
};

} // namespace velto
