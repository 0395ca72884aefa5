#include "WriteFailures.h"

#include "ErrorOutput.h"

namespace desktop {

bool WriteFailures::report(const std::string& file, const std::string& line) {
    if (!files_.insert(file).second) return false;
    lines_.push_back(line);
    // An error, not a log line: --quiet does not hide it.
    sayError(line);
    return true;
}

}  // namespace desktop
