#include "core/compiler/compilecheck.h"

#include "core/compiler/checkrules.h"
#include "core/compiler/fieldwarnings.h"
#include "core/compiler/positioncheck.h"
#include "core/compiler/recordreach.h"
#include "core/editing/geometry.h"

#include <algorithm>

namespace brevix {

int CheckResult::errorCount() const
{
    return int(std::count_if(rows.begin(), rows.end(),
                             [](const CheckRow &r) { return r.severity == CheckSeverity::Error; }));
}

int CheckResult::warningCount() const
{
    return int(rows.size()) - errorCount();
}

Message keyLedCellsMessage()
{
    return {QStringLiteral("设定下键盘按键 & 指示灯 ID 错误 !"),
            QStringLiteral("Setting the keyboard keys & indicator ID error!")};
}

Message errorListLabel(int count)
{
    return {QStringLiteral("编译错误信息: %1 条").arg(count),
            QStringLiteral("The compiler error messages: %1 Item").arg(count)};
}

Message errorSummaryMessage(int count)
{
    return {QStringLiteral("总共找到 %1 错误; 请参考编译错误信息栏修正错误。").arg(count),
            QStringLiteral("Find a total of %1 Mistake; please refer to compile error information "
                           "column correction of errors.")
                .arg(count)};
}

namespace {

QString pageCaption(const PageRecord &page)
{
    return page.PageStrings[PageNumberText].text() + QStringLiteral(":") +
           page.PageStrings[PageName].text();
}

int lowerKeyCells(ProjectRecord &settings, int max)
{
    int lowered = 0;
    for (int cell = 10; cell <= 17; ++cell) {
        if (settings.WordA[cell] > max) {
            settings.WordA[cell] = std::uint16_t(std::max(0, std::min(max, 65535)));
            ++lowered;
        }
    }
    return lowered;
}

} // namespace

CheckResult StartCheck(Project &project, const DeviceLists &lists)
{
    CheckResult result;
    ProjectRecord &settings = project.settings();
    result.keyCellsLowered = lowerKeyCells(settings, lists.firstWordMax());
    const bool linkCheckActive = settings.ByteB[5] == 0;

    if (settings.WordA[102] > 80)
        result.rows.push_back({CheckSeverity::Warning,
                               0,
                               QString(),
                               0,
                               {},
                               -1,
                               alarmCountWarning(settings.WordA[102])});

    for (int page = 1; page <= kMaxPage; ++page) {
        if (!project.PageExists(page))
            continue;
        const PageRecord &record = project.record(page);
        const QString caption = pageCaption(record);
        const QSize pageSize = editorPageSize(project, page);
        int records = 0;
        std::vector<CheckRow> warnings;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const int kind = record.Kind[slot];
            if (kind == 0)
                continue;
            records += compiledRecordCount(project, page, slot);
            const SlotValues v = Project::readSlot(record, slot);
            const auto addressError = checkElementAddress(v, lists, linkCheckActive);
            if (addressError)
                result.rows.push_back({CheckSeverity::Error, page, caption, kind,
                                       elementTypeName(kind), slot,
                                       checkMessageText(*addressError)});
            // A device missing from the list is reported once, by the address rules.
            if (addressError != CheckMessage::Device)
                if (const auto error = recordReachError(v, lists))
                    result.rows.push_back({CheckSeverity::Error, page, caption, kind,
                                           elementTypeName(kind), slot, *error});
            if (const auto error = positionError(record, slot, pageSize))
                result.rows.push_back({CheckSeverity::Error, page, caption, kind,
                                       elementTypeName(kind), slot, *error});
            for (const Message &m : elementWarnings(project, page, slot))
                warnings.push_back(
                    {CheckSeverity::Warning, page, caption, kind, elementTypeName(kind), slot, m});
        }
        if (records > 255)
            warnings.push_back(
                {CheckSeverity::Warning, page, caption, 0, {}, -1, recordCountWarning(records)});
        result.rows.insert(result.rows.end(), warnings.begin(), warnings.end());
    }
    return result;
}

} // namespace brevix
