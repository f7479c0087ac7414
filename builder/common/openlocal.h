#pragma once

#include "core/text/message.h"

class QString;
class QWidget;

namespace brevix {

// Opens a local file or folder with the desktop's program for it. Where the desktop has none,
// the user is told where it is (unable, followed by the path), so nothing made is lost from view.
void openLocalPath(QWidget *parent, Language language, const QString &path, const Message &unable);

} // namespace brevix
