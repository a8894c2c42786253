/*
 * Loads a list of file names once, into a set for lookups and a vector that preserves the list's
 * order for suffix searches.
 */
#include "platform/web/WebAssets.h"

#include <filesystem>
#include <fstream>

namespace engine {

WebAssets::WebAssets(const std::string& assetsDir) {
    // For "web/assets" this opens "web/asset-list.txt".
    std::ifstream in(std::filesystem::path(assetsDir).parent_path() / "asset-list.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && files_.insert(line).second) order_.push_back(line);
}

std::string WebAssets::fileFor(const std::string& path, std::initializer_list<const char*> extensions) const {
    for (const char* ext : extensions)
        if (files_.contains(path + ext)) return path + ext;
    return {};
}

std::vector<std::string> WebAssets::filesEndingWith(std::initializer_list<const char*> extensions) const {
    std::vector<std::string> out;
    for (const std::string& f : order_)
        for (const char* ext : extensions)
            if (f.ends_with(ext)) {
                out.push_back(f);
                // Stops a name that matches two extensions from being returned twice.
                break;
            }
    return out;
}

} // namespace engine
