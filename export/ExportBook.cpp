#include "export/ExportBook.h"
#include "export/ExportPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {
constexpr int Dpi = 300;

QFont BookFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A picture fitted into the box, at the resolution it prints at.
void DrawPicture(QPainter& painter, const QString& path, const QRectF& box)
{
    const QImage image = PictureWithin(path, box.size().toSize());
    if (image.isNull()) return;
    QSizeF size = image.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    const QRectF place(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2,
                       size.width(), size.height());
    painter.drawImage(place, image);
}
}

QString MomentText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString WriteStorybook(const StoryForExport& story, const QString& pdfPath, PaperSize paper,
                       const ExportProgress& progress)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("Fablewick could not write the storybook.");
    QPdfWriter writer(&file);
    writer.setTitle(story.name);
    writer.setCreator(QStringLiteral("Fablewick"));
    writer.setResolution(Dpi);
    writer.setPageLayout(QPageLayout(QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("Fablewick could not write the storybook.");
    const QRectF body = writer.pageLayout().paintRectPixels(Dpi).translated(
        -writer.pageLayout().paintRectPixels(Dpi).topLeft());
    const int steps = int(story.shown.size()) + 2;
    int step = 0;
    const auto goOn = [&] { return progress(++step * 99 / steps); };

    // The cover: the name above the first picture.
    painter.setFont(BookFont(28, true));
    const QRectF titleBox(body.x(), body.y(), body.width(), body.height() * 0.25);
    painter.drawText(titleBox, Qt::AlignCenter | Qt::TextWordWrap, story.name);
    if (!story.shown.isEmpty())
        DrawPicture(painter, story.shown.first().path,
                    QRectF(body.x(), titleBox.bottom(), body.width(), body.height() - titleBox.height()));
    if (!goOn()) return QStringLiteral("The export was stopped.");

    // A page for each picture, with its number and moment under it.
    const qreal captionHeight = Dpi * 0.6;
    for (int i = 0; i < story.shown.size(); ++i) {
        writer.newPage();
        DrawPicture(painter, story.shown.at(i).path,
                    QRectF(body.x(), body.y(), body.width(), body.height() - captionHeight));
        painter.setFont(BookFont(14));
        painter.drawText(QRectF(body.x(), body.bottom() - captionHeight, body.width(), captionHeight),
                         Qt::AlignCenter,
                         QStringLiteral("Picture %1 \u00b7 from %2").arg(i + 1).arg(MomentText(story.shown.at(i).startMs)));
        if (!goOn()) return QStringLiteral("The export was stopped.");
    }

    // The typing, as plain text (nothing in it is read as markup), page after page.
    if (!story.typing.trimmed().isEmpty()) {
        QTextDocument text;
        text.setDefaultFont(BookFont(14));
        text.documentLayout()->setPaintDevice(&writer);
        text.setPlainText(story.typing);
        text.setPageSize(body.size());
        for (int page = 0; page < text.pageCount(); ++page) {
            writer.newPage();
            painter.save();
            painter.translate(body.x(), body.y() - page * body.height());
            text.drawContents(&painter, QRectF(0, page * body.height(), body.width(), body.height()));
            painter.restore();
        }
    }
    if (!painter.end()) return QStringLiteral("Fablewick could not write the storybook.");
    file.close();
    if (file.error() != QFileDevice::NoError) return QStringLiteral("Fablewick could not write the storybook.");
    return {};
}
