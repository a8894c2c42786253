#include "platform/web/WebAssets.h"

#include <filesystem>
#include <fstream>

namespace engine {

WebAssets::WebAssets(const std::string& assetsDir) {
    std::ifstream in(std::filesystem::path(assetsDir).parent_path() / "asset-list.txt");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) files_.insert(line);
}

std::string WebAssets::fileFor(const std::string& path, std::initializer_list<const char*> extensions) const {
    for (const char* ext : extensions)
        if (files_.contains(path + ext)) return path + ext;
    return {};
}

} // namespace engine
