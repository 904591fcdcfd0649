#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <functional>
#include <string>

/// Scrambles and descrambles asset data in place; the same settings do both. It keeps casual eyes off the shaders and
/// is no encryption: the settings stand in the catalogue.
class FEBinaryDecoder {
public:
    using Decode = std::function<void(unsigned char* bytes, int64_t length)>;

    /// What restores the data of an asset with this meta; empty when the data is stored plain. The settings ("flags",
    /// "key", "seed_key") are the member "encoder0" for an empty `name`, otherwise the member `name` of "encoders".
    static Decode decoder_for(const Json::Value& meta, const std::string& name);

    /// The bit of "flags" that says the data is scrambled.
    static constexpr unsigned kScrambledFlag = 1;

    void initialize(const std::string& key, uint32_t seed);

    /// Goes on where the previous call ended, so data may be decoded in pieces.
    void decode(unsigned char* bytes, int64_t length);

private:
    std::string _key;
    size_t _keyPosition = 0;
    uint32_t _state = 0x52756269;
};
