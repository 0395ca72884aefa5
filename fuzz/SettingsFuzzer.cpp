// The settings file is read back at every start, whatever a crash, a full disk or
// a hand edit left in it. What parses is written back (serialise) to a text that
// parses to the same values; a store loaded from a file with these bytes holds
// every line that parses, keeps a damaged file aside byte for byte, and its next
// flush leaves a file that parses again.

#include <engine/Log.h>
#include <engine/Settings.h>
#include <engine/TemporaryFiles.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using engine::Settings;
using Values = std::map<std::string, Settings::Value>;

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

// NaN reads back as NaN: equal here, unlike with ==.
bool sameValues(const Values& a, const Values& b) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        if (const float* fa = std::get_if<float>(&ia->second)) {
            const float fb = std::get<float>(ib->second);
            if (!(*fa == fb || (std::isnan(*fa) && std::isnan(fb)))) return false;
        } else if (ia->second != ib->second) {
            return false;
        }
    }
    return true;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string& folder() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zv-settings-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return path;
}

void checkParse(const std::string& text, Values& parsed, bool& ok) {
    ok = Settings::parse(text, parsed);
    if (!ok) return;
    const std::string written = Settings::serialise(parsed);
    Values reread;
    if (!Settings::parse(written, reread)) fail(("serialise wrote a text that does not parse:\n" + written).c_str(), text);
    if (!sameValues(parsed, reread)) fail("serialise wrote a text that parses to other values", text);
    if (Settings::serialise(reread) != written) fail("serialise is not stable", text);
}

void checkLoadAndFlush(const std::string& text) {
    const std::string path = folder() + "/settings.txt";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::filesystem::remove(path + Settings::kDamagedSuffix);
    Values kept;
    // A file over the size limit is set aside unread.
    const bool oversized = text.size() > Settings::kMaxFileBytes;
    const size_t damaged = oversized ? 1 : Settings::parseKeeping(text, kept);
    if (oversized) kept.clear();
    engine::Log log;
    log.setSink(nullptr);
    Settings store(path, log);
    if (!sameValues(store.entries(), kept)) fail("the store loaded other values than the lines that parse", text);
    if (damaged > 0 && readFile(path + Settings::kDamagedSuffix) != text) fail("the damaged file was not kept aside", text);
    store.setBoolForKey("Ad_Gravity_Bottom", true);
    store.setFloatForKey("Scale_Ratio", 0.9f);
    if (!store.flush()) fail("flush failed", text);
    Values flushed;
    const std::string after = readFile(path);
    if (!Settings::parse(after, flushed)) fail(("the flushed file does not parse:\n" + after).c_str(), text);
    if (!sameValues(flushed, store.entries())) fail("the flushed file holds other values than the store", text);
    if (engine::hasTemporaries(path)) fail("flush left its temporary file", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Values parsed;
    bool ok = false;
    checkParse(text, parsed, ok);
    checkLoadAndFlush(text);
    return 0;
}
