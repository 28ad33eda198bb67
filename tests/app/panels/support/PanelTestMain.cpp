// The entry of every panel test: one application on the offscreen
// platform with the icon theme the desktop program uses and preferences
// kept in memory.
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The offscreen platform has no desktop theme to name the icon folders.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths()
                               + QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory));
    QIcon::setThemeName(QStringLiteral("breeze"));
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    velto::Preferences preferences{QString()};
    velto::Preferences::setShared(&preferences);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    velto::Preferences::setShared(nullptr);
    return result;
}
