#include "VeltoCore/live/EncryptedDocSession.h"
#include "VeltoCore/live/crdt/Doc.h"
#include "support/FakeTransport.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace velto;
using livetest::FakeLine;
using livetest::FakeTransport;
using livetest::settle;
using livetest::waitFor;

namespace {

struct Frame {
    QString t;
    QByteArray b; // opened
};

struct SealedSession {
    E2EE::Key key;
    std::shared_ptr<FakeLine> line = std::make_shared<FakeLine>();
    std::vector<QString> texts;
    std::vector<std::pair<std::uint64_t, crdt::TextEdits>> reports;
    std::vector<QList<AwarenessEntry>> awareness;
    int fetches = 0;
    std::optional<QString> serverCopy = QString(); // none: no copy to be had
    int closes = 0;
    std::unique_ptr<EncryptedDocSession> session;

    // Writers of one room share its key.
    explicit SealedSession(E2EE::Key roomKey = E2EE::Key::generate())
        : key(std::move(roomKey))
    {
        session = std::make_unique<EncryptedDocSession>(
            u"Draft/a.md"_qs, std::make_unique<FakeTransport>(line), key,
            [this](const QString &, std::function<void(std::optional<QString>)> done) {
                ++fetches;
                QTimer::singleShot(0, [this, done] { done(serverCopy); });
            },
            u"Ann"_qs, u"#112233"_qs,
            [this](const QString &text) {
                texts.push_back(text);
                reports.emplace_back(session->reportNumber(), session->reportedEdits());
            },
            [this](const QList<AwarenessEntry> &entries) { awareness.push_back(entries); });
        session->setOnClosed([this] { ++closes; });
    }

    QString sealed(const QByteArray &bytes) const { return *E2EE::sealBytesText(bytes, key); }
    QString frame(const QString &t, const QString &b) const
    {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{u"t"_qs, t}, {u"b"_qs, b}}).toJson(QJsonDocument::Compact));
    }
    void push(const QString &text)
    {
        line->push(WebSocketFrame::makeText(text));
        settle();
    }
    Status start(const std::optional<WebSocketFrame> &first)
    {
        if (first)
            line->push(*first);
        std::optional<Status> status;
        session->start([&](Status s) { status = s; });
        EXPECT_TRUE(waitFor([&] { return status.has_value(); }));
        settle();
        return status.value_or(Failure{u"no answer"_qs});
    }
    std::vector<Frame> sent() const
    {
        std::vector<Frame> out;
        for (const WebSocketFrame &frame : line->sent) {
            EXPECT_EQ(frame.kind, WebSocketFrame::Kind::text);
            const QJsonObject object = QJsonDocument::fromJson(frame.text.toUtf8()).object();
            EXPECT_EQ(object.keys(), (QStringList{u"b"_qs, u"t"_qs}));
            const auto opened = E2EE::openBytesText(object[u"b"].toString(), key);
            EXPECT_TRUE(opened.ok());
            out.push_back({object[u"t"].toString(), opened ? *opened : QByteArray()});
        }
        return out;
    }
    QString kinds() const
    {
        QString out;
        for (const Frame &frame : sent())
            out += frame.t;
        return out;
    }
};

// The log a room holding `doc` gives a writer who joins it.
QString logOf(const SealedSession &s, const crdt::Doc &doc)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{
        {u"t"_qs, u"log"_qs},
        {u"items"_qs, QJsonArray{QJsonObject{{u"t"_qs, u"s"_qs}, {u"b"_qs, s.sealed(*doc.encodeStateAsUpdate())}}}}})
                                 .toJson(QJsonDocument::Compact));
}

// Passes on to `to` the updates `from` sent since the last time (counted
// in `passed`), as the room's server relays them; how many there were.
std::size_t passOn(SealedSession &from, std::size_t &passed, SealedSession &to)
{
    const std::vector<Frame> frames = from.sent();
    std::size_t updates = 0;
    for (; passed < from.line->sent.size(); ++passed) {
        if (frames[passed].t != u"u")
            continue;
        to.line->push(from.line->sent[passed]);
        ++updates;
    }
    settle();
    return updates;
}

QByteArray stateWith(const QString &text, std::uint64_t client)
{
    crdt::Doc doc(client);
    doc.text().insert(0, text, crdt::Attributes{{u"author"_qs, QJsonValue(u"Bo"_qs)}});
    return *doc.encodeStateAsUpdate();
}

} // namespace

TEST(EncryptedDocSessionFrames, DecodeStrictly)
{
    using In = EncryptedDocSession::InFrame;
    EXPECT_EQ(In::decode(u"{\"t\":\"u\",\"b\":\"x\",\"extra\":1}"_qs)->b, u"x"_qs);
    EXPECT_FALSE(In::decode(u"{\"t\":\"log\"}"_qs)->items);
    EXPECT_EQ(In::decode(u"{\"t\":\"log\",\"items\":[{\"t\":\"u\",\"b\":\"1\"}]}"_qs)->items->size(), 1u);
    EXPECT_FALSE(In::decode(u"{\"t\":\"log\",\"items\":[{\"t\":\"u\"}]}"_qs));
    EXPECT_FALSE(In::decode(u"{\"b\":\"x\"}"_qs));
    EXPECT_FALSE(In::decode(u"{\"t\":5}"_qs));
    EXPECT_FALSE(In::decode(u"{\"t\":\"u\",\"b\":7}"_qs));
    EXPECT_FALSE(In::decode(u"not json"_qs));
}

TEST(EncryptedDocSession, JoinsFromTheLogOrSeedsFromTheServersCopy)
{
    // A log whose second item does not open: the others apply, one report.
    {
        SealedSession s;
        crdt::Doc writer(70);
        writer.text().insert(0, u"one ", {});
        const QByteArray first = *writer.encodeStateAsUpdate();
        writer.text().insert(4, u"two ", {});
        const QByteArray second = *writer.encodeStateAsUpdate(QByteArray::fromHex("01460004"));
        const QString log = QString::fromUtf8(QJsonDocument(QJsonObject{
            {u"t"_qs, u"log"_qs},
            {u"items"_qs, QJsonArray{QJsonObject{{u"t"_qs, u"s"_qs}, {u"b"_qs, s.sealed(first)}},
                                     QJsonObject{{u"t"_qs, u"u"_qs}, {u"b"_qs, *E2EE::sealBytesText(second, E2EE::Key::generate())}},
                                     QJsonObject{{u"t"_qs, u"u"_qs}, {u"b"_qs, s.sealed(stateWith(u"three"_qs, 71))}}}}})
                                                  .toJson(QJsonDocument::Compact));
        ASSERT_TRUE(s.start(WebSocketFrame::makeText(log)).ok());
        ASSERT_EQ(s.texts.size(), 1u);
        EXPECT_TRUE(s.texts[0].contains(u"one "));
        EXPECT_TRUE(s.texts[0].contains(u"three"));
        EXPECT_FALSE(s.texts[0].contains(u"two"));
        EXPECT_EQ(s.kinds(), u"a");
        EXPECT_EQ(s.fetches, 0);
    }
    // No items and an empty copy: no snapshot, the empty text reported.
    {
        SealedSession s;
        s.serverCopy = QString();
        ASSERT_TRUE(s.start(WebSocketFrame::makeText(u"{\"t\":\"log\"}"_qs)).ok());
        EXPECT_EQ(s.kinds(), u"a");
        EXPECT_EQ(s.texts, std::vector<QString>{QString()});
    }
    // No items and a copy: seeded as nobody's writing, a snapshot before
    // the first presence, and the next edit sends only itself.
    {
        SealedSession s;
        s.serverCopy = u"Stored text"_qs;
        ASSERT_TRUE(s.start(WebSocketFrame::makeText(u"{\"t\":\"log\",\"items\":[]}"_qs)).ok());
        EXPECT_EQ(s.kinds(), u"sa");
        EXPECT_EQ(s.texts, std::vector<QString>{u"Stored text"_qs});
        crdt::Doc reader(72);
        ASSERT_TRUE(reader.applyUpdate(s.sent()[0].b).ok());
        EXPECT_EQ(reader.text().toString(), u"Stored text");
        EXPECT_TRUE(reader.text().delta().front().attributes.empty());
        // Every program that starts from this text makes that same change.
        EXPECT_EQ(s.sent()[0].b, EncryptedDocSession::seedUpdate(u"Draft/a.md"_qs, u"Stored text"_qs));
        s.session->applyLocalText(u"Stored text!"_qs);
        settle();
        ASSERT_EQ(s.kinds(), u"sau");
        crdt::Doc alone(73);
        ASSERT_TRUE(alone.applyUpdate(s.sent()[2].b).ok());
        EXPECT_TRUE(alone.hasPending()); // the edit alone, without the seeded text
        ASSERT_TRUE(reader.applyUpdate(s.sent()[2].b).ok());
        EXPECT_EQ(reader.text().toString(), u"Stored text!");
        // A later empty log does not put the copy in front a second time.
        s.push(u"{\"t\":\"log\"}"_qs);
        EXPECT_EQ(s.fetches, 1);
        EXPECT_EQ(s.session->currentText(), u"Stored text!");
        EXPECT_EQ(s.texts.back(), u"Stored text!");
    }
    // No items and no copy to be had (no answer, a refusal): the start
    // fails, nothing is shown or sent.
    {
        SealedSession s;
        s.serverCopy = std::nullopt;
        EXPECT_FALSE(s.start(WebSocketFrame::makeText(u"{\"t\":\"log\",\"items\":[]}"_qs)).ok());
        EXPECT_TRUE(s.texts.empty());
        EXPECT_TRUE(s.line->sent.empty());
    }
    // Two texts start a room as two writers; one text as one, whatever the
    // program.
    EXPECT_EQ(EncryptedDocSession::seedUpdate(u"Draft/a.md"_qs, u"one"_qs),
              EncryptedDocSession::seedUpdate(u"Draft/a.md"_qs, u"one"_qs));
    EXPECT_NE(EncryptedDocSession::seedUpdate(u"Draft/a.md"_qs, u"one"_qs),
              EncryptedDocSession::seedUpdate(u"Draft/a.md"_qs, u"two"_qs));
    // Any other first frame is dropped: nothing applied, no fetch.
    for (const WebSocketFrame &first : {WebSocketFrame::makeData("x"), WebSocketFrame::makeText(u"{nope"_qs),
                                        WebSocketFrame::makeText(u"{\"t\":\"u\",\"b\":\"e2eeb:v1:AAAA\"}"_qs)}) {
        SealedSession s;
        ASSERT_TRUE(s.start(first).ok());
        EXPECT_EQ(s.kinds(), u"a");
        EXPECT_TRUE(s.texts.empty());
        EXPECT_EQ(s.fetches, 0);
        EXPECT_EQ(s.line->receives, 2); // the first frame, then the listener
    }
    // A first receive that fails fails the start.
    {
        SealedSession s;
        s.line->serverClose();
        EXPECT_FALSE(s.start(std::nullopt).ok());
        EXPECT_TRUE(s.line->sent.empty());
    }
}

TEST(EncryptedDocSession, OpensOnlyWhatItsKeySealed)
{
    SealedSession s;
    ASSERT_TRUE(s.start(WebSocketFrame::makeText(u"{\"t\":\"log\",\"items\":[]}"_qs)).ok());
    const std::size_t reports = s.texts.size();
    // Another key, a value without its prefix, a tampered value: ignored,
    // never shown, never reported.
    const QByteArray update = stateWith(u"secret"_qs, 80);
    s.push(s.frame(u"u"_qs, *E2EE::sealBytesText(update, E2EE::Key::generate())));
    s.push(s.frame(u"u"_qs, s.sealed(update).mid(9)));
    QString tampered = s.sealed(update);
    tampered[30] = tampered[30] == u'A' ? u'B' : u'A';
    s.push(s.frame(u"s"_qs, tampered));
    s.push(u"{\"t\":\"u\"}"_qs);
    EXPECT_EQ(s.texts.size(), reports);
    EXPECT_EQ(s.session->currentText(), QString());
    s.push(s.frame(u"u"_qs, s.sealed(update)));
    ASSERT_EQ(s.texts.size(), reports + 1);
    EXPECT_EQ(s.texts.back(), u"secret");

    // Awareness: this client's own entry is left out.
    const QByteArray own = encodeAwarenessPayload({{s.session->awarenessClientID(), 3, u"{}"_qs}});
    s.push(s.frame(u"a"_qs, s.sealed(own)));
    ASSERT_EQ(s.awareness.size(), 1u);
    EXPECT_TRUE(s.awareness.back().isEmpty());
    const QByteArray other = encodeAwarenessPayload({{5, 1, u"{\"user\":{}}"_qs}});
    s.push(s.frame(u"a"_qs, s.sealed(other)));
    ASSERT_EQ(s.awareness.back().size(), 1);
    EXPECT_EQ(s.awareness.back().front().clientID, 5u);
    s.push(s.frame(u"a"_qs, s.sealed(QByteArray::fromHex("0105"))));
    EXPECT_EQ(s.awareness.size(), 2u);

    // The session's presence carries its own name, also with a cursor.
    s.session->publishCursor(4, 7, u"Ignored"_qs, u"#000000"_qs);
    settle();
    const Frame cursor = s.sent().back();
    ASSERT_EQ(cursor.t, u"a");
    auto entries = decodeAwarenessPayload(cursor.b);
    ASSERT_TRUE(std::holds_alternative<QList<AwarenessEntry>>(entries));
    const AwarenessEntry entry = std::get<QList<AwarenessEntry>>(entries).front();
    EXPECT_EQ(entry.clock, 2u);
    EXPECT_EQ(entry.stateJSON, u"{\"user\":{\"name\":\"Ann\",\"color\":\"#112233\",\"colorLight\":\"#11223355\"},"
                               u"\"offsetCursor\":{\"anchor\":4,\"head\":7}}");
    EXPECT_LE(s.session->awarenessClientID(), (std::uint64_t(1) << 53) - 1);
}

TEST(EncryptedDocSession, SnapshotsEveryThreeHundredUpdatesOnRequestAndOnStop)
{
    SealedSession s;
    ASSERT_TRUE(s.start(WebSocketFrame::makeText(u"{\"t\":\"log\",\"items\":[]}"_qs)).ok());
    QString text;
    for (int i = 0; i < 300; ++i) {
        text += u'x';
        s.session->applyLocalText(text);
    }
    ASSERT_TRUE(waitFor([&] { return s.line->sent.size() >= 302; }));
    settle();
    const QString kinds = s.kinds();
    EXPECT_EQ(kinds, u"a"_qs + QString(300, u'u') + u"s"_qs);
    EXPECT_EQ(s.session->updatesSinceSnapshot(), 0);
    s.session->applyLocalText(text); // unchanged: nothing
    settle();
    EXPECT_EQ(s.line->sent.size(), 302u);

    s.push(u"{\"t\":\"full\"}"_qs);
    EXPECT_EQ(s.kinds().back(), u's');
    EXPECT_EQ(s.line->sent.size(), 303u);

    // Right after a snapshot, stop sends none; after one edit, one.
    bool stopped = false;
    s.session->stop([&] { stopped = true; });
    ASSERT_TRUE(waitFor([&] { return stopped; }));
    EXPECT_EQ(s.line->sent.size(), 303u);
    EXPECT_TRUE(s.line->closedByClient);
    EXPECT_EQ(s.closes, 0);

    SealedSession edited;
    ASSERT_TRUE(edited.start(WebSocketFrame::makeText(u"{\"t\":\"log\",\"items\":[]}"_qs)).ok());
    edited.session->applyLocalText(u"one edit"_qs);
    stopped = false;
    edited.session->stop([&] { stopped = true; });
    ASSERT_TRUE(waitFor([&] { return stopped; }));
    EXPECT_EQ(edited.kinds(), u"aus");
    crdt::Doc reader(90);
    ASSERT_TRUE(reader.applyUpdate(edited.sent().back().b).ok());
    EXPECT_EQ(reader.text().toString(), u"one edit");

    SealedSession dropped;
    ASSERT_TRUE(dropped.start(WebSocketFrame::makeText(u"{\"t\":\"log\"}"_qs)).ok());
    dropped.line->serverClose();
    settle();
    EXPECT_EQ(dropped.closes, 1);
}

// A sealed collaborator's key reaches the owner as that key, as a plain
// one does: the report carries the edits since the last report.
TEST(EncryptedDocSession, ReportsCarryTheOthersEditsSinceTheLastReport)
{
    SealedSession s;
    crdt::Doc other(90);
    other.text().insert(0, u"ab");
    const QString log = QString::fromUtf8(QJsonDocument(QJsonObject{
        {u"t"_qs, u"log"_qs},
        {u"items"_qs, QJsonArray{QJsonObject{{u"t"_qs, u"s"_qs}, {u"b"_qs, s.sealed(*other.encodeStateAsUpdate())}}}}})
                                              .toJson(QJsonDocument::Compact));
    ASSERT_TRUE(s.start(WebSocketFrame::makeText(log)).ok());
    ASSERT_EQ(s.reports.size(), 1u);
    const std::uint64_t first = s.reports.back().first;
    s.session->applyLocalEdit(u"ab"_qs, u"aXb"_qs, LocalTextEdit{1, 0, u"X"_qs});
    settle();
    const QByteArray vector = other.stateVector();
    other.transact([&] {
        other.text().remove(0, 1);
        other.text().insert(1, u"yz");
    });
    s.push(s.frame(u"u"_qs, s.sealed(*other.encodeStateAsUpdate(vector))));
    ASSERT_EQ(s.reports.size(), 2u);
    EXPECT_EQ(s.reports.back().first, first + 1);
    ASSERT_TRUE(s.reports.back().second);
    QString text = u"aXb"_qs;
    for (const crdt::TextEdit &edit : *s.reports.back().second)
        text.replace(qsizetype(edit.position), qsizetype(edit.removed), edit.inserted);
    EXPECT_EQ(text, s.texts.back());
    EXPECT_EQ(text, u"Xbyz"_qs);
}

// A writer joins the sealed room and starts typing where another writer is
// in the middle of a word; their two keys cross on the way. The writer
// already typing keeps the word whole, whatever id either had.
TEST(EncryptedDocSession, AWriterWhoJoinsWhereAnotherIsTypingLeavesTheirWordWhole)
{
    for (const std::uint64_t typingID : {std::uint64_t(1), std::uint64_t(0xFFFFFFFFu), std::uint64_t(1) << 45}) {
        SCOPED_TRACE(typingID);
        const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
        crdt::Doc typing(typingID);
        typing.text().insert(0, u"The end. ka0", bo);
        SealedSession s;
        const QString log = QString::fromUtf8(
            QJsonDocument(QJsonObject{{u"t"_qs, u"log"_qs},
                                      {u"items"_qs, QJsonArray{QJsonObject{
                                                        {u"t"_qs, u"s"_qs},
                                                        {u"b"_qs, s.sealed(*typing.encodeStateAsUpdate())}}}}})
                .toJson(QJsonDocument::Compact));
        ASSERT_TRUE(s.start(WebSocketFrame::makeText(log)).ok());
        ASSERT_EQ(s.texts.size(), 1u);
        ASSERT_EQ(s.texts.back(), u"The end. ka0");

        const std::size_t sent = s.line->sent.size();
        s.session->applyLocalEdit(u"The end. ka0"_qs, u"The end. ka0z"_qs, LocalTextEdit{12, 0, u"z"_qs});
        settle();
        ASSERT_EQ(s.line->sent.size(), sent + 1);
        const Frame joiningKey = s.sent().back();
        ASSERT_EQ(joiningKey.t, u"u");
        const QByteArray vector = typing.stateVector();
        typing.text().insert(12, u"3", bo);

        ASSERT_TRUE(typing.applyUpdate(joiningKey.b).ok());
        s.push(s.frame(u"u"_qs, s.sealed(*typing.encodeStateAsUpdate(vector))));
        EXPECT_EQ(typing.text().toString(), u"The end. ka03z");
        EXPECT_EQ(s.session->currentText(), u"The end. ka03z");
        EXPECT_EQ(s.texts.back(), u"The end. ka03z");
    }
}

// Both writers take out keys, the same ones or stretches sharing some, each
// before hearing of the other's removal, and both put theirs back with
// Undo, again each before hearing of the other's Undo. Every key is in the
// text once, in its order, in both copies and in what each owner is shown.
// Each shape runs with the writers both ways round, so the writer with the
// higher id has taken out each of the two stretches.
TEST(EncryptedDocSession, KeysBothWritersTookOutAndBothPutBackWithUndoAtOnceAreThereOnce)
{
    struct Shape {
        const char *name;
        QString keys;
        qsizetype firstFrom, firstLength; // in `keys`
        qsizetype secondFrom, secondLength;
    };
    const QString keys = QStringLiteral("滲滳滴滵滶");
    const Shape shapes[] = {
        {"the same keys", keys, 1, 2, 1, 2},
        {"the first stretch ends inside the second", keys, 0, 3, 2, 3},
        {"the first stretch holds the second", keys, 0, 5, 1, 3},
        {"both start at one key, the first is shorter", keys, 0, 2, 0, 4},
        {"both end at one key, the second is shorter", keys, 1, 4, 3, 2},
        // The copy that goes is the one beside an equal key.
        {"the second of two equal keys", QStringLiteral("滲滲"), 1, 1, 1, 1},
    };
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    for (const Shape &shape : shapes)
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(shape.name) + (swapped ? ", swapped" : ""));
            const QString whole = u"bring"_qs + shape.keys + u'.';
            crdt::Doc room(70);
            room.text().insert(0, whole, bo);
            const E2EE::Key key = E2EE::Key::generate();
            SealedSession a(key);
            SealedSession b(key);
            SealedSession *writers[] = {&a, &b};
            for (SealedSession *writer : writers)
                ASSERT_TRUE(writer->start(WebSocketFrame::makeText(logOf(*writer, room))).ok());
            std::size_t passed[] = {a.line->sent.size(), b.line->sent.size()};
            const auto crossAndSettle = [&] {
                std::size_t moved = 1;
                for (int round = 0; moved > 0 && round < 4; ++round)
                    moved = passOn(a, passed[0], b) + passOn(b, passed[1], a);
                EXPECT_EQ(moved, 0u);
            };
            const std::pair<qsizetype, qsizetype> stretches[] = {
                {shape.firstFrom, shape.firstLength}, {shape.secondFrom, shape.secondLength}};
            for (int w = 0; w < 2; ++w) {
                const auto [from, length] = stretches[swapped ? 1 - w : w];
                writers[w]->session->applyLocalEdit(whole, QString(whole).remove(5 + from, length),
                                                    LocalTextEdit{std::uint64_t(5 + from), std::uint64_t(length), {}});
                settle();
            }
            crossAndSettle();
            const qsizetype from = std::min(shape.firstFrom, shape.secondFrom);
            const qsizetype to =
                std::max(shape.firstFrom + shape.firstLength, shape.secondFrom + shape.secondLength);
            const QString bothTookOut = u"bring"_qs + shape.keys.first(from) + shape.keys.mid(to) + u'.';
            ASSERT_EQ(a.session->currentText(), bothTookOut);
            ASSERT_EQ(b.session->currentText(), bothTookOut);

            // Each Undo puts its stretch back where its removal stands now.
            for (int w = 0; w < 2; ++w) {
                const auto [own, length] = stretches[swapped ? 1 - w : w];
                const QString text = shape.keys.mid(own, length);
                writers[w]->session->applyLocalEdit(bothTookOut, QString(bothTookOut).insert(5 + from, text),
                                                    LocalTextEdit{std::uint64_t(5 + from), 0, text});
                settle();
            }
            crossAndSettle();
            for (SealedSession *writer : writers) {
                EXPECT_EQ(writer->session->currentText(), whole);
                ASSERT_FALSE(writer->texts.empty());
                EXPECT_EQ(writer->texts.back(), whole);
            }
        }
}

// One writer takes out keys of a run; the other, having heard of it, takes
// out the key after them, which the first takes out too before hearing of
// it. The first writer's Undo reaches the other's session before the
// other's own Undo, made before hearing of it: the key is there once.
TEST(EncryptedDocSession, AKeyBothPutBackIsInOnceWhenTheOthersUndoCameBeforeThisWritersReachedTheSession)
{
    const QString whole = QStringLiteral("bring滲滳滴滵滶.");
    const QString withoutTwo = QStringLiteral("bring滲滵滶.");
    const QString bothTookOut = QStringLiteral("bring滲滶.");
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "");
        crdt::Doc room(70);
        room.text().insert(0, whole, bo);
        const E2EE::Key key = E2EE::Key::generate();
        SealedSession a(key);
        SealedSession b(key);
        for (SealedSession *writer : {&a, &b})
            ASSERT_TRUE(writer->start(WebSocketFrame::makeText(logOf(*writer, room))).ok());
        SealedSession &first = swapped ? b : a;
        SealedSession &other = swapped ? a : b;
        std::size_t passed[] = {first.line->sent.size(), other.line->sent.size()};
        const auto edit = [](SealedSession &writer, const QString &from, const QString &to) {
            writer.session->applyLocalEdit(from, to);
            settle();
        };
        edit(first, whole, withoutTwo);
        passOn(first, passed[0], other);
        ASSERT_EQ(other.session->currentText(), withoutTwo);
        edit(other, withoutTwo, bothTookOut);
        edit(first, withoutTwo, bothTookOut);
        passOn(first, passed[0], other);
        passOn(other, passed[1], first);
        ASSERT_EQ(first.session->currentText(), bothTookOut);

        edit(first, bothTookOut, whole);
        passOn(first, passed[0], other);
        edit(other, bothTookOut, withoutTwo);
        std::size_t moved = 1;
        for (int round = 0; moved > 0 && round < 4; ++round)
            moved = passOn(first, passed[0], other) + passOn(other, passed[1], first);
        for (SealedSession *writer : {&a, &b}) {
            EXPECT_EQ(writer->session->currentText(), whole);
            ASSERT_FALSE(writer->texts.empty());
            EXPECT_EQ(writer->texts.back(), whole);
        }
    }
}

// Each writer types keys right beside a word, then takes it out and puts it
// back with Undo, all before hearing anything of the other: each copy of it
// goes back beside its own writer's keys, the other's keys between the two.
// The word is there once, each key once, in both copies.
TEST(EncryptedDocSession, AStretchBothPutBackBesideKeysTheOtherHadNotHeardIsThereOnce)
{
    const struct {
        const char *name;
        QString takenOut;
        bool firstTypesAfter, secondTypesAfter; // right after the stretch, else right before it
    } shapes[] = {
        {"a word and the key after it, keys before it", QStringLiteral("stone滲"), false, false},
        {"a word alone, keys before it", QStringLiteral("stone"), false, false},
        {"a word and the key after it, keys after it", QStringLiteral("stone滲"), true, true},
        {"a word and the key after it, keys on either side", QStringLiteral("stone滲"), false, true},
    };
    const QString typed[] = {QStringLiteral("滴滵"), QStringLiteral("滶滷")};
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    for (const auto &shape : shapes)
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(shape.name) + (swapped ? ", swapped" : ""));
            const QString whole = u"the third stone滲."_qs;
            const qsizetype at = whole.indexOf(u"stone");
            crdt::Doc room(70);
            room.text().insert(0, whole, bo);
            const E2EE::Key key = E2EE::Key::generate();
            SealedSession a(key);
            SealedSession b(key);
            SealedSession *writers[] = {&a, &b};
            for (SealedSession *writer : writers)
                ASSERT_TRUE(writer->start(WebSocketFrame::makeText(logOf(*writer, room))).ok());
            std::size_t passed[] = {a.line->sent.size(), b.line->sent.size()};
            for (int w = 0; w < 2; ++w) {
                SealedSession &writer = *writers[swapped ? 1 - w : w];
                const QString &keys = typed[w];
                const bool after = w == 0 ? shape.firstTypesAfter : shape.secondTypesAfter;
                const qsizetype keysAt = after ? at + shape.takenOut.size() : at;
                const qsizetype stretchAt = after ? at : at + keys.size();
                const QString withKeys = QString(whole).insert(keysAt, keys);
                const QString without = QString(withKeys).remove(stretchAt, shape.takenOut.size());
                const auto edit = [&](const QString &from, const QString &to, LocalTextEdit exact) {
                    writer.session->applyLocalEdit(from, to, std::move(exact));
                    settle();
                };
                edit(whole, withKeys, LocalTextEdit{std::uint64_t(keysAt), 0, keys});
                edit(withKeys, without,
                     LocalTextEdit{std::uint64_t(stretchAt), std::uint64_t(shape.takenOut.size()), {}});
                edit(without, withKeys, LocalTextEdit{std::uint64_t(stretchAt), 0, shape.takenOut});
            }
            std::size_t moved = 1;
            for (int round = 0; moved > 0 && round < 4; ++round)
                moved = passOn(a, passed[0], b) + passOn(b, passed[1], a);
            EXPECT_EQ(moved, 0u);
            const QString text = a.session->currentText();
            EXPECT_EQ(b.session->currentText(), text);
            for (const QString &each : {typed[0], typed[1], shape.takenOut, u"滲"_qs})
                EXPECT_EQ(text.count(each), 1) << each.toStdString() << " in " << text.toStdString();
            for (SealedSession *writer : writers) {
                ASSERT_FALSE(writer->texts.empty());
                EXPECT_EQ(writer->texts.back(), text);
            }
        }
}

// The other writer types keys and, not having heard that this writer typed
// over a stretch holding them, takes them out and puts them back (Undo,
// Redo). This writer's Undo, made after hearing of that or before, puts the
// stretch back: both sessions end with the keys once, where they stood.
TEST(EncryptedDocSession, KeysPutBackInsideAStretchTheOtherTypedOverAreInOnceAfterItsUndo)
{
    const QString bare = QStringLiteral("gone the light amber. The key was under");
    const QString stretch = QStringLiteral("the light 渊渋amber. The key was ");
    const QString whole = QStringLiteral("gone ") + stretch + QStringLiteral("under");
    const QString typedOver = QStringLiteral("gone Qunder");
    const crdt::Attributes bo{{u"author"_qs, QJsonValue(u"Bo"_qs)}};
    for (const bool afterHearing : {true, false})
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(afterHearing ? "Undo after hearing" : "Undo before hearing")
                         + (swapped ? ", swapped" : ""));
            crdt::Doc room(70);
            room.text().insert(0, bare, bo);
            const E2EE::Key key = E2EE::Key::generate();
            SealedSession a(key);
            SealedSession b(key);
            for (SealedSession *writer : {&a, &b})
                ASSERT_TRUE(writer->start(WebSocketFrame::makeText(logOf(*writer, room))).ok());
            SealedSession &writer = swapped ? b : a;
            SealedSession &other = swapped ? a : b;
            std::size_t passed[] = {writer.line->sent.size(), other.line->sent.size()};
            const auto edit = [](SealedSession &session, const QString &from, const QString &to) {
                session.session->applyLocalEdit(from, to);
                settle();
            };
            edit(other, bare, whole);
            passOn(other, passed[1], writer);
            ASSERT_EQ(writer.session->currentText(), whole);
            edit(writer, whole, typedOver);
            edit(other, whole, bare);
            edit(other, bare, whole);
            if (afterHearing) {
                passOn(other, passed[1], writer);
                const QString heard = writer.session->currentText();
                edit(writer, heard, QString(heard).replace(u"Q"_qs, stretch));
            } else {
                edit(writer, typedOver, whole);
            }
            std::size_t moved = 1;
            for (int round = 0; moved > 0 && round < 4; ++round)
                moved = passOn(writer, passed[0], other) + passOn(other, passed[1], writer);
            for (SealedSession *each : {&a, &b}) {
                EXPECT_EQ(each->session->currentText(), whole);
                ASSERT_FALSE(each->texts.empty());
                EXPECT_EQ(each->texts.back(), whole);
            }
        }
}
