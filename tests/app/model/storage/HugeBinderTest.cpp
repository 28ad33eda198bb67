// Binders someone built to be large or slow: more items than a project may
// hold is refused at opening with a sentence, and identifiers chosen to
// collide under Qt's hash of them are repaired as any others.

#include "tests/app/support/OpenedProjectSupport.h"

#include "VeltoCore/foundation/SeededHash.h"
#include "VeltoCore/foundation/Unicode.h"
#include "VeltoCore/model/ManifestLimits.h"
#include "app/model/storage/ManifestRepair.h"
#include "tests/QStringPrinting.h"

namespace velto::testing {
namespace {

// Identifiers whose words fold to one value under Qt's qHash(QUuid).
QUuid collidingID(quint32 n)
{
    return QUuid(n, 0x9DAD, 0x41D1, 0x80, 0xB4, 0x00, 0xC0, uchar(n >> 24), uchar(n >> 16), uchar(n >> 8), uchar(n));
}

class OverTheItemLimitTest : public OpenedProjectFixture {
protected:
    void beforeOpening() override
    {
        QByteArray text = "{\"title\":\"Sample\",\"items\":[";
        for (qsizetype i = 0; i <= ManifestLimits::maxItems; ++i)
            text += i == 0 ? "{}" : ",{}";
        text += "]}";
        manifestBytes = text;
        ASSERT_TRUE(AtomicFile::write(project + QStringLiteral("/velto.json"), text));
    }
    QByteArray manifestBytes;
};

TEST_F(OverTheItemLimitTest, IsRefusedWithItsSentenceAndLeftAsItIs)
{
    EXPECT_EQ(model->errorMessage(), Unicode::quotedName(u"Sample.velto")
                                         + QStringLiteral(" could not be opened. Its binder lists more than 200,000 "
                                                          "items, more than a project can hold."));
    EXPECT_TRUE(model->projectURL().isEmpty());
    EXPECT_EQ(fileBytes(project + QStringLiteral("/velto.json")), manifestBytes);
}

TEST(CollidingIdentifiers, AreRepairedLikeAnyOthers)
{
    // Twenty folders of a thousand documents, every identifier in one bucket
    // of Qt's hash, and every hundredth document repeating an earlier one.
    QList<BinderItem> items;
    quint32 serial = 0;
    int repeats = 0;
    for (int f = 0; f < 20; ++f) {
        BinderItem folder;
        folder.id = collidingID(++serial);
        folder.isFolder = true;
        for (int d = 0; d < 1000; ++d) {
            BinderItem document;
            document.id = d > 0 && d % 100 == 0 ? collidingID(serial - 50) : collidingID(++serial);
            repeats += d > 0 && d % 100 == 0;
            document.fileName = QStringLiteral("Draft/%1/%2.md").arg(f).arg(d);
            folder.children.append(document);
        }
        items.append(folder);
    }
    const ManifestRepair::Outcome outcome = ManifestRepair::repair(items, QString());
    EXPECT_EQ(outcome.newIdentifiers, repeats);
    EXPECT_EQ(outcome.separatedFiles, 0);
    IdSet ids; // Qt's own hash would make this check quadratic too
    BinderItem::forEachInPreorder(items, [&](const BinderItem &item) { ids.insert(item.id); });
    EXPECT_EQ(ids.size(), qsizetype(serial) + repeats);
}

} // namespace
} // namespace velto::testing
