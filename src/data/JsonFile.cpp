#include "data/JsonFile.h"

#include <fstream>

bool readJsonFile(const std::string& path, nlohmann::json& doc, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text already says "parse error at line L, column C: ..."; drop its id prefix.
        std::string what = e.what();
        const auto close = what.find("] ");
        error = path + ": " + (close == std::string::npos ? what : what.substr(close + 2));
        return false;
    }
    return true;
}
