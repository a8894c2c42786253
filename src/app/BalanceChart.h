#pragma once
// The balance report drawn: one self-contained HTML page (no script, nothing fetched) with, per
// restaurant, plain SVG charts along its levels, one line per upgrade profile.
#include "app/Balance.h"

#include <ostream>
#include <vector>

/// rows as the report orders them (restaurant, level, profile); seeds: plays per row.
void writeBalancePage(const std::vector<BalanceRow>& rows, int seeds, std::ostream& page);
