#pragma once

#include "core/text/message.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class QPainter;

namespace brevix::sim {

constexpr int kFaceKeyCount = 20;
constexpr int kFaceWidth = 755;
constexpr int kFaceHeight = 398;

// Key number carried by face button SKn (index n − 1).
constexpr std::array<int, kFaceKeyCount> kFaceKeyNumbers = {11, 12, 8,  7,  9,  10, 40, 41, 20, 21,
                                                            22, 17, 18, 19, 14, 15, 16, 13, 30, 6};
constexpr int kShiftKeyNumber = 40;
constexpr int kStartKeyNumber = 11;
// While shift is on, these keys act as the panel's keys 1..5 (KeyJump entries 0..4).
constexpr std::array<int, 5> kShiftedKeyNumbers = {12, 8, 7, 9, 10};

// What face key keyNumber shows: the panel key name of its key number on the panel model (key
// number t reaches KeyJump entry t - 1, the key of that index), F1..F5 on the shifted keys while
// shift is on, the shift key's name; empty for a key without a function.
QString faceKeyCaption(int keyNumber, int panelModel, bool shift, Language language);

// Where everything lies on the panel front for one display size.
struct FaceLayout
{
    QSize size{kFaceWidth, kFaceHeight};
    QRect display; // the sunken display panel (page size + 8)
    QPoint pageOrigin;
    std::array<QRect, kFaceKeyCount> keys;
    QRect powerLamp;
    QRect runLamp;
    std::array<QRect, 5> shiftLamps;
    QRect f6Label;
    QRect notice;
};
FaceLayout faceLayout(const QSize &displaySize);

// The notice on the face, line breaks at \r.
inline const Message kFaceNotice{
    QStringLiteral("模拟器为测试版本\r仅供测试画面切换\r实际操作以文本为准"),
    QStringLiteral("Simulator test version\rFor page changes only\rThe manual prevails")};
constexpr int kFaceCornerDiameter = 28;

struct FaceState
{
    bool runLampRed = true;
    bool shiftLampsLit = false;
    bool displayShown = true;
    bool shift = false;
    int panelModel = 1;
    Language language = Language::Chinese;
};

// Paints the whole panel front; page (may be null) goes into the display area.
void paintFace(QPainter &painter, const FaceLayout &layout, const FaceState &state,
               const QImage *page);
QImage renderFace(const FaceLayout &layout, const FaceState &state, const QImage *page);

} // namespace brevix::sim
