#pragma once

#include <initializer_list>
#include <string>

#include "mod/ftarvo/font/FFont.h"

// Each screen makes its own fonts before it instantiates a prefab with labels. A font is known by its names for as
// long as somebody holds it.

/// An empty glyph atlas that has room for all the text of a screen.
FObjectWrapper<FFontAtlasTexture> createScreenAtlas();

/// The system font on `atlas`, registered under each of `names`.
FObjectWrapper<FFont> createScreenFont(FFontAtlasTexture* atlas, bool bold, std::initializer_list<std::string> names);
