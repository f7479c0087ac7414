#pragma once

#include "builder/elements/devicesource.h"

// The devices the element dialog tests address: three word devices and two bit devices on link 1,
// one of each on link 2.
inline void useTestDevices()
{
    brevix::setAddressDevicesSource([](const brevix::Project &) {
        brevix::AddressDevices d;
        d.word[0] = {{"D", "T", "C"}, {"9999", "255", "199"}, {}};
        d.word[1] = {{"W"}, {"500"}, {}};
        d.bit[0] = {{"X", "M", "Y", "S", "B"},
                    {"255", "999", "255", "99", "50"},
                    {"-1", "15", "15", "0", "15"}};
        d.bit[1] = {{"LB"}, {"300"}, {"15"}};
        return d;
    });
}
