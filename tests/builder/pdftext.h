#pragma once

// The text a printed PDF shows, for checking printouts: reads each font's ToUnicode map, inflates
// the page content and decodes the glyph strings it draws, one line per baseline. Made for the
// PDFs Qt's printer writes (uncompressed objects, hex glyph strings drawn with Tj), not for PDFs
// in general.
#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <zlib.h>

namespace pdftest {

inline QByteArray inflate(const QByteArray &data)
{
    QByteArray out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return out;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return out;
}

// The objects of the file by number, their streams inflated.
struct PdfObject
{
    QString dictionary;
    QByteArray stream;
};

inline QHash<int, PdfObject> objects(const QByteArray &pdf)
{
    QHash<int, PdfObject> out;
    const QString text = QString::fromLatin1(pdf);
    static const QRegularExpression object(QStringLiteral("(\\d+) 0 obj\\b"));
    auto it = object.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const qsizetype start = m.capturedEnd();
        const qsizetype end = text.indexOf(QStringLiteral("endobj"), start);
        if (end < 0)
            break;
        PdfObject o;
        const qsizetype streamAt = text.indexOf(QStringLiteral("stream"), start);
        if (streamAt >= 0 && streamAt < end) {
            o.dictionary = text.mid(start, streamAt - start);
            qsizetype body = streamAt + 6;
            if (text.mid(body, 2) == QStringLiteral("\r\n"))
                body += 2;
            else if (text.at(body) == QLatin1Char('\n'))
                body += 1;
            const qsizetype bodyEnd = text.indexOf(QStringLiteral("endstream"), body);
            const QByteArray raw = pdf.mid(body, bodyEnd - body);
            o.stream = o.dictionary.contains(QStringLiteral("FlateDecode")) ? inflate(raw) : raw;
        } else {
            o.dictionary = text.mid(start, end - start);
        }
        out.insert(m.captured(1).toInt(), o);
    }
    return out;
}

inline QString utf16(const QString &hex)
{
    QString value;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        value += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return value;
}

inline QHash<uint, QString> toUnicode(const QByteArray &cmap)
{
    QHash<uint, QString> map;
    const QString text = QString::fromLatin1(cmap);
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<[0-9A-Fa-f]+>\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    auto it = range.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        uint code = m.captured(1).toUInt(nullptr, 16);
        auto values = hex.globalMatch(m.captured(2));
        while (values.hasNext())
            map.insert(code++, utf16(values.next().captured(1)));
    }
    static const QRegularExpression single(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    QString rest = text;
    rest.remove(range); // the array ranges are read; what is left are first-last-target ranges
    auto singles = single.globalMatch(rest);
    while (singles.hasNext()) {
        const auto m = singles.next();
        const uint first = m.captured(1).toUInt(nullptr, 16);
        const uint last = m.captured(2).toUInt(nullptr, 16);
        const uint target = m.captured(3).toUInt(nullptr, 16);
        for (uint c = first; c <= last && c - first < 0x10000; ++c)
            map.insert(c, QString(QChar(char16_t(target + (c - first)))));
    }
    return map;
}

// The page text, a line per baseline; tabs (the space glyph's first character) read as spaces.
inline QString pdfText(const QByteArray &pdf)
{
    const QHash<int, PdfObject> all = objects(pdf);
    static const QRegularExpression fontRef(QStringLiteral("/(F\\d+)\\s+(\\d+) 0 R"));
    static const QRegularExpression unicodeRef(QStringLiteral("/ToUnicode\\s+(\\d+) 0 R"));
    QHash<QString, QHash<uint, QString>> fonts;
    for (const PdfObject &o : all) {
        auto refs = fontRef.globalMatch(o.dictionary);
        while (refs.hasNext()) {
            const auto m = refs.next();
            const auto u = unicodeRef.match(all.value(m.captured(2).toInt()).dictionary);
            if (u.hasMatch())
                fonts.insert(m.captured(1), toUnicode(all.value(u.captured(1).toInt()).stream));
        }
    }
    QString out;
    static const QRegularExpression op(QStringLiteral(
        "/(F\\d+)\\s+[-0-9.]+\\s+Tf|BT|([-0-9.]+)\\s+([-0-9.]+)\\s+Td|<([0-9A-Fa-f]*)>\\s*Tj"));
    for (const PdfObject &o : all) {
        if (o.stream.isEmpty() || !o.stream.contains("BT"))
            continue;
        QString font;
        bool lineStart = false;
        QString lastY;
        auto it = op.globalMatch(QString::fromLatin1(o.stream));
        while (it.hasNext()) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                font = m.captured(1);
            } else if (m.captured(0) == QStringLiteral("BT")) {
                lineStart = true;
            } else if (!m.captured(3).isEmpty()) {
                if (lineStart && m.captured(3) != lastY) {
                    if (!lastY.isNull())
                        out += QLatin1Char('\n');
                    lastY = m.captured(3);
                }
                lineStart = false;
            } else {
                const QString hex = m.captured(4);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                    out += fonts.value(font).value(hex.mid(i, 4).toUInt(nullptr, 16),
                                                   QStringLiteral("?"));
            }
        }
        out += QLatin1Char('\n');
    }
    out.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return out;
}

} // namespace pdftest
