#pragma once
// The social network SDK. There is no network account on a computer, so it never initialises: logins
// report cancelled and app events are skipped. Tests and the driver can make it report itself
// initialised; it then records the app events it is given and lets logins, shares and app requests
// succeed. Offline, a share reports an error and an app request an empty result.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppEvent {
    std::string name;
    std::optional<float> value;
    std::map<std::string, std::string> params;
};

class SocialSdk {
public:
    bool IsInitialized() const { return initialized_; }
    /// Completes at once; onHideGame is never called, as no SDK screen covers the game.
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame);
    /// Reports the app activation; counted when initialised.
    void ActivateApp();
    /// Skipped unless initialised; recorded into sentEvents() when initialised.
    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const std::map<std::string, std::string>& params);
    /// Calls back at once: cancelled unless initialised.
    void Login(std::function<void(bool cancelled)> onDone);
    bool IsLoggedIn() const { return loggedIn_; }
    /// Logs in asking for the named read permissions; onDone is called at once (check IsLoggedIn()).
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onDone);
    void LogOut();
    /// The logged-in user's id and granted permissions; empty when nobody is logged in.
    const std::string& userId() const { return userId_; }
    const std::vector<std::string>& permissions() const { return permissions_; }

    /// How a share ended: cancelled by the player, failed with an error, or posted (with the post's id).
    struct ShareResult {
        bool cancelled = false;
        std::string error;
        std::string postId;
    };
    /// Shares a link; onDone is called at once.
    void ShareLink(const std::string& address, const std::string& title, const std::string& description,
                   std::function<void(const ShareResult&)> onDone);
    /// Sends an app request to friends; onDone gets the raw result text, empty when it failed.
    void AppRequest(const std::string& message, std::function<void(const std::string& rawResult)> onDone);
    /// The addresses shared and the request messages sent, oldest first.
    const std::vector<std::string>& sharedLinks() const { return shared_; }
    const std::vector<std::string>& appRequests() const { return requests_; }
    /// The outcome of the next share or app request instead of the usual one (tests).
    void setNextShareResultForTests(ShareResult r) { nextShare_ = std::move(r); }
    void setNextAppRequestResultForTests(std::string raw) { nextRequest_ = std::move(raw); }

    /// The driver's "social on|off".
    void setInitializedForTests(bool on);
    const std::vector<AppEvent>& sentEvents() const { return sent_; }
    int activations() const { return activations_; }

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::string userId_;
    std::vector<std::string> permissions_;
    std::vector<std::string> shared_, requests_;
    std::optional<ShareResult> nextShare_;
    std::optional<std::string> nextRequest_;
    int activations_ = 0;
    std::vector<AppEvent> sent_;
};

} // namespace engine
