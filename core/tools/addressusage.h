#pragma once

#include "core/model/project.h"
#include "core/settings/devicedatabase.h"

#include <QString>
#include <vector>

namespace brevix {

// Which numbering an element address lives in: a word register, a bit, or an ID number (function
// keys and code 19) that names no device.
enum class AddressSpace : std::uint8_t { Word, Bit, Id };

// One controller address an element uses.
struct ElementAddress
{
    AddressSpace space = AddressSpace::Word;
    int link = 0;        // 0 = link 1, 1 = link 2 (0 for ID numbers)
    int device = 0;      // index in the link's word- or bit-device list (0 for ID numbers)
    int number = 0;      // register number as stored (octal devices keep their digits: Y17 = 17)
    int bit = 0;         // bit number of bit addresses; only word.bit devices show it
    const char *field{}; // the slot field holding the number: "WordA", "LongA", ...

    bool operator==(const ElementAddress &o) const
    {
        return space == o.space && link == o.link && device == o.device && number == o.number &&
               bit == o.bit;
    }
};

// Every address of the element in slot, in field order; empty for kinds without one. Shapes give
// up to three (horizontal move, vertical move, visibility), each only when switched on.
std::vector<ElementAddress> elementAddresses(const SlotValues &slot);

// How a device writes its numbers.
enum class DeviceNumbering : std::uint8_t { Decimal, Octal, Hexadecimal, WordBit };

// The device lists of both links with the family each was read for: the family decides which bit
// devices count in octal.
struct LinkDevices
{
    DeviceLists lists;
    int family[2] = {0, 0};
};

LinkDevices linkDevices(const DeviceDatabase &database, const ProjectRecord &settings);

// The device entry an address names, nullptr when the link's list has no such device (or for
// ID numbers).
const DeviceEntry *addressDevice(const ElementAddress &address, const LinkDevices &devices);
DeviceNumbering addressNumbering(const ElementAddress &address, const LinkDevices &devices);

// The address as the user writes it: "D100", "Y17" (octal devices keep their digits), "X01F"
// (hexadecimal devices, three digits), "D100.3" (word.bit), "ID 12". A device missing from the
// list shows as "?" + its index + ":" ("?5:100"), so a stale address stays visible.
QString addressText(const ElementAddress &address, const LinkDevices &devices);

// The next address of a multiple copy: words count up by one; octal devices skip the digits 8 and
// 9 (Y7 -> Y10, Y77 -> Y100); word.bit devices count the bit and after the highest bit go to bit
// 0 of the next word. advanced is false when the device's highest number is reached, and the
// address then stays as it was rather than wrapping or repeating an earlier one.
struct AddressStep
{
    ElementAddress address;
    bool advanced = false;
};
AddressStep nextCopyAddress(const ElementAddress &address, const LinkDevices &devices);

// Whether a multiple copy of this kind steps its address (the bit and word elements with one
// register); shapes, ID numbers and the rest keep theirs.
bool copyStepsAddress(int kind);

// The next number in octal digits kept as decimal ones: 7 -> 10, 77 -> 100, 777 -> 1000.
int nextOctalNumber(int number);

} // namespace brevix
