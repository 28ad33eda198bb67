// The account panel and the welcome window's cloud column driven as a
// writer drives them, on the offscreen platform, against the test server.
#include "app/cloud/CloudAccountPanel.h"
#include "app/cloud/CloudProjectRowDelegate.h"
#include "app/cloud/CloudProjectsSection.h"

#include "CloudViewsFixture.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace velto;
using namespace velto::cloudtest;
using Block = CloudAccountRules::Block;

namespace {

// Gives both views one way to look up their widgets. The services and the test server come from
// CloudViewsFixture.
class CloudAccountViewsTest : public CloudViewsFixture {
protected:
    template <typename T>
    static T *child(QWidget &root, const char *name)
    {
        // Searches all descendants of root for type T with that object name. A miss is recorded
        // without ending the test and null is returned, while the callers use the pointer at once,
        // so the object names set in the views and the names here have to change together.
        T *found = root.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

} // namespace

TEST_F(CloudAccountViewsTest, AWriterSignsInAndAsksToDeleteTheAccountInThePanel)
{
    CloudAccountPanel panel(*services);
    panel.resize(480, 320);
    panel.show();
    EXPECT_EQ(panel.shownBlock(), Block::emailEntry);
    auto *email = child<QLineEdit>(panel, "signInEmail");
    auto *send = child<QPushButton>(panel, "sendCode");
    EXPECT_FALSE(send->isEnabled());
    email->setText(QStringLiteral("writer@example.com"));
    ASSERT_TRUE(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    // The code is asked of the server, so the change of block is awaited and not checked right
    // after the click.
    ASSERT_TRUE(waitUntil([&] { return panel.shownBlock() == Block::codeEntry; }));

    // The development server's code is shown; three characters do not sign in.
    const QString code = *services->store().devCode();
    EXPECT_TRUE(child<QLabel>(panel, "devCode")->text().contains(code));
    auto *codeField = child<QLineEdit>(panel, "signInCode");
    auto *signIn = child<QPushButton>(panel, "signIn");
    codeField->setText(code.left(3));
    EXPECT_FALSE(signIn->isEnabled());
    // Two blanks stand before the full code and the button is enabled all the same, so blanks
    // around a pasted code do not count against it.
    codeField->setText(QStringLiteral("  ") + code);
    ASSERT_TRUE(signIn->isEnabled());
    QTest::mouseClick(signIn, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return panel.shownBlock() == Block::signedIn; }));
    // The pointer taken while the first block was shown is used again here, so the panel has to
    // keep the address field alive across blocks. Clearing it is awaited on its own, as it need
    // not happen at the moment the block changes.
    EXPECT_TRUE(waitUntil([&] { return email->text().isEmpty(); }));
    EXPECT_EQ(child<QLabel>(panel, "accountEmail")->text(), u"writer@example.com");

    // Deleting the account waits for the e-mailed code and the typed address.
    auto *deleteAccount = child<QPushButton>(panel, "deleteAccount");
    // The signed-in block can appear before its delete button is ready, and a click on a disabled
    // button would do nothing.
    ASSERT_TRUE(waitUntil([&] { return deleteAccount->isEnabled(); }));
    QTest::mouseClick(deleteAccount, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return panel.shownBlock() == Block::deletion; }));
    auto *confirm = child<QPushButton>(panel, "confirmDeleteAccount");
    EXPECT_FALSE(confirm->isEnabled());
    // The code is read from the server only once the deletion block is shown. With the code alone
    // the confirm button stays disabled.
    child<QLineEdit>(panel, "deleteCode")->setText(server.reverifyCode(QStringLiteral("writer@example.com")));
    EXPECT_FALSE(confirm->isEnabled());
    // The typed address differs from the account's by a leading space, a trailing tab and two
    // capitals, and still counts as the same address.
    child<QLineEdit>(panel, "deleteEmail")->setText(QStringLiteral(" Writer@Example.com\t"));
    ASSERT_TRUE(waitUntil([&] { return confirm->isEnabled(); }));
    QTest::mouseClick(confirm, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return panel.shownBlock() == Block::emailEntry; }));
    EXPECT_FALSE(services->store().isSignedIn());
}

TEST_F(CloudAccountViewsTest, TheCloudColumnListsTheAccountsProjectsAndTheRemovedOnesApart)
{
    CloudProjectsSection section(*services, {}, {});
    section.resize(260, 400);
    // Child widgets report isVisible() as false until their window is shown, so the checks below
    // mean something only after this call.
    section.show();
    EXPECT_TRUE(child<QLineEdit>(section, "inlineSignInEmail")->isVisible());
    EXPECT_FALSE(section.projectsList()->isVisible());

    signIn(services->store());
    // The account exists only after signing in, and its id has to own the seeded projects for them
    // to be listed as its own.
    const QString owner = services->store().account()->id;
    // The first two projects share a title, so only their ids tell them apart. The third is marked
    // as not attached and has to end up in the count of removed projects and not among the rows.
    server.seed(QJsonObject{{"projects", QJsonArray{QJsonObject{{"id", "pa"}, {"title", "Novel"}, {"owner", owner}},
                                                    QJsonObject{{"id", "pb"}, {"title", "Novel"}, {"owner", owner},
                                                                {"created", "2026-02-01T09:00:00Z"}},
                                                    QJsonObject{{"id", "pc"}, {"title", "Essays"}, {"owner", owner},
                                                                {"attached", false}}}}});
    bool loaded = false;
    services->store().refreshProjects([&loaded] { loaded = true; });
    ASSERT_TRUE(waitUntil([&] { return loaded; }));
    // The callback only tells that the store has finished loading. The section's list works out
    // where each project stands separately, so that is awaited too.
    ASSERT_TRUE(waitUntil([&] { return section.list().presence(QStringLiteral("pa")).has_value(); }));
    EXPECT_FALSE(child<QLineEdit>(section, "inlineSignInEmail")->isVisible());
    EXPECT_EQ(child<QLabel>(section, "cloudAccountEmail")->text(), u"writer@example.com");
    ASSERT_TRUE(section.projectsList()->isVisible());

    // One row per attached project, each saying where it stands.
    const QAbstractItemModel *rows = section.projectsList()->model();
    QStringList titles;
    for (int row = 0; row < rows->rowCount(); ++row)
        titles << rows->index(row, 0).data().toString();
    // Three projects were seeded and two rows remain: Essays is left out, and the two equal titles
    // are not merged into one.
    EXPECT_EQ(titles, (QStringList{"Novel", "Novel"}));
    const QString status = rows->index(0, 0).data(CloudProjectRowDelegate::statusRole).toString();
    // The comparison stops after "Created ", which leaves the wording of the date open.
    EXPECT_TRUE(status.startsWith(u"Not on this computer \u2014 click to download \u00B7 Created ")) << qPrintable(status);
    EXPECT_FALSE(rows->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

    // The selected row's first action is a button; its menu holds them all.
    section.projectsList()->setCurrentIndex(rows->index(0, 0));
    EXPECT_TRUE(section.primaryActionButton()->isVisible());
    EXPECT_EQ(section.primaryActionButton()->text(), u"Download and Open");
    QMenu menu;
    // The last argument maps a project id to the text that takes the place of its creation date,
    // so the menu's first line can be compared in full below.
    section.fillProjectMenu(menu, *section.selectedProject(),
                            {{section.selectedProject()->id, QStringLiteral("Created today")}});
    QStringList items;
    for (QAction *action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The first two entries are skipped here, and the status line at the top is compared by
    // itself. Separators were written as "-", so their places are checked along with the actions.
    EXPECT_EQ(items.mid(2), (QStringList{"Download and Open", "-", "Remove from My Cloud List", "-",
                                         "Delete from Velto Cloud\u2026"}));
    EXPECT_EQ(items.first(), u"Not on this computer \u2014 click to download \u00B7 Created today");
    auto *removed = child<QPushButton>(section, "removedCloudProjects");
    EXPECT_TRUE(removed->text().endsWith(u"Removed (1)"));
}

TEST_F(CloudAccountViewsTest, TheCloudColumnSaysItIsOfflineOnlyWhenTheServerCannotBeReached)
{
    CloudProjectsSection section(*services, {}, {});
    section.resize(260, 400);
    section.show();
    signIn(services->store());
    CloudAccountStore &store = services->store();
    const QString owner = store.account()->id;
    server.seed(QJsonObject{{"projects", QJsonArray{QJsonObject{{"id", "pa"}, {"title", "Novel"}, {"owner", owner}}}}});
    // Starts an account refresh and waits for its callback, returning false if it does not come
    // within the limit. The callback has to come after a failed refresh as well, since the steps
    // below also use this with a server that fails or is gone.
    auto refresh = [&store] {
        bool done = false;
        store.refreshAccount([&done] { done = true; });
        return waitUntil([&] { return done; }, 60000);
    };
    ASSERT_TRUE(refresh());
    ASSERT_TRUE(section.projectsList()->isVisible());
    EXPECT_FALSE(store.isOffline());
    EXPECT_FALSE(section.offlineNotice()->isVisible());

    // An answer that is no success is no reason to call the computer offline.
    server.fail(QJsonObject{{"route", "GET /api/account/projects"}, {"status", 502}, {"text", "<html>"}});
    ASSERT_TRUE(refresh());
    EXPECT_FALSE(store.isOffline());

    // The server goes away: the list stays as last known, and says so.
    server.kill();
    // True here means only that the refresh has ended, not that it succeeded. The offline state is
    // read from the store afterwards.
    ASSERT_TRUE(refresh());
    EXPECT_TRUE(store.isOffline());
    EXPECT_TRUE(section.offlineNotice()->isVisible());
    EXPECT_EQ(section.offlineNotice()->text(), u"Offline \u2014 showing what this computer last knew.");
    EXPECT_TRUE(section.projectsList()->isVisible());
    // Being out of reach must not cost the writer the session: only an answer from the server may
    // end it, as the last step shows.
    EXPECT_TRUE(store.isSignedIn());

    // The refresh button's own load keeps it offline until the server answers.
    bool loaded = false;
    // This goes through refreshProjects and not the account refresh used above, so both ways of
    // loading are held to the same rule.
    store.refreshProjects([&loaded] { loaded = true; });
    ASSERT_TRUE(waitUntil([&] { return loaded; }, 60000));
    EXPECT_TRUE(store.isOffline());
    ASSERT_TRUE(server.restart());
    ASSERT_TRUE(refresh());
    EXPECT_FALSE(store.isOffline());
    EXPECT_FALSE(section.offlineNotice()->isVisible());

    // A session the server refuses signs out; it is not offline either.
    server.fail(QJsonObject{{"route", "GET /api/auth/me"}, {"status", 401}, {"json", QJsonObject{{"signedIn", false}}}});
    ASSERT_TRUE(refresh());
    EXPECT_FALSE(store.isSignedIn());
    EXPECT_FALSE(store.isOffline());
}
