#include "app/model/bibliography/CitationInsertion.h"
#include "app/model/core/NotificationBus.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(CitationInsertionTest, PayloadCarriesBareKeysAndTheDocument)
{
    const QUuid doc = QUuid::fromString(u"{0f8fad5b-d9cb-469f-a165-70867728950e}"_qs);
    const QVariantMap payload = CitationInsertion::payload({u"doe2020"_qs, u"roe:b"_qs}, doc);
    EXPECT_EQ(payload.value(u"key"_qs).toString(), u"doe2020; roe:b"_qs);
    EXPECT_EQ(payload.value(u"docID"_qs).toString(), u"0F8FAD5B-D9CB-469F-A165-70867728950E"_qs);
    EXPECT_EQ(CitationInsertion::payload({u"a"_qs}, std::nullopt).value(u"docID"_qs).toString(), QString());

    int posted = 0;
    QVariant object;
    QObject::connect(&NotificationBus::instance(), &NotificationBus::insertCitation, [&](const QVariant &o) {
        ++posted;
        object = o;
    });
    CitationInsertion::post(nullptr, {}, doc);
    EXPECT_EQ(posted, 0);
    CitationInsertion::post(nullptr, {u"a"_qs, u"b"_qs}, doc);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(CitationInsertion::keys(object), (QStringList{u"a"_qs, u"b"_qs}));
    EXPECT_EQ(CitationInsertion::documentID(object), u"0F8FAD5B-D9CB-469F-A165-70867728950E"_qs);
}

TEST(CitationInsertionTest, EditorsWriteTheCitationOfTheirLanguage)
{
    struct Case {
        QVariant object;
        const char *markdown;
        const char *typst;
    };
    const QList<Case> cases = {
        {QVariantMap{{u"key"_qs, u"a; b"_qs}, {u"docID"_qs, QString()}}, "[@a; @b]", "#cite(<a>) #cite(<b>)"},
        {QVariant(u" a ;; b;"_qs), "[@a; @b]", "#cite(<a>) #cite(<b>)"},
        {QVariant(u"solo"_qs), "[@solo]", "#cite(<solo>)"},
    };
    for (const Case &c : cases) {
        const QStringList keys = CitationInsertion::keys(c.object);
        EXPECT_EQ(CitationInsertion::markdownCitation(keys), QString::fromUtf8(c.markdown));
        EXPECT_EQ(CitationInsertion::typstCitation(keys), QString::fromUtf8(c.typst));
    }
    EXPECT_TRUE(CitationInsertion::keys(QVariant(42)).isEmpty());
}
