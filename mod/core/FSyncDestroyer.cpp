/*
 * Coordinates shutdown through a stop flag and a count of live blockers, each under its own lock.
 * Shutdown raises the flag, then sleeps until the count is zero; a blocker's destructor lowers the
 * count and wakes it.
 */
#include "mod/core/FSyncDestroyer.h"

// Made before, and so destroyed after, the static objects whose threads it guards.
[[gnu::init_priority(101)]] FSyncDestroyer FSyncDestroyer::shared;

void FSyncDestroyer::destroy() {
    FSync::Stack stopLock(_stopLock);
    _stopping = true;
    // Given up before the wait, since a loop needs this lock in shouldStop to learn that it must
    // end.
    stopLock.unlock();

    FSync::Stack activeLock(_activeLock);
    while (_active > 0) _activeCondition.wait();
}

FSyncDestroyer::Blocker::Blocker(FSyncDestroyer& destroyer) : _destroyer(destroyer) {
    FSync::Stack lock(_destroyer._activeLock);
    ++_destroyer._active;
}

FSyncDestroyer::Blocker::~Blocker() {
    FSync::Stack lock(_destroyer._activeLock);
    --_destroyer._active;
    _destroyer._activeCondition.broadcast();
}

bool FSyncDestroyer::Blocker::shouldStop() const {
    FSync::Stack lock(_destroyer._stopLock);
    return _destroyer._stopping;
}
