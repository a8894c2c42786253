#include "platform/Localisation.h"

#include "platform/JsonFile.h"

#include <map>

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
    // ordered_json keeps the file's language order, so "first language" means what the author wrote.
    nlohmann::ordered_json doc;
    if (!readJsonFile(path, doc, error)) return false;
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

std::string Localisation::format(const std::string& term, const std::vector<std::string>& args,
                                 const std::string& fallback) {
    std::string s = fallback.empty() || has(term) ? translate(term) : fallback;
    auto fill = [&s](const std::string& mark, const std::string& value) {
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + value.size()))
            s.replace(at, mark.size(), value);
    };
    if (!args.empty()) fill("{n}", args[0]);
    for (size_t i = 0; i < args.size(); ++i) fill("{" + std::to_string(i) + "}", args[i]);
    return s;
}

bool Localisation::has(const std::string& term) {
    const Tables& t = tables();
    if (t.order.empty()) return false;
    auto first = t.terms.find(t.order.front());
    return first != t.terms.end() && first->second.contains(term);
}

std::string Localisation::translateIn(const std::string& language, const std::string& term) {
    const Tables& t = tables();
    auto table = t.terms.find(language);
    if (table == t.terms.end()) return term;
    auto text = table->second.find(term);
    return text == table->second.end() ? term : text->second;
}

bool Localisation::setLanguage(const std::string& name) {
    Tables& t = tables();
    if (!t.terms.contains(name)) return false;
    t.active = name;
    return true;
}

std::string Localisation::language() { return tables().active; }

std::vector<std::string> Localisation::terms() {
    std::vector<std::string> out;
    const Tables& t = tables();
    if (t.order.empty()) return out;
    auto first = t.terms.find(t.order.front());
    if (first == t.terms.end()) return out;
    for (const auto& [term, text] : first->second) out.push_back(term);
    return out;
}

std::vector<std::string> Localisation::languages() { return tables().order; }

} // namespace engine
