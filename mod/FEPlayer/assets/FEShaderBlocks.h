#pragma once

#include <string_view>
#include <vector>

/// The text inside each outermost pair of braces of a shader file. Braces do not count in a "//" comment, between
/// double quotes or after a backslash. A sound file has two blocks: the vertex shader, then the fragment shader.
std::vector<std::string_view> feShaderBlocks(std::string_view text);
