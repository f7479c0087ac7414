#pragma once

#include "core/macros/macrorow.h"
#include "core/model/project.h"
#include "core/pictures/picturerow.h"
#include "core/tools/addressusage.h"

#include <QJsonObject>
#include <vector>

namespace brevix::textform {

// Version of the project's text form; a reader refuses forms it does not know.
inline constexpr int kProjectTextFormat = 1;

// A picture as the text form lists it: the library keeps the bytes, the text names them.
struct PictureEntry
{
    int id = 0;
    QString file;
    QString ext;
    int width = 0;
    int height = 0;
    qint64 bytes = 0;
    QString sha256;
};
PictureEntry pictureEntry(const PictureRow &row);

// The whole project as a stable, readable JSON object: the settings cells by name, alarms, every
// page with its header and elements (named fields, colours as #RRGGBB, state texts), the clock
// macro rows and the picture list. devices (may be null) adds each element's address as the user
// writes it ("Y17", "D100.3"); it is a reading aid that a load checks against the fields.
QJsonObject projectToJson(const Project &project, const MacroRows &macro,
                          const PictureRows &pictures, const LinkDevices *devices);

// What a text form holds beyond the records.
struct ProjectTextExtras
{
    MacroRows macro;
    std::vector<PictureEntry> pictures;
};

// Builds the project from its text form. Unknown names, wrong types and values a field cannot
// hold are refused with the place they stand ("pages[0].elements[3].register"), never dropped.
// With a device database, an element's "address" must name the address its fields hold (the
// device lists are those of the settings read); without one the addresses are not checked.
Result projectFromJson(const QJsonObject &text, Project &project, ProjectTextExtras &extras,
                       const DeviceDatabase *database);

} // namespace brevix::textform
