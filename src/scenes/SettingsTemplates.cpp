// The settings popup "Game/Settings", the language popup "Game/SelectLanguage", the sound and music
// controls shared with the level's pause popup, and the map's settings button.
#include "audio/AudioSetting.h"
#include "audio/SettingSoundMusic.h"
#include "audio/SoundManager.h"
#include "meta/Settings.h"
#include "meta/SettingsLanguage.h"
#include "platform/Localisation.h"
#include "platform/Slider.h"
#include "scenes/EndScreenKit.h"
#include "scenes/Scenes.h"

namespace {

using engine::Node;
using engine::Vec2;

// A slider moves by steps on the buttons beside it: a tap on its bar sets it anywhere.
constexpr float kVolumeStep = 0.25f;

// Builds one caption, slider and pair of step buttons, and returns the slider so that the caller
// can hand it to the volume component. The row is 110 high, so two rows at y 55 and -55 exactly
// fill the 220 high block.
engine::Slider* volumeRow(Node* block, const std::string& stem, const std::string& caption, float y) {
    Node* row = kit::node(block, stem, {0, y}, {440, 110});
    engine::Text* c = kit::text(row, "Caption", caption, {-95, 30}, {230, 40}, 26, kit::kBrown, {0, 0, 0, 0});
    c->alignment = engine::TextAlign::Left;
    Node* slider = kit::node(row, "Slider", {-40, -20}, {240, 30});
    kit::image(slider, "Back", "UI/SliderBack", {0, 0}, {240, 30});
    kit::image(slider, "Fill", "UI/SliderFill", {0, 0}, {240, 30});
    kit::image(slider, "Handle", "UI/SliderKnob", {0, 0}, {40, 40});
    auto* s = slider->addComponent<engine::Slider>();
    // The click handlers keep a handle instead of the raw pointer, and do nothing to the slider if
    // it no longer exists.
    engine::Handle<engine::Slider> h(s);
    // Calling step(d) changes nothing yet: it returns the click handler, with its own copies of
    // the handle and the signed amount.
    auto step = [h](float d) {
        return [h, d] {
            if (SoundManager* m = SoundManager::instance()) m->SoundButtonClick();
            // The step counts from the current value, not from fixed quarters: after a tap on the
            // bar has set 0.6, More asks for 0.85.
            if (engine::Slider* sl = h.get()) sl->setValue(sl->value() + d);
        };
    };
    kit::button(row, "Less", "Settings/Less", {-195, -20}, {56, 56}, "", step(-kVolumeStep));
    kit::button(row, "More", "Settings/More", {115, -20}, {56, 56}, "", step(kVolumeStep));
    return s;
}

/// A toggle: the "on" and "off" buttons at the same place, one shown at a time by AudioSetting.
void toggle(Node* row, const std::string& stem, const std::string& on, const std::string& off, AudioSetting* setting,
            void (AudioSetting::*handler)(), engine::Handle<Node>& onBtn, engine::Handle<Node>& offBtn) {
    // Both buttons call the same handler without an argument, so the handler has to work from the
    // current state. The nodes are written through the references into the handles AudioSetting
    // keeps.
    onBtn = kit::bind(kit::button(row, stem + "OnBtn", on, {215, 0}, {84, 84}, "", nullptr), setting, handler)->node();
    offBtn = kit::bind(kit::button(row, stem + "OffBtn", off, {215, 0}, {84, 84}, "", nullptr), setting, handler)->node();
}

void settings(Node& root) {
    Node* p = kit::popupShell(root, "SETTINGS", {660, 620});
    auto* s = root.addComponent<Settings>();
    // The block is 220 high, so it covers y 225 down to 5. The language button below it starts at
    // -12, which leaves little room to move either.
    scenes::addSoundControls(p, {0, 115});

    Node* lang = kit::bind(kit::button(p, "Language", "UI/ButtonOrange", {0, -50}, {380, 76}, "", nullptr), s,
                           &Settings::openLanguages)
                     ->node();
    kit::image(lang, "Globe", "Settings/Globe", {-150, 2}, {56, 56});
    // The button's own label is left empty because this one sits off centre: it starts at x -110,
    // while the globe ends at -122.
    kit::text(lang, "Text", "LanguageCurrent", {30, 4}, {280, 56}, 28);

    const struct {
        const char* name;
        const char* label;
        void (Settings::*op)();
        float x;
    } links[] = {{"SendEmail", "SettingsSupport", &Settings::SendEmail, -205},
                 {"openPrivacyUnityAds", "SettingsAdTerms", &Settings::openPrivacyUnityAds, 0},
                 {"openMyPrivacy", "SettingsPrivacy", &Settings::openMyPrivacy, 205}};
    // Buttons 196 wide at a spacing of 205 leave a gap of 9, so a wider button needs new x values
    // in the table.
    for (const auto& l : links) kit::bind(kit::button(p, l.name, "UI/ButtonBlue", {l.x, -145}, {196, 70}, l.label, nullptr), s, l.op);

    // The cross-promotion popup sits hidden in the settings and takes the place of their panel.
    Node* promo = kit::node(&root, "CrossPromo", {0, 0}, {1280, 720});
    kit::dim(promo);
    Node* card = kit::panel(promo, "Panel", "CrossPromoTitle", {560, 400});
    auto* service = promo->addComponent<CrossPromoPopup>();
    // The promo hangs from the root beside the panel, not inside it, so the panel can be hidden
    // while the promo shows.
    service->Covered = p;
    kit::image(card, "Icon", "Settings/MoreGames", {0, 60}, {110, 110});
    kit::text(card, "Game", "CrossPromoGame1", {0, -30}, {480, 50}, 34, kit::kBrown, {0, 0, 0, 0});
    engine::Text* line = kit::text(card, "Line", "CrossPromoGame1Line", {0, -90}, {480, 60}, 22, kit::kBrown, {0, 0, 0, 0});
    line->wrap = true;
    kit::bind(kit::button(card, "Close", "UI/Close", {245, 160}, {64, 64}, "", nullptr), service, &CrossPromoPopup::Close);
    promo->setActive(false);

    // Created without a listener, because the component that handles the tap lives on this same
    // node and can only be added once the node exists.
    Node* more = kit::button(p, "CrossPromoBtn", "UI/ButtonGreen", {0, -235}, {300, 70}, "SettingsMoreGames", nullptr)->node();
    auto* btn = more->addComponent<CrossPromoBtn>();
    // The promo must be built before this point. It is passed as a node, so being inactive does
    // not stop the button from reaching it.
    btn->CrossPopupToShow = promo;
    kit::bind(more->getComponent<engine::Button>(), btn, &CrossPromoBtn::showPopup);

    kit::bind(kit::button(p, "closePopup", "UI/Close", {300, 280}, {72, 72}, "", nullptr), s, &Settings::closePopup);
}

void selectLanguage(Node& root) {
    const std::vector<std::string> languages = engine::Localisation::languages();
    // The panel grows by 90 for each language. Three languages give a height of 470 and buttons at
    // y 115, 25 and -65; with none, only the 200 high frame and its close button remain.
    const float height = 200 + 90.f * static_cast<float>(languages.size());
    Node* p = kit::popupShell(root, "LanguageTitle", {520, height});
    auto* popup = root.addComponent<SelectLanguagePopup>();
    float y = height / 2 - 120;
    for (const std::string& name : languages) {
        // The language name serves both as the node's name and as the end of the label's term, so
        // each listed language needs a matching "Language_" term to show a translated label.
        engine::Button* b = kit::button(p, name, "UI/ButtonBlue", {0, y}, {340, 74}, "Language_" + name, nullptr);
        engine::Handle<SelectLanguagePopup> h(popup);
        // The name is captured by value, since the handler runs long after the loop and its list
        // are gone.
        b->addListener(popup, [h, name] {
            if (SelectLanguagePopup* s = h.get()) s->choose(name);
        });
        y -= 90;
    }
    // The position follows the computed height, which keeps the button at the top right corner
    // however many languages there are.
    kit::bind(kit::button(p, "CloseLangs", "UI/Close", {240, height / 2 - 20}, {64, 64}, "", nullptr), popup,
              &SelectLanguagePopup::CloseLangs);
}

} // namespace

namespace scenes {

// Both components go on the block before the rows are built, because the toggles bind their
// buttons to AudioSetting and fill its handles.
void addSoundControls(Node* parent, Vec2 at) {
    Node* block = kit::node(parent, "SoundControls", at, {440, 220});
    auto* volumes = block->addComponent<SettingSoundMusic>();
    auto* toggles = block->addComponent<AudioSetting>();
    volumes->sliderSound = volumeRow(block, "SoundRow", "SettingsSound", 55);
    volumes->sliderMusic = volumeRow(block, "MusicRow", "SettingsMusic", -55);
    // volumeRow returns the slider, not the row, so the row is looked up by name. The string must
    // match the one given to volumeRow above.
    toggle(block->find("SoundRow"), "Sound", "Settings/SoundOn", "Settings/SoundOff", toggles,
           &AudioSetting::HandleSoundBtn, toggles->soundOnBtn, toggles->soundOffBtn);
    toggle(block->find("MusicRow"), "Music", "Settings/MusicOn", "Settings/MusicOff", toggles,
           &AudioSetting::HandleMusicBtn, toggles->musicOnBtn, toggles->musicOffBtn);
}

// What is registered is the builder functions, each of which fills the root node it is given.
void registerSettingsTemplates(engine::World& w) {
    w.registerTemplate("Game/Settings", settings);
    w.registerTemplate("Game/SelectLanguage", selectLanguage);
}

} // namespace scenes
