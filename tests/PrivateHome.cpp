// Linked into every test program. Each run of a test program gets a home of
// its own before any test starts: HOME and the XDG data, configuration,
// cache, state and runtime folders point into a fresh private folder that
// goes when the program ends. No test reads or changes the files of the
// person running it, a fresh machine's empty home is what every test sees,
// and the freedesktop Trash that QFile::moveToTrash uses is the private
// one (under the private data folder, on the device of the temporary
// folders where the tests keep their projects). VELTO_TEST_HOME names the
// private folder. Programs the tests start inherit it. Nor does a test reach
// the display of whoever runs it: the tests draw offscreen or on an X server
// they start (tests/app/shell/support/DesktopSession.h), and an inherited
// DISPLAY would have Qt's offscreen platform load the desktop's GL drivers,
// whose leaks the sanitizers then report.
#include <cerrno>
#include <errno.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class TestProgramHome {
public:
    TestProgramHome()
    {
        const char *temporary = std::getenv("TMPDIR");
        // Named after the program, so a folder left by one that was killed says whose it was.
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/velto-home-"
                              + program_invocation_short_name + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::fprintf(stderr, "The tests' private home could not be made in %s: %s\n", pattern.c_str(),
                         std::strerror(errno));
            std::_Exit(2);
        }
        m_root = pattern;
        m_owner = ::getpid();
        const std::string home = m_root + "/home";
        set("VELTO_TEST_HOME", m_root);
        set("HOME", home);
        set("XDG_DATA_HOME", made(home + "/.local/share"));
        set("XDG_STATE_HOME", made(home + "/.local/state"));
        set("XDG_CONFIG_HOME", made(home + "/.config"));
        set("XDG_CACHE_HOME", made(home + "/.cache"));
        set("XDG_RUNTIME_DIR", made(m_root + "/runtime"));
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        // The program's texts in English, whatever the desktop's language:
        // a test asks for another language by storing it.
        set("LANGUAGE", "en");
        // Drawn offscreen, and no test reaches the machine's speech daemon:
        // listing its voices takes minutes under the sanitizers, and a test
        // ending meanwhile would end the process under the speech thread
        // that lists them. Given here rather than by ctest, so a test program
        // run by hand behaves as under ctest; a value already set is kept.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ::setenv("VELTO_SPEECH_ENGINES", "flite", 0);
    }

    // Only by the program that made it: a forked child leaving early keeps
    // its parent's home.
    ~TestProgramHome()
    {
        if (::getpid() != m_owner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    TestProgramHome(const TestProgramHome &) = delete;
    TestProgramHome &operator=(const TestProgramHome &) = delete;

private:
    // Private to the user, as a runtime folder must be.
    static std::string made(const std::string &folder)
    {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        ::chmod(folder.c_str(), 0700);
        return folder;
    }
    static void set(const char *name, const std::string &value) { ::setenv(name, value.c_str(), 1); }

    std::string m_root;
    pid_t m_owner = 0;
};

// Made while the program loads, before main and before any test asks Qt
// for a folder.
const TestProgramHome testProgramHome;

} // namespace
