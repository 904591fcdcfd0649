#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/Commands.h"

int main(int argc, char** argv) {
    CLI::App app("Turns the sources of Rubi Tint's content into the files that the game reads.", "rubitint-pack");
    app.require_subcommand(1);
    addAssetsCommand(app);
    addPictureCommand(app);
    addCatalogueCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
