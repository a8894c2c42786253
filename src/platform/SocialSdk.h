#pragma once
// The social network SDK. There is no network account on a computer, so it never initialises: logins
// report cancelled and app events are skipped. Tests and the driver can make it report itself
// initialised; it then records the app events it is given and lets logins succeed.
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

    /// The driver's "social on|off".
    void setInitializedForTests(bool on);
    const std::vector<AppEvent>& sentEvents() const { return sent_; }
    int activations() const { return activations_; }

private:
    bool initialized_ = false;
    bool loggedIn_ = false;
    int activations_ = 0;
    std::vector<AppEvent> sent_;
};

} // namespace engine
