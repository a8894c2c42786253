#pragma once
// Reading an authored JSON file, with the one-line refusal every content loader gives.
#include <nlohmann/json.hpp>

#include <string>

/// Parses path into doc; false with "PATH: cannot be read" or "PATH: parse error at line L, column C: ...".
bool readJsonFile(const std::string& path, nlohmann::json& doc, std::string& error);
