#include "ErrorOutput.h"

#include <engine/FileUtils.h>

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
    engine::writeAll(g_errors, text);  // if that fails there is nowhere left to say so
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
