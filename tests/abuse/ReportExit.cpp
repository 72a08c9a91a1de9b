// Runs a program and says how it ended, which a shell cannot: "exited N", or "signal N" (with
// " core" when it dumped one). A shell's $? reads 143 both for an exit(143) and for a death by
// SIGTERM, and the tests of a clean end must tell the two apart.
//   report_exit PIDFILE PROGRAM [ARGS...]
// The program's process id goes to PIDFILE as soon as it runs, for the caller's signals. It starts
// with SIGTERM, SIGHUP and SIGINT at their default actions, whatever this process inherited (a
// shell's background job ignores SIGINT); a wrapper such as nohup may set them again.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: report_exit PIDFILE PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("report_exit: fork");
        return 2;
    }
    if (pid == 0) {
        for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
            std::signal(number, SIG_DFL);
        }
        ::execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        ::_exit(127);
    }
    // Written whole, then renamed, so that the caller never reads half a number.
    const std::string pidFile = argv[1];
    const std::string partial = pidFile + ".partial";
    if (std::FILE* file = std::fopen(partial.c_str(), "w")) {
        std::fprintf(file, "%d\n", static_cast<int>(pid));
        std::fclose(file);
        std::rename(partial.c_str(), pidFile.c_str());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("report_exit: waitpid");
            return 2;
        }
    }
    if (WIFSIGNALED(status)) {
        std::printf("signal %d%s\n", WTERMSIG(status), WCOREDUMP(status) ? " core" : "");
    } else {
        std::printf("exited %d\n", WEXITSTATUS(status));
    }
    return 0;
}
