/*
 * Builds the web export: the recording turned into story.mp3, each shown picture redrawn as a
 * numbered JPEG, and an index.html whose script changes the picture by the sound's current time.
 * WriteWebPage runs the steps in order (sound, then the pictures folder, then the page) and stops
 * at the first failure with a text for the teacher. WebPageHtml fills the @KEY@ places of
 * PageTemplate in one pass, escaping the story's own words. WriteWhole then writes the page so
 * that it appears only when complete.
 */
#include "export/ExportWeb.h"
#include "story/StoryHandle.h"
#include "export/ExportPictures.h"
#include "formats/Language.h"
#include "platform/sound/SoundModule.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <memory>
#include <vector>
#include <QCoreApplication>

namespace {
// Large enough for a full-screen picture on a tablet, small enough for a phone's data.
const QSize WebPictureSize(1600, 1200);

// The script's pictureAt takes the last entry whose at is at or before the sound's time, so it
// expects the schedule in rising order of at. update runs on the sound's events, and on every
// animation frame while playing. It swaps the image only when that index changes. A click on the
// bar seeks to the clicked fraction of lengthMs.
const char* PageTemplate = R"HTML(<!DOCTYPE html>
<html lang="@LANG@">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="generator" content="Fablewick">
<title>@TITLE@</title>
<style>
  html { background: @BACKGROUND@; }
  body { margin: 0 auto; max-width: 60em; padding: 0 0.5em 0.5em; font-family: sans-serif; color: #1a1a1a; }
  /* The player (title, picture, Play and the bar) fits the window, whatever its shape:
     the picture gives way to the controls on a short laptop screen. */
  #player { display: flex; flex-direction: column; max-height: 100vh; max-height: 100dvh;
            box-sizing: border-box; padding: 0.5em 0; }
  h1 { flex: none; font-size: 1.6em; text-align: center; margin: 0 0 0.3em; overflow-wrap: anywhere; }
  #stage { flex: 0 1 auto; min-height: 6em; height: calc((min(100vw, 60em) - 1em) * 3 / 4);
           display: flex; align-items: center; justify-content: center; }
  #picture { width: 100%; height: 100%; object-fit: contain; }
  #controls { flex: none; display: flex; align-items: center; gap: 0.6em; margin: 0.6em 0 0; }
  #play { font-size: 1.2em; min-width: 5em; min-height: 2.5em; border-radius: 0.5em; }
  #progress { flex: 1; height: 1.4em; cursor: pointer; }
  #clock { font-variant-numeric: tabular-nums; white-space: nowrap; }
  #typing { white-space: pre-wrap; overflow-wrap: anywhere; font-size: 1.1em; line-height: 1.5; }
</style>
</head>
<body>
<div id="player">
<h1 id="title">@TITLE@</h1>
<div id="stage"><img id="picture" alt="@FIRSTALT@" @FIRST@></div>
<div id="controls">
  <button id="play" type="button">@PLAY@</button>
  <progress id="progress" max="@LENGTH@" value="0" aria-label="@PLAYED@"></progress>
  <span id="clock">0:00</span>
</div>
</div>
<audio id="sound" src="story.mp3" preload="auto"></audio>
<div id="typing">@TYPING@</div>
<script>
"use strict";
// When each picture appears, in milliseconds of the sound.
const pictures = @SCHEDULE@;
const words = @WORDS@;
const lengthMs = @LENGTH@;
const sound = document.getElementById("sound");
const picture = document.getElementById("picture");
const play = document.getElementById("play");
const progress = document.getElementById("progress");
const clock = document.getElementById("clock");
let showing = -1;
pictures.forEach(p => { const i = new Image(); i.src = p.src; });
function moment(ms) {
  const s = Math.floor(ms / 1000);
  return Math.floor(s / 60) + ":" + String(s % 60).padStart(2, "0");
}
function pictureAt(ms) {
  let i = 0;
  while (i + 1 < pictures.length && pictures[i + 1].at <= ms) i++;
  return i;
}
function update() {
  const ms = sound.currentTime * 1000;
  if (pictures.length > 0) {
    const i = pictureAt(ms);
    if (i !== showing) {
      showing = i;
      picture.src = pictures[i].src;
      picture.alt = words.pictureOf.replace("%1", i + 1).replace("%2", pictures.length);
    }
  }
  progress.value = Math.min(ms, lengthMs);
  clock.textContent = moment(ms) + " / " + moment(lengthMs);
  play.textContent = sound.paused ? words.play : words.pause;
}
function everyFrame() { update(); if (!sound.paused) requestAnimationFrame(everyFrame); }
function playOrPause() { if (sound.paused) sound.play(); else sound.pause(); }
play.addEventListener("click", playOrPause);
// Space plays and pauses anywhere on the page (a focused button answers it itself).
document.addEventListener("keydown", e => {
  if (e.key !== " " || e.repeat || e.ctrlKey || e.altKey || e.metaKey) return;
  const t = e.target;
  if (t instanceof HTMLButtonElement || t instanceof HTMLInputElement || t.isContentEditable) return;
  e.preventDefault();
  playOrPause();
});
progress.addEventListener("click", e => {
  const box = progress.getBoundingClientRect();
  sound.currentTime = Math.max(0, Math.min(1, (e.clientX - box.left) / box.width)) * lengthMs / 1000;
  update();
});
["timeupdate", "seeked", "pause", "ended", "loadedmetadata"].forEach(e => sound.addEventListener(e, update));
sound.addEventListener("play", () => { update(); requestAnimationFrame(everyFrame); });
update();
</script>
</body>
</html>
)HTML";

// Turns &, <, > and " into entities, so a story's name or typing shows as text and never as
// markup.
QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// The page script's own words, as a script object (JSON, with "<" written so that no
// translation can end the script early).
QString ScriptWords(const QString& play)
{
    const QJsonObject words{
        {QStringLiteral("play"), play},
        {QStringLiteral("pause"), QCoreApplication::translate("ExportWeb", "Pause")},
        {QStringLiteral("pictureOf"), QCoreApplication::translate("ExportWeb", "Picture %1 of %2")},
    };
    return QString::fromUtf8(QJsonDocument(words).toJson(QJsonDocument::Compact)).replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
}

// QSaveFile renames its temporary file over path only at commit. If open fails or the write comes
// up short, commit is skipped and the temporary file is discarded, so the page is whole or absent.
bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}

QByteArray WebPageHtml(const QString& name, const QString& typing, qint64 lengthMs, const QList<qint64>& startsMs,
                       const QStringList& pictureFiles)
{
    QString schedule = QStringLiteral("[");
    // Pairs the lists index by index and stops at the shorter one: starts [0, 4000] with two files
    // give [{"at":0,"src":"pictures/01.jpg"},{"at":4000,"src":"pictures/02.jpg"}].
    for (int i = 0; i < startsMs.size() && i < pictureFiles.size(); ++i) {
        if (i > 0) schedule += QLatin1Char(',');
        // The names are the page's own ("pictures/03.jpg"): nothing of the pupil's here.
        schedule += QStringLiteral("{\"at\":%1,\"src\":\"%2\"}").arg(startsMs.at(i)).arg(pictureFiles.at(i));
    }
    schedule += QLatin1Char(']');
    const QString play = QCoreApplication::translate("ExportWeb", "Play");
    QString typed = typing;
    // Windows line ends become single newlines, which the #typing box's pre-wrap shows as line
    // breaks.
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // SCHEDULE and WORDS are script literals. FIRST and FIRSTALT are empty when there are no
    // pictures, leaving the img without a src.
    const QHash<QString, QString> fill = {
        {QStringLiteral("BACKGROUND"), ScreenBackground().name()},
        {QStringLiteral("LENGTH"), QString::number(lengthMs)},
        {QStringLiteral("SCHEDULE"), schedule},
        {QStringLiteral("FIRST"), pictureFiles.isEmpty() ? QString()
                                                         : QStringLiteral("src=\"%1\"").arg(pictureFiles.first())},
        {QStringLiteral("FIRSTALT"), pictureFiles.isEmpty() ? QString()
                                                            : QCoreApplication::translate("ExportWeb", "Picture 1 of %1").arg(pictureFiles.size())},
        {QStringLiteral("TITLE"), Escaped(name)},
        {QStringLiteral("LANG"), Language::Current()},
        {QStringLiteral("PLAY"), Escaped(play)},
        {QStringLiteral("PLAYED"), Escaped(QCoreApplication::translate("ExportWeb", "How far the story has played"))},
        {QStringLiteral("WORDS"), ScriptWords(play)},
        {QStringLiteral("TYPING"), Escaped(typed)},
    };
    // One pass over the template: what is filled in is never looked at again.
    const QString source = QString::fromUtf8(PageTemplate);
    QString page;
    qsizetype at = 0;
    // Each round finds the next pair of @ signs. A known key appends the text before it plus its
    // value and resumes after the closing @. An unknown one copies up to the closing @ and resumes
    // there, so that @ can open the next key: in "a@b@TITLE@", "a@b" is copied and TITLE is
    // filled. A lone @ ends the loop and is copied by the final mid.
    for (;;) {
        const qsizetype open = source.indexOf(QLatin1Char('@'), at);
        const qsizetype close = open < 0 ? -1 : source.indexOf(QLatin1Char('@'), open + 1);
        if (close < 0) break;
        const QString key = source.mid(open + 1, close - open - 1);
        if (!fill.contains(key)) {
            page += source.mid(at, close - at);
            at = close;
            continue;
        }
        page += source.mid(at, open - at) + fill.value(key);
        at = close + 1;
    }
    page += source.mid(at);
    return page.toUtf8();
}

// Answers at once when the sound module is not loaded or the recording cannot be opened; otherwise
// it passes back the module's own answer.
QString WriteMp3(const QString& wavePath, const QString& mp3Path, const ExportProgress& progress)
{
    SoundModule* sound = SoundParts();
    if (!sound)
        return QCoreApplication::translate("ExportWeb", "Fablewick could not make the MP3 sound: its sound part could not be loaded. Please "
                              "ask whoever looks after the computers to reinstall Fablewick.");
    // Read through the story folder's handle: a link or pipe in its place is no recording.
    const Handle recording = OpenStoryFile(wavePath);
    if (!recording.ok()) return QCoreApplication::translate("ExportWeb", "The story's recording could not be read.");
    return sound->writeMp3FromOpen(recording.fd(), mp3Path, progress);
}

QString WriteWebPage(const StoryForExport& story, const QString& folder, const ExportProgress& progress)
{
    const QString problem = WriteMp3(story.recordingPath, folder + QStringLiteral("/story.mp3"), progress);
    if (!problem.isEmpty()) return problem;
    // The folder is expected to be empty: mkdir fails when pictures already exists.
    if (!QDir(folder).mkdir(QStringLiteral("pictures"))) return QCoreApplication::translate("ExportWeb", "Fablewick could not write the web page.");
    // Every picture is drawn afresh as a JPEG of the page's own name: whatever a story's
    // file holds, the page only ever gets a plain picture.
    QHash<QString, QString> written;
    QList<qint64> starts;
    QStringList files;
    for (int i = 0; i < story.shown.size(); ++i) {
        const PictureMoment& shown = story.shown.at(i);
        // A picture shown more than once is drawn once: its path is found in written, and the
        // schedule names the same file again.
        QString file = written.value(shown.path);
        if (file.isEmpty()) {
            // Numbered by distinct pictures, at least two digits: the third new path becomes
            // pictures/03.jpg, a hundredth pictures/100.jpg.
            file = QStringLiteral("pictures/%1.jpg").arg(written.size() + 1, 2, 10, QLatin1Char('0'));
            QImage image = PictureWithin(shown.path, WebPictureSize);
            if (image.isNull()) {   // as on the screen: the background where it cannot be shown
                // An 8 by 6 picture keeps the 4:3 shape of WebPictureSize; the page's object-fit:
                // contain scales it up as plain background.
                image = QImage(8, 6, QImage::Format_RGB32);
                image.fill(ScreenBackground());
            }
            if (!image.save(folder + QLatin1Char('/') + file, "JPEG", 90))
                return QCoreApplication::translate("ExportWeb", "Fablewick could not write the web page's pictures.");
            written.insert(shown.path, file);
        }
        starts << shown.startMs;
        files << file;
        // The pictures take 80 to 98 per cent: with four shown the steps are 84, 89, 93, 98 by
        // integer division. With none, the loop never runs and nothing is divided.
        if (!progress(80 + (i + 1) * 18 / int(story.shown.size()))) return QCoreApplication::translate("ExportWeb", "The export was stopped.");
    }
    // The page is written last, so index.html exists only when the sound and every picture do.
    if (!WriteWhole(folder + QStringLiteral("/index.html"),
                    WebPageHtml(story.name, story.typing, story.lengthMs, starts, files)))
        return QCoreApplication::translate("ExportWeb", "Fablewick could not write the web page.");
    return {};
}
