#include "core/editing/pageattributes.h"

#include "core/compiler/pageblock.h"
#include "core/editing/paste.h"
#include "core/model/panelkeys.h"
#include "core/model/project.h"
#include "core/text/numbertext.h"

#include <algorithm>

namespace brevix {

namespace {

constexpr int kWhite = 0xFFFFFF;

int numberOf(const ShortString<20> &text, long long fallback, int low, int high)
{
    return int(std::clamp<long long>(decimalOr(text.bytes(), fallback), low, high));
}

// Writes value as decimal text unless the stored text already means it.
void setNumberText(ShortString<20> &text, int value, int stored)
{
    if (value != stored)
        text.setBytes(QByteArray::number(value));
}

} // namespace

PageAttributes readPageAttributes(const Project &project, int page)
{
    const PageRecord &r = project.record(page);
    PageAttributes a;
    a.name = r.PageStrings[PageName].text();
    a.number = numberOf(r.PageStrings[PageNumberText], page, 1, kMaxPage);
    a.backColor = int(decimalOr(r.PageStrings[BackColorText].bytes(), kWhite));
    a.registerOffset = numberOf(r.PageStrings[RegisterOffsetText], 0, 0, kMaxRegisterOffset);
    a.passwordPage = std::clamp(project.settings().LongA[7], 1, kMaxJumpTarget);
    return a;
}

std::optional<Message> renumberRefusal(const Project &project, int page, int number)
{
    if (number < 1 || number > kMaxPage)
        return Message{QStringLiteral("画面编号必须在 1 到 240 之间 ！"),
                       QStringLiteral("The window number must be 1 to 240!")};
    for (int n = 1; n <= kMaxPage; ++n) {
        if (n == page || !project.PageExists(n))
            continue;
        // The record of that number would be overwritten, whatever number its text carries.
        if (n == number ||
            decimalOr(project.record(n).PageStrings[PageNumberText].bytes(), -1) == number)
            return pageExistsWarning(number);
    }
    return std::nullopt;
}

Result applyPageAttributes(Project &project, int page, const PageAttributes &attributes)
{
    const PageAttributes stored = readPageAttributes(project, page);
    const bool renumbered = attributes.number != stored.number && attributes.number != page;
    if (renumbered) {
        if (const auto refusal = renumberRefusal(project, page, attributes.number))
            return Result::failure(*refusal);
    }
    PageRecord &r = project.record(page);
    if (attributes.name != stored.name)
        r.PageStrings[PageName].setText(attributes.name);
    setNumberText(r.PageStrings[BackColorText], attributes.backColor, stored.backColor);
    setNumberText(r.PageStrings[RegisterOffsetText], attributes.registerOffset,
                  stored.registerOffset);
    if (attributes.passwordPage != stored.passwordPage)
        project.settings().LongA[7] = attributes.passwordPage;
    if (attributes.number == stored.number)
        return Result::success();
    r.PageStrings[PageNumberText].setBytes(QByteArray::number(attributes.number));
    if (!renumbered)
        return Result::success(); // the text is set right again; the page stays where it is
    Project::CopyRecord(project.record(attributes.number), r);
    project.deletePage(page);
    project.currentPage = attributes.number;
    return Result::success();
}

bool registerOffsetOffered(const Project &project)
{
    return protocolHasPageOffset(project.settings().Height[0]);
}

int keyGridRowCount(const Project &project)
{
    return registerOffsetOffered(project) ? kKeyJumpCount - 2 : kKeyJumpCount;
}

QString keyRowText(const Project &project, int key, Language language)
{
    const QString name = panelKeyName(project.panelModel(), key);
    return QLatin1Char('[') + name +
           (language == Language::Chinese ? QStringLiteral("]键") : QStringLiteral("]Key"));
}

QString keyJumpCaption(const QString &rowText, Language language)
{
    if (language == Language::Chinese)
        return QStringLiteral("按 ") + rowText + QStringLiteral(" 跳转至:");
    return QStringLiteral("Click") + rowText + QStringLiteral(" JumpTo:");
}

int keyJumpIndex(const Project &project, int page, int key)
{
    const int target = project.keyJumpTarget(page, key);
    return target >= 0 && target <= kMaxJumpTarget ? target : 0;
}

bool setKeyJumpTarget(Project &project, int page, int key, int target)
{
    if (key < 0 || key >= kKeyJumpCount)
        return false;
    ShortString<20> &text = project.record(page).PageStrings[KeyJumpTextFirst + key];
    const QByteArray wanted = QByteArray::number(target);
    if (text.bytes() == wanted)
        return false;
    text.setBytes(wanted);
    return true;
}

} // namespace brevix
