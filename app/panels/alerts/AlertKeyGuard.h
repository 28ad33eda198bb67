#pragma once

#include <QElapsedTimer>
#include <QObject>

class QDialog;

namespace velto {

// An alert that appears while the writer types would be answered by the
// next Return or space before anyone read it. For a short while after it
// shows, the keys that answer an alert do nothing; every other key, and
// every key after that, reaches it as usual.
class AlertKeyGuard final : public QObject {
    Q_OBJECT
public:
    // How long an alert ignores its answering keys once it is on screen.
    static constexpr int guardMs = 600;

    // Return, Enter, space and Escape: the keys that press an alert's buttons.
    static bool answersAlert(int key);
    // Whether a key pressed `sinceShownMs` after the alert appeared is ignored.
    static bool ignores(int key, qint64 sinceShownMs);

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
};

} // namespace velto
