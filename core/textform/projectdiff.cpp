#include "core/textform/projectdiff.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <map>
#include <set>

namespace brevix::textform {

namespace {

using Keyed = std::map<QString, QJsonObject>;

void changedFields(const QString &place, const QJsonObject &a, const QJsonObject &b,
                   const std::set<QString> &skip, std::vector<Difference> &out)
{
    std::set<QString> keys;
    for (auto it = a.begin(); it != a.end(); ++it)
        keys.insert(it.key());
    for (auto it = b.begin(); it != b.end(); ++it)
        keys.insert(it.key());
    for (const QString &key : keys) {
        if (skip.count(key) || a.value(key) == b.value(key))
            continue;
        out.push_back({QStringLiteral("changed"), place, key, a.value(key), b.value(key)});
    }
}

// Keyed comparison of two lists: removed, added, and the changes of the ones in both.
template <typename Compare>
void diffKeyed(const Keyed &a, const Keyed &b, std::vector<Difference> &out, Compare compare)
{
    for (const auto &[place, object] : a) {
        if (!b.count(place))
            out.push_back({QStringLiteral("removed"), place, {}, object, {}});
    }
    for (const auto &[place, object] : b) {
        const auto before = a.find(place);
        if (before == a.end())
            out.push_back({QStringLiteral("added"), place, {}, {}, object});
        else
            compare(place, before->second, object);
    }
}

Keyed pagesOf(const QJsonObject &text)
{
    Keyed pages;
    for (const QJsonValue &p : text.value(QStringLiteral("pages")).toArray())
        pages[QStringLiteral("page %1").arg(p.toObject().value(QStringLiteral("number")).toInt(),
                                            3)] = p.toObject();
    return pages;
}

Keyed elementsOf(const QString &page, const QJsonObject &object)
{
    Keyed elements;
    for (const QJsonValue &e : object.value(QStringLiteral("elements")).toArray()) {
        const QJsonObject element = e.toObject();
        elements[QStringLiteral("%1 slot %2 %3")
                     .arg(page.simplified())
                     .arg(element.value(QStringLiteral("slot")).toInt(), 3)
                     .arg(element.value(QStringLiteral("kind")).toString())] = element;
    }
    return elements;
}

Keyed listOf(const QJsonObject &text, const char *list, const char *key, const QString &label)
{
    Keyed keyed;
    const QJsonArray items = text.value(QLatin1String(list)).toArray();
    for (int i = 0; i < items.size(); ++i) {
        const QJsonObject item = items[i].toObject();
        const int number = key ? item.value(QLatin1String(key)).toInt() : i + 1;
        keyed[QStringLiteral("%1 %2").arg(label).arg(number, 3)] = item;
    }
    return keyed;
}

QString shown(const QJsonValue &value)
{
    if (value.isUndefined())
        return QStringLiteral("(none)");
    if (value.isString())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isNull())
        return QStringLiteral("null");
    return QString::fromUtf8(value.isArray()
                                 ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

} // namespace

std::vector<Difference> diffProjects(const QJsonObject &a, const QJsonObject &b)
{
    std::vector<Difference> out;
    changedFields(QStringLiteral("settings"), a.value(QStringLiteral("settings")).toObject(),
                  b.value(QStringLiteral("settings")).toObject(), {}, out);
    const auto plain = [&](const QString &place, const QJsonObject &x, const QJsonObject &y) {
        changedFields(place, x, y, {}, out);
    };
    diffKeyed(listOf(a, "alarms", nullptr, QStringLiteral("alarm")),
              listOf(b, "alarms", nullptr, QStringLiteral("alarm")), out, plain);
    diffKeyed(
        pagesOf(a), pagesOf(b), out,
        [&](const QString &page, const QJsonObject &x, const QJsonObject &y) {
            changedFields(page.simplified(), x, y, {QStringLiteral("elements")}, out);
            diffKeyed(
                elementsOf(page, x), elementsOf(page, y), out,
                [&](const QString &place, const QJsonObject &e, const QJsonObject &f) {
                    const QJsonValue ex = e.value(QStringLiteral("x"));
                    const QJsonValue ey = e.value(QStringLiteral("y"));
                    const QJsonValue fx = f.value(QStringLiteral("x"));
                    const QJsonValue fy = f.value(QStringLiteral("y"));
                    if (ex != fx || ey != fy)
                        out.push_back({QStringLiteral("moved"),
                                       place,
                                       {},
                                       QJsonArray{ex, ey},
                                       QJsonArray{fx, fy}});
                    changedFields(place, e, f, {QStringLiteral("x"), QStringLiteral("y")}, out);
                });
        });
    diffKeyed(listOf(a, "macro", "row", QStringLiteral("macro row")),
              listOf(b, "macro", "row", QStringLiteral("macro row")), out, plain);
    diffKeyed(listOf(a, "pictures", "id", QStringLiteral("picture")),
              listOf(b, "pictures", "id", QStringLiteral("picture")), out, plain);
    for (Difference &d : out)
        d.place = d.place.simplified();
    return out;
}

QJsonObject differenceToJson(const Difference &d)
{
    QJsonObject o{{QStringLiteral("what"), d.what}, {QStringLiteral("place"), d.place}};
    if (!d.field.isEmpty())
        o.insert(QStringLiteral("field"), d.field);
    if (!d.from.isUndefined())
        o.insert(QStringLiteral("from"), d.from);
    if (!d.to.isUndefined())
        o.insert(QStringLiteral("to"), d.to);
    return o;
}

QString differenceLine(const Difference &d)
{
    if (d.what == QLatin1String("added"))
        return QStringLiteral("+ %1").arg(d.place);
    if (d.what == QLatin1String("removed"))
        return QStringLiteral("- %1").arg(d.place);
    if (d.what == QLatin1String("moved"))
        return QStringLiteral("~ %1: moved %2 -> %3").arg(d.place, shown(d.from), shown(d.to));
    return QStringLiteral("~ %1: %2 %3 -> %4").arg(d.place, d.field, shown(d.from), shown(d.to));
}

} // namespace brevix::textform
