#pragma once

namespace CLI {
class App;
}

// The subcommands of rubitint-pack. A subcommand fails by throwing PackError.

/// "assets": prefabs, shaders, artwork and raw files become "fassets/" and "bins/".
void addAssetsCommand(CLI::App& app);

/// "picture": one SVG, PNG or JPEG becomes the files that a content server holds for it.
void addPictureCommand(CLI::App& app);

/// "catalogue": a listed folder of pictures becomes a whole content folder, and the app's tutorial assets.
void addCatalogueCommand(CLI::App& app);
