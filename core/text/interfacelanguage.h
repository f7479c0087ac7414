#pragma once

#include "core/text/message.h"

#include <QObject>

namespace brevix {

// The interface language of one program run: Chinese or English, chosen by the user and read by
// every window at the moment it composes a text. Windows that show texts follow `changed`.
class InterfaceLanguage : public QObject
{
    Q_OBJECT
public:
    explicit InterfaceLanguage(Language language = Language::Chinese, QObject *parent = nullptr)
        : QObject(parent), m_language(language)
    {
    }

    Language current() const { return m_language; }
    bool chinese() const { return m_language == Language::Chinese; }
    // The wording of a message, or of a pair of texts, for the language chosen now.
    QString text(const Message &message) const { return message.text(m_language); }
    QString text(const QString &zh, const QString &en) const { return chinese() ? zh : en; }

    // Switches the language; `changed` is emitted only when it differs.
    void set(Language language);

    // "zh" or "en", as other programs of the tool chain are told the language.
    QString code() const;
    static Language fromCode(const QString &code, Language fallback);

signals:
    void changed(Language language);

private:
    Language m_language;
};

} // namespace brevix
