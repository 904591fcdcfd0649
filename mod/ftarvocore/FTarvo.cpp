/*
 * Gathers independent helpers: making a texture from pixels, walking from a node up through its
 * parents, lowering UTF-8 text, and setting shader values. Rejected input is reported through
 * FAssert and answered with an empty or unchanged result, while the setters quietly ignore a null
 * state.
 */
#include "mod/ftarvocore/FTarvo.h"

#include <utf8cpp/utf8.h>

#include <clocale>
#include <cwctype>

#include "mod/core/FAssert.h"
#include "mod/engine/Node.h"
#include "mod/engine/ProgramState.h"

namespace {

char32_t lowerCase(char32_t character) {
    // The process's own locale may be "C", which knows only A to Z.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t());
    // If the locale could not be created, the process's own one decides.
    return unicode ? towlower_l(character, unicode) : std::towlower(character);
}

}  // namespace

FObjectWrapper<engine::Texture> FTarvo::createTexture(const FImageBuffer<unsigned char>& image, bool premultiplied,
                                                      engine::Mipmaps mipmaps) {
    // The channel count is cast to the pixel format below, so other counts must be stopped here.
    if (image.channels != 1 && image.channels != 3 && image.channels != 4) {
        FAssert::report();
        return {};
    }
    FObjectWrapper<engine::Texture> texture;
    texture.create()->feIsRecreatable = false;
    const auto format = static_cast<engine::PixelFormat>(image.channels);
    if (!texture->upload(format, image.width, image.height, image.pixels.items, premultiplied, mipmaps)) {
        FAssert::report();
        return {};
    }
    return texture;
}

// Climbs until it meets a hidden node or runs past the top. Only the second case is visible, so a
// null node counts as visible too.
bool FTarvo::isVisibleInHierarchy(const engine::Node* node) {
    while (node && node->isVisible()) node = node->parent();
    return !node;
}

// A node counts as its own ancestor, because the comparison starts with the node itself. A null
// node or a null ancestor gives false.
bool FTarvo::isNodeHasParent(const engine::Node* node, const engine::Node* ancestor) {
    while (node && node != ancestor) node = node->parent();
    return node != nullptr;
}

std::string FTarvo::utf8_lower(std::string text) {
    // The unchecked functions below rely on valid UTF-8, so a malformed text is returned
    // unchanged.
    if (!utf8::is_valid(text.begin(), text.end())) {
        FAssert::report();
        return text;
    }
    std::string lowered;
    // Builds a new string, because a lowered character may take a different number of bytes.
    // `next` moves past one whole character in each round.
    for (auto next = text.begin(); next != text.end();) {
        utf8::unchecked::append(lowerCase(utf8::unchecked::next(next)), std::back_inserter(lowered));
    }
    return lowered;
}

void FTarvo::programStateSetColor(engine::ProgramState* state, std::string_view name, const engine::Color4F& color) {
    if (state) state->setUniform(name, color);
}

void FTarvo::programStateSetVec2(engine::ProgramState* state, std::string_view name, const vec2_t<float>& value) {
    if (state) state->setUniform(name, engine::Vec2(value.x, value.y));
}

void FTarvo::programStateSetFloat(engine::ProgramState* state, std::string_view name, const float& value) {
    if (state) state->setUniform(name, value);
}

void FTarvo::programStateSetTexture(engine::ProgramState* state, std::string_view name, engine::Texture* texture) {
    if (state) state->setTexture(name, texture);
}
