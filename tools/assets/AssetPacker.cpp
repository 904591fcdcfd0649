/*
 * Turns a folder of sources into the player's asset folder. Sources are found and checked once;
 * artwork becomes atlases, whose entries start the catalogue, and the other kinds become one file
 * each and append theirs. The catalogue is written after the assets it lists, and then files it
 * does not list are deleted. An error on the way ends the run before that, so the former catalogue
 * stays in place.
 */
#include "tools/assets/AssetPacker.h"

#include "mod/FEPlayer/FJson.h"
#include "mod/FEPlayer/assets/FEBinaryDecoder.h"
#include "mod/FEPlayer/assets/FEShaderBlocks.h"
#include "tools/PackError.h"
#include "tools/PackFiles.h"
#include "tools/assets/AtlasBuilder.h"
#include "tools/assets/PrefabCompiler.h"

namespace {

using Kind = AssetSource::Kind;

/// For each prefab, the prefabs it holds instances of.
using Nesting = std::map<std::string, std::set<std::string>>;

// Also notes in `nesting` which prefabs this one holds. Whether they lead back to it can be told
// just when all prefabs have been compiled.
std::string compilePrefab(const AssetSource& prefab, const AssetSources& sources, Nesting& nesting) {
    PrefabCompiler compiler(prefab, sources);
    const Json::Value document = compiler.compile();
    nesting[prefab.name] = compiler.nestedPrefabs();
    return FJson::write(document);
}

// Walks everything that can be reached from the prefab. It is not counted as reached at the start,
// so finding it there means that a path led back: if A holds B and B holds A, the walk from A
// reaches B and then A.
void refuseEndlessNesting(const AssetSource& prefab, const Nesting& nesting) {
    std::set<std::string> reached;
    std::vector<std::string> pending = {prefab.name};
    while (!pending.empty()) {
        // The reference points into `nesting`, not into `pending`, so it outlasts the pop_back.
        const std::set<std::string>& nested = nesting.at(pending.back());
        pending.pop_back();
        for (const std::string& name : nested) {
            // A name is followed once, so the walk also ends when it meets a loop that does not
            // include the prefab itself.
            if (reached.insert(name).second) pending.push_back(name);
        }
    }
    if (reached.contains(prefab.name)) throw PackError(prefab.path, "\"classguid\": the prefab contains itself");
}

// Returns the shader's text in scrambled form and puts into `meta` what the player needs to read
// it.
std::string scrambleShader(const AssetSource& shader, Json::Value& meta) {
    std::string text = readFile(shader.path);
    if (const size_t count = feShaderBlocks(text).size(); count != 2) {
        throw PackError(shader.path,
                        "has " + std::to_string(count) + " blocks in braces, not a vertex and a fragment one");
    }
    // These settings travel in the catalogue entry. They have to be complete before the next step,
    // which scrambles by them.
    Json::Value& settings = meta["encoder0"];
    settings["flags"] = FEBinaryDecoder::kScrambledFlag;
    settings["key"] = shader.name;
    settings["seed_key"] = static_cast<uint32_t>(text.size());
    // Runs the player's own decoder over the text in place, so the length stays the same and one
    // implementation serves both sides.
    FEBinaryDecoder::decoder_for(meta, "")(reinterpret_cast<unsigned char*>(text.data()), std::ssize(text));
    return text;
}

/// Packs the assets that are one file each, and appends their catalogue entries.
void packSingleFiles(const AssetSources& sources, const std::string& folder, Json::Value& entries) {
    Nesting nesting;
    for (const auto& [name, source] : sources) {
        Json::Value meta(Json::objectValue);
        switch (source.kind) {
            case Kind::Prefab: writeFile(folder + name, compilePrefab(source, sources, nesting)); break;
            case Kind::Shader: writeFile(folder + name, scrambleShader(source, meta)); break;
            case Kind::Model: writeFile(folder + name, readFile(source.path)); break;
            // Textures are already listed inside the entries of their atlases, so they get neither
            // a file nor an entry here.
            case Kind::Texture: continue;
        }
        Json::Value& entry = entries.append(Json::objectValue);
        // Source names are unique across all kinds, which lets the name serve as GUID and as file
        // name.
        entry["guid"] = entry["name"] = name;
        entry["classtype"] = classType(source.kind);
        entry["meta"] = meta;
    }
    // Comes after the loop because the walk looks up every prefab it reaches, and those later in
    // the alphabet would be missing before.
    for (const auto& [name, nested] : nesting) refuseEndlessNesting(sources.at(name), nesting);
}

void writeCatalogue(const std::string& folder, const Json::Value& entries) {
    Json::Value description;
    description["assets"] = entries;
    writeFile(folder + "description", FJson::write(description));

    std::set<std::string> files = {folder + "description"};
    // The entries cover atlases as well as single files. What is left of deleted or renamed
    // sources is not among them and goes.
    for (const Json::Value& entry : entries) files.insert(folder + FJson::get<std::string>(entry, "guid"));
    removeOtherFiles(folder, files);
}

void copyRawFiles(const AssetFolders& folders) {
    for (const std::string& path : listFiles(folders.source + "/bins")) {
        // Paths begin with the source folder as it was given, so cutting its length off leaves the
        // part from "/bins" on: "in/bins/deep/notes.txt" becomes "/bins/deep/notes.txt" below the
        // output. Nothing is deleted there, as the folder is shared.
        writeFile(folders.output + path.substr(folders.source.size()), readFile(path));
    }
}

}  // namespace

void packAssets(const AssetFolders& folders) {
    const AssetSources sources = findAssetSources(folders.source);
    const std::string catalogueFolder = folders.output + "/fassets/";
    Json::Value entries = buildAtlases(sources, catalogueFolder, folders.cache + "/art/");
    packSingleFiles(sources, catalogueFolder, entries);
    writeCatalogue(catalogueFolder, entries);
    copyRawFiles(folders);
}
