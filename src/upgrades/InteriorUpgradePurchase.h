#pragma once
// Buying the next interior level of an item of the current restaurant: the price leaves the wallet and
// the level, the counter and the experience are raised in one profile commit, so a kill at any moment
// leaves either all of it or none.
#include "upgrades/InteriorUpgradeDB.h"

#include <string>

enum class InteriorPurchase { Bought, AlreadyTopLevel, NotEnoughCoins, NotEnoughGems, UnknownItem };

/// The stored interior level of item in restaurant r, read inside 0..3.
int storedInteriorLevel(const std::string& item, int restaurant);
/// "RESTAURANT_" + r + "_MAX_INTERIOR_UPGRADES": the interior levels bought in restaurant r.
std::string interiorCounterKey(int restaurant);

/// Buys the next level of item in the current restaurant at the price of db's record for that level.
/// Anything but Bought changes nothing in the profile.
InteriorPurchase buyInteriorLevel(const InteriorUpgradeDB& db, const std::string& item);

/// One line for the player explaining a result; empty for Bought.
std::string interiorPurchaseMessage(InteriorPurchase result);
