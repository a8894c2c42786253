#include "platform/Localisation.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

struct Tables {
    std::vector<std::string> order;
    std::map<std::string, std::map<std::string, std::string>> terms;
    std::string active;
};

Tables& tables() {
    static Tables t;
    return t;
}

} // namespace

bool Localisation::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // ordered_json keeps the file's language order, so "first language" means what the author wrote.
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text already says "parse error at line L, column C: ..."; drop its id prefix.
        std::string what = e.what();
        const auto close = what.find("] ");
        error = path + ": " + (close == std::string::npos ? what : what.substr(close + 2));
        return false;
    }
    if (!doc.is_object() || !doc.contains("languages") || !doc["languages"].is_object()) {
        error = path + ": \"languages\" must be an object of languages";
        return false;
    }
    Tables loaded;
    for (const auto& [name, table] : doc["languages"].items()) {
        if (!table.is_object()) {
            error = path + ": language " + name + " must be an object of terms";
            return false;
        }
        auto& terms = loaded.terms[name];
        for (const auto& [term, text] : table.items()) {
            if (!text.is_string()) {
                error = path + ": language " + name + ": term " + term + " must be a text";
                return false;
            }
            terms[term] = text.get<std::string>();
        }
        loaded.order.push_back(name);
    }
    if (loaded.order.empty()) {
        error = path + ": no language";
        return false;
    }
    loaded.active = loaded.order.front();
    tables() = std::move(loaded);
    return true;
}

std::string Localisation::translate(const std::string& term) {
    const Tables& t = tables();
    auto language = t.terms.find(t.active);
    if (language == t.terms.end()) return term;
    auto text = language->second.find(term);
    return text == language->second.end() ? term : text->second;
}

bool Localisation::setLanguage(const std::string& name) {
    Tables& t = tables();
    if (!t.terms.contains(name)) return false;
    t.active = name;
    return true;
}

std::string Localisation::language() { return tables().active; }

std::vector<std::string> Localisation::languages() { return tables().order; }

} // namespace engine
