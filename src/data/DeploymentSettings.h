#pragma once

#include <string>

/// Addresses and advert unit identifiers chosen per deployment, read from the content folder's settings file.
struct DeploymentSettings {
    std::string supportMail;      ///< address only, without "mailto:"
    std::string rateStorePage;    ///< store page opened to rate the game
    std::string socialPage;       ///< the game's page on the social network
    std::string shareStorePage;   ///< store page sent when sharing the game
    std::string adsTermsPage;     ///< the advertising network's terms of service
    std::string privacyPolicyPage;
    std::string appId;          ///< the interstitial network's application identifier
    std::string HighEcpmAdId;   ///< interstitial units, from the best-paying to the least
    std::string MediumEcpmAdId;
    std::string LowEcpmAdId;
    std::string BannerAdId;     ///< the bottom banner's unit

    /// Reads every setting (each a non-empty text, the pages http or https addresses with a host, the
    /// support mail name@host); other keys are left to other readers. On failure keeps the current
    /// settings and sets a one-line error naming the file and the key.
    static bool load(const std::string& path, std::string& error);

    /// The settings of the last successful load (empty texts before it).
    static const DeploymentSettings& current();
};
