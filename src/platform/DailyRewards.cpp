/*
 * Works out which daily prize is open from three profile values: the streak, the time the last
 * claim is held to and the latest time seen. Queries and claims first go through settle, which
 * reads the clock once and turns those values into a State for them to pick from. Times are
 * compared as whole day numbers, not as elapsed hours. The prize list is shared by all instances,
 * and nothing is claimable while it is empty.
 */
#include "platform/DailyRewards.h"

#include "platform/JsonFile.h"
#include "platform/StdCompat.h" // std::from_chars and std::to_chars of a double

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const char* const streakKey = "DailyRewards_Streak";
const char* const markKey = "DailyRewards_ClaimMark";
const char* const latestKey = "DailyRewards_LatestSeen";

std::vector<DailyPrize>& list() {
    static std::vector<DailyPrize> prizes;
    return prizes;
}

// Seconds since the epoch need more digits than a float holds: they are kept as decimal text.
bool readSeconds(const ProfileStore& store, const char* key, double& t) {
    std::string text = store.getString(key);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), t);
    // The whole text must be a number: an empty text or one like "12x" is refused.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

void writeSeconds(ProfileStore& store, const char* key, double t) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, t);
    if (ec == std::errc()) store.setString(key, std::string(buf, end));
}

long long dayOf(double t) {
    // 172799 gives day 1 and 172800 day 2. Rounding down also puts -1 in day -1, where a plain
    // cast would give 0.
    return static_cast<long long>(std::floor(t / DailyRewards::daySeconds));
}

} // namespace

DailyRewards::DailyRewards(ProfileStore& store, const WallClock& clock) : store_(store), clock_(clock) {}

bool DailyRewards::loadPrizes(const std::string& path, std::string& error) {
    nlohmann::json doc;
    if (!readJsonFile(path, doc, error)) return false;
    if (!doc.is_array() || doc.empty()) {
        error = path + ": expected a non-empty array of prizes";
        return false;
    }
    std::vector<DailyPrize> prizes;
    for (size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& e = doc[i];
        const std::string where = path + ": prize " + std::to_string(i + 1);
        if (!e.is_object()) {
            error = where + ": expected an object";
            return false;
        }
        DailyPrize p;
        const struct {
            const char* name;
            int DailyPrize::*field;
        } amounts[] = {{"reward", &DailyPrize::reward},
                       {"gemReward", &DailyPrize::gemReward},
                       {"xpReward", &DailyPrize::xpReward},
                       {"noBurnReward", &DailyPrize::noBurnReward},
                       {"bioProfitReward", &DailyPrize::bioProfitReward},
                       {"fastCookReward", &DailyPrize::fastCookReward}};
        bool paysSomething = false;
        for (const auto& a : amounts) {
            if (!e.contains(a.name)) continue;
            if (!e[a.name].is_number_integer()) {
                error = where + ": field " + a.name + " must be an integer";
                return false;
            }
            p.*a.field = e[a.name].get<int>();
            // Zero and negative amounts are accepted but do not count, so an entry with only those
            // is refused below.
            paysSomething = paysSomething || p.*a.field > 0;
        }
        if (!paysSomething) {
            error = where + ": pays nothing";
            return false;
        }
        if (!e.contains("picture") || !e["picture"].is_string() || e["picture"].get<std::string>().empty()) {
            error = where + ": field picture must be a non-empty text";
            return false;
        }
        p.picture = e["picture"].get<std::string>();
        prizes.push_back(std::move(p));
    }
    // The shared list is replaced only after every entry has passed, so a bad last entry leaves
    // the old list whole.
    list() = std::move(prizes);
    return true;
}

const std::vector<DailyPrize>& DailyRewards::prizes() {
    return list();
}

void DailyRewards::setPrizes(std::vector<DailyPrize> prizes) {
    list() = std::move(prizes);
}

DailyRewards::State DailyRewards::settle() {
    State s;
    s.now = clock_.now();
    // Only the day of the latest time seen counts, so it is stored when a later day is seen: looking at
    // the calendar within a day writes nothing.
    double latest = 0;
    if (!readSeconds(store_, latestKey, latest) || dayOf(s.now) > dayOf(latest))
        writeSeconds(store_, latestKey, s.now);

    const int count = static_cast<int>(prizes().size());
    s.streak = std::max(0, store_.getInt(streakKey));
    s.everClaimed = readSeconds(store_, markKey, s.mark);
    // readSeconds may have set mark from text it then refused, or left it unset.
    if (!s.everClaimed) s.mark = 0;
    const long long today = dayOf(s.now);
    const long long markDay = dayOf(s.mark);
    s.claimable = count > 0 && (!s.everClaimed || today > markDay);
    // With 7 prizes, a streak of 3 and a claim held to day 100, day 101 offers prize 4 and day 102
    // prize 1. A streak of 7 also leads back to prize 1.
    const bool runGoesOn = s.everClaimed && today == markDay + 1 && s.streak < count;
    s.nextDay = runGoesOn ? s.streak + 1 : 1;
    return s;
}

int DailyRewards::availableReward() {
    State s = settle();
    return s.claimable ? s.nextDay : 0;
}

int DailyRewards::todayDay() {
    State s = settle();
    if (s.claimable) return s.nextDay;
    // The stored streak may be longer than a list loaded since; an empty list gives day 1.
    return std::clamp(s.streak, 1, std::max(1, static_cast<int>(prizes().size())));
}

int DailyRewards::claimedDays() {
    State s = settle();
    // An open prize 4 means 3 days taken; an open prize 1 means none, whatever old streak is still
    // stored.
    return s.claimable ? s.nextDay - 1 : s.streak;
}

int DailyRewards::claim(const std::function<void(int day)>& paid) {
    State s = settle();
    if (!s.claimable) return 0;
    double latest = s.now;
    readSeconds(store_, latestKey, latest);
    // Recorded before paid runs, so a second claim from inside the callback on the same day finds
    // nothing open.
    store_.setInt(streakKey, s.nextDay);
    writeSeconds(store_, markKey, std::max(latest, s.now));
    if (paid) paid(s.nextDay);
    store_.commit();
    return s.nextDay;
}

} // namespace engine
