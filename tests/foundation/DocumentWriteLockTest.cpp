/*
 * Checks a lock that covers a document's whole folder, within one process and between two.
 * Acquiring waits up to the given time and yields either the lock or an error text, and a time of
 * zero tries without waiting.
 */
#include "VeltoCore/foundation/DocumentWriteLock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace velto;
using namespace std::chrono_literals;

TEST(DocumentWriteLock, OneHolderPerFolderUntilReleased)
{
    QTemporaryDir dir;
    // Two different files in one folder, so they compete for the same lock.
    const QString a = dir.filePath("a.md"), b = dir.filePath("b.md");
    auto first = DocumentWriteLock::acquire(a, 0ms);
    ASSERT_TRUE(first) << first.error().toStdString();
    // Another holder in the same process waits, and fails when its time runs out.
    auto second = DocumentWriteLock::acquire(b, 30ms);
    EXPECT_FALSE(second);
    EXPECT_FALSE(second.error().isEmpty());
    first.value().release();
    EXPECT_TRUE(DocumentWriteLock::acquire(b, 0ms));
}

TEST(DocumentWriteLock, AnotherProcessWaitsForTheHolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.md");
    auto held = DocumentWriteLock::acquire(path, 0ms);
    ASSERT_TRUE(held);
    // The child reports through this pipe once its first try is over. Without it the parent might
    // release the lock too early, and that try would succeed.
    int checked[2];
    ASSERT_EQ(pipe(checked), 0);
    const pid_t child = fork();
    // The child leaves through _exit, so it runs neither the test framework's teardown nor the
    // destructor of its copy of the held lock.
    if (child == 0) {
        // Busy while the parent holds it; granted once the parent lets go.
        const bool refused = !DocumentWriteLock::acquire(path, 0ms);
        const char done = 1;
        (void)!write(checked[1], &done, 1);
        const bool granted = bool(DocumentWriteLock::acquire(path, 10s));
        _exit(refused && granted ? 0 : 1);
    }
    char done = 0;
    ASSERT_EQ(read(checked[0], &done, 1), 1);
    held.value().release();
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(DocumentWriteLock, AFolderThatIsGoneIsAClearFailure)
{
    auto lock = DocumentWriteLock::acquire(QStringLiteral("/nonexistent-velto-folder/doc.md"), 0ms);
    ASSERT_FALSE(lock);
    // The message names the document that could not be locked.
    EXPECT_TRUE(lock.error().contains("doc.md"));
}
