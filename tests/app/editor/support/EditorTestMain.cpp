// The entry of every editor test: one application on the offscreen
// platform and preferences kept in memory (the program's private home,
// tests/PrivateHome.cpp, keeps the spelling dictionary's personal word list
// away from the writer's own).
#include "app/model/core/Preferences.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "en_US.UTF-8");
    QApplication app(argc, argv);
    velto::Preferences preferences{QString()};
    velto::Preferences::setShared(&preferences);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    velto::Preferences::setShared(nullptr);
    return result;
}
