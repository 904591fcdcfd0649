/*
 * Builds a row of tag chips from the catalogue's suggestions and puts it at the end of a grid.
 * addSuggestionStrip filters the suggestions by the player's tags and creates the row at the first
 * one that passes, addChip fills the row's own scroll, and the row joins the grid once it is
 * complete.
 */
#include "App/library/SuggestionStrip.h"

#include "App/services/CachedTags.h"
#include "App/services/DoubleJson.h"
#include "App/widgets/Prefabs.h"
#include "mod/FEPlayer/FColor.h"
#include "mod/ftarvo/FScrollCtrl.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"

namespace {

constexpr double kMargin = 5;
constexpr double kGap = 10;

// A removed tag counts too, so one that the player has dismissed is not offered again.
bool wasEverAdded(const CachedTags::PlayerTag* tag) {
    return tag && (tag->isShown() || tag->state == CachedTags::PlayerTag::Removed);
}

void addChip(FScrollCtrl& strip, const DoubleJson& suggestion,
             const std::function<void(const TagsDB::Tag&)>& onChosen) {
    const int64_t id = suggestion.asInt64("", "id");
    const std::string title = suggestion.asString("", "tag");
    const FColor_t color = static_cast<uint32_t>(suggestion.asInt64("", "color"));

    engine::Node& chip = *createPrefab("LibraryTagAddButton");
    setLabelText(chip, "title", title);
    chip.fRequireComponent<FLayoutRoot>()->updateLayout(false);
    for (const char* part : {"bg", "title", "addlabel"}) partOf(chip, part).setColor(color);
    // Copies are captured because the tap comes after `suggestion` and `onChosen` may be gone.
    setOnClick(chip, "btn", [onChosen, id, title] { onChosen(TagsDB::Tag(id, title)); });

    // A null item is empty space: chips 80 and 60 wide take 5 + 80 + 10 + 60 + 5, the last 5 being
    // added by the caller.
    strip.addItem(nullptr, strip.items().isEmpty() ? kMargin : kGap);
    strip.addItem(&chip, partOf(chip, "btn").contentSize().width);
}

}  // namespace

void addSuggestionStrip(FScrollCtrl& grid, const DoubleJson& suggestions,
                        const std::function<void(const TagsDB::Tag&)>& onChosen) {
    CachedTags playerTags;
    engine::Node* row = nullptr;
    for (const DoubleJson& suggestion : suggestions) {
        if (wasEverAdded(playerTags.getObject(suggestion.asInt64("", "id")))) continue;
        if (!row) row = createPrefab("LibrarySuggestionTags");
        addChip(partOf<FScrollCtrl>(*row, "scroll"), suggestion, onChosen);
    }
    if (!row) return;

    partOf<FScrollCtrl>(*row, "scroll").addItem(nullptr, kMargin);
    grid.addItem(row, row->contentSize().height);
    row->fRequireComponent<FLayoutRoot>()->updateLayout(true);
}
