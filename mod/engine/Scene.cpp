/*
 * Gives a new layer the director's visible size.
 */
#include "mod/engine/Scene.h"

#include "mod/engine/Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(Director::shared().visibleSize());
    return true;
}

}  // namespace engine
