#pragma once
// Owns textures by key and drops the least recently used ones once a count or byte budget is exceeded,
// so that pictures rasterised at many sizes (resizing, scale tweens) cannot grow without bound.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    TextureCache(std::size_t maxEntries, std::size_t maxBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture under key, marked as just used; null when absent.
    SDL_Texture* find(const std::string& key);
    /// Takes ownership; the new entry itself is never evicted by its own insertion.
    void insert(const std::string& key, SDL_Texture* texture, std::size_t bytes);
    void clear();
    std::size_t size() const { return index_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        SDL_Texture* texture;
        std::size_t bytes;
    };
    void evict();

    std::size_t maxEntries_, maxBytes_, bytes_ = 0;
    std::list<Entry> order_; ///< most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

} // namespace engine
