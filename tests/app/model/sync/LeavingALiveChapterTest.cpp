// Two windows co-edit a chapter live through the cloud test server's room;
// one leaves it (shows another document, or none) while the other writer
// types on and deletes words the room had. The window that left takes the
// chapter up by the ordinary sync: every word of both once, the deleted ones
// gone, no conflict copy, and both files equal the server's text.

#include "tests/app/model/sync/support/SyncedProject.h"
#include "tests/QStringPrinting.h"

#include "VeltoCore/history/ConflictStore.h"
#include "app/model/live/LiveCoEditing.h"

#include <QUrl>

namespace velto::testing {
namespace {

using LeavingALiveChapterTest = SyncedProjectFixture;

// `text` with `words` put in right after (or before) the first `anchor`.
QString withWordsAt(QString text, const QString &anchor, const QString &words, bool after)
{
    const qsizetype at = text.indexOf(anchor);
    if (at < 0)
        return text;
    text.insert(after ? at + anchor.size() : at, words);
    return text;
}

QString withoutWords(QString text, const QString &words)
{
    const qsizetype at = text.indexOf(words);
    if (at >= 0)
        text.remove(at, words.size());
    return text;
}

TEST_F(LeavingALiveChapterTest, TheWindowThatLeftTakesTheOtherWritersLaterWordsAndDeletionsWithoutACopy)
{
    SyncWindow &first = openWindow();
    first.storage->openProject(workingCopy);
    ASSERT_TRUE(waitSyncing(first));
    SyncWindow &second = openWindow(QStringLiteral("second"));
    second.model->openServerLink(link.shareURL());
    ASSERT_TRUE(waitSyncing(second)) << qPrintable(second.model->errorMessage());
    prefs.set(Prefs::liveCoEditing, true);

    const BinderItem arrival = first.model->itemWithID(arrivalID).value();
    const QString path = first.host().serverPath(arrival).value();
    const QString firstFile = first.model->fileURL(arrival);
    const QString secondFile = second.model->fileURL(second.model->itemWithID(arrivalID).value());
    (void)first.model->documents().openDocumentText(arrivalID, firstFile);
    (void)second.model->documents().openDocumentText(arrivalID, secondFile);
    second.model->setEditorSelection({arrivalID});
    LiveCoEditing &firstLive = LiveCoEditing::of(*first.model);
    LiveCoEditing &secondLive = LiveCoEditing::of(*second.model);
    ASSERT_TRUE(cloudtest::waitUntil([&] { return secondLive.liveDocReady(); }));
    const auto roomText = [&] {
        return server->get(QStringLiteral("/__test/live?id=%1&path=%2")
                               .arg(link.projectID, QString::fromLatin1(QUrl::toPercentEncoding(path))))
            .toObject()
            .value("text")
            .toString();
    };
    const auto firstText = [&] { return first.model->documentText(arrivalID); };
    const auto secondText = [&] { return second.model->documentText(arrivalID); };
    const auto documentPuts = [&] {
        return cloudtest::requests(*server, QStringLiteral("PUT"), QStringLiteral("/api/p/%1/doc").arg(link.projectID))
            .size();
    };

    // How the first writer leaves the chapter, and which of the words the
    // room had the second writer deletes after it left.
    struct Round {
        const char *name;
        IdSet shownAfter;
        QString deletedWord;
    };
    const QList<Round> rounds = {
        {"another document shown", IdSet{lighthouseID}, QStringLiteral("exactly ")},
        {"no document shown", IdSet{}, QStringLiteral("third ")},
    };
    int index = 0;
    for (const Round &round : rounds) {
        SCOPED_TRACE(round.name);
        const QString n = QString::number(++index);
        first.model->setEditorSelection({arrivalID});
        ASSERT_TRUE(cloudtest::waitUntil([&] { return firstLive.liveDocReady(); }));
        ASSERT_TRUE(cloudtest::waitUntil([&] { return firstText() == secondText() && roomText() == secondText(); }))
            << qPrintable(firstText()) << "\n---\n" << qPrintable(secondText());

        // Both type into one paragraph while both are in the room.
        const QString firstWords = QStringLiteral(" Orla counted the gulls %1.").arg(n);
        const QString secondWords = QStringLiteral("The wind rose %1. ").arg(n);
        first.model->setDocumentText(withWordsAt(firstText(), QStringLiteral("it would be."), firstWords, true),
                                     arrivalID);
        second.model->setDocumentText(
            withWordsAt(secondText(), QStringLiteral("By the time she reached"), secondWords, false), arrivalID);
        ASSERT_TRUE(cloudtest::waitUntil([&] {
            return firstText() == secondText() && roomText() == secondText() && firstText().contains(firstWords)
                && firstText().contains(secondWords);
        })) << qPrintable(firstText()) << "\n---\n" << qPrintable(secondText());

        // The first writer's last word goes in as it leaves; its push of the
        // chapter waits at the server until the second writer has deleted
        // and typed on.
        server->fail(QJsonObject{{"route", "PUT /api/p/:id/doc"}, {"hold", QStringLiteral("left%1").arg(n)},
                                 {"path", path}});
        const qsizetype putsBefore = documentPuts();
        const QString lastWord = QStringLiteral(" Late %1.").arg(n);
        first.model->setDocumentText(withWordsAt(firstText(), firstWords, lastWord, true), arrivalID);
        first.model->setEditorSelection(round.shownAfter);
        ASSERT_FALSE(firstLive.liveDocReady());
        ASSERT_TRUE(cloudtest::waitUntil([&] { return documentPuts() > putsBefore; }));

        ASSERT_TRUE(cloudtest::waitUntil([&] { return secondText().contains(firstWords + lastWord); }))
            << qPrintable(secondText());
        QString later = withoutWords(secondText(), round.deletedWord);
        later = withoutWords(later, QStringLiteral("counted "));
        later = withWordsAt(later, lastWord, QStringLiteral(" The kettle sang %1.").arg(n), true);
        second.model->setDocumentText(later, arrivalID);
        ASSERT_TRUE(cloudtest::waitUntil([&] { return roomText() == later && serverText(path) == later; }))
            << qPrintable(roomText());
        server->post(QStringLiteral("/__test/release"), QJsonObject{{"hold", QStringLiteral("left%1").arg(n)}});

        // The first window takes the chapter up, and pulls once more.
        EXPECT_TRUE(cloudtest::waitUntil([&] { return firstText() == later; })) << qPrintable(firstText());
        ASSERT_TRUE(sweepOnce(first));
        EXPECT_EQ(firstText(), later);
        EXPECT_EQ(secondText(), later);
        EXPECT_EQ(serverText(path), later);
        EXPECT_FALSE(later.contains(round.deletedWord));
        const QString firstKept = QString(firstWords).remove(QStringLiteral("counted "));
        for (const QString &words : {firstKept, secondWords, lastWord})
            EXPECT_EQ(later.count(words), 1) << qPrintable(words);
        for (SyncWindow *window : {&first, &second})
            EXPECT_TRUE(ConflictStore(window->model->projectURL()).isEmpty()) << qPrintable(window->model->projectURL());
        EXPECT_TRUE(first.model->errorMessage().isEmpty()) << qPrintable(first.model->errorMessage());
    }
    for (SyncWindow *window : {&first, &second})
        window->model->saveAll();
    EXPECT_TRUE(cloudtest::waitUntil([&] {
        return cloudtest::fileBytes(firstFile) == serverText(path).toUtf8()
            && cloudtest::fileBytes(secondFile) == serverText(path).toUtf8();
    })) << cloudtest::fileBytes(firstFile).constData();
}

} // namespace
} // namespace velto::testing
