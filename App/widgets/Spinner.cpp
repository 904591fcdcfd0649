/*
 * Shows or hides a loading sign, which turns once in eight seconds while shown.
 */
#include "App/services/AppUtils.h"
#include "mod/engine/Actions.h"
#include "mod/engine/Node.h"

namespace {

constexpr int kSpinTag = 1023;
constexpr float kDegreesPerSecond = 45;

}  // namespace

void AppUtils::animateLoading(engine::Node* node, bool show) {
    if (!node) return;
    // Without this, showing it twice would run two spins at once.
    node->stopActionByTag(kSpinTag);
    if (show) {
        node->runAction(engine::actions::forever(engine::actions::rotateBy(1, kDegreesPerSecond)))->tag = kSpinTag;
    }
    node->setVisible(show);
}
