/*
 * Holds the loading tips in one function-local array that is filled on first use, so no text is
 * translated before one of the two public functions is called.
 */
#include "data/GameConstant.h"

#include "platform/Localisation.h"

namespace {

std::array<std::string, 4> translateLoadingTips() {
    return {engine::Localisation::translate("UpgradeKitchenAppliances"),
            engine::Localisation::translate("UpgradeRestaurantInterior"),
            engine::Localisation::translate("WatchVideoMapArea"),
            engine::Localisation::translate("ReadyForCookingAdventure")};
}

std::array<std::string, 4>& loadingTips() {
    static std::array<std::string, 4> tips = translateLoadingTips();
    return tips;
}

} // namespace

const std::array<std::string, 4>& GameConstant::LoadingDescriptions() { return loadingTips(); }

// Overwrites the array in place, so references handed out earlier by LoadingDescriptions show the
// new texts.
void GameConstant::rebuildLoadingDescriptionsForTests() { loadingTips() = translateLoadingTips(); }
