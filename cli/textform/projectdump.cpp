#include "cli/textform/projectdump.h"

#include "core/macros/macrostore.h"
#include "core/model/projectfile.h"
#include "core/pictures/picturestore.h"
#include "core/settings/devicedatabase.h"
#include "core/textform/projecttext.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace brevix::cli {

Result dumpProjectFile(const QString &path, QJsonObject &text, bool withStores)
{
    Project project;
    if (const Result opened = openProject(project, path); !opened)
        return opened;
    MacroRows macro;
    PictureRows pictures;
    if (withStores) {
        if (const Result read = MacroStore(path).readRows(macro); !read)
            return read;
        if (const Result read = readPicturesForCompile(path, pictures); !read)
            return read;
    }
    DeviceDatabase database;
    std::optional<LinkDevices> devices;
    if (database.open())
        devices = linkDevices(database, project.settings());
    text = textform::projectToJson(project, macro, pictures, devices ? &*devices : nullptr);
    return Result::success();
}

namespace {

QString scalar(const QJsonValue &value)
{
    if (value.isString())
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1);
    if (value.isNull())
        return QStringLiteral("null");
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return QString::fromUtf8(QJsonDocument(value.isArray() ? QJsonDocument(value.toArray())
                                                           : QJsonDocument(value.toObject()))
                                 .toJson(QJsonDocument::Compact));
}

void flatten(const QString &place, const QJsonValue &value, QStringList &lines);

void flattenObject(const QString &place, const QJsonObject &object, QStringList &lines)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        flatten(place.isEmpty() ? it.key() : place + QLatin1Char('.') + it.key(), it.value(),
                lines);
}

void flatten(const QString &place, const QJsonValue &value, QStringList &lines)
{
    if (value.isObject()) {
        flattenObject(place, value.toObject(), lines);
        return;
    }
    // Short lists of numbers or texts (state texts, key jumps, macro operands) stay on one line.
    lines << place + QStringLiteral(" = ") + scalar(value);
}

} // namespace

QString projectTextLines(const QJsonObject &text)
{
    QStringList lines;
    lines << QStringLiteral("format = %1").arg(text.value(QStringLiteral("format")).toInt());
    flattenObject(QStringLiteral("settings"), text.value(QStringLiteral("settings")).toObject(),
                  lines);
    const QJsonArray alarms = text.value(QStringLiteral("alarms")).toArray();
    for (int i = 0; i < alarms.size(); ++i)
        flatten(QStringLiteral("alarm %1").arg(i + 1), alarms[i], lines);
    for (const QJsonValue &p : text.value(QStringLiteral("pages")).toArray()) {
        QJsonObject page = p.toObject();
        const QString name =
            QStringLiteral("page %1").arg(page.value(QStringLiteral("number")).toInt());
        const QJsonArray elements = page.take(QStringLiteral("elements")).toArray();
        page.remove(QStringLiteral("number"));
        flattenObject(name, page, lines);
        for (const QJsonValue &e : elements) {
            QJsonObject element = e.toObject();
            const QString label = QStringLiteral("%1 slot %2 %3")
                                      .arg(name)
                                      .arg(element.take(QStringLiteral("slot")).toInt())
                                      .arg(element.take(QStringLiteral("kind")).toString());
            flattenObject(label, element, lines);
        }
    }
    for (const QJsonValue &r : text.value(QStringLiteral("macro")).toArray()) {
        QJsonObject row = r.toObject();
        flattenObject(QStringLiteral("macro row %1").arg(row.take(QStringLiteral("row")).toInt()),
                      row, lines);
    }
    for (const QJsonValue &p : text.value(QStringLiteral("pictures")).toArray()) {
        QJsonObject picture = p.toObject();
        flattenObject(QStringLiteral("picture %1").arg(picture.take(QStringLiteral("id")).toInt()),
                      picture, lines);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace brevix::cli
