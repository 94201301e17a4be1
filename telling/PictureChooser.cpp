/*
 * Decides where the thumbnail slots sit and which picture each slot holds. DrawRow fills slots 1
 * to N in turn. Each draw uses Rnd and Options to pick from the symbols, the pictures or the
 * endings. A candidate that repeats a picture is drawn again up to MaxAttempts, and one that
 * cannot be loaded is drawn again up to MaxDrawsWithLoadFailures. PrepareRow and RowStillToRead
 * run the same draw on a copy, with the random state saved and restored, so the real draw meets
 * the same candidates. UsedPictures is indexed from 1 by PictureNumber.
 */
#include "telling/PictureChooser.h"
#include "formats/Globals.h"
#include "platform/Random.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"

#include <QFileInfo>

QList<int> PictureChooser::LayOutThumbs(int numberOfThumbs)
{
    const int n = qMin(numberOfThumbs, MaxThumbs);
    QList<int> lefts;
    if (n <= 0) return lefts;
    // For N = 3: (800 - 375) / 2 = 212.5, which rounds half-even to 212, so the lefts are 212, 337
    // and 462.
    const int offset = RoundHalfEven((ScreenWidth - n * ThumbPitch) / 2.0);
    for (int j = 1; j <= n; ++j) lefts.append((j - 1) * ThumbPitch + offset);
    return lefts;
}

QRect PictureChooser::ThumbHome(int slot, int numberOfThumbs)
{
    const QList<int> lefts = LayOutThumbs(numberOfThumbs);
    if (slot < 1 || slot > lefts.size()) return {};
    return QRect(lefts[slot - 1], ThumbTop, ThumbSide, ThumbSide);
}

QString PictureChooser::DrawFrom(const PictureFileList& list) const
{
    const int n = list.ListCount();
    // The result is clamped to the last entry. For example, with n = 4 and Rnd 0.9: 3.6 rounds to
    // 4, which becomes 3.
    int i = RoundHalfEven(float(n) * Rnd());
    if (i == n) i = n - 1;
    return list.FullPath(i);
}

bool PictureChooser::IsRepeat(const QString& candidate, int slot) const
{
    // Entries 1 to PictureNumber of UsedPictures are the pictures already taken; the size check
    // keeps the index in range.
    for (int i = 1; i <= PictureNumber && i < UsedPictures.size(); ++i)
        if (UsedPictures[i] == candidate) return true;
    // The check includes this slot itself. It still holds the previous row's picture, or the last
    // candidate of this row that failed to load.
    for (int i = 1; i <= slot; ++i)
        if (m_thumbPaths[i] == candidate) return true;
    // What an empty list gives.
    for (const PictureFileList* list : {&m_pictures, &m_symbols, &m_endings})
        if (candidate == list->Path() + QLatin1Char('/')) return true;
    return false;
}

bool PictureChooser::Load(int slot, const QString& path)
{
    // A path already known to fail this row is refused without asking the loader; the set is
    // cleared at each DrawRow.
    if (m_unloadable.contains(path)) return false;
    const bool loaded = m_loader ? m_loader(slot, path) : QFileInfo(path).isFile();
    if (!loaded) m_unloadable.insert(path);
    return loaded;
}

void PictureChooser::LoadThumbFiles(bool notStarted, bool endingsDue)
{
    if (m_preparer) PrepareRow(notStarted, endingsDue);
    DrawRow(notStarted, endingsDue);
}

// Draws the row ahead on a copy, taking every existing file as loadable, with the random
// numbers put back afterwards: the real draw then meets the same candidates, already
// prepared, unless a file turns out unreadable and another is drawn in its place.
void PictureChooser::PrepareRow(bool notStarted, bool endingsDue)
{
    // The copy keeps the slots and the set of unloadable paths. Its loader and preparer are
    // cleared, so the copy neither loads pictures nor prepares rows again.
    PictureChooser ahead = *this;
    ahead.m_loader = {};
    ahead.m_preparer = {};
    const RndState saved = SaveRnd();
    ahead.DrawRow(notStarted, endingsDue);
    RestoreRnd(saved);
    QStringList paths;
    const int n = qBound(0, int(Options.NumberOfThumbs), MaxThumbs);
    for (int k = 1; k <= n; ++k)
        if (!ahead.m_thumbPaths[k].isEmpty()) paths << ahead.m_thumbPaths[k];
    if (!paths.isEmpty()) m_preparer(paths);
}

QStringList PictureChooser::RowStillToRead(bool notStarted, bool endingsDue, const Known& known, bool firstRow) const
{
    PictureChooser ahead = *this;
    QStringList missing;
    // A picture not read yet is taken as one that can be shown: if it cannot, the next
    // question draws on past it, as the real draw will.
    ahead.m_loader = [&](int, const QString& path) {
        const std::optional<bool> answer = known(path);
        if (answer) return *answer;
        if (!missing.contains(path)) missing << path;
        return true;
    };
    ahead.m_preparer = {};
    const RndState saved = SaveRnd();
    // firstRow copies ChooseFirstPicture's zero symbol chance; the option is restored before
    // returning.
    const qint16 symbolChance = Options.SymbolChance;
    if (firstRow) Options.SymbolChance = 0;
    ahead.DrawRow(notStarted, endingsDue);
    Options.SymbolChance = symbolChance;
    RestoreRnd(saved);
    return missing;
}

void PictureChooser::DrawRow(bool notStarted, bool endingsDue)
{
    const int n = qBound(0, int(Options.NumberOfThumbs), MaxThumbs);
    m_endingPlaced = false;
    m_unloadable.clear();
    const bool symbolsAvailable = Options.UsingSymbols && ItemExists(Options.SymbolsFolder);
    for (int k = 1; k <= n; ++k) {
        bool placed = false;
        for (int attempts = 1; attempts <= MaxDrawsWithLoadFailures && !placed; ++attempts) {
            // m runs from 0 to 10. When notStarted is set, 11 is compared instead of m, so a
            // SymbolChance of 11 or less gives no symbol.
            const int m = RoundHalfEven(Rnd() * 10.0f);
            QString candidate;
            if (symbolsAvailable && (notStarted ? 11 : m) < Options.SymbolChance) {
                candidate = DrawFrom(m_symbols);
            } else {
                candidate = DrawFrom(m_pictures);
                const float r = Rnd() * 10.0f;
                // Each slot takes an ending when r is below 4, and the last slot takes one if none
                // has been placed yet. For example, with n = 4 and no ending in slots 1 to 3, slot
                // 4 gets an ending.
                if (endingsDue && (r < 4.0f || (k == n && !m_endingPlaced))) {
                    candidate = DrawFrom(m_endings);
                    m_endingPlaced = true;
                }
            }
            // From the tenth draw on, a repeat is accepted, but load failures can still cause
            // redraws up to the twentieth.
            if (attempts < MaxAttempts && IsRepeat(candidate, k)) continue;
            m_thumbPaths[k] = candidate;
            placed = Load(k, candidate);
        }
        // Clearing the slot keeps a candidate that failed to load from being left behind in it.
        if (!placed) m_thumbPaths[k].clear();
    }
}

QString PictureChooser::ThumbPath(int slot) const
{
    return slot >= 1 && slot <= MaxThumbs ? m_thumbPaths[slot] : QString();
}

bool PictureChooser::AnyThumb() const
{
    const int n = qBound(0, int(Options.NumberOfThumbs), MaxThumbs);
    for (int k = 1; k <= n; ++k)
        if (!m_thumbPaths[k].isEmpty()) return true;
    return false;
}

void PictureChooser::ClearThumbs()
{
    for (QString& path : m_thumbPaths) path.clear();
    m_endingPlaced = false;
}

int PictureChooser::ChooseFirstPicture(bool endingsDue)
{
    const qint16 symbolChance = Options.SymbolChance;
    Options.SymbolChance = 0;
    LoadThumbFiles(true, endingsDue);
    Options.SymbolChance = symbolChance;
    const int n = qBound(0, int(Options.NumberOfThumbs), MaxThumbs);
    if (n == 0) return 0;
    // For example, with N = 5 and Rnd 0.05: 0.25 rounds to 0, which becomes slot 1.
    int slot = RoundHalfEven(Rnd() * float(n));
    if (slot == 0) slot = 1;
    if (!m_thumbPaths[slot].isEmpty()) return slot;
    for (int k = 1; k <= n; ++k)
        if (!m_thumbPaths[k].isEmpty()) return k;
    return 0;
}

QString PictureChooser::NextInSequencePath(int pictureNumber) const
{
    if (pictureNumber < 1 || pictureNumber > m_pictures.ListCount()) return {};
    return m_pictures.FullPath(pictureNumber - 1);
}

void ResetUsedPictures()
{
    // Entry 0 is unused, because pictures are numbered from 1.
    UsedPictures = QStringList{QString(), QString()};
    PictureNumber = 1;
}

void RecordUsedPicture(const QString& currentPicture)
{
    if (PictureNumber < 1) return;
    while (UsedPictures.size() < PictureNumber + 2) UsedPictures.append(QString());
    while (UsedPictures.size() > PictureNumber + 2) UsedPictures.removeLast();
    UsedPictures[PictureNumber] = currentPicture;
}
