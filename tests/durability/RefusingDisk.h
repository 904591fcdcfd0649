#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/durability/Disk.h"
#include "tests/durability/Phone.h"

/// A suite that plays the game on a disk that refuses some of its writes, one `Case` a test. The disk takes every
/// write again when the test ends, whatever happened.
template <typename Case>
class RefusingDiskTest : public testing::TestWithParam<Case> {
protected:
    ~RefusingDiskTest() override { Disk::watch({}, {}); }

    /// The disk takes every write again, what the game reported so far is checked, and the game ends so that the next
    /// start finds `files`, as a kill leaves them.
    void kill(const Files& files) {
        Disk::watch({}, {});
        _phone.app().verify();
        _phone.app().journal().clear();
        _phone.stop(files);
    }

    Phone _phone;
};

/// Names each test of such a suite after its case's `name`.
template <typename Case>
std::string nameOfCase(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}
