#include "core/render/panelfont.h"

#include "core/text/gbk.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <mutex>

namespace brevix {

namespace {

constexpr std::array<PanelTextSize, kPanelTextSizeCount> kSizes{{
    {12, 16, 8},
    {19, 24, 12},
    {24, 32, 17},
    {38, 48, 24},
    {48, 64, 32},
    {55, 80, 40},
    {72, 96, 48},
    {98, 112, 56},
}};

const QString kSongFamily = QStringLiteral("宋体");

// Faces that hold every GBK character, best first.
const QStringList kSongStandIns{QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("WenQuanYi Zen Hei")};

// Faces whose ASCII letters are exactly half their em wide, like the panel's own ASCII font;
// the Song stand-ins' Latin letters are proportional and wider than a half cell.
const QStringList kHalfWidthFaces{QStringLiteral("Noto Sans Mono CJK SC"),
                                  QStringLiteral("DejaVu Sans Mono")};

// One decoder per thread: making a converter per character would dominate a page's drawing.
QString decodeTwoBytes(const char *bytes)
{
    thread_local QStringDecoder decoder("GBK");
    if (!decoder.isValid())
        return QStringLiteral("?");
    decoder.resetState();
    QString glyph = decoder.decode(QByteArrayView(bytes, 2));
    if (glyph.size() != 1 || glyph.at(0) == QChar::ReplacementCharacter)
        return QStringLiteral("?");
    return glyph;
}

int pixelSizeOf(int points)
{
    return (points * 96 + 36) / 72;
}

QFont makeSongFont(int s, bool antialias)
{
    QFont font(kSongFamily);
    font.setPixelSize(pixelSizeOf(panelTextSize(s).points));
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The half-width face placed in a half cell: the largest size at which the union of every
// printable letter's pixels fits the cell, with the baseline and left offset that centre it.
struct AsciiFace
{
    QFont font;
    int baseline = 0;
    int left = 0;
};

AsciiFace fitAsciiFace(int s, bool antialias)
{
    const PanelTextSize size = panelTextSize(s);
    AsciiFace face;
    face.font.setFamilies(kHalfWidthFaces);
    face.font.setStyleHint(QFont::Monospace);
    face.font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    face.font.setHintingPreference(QFont::PreferFullHinting);
    for (int pixels = std::min(size.cellHeight, 2 * size.halfWidth); pixels > 1; --pixels) {
        face.font.setPixelSize(pixels);
        const QFontMetrics metrics(face.font);
        QRect all;
        for (char16_t c = 0x21; c < 0x7F; ++c)
            all |= metrics.boundingRect(QChar(c));
        face.baseline = (size.cellHeight - all.height()) / 2 - all.top();
        face.left = (size.halfWidth - all.width()) / 2 - all.left();
        if (all.width() <= size.halfWidth && all.height() <= size.cellHeight)
            break;
    }
    return face;
}

// The fonts of one size and smoothing, with the baselines, made once: a page draws thousands
// of characters and each font lookup would otherwise be repeated.
struct CellFonts
{
    QFont song;
    int songBaseline;
    AsciiFace ascii;
};

const CellFonts &cellFonts(int s, bool antialias)
{
    static const std::array<CellFonts, 2 *kPanelTextSizeCount> made = [] {
        installPanelFonts();
        std::array<CellFonts, 2 * kPanelTextSizeCount> fonts;
        for (int i = 0; i < kPanelTextSizeCount; ++i) {
            for (bool smooth : {false, true}) {
                CellFonts &f = fonts[size_t(2 * i + (smooth ? 1 : 0))];
                f.song = makeSongFont(i, smooth);
                // The Song face puts its baseline 220/256 of the em below the top of the cell.
                f.songBaseline = (f.song.pixelSize() * 220 + 128) / 256;
                f.ascii = fitAsciiFace(i, smooth);
            }
        }
        return fonts;
    }();
    return made[size_t(2 * clampedTextSizeIndex(s) + (antialias ? 1 : 0))];
}

} // namespace

int clampedTextSizeIndex(int s)
{
    return s >= 0 && s < kPanelTextSizeCount ? s : 0;
}

PanelTextSize panelTextSize(int s)
{
    return kSizes[size_t(clampedTextSizeIndex(s))];
}

void installPanelFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const QString &family : {kSongFamily, QStringLiteral("SimSun")})
            QFont::insertSubstitutions(family, kSongStandIns);
    });
}

QFont panelFont(int s, bool antialias)
{
    return cellFonts(s, antialias).song;
}

QFont panelAsciiFont(int s, bool antialias)
{
    return cellFonts(s, antialias).ascii.font;
}

int panelTextWidth(const QByteArray &gbk, int s)
{
    return int(gbk.size()) * panelTextSize(s).halfWidth;
}

void drawPanelText(QPainter &painter, int x, int y, const QByteArray &gbk, int s,
                   const QColor &colour, bool antialias)
{
    const PanelTextSize size = panelTextSize(s);
    const CellFonts &fonts = cellFonts(s, antialias);
    painter.save();
    painter.setPen(colour);
    int cx = x;
    const qsizetype n = gbk.size();
    for (qsizetype i = 0; i < n;) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        if (lead < 0x80) {
            // Control characters take their cell and show nothing, as a blank does.
            if (lead > 0x20 && lead < 0x7F) {
                painter.setFont(fonts.ascii.font);
                painter.drawText(cx + fonts.ascii.left, y + fonts.ascii.baseline,
                                 QString(QChar(char16_t(lead))));
            }
            cx += size.halfWidth;
            ++i;
            continue;
        }
        if (!isGbkLeadByte(lead) || i + 1 >= n) {
            painter.setFont(fonts.ascii.font);
            painter.drawText(cx + fonts.ascii.left, y + fonts.ascii.baseline, QStringLiteral("?"));
            cx += size.halfWidth;
            ++i;
            continue;
        }
        painter.setFont(fonts.song);
        painter.drawText(cx, y + fonts.songBaseline, decodeTwoBytes(gbk.constData() + i));
        cx += 2 * size.halfWidth;
        i += 2;
    }
    painter.restore();
}

} // namespace brevix
