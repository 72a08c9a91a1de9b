// Re-running one test in a child process: fork, drop to the user nobody when root, exec this
// same program with a filter that selects the running test.
#include "tests/abuse/ChildProcess.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

// Set in the child's environment, so that the child runs the test's checks itself.
constexpr const char* ChildMarker = "PRISMEL_TEST_CHILD";

// The child's own exit statuses, for what went wrong before the test could run.
constexpr int CouldNotDrop = 120;
constexpr int CouldNotStart = 121;
constexpr int CannotRun = 122;

std::string CurrentTestFilter() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
}

std::vector<std::string> ChildEnvironment(const ChildSetup& setup) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = name == ChildMarker;
        for (const auto& [setName, value] : setup.environment) {
            replaced = replaced || name == setName;
        }
        if (!replaced) {
            result.push_back(variable);
        }
    }
    for (const auto& [name, value] : setup.environment) {
        result.push_back(name + "=" + value);
    }
    result.push_back(std::string(ChildMarker) + "=1");
    return result;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildOutcome RunInChildProcess(const ChildSetup& setup) {
    if (std::getenv(ChildMarker)) {
        return {ChildRun::InChild, {}};
    }
    const bool root = ::geteuid() == 0;
    if (!root && setup.environment.empty()) {
        return {ChildRun::InChild, {}};  // already unprivileged, and nothing to change
    }
    const passwd* nobody = ::getpwnam("nobody");
    const bool dropRoot = root && setup.unprivileged;
    if (dropRoot && (!nobody || nobody->pw_uid == 0)) {
        return {ChildRun::Unavailable,
                "running as root with no unprivileged user (nobody) to become: permission bits "
                "cannot be tested here"};
    }
    const uid_t uid = dropRoot ? nobody->pw_uid : 0;
    const gid_t gid = dropRoot ? nobody->pw_gid : 0;

    // Everything the child needs is made before fork: a child of a threaded process may only
    // make system calls until it execs.
    std::vector<std::string> arguments{"/proc/self/exe", CurrentTestFilter()};
    std::vector<std::string> environment = ChildEnvironment(setup);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);

    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return {ChildRun::Done, {}};
    }
    if (pid == 0) {
        if (dropRoot && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
                         ::geteuid() == 0)) {
            ::_exit(CouldNotDrop);
        }
        if (::access(argv[0], X_OK) != 0) {
            ::_exit(CannotRun);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(CouldNotStart);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotRun) {
        return {ChildRun::Unavailable,
                "the unprivileged user nobody cannot run this test program where it lies"};
    }
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the test's child process died of signal " << WTERMSIG(status);
    } else {
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "the test failed in its child process (its output is above; " << CouldNotDrop
            << ": could not drop privileges, " << CouldNotStart << ": could not start)";
    }
    return {ChildRun::Done, {}};
}
