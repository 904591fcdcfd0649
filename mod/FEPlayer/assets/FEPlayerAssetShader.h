#pragma once

#include "mod/FEPlayer/assets/FEPlayerAsset.h"
#include "mod/engine/ProgramState.h"

/// A shader program, from a text file with a vertex and a fragment block (FEShaderBlocks.h) that may be scrambled
/// (FEBinaryDecoder.h). FTarvo::setShader puts it on a node.
class FEPlayerAssetShader : public FEPlayerAsset {
public:
    using Factory = FEPlayerAssetFactory<FEPlayerAssetShader>;
    using FEPlayerAsset::FEPlayerAsset;

    bool playerAssetLoad() override;
    void playerAssetUnload() override;

    /// Replaces the program by that of a plain shader text. False, and no program, when the text is unsound.
    bool build(const unsigned char* bytes, int64_t length);

    /// Both are null while there is no program; neither loads the asset.
    engine::Program* getProgram() const { return _program; }
    FObjectWrapper<engine::ProgramState> createProgramState() const;

    /// Stand-ins for a shader's inputs that have no picture yet: transparent black, and opaque white. They last for
    /// the life of the process, also through a lost context.
    static engine::Texture* getGagTexture0();
    static engine::Texture* getGagTexture1();

private:
    FObjectWrapper<engine::Program> _program;
};
