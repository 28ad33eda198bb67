#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

// End-to-end sealing of cloud project data: AES-256-GCM with the project's
// symmetric key (a 12-byte nonce first, the 16-byte tag last, no associated
// data), texts compressed with raw DEFLATE first and carried as base64url
// without padding behind a version prefix.
//
// Who uses which form: the project REST client seals document and snapshot
// texts (sealString / openString), the manifest (sealManifest /
// openManifest) and resources (sealBlob / openBlobIfSealed); the encrypted
// live document session carries CRDT updates, snapshots and awareness as
// sealed binary texts (sealBytesText / openBytesText). The recovery key box
// that wraps a key under a passphrase is in KeyBox.h.
//
// Every operation is pure and may run on any thread. Every failure to seal,
// compress, decode or open is one failure whose sentence is
// badBlobMessage(): a wrong key, altered or truncated data, bad base64url,
// a bad compressed stream or text that is not UTF-8 never yields partial
// data.
//
// Known limit of the format: nothing binds a sealed value to its path or
// project (there is no associated data), so a server can swap, replay or
// withhold sealed values without being detected. It cannot read or forge
// them.
namespace velto::E2EE {

// The project key: 32 bytes, and its text form exactly as it was given
// (base64url of the bytes without padding, 43 characters, when new).
struct Key {
    QByteArray symmetric;
    QString fragment;

    // The key of a text form, or none unless it decodes to exactly 32 bytes.
    static std::optional<Key> fromFragment(const QString &fragment);
    // 32 fresh bytes from the system's secure random generator.
    static Key generate();
};

// The sentence of every failure to seal, compress, decode or open:
// "The encrypted data couldn't be opened with this project's key."
QString badBlobMessage();

// A combined key text "<access token>.<key fragment>" split at its first
// ".": the token, and the fragment when there is a "." (possibly empty).
// Base64url never holds a ".", so the first one is the separator.
std::pair<QString, std::optional<QString>> splitCombinedKey(const QString &combined);

// base64url without padding; decoding also accepts "+", "/" and "=".
QString base64UrlEncode(const QByteArray &bytes);
std::optional<QByteArray> base64UrlDecode(const QString &text);

// AES-256-GCM with a given 32-byte key and 12-byte nonce, and associated
// data when there is any: ciphertext followed by the 16-byte tag, and back
// (none when the key, nonce, data or tag do not fit).
std::optional<QByteArray> gcmSeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plain,
                                  QByteArrayView associated = {});
std::optional<QByteArray> gcmOpen(QByteArrayView key, QByteArrayView nonce, QByteArrayView sealed,
                                  QByteArrayView associated = {});

// The combined box: nonce (12) + ciphertext + tag (16).
Result<QByteArray> seal(const QByteArray &plain, const Key &key);
Result<QByteArray> open(const QByteArray &combined, const Key &key);

// Raw DEFLATE (RFC 1951, no zlib or gzip framing). Inflating stops with a
// failure once the output would pass `limit` bytes, so a tiny sealed value
// cannot expand into gigabytes.
inline constexpr qsizetype maximumInflatedBytes = 256LL * 1024 * 1024;
Result<QByteArray> deflate(const QByteArray &bytes);
Result<QByteArray> inflate(const QByteArray &bytes, qsizetype limit = maximumInflatedBytes);

// Sealed texts: "e2ee:v1:" + base64url(seal(deflate(UTF-8))).
bool isSealedString(const QString &text);
Result<QString> sealString(const QString &text, const Key &key);
Result<QString> openString(const QString &sealed, const Key &key);
Result<QString> openStringIfSealed(const QString &text, const std::optional<Key> &key);

// Sealed binary texts, used by the encrypted live frames:
// "e2eeb:v1:" + base64url(seal(deflate(bytes))).
bool isSealedBytesText(const QString &text);
Result<QString> sealBytesText(const QByteArray &bytes, const Key &key);
Result<QByteArray> openBytesText(const QString &sealed, const Key &key);

// Sealed blobs, for resources: the 8 bytes "E2EEbin1" followed by the
// combined box of the bytes themselves (no compression), so a blob is
// exactly 36 bytes longer than what it seals.
inline constexpr qsizetype sealedBlobOverhead = 36;
bool isSealedBlob(const QByteArray &bytes); // at least 36 bytes and the magic
Result<QByteArray> sealBlob(const QByteArray &bytes, const Key &key);
Result<QByteArray> openBlob(const QByteArray &blob, const Key &key);
// The bytes unchanged when there is no key or they are not a sealed blob.
Result<QByteArray> openBlobIfSealed(const QByteArray &bytes, const std::optional<Key> &key);

// The sealed manifest: the JSON object {"e2ee": "v1", "sealed": <sealed text>}
// standing in "velto.json" instead of a manifest.
Result<QByteArray> sealManifest(const QByteArray &manifestJson, const Key &key);
// True when the bytes are that wrapper (any format version). A reader of
// "velto.json" asks this before decoding: the wrapper has none of the
// manifest's keys and would otherwise pass for an empty project.
bool isSealedManifest(const QByteArray &bytes);
// The manifest JSON inside a "v1" wrapper opened with the key; other bytes,
// or any bytes when there is no key, come back unchanged.
Result<QByteArray> openManifest(const QByteArray &bytes, const std::optional<Key> &key);

} // namespace velto::E2EE
