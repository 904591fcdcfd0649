#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "mod/core/FHeap.h"
#include "mod/engine/Model.h"

namespace engine {

/// Reads a self-contained binary glTF file: the triangle meshes of its default scene and its node animations.
/// Skins, morph targets, lights and images are ignored. Nothing when the file is damaged, refers to other files,
/// uses sparse accessors or has a mesh beyond the reach of 16-bit indices.
std::optional<Model> parseModel(std::span<const uint8_t> file);

/// `parseModel` of the bytes that `readModelFile` finds at `path`.
std::optional<Model> loadModel(const std::string& path);

/// The source of model files: reads the file at `path`; false when there is none. Defined by the scene
/// player, which serves its own paths from the asset catalogue and any other from the asset files.
bool readModelFile(const std::string& path, FHeap<uint8_t>& bytes);

}  // namespace engine
