// The desktop host of the game: a window to play in, or headless replays.

#include "DesktopHost.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return desktop::DesktopHost::run(std::vector<std::string>(argv + 1, argv + argc));
}
