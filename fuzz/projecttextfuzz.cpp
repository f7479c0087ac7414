// Feeds arbitrary bytes to the project text reader (what builder-cli load reads), and what it
// accepts back through the writer: a text that loads must dump again.
#include "core/textform/projecttext.h"

#include <QJsonDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static brevix::Project project;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    brevix::textform::ProjectTextExtras extras;
    if (brevix::textform::projectFromJson(document.object(), project, extras, nullptr))
        brevix::textform::projectToJson(project, extras.macro, {}, nullptr);
    return 0;
}
