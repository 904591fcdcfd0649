#pragma once

#include <cstdint>

#include "App/services/TagsDB.h"

/// Writes the table player_tags, which CachedTags reads. A write that fails is lost. Main thread only.
namespace PlayerTags {

/// Shows the tag under its present title: in its old place when it is shown already, else after all the others.
void add(const TagsDB::Tag& tag);

/// The row stays, so that the tag is not suggested again.
void remove(int64_t id);

}  // namespace PlayerTags
