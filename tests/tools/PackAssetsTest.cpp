/*
 * Runs the real packer program on sources written to a scratch folder, then checks what it wrote
 * or complained of. The fixture holds the steps: write sources, pack, and register the packed
 * catalogue with the player. Tests that look at the result on screen start a Harness on the output
 * folder before they open the catalogue. The packer keeps its cache between the runs of one test,
 * so that repeated packing is tested too.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"
#include "mod/engine/Scene.h"
#include "mod/ftarvocore/FTarvo.h"
#include "tests/support/Harness.h"
#include "tests/support/Process.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

std::string svg(int width, int height, const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) + R"(" height=")" +
           std::to_string(height) + R"(">)" + body + "</svg>";
}

// The colour reaches right up to the edges, so a neighbour in the atlas that leaks in, or an edge
// that fades, changes the count of pixels.
std::string square(const std::string& color) {
    return svg(5, 5, R"(<rect width="5" height="5" fill=")" + color + R"("/>)");
}

// Both arguments are the inside of a JSON object without its braces, so an empty string stands for
// an object without keys.
std::string sprite(const std::string& nodeKeys, const std::string& spriteKeys) {
    return R"({"classguid": "vexi7-0000-classSprite", "properties": {"vexi7-0000-classNode": {)" + nodeKeys +
           R"(}, "vexi7-0000-classSprite": {)" + spriteKeys + "}}}";
}

class PackAssets : public Test {
protected:
    void addSource(const std::string& path, std::string_view content) { writeFile(source + "/" + path, content); }

    /// What the packer complained of; empty when it succeeded.
    std::string pack() {
        // The cache lies beside the output, so a second call in the same test meets the renderings
        // and the record of the first.
        Process packer(
            {RUBITINT_BUILD_DIR "/bin/rubitint-pack", "assets", source, output, "--cache", scratchFolder() + "/cache"});
        const bool isPacked = packer.wait() == 0;
        // Exit code and error output have to agree: a success is silent, and a failure says why.
        EXPECT_EQ(isPacked, packer.errors().empty());
        return packer.errors();
    }

    void openCatalogue() {
        FTarvo::registerDefaultComponents();
        FEPlayer::shared.baseFolder = "fassets/";
        Json::Value description;
        // A failed ASSERT leaves just this function, and the calling test goes on with whatever
        // has been registered by then.
        ASSERT_TRUE(FJson::parse(readFile(output + "/fassets/description"), description));
        // The order of the file is kept: atlases with their textures come first, then the assets
        // of one file each, as packAssets collects them.
        for (const Json::Value& entry : description["assets"]) {
            FEPlayerAsset::FactoryManager::shared.createAsset(entry["guid"].asString(), entry["name"].asString(),
                                                              entry["classtype"].asString(), entry["meta"]);
        }
    }

    const std::string source = scratchFolder() + "/source";
    const std::string output = scratchFolder() + "/output";
};

// The parameter is the number of screen pixels per point.
class PackedArtwork : public PackAssets, public WithParamInterface<int> {};

}  // namespace

TEST_P(PackedArtwork, KeepsItsSizeAndItsEdgesAtEveryScale) {
    // Folders below art/ do not become part of a name: the prefab below finds these as "red" and
    // "black".
    addSource("art/a/red.svg", square("#f00"));
    addSource("art/b/black.svg", square("#000"));
    // The radius of 9.7 in a box of 21 leaves a soft, half-transparent rim, which is where wrong
    // mixing of colours would show.
    addSource("art/disc.svg", svg(21, 21, R"(<circle cx="10.5" cy="10.5" r="9.7" fill="#fff"/>)"));
    // The inner path runs the other way round and so cuts a hole, which leaves a ring one point
    // wide.
    addSource("art/frame.svg", svg(8, 8, R"(<path d="M0 0h8v8H0zM1 1v6h6V1z" fill="#00f"/>)"));
    // The "@1x" asks for a texture of its own at one pixel per point, so its 7 x 3 points must
    // come out as 7 x 3 pixels at whatever scale the screen has.
    addSource("art/stamp@1x.svg", svg(7, 3, ""));
    // Red is stretched from 5 to 40 points, black keeps its own size, and the disc sits at a
    // fraction of a point so that its rim is filtered. The frame's centre covers the points 2 to 6
    // of 8, so just the part inside the ring is stretched and the ring keeps its width.
    addSource(
        "prefabs/Sheet.json",
        R"({"children": [)" + sprite(R"("ContentSize": {"x": 40, "y": 40})", R"("SpriteFrame": "red")") + "," +
            sprite(R"("Position": {"x": 50, "y": 0})", R"("SpriteFrame": "black")") + "," +
            sprite(R"("Position": {"x": 0.3, "y": 50.4}, "Scale": {"x": 2, "y": 2})", R"("SpriteFrame": "disc")") +
            "," +
            sprite(R"("Position": {"x": 50, "y": 50}, "ContentSize": {"x": 40, "y": 30})",
                   R"("SpriteFrame": "frame", "CenterRectNormalized": {"x": 0.25, "y": 0.25, "w": 0.5, "h": 0.5})") +
            "]}");
    ASSERT_EQ(pack(), "");

    const int scale = GetParam();
    Harness app({.boot = Boot::EngineOnly, .size = {100, 100}, .scale = float(scale), .assetFolder = output});
    openCatalogue();
    app.scene().addChild(FEPlayerAssetPrefab::create("Sheet"));
    app.step();
    const Screenshot screen = app.screenshot();
    const auto squarePoints = [&](engine::Rect area, const Matcher<engine::Color3B>& color) {
        // Turns screen pixels into square points, so that one expectation holds at all scales: at
        // scale 3 the black square covers 15 x 15 = 225 pixels, and 225 / 9 = 25.
        return double(screen.count(area, color)) / (scale * scale);
    };
    // The area is 5 points larger than the sprite on two sides. The count falls when edge pixels
    // mix with another colour, and rises when red spills over.
    EXPECT_EQ(squarePoints({0, 0, 45, 45}, IsColor(255, 0, 0)), 40 * 40) << "a neighbour bleeds in";
    EXPECT_EQ(squarePoints({45, 0, 45, 45}, IsColor(0, 0, 0)), 5 * 5) << "the size depends on the scale";
    EXPECT_EQ(squarePoints({0, 45, 45, 55}, Not(IsColor(255, 255, 255))), 0) << "white on white has a fringe";
    // The ring alone is 1200 - 1064 = 136 square points. A blurred edge would turn some of them
    // into another blue.
    EXPECT_EQ(squarePoints({45, 45, 55, 55}, IsColor(0, 0, 255)), 40 * 30 - 38 * 28) << "the border is not crisp";

    const auto* stamp = FEPlayer::shared.getAssetByName<FEPlayerAssetTexture>("stamp", true)->getTexture();
    EXPECT_EQ(stamp->pixelWidth(), 7);
    EXPECT_EQ(stamp->pixelHeight(), 3);
}

INSTANTIATE_TEST_SUITE_P(Scale, PackedArtwork, Values(1, 2, 3));

// Follows one source of each of four kinds through the packer and into the player: artwork, a raw
// file, a shader and prefabs, one of which holds instances of the other.
TEST_F(PackAssets, HandWrittenSourcesReachThePlayer) {
    addSource("art/white.svg", square("#fff"));
    addSource("bins/deep/notes.txt", "raw");
    // The second block swaps red and blue, so the #ff8000 of the Dot, drawn on a white square,
    // must arrive on screen as (0, 128, 255).
    addSource("shaders/swap.glsl", R"({ attribute vec4 a_position, a_color; uniform mat4 u_MVPMatrix; varying vec4 v;
                                        void main() { v = a_color; gl_Position = u_MVPMatrix * a_position; } }
                                      { varying vec4 v; void main() { gl_FragColor = v.bgra; } })");
    addSource("prefabs/Dot.json", sprite(R"("Color": "#ff8000", "shader": "swap")", R"("SpriteFrame": "white")"));
    // The eight digits are red, green, blue and opacity: 1, 2, 3 and 4. Just the second Dot has a
    // name, so a search for "dot" must not answer the first child.
    addSource("prefabs/Page.json", R"({"properties": {"vexi7-0000-classNode": {"Color": "#01020304"}},
        "children": [{"classguid": "Dot"}, /* by name */ {"classguid": "Dot", "name": "dot"}]})");
    ASSERT_EQ(pack(), "");
    // Packed shaders are scrambled, so their source text must not be readable in the file.
    EXPECT_THAT(readFile(output + "/fassets/swap"), Not(HasSubstr("gl_Position")));

    Harness app({.boot = Boot::EngineOnly, .size = {10, 10}, .assetFolder = output});
    openCatalogue();
    engine::Node* page = FEPlayerAssetPrefab::create("Page");
    app.scene().addChild(page);
    app.step();
    EXPECT_THAT(app.screenshot().at({2, 2}), IsColor(0, 128, 255));
    EXPECT_EQ(page->color(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(page->opacity(), 4);
    EXPECT_EQ(page->prefabChildByName("dot"), page->children()[1]);
    EXPECT_EQ(page->prefabChildByGUID("dot"), page->children()[1]);

    FHeap<unsigned char> notes;
    // A raw file is known by its path below bins/, folders and extension included.
    EXPECT_TRUE(FEPlayer::getBinAssetData("deep/notes.txt", notes));
    EXPECT_THAT(notes.span(), ElementsAre('r', 'a', 'w'));
    EXPECT_FALSE(FEPlayer::getBinAssetData("absent", notes));
}

// Packs the same folders again and again, with one change between the runs. It covers both ways to
// skip work, the cache record and the comparison in writeFile, and the cases where skipping would
// leave a wrong atlas behind.
TEST_F(PackAssets, FollowsChangesAndLeavesTheRestAlone) {
    const std::string atlas = output + "/fassets/atlas@0";
    addSource("art/dot.svg", square("#f00"));
    addSource("prefabs/Old.json", "{}");
    // Stands for a file of another tool in the shared bins/ folder, which the packer must not
    // delete.
    writeFile(output + "/bins/picture", "someone else's");
    ASSERT_EQ(pack(), "");
    const std::string red = readFile(atlas);
    const auto written = fs::last_write_time(atlas);

    fs::remove(source + "/prefabs/Old.json");
    ASSERT_EQ(pack(), "");
    EXPECT_FALSE(fs::exists(output + "/fassets/Old"));
    EXPECT_TRUE(fs::exists(output + "/bins/picture"));
    // An equal time shows that the atlas was not written again, although another asset had gone.
    EXPECT_EQ(fs::last_write_time(atlas), written);

    addSource("art/dot.svg", square("#00f"));
    ASSERT_EQ(pack(), "");
    EXPECT_NE(readFile(atlas), red);
    // Going back to red gives the same fingerprint as the first run. Had that run's record
    // outlived the blue one, it would match now and the blue atlas would stay.
    addSource("art/dot.svg", square("#f00"));
    ASSERT_EQ(pack(), "");
    EXPECT_EQ(readFile(atlas), red);
    // The record still matches here, so the packer has to notice by itself that the atlas is
    // missing.
    fs::remove(atlas);
    ASSERT_EQ(pack(), "");
    EXPECT_EQ(readFile(atlas), red);
}

TEST_F(PackAssets, ArtworkThatFillsAnAtlasGoesOnToTheNext) {
    // The pictures are empty because just their size matters for the layout.
    for (const char* name : {"a", "b", "c", "d"}) addSource("art/" + std::string(name) + ".svg", svg(340, 340, ""));
    ASSERT_EQ(pack(), "");
    Harness app({.boot = Boot::EngineOnly, .size = {10, 10}, .assetFolder = output});
    openCatalogue();
    std::set<const engine::Texture*> pages;
    for (const char* name : {"a", "b", "c", "d"}) {
        const engine::SpriteFrame* frame =
            FEPlayer::shared.getAssetByName<FEPlayerAssetTexture>(name, true)->getSpriteFrame();
        // The size is in points, so the density of the atlas must not show in it.
        EXPECT_EQ(frame->untrimmedSize(), (engine::Size{340, 340}));
        pages.insert(frame->texture());
    }
    // Frames on one page share a texture, so the set counts pages. Where exactly the break falls
    // is left open.
    EXPECT_GT(pages.size(), 1u);
}

// Goes through a table of single mistakes. Each one is written into otherwise correct sources and
// has to be reported under its own path, with wording that points to the cause.
TEST_F(PackAssets, NamesTheFileAndTheKeyOfAMistake) {
    const std::string node = R"("classguid": "vexi7-0000-classNode")";
    const struct {
        std::string file, content, complaint;
    } mistakes[] = {
        {"prefabs/P.json", "{\n\"name\" 1}", "Line 2"},
        {"prefabs/P.json", R"({"classguid": "Nod"})", R"("classguid": unknown class id "Nod")"},
        {"prefabs/P.json", R"({"components": [{)" + node + "}]}", "is no component"},
        {"prefabs/P.json", R"({"childs": []})", R"("childs": unknown key)"},
        {"prefabs/P.json", R"({"children": {}})", R"("children": the value is of the wrong type)"},
        {"prefabs/P.json", R"({"name": "a", "children": [{"name": "a", )" + node + "}]}", "duplicate node id"},
        {"prefabs/P.json", R"({"properties": {"1111-0000-FLabel": {}}})", "no such component"},
        {"prefabs/P.json", sprite("", R"("SpriteFrame": "Fine")"), R"("SpriteFrame": missing texture "Fine")"},
        {"prefabs/P.json", sprite(R"("Color": "#12345")", ""), R"("Color": a colour is)"},
        {"prefabs/P.json", R"({"components": [{"classguid": "1111-0000-FSpriteButton"}],
                               "properties": {"1111-0000-FSpriteButton": {"node": "bg"}}})",
         R"(no node "bg")"},
        {"prefabs/P.json", R"({"children": [{"classguid": "Fine", "children": [{}]}]})", "has no effect"},
        {"prefabs/P.json", R"({"children": [{"classguid": "P"}]})", "contains itself"},
        {"shaders/s.glsl", "{}", "has 1 blocks"},
        {"shaders/Fine.glsl", "{}{}", "is taken by"},
        {"art/a.svg", "<svg", "could not render"},
        {"art/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2.5" height="2"/>)", "whole points"},
        {"art/a.png", "", "holds only .svg"},
    };
    // A correct prefab that several rows lean on: as a name already taken, as a name that is no
    // texture, and as a prefab to hold an instance of.
    addSource("prefabs/Fine.json", "{}");
    for (const auto& [file, content, complaint] : mistakes) {
        addSource(file, content);
        // The packer prints the whole path, so the relative one is matched as its tail, together
        // with the ": error: " that PackError puts behind it.
        EXPECT_THAT(pack(), AllOf(HasSubstr(file + ": error: "), HasSubstr(complaint)));
        // Without this the next row could be refused for the mistake of the last one.
        fs::remove(source + "/" + file);
    }
}
