#include "builder/language/languageswitch.h"

#include "builder/editor/editorwiring.h"
#include "builder/language/languagefile.h"
#include "core/model/datafolder.h"

#include <QApplication>

namespace brevix {

QString languageFilePath(Language language)
{
    return dataFile(language == Language::Chinese ? QStringLiteral("language/apchs.ini")
                                                  : QStringLiteral("language/apeng.ini"));
}

Result applyLanguageFile(Language language, QWidget *owner, InterfaceLanguage &windowsLanguage)
{
    createLanguageWindows(owner, windowsLanguage);
    return ApplyLanguageFile(languageFilePath(language), QApplication::topLevelWidgets());
}

} // namespace brevix
