#pragma once

// Answering a modal dialog or a popup menu that the code under test opens
// with exec().
//
// A timer that fills the dialog races it: when the timer fires while the
// dialog is still being shown (before exec() runs its own event loop), the
// answer hides the dialog and exec() then waits for ever; when it fires
// before the dialog shows, there is nothing to answer and exec() waits as
// well. ModalAnswer keeps looking, and answers only the popup or modal
// window that is active *and* whose event loop runs: the thread's loop
// level is higher than when the answer was armed.

#include <QApplication>
#include <QWidget>
#include <QThread>
#include <QTimer>

#include <functional>

namespace velto::testing {

class ModalAnswer {
public:
    // `answer` gets the open popup (else the modal window) and returns
    // true once it has answered it (false leaves it to a later turn).
    explicit ModalAnswer(std::function<bool(QWidget *)> answer)
        : m_answer(std::move(answer)), m_armedLevel(QThread::currentThread()->loopLevel())
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(10);
    }

    bool answered() const { return m_answered; }

private:
    void poll()
    {
        if (m_answered || QThread::currentThread()->loopLevel() <= m_armedLevel)
            return;
        QWidget *shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (!shown || !shown->isVisible())
            return;
        if (m_answer(shown)) {
            m_answered = true;
            m_poll.stop();
        }
    }

    std::function<bool(QWidget *)> m_answer;
    int m_armedLevel;
    bool m_answered = false;
    QTimer m_poll;
};

} // namespace velto::testing
