/*
 * Builds the panel that stands in the set panel's place to offer a story whose telling was cut
 * short before it was named. The constructor lays out a heading, a picture box, a question and two
 * buttons, then hides the panel. Offer is the call that fills and shows it: it keeps the story's
 * folder, reads the story's first picture fitted into the box (or draws a placeholder), then
 * raises the panel and gives the green button focus. Activating either button calls nameIt or
 * leaveIt on the panel.
 */
#include "telling/UnnamedStoryOffer.h"
#include "widgets/Fonts.h"
#include "widgets/ImageButton.h"
#include "formats/PictureFit.h"
#include "widgets/ArtCache.h"
#include "story/CutShortStories.h"
#include "telling/SetCovers.h"
#include "telling/ShownPicture.h"
#include <QCoreApplication>

QString UnnamedStoryOffer::Heading() { return QCoreApplication::translate("UnnamedStoryOffer", "You didn't finish naming a story last time."); }
QString UnnamedStoryOffer::Question() { return QCoreApplication::translate("UnnamedStoryOffer", "Is it yours? Click the green button to give it a name now, or the orange button to leave it."); }

namespace {
// The picture's area within the panel; Offer reads the story picture at this size and fits it
// inside, and the placeholder is drawn at this size too.
const QRect PictureBox(52, 84, 200, 150);

// Makes a child label, owned by parent in the Qt way, showing the art scaled to the given place.
QLabel* KeyHint(QWidget* parent, const QString& art, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setScaledContents(true);
    label->setPixmap(ArtCache::Picture(art, place.size()));
    return label;
}
}

UnnamedStoryOffer::UnnamedStoryOffer(QWidget* screen, bool withBackground, bool withKeyHints) : QLabel(screen)
{
    // The set panel's place, look and buttons: the pupil meets the same screen.
    setObjectName(QStringLiteral("picUnnamedStory"));
    setGeometry(232, 32, 305, 393);
    setAutoFillBackground(true);
    setScaledContents(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    // Comes after setGeometry, so the background art is scaled to the panel's 305 by 393 size.
    if (withBackground) setPixmap(ArtCache::Picture(QStringLiteral("imgPicBoxBG"), size()));

    lblUnnamedStory = new QLabel(Heading(), this);
    lblUnnamedStory->setObjectName(QStringLiteral("lblUnnamedStory"));
    lblUnnamedStory->setGeometry(28, 10, 249, 68);
    lblUnnamedStory->setWordWrap(true);
    lblUnnamedStory->setAlignment(Qt::AlignCenter);
    lblUnnamedStory->setFont(FwFont(QStringLiteral("Comic Sans MS"), 14.25));

    imgUnnamedStoryPicture = new QLabel(this);
    imgUnnamedStoryPicture->setObjectName(QStringLiteral("imgUnnamedStoryPicture"));
    imgUnnamedStoryPicture->setGeometry(PictureBox);
    imgUnnamedStoryPicture->setScaledContents(true);

    auto* question = new QLabel(Question(), this);
    question->setObjectName(QStringLiteral("lblUnnamedStoryQuestion"));
    question->setGeometry(24, 240, 257, 88);
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignCenter);
    question->setFont(FwFont(QStringLiteral("Comic Sans MS"), 12));

    imgNameItNow = new ImageButton(this, QStringLiteral("imgNameItNow"));
    imgNameItNow->setGeometry(72, 336, 49, 41);
    imgNameItNow->setToolTip(tr("Click to give this story a name now"));
    imgNameItNow->setPictures(ArtCache::Picture(QStringLiteral("imgOK_Green_up"), imgNameItNow->size()),
                             ArtCache::Picture(QStringLiteral("imgOK_Green_Down"), imgNameItNow->size()));
    imgLeaveIt = new ImageButton(this, QStringLiteral("imgLeaveIt"));
    imgLeaveIt->setGeometry(176, 336, 49, 41);
    imgLeaveIt->setToolTip(tr("Click to leave this story as it is"));
    imgLeaveIt->setPictures(ArtCache::Picture(QStringLiteral("imgBackUp"), imgLeaveIt->size()),
                           ArtCache::Picture(QStringLiteral("imgBackDown"), imgLeaveIt->size()));
    connect(imgNameItNow, &ImageButton::activated, this, &UnnamedStoryOffer::nameIt);
    connect(imgLeaveIt, &ImageButton::activated, this, &UnnamedStoryOffer::leaveIt);
    if (withKeyHints) {
        KeyHint(this, QStringLiteral("imgEnter"), QRect(24, 340, 44, 33));
        KeyHint(this, QStringLiteral("imgEsc"), QRect(229, 340, 44, 33));
    }
    // Stays hidden until Offer shows it.
    hide();
}

void UnnamedStoryOffer::Offer(const CutShortStory& story)
{
    m_folder = story.folder;
    // Read within bounds and at the size shown, like every picture of the telling.
    const qreal ratio = devicePixelRatioF();
    // An empty picture path is not read at all: the default ShownPicture then leads to the
    // placeholder below.
    const ShownPicture shown =
        story.firstPicture.isEmpty() ? ShownPicture() : LoadShownStoryPicture(story.firstPicture, PictureBox.size(), ratio);
    QPixmap picture;
    QRect place = PictureBox;
    if (shown.ok()) {
        picture = shown.pixmap();
        // The label takes the fitted picture's own place within the box, so setScaledContents does
        // not stretch the picture back to 200 by 150.
        place = PlaceFitted(PictureBox, shown.fitted);
    } else {
        // Drawn in device pixels and then marked with the ratio: at ratio 2 this is a 400 by 300
        // image that shows at 200 by 150.
        picture = QPixmap::fromImage(SetCoverPlaceholder(PictureBox.size() * ratio));
        picture.setDevicePixelRatio(ratio);
    }
    imgUnnamedStoryPicture->setGeometry(place);
    imgUnnamedStoryPicture->setPixmap(picture);
    show();
    // Raised above its sibling widgets; the green button takes keyboard focus.
    raise();
    imgNameItNow->setFocus(Qt::OtherFocusReason);
}
