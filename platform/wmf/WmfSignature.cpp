// Telling a metafile by its first bytes needs no metafile library.
#include "platform/wmf/WmfReader.h"

#include <QtEndian>

bool LooksLikeWmf(const QByteArray& data)
{
    if (data.size() < 18) return false;
    const auto* d = reinterpret_cast<const uchar*>(data.constData());
    if (qFromLittleEndian<quint32>(d) == 0x9AC6CDD7u) return true;   // placeable
    // A plain metafile header: memory or disk type, nine words long, version 1 or 3.
    const quint16 type = qFromLittleEndian<quint16>(d), words = qFromLittleEndian<quint16>(d + 2),
                  version = qFromLittleEndian<quint16>(d + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}
