#include "language/languageswitch.h"

#include "editor/editorwiring.h"
#include "language/languagefile.h"
#include "model/datafolder.h"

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
