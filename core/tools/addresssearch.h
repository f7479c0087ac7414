#pragma once

#include "core/tools/addressusage.h"

#include <vector>

namespace brevix {

// One element that uses the address looked for.
struct AddressHit
{
    int page = 0;
    int slot = 0;
    int kind = 0;
};

// Every element of every page in use whose address is target, in page and slot order. The bit of
// a word.bit address is not compared: the search names a register, and every bit of it counts.
std::vector<AddressHit> findAddressUses(const Project &project, const ElementAddress &target);

// The label the usage preview writes over an element: its addresses as the user writes them
// ("D100 ", "Y17 ", "X01F ", "W3.4 ", shapes "D1; D2; D3 ", code 19 "D5 : ID7 ", "ID 12 "), or
// an empty text for an element without an address.
QString usageLabel(const SlotValues &element, const LinkDevices &devices);
// The link the label's colour shows: 1 for link 2, else 0.
int usageLabelLink(const SlotValues &element);

} // namespace brevix
