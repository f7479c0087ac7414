#pragma once

#include "core/text/message.h"

class QWidget;

namespace brevix {

class InterfaceLanguage;

// The file that holds the texts of a language, in the data folder.
QString languageFilePath(Language language);

// Gives every window that lives for the run under owner (created if need be) the texts of the
// language's file. Composed texts follow the language object by themselves; on a missing or
// unreadable file they still do, and the error is returned.
Result applyLanguageFile(Language language, QWidget *owner, InterfaceLanguage &windowsLanguage);

} // namespace brevix
