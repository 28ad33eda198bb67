// A stored conversation is read only while it is of a size the window's
// thread reads at once.

#include "tests/QStringPrinting.h"

#include "app/model/assist/AIChatHistory.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(ChatHistoryLimit, AConversationOverTheLimitIsNotReadAndOneWithinItIs)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const ChatHistoryStore store(temp.filePath(u"AI Chats"_qs));
    const QString key = u"aiChat:/projects/Long.velto"_qs;
    const QList<AIChatMessage> messages = {AIChatMessage::make(AIChatMessage::Role::user, u"Everything"_qs),
                                           AIChatMessage::make(AIChatMessage::Role::assistant, QString(1000, u'a'))};
    ASSERT_TRUE(store.save(key, messages));
    EXPECT_EQ(store.load(key), messages);

    // The same conversation grown past the limit by spaces after it (still
    // valid JSON) is left unread.
    QFile file(store.filePath(key));
    ASSERT_TRUE(file.open(QIODevice::Append));
    const QByteArray spaces(1024 * 1024, ' ');
    while (file.size() <= ChatHistoryStore::fileLimit)
        ASSERT_EQ(file.write(spaces), spaces.size());
    file.close();
    EXPECT_FALSE(store.load(key).has_value());
}

} // namespace
