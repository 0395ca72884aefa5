/*
 * Moves bytes between memory and disk so that a failure is reported rather than mistaken for
 * success, and turns bare file names into paths under two root folders. Saving goes through a
 * temporary file that replaces the target only after its data is written, synced and measured. The
 * reading and opening helpers decide by the type of the opened descriptor, not by the path. The
 * free functions share no state and report through return values and strings; the class keeps the
 * two roots and a list of failed writes that callers hand to it.
 */
#include "FileUtils.h"

#include "TemporaryFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

size_t writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted call wrote nothing, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return does not set errno, yet callers build their message from it.
            if (n == 0) errno = ENOSPC;
            break;
        }
        // With 10 bytes and a first write of 4, the next pass starts at offset 4 and asks for 6.
        done += static_cast<size_t>(n);
    }
    return done;
}

bool writeWholeFile(const std::string& target, std::string_view bytes, std::string& error) {
    const std::string tmp = temporaryPathFor(target);
    auto fail = [&](const char* what, int fd) {
        // The message is built first because close and unlink may overwrite errno.
        error = "cannot write '" + target + "' (" + what + " '" + tmp + "'): " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create", -1);
    if (writeAll(fd, bytes) != bytes.size()) return fail("write", fd);
    // The data must reach the disk before the rename, or a crash could leave the target name on
    // incomplete contents.
    if (::fsync(fd) != 0) return fail("sync", fd);
    // What the file holds now, not what the writes said: a file system that drops data
    // without an error must not pass for a saved file.
    struct stat written{};
    if (::fstat(fd, &written) != 0) return fail("check", fd);
    if (static_cast<unsigned long long>(written.st_size) != bytes.size()) {
        // fstat succeeded, so errno holds nothing useful for the message until it is set here.
        errno = EIO;
        return fail("write", fd);
    }
    // The descriptor is not to be closed again even when close fails, since its number may already
    // be reused; hence -1.
    if (::close(fd) != 0) return fail("close", -1);
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(tmp.c_str());
        error = "cannot write '" + target + "': " + std::strerror(renameError);
        return false;
    }
    // Make the rename itself durable (best effort).
    const size_t slash = target.find_last_of('/');
    // Keeping the slash makes "/save" give "/" and "a/b" give "a/"; a name without a slash is in
    // the working directory.
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

int openRegularFileToWrite(const std::string& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        // A FIFO that nothing reads refuses a writer that does not wait.
        problem = errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
        return -1;
    }
    struct stat st{};
    // A FIFO that has a reader opens without error, so the type is checked here as well.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problem = "it is not a regular file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

SmallFileRead readSmallFile(const std::string& path, size_t maxBytes) {
    SmallFileRead out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.result = errno == ENOENT ? SmallFileRead::Absent : SmallFileRead::Unreadable;
        out.why = std::strerror(errno);
        return out;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0) {
        out.result = SmallFileRead::Unreadable;
        out.why = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        out.result = SmallFileRead::NotAFile;
        out.why = "it is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        out.result = SmallFileRead::NotAFile;
        out.why = "it is not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        out.result = SmallFileRead::TooLarge;
    } else {
        char buffer[16 * 1024];
        // The result doubles as the loop condition: it starts as Whole, and any other value ends
        // the reading.
        while (out.result == SmallFileRead::Whole) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.result = SmallFileRead::Unreadable;
                out.why = std::strerror(errno);
            } else if (n == 0) {
                break;
            } else {
                out.text.append(buffer, static_cast<size_t>(n));
                // The text can pass the limit by at most one buffer before this stops it.
                if (out.text.size() > maxBytes) out.result = SmallFileRead::TooLarge;
            }
        }
    }
    ::close(fd);
    // Drops a partly read text, so callers never see a fragment.
    if (out.result != SmallFileRead::Whole) out.text.clear();
    return out;
}

void FileUtils::noteWriteFailure(std::string path, std::string error) {
    // One entry a file: a game that retries the same write every minute keeps one line.
    for (WriteFailure& f : writeFailures_) {
        // Paths are compared as plain strings; the newest error replaces the old one and the entry
        // keeps its place.
        if (f.path == path) {
            f.error = std::move(error);
            return;
        }
    }
    writeFailures_.push_back({std::move(path), std::move(error)});
}

// Trailing slashes go from the resource root, so "assets//" becomes "assets", while a lone "/"
// stays.
FileUtils::FileUtils(std::string resourceRoot, std::string writablePath)
    : resourceRoot_(std::move(resourceRoot)), writablePath_(std::move(writablePath)) {
    while (resourceRoot_.size() > 1 && resourceRoot_.back() == '/') resourceRoot_.pop_back();
    if (!writablePath_.empty()) {
        // The closing slash lets writablePathFor simply append the name.
        if (writablePath_.back() != '/') writablePath_ += '/';
        std::error_code ec;
        std::filesystem::create_directories(writablePath_, ec);  // a failure shows later, when a write fails
    }
}

bool FileUtils::isBareFileName(const std::string& file) {
    if (file.empty()) return false;
    // The explicit length 3 keeps the NUL in the search set; without it the string would end
    // before it.
    if (file.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    // Two dots are refused anywhere, so "a..png" fails too.
    return file.find("..") == std::string::npos;
}

std::string FileUtils::fullPathForFilename(const std::string& file) const {
    if (!isBareFileName(file)) return {};
    if (resourceRoot_.empty()) return file;
    // Avoids a double slash: "/" and "a.png" give "/a.png".
    if (resourceRoot_ == "/") return "/" + file;
    return resourceRoot_ + "/" + file;
}

std::string FileUtils::writablePathFor(const std::string& file) const {
    if (!isBareFileName(file) || writablePath_.empty()) return {};
    return writablePath_ + file;
}

}  // namespace engine
