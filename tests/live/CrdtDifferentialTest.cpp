#include "VeltoCore/live/crdt/Doc.h"
#include "support/DeltaJson.h"
#include "support/NodePeer.h"
#include "tests/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <deque>
#include <random>

// Our documents and yjs documents edit one text concurrently, exchange
// their updates through a network that reorders, duplicates and drops
// them, heal by state-vector sync, and must all end with the same text,
// formatting and state vector.
using namespace velto;
using livetest::deltaJson;
using livetest::NodePeer;

namespace {

const QString pieces[] = {
    u"a"_qs, u"b"_qs, u"xyz"_qs, u" "_qs, u"\n"_qs, QStringLiteral("é"), QStringLiteral("e\u0301"), QStringLiteral("😀"),
    QStringLiteral("👍🏽"), QStringLiteral("日本"), QStringLiteral("👨‍👩‍👧"), QStringLiteral("a\u0308\u0323"), u"Hello"_qs,
};

// Positions that do not fall between the two halves of a surrogate pair.
// A split inside a pair turns both halves into U+FFFD in whichever replica
// makes it, and replicas that receive the pair whole keep it, so even two
// yjs documents stop agreeing: random edits keep to whole code points, as
// the live sessions do (the rule itself has a test of its own).
std::vector<std::uint64_t> boundaries(const QString &text)
{
    std::vector<std::uint64_t> out{0};
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()))
            out.push_back(std::uint64_t(i + 1));
    return out;
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

class Replica {
public:
    Replica(NodePeer *node, int number, bool native, std::uint64_t clientID)
        : m_node(node), m_id(QStringLiteral("r%1").arg(number)), m_native(native)
    {
        if (native) {
            m_doc = std::make_unique<crdt::Doc>(clientID);
            m_doc->setUpdateObserver([this](const QByteArray &update) { m_outbox.push_back(update); });
            // Each of our documents has a yjs twin that makes the same edits
            // and receives the same updates: the updates the two make must
            // be the same bytes.
            m_twin = m_id + u't';
        }
        EXPECT_TRUE(node->call({{u"op"_qs, u"new"_qs}, {u"id"_qs, m_native ? m_twin : m_id}, {u"clientID"_qs, double(clientID)}})[u"ok"].toBool());
    }
    ~Replica() { m_node->call({{u"op"_qs, u"drop"_qs}, {u"id"_qs, m_native ? m_twin : m_id}}); }



    bool native() const { return m_native; }
    const QString &id() const { return m_id; }

    QJsonObject call(QJsonObject request)
    {
        request.insert(u"id"_qs, m_native ? m_twin : m_id);
        return m_node->call(request);
    }

    std::uint64_t length()
    {
        if (m_native)
            return m_doc->text().length();
        return std::uint64_t(call({{u"op"_qs, u"text"_qs}})[u"length"].toInteger());
    }

    void insert(std::uint64_t index, const QString &text, const std::optional<crdt::Attributes> &attributes)
    {
        if (m_native) {
            EXPECT_TRUE(m_doc->text().insert(index, text, attributes));
        }
        QJsonObject request{{u"op"_qs, u"insert"_qs}, {u"index"_qs, double(index)}, {u"text"_qs, text}};
        if (attributes) {
            QJsonObject object;
            for (const auto &[key, value] : *attributes)
                object.insert(key, value);
            request.insert(u"attrs"_qs, object);
        }
        EXPECT_TRUE(call(request)[u"ok"].toBool());
    }

    // Only the yjs peers: formatting a range, which this client never does
    // but must read.
    void format(std::uint64_t index, std::uint64_t length, const QJsonObject &attributes)
    {
        EXPECT_TRUE(call({{u"op"_qs, u"format"_qs}, {u"index"_qs, double(index)}, {u"length"_qs, double(length)},
                          {u"attrs"_qs, attributes}})[u"ok"]
                        .toBool());
    }
    // A deletion and an insertion in one transaction.
    void replace(std::uint64_t index, std::uint64_t length, const QString &text, const crdt::Attributes &attributes)
    {
        if (m_native) {
            m_doc->transact([&] {
                EXPECT_TRUE(m_doc->text().remove(index, length));
                EXPECT_TRUE(m_doc->text().insert(index, text, attributes));
            });
        }
        QJsonObject object;
        for (const auto &[key, value] : attributes)
            object.insert(key, value);
        const QJsonArray edits{
            QJsonObject{{u"op"_qs, u"delete"_qs}, {u"index"_qs, double(index)}, {u"length"_qs, double(length)}},
            QJsonObject{{u"op"_qs, u"insert"_qs}, {u"index"_qs, double(index)}, {u"text"_qs, text}, {u"attrs"_qs, object}}};
        EXPECT_TRUE(call({{u"op"_qs, u"edits"_qs}, {u"edits"_qs, edits}})[u"ok"].toBool());
    }

    void remove(std::uint64_t index, std::uint64_t length)
    {
        if (m_native) {
            EXPECT_TRUE(m_doc->text().remove(index, length));
        }
        EXPECT_TRUE(call({{u"op"_qs, u"delete"_qs}, {u"index"_qs, double(index)}, {u"length"_qs, double(length)}})[u"ok"]
                        .toBool());
    }

    // The updates made since the last call.
    std::vector<QByteArray> takeUpdates()
    {
        std::vector<QByteArray> out;
        for (const QJsonValue &update : call({{u"op"_qs, u"updates"_qs}})[u"updates"].toArray())
            out.push_back(QByteArray::fromHex(update.toString().toLatin1()));
        if (!m_native)
            return out;
        std::vector<QByteArray> ours = std::exchange(m_outbox, {});
        EXPECT_EQ(ours.size(), out.size());
        for (std::size_t i = 0; i < std::min(ours.size(), out.size()); ++i)
            EXPECT_EQ(ours[i].toHex(), out[i].toHex()) << "update " << i << " of " << qPrintable(m_id);
        EXPECT_EQ(m_doc->text().toString(), call({{u"op"_qs, u"text"_qs}})[u"text"].toString()) << qPrintable(m_id);
        return ours;
    }

    void apply(const QByteArray &update)
    {
        if (m_native) {
            const Status status = m_doc->applyUpdate(update);
            EXPECT_TRUE(status.ok()) << qPrintable(status.error()) << " " << update.toHex().constData();
        }
        const QJsonObject answer = call({{u"op"_qs, u"apply"_qs}, {u"update"_qs, hex(update)}});
        EXPECT_TRUE(answer[u"applied"].toBool()) << qPrintable(answer[u"error"].toString());
    }

    QByteArray stateVector()
    {
        if (m_native)
            return m_doc->stateVector();
        return QByteArray::fromHex(call({{u"op"_qs, u"sv"_qs}})[u"sv"].toString().toLatin1());
    }

    QByteArray stateFor(const QByteArray &stateVector)
    {
        if (m_native)
            return m_doc->encodeStateAsUpdate(stateVector).value_or(QByteArray());
        return QByteArray::fromHex(
            call({{u"op"_qs, u"state"_qs}, {u"sv"_qs, hex(stateVector)}})[u"update"].toString().toLatin1());
    }

    QString text()
    {
        if (m_native)
            return m_doc->text().toString();
        return call({{u"op"_qs, u"text"_qs}})[u"text"].toString();
    }

    bool pending()
    {
        if (m_native)
            return m_doc->hasPending();
        return call({{u"op"_qs, u"text"_qs}})[u"pending"].toBool();
    }

    QJsonArray delta()
    {
        if (m_native)
            return deltaJson(m_doc->text().delta());
        return call({{u"op"_qs, u"delta"_qs}})[u"delta"].toArray();
    }

private:
    NodePeer *m_node;
    QString m_id;
    bool m_native;
    QString m_twin;
    std::unique_ptr<crdt::Doc> m_doc;
    std::vector<QByteArray> m_outbox;
};

struct Message {
    std::size_t to;
    QByteArray update;
};

// One seeded session: 2 to 4 writers, some ours and some yjs.
void runSession(NodePeer &node, unsigned seed, int rounds, int insertPercent = 60)
{
    std::mt19937 random(seed);
    auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const std::size_t count = 2 + random() % 3;
    std::vector<std::unique_ptr<Replica>> replicas;
    for (std::size_t i = 0; i < count; ++i) {
        // At least one of each kind.
        const bool native = i == 0 ? true : i == 1 ? false : chance(50);
        replicas.push_back(std::make_unique<Replica>(&node, int(seed * 10 + i), native, 100 + seed * 7 + i * 13));
    }
    std::deque<Message> network;
    auto post = [&](std::size_t from) {
        for (QByteArray &update : replicas[from]->takeUpdates())
            for (std::size_t to = 0; to < count; ++to)
                if (to != from)
                    network.push_back({to, update});
    };
    auto deliverOne = [&] {
        const std::size_t at = random() % network.size();
        Message message = network[at];
        network.erase(network.begin() + std::ptrdiff_t(at));
        if (chance(5))
            return; // lost; the sync at the end heals it
        if (chance(10))
            network.push_back(message); // delivered again later
        replicas[message.to]->apply(message.update);
    };
    for (int round = 0; round < rounds; ++round) {
        const std::size_t who = random() % count;
        Replica &replica = *replicas[who];
        const std::vector<std::uint64_t> cuts = boundaries(replica.text());
        const std::uint64_t length = cuts.back();
        // A range of whole code points: from a cut, at most `most` cuts on.
        auto range = [&](std::size_t most) {
            const std::size_t from = random() % (cuts.size() - 1);
            const std::size_t to = from + 1 + random() % std::min(most, cuts.size() - 1 - from);
            return std::make_pair(cuts[from], cuts[to] - cuts[from]);
        };
        const crdt::Attributes byWriter{{u"author"_qs, QJsonValue(QStringLiteral("W%1").arg(who))}};
        if (!replica.native() && length > 0 && chance(8)) {
            const auto [index, span] = range(8);
            const QJsonValue value = chance(30) ? QJsonValue(QJsonValue::Null) : QJsonValue(true);
            replica.format(index, span,
                           chance(50) ? QJsonObject{{u"bold"_qs, value}} : QJsonObject{{u"author"_qs, u"Z"_qs}});
        } else if (length > 0 && chance(6)) {
            const auto [index, span] = range(3);
            replica.replace(index, span, pieces[random() % std::size(pieces)], byWriter);
        } else if (length == 0 || chance(insertPercent)) {
            const std::uint64_t index = cuts[random() % cuts.size()];
            const QString &piece = pieces[random() % std::size(pieces)];
            std::optional<crdt::Attributes> attributes = byWriter;
            if (chance(10))
                attributes->emplace_back(u"bold"_qs, QJsonValue(true));
            else if (chance(5))
                attributes.reset();
            replica.insert(index, piece, attributes);
        } else {
            const auto [index, span] = range(5);
            replica.remove(index, span);
        }
        post(who);
        for (int n = int(random() % 3); n > 0 && !network.empty(); --n)
            deliverOne();
        // Applying remote updates may make formatting cleanups of their own.
        for (std::size_t i = 0; i < count; ++i)
            post(i);
    }
    while (!network.empty()) {
        deliverOne();
        for (std::size_t i = 0; i < count; ++i)
            post(i);
    }
    network.clear();
    // Heal what was lost: each pair exchanges what the other lacks, twice,
    // so cleanups made while healing reach everyone too.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t a = 0; a < count; ++a)
            for (std::size_t b = 0; b < count; ++b)
                if (a != b)
                    replicas[b]->apply(replicas[a]->stateFor(replicas[b]->stateVector()));
        for (std::size_t i = 0; i < count; ++i)
            replicas[i]->takeUpdates();
    }
    const QString text = replicas[0]->text();
    const QByteArray stateVector = replicas[0]->stateVector();
    const QJsonArray delta = replicas[0]->delta();
    // The same history gives the same structs: the whole states are equal bytes.
    const QByteArray state = replicas[0]->stateFor({});
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(QStringLiteral("seed %1, replica %2 (%3)")
                         .arg(seed)
                         .arg(i)
                         .arg(replicas[i]->native() ? u"ours"_qs : u"yjs"_qs)
                         .toStdString());
        EXPECT_EQ(replicas[i]->text(), text);
        EXPECT_EQ(replicas[i]->stateVector().toHex(), stateVector.toHex());
        EXPECT_EQ(replicas[i]->delta(), delta) << QJsonDocument(replicas[i]->delta()).toJson().constData() << "\n"
                                               << QJsonDocument(delta).toJson().constData();
        EXPECT_FALSE(replicas[i]->pending());
        EXPECT_EQ(replicas[i]->stateFor({}).toHex(), state.toHex());
    }
}

} // namespace

// Twelve seeded sessions in three groups, each with its own Node peer, so
// that the groups run side by side.
class CrdtDifferential : public ::testing::TestWithParam<unsigned> {};

TEST_P(CrdtDifferential, ConcurrentWritersConvergeWithYjs)
{
    if (const QString reason = NodePeer::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << qPrintable(reason);
    NodePeer node(u"yjs-driver.mjs"_qs);
    ASSERT_TRUE(node.started());
    for (unsigned seed = GetParam(); seed < GetParam() + 4; ++seed) {
        runSession(node, seed, 200);
        if (::testing::Test::HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrdtDifferential, ::testing::Values(1u, 5u, 9u));

// Texts of a few thousand characters, where the position index of a text
// splits into many blocks.
TEST(CrdtDifferentialLong, LongTextsConvergeWithYjs)
{
    if (const QString reason = NodePeer::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << qPrintable(reason);
    NodePeer node(u"yjs-driver.mjs"_qs);
    ASSERT_TRUE(node.started());
    runSession(node, 101, 1500, 85);
}
