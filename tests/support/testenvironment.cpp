// Every test program runs in a folder of its own: the working folder, HOME, the XDG folders and
// the temporary folder all point into it before main() starts, and it is removed when the
// program ends. Tests then never see each other's settings (Builder.ini, the file dialog's
// QtProject.conf), stores, locks or leftovers, whatever ran before them or beside them; the
// programs a test starts inherit the same folder.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TestEnvironment
{
public:
    TestEnvironment()
    {
        // A program a test starts (often this same test program in another role) belongs to
        // that test: it keeps the folders the test gave it.
        if (std::getenv(kMarker))
            return;
        const char *parent = std::getenv("TMPDIR");
        std::string pattern = std::string(parent && *parent ? parent : "/tmp") + "/brevix test " +
                              std::to_string(getpid()) + ".XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "Cannot create the test's own folder %s: %s\n", pattern.c_str(),
                         std::strerror(errno));
            std::exit(2);
        }
        m_root = pattern;
        const std::string home = m_root + "/home";
        makeFolder(home);
        setVariable("HOME", home);
        setVariable("XDG_CONFIG_HOME", makeFolder(home + "/.config"));
        setVariable("XDG_DATA_HOME", makeFolder(home + "/.local/share"));
        setVariable("XDG_CACHE_HOME", makeFolder(home + "/.cache"));
        setVariable("XDG_STATE_HOME", makeFolder(home + "/.local/state"));
        setVariable("XDG_RUNTIME_DIR", makeFolder(m_root + "/runtime"));
        setVariable("BREVIX_WORKDIR", m_root + "/work");
        setVariable("TMPDIR", makeFolder(m_root + "/tmp"));
        setVariable(kMarker, m_root);
    }

    ~TestEnvironment()
    {
        if (m_root.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

private:
    static constexpr const char *kMarker = "BREVIX_TEST_ROOT";

    std::string makeFolder(const std::string &path)
    {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        chmod(path.c_str(), 0700);
        return path;
    }

    static void setVariable(const char *name, const std::string &value)
    {
        setenv(name, value.c_str(), 1);
    }

    std::string m_root;
};

const TestEnvironment environment;

} // namespace
