// Windows metafiles, drawn in the metafile module (libfablewick-metafile.so) that the
// program loads when it first meets one: libwmf's player walks the records and calls the
// drawing functions below, which draw on a QPainter. libwmf's headers come after Qt's, since they define
// U8, U16 and U32 as macros.
#include "platform/wmf/WmfReader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>
#include <libwmf/macro.h>
}

namespace {

// Bounds on one metafile: what libwmf may allocate, how long it may play, how large a
// picture it may declare and how large a bitmap inside it may be.
constexpr size_t kMaxLibraryBytes = 64u * 1024 * 1024;
// Checked by PlayedTooLong through libwmf's status function and once more after playing; the clock
// starts before the scan, so the scan and the play share these 5000 ms.
constexpr qint64 kMaxPlayMs = 5000;
// Bounds the picture's natural width and height, and also the pixel height of any one text in
// DrawText.
constexpr int kMaxSide = 32768;
// A picture of 8000 x 8000 (64,000,000 pixels) passes, while 8001 x 8000 is refused with the
// too-big message.
constexpr qint64 kMaxPixels = 64LL * 1000 * 1000;
// A bitmap of 4000 x 4000 passes; BmpRead also keeps each side within 0xFFFF.
constexpr qint64 kMaxBitmapPixels = 16LL * 1000 * 1000;

// ReadWmf starts with this as its problem and clears it only when the picture has been drawn, so
// every early return reports it unless the too-big message takes its place.
const char* const kDamaged = "The picture file is damaged or incomplete.";

// libwmf's memory comes from here, so that a hostile file cannot make it take more
// than its share. Each block carries its size in front of it.
struct Budget {
    // The sum of the sizes handed out and not yet freed, headers not counted.
    size_t used = 0;
    // Set when a request would pass the cap. ReadWmf then refuses the picture even if libwmf coped
    // with the null it got.
    bool exceeded = false;
};
// The size is stored in a header of alignof(std::max_align_t) bytes, not sizeof(size_t), so the
// pointer given to libwmf keeps malloc's alignment.
constexpr size_t kHeader = alignof(std::max_align_t);

// The test of size alone comes first: with size and used both within the cap, used + size cannot
// wrap. For example, with 60 MiB in use a 5 MiB request makes 65 MiB, which is refused and sets
// exceeded.
void* BudgetMalloc(void* context, size_t size)
{
    auto* budget = static_cast<Budget*>(context);
    if (size > kMaxLibraryBytes || budget->used + size > kMaxLibraryBytes) {
        budget->exceeded = true;
        return nullptr;
    }
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    // A failed malloc counts nothing and leaves exceeded unset.
    if (!block) return nullptr;
    *reinterpret_cast<size_t*>(block) = size;
    budget->used += size;
    return block + kHeader;
}

// Null is ignored, as free ignores it. The stored size is taken off, so used goes back to what it
// was before the block was allocated.
void BudgetFree(void* context, void* memory)
{
    if (!memory) return;
    auto* block = static_cast<unsigned char*>(memory) - kHeader;
    static_cast<Budget*>(context)->used -= *reinterpret_cast<size_t*>(block);
    std::free(block);
}

// Null memory acts as malloc and size 0 acts as free. The cap is checked with the old block's size
// taken off: 50 MiB in use, with a 10 MiB block grown to 20 MiB, makes 60 MiB and is allowed. On
// refusal or failure the old block stays valid and counted.
void* BudgetRealloc(void* context, void* memory, size_t size)
{
    if (!memory) return BudgetMalloc(context, size);
    if (size == 0) {
        BudgetFree(context, memory);
        return nullptr;
    }
    auto* budget = static_cast<Budget*>(context);
    auto* block = static_cast<unsigned char*>(memory) - kHeader;
    // used always includes this block, so used - old cannot wrap.
    const size_t old = *reinterpret_cast<size_t*>(block);
    if (size > kMaxLibraryBytes || budget->used - old + size > kMaxLibraryBytes) {
        budget->exceeded = true;
        return nullptr;
    }
    // realloc moves the header along with the data, so the size is written again at the new start.
    auto* grown = static_cast<unsigned char*>(std::realloc(block, size + kHeader));
    if (!grown) return nullptr;
    *reinterpret_cast<size_t*>(grown) = size;
    budget->used = budget->used - old + size;
    return grown + kHeader;
}

// What the drawing functions draw on.
struct Canvas {
    // Set by ReadWmf only around wmf_play and cleared right after it.
    QPainter* painter = nullptr;
    double scale = 1;   // image pixels per metafile unit, for pens and text
    QRectF frame;       // the picture's frame: nothing is drawn outside it
    // Started by ReadWmf before the scan; until then PlayedTooLong never stops the player.
    QElapsedTimer clock;
};

// SetUpDevice sets device_data to null and ReadWmf later points it at its Canvas, so each caller
// checks for null.
Canvas* CanvasOf(wmfAPI* api) { return static_cast<Canvas*>(api->device_data); }

QColor ColourOf(const wmfRGB* c) { return QColor(c->r, c->g, c->b); }
QPointF PointOf(const wmfD_Coord& p) { return QPointF(p.x, p.y); }
// Normalizing gives a positive size when the corners arrive swapped: TL (10,10) with BR (0,0)
// becomes (0,0) at 10 x 10.
QRectF RectOf(const wmfD_Coord& tl, const wmfD_Coord& br) { return QRectF(PointOf(tl), PointOf(br)).normalized(); }

// Each drawing function drops a shape with a NaN or infinite coordinate instead of handing it to
// Qt.
bool Finite(const wmfD_Coord& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// No pen or PS_NULL gives no outline; an unknown style is drawn solid, an unknown cap round and an
// unknown join round.
QPen PenOf(Canvas* canvas, wmfDC* dc)
{
    wmfPen* pen = WMF_DC_PEN(dc);
    if (!pen || WMF_PEN_STYLE(pen) == PS_NULL) return Qt::NoPen;
    QPen out(ColourOf(WMF_PEN_COLOR(pen)));
    const double width = WMF_PEN_WIDTH(pen);
    // A pen thinner than an image pixel is drawn one pixel wide.
    out.setWidthF(std::isfinite(width) && width * canvas->scale >= 1 ? width : 0);
    switch (WMF_PEN_STYLE(pen)) {
    case PS_DASH: out.setStyle(Qt::DashLine); break;
    case PS_DOT: out.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: out.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: out.setStyle(Qt::DashDotDotLine); break;
    default: out.setStyle(Qt::SolidLine); break;
    }
    switch (WMF_PEN_ENDCAP(pen)) {
    case PS_ENDCAP_SQUARE: out.setCapStyle(Qt::SquareCap); break;
    case PS_ENDCAP_FLAT: out.setCapStyle(Qt::FlatCap); break;
    default: out.setCapStyle(Qt::RoundCap); break;
    }
    switch (WMF_PEN_JOIN(pen)) {
    case PS_JOIN_BEVEL: out.setJoinStyle(Qt::BevelJoin); break;
    case PS_JOIN_MITER: out.setJoinStyle(Qt::MiterJoin); break;
    default: out.setJoinStyle(Qt::RoundJoin); break;
    }
    return out;
}

// Styles not listed, hollow among them, give no fill.
QBrush BrushOf(wmfDC* dc)
{
    wmfBrush* brush = WMF_DC_BRUSH(dc);
    if (!brush) return Qt::NoBrush;
    const QColor colour = ColourOf(WMF_BRUSH_COLOR(brush));
    switch (WMF_BRUSH_STYLE(brush)) {
    case BS_SOLID: return QBrush(colour);
    case BS_HATCHED: {
        // Hatch values 0 to 5 index this table; any other value fills solid in the brush colour.
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        const unsigned hatch = WMF_BRUSH_HATCH(brush);
        return QBrush(colour, hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
    }
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
        // The QImage comes from BmpRead. A bitmap it refused leaves data null, and the brush falls
        // back to its plain colour.
        if (auto* image = static_cast<QImage*>(WMF_BRUSH_BITMAP(brush)->data)) return QBrush(*image);
        return QBrush(colour);
    default: return Qt::NoBrush;
    }
}

// Sets the painter up for a shape in the current state of the device context.
QPainter* Prepare(wmfAPI* api, wmfDC* dc, bool filled)
{
    // A null return makes the caller skip the shape. Lines pass filled as false so they never pick
    // up the brush.
    Canvas* canvas = CanvasOf(api);
    if (!canvas || !dc) return nullptr;
    QPainter* p = canvas->painter;
    p->setPen(PenOf(canvas, dc));
    p->setBrush(filled ? BrushOf(dc) : Qt::NoBrush);
    // The background mode and colour fill the gaps of dashed pens and hatched brushes, as the
    // device context says.
    p->setBackgroundMode(WMF_DC_OPAQUE(dc) ? Qt::OpaqueMode : Qt::TransparentMode);
    p->setBackground(ColourOf(WMF_DC_BACKGROUND(dc)));
    return p;
}

// The angle, in degrees as Qt counts them, of a point given relative to the centre of
// an ellipse of the given half-axes.
double AngleOf(const wmfD_Coord& relative, double rx, double ry)
{
    // y is negated because metafile y grows downward, while Qt counts angles anticlockwise with y
    // up. Dividing by the half-axes gives the angle on the ellipse's own circle: (rx, 0) gives 0
    // and (0, -ry) gives 90.
    return std::atan2(-relative.y / ry, relative.x / rx) * 180.0 / M_PI;
}

enum class ArcKind { Open, Pie, Chord };

void DrawArcShape(wmfAPI* api, wmfDrawArc_t* arc, ArcKind kind)
{
    if (!Finite(arc->TL) || !Finite(arc->BR) || !Finite(arc->start) || !Finite(arc->end)) return;
    QPainter* p = Prepare(api, arc->dc, kind != ArcKind::Open);
    if (!p) return;
    const QRectF box = RectOf(arc->TL, arc->BR);
    const double rx = box.width() / 2, ry = box.height() / 2;
    // A flat box draws nothing, and this also keeps AngleOf from dividing by zero.
    if (rx <= 0 || ry <= 0) return;
    // A metafile's arc runs anticlockwise from its first point to its second; libwmf
    // hands them over the other way round. The same point twice is the whole ellipse.
    const double start = AngleOf(arc->end, rx, ry);
    // The span is brought into (0, 360]: a start of 350 with the other end at 10 gives -340, and
    // adding 360 makes it 20.
    double span = AngleOf(arc->start, rx, ry) - start;
    while (span <= 0) span += 360;
    if (arc->start.x == arc->end.x && arc->start.y == arc->end.y) span = 360;
    QPainterPath path;
    // A pie starts at the centre, so closing the path draws both radii. A chord starts on the arc,
    // so closing draws the straight line between its ends.
    if (kind == ArcKind::Pie) path.moveTo(box.center());
    else path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    if (kind != ArcKind::Open) path.closeSubpath();
    p->drawPath(path);
}

void DrawPie(wmfAPI* api, wmfDrawArc_t* arc) { DrawArcShape(api, arc, ArcKind::Pie); }
void DrawChord(wmfAPI* api, wmfDrawArc_t* arc) { DrawArcShape(api, arc, ArcKind::Chord); }
void DrawArc(wmfAPI* api, wmfDrawArc_t* arc) { DrawArcShape(api, arc, ArcKind::Open); }

void DrawEllipse(wmfAPI* api, wmfDrawArc_t* arc)
{
    if (!Finite(arc->TL) || !Finite(arc->BR)) return;
    if (QPainter* p = Prepare(api, arc->dc, true)) p->drawEllipse(RectOf(arc->TL, arc->BR));
}

void DrawLine(wmfAPI* api, wmfDrawLine_t* line)
{
    if (!Finite(line->from) || !Finite(line->to)) return;
    if (QPainter* p = Prepare(api, line->dc, false)) p->drawLine(PointOf(line->from), PointOf(line->to));
}

QPolygonF PolygonOf(const wmfD_Coord* points, unsigned count)
{
    QPolygonF polygon;
    // Points that are not finite are left out, so the polygon can hold fewer than count points.
    polygon.reserve(int(count));
    for (unsigned i = 0; i < count; ++i)
        if (Finite(points[i])) polygon << PointOf(points[i]);
    return polygon;
}

void PolyLine(wmfAPI* api, wmfPolyLine_t* line)
{
    if (!line->pt || line->count < 2) return;
    if (QPainter* p = Prepare(api, line->dc, false)) p->drawPolyline(PolygonOf(line->pt, line->count));
}

// WINDING fills by winding; any other value fills odd-even.
Qt::FillRule FillRuleOf(wmfDC* dc) { return WMF_DC_POLYFILL(dc) == WINDING ? Qt::WindingFill : Qt::OddEvenFill; }

void DrawPolygon(wmfAPI* api, wmfPolyLine_t* polygon)
{
    if (!polygon->pt || polygon->count < 2) return;
    if (QPainter* p = Prepare(api, polygon->dc, true))
        p->drawPolygon(PolygonOf(polygon->pt, polygon->count), FillRuleOf(polygon->dc));
}

void DrawPolyPolygon(wmfAPI* api, wmfPolyPoly_t* polys)
{
    // All polygons go into one path under one fill rule, so under odd-even an inner polygon cuts a
    // hole in an outer one. A polygon with no points or fewer than two is skipped.
    if (!polys->pt || !polys->count) return;
    QPainterPath path;
    path.setFillRule(FillRuleOf(polys->dc));
    for (unsigned i = 0; i < polys->npoly; ++i)
        if (polys->pt[i] && polys->count[i] >= 2) path.addPolygon(PolygonOf(polys->pt[i], polys->count[i]));
    path.closeSubpath();
    if (QPainter* p = Prepare(api, polys->dc, true)) p->drawPath(path);
}

void DrawRectangle(wmfAPI* api, wmfDrawRectangle_t* rect)
{
    if (!Finite(rect->TL) || !Finite(rect->BR)) return;
    QPainter* p = Prepare(api, rect->dc, true);
    if (!p) return;
    const QRectF box = RectOf(rect->TL, rect->BR);
    // The width and height from libwmf are the corner ellipse's full size, halved here into Qt's
    // radii. A zero or non-finite size draws square corners.
    if (rect->width > 0 && rect->height > 0 && std::isfinite(rect->width) && std::isfinite(rect->height))
        p->drawRoundedRect(box, rect->width / 2, rect->height / 2);
    else
        p->drawRect(box);
}

// Fills one device pixel's size in metafile units at the point, in the pixel's colour, with no pen
// or brush.
void DrawPixel(wmfAPI* api, wmfDrawPixel_t* pixel)
{
    Canvas* canvas = CanvasOf(api);
    if (!canvas || !Finite(pixel->pt) || !std::isfinite(pixel->pixel_width) || !std::isfinite(pixel->pixel_height))
        return;
    canvas->painter->fillRect(QRectF(PointOf(pixel->pt), QSizeF(pixel->pixel_width, pixel->pixel_height)),
                              ColourOf(&pixel->color));
}

void RopDraw(wmfAPI* api, wmfROP_Draw_t* rop)
{
    if (!Finite(rop->TL) || !Finite(rop->BR)) return;
    Canvas* canvas = CanvasOf(api);
    if (!canvas || !rop->dc) return;
    const QRectF box = RectOf(rop->TL, rop->BR);
    switch (rop->ROP) {
    case PATCOPY: canvas->painter->fillRect(box, BrushOf(rop->dc)); break;
    case BLACKNESS: canvas->painter->fillRect(box, Qt::black); break;
    case WHITENESS: canvas->painter->fillRect(box, Qt::white); break;
    default: break;   // other raster operations are rare in pictures; left undrawn
    }
}

// A bitmap inside a metafile is a device-independent bitmap without its file header:
// the header is put back and the result read like any BMP file, within bounds.
void BmpRead(wmfAPI*, wmfBMP_Read_t* read)
{
    read->bmp.data = nullptr;
    read->bmp.width = read->bmp.height = 0;
    // The buffer must hold at least a 40-byte header and at most 64 MiB. On any refusal data stays
    // null and the size stays 0, which BmpDraw and BrushOf take as no bitmap.
    if (!read->buffer || read->length < 40 || read->length > 64L * 1024 * 1024) return;
    const quint32 headerSize = qFromLittleEndian<quint32>(read->buffer);
    // The 14-byte file header: the two letters, the whole file's size, reserved zeros and the
    // offset of the pixels.
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + read->length), file.data() + 2);
    // The pixels follow the header and its colour table.
    const quint16 bits = headerSize >= 16 ? qFromLittleEndian<quint16>(read->buffer + 14) : 0;
    // For example, a 40-byte header of 8 bits with 0 colours gets 256 entries, so the pixels start
    // at 14 + 40 + 1024 = 1078. At 24 bits there is no table, giving 54; compression 3 with a
    // 40-byte header adds 12 bytes of masks.
    quint32 colours = headerSize >= 36 ? qFromLittleEndian<quint32>(read->buffer + 32) : 0;
    if (colours == 0 && bits <= 8) colours = 1u << bits;
    const quint64 offset = 14ull + headerSize + 4ull * std::min<quint32>(colours, 256)
                           + (headerSize == 40 && qFromLittleEndian<quint32>(read->buffer + 16) == 3 ? 12 : 0);
    // Clamped, so that a huge declared header size cannot wrap the 32-bit field.
    qToLittleEndian<quint32>(quint32(std::min<quint64>(offset, 0xFFFFFFFFu)), file.data() + 10);
    file.append(reinterpret_cast<const char*>(read->buffer), int(read->length));
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // size() reads only the header, so the pixel bound is checked before anything is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxBitmapPixels
        || size.width() > 0xFFFF || size.height() > 0xFFFF)
        return;
    QImage image;
    if (!reader.read(&image) || image.isNull()) return;
    // The sides fit in 16 bits by the check above.
    read->bmp.width = quint16(image.width());
    read->bmp.height = quint16(image.height());
    // The QImage belongs to libwmf's bitmap until BmpFree deletes it.
    read->bmp.data = new QImage(std::move(image));
}

void BmpFree(wmfAPI*, wmfBMP* bmp)
{
    delete static_cast<QImage*>(bmp->data);
    bmp->data = nullptr;
}

void BmpDraw(wmfAPI* api, wmfBMP_Draw_t* draw)
{
    Canvas* canvas = CanvasOf(api);
    auto* image = static_cast<QImage*>(draw->bmp.data);
    if (!canvas || !image || !Finite(draw->pt)) return;
    // The crop is cut to the image, so a crop lying partly outside draws only the part inside.
    // pixel_width and pixel_height are metafile units per bitmap pixel.
    const QRect source = QRect(draw->crop.x, draw->crop.y, draw->crop.w, draw->crop.h).intersected(image->rect());
    const double w = source.width() * draw->pixel_width, h = source.height() * draw->pixel_height;
    if (source.isEmpty() || !std::isfinite(w) || !std::isfinite(h)) return;
    // Rows are counted from the bottom of a bitmap, and the crop with them.
    const QRect flipped(source.x(), image->height() - source.y() - source.height(), source.width(), source.height());
    canvas->painter->drawImage(QRectF(PointOf(draw->pt), QSizeF(w, h)).normalized(), *image, flipped);
}

void DrawText(wmfAPI* api, wmfDrawText_t* text)
{
    Canvas* canvas = CanvasOf(api);
    if (!canvas || !text->dc || !text->str || !Finite(text->pt)) return;
    const double height = text->font_height;
    // Text under one image pixel tall is skipped, as is text taller than kMaxSide pixels.
    if (!std::isfinite(height) || height * canvas->scale < 1 || height * canvas->scale > kMaxSide) return;
    wmfFont* font = WMF_DC_FONT(text->dc);
    QFont qfont(font && WMF_FONT_NAME(font) ? QString::fromLatin1(WMF_FONT_NAME(font)) : QString());
    // Drawn at the image's own scale, so that small text stays sharp.
    qfont.setPixelSize(std::max(1, int(std::lround(height * canvas->scale))));
    if (font) {
        // Weights are kept within Qt's 100 to 900, so 0 becomes 100.
        qfont.setWeight(QFont::Weight(std::clamp(int(WMF_FONT_WEIGHT(font)), 100, 900)));
        qfont.setItalic(WMF_FONT_ITALIC(font));
        qfont.setUnderline(WMF_TEXT_UNDERLINE(font));
        qfont.setStrikeOut(WMF_TEXT_STRIKEOUT(font));
    }
    QPainter* p = canvas->painter;
    // The clip, transform, font and pen set here hold only for this text. Prepare resets neither
    // the clip nor the transform, so restore must undo them.
    p->save();
    if ((text->flags & ETO_CLIPPED) && Finite(text->TL) && Finite(text->BR))
        p->setClipRect(RectOf(text->TL, text->BR), Qt::IntersectClip);
    if ((text->flags & ETO_OPAQUE) && Finite(text->TL) && Finite(text->BR))
        p->fillRect(RectOf(text->TL, text->BR), ColourOf(WMF_DC_BACKGROUND(text->dc)));
    p->translate(PointOf(text->pt));
    // Escapement counts tenths of a degree anticlockwise, while Qt's rotate turns clockwise with y
    // down: 900 becomes -90.
    if (font && WMF_FONT_ESCAPEMENT(font)) p->rotate(-WMF_FONT_ESCAPEMENT(font) / 10.0);
    // The font's pixel size counts image pixels. Height 12 at scale 2 gives a 24-pixel font, drawn
    // at half scale so it covers 12 metafile units.
    p->scale(1 / canvas->scale, 1 / canvas->scale);
    p->setFont(qfont);
    p->setPen(ColourOf(WMF_DC_TEXTCOLOR(text->dc)));
    p->setBackgroundMode(WMF_DC_OPAQUE(text->dc) ? Qt::OpaqueMode : Qt::TransparentMode);
    p->setBackground(ColourOf(WMF_DC_BACKGROUND(text->dc)));
    p->drawText(QPointF(0, 0), QString::fromLatin1(text->str));
    p->restore();
}

QPainterPath RegionOf(wmfPolyRectangle_t* rects)
{
    QPainterPath path;
    if (!rects->TL || !rects->BR) return path;
    for (unsigned i = 0; i < rects->count; ++i)
        if (Finite(rects->TL[i]) && Finite(rects->BR[i])) path.addRect(RectOf(rects->TL[i], rects->BR[i]));
    // Simplifying merges overlapping rectangles into one outline; under the path's default
    // odd-even rule their overlaps would otherwise stay unfilled.
    return path.simplified();
}

void RegionPaint(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    Canvas* canvas = CanvasOf(api);
    if (canvas && rects->dc) canvas->painter->fillPath(RegionOf(rects), BrushOf(rects->dc));
}

void RegionFrame(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    Canvas* canvas = CanvasOf(api);
    if (!canvas || !rects->dc || !std::isfinite(rects->width) || !std::isfinite(rects->height)) return;
    const QPainterPath region = RegionOf(rects);
    QPainterPathStroker stroker;
    // The stroke reaches max(width, height) to each side of the outline, and intersecting with the
    // region keeps only the inner half. Width 2 and height 3 give a stroke of 6 and a border 3
    // thick.
    stroker.setWidth(2 * std::max(rects->width, rects->height));
    canvas->painter->fillPath(stroker.createStroke(region).intersected(region), BrushOf(rects->dc));
}

void RegionClip(wmfAPI* api, wmfPolyRectangle_t* rects)
{
    // The clip always stays within the picture's frame. An empty rectangle list resets it to the
    // frame, and each call replaces the previous clip.
    Canvas* canvas = CanvasOf(api);
    if (!canvas) return;
    QPainterPath clip;
    clip.addRect(canvas->frame);
    if (rects->count > 0) clip = clip.intersected(RegionOf(rects));
    canvas->painter->setClipPath(clip);
}

// Hooks this device has no use for.
void Nothing(wmfAPI*) {}
void NoFlood(wmfAPI*, wmfFlood_t*) {}
void NoUserData(wmfAPI*, wmfUserData_t*) {}

// libwmf asks how wide a text is at one point, to place it by its alignment.
float StringWidth(wmfAPI*, wmfFont* font, char* text)
{
    if (!text) return 0;
    // Without a GUI application QFontMetricsF cannot be used, so 0.55 per character is a rough
    // guess: "abc" gives 1.65.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0.55f * float(std::strlen(text));
    QFont qfont(font && font->lfFaceName ? QString::fromLatin1(font->lfFaceName) : QString());
    // The text is measured at 100 pixels and divided by 100, giving the width for a font one unit
    // high.
    qfont.setPixelSize(100);
    return float(QFontMetricsF(qfont).horizontalAdvance(QString::fromLatin1(text)) / 100.0);
}

void MapFont(wmfAPI*, wmfFont*) {}

// Called by libwmf while it creates the player: our drawing functions and font measures.
void SetUpDevice(wmfAPI* api)
{
    auto* fr = static_cast<wmfFunctionReference*>(api->function_reference);
    fr->device_open = fr->device_close = fr->device_begin = fr->device_end = Nothing;
    fr->flood_interior = fr->flood_exterior = NoFlood;
    fr->draw_pixel = DrawPixel;
    fr->draw_pie = DrawPie;
    fr->draw_chord = DrawChord;
    fr->draw_arc = DrawArc;
    fr->draw_ellipse = DrawEllipse;
    fr->draw_line = DrawLine;
    fr->poly_line = PolyLine;
    fr->draw_polygon = DrawPolygon;
    fr->draw_polypolygon = DrawPolyPolygon;
    fr->draw_rectangle = DrawRectangle;
    fr->rop_draw = RopDraw;
    fr->bmp_draw = BmpDraw;
    fr->bmp_read = BmpRead;
    fr->bmp_free = BmpFree;
    fr->draw_text = DrawText;
    fr->udata_init = fr->udata_copy = fr->udata_set = fr->udata_free = NoUserData;
    fr->region_frame = RegionFrame;
    fr->region_paint = RegionPaint;
    fr->region_clip = RegionClip;
    // Stays null until ReadWmf sets its Canvas after the player is created.
    api->device_data = nullptr;
    // The font data comes from the budget. If it cannot be had, font_data is not set, and ReadWmf
    // gives up on that.
    auto* fonts = static_cast<wmfFontData*>(wmf_malloc(api, sizeof(wmfFontData)));
    if (!fonts) return;
    fonts->map = MapFont;
    fonts->stringwidth = StringWidth;
    fonts->user_data = nullptr;
    api->font_data = fonts;
}

// Stops a metafile that plays for too long.
int PlayedTooLong(void* context, float)
{
    auto* canvas = static_cast<Canvas*>(context);
    return canvas->clock.isValid() && canvas->clock.elapsed() > kMaxPlayMs;
}

// libwmf writes its complaints to a stream; they go nowhere.
struct NullStream {
    // When the file cannot be opened, ReadWmf turns error output off instead of logging.
    FILE* file = std::fopen("/dev/null", "w");
    ~NullStream() { if (file) std::fclose(file); }
};

// The player, destroyed on every way out.
struct Player {
    wmfAPI* api = nullptr;
    ~Player() { if (api) wmf_lite_destroy(api); }
};

// An invalid or empty box gives the natural size, at least 1 x 1. Otherwise the size is fitted
// keeping its proportions: 400 x 200 into 100 x 100 scales by 0.25 to 100 x 50. The 1e-6 stops a
// rounding error such as 100.0000001 from growing into 101.
QSize FitSize(const QSizeF& natural, const QSize& box)
{
    if (!box.isValid() || box.isEmpty()) return natural.toSize().expandedTo(QSize(1, 1));
    const double scale = std::min(box.width() / natural.width(), box.height() / natural.height());
    return QSize(std::clamp(int(std::ceil(natural.width() * scale - 1e-6)), 1, box.width()),
                 std::clamp(int(std::ceil(natural.height() * scale - 1e-6)), 1, box.height()));
}

} // namespace

WmfResult ReadWmf(const QByteArray& data, const QSize& fitInto)
{
    WmfResult out;
    out.problem = QString::fromLatin1(kDamaged);
    // Anything that does not start like a metafile is refused before libwmf sees it.
    if (!LooksLikeWmf(data)) return out;

    Budget budget;
    NullStream quiet;
    Canvas canvas;
    wmfAPI_Options options{};
    options.context = &budget;
    options.malloc = BudgetMalloc;
    options.realloc = BudgetRealloc;
    options.free = BudgetFree;
    options.function = SetUpDevice;
    options.error_out = quiet.file;
    options.debug_out = quiet.file;
    // Memory comes from the budget and the device from SetUpDevice, and errors that are not fatal
    // do not stop the play.
    unsigned long flags = WMF_OPT_ALLOC | WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_DEBUG;
    if (quiet.file) flags |= WMF_OPT_LOG_ERROR;
    else flags |= WMF_OPT_NO_ERROR;

    Player player;
    if (wmf_lite_create(&player.api, flags, &options) != wmf_E_None || !player.api || !player.api->font_data)
        return out;
    wmfAPI* api = player.api;
    api->device_data = &canvas;
    wmf_status_function(api, &canvas, PlayedTooLong);

    QByteArray bytes = data;   // libwmf reads from a buffer it may not change, but asks for a writable one
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size())) != wmf_E_None)
        return out;
    // Started here so that the scan counts toward kMaxPlayMs as well as the play.
    canvas.clock.start();
    wmfD_Rect box{};
    // The scan fills box with the extent of what the metafile draws.
    if (wmf_scan(api, 0, &box) != wmf_E_None) return out;

    // The picture's frame, in the units the drawing functions are given: a placeable
    // metafile's declared rectangle (these units are points, from the window's origin);
    // otherwise the extent of what is drawn.
    QRectF frame;
    const wmfPlaceableMetaHeader* placeable = api->File && api->File->placeable ? api->File->pmh : nullptr;
    // Inch is the file's units per inch, and 72 / Inch turns them into points. At 1440 units an
    // inch, 2880 units across make 2 inches, or 144 points.
    if (placeable && placeable->Inch > 0) {
        const double inches = 72.0 / placeable->Inch;
        frame = QRectF(0, 0, std::abs(double(placeable->Right) - placeable->Left) * inches,
                       std::abs(double(placeable->Bottom) - placeable->Top) * inches);
    }
    // Taken when there is no placeable header or its rectangle is empty.
    if (frame.isEmpty()) frame = QRectF(QPointF(box.TL.x, box.TL.y), QPointF(box.BR.x, box.BR.y));
    if (!std::isfinite(frame.width()) || !std::isfinite(frame.height()) || !(frame.width() > 0)
        || !(frame.height() > 0) || !std::isfinite(frame.left()) || !std::isfinite(frame.top()))
        return out;

    // The metafile's own size at 96 dots an inch (points are 72 an inch).
    const QSizeF natural = frame.size() * (96.0 / 72.0);
    if (natural.width() > kMaxSide || natural.height() > kMaxSide
        || natural.width() * natural.height() > double(kMaxPixels)) {
        out.problem = QStringLiteral("The picture is too big to show: %1 x %2 pixels (the most is %3 megapixels).")
                          .arg(qint64(natural.width())).arg(qint64(natural.height())).arg(kMaxPixels / 1000000);
        return out;
    }
    out.size = QSize(std::max(1, int(std::lround(natural.width()))), std::max(1, int(std::lround(natural.height()))));
    // A drawing has no pixels of its own: it is drawn at the size it is shown at.
    const QSize target = FitSize(QSizeF(out.size), fitInto);

    // The image has no alpha channel and starts white, so undrawn parts show white.
    QImage image(target, QImage::Format_RGB32);
    if (image.isNull()) return out;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling comes before the translation in the code, so a point p maps to (p - topLeft) times
    // the scale: the frame's corner lands at the image's origin.
    painter.scale(target.width() / frame.width(), target.height() / frame.height());
    painter.translate(-frame.topLeft());
    painter.setClipRect(frame);
    canvas.frame = frame;
    canvas.painter = &painter;
    // FitSize keeps the proportions, so the two axis scales differ only by the pixel that ceil may
    // add; the smaller one sizes pens and text.
    canvas.scale = std::min(target.width() / frame.width(), target.height() / frame.height());
    const wmf_error_t played = wmf_play(api, 0, &box);
    painter.end();
    canvas.painter = nullptr;
    // A play stopped by the time limit fails even when wmf_play reports no error. Every failure
    // drops the size and keeps the kDamaged problem.
    if (played != wmf_E_None || budget.exceeded || PlayedTooLong(&canvas, 0)) {
        out.size = QSize();
        return out;
    }
    out.image = std::move(image);
    out.problem.clear();
    return out;
}

// The unmangled name that WmfCalls.cpp asks NeedModuleEntry for. The result is passed by reference
// because the entry returns nothing.
extern "C" Q_DECL_EXPORT void FablewickReadWmf(const QByteArray& data, const QSize& fitInto, WmfResult& result)
{
    result = ReadWmf(data, fitInto);
}
