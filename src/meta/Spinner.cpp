/*
 * Runs a wheel whose prize is settled before it turns. SpinWheel asks for an advert, a completed
 * one leads to Reset, and Reset plays the whole spin ahead through stopAngle and stores the sector
 * it ends on. fixedUpdate then makes the same step calls one at a time and asks the needle once
 * when the wheel rests. The forecast and the motion agree because both go through step from the
 * same speed, angle and reducer.
 */
#include "meta/Spinner.h"

#include "audio/SoundManager.h"
#include "meta/MetaReward.h"
#include "meta/Needle.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ProfileStore.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "services/AdsManager.h"

#include <cmath>

using engine::Prefs;

namespace {

struct Prize {
    int coins, gems, noBurn, profit, fastCook;
};
// Sector "1" to "7".
const Prize kPrizes[spinner::sectors] = {{0, 3, 0, 0, 0},   {200, 0, 0, 0, 0}, {0, 0, 1, 1, 1},
                                         {100, 3, 0, 0, 0}, {0, 0, 0, 0, 1},   {0, 5, 0, 0, 0},
                                         {100, 0, 0, 0, 0}};

int sectorNumber(const std::string& name) {
    // Zero means no sector: "", "8" and "12" all give it, so a caller must test for it before
    // using the number minus one as an index.
    if (name.size() != 1 || name[0] < '1' || name[0] > '0' + spinner::sectors) return 0;
    return name[0] - '0';
}

void addBooster(const char* key, int n) {
    if (n > 0) Prefs::AddInt(key, n);
}

} // namespace

int spinner::sectorAt(float angle) {
    // A clockwise turn brings earlier parts of the wheel under the needle, hence the minus: at 100
    // degrees, -100 becomes 260, and 260 / 51.43 cuts down to 5, so sector 6.
    float underNeedle = std::fmod(-angle, 360.f);
    if (underNeedle < 0) underNeedle += 360.f;
    int s = static_cast<int>(underNeedle / (360.f / sectors)) + 1;
    // A tiny negative remainder plus 360 can round to 360 itself, which would count as sector 8.
    return s > sectors ? sectors : s;
}

bool spinner::step(float& m, bool& r1, float red, float& a) {
    const bool turned = m > 0;
    if (turned) a += m;
    if (m < topSpeed && !r1) {
        m += 0.1f;
    } else {
        // Latched, or the speed would climb again as soon as it fell below topSpeed. Slowing from
        // 20 takes about 40 steps at a reducer of 0.5 and about 2000 at 0.01.
        r1 = true;
        if (m > 0) m -= red;
    }
    return turned;
}

// Needs red above zero, since otherwise the speed never falls to zero and the loop does not end.
float spinner::stopAngle(float a, float red) {
    float m = 1;
    bool r1 = false;
    while (step(m, r1, red, a)) {
    }
    return a;
}

void spinner::givePrize(const std::string& sector) {
    const int s = sectorNumber(sector);
    const Prize p = s ? kPrizes[s - 1] : Prize{};
    // The callback holds p by reference, so it has to run before givePrize returns.
    meta::payReward(p.coins, p.gems, 0, [&] {
        addBooster("noBurnBoost", p.noBurn);
        addBooster("profitBoost", p.profit);
        addBooster("fastCookBoost", p.fastCook);
        Prefs::DeleteKey(pendingKey);
    });
    engine::Log::write("Wheel prize: sector " + (s ? sector : std::string("none")));
}

void spinner::start() {
    reducer = engine::Random::Range(minReducer, maxReducer);
    // A spin paid for before a kill or a close: its prize was decided when it started.
    if (Prefs::HasKey(pendingKey)) {
        // Copied out first, because givePrize deletes the key and showPrize still needs the
        // sector.
        const std::string owed = std::to_string(Prefs::GetInt(pendingKey));
        givePrize(owed);
        showPrize(owed);
    }
}

void spinner::fixedUpdate() {
    // Tested before the step, so a stop is handled one physics step after the speed runs out;
    // isStoped then keeps the needle from being asked again.
    if (multiplier <= 0) {
        showButtons(true);
        if (!isStoped)
            if (engine::Node* n = needleObj.get())
                if (auto* pointer = n->getComponent<needle>()) pointer->checkNeedlePosition();
        isStoped = true;
        if (engine::AudioSource* s = sound.get()) s->Stop();
    }
    step(multiplier, round1, reducer, angle);
    node()->localRotation = -std::fmod(angle, 360.f);
}

void spinner::SpinWheel() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
    if (waiting_) return;
    AdsManager* ads = AdsManager::instance();
    const bool shown = ads && ads->showRewardedAdvert(this, [this](bool completed) {
        waiting_ = false;
        if (!completed) {
            say("WheelVideoNotWatched");
            return;
        }
        engine::Log::write("Video completed - Offer a reward to the player");
        say("");
        Reset();
    });
    if (!shown) {
        say("WheelNoVideo");
        return;
    }
    waiting_ = true;
    say("");
}

void spinner::Reset() {
    multiplier = 1;
    reducer = engine::Random::Range(minReducer, maxReducer);
    paid = true;
    round1 = false;
    isStoped = false;
    // Folded before the forecast, which must start from the very angle the wheel will turn from.
    angle = std::fmod(angle, 360.f);
    // The stop follows from the start, so the prize is known and kept now.
    Prefs::SetInt(pendingKey, sectorAt(stopAngle(angle, reducer)));
    Prefs::Save();
    invoke(0.1, [this] { showButtons(false); });
    if (engine::AudioSource* s = sound.get()) s->Play();
}

void spinner::showPrize(const std::string& sector) {
    engine::Node* popup = CongratsPopup.get();
    if (!popup) return;
    popup->setActive(true);
    // A sector that matches no child's name leaves every reward hidden.
    if (engine::Node* rewards = popup->find("Rewards"))
        for (auto& child : rewards->children())
            child->setActive(child->name == sector);
}

void spinner::showButtons(bool shown) {
    if (engine::Node* b = buyBtn.get()) b->setActive(shown);
    if (engine::Node* b = closeBtn.get()) b->setActive(shown);
}

void spinner::say(const std::string& term) {
    if (engine::Node* n = Message.get())
        if (auto* t = n->getComponent<engine::Text>())
            t->text = term.empty() ? "" : engine::Localisation::translate(term);
}
