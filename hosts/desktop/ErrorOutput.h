#pragma once
// Where the host's own error lines go ("makeover: ..."). With --quiet the program
// gives file descriptor 2 to /dev/null for the libraries it runs (the PNG and MP3
// decoders, the display's and the sound system's libraries print lines of their
// own there) and keeps the terminal for these lines only.

#include <string>

namespace desktop {

// "makeover: LINE" and a newline, on the terminal's stderr, even with --quiet.
void sayError(const std::string& line);

// While one lives, what the libraries write on stderr goes nowhere.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int saved_ = -1;
};

}  // namespace desktop
