<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copying the picture sets and stories to the new admin folder...</source>
        <translation>Die Bildersammlungen und Geschichten werden in den neuen Admin-Ordner kopiert ...</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Unable to find the symbols folder in the current location. Changing to original installed location.</source>
        <translation>Der Ordner mit den Symbolen ist nicht am eingestellten Ort. Fablewick nimmt den Ordner der Installation.</translation>
    </message>
    <message>
        <source>Unable to find symbols folder in the original location. Recommend you re-install Fablewick</source>
        <translation>Auch am Ort der Installation gibt es keinen Ordner mit Symbolen. Bitte Fablewick neu installieren.</translation>
    </message>
    <message>
        <source>Unable to find the endings folder in the current location. Changing to original installed location.</source>
        <translation>Der Ordner mit den Schlüssen ist nicht am eingestellten Ort. Fablewick nimmt den Ordner der Installation.</translation>
    </message>
    <message>
        <source>Unable to find endings folder in the original location. Recommend you re-install Fablewick</source>
        <translation>Auch am Ort der Installation gibt es keinen Ordner mit Schlüssen. Bitte Fablewick neu installieren.</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>Der Ordner mit den Bildersammlungen ist nicht am eingestellten Ort. Fablewick nimmt den Ordner der Installation.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Fablewick</source>
        <translation>Auch am Ort der Installation gibt es keinen Ordner mit Bildersammlungen. Bitte Fablewick neu installieren.</translation>
    </message>
    <message>
        <source>Unable to find the save stories folder in the current location. Changing to original installed location.</source>
        <translation>Der Ordner für die Geschichten ist nicht am eingestellten Ort. Fablewick nimmt den Ordner der Installation.</translation>
    </message>
    <message>
        <source>Unable to find save stories folder in the original location. Recommend you re-install Fablewick</source>
        <translation>Auch am Ort der Installation gibt es keinen Ordner für Geschichten. Bitte Fablewick neu installieren.</translation>
    </message>
</context>
<context>
    <name>ExportBatch</name>
    <message>
        <source>1 story was exported to %1.</source>
        <translation>1 Geschichte wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>%1 stories were exported to %2.</source>
        <translation>%1 Geschichten wurden nach %2 exportiert.</translation>
    </message>
    <message>
        <source>

Not exported:
</source>
        <translation>

Nicht exportiert:
</translation>
    </message>
</context>
<context>
    <name>ExportBook</name>
    <message>
        <source>Fablewick could not write the storybook.</source>
        <translation>Fablewick konnte das Geschichtenbuch nicht schreiben.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde angehalten.</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>Fablewick does not know what to do with &quot;%1&quot;.</source>
        <translation>Fablewick weiß nicht, was es mit &quot;%1&quot; tun soll.</translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>Die Option %1 steht zweimal da.</translation>
    </message>
    <message>
        <source>Name the story folder after --export.</source>
        <translation>Nenne nach --export den Ordner der Geschichte.</translation>
    </message>
    <message>
        <source>Name the folder to export to with --to.</source>
        <translation>Nenne mit --to den Ordner, in den exportiert wird.</translation>
    </message>
    <message>
        <source>Say what to make with --as web, --as video or --as book.</source>
        <translation>Sage mit --as web, --as video oder --as book, was entstehen soll.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not something Fablewick can make: use web, video or book.</source>
        <translation>&quot;%1&quot; kann Fablewick nicht machen: nimm web, video oder book.</translation>
    </message>
    <message>
        <source>A paper size is only for a storybook (--as book).</source>
        <translation>Eine Papiergröße gibt es nur für ein Geschichtenbuch (--as book).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a paper size Fablewick knows: use a4 or letter.</source>
        <translation>&quot;%1&quot; ist keine Papiergröße, die Fablewick kennt: nimm a4 oder letter.</translation>
    </message>
    <message>
        <source>%1 is a file: name a folder to export to with --to.</source>
        <translation>%1 ist eine Datei: nenne mit --to einen Ordner für den Export.</translation>
    </message>
    <message>
        <source>Fablewick could not make the folder %1.</source>
        <translation>Fablewick konnte den Ordner %1 nicht anlegen.</translation>
    </message>
    <message>
        <source>Usage: fablewick --export STORYFOLDER --to FOLDER --as web|video|book [--paper a4|letter]</source>
        <translation>Aufruf: fablewick --export GESCHICHTENORDNER --to ORDNER --as web|video|book [--paper a4|letter]</translation>
    </message>
    <message>
        <source>Exporting %1: %2% done</source>
        <translation>Export als %1: %2 % fertig</translation>
    </message>
</context>
<context>
    <name>ExportStory</name>
    <message>
        <source>There is no story folder at %1.</source>
        <translation>Bei %1 gibt es keinen Ordner einer Geschichte.</translation>
    </message>
    <message>
        <source>%1 is not a story: a story&apos;s folder name ends in &quot;.story&quot;.</source>
        <translation>%1 ist keine Geschichte: Der Ordner einer Geschichte endet auf &quot;.story&quot;.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; has no timing information.</source>
        <translation>Bei der Geschichte &quot;%1&quot; fehlen die Zeiten der Bilder.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be read (%2).</source>
        <translation>Die Geschichte &quot;%1&quot; konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 is a link, not a story folder: name the story folder itself.</source>
        <translation>%1 ist eine Verknüpfung, kein Ordner einer Geschichte: Nenne den Ordner der Geschichte selbst.</translation>
    </message>
    <message>
        <source>%1 is a file, not a story folder.</source>
        <translation>%1 ist eine Datei, kein Ordner einer Geschichte.</translation>
    </message>
    <message>
        <source>%1 is a hidden folder, not a story: a story&apos;s folder name does not begin with a dot.</source>
        <translation>%1 ist ein versteckter Ordner, keine Geschichte: Der Ordner einer Geschichte beginnt nicht mit einem Punkt.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Fablewick cannot write in the folder %1.</source>
        <translation>Fablewick darf nicht in den Ordner %1 schreiben.</translation>
    </message>
    <message>
        <source>Fablewick could not put the finished export in %1.</source>
        <translation>Fablewick konnte den fertigen Export nicht in %1 ablegen.</translation>
    </message>
</context>
<context>
    <name>ExportVideo</name>
    <message>
        <source>Fablewick could not make the video (%1). Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation>Fablewick konnte das Video nicht machen (%1). Bitte die Person fragen, die sich um die Computer kümmert, ob sie Fablewick neu installiert.</translation>
    </message>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>Die Aufnahme der Geschichte konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ExportWeb</name>
    <message>
        <source>Picture 1 of %1</source>
        <translation>Bild 1 von %1</translation>
    </message>
    <message>
        <source>Fablewick could not make the MP3 sound: its sound part could not be loaded. Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation>Fablewick konnte den MP3-Ton nicht machen: Sein Teil für den Ton ließ sich nicht laden. Bitte die Person fragen, die sich um die Computer kümmert, ob sie Fablewick neu installiert.</translation>
    </message>
    <message>
        <source>Fablewick could not write the web page.</source>
        <translation>Fablewick konnte die Webseite nicht schreiben.</translation>
    </message>
    <message>
        <source>Fablewick could not write the web page&apos;s pictures.</source>
        <translation>Fablewick konnte die Bilder der Webseite nicht schreiben.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde angehalten.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>How far the story has played</source>
        <translation>So weit ist die Geschichte schon gelaufen</translation>
    </message>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>Die Aufnahme der Geschichte konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>These pictures could not be read and are missing from the export: %1</source>
        <translation>Diese Bilder ließen sich nicht lesen und fehlen im Export: %1</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; has no recording that can be played.</source>
        <translation>Die Geschichte &quot;%1&quot; hat keine Aufnahme, die sich abspielen lässt.</translation>
    </message>
</context>
<context>
    <name>HiddenPictures</name>
    <message>
        <source>File already exists</source>
        <translation>Die Datei gibt es schon</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei</translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <source>Microphone level</source>
        <translation>Lautstärke am Mikrofon</translation>
    </message>
</context>
<context>
    <name>ListKeys</name>
    <message>
        <source>Choose a story first</source>
        <translation>Wähle zuerst eine Geschichte</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Y Yes</source>
        <translation>J Ja</translation>
    </message>
    <message>
        <source>N No</source>
        <translation>N Nein</translation>
    </message>
    <message>
        <source>Enter OK</source>
        <translation>Eingabe OK</translation>
    </message>
</context>
<context>
    <name>MicrophoneHint</name>
    <message>
        <source>Come a bit closer to the microphone</source>
        <translation>Komm etwas näher ans Mikrofon</translation>
    </message>
    <message>
        <source>Move back a little from the microphone</source>
        <translation>Geh ein bisschen weg vom Mikrofon</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>the folder Fablewick was started from could not be found</source>
        <translation>der Ordner, aus dem Fablewick gestartet wurde, ist nicht zu finden</translation>
    </message>
    <message>
        <source>%1 has no entry %2</source>
        <translation>%1 hat keinen Eintrag %2</translation>
    </message>
    <message>
        <source> Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation> Bitte die Person fragen, die sich um die Computer kümmert, ob sie Fablewick neu installiert.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
</context>
<context>
    <name>Mp3Writer</name>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>Die Aufnahme der Geschichte konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Fablewick could not make the MP3 sound: %1</source>
        <translation>Fablewick konnte den MP3-Ton nicht machen: %1</translation>
    </message>
    <message>
        <source>Fablewick could not write the MP3 sound.</source>
        <translation>Fablewick konnte den MP3-Ton nicht schreiben.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde angehalten.</translation>
    </message>
</context>
<context>
    <name>NetworkSetup</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: Problem mit einer Datei</translation>
    </message>
    <message>
        <source>Fablewick could not write the file that remembers where its admin folder is (FWpath.fwp) in this folder:<byte value="xd"/>
%1<byte value="xd"/>
The admin folder has not been changed. To change it you need to be able to write to that folder.</source>
        <translation>Fablewick konnte die Datei, die sich den Admin-Ordner merkt (FWpath.fwp), nicht in diesen Ordner schreiben:<byte value="xd"/>
%1<byte value="xd"/>
Der Admin-Ordner bleibt, wie er war. Um ihn zu ändern, müssen Sie in diesen Ordner schreiben dürfen.</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Alles ist in Ordnung.</translation>
    </message>
    <message>
        <source>Fablewick admin message</source>
        <translation>Fablewick: Nachricht für die Verwaltung</translation>
    </message>
    <message>
        <source>Fablewick Admin/Save folder</source>
        <translation>Fablewick: Admin- und Speicherordner</translation>
    </message>
    <message>
        <source>Fablewick&apos;s admin. folder is: </source>
        <translation>Der Admin-Ordner von Fablewick ist: </translation>
    </message>
    <message>
        <source>Fablewick&apos;s Story Save folder is: </source>
        <translation>Der Geschichtenordner von Fablewick ist: </translation>
    </message>
    <message>
        <source>Current admin path is: </source>
        <translation>Jetziger Admin-Pfad: </translation>
    </message>
    <message>
        <source>Created Directory: </source>
        <translation>Ordner angelegt: </translation>
    </message>
    <message>
        <source>Fablewick Save setup</source>
        <translation>Fablewick: Speicherort einrichten</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>In diesen Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>In den gewählten Ordner darf nicht geschrieben werden. Der neue Pfad wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Current admin folder is: </source>
        <translation>Jetziger Admin-Ordner: </translation>
    </message>
    <message>
        <source>Changing Saved stories location</source>
        <translation>Neuer Ort für die Geschichten</translation>
    </message>
    <message>
        <source>Fablewick could not copy this to the new admin folder:<byte value="xd"/>
%1<byte value="xd"/>
Nothing has been changed: Fablewick still uses the admin folder<byte value="xd"/>
%2</source>
        <translation>Fablewick konnte dies nicht in den neuen Admin-Ordner kopieren:<byte value="xd"/>
%1<byte value="xd"/>
Nichts wurde geändert: Fablewick nimmt weiter den Admin-Ordner<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t copy a folder into itself. It did not copy<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2</source>
        <translation>Fablewick kann einen Ordner nicht in sich selbst kopieren. Nicht kopiert wurde<byte value="xd"/>
%1<byte value="xd"/>
nach<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Waiting for a story being told to be finished</source>
        <translation>Warten, bis eine Geschichte fertig erzählt ist</translation>
    </message>
    <message>
        <source>Please wait: the folders are still being copied. You can close this screen when the copying has finished.</source>
        <translation>Bitte warten: Die Ordner werden noch kopiert. Sie können dieses Fenster schließen, wenn das Kopieren fertig ist.</translation>
    </message>
    <message>
        <source>Fablewick was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Tell Story screen.</source>
        <translation>Fablewick konnte den Speicherort nicht prüfen, weil Sie nicht als Schülerin oder Schüler angemeldet sind. Zum Prüfen melden Sie sich als Schülerin oder Schüler an und öffnen das Erzählen.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Hinweis zum Speicherort</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t save into the saved stories folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Fablewick kann nicht in den gewählten Geschichtenordner speichern. Das muss geändert werden, bevor Sie hier fertig sind.</translation>
    </message>
    <message>
        <source>Fablewick problem</source>
        <translation>Fablewick: Problem</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t write to its admin folder:<byte value="xd"/>
%1<byte value="xd"/>
The changes made here will be used until Fablewick ends, but they can&apos;t be saved for everyone. Ask a teacher who can write to that folder to make them.</source>
        <translation>Fablewick darf nicht in seinen Admin-Ordner schreiben:<byte value="xd"/>
%1<byte value="xd"/>
Die Änderungen gelten, bis Fablewick beendet wird, aber sie lassen sich nicht für alle speichern. Bitten Sie eine Lehrkraft, die in diesen Ordner schreiben darf, sie zu machen.</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>Der alte und der neue Admin-Pfad sind gleich: %1. Nichts zu ändern</translation>
    </message>
    <message>
        <source>The Saved stories folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>Der Geschichtenordner ist jetzt %1. Wenn Schülerinnen und Schüler dort nicht schreiben dürfen, ändern Sie die Einstellung im rechten Kasten.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Ende der Datei</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Falscher Typ</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t use this folder, because its name has a line break or a double quote (&quot;) in it:<byte value="xd"/>
%1<byte value="xd"/>
Please choose a folder whose name has neither, or rename this one.</source>
        <translation>Fablewick kann diesen Ordner nicht nehmen, weil sein Name einen Zeilenumbruch oder ein Anführungszeichen (&quot;) enthält:<byte value="xd"/>
%1<byte value="xd"/>
Bitte einen Ordner wählen, dessen Name beides nicht hat, oder diesen umbenennen.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>Die Datei mit den Einstellungen ließ sich nicht laden. Fablewick startet mit den Grundeinstellungen.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problem mit den Einstellungen</translation>
    </message>
    <message>
        <source>Fablewick has not saved its options, because one of them has a line break or a double quote (&quot;) in it, which the options file cannot hold:<byte value="xd"/>
%1<byte value="xd"/>
Please choose another folder or font on the options screen.</source>
        <translation>Fablewick hat die Einstellungen nicht gespeichert, weil eine davon einen Zeilenumbruch oder ein Anführungszeichen (&quot;) enthält, das die Datei nicht fassen kann:<byte value="xd"/>
%1<byte value="xd"/>
Bitte auf der Seite mit den Einstellungen einen anderen Ordner oder eine andere Schrift wählen.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: Problem mit einer Datei</translation>
    </message>
    <message>
        <source>Fablewick was trying to save its current options, but had a problem: Error %1 (%2) in procedure SaveOptions of Form frmOptions</source>
        <translation>Fablewick wollte die Einstellungen speichern, aber es gab ein Problem: Fehler %1 (%2) in der Prozedur SaveOptions von Form frmOptions</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The options have not been saved. The options file belongs to the group &quot;%1&quot;, and you are not a member of it, so Fablewick has left the file as it was.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Einstellungen wurden nicht gespeichert. Die Datei gehört der Gruppe &quot;%1&quot;, und Sie gehören nicht dazu. Darum hat Fablewick die Datei so gelassen, wie sie war.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The options have not been saved. You are not allowed to change the options file in this folder:<byte value="xd"/>
%1<byte value="xd"/>
Ask a teacher who may change it, or whoever looks after the computers.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Einstellungen wurden nicht gespeichert. Sie dürfen die Datei mit den Einstellungen in diesem Ordner nicht ändern:<byte value="xd"/>
%1<byte value="xd"/>
Fragen Sie eine Lehrkraft, die sie ändern darf, oder die Person, die sich um die Computer kümmert.</translation>
    </message>
</context>
<context>
    <name>PasswordChoice</name>
    <message>
        <source>No password</source>
        <translation>Kein Passwort</translation>
    </message>
    <message>
        <source>Please type a password next to &quot;Use this&quot; before you save, or untick &quot;Use this&quot;. With an empty password anyone could open the options and the picture organiser.</source>
        <translation>Bitte neben &quot;Dieses nehmen&quot; ein Passwort eintippen, bevor Sie speichern, oder das Häkchen bei &quot;Dieses nehmen&quot; wegnehmen. Ohne Passwort könnte jeder die Einstellungen und die Bilderverwaltung öffnen.</translation>
    </message>
    <message>
        <source>The passwords are not the same</source>
        <translation>Die Passwörter sind nicht gleich</translation>
    </message>
    <message>
        <source>The new password was typed differently in its two boxes, so it has not been changed. Please type it again in both boxes, the same way each time.</source>
        <translation>Das neue Passwort wurde in den beiden Feldern verschieden getippt, darum bleibt das alte. Bitte in beiden Feldern gleich eintippen.</translation>
    </message>
    <message>
        <source>Fablewick could not make the new password safe to keep, so the password has not been changed.</source>
        <translation>Fablewick konnte das neue Passwort nicht sicher ablegen, darum bleibt das alte.</translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>Fablewick could not load its password part (%1), so the teacher password cannot be set or checked.</source>
        <translation>Fablewick konnte seinen Teil für Passwörter nicht laden (%1). Das Passwort für Lehrkräfte lässt sich nicht setzen oder prüfen.</translation>
    </message>
</context>
<context>
    <name>PictureButton</name>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Start telling</source>
        <translation>Erzählen</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Abtippen</translation>
    </message>
    <message>
        <source>Check the microphone</source>
        <translation>Mikrofon testen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Story ideas</source>
        <translation>Ideen für Geschichten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start telling your story</source>
        <translation>Fang an zu erzählen</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>I have finished my story</source>
        <translation>Meine Geschichte ist fertig</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>Jetzt aufhören</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Talking on and off</source>
        <translation>Sprechen an und aus</translation>
    </message>
    <message>
        <source>Let endings come now</source>
        <translation>Jetzt Schlüsse zeigen</translation>
    </message>
    <message>
        <source>Name the story now</source>
        <translation>Jetzt einen Namen geben</translation>
    </message>
    <message>
        <source>Leave the story for now</source>
        <translation>Geschichte so lassen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Finished, back to the menu</source>
        <translation>Fertig, zurück zum Menü</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 Sekunden zurück</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pause und 5 Sekunden zurück</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Finished, save my story</source>
        <translation>Fertig, Geschichte speichern</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Look at the symbols</source>
        <translation>Symbole ansehen</translation>
    </message>
    <message>
        <source>Look at the endings</source>
        <translation>Schlüsse ansehen</translation>
    </message>
    <message>
        <source>Open the chosen set</source>
        <translation>Gewählte Sammlung öffnen</translation>
    </message>
    <message>
        <source>Open all the sets</source>
        <translation>Alle Sammlungen öffnen</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Bild davor</translation>
    </message>
    <message>
        <source>Remove this picture</source>
        <translation>Dieses Bild wegnehmen</translation>
    </message>
    <message>
        <source>Bring back removed pictures</source>
        <translation>Weggenommene Bilder zurückholen</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Make a new set</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>Close the organiser</source>
        <translation>Bilderverwaltung schließen</translation>
    </message>
    <message>
        <source>Enter key</source>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Escape key</source>
        <translation>Esc-Taste</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Pfeil nach rechts</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The file is not a picture Fablewick can read (it reads BMP, GIF, JPEG and WMF pictures).</source>
        <translation>Die Datei ist kein Bild, das Fablewick lesen kann (es liest BMP-, GIF-, JPEG- und WMF-Bilder).</translation>
    </message>
    <message>
        <source>The picture file is damaged or incomplete.</source>
        <translation>Die Bilddatei ist kaputt oder nicht vollständig.</translation>
    </message>
    <message>
        <source>The picture file could not be found.</source>
        <translation>Die Bilddatei ist nicht zu finden.</translation>
    </message>
    <message>
        <source>This is a folder, not a picture file.</source>
        <translation>Das ist ein Ordner, keine Bilddatei.</translation>
    </message>
    <message>
        <source>The picture file could not be opened (%1).</source>
        <translation>Die Bilddatei ließ sich nicht öffnen (%1).</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Die Bilddatei ist leer.</translation>
    </message>
    <message>
        <source>The picture file is too large to read (%1 MB; the most is %2 MB).</source>
        <translation>Die Bilddatei ist zu groß zum Lesen (%1 MB; höchstens %2 MB).</translation>
    </message>
    <message>
        <source>The picture file could not be read to its end.</source>
        <translation>Die Bilddatei ließ sich nicht bis zum Ende lesen.</translation>
    </message>
    <message>
        <source>The picture is too big to show: %1 x %2 pixels (the most is %3 megapixels). Make it smaller in a picture editor and add it again.</source>
        <translation>Das Bild ist zu groß zum Zeigen: %1 x %2 Pixel (höchstens %3 Megapixel). Machen Sie es in einem Malprogramm kleiner und fügen Sie es neu hinzu.</translation>
    </message>
    <message>
        <source>The picture file could not be opened.</source>
        <translation>Die Bilddatei ließ sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Please type a name first.</source>
        <translation>Bitte zuerst einen Namen eintippen.</translation>
    </message>
    <message>
        <source>A name cannot hold the characters / or \. Please choose another name.</source>
        <translation>Ein Name darf kein / und kein \ haben. Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>A name cannot start with a full stop. Please choose another name.</source>
        <translation>Ein Name darf nicht mit einem Punkt anfangen. Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>A name cannot hold control characters. Please choose another name.</source>
        <translation>Ein Name darf keine Steuerzeichen haben. Bitte einen anderen Namen wählen.</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>The picture &quot;%1&quot; is no longer in the folder %2. It may have been moved or removed since the list was read; the list has been read again.</source>
        <translation>Das Bild &quot;%1&quot; ist nicht mehr im Ordner %2. Vielleicht wurde es verschoben oder gelöscht, seit die Liste gelesen wurde; die Liste wurde neu gelesen.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t show the picture &quot;%1&quot; from the folder %2: the file is damaged, or it is not a kind of picture Fablewick can read (.bmp, .gif, .jpg, .wmf).</source>
        <translation>Fablewick kann das Bild &quot;%1&quot; aus dem Ordner %2 nicht zeigen: Die Datei ist kaputt, oder es ist keine Art von Bild, die Fablewick lesen kann (.bmp, .gif, .jpg, .wmf).</translation>
    </message>
    <message>
        <source> Try another picture.</source>
        <translation> Nimm ein anderes Bild.</translation>
    </message>
    <message>
        <source> Take it out of the set with the Remove picture button, or put a good copy of it in the folder in its place.</source>
        <translation> Nehmen Sie es mit dem Knopf zum Wegnehmen aus der Sammlung, oder legen Sie eine gute Kopie an seine Stelle in den Ordner.</translation>
    </message>
    <message>
        <source>Picture can&apos;t be shown</source>
        <translation>Bild kann nicht gezeigt werden</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>Empty Picture<byte value="xd"/></source>
        <translation>Leeres Bild<byte value="xd"/></translation>
    </message>
    <message>
        <source>Bad Quality %<byte value="xd"/></source>
        <translation>Schlechte Qualität %<byte value="xd"/></translation>
    </message>
    <message>
        <source>Save File Error<byte value="xd"/></source>
        <translation>Fehler beim Speichern<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Click the kind of story you want to tell in the list, then click the green tick.</source>
        <translation>Klicke in der Liste auf die Art von Geschichte, die du erzählen willst, dann auf den grünen Haken.</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Fablewick cannot save any more of your story&apos;s sound because the disk is full. Your story is kept up to here. Please tell your teacher.</source>
        <translation>Fablewick kann keinen Ton deiner Geschichte mehr speichern, weil die Festplatte voll ist. Deine Geschichte ist bis hier gespeichert. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t hear you</source>
        <translation>Fablewick hört dich nicht</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t hear you... Your voice is not being recorded, so your story will not have all its sound. Please ask your teacher to check that the microphone is plugged in and that the computer&apos;s sound is working.</source>
        <translation>Fablewick hört dich nicht ... Deine Stimme wird nicht aufgenommen, darum fehlt deiner Geschichte Ton. Bitte deine Lehrerin oder deinen Lehrer, nachzusehen, ob das Mikrofon eingesteckt ist und der Ton am Computer geht.</translation>
    </message>
    <message>
        <source>Fablewick can hear you again, so your voice is being recorded again. Carry on telling your story.</source>
        <translation>Fablewick hört dich wieder, deine Stimme wird wieder aufgenommen. Erzähl deine Geschichte weiter.</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>This is not a rich text document.</source>
        <translation>Das ist kein RTF-Dokument.</translation>
    </message>
    <message>
        <source>The document is damaged: it closes before its end.</source>
        <translation>Das Dokument ist kaputt: Es hört vor seinem Ende auf.</translation>
    </message>
    <message>
        <source>The document is too long to be shown whole.</source>
        <translation>Das Dokument ist zu lang, um es ganz zu zeigen.</translation>
    </message>
    <message>
        <source>The document ends too soon: its end is missing.</source>
        <translation>Das Dokument endet zu früh: Sein Ende fehlt.</translation>
    </message>
    <message>
        <source>The document is damaged: its groups nest too deeply.</source>
        <translation>Das Dokument ist kaputt: Seine Gruppen sind zu tief geschachtelt.</translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation>Die Datei ist nicht da.</translation>
    </message>
    <message>
        <source>The file is far too big to be a document.</source>
        <translation>Die Datei ist viel zu groß für ein Dokument.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
</context>
<context>
    <name>SoundCalls</name>
    <message>
        <source>Fablewick could not load its sound part (%1), so it cannot record or play sound.</source>
        <translation>Fablewick konnte seinen Teil für den Ton nicht laden (%1), darum kann es keinen Ton aufnehmen oder abspielen.</translation>
    </message>
</context>
<context>
    <name>SpeedPanel</name>
    <message>
        <source>Slide the bar to play the story slower or faster</source>
        <translation>Schieb den Regler, dann läuft die Geschichte langsamer oder schneller</translation>
    </message>
    <message>
        <source>How fast?</source>
        <translation>Wie schnell?</translation>
    </message>
    <message>
        <source>F7 slower   F8 faster</source>
        <translation>F7 langsamer   F8 schneller</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>StandardMessage</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of %4</source>
        <translation>Fehler %1 (%2) in der Prozedur %3 von %4</translation>
    </message>
</context>
<context>
    <name>StoryFolder</name>
    <message>
        <source>Error %1 (%2) in procedure SaveCurrentPicture of Form frmTellYourStoryHere.    Current Picture Displayed:%3     Tried to save as: %4</source>
        <translation>Fehler %1 (%2) in der Prozedur SaveCurrentPicture von Form frmTellYourStoryHere.    Gezeigtes Bild:%3     Gespeichert werden sollte als: %4</translation>
    </message>
    <message>
        <source>Fablewick could not find the folder where stories are saved:<byte value="xd"/>
</source>
        <translation>Fablewick findet den Ordner nicht, in dem die Geschichten gespeichert werden:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick was not able to make a new story folder in this folder:<byte value="xd"/>
</source>
        <translation>Fablewick konnte in diesem Ordner keinen neuen Ordner für die Geschichte anlegen:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick could not keep this picture with your story. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick konnte dieses Bild nicht bei deiner Geschichte behalten. Erzähl weiter und sag es bitte deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Fablewick could not keep this picture with your story because the disk is full. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick konnte dieses Bild nicht bei deiner Geschichte behalten, weil die Festplatte voll ist. Erzähl weiter und sag es bitte deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei</translation>
    </message>
    <message>
        <source>Picture not kept</source>
        <translation>Bild nicht behalten</translation>
    </message>
</context>
<context>
    <name>StoryManagement</name>
    <message>
        <source>Someone is telling this story right now, so it cannot be deleted. Please try again when they have finished.</source>
        <translation>Gerade erzählt jemand diese Geschichte, darum kann sie nicht gelöscht werden. Bitte versuchen Sie es noch einmal, wenn die Geschichte fertig ist.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei</translation>
    </message>
</context>
<context>
    <name>StoryNaming</name>
    <message>
        <source>Fablewick cannot use that name for a story. Please choose a shorter or different name.</source>
        <translation>Diesen Namen kann Fablewick nicht für eine Geschichte nehmen. Bitte wähle einen kürzeren oder anderen Namen.</translation>
    </message>
    <message>
        <source>Someone is telling a story with that name right now. Please choose another name.</source>
        <translation>Gerade erzählt jemand eine Geschichte mit diesem Namen. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure DoSave of Form frmNameStory</source>
        <translation>Fehler %1 (%2) in der Prozedur DoSave von Form frmNameStory</translation>
    </message>
    <message>
        <source>A name can&apos;t have %1 in it.</source>
        <translation>Ein Name darf kein %1 haben.</translation>
    </message>
    <message>
        <source>Fablewick could not remove the old story with that name. Please choose another name.</source>
        <translation>Fablewick konnte die alte Geschichte mit diesem Namen nicht löschen. Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Die Datei gibt es schon</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei</translation>
    </message>
    <message>
        <source>Give your story a name</source>
        <translation>Gib ihr einen Namen</translation>
    </message>
    <message>
        <source>Your story is kept when it has a name. Type a name for it in the box, then press Enter or click the button under the box.</source>
        <translation>Deine Geschichte wird gespeichert, wenn sie einen Namen hat. Tipp einen Namen in das Feld, dann drück die Eingabetaste oder klick auf den Knopf unter dem Feld.</translation>
    </message>
    <message>
        <source>Do you want to overwrite?</source>
        <translation>Willst du sie ersetzen?</translation>
    </message>
    <message>
        <source>The name you have chosen for your story is already being used. Your current story will replace it. Click Yes to go on saving, No to go back and choose another name.</source>
        <translation>Den Namen, den du gewählt hast, hat schon eine andere Geschichte. Deine Geschichte ersetzt sie. Klick auf Ja, um zu speichern, oder auf Nein, um einen anderen Namen zu wählen.</translation>
    </message>
</context>
<context>
    <name>StoryPicture</name>
    <message>
        <source>This picture is not a plain file of the story (a link or something else has its name), so it is not read.</source>
        <translation>Dieses Bild ist keine normale Datei der Geschichte (eine Verknüpfung oder etwas anderes hat seinen Namen), darum wird es nicht gelesen.</translation>
    </message>
    <message>
        <source>The picture file could not be found.</source>
        <translation>Die Bilddatei ist nicht zu finden.</translation>
    </message>
    <message>
        <source>The picture file could not be opened.</source>
        <translation>Die Bilddatei ließ sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>StoryPlayer</name>
    <message>
        <source>Error %1 (%2) in procedure GetTiming of Form %3.</source>
        <translation>Fehler %1 (%2) in der Prozedur GetTiming von Form %3.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be opened: it is not a story folder. Please choose another story.</source>
        <translation>Diese Geschichte lässt sich leider nicht öffnen: Es ist kein Ordner einer Geschichte. Bitte wähle eine andere Geschichte.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures are missing. Please choose another story.</source>
        <translation>Diese Geschichte lässt sich leider nicht abspielen: Die Zeiten ihrer Bilder fehlen. Bitte wähle eine andere Geschichte.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures can&apos;t be read. Please choose another story.</source>
        <translation>Diese Geschichte lässt sich leider nicht abspielen: Die Zeiten ihrer Bilder lassen sich nicht lesen. Bitte wähle eine andere Geschichte.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures are damaged. Please choose another story.</source>
        <translation>Diese Geschichte lässt sich leider nicht abspielen: Die Zeiten ihrer Bilder sind kaputt. Bitte wähle eine andere Geschichte.</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story. Please choose another</source>
        <translation>Für diese Geschichte gibt es keine Aufnahme zum Abspielen. Bitte wähle eine andere</translation>
    </message>
    <message>
        <source>The recording of this story could not be opened. Please choose another</source>
        <translation>Die Aufnahme dieser Geschichte ließ sich nicht öffnen. Bitte wähle eine andere</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Error 76 (Path not found) in procedure %1 of Form %2</source>
        <translation>Fehler 76 (Pfad nicht gefunden) in der Prozedur %1 von Form %2</translation>
    </message>
</context>
<context>
    <name>StoryRemoval</name>
    <message>
        <source>It holds a folder that is not part of a story: %1</source>
        <translation>Darin ist ein Ordner, der nicht zu einer Geschichte gehört: %1</translation>
    </message>
    <message>
        <source>Its folder %1 is not empty.</source>
        <translation>Sein Ordner %1 ist nicht leer.</translation>
    </message>
    <message>
        <source>It holds a hidden file that Fablewick did not make: %1</source>
        <translation>Darin ist eine versteckte Datei, die nicht von Fablewick ist: %1</translation>
    </message>
    <message>
        <source>The saved stories folder cannot be opened.</source>
        <translation>Der Ordner mit den Geschichten lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The story is not there any more.</source>
        <translation>Die Geschichte ist nicht mehr da.</translation>
    </message>
    <message>
        <source>The story cannot be removed.</source>
        <translation>Die Geschichte lässt sich nicht löschen.</translation>
    </message>
    <message>
        <source>The story folder cannot be opened.</source>
        <translation>Der Ordner der Geschichte lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Fablewick may not remove the files of this story.</source>
        <translation>Fablewick darf die Dateien dieser Geschichte nicht löschen.</translation>
    </message>
    <message>
        <source>The story folder cannot be moved out of the list.</source>
        <translation>Der Ordner der Geschichte lässt sich nicht aus der Liste nehmen.</translation>
    </message>
    <message>
        <source>The story folder was changed while it was being removed.</source>
        <translation>Der Ordner der Geschichte wurde beim Löschen geändert.</translation>
    </message>
    <message>
        <source>A file of the story cannot be removed: %1</source>
        <translation>Eine Datei der Geschichte lässt sich nicht löschen: %1</translation>
    </message>
    <message>
        <source>The story folder cannot be removed.</source>
        <translation>Der Ordner der Geschichte lässt sich nicht löschen.</translation>
    </message>
    <message>
        <source>Fablewick may not remove %1 from this story: it belongs to someone else.</source>
        <translation>Fablewick darf %1 nicht aus dieser Geschichte löschen: Es gehört jemand anderem.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Problem with your story...</source>
        <translation>Problem mit deiner Geschichte ...</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story.</source>
        <translation>Für diese Geschichte gibt es keine Aufnahme zum Abspielen.</translation>
    </message>
    <message>
        <source>Sorry - the recording of this story could not be played.</source>
        <translation>Die Aufnahme dieser Geschichte ließ sich leider nicht abspielen.</translation>
    </message>
    <message>
        <source>The sound has stopped</source>
        <translation>Der Ton ist weg</translation>
    </message>
    <message>
        <source>The sound has stopped because the computer&apos;s sound is not working. Your place in the story is kept: press Play to go on from there when the sound works again.</source>
        <translation>Der Ton ist weg, weil der Ton am Computer nicht geht. Deine Stelle in der Geschichte bleibt: Drück auf Abspielen, wenn der Ton wieder geht, dann geht es dort weiter.</translation>
    </message>
</context>
<context>
    <name>StoryTiming</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Ende der Datei</translation>
    </message>
</context>
<context>
    <name>TellingClose</name>
    <message>
        <source>Keep telling your story</source>
        <translation>Erzähl deine Geschichte weiter</translation>
    </message>
    <message>
        <source>Your story can&apos;t be stopped yet. Carry on telling it, and when the message says you have finished, click it (or press Space) to save your story.</source>
        <translation>Deine Geschichte kann noch nicht aufhören. Erzähl weiter. Wenn die Nachricht sagt, dass du fertig bist, klick darauf (oder drück die Leertaste), dann wird deine Geschichte gespeichert.</translation>
    </message>
</context>
<context>
    <name>TimingList</name>
    <message>
        <source>Fablewick could not write the times of the pictures to this file:<byte value="xd"/>
</source>
        <translation>Fablewick konnte die Zeiten der Bilder nicht in diese Datei schreiben:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>TypingFiles</name>
    <message>
        <source> (could not be read)</source>
        <translation> (nicht lesbar)</translation>
    </message>
</context>
<context>
    <name>TypingPrint</name>
    <message>
        <source>Fablewick could not load its printing part (%1), so it cannot print.</source>
        <translation>Fablewick konnte seinen Teil zum Drucken nicht laden (%1), darum kann es nicht drucken.</translation>
    </message>
</context>
<context>
    <name>TypingSpeed</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>UnnamedStoryOffer</name>
    <message>
        <source>You didn&apos;t finish naming a story last time.</source>
        <translation>Letztes Mal hat eine Geschichte keinen Namen bekommen.</translation>
    </message>
    <message>
        <source>Is it yours? Click the green button to give it a name now, or the orange button to leave it.</source>
        <translation>Ist es deine? Klick auf den grünen Knopf, dann gibst du ihr jetzt einen Namen, oder auf den orangen, dann bleibt sie so.</translation>
    </message>
    <message>
        <source>Click to give this story a name now</source>
        <translation>Klick hier und gib der Geschichte jetzt einen Namen</translation>
    </message>
    <message>
        <source>Click to leave this story as it is</source>
        <translation>Klick hier und lass die Geschichte so</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
</context>
<context>
    <name>VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Zieh den Regler, dann wird es lauter oder leiser</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Schieb den Regler, dann wird es lauter oder leiser</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>WaveformStrip</name>
    <message>
        <source>Click or drag to hear the story from there</source>
        <translation>Klick oder zieh, dann hörst du die Geschichte ab dort</translation>
    </message>
    <message>
        <source>Where are we</source>
        <translation>Wo sind wir</translation>
    </message>
</context>
<context>
    <name>WmfCalls</name>
    <message>
        <source>Fablewick could not load its part for Windows metafile pictures (%1).</source>
        <translation>Fablewick konnte seinen Teil für Windows-Metafile-Bilder nicht laden (%1).</translation>
    </message>
</context>
<context>
    <name>XRandrCalls</name>
    <message>
        <source>Fablewick could not load its part for the screen settings (%1), so it cannot change the screen size.</source>
        <translation>Fablewick konnte seinen Teil für die Bildschirmeinstellungen nicht laden (%1), darum kann es die Bildschirmgröße nicht ändern.</translation>
    </message>
</context>
<context>
    <name>admin</name>
    <message>
        <source>Unable to read the path file</source>
        <translation>Die Pfaddatei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>The file that tells Fablewick where its pictures, options and stories are kept (FWpath.fwp) is empty or damaged. Starting in application folder.</source>
        <translation>Die Datei, die Fablewick sagt, wo Bilder, Einstellungen und Geschichten liegen (FWpath.fwp), ist leer oder kaputt. Fablewick startet im Programmordner.</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>Admin-Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>The program wasn&apos;t able to find the admin folder you set. It may have been deleted or moved. Starting in application folder.</source>
        <translation>Das Programm hat den eingestellten Admin-Ordner nicht gefunden. Vielleicht wurde er gelöscht oder verschoben. Fablewick startet im Programmordner.</translation>
    </message>
    <message>
        <source>Fablewick is currently set up for a stand-alone machine. If you are running on a network, please see the Network Options via the Options screen, and &quot;Installing on a desktop or for a whole school&quot; in the README file that comes with Fablewick.</source>
        <translation>Fablewick ist gerade für einen einzelnen Computer eingerichtet. Wenn Sie in einem Netzwerk arbeiten, sehen Sie bitte in den Netzwerk-Einstellungen auf der Seite mit den Einstellungen nach, und im Abschnitt &quot;Installing on a desktop or for a whole school&quot; der README-Datei, die mit Fablewick kommt.</translation>
    </message>
    <message>
        <source>Fablewick could not write the file that remembers where its data are kept (FWpath.fwp) in this folder:<byte value="xd"/>
%1<byte value="xd"/>
It will use this folder for now. Please ask whoever looks after the computers to let Fablewick write there.</source>
        <translation>Fablewick konnte die Datei, die sich den Ort seiner Daten merkt (FWpath.fwp), nicht in diesen Ordner schreiben:<byte value="xd"/>
%1<byte value="xd"/>
Fablewick nimmt vorerst diesen Ordner. Bitte die Person, die sich um die Computer kümmert, Fablewick dort schreiben zu lassen.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: Problem mit einer Datei</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>Die Datei mit den Einstellungen ist nicht da. Fablewick startet mit den Grundeinstellungen.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problem mit den Einstellungen</translation>
    </message>
</context>
<context>
    <name>PictureOrganiser</name>
    <message>
        <source>Organise picture sets</source>
        <translation>Bildersammlungen ordnen</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Wähle eine Bildersammlung zum Ansehen ...</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>Du siehst gerade:</translation>
    </message>
    <message>
        <source>Open picture set folders on the desktop to reach the files directly</source>
        <translation>Ordner am Desktop öffnen, um an die Dateien zu kommen</translation>
    </message>
    <message>
        <source>Open the folder of all the picture sets on the desktop</source>
        <translation>Den Ordner mit allen Bildersammlungen am Desktop öffnen</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here...</source>
        <translation>Neue Bilder hierher ziehen ...</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Name der Bilddatei</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Mit diesen Knöpfen fügen Sie Bilder hinzu und legen neue Bildersammlungen an:</translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Dieses Bild in der jetzigen Bildersammlung speichern</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Speichern als ...</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Als .jpg speichern: braucht weniger Platz.</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Neue Bildersammlung anlegen</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Namen für die neue Bildersammlung eingeben</translation>
    </message>
    <message>
        <source>Fablewick picture set problem</source>
        <translation>Fablewick: Problem mit einer Bildersammlung</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problem beim Ansehen</translation>
    </message>
    <message>
        <source>You must choose a picture set from the list, or create a new one before you can do this.</source>
        <translation>Wählen Sie zuerst eine Bildersammlung aus der Liste, oder legen Sie eine neue an.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Endings</source>
        <translation>Schlüsse</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Noch keine Bilder</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Diese Datei ließ sich leider nicht verwenden. Vielleicht ist es keine Art von Bild, die wir kennen (.bmp, .gif, .jpg), oder das Programm hatte Probleme damit. </translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Sie haben eine Datei hereingezogen ...</translation>
    </message>
    <message>
        <source>Dragged picture file</source>
        <translation>Hereingezogene Bilddatei</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Fablewick editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>Fablewick konnte kein Bild aus der Zwischenablage laden. Vielleicht war dort kein Bild. Kopieren Sie das Bild noch einmal. </translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problem mit der Zwischenablage</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Eingefügtes Bild</translation>
    </message>
    <message>
        <source>Picture name problem</source>
        <translation>Problem mit dem Namen des Bildes</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Bild nicht gespeichert</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Bild hinzugefügt</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/></source>
        <translation>Fehler gemeldet<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problem beim Wegnehmen von Bildern</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>In einem Ordner muss mindestens ein Bild bleiben.</translation>
    </message>
    <message>
        <source>The picture shown is no longer in this folder, so nothing was removed.</source>
        <translation>Das gezeigte Bild ist nicht mehr in diesem Ordner, darum wurde nichts weggenommen.</translation>
    </message>
    <message>
        <source>Picture set name problem</source>
        <translation>Problem mit dem Namen der Sammlung</translation>
    </message>
    <message>
        <source>Fablewick could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Fablewick findet den Ordner %1 nicht, in dem die Bildersammlungen sein sollten. Vielleicht wurde er verschoben oder gelöscht. Um das zu beheben, gehen Sie in die Netzwerk-Einstellungen.</translation>
    </message>
    <message>
        <source>Fablewick could not save the picture as %1 (%2).</source>
        <translation>Fablewick konnte das Bild nicht als %1 speichern (%2).</translation>
    </message>
    <message>
        <source>Fablewick could not create the folder %1 for the new picture set. Please try another name.</source>
        <translation>Fablewick konnte den Ordner %1 für die neue Bildersammlung nicht anlegen. Bitte einen anderen Namen versuchen.</translation>
    </message>
    <message>
        <source>Select a picture set to browse</source>
        <translation>Bildersammlung zum Ansehen wählen</translation>
    </message>
    <message>
        <source>or...</source>
        <translation>oder ...</translation>
    </message>
</context>
<context>
    <name>MicrophoneCheck</name>
    <message>
        <source>Check your microphone</source>
        <translation>Teste dein Mikrofon</translation>
    </message>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads, volume etc.</source>
        <translation>Teste zuerst, ob die Lautsprecher gehen. Klick auf diesen Knopf. Hörst du nichts, dann prüf die Kabel, die Lautstärke und so weiter.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Lautsprecher testen</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Drück auf Aufnehmen und sag ein paar Wörter.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Drück auf Abspielen und hör dir an, was du aufgenommen hast.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>How loud the microphone hears you</source>
        <translation>So laut hört dich das Mikrofon</translation>
    </message>
    <message>
        <source>Playing back what you said...</source>
        <translation>Jetzt kommt, was du gesagt hast ...</translation>
    </message>
</context>
<context>
    <name>ProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>Hoppla, Probleme</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Fablewick found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Schade, dass Sie das lesen müssen. Hier stehen Probleme, die Fablewick beim Start mit den Netzwerk-Einstellungen gefunden hat. Es hat sein Bestes getan, damit alles weiter geht, aber vielleicht klappt es nicht. Sehen Sie sich bald die Netzwerk-Einstellungen an.</translation>
    </message>
    <message>
        <source>Quit Fablewick</source>
        <translation>Fablewick beenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ExportScreen</name>
    <message>
        <source>Export stories</source>
        <translation>Geschichten exportieren</translation>
    </message>
    <message>
        <source>Tick the stories to export:</source>
        <translation>Hake die Geschichten zum Exportieren an:</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Alle anhaken</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Machen</translation>
    </message>
    <message>
        <source>A web page (sound and pictures, for a browser)</source>
        <translation>Eine Webseite (Ton und Bilder, für einen Browser)</translation>
    </message>
    <message>
        <source>A video (MP4, for phones and video sites)</source>
        <translation>Ein Video (MP4, für Handys und Videoseiten)</translation>
    </message>
    <message>
        <source>A storybook to print (PDF)</source>
        <translation>Ein Geschichtenbuch zum Drucken (PDF)</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose the folder to export to</source>
        <translation>Ordner für den Export wählen</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problem ...</translation>
    </message>
    <message>
        <source>Tick at least one story to export.</source>
        <translation>Hake mindestens eine Geschichte zum Exportieren an.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Export läuft ...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten ...</translation>
    </message>
    <message>
        <source>Exporting &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; wird exportiert ...</translation>
    </message>
</context>
<context>
    <name>StoryTypesScreen</name>
    <message>
        <source>Fablewick - Kinds of story</source>
        <translation>Fablewick - Arten von Geschichten</translation>
    </message>
    <message>
        <source>Sorry, the list of the kinds of story can&apos;t be shown just now. Please ask your teacher to have a look at it.</source>
        <translation>Die Liste mit den Arten von Geschichten lässt sich gerade leider nicht zeigen. Bitte deine Lehrerin oder deinen Lehrer, sie sich anzusehen.</translation>
    </message>
    <message>
        <source>(Sorry, the rest of this page could not be read.)</source>
        <translation>(Der Rest dieser Seite ließ sich leider nicht lesen.)</translation>
    </message>
    <message>
        <source>(Sorry, this page is too long to show all of it.)</source>
        <translation>(Diese Seite ist leider zu lang, um sie ganz zu zeigen.)</translation>
    </message>
    <message>
        <source>Kinds of story</source>
        <translation>Arten von Geschichten</translation>
    </message>
</context>
<context>
    <name>OwnMessageBox</name>
    <message>
        <source>Fablewick - Where you tell the stories</source>
        <translation>Fablewick - Hier erzählst du Geschichten</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tasten: %1</translation>
    </message>
</context>
<context>
    <name>NamingScreen</name>
    <message>
        <source>Give your story a name</source>
        <translation>Gib ihr einen Namen</translation>
    </message>
    <message>
        <source>Try another name</source>
        <translation>Versuch einen anderen Namen</translation>
    </message>
    <message>
        <source>Keep your story?</source>
        <translation>Geschichte behalten?</translation>
    </message>
    <message>
        <source>Fablewick could not give your story that name. Click Yes to keep it under the name Fablewick gave it, or No to try another name.</source>
        <translation>Fablewick konnte deiner Geschichte diesen Namen nicht geben. Klick auf Ja, dann behält sie den Namen, den Fablewick ihr gegeben hat, oder auf Nein, dann versuchst du einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Fablewick Networking</source>
        <translation>Fablewick: Netzwerk</translation>
    </message>
    <message>
        <source>If Fablewick is working the way you want, don&apos;t touch any of this.</source>
        <translation>Wenn Fablewick so läuft, wie Sie wollen, ändern Sie hier nichts.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Admin-Ordner (Kinder lesen, Lehrkräfte schreiben)</translation>
    </message>
    <message>
        <source>To run Fablewick on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Um Fablewick im Netzwerk zu nutzen, legen Sie seinen Admin-Ordner an einen Ort, den Kinder lesen und Lehrkräfte beschreiben können. Dazu müssen Sie einmal in den Programmordner schreiben dürfen. Auf einem einzelnen Computer, oder wenn Ihr Netzwerk das Schreiben in den Programmordner erlaubt, klicken Sie einfach auf &apos;Programmordner&apos;.</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Programmordner</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Admin-Ordner im Netzwerk wählen:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Hier können Sie einen Ordner eintippen. Er wird für Sie angelegt.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved stories will be copied and the Saved stories location changed if the story folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Wenn Sie auf den Knopf unten klicken, werden alle Bildersammlungen an den neuen Ort kopiert. Gespeicherte Geschichten werden mitkopiert und ihr Ort geändert, wenn man an den Geschichtenordner kommt (siehe rechts). Das kann einige Minuten dauern. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Ordner nehmen</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Den oben gewählten Ordner als neuen Ordner nehmen</translation>
    </message>
    <message>
        <source>Saved Story folder  (pupil-writable)</source>
        <translation>Geschichtenordner  (Kinder schreiben)</translation>
    </message>
    <message>
        <source>The Saved Story folder is where pupils&apos; stories are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>Im Geschichtenordner werden die Geschichten der Kinder nach der Aufnahme gespeichert. Er liegt zuerst im Admin-Ordner; wenn Kinder dort schreiben dürfen, ist das ein guter Ort. Er kann aber auch mit einer der folgenden Möglichkeiten woanders liegen. </translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Legt den Ordner selbst im Bereich des Kindes an.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Speichern und nutzen</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>An dieses Laufwerk kommt Fablewick nicht heran.</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Schade</translation>
    </message>
    <message>
        <source>Please choose or type the folder to use as the admin folder first.</source>
        <translation>Bitte zuerst den Ordner wählen oder eintippen, der der Admin-Ordner werden soll.</translation>
    </message>
    <message>
        <source>Fablewick admin message</source>
        <translation>Fablewick: Nachricht für die Verwaltung</translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Den Ordner Dokumente jedes Kindes nehmen</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Ganzen Ordnerpfad selbst eintippen: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Einen vorhandenen Ordner unten wählen:</translation>
    </message>
    <message>
        <source>Select a Network Admin folder</source>
        <translation>Admin-Ordner im Netzwerk wählen</translation>
    </message>
    <message>
        <source>Choose an existing folder location</source>
        <translation>Einen vorhandenen Ordner wählen</translation>
    </message>
</context>
<context>
    <name>OptionsScreen</name>
    <message>
        <source>Fablewick Options</source>
        <translation>Fablewick: Einstellungen</translation>
    </message>
    <message>
        <source>Telling the story</source>
        <translation>Beim Erzählen</translation>
    </message>
    <message>
        <source>Number of thumbnails to choose from: </source>
        <translation>Zahl der kleinen Bilder zur Wahl: </translation>
    </message>
    <message>
        <source>Minimum time between pictures:</source>
        <translation>Kürzeste Zeit zwischen Bildern:</translation>
    </message>
    <message>
        <source>Time before endings start to appear:</source>
        <translation>Zeit, bis Schlüsse kommen:</translation>
    </message>
    <message>
        <source>Number of thumbnails to choose from</source>
        <translation>Zahl der kleinen Bilder zur Wahl</translation>
    </message>
    <message>
        <source>Minimum time between pictures, in minutes</source>
        <translation>Kürzeste Zeit zwischen Bildern, in Minuten</translation>
    </message>
    <message>
        <source>Time before endings start to appear, in minutes</source>
        <translation>Zeit, bis Schlüsse kommen, in Minuten</translation>
    </message>
    <message>
        <source>Use verbal prompts</source>
        <translation>Gesprochene Hilfen</translation>
    </message>
    <message>
        <source>Pause available</source>
        <translation>Pause möglich</translation>
    </message>
    <message>
        <source>Allow story to be finished any time</source>
        <translation>Geschichte jederzeit beenden</translation>
    </message>
    <message>
        <source>Include symbols in pictures</source>
        <translation>Symbole bei den Bildern</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. This option switches off symbols, endings and thumbnails and just steps through the pictures.</source>
        <translation>Bilder der Reihe nach zeigen, wie die Dateinamen sie ordnen. Das schaltet Symbole, Schlüsse und kleine Bilder aus; die Bilder kommen einfach nacheinander.</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Qualität der Aufnahme</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Niedrig: 10 Min. = etwa 6 MB</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Mittel: 10 Min. = etwa 25 MB</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Hoch: 10 Min. = 100 MB  (CD-Qualität)</translation>
    </message>
    <message>
        <source>Clear voice: less classroom noise, soft voices made louder</source>
        <translation>Klare Stimme: weniger Lärm, leise Stimmen lauter</translation>
    </message>
    <message>
        <source>Cleans up the pupils&apos; voices while they record. Untick it to record the microphone exactly as it is.</source>
        <translation>Macht die Stimmen der Kinder bei der Aufnahme klarer. Ohne Häkchen wird das Mikrofon genau so aufgenommen, wie es ist.</translation>
    </message>
    <message>
        <source>Manage stories</source>
        <translation>Geschichten verwalten</translation>
    </message>
    <message>
        <source>Select a story</source>
        <translation>Geschichte wählen</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open story</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Alle öffnen</translation>
    </message>
    <message>
        <source>Delete the selected story</source>
        <translation>Die gewählte Geschichte löschen</translation>
    </message>
    <message>
        <source>Open the selected story&apos;s folder to access files</source>
        <translation>Den Ordner der gewählten Geschichte öffnen, um an die Dateien zu kommen</translation>
    </message>
    <message>
        <source>Open the top level story folder to see all the stories</source>
        <translation>Den obersten Geschichtenordner öffnen und alle Geschichten sehen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren ...</translation>
    </message>
    <message>
        <source>Make a web page, a video or a storybook of stories</source>
        <translation>Eine Webseite, ein Video oder ein Geschichtenbuch aus Geschichten machen</translation>
    </message>
    <message>
        <source>Type story font</source>
        <translation>Schrift beim Abtippen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Show background</source>
        <translation>Hintergrund zeigen</translation>
    </message>
    <message>
        <source>Set 800x600 screen</source>
        <translation>Bildschirm 800x600</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Mehr Hilfe mit der Tastatur</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Tell and Listen</source>
        <translation>Mehr Tastatur beim Erzählen und Anhören</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Passwort für die Einstellungen</translation>
    </message>
    <message>
        <source>Use this: </source>
        <translation>Nehmen: </translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Neues Passwort noch einmal</translation>
    </message>
    <message>
        <source>Type it again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Netzwerk einstellen</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Speichern und nutzen</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t use this font, because its name has a line break or a double quote (&quot;) in it. Please choose another font.</source>
        <translation>Fablewick kann diese Schrift nicht nehmen, weil ihr Name einen Zeilenumbruch oder ein Anführungszeichen (&quot;) enthält. Bitte eine andere Schrift wählen.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: Problem mit einer Datei</translation>
    </message>
    <message>
        <source>Fablewick could not keep the clear voice setting in this file:<byte value="xd"/>
%1<byte value="xd"/>
It applies until Fablewick is closed.</source>
        <translation>Fablewick konnte die Einstellung für die klare Stimme nicht in dieser Datei speichern:<byte value="xd"/>
%1<byte value="xd"/>
Sie gilt, bis Fablewick beendet wird.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problem ...</translation>
    </message>
    <message>
        <source>You need to choose a story from the list to delete.</source>
        <translation>Wählen Sie zuerst die Geschichte in der Liste, die gelöscht werden soll.</translation>
    </message>
    <message>
        <source>Delete Story...</source>
        <translation>Geschichte löschen ...</translation>
    </message>
    <message>
        <source>Story being told</source>
        <translation>Geschichte wird gerade erzählt</translation>
    </message>
    <message>
        <source>Error %1 (%2) Fablewick couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Fehler %1 (%2): Fablewick konnte den Ordner nicht ganz löschen. Vielleicht sind Systemdateien darin, etwa &apos;thumbs.db&apos;</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The story was left as it was. </source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Die Geschichte bleibt, wie sie war. </translation>
    </message>
    <message>
        <source>You need to choose a story from the list to open.</source>
        <translation>Wählen Sie zuerst die Geschichte in der Liste, die geöffnet werden soll.</translation>
    </message>
    <message>
        <source>Fablewick could not open this folder on the desktop:<byte value="xd"/>
%1<byte value="xd"/>
You can open it yourself with the computer&apos;s file manager.</source>
        <translation>Fablewick konnte diesen Ordner am Desktop nicht öffnen:<byte value="xd"/>
%1<byte value="xd"/>
Sie können ihn selbst mit der Dateiverwaltung des Computers öffnen.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Wie am Computer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of Fablewick&apos;s screens and spoken prompts. &quot;Follow the desktop&quot; speaks the language the computer is set to.</source>
        <translation>Die Sprache der Seiten und gesprochenen Hilfen von Fablewick. &quot;Wie am Computer&quot; nimmt die Sprache, auf die der Computer eingestellt ist.</translation>
    </message>
    <message>
        <source>Click Yes to delete %1</source>
        <translation>Klicken Sie auf Ja, um %1 zu löschen</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>PasswordScreen</name>
    <message>
        <source>Fablewick Teacher Password</source>
        <translation>Fablewick: Passwort für Lehrkräfte</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlaybackScreen</name>
    <message>
        <source>Play Story Problem</source>
        <translation>Problem beim Abspielen</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Klick auf die Geschichte, die du hören willst</translation>
    </message>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Wähle eine Geschichte zum Anhören</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Hör die Geschichte an, die du geklickt hast</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Click the story you want to hear in the list, then click the green tick.</source>
        <translation>Klick in der Liste auf die Geschichte, die du hören willst, dann auf den grünen Haken.</translation>
    </message>
    <message>
        <source>Play your story</source>
        <translation>Spiel deine Geschichte ab</translation>
    </message>
    <message>
        <source>Click to play this story</source>
        <translation>Klick hier, dann läuft die Geschichte</translation>
    </message>
    <message>
        <source>Click to pause or un-pause this story</source>
        <translation>Klick hier für Pause oder weiter</translation>
    </message>
    <message>
        <source>Click to stop playing this story</source>
        <translation>Klick hier, dann hört die Geschichte auf</translation>
    </message>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Zieh den Regler, dann wird es lauter oder leiser</translation>
    </message>
    <message>
        <source>Problem with your story...</source>
        <translation>Problem mit deiner Geschichte ...</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story.</source>
        <translation>Für diese Geschichte gibt es keine Aufnahme zum Abspielen.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Fablewick - Main menu</source>
        <translation>Fablewick - Menü</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Bilder ordnen</translation>
    </message>
    <message>
        <source>Click here for story ideas</source>
        <translation>Klick hier für Ideen</translation>
    </message>
    <message>
        <source>No Stories!</source>
        <translation>Keine Geschichten!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any stories yet</source>
        <translation>Du hast noch keine Geschichte gespeichert</translation>
    </message>
</context>
<context>
    <name>TellingScreen</name>
    <message>
        <source>Here&apos;s where you tell your story</source>
        <translation>Hier erzählst du deine Geschichte</translation>
    </message>
    <message>
        <source>Click the kind of story you want to tell</source>
        <translation>Klick auf die Art von Geschichte, die du erzählen willst</translation>
    </message>
    <message>
        <source>This picture can&apos;t be shown.
Carry on with your story!</source>
        <translation>Dieses Bild geht nicht.
Erzähl einfach weiter!</translation>
    </message>
    <message>
        <source>Choose pictures for your story</source>
        <translation>Wähle Bilder für deine Geschichte</translation>
    </message>
    <message>
        <source>Click to tell the story you chose</source>
        <translation>Klick hier und erzähl die gewählte Geschichte</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Klick hier, dann geht es zurück zum Menü</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready to start recording your story</source>
        <translation>Klick hier, wenn du bereit bist. Dann beginnt die Aufnahme</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Klick hier, wenn du ein neues Bild willst</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Klick hier, wenn deine Geschichte fertig ist</translation>
    </message>
    <message>
        <source>Click to stop now and keep your story</source>
        <translation>Klick hier, dann hörst du jetzt auf und die Geschichte bleibt</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Sprechen an und aus.</translation>
    </message>
    <message>
        <source>How loud the microphone hears you</source>
        <translation>So laut hört dich das Mikrofon</translation>
    </message>
    <message>
        <source>Someone else has it</source>
        <translation>Jemand anderes hat sie</translation>
    </message>
    <message>
        <source>Someone else is giving that story a name just now. You can tell a new story.</source>
        <translation>Gerade gibt jemand anderes dieser Geschichte einen Namen. Du kannst eine neue Geschichte erzählen.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t save into the saved stories folder you have chosen in Network options. This needs to be changed before you can tell stories - sorry.</source>
        <translation>Fablewick kann nicht in den Geschichtenordner speichern, der in den Netzwerk-Einstellungen gewählt ist. Das muss geändert werden, bevor man Geschichten erzählen kann. Schade.</translation>
    </message>
    <message>
        <source>Fablewick problem</source>
        <translation>Fablewick: Problem</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>In der gewählten Bildersammlung sind keine Bilder.  Bitte wähle eine andere.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Leere Bildersammlung</translation>
    </message>
    <message>
        <source>None of the pictures in the set you have chosen can be shown.  Please choose another.</source>
        <translation>Kein Bild der gewählten Sammlung lässt sich zeigen.  Bitte wähle eine andere.</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>Aufnahme beenden?</translation>
    </message>
    <message>
        <source>You can stop your recording and save your story as it is, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Du kannst die Aufnahme beenden und deine Geschichte so speichern, wie sie ist. Dann kannst du aber nicht weiter aufnehmen. Willst du wirklich aufhören?</translation>
    </message>
    <message>
        <source>the recording could not be saved whole</source>
        <translation>die Aufnahme ließ sich nicht ganz speichern</translation>
    </message>
    <message>
        <source>Error 75 (%1) in procedure imgFinishedStoryMessage_Click of Form frmTellYourStoryHere</source>
        <translation>Fehler 75 (%1) in der Prozedur imgFinishedStoryMessage_Click von Form frmTellYourStoryHere</translation>
    </message>
    <message>
        <source>Your story has been kept</source>
        <translation>Deine Geschichte ist gespeichert</translation>
    </message>
    <message>
        <source>Your story has been kept with its pictures, but it has no sound, because Fablewick couldn&apos;t hear you.</source>
        <translation>Deine Geschichte ist mit ihren Bildern gespeichert, aber ohne Ton, weil Fablewick dich nicht gehört hat.</translation>
    </message>
    <message>
        <source>Your story has been kept, but its sound stops where the disk became full.</source>
        <translation>Deine Geschichte ist gespeichert, aber der Ton hört dort auf, wo die Festplatte voll war.</translation>
    </message>
    <message>
        <source>Your story has been kept, but some of its sound is missing: Fablewick couldn&apos;t hear you for a while, and its sound stops where Fablewick last stopped hearing you.</source>
        <translation>Deine Geschichte ist gespeichert, aber ein Teil vom Ton fehlt: Fablewick hat dich eine Weile nicht gehört, und der Ton hört dort auf, wo Fablewick dich zuletzt nicht mehr gehört hat.</translation>
    </message>
    <message>
        <source>Your story has been kept, but its sound stops where Fablewick stopped hearing you.</source>
        <translation>Deine Geschichte ist gespeichert, aber der Ton hört dort auf, wo Fablewick dich nicht mehr gehört hat.</translation>
    </message>
    <message>
        <source>Your story has been kept, but some of its sound is missing: for a while Fablewick couldn&apos;t hear you, and what you said then is not in it.</source>
        <translation>Deine Geschichte ist gespeichert, aber ein Teil vom Ton fehlt: Eine Weile hat Fablewick dich nicht gehört, und was du da gesagt hast, fehlt.</translation>
    </message>
    <message>
        <source>Fablewick could not write down when your pictures change, so your story may not play in step with its pictures. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick konnte nicht aufschreiben, wann deine Bilder wechseln. Vielleicht passen Bilder und Ton beim Abspielen nicht zusammen. Erzähl weiter und sag es bitte deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>TypingScreen</name>
    <message>
        <source>Type Story Problem</source>
        <translation>Problem beim Abtippen</translation>
    </message>
    <message>
        <source>Choose the story you want to type out</source>
        <translation>Wähle die Geschichte, die du abtippen willst</translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Wähle eine Geschichte zum Abtippen</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Klick hier und fang an zu tippen</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Klick hier, dann geht es zurück zum Menü</translation>
    </message>
    <message>
        <source>Click the story you want to type out in the list, then click the green tick.</source>
        <translation>Klick in der Liste auf die Geschichte, die du abtippen willst, dann auf den grünen Haken.</translation>
    </message>
    <message>
        <source>Had a problem with that story, please choose another. </source>
        <translation>Mit dieser Geschichte gab es ein Problem, bitte wähle eine andere. </translation>
    </message>
    <message>
        <source>Sorry - could not load that story, please try another. </source>
        <translation>Diese Geschichte ließ sich leider nicht laden, bitte versuch eine andere. </translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Tipp deine Geschichte ab</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Tipp deine Geschichte hier</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Mit der Esc-Taste machst du Pause und es geht weiter.</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Schieb den Regler, dann wird es lauter oder leiser</translation>
    </message>
    <message>
        <source>Fablewick could not keep a copy of your typing with your story. Use the Save button to keep what you type.</source>
        <translation>Fablewick konnte keine Kopie von deinem Text bei der Geschichte behalten. Nimm den Knopf Speichern, damit dein Text bleibt.</translation>
    </message>
    <message>
        <source>Your earlier typing</source>
        <translation>Dein Text von vorher</translation>
    </message>
    <message>
        <source>The typing kept with this story could not be read. It has been left as it is, and what you type now is kept in a file of its own. Ask your teacher to look at it.</source>
        <translation>Der Text bei dieser Geschichte ließ sich nicht lesen. Er bleibt, wie er ist, und was du jetzt tippst, kommt in eine eigene Datei. Bitte deine Lehrerin oder deinen Lehrer, ihn anzusehen.</translation>
    </message>
    <message>
        <source>The typing kept with this story could not be read, so it has been put aside as &quot;%1&quot; in the story&apos;s folder. Ask your teacher to look at it. What you type now is kept as usual.</source>
        <translation>Der Text bei dieser Geschichte ließ sich nicht lesen, darum liegt er jetzt als &quot;%1&quot; im Ordner der Geschichte. Bitte deine Lehrerin oder deinen Lehrer, ihn anzusehen. Was du jetzt tippst, wird wie immer behalten.</translation>
    </message>
    <message>
        <source>Someone else is typing this story</source>
        <translation>Jemand anderes tippt diese Geschichte</translation>
    </message>
    <message>
        <source>Someone else is typing this story at the same time. So that nobody&apos;s typing is lost, yours is now kept in a file of its own, &quot;%1&quot;, in the story&apos;s folder.</source>
        <translation>Jemand anderes tippt diese Geschichte gerade auch ab. Damit kein Text verloren geht, kommt deiner jetzt in eine eigene Datei, &quot;%1&quot;, im Ordner der Geschichte.</translation>
    </message>
    <message>
        <source>Save your typing</source>
        <translation>Speichere deinen Text</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Textdatei (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Sorry - your typing could not be saved in that file. Please choose another.</source>
        <translation>Dein Text ließ sich leider nicht in dieser Datei speichern. Bitte wähle eine andere.</translation>
    </message>
    <message>
        <source>Your typing is saved</source>
        <translation>Dein Text ist gespeichert</translation>
    </message>
    <message>
        <source>Your typing is saved as &quot;%1&quot; in the folder %2.</source>
        <translation>Dein Text ist als &quot;%1&quot; im Ordner %2 gespeichert.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>There is no printer to print on. Ask your teacher to set up a printer.</source>
        <translation>Es gibt keinen Drucker. Bitte deine Lehrerin oder deinen Lehrer, einen Drucker einzurichten.</translation>
    </message>
    <message>
        <source>Sorry - the printer could not print your typing.</source>
        <translation>Der Drucker konnte deinen Text leider nicht drucken.</translation>
    </message>
    <message>
        <source>Have you saved your story?</source>
        <translation>Hast du deine Geschichte gespeichert?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your story.</source>
        <translation>Klick auf Ja, wenn ja und du zum Menü willst. Klick auf Nein, dann gehst du zurück und speicherst deine Geschichte.</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 Sekunden zurück</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 Sekunden zurück</translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pause und 5 Sekunden zurück</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Abspielen </translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Deinen Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Speichern, was du getippt hast</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Drucken, was du getippt hast</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Fablewick needs a desktop to show its windows, and there is none here.
Start it from a desktop session, or give it a virtual display, for example:
  xvfb-run -a %1
</source>
        <translation>Fablewick braucht einen Desktop, um seine Fenster zu zeigen, und hier gibt es keinen.
Starten Sie es in einer Desktop-Sitzung, oder geben Sie ihm einen virtuellen Bildschirm, zum Beispiel:
  xvfb-run -a %1
</translation>
    </message>
</context>
<context>
    <name>modChangeRes</name>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Dieser Grafikmodus geht nicht</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>Der Grafiktreiber konnte den Grafikmodus nicht einstellen</translation>
    </message>
    <message>
        <source>The computer must be restarted in order for the graphics mode to work</source>
        <translation>Der Computer muss neu starten, damit der Grafikmodus geht</translation>
    </message>
</context>
<context>
    <name>modFileCopy</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: Problem mit einer Datei</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t copy a folder into itself. It did not copy<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2</source>
        <translation>Fablewick kann einen Ordner nicht in sich selbst kopieren. Nicht kopiert wurde<byte value="xd"/>
%1<byte value="xd"/>
nach<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Fablewick could not copy everything from<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2<byte value="xd"/>
%3 item(s) could not be copied, for example:<byte value="xd"/>
%4</source>
        <translation>Fablewick konnte nicht alles kopieren von<byte value="xd"/>
%1<byte value="xd"/>
nach<byte value="xd"/>
%2<byte value="xd"/>
%3 Teil(e) ließen sich nicht kopieren, zum Beispiel:<byte value="xd"/>
%4</translation>
    </message>
</context>
<context>
    <name>modFiling</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: Problem mit einer Datei</translation>
    </message>
    <message>
        <source>Fablewick couldn&apos;t find the drive you are trying to write to in <byte value="xd"/>
</source>
        <translation>Fablewick findet das Laufwerk nicht, auf das geschrieben werden soll, in <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick couldn&apos;t find the folder you are trying to write to in <byte value="xd"/>
</source>
        <translation>Fablewick findet den Ordner nicht, in den geschrieben werden soll, in <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick was not able to write to this folder:<byte value="xd"/>
</source>
        <translation>Fablewick konnte nicht in diesen Ordner schreiben:<byte value="xd"/>
</translation>
    </message>
</context>
</TS>
