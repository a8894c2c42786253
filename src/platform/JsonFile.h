#pragma once
// Reading an authored JSON file, with the one-line refusal every content loader gives.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// Parses path into doc; false with "PATH: cannot be read" or "PATH: parse error at line L, column C: ...".
bool readJsonFile(const std::string& path, nlohmann::json& doc, std::string& error);
/// The same, keeping the order the file gives its fields in.
bool readJsonFile(const std::string& path, nlohmann::ordered_json& doc, std::string& error);

} // namespace engine
