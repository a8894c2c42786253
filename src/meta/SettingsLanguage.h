#pragma once
// The game's languages: the one the player chose is kept in the profile under "Language", and every text
// that shows a term of the localisation redraws at once when it changes.
#include "platform/Component.h"
#include "platform/Localisation.h"
#include "platform/Signal.h"
#include "platform/Text.h"

#include <string>

/// The persistent holder of the localisation: it applies the stored language as the game starts and
/// switches languages for the language popup.
class LeanLocPrefab : public engine::Component {
public:
    static inline engine::Handle<LeanLocPrefab> instance;
    /// Heard by every shown term after the language changed.
    static inline engine::Signal<> languageChanged;

    /// The live holder, else the first in w, else a new persistent one on its own node.
    static LeanLocPrefab& findOrCreate(engine::World& w);

    /// The first holder survives scene loads and applies the stored language; a later copy destroys itself.
    void awake() override;
    void onEnable() override;

    /// Makes the stored language active when the content has it (a language no longer shipped is ignored).
    static void applyStored();
    /// Makes name active, stores and commits it and redraws every term on screen; false (and nothing
    /// changes) for a language the content does not have.
    static bool switchTo(const std::string& name);

private:
    /// Texts without a LocalizedText that show a term as written in the language before are rewritten.
    static void retranslateShown(const std::string& before);
};

/// Keeps its node's Text showing a term in the active language. "{n}" in the term's text is replaced by
/// the argument, when one is set. A label the game writes into itself afterwards is left to the game. A
/// translation longer than the first language's text and too wide for its label is drawn smaller.
class LocalizedText : public engine::Component {
public:
    std::string term;
    std::string argument;
    bool hasArgument = false;

    /// Adds one to text's node when term is a term of the localisation; null (the text left as it is)
    /// otherwise, so numbers and names that are no terms keep what the game writes into them.
    static LocalizedText* attach(engine::Text* text, const std::string& term);

    void awake() override;
    /// Shows another term (and redraws at once).
    void setTerm(const std::string& t);
    void setArgument(const std::string& a);
    /// Shows the term in the active language, unless the game wrote another text into the label since
    /// (force: in any case).
    void refresh(bool force = false);

private:
    /// A translation wider than its label is drawn smaller, down from the label's own size.
    void fit(engine::Text& t);
    float baseSize_ = 0;
    std::string written_;
    bool wrote_ = false;
};

/// The language popup: one button per language the content ships.
class SelectLanguagePopup : public engine::Component {
public:
    void CloseLangs();
    /// The language buttons' handler: switches to name, then closes the popup.
    void choose(const std::string& name);
};
