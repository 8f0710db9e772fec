/*
 * Moves pictures from a waiting queue through a short list of started ones until they are sent.
 * Each round first fills the free places, then spends one share of pixels on the started pictures
 * in turn. Both lists hold weak pointers, so queueing a picture does not keep it alive.
 */
#include "engine/render/PictureLoader.h"

#include <deque>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Decoded ahead at once: one for each worker.
constexpr size_t MostDecoding = 2;

struct Queue {
    struct Waiting {
        std::weak_ptr<Texture> texture;
        bool reduced;
    };
    std::deque<Waiting> waiting;
    std::vector<std::weak_ptr<Texture>> started;
    size_t rounds = 0, sent = 0;
    // A count, not a flag, so that hurries can overlap: the share stays raised while it is above
    // zero.
    int hurries = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void PictureLoader::Add(const std::shared_ptr<Texture>& texture, bool reduced) {
    if (texture) TheQueue().waiting.push_back({texture, reduced});
}

void PictureLoader::AddNext(const std::shared_ptr<Texture>& texture, bool reduced) {
    if (texture) TheQueue().waiting.push_front({texture, reduced});
}

void PictureLoader::Advance() {
    Queue& queue = TheQueue();
    ++queue.rounds;
    while (queue.started.size() < MostDecoding && !queue.waiting.empty()) {
        const std::shared_ptr<Texture> next = queue.waiting.front().texture.lock();
        const bool reduced = queue.waiting.front().reduced;
        queue.waiting.pop_front();
        // A picture that is gone or already sent takes no place among the started ones.
        if (!next || next->IsSent()) continue;
        next->Prepare(reduced);
        queue.started.push_back(next);
    }
    size_t pixels = Share();
    std::erase_if(queue.started, [&](const std::weak_ptr<Texture>& each) {
        const std::shared_ptr<Texture> texture = each.lock();
        if (!texture) return true;
        // Room for a picture is made in one call that cannot be split: one larger than what is left of the share
        // waits for a whole share.
        if (texture->RoomToMake() > pixels && pixels < Share()) return false;
        // An unfinished picture keeps its place and goes on next round, which also holds back the
        // decoding of others.
        if (!texture->SendAhead(pixels)) return false;
        ++queue.sent;
        return true;
    });
}

size_t PictureLoader::Waiting() {
    return TheQueue().waiting.size() + TheQueue().started.size();
}

size_t PictureLoader::Rounds() {
    return TheQueue().rounds;
}

size_t PictureLoader::Sent() {
    return TheQueue().sent;
}

void PictureLoader::CountHurry(int change) {
    TheQueue().hurries += change;
}

size_t PictureLoader::Share() {
    return TheQueue().hurries > 0 ? 4 * PixelsPerFrame : PixelsPerFrame;
}

}  // namespace Engine
