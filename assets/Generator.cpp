// asset_generator OUTPUT_FOLDER: draws every picture and renders both sounds of the game into
// OUTPUT_FOLDER under the names the game loads, plus manifest.txt and the contact sheets.
// A picture whose drawing code was not rebuilt since it was last written is left as it is.
#include "Catalog.h"
#include "ContactSheet.h"
#include "Preview.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Kept in the output folder with one "name key" line per file; read at the start of a run and
// rewritten at its end.
constexpr const char* kStampFile = ".stamps";

// Turns a text of any length into 16 hex digits without spaces, which keeps the key a single word
// in the stamp file.
std::string hashOf(const std::string& text)
{
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    // 16 digits and the closing zero.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// A stamp file that does not exist yet gives an empty map, so everything counts as new.
std::map<std::string, std::string> readStamps(const fs::path& file)
{
    std::map<std::string, std::string> stamps;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the last space, because the key has none while a name might.
        const size_t space = line.rfind(' ');
        if (space != std::string::npos) stamps[line.substr(0, space)] = line.substr(space + 1);
    }
    return stamps;
}

// One file, or one group's sheets, to make. `run` returns false on failure and is called on a
// worker thread, so it must not write to anything another job uses.
struct Job {
    std::string name;
    std::string key;
    std::function<bool()> run;
};

// Runs the jobs on every core; returns how many failed.
int runAll(std::vector<Job>& jobs)
{
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker. A failure is counted but
        // does not stop the remaining jobs.
        for (size_t i = next++; i < jobs.size(); i = next++)
            if (!jobs[i].run()) ++failures;
    };
    // hardware_concurrency() may return 0 when the number is unknown; at least one thread is
    // needed to get through the jobs.
    const unsigned count = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 32));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    return failures;
}

bool drawPicture(const art::PictureDef& picture, const fs::path& folder)
{
    art::Canvas canvas(picture.size);
    cairo_save(canvas.context());
    picture.draw(canvas.context());
    cairo_restore(canvas.context());
    // A cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers the whole picture.
    if (cairo_status(canvas.context()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "asset_generator: drawing %s failed: %s\n", picture.name.c_str(), cairo_status_to_string(cairo_status(canvas.context())));
        return false;
    }
    return canvas.savePng((folder / picture.name).string());
}

bool writeSound(const art::SoundDef& sound, const fs::path& folder)
{
    const std::vector<std::uint8_t> bytes = sound.encode();
    std::ofstream out(folder / sound.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "asset_generator: cannot write %s\n", (folder / sound.name).c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: asset_generator OUTPUT_FOLDER [--force]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const fs::path folder = argv[1];
    const bool force = argc > 2 && std::string(argv[2]) == "--force";
    fs::create_directories(folder);

    const art::Catalog catalog = art::buildCatalog();
    // With --force the old stamps are treated as empty, so no file can match and all are made
    // again.
    const std::map<std::string, std::string> oldStamps = force ? std::map<std::string, std::string>{} : readStamps(folder / kStampFile);
    std::map<std::string, std::string> newStamps;
    std::set<std::string> names;
    std::vector<Job> jobs;
    size_t total = 0;

    // Queues a file unless it is on disk with the same stamp.
    auto schedule = [&](const std::string& name, const std::string& key, std::function<bool()> run) {
        ++total;
        if (!names.insert(name).second) {
            std::fprintf(stderr, "asset_generator: %s is made twice: give it one home in the drawings\n", name.c_str());
            std::exit(1);
        }
        // Recorded before the early return below, so that files left as they are keep their line
        // when the stamp file is rewritten. Names no longer in the catalog drop out of it.
        newStamps[name] = key;
        const auto old = oldStamps.find(name);
        // The key alone is not enough: a picture deleted from the folder has to be made again even
        // though its stamp still matches.
        if (old != oldStamps.end() && old->second == key && fs::exists(folder / name)) return;
        jobs.push_back({.name = name, .key = key, .run = std::move(run)});
    };

    for (const art::PictureGroup& group : catalog.groups)
        for (const art::PictureDef& picture : group.pictures) {
            // The group's stamp is part of the key, so rebuilding a drawing file redraws its whole
            // group, while a new size redraws just that picture.
            const std::string key = hashOf(group.stamp + picture.name + std::to_string(picture.size.width) + "x" + std::to_string(picture.size.height));
            // The job keeps a reference into the catalog, which stays unchanged until main ends.
            schedule(picture.name, key, [&picture, &folder] { return drawPicture(picture, folder); });
        }
    for (const art::SoundDef& sound : catalog.sounds)
        schedule(sound.name, hashOf(catalog.soundStamp + sound.name), [&sound, &folder] { return writeSound(sound, folder); });

    const size_t redrawn = jobs.size();
    // All pictures must be finished before the next batch starts, as sheets and previews read them
    // from disk. Returning here also leaves the old stamp file in place.
    if (runAll(jobs) > 0) return 1;

    // Contact sheets and previews, whenever a picture changed (a preview may show pictures of
    // other groups) or a sheet is missing.
    bool sheetsStale = redrawn > 0;
    for (const art::PictureGroup& group : catalog.groups) sheetsStale = sheetsStale || !fs::exists(folder / ("contact-sheet-" + group.sheet + "-1.png"));
    std::vector<Job> sheets;
    if (sheetsStale)
        for (const art::PictureGroup& group : catalog.groups) {
            sheets.push_back({.name = group.sheet, .key = {}, .run = [&group, &folder] { return !art::writeContactSheets(group, folder.string()).empty(); }});
            for (const art::PreviewDef& preview : group.previews)
                sheets.push_back({.name = preview.name, .key = {}, .run = [&preview, &folder] { return art::writePreview(preview, folder.string()); }});
        }
    if (runAll(sheets) > 0) return 1;

    std::ofstream manifest(folder / "manifest.txt");
    for (const art::PictureGroup& group : catalog.groups)
        for (const art::PictureDef& picture : group.pictures) manifest << picture.name << ' ' << picture.size.width << ' ' << picture.size.height << '\n';
    for (const art::SoundDef& sound : catalog.sounds) manifest << sound.name << " 0 0\n";

    // Written last, after both batches succeeded, so that new stamps are not recorded for a run
    // that stopped on a failed job.
    std::ofstream stamps(folder / kStampFile);
    for (const auto& [name, key] : newStamps) stamps << name << ' ' << key << '\n';

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("asset_generator: %zu of %zu files made, %zu sheets and previews, %.1f s\n", redrawn, total, sheets.size(), seconds);
    return manifest && stamps ? 0 : 1;
}
