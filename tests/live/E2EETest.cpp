#include "VeltoCore/live/E2EE.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace velto;

TEST(E2EEKey, FragmentForms)
{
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
    EXPECT_EQ(fromStandard->fragment, standard);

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
    altered[20] = altered[20] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(E2EE::openString(altered, key).ok());
    EXPECT_FALSE(E2EE::openString(u"e2ee:v1:"_qs, key).ok());
    EXPECT_FALSE(E2EE::openString(u"plain"_qs, key).ok());
    EXPECT_EQ(*E2EE::openStringIfSealed(u"plain"_qs, key), u"plain");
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

    QJsonObject v2 = QJsonDocument::fromJson(*sealed).object();
    v2.insert(u"e2ee"_qs, u"v2"_qs);
    const QByteArray v2Bytes = QJsonDocument(v2).toJson();
    EXPECT_EQ(*E2EE::openManifest(v2Bytes, key), v2Bytes);
    EXPECT_TRUE(E2EE::isSealedManifest(v2Bytes)); // still not a manifest

    EXPECT_FALSE(E2EE::openManifest(*sealed, E2EE::Key::generate()).ok());
    EXPECT_FALSE(E2EE::sealManifest(QByteArray("\xff\xfe"), key).ok());
}
