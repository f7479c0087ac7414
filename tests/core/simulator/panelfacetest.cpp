#include "core/simulator/panelface.h"
#include "core/model/panelkeys.h"
#include "core/simulator/simulatorsession.h"
#include "tests/core/simulator/kxfixture.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace brevix;
using namespace brevix::sim;

namespace {

struct CaptionCase
{
    int model;
    int keyNumber;
    bool shift;
    Language language;
    const char *caption; // UTF-8
};

void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << "model " << c.model << " key " << c.keyNumber << (c.shift ? " shifted" : "");
}

class FaceKeyCaption : public testing::TestWithParam<CaptionCase>
{
};

TEST_P(FaceKeyCaption, NamesTheKeyForPeople)
{
    const CaptionCase &c = GetParam();
    EXPECT_EQ(faceKeyCaption(c.keyNumber, c.model, c.shift, c.language),
              QString::fromUtf8(c.caption));
}

constexpr auto zh = Language::Chinese;
constexpr auto en = Language::English;

INSTANTIATE_TEST_SUITE_P(
    Keys, FaceKeyCaption,
    testing::Values(
        // Key number t bears the name of panel key t - 1, whose page it reaches.
        CaptionCase{1, 11, false, zh, "HOME"}, CaptionCase{1, 12, false, zh, "ALM"},
        CaptionCase{1, 6, false, zh, "CLR"}, CaptionCase{1, 7, false, zh, "∧"},
        CaptionCase{1, 8, false, zh, "∨"}, CaptionCase{1, 9, false, zh, "＜"},
        CaptionCase{1, 10, false, zh, "＞"}, CaptionCase{1, 13, false, zh, "0"},
        CaptionCase{1, 22, false, zh, "9"},
        // Model 3 has its own keys.
        CaptionCase{3, 11, false, zh, "监视"}, CaptionCase{3, 12, false, zh, "诊断"},
        CaptionCase{3, 6, false, en, "F6"}, CaptionCase{67, 12, false, zh, "诊断"},
        // Shift turns the five keys into the panel keys 1..5 and leaves the others alone.
        CaptionCase{1, 12, true, zh, "F1"}, CaptionCase{1, 8, true, zh, "F2"},
        CaptionCase{1, 7, true, zh, "F3"}, CaptionCase{1, 9, true, zh, "F4"},
        CaptionCase{1, 10, true, zh, "F5"}, CaptionCase{3, 12, true, zh, "F1"},
        CaptionCase{1, 20, true, zh, "7"}, CaptionCase{1, 11, true, zh, "HOME"},
        // The shift key in both languages; keys without a function stay plain.
        CaptionCase{1, 40, false, zh, "上档"}, CaptionCase{1, 40, true, en, "SHIFT"},
        CaptionCase{1, 41, false, zh, ""}, CaptionCase{1, 30, true, zh, ""},
        CaptionCase{1, 0, false, zh, ""}));

TEST(PanelKeyName, OutsideTheTwentyTwoKeysIsEmpty)
{
    EXPECT_EQ(panelKeyName(1, -1), QString());
    EXPECT_EQ(panelKeyName(1, kPanelKeyCount), QString());
    EXPECT_EQ(panelKeyName(5, 21), QStringLiteral("9"));
}

int darkPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 60;
    return n;
}

TEST(PanelFace, KeysWithoutAFunctionHaveAPlainFace)
{
    const FaceLayout layout = faceLayout(QSize(320, 240));
    FaceState state;
    const QImage face = renderFace(layout, state, nullptr);
    // Inside the key's rounded border: only the caption can be dark there.
    auto inside = [&layout](int button) { return layout.keys[button - 1].adjusted(3, 3, -3, -3); };
    EXPECT_EQ(darkPixels(face, inside(8)), 0) << "key 41";
    EXPECT_EQ(darkPixels(face, inside(19)), 0) << "key 30";
    EXPECT_GT(darkPixels(face, inside(1)), 10) << "HOME";
    state.shift = true;
    const QImage shifted = renderFace(layout, state, nullptr);
    EXPECT_NE(face.copy(inside(2)), shifted.copy(inside(2))) << "ALM becomes F1";
    EXPECT_EQ(face.copy(inside(9)), shifted.copy(inside(9))) << "7 stays";
}

TEST(PanelFace, FollowsTheImagesPanelModelAndShift)
{
    kxfixture::Page page;
    DownloadImage image;
    ASSERT_TRUE(
        DownloadImage::fromBytes(kxfixture::image(kxfixture::Header(3), {page}), image).ok());
    RegisterMemory memory;
    SimulatorSession session(memory);
    session.setImage(image);
    FaceState state = session.faceState(Language::English);
    EXPECT_EQ(faceKeyCaption(kStartKeyNumber, state.panelModel, state.shift, state.language),
              QStringLiteral("监视"));
    session.faceKey(kShiftKeyNumber);
    state = session.faceState(Language::English);
    EXPECT_EQ(faceKeyCaption(12, state.panelModel, state.shift, state.language),
              QStringLiteral("F1"));
}

} // namespace
