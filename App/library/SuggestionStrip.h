#pragma once

#include <functional>

#include "App/services/TagsDB.h"

class DoubleJson;
class FScrollCtrl;

/// Appends to `grid` a row of chips for those of the catalogue's suggested tags that the player has never added, and
/// nothing when there are none. A tap on one calls `onChosen`, which may empty the grid.
void addSuggestionStrip(FScrollCtrl& grid, const DoubleJson& suggestions,
                        const std::function<void(const TagsDB::Tag&)>& onChosen);
