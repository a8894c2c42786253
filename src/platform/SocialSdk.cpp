/*
 * Stands in for a social network in memory, with each callback run before the call returns. The
 * initialized_ flag decides whether logins, shares and requests succeed and whether events are
 * recorded. A preset outcome for the next share or request takes precedence over that flag and is
 * used once.
 */
#include "platform/SocialSdk.h"

namespace engine {

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool shown)>) {
    if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() {
    if (initialized_) ++activations_;
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> value,
                            const std::map<std::string, std::string>& params) {
    if (initialized_) sent_.push_back({name, value, params});
}

void SocialSdk::Login(std::function<void(bool cancelled)> onDone) {
    LogInWithReadPermissions({}, nullptr);
    if (onDone) onDone(!loggedIn_);
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onDone) {
    // Each login replaces the earlier permissions, so Login(), which passes none, leaves the list
    // empty.
    loggedIn_ = initialized_;
    userId_ = loggedIn_ ? "local-player" : "";
    permissions_ = loggedIn_ ? permissions : std::vector<std::string>{};
    if (onDone) onDone();
}

void SocialSdk::LogOut() {
    loggedIn_ = false;
    userId_.clear();
    permissions_.clear();
}

void SocialSdk::ShareLink(const std::string& address, const std::string&, const std::string&,
                          std::function<void(const ShareResult&)> onDone) {
    ShareResult r;
    if (nextShare_) {
        r = *nextShare_;
        // Cleared before onDone runs, so a share started from the callback gets the usual outcome.
        nextShare_.reset();
    } else if (!initialized_) {
        r.error = "the social network is not reachable";
    } else {
        // Numbered from the successful shares so far: after two, the next is "local-post-3".
        r.postId = "local-post-" + std::to_string(shared_.size() + 1);
    }
    if (!r.cancelled && r.error.empty()) shared_.push_back(address);
    if (onDone) onDone(r);
}

void SocialSdk::AppRequest(const std::string& message, std::function<void(const std::string& rawResult)> onDone) {
    std::string raw;
    if (nextRequest_) {
        raw = *nextRequest_;
        nextRequest_.reset();
    } else if (initialized_) {
        raw = R"({"request":"local-request-)" + std::to_string(requests_.size() + 1) + R"(","to":["local-friend"]})";
    }
    // An empty result means failure, preset or not, and is not recorded.
    if (!raw.empty()) requests_.push_back(message);
    if (onDone) onDone(raw);
}

void SocialSdk::setInitializedForTests(bool on) {
    initialized_ = on;
    // Logging out keeps the rule that nobody stays logged in while uninitialised; recorded events
    // and shares remain.
    if (!on) LogOut();
}

} // namespace engine
