// The request line reader: lines split however the input arrives, and a line
// over the cap refused once, with reading resumed at its newline.
#include "VeltoCore/mcp/LineReader.h"

#include <QStringList>
#include <gtest/gtest.h>

using velto::LineReader;

namespace {

// Feeds the input in pieces of `piece` bytes (all at once when 0) and
// returns what the sink heard: each line, and "<too long>" for a refusal.
QStringList readAll(const QByteArray &input, qsizetype piece, qsizetype cap = 16)
{
    QStringList heard;
    LineReader reader(cap);
    const LineReader::Sink sink{[&](QByteArrayView line) { heard.append(QString::fromLatin1(line)); },
                                [&] { heard.append("<too long>"); }};
    const qsizetype step = piece > 0 ? piece : qMax<qsizetype>(input.size(), 1);
    for (qsizetype at = 0; at < input.size(); at += step)
        reader.feed(QByteArrayView(input).sliced(at, qMin(step, input.size() - at)), sink);
    reader.finish(sink);
    return heard;
}

} // namespace

TEST(LineReader, LinesAreTheSameHoweverTheInputArrives)
{
    const QByteArray input = "first\nsecond\r\n\nthird line\r\nlast without newline";
    const QStringList expected{"first", "second", "", "third line", "last without newline"};
    for (const qsizetype piece : {0, 1, 2, 3, 5, 7, 64})
        EXPECT_EQ(readAll(input, piece, 64), expected) << "pieces of " << piece;
}

TEST(LineReader, ALineOverTheCapIsRefusedOnceAndReadingResumesAtItsNewline)
{
    const QByteArray exactly(16, 'a');
    const QByteArray over(17, 'b');
    const QByteArray huge(1000, 'c');
    const struct {
        QByteArray input;
        QStringList heard;
    } cases[] = {
        {exactly + "\nok\n", {QString(exactly), "ok"}},
        {over + "\nok\n", {"<too long>", "ok"}},
        {"before\n" + huge + "\n{\"id\":2}\n", {"before", "<too long>", "{\"id\":2}"}},
        {huge + "\r\n" + huge + "\nafter", {"<too long>", "<too long>", "after"}},
        {"start\n" + huge, {"start", "<too long>"}}, // the last line never ends
    };
    for (const auto &c : cases) {
        for (const qsizetype piece : {0, 1, 3, 16, 17, 100})
            EXPECT_EQ(readAll(c.input, piece), c.heard) << c.input.left(40).toStdString() << " in pieces of " << piece;
    }
}

TEST(LineReader, ReadsStraightIntoItsBuffer)
{
    QStringList heard;
    LineReader reader(1 << 20);
    const LineReader::Sink sink{[&](QByteArrayView line) { heard.append(QString::fromLatin1(line)); }, {}};
    const QByteArray input = "{\"id\":1}\n{\"id\":";
    memcpy(reader.space(4096), input.constData(), size_t(input.size()));
    reader.commit(input.size(), sink);
    memcpy(reader.space(3), "2}\n", 3);
    reader.commit(3, sink);
    EXPECT_EQ(heard, (QStringList{"{\"id\":1}", "{\"id\":2}"}));
}
