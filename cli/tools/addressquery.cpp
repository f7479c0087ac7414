#include "cli/tools/addressquery.h"

#include <QRegularExpression>

namespace brevix::cli {

namespace {

// The number in the device's numbering, or a problem text.
std::optional<ElementAddress> readNumber(ElementAddress target, const QString &text,
                                         DeviceNumbering numbering, const DeviceEntry *device,
                                         bool &bitGiven, QString &problem)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,6}$"));
    static const QRegularExpression octal(QStringLiteral("^[0-7]{1,6}$"));
    static const QRegularExpression hexadecimal(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    static const QRegularExpression wordBit(QStringLiteral("^([0-9]{1,6})(?:\\.([0-9]{1,2}))?$"));
    const QString name = device ? device->name : QStringLiteral("ID");
    bitGiven = false;
    switch (numbering) {
    case DeviceNumbering::Octal:
        if (!octal.match(text).hasMatch()) {
            problem =
                QStringLiteral("%1 counts in octal: \"%2\" is not an octal number").arg(name, text);
            return std::nullopt;
        }
        target.number = text.toInt();
        break;
    case DeviceNumbering::Hexadecimal:
        if (!hexadecimal.match(text).hasMatch()) {
            problem = QStringLiteral("%1 is numbered in hexadecimal: \"%2\" is not a hexadecimal "
                                     "number")
                          .arg(name, text);
            return std::nullopt;
        }
        target.number = text.toInt(nullptr, 16);
        break;
    case DeviceNumbering::WordBit: {
        const QRegularExpressionMatch m = wordBit.match(text);
        if (!m.hasMatch()) {
            problem = QStringLiteral("%1 is addressed as word.bit: \"%2\" is not WORD or WORD.BIT")
                          .arg(name, text);
            return std::nullopt;
        }
        target.number = m.captured(1).toInt();
        bitGiven = m.lastCapturedIndex() >= 2 && !m.captured(2).isEmpty();
        target.bit = bitGiven ? m.captured(2).toInt() : 0;
        if (target.bit > device->dataBit) {
            problem = QStringLiteral("%1 has bits 0 to %2 only").arg(name).arg(device->dataBit);
            return std::nullopt;
        }
        break;
    }
    case DeviceNumbering::Decimal:
        if (!decimal.match(text).hasMatch()) {
            problem = QStringLiteral("\"%1\" is not a decimal number").arg(text);
            return std::nullopt;
        }
        target.number = text.toInt();
        break;
    }
    const int highest = device ? device->maxNumber : 65535;
    if (target.number > highest) {
        problem = QStringLiteral("%1%2 is above the device's highest number").arg(name, text);
        return std::nullopt;
    }
    return target;
}

} // namespace

QueryParse parseAddressQuery(const QString &device, const QString &number,
                             const std::vector<int> &links, const LinkDevices &devices)
{
    QueryParse parse;
    AddressQuery query;
    bool bitGiven = false;
    if (device.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
        const ElementAddress id{AddressSpace::Id, 0, 0, 0, 0, ""};
        if (auto target =
                readNumber(id, number, DeviceNumbering::Decimal, nullptr, bitGiven, parse.problem))
            query.targets.push_back(*target);
    } else {
        bool named = false;
        for (int link : links) {
            const DeviceList &list = devices.lists.link[link];
            for (AddressSpace space : {AddressSpace::Word, AddressSpace::Bit}) {
                const auto &entries = space == AddressSpace::Word ? list.words : list.bits;
                for (int d = 0; d < int(entries.size()); ++d) {
                    if (entries[std::size_t(d)].name.compare(device, Qt::CaseInsensitive) != 0)
                        continue;
                    named = true;
                    const ElementAddress base{space, link, d, 0, 0, ""};
                    auto target = readNumber(base, number, addressNumbering(base, devices),
                                             &entries[std::size_t(d)], bitGiven, parse.problem);
                    if (target) {
                        query.targets.push_back(*target);
                        query.anyBit = query.anyBit && !bitGiven;
                    }
                }
            }
        }
        parse.unknownDevice = !named;
        if (!named)
            parse.problem = QStringLiteral("no device named %1").arg(device);
    }
    if (!query.targets.empty()) {
        parse.problem.clear();
        parse.query = query;
    }
    return parse;
}

bool queryMatches(const AddressQuery &query, const ElementAddress &address,
                  const LinkDevices &devices)
{
    for (const ElementAddress &t : query.targets) {
        if (t.space != address.space || t.number != address.number)
            continue;
        if (t.space == AddressSpace::Id)
            return true;
        if (t.link != address.link || t.device != address.device)
            continue;
        // The bit only matters where the device is addressed word.bit.
        if (addressNumbering(t, devices) == DeviceNumbering::WordBit && !query.anyBit &&
            t.bit != address.bit)
            continue;
        return true;
    }
    return false;
}

} // namespace brevix::cli
