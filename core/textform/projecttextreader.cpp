#include "core/textform/projecttext.h"

#include "core/macros/macroencoder.h"
#include "core/model/listpool.h"
#include "core/text/gbk.h"
#include "core/textform/slotfields.h"
#include "core/textform/textfields.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace brevix::textform {

namespace {

// Collects the first problem with the place it was found.
class Reader
{
public:
    void setDevices(const LinkDevices *devices) { m_devices = devices; }

    bool failed() const { return !m_problem.isEmpty(); }
    Result result() const
    {
        if (!failed())
            return Result::success();
        return Result::failure(QStringLiteral("工程文本有误: ") + m_problem,
                               QStringLiteral("The project text is wrong: ") + m_problem);
    }
    void fail(const QString &where, const QString &what)
    {
        if (m_problem.isEmpty())
            m_problem = where + QStringLiteral(": ") + what;
    }

    bool onlyKnownKeys(const QJsonObject &o, const QSet<QString> &known, const QString &where)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!known.contains(it.key())) {
                fail(where, QStringLiteral("unknown name \"%1\"").arg(it.key()));
                return false;
            }
        }
        return true;
    }

    // A whole number within [low, high].
    std::optional<qint64> number(const QJsonValue &value, qint64 low, qint64 high,
                                 const QString &where)
    {
        if (value.isBool())
            return value.toBool() ? 1 : 0;
        if (!value.isDouble()) {
            fail(where, QStringLiteral("a number expected"));
            return std::nullopt;
        }
        const double d = value.toDouble();
        if (d != double(qint64(d)) || d < double(low) || d > double(high)) {
            fail(where, QStringLiteral("%1 is not a whole number in %2..%3")
                            .arg(value.toVariant().toString())
                            .arg(low)
                            .arg(high));
            return std::nullopt;
        }
        return qint64(d);
    }

    std::optional<QString> text(const QJsonValue &value, int capacity, const QString &where)
    {
        if (!value.isString()) {
            fail(where, QStringLiteral("a text expected"));
            return std::nullopt;
        }
        const QString t = value.toString();
        if (toGbk(t).size() > capacity) {
            fail(where, QStringLiteral("\"%1\" is longer than %2 bytes").arg(t).arg(capacity));
            return std::nullopt;
        }
        return t;
    }

    std::optional<std::int32_t> colour(const QJsonValue &value, const QString &where)
    {
        if (value.isString()) {
            static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{6})$"));
            const QRegularExpressionMatch m = hex.match(value.toString());
            if (!m.hasMatch()) {
                fail(where, QStringLiteral("a colour is \"#RRGGBB\" or a number"));
                return std::nullopt;
            }
            const unsigned rgb = m.captured(1).toUInt(nullptr, 16);
            return std::int32_t(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16));
        }
        const auto n = number(value, INT32_MIN, INT32_MAX, where);
        return n ? std::optional<std::int32_t>(std::int32_t(*n)) : std::nullopt;
    }

    // A header entry given as a number, a text, or null for empty.
    void pageString(ShortString<20> &entry, const QJsonValue &value, const QString &where)
    {
        if (value.isNull() || value.isUndefined()) {
            entry.clear();
        } else if (value.isDouble()) {
            if (const auto n = number(value, INT32_MIN, INT32_MAX, where))
                entry.setText(QString::number(*n));
        } else if (const auto t = text(value, 20, where)) {
            entry.setText(*t);
        }
    }

    void settings(const QJsonObject &cells, ProjectRecord &r);
    void alarms(const QJsonArray &alarms, ProjectRecord &r);
    void page(const QJsonObject &o, Project &project, const QString &where);
    void element(const QJsonObject &o, PageRecord &r, QSet<int> &usedSlots, const QString &where);
    void macro(const QJsonArray &rows, MacroRows &out);
    void pictures(const QJsonArray &list, std::vector<PictureEntry> &out);

private:
    const LinkDevices *m_devices = nullptr;
    QString m_problem;
};

void Reader::settings(const QJsonObject &cells, ProjectRecord &r)
{
    static const QRegularExpression cell(QStringLiteral("^(\\w+)\\[(\\d+)\\]$"));
    for (auto it = cells.begin(); it != cells.end() && !failed(); ++it) {
        const QString where = QStringLiteral("settings.") + it.key();
        const QRegularExpressionMatch m = cell.match(cellOfSetting(it.key()));
        if (!m.hasMatch()) {
            fail(where, QStringLiteral(
                            "no setting of that name (a cell without one is written FIELD[N])"));
            return;
        }
        const QString field = m.captured(1);
        const int s = m.captured(2).toInt();
        const int count = field == QLatin1String("ListStrings") ? kListPoolSize : kSlotCount;
        if (s >= count) {
            fail(where, QStringLiteral("cell number above %1").arg(count - 1));
            return;
        }
        if (field == QLatin1String("PageStrings")) {
            if (const auto t = text(it.value(), 20, where))
                r.PageStrings[s].setText(*t);
            continue;
        }
        if (field == QLatin1String("ListStrings")) {
            if (const auto t = text(it.value(), 30, where))
                r.ListStrings[s].setText(*t);
            continue;
        }
        SlotValues v = Project::readSlot(r, s);
        bool known = false;
        for (const TextField &f : kTextFields) {
            if (field == QLatin1String(f.name)) {
                known = true;
                if (const auto t = text(it.value(), f.wide ? 50 : 20, where))
                    setTextOf(v, f, *t);
            }
        }
        for (const GeometryField &g : kSettingsGeometry) {
            if (field == QLatin1String(g.name)) {
                known = true;
                if (const auto n = number(it.value(), 0, (1 << g.bits) - 1, where)) {
                    if (g.word)
                        v.*g.word = std::uint16_t(*n);
                    else
                        v.*g.byte = std::uint8_t(*n);
                }
            }
        }
        for (int f = 0; f < kRawFieldCount; ++f) {
            if (field == QLatin1String(rawFieldName(RawField(f)))) {
                known = true;
                const int bits = rawFieldBits(RawField(f));
                const auto n = bits == 32 ? number(it.value(), INT32_MIN, INT32_MAX, where)
                                          : number(it.value(), 0, (1 << bits) - 1, where);
                if (n)
                    setRawValue(v, RawField(f), *n);
            }
        }
        if (field == QLatin1String("Kind")) {
            known = true;
            if (const auto n = number(it.value(), 0, 255, where))
                v.Kind = std::uint8_t(*n);
        }
        if (field == QLatin1String("BackColor") || field == QLatin1String("ForeColor")) {
            known = true;
            if (const auto n = number(it.value(), INT32_MIN, INT32_MAX, where))
                (field == QLatin1String("BackColor") ? v.BackColor : v.ForeColor) =
                    std::int32_t(*n);
        }
        if (!known) {
            fail(where, QStringLiteral("no settings field \"%1\"").arg(field));
            return;
        }
        Project::writeSlot(r, s, v);
    }
}

void Reader::alarms(const QJsonArray &alarms, ProjectRecord &r)
{
    if (alarms.size() > kMaxAlarms) {
        fail(QStringLiteral("alarms"), QStringLiteral("at most %1 alarms").arg(kMaxAlarms));
        return;
    }
    for (int i = 0; i < alarms.size() && !failed(); ++i) {
        const QString where = QStringLiteral("alarms[%1]").arg(i);
        const QJsonObject a = alarms[i].toObject();
        if (!alarms[i].isObject() ||
            !onlyKnownKeys(a, {QStringLiteral("text1"), QStringLiteral("text2")}, where)) {
            fail(where, QStringLiteral("an object with text1 and text2 expected"));
            return;
        }
        if (const auto t =
                text(a.value(QStringLiteral("text1")), 50, where + QStringLiteral(".text1")))
            r.TextA[kFirstAlarmCell + i].setText(*t);
        if (const auto t =
                text(a.value(QStringLiteral("text2")), 50, where + QStringLiteral(".text2")))
            r.TextB[kFirstAlarmCell + i].setText(*t);
    }
    // The count cell follows the list, so the two cannot disagree.
    r.WordA[kAlarmCountCell] = std::uint16_t(alarms.size());
}

void Reader::element(const QJsonObject &o, PageRecord &r, QSet<int> &usedSlots,
                     const QString &where)
{
    const auto slot =
        number(o.value(QStringLiteral("slot")), 0, kSlotCount - 1, where + QStringLiteral(".slot"));
    if (!slot)
        return;
    if (usedSlots.contains(int(*slot))) {
        fail(where, QStringLiteral("slot %1 is given twice").arg(*slot));
        return;
    }
    usedSlots.insert(int(*slot));
    const QString kindName = o.value(QStringLiteral("kind")).toString();
    const int kind = kindFromText(kindName);
    if (kind == 0) {
        fail(where + QStringLiteral(".kind"), QStringLiteral("unknown kind \"%1\"").arg(kindName));
        return;
    }
    SlotValues v;
    v.Kind = std::uint8_t(kind);
    QSet<QString> known{
        QStringLiteral("slot"),      QStringLiteral("kind"),      QStringLiteral("x"),
        QStringLiteral("y"),         QStringLiteral("width"),     QStringLiteral("height"),
        QStringLiteral("backColor"), QStringLiteral("foreColor"), QStringLiteral("moveLock"),
        QStringLiteral("fields"),    QStringLiteral("address"),   QStringLiteral("addresses"),
        QStringLiteral("states")};
    for (const TextField &f : kTextFields)
        known.insert(QLatin1String(f.name));
    for (const NamedField &named : namedFields(kind))
        known.insert(QLatin1String(named.name));
    if (!onlyKnownKeys(o, known, where))
        return;
    const auto at = [&](const char *name) {
        return where + QLatin1Char('.') + QLatin1String(name);
    };
    if (const auto x =
            number(o.value(QStringLiteral("x")), -kCanvasMargin, 65535 - kCanvasMargin, at("x")))
        v.Left = std::uint16_t(*x + kCanvasMargin);
    if (const auto y =
            number(o.value(QStringLiteral("y")), -kCanvasMargin, 65535 - kCanvasMargin, at("y")))
        v.Top = std::uint16_t(*y + kCanvasMargin);
    if (const auto w = number(o.value(QStringLiteral("width")), 0, 65535, at("width")))
        v.Width = std::uint16_t(*w);
    if (const auto h = number(o.value(QStringLiteral("height")), 0, 65535, at("height")))
        v.Height = std::uint16_t(*h);
    if (const auto c = colour(o.value(QStringLiteral("backColor")), at("backColor")))
        v.BackColor = *c;
    if (const auto c = colour(o.value(QStringLiteral("foreColor")), at("foreColor")))
        v.ForeColor = *c;
    if (o.contains(QStringLiteral("moveLock")))
        if (const auto m = number(o.value(QStringLiteral("moveLock")), 0, 255, at("moveLock")))
            v.MoveLock = std::uint8_t(*m);
    for (const TextField &f : kTextFields) {
        if (o.contains(QLatin1String(f.name)))
            if (const auto t = text(o.value(QLatin1String(f.name)), f.wide ? 50 : 20, at(f.name)))
                setTextOf(v, f, *t);
    }
    const QJsonObject rest = o.value(QStringLiteral("fields")).toObject();
    for (auto it = rest.begin(); it != rest.end() && !failed(); ++it) {
        bool found = false;
        for (int f = 0; f < kRawFieldCount; ++f) {
            if (it.key() != QLatin1String(rawFieldName(RawField(f))))
                continue;
            found = true;
            const int bits = rawFieldBits(RawField(f));
            const auto n = bits == 32 ? number(it.value(), INT32_MIN, INT32_MAX, at("fields"))
                                      : number(it.value(), 0, (1 << bits) - 1, at("fields"));
            if (n)
                setRawValue(v, RawField(f), *n);
        }
        if (!found)
            fail(at("fields"), QStringLiteral("no field \"%1\"").arg(it.key()));
    }
    for (const NamedField &named : namedFields(kind)) {
        const QJsonValue value = o.value(QLatin1String(named.name));
        if (value.isUndefined())
            continue;
        const int bits = named.bits != 0 ? named.bits : rawFieldBits(named.field);
        const auto n = bits == 32 ? number(value, INT32_MIN, INT32_MAX, at(named.name))
                                  : number(value, 0, (qint64(1) << bits) - 1, at(named.name));
        if (n)
            setNamedValue(v, named, *n);
    }
    if (failed())
        return;
    if (m_devices) {
        const QJsonValue written = o.contains(QStringLiteral("address"))
                                       ? o.value(QStringLiteral("address"))
                                       : o.value(QStringLiteral("addresses"));
        const QJsonValue held = addressValue(v, *m_devices);
        if (!written.isUndefined() && written != held) {
            const QString heldText = held.isArray()
                                         ? held.toVariant().toStringList().join(QLatin1Char(' '))
                                         : held.toString();
            fail(at("address"),
                 QStringLiteral("the fields hold %1, not %2; change the fields "
                                "(link, device, register, bit) or drop the address")
                     .arg(heldText.isEmpty() ? QStringLiteral("no address") : heldText,
                          written.isArray()
                              ? written.toVariant().toStringList().join(QLatin1Char(' '))
                              : written.toString()));
            return;
        }
    }
    Project::writeSlot(r, int(*slot), v);
    const QJsonArray states = o.value(QStringLiteral("states")).toArray();
    if (!states.isEmpty()) {
        if (*slot < kFirstListSlot || states.size() != 2) {
            fail(at("states"), QStringLiteral("two state lists, and only in slots %1..%2")
                                   .arg(kFirstListSlot)
                                   .arg(kSlotCount - 1));
            return;
        }
        for (int list = 1; list <= 2; ++list) {
            const QJsonArray texts = states[list - 1].toArray();
            for (int j = 1; j <= texts.size(); ++j) {
                const int k = listPoolEntry(int(*slot), list, j);
                const QString place =
                    at("states") + QStringLiteral("[%1][%2]").arg(list - 1).arg(j - 1);
                if (k < 0) {
                    fail(place, QStringLiteral("slot %1 holds %2 texts per list")
                                    .arg(*slot)
                                    .arg(listLayoutOfSlot(int(*slot)).stride));
                    return;
                }
                if (const auto t = text(texts[j - 1], 30, place))
                    r.ListStrings[k].setText(*t);
            }
        }
    }
}

void Reader::page(const QJsonObject &o, Project &project, const QString &where)
{
    if (!onlyKnownKeys(o,
                       {QStringLiteral("number"), QStringLiteral("name"),
                        QStringLiteral("numberText"), QStringLiteral("background"),
                        QStringLiteral("backgroundText"), QStringLiteral("registerOffset"),
                        QStringLiteral("keyJumps"), QStringLiteral("strings"),
                        QStringLiteral("listPool"), QStringLiteral("elements")},
                       where))
        return;
    const auto n =
        number(o.value(QStringLiteral("number")), 1, kMaxPage, where + QStringLiteral(".number"));
    if (!n)
        return;
    if (project.PageExists(int(*n))) {
        fail(where, QStringLiteral("page %1 is given twice").arg(*n));
        return;
    }
    const auto name = text(o.value(QStringLiteral("name")), 20, where + QStringLiteral(".name"));
    if (!name)
        return;
    PageRecord &r = project.record(int(*n));
    project.createPage(int(*n), toGbk(*name));
    for (int k = 0; k < kSlotCount; ++k) {
        if (k != PageName && k != InUseMark)
            r.PageStrings[k].clear();
    }
    r.PageStrings[PageNumberText].setText(QString::number(*n));
    if (o.contains(QStringLiteral("numberText")))
        pageString(r.PageStrings[PageNumberText], o.value(QStringLiteral("numberText")),
                   where + QStringLiteral(".numberText"));
    if (o.contains(QStringLiteral("background"))) {
        if (const auto c = colour(o.value(QStringLiteral("background")),
                                  where + QStringLiteral(".background")))
            r.PageStrings[BackColorText].setText(QString::number(*c));
    } else {
        pageString(r.PageStrings[BackColorText], o.value(QStringLiteral("backgroundText")),
                   where + QStringLiteral(".backgroundText"));
    }
    pageString(r.PageStrings[RegisterOffsetText], o.value(QStringLiteral("registerOffset")),
               where + QStringLiteral(".registerOffset"));
    const QJsonArray jumps = o.value(QStringLiteral("keyJumps")).toArray();
    if (jumps.size() > kKeyJumpCount)
        fail(where + QStringLiteral(".keyJumps"),
             QStringLiteral("%1 keys at most").arg(kKeyJumpCount));
    for (int key = 0; key < jumps.size() && key < kKeyJumpCount; ++key)
        pageString(r.PageStrings[KeyJumpTextFirst + key], jumps[key],
                   where + QStringLiteral(".keyJumps[%1]").arg(key));
    const QJsonObject strings = o.value(QStringLiteral("strings")).toObject();
    for (auto it = strings.begin(); it != strings.end(); ++it) {
        bool ok = false;
        const int k = it.key().toInt(&ok);
        if (!ok || k < 0 || k >= kSlotCount || namedPageString(k)) {
            fail(where + QStringLiteral(".strings"),
                 QStringLiteral("\"%1\" is no header entry of its own").arg(it.key()));
            return;
        }
        if (const auto t = text(it.value(), 20, where + QStringLiteral(".strings.") + it.key()))
            r.PageStrings[k].setText(*t);
    }
    const QJsonObject pool = o.value(QStringLiteral("listPool")).toObject();
    for (auto it = pool.begin(); it != pool.end() && !failed(); ++it) {
        bool ok = false;
        const int k = it.key().toInt(&ok);
        const QString place = where + QStringLiteral(".listPool.") + it.key();
        if (!ok || k < 0 || k >= kListPoolSize) {
            fail(place, QStringLiteral("pool entries are 0..%1").arg(kListPoolSize - 1));
            return;
        }
        if (const auto t = text(it.value(), 30, place))
            r.ListStrings[k].setText(*t);
    }
    const QJsonArray elements = o.value(QStringLiteral("elements")).toArray();
    QSet<int> usedSlots;
    for (int i = 0; i < elements.size() && !failed(); ++i)
        element(elements[i].toObject(), r, usedSlots,
                where + QStringLiteral(".elements[%1]").arg(i));
}

void Reader::macro(const QJsonArray &rows, MacroRows &out)
{
    if (rows.size() > kMacroRowsShown) {
        fail(QStringLiteral("macro"), QStringLiteral("%1 rows at most").arg(kMacroRowsShown));
        return;
    }
    for (int i = 0; i < rows.size() && !failed(); ++i) {
        const QString where = QStringLiteral("macro[%1]").arg(i);
        const QJsonObject o = rows[i].toObject();
        if (!onlyKnownKeys(o,
                           {QStringLiteral("row"), QStringLiteral("text"), QStringLiteral("code"),
                            QStringLiteral("bit"), QStringLiteral("a1"), QStringLiteral("a2"),
                            QStringLiteral("a3"), QStringLiteral("comment")},
                           where))
            return;
        if (o.contains(QStringLiteral("row")) && o.value(QStringLiteral("row")).toInt() != i + 1) {
            fail(where, QStringLiteral("rows are numbered 1, 2, ... in order"));
            return;
        }
        MacroRow r;
        if (const auto c =
                number(o.value(QStringLiteral("code")), 0, 255, where + QStringLiteral(".code")))
            r.Code = std::uint8_t(*c);
        if (const auto b =
                number(o.value(QStringLiteral("bit")), 0, 255, where + QStringLiteral(".bit")))
            r.BIT = std::uint8_t(*b);
        const auto operand = [&](const char *name, std::uint8_t &type, std::uint16_t &value) {
            const QJsonArray pair = o.value(QLatin1String(name)).toArray();
            const QString place = where + QLatin1Char('.') + QLatin1String(name);
            if (pair.size() != 2) {
                fail(place, QStringLiteral("[TYPE, VALUE] expected"));
                return;
            }
            if (const auto t = number(pair[0], 0, 255, place))
                type = std::uint8_t(*t);
            if (const auto v = number(pair[1], 0, 65535, place))
                value = std::uint16_t(*v);
        };
        operand("a1", r.A1t, r.A1v);
        operand("a2", r.A2t, r.A2v);
        operand("a3", r.A3t, r.A3v);
        if (const auto c = text(o.value(QStringLiteral("comment")), kMacroCommentMax,
                                where + QStringLiteral(".comment")))
            r.setComment(*c);
        if (failed())
            return;
        // The row text is what a reader checks: it must be what the numbers say.
        if (o.contains(QStringLiteral("text")) &&
            o.value(QStringLiteral("text")).toString() != MacCodeToStr(r).text) {
            fail(where + QStringLiteral(".text"),
                 QStringLiteral("the numbers say \"%1\"").arg(MacCodeToStr(r).text));
            return;
        }
        out.push_back(r);
    }
}

void Reader::pictures(const QJsonArray &list, std::vector<PictureEntry> &out)
{
    for (int i = 0; i < list.size() && !failed(); ++i) {
        const QString where = QStringLiteral("pictures[%1]").arg(i);
        const QJsonObject o = list[i].toObject();
        if (!onlyKnownKeys(o,
                           {QStringLiteral("id"), QStringLiteral("file"), QStringLiteral("ext"),
                            QStringLiteral("width"), QStringLiteral("height"),
                            QStringLiteral("bytes"), QStringLiteral("sha256")},
                           where))
            return;
        PictureEntry p;
        if (const auto id = number(o.value(QStringLiteral("id")), 0, kLastSpiPictureId,
                                   where + QStringLiteral(".id")))
            p.id = int(*id);
        p.file = o.value(QStringLiteral("file")).toString();
        p.ext = o.value(QStringLiteral("ext")).toString();
        p.width = o.value(QStringLiteral("width")).toInt();
        p.height = o.value(QStringLiteral("height")).toInt();
        p.bytes = qint64(o.value(QStringLiteral("bytes")).toDouble());
        p.sha256 = o.value(QStringLiteral("sha256")).toString();
        out.push_back(p);
    }
}

} // namespace

Result projectFromJson(const QJsonObject &text, Project &project, ProjectTextExtras &extras,
                       const DeviceDatabase *database)
{
    Reader reader;
    const QJsonValue format = text.value(QStringLiteral("format"));
    if (!format.isDouble() || format.toInt() != kProjectTextFormat) {
        reader.fail(QStringLiteral("format"),
                    QStringLiteral("this program reads format %1").arg(kProjectTextFormat));
        return reader.result();
    }
    if (!reader.onlyKnownKeys(text,
                              {QStringLiteral("format"), QStringLiteral("settings"),
                               QStringLiteral("alarms"), QStringLiteral("pages"),
                               QStringLiteral("macro"), QStringLiteral("pictures")},
                              QStringLiteral("top level")))
        return reader.result();
    // Everything starts empty: what the text does not say is zero, as in a fresh record.
    Project built;
    static const PageRecord zero{};
    for (int n = 0; n <= kMaxPage; ++n)
        Project::CopyRecord(built.record(n), zero);
    reader.settings(text.value(QStringLiteral("settings")).toObject(), built.settings());
    reader.alarms(text.value(QStringLiteral("alarms")).toArray(), built.settings());
    LinkDevices devices;
    if (database) {
        devices = linkDevices(*database, built.settings());
        reader.setDevices(&devices);
    }
    const QJsonArray pages = text.value(QStringLiteral("pages")).toArray();
    for (int i = 0; i < pages.size() && !reader.failed(); ++i)
        reader.page(pages[i].toObject(), built, QStringLiteral("pages[%1]").arg(i));
    ProjectTextExtras read;
    reader.macro(text.value(QStringLiteral("macro")).toArray(), read.macro);
    reader.pictures(text.value(QStringLiteral("pictures")).toArray(), read.pictures);
    if (reader.failed())
        return reader.result();
    built.keepCarriedCells();
    built.currentPage = built.lowestPageInUse();
    project = built;
    extras = std::move(read);
    return Result::success();
}

} // namespace brevix::textform
