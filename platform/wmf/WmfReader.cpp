#include "platform/wmf/WmfReader.h"

bool LooksLikeWmf(const QByteArray& data)
{
    if (data.size() < 18) return false;
    const auto u8 = [&](int i) { return quint8(data[i]); };
    const auto u16 = [&](int i) { return quint16(u8(i) | (u8(i + 1) << 8)); };
    if (u8(0) == 0xD7 && u8(1) == 0xCD && u8(2) == 0xC6 && u8(3) == 0x9A) return true;   // placeable
    // A plain metafile header: memory or disk type, nine words long, version 1 or 3.
    return (u16(0) == 1 || u16(0) == 2) && u16(2) == 9 && (u16(4) == 0x0100 || u16(4) == 0x0300);
}

WmfResult ReadWmf(const QByteArray&, const QSize&)
{
    WmfResult r;
    r.problem = QStringLiteral("Windows metafile pictures (.wmf) cannot be shown yet.");
    return r;
}
