/*
 * Draws the states of one grid card by switching parts of an "Icon" prefab instance. A new cell
 * starts out waiting, and showIcon or showFailure ends the wait. The visibility of the "loading"
 * part is the only record of that state, so showFailure and setSeen read it back from the node.
 */
#include "App/library/IconCell.h"

#include "App/library/MaskedIcon.h"
#include "App/services/AppUtils.h"
#include "App/services/LibraryIconData.h"
#include "App/widgets/Prefabs.h"
#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"

namespace IconCell {

namespace {

enum class Status { Waiting, Shown, Failed };

void setStatus(engine::Node& cell, Status status) {
    AppUtils::animateLoading(&partOf(cell, "loading"), status == Status::Waiting);
    partOf(cell, "sp-failed").setVisible(status == Status::Failed);
}

}  // namespace

engine::Node* create(FEPlayerAssetPrefab& prefab, const LibraryIconData& entry, float side) {
    engine::Node& cell = *prefab.create();
    const bool isCompleted = entry.progress >= 1 || entry.completed;
    // A finished picture never carries the "new" badge. With isNew set, progress 0.4 and completed
    // true, only the completed badge shows.
    partOf(cell, "sp-new").setVisible(entry.isNew && !isCompleted);
    partOf(cell, "sp-completed").setVisible(isCompleted);
    partOf(cell, "label-day").setVisible(!entry.dayLabel.empty());
    if (!entry.dayLabel.empty()) setLabelText(cell, "label-day", entry.dayLabel);
    showWaiting(cell, true);

    // The new size lays the cell out, for good: its layout root need not look again every frame.
    cell.setContentSize({side, side});
    cell.unscheduleUpdate();
    return &cell;
}

void showWaiting(engine::Node& cell, bool isSeen) {
    setIconTextures(partOf(cell, "icon-masked"));
    // Starts the spinner, so setSeen has to follow to stop it again for an unseen cell.
    setStatus(cell, Status::Waiting);
    setSeen(cell, isSeen);
}

void showIcon(engine::Node& cell, const IconTextureTask& icon, double progress) {
    setIconTextures(partOf(cell, "icon-masked"), &icon, progress);
    setStatus(cell, Status::Shown);
}

void showFailure(engine::Node& cell) {
    // A cell that already shows its icon keeps it when a later attempt fails.
    if (partOf(cell, "loading").isVisible()) setStatus(cell, Status::Failed);
}

void setSeen(engine::Node& cell, bool isSeen) {
    engine::Node& spinner = partOf(cell, "loading");
    if (!isSeen) {
        spinner.stopAllActions();
    } else if (spinner.isVisible() && spinner.runningActionCount() == 0) {
        AppUtils::animateLoading(&spinner, true);
    }
}

}  // namespace IconCell
