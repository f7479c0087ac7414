#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

namespace brevix::textform {

// One difference between two projects' text forms.
struct Difference
{
    QString what;  // "added", "removed", "moved", "changed"
    QString place; // "page 2 slot 5 lamp", "settings", "macro row 3", "picture 7", "alarm 1"
    QString field; // the field by name for "changed"; empty otherwise
    QJsonValue from;
    QJsonValue to;
};

// The differences from a to b, element by element: elements are matched by page and slot; a slot
// whose kind changed is a removal and an addition; a new position is a move; every other field
// that differs is a change by its name.
std::vector<Difference> diffProjects(const QJsonObject &a, const QJsonObject &b);

QJsonObject differenceToJson(const Difference &d);
QString differenceLine(const Difference &d);

} // namespace brevix::textform
