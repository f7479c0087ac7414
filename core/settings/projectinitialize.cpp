#include "core/settings/projectinitialize.h"

#include "core/settings/projectsettings.h"

#include <cstring>
#include <memory>

namespace brevix {

QStringList parityNames(Language language)
{
    if (language == Language::Chinese)
        return parityNames();
    return {QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even")};
}

SettingsStatusTexts settingsStatusTexts(const ProjectRecord &record, const QStringList &sortNames,
                                        Language language)
{
    // Only the getters are used: the record is not changed.
    ProjectSettings s(const_cast<ProjectRecord &>(record));
    SettingsStatusTexts texts;
    texts.model = QStringLiteral(" ") + panelModelNames().value(s.PanelModel());
    texts.link1 = QStringLiteral(" ") + sortNames.value(s.LinkDeviceSort(0)) +
                  QStringLiteral(" ( ") + baudRateNames().value(s.Link1Baud()) +
                  QStringLiteral(" ") + parityNames(language).value(s.LinkParity(0)) +
                  QStringLiteral(" ") + dataBitsNames().value(s.LinkDataBits(0)) +
                  QStringLiteral(" ") + stopBitsNames().value(s.LinkStopBits(0)) +
                  QStringLiteral(" )");
    return texts;
}

InitializeOutcome initializeProject(ProjectRecord &settings, const QString &databasePath)
{
    InitializeOutcome outcome;
    DeviceDatabase database(databasePath);
    outcome.result = database.open();
    if (!outcome.result.ok())
        return outcome;
    // A family without devices would clamp every register bound to 0: that database is unusable.
    if (database.devicesOf(ProjectSettings(settings).LinkDeviceSort(0)).words.empty()) {
        outcome.result = Result::failure(deviceDatabaseMissingMessage(databasePath));
        return outcome;
    }
    const auto before = std::make_unique<ProjectRecord>(settings);
    outcome.initialized = ProInitialize(settings, database);
    outcome.changed = std::memcmp(before.get(), &settings, sizeof settings) != 0;
    return outcome;
}

} // namespace brevix
