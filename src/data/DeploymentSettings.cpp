#include "data/DeploymentSettings.h"

#include "platform/JsonFile.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

DeploymentSettings& held() {
    static DeploymentSettings settings;
    return settings;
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
    held() = std::move(read);
    return true;
}

const DeploymentSettings& DeploymentSettings::current() { return held(); }
