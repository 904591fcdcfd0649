/*
 * Registers the shared properties managers of the listed components and engine nodes with
 * FEPlayer. Call it once static initialisation is over, because those objects are defined in other
 * translation units, whose order of construction is not fixed.
 */
#include "mod/FEPlayer/FEEngineManagers.h"
#include "mod/ftarvo/FButtonPerformer.h"
#include "mod/ftarvo/FClippingRectangleNode.h"
#include "mod/ftarvo/FColorNode.h"
#include "mod/ftarvo/FScrollCtrl.h"
#include "mod/ftarvo/FSpriteButton.h"
#include "mod/ftarvo/FTakeScreenshot.h"
#include "mod/ftarvo/FTiledSprite.h"
#include "mod/ftarvo/FTouchPerformer.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"
#include "mod/ftarvo/FVertexDrawNode.h"
#include "mod/ftarvo/FWindow.h"
#include "mod/ftarvo/FZoomCtrl.h"
#include "mod/ftarvo/font/FLabel.h"
#include "mod/ftarvo/layout/FAnimator.h"
#include "mod/ftarvo/layout/FLayout4.h"
#include "mod/ftarvo/layout/FLayout5.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

// The fold makes one call per class, from left to right. A class without a manager of its own
// would compile with the one it inherits, and so register its base's manager instead.
template <class... Classes>
void registerManagers() {
    (FEPlayer::shared.registerPropertiesManager(&Classes::FEPropertiesManagerObject::shared), ...);
}

}  // namespace

void FTarvo::registerDefaultComponents() {
    registerManagers<FButtonPerformer, FTouchPerformer, FLayout4, FLayout5, FLayoutRoot, FSpriteButton, FScrollCtrl,
                     FColorNode, FZoomCtrl, FVertexDrawNode, FLabel, FWindow, FTiledSprite, FAnimator, FTakeScreenshot,
                     engine::Node, engine::Sprite, engine::DrawNode, FClippingRectangleNode, FTouchProcessorLayer,
                     engine::Sprite3D, engine::ParticleSystem, engine::ParticleSystemQuad>();
}
