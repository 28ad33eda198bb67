// The entry of the project model's tests: one graphical application on the
// offscreen platform for the whole program, made before any test runs.
// Some of these tests draw (the example project's sample pictures need
// fonts, board pictures are rendered), and an application made by whichever
// test ran first would be a plain one for them when a test without drawing
// came first.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
