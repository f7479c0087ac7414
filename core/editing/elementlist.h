#pragma once

#include "core/text/message.h"
#include "core/tools/addressusage.h"

#include <QRect>
#include <QString>
#include <vector>

namespace brevix {

struct PageRecord;

// One line of a page's element overview.
struct ElementListRow
{
    int slot = 0;
    int kind = 0;
    QRect rect;        // position in page coordinates (without the canvas margin) and size
    QString address;   // every address of the element as the user writes it, ", " between them
    QString firstText; // TextA

    bool operator==(const ElementListRow &) const = default;
};

// The elements of a page in slot order.
std::vector<ElementListRow> elementListRows(const PageRecord &record, const LinkDevices &devices);

// The kind's name in the interface language; the code itself for a kind without a name.
QString elementListKindName(int kind, Language language);

} // namespace brevix
