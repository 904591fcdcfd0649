/*
 * Reads and writes an atlas place through one table of keys and member pointers, so both
 * directions use the same names.
 */
#include "mod/FEPlayer/FJson.h"
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"

// Apart from the rest of the texture asset, because the packer compiles it too.

namespace {

using Place = FEPlayerAssetTexture::AtlasPlace_t;

constexpr std::pair<const char*, int Place::*> kNumbers[] = {
    {"ax", &Place::ax}, {"ay", &Place::ay}, {"aw", &Place::aw}, {"ah", &Place::ah},
    {"ox", &Place::ox}, {"oy", &Place::oy}, {"rx", &Place::rx}, {"ry", &Place::ry},
};

}  // namespace

// A missing key sets 0 or false, so a reused place keeps nothing old.
void FEPlayerAssetTexture::AtlasPlace_t::read(const Json::Value& json) {
    for (const auto& [key, number] : kNumbers) this->*number = FJson::get<int>(json, key);
    isRotated = FJson::get<bool>(json, "isRotated");
}

// Other members of `json` stay as they are.
void FEPlayerAssetTexture::AtlasPlace_t::write(Json::Value& json) const {
    for (const auto& [key, number] : kNumbers) json[key] = this->*number;
    json["isRotated"] = isRotated;
}
