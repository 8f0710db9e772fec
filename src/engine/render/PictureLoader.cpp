#include "engine/render/PictureLoader.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Decoded ahead at once: one for each worker.
constexpr size_t MostDecoding = 2;

struct Queue {
    struct Waiting {
        std::weak_ptr<const Texture> texture;
        bool reduced;
    };
    /// Sent ahead of a scene, waited for by a screen, and the rest.
    enum Tier { Ahead, Wanted, Later, Tiers };
    std::deque<Waiting> waiting[Tiers];
    std::vector<std::weak_ptr<const Texture>> started, levels;
    size_t rounds = 0, sent = 0;
    int hurries = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

/// The next picture to start on, which leaves the queue; none when the queue is empty.
std::optional<Queue::Waiting> TakeNext(Queue& queue) {
    for (std::deque<Queue::Waiting>& tier : queue.waiting) {
        if (tier.empty()) continue;
        Queue::Waiting next = std::move(tier.front());
        tier.pop_front();
        return next;
    }
    return std::nullopt;
}

}  // namespace

void PictureLoader::Add(const std::shared_ptr<const Texture>& texture, bool reduced) {
    if (texture) TheQueue().waiting[Queue::Later].push_back({texture, reduced});
}

void PictureLoader::AddNext(const std::shared_ptr<const Texture>& texture, bool reduced) {
    if (texture) TheQueue().waiting[Queue::Ahead].push_back({texture, reduced});
}

void PictureLoader::Want(const std::shared_ptr<const Texture>& texture, bool reduced) {
    Queue& queue = TheQueue();
    if (!texture || texture->IsReady()) return;
    const auto isIt = [&](const std::weak_ptr<const Texture>& each) { return each.lock() == texture; };
    if (std::ranges::any_of(queue.started, isIt)) return;
    for (const Queue::Tier tier : {Queue::Ahead, Queue::Wanted})
        if (std::ranges::any_of(queue.waiting[tier], [&](const Queue::Waiting& each) { return isIt(each.texture); }))
            return;
    queue.waiting[Queue::Wanted].push_back({texture, reduced});
}

void PictureLoader::AddLevels(const std::shared_ptr<const Texture>& texture) {
    if (texture) TheQueue().levels.push_back(texture);
}

void PictureLoader::Advance() {
    Queue& queue = TheQueue();
    ++queue.rounds;
    while (queue.started.size() < MostDecoding) {
        const std::optional<Queue::Waiting> waiting = TakeNext(queue);
        if (!waiting) break;
        const std::shared_ptr<const Texture> next = waiting->texture.lock();
        if (!next || next->IsSent()) continue;
        if (std::ranges::any_of(queue.started, [&](const auto& each) { return each.lock() == next; })) continue;
        next->Prepare(waiting->reduced);
        queue.started.push_back(next);
    }
    size_t pixels = Share();
    std::erase_if(queue.started, [&](const std::weak_ptr<const Texture>& each) {
        const std::shared_ptr<const Texture> texture = each.lock();
        if (!texture) return true;
        // Room for a picture is made in one call that cannot be split: one larger than what is left of the share
        // waits for a whole share.
        if (texture->RoomToMake() > pixels && pixels < Share()) return false;
        if (!texture->SendAhead(pixels)) return false;
        ++queue.sent;
        return true;
    });
    std::erase_if(queue.levels, [&](const std::weak_ptr<const Texture>& each) {
        const std::shared_ptr<const Texture> texture = each.lock();
        return !texture || texture->SendLevels(pixels, Share());
    });
}

size_t PictureLoader::Waiting() {
    size_t waiting = TheQueue().started.size();
    for (const std::deque<Queue::Waiting>& tier : TheQueue().waiting) waiting += tier.size();
    return waiting;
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
