// A window opened with a View link changes nothing of its project: every
// command of the menu bar, run on a document in the binder, leaves the
// binder and every file of the project as they were, and a change the
// window is asked for is refused with the View notice.

#include "support/WholeWindow.h"
#include "tests/app/support/ModalAnswer.h"
#include "tests/app/support/PendingEvents.h"

#include "VeltoCore/model/ProjectManifest.h"
#include "app/model/binder/BinderOperations.h"
#include "app/model/project/ProjectStorage.h"
#include "app/model/storage/WriteLane.h"
#include "app/model/sync/ProjectSyncHost.h"
#include "app/shell/menus/CommandTable.h"
#include "app/shell/menus/MenuAccelerators.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace velto::testing {
namespace {

// Every file of the project by its path, with a digest of its bytes.
std::map<QString, QByteArray> filesOf(const QString &folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        // The manifest is compared by its binder; the preview's pages and
        // the typing journal are the window's own scratch; the editing
        // locks' heartbeat (every 90 s, which a slow run reaches) only tells
        // other computers which document this one shows; the writing
        // statistics (recorded every minute, and written through a
        // temporary file beside them) are this computer's count of the
        // session, not the project.
        if (relative == u"velto.json" || relative.startsWith(u".velto-preview") || relative == u".velto-locks.json"
            || relative.startsWith(u".velto-stats.json") || relative.startsWith(u"..velto-stats.json"))
            continue;
        QFile file(path);
        files[relative] = file.open(QIODevice::ReadOnly)
                              ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                              : QByteArray("<unreadable>");
    }
    return files;
}

QString differences(const std::map<QString, QByteArray> &before, const std::map<QString, QByteArray> &after)
{
    QStringList changed;
    for (const auto &[path, digest] : after) {
        const auto was = before.find(path);
        if (was == before.end())
            changed << QStringLiteral("+") + path;
        else if (was->second != digest)
            changed << QStringLiteral("~") + path;
    }
    for (const auto &[path, digest] : before)
        if (!after.count(path))
            changed << QStringLiteral("-") + path;
    return changed.join(u' ');
}

class ViewLinkWindowTest : public WholeWindowFixture {
protected:
    // The binder as the manifest writes it.
    QByteArray binder() const
    {
        const QJsonObject manifest = QJsonDocument::fromJson(model().currentManifest().encode().value()).object();
        return QJsonDocument(manifest.value(QStringLiteral("items")).toArray()).toJson(QJsonDocument::Compact);
    }
    // Everything given to the disk so far has been written, and what
    // followed from it too.
    [[nodiscard]] bool allWritten()
    {
        return waitUntil(
            [&] {
                deliverPendingEvents();
                return window->storage().writeLane().pending() == 0;
            },
            30000);
    }
    void viewOnly()
    {
        model().syncHost().setServerRole(QStringLiteral("view"));
        QCoreApplication::processEvents();
    }
};

TEST_F(ViewLinkWindowTest, EveryCommandLeavesTheBinderAndTheFilesAsTheyWere)
{
    select(sample::letters);
    model().saveAll();
    ASSERT_TRUE(allWritten());
    viewOnly();
    // Commands that end the window or the program, or open another one.
    const QSet<CommandId> leaving{CommandId::Quit,          CommandId::CloseWindow,   CommandId::NewWindow,
                                  CommandId::WelcomeWindow, CommandId::OpenProject,   CommandId::OpenFile,
                                  CommandId::NewProject,    CommandId::OpenSharedProject, CommandId::SaveAs,
                                  CommandId::SaveACopy,     CommandId::Print,         CommandId::PrintEditorText};
    QStringList changing;
    QStringList offered;
    int ran = 0;
    // With the binder holding the keyboard, then the editor.
    for (const bool inEditor : {false, true}) {
        QByteArray binderBefore = binder();
        std::map<QString, QByteArray> filesBefore = filesOf(project);
        for (const MenuEntry &entry : CommandTable::entries()) {
            if ((entry.kind != EntryKind::Item && entry.kind != EntryKind::Check) || entry.id == noCommand
                || leaving.contains(entry.id))
                continue;
            if (model().editorSelection() != IdSet{sample::letters})
                select(sample::letters);
            if (inEditor)
                focus(mainEditor()->textView());
            else
                focus(binderList());
            QAction *command = action(entry.id);
            if (!command || !command->isEnabled())
                continue;
            const QString title = MenuAccelerators::plainTitle(command->text());
            if (CommandTable::changesProject(entry.id))
                offered << title;
            ++ran;
            const QWidgetList shown = QApplication::topLevelWidgets();
            const QSet<QWidget *> windowsBefore(shown.cbegin(), shown.cend());
            // Whatever it asks is cancelled.
            ModalAnswer cancel([](QWidget *asked) {
                if (auto *dialog = qobject_cast<QDialog *>(asked))
                    dialog->reject();
                else
                    asked->close();
                return false;
            });
            command->trigger();
            QTest::qWait(80);
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (!windowsBefore.contains(widget) && widget->isVisible() && widget != window)
                    widget->close();
            QTest::qWait(20);
            model().saveAll();
            EXPECT_TRUE(allWritten());
            if (binder() != binderBefore)
                changing << title + QStringLiteral(" (binder)");
            const QString files = differences(filesBefore, filesOf(project));
            if (!files.isEmpty())
                changing << title + QStringLiteral(" (") + files + QStringLiteral(")");
            // Each command is judged on its own.
            binderBefore = binder();
            filesBefore = filesOf(project);
        }
    }
    EXPECT_GT(ran, 100);
    EXPECT_TRUE(changing.isEmpty()) << qPrintable(changing.join(u'\n'));
    // A command that changes the project is not offered at all.
    EXPECT_TRUE(offered.isEmpty()) << qPrintable(offered.join(u'\n'));
}

// What no menu offers is refused where the window would change the project:
// the binder's own rename field, a row dragged, the inspector's fields, a
// text set from elsewhere in the window. Each attempt shows the View notice
// and changes nothing.
TEST_F(ViewLinkWindowTest, EveryOtherWayToChangeTheProjectIsRefusedWithTheViewNotice)
{
    select(sample::letters);
    model().saveAll();
    ASSERT_TRUE(allWritten());
    viewOnly();
    const QByteArray binderBefore = binder();
    const std::map<QString, QByteArray> filesBefore = filesOf(project);
    const QString text = model().documentText(sample::letters);
    BinderOperations operations(model(), nullptr, nullptr);
    const QList<std::pair<const char *, std::function<void()>>> attempts{
        {"rename", [&] { operations.renameItem(sample::letters, QStringLiteral("Letters Away")); }},
        {"new document", [&] { operations.addNewDocument(sample::letters, QStringLiteral("md")); }},
        {"new folder", [&] { operations.addFolder(sample::letters); }},
        {"drag", [&] { operations.dropOnBinderRoot(sample::letters, sample::manuscript); }},
        {"move up", [&] { operations.moveUpOrDown(sample::letters, -1); }},
        {"indent", [&] { operations.indentItems(sample::letters); }},
        {"trash", [&] { operations.moveToTrash(sample::letters, true); }},
        {"delete", [&] { operations.deleteItems({sample::letters}); }},
        {"synopsis", [&] { operations.setSynopsis(sample::letters, QStringLiteral("A synopsis.")); }},
        {"label", [&] { model().mutateItem(sample::letters, [](BinderItem &item) { item.title = u"Changed"_qs; }); }},
        {"text", [&] { model().setDocumentText(text + QStringLiteral("Typed."), sample::letters); }},
        // Return on a row opens its rename field elsewhere.
        {"rename field", [&] {
             focus(binderList());
             QTest::keyClick(binderList(), Qt::Key_Return);
             EXPECT_FALSE(content()->findChild<BinderSidebar *>()->isRenaming());
         }},
    };
    for (const auto &[name, attempt] : attempts) {
        SCOPED_TRACE(name);
        const std::optional<QUuid> shownBefore =
            model().transientNotice() ? std::optional<QUuid>(model().transientNotice()->id) : std::nullopt;
        attempt();
        ASSERT_TRUE(waitUntil([&] {
            return model().transientNotice() && model().transientNotice()->id != shownBefore;
        })) << "no new notice";
        EXPECT_TRUE(allWritten());
        EXPECT_EQ(model().transientNotice()->text, model().syncHost().viewOnlyText());
        EXPECT_EQ(binder(), binderBefore);
        EXPECT_EQ(differences(filesBefore, filesOf(project)), QString());
        EXPECT_EQ(model().documentText(sample::letters), text);
    }
}

} // namespace
} // namespace velto::testing
