#pragma once

// The base of an end-to-end test: its own desktop session (DesktopSession.h)
// and a fresh copy of the sample project to open in the real program. When
// a test fails, what the program printed is shown with the failure.
//
//     class SplitTypingTest : public EndToEndFixture {};
//     TEST_F(SplitTypingTest, ...)
//     {
//         const std::optional<QString> window = openSample();
//         ASSERT_TRUE(window);
//         ASSERT_TRUE(session.typeInto(*window, QStringLiteral("words")));
//         EXPECT_TRUE(ProjectFiles::waitForText(project, firstChapterID, QStringLiteral("words")));
//     }

#include "tests/app/shell/support/DesktopSession.h"
#include "tests/app/shell/support/ProjectFiles.h"
#include "tests/app/shell/support/ShellTestSupport.h"
#include "tests/QStringPrinting.h"

#include <QFileInfo>
#include <QPoint>
#include <gtest/gtest.h>

#include <iostream>

namespace velto::testing {

class EndToEndFixture : public ::testing::Test {
protected:
    // The first chapter of the sample project, the document its window opens on.
    static QString firstChapterID() { return QStringLiteral("2A3B4C5D-6E7F-4081-9283-A4B5C6D7E8F9"); }
    // Its second chapter, "The Lighthouse".
    static QString lighthouseID() { return QStringLiteral("3B4C5D6E-7F80-4192-A3B4-C5D6E7F8091A"); }
    // Where the writer clicks in the sample's window as it first opens
    // (1200 x 880 on a private desktop with the program's own fonts): The
    // Lighthouse's row in the binder, and the editor alone.
    static constexpr QPoint lighthouseRow{88, 121};
    static constexpr QPoint editorSpot{700, 440};

    void SetUp() override
    {
        if (const std::optional<QString> missing = DesktopSession::missingTool())
            GTEST_SKIP() << missing->toStdString();
        ensureGuiApplication();
        ASSERT_TRUE(session.start()) << session.failure().toStdString();
        ASSERT_TRUE(temp.isValid());
        project = temp.filePath(QStringLiteral("Sample.velto"));
        ASSERT_TRUE(copySampleProject(project));
    }

    void TearDown() override
    {
        if (HasFailure() && qEnvironmentVariableIsSet("VELTO_E2E_SHOTS"))
            session.saveScreenshot(qEnvironmentVariable("VELTO_E2E_SHOTS") + QLatin1Char('/') +
                                   QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                   QStringLiteral(".png"));
        if (HasFailure())
            std::cerr << "The program's output on " << session.display().toStdString() << ":\n"
                      << session.programOutput().toStdString() << std::endl;
    }

    // Launches the program on the sample copy and waits for its window.
    // The first opening gives the sample's files the names the folder layout
    // wants, on a worker while the window is already up: a test that read the
    // files before that ends would read a file being renamed, so this waits
    // for it (a project that cannot be laid out keeps its names: the wait
    // then ends at the time, and the test goes on as it would).
    std::optional<QString> openSample(const QStringList &moreArguments = {})
    {
        const QString unplacedArrival = project + QStringLiteral("/Draft/01-arrival.md");
        const bool laidOut = !QFileInfo::exists(unplacedArrival);
        if (!session.startProgram(QStringLiteral(VELTO_BINARY), QStringList{project} + moreArguments))
            return std::nullopt;
        std::optional<QString> window = session.waitForWindow(QStringLiteral("^Sample$"));
        if (window && !laidOut)
            waitUntil(
                [&] {
                    return !QFileInfo::exists(unplacedArrival)
                        && !ProjectFiles::document(project, firstChapterID()).isEmpty();
                },
                layoutPatienceMs);
        return window;
    }
    static constexpr int layoutPatienceMs = 30000;

    DesktopSession session;
    QTemporaryDir temp;
    QString project;
};

} // namespace velto::testing
