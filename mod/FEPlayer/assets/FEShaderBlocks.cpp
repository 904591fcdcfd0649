/*
 * Cuts a shader text into its outermost brace blocks in one pass, as views that last only as long
 * as the text.
 */
#include "mod/FEPlayer/assets/FEShaderBlocks.h"

std::vector<std::string_view> feShaderBlocks(std::string_view text) {
    std::vector<std::string_view> blocks;
    bool isInString = false;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with("//")) {
            i = text.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            isInString = !isInString;
        } else if (text[i] == '{' && !isInString) {
            // Inner braces stay in the block: "a{b{c}d}" gives "b{c}d". A block still open at the
            // end is dropped.
            if (depth++ == 0) start = i + 1;
        } else if (text[i] == '}' && !isInString && depth > 0) {
            if (--depth == 0) blocks.push_back(text.substr(start, i - start));
        }
    }
    return blocks;
}
