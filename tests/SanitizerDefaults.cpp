// Linked into every test program. Leak reports no test can act on: the font
// library keeps caches for the whole process, and Qt never shuts it down;
// the PDF library keeps parts of a document it failed to read; the web
// engine is never shut down within a process and keeps its own objects;
// the C library keeps a thread's last dynamic-loading message (a plugin
// Qt probed and could not load) in that thread's own storage, which the
// checker does not follow (below) while the thread is still alive.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:_dlerror_run\n"
           "leak:libQt6Pdf.so\n"
           "leak:libQt6WebEngineCore.so\n";
}

// The leak checker's walk over thread-local storage of libraries loaded at
// run time (Qt's image-format plugins among them) crashes its tracer on this
// toolchain, which fails a test that passed. Those blocks are not followed.
// A test program may add options of its own (VELTO_ASAN_EXTRA_OPTIONS,
// ":name=value" pieces).
#ifndef VELTO_ASAN_EXTRA_OPTIONS
#define VELTO_ASAN_EXTRA_OPTIONS ""
#endif
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0" VELTO_ASAN_EXTRA_OPTIONS;
}

// A check that fails prints the stack that led to it.
extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Work left on the shared thread pool when the last test ends would keep its
// threads alive into the leak check, and the per-thread state libraries keep
// (the digest library's among them) would be reported now and then. The pool
// is drained and its threads ended first.
#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

class ThreadPoolDrain final : public ::testing::Environment {
public:
    void TearDown() override
    {
        // The program's own pools (VeltoCore/foundation/BackgroundWork) first:
        // their tasks may still start work on the global one.
        if (QCoreApplication *application = QCoreApplication::instance()) {
            for (const char *name : {"velto-waiting", "velto-background", "velto-waiting"}) {
                if (auto *own = application->findChild<QThreadPool *>(QString::fromLatin1(name),
                                                                       Qt::FindDirectChildrenOnly))
                    own->waitForDone();
            }
        }
        QThreadPool::globalInstance()->waitForDone();
    }
};

[[maybe_unused]] ::testing::Environment *const threadPoolDrain
    = ::testing::AddGlobalTestEnvironment(new ThreadPoolDrain);

} // namespace
