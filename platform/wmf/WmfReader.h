#pragma once
// Windows metafiles, read through libwmf and drawn on a QPainter, in the metafile module
// that is loaded when the first metafile is drawn. libwmf's own headers stay inside
// module/WmfReader.cpp: they define names that clash with Qt's.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// True when the bytes start like a Windows metafile (placeable or plain).
bool LooksLikeWmf(const QByteArray& data);

struct WmfResult {
    QImage image;      // the metafile drawn at the size asked for, on white
    QSize size;        // the metafile's own size in pixels at 96 dots an inch
    QString problem;   // empty when drawn
};

// Draws the metafile in data so that it fits fitInto (its own size when fitInto is
// invalid). Bounded: an absurd declared size or a damaged record gives a problem.
WmfResult ReadWmf(const QByteArray& data, const QSize& fitInto);
