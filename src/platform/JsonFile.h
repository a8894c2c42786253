#pragma once
// Reading an authored JSON file, with the one-line refusal every content loader gives.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// Parses path into doc; false with "PATH: cannot be read", "PATH: is not a regular file", "PATH: parse
/// error at line L, column C: ..." or "PATH: number too large at line L, column C: 1e400 (field /a/0/b)".
bool readJsonFile(const std::string& path, nlohmann::json& doc, std::string& error);
/// The same, telling onEvent of every parse event as it happens (the library's parser callback).
bool readJsonFile(const std::string& path, nlohmann::json& doc, std::string& error,
                  const nlohmann::json::parser_callback_t& onEvent);
/// The same, keeping the order the file gives its fields in.
bool readJsonFile(const std::string& path, nlohmann::ordered_json& doc, std::string& error);

} // namespace engine
