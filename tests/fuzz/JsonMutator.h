#pragma once

#include <string>
#include <string_view>

/// `text` with a few of its values exchanged, copied or removed. Changing bytes would seldom leave a document that
/// parses. A text that is no JSON comes back as an empty object.
std::string mutatedJson(std::string_view text, unsigned seed);
