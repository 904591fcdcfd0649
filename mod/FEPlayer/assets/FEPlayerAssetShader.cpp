/*
 * Loads shader text, compiles it and puts the resulting program on nodes. A load decodes the bytes
 * in place when the meta yields a decoder, then hands them to build, which cuts out the two blocks
 * and compiles them. The program is stamped with the asset's GUID, and FTarvo::setShader relies on
 * that stamp to tell a program that came from an asset from any other.
 */
#include "mod/FEPlayer/assets/FEPlayerAssetShader.h"

#include "mod/FEPlayer/assets/FEBinaryDecoder.h"
#include "mod/FEPlayer/assets/FEShaderBlocks.h"
#include "mod/core/FAssert.h"
#include "mod/engine/Director.h"
#include "mod/engine/EventDispatcher.h"
#include "mod/engine/Node.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

constexpr int kGagSide = 8;
constexpr int kGagRefillPriority = 2;

engine::Texture* makeGagTexture(uint8_t everyByte) {
    const FObjectWrapper<engine::Texture> texture = new engine::Texture();
    // Run once now and again whenever the renderer is recreated, since the texture's pixels do not
    // outlive the old context.
    const auto fill = [texture, everyByte] {
        const std::vector<uint8_t> pixels(size_t{kGagSide} * kGagSide * 4, everyByte);
        if (!texture->upload(engine::PixelFormat::Rgba8888, kGagSide, kGagSide, pixels.data(), false)) {
            FAssert::report();
        }
    };
    fill();
    // The listener is never removed, and it is what holds the texture.
    engine::Director::shared().eventDispatcher().addListener(engine::kEventRendererRecreated, kGagRefillPriority,
                                                             [fill](engine::Event&) { fill(); });
    return texture;
}

}  // namespace

bool FEPlayerAssetShader::playerAssetLoad() {
    FHeap<unsigned char> text = readData();
    // Without a decoder the text is taken as it stands.
    if (const FEBinaryDecoder::Decode decode = FEBinaryDecoder::decoder_for(meta, "")) decode(text.items, text.count);
    return build(text.items, text.count);
}

void FEPlayerAssetShader::playerAssetUnload() {
    _program.clear();
    _isLoaded = false;
}

bool FEPlayerAssetShader::build(const unsigned char* bytes, int64_t length) {
    _program.clear();
    // The blocks are views into `bytes`, so they are copied into strings for the compiler.
    const auto blocks = feShaderBlocks({reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)});
    if (blocks.size() != 2) {
        FAssert::report();
        return false;
    }
    _program = engine::Program::compile(std::string(blocks[0]), std::string(blocks[1]));
    if (_program) _program->feAssetGUID = guid;
    return !_program.isNull();
}

FObjectWrapper<engine::ProgramState> FEPlayerAssetShader::createProgramState() const {
    return _program ? new engine::ProgramState(_program.get()) : nullptr;
}

engine::Texture* FEPlayerAssetShader::getGagTexture0() {
    static engine::Texture* const texture = makeGagTexture(0x00);
    return texture;
}

engine::Texture* FEPlayerAssetShader::getGagTexture1() {
    static engine::Texture* const texture = makeGagTexture(0xFF);
    return texture;
}

void FTarvo::setShader(engine::Node* node, FEPlayerAssetShader* shader) {
    const engine::ProgramState* state = node->programState();
    const engine::Program* current = state ? state->program() : nullptr;
    if (shader && shader->getProgram()) {
        // A node that already runs this program keeps its state object instead of getting a fresh
        // one.
        if (current != shader->getProgram()) node->setProgramState(shader->createProgramState());
    } else if (current && !current->feAssetGUID.empty()) {
        // Reached for a null shader or one without a program. Only a program with an asset's GUID
        // is replaced, so a node on any other program is left alone.
        node->fSetDefaultProgramState();
    }
}
