/*
 * Gives launchGame an empty weak body, which yields to a strong definition at link time.
 */
#include "App/game/GameScene.h"

[[gnu::weak]] void GameScene::launchGame(int64_t, int64_t, bool, const std::string&, Url, FWindowsManager&) {}
