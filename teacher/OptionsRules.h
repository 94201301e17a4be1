#pragma once
// The rules behind the options screen, without its widgets.
#include <QColor>
#include <QLocale>
#include <QString>

// The ranges and steps of the options screen's up-downs.
struct UpDownRange {
    int minimum, maximum, step;
};
constexpr UpDownRange kThumbsRange{2, 6, 1};        // NumberOfThumbs
constexpr UpDownRange kTimePerStageRange{0, 20, 1}; // TimePerStage, in quarter minutes
constexpr UpDownRange kTimeToEndRange{4, 90, 2};    // TimeToEnd, in half minutes

// A time held in parts of a minute (4 for quarters, 2 for halves) shown in minutes, in
// the locale's number format and without trailing zeros: 1 quarter "0.25" ("0,25" where
// the comma is the decimal sign), 6 quarters "1.5", 8 halves "4".
QString MinutesText(int parts, int partsPerMinute, const QLocale& locale = QLocale());

// Colours are held as 0x00BBGGRR.
qint32 BgrValue(const QColor& colour);

// A chosen font size in whole points: rounded to the nearest, halves to even; at least 1.
qint16 WholePoints(qreal points);
