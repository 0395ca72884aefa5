#pragma once
// Decodes images on worker threads before they are drawn. The game thread asks
// for an image (`request`), and later either takes it when it draws it (`take`:
// done pixels at once, an image a worker is on is waited for, one no worker has
// begun is decoded right there) or has a few finished ones handed over for upload
// each frame (`takeReady`). Workers read only the copied ImageSource and never
// touch a Texture, so a texture may go while its image is decoded; its pixels are
// then dropped.

#include "ImageDecoder.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine { class Texture; }

namespace engine::sdl {

class DecodeAhead {
public:
    // What is done to a decoded image on the thread that decoded it.
    using Finish = void (*)(DecodedImage&);

    // `workers` threads (at least one); `finish`, when given, runs after each decode.
    explicit DecodeAhead(unsigned workers, Finish finish = nullptr);
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // Queues `texture`'s image once (nothing when it has pixels on the renderer already).
    void request(const std::shared_ptr<Texture>& texture);
    // True when `texture` was requested and not yet taken.
    bool has(const Texture& texture) const;
    // The image of a requested texture, waiting for or doing the decode as needed.
    // False when it was never requested (or already taken).
    bool take(const Texture& texture, DecodedImage& out);

    struct Ready {
        std::shared_ptr<Texture> texture;
        DecodedImage image;
    };
    // Up to `count` finished images whose textures still live, in the order asked,
    // and no more once their pixels reach `pixels` (the first is always taken).
    std::vector<Ready> takeReady(size_t count, long pixels);
    // Decodes on the game thread since the last call (images no worker had begun
    // when they were needed), and waits for a worker.
    struct Stalls {
        unsigned decodes = 0;
        unsigned waits = 0;
    };
    Stalls takeStalls();
    unsigned workers() const { return static_cast<unsigned>(workers_.size()); }

private:
    enum class State { Queued, Decoding, Done };
    struct Entry {
        std::weak_ptr<Texture> texture;
        ImageSource source;
        State state = State::Queued;
        DecodedImage image;
    };
    void work();
    DecodedImage decode(const ImageSource& source) const;
    // The next queued entry; null when none. Called with the lock held.
    Entry* nextQueued();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a request came, or the queue stops
    std::condition_variable done_;  // a decode finished
    std::unordered_map<const Texture*, std::unique_ptr<Entry>> entries_;
    std::deque<const Texture*> queue_;
    std::deque<const Texture*> finished_;  // in the order they were asked for
    Stalls stalls_;
    Finish finish_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine::sdl
