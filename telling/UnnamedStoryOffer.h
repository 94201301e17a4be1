#pragma once
// The telling screen's kind offer of a story whose telling was cut short before it was
// named: the story's first picture, so the pupil knows it again, a line of plain words,
// and two picture buttons: name it now, or leave it.
#include <QLabel>

struct CutShortStory;
class ImageButton;

class UnnamedStoryOffer : public QLabel {
    Q_OBJECT
public:
    // Made hidden, in the place of the set panel.
    explicit UnnamedStoryOffer(QWidget* screen, bool withBackground, bool withKeyHints);

    QLabel* lblUnnamedStory;          // the words
    QLabel* imgUnnamedStoryPicture;   // the story's first picture
    ImageButton* imgNameItNow;
    ImageButton* imgLeaveIt;

    // Shows the offer of this story and gives the focus to its name-it button.
    void Offer(const CutShortStory& story);
    // The story offered.
    const QString& Folder() const { return m_folder; }

    static QString Heading();
    static QString Question();

signals:
    void nameIt();
    void leaveIt();

private:
    QString m_folder;
};
