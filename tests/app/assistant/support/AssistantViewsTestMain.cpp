// The entry of the assistant views' tests: one application on the offscreen
// platform, preferences kept in memory, and HOME and the XDG folders in a
// temporary folder.
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velto::Preferences preferences{QString()};
    velto::Preferences::setShared(&preferences);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    velto::Preferences::setShared(nullptr);
    return result;
}
