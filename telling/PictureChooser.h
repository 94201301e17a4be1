#pragma once
// The picture chooser's rules, without widgets: where the thumbnail slots stand, which
// picture each slot of a row gets, which slot becomes the story's first picture, the next
// picture in sequence mode, and the list of pictures a story has used. The telling screen
// shows what it decides.
//
// The draws read Options.NumberOfThumbs, UsingSymbols, SymbolChance, SymbolsFolder and
// the globals UsedPictures and PictureNumber; random numbers come from Rnd().
#include "formats/PictureFolders.h"

#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class PictureChooser {
public:
    static constexpr int MaxThumbs = 6;
    static constexpr int ThumbTop = 448;
    static constexpr int ThumbSide = 120;
    static constexpr int ThumbPitch = 125;
    static constexpr int ScreenWidth = 800;
    // A candidate that repeats a picture is drawn again up to this many draws in all.
    static constexpr int MaxAttempts = 10;
    // A slot whose candidate cannot be loaded is drawn again, but never past this many
    // draws in all; a slot left without a loadable picture stays empty.
    static constexpr int MaxDrawsWithLoadFailures = 2 * MaxAttempts;

    // Loads the picture at path into the slot (the screen shows it there) and answers
    // whether it could be loaded. Without one, a candidate counts as loadable when it is
    // an existing file.
    using ThumbLoader = std::function<bool(int slot, const QString& path)>;

    // The lefts of slots 1 ... N, the row centred with 125 pixels from slot to slot
    // (N = 2 gives 275, 400). A single slot stands in the middle (338); N of 0 or less
    // gives none; more than 6 counts as 6.
    static QList<int> LayOutThumbs(int numberOfThumbs);
    // The square of a slot (1 ... N) in a row of N, at top 448.
    static QRect ThumbHome(int slot, int numberOfThumbs);

    // The three picture lists: the chosen set (filePictureFolder), the symbols
    // (fileSymbolsfolder) and the endings (fileEndingsFolder). Each is read when set.
    void SetPictureFolder(const QString& folder) { m_pictures = PictureFileList(folder); }
    void SetSymbolsFolder(const QString& folder) { m_symbols = PictureFileList(folder); }
    void SetEndingsFolder(const QString& folder) { m_endings = PictureFileList(folder); }
    const PictureFileList& PictureFolder() const { return m_pictures; }
    const PictureFileList& SymbolsFolder() const { return m_symbols; }
    const PictureFileList& EndingsFolder() const { return m_endings; }

    void SetThumbLoader(ThumbLoader loader) { m_loader = std::move(loader); }
    // Given the pictures a row is about to load, prepares them all at once (for example
    // decoded side by side on every core) before the loader is asked for each in turn.
    using RowPreparer = std::function<void(const QStringList& paths)>;
    void SetRowPreparer(RowPreparer preparer) { m_preparer = std::move(preparer); }

    // A row drawn without waiting for its pictures: the pictures the row's draw would load
    // that `known` cannot answer for yet (whether each can be shown; none when not read).
    // The caller reads them beside the screen and asks again; once none are left,
    // LoadThumbFiles (or ChooseFirstPicture) draws that very row with every picture read.
    // The random numbers are left as they were. firstRow: the draw of ChooseFirstPicture.
    using Known = std::function<std::optional<bool>(const QString& path)>;
    QStringList RowStillToRead(bool notStarted, bool endingsDue, const Known& known, bool firstRow = false) const;

    // Draws a new picture for each slot 1 ... NumberOfThumbs and loads it through the
    // loader. notStarted: no recording yet (no symbols then); endingsDue: endings may be
    // offered. A slot for which no loadable picture turned up holds empty text afterwards
    // (the screen shows it empty; taking it does nothing).
    void LoadThumbFiles(bool notStarted, bool endingsDue);
    // The picture now in a slot (1 ... 6); empty for none or for a slot out of range.
    QString ThumbPath(int slot) const;
    bool AnyThumb() const;
    // True when this row's draws produced an ending (even one then rejected).
    bool EndingPlaced() const { return m_endingPlaced; }
    // Forgets every slot's picture (a new telling).
    void ClearThumbs();

    // ChooseFirstPicture's draw: a row without symbols, then the slot the first picture
    // is taken from (round(Rnd x N), 1 for 0). When that slot is empty, the first slot
    // holding a picture; 0 when none does (the set has no picture that can be shown).
    int ChooseFirstPicture(bool endingsDue = false);

    // Sequence mode: the set's picture for PictureNumber (its entry PictureNumber - 1);
    // empty when the set has no such picture.
    QString NextInSequencePath(int pictureNumber) const;
    // After picture number pictureNumber - 1 was saved: the set's last picture is showing.
    bool SequenceFinished(int pictureNumber) const { return m_pictures.ListCount() < pictureNumber; }

private:
    QString DrawFrom(const PictureFileList& list) const;
    bool IsRepeat(const QString& candidate, int slot) const;
    bool Load(int slot, const QString& path);
    void DrawRow(bool notStarted, bool endingsDue);
    void PrepareRow(bool notStarted, bool endingsDue);

    PictureFileList m_pictures, m_symbols, m_endings;
    std::array<QString, MaxThumbs + 1> m_thumbPaths;   // slot 0 is never filled
    bool m_endingPlaced = false;
    QSet<QString> m_unloadable;   // candidates of this row that could not be loaded
    ThumbLoader m_loader;
    RowPreparer m_preparer;
};

// A telling begins: UsedPictures holds two empty entries and PictureNumber is 1.
void ResetUsedPictures();
// UseThumb's bookkeeping for the picture taken: UsedPictures grows so that its last
// entry is PictureNumber + 1 (empty), and entry PictureNumber becomes the picture.
void RecordUsedPicture(const QString& currentPicture);
