#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "mod/FEPlayer/FEPropertiesValueObject.h"
#include "mod/FEPlayer/FJson.h"

/// The document in `text`. One that does not parse fails the test.
inline Json::Value json(std::string_view text) {
    Json::Value value;
    std::string error;
    EXPECT_TRUE(FJson::parse(text, value, &error)) << error;
    return value;
}

/// Applies the keys of the class T, given as a JSON object, the way a prefab does.
template <class T>
void loadKeys(T* object, std::string_view keys) {
    const Json::Value properties = json(keys);
    FEPropertiesValueObject view(properties);
    T::FEPropertiesManagerObject::shared.propertiesLoad(object, view);
}
