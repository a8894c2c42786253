#pragma once
// The on/off toggles for music and effects, remembered as "ON" / "OFF" in "MUSIC" and "SOUND".
#include "platform/Component.h"

class AudioSetting : public engine::Component {
public:
    engine::Handle<engine::Node> musicOnBtn;
    engine::Handle<engine::Node> musicOffBtn;
    engine::Handle<engine::Node> soundOnBtn;
    engine::Handle<engine::Node> soundOffBtn;
    bool musicOn = true;
    bool soundOn = true;

    /// Stores "ON" for each toggle not stored "OFF", then applies both.
    void start() override;
    void MusicOn();
    void MusicOff();
    void SoundOn();
    void SoundOff();
    void HandleMusicBtn();
    /// Turning effects off waits 0.2 s (real time, so also in a paused level) so the click is heard.
    void HandleSoundBtn();
    /// A popup closed before the delayed SoundOff still mutes the effects the player turned off.
    void onDestroy() override;

private:
    bool soundOffPending_ = false;
};
