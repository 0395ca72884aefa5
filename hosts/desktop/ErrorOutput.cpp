#include "ErrorOutput.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace desktop {

namespace {
int g_errors = STDERR_FILENO;
}  // namespace

void sayError(const std::string& line) {
    const std::string text = "makeover: " + line + "\n";
    std::fflush(stderr);  // after whatever stderr holds, not before it
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(g_errors, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // nowhere left to say it
        done += static_cast<size_t>(n);
    }
}

QuietLibraries::QuietLibraries() {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    std::fflush(stderr);
    if (saved_ >= 0 && ::dup2(null, STDERR_FILENO) >= 0) g_errors = saved_;
    ::close(null);
}

QuietLibraries::~QuietLibraries() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    g_errors = STDERR_FILENO;
}

}  // namespace desktop
