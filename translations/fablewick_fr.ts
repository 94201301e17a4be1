<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the picture sets and stories to the new admin folder...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Unable to find the symbols folder in the current location. Changing to original installed location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find symbols folder in the original location. Recommend you re-install Fablewick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find the endings folder in the current location. Changing to original installed location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find endings folder in the original location. Recommend you re-install Fablewick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Fablewick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find the save stories folder in the current location. Changing to original installed location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find save stories folder in the original location. Recommend you re-install Fablewick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportBatch</name>
    <message>
        <source>1 story was exported to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stories were exported to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Not exported:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportBook</name>
    <message>
        <source>Fablewick could not write the storybook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick does not know what to do with &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the story folder after --export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the folder to export to with --to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say what to make with --as web, --as video or --as book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not something Fablewick can make: use web, video or book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A paper size is only for a storybook (--as book).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a paper size Fablewick knows: use a4 or letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file: name a folder to export to with --to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not make the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: fablewick --export STORYFOLDER --to FOLDER --as web|video|book [--paper a4|letter]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1: %2% done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportStory</name>
    <message>
        <source>There is no story folder at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a story: a story&apos;s folder name ends in &quot;.story&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; has no timing information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick cannot write in the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not put the finished export in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportVideo</name>
    <message>
        <source>Fablewick could not make the video (%1). Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportWeb</name>
    <message>
        <source>Picture 1 of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not make the MP3 sound: its sound part could not be loaded. Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not write the web page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not write the web page&apos;s pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the story has played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>These pictures could not be read and are missing from the export: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; has no recording that can be played.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HiddenPictures</name>
    <message>
        <source>File already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <source>Microphone level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListKeys</name>
    <message>
        <source>Choose a story first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Y Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicrophoneHint</name>
    <message>
        <source>Come a bit closer to the microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back a little from the microphone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>the folder Fablewick was started from could not be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no entry %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mp3Writer</name>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not make the MP3 sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not write the MP3 sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkSetup</name>
    <message>
        <source>Fablewick file problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not write the file that remembers where its admin folder is (FWpath.fwp) in this folder:<byte value="xd"/>
%1<byte value="xd"/>
The admin folder has not been changed. To change it you need to be able to write to that folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick admin message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick Admin/Save folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plotweave&apos;s admin. folder is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plotweave&apos;s Story Save folder is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current admin path is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created Directory: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick Save setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current admin folder is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing Saved stories location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not copy this to the new admin folder:<byte value="xd"/>
%1<byte value="xd"/>
Nothing has been changed: Fablewick still uses the admin folder<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t copy a folder into itself. It did not copy<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a story being told to be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait: the folders are still being copied. You can close this screen when the copying has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Tell Story screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t save into the saved stories folder you have chosen. This needs to be changed before you finish here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t write to its admin folder:<byte value="xd"/>
%1<byte value="xd"/>
The changes made here will be used until Fablewick ends, but they can&apos;t be saved for everyone. Ask a teacher who can write to that folder to make them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Saved stories folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t use this folder, because its name has a line break or a double quote (&quot;) in it:<byte value="xd"/>
%1<byte value="xd"/>
Please choose a folder whose name has neither, or rename this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick has not saved its options, because one of them has a line break or a double quote (&quot;) in it, which the options file cannot hold:<byte value="xd"/>
%1<byte value="xd"/>
Please choose another folder or font on the options screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick was trying to save its current options, but had a problem: Error %1 (%2) in procedure SaveOptions of Form frmOptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The options have not been saved. The options file belongs to the group &quot;%1&quot;, and you are not a member of it, so Fablewick has left the file as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The options have not been saved. You are not allowed to change the options file in this folder:<byte value="xd"/>
%1<byte value="xd"/>
Ask a teacher who may change it, or whoever looks after the computers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordChoice</name>
    <message>
        <source>No password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a password next to &quot;Use this&quot; before you save, or untick &quot;Use this&quot;. With an empty password anyone could open the options and the picture organiser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords are not the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new password was typed differently in its two boxes, so it has not been changed. Please type it again in both boxes, the same way each time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not make the new password safe to keep, so the password has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>Fablewick could not load its password part (%1), so the teacher password cannot be set or checked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureButton</name>
    <message>
        <source>Picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start telling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story ideas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start telling your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have finished my story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talking on and off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let endings come now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the story now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the story for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished, back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished, save my story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at the symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look at the endings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the chosen set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all the sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back removed pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a new set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the organiser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The file is not a picture Fablewick can read (it reads BMP, GIF, JPEG and WMF pictures).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file is damaged or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder, not a picture file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file could not be opened (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file is too large to read (%1 MB; the most is %2 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file could not be read to its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too big to show: %1 x %2 pixels (the most is %3 megapixels). Make it smaller in a picture editor and add it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Please type a name first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot hold the characters / or \. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot start with a full stop. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot hold control characters. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>The picture &quot;%1&quot; is no longer in the folder %2. It may have been moved or removed since the list was read; the list has been read again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t show the picture &quot;%1&quot; from the folder %2: the file is damaged, or it is not a kind of picture Fablewick can read (.bmp, .gif, .jpg, .wmf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Try another picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Take it out of the set with the Remove picture button, or put a good copy of it in the folder in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture can&apos;t be shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>There is no picture to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Picture<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Quality %<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File Error<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Click the kind of story you want to tell in the list, then click the green tick.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Fablewick cannot save any more of your story&apos;s sound because the disk is full. Your story is kept up to here. Please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t hear you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t hear you... Your voice is not being recorded, so your story will not have all its sound. Please ask your teacher to check that the microphone is plugged in and that the computer&apos;s sound is working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can hear you again, so your voice is being recorded again. Carry on telling your story.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>This is not a rich text document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is damaged: it closes before its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is too long to be shown whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document ends too soon: its end is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document is damaged: its groups nest too deeply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is far too big to be a document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundCalls</name>
    <message>
        <source>Fablewick could not load its sound part (%1), so it cannot record or play sound.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeedPanel</name>
    <message>
        <source>Slide the bar to play the story slower or faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7 slower   F8 faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardMessage</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryFolder</name>
    <message>
        <source>Error %1 (%2) in procedure SaveCurrentPicture of Form frmTellYourStoryHere.    Current Picture Displayed:%3     Tried to save as: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not find the folder where stories are saved:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick was not able to make a new story folder in this folder:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not keep this picture with your story. Carry on telling your story, and please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not keep this picture with your story because the disk is full. Carry on telling your story, and please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture not kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryManagement</name>
    <message>
        <source>Someone is telling this story right now, so it cannot be deleted. Please try again when they have finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryNaming</name>
    <message>
        <source>Fablewick cannot use that name for a story. Please choose a shorter or different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone is telling a story with that name right now. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure DoSave of Form frmNameStory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name can&apos;t have %1 in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not remove the old story with that name. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give your story a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story is kept when it has a name. Type a name for it in the box, then press Enter or click the button under the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name you have chosen for your story is already being used. Your current story will replace it. Click Yes to go on saving, No to go back and choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryPicture</name>
    <message>
        <source>This picture is not a plain file of the story (a link or something else has its name), so it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryPlayer</name>
    <message>
        <source>Error %1 (%2) in procedure GetTiming of Form %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be opened: it is not a story folder. Please choose another story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures are missing. Please choose another story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures can&apos;t be read. Please choose another story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures are damaged. Please choose another story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story. Please choose another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording of this story could not be opened. Please choose another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 76 (Path not found) in procedure %1 of Form %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryRemoval</name>
    <message>
        <source>It holds a folder that is not part of a story: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its folder %1 is not empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds a hidden file that Fablewick did not make: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved stories folder cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story is not there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story folder cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick may not remove the files of this story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story folder cannot be moved out of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story folder was changed while it was being removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of the story cannot be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The story folder cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick may not remove %1 from this story: it belongs to someone else.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Problem with your story...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry - the recording of this story could not be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound has stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound has stopped because the computer&apos;s sound is not working. Your place in the story is kept: press Play to go on from there when the sound works again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryTiming</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TellingClose</name>
    <message>
        <source>Keep telling your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story can&apos;t be stopped yet. Carry on telling it, and when the message says you have finished, click it (or press Space) to save your story.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimingList</name>
    <message>
        <source>Fablewick could not write the times of the pictures to this file:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingFiles</name>
    <message>
        <source> (could not be read)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingPrint</name>
    <message>
        <source>Fablewick could not load its printing part (%1), so it cannot print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingSpeed</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnnamedStoryOffer</name>
    <message>
        <source>You didn&apos;t finish naming a story last time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it yours? Click the green button to give it a name now, or the orange button to leave it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to give this story a name now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to leave this story as it is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveformStrip</name>
    <message>
        <source>Click or drag to hear the story from there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where are we</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WmfCalls</name>
    <message>
        <source>Fablewick could not load its part for Windows metafile pictures (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XRandrCalls</name>
    <message>
        <source>Fablewick could not load its part for the screen settings (%1), so it cannot change the screen size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>admin</name>
    <message>
        <source>Unable to read the path file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file that tells Fablewick where its pictures, options and stories are kept (FWpath.fwp) is empty or damaged. Starting in application folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program wasn&apos;t able to find the admin folder you set. It may have been deleted or moved. Starting in application folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick is currently set up for a stand-alone machine. If you are running on a network, please see the Network Options via the Options screen, and &quot;Installing on a desktop or for a whole school&quot; in the README file that comes with Fablewick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not write the file that remembers where its data are kept (FWpath.fwp) in this folder:<byte value="xd"/>
%1<byte value="xd"/>
It will use this folder for now. Please ask whoever looks after the computers to let Fablewick write there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBrowsPics</name>
    <message>
        <source>Organise picture sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open picture set folders on the desktop to reach the files directly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder of all the picture sets on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop new pictures here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick picture set problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a picture set from the list, or create a new one before you can do this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragged picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture name problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture shown is no longer in this folder, so nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture set name problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not save the picture as %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not create the folder %1 for the new picture set. Please try another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a picture set to browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCheckMic</name>
    <message>
        <source>Check your microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads, volume etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How loud the microphone hears you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing back what you said...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmErrors</name>
    <message>
        <source>OOPS - problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Fablewick found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Fablewick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExportStories</name>
    <message>
        <source>Export stories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the stories to export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A web page (sound and pictures, for a browser)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A video (MP4, for phones and video sites)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A storybook to print (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder to export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick at least one story to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting &quot;%1&quot;...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmListstorytypes</name>
    <message>
        <source>Fablewick - Kinds of story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the list of the kinds of story can&apos;t be shown just now. Please ask your teacher to have a look at it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sorry, the rest of this page could not be read.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sorry, this page is too long to show all of it.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinds of story</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMessageBox</name>
    <message>
        <source>Fablewick - Where you tell the stories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNameStory</name>
    <message>
        <source>Give your story a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your story?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not give your story that name. Click Yes to keep it under the name Fablewick gave it, or No to try another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNetworking</name>
    <message>
        <source>Fablewick Networking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Fablewick is working the way you want, don&apos;t touch any of this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To run Fablewick on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved stories will be copied and the Saved stories location changed if the story folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Story folder  (pupil-writable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Saved Story folder is where pupils&apos; stories are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose or type the folder to use as the admin folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick admin message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Network Admin folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an existing folder location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Fablewick Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telling the story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of thumbnails to choose from: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum time between pictures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time before endings start to appear:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of thumbnails to choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum time between pictures, in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time before endings start to appear, in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use verbal prompts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow story to be finished any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include symbols in pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. This option switches off symbols, endings and thumbnails and just steps through the pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear voice: less classroom noise, soft voices made louder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleans up the pupils&apos; voices while they record. Untick it to record the microphone exactly as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage stories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the selected story&apos;s folder to access files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the top level story folder to see all the stories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a web page, a video or a storybook of stories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type story font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 800x600 screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use additional keyboard support in Tell and Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t use this font, because its name has a line break or a double quote (&quot;) in it. Please choose another font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not keep the clear voice setting in this file:<byte value="xd"/>
%1<byte value="xd"/>
It applies until Fablewick is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to choose a story from the list to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Story...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Story being told</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1 (%2) Fablewick couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The story was left as it was. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to choose a story from the list to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not open this folder on the desktop:<byte value="xd"/>
%1<byte value="xd"/>
You can open it yourself with the computer&apos;s file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of Fablewick&apos;s screens and spoken prompts. &quot;Follow the desktop&quot; speaks the language the computer is set to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Yes to delete %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>Fablewick Teacher Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPlayStory</name>
    <message>
        <source>Play Story Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a story to listen to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the story you want to hear in the list, then click the green tick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to play this story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to pause or un-pause this story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to stop playing this story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem with your story...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Fablewick - Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for story ideas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Stories!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t saved any stories yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTellYourStoryHere</name>
    <message>
        <source>Here&apos;s where you tell your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the kind of story you want to tell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture can&apos;t be shown.
Carry on with your story!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose pictures for your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to tell the story you chose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready to start recording your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to stop now and keep your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How loud the microphone hears you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else is giving that story a name just now. You can tell a new story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t save into the saved stories folder you have chosen in Network options. This needs to be changed before you can tell stories - sorry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the pictures in the set you have chosen can be shown.  Please choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can stop your recording and save your story as it is, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording could not be saved whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error 75 (%1) in procedure imgFinishedStoryMessage_Click of Form frmTellYourStoryHere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story has been kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story has been kept with its pictures, but it has no sound, because Fablewick couldn&apos;t hear you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story has been kept, but its sound stops where the disk became full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story has been kept, but some of its sound is missing: Fablewick couldn&apos;t hear you for a while, and its sound stops where Fablewick last stopped hearing you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story has been kept, but its sound stops where Fablewick stopped hearing you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your story has been kept, but some of its sound is missing: for a while Fablewick couldn&apos;t hear you, and what you said then is not in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not write down when your pictures change, so your story may not play in step with its pictures. Carry on telling your story, and please tell your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmTypeIt</name>
    <message>
        <source>Type Story Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the story you want to type out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the story you want to type out in the list, then click the green tick.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Had a problem with that story, please choose another. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry - could not load that story, please try another. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not keep a copy of your typing with your story. Use the Save button to keep what you type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your earlier typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typing kept with this story could not be read. It has been left as it is, and what you type now is kept in a file of its own. Ask your teacher to look at it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The typing kept with this story could not be read, so it has been put aside as &quot;%1&quot; in the story&apos;s folder. Ask your teacher to look at it. What you type now is kept as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else is typing this story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else is typing this story at the same time. So that nobody&apos;s typing is lost, yours is now kept in a file of its own, &quot;%1&quot;, in the story&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry - your typing could not be saved in that file. Please choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your typing is saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your typing is saved as &quot;%1&quot; in the folder %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer to print on. Ask your teacher to set up a printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry - the printer could not print your typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have you saved your story?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Fablewick needs a desktop to show its windows, and there is none here.
Start it from a desktop session, or give it a virtual display, for example:
  xvfb-run -a %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modChangeRes</name>
    <message>
        <source>The graphics mode is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer must be restarted in order for the graphics mode to work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modFileCopy</name>
    <message>
        <source>Fablewick file problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick can&apos;t copy a folder into itself. It did not copy<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick could not copy everything from<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2<byte value="xd"/>
%3 item(s) could not be copied, for example:<byte value="xd"/>
%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>modFiling</name>
    <message>
        <source>Fablewick file problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick couldn&apos;t find the drive you are trying to write to in <byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick couldn&apos;t find the folder you are trying to write to in <byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fablewick was not able to write to this folder:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
