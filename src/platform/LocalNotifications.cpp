/*
 * Keeps the pending reminders as one JSON text under a single profile key. Nothing is cached here:
 * reading parses that text and drops what is due, and adding a reminder rewrites the whole list.
 */
#include "platform/LocalNotifications.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

const char* const scheduleKey = "Notifications_Scheduled";

} // namespace

LocalNotifications::LocalNotifications(ProfileStore& store, const WallClock& clock)
    : store_(store), clock_(clock) {}

std::vector<Notification> LocalNotifications::load() const {
    std::vector<Notification> out;
    // A schedule that cannot be parsed is only a list of reminders: it reads as empty.
    nlohmann::json list = nlohmann::json::parse(store_.getString(scheduleKey), nullptr, false);
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        // An entry without a numeric time is skipped on its own, so it does not cost the others.
        if (!item.is_object() || !item.contains("fireAt") || !item["fireAt"].is_number()) continue;
        out.push_back({item.value("title", ""), item.value("text", ""), item["fireAt"].get<double>()});
    }
    return out;
}

void LocalNotifications::cancelAll() {
    store_.deleteKey(scheduleKey);
}

void LocalNotifications::schedule(double delaySeconds, const std::string& title, const std::string& text) {
    nlohmann::json list = nlohmann::json::array();
    // Going through scheduled() instead of load() is what prunes the stored list: at clock 100 an
    // entry with fireAt 100 is already due and is not written back.
    for (const Notification& n : scheduled())
        list.push_back({{"title", n.title}, {"text", n.text}, {"fireAt", n.fireAt}});
    list.push_back({{"title", title}, {"text", text}, {"fireAt", clock_.now() + delaySeconds}});
    store_.setString(scheduleKey, list.dump());
}

std::vector<Notification> LocalNotifications::scheduled() const {
    std::vector<Notification> all = load();
    double now = clock_.now();
    std::erase_if(all, [now](const Notification& n) { return n.fireAt <= now; });
    return all;
}

} // namespace engine
