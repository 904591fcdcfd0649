/*
 * Combines each byte by XOR with a repeating key and the top byte of a 32-bit state.
 * `decoder_for()` reads the settings and returns a callable around an initialized decoder.
 */
#include "mod/FEPlayer/assets/FEBinaryDecoder.h"

#include "mod/FEPlayer/FJson.h"

namespace {

constexpr uint32_t kMultiplier = 747796405;
constexpr uint32_t kIncrement = 2891336453;

}  // namespace

FEBinaryDecoder::Decode FEBinaryDecoder::decoder_for(const Json::Value& meta, const std::string& name) {
    const Json::Value& settings =
        name.empty() ? FJson::member(meta, "encoder0") : FJson::member(FJson::member(meta, "encoders"), name);
    // Missing settings read as flags 0, which gives the empty function.
    if (!(FJson::get<unsigned>(settings, "flags") & kScrambledFlag)) return {};

    FEBinaryDecoder decoder;
    decoder.initialize(FJson::get<std::string>(settings, "key"), FJson::get<uint32_t>(settings, "seed_key"));
    // The callable owns its decoder, so its position advances from call to call, and a copy of it
    // goes on independently.
    return [decoder](unsigned char* bytes, int64_t length) mutable { decoder.decode(bytes, length); };
}

void FEBinaryDecoder::initialize(const std::string& key, uint32_t seed) {
    _key = key;
    _keyPosition = 0;
    _state = seed;
}

void FEBinaryDecoder::decode(unsigned char* bytes, int64_t length) {
    for (int64_t i = 0; i < length; ++i) {
        const unsigned char keyByte = _key.empty() ? 0 : _key[_keyPosition];
        // The top byte, because the low bits of such a generator repeat quickly.
        bytes[i] ^= keyByte ^ (_state >> 24);
        _state = _state * kMultiplier + kIncrement;
        // A key of three bytes is used as 0, 1, 2, 0; with an empty key the position stays 0.
        if (++_keyPosition >= _key.size()) _keyPosition = 0;
    }
}
