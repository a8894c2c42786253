#pragma once
// Reading and checking the authored interior bonus database.
#include "upgrades/InteriorUpgradeDB.h"

#include <string>
#include <vector>

/// The four interior items every restaurant has; their names form the stored keys ("Plants_3").
inline constexpr const char* kInteriorItemNames[] = {"Aquarium", "TV", "Tables", "Plants"};

/// Reads and checks the interior database (restaurant r at index r - 1): eight restaurants, each with
/// the four items once, each item with the records of levels 0 to 3, every number non-negative and no
/// bonus lower than at the level below. On failure `out` is left unchanged and `error` holds one line
/// naming the file, and where it applies the restaurant, item, level and field.
bool loadInteriorDatabase(const std::string& path, std::vector<InteriorUpgrade>& out, std::string& error);

/// Checks that the tables bonus never cuts a cooking time below one second: the largest `extratime` of
/// the tables of every restaurant plus 1 s must stay below shortestCookingSeconds. On failure `error`
/// holds one line naming the file (path), restaurant, item, level and field.
bool checkInteriorCookingTimes(const std::vector<InteriorUpgrade>& db, float shortestCookingSeconds,
                               const std::string& path, std::string& error);
