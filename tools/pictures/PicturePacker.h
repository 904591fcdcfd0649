#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>

/// One picture that is to be packed.
struct PictureSource {
    int64_t id = 0;
    /// An SVG, PNG or JPEG file.
    std::string path;
    /// May be empty.
    std::string description;

    /// Its entry in the "pics" of a description file.
    Json::Value descriptionEntry() const;
};

/// Contents by their path below the content folder.
using ServerFiles = std::map<std::string, std::string>;

/// Raise it with every change to what packPicture makes of a source, so that cached pictures are packed again.
inline constexpr int kPictureRecipe = 1;

/// Everything that the server holds for one picture, under imgs/ and imgs-l256/. Throws PackError. Any thread.
ServerFiles packPicture(const PictureSource& source);

void writeServerFiles(const std::string& folder, const ServerFiles& files);
