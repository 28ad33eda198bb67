#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

// The recovery key box: a project key wrapped under a passphrase, so that a
// writer who lost every device holding the key can still open the project.
// The server stores the box's JSON text beside the project (with an
// optional hint) and cannot open it.
//
// JSON text, compact with sorted keys:
//   {"ct":…,"iter":600000,"iv":…,"kdf":"pbkdf2-sha256","salt":…,"v":1}
// "salt" (16 random bytes), "iv" (12) and "ct" (the 32 encrypted key bytes
// followed by the 16-byte tag) are base64url without padding. The wrapping
// key is PBKDF2-HMAC-SHA256 of the normalised passphrase (trimmed, then
// NFKC, then UTF-8) over the salt; the key is sealed with AES-256-GCM whose
// associated data is a fixed 16-character label followed by the UTF-8
// project identifier, so a box opens only for the project it was made for.
//
// Sealing and unlocking run the full iteration count (600,000 for every box
// the application writes, about a quarter of a second): call them off the
// main thread.
namespace velto::E2EE {

enum class KeyBoxError {
    emptyPassphrase, // "Enter a passphrase."
    malformedBox,    // "The recovery key box couldn't be read."
    wrongPassphrase, // "That passphrase doesn't open this project's key."
    badKey,          // the key's text form is not 32 bytes of base64url
};

// The sentence the writer sees for an error.
QString keyBoxErrorMessage(KeyBoxError error);

// A value, or the key box error that stopped it.
template <typename T>
class KeyBoxResult {
public:
    KeyBoxResult(T value) : m_state(std::move(value)) {}
    KeyBoxResult(KeyBoxError error) : m_state(error) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return std::get<T>(m_state); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }
    KeyBoxError error() const { return std::get<KeyBoxError>(m_state); }
    QString message() const { return keyBoxErrorMessage(error()); }

private:
    std::variant<T, KeyBoxError> m_state;
};

struct KeyBox {
    static constexpr int defaultIterations = 600000;
    static constexpr int minimumIterations = 10000;
    static constexpr int maximumIterations = 10000000;
    // The associated-data label. Frozen: boxes sealed under another label
    // never open.
    static constexpr char label[] = "velto-keybox-aad";

    int v = 1;
    QString kdf = QStringLiteral("pbkdf2-sha256");
    int iter = defaultIterations;
    QString salt; // base64url
    QString iv;   // base64url
    QString ct;   // base64url

    friend bool operator==(const KeyBox &, const KeyBox &) = default;

    // Wraps the key given in its text form. badKey (checked first, before
    // the passphrase) unless the fragment decodes to exactly 32 bytes;
    // emptyPassphrase when nothing is left after normalising.
    static KeyBoxResult<KeyBox> seal(const QString &keyFragment, const QString &passphrase,
                                     const QString &projectID, int iterations = defaultIterations);

    // The key's text form (43 characters of base64url). malformedBox for a
    // box whose salt (under 8 bytes), iv (not 12) or ct (not 48) is wrong,
    // checked before the passphrase; emptyPassphrase; wrongPassphrase when
    // the box does not open (wrong passphrase, another project, altered).
    KeyBoxResult<QString> unlock(const QString &passphrase, const QString &projectID) const;

    QString jsonText() const;
    // A box from its JSON text, or none: every key present with its type,
    // "v" 1, "kdf" "pbkdf2-sha256", "iter" from 10,000 to 10,000,000.
    static std::optional<KeyBox> decode(const QString &json);

    // PBKDF2-HMAC-SHA256 to 32 bytes; the passphrase as given, not
    // normalised (unlock and seal normalise first).
    static QByteArray deriveKey(const QString &passphrase, const QByteArray &salt, int iterations);
    // Bytes from the system's secure random generator.
    static QByteArray randomBytes(int count);
    // Trimmed, then NFKC.
    static QString normalizePassphrase(const QString &passphrase);
};

} // namespace velto::E2EE
