#include "core/textform/projecttext.h"

#include "core/macros/macroencoder.h"
#include "core/model/listpool.h"
#include "core/pictures/pictureconversion.h"
#include "core/textform/slotfields.h"
#include "core/textform/textfields.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace brevix::textform {

namespace {

QString pictureHash(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QJsonObject settingsCells(const ProjectRecord &r, int alarmCount)
{
    QJsonObject cells;
    for (int s = 0; s < kSlotCount; ++s) {
        const SlotValues v = Project::readSlot(r, s);
        if (v.Kind != 0)
            cells.insert(cellName("Kind", s), v.Kind);
        const bool alarm = s >= kFirstAlarmCell && s < kFirstAlarmCell + alarmCount;
        for (const TextField &f : kTextFields) {
            const QString text = textOf(v, f);
            const bool alarmText =
                alarm && (f.wide == &SlotValues::TextA || f.wide == &SlotValues::TextB);
            if (!text.isEmpty() && !alarmText)
                cells.insert(cellName(f.name, s), text);
        }
        for (const GeometryField &g : kSettingsGeometry) {
            const int value = g.word ? v.*g.word : v.*g.byte;
            if (value != 0)
                cells.insert(cellName(g.name, s), value);
        }
        if (v.BackColor != 0)
            cells.insert(cellName("BackColor", s), v.BackColor);
        if (v.ForeColor != 0)
            cells.insert(cellName("ForeColor", s), v.ForeColor);
        for (int f = 0; f < kRawFieldCount; ++f) {
            const qint64 value = rawValue(v, RawField(f));
            if (value != 0)
                cells.insert(cellName(rawFieldName(RawField(f)), s), value);
        }
        if (!r.PageStrings[s].isEmpty())
            cells.insert(cellName("PageStrings", s), r.PageStrings[s].text());
    }
    for (int k = 0; k < kListPoolSize; ++k) {
        if (!r.ListStrings[k].isEmpty())
            cells.insert(cellName("ListStrings", k), r.ListStrings[k].text());
    }
    // The alarm count is the length of the alarm list.
    cells.remove(cellName("WordA", kAlarmCountCell));
    QJsonObject named;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        named.insert(settingKey(it.key()), it.value());
    return named;
}

QJsonArray stateLists(const PageRecord &record, int slot)
{
    QJsonArray lists;
    bool any = false;
    for (int list = 1; list <= 2; ++list) {
        QJsonArray texts;
        int last = 0;
        const int stride = listLayoutOfSlot(slot).stride;
        for (int j = 1; j <= stride; ++j) {
            const int k = listPoolEntry(slot, list, j);
            if (k >= 0 && !record.ListStrings[k].isEmpty())
                last = j;
        }
        for (int j = 1; j <= last; ++j)
            texts.append(record.ListStrings[listPoolEntry(slot, list, j)].text());
        any = any || last > 0;
        lists.append(texts);
    }
    return any ? lists : QJsonArray();
}

QJsonObject elementObject(const PageRecord &record, int slot, const LinkDevices *devices)
{
    const SlotValues v = Project::readSlot(record, slot);
    QJsonObject e{{QStringLiteral("slot"), slot},
                  {QStringLiteral("kind"), kindText(v.Kind)},
                  {QStringLiteral("x"), int(v.Left) - kCanvasMargin},
                  {QStringLiteral("y"), int(v.Top) - kCanvasMargin},
                  {QStringLiteral("width"), v.Width},
                  {QStringLiteral("height"), v.Height},
                  {QStringLiteral("backColor"), colourValue(v.BackColor)},
                  {QStringLiteral("foreColor"), colourValue(v.ForeColor)}};
    if (v.MoveLock != 0)
        e.insert(QStringLiteral("moveLock"), v.MoveLock);
    for (const TextField &f : kTextFields) {
        const QString text = textOf(v, f);
        if (!text.isEmpty())
            e.insert(QLatin1String(f.name), text);
    }
    for (const NamedField &named : namedFields(v.Kind))
        e.insert(QLatin1String(named.name), namedValue(v, named));
    QJsonObject rest;
    for (int f = 0; f < kRawFieldCount; ++f) {
        const qint64 left = leftoverValue(v, v.Kind, RawField(f));
        if (left != 0)
            rest.insert(QLatin1String(rawFieldName(RawField(f))), left);
    }
    if (!rest.isEmpty())
        e.insert(QStringLiteral("fields"), rest);
    if (devices) {
        const QJsonValue address = addressValue(v, *devices);
        if (address.isString())
            e.insert(QStringLiteral("address"), address);
        else if (address.isArray())
            e.insert(QStringLiteral("addresses"), address);
    }
    if (slot >= kFirstListSlot) {
        const QJsonArray states = stateLists(record, slot);
        if (!states.isEmpty())
            e.insert(QStringLiteral("states"), states);
    }
    return e;
}

QJsonObject pageObject(const Project &project, int n, const LinkDevices *devices)
{
    const PageRecord &r = project.record(n);
    QJsonObject page{{QStringLiteral("number"), n},
                     {QStringLiteral("name"), r.PageStrings[PageName].text()}};
    if (r.PageStrings[PageNumberText].text() != QString::number(n))
        page.insert(QStringLiteral("numberText"), r.PageStrings[PageNumberText].text());
    const QString back = r.PageStrings[BackColorText].text();
    bool ok = false;
    const int backValue = back.toInt(&ok);
    if (isCanonicalNumber(back) && ok && backValue >= 0)
        page.insert(QStringLiteral("background"), colourValue(backValue));
    else
        page.insert(QStringLiteral("backgroundText"), back);
    page.insert(QStringLiteral("registerOffset"),
                numberText(r.PageStrings[RegisterOffsetText].text()));
    QJsonArray jumps;
    bool anyJump = false;
    for (int key = 0; key < kKeyJumpCount; ++key) {
        const QJsonValue jump = numberText(r.PageStrings[KeyJumpTextFirst + key].text());
        anyJump = anyJump || !jump.isNull();
        jumps.append(jump);
    }
    if (anyJump)
        page.insert(QStringLiteral("keyJumps"), jumps);
    QJsonObject strings;
    for (int k = 0; k < kSlotCount; ++k) {
        if (!namedPageString(k) && !r.PageStrings[k].isEmpty())
            strings.insert(QString::number(k), r.PageStrings[k].text());
    }
    if (!strings.isEmpty())
        page.insert(QStringLiteral("strings"), strings);
    QJsonArray elements;
    std::vector<bool> shown(kListPoolSize, false);
    for (int s = 0; s < kSlotCount; ++s) {
        if (r.Kind[s] == 0)
            continue;
        elements.append(elementObject(r, s, devices));
        for (int list = 1; list <= 2 && s >= kFirstListSlot; ++list)
            for (int j = 1; j <= listLayoutOfSlot(s).stride; ++j)
                if (const int k = listPoolEntry(s, list, j); k >= 0)
                    shown[size_t(k)] = true;
    }
    // Pool texts outside every element's lists still reach the panel: entry 0 stands in for the
    // lists of an element in a slot below 135.
    QJsonObject pool;
    for (int k = 0; k < kListPoolSize; ++k) {
        if (!shown[size_t(k)] && !r.ListStrings[k].isEmpty())
            pool.insert(QString::number(k), r.ListStrings[k].text());
    }
    if (!pool.isEmpty())
        page.insert(QStringLiteral("listPool"), pool);
    page.insert(QStringLiteral("elements"), elements);
    return page;
}

QJsonArray macroArray(const MacroRows &rows)
{
    QJsonArray all;
    const int last = lastNonEmptyRow(rows);
    for (int i = 0; i <= last; ++i) {
        const MacroRow &r = rows[size_t(i)];
        all.append(QJsonObject{{QStringLiteral("row"), i + 1},
                               {QStringLiteral("text"), MacCodeToStr(r).text},
                               {QStringLiteral("code"), r.Code},
                               {QStringLiteral("bit"), r.BIT},
                               {QStringLiteral("a1"), QJsonArray{r.A1t, r.A1v}},
                               {QStringLiteral("a2"), QJsonArray{r.A2t, r.A2v}},
                               {QStringLiteral("a3"), QJsonArray{r.A3t, r.A3v}},
                               {QStringLiteral("comment"), r.Comment.text()}});
    }
    return all;
}

} // namespace

PictureEntry pictureEntry(const PictureRow &row)
{
    const QImage image = decodePicture(row.Pic, row.Ext);
    return {row.ID,         row.FName,           row.Ext, image.width(), image.height(),
            row.Pic.size(), pictureHash(row.Pic)};
}

QJsonObject projectToJson(const Project &project, const MacroRows &macro,
                          const PictureRows &pictures, const LinkDevices *devices)
{
    const ProjectRecord &settings = project.settings();
    const int alarmCount = std::clamp<int>(settings.WordA[kAlarmCountCell], 0, kMaxAlarms);
    QJsonArray alarms;
    for (int i = 0; i < alarmCount; ++i)
        alarms.append(
            QJsonObject{{QStringLiteral("text1"), settings.TextA[kFirstAlarmCell + i].text()},
                        {QStringLiteral("text2"), settings.TextB[kFirstAlarmCell + i].text()}});
    QJsonArray pages;
    for (int n = 1; n <= kMaxPage; ++n) {
        if (project.PageExists(n))
            pages.append(pageObject(project, n, devices));
    }
    QJsonArray pictureList;
    for (const PictureRow &row : pictures) {
        const PictureEntry p = pictureEntry(row);
        pictureList.append(QJsonObject{{QStringLiteral("id"), p.id},
                                       {QStringLiteral("file"), p.file},
                                       {QStringLiteral("ext"), p.ext},
                                       {QStringLiteral("width"), p.width},
                                       {QStringLiteral("height"), p.height},
                                       {QStringLiteral("bytes"), p.bytes},
                                       {QStringLiteral("sha256"), p.sha256}});
    }
    return QJsonObject{{QStringLiteral("format"), kProjectTextFormat},
                       {QStringLiteral("settings"), settingsCells(settings, alarmCount)},
                       {QStringLiteral("alarms"), alarms},
                       {QStringLiteral("pages"), pages},
                       {QStringLiteral("macro"), macroArray(macro)},
                       {QStringLiteral("pictures"), pictureList}};
}

} // namespace brevix::textform
