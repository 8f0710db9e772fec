#pragma once

namespace Platform {

/// A picture's pixels are taken and given back whole, often by another thread than the one that took them. Held in
/// the heap, they would leave it as full of holes as at its fullest, so the C library is told to map each large block
/// alone and give it back at once. Whoever makes a device calls this before the game starts.
void GiveBackLargeBlocks();

}  // namespace Platform
