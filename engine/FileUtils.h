#pragma once
// Where files are found: the read-only asset folder and the app's writable folder.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes all of `bytes` to `fd`, again after an interrupted or short write; returns
// how many went, fewer on failure with errno set (ENOSPC when a write took nothing).
size_t writeAll(int fd, std::string_view bytes);

// Writes `bytes` to a temporary file of its own beside `target` (see TemporaryFiles.h),
// checks every write, syncs and closes it, and renames it over `target`; so `target`
// is always one whole version, and a full disk or a file-size limit leaves it as it
// was. False with `error` set ("cannot write 'TMP': No space left on device"); the
// temporary file is gone then.
bool writeWholeFile(const std::string& target, std::string_view bytes, std::string& error);

// Opens `path` for writing from its start (made when missing, emptied when there),
// only when it is a regular file: it is opened without blocking, so a FIFO in its
// place cannot hang the caller, whether or not something reads the FIFO. The file
// descriptor, or -1 with `problem` set ("it is not a regular file", or the system's
// error).
int openRegularFileToWrite(const std::string& path, std::string& problem);

// A small file read whole. It is opened without blocking, so a FIFO in its place
// cannot hang the reader, and read only when it is a regular file of at most
// `maxBytes` (checked again as it is read: it may grow meanwhile), so /dev/zero is
// not read forever and a folder is not taken for an empty file.
struct SmallFileRead {
    enum Result { Whole, Absent, Unreadable, NotAFile, TooLarge };
    Result result = Whole;
    std::string text{};  // all of the file when Whole, else empty
    // Absent, Unreadable: the system's error; NotAFile: "it is a folder" or "it is
    // not a regular file".
    std::string why{};
};
SmallFileRead readSmallFile(const std::string& path, size_t maxBytes);

class FileUtils {
public:
    FileUtils(std::string resourceRoot, std::string writablePath);

    const std::string& resourceRoot() const { return resourceRoot_; }
    // Ends with '/'. Created when missing.
    const std::string& getWritablePath() const { return writablePath_; }
    // The path of an asset by file name: root + "/" + name for a bare name; empty
    // for any other name (the texture cache then gives a placeholder).
    std::string fullPathForFilename(const std::string& file) const;
    // The path of a file in the writable folder; empty for names that would leave it.
    std::string writablePathFor(const std::string& file) const;
    // Not empty, and no '/', '\\', ".." or NUL in it.
    static bool isBareFileName(const std::string& file);

    // Writes into the writable folder that failed, each with its line, so that a host
    // can say so: the game itself only logs them.
    struct WriteFailure {
        std::string path;
        std::string error;
    };
    void noteWriteFailure(std::string path, std::string error);
    const std::vector<WriteFailure>& writeFailures() const { return writeFailures_; }

private:
    std::string resourceRoot_;
    std::string writablePath_;
    std::vector<WriteFailure> writeFailures_;
};

}  // namespace engine
