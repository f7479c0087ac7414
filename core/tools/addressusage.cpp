#include "core/tools/addressusage.h"

#include "core/elements/registerentry.h"
#include "core/model/elementkind.h"
#include "core/model/slotviews.h"
#include "core/settings/settingsrules.h"

namespace brevix {

namespace {

using K = ElementKind;

template <typename View> ElementAddress bitAddress(const View &view)
{
    return {AddressSpace::Bit,     view.link(),      view.deviceIndex(),
            view.registerNumber(), view.bitNumber(), "WordA"};
}

template <typename View> ElementAddress wordAddress(const View &view)
{
    return {AddressSpace::Word, view.link(), view.deviceIndex(), view.registerNumber(), 0, "WordA"};
}

ElementAddress idAddress(int number, const char *field)
{
    return {AddressSpace::Id, 0, 0, number, 0, field};
}

void addShapeAddresses(const SlotValues &slot, std::vector<ElementAddress> &out)
{
    const ShapeView shape(slot);
    auto add = [&](int number, const char *field) {
        out.push_back({AddressSpace::Word, shape.link(), shape.deviceIndex(), number, 0, field});
    };
    if (shape.horizontalMove())
        add(shape.horizontalMoveRegister(), "LongA");
    if (shape.verticalMove())
        add(shape.verticalMoveRegister(), "LongB");
    if (shape.visibilityControl())
        add(shape.visibilityRegister(), "WordA");
}

} // namespace

std::vector<ElementAddress> elementAddresses(const SlotValues &slot)
{
    std::vector<ElementAddress> out;
    const KindInfo *info = kindInfo(slot.Kind);
    if (!info)
        return out;
    switch (info->kind) {
    case K::Text:
        // A text carries a bit address only when ByteC switches it on; the text dialog leaves
        // both at 0, which must not read as bit device 0 number 0.
        if (slot.ByteC != 0)
            out.push_back(bitAddress(BitAddressedView(slot)));
        break;
    case K::Picture:
        // The picture's bit address (ByteA, WordA) only counts with visibility control on.
        if (PictureView(slot).visibilityControl())
            out.push_back(bitAddress(PictureView(slot)));
        break;
    case K::Lamp:
    case K::Reserved17:
    case K::BitSwitch:
        out.push_back(bitAddress(BitAddressedView(slot)));
        break;
    case K::Register: {
        // A register's ByteA bit 7 is its Float flag, not a link: registers live on link 1, as
        // the compile check reads them.
        const RegisterView view(slot);
        out.push_back(
            {AddressSpace::Word, 0, view.deviceIndex(), view.registerNumber(), 0, "WordA"});
        break;
    }
    case K::TrendGraph:
    case K::BarGraph:
    case K::Reserved16:
    case K::Reserved18:
    case K::Reserved29:
        out.push_back(wordAddress(ByteAWordAddressView(slot)));
        break;
    case K::DynamicText:
    case K::AsciiChinese:
    case K::Reserved31:
        out.push_back(wordAddress(WordDAddressedView(slot)));
        break;
    case K::Reserved19: {
        const Reserved19View view(slot);
        out.push_back(wordAddress(view));
        out.push_back(idAddress(view.idNumber(), "WordB"));
        break;
    }
    case K::Reserved32: {
        const Reserved32View view(slot);
        if (view.hasDevice())
            out.push_back(wordAddress(view));
        break;
    }
    case K::FunctionKey: {
        const FunctionKeyView view(slot);
        if (view.writesIdNumber())
            out.push_back(idAddress(view.idNumber(), "LongA"));
        break;
    }
    default:
        if (info->address == AddressFamily::Shape)
            addShapeAddresses(slot, out);
        break;
    }
    return out;
}

LinkDevices linkDevices(const DeviceDatabase &database, const ProjectRecord &settings)
{
    LinkDevices devices;
    devices.lists = loadDeviceLists(database, settings);
    devices.family[0] = settings.Height[0];
    devices.family[1] = settings.Height[1];
    return devices;
}

const DeviceEntry *addressDevice(const ElementAddress &address, const LinkDevices &devices)
{
    if (address.space == AddressSpace::Id)
        return nullptr;
    const DeviceList &list = devices.lists.link[address.link & 1];
    const std::vector<DeviceEntry> &entries =
        address.space == AddressSpace::Bit ? list.bits : list.words;
    if (address.device < 0 || address.device >= int(entries.size()))
        return nullptr;
    return &entries[std::size_t(address.device)];
}

DeviceNumbering addressNumbering(const ElementAddress &address, const LinkDevices &devices)
{
    if (address.space != AddressSpace::Bit)
        return DeviceNumbering::Decimal;
    if (isOctalBitDevice(devices.family[address.link & 1], devices.lists.link[address.link & 1],
                         address.device))
        return DeviceNumbering::Octal;
    const DeviceEntry *device = addressDevice(address, devices);
    if (!device)
        return DeviceNumbering::Decimal;
    if (device->dataBit == kHexadecimalDeviceBit)
        return DeviceNumbering::Hexadecimal;
    return device->dataBit > 0 ? DeviceNumbering::WordBit : DeviceNumbering::Decimal;
}

QString addressText(const ElementAddress &address, const LinkDevices &devices)
{
    if (address.space == AddressSpace::Id)
        return QStringLiteral("ID ") + QString::number(address.number);
    const DeviceEntry *device = addressDevice(address, devices);
    const QString name = device ? device->name : QStringLiteral("?%1:").arg(address.device);
    switch (addressNumbering(address, devices)) {
    case DeviceNumbering::Hexadecimal:
        return name + registerText(address.number, RegisterRadix::Hexadecimal);
    case DeviceNumbering::WordBit:
        return name + QString::number(address.number) + QLatin1Char('.') +
               QString::number(address.bit);
    case DeviceNumbering::Octal:
    case DeviceNumbering::Decimal:
        break;
    }
    return name + QString::number(address.number);
}

int nextOctalNumber(int number)
{
    int next = number + 1;
    // A digit that reached 8 becomes 0 and carries into the next place.
    for (long long place = 1; place <= next; place *= 10) {
        const int digit = int(next / place % 10);
        if (digit >= 8)
            next += int((10 - digit) * place);
    }
    return next;
}

bool copyStepsAddress(int kind)
{
    switch (ElementKind(kind)) {
    case K::Text:
    case K::Lamp:
    case K::Reserved17:
    case K::BitSwitch:
    case K::Register:
    case K::TrendGraph:
    case K::BarGraph:
    case K::Reserved16:
    case K::Reserved18:
    case K::Picture:
    case K::DynamicText:
    case K::AsciiChinese:
    case K::Reserved31:
    case K::Reserved32:
        return kindInfo(kind) != nullptr;
    default:
        return false;
    }
}

AddressStep nextCopyAddress(const ElementAddress &address, const LinkDevices &devices)
{
    AddressStep step{address, false};
    if (address.space == AddressSpace::Id)
        return step;
    const DeviceEntry *device = addressDevice(address, devices);
    const int highest = device ? device->maxNumber : 0;
    ElementAddress next = address;
    switch (addressNumbering(address, devices)) {
    case DeviceNumbering::WordBit:
        if (address.bit < device->dataBit) {
            next.bit = address.bit + 1;
        } else {
            next.bit = 0;
            next.number = address.number + 1;
        }
        break;
    case DeviceNumbering::Octal:
        next.number = nextOctalNumber(address.number);
        break;
    case DeviceNumbering::Hexadecimal:
    case DeviceNumbering::Decimal:
        next.number = address.number + 1;
        break;
    }
    if (next.number > highest)
        return step;
    step.address = next;
    step.advanced = true;
    return step;
}

} // namespace brevix
