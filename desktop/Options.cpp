/*
 * Binds each command-line option to a field of one Options value and returns it once CLI11 has
 * read the arguments. The size, scale and server pass through helpers that throw HostError on text
 * they cannot take. CLI11's own parse errors are rethrown as HostError too.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "desktop/android/HostError.h"

namespace {

constexpr int kMinSide = 200;
constexpr int kMaxSide = 4096;
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 4;

template <class Number>
std::optional<Number> numberIn(std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must be the whole text: "390px" stops at the p and fails. from_chars also reads
    // "nan" into a float, which the range test turns down.
    if (error == std::errc() && end == text.end() && number >= least && number <= most) return number;
    return std::nullopt;
}

WindowSize parseSize(std::string_view text) {
    const size_t cross = text.find('x');
    const auto width = numberIn(text.substr(0, cross), kMinSide, kMaxSide);
    // Without an x the height must be ruled out here: npos + 1 wraps round to 0, so "500" would be
    // read twice and pass as 500x500.
    const auto height = cross == text.npos ? std::nullopt : numberIn(text.substr(cross + 1), kMinSide, kMaxSide);
    if (!width || !height) {
        throw HostError("--size takes WxH, each from " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide));
    }
    return {*width, *height};
}

float parseScale(std::string_view text) {
    const auto scale = numberIn(text, kMinScale, kMaxScale);
    // The limits are written out by hand, so this text must change with kMinScale and kMaxScale.
    if (!scale) throw HostError("--scale takes a number from 0.5 to 4");
    return *scale;
}

std::string parseServer(const std::string& text) {
    constexpr int kLastPort = 65535;
    const size_t colon = text.rfind(':');
    // The last colon counts, so a host like "[::1]" keeps its own. The npos test must precede
    // substr, or a bare "8080" would pass as a port without a host.
    if (colon == 0 || colon == text.npos || !numberIn(std::string_view(text).substr(colon + 1), 1, kLastPort)) {
        throw HostError("--server takes HOST:PORT");
    }
    return text;
}

void addFileOptions(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.dataFolder, "Keep everything in DIR (default: the XDG data and cache folders)")
        ->type_name("DIR");
    app.add_option("--share-dir", options.shareFolder,
                   "Save what is shared in DIR (default: \"Rubi Tint\" in your pictures or videos)")
        ->type_name("DIR");
    app.add_option("--journal", options.journalFile, "Append a JSON line for each call on the Android side")
        ->type_name("FILE");
}

void addScreenOptions(CLI::App& app, Options& options) {
    // The callback runs inside app.parse, after this function has returned, and writes to the
    // caller's Options, which must still exist then.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "The window in points (default: a phone that fits the screen)")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--scale", [&](const std::string& text) { options.scale = parseScale(text); },
           "Pixels to a point (default: the display's)")
        ->type_name("F");
    app.add_flag("--tablet", options.tablet, "Use the tablet layout");
}

void addContentOptions(CLI::App& app, Options& options) {
    CLI::Option* content =
        app.add_option("--content", options.contentFolder, "Play the catalogue and pictures in DIR")->type_name("DIR");
    app.add_option_function<std::string>(
           "--server", [&](const std::string& text) { options.server = parseServer(text); },
           "Fetch the catalogue and pictures from this web server")
        ->type_name("HOST:PORT")
        ->excludes(content);
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Rubi Tint: colour pictures by rubbing them.", "rubitint");
    app.footer(
        "The left button is a finger. The wheel and the right button scroll and pan, Shift+wheel sideways;\n"
        "Ctrl+wheel zooms.");
    app.set_version_flag("--version", "Rubi Tint " RUBITINT_VERSION);
    addFileOptions(app, options);
    addScreenOptions(app, options);
    addContentOptions(app, options);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Success, thrown for --help and --version, derives from ParseError, so its clause must
        // stay first or a request for help would end as a HostError.
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw HostError(error.what() + std::string(" (see --help)"));
    }
    return options;
}
