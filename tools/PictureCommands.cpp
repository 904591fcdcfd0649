/*
 * Declares the "picture" and "catalogue" subcommands. Each binds its options to a shared settings
 * object and does its work in a callback, which runs after parsing, when required options are
 * known to be there.
 */
#include <CLI/CLI.hpp>
#include <memory>

#include "tools/Commands.h"
#include "tools/pictures/CataloguePacker.h"
#include "tools/pictures/PicturePacker.h"

void addPictureCommand(CLI::App& app) {
    // Owned by the callback too, since the options fill these two after this function has
    // returned.
    const auto source = std::make_shared<PictureSource>();
    const auto folder = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("picture", "Pack one picture for a content server");
    command->add_option("file", source->path, "An SVG, PNG or JPEG file")->required()->check(CLI::ExistingFile);
    // An id of 0 is refused along with negative ones.
    command->add_option("--id", source->id, "Its id in the catalogue")->required()->check(CLI::PositiveNumber);
    command->add_option("--out", *folder, "The folder that receives imgs/ and imgs-l256/")->required();
    command->add_option("--description", source->description, "A sentence about it");
    // The picture is packed in memory before anything is written, so one that cannot be packed
    // leaves the folder as it was.
    command->callback([source, folder] { writeServerFiles(*folder, packPicture(*source)); });
}

void addCatalogueCommand(CLI::App& app) {
    const auto folders = std::make_shared<CatalogueFolders>();
    CLI::App* command = app.add_subcommand("catalogue", "Pack a folder of pictures and write their catalogue");
    command->add_option("folder", folders->source, "The pictures and their list.json")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("--out", folders->content, "The content folder")->required();
    // Neither this nor the cache is required; a field whose option is not given keeps the value it
    // was made with.
    command->add_option("--assets", folders->assets, "The app's assets, to receive the tutorial pictures and tags");
    command->add_option("--cache", folders->cache, "Where packed pictures are kept between runs");
    command->callback([folders] { packCatalogue(*folders); });
}
