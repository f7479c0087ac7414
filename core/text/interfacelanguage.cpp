#include "core/text/interfacelanguage.h"

namespace brevix {

void InterfaceLanguage::set(Language language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit changed(language);
}

QString InterfaceLanguage::code() const
{
    return chinese() ? QStringLiteral("zh") : QStringLiteral("en");
}

Language InterfaceLanguage::fromCode(const QString &code, Language fallback)
{
    if (code == QLatin1String("zh"))
        return Language::Chinese;
    if (code == QLatin1String("en"))
        return Language::English;
    return fallback;
}

} // namespace brevix
