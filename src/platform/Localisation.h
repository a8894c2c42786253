#pragma once

#include <string>
#include <vector>

namespace engine {

/// Term tables per language, read from a JSON file of the form
/// {"languages": {"English": {"term": "text", ...}, ...}}. The first language of the file is active
/// after a load.
class Localisation {
public:
    /// Replaces every table with the file's. On failure keeps the old tables and sets a one-line error.
    static bool load(const std::string& path, std::string& error);

    /// The text of the term in the active language; the term itself when it has none.
    static std::string translate(const std::string& term);

    /// The term's text with "{0}", "{1}", ... replaced by the arguments ("{n}" stands for the first).
    /// fallback stands for the text when no language has the term (content not loaded).
    static std::string format(const std::string& term, const std::vector<std::string>& args,
                              const std::string& fallback = "");

    /// Whether the first language of the file has the term (every language has the same terms).
    static bool has(const std::string& term);

    /// The text of the term in the named language (the term itself when it has none).
    static std::string translateIn(const std::string& language, const std::string& term);

    /// Makes a loaded language active; an unknown name is ignored and returns false.
    static bool setLanguage(const std::string& name);

    static std::string language();

    /// Every term of the first language, in no particular order.
    static std::vector<std::string> terms();
    /// Every term of the named language in name order; none for a language not loaded.
    static std::vector<std::string> terms(const std::string& language);

    /// The loaded languages in file order.
    static std::vector<std::string> languages();
};

} // namespace engine
