// The rules of the cloud views that need no server: when the account
// panel's buttons act, what a new recovery passphrase must be, and what a
// project's row in the cloud projects list shows and offers.
#include "app/model/cloud/CloudAccountRules.h"
#include "app/model/cloud/CloudProjectRows.h"
#include "app/model/cloud/CloudPublishing.h"
#include "app/model/cloud/RecoveryPassphrase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
namespace Rules = velto::CloudAccountRules;
namespace Rows = velto::CloudProjectRows;
using Kind = ServerProjectImporter::CloudProjectPresence::Kind;
using Action = CloudProjectRows::Action;

TEST(CloudAccountRulesTest, ButtonsActOnlyWhenTheirFieldsAreUsable)
{
    EXPECT_TRUE(Rules::canSendCode(QStringLiteral("a@b"), false));
    // Only an @ is asked for, so a lone one will do. The last argument, when true, switches the
    // button off whatever the text.
    EXPECT_TRUE(Rules::canSendCode(QStringLiteral("@"), false));
    EXPECT_FALSE(Rules::canSendCode(QStringLiteral("writer"), false));
    EXPECT_FALSE(Rules::canSendCode(QStringLiteral("a@b"), true));

    // Four characters after trimming spaces and tabs, of any kind.
    EXPECT_TRUE(Rules::canSignIn(QStringLiteral(" \tabcd\t "), false));
    // Six characters as typed, but only three after trimming.
    EXPECT_FALSE(Rules::canSignIn(QStringLiteral("  123 "), false));
    EXPECT_FALSE(Rules::canSignIn(QStringLiteral("123456"), true));

    // The e-mail in any case and with blanks around it; the session's e-mail is not trimmed.
    EXPECT_TRUE(Rules::canDeleteAccount(QStringLiteral("1234"), QStringLiteral(" Writer@Example.COM\t"),
                                        QStringLiteral("writer@example.com"), false));
    // The e-mail matches but the code is one character short; in the next check the code is long
    // enough and the e-mail differs.
    EXPECT_FALSE(Rules::canDeleteAccount(QStringLiteral("123"), QStringLiteral("writer@example.com"),
                                         QStringLiteral("writer@example.com"), false));
    EXPECT_FALSE(Rules::canDeleteAccount(QStringLiteral("1234"), QStringLiteral("other@example.com"),
                                         QStringLiteral("writer@example.com"), false));
    // Two empty e-mails are equal to each other, yet here the answer must still be no.
    EXPECT_FALSE(Rules::canDeleteAccount(QStringLiteral("1234"), QString(), QString(), true));
}

TEST(CloudAccountRulesTest, TheServerEditorAcceptsAddressesAndSaysWhenOneIsNone)
{
    const auto custom = Rules::ServerChoice::custom;
    // Valid and problem are separate answers. Blank input is neither valid nor a problem, so the
    // editor doesn't complain before something is typed.
    struct Case {
        const char *typed;
        bool valid;
        bool problem;
    };
    for (const Case &c : {Case{"velto.example.org", true, false}, Case{"https://h.example/app", true, false},
                          Case{"ftp://h.example", false, true}, Case{"https://", false, true}, Case{"   ", false, false},
                          Case{"", false, false}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Rules::isServerAddressValid(custom, QString::fromUtf8(c.typed)), c.valid);
        EXPECT_EQ(Rules::showsAddressProblem(custom, QString::fromUtf8(c.typed)), c.problem);
    }
    // The typed address counts only for the custom choice, so an empty one does no harm here.
    EXPECT_TRUE(Rules::isServerAddressValid(Rules::ServerChoice::veltoCloud, QString()));
    // A pasted project link names its server.
    EXPECT_EQ(Rules::target(custom, QStringLiteral("https://H.example/team/p/abc#key"), QUrl()),
              QUrl(QStringLiteral("https://h.example/team")));
    const QUrl official(QStringLiteral("https://cloud.example"));
    // For this choice the typed text is ignored, even when it is no address, and the official one
    // is returned.
    EXPECT_EQ(Rules::target(Rules::ServerChoice::veltoCloud, QStringLiteral("junk"), official), official);
}

TEST(CloudAccountRulesTest, TheStateBlockFollowsTheAccount)
{
    using Block = Rules::Block;
    // The first flag wins over the others. Without the second, the third decides between e-mail
    // and code entry, and the fourth has no effect, as the next line shows. With the second set,
    // the fourth decides between deletion and the signed-in block.
    EXPECT_EQ(Rules::block(true, true, false, true), Block::communityNotice);
    EXPECT_EQ(Rules::block(false, false, false, true), Block::emailEntry);
    EXPECT_EQ(Rules::block(false, false, true, false), Block::codeEntry);
    EXPECT_EQ(Rules::block(false, true, false, true), Block::deletion);
    EXPECT_EQ(Rules::block(false, true, false, false), Block::signedIn);
    // The second e-mail is only a fallback for when the first is absent.
    EXPECT_EQ(Rules::shownEmail(std::nullopt, QStringLiteral("s@x")), u"s@x");
    EXPECT_EQ(Rules::shownEmail(QStringLiteral("a@x"), QStringLiteral("s@x")), u"a@x");
    // An empty address has no host to name, so the caption ends in general words.
    EXPECT_TRUE(Rules::signInCaption(QUrl()).endsWith(u"to the server."));
}

TEST(RecoveryPassphraseTest, ANewPassphraseIsLongEnoughAndConfirmed)
{
    struct Case {
        QString first;
        QString again;
        // Holds the text shown to the writer; nullopt means that the passphrase is accepted.
        std::optional<QString> refusal;
    };
    const QString shortText = QStringLiteral("Use at least 8 characters \u2014 a few words are best.");
    const QString mismatch = QStringLiteral("The two passphrases don't match.");
    // An emoji with a skin-tone modifier is one character.
    const QString emoji = QStringLiteral("\U0001F44D\U0001F3FD");
    // Both entries are trimmed before they are measured and compared, so blanks on either side
    // don't matter. The emoji takes four UTF-16 units but counts once: with six letters that makes
    // 7 characters, one too few, and with seven it makes 8. Counting by QString::size would give
    // 10 and 11 and accept both.
    for (const Case &c : {Case{QStringLiteral(" \n "), QString(), QStringLiteral("Enter a passphrase.")},
                          Case{QStringLiteral("seven77"), QStringLiteral("seven77"), shortText},
                          Case{QStringLiteral("  eight888  "), QStringLiteral("eight888"), std::nullopt},
                          Case{QStringLiteral("eight888"), QStringLiteral(" eight888\n"), std::nullopt},
                          Case{QStringLiteral("eight888"), QStringLiteral("eight889"), mismatch},
                          Case{QStringLiteral("abcdef") + emoji, QStringLiteral("abcdef") + emoji, shortText},
                          Case{QStringLiteral("abcdefg") + emoji, QStringLiteral("abcdefg") + emoji, std::nullopt}}) {
        SCOPED_TRACE(c.first.toStdString());
        EXPECT_EQ(RecoveryPassphrase::checkNew(c.first, c.again), c.refusal);
    }
    EXPECT_EQ(RecoveryPassphrase::trimmedPassphrase(QStringLiteral("  eight888 ")), u"eight888");
    // The hint is trimmed of spaces but not of line breaks: the last space goes, and the line
    // break before it ends the trimming.
    EXPECT_EQ(RecoveryPassphrase::trimmedHint(QStringLiteral("  the cat\n ")), u"the cat\n");
    EXPECT_EQ(RecoveryPassphrase::newPromptButton(true), u"Change");
    // An empty hint leaves its whole line out, instead of showing a label with nothing after it.
    EXPECT_FALSE(RecoveryPassphrase::unlockText(QString(), false).contains(u"Hint:"));
    const QString retried = RecoveryPassphrase::unlockText(QStringLiteral("cat"), true);
    EXPECT_TRUE(retried.contains(u"\nHint: cat"));
    // The sentence about the failed try comes last, after the hint.
    EXPECT_TRUE(retried.endsWith(u"\n\nThat passphrase didn't open the key \u2014 try again."));
}

TEST(CloudProjectRowsTest, ARowShowsWhereItsProjectStandsAndOffersWhatFits)
{
    // Three projects, each made from the one before: not encrypted, encrypted, and encrypted with
    // a key box.
    CloudProjectSummary plain;
    plain.id = QStringLiteral("p1");
    plain.title = QStringLiteral("Novel");
    CloudProjectSummary locked = plain;
    locked.encrypted = true;
    CloudProjectSummary boxed = locked;
    boxed.hasKeyBox = true;
    // Wraps a kind in an optional, so that a row can hold either a presence or nullopt for one not
    // yet known.
    auto at = [](Kind kind) {
        ServerProjectImporter::CloudProjectPresence presence;
        presence.kind = kind;
        return std::optional(presence);
    };
    struct Case {
        CloudProjectSummary project;
        std::optional<ServerProjectImporter::CloudProjectPresence> presence;
        const char *icon;
        QList<Action> actions;
    };
    // In each row below, these two actions come last, after those that depend on the presence.
    const QList<Action> tail = {Action::removeFromCloudList, Action::deleteFromCloud};
    // When a key is needed, the key box decides: with one the row offers to unlock, without one
    // the lock is struck through and only the common actions remain. With no presence known, the
    // icon shows just whether the project is encrypted.
    for (const Case &c : {Case{plain, at(Kind::onThisDevice), "checkmark.circle",
                               QList<Action>{Action::open, Action::showInFileManager, Action::removeFromThisComputer} + tail},
                          Case{plain, at(Kind::notDownloaded), "icloud.and.arrow.down",
                               QList<Action>{Action::downloadAndOpen} + tail},
                          Case{boxed, at(Kind::needsKey), "lock", QList<Action>{Action::unlockWithPassphrase} + tail},
                          Case{locked, at(Kind::needsKey), "lock.slash", tail},
                          Case{locked, std::nullopt, "lock", tail}, Case{plain, std::nullopt, "doc", tail}}) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(Rows::iconName(c.project, c.presence), QLatin1String(c.icon));
        EXPECT_EQ(Rows::actions(c.project, c.presence), c.actions);
        // The status text is empty exactly when the presence is not known.
        EXPECT_EQ(Rows::statusText(c.project, c.presence).isEmpty(), !c.presence.has_value());
    }
    EXPECT_EQ(Rows::statusText(plain, at(Kind::notDownloaded)), u"Not on this computer \u2014 click to download");
}

TEST(CloudProjectRowsTest, TwoProjectsOfOneTitleNameTheirCreationDate)
{
    CloudProjectSummary a;
    a.id = QStringLiteral("a");
    a.title = QStringLiteral("Draft");
    // One date has fractions of a second and the next has none; both forms must be readable.
    a.created = QStringLiteral("2026-03-01T10:00:00.250Z");
    CloudProjectSummary b = a;
    b.id = QStringLiteral("b");
    b.created = QStringLiteral("2026-01-05T08:00:00Z");
    CloudProjectSummary c = a;
    c.id = QStringLiteral("c");
    c.title = QStringLiteral("Other");
    CloudProjectSummary unreadable = a;
    unreadable.id = QStringLiteral("d");
    unreadable.created = QStringLiteral("yesterday");
    const QSet<QString> duplicates = Rows::duplicateTitles({a, b, c, unreadable});
    // Three projects share the title Draft, but it is listed once; Other occurs once and is not a
    // duplicate.
    EXPECT_EQ(duplicates, QSet<QString>{QStringLiteral("Draft")});
    EXPECT_TRUE(Rows::createdDate(a).has_value());
    EXPECT_TRUE(Rows::createdDate(b).has_value());
    EXPECT_FALSE(Rows::createdDate(unreadable).has_value());
    // Worked out from the whole list, as a single row can't tell whether its title occurs
    // elsewhere.
    const Rows::TitleTwins twins = Rows::titleTwins({a, b, c, unreadable});
    EXPECT_TRUE(Rows::statusLine(a, std::nullopt, twins).startsWith(u"Created "));
    ServerProjectImporter::CloudProjectPresence here;
    here.kind = Kind::onThisDevice;
    // The date follows the status after a middle dot; in the check above there is no status, so
    // the date stands alone.
    EXPECT_TRUE(Rows::statusLine(b, here, twins).startsWith(u"On this computer \u00B7 Created "));
    // This title is unique and the presence unknown, so there is nothing to say.
    EXPECT_EQ(Rows::statusLine(c, std::nullopt, twins), QString());
    // Without a date it is told by its identifier.
    EXPECT_EQ(Rows::statusLine(unreadable, std::nullopt, twins), u"d"_qs);

    // Projects of one title made the same day, even the same minute: no two
    // rows look alike.
    CloudProjectSummary morning = a;
    morning.id = QStringLiteral("p7f3a90c1e2b4");
    morning.created = QStringLiteral("2026-03-01T09:00:00Z");
    CloudProjectSummary noon = morning;
    noon.id = QStringLiteral("p11aa22bb33cc");
    noon.created = QStringLiteral("2026-03-01T12:30:00Z");
    CloudProjectSummary again = noon;
    again.id = QStringLiteral("p99dd88ee77ff");
    // This is 0.4 seconds after noon's date, so neither the day nor the minute tells the two
    // apart.
    again.created = QStringLiteral("2026-03-01T12:30:00.400Z");
    const QList<CloudProjectSummary> sameDay{morning, noon, again};
    const Rows::TitleTwins sameDayTwins = Rows::titleTwins(sameDay);
    QSet<QString> lines;
    for (const CloudProjectSummary &project : sameDay)
        lines.insert(Rows::statusLine(project, here, sameDayTwins));
    // The set merges equal lines, so a size of 3 proves that no two rows read alike.
    EXPECT_EQ(lines.size(), 3) << qPrintable(QStringList(lines.cbegin(), lines.cend()).join(u" | "));
    // The time already tells this row from the other two, so its identifier stays out. The row
    // called again shares its minute with noon and so ends in the first 8 characters of its own,
    // p99dd88e.
    EXPECT_FALSE(Rows::statusLine(morning, here, sameDayTwins).contains(u"p7f3a90c"));
    EXPECT_TRUE(Rows::statusLine(again, here, sameDayTwins).endsWith(u"p99dd88e"));
}

TEST(CloudPublishingTest, TheTextsOfAPublication)
{
    using Stage = ServerProjectPublisher::Stage;
    // The two numbers are the items done and the total, put into the text as they are.
    EXPECT_EQ(CloudPublishing::stageText({Stage::Kind::uploadingDocuments, 3, 40}),
              u"Uploading documents (3 of 40)\u2026");
    EXPECT_EQ(CloudPublishing::stageText({Stage::Kind::uploadingResources, 0, 2}),
              u"Uploading research files (0 of 2)\u2026");
    // This stage has no count, and its zeros must not show.
    EXPECT_EQ(CloudPublishing::stageText({Stage::Kind::finishing, 0, 0}), u"Finishing\u2026");
    EXPECT_TRUE(CloudPublishing::encryptionNote().contains(u"this computer's keyring"));
    // Only the home folder is shortened to a tilde; a path outside it stays whole.
    EXPECT_EQ(CloudPublishing::abbreviatedPath(QDir::homePath() + QStringLiteral("/Books/A.velto")), u"~/Books/A.velto");
    EXPECT_EQ(CloudPublishing::abbreviatedPath(QStringLiteral("/srv/A.velto")), u"/srv/A.velto");
}

TEST(CloudPublishingTest, AWorkingCopyIsKnownByTheLinkFileBesideOrInsideIt)
{
    QTemporaryDir root;
    const QString container = root.filePath(QStringLiteral("h-p1"));
    const QString package = container + QStringLiteral("/Novel.velto");
    // Creates the container and the package inside it in one call, still without a link file, so
    // the first check must say no.
    ASSERT_TRUE(QDir().mkpath(package));
    EXPECT_FALSE(CloudPublishing::isLinkedWorkingCopy(package));
    QFile beside(container + QStringLiteral("/.velto-server-link.json"));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    // The file is left empty: that it exists is enough.
    beside.close();
    EXPECT_TRUE(CloudPublishing::isLinkedWorkingCopy(package));
    // The outer file has to go first, or the last check would pass because of it and prove nothing
    // about the inner one.
    ASSERT_TRUE(beside.remove());
    QFile inside(package + QStringLiteral("/.velto-server-link.json"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    EXPECT_TRUE(CloudPublishing::isLinkedWorkingCopy(package));
}
