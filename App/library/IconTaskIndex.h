#pragma once

#include <unordered_map>
#include <vector>

#include "App/services/TaskManager.h"
#include "mod/ftarvo/FScrollCtrl.h"

class LibraryIconData;

/// Finds the grid entries that wait for an icon's download or texture, so that a delivery costs the same however long
/// the grids are. It owns nothing: forget a grid before its rows go.
class IconTaskIndex {
public:
    /// An entry, and where it is shown.
    struct Item_t {
        LibraryIconData* entry;
        const FScrollCtrl::Item* row;
        const FScrollCtrl* grid;
        const engine::Node* tabRoot;

        bool isVisible() const { return tabRoot->isVisible() && row->isVisible(); }
    };
    using TaskData_t = std::vector<Item_t>;

    void add(const TaskManager::Task& task, const Item_t& item) { _byTask[&task].push_back(item); }

    /// A copy, which later changes to the index leave alone.
    TaskData_t waitingFor(const TaskManager::Task& task) const {
        const auto found = _byTask.find(&task);
        return found == _byTask.end() ? TaskData_t() : found->second;
    }

    void forget(const FScrollCtrl* grid) {
        for (auto task = _byTask.begin(); task != _byTask.end();) {
            std::erase_if(task->second, [grid](const Item_t& item) { return item.grid == grid; });
            task = task->second.empty() ? _byTask.erase(task) : std::next(task);
        }
    }

private:
    std::unordered_map<const TaskManager::Task*, TaskData_t> _byTask;
};
