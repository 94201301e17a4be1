#include "export/ExportBook.h"
#include "export/ExportPictures.h"
#include "formats/Language.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>
#include <QCoreApplication>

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

QString PictureCaption(int number)
{
    static const char* const ones[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                                       "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
                                       "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty",
                                       "ninety"};
    QString words;
    // Numbers are spelled out in English; other languages write them in figures.
    if (number < 1 || number > 99 || Language::Current() != QLatin1String("en")) words = QString::number(number);
    else if (number < 20) words = QString::fromLatin1(ones[number]);
    else {
        words = QString::fromLatin1(tens[number / 10]);
        if (number % 10) words += QLatin1Char('-') + QString::fromLatin1(ones[number % 10]);
    }
    return QCoreApplication::translate("ExportBook", "Picture %1").arg(words);
}

QString WriteStorybook(const StoryForExport& story, const QString& pdfPath, PaperSize paper,
                       const ExportProgress& progress)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) return QCoreApplication::translate("ExportBook", "Fablewick could not write the storybook.");
    QPdfWriter writer(&file);
    writer.setTitle(story.name);
    writer.setCreator(QStringLiteral("Fablewick"));
    writer.setResolution(Dpi);
    writer.setPageLayout(QPageLayout(QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) return QCoreApplication::translate("ExportBook", "Fablewick could not write the storybook.");
    const QRectF body = writer.pageLayout().paintRectPixels(Dpi).translated(
        -writer.pageLayout().paintRectPixels(Dpi).topLeft());
    const int steps = int(story.shown.size()) + 2;
    int step = 0;
    const auto goOn = [&] { return progress(++step * 99 / steps); };

    // The cover: the name above the first picture. A long word is broken where it must be,
    // and a name too long for the space gets smaller letters, so none of it is lost.
    const QRectF titleBox(body.x(), body.y(), body.width(), body.height() * 0.25);
    QTextOption titleOption(Qt::AlignCenter);
    titleOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (qreal points = 28; points >= 8; points -= 2) {
        painter.setFont(BookFont(points, true));
        if (painter.boundingRect(titleBox, story.name, titleOption).height() <= titleBox.height()) break;
    }
    painter.drawText(titleBox, story.name, titleOption);
    if (!story.shown.isEmpty())
        DrawPicture(painter, story.shown.first().path,
                    QRectF(body.x(), titleBox.bottom(), body.width(), body.height() - titleBox.height()));
    if (!goOn()) return QCoreApplication::translate("ExportBook", "The export was stopped.");

    // The typing, right after the cover as a family reads it: it keeps no moments, so it
    // cannot be set beside the pictures it tells of. Plain text (nothing in it is read as
    // markup), page after page. Each line is laid on one page only, whole: the text read
    // back from the file (searching, copying, a screen reader) has every line once.
    QString typing = story.typing;
    typing.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!typing.trimmed().isEmpty()) {
        const QFont font = BookFont(14);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QStringList paragraphs = typing.split(QLatin1Char('\n'));
        const qsizetype total = qMax<qsizetype>(1, typing.size());
        qsizetype done = 0;
        qreal y = body.height();   // the first line starts a page
        painter.setFont(font);
        for (const QString& paragraph : paragraphs) {
            QTextLayout layout(paragraph, font, &writer);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(body.width());
                line.setPosition(QPointF(0, 0));
            }
            layout.endLayout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                if (y > 0 && y + line.height() > body.height()) {
                    writer.newPage();
                    y = 0;
                    if (!progress(int(step * 99 / steps + done * 99 / total / steps)))
                        return QCoreApplication::translate("ExportBook", "The export was stopped.");
                }
                line.draw(&painter, QPointF(body.x(), body.y() + y));
                y += line.height();
            }
            done += paragraph.size() + 1;
        }
    }

    // A page for each picture, with its number under it as a child would write it.
    const qreal captionHeight = Dpi * 0.6;
    for (int i = 0; i < story.shown.size(); ++i) {
        writer.newPage();
        DrawPicture(painter, story.shown.at(i).path,
                    QRectF(body.x(), body.y(), body.width(), body.height() - captionHeight));
        painter.setFont(BookFont(14));
        painter.drawText(QRectF(body.x(), body.bottom() - captionHeight, body.width(), captionHeight),
                         Qt::AlignCenter, PictureCaption(i + 1));
        if (!goOn()) return QCoreApplication::translate("ExportBook", "The export was stopped.");
    }

    if (!painter.end()) return QCoreApplication::translate("ExportBook", "Fablewick could not write the storybook.");
    file.close();
    if (file.error() != QFileDevice::NoError) return QCoreApplication::translate("ExportBook", "Fablewick could not write the storybook.");
    return {};
}
