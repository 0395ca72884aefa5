// Sections: lookup and call | promotion and ads | share sheet | analytics

#include "HostServices.h"

#include "HostOverlay.h"
#include "WriteFailures.h"

#include <engine/FileUtils.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace desktop {

namespace fs = std::filesystem;

// The handle holds plain function pointers, so `user` carries this object back into the static
// call. That ties the handle to this address, and the overlay and the failure list have to outlive
// the services because only references are kept.
HostServices::HostServices(HostServicesConfig config, HostOverlay& overlay, WriteFailures& failures)
    : config_(std::move(config)), overlay_(overlay), failures_(failures) {
    handle_.user = this;
    handle_.find_static_method = &HostServices::find;
    handle_.call_static_method = &HostServices::call;
}

// Uses the same lookup as call, so a method reported as present is one that call will also find.
bool HostServices::hasMethod(const std::string& hostClass, const std::string& method, const std::string& signature) {
    return host::findHostMethod(hostClass, method, signature).has_value();
}

// [SECTION] lookup and call
int HostServices::find(void*, const char* hostClass, const char* method, const char* signature) {
    // A null name counts as not found; it must not reach hasMethod, whose std::string parameters
    // can't be built from null.
    if (!hostClass || !method || !signature) return 0;
    return hasMethod(hostClass, method, signature) ? 1 : 0;
}

void HostServices::call(void* user, const char* hostClass, const char* method, const char* signature,
                        const char* text) {
    auto* self = static_cast<HostServices*>(user);
    if (!self || !hostClass || !method || !signature) return;
    if (self->config_.keepCalls) {
        HostCall record{hostClass, method, signature, {}};
        if (text) record.args.emplace_back(text);
        self->calls_.push_back(std::move(record));
    }
    const std::optional<host::HostMethod> found = host::findHostMethod(hostClass, method, signature);
    if (found) self->run(*found, text ? text : "");
}

void HostServices::run(host::HostMethod method, const std::string& text) {
    // There is no default case, so a compiler that checks enum switches can point out a method
    // added without a handler.
    switch (method) {
        case host::HostMethod::BackKeyHandOff: backKeyHandOff(text); break;
        case host::HostMethod::ShowPromotion: showPromotion(text); break;
        case host::HostMethod::HidePromotion: hidePromotion(text); break;
        case host::HostMethod::HomeScreenShown: homeScreenShown(text); break;
        case host::HostMethod::HomeScreenLeft: homeScreenLeft(text); break;
        case host::HostMethod::ShowInterstitial: showInterstitial(text); break;
        case host::HostMethod::OpenShareSheet: openShareSheet(text); break;
        case host::HostMethod::SetTracker: setTracker(text); break;
        case host::HostMethod::SendScreen: sendScreen(text); break;
    }
}

// Quiet silences only these lines; banners still show, and file failures go through failures_
// instead.
void HostServices::say(const std::string& line) const {
    if (!config_.quiet) std::fprintf(stderr, "makeover: %s\n", line.c_str());
}

void HostServices::presentMessage(const std::string& title, const std::string& text) {
    // The title is dropped when it adds nothing: "Error" with "Disk full" gives "Error: Disk
    // full", but "Saved" with "Saved" gives just "Saved".
    const std::string line = title == text || title.empty() ? text : title + ": " + text;
    overlay_.showBanner(line);
    say("message: " + line);
}

// [SECTION] promotion and ads
void HostServices::backKeyHandOff(const std::string&) {
    say("back key: the game hands over to the host (close the window to quit)");
}

// Without demo ads the request leaves the button hidden, though the call itself has been recorded.
void HostServices::showPromotion(const std::string&) { overlay_.setPromotion(config_.demoAds); }

void HostServices::hidePromotion(const std::string&) { overlay_.setPromotion(false); }

void HostServices::showInterstitial(const std::string&) {
    if (config_.demoAds) overlay_.showInterstitial();
}

// [SECTION] share sheet
std::string HostServices::sharedPictureName(std::time_t when, int counter) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    // The stamp uses local time, for example "2024-05-01-153012": 17 characters and the
    // terminator, well within the buffer.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    std::string name = std::string("makeover-salon-") + stamp;
    if (counter > 1) name += "-" + std::to_string(counter);
    return name + ".png";
}

bool HostServices::copyToPictures(const std::string& source, std::string& target, std::string& error) const {
    if (config_.picturesFolder.empty()) {
        error = "no pictures folder: set XDG_PICTURES_DIR or HOME";
        return false;
    }
    std::error_code ec;
    // The folder's own failure says why ("Permission denied"); the copy's would only
    // say that there is no such folder.
    if (!fs::create_directories(config_.picturesFolder, ec) && ec) {
        error = "cannot make the pictures folder " + config_.picturesFolder + ": " + ec.message();
        return false;
    }
    const std::time_t now = std::time(nullptr);
    constexpr int kMaxCounter = 1000;
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        const fs::path candidate = fs::path(config_.picturesFolder) / sharedPictureName(now, counter);
        // copy_file refuses an existing file, so a picture is never overwritten.
        if (fs::copy_file(source, candidate, fs::copy_options::none, ec)) {
            // A copy cut short (a full disk) is no picture: it goes, and the share fails.
            if (fs::file_size(candidate, ec) == fs::file_size(source, ec) && !ec) {
                target = candidate.string();
                return true;
            }
            if (!ec) ec = std::make_error_code(std::errc::no_space_on_device);
            std::error_code ignored;
            fs::remove(candidate, ignored);
            break;
        }
        if (ec != std::errc::file_exists) break;
    }
    error = "cannot copy '" + source + "' to " + config_.picturesFolder + ": " + ec.message();
    return false;
}

void HostServices::openShareSheet(const std::string& file) {
    if (!engine::FileUtils::isBareFileName(file)) {
        say("share: '" + file + "' is not a file of the data folder: nothing shared");
        return;
    }
    std::string target, error;
    const std::string source = config_.dataFolder + file;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec) || fs::file_size(source, ec) == 0 || ec) {
        // The game shares only a picture it saved; an empty or missing one was not made.
        overlay_.showBanner(kShareFailed);
        failures_.report(source, "share failed: '" + source + "' is no picture");
        return;
    }
    if (!copyToPictures(source, target, error)) {
        // No saveShareCallback: the game would report a share that did not happen.
        overlay_.showBanner(kShareFailed);
        failures_.report(config_.picturesFolder, "share failed: " + error);
        return;
    }
    lastShared_ = target;
    // The screen is for a child and a parent: no file path there; the log has it.
    overlay_.showBanner(kShareDone);
    say("picture saved to " + target);
    zv_saveShareCallback();
}

// [SECTION] analytics
void HostServices::setTracker(const std::string& id) { tracker_ = id; }

void HostServices::sendScreen(const std::string& name) {
    char when[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
    const nlohmann::json line = {{"at", when}, {"gameTime", time_}, {"tracker", tracker_}, {"screen", name}};
    const std::string path = config_.dataFolder + kAnalyticsFile;
    trimAnalytics(path);  // first: the line given now is always kept
    if (!appendLine(path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')) {
        failures_.report(path, "cannot write analytics to '" + path + "': " + std::strerror(errno));
    }
}

// One write of the whole line at the end of the file. A full disk that cuts it short
// has the part taken off again, unless another copy of the game appended meanwhile,
// so the file holds whole lines only.
bool HostServices::appendLine(const std::string& path, const std::string& line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat before{};
    const bool measured = ::fstat(fd, &before) == 0;
    const size_t done = engine::writeAll(fd, line);
    const bool whole = done == line.size();
    const int writeError = whole ? 0 : errno;
    struct stat after{};
    if (!whole && done > 0 && measured && ::fstat(fd, &after) == 0 &&
        after.st_size == before.st_size + static_cast<off_t>(done)) {
        if (::ftruncate(fd, before.st_size) != 0) {
            // The cut line stays: a reader of the file skips what does not parse.
        }
    }
    ::close(fd);
    errno = writeError;
    return whole;
}

// Nothing reads the file but a person: past its limit it keeps the newest half (the
// first line there cut short goes too).
void HostServices::trimAnalytics(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size <= kMaxAnalyticsBytes) return;
    // Only the newest half is read, however large the file has grown.
    constexpr size_t kKept = kMaxAnalyticsBytes / 2;
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - kKept));
    std::string tail(kKept, '\0');
    in.read(tail.data(), static_cast<std::streamsize>(kKept));
    tail.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    // From the first whole line.
    const size_t from = tail.find('\n');
    std::string error;
    if (!engine::writeWholeFile(path, std::string_view(tail).substr(from == std::string::npos ? tail.size() : from + 1),
                                error)) {
        failures_.report(path, "cannot trim analytics in '" + path + "': " + error);
    }
}

}  // namespace desktop
