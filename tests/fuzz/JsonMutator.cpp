/*
 * Changes a JSON document as a tree of values, so that the result still parses. mutatedJson()
 * lists all values in each round, picks one and overwrites it with a copy of another, overwrites
 * it with an odd value, or changes it from within. The choices follow from the seed; only texts go
 * through libFuzzer's own mutation.
 */
#include "tests/fuzz/JsonMutator.h"

#include <random>
#include <vector>

#include "mod/FEPlayer/FJson.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr unsigned kMaxChanges = 12;
constexpr size_t kTextGrowth = 16;

// Integers on both sides of the 32-bit and 64-bit limits, half a surrogate pair, and days that
// exist or do not, such as 20240229 and 20231301.
constexpr char kOddValues[] = R"([null, true, 0, 1, 2, 3, -1, -2, -3, 100, 0.5, -1e300, 1e19, 2147483647, 2147483648,
    -2147483649, 9223372036854775807, -9223372036854775808, 18446744073709551615, [], {}, [[]], [null], "", "7", "\n",
    "%s%n", "a\u0000b", "\udc00", "\ud83d\ude00\u202e", "../x", "';--", "9223372036854775808", "20240229", "20231301",
    "00000000", "99999999999999", "2024-01-31 23:59:60", "force_on", "force_easy"])";

using Random = std::minstd_rand;

void collect(Json::Value& value, std::vector<Json::Value*>& all) {
    all.push_back(&value);
    for (Json::Value& child : value) collect(child, all);
}

Json::Value oddValue(Random& random) {
    static const Json::Value values = [] {
        Json::Value parsed;
        FJson::parse(kOddValues, parsed);
        return parsed;
    }();
    return values[static_cast<Json::ArrayIndex>(random() % values.size())];
}

/// By the fuzzer's own rules, which know what the library has compared texts with.
std::string mutatedText(std::string text) {
    const size_t size = text.size();
    // Makes room to grow: a text of 3 bytes may come back with up to 19, and is then cut to the
    // size returned.
    text.resize(size + kTextGrowth);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    return text;
}

void mutateWithin(Json::Value& value, Random& random) {
    if (value.isString()) {
        value = mutatedText(value.asString());
    } else if (value.empty() || value.isNumeric()) {
        value = oddValue(random);
    } else if (value.isArray()) {
        // Copied before the append, which may move the elements of the array.
        value.append(Json::Value(value[static_cast<Json::ArrayIndex>(random() % value.size())]));
    } else if (value.isObject()) {
        value.removeMember(value.getMemberNames()[random() % value.size()]);
    }
}

}  // namespace

std::string mutatedJson(std::string_view text, unsigned seed) {
    Json::Value document;
    if (!FJson::parse(text, document)) return "{}";

    Random random(seed);
    for (auto changes = 1 + random() % kMaxChanges; changes > 0; --changes) {
        // Listed anew in each round, because a change can free values that the old pointers led
        // to.
        std::vector<Json::Value*> all;
        collect(document, all);
        Json::Value& chosen = *all[random() % all.size()];
        switch (random() % 4) {
            // The copy is made first, as the source may lie inside the chosen value, which the
            // assignment destroys.
            case 0: chosen = Json::Value(*all[random() % all.size()]); break;
            case 1: chosen = oddValue(random); break;
            default: mutateWithin(chosen, random);
        }
    }
    return FJson::write(document);
}
