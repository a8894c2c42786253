#pragma once
// The files under the page's assets/ folder. The browser fetches pictures and sounds itself, so the
// module holds only their list (asset-list.txt beside the assets folder, written by the build).
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class WebAssets {
public:
    /// Reads the list beside assetsDir; an unreadable list leaves it empty (every file then missing).
    explicit WebAssets(const std::string& assetsDir);
    /// The listed file of resource path with the first of extensions that has one, or "".
    std::string fileFor(const std::string& path, std::initializer_list<const char*> extensions) const;
    bool empty() const { return files_.empty(); }
    /// The listed files whose names end with one of extensions, in the list's order.
    std::vector<std::string> filesEndingWith(std::initializer_list<const char*> extensions) const;

private:
    std::unordered_set<std::string> files_;
    std::vector<std::string> order_;
};

} // namespace engine
