/*
 * Seals strings, byte texts, blobs and manifests, opens them again, and checks both the round trip
 * and the refusals. The lowest layer is a box of nonce, ciphertext and tag. String forms put raw
 * DEFLATE inside the box and base64url with a prefix around it, while blobs put a magic in front
 * of the box. Most tests make fresh keys, but the fixed vectors share one key built from a known
 * byte sequence. The size-limit tests feed the inflater streams far smaller than what they expand
 * to, and one of them also measures peak memory.
 */
#include "VeltoCore/live/E2EE.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <sys/resource.h>
#include <zlib.h>

using namespace velto;

TEST(E2EEKey, FragmentForms)
{
    // With 0x7f repeated, each full group of three bytes encodes as "f39/" in standard base64 and
    // "f39_" in base64url, so the two spellings of this key really differ. 32 bytes make 43
    // characters without padding and 44 with it.
    const QByteArray bytes(32, '\x7f');
    const QString url = E2EE::base64UrlEncode(bytes);
    ASSERT_EQ(url.size(), 43);
    auto key = E2EE::Key::fromFragment(url);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->symmetric, bytes);
    EXPECT_EQ(key->fragment, url);
    const QString standard = QString::fromLatin1(bytes.toBase64());
    ASSERT_EQ(standard.size(), 44);
    auto fromStandard = E2EE::Key::fromFragment(standard);
    ASSERT_TRUE(fromStandard);
    // The fragment keeps the spelling it was given and is not rewritten to base64url.
    EXPECT_EQ(fromStandard->fragment, standard);

    // 33 bytes encode to 44 characters, the length of a padded 32-byte key, so the length of the
    // text alone can't decide. The space and the newline replace one character and keep the length
    // at 43, so it is the character itself that must be refused; QByteArray::fromBase64 skips such
    // characters by default.
    for (const QString &bad : {E2EE::base64UrlEncode(QByteArray(16, 'a')), E2EE::base64UrlEncode(QByteArray(33, 'a')),
                               url.left(20) + u' ' + url.mid(21), url.left(20) + u'\n' + url.mid(21), QString()})
        EXPECT_FALSE(E2EE::Key::fromFragment(bad)) << qPrintable(bad);
}

TEST(E2EESealedText, RoundTripsAndRefusesTampering)
{
    const auto key = E2EE::Key::generate();
    const auto other = E2EE::Key::generate();
    const QString text = QStringLiteral("Grüße — 日本語 and plain text");
    auto first = E2EE::sealString(text, key);
    auto second = E2EE::sealString(text, key);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(*first, *second); // fresh nonce each time
    EXPECT_TRUE(first->startsWith(u"e2ee:v1:"));
    EXPECT_EQ(*E2EE::openString(*first, key), text);
    EXPECT_EQ(*E2EE::openString(*second, key), text);

    auto empty = E2EE::sealString(QString(), key);
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(*E2EE::openString(*empty, key), QString());

    EXPECT_FALSE(E2EE::openString(*first, other).ok());
    QString altered = *first;
    // The prefix takes 8 characters, so index 20 is character 12 of the base64url part, which
    // holds the top bits of byte 9, inside the 12-byte nonce. Choosing between A and B makes sure
    // the character changes whatever the random nonce was.
    altered[20] = altered[20] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(E2EE::openString(altered, key).ok());
    EXPECT_FALSE(E2EE::openString(u"e2ee:v1:"_qs, key).ok());
    EXPECT_FALSE(E2EE::openString(u"plain"_qs, key).ok());
    EXPECT_EQ(*E2EE::openStringIfSealed(u"plain"_qs, key), u"plain");
    // Without a key a sealed string comes back still sealed and counts as success, so a caller
    // can't take ok() to mean that the text is readable.
    EXPECT_EQ(*E2EE::openStringIfSealed(*first, std::nullopt), *first);
}

TEST(E2EESealedText, ReadsRawDeflateSealedElsewhere)
{
    // A box built by hand from the documented layout: raw DEFLATE, then
    // nonce | ciphertext | tag, base64url without padding.
    const auto key = E2EE::Key::generate();
    auto deflated = E2EE::deflate(QByteArray("hello hello hello"));
    ASSERT_TRUE(deflated.ok());
    EXPECT_NE(deflated->left(1), QByteArray("\x78")); // no zlib header
    auto box = E2EE::seal(*deflated, key);
    ASSERT_TRUE(box.ok());
    EXPECT_EQ(box->size(), 12 + deflated->size() + 16);
    EXPECT_EQ(*E2EE::openString(u"e2ee:v1:"_qs + E2EE::base64UrlEncode(*box), key), u"hello hello hello");
    // The low three bits of 0xff mark a final block of type 3, which DEFLATE reserves, so the
    // stream is invalid from its first byte.
    EXPECT_FALSE(E2EE::inflate(QByteArray("\xff\xff\xff")).ok());
}

TEST(E2EEManifest, OpenDetectAndPassThrough)
{
    const auto key = E2EE::Key::generate();
    const QByteArray manifest = R"({"title":"Secret","items":[]})";
    auto sealed = E2EE::sealManifest(manifest, key);
    ASSERT_TRUE(sealed.ok());
    EXPECT_TRUE(E2EE::isSealedManifest(*sealed));
    EXPECT_FALSE(E2EE::isSealedManifest(manifest));
    EXPECT_EQ(*E2EE::openManifest(*sealed, key), manifest);
    EXPECT_EQ(*E2EE::openManifest(manifest, key), manifest);
    EXPECT_EQ(*E2EE::openManifest(*sealed, std::nullopt), *sealed);

    // Only the version marker changes here. An unknown version passes through untouched even with
    // the right key, yet is still recognised as sealed, so callers don't parse it as a plain
    // manifest.
    QJsonObject v2 = QJsonDocument::fromJson(*sealed).object();
    v2.insert(u"e2ee"_qs, u"v2"_qs);
    const QByteArray v2Bytes = QJsonDocument(v2).toJson();
    EXPECT_EQ(*E2EE::openManifest(v2Bytes, key), v2Bytes);
    EXPECT_TRUE(E2EE::isSealedManifest(v2Bytes)); // still not a manifest

    EXPECT_FALSE(E2EE::openManifest(*sealed, E2EE::Key::generate()).ok());
    EXPECT_FALSE(E2EE::sealManifest(QByteArray("\xff\xfe"), key).ok());
}

namespace {

// Gives `count` ascending bytes starting at `first`: counting(32) is 00 to 1f, the key the vectors
// use.
QByteArray counting(int count, int first = 0)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(first + i));
    return bytes;
}

E2EE::Key vectorKey()
{
    return *E2EE::Key::fromFragment(u"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8"_qs);
}

} // namespace

// Values sealed independently of this code (Node's crypto and zlib), key
// 00..1f and nonce a0..ab.
TEST(E2EEVectors, OpenWhatAnotherImplementationSealed)
{
    const auto key = vectorKey();
    // Ties the key literal to the byte sequence in both directions, so that a failing vector below
    // points at the opening and not at the key.
    EXPECT_EQ(key.symmetric, counting(32));
    EXPECT_EQ(E2EE::base64UrlEncode(counting(32)), u"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8");

    EXPECT_EQ(*E2EE::openString(u"e2ee:v1:oKGio6SlpqeoqaqrFVCx5IwcU7cpqK4aUAIU7jVNqQ6SEC02S7cOh1N6SmBX6TtmQw"_qs, key),
              QStringLiteral("Hello, Velto — ü"));
    EXPECT_EQ(*E2EE::openString(u"e2ee:v1:oKGio6Slpqeoqaqr5Ri6vELZBR29xSXlENNtIoMz"_qs, key), QString());
    EXPECT_EQ(*E2EE::openBytesText(u"e2eeb:v1:oKGio6SlpqeoqaqrhXgY10rL_9ZNr4qx1x02OAc8ndRQjw"_qs, key),
              QByteArray::fromHex("000102ff"));
    const QByteArray blob = QByteArray::fromHex("4532454562696e31a0a1a2a3a4a5a6a7a8a9aaabe6197ed2306986c2907cdea20af809c24b75d826");
    // 36 bytes of overhead and 4 of content: blobs are not compressed, so their size follows from
    // the content alone.
    ASSERT_EQ(blob.size(), 40);
    EXPECT_EQ(*E2EE::openBlob(blob, key), QByteArray::fromHex("000102ff"));
    const QByteArray emptyBlob = QByteArray::fromHex("4532454562696e31a0a1a2a3a4a5a6a7a8a9aaab5c699625af4b93a0f8220a2a6119c5d0");
    EXPECT_TRUE(E2EE::isSealedBlob(emptyBlob));
    EXPECT_EQ(*E2EE::openBlob(emptyBlob, key), QByteArray());

    // NIST GCM test cases 13 and 14: key and nonce all zero.
    const auto zero = *E2EE::Key::fromFragment(E2EE::base64UrlEncode(QByteArray(32, '\0')));
    EXPECT_EQ(*E2EE::open(QByteArray(12, '\0') + QByteArray::fromHex("530f8afbc74536b9a963b4f1c4cb738b"), zero),
              QByteArray());
    EXPECT_EQ(*E2EE::open(QByteArray(12, '\0') + QByteArray::fromHex("cea7403d4d606b6e074ec5d3baf39d18"
                                                                      "d0d1c8a799996bf0265b98b5d48ab919"),
                          zero),
              QByteArray(16, '\0'));
}

TEST(E2EESealedForms, BinaryTextsAndBlobsRoundTripAndRefuseDamage)
{
    const auto key = E2EE::Key::generate();
    const auto other = E2EE::Key::generate();
    // The leading bytes include a zero and 0xff, which no UTF-8 text contains, so a detour through
    // QString text would damage them.
    const QByteArray bytes = QByteArray::fromHex("00ff10") + QByteArray(5000, 'z');

    auto text = E2EE::sealBytesText(bytes, key);
    ASSERT_TRUE(text.ok());
    EXPECT_TRUE(text->startsWith(u"e2eeb:v1:"));
    EXPECT_TRUE(E2EE::isSealedBytesText(*text));
    EXPECT_FALSE(E2EE::isSealedString(*text));
    EXPECT_EQ(*E2EE::openBytesText(*text, key), bytes);
    EXPECT_FALSE(E2EE::openBytesText(*text, other).ok());
    // Dropping one character breaks the prefix while the sealed part stays whole.
    EXPECT_FALSE(E2EE::openBytesText(text->mid(1), key).ok()); // no prefix
    EXPECT_FALSE(E2EE::openString(*text, key).ok());           // another prefix

    auto blob = E2EE::sealBlob(bytes, key);
    ASSERT_TRUE(blob.ok());
    EXPECT_EQ(blob->size(), bytes.size() + E2EE::sealedBlobOverhead);
    EXPECT_EQ(*E2EE::openBlob(*blob, key), bytes);
    EXPECT_EQ(*E2EE::openBlobIfSealed(*blob, key), bytes);
    EXPECT_EQ(*E2EE::openBlobIfSealed(*blob, std::nullopt), *blob);
    EXPECT_FALSE(E2EE::openBlob(*blob, other).ok());
    QByteArray flipped = *blob;
    // The magic and the nonce fill bytes 0 to 19, so byte 40 lies in the ciphertext. XOR with 1
    // changes it whatever its value.
    flipped[40] = char(flipped[40] ^ 1);
    EXPECT_FALSE(E2EE::openBlob(flipped, key).ok());
    EXPECT_EQ(E2EE::openBlob(*blob, other).error(), E2EE::badBlobMessage());
    EXPECT_TRUE(E2EE::badBlobMessage().contains(u"couldn't be opened"));

    // 35 bytes behind the magic are no blob: passed through, refused by openBlob.
    const QByteArray shortBlob = QByteArray("E2EEbin1") + QByteArray(27, 'x');
    // The shortest blob is 36 bytes, an empty content with its overhead, so 35 is one short.
    EXPECT_FALSE(E2EE::isSealedBlob(shortBlob));
    EXPECT_EQ(*E2EE::openBlobIfSealed(shortBlob, key), shortBlob);
    EXPECT_FALSE(E2EE::openBlob(shortBlob, key).ok());
    EXPECT_EQ(E2EE::sealBlob(QByteArray(), key)->size(), 36);
}

TEST(E2EESealedForms, InflatingStopsAtItsLimit)
{
    // A few kilobytes that would expand to 64 MiB: the sealed text of a
    // "bomb" opens to a failure, not to an allocation of that size.
    const QByteArray huge(64 * 1024 * 1024, 'a');
    auto deflated = E2EE::deflate(huge);
    ASSERT_TRUE(deflated.ok());
    // DEFLATE shrinks data at most about 1032 times, so 64 MiB comes to at least some 65,000
    // bytes, which leaves this bound little slack.
    EXPECT_LT(deflated->size(), 100000);
    EXPECT_FALSE(E2EE::inflate(*deflated, 1024 * 1024).ok());
    EXPECT_EQ(E2EE::inflate(*deflated)->size(), huge.size());
}

namespace {

// Raw DEFLATE of `mebibytes` MiB of zeros, about a thousandth of that: one
// MiB compressed after a full flush is the same bytes every time, so the
// bomb is that block repeated and a final empty block.
QByteArray zeroBomb(int mebibytes)
{
    z_stream stream{};
    // Negative window bits select raw DEFLATE, without the zlib header and checksum.
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray zeros(1024 * 1024, '\0');
    auto run = [&](int flush, qsizetype inputSize) {
        // One call per run is enough, because a MiB of zeros shrinks to about a KiB and leaves
        // most of this buffer free.
        QByteArray out(64 * 1024, Qt::Uninitialized);
        stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
        stream.avail_in = uInt(inputSize);
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        ::deflate(&stream, flush);
        out.truncate(out.size() - qsizetype(stream.avail_out));
        return out;
    };
    // A full flush also ends the output on a byte boundary and forgets earlier input, so copies of
    // the block can be joined as plain bytes. The finishing run must come after it, as Z_FINISH
    // ends the stream.
    const QByteArray block = run(Z_FULL_FLUSH, zeros.size());
    const QByteArray last = run(Z_FINISH, 0);
    deflateEnd(&stream);
    return block.repeated(mebibytes) + last;
}

qint64 peakResidentKiB()
{
    // The peak never falls while the process runs, so the difference of two readings is how far it
    // rose in between. Linux gives ru_maxrss in KiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// A sealed text of about a megabyte that opens to a gibibyte is refused
// without ever holding much more than a chunk of it: the cap bounds what a
// refusal costs, not only what it returns.
TEST(E2EESealedForms, ABombIsRefusedWithoutGrowingTowardsTheCap)
{
    const QByteArray bomb = zeroBomb(1024);
    ASSERT_LT(bomb.size(), 2 * 1024 * 1024);
    const auto key = E2EE::Key::generate();
    // Boxed with seal() directly, as the bomb is already deflated and openString inflates what the
    // box holds.
    const QString sealed = u"e2ee:v1:"_qs + E2EE::base64UrlEncode(*E2EE::seal(bomb, key));
    // Read only after the bomb and its sealed text exist, so that building them is not counted as
    // growth.
    const qint64 before = peakResidentKiB();
    const auto opened = E2EE::openString(sealed, key);
    const qint64 grown = peakResidentKiB() - before;
    EXPECT_FALSE(opened.ok());
    EXPECT_EQ(opened.error(), E2EE::badBlobMessage());
    EXPECT_LT(grown, 64 * 1024) << "KiB of peak memory while refusing"; // the cap is 256 MiB

    // Within the cap the same stream opens whole, at its exact size.
    const auto small = E2EE::inflate(zeroBomb(40));
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(small->size(), 40 * 1024 * 1024);
    // Checks the content as well as the size, so a chunk left unfilled or joined wrongly would
    // show.
    EXPECT_EQ(small->count('\0'), small->size());
    // The limit is inclusive: one byte under the true size refuses the stream, the exact size lets
    // it through.
    EXPECT_FALSE(E2EE::inflate(zeroBomb(40), 40 * 1024 * 1024 - 1).ok());
    EXPECT_EQ(E2EE::inflate(zeroBomb(40), 40 * 1024 * 1024)->size(), 40 * 1024 * 1024);
}

TEST(E2EEKey, CombinedKeySplitsAtTheFirstDot)
{
    struct Case {
        QString combined, token;
        std::optional<QString> fragment;
    };
    // A trailing dot gives a fragment that is present but empty, while no dot gives none at all.
    // Later dots stay in the fragment, so "a.b.c" splits into "a" and "b.c".
    const Case cases[] = {
        {u"tok.frag"_qs, u"tok"_qs, u"frag"_qs},
        {u"tok"_qs, u"tok"_qs, std::nullopt},
        {u"tok."_qs, u"tok"_qs, QString()},
        {u"a.b.c"_qs, u"a"_qs, u"b.c"_qs},
    };
    for (const Case &c : cases) {
        const auto [token, fragment] = E2EE::splitCombinedKey(c.combined);
        EXPECT_EQ(token, c.token) << qPrintable(c.combined);
        EXPECT_EQ(fragment, c.fragment) << qPrintable(c.combined);
    }
}
