#include "core/simulator/pageruntime.h"

#include "core/model/elementkind.h"
#include "core/render/panelcolors.h"
#include "core/simulator/elementvalues.h"
#include "core/simulator/pressedlook.h"
#include "core/text/gbk.h"

#include <QPainter>

namespace brevix::sim {

PageRuntime::PageRuntime(const DecodedPage &page, RegisterMemory &memory, int languageSelect)
    : m_page(page), m_memory(memory), m_language(languageSelect)
{
    for (int s = 0; s < kSimSlotCount; ++s) {
        const int kind = m_page.tables.Kind[s];
        // Kinds 17 and 18 have no control in the simulator.
        if (!isKind(kind, ElementKind::Empty) && !isKind(kind, ElementKind::Reserved17) &&
            !isKind(kind, ElementKind::Reserved18))
            establish(s);
    }
}

QColor PageRuntime::backgroundColor() const
{
    bool ok = false;
    const std::uint32_t value = m_page.BackColorText.toUInt(&ok);
    return panelColor(ok ? int(value & 0xFFFFFF) : 0xFFFFFF);
}

void PageRuntime::establish(int s)
{
    const SlotTables &t = m_page.tables;
    if (isKind(t.Kind[s], ElementKind::Line)) {
        m_lines.push_back(s);
        return;
    }
    Control &c = m_controls[s];
    c.exists = true;
    c.rect = QRect(t.Left[s], t.Top[s], t.Width[s], t.Height[s]);
    if (isKind(t.Kind[s], ElementKind::BitSwitch) && t.ByteC[s])
        c.visible = false; // an invisible switch is worked by a panel key, never on screen
    // A picture under visibility control shows only while its bit is on.
    if (isKind(t.Kind[s], ElementKind::Picture) && t.ByteC[s])
        c.visible = slotBitValue(t, s, m_memory);
    // Shapes take their place and visibility on the first tick even when every word is 0.
    if (isKind(t.Kind[s], ElementKind::Rectangle) || isKind(t.Kind[s], ElementKind::Ellipse))
        c.shownValue = -1;
    if (isKind(t.Kind[s], ElementKind::TrendGraph))
        m_trends.emplace(s, TrendSlot{TrendHistory(t.WordC[s], trendPeriodTicks(t.WordD[s]))});
    if (isKind(t.Kind[s], ElementKind::Register))
        c.shownText = registerText(t, s, 0, true);
    if (isKind(t.Kind[s], ElementKind::DynamicText))
        c.shownText = fromGbk(dynamicTextStateText(m_page, s, 0, m_language));
    redraw(s);
}

void PageRuntime::redraw(int s)
{
    const SlotTables &t = m_page.tables;
    Control &c = m_controls[s];
    ControlLook look;
    look.shownValue = c.shownValue;
    look.enabled = c.enabled;
    look.focused = m_focus[s];
    look.languageSelect = m_language;
    look.trend = trendHistory(s);
    switch (ElementKind(t.Kind[s])) {
    case ElementKind::Text:
    case ElementKind::FunctionKey:
    case ElementKind::BitSwitch:
        c.shownText = fromGbk(slotText(t, s, m_language));
        break;
    case ElementKind::Register:
        c.shownText = registerText(t, s, c.shownValue, c.enabled);
        break;
    case ElementKind::Lamp:
        if (t.ByteE[s] == 2)
            c.shownText = fromGbk(lampIsOn(t, s, c.shownValue) ? t.TextB[s] : t.TextA[s]);
        break;
    case ElementKind::BarGraph:
        look.barLength = c.textCache.toInt();
        c.shownText = c.textCache;
        break;
    case ElementKind::DynamicText: {
        const int state = dynamicTextState(t, s, c.shownValue);
        c.shownText =
            state < 0 ? QString() : fromGbk(dynamicTextStateText(m_page, s, state, m_language));
        break;
    }
    case ElementKind::AsciiChinese:
        c.shownText = QStringLiteral("ASCII中文");
        break;
    default:
        break;
    }
    look.text = c.shownText;
    drawControl(m_page, s, look, c.picture);
    c.pressed = false;
    m_redrawn = true;
}

bool PageRuntime::refreshable(int kind) const
{
    switch (ElementKind(kind)) {
    case ElementKind::Register:
    case ElementKind::Lamp:
    case ElementKind::BarGraph:
    case ElementKind::DynamicText:
    case ElementKind::Rectangle:
    case ElementKind::Ellipse:
    case ElementKind::BitSwitch:
    case ElementKind::Picture: // only those under visibility control change
        return true;
    default:
        return false;
    }
}

void PageRuntime::refreshSlot(int s)
{
    const SlotTables &t = m_page.tables;
    Control &c = m_controls[s];
    switch (ElementKind(t.Kind[s])) {
    case ElementKind::Register: {
        switch (registerShowState(t, s, m_memory)) {
        case RegisterShow::Masked:
            if (c.enabled || c.shownValue != kMaskedValue || !c.visible) {
                c.enabled = false;
                c.visible = true;
                c.shownValue = kMaskedValue;
                redraw(s);
            }
            return;
        case RegisterShow::Hidden:
            c.visible = false;
            return;
        case RegisterShow::Frozen:
            return;
        case RegisterShow::Normal:
            break;
        }
        const bool wasOff = !c.enabled || !c.visible;
        c.visible = true;
        c.enabled = true;
        const std::int64_t value = registerValue(t, s, m_memory);
        if (value != c.shownValue || wasOff) {
            c.shownValue = value;
            redraw(s);
        }
        return;
    }
    case ElementKind::Lamp:
    case ElementKind::BitSwitch: {
        const std::int64_t value = slotBitValue(t, s, m_memory) ? 1 : 0;
        if (value != c.shownValue) {
            c.shownValue = value;
            if (c.visible || isKind(t.Kind[s], ElementKind::Lamp))
                redraw(s);
        }
        return;
    }
    case ElementKind::Picture: {
        if (!t.ByteC[s])
            return;
        const bool on = slotBitValue(t, s, m_memory);
        if (on != c.visible) {
            c.visible = on;
            m_redrawn = true;
        }
        return;
    }
    case ElementKind::BarGraph: {
        const std::int64_t value = barValue(t, s, m_memory);
        c.shownValue = value;
        const QString length = QString::number(barLength(t, s, value, barLimits(t, s, m_memory)));
        if (length != c.textCache) {
            c.textCache = length;
            redraw(s);
        }
        return;
    }
    case ElementKind::DynamicText: {
        const std::int64_t value = dynamicTextValue(t, s, m_memory);
        if (value != c.shownValue) {
            c.shownValue = value;
            redraw(s);
        }
        return;
    }
    case ElementKind::Rectangle:
    case ElementKind::Ellipse: {
        const std::int64_t key = shapeKey(t, s, m_memory);
        if (key != c.shownValue) {
            c.shownValue = key;
            const ShapePlacement placement = shapePlacement(t, s, m_memory);
            c.rect.moveTo(t.Left[s] + placement.dx, t.Top[s] + placement.dy);
            c.visible = placement.visible;
            m_redrawn = true;
        }
        return;
    }
    default:
        return;
    }
}

bool PageRuntime::refresh()
{
    m_redrawn = false;
    for (int s = 0; s < kSimSlotCount; ++s) {
        if (m_controls[s].exists && refreshable(m_page.tables.Kind[s]))
            refreshSlot(s);
    }
    for (auto &[s, trend] : m_trends) {
        if (trend.changed) {
            trend.changed = false;
            redraw(s);
        }
    }
    return m_redrawn;
}

void PageRuntime::sampleTrends()
{
    const SlotTables &t = m_page.tables;
    // Trend records carry no device: the source is always the first link's first word device.
    for (auto &[s, trend] : m_trends) {
        if (trend.history.tick(wordValue(m_memory, 0, t.WordA[s], (t.ByteA[s] & 1) != 0)))
            trend.changed = true;
    }
}

const TrendHistory *PageRuntime::trendHistory(int s) const
{
    const auto found = m_trends.find(s);
    return found == m_trends.end() ? nullptr : &found->second.history;
}

int PageRuntime::slotAt(const QPoint &point) const
{
    // Later slots lie on top, as their controls were created later.
    for (int s = kSimSlotCount - 1; s >= 0; --s) {
        const Control &c = m_controls[s];
        if (c.exists && c.visible && c.rect.contains(point))
            return s;
    }
    return -1;
}

bool PageRuntime::hasHandCursor(int s) const
{
    if (s < 0 || s >= kSimSlotCount || !m_controls[s].exists)
        return false;
    const SlotTables &t = m_page.tables;
    switch (ElementKind(t.Kind[s])) {
    case ElementKind::Register:
    case ElementKind::DynamicText:
        return t.ByteB[s] != 0;
    case ElementKind::FunctionKey:
    case ElementKind::BitSwitch:
        return true;
    default:
        return false;
    }
}

QString PageRuntime::toolTip(int s) const
{
    if (!hasHandCursor(s))
        return {};
    const SlotTables &t = m_page.tables;
    if (isKind(t.Kind[s], ElementKind::Register))
        return registerRangeTip(t, s, m_memory, m_language);
    if (isKind(t.Kind[s], ElementKind::DynamicText))
        return dynamicTextTip(m_page, s, m_language);
    return {};
}

PressAction PageRuntime::press(int s)
{
    if (s < 0 || s >= kSimSlotCount || !m_controls[s].exists)
        return PressAction::None;
    m_lastSlot = s;
    const SlotTables &t = m_page.tables;
    Control &c = m_controls[s];
    switch (ElementKind(t.Kind[s])) {
    case ElementKind::Register:
        if (!t.ByteB[s] || !c.enabled)
            return PressAction::None;
        setFocusFlag(s, true);
        return PressAction::OpenKeypad;
    case ElementKind::DynamicText: {
        if (!t.ByteB[s])
            return PressAction::None;
        const int area = dynamicTextArea(t, s);
        int next = m_memory.word(area, t.WordA[s]) + 1;
        if (next > t.ByteA[s] - 1)
            next = 0;
        m_memory.setWord(area, t.WordA[s], static_cast<std::uint16_t>(next));
        setFocusFlag(s, true);
        return PressAction::None;
    }
    case ElementKind::FunctionKey:
        invertPicture(c.picture);
        c.pressed = true;
        return PressAction::None;
    case ElementKind::BitSwitch: {
        invertPicture(c.picture);
        c.pressed = true;
        const BitLocation where = locateBit(t.ByteA[s], t.WordA[s]);
        switch (t.WordE[s]) {
        case 0:
        case 2:
            writeBit(m_memory, where, true);
            break;
        case 1:
            writeBit(m_memory, where, false);
            break;
        default:
            writeBit(m_memory, where, !readBit(m_memory, where));
            break;
        }
        return PressAction::None;
    }
    default:
        return PressAction::None;
    }
}

int PageRuntime::release(int s)
{
    if (s < 0 || s >= kSimSlotCount || !m_controls[s].exists)
        return -1;
    const SlotTables &t = m_page.tables;
    switch (ElementKind(t.Kind[s])) {
    case ElementKind::FunctionKey:
        redraw(s);
        return t.LongB[s];
    case ElementKind::BitSwitch:
        if (t.WordE[s] == 2)
            writeBit(m_memory, locateBit(t.ByteA[s], t.WordA[s]), false);
        return -1;
    case ElementKind::DynamicText:
        if (!t.ByteB[s])
            return -1;
        setFocusFlag(s, false);
        if (t.ByteC[s]) {
            m_memory.setWord(dynamicTextArea(t, s), t.WordA[s], 0);
            m_controls[s].shownValue = 0;
            redraw(s);
        }
        return -1;
    default:
        return -1;
    }
}

void PageRuntime::setFocusFlag(int s, bool on)
{
    if (s < 0 || s >= kSimSlotCount)
        return;
    m_focus[s] = on;
    if (m_controls[s].exists) {
        // The value may have moved under the press (dynamic texts): show it at once.
        if (isKind(m_page.tables.Kind[s], ElementKind::DynamicText))
            m_controls[s].shownValue = dynamicTextValue(m_page.tables, s, m_memory);
        redraw(s);
    }
}

void PageRuntime::hover(int s)
{
    const int kind = (s >= 0 && s < kSimSlotCount) ? m_page.tables.Kind[s] : 0;
    if (!hasHandCursor(s) || isKind(kind, ElementKind::BitSwitch) || s == m_highlighted)
        return;
    endHighlight();
    setFocusFlag(s, true);
    m_highlighted = s;
}

void PageRuntime::endHighlight()
{
    if (m_highlighted >= 0)
        setFocusFlag(m_highlighted, false);
    m_highlighted = -1;
}

void PageRuntime::paint(QPainter &painter) const
{
    for (int s : m_lines)
        drawLine(painter, m_page.tables, s);
    for (const Control &c : m_controls) {
        if (c.exists && c.visible && !c.picture.isNull())
            painter.drawImage(c.rect.topLeft(), c.picture);
    }
}

QImage PageRuntime::render(const QSize &size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(backgroundColor());
    QPainter painter(&image);
    paint(painter);
    return image;
}

} // namespace brevix::sim
