/*
 * Reads and replaces API keys through a SecretStore, converting between the store's bytes and
 * text, and announces changes through changed().
 */
#include "app/model/assist/AssistantSecrets.h"

#include "VeltoCore/cloud/SecretStore.h"

#include <QPointer>

namespace velto {

AssistantSecrets::AssistantSecrets(std::shared_ptr<SecretStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
}

AssistantSecrets::~AssistantSecrets() = default;

void AssistantSecrets::read(const QString &account, QObject *context, std::function<void(std::optional<QString>)> done)
{
    m_store->read(service, account, context, [done](std::optional<QByteArray> secret) {
        if (!secret || secret->isEmpty()) {
            done(std::nullopt);
            return;
        }
        const QString text = QString::fromUtf8(*secret);
        // Decoding puts U+FFFD in place of invalid bytes, so only valid UTF-8 survives the round
        // trip. A lone byte FF comes back as EF BF BD, differs, and counts as no key.
        done(text.toUtf8() == *secret ? std::optional<QString>(text) : std::nullopt);
    });
}

void AssistantSecrets::write(const QString &account, const QString &value, QObject *context,
                             std::function<void(bool)> done)
{
    QPointer<AssistantSecrets> self(this);
    // `self` may be gone when the keyring answers, so it is checked before the signal; the
    // captured store keeps itself alive for the second step.
    QObject *receiver = context ? context : this;
    // The old item goes first, whatever becomes of the new one: an empty
    // value removes the key.
    m_store->remove(service, account, receiver, [self, account, value, done, receiver, store = m_store](bool removed) {
        if (value.isEmpty()) {
            if (self)
                emit self->changed(account);
            if (done)
                done(removed);
            return;
        }
        // The old item may be gone even if this write fails, so changed() goes out whatever
        // `stored` says.
        store->write(service, account, value.toUtf8(), receiver, [self, account, done](bool stored) {
            if (self)
                emit self->changed(account);
            if (done)
                done(stored);
        });
    });
}

} // namespace velto
