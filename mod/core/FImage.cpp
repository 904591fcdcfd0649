/*
 * Moves pictures between encoded bytes and pixels by handing the work to a Packer. The overloads
 * that take a path hold the whole encoded file in memory and go through those that work on memory.
 * Without a given codec, the leading bytes choose one.
 */
#include "mod/core/FImage.h"

#include <string_view>

#include "mod/core/FFile.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
// A RIFF file opens with a four-byte tag and a four-byte length, so its format tag starts at byte
// 8.
constexpr size_t kRiffFormatOffset = 8;

bool isWebp(std::string_view file) {
    // The size test must come before substr, which throws when the offset lies past the end, as
    // with a 6-byte file.
    return file.starts_with("RIFF") && file.size() > kRiffFormatOffset &&
           file.substr(kRiffFormatOffset).starts_with("WEBP");
}

}  // namespace

int FImage::load(const unsigned char* data, long long n) {
    // A negative length would turn into a huge size_t in the view below.
    if (n <= 0) return 0;
    const auto loadWith = [&](const Packer& codec) { return load(data, n, codec) ? codec.codecId : 0; };
    const std::string_view file(reinterpret_cast<const char*>(data), static_cast<size_t>(n));
    if (file.starts_with(kPngSignature)) return loadWith(PNG());
    if (file.starts_with(kJpegSignature)) return loadWith(JPEG());
    return isWebp(file) ? loadWith(WEBP()) : 0;
}

int FImage::load(const std::string& path) {
    FHeap<unsigned char> file;
    return FFile::file_read(path, file) ? load(file.items, file.count) : 0;
}

bool FImage::load(const unsigned char* data, long long n, const Packer& codec) {
    return codec.load(*this, data, n);
}

bool FImage::load(const std::string& path, const Packer& codec) {
    FHeap<unsigned char> file;
    return FFile::file_read(path, file) && load(file.items, file.count, codec);
}

bool FImage::save(FHeap<unsigned char>& out, const Packer& codec) const {
    return codec.save(*this, out);
}

bool FImage::save(const std::string& path, const Packer& codec) const {
    FHeap<unsigned char> file;
    // Encoding ends before the path is touched, so a picture that cannot be encoded leaves an
    // existing file as it was.
    return save(file, codec) && FFile::file_write(path, file);
}
