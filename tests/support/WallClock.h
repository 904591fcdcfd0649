#pragma once

/// Puts the wall clock of the calling thread forward, by which downloads are dated.
void passTime(int seconds);
