#include "VeltoCore/live/YDocSession.h"
#include "VeltoCore/live/crdt/Doc.h"
#include "VeltoCore/live/crdt/UpdateFormat.h"
#include "support/FakeTransport.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

using namespace velto;
using livetest::FakeLine;
using livetest::FakeTransport;
using livetest::settle;
using livetest::waitFor;

namespace {

YWireMessage messageOf(const WebSocketFrame &frame)
{
    auto decoded = YWireMessage::decode(frame.data);
    EXPECT_TRUE(std::holds_alternative<YWireMessage>(decoded));
    return std::holds_alternative<YWireMessage>(decoded) ? std::get<YWireMessage>(decoded) : YWireMessage{};
}

struct PlainSession {
    std::shared_ptr<FakeLine> line = std::make_shared<FakeLine>();
    std::vector<QString> texts;
    std::vector<std::pair<std::uint64_t, crdt::TextEdits>> reports;
    std::vector<bool> fromOwnText; // of each report
    std::vector<QList<AwarenessEntry>> awareness;
    int closes = 0;
    std::unique_ptr<YDocSession> session;

    explicit PlainSession(const QString &color = u"#8D8D8D"_qs)
    {
        session = std::make_unique<YDocSession>(
            u"Draft/a.md"_qs, std::make_unique<FakeTransport>(line), u"Ann"_qs, color,
            [this](const QString &text) {
                texts.push_back(text);
                reports.emplace_back(session->reportNumber(), session->reportedEdits());
                fromOwnText.push_back(session->reportedFromOwnText());
            },
            [this](const QList<AwarenessEntry> &entries) { awareness.push_back(entries); });
        session->setOnClosed([this] { ++closes; });
    }
    Status start()
    {
        std::optional<Status> status;
        session->start([&](Status s) { status = s; });
        EXPECT_TRUE(waitFor([&] { return status.has_value(); }));
        return status.value_or(Failure{u"no answer"_qs});
    }
    std::vector<YWireMessage> sent() const
    {
        std::vector<YWireMessage> out;
        for (const WebSocketFrame &frame : line->sent)
            out.push_back(messageOf(frame));
        return out;
    }
    void pushMessage(const YWireMessage &message)
    {
        line->push(WebSocketFrame::makeData(message.encode()));
        settle();
    }
};

// A session that put in `text`, in a room with one other writer whose
// document took it in: the other's edits reach the session as updates.
struct SessionBesideAnother {
    PlainSession plain;
    crdt::Doc other;

    explicit SessionBesideAnother(std::uint64_t otherID) : other(otherID) {}
    bool join(const QString &text)
    {
        if (!plain.start().ok())
            return false;
        plain.session->applyLocalEdit(QString(), text);
        settle();
        plain.pushMessage(YWireMessage::syncStep1(QByteArray()));
        if (!other.applyUpdate(messageOf(plain.line->sent.back()).payload).ok())
            return false;
        plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate(QByteArray())));
        return plain.session->currentText() == text;
    }
    // The other's edit, made in its document and held back from the
    // session: the update that carries it.
    QByteArray held(const std::function<void()> &edit)
    {
        const QByteArray before = other.stateVector();
        other.transact(edit);
        return *other.encodeStateAsUpdate(before);
    }
    void push(const std::function<void()> &edit) { plain.pushMessage(YWireMessage::update(held(edit))); }
    // The session's updates sent from `from` to `to`, heard by the other.
    bool deliver(std::size_t from, std::size_t to)
    {
        for (std::size_t i = from; i < to; ++i) {
            const YWireMessage message = messageOf(plain.line->sent.at(i));
            if (message.kind == YWireMessage::Kind::update && !other.applyUpdate(message.payload).ok())
                return false;
        }
        return true;
    }
    // What a third copy reads from all the session sent and the other's
    // document.
    QString peerText()
    {
        crdt::Doc peer(7);
        for (const WebSocketFrame &frame : plain.line->sent) {
            const YWireMessage message = messageOf(frame);
            if (message.kind == YWireMessage::Kind::update || message.kind == YWireMessage::Kind::syncStep2)
                peer.applyUpdate(message.payload);
        }
        peer.applyUpdate(*other.encodeStateAsUpdate(QByteArray()));
        return peer.text().toString();
    }
    // The session's updates from `from` on heard by the other: every copy,
    // the other's and a third, reads `joined`.
    void expectEveryCopyReads(std::size_t from, const QString &joined)
    {
        ASSERT_TRUE(deliver(from, plain.line->sent.size()));
        EXPECT_EQ(peerText(), joined);
        EXPECT_EQ(other.text().toString(), joined);
    }
};

// Two sessions of this program in one room: what each sends reaches the
// other only when the test hands it on, one update at a time as sent, or
// all that waits at once in one update (as a room's state does). The one
// who joins second takes the higher id.
struct TwoSessions {
    PlainSession first;
    PlainSession second;
    // What each was handed: the room's state when it joined and the other's
    // updates since; and how many of each one's frames were handed on.
    std::vector<QByteArray> firstHeard, secondHeard;
    std::size_t firstHandedOn = 0, secondHandedOn = 0;

    bool join(const QString &text)
    {
        if (!first.start().ok())
            return false;
        first.session->applyLocalEdit(QString(), text);
        settle();
        firstHeard.push_back(*crdt::Doc().encodeStateAsUpdate(QByteArray()));
        first.pushMessage(YWireMessage::syncStep2(firstHeard.back()));
        firstHandedOn = first.line->sent.size();
        if (!second.start().ok())
            return false;
        secondHeard.push_back(*copyOf(first, firstHeard, first.line->sent.size())->encodeStateAsUpdate(QByteArray()));
        second.pushMessage(YWireMessage::syncStep2(secondHeard.back()));
        secondHandedOn = second.line->sent.size();
        return first.session->currentText() == text && second.session->currentText() == text;
    }
    // What `from` sent since it was last handed on reaches the other.
    void handOn(PlainSession &from, bool atOnce)
    {
        const bool fromFirst = &from == &first;
        PlainSession &to = fromFirst ? second : first;
        std::vector<QByteArray> &heard = fromFirst ? secondHeard : firstHeard;
        std::size_t &handedOn = fromFirst ? firstHandedOn : secondHandedOn;
        const std::size_t sent = from.line->sent.size();
        if (atOnce) {
            // The other's copy as it stands, and with what waits.
            const std::unique_ptr<crdt::Doc> known = copyOf(to, heard, to.line->sent.size());
            const QByteArray vector = known->stateVector();
            for (std::size_t i = handedOn; i < sent; ++i)
                if (const YWireMessage message = messageOf(from.line->sent.at(i));
                    message.kind == YWireMessage::Kind::update)
                    known->applyUpdate(message.payload);
            heard.push_back(*known->encodeStateAsUpdate(vector));
            to.pushMessage(YWireMessage::update(heard.back()));
        } else {
            for (std::size_t i = handedOn; i < sent; ++i)
                if (const YWireMessage message = messageOf(from.line->sent.at(i));
                    message.kind == YWireMessage::Kind::update) {
                    heard.push_back(message.payload);
                    to.pushMessage(message);
                }
        }
        handedOn = sent;
    }
    bool waiting() const
    {
        const auto updatesAfter = [](const PlainSession &from, std::size_t handedOn) {
            for (std::size_t i = handedOn; i < from.line->sent.size(); ++i)
                if (messageOf(from.line->sent.at(i)).kind == YWireMessage::Kind::update)
                    return true;
            return false;
        };
        return updatesAfter(first, firstHandedOn) || updatesAfter(second, secondHandedOn);
    }
    // Everything either sends reaches the other, until neither sends more.
    void handOnAll()
    {
        for (int round = 0; round < 10 && waiting(); ++round) {
            handOn(first, false);
            handOn(second, false);
        }
    }

private:
    // A copy of what `session` holds: what it heard and the first `sent`
    // of its own frames.
    static std::unique_ptr<crdt::Doc> copyOf(const PlainSession &session, const std::vector<QByteArray> &heard,
                                             std::size_t sent)
    {
        auto copy = std::make_unique<crdt::Doc>(7);
        for (const QByteArray &update : heard)
            copy->applyUpdate(update);
        for (std::size_t i = 0; i < sent; ++i)
            if (const YWireMessage message = messageOf(session.line->sent.at(i));
                message.kind == YWireMessage::Kind::update || message.kind == YWireMessage::Kind::syncStep2)
                copy->applyUpdate(message.payload);
        return copy;
    }
};

} // namespace

TEST(LocalTextEdit, OneEditOfWholeCodePoints)
{
    struct Case {
        QString current, wanted;
        std::uint64_t position, removed;
        QString inserted;
    };
    const Case cases[] = {
        {u"abc"_qs, u"abXc"_qs, 2, 0, u"X"_qs},
        {u"abc"_qs, u"ac"_qs, 1, 1, QString()},
        {u"aaa"_qs, u"aa"_qs, 2, 1, QString()},
        {QString(), u"x"_qs, 0, 0, u"x"_qs},
        {u"abc"_qs, u"aXc"_qs, 1, 1, u"X"_qs},
        // Only the low half differs: the whole emoji is replaced.
        {QStringLiteral("😀"), QStringLiteral("😃"), 0, 2, QStringLiteral("😃")},
        {QStringLiteral("a😀b"), QStringLiteral("a😃b"), 1, 2, QStringLiteral("😃")},
        // The suffix would start inside a pair: it shrinks.
        {QStringLiteral("\U0001F600\U0001F600"), QStringLiteral("\U0001F600\U0001F601\U0001F600"), 2, 0,
         QStringLiteral("\U0001F601")},
    };
    for (const Case &c : cases) {
        const auto edit = LocalTextEdit::between(c.current, c.wanted);
        ASSERT_TRUE(edit) << qPrintable(c.wanted);
        EXPECT_EQ(edit->position, c.position) << qPrintable(c.wanted);
        EXPECT_EQ(edit->removed, c.removed) << qPrintable(c.wanted);
        EXPECT_EQ(edit->inserted, c.inserted) << qPrintable(c.wanted);
        QString applied = c.current;
        applied.replace(qsizetype(edit->position), qsizetype(edit->removed), edit->inserted);
        EXPECT_EQ(applied, c.wanted);
    }
    EXPECT_FALSE(LocalTextEdit::between(u"same"_qs, u"same"_qs));
    // Canonically equivalent is not equal: the code units differ.
    EXPECT_TRUE(LocalTextEdit::between(QStringLiteral("é"), QStringLiteral("e\u0301")));
}

TEST(YDocSession, StartsWithSyncStepOneAndPresence)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    const auto sent = plain.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(plain.line->sent[0].data.toHex(), "00000100"); // sync step 1 of an empty document
    ASSERT_EQ(sent[1].kind, YWireMessage::Kind::awareness);
    ASSERT_EQ(sent[1].entries.size(), 1);
    EXPECT_EQ(sent[1].entries[0].clock, 1u);
    EXPECT_EQ(sent[1].entries[0].clientID, plain.session->awarenessClientID());
    EXPECT_EQ(sent[1].entries[0].stateJSON,
              u"{\"user\":{\"name\":\"Ann\",\"color\":\"#8D8D8D\",\"colorLight\":\"#8D8D8D55\"}}");
    EXPECT_GE(plain.session->awarenessClientID(), 1u);
    EXPECT_LE(plain.session->awarenessClientID(), 4294967294u);
    EXPECT_EQ(plain.line->receives, 1);

    PlainSession refused;
    refused.line->failSends = true;
    EXPECT_FALSE(refused.start().ok());
    settle();
    EXPECT_EQ(refused.line->receives, 0); // nothing listens
}

TEST(YDocSession, LocalChangesSendTheWholeStateFirstThenOnlyWhatIsNew)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    plain.session->applyLocalText(u"abc"_qs);
    plain.session->applyLocalText(u"abc"_qs); // unchanged: nothing
    plain.session->applyLocalText(u"abXc"_qs);
    settle();
    const auto sent = plain.sent();
    ASSERT_EQ(sent.size(), 4u);
    ASSERT_EQ(sent[2].kind, YWireMessage::Kind::update);
    ASSERT_EQ(sent[3].kind, YWireMessage::Kind::update);
    crdt::Doc first(50);
    ASSERT_TRUE(first.applyUpdate(sent[2].payload).ok());
    EXPECT_EQ(first.text().toString(), u"abc");
    crdt::Doc alone(51);
    ASSERT_TRUE(alone.applyUpdate(sent[3].payload).ok());
    EXPECT_TRUE(alone.hasPending()); // the second needs the first
    ASSERT_TRUE(first.applyUpdate(sent[3].payload).ok());
    EXPECT_EQ(first.text().toString(), u"abXc");
    EXPECT_EQ(first.text().delta().front().attributes, (crdt::Attributes{{u"author"_qs, QJsonValue(u"Ann"_qs)}}));
    EXPECT_TRUE(plain.texts.empty()); // local edits are not reported back
}

// Keys handed over while the session holds its local changes go out as
// one update once it sends them, so no copy hears the first alone; with
// the other writer heard meanwhile, each goes as it was made. Either way a
// copy that held the text before takes in every key, and the letters the
// first key was typed over are gone from it.
TEST(YDocSession, LocalChangesHeldGoOutAsOneUpdateWhenNothingWasHeardMeanwhile)
{
    const struct {
        const char *name;
        bool heardMeanwhile;
        std::uint64_t typedOver; // letters the first key replaces
        std::size_t updates;
        QString text;
    } cases[] = {
        {"nothing heard", false, 0, 1, u"baQRSse"_qs},
        {"the other heard", true, 0, 3, u"XbaQRSse"_qs},
        {"typed over, nothing heard", false, 1, 1, u"baQRSe"_qs},
        {"typed over, the other heard", true, 1, 3, u"XbaQRSe"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SessionBesideAnother room(70);
        ASSERT_TRUE(room.join(u"base"_qs));
        const std::size_t before = room.plain.line->sent.size();
        room.plain.session->holdLocalChanges();
        const QString first = u"baQ"_qs + u"se"_qs.mid(qsizetype(c.typedOver));
        room.plain.session->applyLocalEdit(u"base"_qs, first, LocalTextEdit{2, c.typedOver, u"Q"_qs});
        if (c.heardMeanwhile) {
            settle();
            room.push([&] { room.other.text().insert(0, u"X"_qs); });
        }
        const QString known = c.heardMeanwhile ? u"X"_qs + first : first;
        room.plain.session->applyLocalEdit(known, QString(known).insert(known.indexOf(u'Q') + 1, u'R'),
                                           LocalTextEdit{std::uint64_t(known.indexOf(u'Q') + 1), 0, u"R"_qs});
        const QString withR = QString(known).insert(known.indexOf(u'Q') + 1, u'R');
        room.plain.session->applyLocalEdit(withR, QString(withR).insert(withR.indexOf(u'R') + 1, u'S'),
                                           LocalTextEdit{std::uint64_t(withR.indexOf(u'R') + 1), 0, u"S"_qs});
        settle();
        std::size_t updates = 0;
        for (std::size_t i = before; i < room.plain.line->sent.size(); ++i)
            updates += messageOf(room.plain.line->sent.at(i)).kind == YWireMessage::Kind::update;
        EXPECT_EQ(updates, 0u) << "sent before the session was told to";
        room.plain.session->sendHeldLocalChanges();
        settle();
        updates = 0;
        for (std::size_t i = before; i < room.plain.line->sent.size(); ++i) {
            const YWireMessage message = messageOf(room.plain.line->sent.at(i));
            if (message.kind != YWireMessage::Kind::update)
                continue;
            ++updates;
            ASSERT_TRUE(room.other.applyUpdate(message.payload).ok());
        }
        EXPECT_EQ(updates, c.updates);
        EXPECT_FALSE(room.other.hasPending());
        EXPECT_EQ(room.other.text().toString(), c.text);
        EXPECT_EQ(room.plain.session->currentText(), c.text);
    }
}

TEST(YDocSession, AnswersAndAppliesWhatTheServerSends)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    plain.session->applyLocalText(u"mine"_qs);
    settle();
    const std::size_t before = plain.line->sent.size();

    // A sync step 1 with an empty vector is answered with the whole state.
    plain.pushMessage(YWireMessage::syncStep1(QByteArray()));
    ASSERT_EQ(plain.line->sent.size(), before + 1);
    const YWireMessage answer = messageOf(plain.line->sent.back());
    ASSERT_EQ(answer.kind, YWireMessage::Kind::syncStep2);
    crdt::Doc check(60);
    ASSERT_TRUE(check.applyUpdate(answer.payload).ok());
    EXPECT_EQ(check.text().toString(), u"mine");

    // A remote update is applied, and the whole text reported once the
    // server's sync step 2 has come.
    crdt::Doc other(61);
    ASSERT_TRUE(other.applyUpdate(answer.payload).ok());
    other.text().insert(4, u"!", crdt::Attributes{{u"author"_qs, QJsonValue(u"Bo"_qs)}});
    plain.pushMessage(YWireMessage::update(*other.encodeStateAsUpdate(check.stateVector())));
    EXPECT_TRUE(plain.texts.empty());
    plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate(QByteArray())));
    ASSERT_EQ(plain.texts.size(), 1u);
    EXPECT_EQ(plain.texts.back(), u"mine!");
    // An update that cannot be applied still reports the unchanged text.
    plain.pushMessage(YWireMessage::syncStep2(QByteArray::fromHex("0105")));
    ASSERT_EQ(plain.texts.size(), 2u);
    EXPECT_EQ(plain.texts.back(), u"mine!");

    // Awareness without this client's own entry; query awareness and text
    // frames get no answer.
    const std::uint64_t own = plain.session->awarenessClientID();
    plain.pushMessage(YWireMessage::awareness({{own, 9, u"{}"_qs}}));
    ASSERT_EQ(plain.awareness.size(), 1u);
    EXPECT_TRUE(plain.awareness.back().isEmpty());
    plain.pushMessage(YWireMessage::awareness({{own, 10, u"{}"_qs}, {own + 1, 2, u"null"_qs}}));
    ASSERT_EQ(plain.awareness.back().size(), 1);
    EXPECT_TRUE(plain.awareness.back().front().isRemoval());
    const std::size_t sentBefore = plain.line->sent.size();
    plain.pushMessage(YWireMessage::queryAwareness());
    plain.line->push(WebSocketFrame::makeText(u"hello"_qs));
    plain.line->push(WebSocketFrame::makeData(QByteArray::fromHex("02")));
    settle();
    EXPECT_EQ(plain.line->sent.size(), sentBefore);
    EXPECT_EQ(plain.texts.size(), 2u);
}

TEST(YDocSession, CursorsHeartbeatsStopAndClose)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    plain.session->publishCursor(1, 1, u"Ann"_qs, u"#8D8D8D"_qs);
    plain.session->publishCursor(2, 5, u"Ann"_qs, u"#8D8D8D"_qs);
    plain.session->publishCursor(-1, 3, u"Ann"_qs, u"#8D8D8D"_qs);
    settle();
    auto sent = plain.sent();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[2].entries[0].clock, 2u);
    EXPECT_EQ(sent[3].entries[0].clock, 3u);
    EXPECT_EQ(sent[4].entries[0].clock, 4u);
    EXPECT_TRUE(sent[4].entries[0].stateJSON.endsWith(u",\"offsetCursor\":{\"anchor\":-1,\"head\":3}}"));

    // The heartbeat repeats the presence of the start, without a cursor.
    plain.session->setHeartbeatInterval(20);
    ASSERT_TRUE(waitFor([&] { return plain.line->sent.size() >= 6; }));
    sent = plain.sent();
    EXPECT_EQ(sent[5].entries[0].clock, 5u);
    EXPECT_EQ(sent[5].entries[0].stateJSON, sent[1].entries[0].stateJSON);
    plain.session->setHeartbeatInterval(YDocSession::heartbeatMs);

    bool stopped = false;
    plain.session->stop([&] { stopped = true; });
    ASSERT_TRUE(waitFor([&] { return stopped; }));
    sent = plain.sent();
    EXPECT_TRUE(sent.back().entries[0].isRemoval());
    EXPECT_EQ(sent.back().entries[0].clock, sent[sent.size() - 2].entries[0].clock + 1);
    EXPECT_TRUE(plain.line->closedByClient);
    settle();
    EXPECT_EQ(plain.closes, 0); // stopping is not a close

    PlainSession dropped;
    ASSERT_TRUE(dropped.start().ok());
    dropped.line->serverClose();
    settle();
    EXPECT_EQ(dropped.closes, 1);
    dropped.session->applyLocalText(u"after"_qs); // still runs; its send fails quietly
    settle();
    EXPECT_EQ(dropped.closes, 1);
}

TEST(LocalTextEdit, AChangeMovesPastAnotherWritersInsteadOfUndoingIt)
{
    const struct {
        const char *base, *wanted, *current, *expected;
    } cases[] = {
        {"abc", "abXc", "Yabc", "YabXc"},           // theirs before mine
        {"abc", "Xabc", "abcY", "XabcY"},           // theirs after mine
        {"abc", "aXbc", "aYbc", "aXYbc"},           // both at one place: mine first
        {"abcdef", "aef", "abZcdef", "aZef"},       // theirs inside what mine removes stays
        {"abcdef", "abXdef", "aQf", "aQXf"},        // mine inside what theirs replaced
        {"abcdef", "abef", "abf", "abf"},           // removed by both, once
        {"abc", "abc", "aYbc", "aYbc"},             // no change of mine
        {"abc", "abcd", "abc", "abcd"},             // no change of theirs
        // Their keys beside mine taken out and put back before them: the
        // diff reads mine as moved, and my key goes on after them.
        {"one abcdXYZWVUT two", "one abcdeXYZWVUT two", "one aXYZWVUTbcd two", "one aXYZWVUTbcde two"},
        // ... and with their key typed on after them, or before them, or a
        // blank beside mine taken out: my key still goes on after mine.
        {"one abcdXYZWVUT two", "one abcdeXYZWVUT two", "one aXYZWVUTQbcd two", "one aXYZWVUTQbcde two"},
        {"one abcdXYZWVUT two", "one abcdeXYZWVUT two", "one aQXYZWVUTbcd two", "one aQXYZWVUTbcde two"},
        {"one abcdXYZWVUT two", "one abcdeXYZWVUT two", "one aXYZWVUTbcdtwo", "one aXYZWVUTbcdetwo"},
        // Their key put in before mine and the words after mine taken out:
        // a shortest diff keeps a blank of those words and reads my key as
        // written anew after theirs. My next key still goes on after mine.
        {"and it Q. By the time she reached it.", "and it QR. By the time she reached it.", "and it K Qeached it.",
         "and it K QReached it."},
        // Both took the same suggestion: its words once.
        {"a{++X++}b", "aXb", "aXb", "aXb"},
        {"a{++X++}b", "aXb", "aXbY", "aXbY"},
        {"a{~~old~>new~~}b", "aoldb", "aoldb", "aoldb"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalTextEdit::rebase(QString::fromUtf8(c.base), QString::fromUtf8(c.wanted),
                                        QString::fromUtf8(c.current)),
                  QString::fromUtf8(c.expected))
            << c.base << " -> " << c.wanted << " over " << c.current;
}

// A passage both writers put back with an Undo at one place, the other
// writer having also taken out words beside it: a shortest diff of their
// change keeps letters of those words inside the passage, and read against
// the base each piece was the writer's to put in again. It is in once, the
// words still out. Where the other text differs at the passage's edge by
// more than a removal (its words there, kept or typed), the passage is
// theirs alike and the rest of theirs stays.
TEST(LocalTextEdit, APassageBothPutBackWhileTheOtherTookOutWordsBesideItIsInOnce)
{
    const QString passage = QStringLiteral("she had not meant to bring a box\n\nNobody ");
    const QString seed = QStringLiteral("The ferry left. %1met her at the gate, amber lights.\n").arg(passage);
    const QString without = QString(seed).remove(passage);
    const struct {
        QString base, wanted, current, expected;
    } cases[] = {
        // The words right after it, or a word further on.
        {without, seed, QString(seed).remove(u"met "_qs), QString(seed).remove(u"met "_qs)},
        {without, seed, QString(seed).remove(u"met her at the "_qs), QString(seed).remove(u"met her at the "_qs)},
        {without, seed, QString(seed).remove(u", amber"_qs), QString(seed).remove(u", amber"_qs)},
        // Put back over keys typed where it was, or over a word sharing its
        // letters.
        {u"The ferry left. 渡渢渣met her."_qs, u"The ferry left. %1met her."_qs.arg(passage),
         u"The ferry left. %1her."_qs.arg(passage), u"The ferry left. %1her."_qs.arg(passage)},
        {u"The ferry left. stone at the gate."_qs, u"The ferry left. %1 at the gate."_qs.arg(passage),
         u"The ferry left. %1."_qs.arg(passage), u"The ferry left. %1."_qs.arg(passage)},
        // Theirs differs at its edge: words typed after it, before it.
        {without, seed, QString(seed).replace(u"met"_qs, u"and more met"_qs),
         QString(seed).replace(u"met"_qs, u"and more met"_qs)},
        {without, seed, QString(seed).replace(u"left. "_qs, u"left. Tall "_qs),
         QString(seed).replace(u"left. "_qs, u"left. Tall "_qs)},
    };
    for (const auto &c : cases) {
        const QString rebased = LocalTextEdit::rebase(c.base, c.wanted, c.current);
        EXPECT_EQ(rebased, c.expected) << c.current.toStdString();
        EXPECT_EQ(rebased.count(passage), 1) << rebased.toStdString();
    }
}

// The writer put back a passage whose start (or end) the other writer put
// back at its place too, having taken out a stretch that held only that
// part, and typed on beside it: that part is in once, the rest of the
// passage beside it, the other's keys after it (before it). Keys beside it
// that share letters with the passage are no such put-back: both stay.
TEST(LocalTextEdit, APassageWhoseStartOrEndTheOtherPutBackThereTooIsInOnce)
{
    const QString start = u" {==packets==}{>>C: Why?<<} she had not meant to bring.\n\n"_qs;
    const QString passage = start + u"{==Nobody==}{>>C: Why?<<} met her."_qs;
    const QString words = u" one two three four"_qs;
    const struct {
        const char *name;
        QString base, wanted, current, expected;
    } cases[] = {
        {"its start, with review marks", u"A box of seed丶\n"_qs, u"A box of seed%1丶\n"_qs.arg(passage),
         u"A box of seed%1丹为\n"_qs.arg(start), u"A box of seed%1丹为\n"_qs.arg(passage)},
        {"its start", u"Start丶 end."_qs, u"Start%1丶 end."_qs.arg(words), u"Start one two丹为 end."_qs,
         u"Start%1丹为 end."_qs.arg(words)},
        {"its end", u"Start丶 end."_qs, u"Start丶%1 end."_qs.arg(words), u"Start丹为 three four end."_qs,
         u"Start丹为%1 end."_qs.arg(words)},
        {"its start, their keys sharing its letters", u"Start丶 end."_qs, u"Start%1丶 end."_qs.arg(words),
         u"Start one twofour end."_qs, u"Start%1 one twofour end."_qs.arg(words)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.wanted, c.current), c.expected) << c.name;
}

TEST(LocalTextEdit, AChangeBetweenTwoOfAnotherWritersChangesMovesPastEachOfThem)
{
    // The other writer changed the text in separate places; this writer's
    // change lies between them, or overlaps one, and keeps its own shape.
    const struct {
        const char *base, *wanted, *current, *expected;
    } cases[] = {
        {"abcdefgh", "abcZdefgh", "XabcdefghY", "XabcZdefghY"},     // an insertion between
        {"abcdefgh", "abcfgh", "XabcdefghY", "XabcfghY"},           // a removal between
        {"abcdefgh", "abcQgh", "XabcdefghY", "XabcQghY"},           // a replacement between
        {"abcdefgh", "abgh", "aXcdefYh", "aXYh"},                   // replaced on both sides
        {"abcdefgh", "aefgh", "acdefh", "aefh"},                    // removed by both, once
        {"abcdef", "aXbcdef", "aYbcdeZf", "aXYbcdeZf"},             // at their insertion: mine first
        {"abcdefgh", "abcdeQfgh", "aXcdYefgh", "aXcdYeQfgh"},      // after both
        {"one two three four", "one two 2 three four", "one! two three four!", "one! two 2 three four!"},
        // Two changes of this writer's apart, the other writer's between
        // them: theirs stays where they wrote it.
        {"abcdefgh", "aXbcdefg", "abcdYefgh", "aXbcdYefg"},
        {"one two three four", "one 1 two three", "one two Q three four", "one 1 two Q three"},
        // Their change within a character of two units is the character's.
        {"a\U0001F600b\U0001F600c", "a\U0001F600c", "a\U0001F601b\U0001F601c", "a\U0001F601\U0001F601c"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalTextEdit::rebase(QString::fromUtf8(c.base), QString::fromUtf8(c.wanted),
                                        QString::fromUtf8(c.current)),
                  QString::fromUtf8(c.expected))
            << c.base << " -> " << c.wanted << " over " << c.current;
}

TEST(LocalTextEdit, AReviewConstructBothTextsGainedIsInTheResultOnceAndWhole)
{
    // Another program wrote the same suggestion into the writer's copy and
    // into the shared text; each side changed the text elsewhere too, so a
    // diff may cut the suggestion into different pieces on the two sides.
    const QString suggestion = u"{~~i~>\u8E03\u8E02~~}{>>@Claude<<}"_qs;
    const QString start = u"on the \u6E20\u6E21\u6E22\u6E23\u6E24"_qs;
    const QString mine = start + u"\u6E25\u6E26\u4E26 t"_qs;
    const QString theirs = start + u"\u4E26 t"_qs;
    const QString light = u"me she reached the cottage \u8E00 the light \u4E22\u4E23\u4E24\u4E25had gone amber."_qs;
    const QString typedOver = u"me she reached the cottage \u8E00 \u4E2B gone amber."_qs;
    const struct {
        QString base, wanted, current, expected;
    } cases[] = {
        // The room dropped two keys; the writer typed over "the light ...".
        {mine + u"i"_qs + light, mine + suggestion + typedOver, theirs + suggestion + light,
         theirs + suggestion + typedOver},
        {mine + u"i"_qs + light, mine + u"X"_qs + suggestion + typedOver, theirs + suggestion + light,
         theirs + u"X"_qs + suggestion + typedOver},
        {mine + light, mine + suggestion + typedOver, theirs + suggestion + light, theirs + suggestion + typedOver},
        // The base held the suggestion before it was rewritten.
        {mine + u"{~~i~>\u8E03~~}{>>@Claude<<}"_qs + light, mine + suggestion + typedOver, theirs + suggestion + light,
         theirs + suggestion + typedOver},
        // Both rewrote the base's construct alike, its braces where they
        // were: only its marks changed.
        {mine + u"{~~~>\u8E0A~~}{>>@Claude<<}"_qs + light, mine + u"{++\u8E0A++}{>>@Claude<<}"_qs + light,
         mine + u"{++\u8E0A++}{>>@Claude<<}"_qs + typedOver, mine + u"{++\u8E0A++}{>>@Claude<<}"_qs + typedOver},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.wanted, c.current), c.expected)
            << c.base.toStdString() << " -> " << c.wanted.toStdString() << " over " << c.current.toStdString();
}

// The other writer took out the stretch from after "packets" up to the
// new word of a suggestion over "cottage", which became an insertion
// opened where the stretch began; the room put this writer's first key,
// typed inside the stretch before hearing of it, inside that insertion.
// The keys typed on from that key stay after it, those typed before it in
// the stretch stand before the construct: every burst whole and in the
// order typed, the suggested word after them.
TEST(LocalTextEdit, KeysTypedInAStretchTakenOutUpToASuggestionStandInTheOrderTyped)
{
    const QString head = u"a box of seed packets"_qs;
    const QString bring = u" to bring.\n\n"_qs;
    const QString remark = u"{>>@Claude<<}"_qs;
    const auto suggestedAfter = [&](const QString &meant, const QString &stung) {
        return head + u" she had not meant"_qs + meant + u"Nobody met her. She had expected that, and still it stung a "_qs
               + stung + u"\nBy the time she reached the {~~cottage~>\u8E01~~}"_qs + remark + u" the light."_qs;
    };
    const auto inserted = [&](const QString &before, const QString &inside) {
        return head + u"\u6E03\u6E04"_qs + before + u"{++"_qs + inside + u"\u8E01++}"_qs + remark + u" the light."_qs;
    };
    const struct {
        QString base, wanted, current, expected, latest;
    } suggestion[] = {
        {suggestedAfter(bring, u"\u4E0E"_qs), suggestedAfter(bring, u"\u4E0E\u4E0F"_qs), inserted({}, u"\u4E0E"_qs),
         inserted({}, u"\u4E0E\u4E0F"_qs), u"\u4E0E"_qs},
        {suggestedAfter(bring, u"\u4E0E\u4E0F"_qs), suggestedAfter(u"\u4E11"_qs, u"\u4E0E\u4E0F"_qs),
         inserted({}, u"\u4E0E\u4E0F"_qs), inserted(u"\u4E11"_qs, u"\u4E0E\u4E0F"_qs), u"\u4E0F"_qs},
        {suggestedAfter(u"\u4E11"_qs, u"\u4E0E\u4E0F"_qs), suggestedAfter(u"\u4E11\u4E12"_qs, u"\u4E0E\u4E0F"_qs),
         inserted(u"\u4E11"_qs, u"\u4E0E\u4E0F"_qs), inserted(u"\u4E11\u4E12"_qs, u"\u4E0E\u4E0F"_qs), u"\u4E11"_qs},
    };
    for (const auto &c : suggestion) {
        const auto followsLatest = [&](qsizetype at) { return at > 0 && c.current.mid(at - 1, 1) == c.latest; };
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.wanted, c.current, {}, followsLatest), c.expected)
            << c.base.toStdString() << " -> " << c.wanted.toStdString() << " over " << c.current.toStdString();
    }
}

// A review construct both texts gained (another program wrote it into
// the writer's copy and into the shared text), while the room's writer and
// this one typed near it or inside it: every key of both is in the result
// once and the construct's marks are whole.
TEST(LocalTextEdit, AReviewConstructBothGainedAmongOtherKeysIsWholeAndOnce)
{
    const QString base = u"The ferry left the quay."_qs;
    const QString comment = u"{==ferry==}{>>C: Why?<<}"_qs;
    const QString suggestion = u"{~~quay~>\u8E03~~}{>>@Claude<<}"_qs;
    const QString k = u"\u6E20"_qs, k2 = u"\u6E21"_qs; // the room's writer
    const QString y = u"\u4E20"_qs, y2 = u"\u4E21"_qs; // this writer
    const auto text = [](const QString &ferry, const QString &quay) {
        return u"The "_qs + ferry + u" left the "_qs + quay + u"."_qs;
    };
    const QString quay = u"quay"_qs;
    const struct {
        QString wanted, current, expected;
    } cases[] = {
        // The room's writer typed right before it, or right after it.
        {text(comment, quay), text(k + comment, quay), text(k + comment, quay)},
        {text(comment, quay), text(comment + k, quay), text(comment + k, quay)},
        {text(comment, quay), text(k + comment + k2, quay), text(k + comment + k2, quay)},
        // Both typed beside it.
        {text(comment + y, quay), text(k + comment, quay), text(k + comment + y, quay)},
        {text(y + comment, quay), text(comment + k, quay), text(y + comment + k, quay)},
        {text(comment + y, quay), text(comment + k, quay), text(comment + y + k, quay)},
        {text(y + comment + y2, quay), text(comment, quay), text(y + comment + y2, quay)},
        // Keys typed inside it on one side.
        {text(comment, quay), text(u"{==ferry"_qs + k + u"==}{>>C: Why?<<}"_qs, quay),
         text(u"{==ferry"_qs + k + u"==}{>>C: Why?<<}"_qs, quay)},
        {text(u"{==fe"_qs + y + u"rry==}{>>C: Why?<<}"_qs, quay), text(comment, quay),
         text(u"{==fe"_qs + y + u"rry==}{>>C: Why?<<}"_qs, quay)},
        {text(comment, quay + y), text(u"{==ferry"_qs + k + u"==}{>>C: Why?<<}"_qs, quay),
         text(u"{==ferry"_qs + k + u"==}{>>C: Why?<<}"_qs, quay + y)},
        {text(comment, quay), text(k + u"{==ferry"_qs + k2 + u"==}{>>C: Why?<<}"_qs, quay),
         text(k + u"{==ferry"_qs + k2 + u"==}{>>C: Why?<<}"_qs, quay)},
        // Two constructs.
        {text(comment, suggestion), text(k + comment, suggestion + k2), text(k + comment, suggestion + k2)},
        {text(comment + y, suggestion), text(comment, k + suggestion), text(comment + y, k + suggestion)},
        {text(comment, suggestion), text(k + comment, quay), text(k + comment, suggestion)},
        // Gained by both with different remarks.
        {text(u"{==ferry==}{>>"_qs + y + u"<<}"_qs, quay), text(u"{==ferry==}{>>"_qs + k + u"<<}"_qs, quay),
         text(u"{==ferry==}{>>"_qs + y + u"<<}{>>"_qs + k + u"<<}"_qs, quay)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalTextEdit::rebase(base, c.wanted, c.current), c.expected)
            << c.wanted.toStdString() << " over " << c.current.toStdString();
}

// A suggestion over two words both texts gained, while this writer typed
// elsewhere and the room's text changed after it (a construct, a key): a
// diff of one text may read the suggestion over the first word only and
// the second taken out beside it. It stands on both words in both, and the
// blanks around it stay.
TEST(LocalTextEdit, AConstructBothGainedOverTwoWordsKeepsTheBlanksBesideIt)
{
    const QString base = u"the way cold water stings."_qs;
    const QString suggestion = u"{~~way cold~>\u8E03~~}{>>@Claude<<}"_qs;
    const QString y = u"\u4E20"_qs; // this writer
    const auto text = [&](const QString &stings) { return u"the "_qs + suggestion + u" water "_qs + stings; };
    const QString roomsChanges[] = {u"{++\u6E20++}{>>@Claude<<}stings."_qs, u"stings\u6E20."_qs,
                                    u"stings{>>@Claude: and\u6E20?<<}."_qs};
    for (const QString &stings : roomsChanges)
        EXPECT_EQ(LocalTextEdit::rebase(base, y + text(u"stings."_qs), text(stings)), y + text(stings))
            << stings.toStdString();
}

// Two writers resolve the same suggestion at once, each by the one edit
// their editor makes of it: the suggestion's markup (and an emptied
// comment beside it) replaced by the words that stay, the other writer's
// keys after it among them. Joined, every word is there once: what stays
// is the shared text's own characters, only the markup taken out.
TEST(LocalTextEdit, ASuggestionTwoWritersResolveAtOnceLeavesItsWordsOnce)
{
    const QString suggestion = u"{~~ferry~>\u8E03~~}{>>@Claude<<}"_qs;
    const QString emptied = u"{====}{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const QString keys = u"\u4E0C\u4E14"_qs;
    const struct {
        const char *name;
        QString marked, resolved;
    } cases[] = {
        {"accepted beside keys and an emptied comment", suggestion + keys + emptied, u"\u8E03"_qs + keys},
        {"rejected beside keys and an emptied comment", suggestion + keys + emptied, u"ferry"_qs + keys},
        {"accepted beside keys", suggestion + keys, u"\u8E03"_qs + keys},
        {"accepted, the emptied comment before it", emptied + keys + suggestion, keys + u"\u8E03"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString head = u"The "_qs;
        const QString tail = u" left Orla on the quay."_qs;
        crdt::Doc first;
        LocalTextEdit{0, 0, head + c.marked + tail}.applyTo(first, u"Ann"_qs);
        crdt::Doc second;
        ASSERT_TRUE(second.applyUpdate(*first.encodeStateAsUpdate(QByteArray())).ok());
        const LocalTextEdit resolution{std::uint64_t(head.size()), std::uint64_t(c.marked.size()), c.resolved};
        resolution.applyTo(first, u"Ann"_qs);
        resolution.applyTo(second, u"Bo"_qs);
        ASSERT_TRUE(first.applyUpdate(*second.encodeStateAsUpdate(QByteArray())).ok());
        ASSERT_TRUE(second.applyUpdate(*first.encodeStateAsUpdate(QByteArray())).ok());
        EXPECT_EQ(first.text().toString(), head + c.resolved + tail);
        EXPECT_EQ(second.text().toString(), head + c.resolved + tail);
    }
}

// Two suggestions for two words side by side, one in each copy, that the
// room joined: either copy's change made again on the room's text finds its
// suggestion there, though the room's other one stands at the edge of its
// words, and gives the room's text back, never one suggestion written
// into the same suggestion again.
TEST(LocalTextEdit, AConstructMadeAgainBesideAnotherAtItsEdgeIsOnce)
{
    const QString base = u"the way cold water stings."_qs;
    const QString mine = u"{~~way cold~>\u8E03~~}{>>@Claude<<}"_qs;
    const QString theirs = u"{~~water~>\u8E04~~}{>>@Claude<<}"_qs;
    const QString room = u"the "_qs + mine + u" "_qs + theirs + u" stings."_qs;
    for (const QString &wanted : {u"the "_qs + mine + u" water stings."_qs, u"the way cold "_qs + theirs + u" stings."_qs})
        EXPECT_EQ(LocalTextEdit::rebase(base, wanted, room), room) << wanted.toStdString();
}

// One text took out a stretch and has a review construct in its place (a
// suggestion's remark, a comment) while keys were typed inside that stretch
// in the other: a diff of the stretch meets a few of its letters in the
// construct's own words ("cold" in "Claude"). Moved past each other either
// way round, the keys stand beside the construct, never inside its remark,
// where the editor hides them.
TEST(LocalTextEdit, KeysTypedWhereTheOtherTextWroteAConstructStandBesideIt)
{
    const struct {
        QString base, written, typed, expected;
    } cases[] = {
        {u"She had \u6E1E\u6E1F\u6E20 cold\u6E43 water.\n"_qs, u"She had {++\u8E0C++}{>>@Claude<<}\u6E43 water.\n"_qs,
         u"She had \u6E1E\u4E83\u4E84\u6E1F\u6E20 cold\u6E43 water.\n"_qs,
         u"She had {++\u8E0C++}{>>@Claude<<}\u4E83\u4E84\u6E43 water.\n"_qs},
        {u"The key was \u6E1E\u6E1F under the third stone.\n"_qs,
         u"The key was {==under==}{>>Claude: Why the third?<<} stone.\n"_qs,
         u"The key was \u6E1E\u6E1F under the t\u4E83\u4E84hird stone.\n"_qs,
         u"The key was {==under==}{>>Claude: Why the third?<<}\u4E83\u4E84 stone.\n"_qs},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.typed, c.written), c.expected) << "typed here";
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.written, c.typed), c.expected) << "typed there";
    }
}

// A writer typed at the edge of a review construct, or right after a word,
// while another hand changed the construct's marks or put one over the
// word. The keys stay outside that hand's marks, on the side they were
// typed on: before a construct typed before, after a word typed after.
// Typed between two letters the construct holds, they stay in it.
TEST(LocalTextEdit, KeysTypedAtTheEdgeOfAnotherHandsConstructStayOutsideIt)
{
    // The other writer took out the words around a suggestion it had not
    // seen (the room kept only its marks and its new word), and the editor
    // wrote what was left of it as an insertion.
    const QString by = u"By the\u6E09 time she"_qs;
    const QString seen = by + u" reached the cottage\u8E00 the light had gone amber. The key was under the "
                              u"\u4E27\u4E28\u4E29\u4E2A\u4E2Bthird {~~stone~>\u8E01~~}{>>@Claude<<}.\u4E14\u4E15"
                              u"\u4E16\u4E17\u4E18\u4E19\u4E1A\u4E1F\u4E20\u4E21\u4E22\u4E23\n"_qs;
    const auto typedBeforeIt = [&](const QString &keys) {
        return QString(seen).replace(u"{~~stone"_qs, keys + u"{~~stone"_qs);
    };
    const auto room = [&](const QString &left) {
        return by + u"\u6E11\u6E12\u4E27\u4E28\u4E29\u4E2A\u4E2B"_qs + left + u"{>>@Claude<<}\u4E1F\u4E20\u4E21\u4E22\u4E23\n"_qs;
    };
    const QString k = u"\u4E2C"_qs;
    const struct {
        const char *name;
        QString base, wanted, current, expected;
    } cases[] = {
        {"before a suggestion written again as an insertion", seen, typedBeforeIt(k), room(u"{++\u8E01++}"_qs),
         room(k + u"{++\u8E01++}"_qs)},
        {"before a suggestion whose old words are gone", seen, typedBeforeIt(k), room(u"{~~~>\u8E01~~}"_qs),
         room(k + u"{~~~>\u8E01~~}"_qs)},
        {"after a word highlighted", u"The ferry left the quay.\n"_qs, u"The ferry left the quay\u4E00\u4E01.\n"_qs,
         u"The ferry left the {==quay==}{>>C: \u8E00<<}.\n"_qs, u"The ferry left the {==quay==}{>>C: \u8E00<<}\u4E00\u4E01.\n"_qs},
        {"after a word suggested for deletion", u"The ferry left.\n"_qs, u"The\u4E00\u4E01 ferry left.\n"_qs,
         u"{--The--} ferry left.\n"_qs, u"{--The--}\u4E00\u4E01 ferry left.\n"_qs},
        {"before a word replaced", u"The ferry left.\n"_qs, u"The \u4E00ferry left.\n"_qs,
         u"The {~~ferry~>\u8E00~~}{>>@C<<} left.\n"_qs, u"The \u4E00{~~ferry~>\u8E00~~}{>>@C<<} left.\n"_qs},
        {"inside a word highlighted", u"The ferry left.\n"_qs, u"The fe\u4E00\u4E01rry left.\n"_qs,
         u"The {==ferry==}{>>C: \u8E00<<} left.\n"_qs, u"The {==fe\u4E00\u4E01rry==}{>>C: \u8E00<<} left.\n"_qs},
        {"inside a comment of the base", u"The {==ferry==}{>>C: x<<} left.\n"_qs,
         u"The {==ferry==}{>>C: x\u4E00<<} left.\n"_qs, u"The {==ferry==}{>>C: x<<} \u6E00left.\n"_qs,
         u"The {==ferry==}{>>C: x\u4E00<<} \u6E00left.\n"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.wanted, c.current), c.expected) << c.name;
    // The burst went out key by key: the first made on the room's text, the
    // rest on what that gave. It stays whole, outside the construct.
    const QString burst = u"\u4E2C\u4E2D\u4E2E\u4E2F\u4E30"_qs;
    const QString first = LocalTextEdit::rebase(seen, typedBeforeIt(burst.left(1)), room(u"{++\u8E01++}"_qs));
    EXPECT_EQ(LocalTextEdit::rebase(typedBeforeIt(burst.left(1)), typedBeforeIt(burst), first),
              room(burst + u"{++\u8E01++}"_qs));
}

// A writer put a review construct over words another hand took out or
// typed over meanwhile: the construct's marks stand in the order the writer
// wrote them, around nothing, never closing before they open.
TEST(LocalTextEdit, AConstructOverWordsTheOtherTextTookOutKeepsItsMarksInOrder)
{
    const QString base = u"The ferry left the quay.\n"_qs;
    const struct {
        QString wanted, current, expected;
    } cases[] = {
        {u"The ferry left th{==e==}{>>C: \u4E00<<} quay.\n"_qs, u"The ferry left.\n"_qs,
         u"The ferry left{====}{>>C: \u4E00<<}.\n"_qs},
        {u"The f{==err==}{>>C: \u4E00<<}y left the quay.\n"_qs, u"The \u6E00\u6E01 the quay.\n"_qs,
         u"The \u6E00\u6E01{====}{>>C: \u4E00<<} the quay.\n"_qs},
        {u"The ferry {~~left~>\u4E00~~}{>>@C<<} the quay.\n"_qs, u"The \u6E00 quay.\n"_qs,
         u"The \u6E00{~~~>\u4E00~~}{>>@C<<} quay.\n"_qs},
        {u"The ferry left {--the--} quay.\n"_qs, u"The ferry left.\n"_qs, u"The ferry left{----}.\n"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalTextEdit::rebase(base, c.wanted, c.current), c.expected) << c.wanted.toStdString() << " over " << c.current.toStdString();
}

// An Undo of an accept (or of a reject) put a suggestion back around its
// words while another writer took those words out: the marks go back in,
// the words stay out. Taken out and written again with the marks, they
// would be back once more when that writer's Undo puts them back.
TEST(LocalTextEdit, ASuggestionPutBackAroundWordsTheOtherTextTookOutLeavesThemOut)
{
    const QString base = u"the way \u8E00 water stings.\n\nBy the"_qs;
    const QString current = u"the way By the"_qs;
    const struct {
        const char *name;
        QString construct, left;
    } cases[] = {
        {"a replacement", u"{~~cold~>\u8E00~~}{>>@Claude<<}"_qs, u"{~~cold~>~~}{>>@Claude<<}"_qs},
        {"an insertion", u"{++\u8E00++}{>>@Claude<<}"_qs, u"{++++}{>>@Claude<<}"_qs},
        {"a deletion", u"{--\u8E00--}{>>@Claude<<}"_qs, u"{----}{>>@Claude<<}"_qs},
    };
    for (const auto &c : cases) {
        const QString wanted = QString(base).replace(u"\u8E00"_qs, c.construct);
        const QString rebased = LocalTextEdit::rebase(base, wanted, current);
        EXPECT_EQ(rebased, u"the way "_qs + c.left + u"By the"_qs) << c.name;
    }
}

TEST(YDocSession, AnEditMadeOnAnOlderTextKeepsTheRemoteChangeAndIsReported)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    plain.session->applyLocalEdit(QString(), u"one two"_qs);
    settle();
    EXPECT_EQ(plain.session->localChangesApplied(), 1u);

    // Another writer appends while this side, not knowing it, inserts at
    // the start.
    crdt::Doc other(62);
    plain.pushMessage(YWireMessage::syncStep1(QByteArray()));
    ASSERT_TRUE(other.applyUpdate(messageOf(plain.line->sent.back()).payload).ok());
    plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate(QByteArray())));
    const QByteArray before = other.stateVector();
    other.text().insert(7, u" three", crdt::Attributes{{u"author"_qs, QJsonValue(u"Bo"_qs)}});
    plain.pushMessage(YWireMessage::update(*other.encodeStateAsUpdate(before)));
    ASSERT_EQ(plain.texts.back(), u"one two three");
    const std::size_t reports = plain.texts.size();

    plain.session->applyLocalEdit(u"one two"_qs, u"zero one two"_qs);
    settle();
    EXPECT_EQ(plain.session->currentText(), u"zero one two three");
    // The owner hears of the text it did not know, with the change counted.
    ASSERT_EQ(plain.texts.size(), reports + 1);
    EXPECT_EQ(plain.texts.back(), u"zero one two three");
    EXPECT_EQ(plain.session->localChangesApplied(), 2u);

    // Made on the text the session holds, an edit is reported no more.
    plain.session->applyLocalEdit(u"zero one two three"_qs, u"zero one two three!"_qs);
    settle();
    EXPECT_EQ(plain.texts.size(), reports + 1);
    EXPECT_EQ(plain.session->currentText(), u"zero one two three!");
}

// The owner types a burst over a word; the first key reaches the session
// before another writer's change made on the text without it (a key put in
// at the same place, the words after it taken out), the next ones after
// it: the burst stays whole, after their key.
TEST(YDocSession, ABurstTypedOverAWordStaysWholeBesideAKeyPutInAtItsStart)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    const QString start = u"and it stung. By the time she reached it."_qs;
    plain.session->applyLocalEdit(QString(), start);
    settle();
    crdt::Doc other(1);
    plain.pushMessage(YWireMessage::syncStep1(QByteArray()));
    ASSERT_TRUE(other.applyUpdate(messageOf(plain.line->sent.back()).payload).ok());
    plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate(QByteArray())));

    QString typed = QString(start).replace(7, 5, u"Q"_qs);
    plain.session->applyLocalEdit(start, typed, LocalTextEdit{7, 5, u"Q"_qs});
    settle();
    const QByteArray before = other.stateVector();
    other.transact([&] {
        other.text().insert(7, u"K "_qs, crdt::Attributes{{u"author"_qs, QJsonValue(u"Bo"_qs)}});
        other.text().remove(9, 24);
    });
    plain.pushMessage(YWireMessage::update(*other.encodeStateAsUpdate(before)));
    ASSERT_EQ(plain.session->currentText(), u"and it K Qeached it.");
    for (const QChar key : u"RS"_qs) {
        const QString next = QString(typed).insert(typed.indexOf(u'.'), key);
        plain.session->applyLocalEdit(typed, next, LocalTextEdit{std::uint64_t(typed.indexOf(u'.')), 0, QString(key)});
        typed = next;
    }
    settle();
    EXPECT_EQ(plain.session->currentText(), u"and it K QRSeached it.");
}

// A local change goes out as its own transaction's update, as a Yjs client
// sends it: what arrived from another writer meanwhile is not sent back.
TEST(YDocSession, ALocalChangeSendsOnlyItsOwnTransaction)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    crdt::Doc other(70);
    other.text().insert(0, u"Another writer's paragraph, long enough to notice.", crdt::Attributes{{u"author"_qs, QJsonValue(u"Bo"_qs)}});
    plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate()));
    ASSERT_EQ(plain.texts.size(), 1u);
    const std::size_t before = plain.line->sent.size();
    plain.session->applyLocalText(plain.texts.back() + u"!"_qs);
    settle();
    ASSERT_EQ(plain.line->sent.size(), before + 1);
    const YWireMessage update = messageOf(plain.line->sent.back());
    ASSERT_EQ(update.kind, YWireMessage::Kind::update);
    const auto decoded = crdt::decodeUpdate(update.payload);
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded->clients.size(), 1u); // this writer's structs alone
    EXPECT_NE(decoded->clients.front().first, 70u);
    EXPECT_FALSE(update.payload.contains("Another"));
    ASSERT_TRUE(other.applyUpdate(update.payload).ok());
    EXPECT_FALSE(other.hasPending());
    EXPECT_EQ(other.text().toString(), plain.texts.back() + u"!"_qs);
}

// Each report is numbered and carries the others' edits since the last
// one, in the text's positions: with the owner's own changes between, they
// turn the last reported text into this one.
TEST(YDocSession, ReportsCarryTheOthersEditsSinceTheLastReport)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    crdt::Doc other(80);
    other.text().insert(0, u"ab");
    plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate()));
    ASSERT_EQ(plain.reports.size(), 1u);
    const std::uint64_t first = plain.reports.back().first;
    plain.session->applyLocalEdit(u"ab"_qs, u"aXb"_qs, LocalTextEdit{1, 0, u"X"_qs});
    settle();
    const QByteArray vector = other.stateVector();
    other.transact([&] {
        other.text().remove(0, 1);
        other.text().insert(1, u"yz");
    });
    plain.pushMessage(YWireMessage::update(*other.encodeStateAsUpdate(vector)));
    ASSERT_EQ(plain.reports.size(), 2u);
    EXPECT_EQ(plain.reports.back().first, first + 1);
    ASSERT_TRUE(plain.reports.back().second);
    QString text = u"aXb"_qs;
    for (const crdt::TextEdit &edit : *plain.reports.back().second)
        text.replace(qsizetype(edit.position), qsizetype(edit.removed), edit.inserted);
    EXPECT_EQ(text, plain.texts.back());
    EXPECT_EQ(text, u"Xbyz"_qs);
    // The exact edit put X after "a" where the text alone could not tell.
    EXPECT_EQ(plain.session->currentText(), text);
}

// The owner takes out keys of its own text, not yet shown the other
// writer's edits the session had reported (a put-back beside the keys, a
// key typed further on, a stretch typed over before them after that): the
// reports after each removal carry the other's edits from the owner's text
// as it made it, wherever the reports it passed over left off, in the
// order of the text, so the owner shows their text where it went; the
// next report of the other's runs on from there. Where their edit reached
// into what the owner took out, the report gives the whole text.
TEST(YDocSession, ReportsAfterARemovalMadeBeforeHearingRunFromTheOwnersText)
{
    const QString whole = u"bring滲滳滴滵滶."_qs;
    struct Theirs {
        qsizetype at;
        qsizetype removed;
        const char16_t *text;
    };
    const struct {
        const char *name;
        std::vector<Theirs> theirs; // each an update of its own
        const char16_t *expected; // after the owner took out 滳滴, then 滵
        bool followed;
    } cases[] = {
        {"their put-back before the owner's keys", {{5, 0, u"滲滳"}}, u"bring滲滳滲滶.", true},
        {"their key after the owner's removal", {{10, 0, u"港"}}, u"bring滲滶港.", true},
        {"their key after it, then their typing over before it", {{10, 0, u"港"}, {0, 2, u"X"}}, u"Xing滲滶港.", true},
        {"their key inside the owner's removal", {{7, 0, u"港"}}, u"bring滲港滶.", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SessionBesideAnother room(62);
        ASSERT_TRUE(room.join(whole));
        PlainSession &plain = room.plain;
        for (const Theirs &edit : c.theirs) {
            room.push([&] {
                room.other.text().remove(edit.at, edit.removed);
                room.other.text().insert(edit.at, QString::fromUtf16(edit.text));
            });
        }
        ASSERT_FALSE(plain.fromOwnText.back());
        QString own = whole;
        for (const LocalTextEdit &removal : {LocalTextEdit{6, 2, {}}, LocalTextEdit{6, 1, {}}}) {
            const QString basedOn = own;
            own.remove(qsizetype(removal.position), qsizetype(removal.removed));
            const std::size_t reports = plain.reports.size();
            plain.session->applyLocalEdit(basedOn, own, removal);
            settle();
            ASSERT_EQ(plain.reports.size(), reports + 1);
            ASSERT_EQ(plain.reports.back().second.has_value(), c.followed);
            EXPECT_EQ(plain.fromOwnText.back(), c.followed);
            if (!c.followed)
                continue;
            QString shown = own;
            std::uint64_t after = 0;
            for (const crdt::TextEdit &edit : *plain.reports.back().second) {
                EXPECT_GE(edit.position, after);
                shown.replace(qsizetype(edit.position), qsizetype(edit.removed), edit.inserted);
                after = edit.position + std::uint64_t(edit.inserted.size());
            }
            EXPECT_EQ(shown, plain.texts.back());
        }
        EXPECT_EQ(plain.texts.back(), QString::fromUtf16(c.expected));
        // Their next edit is reported from the last report on.
        const std::uint64_t last = plain.reports.back().first;
        room.push([&] { room.other.text().insert(0, u"—"); });
        EXPECT_EQ(plain.reports.back().first, last + 1);
        EXPECT_FALSE(plain.fromOwnText.back());
        ASSERT_TRUE(plain.reports.back().second);
        ASSERT_EQ(plain.reports.back().second->size(), 1u);
        EXPECT_EQ(plain.reports.back().second->front().position, 0u);
        EXPECT_EQ(plain.reports.back().second->front().inserted, u"—"_qs);
    }
}

// The owner takes "XY" out of "abXYcd" while the other, unheard, takes
// out all of "abXYcd"; the owner puts "XY" back with Undo and types "ZW" on
// from it before hearing of that, then hears it and takes "W" out again,
// before taking in that report or after. Once the other, having heard it
// all, puts "abXYcd" back, every key is there once and the owner's "Z"
// stays after the keys: the owner's copy of "XY" goes.
TEST(YDocSession, KeysTypedOnFromAPutBackUnheardOfTheOthersRemovalLeaveOneCopyOnceTheyPutTheirsBack)
{
    const QString whole = u"........abXYcd!!!"_qs;
    for (const bool madeBeforeHearing : {true, false}) {
        SCOPED_TRACE(madeBeforeHearing ? "the Backspace made before hearing" : "the Backspace made after");
        SessionBesideAnother room(62);
        ASSERT_TRUE(room.join(whole));
        PlainSession &plain = room.plain;
        const std::size_t heardUpTo = plain.line->sent.size();
        const QByteArray theirs = room.held([&] { room.other.text().remove(8, 6); });
        QString own = whole;
        const auto edit = [&](const LocalTextEdit &change) {
            const QString basedOn = own;
            own.replace(qsizetype(change.position), qsizetype(change.removed), change.inserted);
            plain.session->applyLocalEdit(basedOn, own, change);
            settle();
        };
        edit(LocalTextEdit{10, 2, {}});
        edit(LocalTextEdit{10, 0, u"XY"_qs});
        edit(LocalTextEdit{12, 0, u"Z"_qs});
        edit(LocalTextEdit{13, 0, u"W"_qs});
        plain.pushMessage(YWireMessage::update(theirs));
        ASSERT_EQ(plain.texts.back(), u"........XYZW!!!"_qs);
        if (!madeBeforeHearing)
            own = plain.texts.back();
        const std::size_t reports = plain.reports.size();
        edit(LocalTextEdit{std::uint64_t(own.indexOf(u'W')), 1, {}});
        ASSERT_EQ(plain.session->currentText(), u"........XYZ!!!"_qs);
        if (madeBeforeHearing) {
            // The report runs from the owner's text, their removal past it.
            ASSERT_EQ(plain.reports.size(), reports + 1);
            EXPECT_TRUE(plain.fromOwnText.back());
            ASSERT_TRUE(plain.reports.back().second);
            QString shown = own;
            for (const crdt::TextEdit &theirEdit : *plain.reports.back().second)
                shown.replace(qsizetype(theirEdit.position), qsizetype(theirEdit.removed), theirEdit.inserted);
            EXPECT_EQ(shown, plain.texts.back());
        }
        ASSERT_TRUE(room.deliver(heardUpTo, plain.line->sent.size()));
        ASSERT_EQ(room.other.text().toString(), u"........XYZ!!!"_qs);
        room.push([&] { room.other.text().insert(8, u"abXYcd"_qs); });
        EXPECT_EQ(plain.session->currentText(), u"........abXYcdZ!!!"_qs);
        room.expectEveryCopyReads(heardUpTo, u"........abXYcdZ!!!"_qs);
    }
}

// Two writers take the same suggestion at once, each in their own copy of
// the shared text: the markup goes once and its words stay once, as the
// words already there, whichever way it was taken and whatever else either
// typed.
TEST(LocalTextEdit, TheSameSuggestionTakenByBothLeavesItsWordsOnce)
{
    const struct {
        const char *base, *first, *second, *expected;
    } cases[] = {
        {"a {++new++}{>>@Claude<<} b", "a new b", "a new b", "a new b"},
        {"a {--old--}{>>@Claude<<} b", "a old b", "a old b", "a old b"},
        {"a {~~old~>new~~}{>>@Claude<<} b", "a new b", "a new bY", "a new bY"},
        {"a {~~old~>new~~} b", "a old b", "Xa old b", "Xa old b"},
    };
    for (const auto &c : cases) {
        const QString base = QString::fromUtf8(c.base);
        crdt::Doc first(1);
        crdt::Doc second(2);
        LocalTextEdit{0, 0, base}.applyTo(first, u"Ann"_qs);
        ASSERT_TRUE(second.applyUpdate(first.encodeStateAsUpdate().value_or(QByteArray())).ok());
        for (auto [document, wanted] : {std::pair{&first, c.first}, std::pair{&second, c.second}}) {
            const auto edit = LocalTextEdit::between(base, QString::fromUtf8(wanted));
            ASSERT_TRUE(edit);
            edit->applyTo(*document, u"Ann"_qs);
        }
        const QByteArray fromFirst = first.encodeStateAsUpdate().value_or(QByteArray());
        ASSERT_TRUE(first.applyUpdate(second.encodeStateAsUpdate().value_or(QByteArray())).ok());
        ASSERT_TRUE(second.applyUpdate(fromFirst).ok());
        EXPECT_EQ(first.text().toString(), QString::fromUtf8(c.expected)) << c.base;
        EXPECT_EQ(second.text().toString(), QString::fromUtf8(c.expected)) << c.base;
    }
}

// A writer takes a suggestion (accepts or rejects it) and takes that back
// with Undo while another writer, who heard of the taking alone, takes out
// the words it left. The construct's marks come back around those very
// characters: the other writer's removal stands, no word is written anew.
TEST(LocalTextEdit, ASuggestionTakenBackPutsItsMarksAroundTheWordsItLeft)
{
    const struct {
        const char *base, *taken, *left, *expected;
    } cases[] = {
        {"a {~~old~>new~~}{>>@Claude<<} b", "a new b", "new", "a {~~old~>~~}{>>@Claude<<} b"},
        {"a {~~old~>new~~}{>>@Claude<<} b", "a old b", "old", "a {~~~>new~~}{>>@Claude<<} b"},
        {"a {++new++}{>>@Claude<<} b", "a new b", "new", "a {++++}{>>@Claude<<} b"},
        {"a {--old--}{>>@Claude<<} b", "a old b", "old", "a {----}{>>@Claude<<} b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.base) + " / " + c.taken);
        const QString base = QString::fromUtf8(c.base);
        const QString taken = QString::fromUtf8(c.taken);
        crdt::Doc undoer(1);
        crdt::Doc other(2);
        LocalTextEdit{0, 0, base}.applyTo(undoer, u"Ann"_qs);
        LocalTextEdit::between(base, taken)->applyTo(undoer, u"Ann"_qs);
        ASSERT_TRUE(other.applyUpdate(undoer.encodeStateAsUpdate().value_or(QByteArray())).ok());
        ASSERT_EQ(other.text().toString(), taken);
        LocalTextEdit::between(taken, base)->applyTo(undoer, u"Ann"_qs);
        EXPECT_EQ(undoer.text().toString(), base);
        LocalTextEdit::between(taken, QString(taken).remove(QString::fromUtf8(c.left)))->applyTo(other, u"Bo"_qs);
        const QByteArray fromUndoer = undoer.encodeStateAsUpdate().value_or(QByteArray());
        ASSERT_TRUE(undoer.applyUpdate(other.encodeStateAsUpdate().value_or(QByteArray())).ok());
        ASSERT_TRUE(other.applyUpdate(fromUndoer).ok());
        EXPECT_EQ(undoer.text().toString(), QString::fromUtf8(c.expected));
        EXPECT_EQ(other.text().toString(), QString::fromUtf8(c.expected));
    }
}

// A writer joins the room (a program restarted, say) and starts typing at
// the chapter's end, where another writer is in the middle of a word. Their
// two keys cross on the way: each side typed its key after "ka0" before it
// saw the other's. The writer already typing keeps the word whole, with the
// joining writer's key after it, whatever id that writer happened to have
// (the largest a random pick gives among them).
TEST(YDocSession, AWriterWhoJoinsWhereAnotherIsTypingLeavesTheirWordWhole)
{
    for (const std::uint64_t typingID : {std::uint64_t(1), std::uint64_t(0xFFFFFFFFu), std::uint64_t(1) << 45}) {
        SCOPED_TRACE(typingID);
        const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
        crdt::Doc typing(typingID);
        typing.text().insert(0, u"The end. ka0", bo);
        PlainSession joining;
        ASSERT_TRUE(joining.start().ok());
        joining.pushMessage(YWireMessage::syncStep2(*typing.encodeStateAsUpdate()));
        ASSERT_EQ(joining.texts.size(), 1u);
        ASSERT_EQ(joining.texts.back(), u"The end. ka0");

        const std::size_t sent = joining.line->sent.size();
        joining.session->applyLocalEdit(u"The end. ka0"_qs, u"The end. ka0z"_qs, LocalTextEdit{12, 0, u"z"_qs});
        settle();
        ASSERT_EQ(joining.line->sent.size(), sent + 1);
        const YWireMessage joiningKey = messageOf(joining.line->sent.back());
        ASSERT_EQ(joiningKey.kind, YWireMessage::Kind::update);
        const QByteArray vector = typing.stateVector();
        typing.text().insert(12, u"3", bo);

        ASSERT_TRUE(typing.applyUpdate(joiningKey.payload).ok());
        joining.pushMessage(YWireMessage::update(*typing.encodeStateAsUpdate(vector)));
        EXPECT_EQ(typing.text().toString(), u"The end. ka03z");
        EXPECT_EQ(joining.session->currentText(), u"The end. ka03z");
        EXPECT_EQ(joining.texts.back(), u"The end. ka03z");
    }
}

// A writer whose caret follows another's run of keys types right after the
// latest of them, while the next one is on its way: each side typed its key
// after the other's latest it knew. The run goes on whole and the
// follower's key comes after it, whichever id is the lower, whether the run
// had one key (its attribute's closing mark is the typist's latest struct)
// or more; and each goes on typing after their own, whole too.
TEST(LocalTextEdit, AKeyTypedAfterAnotherWritersRunStillGoingOnFollowsTheWholeRun)
{
    const struct {
        std::uint64_t typist, follower;
        const char *run, *inTransit, *expected;
    } cases[] = {
        {1, 2, "ab", "c", "The end. abcdXY"},
        {2, 1, "ab", "c", "The end. abcdXY"},
        {5, 0xFFFFFFFFu, "ab", "c", "The end. abcdXY"},
        {0xFFFFFFFFu, 5, "ab", "c", "The end. abcdXY"},
        {2, 1, "a", "b", "The end. abdXY"},
        {1, 2, "a", "b", "The end. abdXY"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.run + std::to_string(c.typist) + "/" + std::to_string(c.follower));
        crdt::Doc typist(c.typist);
        crdt::Doc follower(c.follower);
        const auto exchange = [](crdt::Doc &from, crdt::Doc &to) {
            ASSERT_TRUE(to.applyUpdate(*from.encodeStateAsUpdate(to.stateVector())).ok());
        };
        crdt::Doc seed(100);
        seed.text().insert(0, u"The end. ");
        exchange(seed, typist);
        exchange(seed, follower);
        // The typist's keys, one transaction each, as typed.
        const auto key = [](crdt::Doc &document, QChar letter, const QString &author) {
            LocalTextEdit{document.text().length(), 0, QString(letter)}.applyTo(document, author);
        };
        for (const QChar letter : QString::fromUtf8(c.run))
            key(typist, letter, u"Ann"_qs);
        exchange(typist, follower);
        // Crossing on the way: the typist's next key and the follower's
        // first, each after the typist's latest its side knew.
        const QByteArray typistKnew = typist.stateVector();
        key(typist, QChar::fromLatin1(*c.inTransit), u"Ann"_qs);
        key(follower, u'X', u"Bo"_qs);
        ASSERT_TRUE(typist.applyUpdate(*follower.encodeStateAsUpdate(typistKnew)).ok());
        exchange(typist, follower);
        // Each goes on after their own last key.
        const qsizetype typistsCaret = typist.text().toString().indexOf(QChar::fromLatin1(*c.inTransit)) + 1;
        LocalTextEdit{std::uint64_t(typistsCaret), 0, u"d"_qs}.applyTo(typist, u"Ann"_qs);
        key(follower, u'Y', u"Bo"_qs);
        exchange(typist, follower);
        exchange(follower, typist);
        EXPECT_EQ(typist.text().toString(), QString::fromUtf8(c.expected));
        EXPECT_EQ(follower.text().toString(), QString::fromUtf8(c.expected));
    }
}

// The owner's key made on a text older than the session's, where another
// writer's key arrived at the very same place meanwhile: after theirs when
// it goes on from their own last key (the owner's caret followed their
// run), before it when their key came right after the owner's own.
TEST(YDocSession, AKeyMadeOnAnOlderTextGoesAfterTheRunItFollowed)
{
    const struct {
        const char *theirsBefore; // their keys both sides know, after "The end. "
        const char *expected;
    } cases[] = {
        {"ka", "The end. kabX"}, // b goes on from their a: X after it
        {"", "The end. Xb"},     // b follows the owner's text: X before it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.theirsBefore);
        PlainSession plain;
        ASSERT_TRUE(plain.start().ok());
        plain.session->applyLocalEdit(QString(), u"The end. "_qs);
        settle();
        crdt::Doc other(62);
        plain.pushMessage(YWireMessage::syncStep1(QByteArray()));
        ASSERT_TRUE(other.applyUpdate(messageOf(plain.line->sent.back()).payload).ok());
        plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate(QByteArray())));
        const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
        for (const QChar key : QString::fromUtf8(c.theirsBefore)) {
            const QByteArray before = other.stateVector();
            other.text().insert(other.text().length(), QString(key), bo);
            plain.pushMessage(YWireMessage::update(*other.encodeStateAsUpdate(before)));
        }
        const QString known = plain.session->currentText();
        const QByteArray before = other.stateVector();
        other.text().insert(other.text().length(), u"b", bo);
        plain.pushMessage(YWireMessage::update(*other.encodeStateAsUpdate(before)));
        plain.session->applyLocalEdit(known, known + u'X', LocalTextEdit{std::uint64_t(known.size()), 0, u"X"_qs});
        settle();
        EXPECT_EQ(plain.session->currentText(), QString::fromUtf8(c.expected));
    }
}

// A writer typed a burst at the end of a word while another hand, not yet
// knowing its first key, put a comment over the word: the room orders that
// key and the comment's closing marks by id, the lower first. The keys
// typed on, made on the text before the comment, follow the first: inside
// the marks when the room put it there, after them otherwise; the burst
// stays whole. Typed on from a word's last letter, not the writer's latest
// key, the keys go after the other hand's marks.
TEST(YDocSession, KeysTypedOnFromAKeyTheRoomPutInsideAConstructMadeAtOnceFollowIt)
{
    const QString seed = u"The ferry left.\n"_qs;
    const QString first = u"\u4E1E"_qs;
    const QString rest = u"\u4E1F\u4E20\u4E21\u4E22"_qs;
    const struct {
        const char *name;
        std::uint64_t other;
        QString sentFirst;
        QString expected;
    } cases[] = {
        {"the room put the first key inside", 0xFFFFFFFFu, first,
         u"The {==ferry\u4E1E\u4E1F\u4E20\u4E21\u4E22==}{>>C: Why?<<} left.\n"_qs},
        {"the room put the first key after", 0, first,
         u"The {==ferry==}{>>C: Why?<<}\u4E1E\u4E1F\u4E20\u4E21\u4E22 left.\n"_qs},
        {"typed on from the word", 0xFFFFFFFFu, QString(),
         u"The {==ferry==}{>>C: Why?<<}\u4E1F\u4E20\u4E21\u4E22 left.\n"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PlainSession plain;
        ASSERT_TRUE(plain.start().ok());
        plain.session->applyLocalEdit(QString(), seed);
        settle();
        crdt::Doc other(c.other);
        plain.pushMessage(YWireMessage::syncStep1(QByteArray()));
        ASSERT_TRUE(other.applyUpdate(messageOf(plain.line->sent.back()).payload).ok());
        plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate(QByteArray())));
        const QByteArray otherKnew = other.stateVector();
        constexpr qsizetype end = 9; // after "ferry"
        QString known = seed;
        if (!c.sentFirst.isEmpty()) {
            const QString typed = QString(known).insert(end, c.sentFirst);
            plain.session->applyLocalEdit(known, typed, LocalTextEdit{end, 0, c.sentFirst});
            settle();
            known = typed;
        }
        // The comment, made on the text without the writer's keys.
        LocalTextEdit::between(seed, u"The {==ferry==}{>>C: Why?<<} left.\n"_qs)->applyTo(other, u"Bo"_qs);
        plain.pushMessage(YWireMessage::update(*other.encodeStateAsUpdate(otherKnew)));
        const qsizetype caret = end + c.sentFirst.size();
        plain.session->applyLocalEdit(known, QString(known).insert(caret, rest),
                                      LocalTextEdit{std::uint64_t(caret), 0, rest});
        settle();
        EXPECT_EQ(plain.session->currentText(), c.expected);
    }
}

// Another hand's review puts comments on two words as one change while a
// writer, not yet knowing of it, types a burst at the first word's end,
// alone or over the words after it. The remark holds a blank, as the words
// after the word start with one: a diff of the whole change may read the
// remark as written around that blank, hanging half on it, and the
// writer's keys typed there then go into the remark (the room orders them
// by id with its first half) or take the blank out of it. Written whole,
// each remark stays as it was made and the burst whole beside it, on the
// side the room orders it.
TEST(LocalTextEdit, AKeyBurstTypedWhereAnotherHandCommentedStaysWholeOutsideTheRemark)
{
    const QString seed = u"two suitcases and a box of seed packets she had.\n"_qs;
    const QString remark = u"{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const QString commented = QString(seed)
                                  .replace(u"suitcases"_qs, u"{==suitcases==}"_qs + remark)
                                  .replace(u"she"_qs, u"{==she==}"_qs + remark);
    const QString keys = u"\u4E14\u4E15\u4E16\u4E17\u4E18"_qs;
    const struct {
        const char *name;
        std::uint64_t writer, commenter;
        const char *over; // typed over, from the word's end
        QString expected;
    } cases[] = {
        {"over the words after it, the writer's id lower", 1, 2, " and a box of seed packets",
         u"two {==suitcases"_qs + keys + u"==}"_qs + remark + u" {==she==}"_qs + remark + u" had.\n"_qs},
        {"over the words after it, the commenter's id lower", 2, 1, " and a box of seed packets",
         u"two {==suitcases==}"_qs + remark + keys + u" {==she==}"_qs + remark + u" had.\n"_qs},
        {"at the word's end, the writer's id lower", 1, 2, "",
         u"two {==suitcases"_qs + keys + u"==}"_qs + remark + u" and a box of seed packets {==she==}"_qs + remark
             + u" had.\n"_qs},
        {"at the word's end, the commenter's id lower", 2, 1, "",
         u"two {==suitcases==}"_qs + remark + keys + u" and a box of seed packets {==she==}"_qs + remark
             + u" had.\n"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        crdt::Doc writer(c.writer);
        crdt::Doc commenter(c.commenter);
        LocalTextEdit{0, 0, seed}.applyTo(commenter, u"Bo"_qs);
        ASSERT_TRUE(writer.applyUpdate(*commenter.encodeStateAsUpdate()).ok());
        const QByteArray writerKnew = writer.stateVector();
        const QByteArray commenterKnew = commenter.stateVector();
        LocalTextEdit::between(seed, commented)->applyTo(commenter, u"Bo"_qs);
        const qsizetype at = seed.indexOf(u" and");
        LocalTextEdit{std::uint64_t(at), std::uint64_t(qstrlen(c.over)), keys.left(1)}.applyTo(writer, u"Ann"_qs);
        for (qsizetype k = 1; k < keys.size(); ++k)
            LocalTextEdit{std::uint64_t(at + k), 0, keys.mid(k, 1)}.applyTo(writer, u"Ann"_qs);
        ASSERT_TRUE(commenter.applyUpdate(*writer.encodeStateAsUpdate(commenterKnew)).ok());
        ASSERT_TRUE(writer.applyUpdate(*commenter.encodeStateAsUpdate(writerKnew)).ok());
        EXPECT_EQ(writer.text().toString(), c.expected);
        EXPECT_EQ(commenter.text().toString(), c.expected);
    }
}

// Another hand's change that puts markup at two places far apart (a
// review's suggestion and comment) while a writer types between them: the
// writer's keys stay where they were typed, whole, and the change's text
// goes around the words it marked, not over the writer's place.
TEST(LocalTextEdit, AChangeAtPlacesApartLeavesKeysTypedBetweenThemWhereTheyWereTyped)
{
    const QString base = u"The ferry left Orla, gone amber."_qs;
    const struct {
        const char *wanted, *expected;
    } cases[] = {
        {"The {~~ferry~>Z~~} left Orla, gone {==amber==}{>>Why?<<}.",
         "The {~~ferry~>Z~~} leftab Orla, gone {==amber==}{>>Why?<<}."},
        {"The boat left Orla, gone gold.", "The boat leftab Orla, gone gold."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wanted);
        crdt::Doc typist(1);
        crdt::Doc other(2);
        LocalTextEdit{0, 0, base}.applyTo(other, u"Bo"_qs);
        ASSERT_TRUE(typist.applyUpdate(*other.encodeStateAsUpdate()).ok());
        const QByteArray otherKnew = other.stateVector();
        for (const char *key : {"a", "b"})
            LocalTextEdit{std::uint64_t(base.indexOf(u" Orla") + (key[0] == 'b')), 0, QString::fromUtf8(key)}.applyTo(
                typist, u"Ann"_qs);
        const auto edit = LocalTextEdit::between(base, QString::fromUtf8(c.wanted));
        ASSERT_TRUE(edit);
        edit->applyTo(other, u"Bo"_qs);
        ASSERT_TRUE(other.applyUpdate(*typist.encodeStateAsUpdate(otherKnew)).ok());
        ASSERT_TRUE(typist.applyUpdate(*other.encodeStateAsUpdate()).ok());
        EXPECT_EQ(typist.text().toString(), QString::fromUtf8(c.expected));
        EXPECT_EQ(other.text().toString(), QString::fromUtf8(c.expected));
    }
}

// Another hand's join rewrote the marks of the writer's highlight (its
// words became those of a suggestion, its remark stayed after it) while
// the writer, before hearing of it, typed at the end of the highlighted
// word, alone or over the rest of the sentence. The join never keeps a
// character of one mark as part of another (the highlight's closing brace
// as that of the suggestion's remark): the keys, whichever writer's id is
// the lower, stay together and in sight, never inside a remark, and
// every construct stays whole.
TEST(LocalTextEdit, KeysTypedInAHighlightAnotherHandsJoinRewroteStayOutsideEveryRemark)
{
    const QString base = u"the way {==cold==}{>>C: Why?<<} water stings.\n"_qs;
    const struct {
        const char *name;
        const char *joined;
        bool overTheRest; // the first key typed over " water stings."
    } cases[] = {
        {"its word suggested replaced", "the way {~~cold~>\u8E01~~}{>>@Claude<<}{>>C: Why?<<} water stings.\n", false},
        {"its word suggested replaced, typed over the rest",
         "the way {~~cold~>\u8E01~~}{>>@Claude<<}{>>C: Why?<<} water stings.\n", true},
        {"its word suggested deleted", "the way {--cold--}{>>C: Why?<<} water stings.\n", false},
    };
    const QString keys = u"\u4E0D\u4E0E\u4E0F"_qs;
    const QString remark = u"{>>C: Why?<<}"_qs;
    for (const auto &c : cases) {
        for (const auto &[writerID, joinerID] : {std::pair<std::uint64_t, std::uint64_t>{1, 2}, {2, 1}}) {
            SCOPED_TRACE(std::string(c.name)
                         + (writerID < joinerID ? ", the writer's id lower" : ", the joiner's id lower"));
            crdt::Doc writer(writerID);
            crdt::Doc joiner(joinerID);
            LocalTextEdit{0, 0, base}.applyTo(writer, u"Ann"_qs);
            ASSERT_TRUE(joiner.applyUpdate(*writer.encodeStateAsUpdate()).ok());
            const QByteArray joinerKnew = joiner.stateVector();
            const auto join = LocalTextEdit::between(base, QString::fromUtf8(c.joined));
            ASSERT_TRUE(join);
            join->applyTo(joiner, u"Bo"_qs);
            const qsizetype at = base.indexOf(u"cold") + 4;
            if (c.overTheRest) {
                const qsizetype end = base.indexOf(u"stings.") + 7;
                LocalTextEdit{std::uint64_t(at), std::uint64_t(end - at), keys.left(1) + u"==}"_qs + remark}.applyTo(
                    writer, u"Ann"_qs);
            } else {
                LocalTextEdit{std::uint64_t(at), 0, keys.left(1)}.applyTo(writer, u"Ann"_qs);
            }
            for (qsizetype k = 1; k < keys.size(); ++k)
                LocalTextEdit{std::uint64_t(at + k), 0, keys.mid(k, 1)}.applyTo(writer, u"Ann"_qs);
            ASSERT_TRUE(joiner.applyUpdate(*writer.encodeStateAsUpdate(joinerKnew)).ok());
            ASSERT_TRUE(writer.applyUpdate(*joiner.encodeStateAsUpdate()).ok());
            const QString text = writer.text().toString();
            EXPECT_EQ(joiner.text().toString(), text);
            EXPECT_EQ(text.count(keys), 1) << text.toStdString();
            EXPECT_EQ(text.count(remark), 1) << text.toStdString();
            for (qsizetype open = text.indexOf(u"{>>"); open >= 0; open = text.indexOf(u"{>>", open + 1)) {
                const QStringView inside = QStringView(text).mid(open, text.indexOf(u"<<}", open) + 3 - open);
                EXPECT_FALSE(inside.contains(keys.at(0))) << text.toStdString();
                EXPECT_EQ(inside.count(u"<<}"), 1) << text.toStdString();
            }
            const QString joined = QString::fromUtf8(c.joined);
            for (const QString &mark : {u"{~~"_qs, u"~>"_qs, u"~~}"_qs, u"{--"_qs, u"--}"_qs, u"{>>"_qs, u"<<}"_qs})
                EXPECT_EQ(text.count(mark), joined.count(mark)) << mark.toStdString() << " in " << text.toStdString();
        }
    }
}

// Another hand puts a key in right before a word (the in-app endpoint's
// "key " before it) while a join writes a construct's opening marks before
// the same word: at once, or one moved past the other, the one with the
// key in its text first or the one with the marks. The key stays before the
// marks, outside the construct (in its old words an accept would take it
// out), in both copies whichever writer's id is the lower; nothing else
// moves, no letter is there twice or back.
TEST(LocalTextEdit, AKeyPutInBeforeAWordStaysBeforeTheOpeningMarksAJoinWritesThere)
{
    const QString base = u"Orla on the quay with two \u6E09.\n"_qs;
    const QString keyed = u"Orla on the \u8E07 quay with two \u6E09.\n"_qs;
    const QString constructs[] = {
        u"{~~quay~>\u8E06~~}{>>@Claude<<}"_qs,
        u"{==quay==}{>>Claude: Why?<<}"_qs,
        u"{--quay--}"_qs,
    };
    for (const QString &construct : constructs) {
        const QString joined = QString(base).replace(u"quay"_qs, construct);
        const QString expected = QString(keyed).replace(u"quay"_qs, construct);
        SCOPED_TRACE(construct.toStdString());
        EXPECT_EQ(LocalTextEdit::rebase(base, joined, keyed), expected) << "the marks moved past the key";
        EXPECT_EQ(LocalTextEdit::rebase(base, keyed, joined), expected) << "the key moved past the marks";
        const struct {
            const char *name;
            std::uint64_t keyID, joinerID;
            std::uint64_t seedID; // the one who wrote the base
        } writers[] = {
            {"at once, the key's id lower", 1, 2, 1},
            {"at once, the joiner's id lower", 2, 1, 2},
            // The endpoint's window joined since: its id, above all the
            // joiner knows, is new to it.
            {"at once, the key's id new to the joiner", 3, 1, 2},
        };
        for (const auto &w : writers) {
            SCOPED_TRACE(w.name);
            crdt::Doc endpoint(w.keyID);
            crdt::Doc joiner(w.joinerID);
            crdt::Doc seed(w.seedID);
            crdt::Doc &writesBase = w.seedID == w.keyID ? endpoint : seed;
            LocalTextEdit{0, 0, base}.applyTo(writesBase, u"Ann"_qs);
            if (&writesBase != &endpoint) {
                ASSERT_TRUE(endpoint.applyUpdate(*seed.encodeStateAsUpdate()).ok());
            }
            ASSERT_TRUE(joiner.applyUpdate(*writesBase.encodeStateAsUpdate()).ok());
            const QByteArray joinerKnew = joiner.stateVector();
            LocalTextEdit::between(base, keyed)->applyTo(endpoint, u"Ann"_qs);
            LocalTextEdit::between(base, joined)->applyTo(joiner, u"Bo"_qs);
            ASSERT_TRUE(joiner.applyUpdate(*endpoint.encodeStateAsUpdate(joinerKnew)).ok());
            ASSERT_TRUE(endpoint.applyUpdate(*joiner.encodeStateAsUpdate()).ok());
            EXPECT_EQ(endpoint.text().toString(), expected);
            EXPECT_EQ(joiner.text().toString(), expected);
            // What the joiner puts in next goes in under its own id again,
            // ordered among others' text as before.
            EXPECT_EQ(joiner.clientID(), w.joinerID);
        }
    }
}

// Keys typed on after this writer's last ones while the other text took
// out a comment (typed over it) and another hand wrote one with the same
// remark a little further on: a shortest diff finds the old comment's
// marks and remark in the new one and reads the words between as taken
// out and written again beside it. Moved past each other either way
// round, the keys stay next to those they were typed after, and every
// word neither took out is there.
TEST(LocalTextEdit, KeysTypedOnStayTogetherWhereACommentWentAndOneWithTheSameRemarkCame)
{
    const QString why = u"{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const QString base = u"The {==ferry==}"_qs + why + u" left the quay with two \u4E59\u4E5A under the stone.\n"_qs;
    const QString over = u"The \u6E52\u6E53 \u4E59\u4E5A under the {==stone==}"_qs + why + u".\n"_qs;
    const struct {
        const char *name;
        QString typed, expected;
    } cases[] = {
        {"typed on after its own keys", QString(base).replace(u"\u4E5A"_qs, u"\u4E5A\u4E5B\u4E5C"_qs),
         QString(over).replace(u"\u4E5A"_qs, u"\u4E5A\u4E5B\u4E5C"_qs)},
        {"typed among the words between", QString(base).replace(u"under"_qs, u"under\u4E5B\u4E5C"_qs),
         QString(over).replace(u"under"_qs, u"under\u4E5B\u4E5C"_qs)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LocalTextEdit::rebase(base, c.typed, over), c.expected) << c.name << ", typed here";
        EXPECT_EQ(LocalTextEdit::rebase(base, over, c.typed), c.expected) << c.name << ", typed there";
    }
}

// The writer types over a selection from "still" to the sentence's end
// while another hand puts a blank, a word or both in at the selection's
// start, inside it or at its end, and may take out most of the sentence
// after it too; their change reaches the session before the writer's
// first key or after it, and the writer types one key or three. What the
// other hand put in stays once, beside the writer's keys whole, and of the
// sentence nothing else is left.
TEST(YDocSession, KeysTypedOverASelectionKeepWhatAnotherHandPutInThereWhole)
{
    const QString start = u"She had expected that, and still it stung a little, the way cold water stings.\n\nBy"_qs;
    const qsizetype from = start.indexOf(u"still");
    const qsizetype to = start.indexOf(u'\n');
    const QString keys = u"\u6E40\u6E41\u6E42"_qs;
    const QString others[] = {u" "_qs, u"\u8E00\u8E01"_qs, u"\u8E00\u8E01 "_qs};
    for (const bool theirsFirst : {true, false})
        for (const qsizetype at : {from, from + 6, to})
            for (const QString &other : others)
                for (const bool cut : {false, true})
                    for (const int count : {1, 3}) {
                        const std::string row = std::string(theirsFirst ? "theirs first" : "mine first") + ", at "
                                                + std::to_string(at - from) + ", [" + other.toStdString() + "]"
                                                + (cut ? ", cut" : "") + ", keys " + std::to_string(count);
                        PlainSession plain;
                        ASSERT_TRUE(plain.start().ok());
                        plain.session->applyLocalEdit(QString(), start);
                        settle();
                        crdt::Doc theirDoc(7);
                        plain.pushMessage(YWireMessage::syncStep1(QByteArray()));
                        ASSERT_TRUE(theirDoc.applyUpdate(messageOf(plain.line->sent.back()).payload).ok());
                        plain.pushMessage(YWireMessage::syncStep2(*theirDoc.encodeStateAsUpdate(QByteArray())));
                        const auto theirs = [&] {
                            const QByteArray before = theirDoc.stateVector();
                            theirDoc.transact([&] {
                                // " stung a little, the way cold water sting" goes.
                                if (cut)
                                    theirDoc.text().remove(std::uint64_t(from + 8), 41);
                                theirDoc.text().insert(std::uint64_t(at == to && cut ? at - 41 : at), other,
                                                     crdt::Attributes{{u"author"_qs, QJsonValue(u"Bo"_qs)}});
                            });
                            plain.pushMessage(YWireMessage::update(*theirDoc.encodeStateAsUpdate(before)));
                        };
                        if (theirsFirst)
                            theirs();
                        QString typed = start;
                        for (int k = 0; k < count; ++k) {
                            const QString next = k == 0 ? QString(typed).replace(from, to - from, keys.left(1))
                                                        : QString(typed).insert(from + k, keys.at(k));
                            plain.session->applyLocalEdit(typed, next, LocalTextEdit::between(typed, next));
                            settle();
                            typed = next;
                            if (k == 0 && !theirsFirst)
                                theirs();
                        }
                        const QString mine = keys.left(count);
                        const QString got = plain.session->currentText();
                        EXPECT_TRUE(got == start.left(from) + other + mine + start.mid(to)
                                    || got == start.left(from) + mine + other + start.mid(to))
                            << row << ": " << got.toStdString();
                    }
}

// The owner takes a word out after putting a key behind it, and types
// where the word stood while another writer's run of keys there is on its
// way, their first keys in the session and not yet shown. That writer
// typed on from their last key once the word's removal reached them, and
// knows nothing of the owner's key behind it. The owner's keys go after
// the run the owner's caret followed, and the keys typed on stay with
// the run's first ones, in both copies.
TEST(YDocSession, KeysTypedOnOnceAWordBesideThemWentStayWithTheRunTheOwnerFollowed)
{
    PlainSession plain;
    ASSERT_TRUE(plain.start().ok());
    crdt::Doc seed(100);
    seed.text().insert(0, u"The ferry left.\n");
    plain.pushMessage(YWireMessage::syncStep2(*seed.encodeStateAsUpdate()));
    // An id above any the session starts with: the owner's key behind the
    // word goes after the typist's where the two meet.
    crdt::Doc typist(std::uint64_t(1) << 40);
    ASSERT_TRUE(typist.applyUpdate(*seed.encodeStateAsUpdate()).ok());
    const auto typed = [&](qsizetype at, QChar key) {
        const QByteArray before = typist.stateVector();
        LocalTextEdit{std::uint64_t(at), 0, QString(key)}.applyTo(typist, u"Bo"_qs);
        return *typist.encodeStateAsUpdate(before);
    };
    plain.pushMessage(YWireMessage::update(typed(4, u'j')));
    QString shown = plain.session->currentText();
    ASSERT_EQ(shown, u"The jferry left.\n");
    // The owner's change as the editor makes it; the update it sent.
    const auto ownChange = [&](const LocalTextEdit &edit) {
        const QString wanted = QString(shown).replace(qsizetype(edit.position), qsizetype(edit.removed), edit.inserted);
        plain.session->applyLocalEdit(shown, wanted, edit);
        settle();
        shown = wanted;
        return messageOf(plain.line->sent.back()).payload;
    };
    const QByteArray keyBehind = ownChange({10, 0, u"\u8E07"_qs});
    const QByteArray wordOut = ownChange({5, 5, QString()});
    for (const qsizetype at : {5, 6, 7})
        plain.pushMessage(YWireMessage::update(typed(at, u"kmn"_qs.at(at - 5))));
    ASSERT_TRUE(typist.applyUpdate(wordOut).ok());
    const QByteArray o = typed(8, u'o');
    const QByteArray p = typed(9, u'p');
    const QByteArray x = ownChange({5, 0, u"X"_qs});
    const QByteArray y = ownChange({6, 0, u"Y"_qs});
    plain.pushMessage(YWireMessage::update(o));
    plain.pushMessage(YWireMessage::update(p));
    for (const QByteArray &update : {keyBehind, x, y})
        ASSERT_TRUE(typist.applyUpdate(update).ok());
    EXPECT_EQ(plain.session->currentText(), u"The jkmnopXY\u8E07 left.\n");
    EXPECT_EQ(typist.text().toString(), plain.session->currentText());
}

// Two hands suggested a word for "stone" at once; the room got one, and the
// other window's session wrote its own beside it as one whole new text (the
// join of both), with another change of that window elsewhere or none.
// Meanwhile the room's writer, not knowing the join, rejected or accepted
// the room's suggestion. The two changes crossing leave the other hand's
// construct whole and its key once beside what the resolution left, the
// resolved key gone or once, whichever writer's id is the smaller.
TEST(LocalTextEdit, ASuggestionResolvedWhileAnotherWindowJoinedItsOwnBesideItLeavesTheOtherWhole)
{
    const QString base = u"Nobody met her. The key was under the third stone, by the quay.\n"_qs;
    const QString suggestion = u"{~~stone~>\u8E13~~}{>>@Claude<<}"_qs;
    const QString room = QString(base).replace(u"stone"_qs, suggestion);
    const QString comment = u"{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const struct {
        const char *name;
        QString before, after;
    } elsewhere[] = {
        {"nothing else", u"Nobody"_qs, u"quay"_qs},
        {"a comment before it", u"{==Nobody==}"_qs + comment, u"quay"_qs},
        {"a comment after it", u"Nobody"_qs, u"{==quay==}"_qs + comment},
    };
    const QString theirs[] = {u"{++\u8E12++}{>>@Claude<<}"_qs, u"{>>Claude: or\u8E12?<<}"_qs};
    const struct {
        const char *name;
        QString left;
    } resolutions[] = {{"rejected", u"stone"_qs}, {"accepted", u"\u8E13"_qs}};
    for (const auto &other : elsewhere) {
        for (const QString &own : theirs) {
            QString joined = QString(room).replace(suggestion, suggestion + own);
            joined.replace(u"Nobody"_qs, other.before).replace(u"quay"_qs, other.after);
            for (const auto &resolution : resolutions) {
                const QString resolved = QString(room).replace(suggestion, resolution.left);
                const QString expected = QString(joined).replace(suggestion, resolution.left);
                for (const auto &[resolverID, joinerID] : {std::pair{1u, 2u}, std::pair{2u, 1u}}) {
                    SCOPED_TRACE(std::string(other.name) + ", " + resolution.name + ", " + own.toStdString()
                                 + ", resolver " + std::to_string(resolverID));
                    crdt::Doc resolver(resolverID);
                    crdt::Doc joiner(joinerID);
                    LocalTextEdit{0, 0, room}.applyTo(resolver, u"Ann"_qs);
                    ASSERT_TRUE(joiner.applyUpdate(*resolver.encodeStateAsUpdate()).ok());
                    const QByteArray joinerKnew = joiner.stateVector();
                    LocalTextEdit::between(room, joined)->applyTo(joiner, u"Bo"_qs);
                    LocalTextEdit::between(room, resolved)->applyTo(resolver, u"Ann"_qs);
                    ASSERT_TRUE(joiner.applyUpdate(*resolver.encodeStateAsUpdate(joinerKnew)).ok());
                    ASSERT_TRUE(resolver.applyUpdate(*joiner.encodeStateAsUpdate()).ok());
                    EXPECT_EQ(joiner.text().toString(), expected);
                    EXPECT_EQ(resolver.text().toString(), expected);
                }
            }
        }
    }
}

// One writer accepts a suggestion that stands right beside a comment while
// another, not yet hearing of it, rejects it: each change moved past the
// other's, or both made on their own copies and met. The suggestion's
// words go, with its marks; the comment stays whole; and an Undo of the
// rejection, made on the text it left, puts the suggestion's words back
// once at most, never beside a copy the join kept.
TEST(LocalTextEdit, AnAcceptAndARejectOfASuggestionBesideACommentTakeItOutOnce)
{
    const QString comment = u"{==stone==}{>>Claude: Why?<<}"_qs;
    const struct {
        QString base, accepted, rejected, joined;
    } cases[] = {
        {u"a {++new++}{>>@Claude<<}"_qs + comment + u"."_qs, u"a new"_qs + comment + u"."_qs,
         u"a "_qs + comment + u"."_qs, u"a "_qs + comment + u"."_qs},
        {u"a "_qs + comment + u"{++new++}{>>@Claude<<}."_qs, u"a "_qs + comment + u"new."_qs,
         u"a "_qs + comment + u"."_qs, u"a "_qs + comment + u"."_qs},
        {u"a {--old--}{>>@Claude<<}"_qs + comment + u"."_qs, u"a "_qs + comment + u"."_qs,
         u"a old"_qs + comment + u"."_qs, u"a "_qs + comment + u"."_qs},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.rejected, c.accepted), c.joined) << c.base.toStdString();
        EXPECT_EQ(LocalTextEdit::rebase(c.base, c.accepted, c.rejected), c.joined) << c.base.toStdString();
        const QString undone = LocalTextEdit::rebase(c.rejected, c.base, c.joined);
        EXPECT_LE(undone.count(u"new"_qs), 1) << undone.toStdString();
        EXPECT_LE(undone.count(u"old"_qs), 1) << undone.toStdString();
        EXPECT_EQ(undone.count(comment), 1) << undone.toStdString();

        crdt::Doc accepting(1);
        crdt::Doc rejecting(2);
        LocalTextEdit{0, 0, c.base}.applyTo(accepting, u"Ann"_qs);
        ASSERT_TRUE(rejecting.applyUpdate(accepting.encodeStateAsUpdate().value_or(QByteArray())).ok());
        LocalTextEdit::between(c.base, c.accepted)->applyTo(accepting, u"Ann"_qs);
        LocalTextEdit::between(c.base, c.rejected)->applyTo(rejecting, u"Bo"_qs);
        const QByteArray accepted = accepting.encodeStateAsUpdate().value_or(QByteArray());
        ASSERT_TRUE(accepting.applyUpdate(rejecting.encodeStateAsUpdate().value_or(QByteArray())).ok());
        ASSERT_TRUE(rejecting.applyUpdate(accepted).ok());
        EXPECT_EQ(accepting.text().toString(), c.joined) << c.base.toStdString();
        EXPECT_EQ(rejecting.text().toString(), c.joined) << c.base.toStdString();
    }
}

// The writer took out the words around a passage another program wrote a
// review construct over, so the writer's text holds it with no words
// ("{====}" and its remark), while the room's text holds it whole with a
// suggestion further on; or the writer's copy holds it whole and the room's
// without its words. It is the same construct both gained: rebased, it is
// there once with its words out, never beside a copy of it holding them,
// nor its marks torn.
TEST(LocalTextEdit, AConstructWhoseWordsOneTextTookOutRebasedOnTheTextHoldingItWholeIsThereOnceWithTheWordsOut)
{
    const QString base = u"The ferry left Orla on the quay with two cases. The key was under the third stone.\n"_qs;
    const QString suggested = u"{~~stone~>\u8E02~~}{>>@Claude<<}."_qs;
    const QString remark = u"{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const struct {
        const char *name;
        QString whole, emptied, typedAfter;
    } cases[] = {
        {"a comment", u"{==quay==}"_qs + remark, u"{====}"_qs + remark, QString()},
        {"a comment, keys typed after it", u"{==quay==}"_qs + remark, u"{====}"_qs + remark, u"\u4E01\u4E02"_qs},
        {"a deletion", u"{--quay--}{>>@Claude<<}"_qs, u"{----}{>>@Claude<<}"_qs, QString()},
    };
    for (const auto &c : cases) {
        const QString whole = QString(base).replace(u"quay"_qs, c.whole).replace(u"stone."_qs, suggested);
        const QString tookOut = u"The ferry left Orla on th"_qs + c.emptied + c.typedAfter
                                + u" cases. The key was under the third stone.\n"_qs;
        const QString joined = u"The ferry left Orla on th"_qs + c.emptied + c.typedAfter
                               + u" cases. The key was under the third "_qs + suggested + u"\n"_qs;
        EXPECT_EQ(LocalTextEdit::rebase(base, tookOut, whole), joined) << c.name;
        EXPECT_EQ(LocalTextEdit::rebase(base, whole, tookOut), joined) << c.name << ", the other way round";
    }
}

// The writer took out the words of a commented passage (its comment left
// with no words) and typed a key right after its remark, while the room's
// text puts the passage back, or keeps it out, and holds a suggestion
// further on. A shortest diff of one side may read the words taken out as
// two pieces around the first letters of the words after them: rebased
// either way round, every letter of the base no one took out stays, the
// key is there once, beside the words put back, never inside them.
TEST(LocalTextEdit, KeysTypedAfterAnEmptiedCommentKeepTheBaseLettersAfterIt)
{
    const QString remark = u"{>>Claude (2024-05-06 12:00): Why?<<}"_qs;
    const QString before = u"The ferry left Orla on th"_qs;
    const QString after = u"the cottage the light had gone amber. The key was under the third stone."_qs;
    const QString key = u"\u8E01"_qs;
    const QString whole = before + u"e {==quay==}"_qs + remark + u" with two"_qs + after;
    const QString emptied = before + u"{====}"_qs + remark + after;
    const QString typed = before + u"{====}"_qs + remark + key + after;
    const auto withSuggestion = [](const QString &text) {
        return QString(text).replace(u"stone."_qs, u"{~~stone~>\u8E02~~}{>>@Claude<<}."_qs);
    };
    const QString putBack = before + u"e {==quay==}"_qs + remark;
    const QStringList joinedPutBack{withSuggestion(putBack + key + u" with two"_qs + after),
                                    withSuggestion(putBack + u" with two"_qs + key + after)};
    const struct {
        const char *name;
        QString base, wanted, current;
        QStringList joined;
    } cases[] = {
        {"the room put the words back", emptied, typed, withSuggestion(whole), joinedPutBack},
        {"the room put the words back, the other way round", emptied, withSuggestion(whole), typed, joinedPutBack},
        {"both took the words out", whole, typed, withSuggestion(emptied), {withSuggestion(typed)}},
        {"both took the words out, the other way round", whole, withSuggestion(emptied), typed,
         {withSuggestion(typed)}},
    };
    for (const auto &c : cases) {
        const QString joined = LocalTextEdit::rebase(c.base, c.wanted, c.current);
        EXPECT_TRUE(c.joined.contains(joined)) << c.name << ": " << joined.toStdString();
    }
}

// The other writer typed over a passage holding suggestions another
// program wrote into this writer's copy, not yet theirs when they typed:
// the room holds each suggestion's new word beside what they typed, as an
// insertion of its own. Meanwhile this writer took out those new words
// (by Backspace, or typing on over it and the words after it: its editor
// made each suggestion a deletion of its old word, rewriting the marks)
// and typed keys in the passage. Rebased, the other's removal stands, the
// keys are there once and whole in the order typed, and no mark of either
// suggestion is left astray: of what each proposed, one writer took out
// the old word and the other the new, so nothing of it is left.
TEST(LocalTextEdit, SuggestionsRewrittenInAPassageTheOtherWriterTypedOverLeaveNoMarksAstray)
{
    const QString tag = u"{>>@Claude<<}"_qs;
    const QString before = u"\u4E55\u4E56\u4E57"_qs; // typed before a word they took out
    const QString between = u"\u4E4F\u4E50"_qs;       // between two words they took out
    const QString opening = u"\u4E47\u4E48\u4E49"_qs; // at the start of a paragraph they took out
    const QString over = u"\u4E58\u4E59\u4E5A"_qs;    // over a suggestion's new word and the words after it
    const QString base = u"The {~~ferry~>\u8E02~~}"_qs + tag + u" left Orla with two {~~cases~>\u8E0A~~}"_qs + tag
                         + u" and a box.\n\n{~~Nobody~>\u8E06~~}"_qs + tag
                         + u" met her. She had expected that, and still the way cold water.\n"_qs;
    const QString wanted = u"The {~~ferry~>\u8E02~~}"_qs + tag + u" "_qs + before + u"left Orla "_qs + between
                           + u"with two {--cases--}"_qs + tag + u" and a box.\n\n"_qs + opening + u"{--Nobody--}"_qs
                           + tag + over + u"way cold water.\n"_qs;
    const QString theirs = u"\u6E2A\u6E2B"_qs;
    const QString current = u"The "_qs + theirs + u"{++\u8E0A++}"_qs + tag + u"{++\u8E06++}"_qs + tag
                            + u"met her. She had expected that, \u6E32and still the way cold water.\n"_qs;
    EXPECT_EQ(LocalTextEdit::rebase(base, wanted, current),
              u"The "_qs + theirs + before + between + opening + over + u"\u6E32way cold water.\n"_qs);
}

// This writer takes out a key of a run another writer is taking out too,
// from the keys before it on; both take theirs back with Undo. The other's
// Undo reaches the session before this writer's, made before hearing of
// it, or after: the key is in the text once either way, whatever the ids.
TEST(YDocSession, AKeyBothPutBackIsInOnceWhenTheOthersUndoCameBeforeThisWritersReachedTheSession)
{
    const QString whole = u"bring滲滳滴滵滶."_qs;
    for (const bool ownFirst : {true, false})
        for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)}) {
            SCOPED_TRACE(std::string(ownFirst ? "this writer's Undo first" : "the other's Undo first") + ", other id "
                         + std::to_string(otherID));
            SessionBesideAnother room(otherID);
            ASSERT_TRUE(room.join(whole));
            PlainSession &plain = room.plain;
            room.push([&] { room.other.text().remove(6, 2); }); // 滳滴
            ASSERT_EQ(plain.session->currentText(), u"bring滲滵滶."_qs);
            plain.session->applyLocalEdit(u"bring滲滵滶."_qs, u"bring滲滶."_qs);
            settle();
            room.push([&] { room.other.text().remove(6, 1); }); // 滵, not knowing this writer took it out
            const auto undo = [&] {
                plain.session->applyLocalEdit(u"bring滲滶."_qs, u"bring滲滵滶."_qs);
                settle();
            };
            if (ownFirst)
                undo();
            room.push([&] { room.other.text().insert(6, u"滳滴滵"); }); // their Undo
            if (!ownFirst)
                undo();
            EXPECT_EQ(plain.session->currentText(), whole);
            EXPECT_EQ(plain.texts.back(), whole);
            EXPECT_EQ(room.peerText(), whole); // the other copy agrees
        }
}

// This writer types a key inside a stretch another writer takes out (or
// types over), each before hearing of the other's change, or the key
// reaches the session after it, made before the writer was shown it; the
// other puts the stretch back with Undo. The key goes back where it was
// typed, in this session and in what it sends, whatever the ids and
// wherever the other's copy put the stretch beside the deleted one.
TEST(YDocSession, AKeyTypedInsideAStretchAnotherWriterTookOutGoesBackAmongItWhenTheyPutItBack)
{
    const QString whole = u"not meant to bring. Nobody met her."_qs;
    const QString withKey = u"not meant to bring.踆 Nobody met her."_qs;
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    for (const bool typedOver : {false, true})
        for (const bool heardRemoval : {false, true})
            for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)})
                for (const crdt::Placement placement :
                     {crdt::Placement::pastDeletedText, crdt::Placement::beforeDeletedText}) {
                    SCOPED_TRACE(std::string(typedOver ? "typed over" : "taken out")
                                 + (heardRemoval ? ", the removal reached the session first" : ", the key first")
                                 + ", other id " + std::to_string(otherID)
                                 + (placement == crdt::Placement::pastDeletedText ? ", past" : ", before"));
                    SessionBesideAnother room(otherID);
                    ASSERT_TRUE(room.join(whole));
                    PlainSession &plain = room.plain;
                    crdt::Text other = room.other.text();
                    const auto type = [&] {
                        plain.session->applyLocalEdit(whole, withKey);
                        settle();
                    };
                    if (!heardRemoval)
                        type();
                    room.push([&] {
                        other.remove(4, std::uint64_t(whole.size() - 4));
                        if (typedOver)
                            other.insert(4, u"丣", bo, placement);
                    });
                    if (heardRemoval)
                        type();
                    ASSERT_TRUE(plain.session->currentText().contains(u"踆")) << plain.session->currentText().toStdString();
                    // Their Undo: the stretch back in place of what they typed.
                    room.push([&] {
                        if (typedOver)
                            other.remove(4, 1);
                        other.insert(4, whole.mid(4), bo, placement);
                    });
                    EXPECT_EQ(plain.session->currentText(), withKey);
                    EXPECT_EQ(plain.texts.back(), withKey);
                    EXPECT_EQ(room.peerText(), withKey);
                }
}

// Another writer types keys into the text and takes them out (Undo) while
// this writer types over a stretch holding them, neither having heard the
// other; the other puts them back (Redo), and this writer takes its
// typing-over back with Undo, after hearing of that, before its session
// did, or before the writer's window did. The keys are in the text once,
// where they stood, whatever the ids, and the other copy agrees.
TEST(YDocSession, KeysPutBackInsideAStretchThisWriterTypedOverAreInOnceAfterItsUndo)
{
    enum class Undo { afterHearing, beforeTheSessionHeard, beforeTheWindowHeard };
    const std::pair<Undo, const char *> orders[] = {{Undo::afterHearing, "Undo after hearing"},
                                                    {Undo::beforeTheSessionHeard, "Undo before the session heard"},
                                                    {Undo::beforeTheWindowHeard, "Undo before the window heard"}};
    const QString stretch = u"the light 渊渋amber. The key was "_qs;
    const QString whole = u"gone "_qs + stretch + u"under"_qs;
    for (const auto &[order, name] : orders)
        for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)}) {
            SCOPED_TRACE(std::string(name) + ", other id " + std::to_string(otherID));
            PlainSession plain;
            ASSERT_TRUE(plain.start().ok());
            const QString bare = u"gone the light amber. The key was under"_qs;
            plain.session->applyLocalEdit(QString(), bare);
            settle();
            crdt::Doc other(otherID);
            plain.pushMessage(YWireMessage::syncStep1(QByteArray()));
            ASSERT_TRUE(other.applyUpdate(messageOf(plain.line->sent.back()).payload).ok());
            plain.pushMessage(YWireMessage::syncStep2(*other.encodeStateAsUpdate(QByteArray())));
            QByteArray heldBack;
            const auto push = [&](const std::function<void()> &edit, bool hold = false) {
                const QByteArray before = other.stateVector();
                other.transact(edit);
                const QByteArray update = *other.encodeStateAsUpdate(before);
                if (hold)
                    heldBack = update;
                else
                    plain.pushMessage(YWireMessage::update(update));
            };
            push([&] { other.text().insert(15, u"渊渋"); });
            ASSERT_EQ(plain.session->currentText(), whole);
            // This writer types over the stretch; the other, not knowing,
            // takes its keys out and puts them back.
            plain.session->applyLocalEdit(whole, u"gone Qunder"_qs);
            settle();
            const bool sessionHearsFirst = order != Undo::beforeTheSessionHeard;
            push([&] { other.text().remove(15, 2); }, !sessionHearsFirst);
            const QByteArray removal = heldBack;
            push([&] { other.text().insert(15, u"渊渋"); }, !sessionHearsFirst);
            const QString heard = plain.session->currentText();
            if (order == Undo::afterHearing)
                plain.session->applyLocalEdit(heard, QString(heard).replace(u"Q"_qs, stretch));
            else
                plain.session->applyLocalEdit(u"gone Qunder"_qs, u"gone "_qs + stretch + u"under"_qs);
            settle();
            if (!sessionHearsFirst) {
                plain.pushMessage(YWireMessage::update(removal));
                plain.pushMessage(YWireMessage::update(heldBack));
            }
            EXPECT_EQ(plain.session->currentText(), whole);
            ASSERT_FALSE(plain.texts.empty());
            EXPECT_EQ(plain.texts.back(), whole);
            crdt::Doc peer(7);
            for (const WebSocketFrame &frame : plain.line->sent) {
                const YWireMessage message = messageOf(frame);
                if (message.kind == YWireMessage::Kind::update || message.kind == YWireMessage::Kind::syncStep2) {
                    ASSERT_TRUE(peer.applyUpdate(message.payload).ok());
                }
            }
            ASSERT_TRUE(peer.applyUpdate(*other.encodeStateAsUpdate(QByteArray())).ok());
            EXPECT_EQ(peer.text().toString(), whole);
        }
}

// Another writer takes the last of their keys out of a stretch; this
// writer's window, not yet told, has the writer type over the stretch, the
// session joining that with the removal. The other puts their key back
// (Undo) before or after this writer takes back the typing-over, heard
// before the window's Undo or not, or leaves it out; the writer typed on
// from its key or not. The key is in the text once, where it stood, or not
// at all, and the other copy agrees. The same key typed afresh beside the
// stretch later stays where typed.
TEST(YDocSession, AKeyTheOtherTookOutBeforeTheWindowKnewIsInOnceAfterThisWritersUndoOfATypingOver)
{
    enum class Theirs { beforeHeard, beforeUnheard, after, never, typedAfresh };
    const std::pair<Theirs, const char *> orders[] = {{Theirs::beforeHeard, "their Undo first, heard by the window"},
                                                      {Theirs::beforeUnheard, "their Undo first, unheard by the window"},
                                                      {Theirs::after, "their Undo after this writer's"},
                                                      {Theirs::never, "no Undo of theirs"},
                                                      {Theirs::typedAfresh, "the key typed afresh after a word"}};
    const QString stretch = u"the light 渊渋amber. The key was "_qs;
    const QString whole = u"gone "_qs + stretch + u"under"_qs;
    const QString without = u"gone the light 渊amber. The key was under"_qs;
    for (const auto &[order, name] : orders)
        for (const bool typedOn : {false, true})
            for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)}) {
                SCOPED_TRACE(std::string(name) + (typedOn ? ", typed on" : "") + ", other id "
                             + std::to_string(otherID));
                SessionBesideAnother room(otherID);
                ASSERT_TRUE(room.join(u"gone the light amber. The key was under"_qs));
                PlainSession &plain = room.plain;
                room.push([&] { room.other.text().insert(15, u"渊渋"); });
                room.push([&] { room.other.text().remove(16, 1); });
                ASSERT_EQ(plain.session->currentText(), without);
                plain.session->applyLocalEdit(whole, u"gone Qunder"_qs); // made on the text with the key
                settle();
                ASSERT_EQ(plain.session->currentText(), u"gone Qunder"_qs);
                const QString keys = typedOn ? u"QR"_qs : u"Q"_qs;
                if (typedOn) {
                    plain.session->applyLocalEdit(u"gone Qunder"_qs, u"gone QRunder"_qs);
                    settle();
                }
                const auto theirUndo = [&] { room.push([&] { room.other.text().insert(16, u"渋"); }); };
                if (order == Theirs::beforeHeard || order == Theirs::beforeUnheard)
                    theirUndo();
                const QString shown =
                    order == Theirs::beforeHeard ? plain.session->currentText() : u"gone "_qs + keys + u"under"_qs;
                plain.session->applyLocalEdit(shown, QString(shown).replace(keys, stretch));
                settle();
                if (order == Theirs::after)
                    theirUndo();
                if (order == Theirs::typedAfresh) {
                    ASSERT_TRUE(room.deliver(0, plain.line->sent.size()));
                    room.push([&] { room.other.text().insert(0, u"Then "); });
                    room.push([&] { room.other.text().insert(std::uint64_t(without.indexOf(u"under") + 5), u"渋"); });
                }
                const QString afresh = u"Then gone the light 渊amber. The key was 渋under"_qs;
                const QString expected = order == Theirs::never         ? without
                                         : order == Theirs::typedAfresh ? afresh
                                                                        : whole;
                EXPECT_EQ(plain.session->currentText(), expected);
                ASSERT_FALSE(plain.texts.empty());
                EXPECT_EQ(plain.texts.back(), expected);
                EXPECT_EQ(room.peerText(), expected);
            }
}

// This writer types keys right after "cottage" while another hand, not
// having heard of them, turns the word into a deletion or a suggestion
// with a remark. The two put text in at one place at once, and the ids
// would order them: the other's the higher, their closing marks follow
// the keys, which then read as struck through (an accept takes them).
// The keys stand after the construct and its remark, once and whole, in
// every copy, whichever id is the lower, also those the writer typed on
// before their window heard of the marks. Typed there after hearing of
// the marks, they stay where they were typed.
TEST(YDocSession, KeysTypedAtAWordsEndAnotherHandStruckThroughAtOnceStandAfterItsRemark)
{
    const QString base = u"the cottage light.\n"_qs;
    const QString keys = u"俕俖俗"_qs;
    const struct {
        const char *name;
        const char *marked;
    } cases[] = {
        {"deleted", "the {--cottage--}{>>@Claude<<} light.\n"},
        {"replaced", "the {~~cottage~>hut~~}{>>@Claude<<} light.\n"},
    };
    // How many keys the writer typed before the session heard of the marks.
    const std::pair<qsizetype, const char *> hearings[] = {
        {0, ", typed after hearing"}, {1, ", the rest typed on unheard of"}, {3, ", typed at once"}};
    for (const auto &c : cases)
        for (const std::uint64_t markerID : {std::uint64_t(5), std::uint64_t(1) << 40})
            for (const auto &[heardAfter, hearing] : hearings) {
                SCOPED_TRACE(std::string(c.name)
                             + (markerID == 5 ? ", the other's id lower" : ", the other's id higher") + hearing);
                const QString marked = QString::fromUtf8(c.marked);
                SessionBesideAnother room(62);
                ASSERT_TRUE(room.join(base));
                PlainSession &plain = room.plain;
                crdt::Doc marker(markerID);
                ASSERT_TRUE(marker.applyUpdate(*room.other.encodeStateAsUpdate()).ok());
                const QByteArray markerKnew = marker.stateVector();
                const std::optional<LocalTextEdit> marking = LocalTextEdit::between(base, marked);
                ASSERT_TRUE(marking);
                marking->applyTo(marker, u"Bo"_qs);
                // The writer's window shows the marks only when they came
                // before the first key.
                const QString typedOn = heardAfter == 0 ? marked : base;
                const qsizetype at = typedOn.indexOf(u"cottage") + 7;
                for (qsizetype k = 0; k <= keys.size(); ++k) {
                    if (k == heardAfter)
                        plain.pushMessage(YWireMessage::update(*marker.encodeStateAsUpdate(markerKnew)));
                    if (k == keys.size())
                        break;
                    const QString before = QString(typedOn).insert(at, keys.left(k));
                    plain.session->applyLocalEdit(before, QString(typedOn).insert(at, keys.left(k + 1)));
                    settle();
                }
                // Something far off from the other hand: no key moves for it.
                const QByteArray markerHeard = marker.stateVector();
                marker.text().insert(0, u"踆"_qs);
                plain.pushMessage(YWireMessage::update(*marker.encodeStateAsUpdate(markerHeard)));
                const QString remark = u"{>>@Claude<<}"_qs;
                const QString expected =
                    u"踆"_qs
                    + (heardAfter == 0 ? QString(marked).insert(at, keys)
                                       : QString(marked).insert(marked.indexOf(remark) + remark.size(), keys));
                EXPECT_EQ(plain.session->currentText(), expected);
                EXPECT_EQ(plain.texts.back(), expected);
                crdt::Doc peer(7);
                for (const WebSocketFrame &frame : plain.line->sent) {
                    const YWireMessage message = messageOf(frame);
                    if (message.kind == YWireMessage::Kind::update || message.kind == YWireMessage::Kind::syncStep2)
                        peer.applyUpdate(message.payload);
                }
                peer.applyUpdate(*marker.encodeStateAsUpdate(QByteArray()));
                EXPECT_EQ(peer.text().toString(), expected);
            }
}

// This writer strikes a word through (a deletion, or a suggestion's old
// words) while the other, not having heard of it, types among its letters:
// this writer's session moves the other's keys out past the suggestion and
// its remark, once, and every copy agrees. Keys it heard before striking
// stay among the words it struck.
TEST(YDocSession, KeysTypedAmongWordsThisWriterStruckUnheardOfStandAfterTheSuggestion)
{
    const QString base = u"on the quay with two cases.\n"_qs;
    const struct {
        const char *name;
        const char *struck;  // over "quay"
        const char *joined;  // "%" where the keys stand
        bool heardFirst = false;
        bool twoPlaces = false;
        bool apart = false; // each key heard on its own
        bool struckBeforeHearing = false; // the session heard the keys first
        bool putBack = false; // the other takes out a letter and puts it back
    } cases[] = {
        {"replaced", "{~~quay~>丸丹~~}", "{~~quay~>丸丹~~}%"},
        {"replaced, with a remark", "{~~quay~>丸丹~~}{>>@Ann<<}", "{~~quay~>丸丹~~}{>>@Ann<<}%"},
        {"deleted", "{--quay--}", "{--quay--}%"},
        {"deleted, then put in", "{--quay--}{++丸丹++}", "{--quay--}{++丸丹++}%"},
        {"typed at two places", "{~~quay~>丸丹~~}", "{~~quay~>丸丹~~}%", false, true},
        {"heard key by key", "{~~quay~>丸丹~~}{>>@Ann<<}", "{~~quay~>丸丹~~}{>>@Ann<<}%", false, false, true},
        {"deleted, heard key by key", "{--quay--}{++丸丹++}", "{--quay--}{++丸丹++}%", false, false, true},
        {"heard before striking", "{~~qu%ay~>丸丹~~}", "{~~qu%ay~>丸丹~~}", true},
        {"struck before hearing, heard first", "{~~quay~>丸丹~~}", "{~~quay~>丸丹~~}%", true, false, false, true},
        {"deleted before hearing, heard first", "{--quay--}{++丸丹++}", "{--quay--}{++丸丹++}%", true, false, false,
         true},
        {"a letter the other put back", "{~~quay~>丸丹~~}", "{~~quay~>丸丹~~}", false, false, false, false, true},
    };
    const QString keys = u"渧渨"_qs;
    for (const auto &c : cases)
        for (const std::uint64_t otherID : {std::uint64_t(5), std::uint64_t(1) << 40}) {
            SCOPED_TRACE(std::string(c.name) + (otherID == 5 ? ", the other's id lower" : ", the other's id higher"));
            SessionBesideAnother room(otherID);
            ASSERT_TRUE(room.join(base));
            const qsizetype word = base.indexOf(u"quay");
            std::vector<QByteArray> typed;
            if (c.putBack) {
                typed.push_back(room.held([&] { room.other.text().remove(std::uint64_t(word + 2), 1); }));
                typed.push_back(room.held([&] { room.other.text().insert(std::uint64_t(word + 2), u"a"_qs); }));
            } else if (c.twoPlaces) {
                typed.push_back(room.held([&] {
                    room.other.text().insert(std::uint64_t(word + 3), keys.mid(1));
                    room.other.text().insert(std::uint64_t(word + 1), keys.left(1));
                }));
            } else if (c.apart) {
                for (qsizetype k = 0; k < keys.size(); ++k)
                    typed.push_back(
                        room.held([&] { room.other.text().insert(std::uint64_t(word + 2 + k), keys.mid(k, 1)); }));
            } else {
                typed.push_back(room.held([&] { room.other.text().insert(std::uint64_t(word + 2), keys); }));
            }
            const auto hear = [&] {
                for (const QByteArray &update : typed)
                    room.plain.pushMessage(YWireMessage::update(update));
            };
            if (c.heardFirst)
                hear();
            const QString seen = c.struckBeforeHearing ? base : room.plain.session->currentText();
            const std::size_t sent = room.plain.line->sent.size();
            QString struck = QString::fromUtf8(c.struck);
            struck.replace(u"%"_qs, keys);
            room.plain.session->applyLocalEdit(seen, QString(base).replace(word, 4, struck));
            settle();
            if (!c.heardFirst)
                hear();
            QString joined = QString::fromUtf8(c.joined);
            joined.replace(u"%"_qs, keys);
            const QString expected = QString(base).replace(word, 4, joined);
            EXPECT_EQ(room.plain.session->currentText(), expected);
            if (!c.heardFirst || c.struckBeforeHearing) { // else nothing came after the writer's own edit
                EXPECT_EQ(room.plain.texts.back(), expected);
            }
            room.expectEveryCopyReads(sent, expected);
        }
}

// This writer takes three of its keys out one Backspace at a time; the
// other writer, having heard of the first two alone, types over a stretch
// holding the third. Neither hearing of the other meanwhile, this writer's
// in-app endpoint puts in a key inside that stretch, this writer puts its
// three keys back with Undo, and the other puts its stretch back with Undo.
// The third key is in the text once, the first two right after it, and the
// other copy agrees, whatever the ids and wherever the other's copy puts the
// stretch beside the deleted one.
TEST(YDocSession, KeysPutBackOfWhichAStretchTheOtherPutBackHeldTheFirstAreInOnce)
{
    const QString whole = u"left Orla on the two suitcases she had渫測渭渮 not and still."_qs;
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    for (const bool oneUpdate : {false, true})
        for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)})
            for (const crdt::Placement placement : {crdt::Placement::pastDeletedText, crdt::Placement::beforeDeletedText}) {
                SCOPED_TRACE(std::string(oneUpdate ? "one update" : "two updates") + ", other id "
                             + std::to_string(otherID)
                             + (placement == crdt::Placement::pastDeletedText ? ", past" : ", before"));
                SessionBesideAnother room(otherID);
                ASSERT_TRUE(room.join(whole));
                PlainSession &plain = room.plain;
                crdt::Text other = room.other.text();
                const auto edit = [&](const QString &from, const QString &to) {
                    plain.session->applyLocalEdit(from, to);
                    settle();
                };
                const std::size_t start = plain.line->sent.size();
                edit(whole, u"left Orla on the two suitcases she had渫測渭 not and still."_qs);
                edit(u"left Orla on the two suitcases she had渫測渭 not and still."_qs,
                     u"left Orla on the two suitcases she had渫測 not and still."_qs);
                const std::size_t twoHeard = plain.line->sent.size();
                edit(u"left Orla on the two suitcases she had渫測 not and still."_qs,
                     u"left Orla on the two suitcases she had渫 not and still."_qs);
                ASSERT_TRUE(room.deliver(start, twoHeard));
                const QString stretch = u"on the two suitcases she had渫測 not and"_qs;
                ASSERT_EQ(other.toString(), u"left Orla "_qs + stretch + u" still."_qs);
                const QByteArray before = room.other.stateVector();
                const QByteArray typedOver = room.held([&] {
                    other.remove(10, std::uint64_t(stretch.size()));
                    other.insert(10, u"丼丽举", bo, placement);
                });
                const std::size_t ownLater = plain.line->sent.size();
                edit(u"left Orla on the two suitcases she had渫 not and still."_qs,
                     u"left Orla on the two踅  suitcases she had渫 not and still."_qs);
                edit(u"left Orla on the two踅  suitcases she had渫 not and still."_qs,
                     u"left Orla on the two踅  suitcases she had渫測渭渮 not and still."_qs);
                const QByteArray undone = room.held([&] {
                    other.remove(10, 3);
                    other.insert(10, stretch, bo, placement);
                });
                if (oneUpdate)
                    plain.pushMessage(YWireMessage::update(*room.other.encodeStateAsUpdate(before)));
                else {
                    plain.pushMessage(YWireMessage::update(typedOver));
                    plain.pushMessage(YWireMessage::update(undone));
                }
                const QString joined = plain.session->currentText();
                for (const QChar key : u"渫測渭渮踅"_qs)
                    EXPECT_EQ(joined.count(key), 1) << QString(key).toStdString() << " in " << joined.toStdString();
                EXPECT_TRUE(joined.contains(u"渫測渭渮 not and"_qs)) << joined.toStdString();
                ASSERT_FALSE(plain.texts.empty());
                EXPECT_EQ(plain.texts.back(), joined);
                room.expectEveryCopyReads(ownLater, joined);
            }
}

// This writer takes out a stretch and puts it back with Undo, then types
// on before it or after it, or takes words out; the other writer, not having heard of any of
// it, typed over a stretch holding the start of it and took that back with
// Undo. The words both put back are in the text once.
TEST(YDocSession, WordsBothPutBackAreInOnceThoughThisWriterTypedOnAwayFromItsPutBack)
{
    const QString whole = u"The ferry left with two cases and a box of seed packets she had not meant to bring. "
                          u"Nobody met her. The key."_qs;
    const QString taken = u" packets she had not meant to bring. Nobody met her."_qs;
    const QString typedOver = u"and a box of seed packets she had not meant to bring. "_qs;
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    const struct {
        const char *name;
        QString was, now; // this writer's edit after its put-back
    } places[] = {{"typed before it", u"with "_qs, u"with 渧"_qs},
                  {"typed after it", u"The key"_qs, u"The key渧"_qs},
                  {"taken out before it", u"with two"_qs, u"with"_qs}};
    for (const auto &place : places)
        for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)}) {
            SCOPED_TRACE(std::string(place.name) + ", other id " + std::to_string(otherID));
            SessionBesideAnother room(otherID);
            ASSERT_TRUE(room.join(whole));
            PlainSession &plain = room.plain;
            crdt::Text other = room.other.text();
            const qsizetype from = whole.indexOf(taken);
            const QString out = QString(whole).remove(from, taken.size());
            const std::size_t start = plain.line->sent.size();
            plain.session->applyLocalEdit(whole, out);
            settle();
            plain.session->applyLocalEdit(out, whole);
            settle();
            const QString typed = QString(whole).replace(place.was, place.now);
            plain.session->applyLocalEdit(whole, typed);
            settle();
            const std::uint64_t at = std::uint64_t(whole.indexOf(typedOver));
            const QByteArray typing = room.held([&] {
                other.remove(at, std::uint64_t(typedOver.size()));
                other.insert(at, u"丷", bo, crdt::Placement::beforeDeletedText);
            });
            const QByteArray undone = room.held([&] {
                other.remove(at, 1);
                other.insert(at, typedOver, bo, crdt::Placement::beforeDeletedText);
            });
            plain.pushMessage(YWireMessage::update(typing));
            plain.pushMessage(YWireMessage::update(undone));
            const QString joined = plain.session->currentText();
            EXPECT_EQ(joined, typed);
            ASSERT_FALSE(plain.texts.empty());
            EXPECT_EQ(plain.texts.back(), joined);
            room.expectEveryCopyReads(start, joined);
        }
}

// Two writers of this program, neither hearing the other meanwhile: one
// types over a stretch and takes that back with Undo, the other takes out
// a stretch beginning inside it and ending past it and puts it back with
// Undo, and each types on away from its put-back before hearing the
// other. The words both put back are in the text once, the keys typed on
// too.
TEST(YDocSession, WordsTwoWritersPutBackAreInOnceThoughBothTypedOnAwayFromTheirPutBacks)
{
    const QString whole = u"The ferry left with two cases and a box of seed packets she had not meant to bring. "
                          u"Nobody met her. The key."_qs;
    const QString typedOver = u"and a box of seed packets she had not meant to bring. "_qs;
    const QString taken = u" packets she had not meant to bring. Nobody met her."_qs;
    for (const bool typerFirst : {true, false})
        for (const bool atOnce : {false, true}) {
            SCOPED_TRACE(std::string(typerFirst ? "the typer joined first" : "the taker joined first")
                         + (atOnce ? ", heard at once" : ", heard one by one"));
            TwoSessions room;
            ASSERT_TRUE(room.join(whole));
            PlainSession &typer = typerFirst ? room.first : room.second;
            PlainSession &taker = typerFirst ? room.second : room.first;
            const auto edit = [](PlainSession &session, const QString &from, const QString &to) {
                session.session->applyLocalEdit(from, to);
                settle();
            };
            const QString over = QString(whole).replace(typedOver, u"丷"_qs);
            edit(typer, whole, over);
            edit(typer, over, whole);
            const QString typed = whole + u"丹"_qs;
            edit(typer, whole, typed);
            const QString out = QString(whole).remove(whole.indexOf(taken), taken.size());
            edit(taker, whole, out);
            edit(taker, out, whole);
            const QString before = QString(whole).replace(u"two"_qs, u"渧two"_qs);
            edit(taker, whole, before);
            room.handOn(typer, atOnce);
            room.handOn(taker, atOnce);
            room.handOnAll();
            const QString expected = QString(before) + u"丹"_qs;
            EXPECT_EQ(room.first.session->currentText(), expected);
            EXPECT_EQ(room.second.session->currentText(), expected);
        }
}

// This writer types over a stretch; the other writer, not having heard of
// it, types over a stretch holding its end and then one holding the rest of
// it, and once both heard of each other, takes that last typing-over back
// with Undo while this writer takes its own back, neither having heard of
// the other's Undo. The words both put back are in the text once.
TEST(YDocSession, WordsBothUndosOfTypingsOverPutBackAtTheEndOfBothAreInOnce)
{
    const QString whole = u"The ferry left Orla seed had her. She世丗 expected. The key was under."_qs;
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)})
        for (const crdt::Placement placement : {crdt::Placement::pastDeletedText, crdt::Placement::beforeDeletedText}) {
            SCOPED_TRACE("other id " + std::to_string(otherID)
                         + (placement == crdt::Placement::pastDeletedText ? ", past" : ", before"));
            SessionBesideAnother room(otherID);
            ASSERT_TRUE(room.join(whole));
            PlainSession &plain = room.plain;
            crdt::Text other = room.other.text();
            const auto typeOver = [&](const QString &from, const QString &keys) {
                const QString text = other.toString();
                const qsizetype at = text.indexOf(from);
                ASSERT_GE(at, 0) << text.toStdString();
                other.remove(std::uint64_t(at), std::uint64_t(from.size()));
                other.insert(std::uint64_t(at), keys, bo, placement);
            };
            const std::size_t start = plain.line->sent.size();
            const QString mine = u" seed had her. She世丗 expected. "_qs;
            const QString typed = QString(whole).replace(mine, u"港渰"_qs);
            plain.session->applyLocalEdit(whole, typed);
            settle();
            const std::size_t typedOver = plain.line->sent.size();
            room.push([&] { typeOver(u" left Orla seed had her."_qs, u"乓乔"_qs); });
            const QString theirs = u"乓乔 She世丗 expected. "_qs;
            room.push([&] { typeOver(theirs, u"乞也"_qs); });
            ASSERT_TRUE(room.deliver(start, typedOver));
            const QString heard = plain.session->currentText();
            ASSERT_EQ(heard, other.toString());
            // Their Undo, and this writer's, neither having heard of the other.
            const QByteArray before = room.other.stateVector();
            room.other.transact([&] { typeOver(u"乞也"_qs, theirs); });
            const QByteArray undone = *room.other.encodeStateAsUpdate(before);
            const std::size_t ownUndo = plain.line->sent.size();
            const qsizetype keys = heard.indexOf(u"港渰");
            ASSERT_GE(keys, 0) << heard.toStdString();
            plain.session->applyLocalEdit(heard, QString(heard).replace(keys, 2, mine));
            settle();
            plain.pushMessage(YWireMessage::update(undone));
            const QString joined = plain.session->currentText();
            for (const QChar key : u"世丗乓乔"_qs)
                EXPECT_EQ(joined.count(key), 1) << QString(key).toStdString() << " in " << joined.toStdString();
            EXPECT_TRUE(joined.contains(u"seed had her."_qs)) << joined.toStdString();
            ASSERT_FALSE(plain.texts.empty());
            EXPECT_EQ(plain.texts.back(), joined);
            room.expectEveryCopyReads(ownUndo, joined);
        }
}

// This writer types over a stretch; the other writer, not having heard of
// it, types over a piece of it and takes that back with Undo, and this
// writer takes its typing-over back with Undo, having heard nothing of the
// other's, or their typing-over alone (its session, or its window too), or
// both. Both Undos put the piece back: this writer's session, whose Undo
// holds the other's copy of it, keeps the piece once, whatever the ids, and
// the other copy agrees. Where this writer typed over the piece and the
// other the stretch, its session leaves its copy alone: the other's does it.
TEST(YDocSession, APieceOfAStretchBothTypedOverAndPutBackIsInOnceAfterBothUndos)
{
    const QString whole = u"The ferry quay with two 渋渌suitcases and a box of渓渔渕 met her. She had expected it. The key was under."_qs;
    const QString stretch = u"quay with two 渋渌suitcases and a box of渓渔渕 met her. She had expected it. The key was"_qs;
    const QString piece = u" and a box of渓渔渕 met her. She had expected"_qs;
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    enum class Heard { nothingInOneUpdate, nothing, typingOverBySession, typingOverByWindow, both };
    const std::pair<Heard, const char *> heards[] = {{Heard::nothingInOneUpdate, "nothing heard, one update"},
                                                     {Heard::nothing, "nothing heard"},
                                                     {Heard::typingOverBySession, "their typing-over heard by the session"},
                                                     {Heard::typingOverByWindow, "their typing-over heard by the window"},
                                                     {Heard::both, "both heard"}};
    for (const bool mineTheStretch : {true, false})
        for (const auto &[heard, name] : heards)
            for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)})
                for (const crdt::Placement placement :
                     {crdt::Placement::pastDeletedText, crdt::Placement::beforeDeletedText}) {
                    SCOPED_TRACE(std::string(mineTheStretch ? "the stretch mine" : "the piece mine") + ", " + name
                                 + ", other id " + std::to_string(otherID)
                                 + (placement == crdt::Placement::pastDeletedText ? ", past" : ", before"));
                    SessionBesideAnother room(otherID);
                    ASSERT_TRUE(room.join(whole));
                    PlainSession &plain = room.plain;
                    crdt::Text other = room.other.text();
                    const QString mine = mineTheStretch ? stretch : piece;
                    const QString theirs = mineTheStretch ? piece : stretch;
                    const auto typeOver = [&](const QString &from, const QString &keys) {
                        const QByteArray before = room.other.stateVector();
                        room.other.transact([&] {
                            const qsizetype at = other.toString().indexOf(from);
                            other.remove(std::uint64_t(at), std::uint64_t(from.size()));
                            other.insert(std::uint64_t(at), keys, bo, placement);
                        });
                        return *room.other.encodeStateAsUpdate(before);
                    };
                    const std::size_t start = plain.line->sent.size();
                    const QString typed = QString(whole).replace(mine, u"渤渥"_qs);
                    plain.session->applyLocalEdit(whole, typed);
                    settle();
                    const QByteArray unheard = room.other.stateVector();
                    // Their keys one at a time, each in an update of its own.
                    const QByteArray typedOver = typeOver(theirs, u"丸"_qs);
                    const QByteArray before = room.other.stateVector();
                    room.other.transact([&] { other.insert(std::uint64_t(whole.indexOf(theirs) + 1), u"丹", bo, placement); });
                    const QByteArray typedOn = *room.other.encodeStateAsUpdate(before);
                    const QByteArray undone = typeOver(u"丸丹"_qs, theirs);
                    // The writer's Undo, on the text its window shows.
                    const auto undo = [&](const QString &shown) {
                        plain.session->applyLocalEdit(shown, QString(shown).replace(shown.indexOf(u"渤渥"), 2, mine));
                        settle();
                    };
                    const auto hear = [&](const QByteArray &update) {
                        plain.pushMessage(YWireMessage::update(update));
                        if (update == typedOver)
                            plain.pushMessage(YWireMessage::update(typedOn));
                    };
                    switch (heard) {
                    case Heard::nothingInOneUpdate:
                        undo(typed);
                        hear(*room.other.encodeStateAsUpdate(unheard));
                        break;
                    case Heard::nothing:
                        undo(typed);
                        hear(typedOver);
                        hear(undone);
                        break;
                    case Heard::typingOverBySession:
                    case Heard::typingOverByWindow:
                        hear(typedOver);
                        undo(heard == Heard::typingOverBySession ? typed : plain.session->currentText());
                        hear(undone);
                        break;
                    case Heard::both:
                        hear(typedOver);
                        hear(undone);
                        undo(plain.session->currentText());
                        break;
                    }
                    const QString joined = plain.session->currentText();
                    if (mineTheStretch) {
                        EXPECT_EQ(joined, whole);
                        ASSERT_FALSE(plain.texts.empty());
                        EXPECT_EQ(plain.texts.back(), joined);
                    } else {
                        EXPECT_TRUE(joined.contains(stretch)) << joined.toStdString();
                        EXPECT_EQ(joined.count(piece), 2) << joined.toStdString();
                    }
                    room.expectEveryCopyReads(start, joined);
                }
}

// This writer takes a stretch out while the other, not having heard of it,
// types over one that begins inside it (or ends inside it), or the other way
// round; both take theirs back with Undo, neither having heard of the
// other's, or this session having heard the other's first change, or both
// of the other's changes at once in one update. The words both held are in
// the text once, in every copy: the session of the writer who took its
// stretch out alone keeps them once, whatever the ids (heard at once, the
// keys typed and taken out right beside the other's put-back tell it from a
// plain removal), and the one who typed over its stretch leaves its copy
// alone. The other writer's keys come one at a time, placed as this
// program places them.
TEST(YDocSession, WordsOfOverlappingStretchesOneTookOutAndTheOtherTypedOverAreInOnceAfterBothUndos)
{
    const QString whole = u"She left Orla 丼丽 on the two suitcases she had 渫測渭 not and still."_qs;
    const QString earlier = u"left Orla 丼丽 on the two"_qs;
    const QString later = u" on the two suitcases she"_qs;
    const QString both = u" on the two"_qs;
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    enum class Heard { nothingInOneUpdate, nothing, theirFirstChange };
    const std::pair<Heard, const char *> heards[] = {{Heard::nothingInOneUpdate, "nothing heard, one update"},
                                                     {Heard::nothing, "nothing heard"},
                                                     {Heard::theirFirstChange, "their first change heard"}};
    for (const bool takenOutEarlier : {true, false})
        for (const bool mineTakenOut : {true, false})
            for (const auto &[heard, name] : heards)
                for (const std::uint64_t otherID : {std::uint64_t(62), std::uint64_t(0xFFFFFFF0)}) {
                    SCOPED_TRACE(std::string(takenOutEarlier ? "the earlier taken out" : "the later taken out")
                                 + (mineTakenOut ? ", by this writer" : ", by the other") + ", " + name + ", other id "
                                 + std::to_string(otherID));
                    SessionBesideAnother room(otherID);
                    ASSERT_TRUE(room.join(whole));
                    PlainSession &plain = room.plain;
                    crdt::Text other = room.other.text();
                    const QString &taken = takenOutEarlier ? earlier : later;
                    const QString &typedOver = takenOutEarlier ? later : earlier;
                    const QString mine = mineTakenOut ? taken : typedOver;
                    const QString theirs = mineTakenOut ? typedOver : taken;
                    const qsizetype theirAt = whole.indexOf(theirs);
                    const crdt::Placement placement = crdt::Placement::beforeDeletedText;
                    const std::size_t start = plain.line->sent.size();
                    const QString typed =
                        QString(whole).replace(whole.indexOf(mine), mine.size(), mineTakenOut ? u""_qs : u"渤渥"_qs);
                    plain.session->applyLocalEdit(whole, typed);
                    settle();
                    const QByteArray unheard = room.other.stateVector();
                    // Their change: the stretch out, or typed over one key at a time.
                    std::vector<QByteArray> changed{room.held([&] {
                        other.remove(std::uint64_t(theirAt), std::uint64_t(theirs.size()));
                        if (mineTakenOut)
                            other.insert(std::uint64_t(theirAt), u"丸", bo, placement);
                    })};
                    if (mineTakenOut)
                        changed.push_back(room.held([&] { other.insert(std::uint64_t(theirAt + 1), u"丹", bo, placement); }));
                    const QByteArray undone = room.held([&] {
                        if (mineTakenOut)
                            other.remove(std::uint64_t(theirAt), 2);
                        other.insert(std::uint64_t(theirAt), theirs, bo, placement);
                    });
                    const auto undo = [&] {
                        plain.session->applyLocalEdit(typed, whole);
                        settle();
                    };
                    const auto hear = [&](const QByteArray &update) { plain.pushMessage(YWireMessage::update(update)); };
                    if (heard == Heard::theirFirstChange)
                        for (const QByteArray &update : changed)
                            hear(update);
                    undo();
                    if (heard == Heard::nothingInOneUpdate)
                        hear(*room.other.encodeStateAsUpdate(unheard));
                    if (heard == Heard::nothing)
                        for (const QByteArray &update : changed)
                            hear(update);
                    if (heard != Heard::nothingInOneUpdate)
                        hear(undone);
                    const QString joined = plain.session->currentText();
                    if (mineTakenOut) {
                        EXPECT_EQ(joined, whole);
                    } else {
                        // Both copies stand here: the other's session keeps the words once.
                        EXPECT_TRUE(joined.contains(mine)) << joined.toStdString();
                        EXPECT_TRUE(joined.contains(theirs)) << joined.toStdString();
                        EXPECT_EQ(joined.count(both), 2) << joined.toStdString();
                    }
                    room.expectEveryCopyReads(start, joined);
                }
}

// Two sessions of this program: one writer takes a stretch out while the
// other, not having heard of it, types over one that begins inside it (or
// ends inside it), key by key; both take theirs back with Undo. Whichever
// writer's id is the higher, however each session hears the other's changes
// (apart, or at once in one update, or the first change before its own
// Undo), and whichever hears first, the words both stretches held are in
// both copies once.
TEST(YDocSession, WordsOfOverlappingStretchesOneTookOutAndTheOtherTypedOverAreInOnceInBothSessions)
{
    const QString whole = u"She left Orla 丼丽 on the two suitcases she had 渫測渭 not and still."_qs;
    const QString earlier = u"left Orla 丼丽 on the two"_qs;
    const QString later = u" on the two suitcases she"_qs;
    enum class Heard { atOnce, apart, firstChange };
    const std::pair<Heard, const char *> heards[] = {
        {Heard::atOnce, "at once"}, {Heard::apart, "apart"}, {Heard::firstChange, "the first change before its Undo"}};
    for (const bool takenOutEarlier : {true, false})
        for (const bool takerFirst : {true, false})
            for (const auto &[takerHeard, takerName] : heards)
                for (const auto &[typerHeard, typerName] : heards)
                    for (const bool takerHearsFirst : {true, false}) {
                        SCOPED_TRACE(std::string(takenOutEarlier ? "the earlier taken out" : "the later taken out")
                                     + (takerFirst ? ", the taker's id lower" : ", the taker's id higher")
                                     + ", the taker hears " + takerName + ", the typer hears " + typerName
                                     + (takerHearsFirst ? ", the taker first" : ", the typer first"));
                        TwoSessions room;
                        ASSERT_TRUE(room.join(whole));
                        PlainSession &taker = takerFirst ? room.first : room.second;
                        PlainSession &typer = takerFirst ? room.second : room.first;
                        const QString taken = takenOutEarlier ? earlier : later;
                        const QString typedOver = takenOutEarlier ? later : earlier;
                        const QString takenText = QString(whole).remove(whole.indexOf(taken), taken.size());
                        const qsizetype typedAt = whole.indexOf(typedOver);
                        taker.session->applyLocalEdit(whole, takenText);
                        settle();
                        QString shown = whole;
                        for (const QString &keys : {u"丸"_qs, u"丸丹"_qs}) {
                            const QString next = QString(whole).replace(typedAt, typedOver.size(), keys);
                            typer.session->applyLocalEdit(shown, next);
                            settle();
                            shown = next;
                        }
                        if (takerHeard == Heard::firstChange)
                            room.handOn(typer, false);
                        if (typerHeard == Heard::firstChange)
                            room.handOn(taker, false);
                        typer.session->applyLocalEdit(shown, whole);
                        settle();
                        taker.session->applyLocalEdit(takenText, whole);
                        settle();
                        const auto takerHears = [&] { room.handOn(typer, takerHeard == Heard::atOnce); };
                        const auto typerHears = [&] { room.handOn(taker, typerHeard == Heard::atOnce); };
                        if (takerHearsFirst) {
                            takerHears();
                            typerHears();
                        } else {
                            typerHears();
                            takerHears();
                        }
                        room.handOnAll();
                        for (const PlainSession *each : {&taker, &typer}) {
                            EXPECT_EQ(each->session->currentText(), whole);
                            ASSERT_FALSE(each->texts.empty());
                            EXPECT_EQ(each->texts.back(), whole);
                        }
                    }
}

// Two sessions of this program: one writer types over a stretch while the
// other, not having heard of it, types over a piece inside it, takes that
// back with Undo and may type over a later piece of it. The first writer's
// session hears all of that (apart, or at once in one update) before its
// writer takes the typing-over back with Undo. Whichever writer's id is the
// higher, the piece both Undos put back is in both copies once, and the
// other writer's keys stay.
TEST(YDocSession, APieceTheOtherPutBackInsideAStretchTypedOverIsInOnceInBothSessions)
{
    const QString whole = u"The ferry left Orla on the quay with two suitcases."_qs;
    const QString stretch = u" ferry left Orla on the quay with"_qs;
    for (const bool typedOverLater : {false, true})
        for (const bool atOnce : {false, true})
            for (const bool undoerFirst : {true, false}) {
                SCOPED_TRACE(std::string(typedOverLater ? "a later piece typed over" : "nothing typed later")
                             + (atOnce ? ", heard at once" : ", heard apart")
                             + (undoerFirst ? ", the undoer's id lower" : ", the undoer's id higher"));
                TwoSessions room;
                ASSERT_TRUE(room.join(whole));
                PlainSession &undoer = undoerFirst ? room.first : room.second;
                PlainSession &other = undoerFirst ? room.second : room.first;
                const QString typed = QString(whole).replace(stretch, u"渖渗渘"_qs);
                undoer.session->applyLocalEdit(whole, typed);
                settle();
                const QString pieceTyped = QString(whole).replace(u" left "_qs, u"与丏丐"_qs);
                other.session->applyLocalEdit(whole, pieceTyped);
                settle();
                other.session->applyLocalEdit(pieceTyped, whole);
                settle();
                if (typedOverLater) {
                    other.session->applyLocalEdit(whole, QString(whole).replace(u"Orla on "_qs, u"且"_qs));
                    settle();
                }
                room.handOn(other, atOnce);
                const QString heard = undoer.session->currentText();
                ASSERT_TRUE(heard.contains(u"渖渗渘")) << heard.toStdString();
                undoer.session->applyLocalEdit(heard, QString(heard).replace(u"渖渗渘"_qs, stretch));
                settle();
                room.handOnAll();
                for (const PlainSession *each : {&undoer, &other}) {
                    const QString text = each->session->currentText();
                    EXPECT_EQ(text.count(u"left"), 1) << text.toStdString();
                    EXPECT_EQ(text.count(u"quay"), 1) << text.toStdString();
                    EXPECT_TRUE(text.contains(u" ferry left ")) << text.toStdString();
                    EXPECT_EQ(text.count(u'且'), typedOverLater ? 1 : 0) << text.toStdString();
                    ASSERT_FALSE(each->texts.empty());
                    EXPECT_EQ(each->texts.back(), text);
                }
                EXPECT_EQ(undoer.session->currentText(), other.session->currentText());
            }
}

// The other writer's burst stands after "Orla "; this writer types right
// before it, which the other has not heard when it takes the burst out.
// Heard then, the other puts the burst back before this writer's keys.
// This writer, not yet told of either (the session heard them apart or at
// once in one update), takes the keys out: they are out of both copies,
// the burst there once, whichever id is the higher.
TEST(YDocSession, KeysTakenOutBeforeHearingTheOthersBurstPutBackBeforeThemAreOutOfBothSessions)
{
    const QString whole = u"The ferry left Orla on the quay."_qs;
    const qsizetype at = whole.indexOf(u"on the");
    const QString burst = u"湀湁湂"_qs;
    const QString keys = u"伟传"_qs;
    const QString withBurst = QString(whole).insert(at, burst);
    const QString withKeys = QString(withBurst).insert(at, keys);
    const QString burstAgain = QString(whole).insert(at, burst + keys);
    for (const bool writerFirst : {true, false})
        for (const bool atOnce : {true, false})
            for (const bool exactGiven : {true, false}) {
                SCOPED_TRACE(std::string(writerFirst ? "the writer's id lower" : "the writer's id higher")
                             + (atOnce ? ", heard at once" : ", heard apart")
                             + (exactGiven ? ", the removal given" : ", the texts only"));
                TwoSessions room;
                ASSERT_TRUE(room.join(whole));
                PlainSession &writer = writerFirst ? room.first : room.second;
                PlainSession &other = writerFirst ? room.second : room.first;
                other.session->applyLocalEdit(whole, withBurst);
                settle();
                room.handOn(other, false);
                settle();
                ASSERT_EQ(writer.session->currentText(), withBurst);
                writer.session->applyLocalEdit(withBurst, withKeys);
                settle();
                other.session->applyLocalEdit(withBurst, whole);
                settle();
                room.handOn(writer, false);
                settle();
                ASSERT_EQ(other.session->currentText(), QString(whole).insert(at, keys));
                other.session->applyLocalEdit(QString(whole).insert(at, keys), burstAgain,
                                              LocalTextEdit{std::uint64_t(at), 0, burst});
                settle();
                room.handOn(other, atOnce);
                settle();
                // Its session may put the keys back where they were typed,
                // before the burst: each is there once.
                const QString heard = writer.session->currentText();
                ASSERT_TRUE(heard == burstAgain || heard == withKeys) << heard.toStdString();
                writer.session->applyLocalEdit(
                    withKeys, withBurst,
                    exactGiven ? std::optional(LocalTextEdit{std::uint64_t(at), std::uint64_t(keys.size()), {}})
                               : std::nullopt);
                settle();
                room.handOnAll();
                for (const PlainSession *each : {&writer, &other}) {
                    EXPECT_EQ(each->session->currentText(), withBurst);
                    ASSERT_FALSE(each->texts.empty());
                    EXPECT_EQ(each->texts.back(), withBurst);
                }
            }
}

// This writer typed over the chapter's end from inside a long stretch the
// other writer took out meanwhile up to a word another program suggested
// another for (their change left the suggestion only its new word, with
// keys of a third hand beside it that this writer's copy held too). The
// keys typed are there once, in the order typed, and what this writer
// typed over is gone, the third hand's keys and the suggestion too.
TEST(LocalTextEdit, KeysTypedOverASuggestionWhoseOldWordsTheOtherTookOutAreThereOnce)
{
    const QString base = u"The ferry left Orla on the quay with two suitcases and a box of seed packets she had not "
                         u"meant to bring.\n\nNobody met her. She had expected that, and still it stung a little, the "
                         u"way cold water stings.\n\nBy the time she reached the cottage the light had gone amber. The "
                         u"\u8E03 key was under \u8E01 the third {~~stone~>\u8E02~~}{>>@Claude<<}.\n"_qs;
    const QString typedFrom = u"The ferry left Orla on the quay with two suitcases and a box of "_qs;
    const QString current = u"The ferry left Orla on t{++\u8E03  \u8E01\u8E02++}{>>@Claude<<}.\n"_qs;
    for (const QString &keys : {u"\u6E09"_qs, u"\u6E09\u6E0A\u6E0B"_qs})
        EXPECT_EQ(LocalTextEdit::rebase(base, typedFrom + keys, current), u"The ferry left Orla on t"_qs + keys);
}

// One writer types a burst over a stretch that ends before or inside a
// comment's opening marks (the session writes out again the marks it
// cut, right after the first key); the other writer's session hears that
// first key alone while its writer, not shown it, types inside the
// stretch. The burst stays whole, whoever joined first.
TEST(YDocSession, ABurstTypedOverAStretchEndingInsideMarksStaysWholeBesideKeysTypedInIt)
{
    const QString base = u"The ferry left with two cases and a box.\n{==Nobody==}{>>Claude: Who?<<} met her.\n"_qs;
    const QString burst = u"湢湣湤"_qs;
    for (const QString &end : {u"{==Nobody"_qs, u"==Nobody"_qs, u"Nobody=="_qs})
        for (const bool typerFirst : {true, false}) {
            SCOPED_TRACE(end.toStdString() + (typerFirst ? ", the typer joined first" : ", the typer joined second"));
            TwoSessions room;
            ASSERT_TRUE(room.join(base));
            PlainSession &typer = typerFirst ? room.first : room.second;
            PlainSession &other = typerFirst ? room.second : room.first;
            const qsizetype from = base.indexOf(u"two");
            const qsizetype to = base.indexOf(end);
            QString typed = QString(base).replace(from, to - from, burst.left(1));
            typer.session->applyLocalEdit(base, typed,
                                          LocalTextEdit{std::uint64_t(from), std::uint64_t(to - from), burst.left(1)});
            settle();
            room.handOn(typer, false);
            const qsizetype inside = base.indexOf(u"a box");
            other.session->applyLocalEdit(base, QString(base).insert(inside, u"乀"_qs),
                                          LocalTextEdit{std::uint64_t(inside), 0, u"乀"_qs});
            settle();
            for (qsizetype i = 1; i < burst.size(); ++i) {
                const QString next = QString(typed).insert(from + i, burst.at(i));
                typer.session->applyLocalEdit(typed, next, LocalTextEdit{std::uint64_t(from + i), 0, QString(burst.at(i))});
                settle();
                typed = next;
            }
            room.handOnAll();
            const QString text = room.first.session->currentText();
            EXPECT_EQ(room.second.session->currentText(), text);
            EXPECT_TRUE(text.contains(burst)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"乀"_qs)) << text.toStdString();
        }
}

// Two writers take out the same emptied comment right after another
// hand's remark, one or both with another change of theirs in one edit (a
// typing-over before it, a Backspace before it). Each edit alone leaves the
// remark whole; joined, both take out the comment's own units (the
// remark's words and the comment's share "{>>Claude" and "<<}"), and the
// remark stays whole.
TEST(LocalTextEdit, ACommentBothTakeOutBesideARemarkLeavesTheRemarkWhole)
{
    const QString base = u"Two suitcases and a 清渆box to {~~~>踀~~}{>>@Claude<<}{====}{>>Claude (2024-05-06 12:00): Why?<<} gone.\n"_qs;
    const QString typedOver = u"Two三 a 清渆box to {~~~>踀~~}{>>@Claude<<} gone.\n"_qs;
    const QString backspaced = u"Two suitcases and a 清box to {~~~>踀~~}{>>@Claude<<} gone.\n"_qs;
    const QString takenOut = u"Two suitcases and a 清渆box to {~~~>踀~~}{>>@Claude<<} gone.\n"_qs;
    const struct {
        const char *name;
        QString first, second, joined;
    } cases[] = {
        {"typed over and backspaced", typedOver, backspaced, u"Two三 a 清box to {~~~>踀~~}{>>@Claude<<} gone.\n"_qs},
        {"typed over and taken out alone", typedOver, takenOut, typedOver},
        {"taken out alone and backspaced", takenOut, backspaced, backspaced},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        crdt::Doc one(1);
        crdt::Doc other(2);
        LocalTextEdit{0, 0, base}.applyTo(one, u"Ann"_qs);
        ASSERT_TRUE(other.applyUpdate(one.encodeStateAsUpdate().value_or(QByteArray())).ok());
        LocalTextEdit::between(base, each.first)->applyTo(one, u"Ann"_qs);
        LocalTextEdit::between(base, each.second)->applyTo(other, u"Bo"_qs);
        ASSERT_EQ(one.text().toString(), each.first);
        ASSERT_EQ(other.text().toString(), each.second);
        const QByteArray fromOne = one.encodeStateAsUpdate().value_or(QByteArray());
        ASSERT_TRUE(one.applyUpdate(other.encodeStateAsUpdate().value_or(QByteArray())).ok());
        ASSERT_TRUE(other.applyUpdate(fromOne).ok());
        EXPECT_EQ(one.text().toString(), each.joined);
        EXPECT_EQ(other.text().toString(), one.text().toString());
    }
}
