#pragma once
// The saves in a browser. The data directory there is a folder of
// emscripten's in-memory file system that the page fills from IndexedDB
// before the game starts (web/index.html); every finished write is then
// copied back to IndexedDB, so that a reload or the next visit finds it.
// The copy is asynchronous, as IndexedDB is: a write counts as done for the
// game once the file is whole in memory, and the page reports a copy that
// fails (storage full or refused) to the player and in the console, while
// the game goes on with what it holds. On the desktop the calls do nothing.

namespace zorvex {

class BrowserStorage {
 public:
  // Copies the data directory to the browser's persistent storage; a copy
  // asked for while another runs follows it, so the last write always lands.
  static void Persist();
  // Starts the copy asked for at once rather than after the frame: the page
  // is being hidden, and may be closed before it runs again.
  static void PersistNow();
};

}  // namespace zorvex
