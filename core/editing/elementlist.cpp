#include "core/editing/elementlist.h"

#include "core/editing/geometry.h"
#include "core/model/elementkind.h"
#include "core/model/project.h"

#include <QStringList>

namespace brevix {

std::vector<ElementListRow> elementListRows(const PageRecord &record, const LinkDevices &devices)
{
    std::vector<ElementListRow> rows;
    for (int s = 0; s < kSlotCount; ++s) {
        if (record.Kind[s] == 0)
            continue;
        ElementListRow row;
        row.slot = s;
        row.kind = record.Kind[s];
        row.rect = slotRect(record, s).translated(-kCanvasMargin, -kCanvasMargin);
        QStringList addresses;
        for (const ElementAddress &a : elementAddresses(Project::readSlot(record, s)))
            addresses << addressText(a, devices);
        row.address = addresses.join(QStringLiteral(", "));
        row.firstText = record.TextA[s].text();
        rows.push_back(std::move(row));
    }
    return rows;
}

QString elementListKindName(int kind, Language language)
{
    const KindInfo *info = kindInfo(kind);
    if (!info)
        return QString::number(kind);
    // The rectangle variants carry no name of their own but are drawn as rectangles.
    if (info->typeName.zh.isEmpty() && info->rectangleFamily)
        info = kindInfo(kindCode(ElementKind::Rectangle));
    if (info->typeName.zh.isEmpty())
        return QString::fromLatin1(info->cliName);
    return info->typeName.text(language);
}

} // namespace brevix
