/*
 * Declares the "assets" subcommand, whose options fill an AssetFolders that packAssets receives
 * once the command line has been parsed.
 */
#include <CLI/CLI.hpp>
#include <memory>

#include "tools/Commands.h"
#include "tools/assets/AssetPacker.h"

void addAssetsCommand(CLI::App& app) {
    // The options write into these fields after this function has returned, so the callback shares
    // ownership and keeps them alive until then.
    const auto folders = std::make_shared<AssetFolders>();
    CLI::App* command = app.add_subcommand("assets", "Pack prefabs, shaders, artwork and raw files");
    command->add_option("source", folders->source, "The folder with prefabs/, shaders/, art/, models/ and bins/")
        ->required()
        ->check(CLI::ExistingDirectory);
    // Unlike the source, the output need not exist yet: writing a file makes its folders.
    command->add_option("output", folders->output, "The folder that receives fassets/ and bins/")->required();
    command->add_option("--cache", folders->cache, "Where rendered artwork is kept between runs")->required();
    command->callback([folders] { packAssets(*folders); });
}
