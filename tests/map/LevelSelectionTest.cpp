// A restaurant tapped on the map opens its pre-play popup, but not while one is open nor while a
// level's tutorial runs: the popup and the tutorial say so themselves, over their lifetime.
#include "MapFixture.h"

#include "level/kitchen/TutorialController.h"
#include "map/PrePlayPopup.h"
#include "profile/LevelsSet.h"

using engine::Prefs;

namespace {

using LevelSelection = MapFixture;

// Each case loads a fresh map, sets up its obstacle, taps Restaurant2 once more and counts the
// live popups a frame later. The selected restaurant is checked in every case, because a tap that
// opens nothing must still select.
TEST_F(LevelSelection, ATapOpensThePrePlayPopupUnlessOneIsOpenOrATutorialRuns) {
    enum class Before {
        Nothing,
        PopupOpen,
        PopupClosed,
        TutorialRunning,
        TutorialIdle,
        TutorialGoneWhileRunning
    };
    struct Case {
        const char* what;
        Before before;
        // Counts all live popups after the last tap, including one opened during setup. PopupOpen
        // therefore expects 1, where a second copy would give 2.
        int popupsAfter;
    };
    const Case cases[] = {
        {"nothing open", Before::Nothing, 1},
        {"a popup open", Before::PopupOpen, 1},
        {"a popup closed again", Before::PopupClosed, 1},
        {"a tutorial running", Before::TutorialRunning, 0},
        {"a tutorial present but not running", Before::TutorialIdle, 1},
        {"a tutorial left running when its scene went", Before::TutorialGoneWhileRunning, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is emptied per case so that nothing saved by the previous one carries over
        // into this load.
        Prefs::DeleteAll();
        Prefs::SetInt("UnlockedRestaurant", 2);
        Prefs::SetInt("AlreadyStarted", 1);
        loadMap();
        engine::Node* restaurant = canvas->find("World1/Restaurants/Restaurant2");
        ASSERT_NE(restaurant, nullptr);
        if (c.before == Before::PopupOpen || c.before == Before::PopupClosed) {
            ASSERT_TRUE(world.tapNode(restaurant));
            frames(1);
            ASSERT_EQ(shownCount("PrePlay"), 1);
            if (c.before == Before::PopupClosed) {
                canvas->find("PrePlay")->getComponent<PrePlayPopup>()->ClosePreplay();
                // Sixty frames are one second for the closing to finish. Without the zero check
                // below, the final count of 1 could be the old popup still leaving.
                frames(60);
                ASSERT_EQ(shownCount("PrePlay"), 0);
            }
        }
        if (c.before == Before::TutorialRunning || c.before == Before::TutorialIdle ||
            c.before == Before::TutorialGoneWhileRunning) {
            engine::Node* n = world.createNode("TutorialController");
            n->addComponent<TutorialController>()->isTutorial = c.before != Before::TutorialIdle;
            // The flag is still true when the node goes, and no frame runs before the tap, so a
            // destroyed controller must stop blocking at once.
            if (c.before == Before::TutorialGoneWhileRunning) n->destroy();
        }
        world.tapNode(restaurant);
        frames(1);
        EXPECT_EQ(shownCount("PrePlay"), c.popupsAfter);
        EXPECT_EQ(LevelsSet::getCurrentRestaurant(), 2) << "the tap selects the restaurant either way";
    }
}

} // namespace
