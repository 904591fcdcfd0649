#include "mod/ftarvo/FTakeScreenshot.h"

#include <algorithm>
#include <cstdlib>

#include "mod/core/FImage.h"
#include "mod/core/FUtils.h"
#include "mod/engine/RenderTexture.h"
#include "mod/sql/DateTime.h"

namespace {

constexpr uint32_t kRandomSuffixes = 1000000;

std::string uniqueFileName(const FImage& image) {
    SQL::DateTime now;
    now.setNow();
    std::string name = now.asString(true);
    std::ranges::replace(name, ':', '-');
    return name + string_format("-%dx%d-%d.png", static_cast<int>(image.width), static_cast<int>(image.height),
                                static_cast<int>(arc4random_uniform(kRandomSuffixes)));
}

}  // namespace

std::string FTakeScreenshot::screenshotsPath;

FTakeScreenshot::FEPropertiesManagerObject FTakeScreenshot::FEPropertiesManagerObject::shared(
    "1111-0000-FTakeScreenshot");

void FTakeScreenshot::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void FTakeScreenshot::takeScreenshot() {
    if (screenshotsPath.empty()) return FAssert::report();
    engine::captureNode(*node, 1, [](FImage& image) {
        if (!image.save(screenshotsPath + "/" + uniqueFileName(image), FImage::PNG())) FAssert::report();
    });
}
