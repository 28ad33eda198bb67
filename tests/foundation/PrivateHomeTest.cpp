// Every test program runs in a home of its own (tests/PrivateHome.cpp):
// what Qt and the freedesktop Trash take for the user's folders lies in the
// private one, never in the home of the person running the tests.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

class PrivateHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("VELTO_TEST_HOME"));
        root = QDir::cleanPath(qEnvironmentVariable("VELTO_TEST_HOME")) + u'/';
    }
    QString root;
};

TEST_F(PrivateHome, TheUsersFoldersLieInTheTestProgramsOwnHome)
{
    if (const passwd *user = ::getpwuid(::getuid()); user && user->pw_dir) {
        EXPECT_NE(QDir::cleanPath(QDir::homePath()), QDir::cleanPath(QFile::decodeName(user->pw_dir)));
    }
    EXPECT_TRUE(QDir::homePath().startsWith(root)) << QDir::homePath().toStdString();
    for (const auto location : {QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation,
                                QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        EXPECT_TRUE(folder.startsWith(root)) << folder.toStdString();
    }
    // A fresh machine's home: nothing of the program is there yet.
    EXPECT_FALSE(QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                   + QStringLiteral("/Velto")));
}

// Whatever display the tests were started from, none of them draws on it.
TEST_F(PrivateHome, NoTestReachesTheDisplayOfWhoeverRunsIt)
{
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

TEST_F(PrivateHome, TheTrashIsTheTestProgramsOwn)
{
    QTemporaryDir project;
    const QString file = project.filePath(QStringLiteral("Scene.md"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("Text.\n");
    out.close();
    QString inTrash;
    ASSERT_TRUE(QFile::moveToTrash(file, &inTrash));
    EXPECT_TRUE(inTrash.startsWith(root)) << inTrash.toStdString();
    EXPECT_TRUE(QFileInfo::exists(inTrash));
}

} // namespace
