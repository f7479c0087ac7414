#pragma once

#include "core/settings/settingsrules.h"

#include <QString>

namespace brevix {

// The status bar's model and link texts in the interface language: " " + model and
// " " + family + " ( " + baud parity data stop + " )".
struct SettingsStatusTexts
{
    QString model;
    QString link1;
};
SettingsStatusTexts settingsStatusTexts(const ProjectRecord &settings, const QStringList &sortNames,
                                        Language language);

// The parity choices in the interface language (index = stored value).
QStringList parityNames(Language language);

// What initialising a project from the device database gave.
struct InitializeOutcome
{
    Result result; // failure: the database could not be read (the message names it)
    InitializedSettings initialized; // valid only on success
    bool changed = false;            // the rules corrected a stored value
};

// Opens the device database at databasePath and runs the working-parameter rules on the project
// (RS232 link rule, bounds that follow link 1's first word device). Without a readable database
// the project is left exactly as it was: clamping every bound to 0 would destroy the settings.
InitializeOutcome initializeProject(ProjectRecord &settings, const QString &databasePath);

} // namespace brevix
