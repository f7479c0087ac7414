#pragma once

#include "core/text/message.h"

namespace brevix {

// Qt's own windows and buttons (colour and file dialogs, OK/Cancel, Yes/No) follow the interface
// language. Without the system's Qt translations they simply stay English.
void useQtTranslations(Language language);

} // namespace brevix
