/*
 * Seals texts, byte arrays, blobs and manifests under a project key with AES-256-GCM, and opens
 * them again. The work is layered: gcmSeal and gcmOpen run the cipher, seal and open add and split
 * off a random nonce, and the text forms compress before sealing and wrap the box as prefixed
 * base64url. Blobs skip compression and text coding and carry eight marker bytes instead; a
 * manifest is a sealed text inside a small JSON object. Opening undoes these steps in reverse and
 * returns a failure at the first step that does not fit. Nothing is remembered from one call to
 * the next.
 */
#include "VeltoCore/live/E2EE.h"

#include "VeltoCore/foundation/OpenSslLifetime.h"
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace velto::E2EE {

namespace {
// The constant exists for the call that sets it, made while this unit's globals are set up. Its
// value is not read, so deleting it as unused would also drop the call.
[[maybe_unused]] const bool openSslKeptForSealing = keepOpenSslUntilExit();
} // namespace

namespace {

constexpr int nonceSize = 12;
constexpr int tagSize = 16;
constexpr int keySize = 32;
// Size of the output buffer that both zlib loops below refill and empty.
constexpr qsizetype chunkSize = 64 * 1024;

const QString &textPrefix()
{
    static const QString prefix = QStringLiteral("e2ee:v1:");
    return prefix;
}

const QString &bytesTextPrefix()
{
    // Differs from the other prefix at the fifth character, "b" against ":", so neither is the
    // start of the other and a text can match just one of them.
    static const QString prefix = QStringLiteral("e2eeb:v1:");
    return prefix;
}

// The array is nine bytes long with its closing zero, so its users pass blobMagicSize to leave the
// zero out.
constexpr char blobMagic[] = "E2EEbin1";
constexpr qsizetype blobMagicSize = 8;

Failure badBlob()
{
    return Failure{badBlobMessage()};
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// May hold null when OpenSSL cannot allocate, so callers test it before the first EVP call. The
// owning pointer frees the context on every early return.
CipherContext newContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// Runs one whole input through zlib chunk by chunk and fails once the output passes `limit`. The
// negative window bits (-15) select raw DEFLATE with a 32 KiB window; the inflate function below
// must use the same value to read what this writes.
Result<QByteArray> runZlib(const QByteArray &input, bool compress, qsizetype limit)
{
    z_stream stream{};
    const int init = compress ? deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8,
                                             Z_DEFAULT_STRATEGY)
                              : inflateInit2(&stream, -15);
    if (init != Z_OK)
        return badBlob();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    QByteArray output;
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    int status = Z_OK;
    for (;;) {
        // Only the output side is reset on each round: zlib advances its own place in the input
        // inside `stream`.
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        // The leading :: names zlib's function, as this namespace declares a deflate and an
        // inflate of its own. Z_FINISH says that no more input follows, yet output larger than the
        // buffer still takes several calls.
        status = compress ? ::deflate(&stream, Z_FINISH) : ::inflate(&stream, Z_FINISH);
        output.append(buffer.constData(), buffer.size() - qsizetype(stream.avail_out));
        if (output.size() > limit) {
            // Marks the run as failed but leaves by the loop's end, so that zlib's state is still
            // released below before the status is judged.
            status = Z_MEM_ERROR;
            break;
        }
        if (status == Z_STREAM_END)
            break;
        // Z_BUF_ERROR with room left in the output means the input ran out early.
        if ((status != Z_OK && status != Z_BUF_ERROR) || (status == Z_BUF_ERROR && stream.avail_out != 0))
            break;
    }
    if (compress)
        deflateEnd(&stream);
    else
        inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return badBlob();
    return output;
}

} // namespace

QString badBlobMessage()
{
    // Looked up on each call and not kept, so the sentence follows the translator installed at
    // that time.
    return QCoreApplication::translate("E2EE", "The encrypted data couldn't be opened with this project's key.");
}

std::pair<QString, std::optional<QString>> splitCombinedKey(const QString &combined)
{
    // Split at the first dot only: "ab.cd.ef" gives "ab" and "cd.ef", and "ab." gives a fragment
    // that is present but empty, which differs from none.
    const qsizetype dot = combined.indexOf(u'.');
    if (dot < 0)
        return {combined, std::nullopt};
    return {combined.left(dot), combined.mid(dot + 1)};
}

std::optional<Key> Key::fromFragment(const QString &fragment)
{
    const auto bytes = base64UrlDecode(fragment);
    if (!bytes || bytes->size() != keySize)
        return std::nullopt;
    // The fragment is kept as passed in, not encoded again. Decoding accepts two alphabets and
    // optional padding, so keys with equal bytes can differ in this member.
    return Key{*bytes, fragment};
}

Key Key::generate()
{
    QByteArray bytes(keySize, Qt::Uninitialized);
    // The buffer starts uninitialized, so a failed fill must not become a key; the program ends
    // here because this function has no failure to return.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), keySize) != 1)
        qFatal("The system's secure random generator failed.");
    return Key{bytes, base64UrlEncode(bytes)};
}

QString base64UrlEncode(const QByteArray &bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QByteArray> base64UrlDecode(const QString &text)
{
    QByteArray standard = text.toLatin1();
    if (QString::fromLatin1(standard) != text)
        return std::nullopt; // not Latin-1, so not base64 either
    // Both alphabets are mapped to the standard one, so that one strict pass can decode either.
    for (char &c : standard) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
    }
    // Puts back the padding that the encoder leaves off: the 43 characters of a 32-byte key become
    // 44.
    while (standard.size() % 4 != 0)
        standard.append('=');
    // Without the abort flag Qt skips characters outside the alphabet, and a damaged text would
    // decode to other bytes without an error.
    auto decoded = QByteArray::fromBase64Encoding(standard, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

std::optional<QByteArray> gcmSeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plain,
                                  QByteArrayView associated)
{
    if (key.size() != keySize || nonce.size() != nonceSize)
        return std::nullopt;
    CipherContext ctx = newContext();
    // The cipher text is as long as the plain text, and the tag follows it: 5 bytes in give 21
    // out.
    QByteArray out(plain.size() + tagSize, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    int length = 0;
    int ignored = 0;
    // The order matters: the cipher is chosen first, then the nonce length is set for it, and only
    // then are key and nonce handed over.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.data()),
                              reinterpret_cast<const unsigned char *>(nonce.data()))
               != 1)
        return std::nullopt;
    // A null output pointer is how EVP is told that these bytes are authenticated but not
    // encrypted.
    if (!associated.isEmpty()
        && EVP_EncryptUpdate(ctx.get(), nullptr, &ignored, reinterpret_cast<const unsigned char *>(associated.data()),
                             int(associated.size()))
               != 1)
        return std::nullopt;
    if (!plain.isEmpty()
        && EVP_EncryptUpdate(ctx.get(), o, &length, reinterpret_cast<const unsigned char *>(plain.data()),
                             int(plain.size()))
               != 1)
        return std::nullopt;
    // GCM has no padding, so the final call adds no bytes, but the tag can be read only after it.
    // For empty input `length` is still 0 and the tag fills the whole result.
    if (EVP_EncryptFinal_ex(ctx.get(), o + length, &ignored) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize, o + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> gcmOpen(QByteArrayView key, QByteArrayView nonce, QByteArrayView sealed,
                                  QByteArrayView associated)
{
    // The minimum size keeps cipherLength from going below zero; exactly 16 bytes is a sealed
    // empty text.
    if (key.size() != keySize || nonce.size() != nonceSize || sealed.size() < tagSize)
        return std::nullopt;
    const int cipherLength = int(sealed.size()) - tagSize;
    CipherContext ctx = newContext();
    QByteArray plain(cipherLength, Qt::Uninitialized);
    QByteArray tag = sealed.last(tagSize).toByteArray();
    auto *o = reinterpret_cast<unsigned char *>(plain.data());
    int length = 0;
    int ignored = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.data()),
                              reinterpret_cast<const unsigned char *>(nonce.data()))
               != 1)
        return std::nullopt;
    if (!associated.isEmpty()
        && EVP_DecryptUpdate(ctx.get(), nullptr, &ignored, reinterpret_cast<const unsigned char *>(associated.data()),
                             int(associated.size()))
               != 1)
        return std::nullopt;
    if (cipherLength > 0
        && EVP_DecryptUpdate(ctx.get(), o, &length, reinterpret_cast<const unsigned char *>(sealed.data()), cipherLength)
               != 1)
        return std::nullopt;
    // Decrypted bytes are already in `plain`, but they count for nothing until the final call has
    // compared the tag. It must be set before that call, and a mismatch drops the buffer.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), o + length, &ignored) != 1)
        return std::nullopt;
    return plain;
}

Result<QByteArray> seal(const QByteArray &plain, const Key &key)
{
    // A new nonce for each call: repeating one under the same key breaks GCM's protection. It also
    // makes two seals of the same bytes differ.
    QByteArray nonce(nonceSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), nonceSize) != 1)
        return badBlob();
    const auto sealed = gcmSeal(key.symmetric, nonce, plain);
    if (!sealed)
        return badBlob();
    return nonce + *sealed;
}

Result<QByteArray> open(const QByteArray &combined, const Key &key)
{
    // Checked before the views are cut, since taking the first 12 bytes of a shorter array is out
    // of range. The smallest box, 28 bytes, holds empty data.
    if (combined.size() < nonceSize + tagSize)
        return badBlob();
    const auto plain = gcmOpen(key.symmetric, QByteArrayView(combined).first(nonceSize),
                               QByteArrayView(combined).sliced(nonceSize));
    if (!plain)
        return badBlob();
    return *plain;
}

// The cap for 1000 bytes is 1000 + 125 + 1024 = 2149; the fixed part leaves room for very small
// inputs.
Result<QByteArray> deflate(const QByteArray &bytes)
{
    // Compressed output is never far above the input; the cap only guards.
    return runZlib(bytes, true, bytes.size() + bytes.size() / 8 + 1024);
}

Result<QByteArray> inflate(const QByteArray &bytes, qsizetype limit)
{
    // Inflated in fixed chunks, counting, and kept only while it is small:
    // a growing buffer would double past the limit before the limit is
    // seen, so a bomb costs at most one chunk and the small head. A large
    // text within the limit is inflated a second time into a buffer of its
    // exact size.
    constexpr qsizetype keptWhileBelow = 4 * 1024 * 1024;
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK)
        return badBlob();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    QByteArray head;
    QByteArray buffer(chunkSize, Qt::Uninitialized);
    qsizetype total = 0;
    int status = Z_OK;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        status = ::inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = buffer.size() - qsizetype(stream.avail_out);
        total += produced;
        // Tested before the chunk is kept, so output of exactly `limit` bytes passes and one byte
        // more fails.
        if (total > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        // As `total` only grows, `head` never starts again once dropped: it ends up holding either
        // the whole output or nothing. With 10 MiB of output it is released at the first chunk
        // past 4 MiB, and the rest is only counted.
        if (total <= std::min(limit, keptWhileBelow))
            head.append(buffer.constData(), produced);
        else if (!head.isEmpty())
            head = QByteArray();
        if (status == Z_STREAM_END)
            break;
        // No progress with room left in the output: the input ran out early.
        if (status != Z_OK || (produced == 0 && stream.avail_in == 0))
            break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return badBlob();
    // Equal sizes mean that nothing was dropped, which also covers empty output (0 and 0).
    if (head.size() == total)
        return head;

    if (inflateInit2(&stream, -15) != Z_OK)
        return badBlob();
    QByteArray output(total, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = uInt(output.size());
    status = ::inflate(&stream, Z_FINISH);
    // The buffer was not initialized, so it must be filled to the last byte: a stream that ended
    // early would leave stray memory in the result.
    const bool whole = status == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    if (!whole)
        return badBlob();
    return output;
}

namespace {

// prefix + base64url(seal(deflate(bytes))), and back.
Result<QString> sealCompressed(const QByteArray &bytes, const Key &key, const QString &prefix)
{
    // Compression has to come first, because encrypted bytes look random and would not shrink.
    auto compressed = deflate(bytes);
    if (!compressed)
        return compressed.failure();
    auto box = seal(*compressed, key);
    if (!box)
        return box.failure();
    return prefix + base64UrlEncode(*box);
}

Result<QByteArray> openCompressed(const QString &sealed, const Key &key, const QString &prefix)
{
    if (!sealed.startsWith(prefix))
        return badBlob();
    const auto box = base64UrlDecode(sealed.mid(prefix.size()));
    if (!box)
        return badBlob();
    auto plain = open(*box, key);
    if (!plain)
        return plain.failure();
    // Reached only after the tag has matched, so zlib gets nothing but bytes sealed under this
    // key. The default limit applies.
    return inflate(*plain);
}

} // namespace

bool isSealedString(const QString &text)
{
    return text.startsWith(textPrefix());
}

Result<QString> sealString(const QString &text, const Key &key)
{
    return sealCompressed(text.toUtf8(), key, textPrefix());
}

Result<QString> openString(const QString &sealed, const Key &key)
{
    auto inflated = openCompressed(sealed, key, textPrefix());
    if (!inflated)
        return inflated.failure();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts only when its result is turned into a QString, so this assignment must
    // come before hasError() is asked. Being stateless, it also reports a character cut off at the
    // end.
    QString text = decoder.decode(*inflated);
    if (decoder.hasError())
        return badBlob();
    return text;
}

Result<QString> openStringIfSealed(const QString &text, const std::optional<Key> &key)
{
    // Success does not mean the text is readable: without a key, a sealed text comes back still
    // sealed.
    if (!key || !isSealedString(text))
        return text;
    return openString(text, *key);
}

bool isSealedBytesText(const QString &text)
{
    return text.startsWith(bytesTextPrefix());
}

Result<QString> sealBytesText(const QByteArray &bytes, const Key &key)
{
    return sealCompressed(bytes, key, bytesTextPrefix());
}

Result<QByteArray> openBytesText(const QString &sealed, const Key &key)
{
    return openCompressed(sealed, key, bytesTextPrefix());
}

bool isSealedBlob(const QByteArray &bytes)
{
    // 36 is 8 marker bytes, 12 of nonce and 16 of tag, so a blob that passes still has the 28
    // bytes `open` needs once the marker is cut off.
    return bytes.size() >= sealedBlobOverhead && bytes.startsWith(QByteArrayView(blobMagic, blobMagicSize));
}

Result<QByteArray> sealBlob(const QByteArray &bytes, const Key &key)
{
    auto box = seal(bytes, key);
    if (!box)
        return box.failure();
    return QByteArray(blobMagic, blobMagicSize) + *box;
}

Result<QByteArray> openBlob(const QByteArray &blob, const Key &key)
{
    if (!isSealedBlob(blob))
        return badBlob();
    return open(blob.mid(blobMagicSize), key);
}

Result<QByteArray> openBlobIfSealed(const QByteArray &bytes, const std::optional<Key> &key)
{
    if (!key || !isSealedBlob(bytes))
        return bytes;
    return openBlob(bytes, *key);
}

Result<QByteArray> sealManifest(const QByteArray &manifestJson, const Key &key)
{
    // The bytes are sealed as a text, so they must be valid UTF-8, or decoding would replace some
    // of them. Whether they are JSON is not checked.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(manifestJson);
    if (decoder.hasError())
        return badBlob();
    auto sealed = sealString(text, key);
    if (!sealed)
        return sealed.failure();
    QJsonObject wrapper;
    wrapper.insert(QStringLiteral("e2ee"), QStringLiteral("v1"));
    wrapper.insert(QStringLiteral("sealed"), *sealed);
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
}

namespace {

// The wrapper's two members when the bytes are one: both must be strings.
std::optional<std::pair<QString, QString>> wrapperOf(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1StringView("e2ee"));
    const QJsonValue sealed = object.value(QLatin1StringView("sealed"));
    // A missing member reads as undefined, which is not a string, so it is refused here too. Other
    // members are ignored.
    if (!version.isString() || !sealed.isString())
        return std::nullopt;
    return std::make_pair(version.toString(), sealed.toString());
}

} // namespace

bool isSealedManifest(const QByteArray &bytes)
{
    // A cheap test first: an ordinary manifest never holds the key.
    if (!bytes.contains("\"e2ee\""))
        return false;
    // The byte test can only rule out. {"name":"e2ee"} passes it and is refused here for want of
    // the two members.
    return wrapperOf(bytes).has_value();
}

Result<QByteArray> openManifest(const QByteArray &bytes, const std::optional<Key> &key)
{
    if (!key)
        return bytes;
    const auto wrapper = wrapperOf(bytes);
    // A wrapper of another version, such as "v2", comes back unchanged and as a success, though
    // isSealedManifest is true for it. Callers that must not take a wrapper for a manifest need
    // that test as well.
    if (!wrapper || wrapper->first != u"v1")
        return bytes;
    auto text = openString(wrapper->second, *key);
    if (!text)
        return text.failure();
    return text->toUtf8();
}

} // namespace velto::E2EE
