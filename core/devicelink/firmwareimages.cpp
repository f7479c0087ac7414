/*
 * Names the two firmware variants, maps each to its path in the Qt resource data and loads the
 * image from there.
 */
#include "core/devicelink/firmwareimages.h"

#include <QFile>

// Resources packed into a static library register only when asked to.
static void initFirmwareResources()
{
    Q_INIT_RESOURCE(brevix_firmware);
}

namespace brevix {

std::optional<FirmwareVariant> firmwareVariantFromName(const QString &name)
{
    // The match is case-insensitive, so "112m" also matches; any other name gives nothing.
    if (name.compare(QLatin1String("72M"), Qt::CaseInsensitive) == 0)
        return FirmwareVariant::Clock72M;
    if (name.compare(QLatin1String("112M"), Qt::CaseInsensitive) == 0)
        return FirmwareVariant::Clock112M;
    return std::nullopt;
}

QString firmwareVariantName(FirmwareVariant variant)
{
    return variant == FirmwareVariant::Clock72M ? QStringLiteral("72M") : QStringLiteral("112M");
}

QString firmwareResourcePath(FirmwareVariant variant)
{
    const int n = static_cast<int>(variant);
    // The variant's integer value fills both %1 slots.
    return QStringLiteral(":/SRC%1/FILE%1").arg(n);
}

QByteArray loadFirmwareImage(FirmwareVariant variant)
{
    // A function-local static runs the resource registration only on the first load.
    static const bool registered = [] {
        initFirmwareResources();
        return true;
    }();
    Q_UNUSED(registered);
    QFile file(firmwareResourcePath(variant));
    // A resource that cannot be opened yields an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace brevix
