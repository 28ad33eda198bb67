/*
 * Checks that a project key sealed under a passphrase opens again with the same passphrase and
 * project, and that other input gives a definite error. A fixed box made elsewhere pins the stored
 * format and the key derivation, so a change that still opened its own boxes but not older ones
 * would fail here. Fresh boxes then go through seal, jsonText, decode and unlock, and edited
 * copies of the fixed box probe what decode refuses.
 */
#include "VeltoCore/live/E2EE.h"
#include "VeltoCore/live/KeyBox.h"

#include <gtest/gtest.h>

using namespace velto;
using E2EE::KeyBox;
using E2EE::KeyBoxError;

namespace {

// 32 key bytes are 256 bits, which take 43 characters of unpadded base64url.
const QString vectorFragment = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8");

// Made with Node's crypto from the documented layout and this system's
// label: passphrase "correct horse battery staple", project "p1", salt
// 00..0f, nonce b0..bb, 10,000 rounds, key 00..1f.
const QString vectorBox = QStringLiteral(
    R"({"ct":"B7rwkbvbwkZbS1ra5tsyPqZ_7uke_sh93QCvB0xjs0lx7P409N7bvGOpZ210dIGv","iter":10000,)"
    R"("iv":"sLGys7S1tre4ubq7","kdf":"pbkdf2-sha256","salt":"AAECAwQFBgcICQoLDA0ODw","v":1})");

} // namespace

TEST(KeyBox, DerivesPbkdf2Vectors)
{
    // deriveKey applies no lower limit of its own: one round is accepted here, though decode
    // refuses a box below 10,000.
    EXPECT_EQ(KeyBox::deriveKey(u"passwd"_qs, "salt", 1).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    EXPECT_EQ(KeyBox::deriveKey(u"Password"_qs, "NaCl", 80000).toHex(),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
    // The passphrase, salt and rounds of vectorBox. If this holds but unlocking that box fails,
    // the fault lies after the derivation.
    EXPECT_EQ(KeyBox::deriveKey(u"correct horse battery staple"_qs, QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"),
                                10000)
                  .toHex(),
              "d9f95f65c2df9d285d26882300ca5be29e3ed500556663835c4c62e270515022");
}

TEST(KeyBox, UnlocksABoxSealedElsewhereAndRefusesWrongInput)
{
    const auto box = KeyBox::decode(vectorBox);
    ASSERT_TRUE(box);
    // Text for text, so key order and spacing count as well as the values.
    EXPECT_EQ(box->jsonText(), vectorBox);
    EXPECT_EQ(*box->unlock(u"  correct horse battery staple\n"_qs, u"p1"_qs), vectorFragment);
    // Full-width letters are the same passphrase after NFKC.
    EXPECT_EQ(*box->unlock(QStringLiteral("ｃｏｒｒｅｃｔ horse battery staple"), u"p1"_qs), vectorFragment);

    const auto wrong = box->unlock(u"correct horse battery stable"_qs, u"p1"_qs);
    ASSERT_FALSE(wrong.ok());
    EXPECT_EQ(wrong.error(), KeyBoxError::wrongPassphrase);
    EXPECT_EQ(wrong.message(), u"That passphrase doesn't open this project's key.");
    // The project is bound into the box, and a wrong one can't be told from a wrong passphrase.
    EXPECT_EQ(box->unlock(u"correct horse battery staple"_qs, u"p2"_qs).error(), KeyBoxError::wrongPassphrase);
    EXPECT_EQ(box->unlock(u" \n\t"_qs, u"p1"_qs).error(), KeyBoxError::emptyPassphrase);
    EXPECT_EQ(box->unlock(u" \n\t"_qs, u"p1"_qs).message(), u"Enter a passphrase.");

    // Damaged fields are malformed before the passphrase is looked at.
    struct Damage {
        QString KeyBox::*field;
        QByteArray bytes;
    };
    // The well-formed sizes are 16, 12 and 48 bytes, the last being the 32-byte key and 16 more.
    // The ct here is a single byte short.
    const Damage damages[] = {{&KeyBox::salt, QByteArray(7, 's')},
                              {&KeyBox::iv, QByteArray(16, 'i')},
                              {&KeyBox::ct, QByteArray(47, 'c')}};
    for (const Damage &damage : damages) {
        KeyBox damaged = *box;
        damaged.*damage.field = E2EE::base64UrlEncode(damage.bytes);
        // The passphrase is null on purpose: were it checked first, the error would be
        // emptyPassphrase.
        EXPECT_EQ(damaged.unlock(QString(), u"p1"_qs).error(), KeyBoxError::malformedBox);
        EXPECT_EQ(damaged.unlock(QString(), u"p1"_qs).message(), u"The recovery key box couldn't be read.");
    }
    KeyBox notBase64 = *box;
    // A space inside otherwise valid text. A decoder that skips foreign characters, as Qt's does
    // by default, would still get the right 12 bytes.
    notBase64.iv = u"sLGys7S1 tre4ubq7"_qs;
    EXPECT_EQ(notBase64.unlock(u"x"_qs, u"p1"_qs).error(), KeyBoxError::malformedBox);
}

TEST(KeyBox, SealsFreshBoxesThatUnlock)
{
    const auto key = E2EE::Key::generate();
    // Both calls get the same input, so the differences below can come only from a fresh salt and
    // iv.
    const auto first = KeyBox::seal(key.fragment, u"Tide pool"_qs, u"proj"_qs, KeyBox::minimumIterations);
    const auto second = KeyBox::seal(key.fragment, u"Tide pool"_qs, u"proj"_qs, KeyBox::minimumIterations);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(first->salt, second->salt);
    EXPECT_NE(first->iv, second->iv);
    EXPECT_NE(first->ct, second->ct);
    // Unpadded base64url lengths: 16 bytes give 22 characters, 12 give 16 and 48 give 64.
    EXPECT_EQ(first->salt.size(), 22);
    EXPECT_EQ(first->iv.size(), 16);
    EXPECT_EQ(first->ct.size(), 64);
    const QString json = first->jsonText();
    EXPECT_TRUE(json.startsWith(u"{\"ct\":"));
    EXPECT_TRUE(json.endsWith(u"\"v\":1}"));
    EXPECT_EQ(KeyBox::decode(json), *first);
    for (const auto *box : {&*first, &*second}) {
        const auto unlocked = box->unlock(u"Tide pool\n"_qs, u"proj"_qs);
        ASSERT_TRUE(unlocked.ok());
        EXPECT_EQ(unlocked->size(), 43);
        EXPECT_EQ(E2EE::Key::fromFragment(*unlocked)->symmetric, key.symmetric);
    }

    // The passphrase is empty too, so badKey shows that the key is checked first.
    EXPECT_EQ(KeyBox::seal(E2EE::base64UrlEncode(QByteArray(31, 'k')), QString(), u"p"_qs).error(), KeyBoxError::badKey);
    EXPECT_EQ(KeyBox::seal(E2EE::base64UrlEncode(QByteArray(33, 'k')), u"pass"_qs, u"p"_qs).error(),
              KeyBoxError::badKey);
    EXPECT_EQ(KeyBox::seal(key.fragment, u" \n "_qs, u"p"_qs).error(), KeyBoxError::emptyPassphrase);
}

TEST(KeyBox, DecodeAcceptsOnlyWellFormedBoxes)
{
    const auto box = *KeyBox::decode(vectorBox);
    auto withIter = [&](qint64 iter) {
        return QString(vectorBox).replace(u"\"iter\":10000"_qs, u"\"iter\":"_qs + QString::number(iter));
    };
    // Both ends of the range, 10,000 and 10,000,000, are allowed; one step outside either is
    // refused.
    EXPECT_TRUE(KeyBox::decode(withIter(10000)));
    EXPECT_TRUE(KeyBox::decode(withIter(10000000)));
    EXPECT_FALSE(KeyBox::decode(withIter(9999)));
    EXPECT_FALSE(KeyBox::decode(withIter(10000001)));
    EXPECT_FALSE(KeyBox::decode(QString(vectorBox).replace(u"\"v\":1"_qs, u"\"v\":2"_qs)));
    EXPECT_FALSE(KeyBox::decode(QString(vectorBox).replace(u"pbkdf2-sha256"_qs, u"scrypt"_qs)));
    // Field names are case-sensitive, so this box counts as having no iv.
    EXPECT_FALSE(KeyBox::decode(QString(vectorBox).replace(u"\"iv\""_qs, u"\"IV\""_qs)));
    // The right number as a string is still the wrong type.
    EXPECT_FALSE(KeyBox::decode(QString(vectorBox).replace(u"\"iter\":10000"_qs, u"\"iter\":\"10000\""_qs)));
    EXPECT_FALSE(KeyBox::decode(u"not json"_qs));
    EXPECT_FALSE(KeyBox::decode(u"[1]"_qs));
    EXPECT_EQ(box.iter, 10000);
}
