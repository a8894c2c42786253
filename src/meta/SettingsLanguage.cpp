#include "meta/SettingsLanguage.h"

#include "audio/SoundManager.h"
#include "platform/Persistent.h"
#include "platform/ProfileStore.h"
#include "platform/World.h"

#include <cctype>
#include <map>
#include <vector>

namespace {

/// A rough width of a line in ems of its font: the renderer alone knows the real one, and a bold capital
/// is wider than a small letter.
float estimatedEms(const std::string& s) {
    float ems = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80) continue; // inside a multi-byte letter, counted once at its start
        ems += c == ' ' ? 0.35f : (std::isupper(c) || std::isdigit(c) || c >= 0xC0) ? 0.72f : 0.6f;
    }
    return ems;
}

void click() {
    if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

} // namespace

LeanLocPrefab& LeanLocPrefab::findOrCreate(engine::World& w) {
    return *engine::findOrCreatePersistent(instance, w, engine::persistentOnOwnNode<LeanLocPrefab>("LeanLocPrefab"));
}

void LeanLocPrefab::awake() {
    if (engine::keepFirstPersistent(instance, *this)) applyStored();
}

void LeanLocPrefab::onEnable() { instance = this; }

void LeanLocPrefab::applyStored() {
    const std::string stored = engine::Prefs::GetString("Language");
    if (!stored.empty() && stored != engine::Localisation::language() && engine::Localisation::setLanguage(stored))
        languageChanged.emit();
}

bool LeanLocPrefab::switchTo(const std::string& name) {
    const std::string before = engine::Localisation::language();
    if (!engine::Localisation::setLanguage(name)) return false;
    engine::Prefs::SetString("Language", name);
    engine::Prefs::Save();
    languageChanged.emit();
    retranslateShown(before);
    return true;
}

void LeanLocPrefab::retranslateShown(const std::string& before) {
    if (before == engine::Localisation::language()) return;
    // What a part of the game wrote once from a term (a lesson's bubble, a tip) is found by its text in the
    // language it was written in.
    std::map<std::string, std::string> termOf;
    for (const std::string& term : engine::Localisation::terms()) {
        std::string old = engine::Localisation::translateIn(before, term);
        if (!old.empty()) termOf.emplace(std::move(old), term);
    }
    std::vector<engine::Text*> texts;
    for (engine::Node* r : engine::World::current().roots()) r->getComponentsInChildren<engine::Text>(texts, true);
    for (engine::Text* t : texts) {
        if (t->node()->getComponent<LocalizedText>()) continue;
        auto found = termOf.find(t->text);
        if (found != termOf.end()) t->text = engine::Localisation::translate(found->second);
    }
}

LocalizedText* LocalizedText::attach(engine::Text* text, const std::string& term) {
    if (!text || !engine::Localisation::has(term)) return nullptr;
    auto* l = text->node()->getComponent<LocalizedText>();
    if (!l) l = text->node()->addComponent<LocalizedText>();
    l->setTerm(term);
    return l;
}

void LocalizedText::awake() {
    LeanLocPrefab::languageChanged.connect(this, [this] { refresh(); });
    refresh();
}

void LocalizedText::setTerm(const std::string& t) {
    term = t;
    refresh(true);
}

void LocalizedText::setArgument(const std::string& a) {
    argument = a;
    hasArgument = true;
    refresh(true);
}

void LocalizedText::refresh(bool force) {
    auto* t = node()->getComponent<engine::Text>();
    if (!t || term.empty()) return;
    // A label the game has written since is the game's now (a title filled in as the popup opens).
    if (!force && wrote_ && t->text != written_) return;
    std::string s = engine::Localisation::translate(term);
    if (hasArgument)
        if (size_t at = s.find("{n}"); at != std::string::npos) s.replace(at, 3, argument);
    t->text = s;
    written_ = s;
    wrote_ = true;
    fit(*t);
}

void LocalizedText::fit(engine::Text& t) {
    if (baseSize_ <= 0) baseSize_ = t.fontSize;
    t.fontSize = baseSize_;
    const float width = node()->size.x;
    if (t.wrap || width <= 0) return;
    // Only a translation longer than the first language's text is narrowed: the layouts were drawn for that.
    const auto langs = engine::Localisation::languages();
    const std::string first = langs.empty() ? t.text : engine::Localisation::translateIn(langs.front(), term);
    const float ems = estimatedEms(t.text);
    if (ems <= estimatedEms(first)) return;
    const float needed = ems * baseSize_;
    if (needed > width) t.fontSize = baseSize_ * width / needed;
}

void SelectLanguagePopup::CloseLangs() {
    click();
    node()->destroy();
}

void SelectLanguagePopup::choose(const std::string& name) {
    click();
    LeanLocPrefab::switchTo(name);
    node()->destroy();
}
