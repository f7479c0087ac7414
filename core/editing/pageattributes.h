#pragma once

#include "core/text/message.h"

#include <QString>
#include <optional>

namespace brevix {

class Project;

// What the page attributes dialog shows of a page: the stored texts converted, each within the
// range of its control.
struct PageAttributes
{
    QString name;
    int number = 1;         // 1..240
    int backColor = 0;      // Windows colour value
    int registerOffset = 0; // 0..60000
    int passwordPage = 1;   // 1..255, project-wide: the page after a correct password
    bool operator==(const PageAttributes &) const = default;
};

constexpr int kMaxRegisterOffset = 60000;
constexpr int kMaxJumpTarget = 255;
// The jump target that opens the password page: the dialogs then offer the page to show after
// a correct password.
constexpr int kPasswordPageTarget = 250;

// Converted as the dialog shows them: a number that does not parse falls back (the page's own
// number, white, offset 0), and every value is brought into its control's range.
PageAttributes readPageAttributes(const Project &project, int page);

// Checks a new number for page before anything is written: empty when the page may take it.
// Refused when another page in use carries that number or the record of that number is in use.
std::optional<Message> renumberRefusal(const Project &project, int page, int number);

// Writes the attributes into page. A value equal to what the stored text already means keeps
// the stored text. A changed number moves the whole record to the new number, frees the old one
// and makes the new one the current page. Refused (nothing written) when renumberRefusal says so.
Result applyPageAttributes(Project &project, int page, const PageAttributes &attributes);

// The pages take an address offset only when link 1 speaks a protocol that carries it; the page
// block then gives the last two key bytes to the offset.
bool registerOffsetOffered(const Project &project);
// Rows of the key grid: 22 panel keys, 20 when the offset is offered.
int keyGridRowCount(const Project &project);

// "[" + key name + "]键" / "[" + key name + "]Key" for key of the project's panel model.
QString keyRowText(const Project &project, int key, Language language);
// The caption above the page list: "按 " + row + " 跳转至:" / "Click" + row + " JumpTo:".
QString keyJumpCaption(const QString &rowText, Language language);

// The page-list index of a key's stored target: 0 when it is not a number or outside 0..255.
int keyJumpIndex(const Project &project, int page, int key);
// Stores target as the key's decimal text; false (nothing written) when it already says so.
bool setKeyJumpTarget(Project &project, int page, int key, int target);

} // namespace brevix
