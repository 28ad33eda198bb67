/*
 * Wraps a 32-byte project key under a passphrase and opens it again, with JSON text as the box's
 * stored form. Sealing normalises the passphrase, draws a salt and nonce, derives a wrapping key
 * and encrypts; unlocking repeats the derivation from the salt and count kept in the box, so both
 * sides must share the same normalising and associated data. Decoding checks the members' types
 * and the count, and leaves the lengths of salt, nonce and ciphertext to unlocking. Bad input
 * comes back as an error or as nothing, but a failing key derivation or random generator ends the
 * process.
 */
#include "VeltoCore/live/KeyBox.h"

#include "VeltoCore/foundation/OpenSslLifetime.h"
#include "VeltoCore/foundation/JsonParse.h"
#include "VeltoCore/foundation/JsonRead.h"
#include "VeltoCore/foundation/JsonWriter.h"
#include "VeltoCore/live/E2EE.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace velto::E2EE {

namespace {
// Called for its effect while the program's static objects are set up; nothing here reads the
// constant, hence the attribute.
[[maybe_unused]] const bool openSslKeptForKeyBox = keepOpenSslUntilExit();
} // namespace

namespace {

constexpr int keyBoxSaltSize = 16;
// Unlocking accepts a salt shorter than the 16 bytes that sealing writes, down to this length.
constexpr int keyBoxMinimumSaltSize = 8;
constexpr int keyBoxNonceSize = 12;
constexpr int keyBoxTagSize = 16;
constexpr int keyBoxKeySize = 32;

QByteArray associatedData(const QString &projectID)
{
    // The "- 1" leaves out the literal's closing NUL; counting it in would change the associated
    // data, and existing boxes would no longer open.
    return QByteArray(KeyBox::label, sizeof(KeyBox::label) - 1) + projectID.toUtf8();
}

} // namespace

QString keyBoxErrorMessage(KeyBoxError error)
{
    switch (error) {
    case KeyBoxError::emptyPassphrase: return QCoreApplication::translate("KeyBox", "Enter a passphrase.");
    case KeyBoxError::malformedBox: return QCoreApplication::translate("KeyBox", "The recovery key box couldn't be read.");
    case KeyBoxError::wrongPassphrase: return QCoreApplication::translate("KeyBox", "That passphrase doesn't open this project's key.");
    case KeyBoxError::badKey: return QCoreApplication::translate("KeyBox", "The project's encryption key couldn't be read.");
    }
    return {};
}

QString KeyBox::normalizePassphrase(const QString &passphrase)
{
    // The result feeds the key derivation, so changing either step or their order can lock out
    // existing boxes. NFKC makes a full-width "Ａ" and a plain "A" the same passphrase; one of
    // spaces alone becomes empty, which seal and unlock refuse.
    return passphrase.trimmed().normalized(QString::NormalizationForm_KC);
}

QByteArray KeyBox::deriveKey(const QString &passphrase, const QByteArray &salt, int iterations)
{
    const QByteArray password = passphrase.toUtf8();
    QByteArray key(keyBoxKeySize, Qt::Uninitialized);
    // A count of zero or less runs as one iteration. The key buffer starts uninitialised, so a
    // failure must not return it.
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                          std::max(iterations, 1), EVP_sha256(), keyBoxKeySize,
                          reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        qFatal("PBKDF2 failed in the system's crypto library.");
    return key;
}

QByteArray KeyBox::randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), count) != 1)
        qFatal("The system's secure random generator failed.");
    return bytes;
}

KeyBoxResult<KeyBox> KeyBox::seal(const QString &keyFragment, const QString &passphrase, const QString &projectID,
                                  int iterations)
{
    const auto keyBytes = base64UrlDecode(keyFragment);
    if (!keyBytes || keyBytes->size() != keyBoxKeySize)
        return KeyBoxError::badKey;
    const QString normalized = normalizePassphrase(passphrase);
    if (normalized.isEmpty())
        return KeyBoxError::emptyPassphrase;
    // Drawn anew for each box: sealing the same key twice under one passphrase gives different
    // boxes, and GCM must not meet the same nonce twice under one wrapping key.
    const QByteArray salt = randomBytes(keyBoxSaltSize);
    const QByteArray nonce = randomBytes(keyBoxNonceSize);
    const QByteArray wrapping = deriveKey(normalized, salt, iterations);
    const auto sealed = gcmSeal(wrapping, nonce, *keyBytes, associatedData(projectID));
    if (!sealed)
        return KeyBoxError::malformedBox;
    KeyBox box;
    // Kept as given, since unlock must repeat it; a count outside decode's limits makes a box
    // whose JSON text decode refuses.
    box.iter = iterations;
    box.salt = base64UrlEncode(salt);
    box.iv = base64UrlEncode(nonce);
    box.ct = base64UrlEncode(*sealed);
    return box;
}

KeyBoxResult<QString> KeyBox::unlock(const QString &passphrase, const QString &projectID) const
{
    const auto saltBytes = base64UrlDecode(salt);
    if (!saltBytes || saltBytes->size() < keyBoxMinimumSaltSize)
        return KeyBoxError::malformedBox;
    const auto nonce = base64UrlDecode(iv);
    if (!nonce || nonce->size() != keyBoxNonceSize)
        return KeyBoxError::malformedBox;
    const auto sealed = base64UrlDecode(ct);
    // GCM keeps the length and adds its tag: 32 + 16 = 48 bytes. These shape checks come before
    // the slow derivation.
    if (!sealed || sealed->size() != keyBoxKeySize + keyBoxTagSize)
        return KeyBoxError::malformedBox;
    const QString normalized = normalizePassphrase(passphrase);
    if (normalized.isEmpty())
        return KeyBoxError::emptyPassphrase;
    const QByteArray wrapping = deriveKey(normalized, *saltBytes, iter);
    const auto plain = gcmOpen(wrapping, *nonce, *sealed, associatedData(projectID));
    if (!plain)
        return KeyBoxError::wrongPassphrase;
    if (plain->size() != keyBoxKeySize)
        return KeyBoxError::malformedBox;
    return base64UrlEncode(*plain);
}

QString KeyBox::jsonText() const
{
    // The keys are sorted by hand here; a new member has to go in at its alphabetical place.
    JsonWriter::Stream out(JsonWriter::Style::Compact);
    out.beginObject();
    out.key(QLatin1StringView("ct"));
    out.string(ct);
    out.key(QLatin1StringView("iter"));
    out.integer(iter);
    out.key(QLatin1StringView("iv"));
    out.string(iv);
    out.key(QLatin1StringView("kdf"));
    out.string(kdf);
    out.key(QLatin1StringView("salt"));
    out.string(salt);
    out.key(QLatin1StringView("v"));
    out.integer(v);
    out.endObject();
    return QString::fromUtf8(out.take());
}

std::optional<KeyBox> KeyBox::decode(const QString &json)
{
    const auto parsed = JsonParse::parse(json.toUtf8());
    if (!parsed || !parsed->isObject())
        return std::nullopt;
    const QJsonObject object = parsed->toObject();
    KeyBox box;
    qint64 version = 0;
    // Read as 64 bits so that the range is checked before narrowing: 4294977296 would otherwise
    // become 10000 as an int and pass.
    qint64 iterations = 0;
    using JsonRead::Outcome;
    if (JsonRead::integer(object, QLatin1StringView("v"), version) != Outcome::Ok
        || JsonRead::string(object, QLatin1StringView("kdf"), box.kdf) != Outcome::Ok
        || JsonRead::integer(object, QLatin1StringView("iter"), iterations) != Outcome::Ok
        || JsonRead::string(object, QLatin1StringView("salt"), box.salt) != Outcome::Ok
        || JsonRead::string(object, QLatin1StringView("iv"), box.iv) != Outcome::Ok
        || JsonRead::string(object, QLatin1StringView("ct"), box.ct) != Outcome::Ok)
        return std::nullopt;
    // The count comes from the text, so the upper limit also bounds how long unlock can run.
    if (version != 1 || box.kdf != u"pbkdf2-sha256" || iterations < minimumIterations
        || iterations > maximumIterations)
        return std::nullopt;
    box.v = 1;
    box.iter = int(iterations);
    return box;
}

} // namespace velto::E2EE
