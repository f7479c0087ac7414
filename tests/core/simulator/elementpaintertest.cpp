// The simulator draws a page as the editor does: the same texts in the same cells, the same
// rims and lamps, the same time labels under a trend graph.
#include "core/simulator/elementpainter.h"
#include "core/model/elementkind.h"
#include "core/model/project.h"
#include "core/render/pagerenderer.h"
#include "core/text/gbk.h"

#include <gtest/gtest.h>
#include <memory>

using namespace brevix;
using namespace brevix::sim;

namespace {

// One slot set up alike in an editor page and in a decoded simulator page.
struct Element
{
    int kind;
    int width;
    int height;
    int style = 0;
    QString text;
    int byteB = 0, byteD = 0, byteE = 0;
    int wordB = 0, wordE = 0;
};

class SameLook : public testing::Test
{
protected:
    static Project &project()
    {
        // One project for the program: its records are large.
        static Project *shared = [] {
            auto *p = new Project;
            p->resetToNew();
            return p;
        }();
        return *shared;
    }

    // The numbers of a slot are the same fields in both records.
    template <typename Slots> static void writeFields(Slots &t, const Element &e)
    {
        t.Kind[0] = std::uint8_t(e.kind);
        t.Width[0] = std::uint16_t(e.width);
        t.Height[0] = std::uint16_t(e.height);
        t.WordB[0] = std::uint16_t(e.wordB);
        t.WordC[0] = std::uint16_t(e.style);
        t.WordE[0] = std::uint16_t(e.wordE);
        t.ByteB[0] = std::uint8_t(e.byteB);
        t.ByteD[0] = std::uint8_t(e.byteD);
        t.ByteE[0] = std::uint8_t(e.byteE);
        t.BackColor[0] = 0xFFFFFF;
        t.ForeColor[0] = 0x800000;
    }

    QImage editorPicture(const Element &e)
    {
        PageRecord &r = project().record(1);
        writeFields(r, e);
        r.Left[0] = 5; // the canvas margin
        r.Top[0] = 5;
        r.TextA[0].setText(e.text);
        RenderOptions options;
        options.language = 0;
        return renderElement(project(), 1, 0, options).convertToFormat(QImage::Format_ARGB32);
    }

    QImage simulatorPicture(const Element &e)
    {
        auto page = std::make_unique<DecodedPage>();
        writeFields(page->tables, e);
        page->tables.TextA[0] = toGbk(e.text);
        ControlLook look;
        look.text = e.text; // what a register shows
        return drawControl(*page, 0, look).convertToFormat(QImage::Format_ARGB32);
    }
};

int inkIn(const QImage &image, const QRect &area, QRgb ink)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == ink;
    return n;
}

constexpr QRgb kInk = 0xFF000080; // ForeColor 0x800000 (blue 0x80)

struct LookCase
{
    const char *name;
    Element element;
};

void PrintTo(const LookCase &c, std::ostream *os)
{
    *os << c.name;
}

class SameLookTest : public SameLook, public testing::WithParamInterface<LookCase>
{
};

TEST_P(SameLookTest, SimulatorDrawsTheEditorsPicture)
{
    const Element &e = GetParam().element;
    const QImage editor = editorPicture(e);
    const QImage simulator = simulatorPicture(e);
    ASSERT_EQ(editor.size(), simulator.size());
    EXPECT_GT(inkIn(editor, editor.rect(), kInk), 20) << "drawn in the foreground colour";
    EXPECT_EQ(editor, simulator);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SameLookTest,
    testing::Values(
        LookCase{"text_ascii_and_chinese_size1",
                 {kindCode(ElementKind::Text), 140, 30, 0x0100, QStringLiteral("rpm 转速")}},
        LookCase{"text_size0",
                 {kindCode(ElementKind::Text), 90, 20, 0x0000, QStringLiteral("Speed:")}},
        LookCase{
            "ascii_chinese_sunken_rim_size0",
            {kindCode(ElementKind::AsciiChinese), 90, 24, 0x2000, QStringLiteral("ASCII中文")}},
        LookCase{"register_sunken_rim_size1",
                 {kindCode(ElementKind::Register), 80, 30, 0x2100, QStringLiteral("12.50")}},
        LookCase{"function_key_raised_rim_size2",
                 {kindCode(ElementKind::FunctionKey), 120, 40, 0x2200, QStringLiteral("F1 启动")}},
        LookCase{"lamp_ellipse_off", {kindCode(ElementKind::Lamp), 30, 20, 0, QString(), 0, 0, 0}},
        LookCase{"lamp_with_text_off",
                 {kindCode(ElementKind::Lamp), 60, 24, 0, QStringLiteral("OFF"), 0, 0, 2}}));

// The time labels under a trend graph read as the format says, in the editor's cells.
struct TrendCase
{
    int format;
    int size;
};

class TrendLabels : public SameLook, public testing::WithParamInterface<TrendCase>
{
};

TEST_P(TrendLabels, AreTheEditorsLabels)
{
    const TrendCase c = GetParam();
    Element e{kindCode(ElementKind::TrendGraph), 300, 120, 0, QString()};
    e.byteB = 1;
    e.byteE = c.format;
    e.wordE = c.size;
    e.wordB = 0x0203; // three labels, two rows
    const QImage editor = editorPicture(e);
    const QImage simulator = simulatorPicture(e);
    // The band below the plot holds the labels: its last character-cell height plus one row.
    const int cell = c.size == 0 ? 16 : 24;
    const QRect band(0, e.height - cell - 1, e.width, cell + 1);
    EXPECT_GT(inkIn(simulator, band, kInk), 30) << "labels are drawn";
    EXPECT_EQ(editor.copy(band), simulator.copy(band));
}

INSTANTIATE_TEST_SUITE_P(Formats, TrendLabels,
                         testing::Values(TrendCase{0, 0}, TrendCase{1, 0}, TrendCase{2, 0},
                                         TrendCase{2, 1}));

} // namespace
