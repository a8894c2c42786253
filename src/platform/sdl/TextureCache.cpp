/*
 * Keeps the entries in a list ordered by use and a map from key to list position, so that finding
 * a texture and moving it to the front needs no walk of the list. Insertion puts the new entry in
 * front, then trims from the back.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL.h>

namespace engine {

TextureCache::TextureCache(std::size_t maxEntries, std::size_t maxBytes)
    : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

TextureCache::~TextureCache() {
    clear();
}

SDL_Texture* TextureCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator held in index_ stays valid.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->texture;
}

void TextureCache::insert(const std::string& key, SDL_Texture* texture, std::size_t bytes) {
    if (auto it = index_.find(key); it != index_.end()) {
        bytes_ -= it->second->bytes;
        SDL_DestroyTexture(it->second->texture);
        order_.erase(it->second);
        index_.erase(it);
    }
    order_.push_front({key, texture, bytes});
    index_[key] = order_.begin();
    bytes_ += bytes;
    evict();
}

void TextureCache::evict() {
    // With maxBytes 100, a lone entry of 150 stays; inserting one of 10 then evicts it.
    while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        Entry& last = order_.back();
        bytes_ -= last.bytes;
        SDL_DestroyTexture(last.texture);
        // Erased before the pop, since the key lives in the list node.
        index_.erase(last.key);
        order_.pop_back();
    }
}

void TextureCache::clear() {
    for (Entry& e : order_)
        SDL_DestroyTexture(e.texture);
    order_.clear();
    index_.clear();
    bytes_ = 0;
}

} // namespace engine
