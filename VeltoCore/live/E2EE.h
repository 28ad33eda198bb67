#pragma once

#include "VeltoCore/foundation/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

// End-to-end sealing of cloud project data: AES-256-GCM with the project's
// symmetric key (a 12-byte nonce first, the 16-byte tag last, no associated
// data), texts compressed with raw DEFLATE first and carried as base64url
// without padding behind a version prefix. Only what reading a sealed
// project manifest needs lives here.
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

// Every failure to seal, compress, decode or open.
QString badBlobMessage();

// base64url without padding; decoding also accepts "+", "/" and "=".
QString base64UrlEncode(const QByteArray &bytes);
std::optional<QByteArray> base64UrlDecode(const QString &text);

// The combined box: nonce (12) + ciphertext + tag (16).
Result<QByteArray> seal(const QByteArray &plain, const Key &key);
Result<QByteArray> open(const QByteArray &combined, const Key &key);

// Raw DEFLATE (RFC 1951, no zlib or gzip framing).
Result<QByteArray> deflate(const QByteArray &bytes);
Result<QByteArray> inflate(const QByteArray &bytes);

// Sealed texts: "e2ee:v1:" + base64url(seal(deflate(UTF-8))).
bool isSealedString(const QString &text);
Result<QString> sealString(const QString &text, const Key &key);
Result<QString> openString(const QString &sealed, const Key &key);
Result<QString> openStringIfSealed(const QString &text, const std::optional<Key> &key);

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
