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
    loggedIn_ = initialized_;
    if (onDone) onDone(!loggedIn_);
}

void SocialSdk::setInitializedForTests(bool on) {
    initialized_ = on;
    if (!on) loggedIn_ = false;
}

} // namespace engine
