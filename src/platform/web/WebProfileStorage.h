#pragma once
// The profile in a browser: the same ProfileStore over an SQLite file in /profile, a folder the page
// keeps across reloads and closed tabs (emscripten's IndexedDB file system).
//
// WebProfileStorage.js (linked as a pre-js) mounts that folder and loads it from IndexedDB before main()
// runs. keepProfileInBrowser() then makes every SQLite commit under it reach IndexedDB: the commit hook
// asks for a sync, which runs once the call that committed has returned (so the backup refreshed after
// the commit goes with it), one sync at a time, the latest state last. A sync copies the whole folder in
// one IndexedDB transaction, so the stored copy is always a committed state. The page can wait for it:
// window.sizzlemoor.profileSaved() resolves once no sync is pending, and each finished sync sends a
// "sizzlemoor-profile-saved" event.
#include <string>
#include <vector>

namespace web {

/// Syncs every later commit to the browser's storage, and the folder as the opening leaves it (a damaged
/// file set aside, a backup restored). Call once, before the profile is opened.
void keepProfileInBrowser();

/// What the player must hear of the browser's storage since the last call: the kept folder could not be
/// loaded (the game then plays on a profile that lasts until the tab closes), or a sync failed (told once
/// until a sync succeeds again; the next commit retries it).
std::vector<std::string> takeProfileStorageProblems();

} // namespace web
