#pragma once
// The cooking clock of a station, on the child named "Clock" of the food it cooks (or of a cup, or of
// a multi-portion station). Shown, it runs a cook phase of _timeNum seconds of play; then, by its
// option, the food is ready and runs on into a burn phase of the same length, the cup stops, or the
// station puts out its portions. It stands still whenever the game is not being played.
//
// Children it expects (when the picture fields are not set otherwise): "ImgClockEmpty" (dial
// background), "ImgClockFull" (the radial fill), "ImgClock" (the frame), in that drawing order.
// imgFood defaults to the picture of the Clock's parent, which carries the TappableCookedItem.
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "upgrades/InteriorUpgradeDB.h"

#include <string>

class CookingTimer : public engine::Component {
public:
    enum FoodOption { CookedFood = 0, Drinks = 1, FoodWithChildren = 2, ShowAllChildren = 3 };

    FoodOption _foodOption = CookedFood;
    float _timeNum = 0; ///< seconds of one phase; the tables bonus and fast cooking shorten it once
    float _timeCook = 0;
    bool isDone = false;
    bool isBurned = false;
    /// Cook phase 3.5 times as fast, burn phase 0.65 times as fast.
    bool fasterTimingBeforeDone = false;
    engine::Handle<engine::Image> imgClock, imgClockEmpty, imgClockFull;
    engine::Handle<engine::Image> imgFood;
    std::string imgBurned; ///< picture of burned food; empty: the food is tinted dark grey
    engine::Handle<engine::AudioSource> audio;
    std::string sound_cooking = "Sound/cooking_loop";
    std::string sound_done = "Sound/food_done";
    std::string imgToReplaceWhenCooked;
    engine::Handle<engine::Image> foodToReplaceWhenCooked;
    bool withCustomFadeEffect = false;
    std::string PanInitialImg, PanNewImg;
    engine::Handle<engine::Node> _cookEffect;
    bool hideCookEffect = true;
    engine::Handle<engine::Node> burnSmoke;
    engine::Handle<engine::Node> FireBall;
    bool fastCookEnabled = false;
    int TablesLvl = 0;
    InteriorUpgradeInfo tablesTimeInfo;

    /// Back to a fresh, uncooked clock; destroys the ready marker.
    void ResetTimer();
    /// Reads the restaurant's stored tables level and its bonus record.
    void getCurrentInteriorLevels();
    /// The clock's fill, 0 (just started) to 1 (phase over).
    float fill() const { return fill_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    void setClockPictures(const char* frame, const char* empty, const char* full);
    void setFill(float f);
    void playSound(const std::string& clip, bool loop);
    void endCookPhase();
    void endBurnPhase();
    bool parentIsPlate() const;
    engine::Image* panImage() const;
    float fill_ = 0;
};
