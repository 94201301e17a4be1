#pragma once
// A story folder that a telling is recording into carries a mark: a small hidden file
// that the telling refreshes every little while. Naming never removes a marked folder.
// The mark lives in the folder itself, so every program on a shared folder sees it; a
// mark that has not been refreshed for a few minutes was left by a telling that stopped
// without tidying up (a crash, a power cut) and no longer counts. The mark names the
// program that wrote it (machine, process and boot of the machine): a mark of a program
// of this machine's present boot that has ended counts no longer, at once.
#include <QByteArrayList>
#include <QString>

// The mark's file name in the story folder.
extern const QString TellingMarkName;
// How often a telling refreshes its mark, and how old a mark may be and still count.
constexpr int TellingMarkRefreshMs = 20 * 1000;
constexpr int TellingMarkLifeSeconds = 3 * 60;


// The time now by the clock of the share that holds the story folder (the time of a file
// just made in the saved stories folder); ms since the epoch.
qint64 ShareNowMs(const QString& storyFolder);

// Puts or refreshes the mark; false when it could not be written.
bool MarkTelling(const QString& storyFolder);
// Takes the mark away (the telling is over).
void UnmarkTelling(const QString& storyFolder);
// True when a telling is recording into the folder now: its mark is there and fresh,
// and it was not written by a program of this machine that has ended since.
bool IsBeingTold(const QString& storyFolder);
// The folder's mark, as the program that reads it sees it.
enum class TellingMarkState {
    None,    // no mark (a link or anything else under its name is none)
    Live,    // someone is telling into the folder now
    Stale,   // not refreshed for longer than a telling leaves it: its program stopped
    Ended,   // written by a program of this machine's present boot that runs no more
};
TellingMarkState ReadTellingMark(const QString& storyFolder);
// True when the folder's mark is the one this program wrote.
bool HoldsTellingMark(const QString& storyFolder);

// Taking a story that no one is telling (its telling was cut short) is a short step that
// one program at a time may be in, on every computer sharing the folder. The program
// holds a claim for it: a mark made exclusively in the story folder, which holds on a
// network share too. A claim left by a program that stopped inside the step counts no
// longer when such a mark would not, and the next claim is made instead, so that of
// several programs passing it by together again only one goes on.
// The claim's number (1 or more), or 0 when another program holds one or none can be made.
int ClaimTaking(const QString& storyFolder);
// Ends the step: the claim goes, with those left by programs that stopped.
void ReleaseTaking(const QString& storyFolder, int claim);
