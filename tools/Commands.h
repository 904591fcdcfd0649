#pragma once

namespace CLI {
class App;
}

// The subcommands of rubitint-pack, one source file each. A subcommand fails by throwing PackError.

/// "assets": prefabs, shaders, artwork and raw files become "fassets/" and "bins/".
void addAssetsCommand(CLI::App& app);
