#pragma once
// Runs a check in a child process, as an unprivileged user when this one is root:
// what root is never refused (a file of mode 000, a limit on processes) can then be
// tried in CI, which runs as root. The check's text (empty: it held) comes back on a
// pipe; a child that dies says so.

#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline std::string asUnprivilegedUser(const std::function<std::string()>& check) {
    constexpr uid_t kNobody = 65534;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child process";
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string result;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) result = "could not drop root";
        if (result.empty()) result = check();
        if (!result.empty() && ::write(pipeFds[1], result.data(), result.size()) < 0) result.clear();
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the check died (signal " + std::to_string(WTERMSIG(status)) + ")";
    return result;
}

}  // namespace testsupport
