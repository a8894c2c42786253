#include "platform/JsonFile.h"

#include <fstream>

namespace engine {

namespace {

template <class Json>
bool read(const std::string& path, Json& doc, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    try {
        doc = Json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text already says "parse error at line L, column C: ..."; drop its id prefix.
        std::string what = e.what();
        const auto close = what.find("] ");
        error = path + ": " + (close == std::string::npos ? what : what.substr(close + 2));
        return false;
    }
    return true;
}

} // namespace

bool readJsonFile(const std::string& path, nlohmann::json& doc, std::string& error) {
    return read(path, doc, error);
}

bool readJsonFile(const std::string& path, nlohmann::ordered_json& doc, std::string& error) {
    return read(path, doc, error);
}

} // namespace engine
