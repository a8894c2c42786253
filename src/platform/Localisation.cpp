/*
 * Holds one process-wide set of term tables and answers lookups from it. A load builds a complete
 * new set and swaps it in at the end, and lookups then go through the active language. The map
 * sorts languages by name, so the file's order is kept in a separate list; its first entry is the
 * language active after a load and the one that has() and terms() consult.
 */
#include "platform/Localisation.h"

#include "platform/JsonFile.h"

#include <algorithm>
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
    // The file's language order is taken from the parse itself, so "first language" means what the
    // author wrote; an order-keeping document would cost a linear search per term.
    std::vector<std::string> order;
    // Each top-level key sets or clears this, so names at depth 2 are collected under "languages"
    // and ignored under other top-level keys.
    bool inLanguages = false;
    auto noteLanguages = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1)
            inLanguages = parsed == "languages";
        else if (event == nlohmann::json::parse_event_t::key && depth == 2 && inLanguages &&
                 std::find(order.begin(), order.end(), parsed) == order.end())
            order.push_back(parsed.get<std::string>());
        // Returning false would make the parser discard the key or value from doc.
        return true;
    };
    nlohmann::json doc;
    if (!readJsonFile(path, doc, error, noteLanguages)) return false;
    if (!doc.is_object() || !doc.contains("languages") || !doc["languages"].is_object()) {
        error = path + ": \"languages\" must be an object of languages";
        return false;
    }
    // Filled apart from the live tables, so that a failure halfway through the languages leaves
    // those untouched.
    Tables loaded;
    const nlohmann::json& languages = doc["languages"];
    for (const std::string& name : order) {
        // A "languages" written twice keeps only the last: names of the first are not in it.
        auto found = languages.find(name);
        if (found == languages.end()) continue;
        const nlohmann::json& table = *found;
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
            // The parsed object iterates in key order, as the map does, so the end is the right
            // hint and no insertion has to search.
            terms.emplace_hint(terms.end(), term, text.get<std::string>());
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
    // Reached before the first successful load, when active is empty and there are no tables; the
    // term then stands for itself.
    if (language == t.terms.end()) return term;
    auto text = language->second.find(term);
    return text == language->second.end() ? term : text->second;
}

std::string Localisation::format(const std::string& term, const std::vector<std::string>& args,
                                 const std::string& fallback) {
    // A missing term gives the fallback if there is one, otherwise the term itself. The presence
    // test looks at the first language, while the text comes from the active one.
    std::string s = fallback.empty() || has(term) ? translate(term) : fallback;
    auto fill = [&s](const std::string& mark, const std::string& value) {
        // The search resumes after the inserted value; starting over would never end for a value
        // that contains its own mark.
        for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + value.size()))
            s.replace(at, mark.size(), value);
    };
    // Both "{n}" and "{0}" take the first argument: "{n} of {1}" with "3" and "5" becomes "3 of
    // 5". Marks without an argument stay in the text.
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
    // Refusing unknown names keeps active pointing at a loaded table, which translate relies on.
    if (!t.terms.contains(name)) return false;
    t.active = name;
    return true;
}

std::string Localisation::language() { return tables().active; }

std::vector<std::string> Localisation::terms() {
    const Tables& t = tables();
    return t.order.empty() ? std::vector<std::string>{} : terms(t.order.front());
}

std::vector<std::string> Localisation::terms(const std::string& language) {
    std::vector<std::string> out;
    const Tables& t = tables();
    auto table = t.terms.find(language);
    if (table == t.terms.end()) return out;
    for (const auto& [term, text] : table->second) out.push_back(term);
    return out;
}

std::vector<std::string> Localisation::languages() { return tables().order; }

} // namespace engine
