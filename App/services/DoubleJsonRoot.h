#pragma once

#include "App/services/DoubleJson.h"

/// A DoubleJson that owns its two documents. They may be assigned at any time; views taken earlier are then void.
class DoubleJsonRoot : public DoubleJson {
public:
    Json::Value baseDocument;
    Json::Value overrideDocument;

    DoubleJsonRoot() { DoubleJson::operator=({baseDocument, overrideDocument}); }
    DoubleJsonRoot(const DoubleJsonRoot&) = delete;
    DoubleJsonRoot& operator=(const DoubleJsonRoot&) = delete;
};
