#pragma once
// The profile in a browser: the same ProfileStore over an SQLite file in /profile, a folder the page
// keeps across reloads and closed tabs (emscripten's IndexedDB file system).
//
// WebProfileStorage.js (linked as a pre-js) mounts that folder and loads it from IndexedDB before main()
// runs. keepProfileInBrowser() then makes every SQLite commit under it reach IndexedDB: the commit hook
// asks for a sync, which runs once the call that committed has returned (so the backup refreshed after
// the commit goes with it), one sync at a time, the latest state last. A sync writes the whole folder in
// one IndexedDB transaction and counts only once it committed, so the stored copy is always a committed
// state and a failed write leaves the one before it whole. A failed sync is retried (after 1 s, then
// ever longer, and at once when the tab is hidden) as well as by every later commit. A folder that could
// not be loaded is never written: the browser may still hold the real profile. The page can wait for a
// sync: window.sizzlemoor.profileSaved() resolves once the latest state is stored or its write failed
// ({saves, saved, problem}), and each finished sync sends a "sizzlemoor-profile-saved" event.
#include <string>
#include <vector>

namespace web {

/// Syncs every later commit to the browser's storage, and the folder as the opening leaves it (a damaged
/// file set aside, a backup restored). Call once, before the profile is opened.
void keepProfileInBrowser();

/// What the player must hear of the browser's storage since the last call, in the game's language: the
/// kept folder could not be loaded (the game then plays on a profile that lasts until the tab closes), or
/// a sync failed (told once until a sync succeeds again). The browser's own words go to the log.
std::vector<std::string> takeProfileStorageProblems();

} // namespace web
