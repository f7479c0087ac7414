#pragma once

#include "core/tools/addressusage.h"

#include <QString>
#include <optional>
#include <vector>

namespace brevix::cli {

// An address as typed on the command line: a device name and a number in that device's own
// numbering ("Y" "17" octal, "X" "1F" hexadecimal, "W" "100.3" word.bit, "ID" "12").
struct AddressQuery
{
    std::vector<ElementAddress> targets; // one per link and device list the name is found in
    bool anyBit = true;                  // a word.bit number without ".bit" matches every bit
};

struct QueryParse
{
    std::optional<AddressQuery> query; // nothing when the name or number does not fit
    bool unknownDevice = false;        // no device of that name on the links searched
    QString problem;                   // why not, in English (command-line problems are)
};

// links: the links to search (0, 1 or both).
QueryParse parseAddressQuery(const QString &device, const QString &number,
                             const std::vector<int> &links, const LinkDevices &devices);

// Whether an element's address is the one asked for.
bool queryMatches(const AddressQuery &query, const ElementAddress &address,
                  const LinkDevices &devices);

} // namespace brevix::cli
