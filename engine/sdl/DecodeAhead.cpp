#include "DecodeAhead.h"

#include "../Texture.h"
#include "SdlLog.h"

#include <SDL_image.h>

#include <algorithm>
#include <system_error>

namespace engine::sdl {

DecodeAhead::DecodeAhead(unsigned workers, Finish finish) : finish_(finish) {
    // SDL_image sets up its PNG loader on first use; do it here, on one thread.
    IMG_Init(IMG_INIT_PNG);
    for (unsigned i = 0; i < std::max(1u, workers); ++i) {
        try {
            workers_.emplace_back([this] {
                work();
                SDL_TLSCleanup();  // what SDL kept for this thread (an error text of a failed decode)
            });
        } catch (const std::system_error& e) {
            // Under a thread limit: the workers made so far decode, the rest is decoded when drawn.
            sdlLog("decoding threads: %u of %u started (%s)", i, std::max(1u, workers), e.what());
            break;
        }
    }
}

DecodeAhead::~DecodeAhead() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void DecodeAhead::request(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->handle()) return;
    {
        std::lock_guard lock(mutex_);
        auto& entry = entries_[texture.get()];
        if (entry && !entry->texture.expired()) return;  // asked for already
        // Left by a gone texture at the same address, still being decoded: its worker
        // finds it gone; this one decodes when drawn.
        if (entry && entry->state == State::Decoding) return;
        entry = std::make_unique<Entry>();
        entry->texture = texture;
        entry->source = ImageSource::of(*texture);
        queue_.push_back(texture.get());
        finished_.push_back(texture.get());
    }
    wake_.notify_one();
}

bool DecodeAhead::has(const Texture& texture) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(&texture);
    return it != entries_.end() && !it->second->texture.expired();
}

DecodeAhead::Entry* DecodeAhead::nextQueued() {
    while (!queue_.empty()) {
        const Texture* key = queue_.front();
        queue_.pop_front();
        auto it = entries_.find(key);
        if (it == entries_.end() || it->second->state != State::Queued) continue;  // taken meanwhile
        if (it->second->texture.expired()) {
            entries_.erase(it);
            continue;
        }
        return it->second.get();
    }
    return nullptr;
}

DecodedImage DecodeAhead::decode(const ImageSource& source) const {
    DecodedImage image = ImageDecoder::decode(source);
    if (finish_) finish_(image);
    return image;
}

void DecodeAhead::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Entry* entry = nextQueued();
        if (!entry) continue;
        entry->state = State::Decoding;
        const ImageSource source = entry->source;
        lock.unlock();
        DecodedImage image = decode(source);
        lock.lock();
        // The entry stays while it is Decoding: only this worker removes or finishes it.
        entry->image = std::move(image);
        entry->state = State::Done;
        done_.notify_all();
    }
}

bool DecodeAhead::take(const Texture& texture, DecodedImage& out) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(&texture);
    if (it == entries_.end()) return false;
    Entry* entry = it->second.get();
    if (entry->texture.expired()) {
        // Left by a texture that is gone and lived at the same address: not this one's pixels.
        done_.wait(lock, [entry] { return entry->state != State::Decoding; });
        entries_.erase(&texture);
        return false;
    }
    if (entry->state == State::Queued) {
        // No worker has begun it: decoding here is quicker than waiting.
        entry->state = State::Decoding;
        const ImageSource source = entry->source;
        ++stalls_.decodes;
        lock.unlock();
        out = decode(source);
        lock.lock();
    } else {
        if (entry->state == State::Decoding) ++stalls_.waits;
        done_.wait(lock, [entry] { return entry->state == State::Done; });
        out = std::move(entry->image);
    }
    entries_.erase(&texture);
    return true;
}

std::vector<DecodeAhead::Ready> DecodeAhead::takeReady(size_t count, long pixels) {
    std::vector<Ready> ready;
    long taken = 0;
    std::lock_guard lock(mutex_);
    // Oldest first; one still decoding holds the ones behind it back, so images
    // arrive in the order asked (the first frame's before the rest).
    while (!finished_.empty() && ready.size() < count && taken < pixels) {
        auto it = entries_.find(finished_.front());
        if (it == entries_.end()) {
            finished_.pop_front();  // taken when drawn
            continue;
        }
        Entry& entry = *it->second;
        if (entry.state != State::Done) break;
        finished_.pop_front();
        if (std::shared_ptr<Texture> texture = entry.texture.lock()) {
            if (const SDL_Surface* pixels = entry.image.pixels.get()) taken += static_cast<long>(pixels->w) * pixels->h;
            ready.push_back({std::move(texture), std::move(entry.image)});
        }
        entries_.erase(it);
    }
    return ready;
}

DecodeAhead::Stalls DecodeAhead::takeStalls() {
    std::lock_guard lock(mutex_);
    const Stalls s = stalls_;
    stalls_ = {};
    return s;
}

}  // namespace engine::sdl
