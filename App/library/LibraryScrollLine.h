#pragma once

#include "App/services/LibraryIconData.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/ftarvo/FScrollCtrl.h"

/// One row of pictures: the object attached to an item of a grid.
class LibraryScrollLine : public FObjectRef {
public:
    /// In column order.
    FObjectsHeap<LibraryIconData> icons;

    /// Null for a spacer, a header or a button.
    static LibraryScrollLine* of(const FScrollCtrl::Item& item) {
        return dynamic_cast<LibraryScrollLine*>(item.object.get());
    }
};
