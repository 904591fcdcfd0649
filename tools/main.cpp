/*
 * Offers three subcommands, requires exactly one, and reports an escaping std::exception as a
 * message with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/Commands.h"

namespace {

int run(int argc, char** argv) {
    CLI::App app("Turns the sources of Rubi Tint's content into the files that the game reads.", "rubitint-pack");
    app.require_subcommand(1);
    addAssetsCommand(app);
    addPictureCommand(app);
    addCatalogueCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError; exit() prints the text and answers 0
        // for it.
        return app.exit(error);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
