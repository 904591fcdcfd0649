#include "App/library/MaskedIcon.h"

#include "App/services/IconTextureTask.h"
#include "mod/FEPlayer/assets/FEPlayerAssetShader.h"
#include "mod/engine/Node.h"
#include "mod/ftarvocore/FTarvo.h"

void setIconTextures(engine::Node& masked, const IconTextureTask* task, double progress) {
    engine::Texture* white = FEPlayerAssetShader::getGagTexture1();
    engine::Texture* content = white;
    engine::Texture* painted = progress >= 1 ? white : FEPlayerAssetShader::getGagTexture0();
    if (task && task->contentTexture) content = task->contentTexture;
    // A completed picture may keep the record of an earlier colouring, when its completion could not remove it.
    if (task && task->progressTexture && progress < 1) painted = task->progressTexture;
    FTarvo::programStateSetTexture(masked.programState(), "u_textureContent", content);
    FTarvo::programStateSetTexture(masked.programState(), "u_textureProgress", painted);
}
