#pragma once

#include <string>

/// Addresses chosen per deployment, read from the content folder's settings file.
struct DeploymentSettings {
    std::string supportMail;      ///< address only, without "mailto:"
    std::string rateStorePage;    ///< store page opened to rate the game
    std::string socialPage;       ///< the game's page on the social network
    std::string shareStorePage;   ///< store page sent when sharing the game
    std::string adsTermsPage;     ///< the advertising network's terms of service
    std::string privacyPolicyPage;

    /// Reads every address (each a non-empty text); other keys are left to other readers. On failure keeps
    /// the current settings and sets a one-line error naming the file and the key.
    static bool load(const std::string& path, std::string& error);

    /// The settings of the last successful load (empty texts before it).
    static const DeploymentSettings& current();
};
