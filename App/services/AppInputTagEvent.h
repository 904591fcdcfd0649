#pragma once

#include <string>

#include "mod/engine/EventDispatcher.h"

/// Raised on the director's event dispatcher when the player confirms the tag dialog (SysHelper::InputTag).
class AppInputTagEvent : public engine::Event {
public:
    static constexpr char kName[] = "app_input_tag";

    explicit AppInputTagEvent(std::string typed) : Event(kName), text(std::move(typed)) {}

    /// What the player typed, in UTF-8.
    const std::string text;
};
