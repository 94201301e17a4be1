#pragma once
// The proportional fit every screen uses to show a picture in a box.
#include <QRect>
#include <QSize>

// The largest size with the picture's proportions that fits the box (the picture is
// scaled up or down). Worked the way the telling screen always has: the box's width and
// height rounded, then each side set in turn and rounded to a whole pixel (halves to even)
// as it is assigned. An empty box or picture gives QSize(0, 0).
QSize ReSizePic(const QSize& box, const QSize& picture);

// The fitted picture placed in the box, centred: each spare dimension halved with the
// remainder dropped.
QRect PlaceFitted(const QRect& box, const QSize& picture);
