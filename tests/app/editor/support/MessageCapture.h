#pragma once

#include <QStringList>
#include <QtGlobal>

namespace velto::test {

// Collects what Qt's logging writes while it lives, instead of printing it.
class MessageCapture {
public:
    MessageCapture() : m_previous(qInstallMessageHandler(&MessageCapture::collect)) { current() = &m_messages; }
    ~MessageCapture() { stop(); }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // Gives logging back to the handler that was there before.
    void stop()
    {
        if (current() != &m_messages)
            return;
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    const QStringList &messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    static QStringList *&current()
    {
        static QStringList *messages = nullptr;
        return messages;
    }
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (QStringList *messages = current())
            messages->append(message);
    }

    QtMessageHandler m_previous;
    QStringList m_messages;
};

} // namespace velto::test
