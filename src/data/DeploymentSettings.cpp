/*
 * Reads the per-deployment texts from a JSON file into one process-wide settings object. load
 * fills a local copy, checks that the listed keys are non-empty texts, then that the pages and the
 * mail address have a usable form, and replaces the held object only after every check has passed.
 * current returns that same object, so a reference taken earlier shows the new values after
 * another load.
 */
#include "data/DeploymentSettings.h"

#include "platform/JsonFile.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace {

DeploymentSettings& held() {
    static DeploymentSettings settings;
    return settings;
}

bool plain(char c) {
    // Without the cast, bytes above 127 would be negative where char is signed, and UTF-8 letters
    // would count as control characters.
    return static_cast<unsigned char>(c) > ' ' && c != 0x7f;
}

/// Why text is not a web page of http or https with a host, or "" when it is one. Anything else (a file,
/// a program's own scheme) must not reach the platform's opener.
std::string notAWebPage(const std::string& text) {
    std::size_t host = 0;
    // host becomes the index just past the scheme, 8 or 7, and 0 means neither matched. The
    // comparison is case-sensitive.
    for (const char* scheme : {"https://", "http://"})
        if (text.rfind(scheme, 0) == 0) host = std::char_traits<char>::length(scheme);
    if (host == 0) return "is not an http or https address";
    if (!std::all_of(text.begin(), text.end(), plain)) return "holds a space or a control character";
    // A slash, '?' or '#' straight after the scheme leaves the host empty.
    if (host == text.size() || text.find_first_of("/?#", host) == host) return "names no host";
    return "";
}

/// Why text is not a mail address the mail program can be opened on, or "" when it is one.
std::string notAMailAddress(const std::string& text) {
    const std::size_t at = text.find('@');
    if (!std::all_of(text.begin(), text.end(), plain)) return "holds a space or a control character";
    // The npos test has to come first, because at + 1 would wrap round to 0 when there is no '@'.
    if (at == std::string::npos || at == 0 || at + 1 == text.size() || text.find('@', at + 1) != std::string::npos)
        return "is not a mail address (name@host, without mailto:)";
    // The colon catches a leading "mailto:", and a '?' would start extra header fields in a mail
    // link.
    if (text.find_first_of(":/?#") != std::string::npos) return "is not a mail address (name@host, without mailto:)";
    return "";
}

} // namespace

bool DeploymentSettings::load(const std::string& path, std::string& error) {
    nlohmann::json doc;
    if (!engine::readJsonFile(path, doc, error)) return false;
    if (!doc.is_object()) {
        error = path + ": must be an object of settings";
        return false;
    }
    DeploymentSettings read;
    // The pointers lead into read, so the loop below fills it in place; a new setting needs a row
    // here to be read.
    const std::array<std::pair<const char*, std::string*>, 11> keys{{
        {"supportMail", &read.supportMail},
        {"rateStorePage", &read.rateStorePage},
        {"socialPage", &read.socialPage},
        {"shareStorePage", &read.shareStorePage},
        {"adsTermsPage", &read.adsTermsPage},
        {"privacyPolicyPage", &read.privacyPolicyPage},
        {"appId", &read.appId},
        {"HighEcpmAdId", &read.HighEcpmAdId},
        {"MediumEcpmAdId", &read.MediumEcpmAdId},
        {"LowEcpmAdId", &read.LowEcpmAdId},
        {"BannerAdId", &read.BannerAdId},
    }};
    for (const auto& [key, field] : keys) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_string() || it->get<std::string>().empty()) {
            error = path + ": " + key + " must be a non-empty text";
            return false;
        }
        *field = it->get<std::string>();
    }
    const std::pair<const char*, const std::string*> pages[] = {
        {"rateStorePage", &read.rateStorePage}, {"socialPage", &read.socialPage},
        {"shareStorePage", &read.shareStorePage}, {"adsTermsPage", &read.adsTermsPage},
        {"privacyPolicyPage", &read.privacyPolicyPage}};
    // The application and advert identifiers get no check of form, only the non-empty one above.
    for (const auto& [key, page] : pages)
        if (const std::string why = notAWebPage(*page); !why.empty()) {
            error = path + ": " + key + " \"" + *page + "\" " + why;
            return false;
        }
    if (const std::string why = notAMailAddress(read.supportMail); !why.empty()) {
        error = path + ": supportMail \"" + read.supportMail + "\" " + why;
        return false;
    }
    held() = std::move(read);
    return true;
}

const DeploymentSettings& DeploymentSettings::current() { return held(); }
