// The entry of the cloud tests: one application, and HOME and the XDG
// folders in a temporary folder, so no test reads or writes the real ones.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // The keyring test's child run keeps the private home its parent made.
    if (qEnvironmentVariableIsEmpty("VELTO_KEYRING_CHILD")) {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, home.path().toUtf8());
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
