<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copying the picture sets and stories to the new admin folder...</source>
        <translation>Copie des séries d&apos;images et des histoires dans le nouveau dossier d&apos;administration...</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Unable to find the symbols folder in the current location. Changing to original installed location.</source>
        <translation>Le dossier des symboles est introuvable à l&apos;emplacement actuel. Retour à l&apos;emplacement d&apos;installation d&apos;origine.</translation>
    </message>
    <message>
        <source>Unable to find symbols folder in the original location. Recommend you re-install Fablewick</source>
        <translation>Le dossier des symboles est introuvable à l&apos;emplacement d&apos;origine. Nous vous conseillons de réinstaller Fablewick</translation>
    </message>
    <message>
        <source>Unable to find the endings folder in the current location. Changing to original installed location.</source>
        <translation>Le dossier des fins est introuvable à l&apos;emplacement actuel. Retour à l&apos;emplacement d&apos;installation d&apos;origine.</translation>
    </message>
    <message>
        <source>Unable to find endings folder in the original location. Recommend you re-install Fablewick</source>
        <translation>Le dossier des fins est introuvable à l&apos;emplacement d&apos;origine. Nous vous conseillons de réinstaller Fablewick</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>Le dossier des séries d&apos;images est introuvable à l&apos;emplacement actuel. Retour à l&apos;emplacement d&apos;installation d&apos;origine.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Fablewick</source>
        <translation>Le dossier des séries d&apos;images est introuvable à l&apos;emplacement d&apos;origine. Nous vous conseillons de réinstaller Fablewick</translation>
    </message>
    <message>
        <source>Unable to find the save stories folder in the current location. Changing to original installed location.</source>
        <translation>Le dossier des histoires enregistrées est introuvable à l&apos;emplacement actuel. Retour à l&apos;emplacement d&apos;installation d&apos;origine.</translation>
    </message>
    <message>
        <source>Unable to find save stories folder in the original location. Recommend you re-install Fablewick</source>
        <translation>Le dossier des histoires enregistrées est introuvable à l&apos;emplacement d&apos;origine. Nous vous conseillons de réinstaller Fablewick</translation>
    </message>
</context>
<context>
    <name>ExportBatch</name>
    <message>
        <source>1 story was exported to %1.</source>
        <translation>1 histoire a été exportée dans %1.</translation>
    </message>
    <message>
        <source>%1 stories were exported to %2.</source>
        <translation>%1 histoires ont été exportées dans %2.</translation>
    </message>
    <message>
        <source>

Not exported:
</source>
        <translation>

Non exportées&#xa0;:
</translation>
    </message>
</context>
<context>
    <name>ExportBook</name>
    <message>
        <source>Fablewick could not write the storybook.</source>
        <translation>Fablewick n&apos;a pas pu écrire le livre d&apos;histoire.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L&apos;export a été arrêté.</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>L&apos;option %1 a besoin d&apos;une valeur.</translation>
    </message>
    <message>
        <source>Fablewick does not know what to do with &quot;%1&quot;.</source>
        <translation>Fablewick ne sait pas quoi faire de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>L&apos;option %1 est donnée deux fois.</translation>
    </message>
    <message>
        <source>Name the story folder after --export.</source>
        <translation>Donnez le dossier de l&apos;histoire après --export.</translation>
    </message>
    <message>
        <source>Name the folder to export to with --to.</source>
        <translation>Donnez le dossier où exporter avec --to.</translation>
    </message>
    <message>
        <source>Say what to make with --as web, --as video or --as book.</source>
        <translation>Dites quoi faire avec --as web, --as video ou --as book.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not something Fablewick can make: use web, video or book.</source>
        <translation>Fablewick ne sait pas faire «&#xa0;%1&#xa0;»&#xa0;: utilisez web, video ou book.</translation>
    </message>
    <message>
        <source>A paper size is only for a storybook (--as book).</source>
        <translation>Un format de papier ne sert que pour un livre d&apos;histoire (--as book).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a paper size Fablewick knows: use a4 or letter.</source>
        <translation>Fablewick ne connaît pas le format de papier «&#xa0;%1&#xa0;»&#xa0;: utilisez a4 ou letter.</translation>
    </message>
    <message>
        <source>%1 is a file: name a folder to export to with --to.</source>
        <translation>%1 est un fichier&#xa0;: donnez un dossier où exporter avec --to.</translation>
    </message>
    <message>
        <source>Fablewick could not make the folder %1.</source>
        <translation>Fablewick n&apos;a pas pu créer le dossier %1.</translation>
    </message>
    <message>
        <source>Usage: fablewick --export STORYFOLDER --to FOLDER --as web|video|book [--paper a4|letter]</source>
        <translation>Utilisation&#xa0;: fablewick --export DOSSIER_HISTOIRE --to DOSSIER --as web|video|book [--paper a4|letter]</translation>
    </message>
    <message>
        <source>Exporting %1: %2% done</source>
        <translation>Export de %1&#xa0;: %2% fait</translation>
    </message>
</context>
<context>
    <name>ExportStory</name>
    <message>
        <source>There is no story folder at %1.</source>
        <translation>Il n&apos;y a pas de dossier d&apos;histoire à %1.</translation>
    </message>
    <message>
        <source>%1 is not a story: a story&apos;s folder name ends in &quot;.story&quot;.</source>
        <translation>%1 n&apos;est pas une histoire&#xa0;: le nom du dossier d&apos;une histoire se termine par «&#xa0;.story&#xa0;».</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; has no timing information.</source>
        <translation>L&apos;histoire «&#xa0;%1&#xa0;» n&apos;a pas d&apos;informations de minutage.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be read (%2).</source>
        <translation>L&apos;histoire «&#xa0;%1&#xa0;» n&apos;a pas pu être lue (%2).</translation>
    </message>
    <message>
        <source>%1 is a link, not a story folder: name the story folder itself.</source>
        <translation>%1 est un lien, pas le dossier d&apos;une histoire&#xa0;: donnez le dossier de l&apos;histoire lui-même.</translation>
    </message>
    <message>
        <source>%1 is a file, not a story folder.</source>
        <translation>%1 est un fichier, pas le dossier d&apos;une histoire.</translation>
    </message>
    <message>
        <source>%1 is a hidden folder, not a story: a story&apos;s folder name does not begin with a dot.</source>
        <translation>%1 est un dossier caché, pas une histoire&#xa0;: le nom du dossier d&apos;une histoire ne commence pas par un point.</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Fablewick cannot write in the folder %1.</source>
        <translation>Fablewick ne peut pas écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>Fablewick could not put the finished export in %1.</source>
        <translation>Fablewick n&apos;a pas pu placer l&apos;export terminé dans %1.</translation>
    </message>
</context>
<context>
    <name>ExportVideo</name>
    <message>
        <source>Fablewick could not make the video (%1). Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation>Fablewick n&apos;a pas pu créer la vidéo (%1). Demandez à la personne qui s&apos;occupe des ordinateurs de réinstaller Fablewick.</translation>
    </message>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>L&apos;enregistrement de l&apos;histoire n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>ExportWeb</name>
    <message>
        <source>Picture 1 of %1</source>
        <translation>Image 1 sur %1</translation>
    </message>
    <message>
        <source>Fablewick could not make the MP3 sound: its sound part could not be loaded. Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation>Fablewick n&apos;a pas pu créer le son MP3&#xa0;: sa partie son n&apos;a pas pu être chargée. Demandez à la personne qui s&apos;occupe des ordinateurs de réinstaller Fablewick.</translation>
    </message>
    <message>
        <source>Fablewick could not write the web page.</source>
        <translation>Fablewick n&apos;a pas pu écrire la page web.</translation>
    </message>
    <message>
        <source>Fablewick could not write the web page&apos;s pictures.</source>
        <translation>Fablewick n&apos;a pas pu écrire les images de la page web.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L&apos;export a été arrêté.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>How far the story has played</source>
        <translation>Où en est l&apos;histoire</translation>
    </message>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>L&apos;enregistrement de l&apos;histoire n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>These pictures could not be read and are missing from the export: %1</source>
        <translation>Ces images n&apos;ont pas pu être lues et manquent dans l&apos;export&#xa0;: %1</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; has no recording that can be played.</source>
        <translation>L&apos;histoire «&#xa0;%1&#xa0;» n&apos;a pas d&apos;enregistrement qui peut être lu.</translation>
    </message>
</context>
<context>
    <name>HiddenPictures</name>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <source>Microphone level</source>
        <translation>Niveau du micro</translation>
    </message>
</context>
<context>
    <name>ListKeys</name>
    <message>
        <source>Choose a story first</source>
        <translation>Choisis d&apos;abord une histoire</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Y Yes</source>
        <translation>Y Oui</translation>
    </message>
    <message>
        <source>N No</source>
        <translation>N Non</translation>
    </message>
    <message>
        <source>Enter OK</source>
        <translation>Entrée OK</translation>
    </message>
</context>
<context>
    <name>MicrophoneHint</name>
    <message>
        <source>Come a bit closer to the microphone</source>
        <translation>Approche-toi un peu du micro</translation>
    </message>
    <message>
        <source>Move back a little from the microphone</source>
        <translation>Recule un peu du micro</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>the folder Fablewick was started from could not be found</source>
        <translation>le dossier d&apos;où Fablewick a été lancé est introuvable</translation>
    </message>
    <message>
        <source>%1 has no entry %2</source>
        <translation>%1 n&apos;a pas d&apos;entrée %2</translation>
    </message>
    <message>
        <source> Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation> Demandez à la personne qui s&apos;occupe des ordinateurs de réinstaller Fablewick.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est manquant</translation>
    </message>
</context>
<context>
    <name>Mp3Writer</name>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>L&apos;enregistrement de l&apos;histoire n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Fablewick could not make the MP3 sound: %1</source>
        <translation>Fablewick n&apos;a pas pu créer le son MP3&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fablewick could not write the MP3 sound.</source>
        <translation>Fablewick n&apos;a pas pu écrire le son MP3.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L&apos;export a été arrêté.</translation>
    </message>
</context>
<context>
    <name>NetworkSetup</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Problème de fichier Fablewick</translation>
    </message>
    <message>
        <source>Fablewick could not write the file that remembers where its admin folder is (FWpath.fwp) in this folder:<byte value="xd"/>
%1<byte value="xd"/>
The admin folder has not been changed. To change it you need to be able to write to that folder.</source>
        <translation>Fablewick n&apos;a pas pu écrire le fichier qui garde l&apos;emplacement de son dossier d&apos;administration (FWpath.fwp) dans ce dossier&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Le dossier d&apos;administration n&apos;a pas été changé. Pour le changer, vous devez pouvoir écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Tout va bien.</translation>
    </message>
    <message>
        <source>Fablewick admin message</source>
        <translation>Message d&apos;administration de Fablewick</translation>
    </message>
    <message>
        <source>Fablewick Admin/Save folder</source>
        <translation>Dossier d&apos;administration et d&apos;enregistrement de Fablewick</translation>
    </message>
    <message>
        <source>Fablewick&apos;s admin. folder is: </source>
        <translation>Le dossier d&apos;administration de Fablewick est&#xa0;: </translation>
    </message>
    <message>
        <source>Fablewick&apos;s Story Save folder is: </source>
        <translation>Le dossier d&apos;enregistrement des histoires de Fablewick est&#xa0;: </translation>
    </message>
    <message>
        <source>Current admin path is: </source>
        <translation>Le chemin d&apos;administration actuel est&#xa0;: </translation>
    </message>
    <message>
        <source>Created Directory: </source>
        <translation>Dossier créé&#xa0;: </translation>
    </message>
    <message>
        <source>Fablewick Save setup</source>
        <translation>Réglage de l&apos;enregistrement de Fablewick</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>Dossier non accessible en écriture</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>Le dossier choisi n&apos;est pas accessible en écriture. Le nouveau chemin n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Current admin folder is: </source>
        <translation>Le dossier d&apos;administration actuel est&#xa0;: </translation>
    </message>
    <message>
        <source>Changing Saved stories location</source>
        <translation>Changement de l&apos;emplacement des histoires enregistrées</translation>
    </message>
    <message>
        <source>Fablewick could not copy this to the new admin folder:<byte value="xd"/>
%1<byte value="xd"/>
Nothing has been changed: Fablewick still uses the admin folder<byte value="xd"/>
%2</source>
        <translation>Fablewick n&apos;a pas pu copier ceci dans le nouveau dossier d&apos;administration&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Rien n&apos;a été changé&#xa0;: Fablewick utilise toujours le dossier d&apos;administration<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t copy a folder into itself. It did not copy<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2</source>
        <translation>Fablewick ne peut pas copier un dossier dans lui-même. Il n&apos;a pas copié<byte value="xd"/>
%1<byte value="xd"/>
dans<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Waiting for a story being told to be finished</source>
        <translation>En attente de la fin d&apos;une histoire en train d&apos;être racontée</translation>
    </message>
    <message>
        <source>Please wait: the folders are still being copied. You can close this screen when the copying has finished.</source>
        <translation>Veuillez patienter&#xa0;: les dossiers sont encore en cours de copie. Vous pourrez fermer cet écran quand la copie sera terminée.</translation>
    </message>
    <message>
        <source>Fablewick was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Tell Story screen.</source>
        <translation>Fablewick n&apos;a pas pu vérifier l&apos;emplacement d&apos;enregistrement choisi, car vous n&apos;êtes pas connecté comme élève. Pour le vérifier vous-même, connectez-vous comme élève et essayez l&apos;écran Raconter.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Avertissement sur l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t save into the saved stories folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Fablewick ne peut pas enregistrer dans le dossier des histoires enregistrées que vous avez choisi. Il faut le changer avant de terminer ici.</translation>
    </message>
    <message>
        <source>Fablewick problem</source>
        <translation>Problème Fablewick</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t write to its admin folder:<byte value="xd"/>
%1<byte value="xd"/>
The changes made here will be used until Fablewick ends, but they can&apos;t be saved for everyone. Ask a teacher who can write to that folder to make them.</source>
        <translation>Fablewick ne peut pas écrire dans son dossier d&apos;administration&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Les changements faits ici serviront jusqu&apos;à la fermeture de Fablewick, mais ils ne peuvent pas être enregistrés pour tout le monde. Demandez à un enseignant qui peut écrire dans ce dossier de les faire.</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>L&apos;ancien et le nouveau chemin d&apos;administration sont les mêmes&#xa0;: %1. Aucun changement nécessaire</translation>
    </message>
    <message>
        <source>The Saved stories folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>Le dossier des histoires enregistrées est maintenant %1. Si les élèves ne peuvent pas y écrire, changez les réglages dans le cadre de droite.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t use this folder, because its name has a line break or a double quote (&quot;) in it:<byte value="xd"/>
%1<byte value="xd"/>
Please choose a folder whose name has neither, or rename this one.</source>
        <translation>Fablewick ne peut pas utiliser ce dossier, car son nom contient un saut de ligne ou un guillemet droit (&quot;)&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Choisissez un dossier dont le nom n&apos;a ni l&apos;un ni l&apos;autre, ou renommez celui-ci.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>Impossible de charger votre fichier d&apos;options - démarrage avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problème de fichier d&apos;options</translation>
    </message>
    <message>
        <source>Fablewick has not saved its options, because one of them has a line break or a double quote (&quot;) in it, which the options file cannot hold:<byte value="xd"/>
%1<byte value="xd"/>
Please choose another folder or font on the options screen.</source>
        <translation>Fablewick n&apos;a pas enregistré ses options, car l&apos;une d&apos;elles contient un saut de ligne ou un guillemet droit (&quot;), que le fichier d&apos;options ne peut pas contenir&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Choisissez un autre dossier ou une autre police sur l&apos;écran des options.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Problème de fichier Fablewick</translation>
    </message>
    <message>
        <source>Fablewick was trying to save its current options, but had a problem: Error %1 (%2) in procedure SaveOptions of Form frmOptions</source>
        <translation>Fablewick essayait d&apos;enregistrer ses options actuelles, mais a eu un problème&#xa0;: Erreur %1 (%2) dans la procédure SaveOptions du formulaire frmOptions</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The options have not been saved. The options file belongs to the group &quot;%1&quot;, and you are not a member of it, so Fablewick has left the file as it was.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Les options n&apos;ont pas été enregistrées. Le fichier d&apos;options appartient au groupe «&#xa0;%1&#xa0;», dont vous n&apos;êtes pas membre&#xa0;; Fablewick a donc laissé le fichier tel quel.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The options have not been saved. You are not allowed to change the options file in this folder:<byte value="xd"/>
%1<byte value="xd"/>
Ask a teacher who may change it, or whoever looks after the computers.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Les options n&apos;ont pas été enregistrées. Vous n&apos;avez pas le droit de modifier le fichier d&apos;options dans ce dossier&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Demandez à un enseignant qui en a le droit, ou à la personne qui s&apos;occupe des ordinateurs.</translation>
    </message>
</context>
<context>
    <name>PasswordChoice</name>
    <message>
        <source>No password</source>
        <translation>Pas de mot de passe</translation>
    </message>
    <message>
        <source>Please type a password next to &quot;Use this&quot; before you save, or untick &quot;Use this&quot;. With an empty password anyone could open the options and the picture organiser.</source>
        <translation>Tapez un mot de passe à côté de «&#xa0;Utiliser&#xa0;» avant d&apos;enregistrer, ou décochez «&#xa0;Utiliser&#xa0;». Avec un mot de passe vide, tout le monde pourrait ouvrir les options et l&apos;organiseur d&apos;images.</translation>
    </message>
    <message>
        <source>The passwords are not the same</source>
        <translation>Les mots de passe ne sont pas les mêmes</translation>
    </message>
    <message>
        <source>The new password was typed differently in its two boxes, so it has not been changed. Please type it again in both boxes, the same way each time.</source>
        <translation>Le nouveau mot de passe n&apos;a pas été tapé de la même façon dans ses deux cases, il n&apos;a donc pas été changé. Tapez-le de nouveau dans les deux cases, de la même façon.</translation>
    </message>
    <message>
        <source>Fablewick could not make the new password safe to keep, so the password has not been changed.</source>
        <translation>Fablewick n&apos;a pas pu protéger le nouveau mot de passe, il n&apos;a donc pas été changé.</translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>Fablewick could not load its password part (%1), so the teacher password cannot be set or checked.</source>
        <translation>Fablewick n&apos;a pas pu charger sa partie mot de passe (%1)&#xa0;: le mot de passe de l&apos;enseignant ne peut être ni défini ni vérifié.</translation>
    </message>
</context>
<context>
    <name>PictureButton</name>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Start telling</source>
        <translation>Raconter</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Check the microphone</source>
        <translation>Tester le micro</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Story ideas</source>
        <translation>Idées d&apos;histoires</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start telling your story</source>
        <translation>Commence ton histoire</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>I have finished my story</source>
        <translation>J&apos;ai fini mon histoire</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>Finir maintenant</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Talking on and off</source>
        <translation>Voix oui ou non</translation>
    </message>
    <message>
        <source>Let endings come now</source>
        <translation>Les fins maintenant</translation>
    </message>
    <message>
        <source>Name the story now</source>
        <translation>Nommer l&apos;histoire</translation>
    </message>
    <message>
        <source>Leave the story for now</source>
        <translation>Laisser l&apos;histoire</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Finished, back to the menu</source>
        <translation>Fini, retour au menu</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 secondes en arrière</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 secondes en arrière</translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pause et 5 secondes en arrière</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Finished, save my story</source>
        <translation>Fini, garder mon histoire</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Look at the symbols</source>
        <translation>Voir les symboles</translation>
    </message>
    <message>
        <source>Look at the endings</source>
        <translation>Voir les fins</translation>
    </message>
    <message>
        <source>Open the chosen set</source>
        <translation>Ouvrir la série choisie</translation>
    </message>
    <message>
        <source>Open all the sets</source>
        <translation>Ouvrir toutes les séries</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Remove this picture</source>
        <translation>Retirer cette image</translation>
    </message>
    <message>
        <source>Bring back removed pictures</source>
        <translation>Remettre les images retirées</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>Coller une image</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Make a new set</source>
        <translation>Créer une série</translation>
    </message>
    <message>
        <source>Close the organiser</source>
        <translation>Fermer l&apos;organiseur</translation>
    </message>
    <message>
        <source>Enter key</source>
        <translation>Touche Entrée</translation>
    </message>
    <message>
        <source>Escape key</source>
        <translation>Touche Échap</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Barre d&apos;espace</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Flèche du haut</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Flèche du bas</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Flèche de gauche</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Flèche de droite</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The file is not a picture Fablewick can read (it reads BMP, GIF, JPEG and WMF pictures).</source>
        <translation>Ce fichier n&apos;est pas une image que Fablewick sait lire (il lit les images BMP, GIF, JPEG et WMF).</translation>
    </message>
    <message>
        <source>The picture file is damaged or incomplete.</source>
        <translation>Le fichier de l&apos;image est abîmé ou incomplet.</translation>
    </message>
    <message>
        <source>The picture file could not be found.</source>
        <translation>Le fichier de l&apos;image est introuvable.</translation>
    </message>
    <message>
        <source>This is a folder, not a picture file.</source>
        <translation>Ceci est un dossier, pas un fichier d&apos;image.</translation>
    </message>
    <message>
        <source>The picture file could not be opened (%1).</source>
        <translation>Le fichier de l&apos;image n&apos;a pas pu être ouvert (%1).</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>Le fichier de l&apos;image est vide.</translation>
    </message>
    <message>
        <source>The picture file is too large to read (%1 MB; the most is %2 MB).</source>
        <translation>Le fichier de l&apos;image est trop gros pour être lu (%1 Mo&#xa0;; au plus %2 Mo).</translation>
    </message>
    <message>
        <source>The picture file could not be read to its end.</source>
        <translation>Le fichier de l&apos;image n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>The picture is too big to show: %1 x %2 pixels (the most is %3 megapixels). Make it smaller in a picture editor and add it again.</source>
        <translation>L&apos;image est trop grande pour être affichée&#xa0;: %1 x %2 pixels (au plus %3 mégapixels). Réduisez-la dans un logiciel de dessin et ajoutez-la de nouveau.</translation>
    </message>
    <message>
        <source>The picture file could not be opened.</source>
        <translation>Le fichier de l&apos;image n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Please type a name first.</source>
        <translation>Tape d&apos;abord un nom.</translation>
    </message>
    <message>
        <source>A name cannot hold the characters / or \. Please choose another name.</source>
        <translation>Un nom ne peut pas contenir les caractères / ou \. Choisis un autre nom.</translation>
    </message>
    <message>
        <source>A name cannot start with a full stop. Please choose another name.</source>
        <translation>Un nom ne peut pas commencer par un point. Choisis un autre nom.</translation>
    </message>
    <message>
        <source>A name cannot hold control characters. Please choose another name.</source>
        <translation>Un nom ne peut pas contenir de caractères de contrôle. Choisis un autre nom.</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>The picture &quot;%1&quot; is no longer in the folder %2. It may have been moved or removed since the list was read; the list has been read again.</source>
        <translation>L&apos;image «&#xa0;%1&#xa0;» n&apos;est plus dans le dossier %2. Elle a peut-être été déplacée ou supprimée depuis la lecture de la liste&#xa0;; la liste a été relue.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t show the picture &quot;%1&quot; from the folder %2: the file is damaged, or it is not a kind of picture Fablewick can read (.bmp, .gif, .jpg, .wmf).</source>
        <translation>Fablewick ne peut pas afficher l&apos;image «&#xa0;%1&#xa0;» du dossier %2&#xa0;: le fichier est abîmé, ou ce n&apos;est pas une sorte d&apos;image que Fablewick sait lire (.bmp, .gif, .jpg, .wmf).</translation>
    </message>
    <message>
        <source> Try another picture.</source>
        <translation> Essaie une autre image.</translation>
    </message>
    <message>
        <source> Take it out of the set with the Remove picture button, or put a good copy of it in the folder in its place.</source>
        <translation> Retirez-la de la série avec le bouton Retirer cette image, ou mettez à sa place une bonne copie dans le dossier.</translation>
    </message>
    <message>
        <source>Picture can&apos;t be shown</source>
        <translation>Impossible d&apos;afficher l&apos;image</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a pas d&apos;image à enregistrer.</translation>
    </message>
    <message>
        <source>Empty Picture<byte value="xd"/></source>
        <translation>Image vide<byte value="xd"/></translation>
    </message>
    <message>
        <source>Bad Quality %<byte value="xd"/></source>
        <translation>Mauvaise qualité %<byte value="xd"/></translation>
    </message>
    <message>
        <source>Save File Error<byte value="xd"/></source>
        <translation>Erreur d&apos;enregistrement du fichier<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Click the kind of story you want to tell in the list, then click the green tick.</source>
        <translation>Clique dans la liste sur la sorte d&apos;histoire que tu veux raconter, puis clique sur la coche verte.</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Fablewick cannot save any more of your story&apos;s sound because the disk is full. Your story is kept up to here. Please tell your teacher.</source>
        <translation>Fablewick ne peut plus garder le son de ton histoire, car le disque est plein. Ton histoire est gardée jusqu&apos;ici. Préviens ton enseignant.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t hear you</source>
        <translation>Fablewick ne t&apos;entend pas</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t hear you... Your voice is not being recorded, so your story will not have all its sound. Please ask your teacher to check that the microphone is plugged in and that the computer&apos;s sound is working.</source>
        <translation>Fablewick ne t&apos;entend pas... Ta voix n&apos;est pas enregistrée, alors ton histoire n&apos;aura pas tout son son. Demande à ton enseignant de vérifier que le micro est branché et que le son de l&apos;ordinateur marche.</translation>
    </message>
    <message>
        <source>Fablewick can hear you again, so your voice is being recorded again. Carry on telling your story.</source>
        <translation>Fablewick t&apos;entend de nouveau&#xa0;: ta voix est de nouveau enregistrée. Continue ton histoire.</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>This is not a rich text document.</source>
        <translation>Ce n&apos;est pas un document en texte enrichi.</translation>
    </message>
    <message>
        <source>The document is damaged: it closes before its end.</source>
        <translation>Le document est abîmé&#xa0;: il se ferme avant sa fin.</translation>
    </message>
    <message>
        <source>The document is too long to be shown whole.</source>
        <translation>Le document est trop long pour être affiché en entier.</translation>
    </message>
    <message>
        <source>The document ends too soon: its end is missing.</source>
        <translation>Le document s&apos;arrête trop tôt&#xa0;: sa fin manque.</translation>
    </message>
    <message>
        <source>The document is damaged: its groups nest too deeply.</source>
        <translation>Le document est abîmé&#xa0;: ses groupes sont imbriqués trop profondément.</translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation>Le fichier n&apos;est pas là.</translation>
    </message>
    <message>
        <source>The file is far too big to be a document.</source>
        <translation>Le fichier est bien trop gros pour être un document.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
</context>
<context>
    <name>SoundCalls</name>
    <message>
        <source>Fablewick could not load its sound part (%1), so it cannot record or play sound.</source>
        <translation>Fablewick n&apos;a pas pu charger sa partie son (%1)&#xa0;: il ne peut ni enregistrer ni jouer de son.</translation>
    </message>
</context>
<context>
    <name>SpeedPanel</name>
    <message>
        <source>Slide the bar to play the story slower or faster</source>
        <translation>Fais glisser la barre pour jouer l&apos;histoire plus lentement ou plus vite</translation>
    </message>
    <message>
        <source>How fast?</source>
        <translation>À quelle vitesse&#xa0;?</translation>
    </message>
    <message>
        <source>F7 slower   F8 faster</source>
        <translation>F7 moins vite   F8 plus vite</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
</context>
<context>
    <name>StandardMessage</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of %4</source>
        <translation>Erreur %1 (%2) dans la procédure %3 de %4</translation>
    </message>
</context>
<context>
    <name>StoryFolder</name>
    <message>
        <source>Error %1 (%2) in procedure SaveCurrentPicture of Form frmTellYourStoryHere.    Current Picture Displayed:%3     Tried to save as: %4</source>
        <translation>Erreur %1 (%2) dans la procédure SaveCurrentPicture du formulaire frmTellYourStoryHere.    Image affichée&#xa0;: %3     Enregistrement essayé sous&#xa0;: %4</translation>
    </message>
    <message>
        <source>Fablewick could not find the folder where stories are saved:<byte value="xd"/>
</source>
        <translation>Fablewick n&apos;a pas trouvé le dossier où les histoires sont enregistrées&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick was not able to make a new story folder in this folder:<byte value="xd"/>
</source>
        <translation>Fablewick n&apos;a pas pu créer un nouveau dossier d&apos;histoire dans ce dossier&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick could not keep this picture with your story. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick n&apos;a pas pu garder cette image avec ton histoire. Continue ton histoire, et préviens ton enseignant.</translation>
    </message>
    <message>
        <source>Fablewick could not keep this picture with your story because the disk is full. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick n&apos;a pas pu garder cette image avec ton histoire, car le disque est plein. Continue ton histoire, et préviens ton enseignant.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Picture not kept</source>
        <translation>Image non gardée</translation>
    </message>
</context>
<context>
    <name>StoryManagement</name>
    <message>
        <source>Someone is telling this story right now, so it cannot be deleted. Please try again when they have finished.</source>
        <translation>Quelqu&apos;un raconte cette histoire en ce moment&#xa0;: elle ne peut pas être supprimée. Réessayez quand il aura fini.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
</context>
<context>
    <name>StoryNaming</name>
    <message>
        <source>Fablewick cannot use that name for a story. Please choose a shorter or different name.</source>
        <translation>Fablewick ne peut pas utiliser ce nom pour une histoire. Choisis un nom plus court ou différent.</translation>
    </message>
    <message>
        <source>Someone is telling a story with that name right now. Please choose another name.</source>
        <translation>Quelqu&apos;un raconte en ce moment une histoire qui a ce nom. Choisis un autre nom.</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure DoSave of Form frmNameStory</source>
        <translation>Erreur %1 (%2) dans la procédure DoSave du formulaire frmNameStory</translation>
    </message>
    <message>
        <source>A name can&apos;t have %1 in it.</source>
        <translation>Un nom ne peut pas contenir %1.</translation>
    </message>
    <message>
        <source>Fablewick could not remove the old story with that name. Please choose another name.</source>
        <translation>Fablewick n&apos;a pas pu enlever l&apos;ancienne histoire qui a ce nom. Choisis un autre nom.</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Give your story a name</source>
        <translation>Nomme ton histoire</translation>
    </message>
    <message>
        <source>Your story is kept when it has a name. Type a name for it in the box, then press Enter or click the button under the box.</source>
        <translation>Ton histoire est gardée quand elle a un nom. Tape un nom dans la case, puis appuie sur Entrée ou clique sur le bouton sous la case.</translation>
    </message>
    <message>
        <source>Do you want to overwrite?</source>
        <translation>Tu veux la remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The name you have chosen for your story is already being used. Your current story will replace it. Click Yes to go on saving, No to go back and choose another name.</source>
        <translation>Le nom que tu as choisi est déjà pris par une autre histoire. Ton histoire va la remplacer. Clique sur Oui pour continuer, ou sur Non pour revenir et choisir un autre nom.</translation>
    </message>
</context>
<context>
    <name>StoryPicture</name>
    <message>
        <source>This picture is not a plain file of the story (a link or something else has its name), so it is not read.</source>
        <translation>Cette image n&apos;est pas un simple fichier de l&apos;histoire (un lien ou autre chose porte son nom), elle n&apos;est donc pas lue.</translation>
    </message>
    <message>
        <source>The picture file could not be found.</source>
        <translation>Le fichier de l&apos;image est introuvable.</translation>
    </message>
    <message>
        <source>The picture file could not be opened.</source>
        <translation>Le fichier de l&apos;image n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>StoryPlayer</name>
    <message>
        <source>Error %1 (%2) in procedure GetTiming of Form %3.</source>
        <translation>Erreur %1 (%2) dans la procédure GetTiming du formulaire %3.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be opened: it is not a story folder. Please choose another story.</source>
        <translation>Désolé, cette histoire ne peut pas être ouverte&#xa0;: ce n&apos;est pas un dossier d&apos;histoire. Choisis une autre histoire.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures are missing. Please choose another story.</source>
        <translation>Désolé, cette histoire ne peut pas être jouée&#xa0;: les temps de ses images manquent. Choisis une autre histoire.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures can&apos;t be read. Please choose another story.</source>
        <translation>Désolé, cette histoire ne peut pas être jouée&#xa0;: les temps de ses images ne peuvent pas être lus. Choisis une autre histoire.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures are damaged. Please choose another story.</source>
        <translation>Désolé, cette histoire ne peut pas être jouée&#xa0;: les temps de ses images sont abîmés. Choisis une autre histoire.</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story. Please choose another</source>
        <translation>Aucun enregistrement à jouer pour cette histoire. Choisis-en une autre</translation>
    </message>
    <message>
        <source>The recording of this story could not be opened. Please choose another</source>
        <translation>L&apos;enregistrement de cette histoire n&apos;a pas pu être ouvert. Choisis-en une autre</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image non valable</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Error 76 (Path not found) in procedure %1 of Form %2</source>
        <translation>Erreur 76 (Chemin introuvable) dans la procédure %1 du formulaire %2</translation>
    </message>
</context>
<context>
    <name>StoryRemoval</name>
    <message>
        <source>It holds a folder that is not part of a story: %1</source>
        <translation>Il contient un dossier qui ne fait pas partie d&apos;une histoire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its folder %1 is not empty.</source>
        <translation>Son dossier %1 n&apos;est pas vide.</translation>
    </message>
    <message>
        <source>It holds a hidden file that Fablewick did not make: %1</source>
        <translation>Il contient un fichier caché que Fablewick n&apos;a pas créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The saved stories folder cannot be opened.</source>
        <translation>Le dossier des histoires enregistrées ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The story is not there any more.</source>
        <translation>L&apos;histoire n&apos;est plus là.</translation>
    </message>
    <message>
        <source>The story cannot be removed.</source>
        <translation>L&apos;histoire ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>The story folder cannot be opened.</source>
        <translation>Le dossier de l&apos;histoire ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Fablewick may not remove the files of this story.</source>
        <translation>Fablewick n&apos;a pas le droit de supprimer les fichiers de cette histoire.</translation>
    </message>
    <message>
        <source>The story folder cannot be moved out of the list.</source>
        <translation>Le dossier de l&apos;histoire ne peut pas être retiré de la liste.</translation>
    </message>
    <message>
        <source>The story folder was changed while it was being removed.</source>
        <translation>Le dossier de l&apos;histoire a été modifié pendant sa suppression.</translation>
    </message>
    <message>
        <source>A file of the story cannot be removed: %1</source>
        <translation>Un fichier de l&apos;histoire ne peut pas être supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The story folder cannot be removed.</source>
        <translation>Le dossier de l&apos;histoire ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Fablewick may not remove %1 from this story: it belongs to someone else.</source>
        <translation>Fablewick n&apos;a pas le droit de supprimer %1 de cette histoire&#xa0;: il appartient à quelqu&apos;un d&apos;autre.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Problem with your story...</source>
        <translation>Problème avec ton histoire...</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story.</source>
        <translation>Aucun enregistrement à jouer pour cette histoire.</translation>
    </message>
    <message>
        <source>Sorry - the recording of this story could not be played.</source>
        <translation>Désolé, l&apos;enregistrement de cette histoire n&apos;a pas pu être joué.</translation>
    </message>
    <message>
        <source>The sound has stopped</source>
        <translation>Le son s&apos;est arrêté</translation>
    </message>
    <message>
        <source>The sound has stopped because the computer&apos;s sound is not working. Your place in the story is kept: press Play to go on from there when the sound works again.</source>
        <translation>Le son s&apos;est arrêté, car le son de l&apos;ordinateur ne marche pas. Ta place dans l&apos;histoire est gardée&#xa0;: appuie sur Lire pour repartir de là quand le son marchera de nouveau.</translation>
    </message>
</context>
<context>
    <name>StoryTiming</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
</context>
<context>
    <name>TellingClose</name>
    <message>
        <source>Keep telling your story</source>
        <translation>Continue ton histoire</translation>
    </message>
    <message>
        <source>Your story can&apos;t be stopped yet. Carry on telling it, and when the message says you have finished, click it (or press Space) to save your story.</source>
        <translation>Ton histoire ne peut pas encore s&apos;arrêter. Continue à la raconter, et quand le message dit que tu as fini, clique dessus (ou appuie sur Espace) pour garder ton histoire.</translation>
    </message>
</context>
<context>
    <name>TimingList</name>
    <message>
        <source>Fablewick could not write the times of the pictures to this file:<byte value="xd"/>
</source>
        <translation>Fablewick n&apos;a pas pu écrire les temps des images dans ce fichier&#xa0;:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>TypingFiles</name>
    <message>
        <source> (could not be read)</source>
        <translation> (illisible)</translation>
    </message>
</context>
<context>
    <name>TypingPrint</name>
    <message>
        <source>Fablewick could not load its printing part (%1), so it cannot print.</source>
        <translation>Fablewick n&apos;a pas pu charger sa partie impression (%1)&#xa0;: il ne peut pas imprimer.</translation>
    </message>
</context>
<context>
    <name>TypingSpeed</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>UnnamedStoryOffer</name>
    <message>
        <source>You didn&apos;t finish naming a story last time.</source>
        <translation>La dernière fois, tu n&apos;as pas fini de donner un nom à une histoire.</translation>
    </message>
    <message>
        <source>Is it yours? Click the green button to give it a name now, or the orange button to leave it.</source>
        <translation>Est-ce la tienne&#xa0;? Clique sur le bouton vert pour lui donner un nom maintenant, ou sur le bouton orange pour la laisser.</translation>
    </message>
    <message>
        <source>Click to give this story a name now</source>
        <translation>Clique pour donner un nom à cette histoire maintenant</translation>
    </message>
    <message>
        <source>Click to leave this story as it is</source>
        <translation>Clique pour laisser cette histoire comme elle est</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Fais glisser la barre pour changer le volume</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Fais glisser la barre pour changer le volume</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>WaveformStrip</name>
    <message>
        <source>Click or drag to hear the story from there</source>
        <translation>Clique ou fais glisser pour écouter l&apos;histoire à partir de là</translation>
    </message>
    <message>
        <source>Where are we</source>
        <translation>Où on en est</translation>
    </message>
</context>
<context>
    <name>WmfCalls</name>
    <message>
        <source>Fablewick could not load its part for Windows metafile pictures (%1).</source>
        <translation>Fablewick n&apos;a pas pu charger sa partie pour les images métafichier Windows (%1).</translation>
    </message>
</context>
<context>
    <name>XRandrCalls</name>
    <message>
        <source>Fablewick could not load its part for the screen settings (%1), so it cannot change the screen size.</source>
        <translation>Fablewick n&apos;a pas pu charger sa partie pour les réglages de l&apos;écran (%1)&#xa0;: il ne peut pas changer la taille de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>admin</name>
    <message>
        <source>Unable to read the path file</source>
        <translation>Impossible de lire le fichier de chemin</translation>
    </message>
    <message>
        <source>The file that tells Fablewick where its pictures, options and stories are kept (FWpath.fwp) is empty or damaged. Starting in application folder.</source>
        <translation>Le fichier qui dit à Fablewick où sont ses images, ses options et ses histoires (FWpath.fwp) est vide ou abîmé. Démarrage dans le dossier de l&apos;application.</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>Dossier d&apos;administration introuvable</translation>
    </message>
    <message>
        <source>The program wasn&apos;t able to find the admin folder you set. It may have been deleted or moved. Starting in application folder.</source>
        <translation>Le programme n&apos;a pas trouvé le dossier d&apos;administration choisi. Il a peut-être été supprimé ou déplacé. Démarrage dans le dossier de l&apos;application.</translation>
    </message>
    <message>
        <source>Fablewick is currently set up for a stand-alone machine. If you are running on a network, please see the Network Options via the Options screen, and &quot;Installing on a desktop or for a whole school&quot; in the README file that comes with Fablewick.</source>
        <translation>Fablewick est réglé pour un ordinateur seul. Si vous êtes sur un réseau, voyez les options réseau depuis l&apos;écran des options, et «&#xa0;Installing on a desktop or for a whole school&#xa0;» dans le fichier README fourni avec Fablewick.</translation>
    </message>
    <message>
        <source>Fablewick could not write the file that remembers where its data are kept (FWpath.fwp) in this folder:<byte value="xd"/>
%1<byte value="xd"/>
It will use this folder for now. Please ask whoever looks after the computers to let Fablewick write there.</source>
        <translation>Fablewick n&apos;a pas pu écrire le fichier qui garde l&apos;emplacement de ses données (FWpath.fwp) dans ce dossier&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Il utilisera ce dossier pour le moment. Demandez à la personne qui s&apos;occupe des ordinateurs de laisser Fablewick y écrire.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Problème de fichier Fablewick</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>Fichier d&apos;options introuvable - démarrage avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problème de fichier d&apos;options</translation>
    </message>
</context>
<context>
    <name>PictureOrganiser</name>
    <message>
        <source>Organise picture sets</source>
        <translation>Organiser les séries d&apos;images</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Choisissez une série d&apos;images à parcourir...</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>Vous parcourez&#xa0;:</translation>
    </message>
    <message>
        <source>Open picture set folders on the desktop to reach the files directly</source>
        <translation>Ouvrir les dossiers des séries sur le bureau pour voir les fichiers</translation>
    </message>
    <message>
        <source>Open the folder of all the picture sets on the desktop</source>
        <translation>Ouvrir sur le bureau le dossier de toutes les séries d&apos;images</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here...</source>
        <translation>Glissez-déposez de nouvelles images ici...</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Numéro de l&apos;image</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nom du fichier de l&apos;image</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Ces boutons ajoutent des images et créent de nouvelles séries d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Enregistrer cette image dans la série d&apos;images actuelle</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Enregistrer en .jpg - prend moins de place sur le disque.</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Créer une nouvelle série d&apos;images</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Donnez un nom à la nouvelle série d&apos;images</translation>
    </message>
    <message>
        <source>Fablewick picture set problem</source>
        <translation>Problème de série d&apos;images Fablewick</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problème de parcours</translation>
    </message>
    <message>
        <source>You must choose a picture set from the list, or create a new one before you can do this.</source>
        <translation>Vous devez d&apos;abord choisir une série d&apos;images dans la liste, ou en créer une nouvelle.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Endings</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Pas encore d&apos;images</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Désolé, ce fichier n&apos;a pas pu être utilisé. Ce n&apos;était peut-être pas un type d&apos;image reconnu (.bmp, .gif, .jpg), ou le programme a eu du mal à le traiter. </translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Vous avez essayé de glisser un fichier...</translation>
    </message>
    <message>
        <source>Dragged picture file</source>
        <translation>Fichier d&apos;image glissé</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Fablewick editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>L&apos;éditeur de Fablewick n&apos;a pas pu charger d&apos;image depuis le presse-papiers. Il n&apos;y avait peut-être pas d&apos;image dans le presse-papiers. Copiez de nouveau l&apos;image d&apos;origine. </translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problème de presse-papiers</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Image collée</translation>
    </message>
    <message>
        <source>Picture name problem</source>
        <translation>Problème de nom d&apos;image</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Image non enregistrée</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Image ajoutée</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/></source>
        <translation>Erreur renvoyée<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problème de suppression d&apos;images</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>Un dossier doit contenir au moins une image.</translation>
    </message>
    <message>
        <source>The picture shown is no longer in this folder, so nothing was removed.</source>
        <translation>L&apos;image affichée n&apos;est plus dans ce dossier&#xa0;: rien n&apos;a été retiré.</translation>
    </message>
    <message>
        <source>Picture set name problem</source>
        <translation>Problème de nom de série d&apos;images</translation>
    </message>
    <message>
        <source>Fablewick could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Fablewick n&apos;a pas trouvé le dossier %1 où il pensait trouver vos séries d&apos;images. Il a peut-être été déplacé ou supprimé. Pour régler ce problème, allez à l&apos;écran des options réseau.</translation>
    </message>
    <message>
        <source>Fablewick could not save the picture as %1 (%2).</source>
        <translation>Fablewick n&apos;a pas pu enregistrer l&apos;image sous %1 (%2).</translation>
    </message>
    <message>
        <source>Fablewick could not create the folder %1 for the new picture set. Please try another name.</source>
        <translation>Fablewick n&apos;a pas pu créer le dossier %1 pour la nouvelle série d&apos;images. Essayez un autre nom.</translation>
    </message>
    <message>
        <source>Select a picture set to browse</source>
        <translation>Choisissez une série d&apos;images à parcourir</translation>
    </message>
    <message>
        <source>or...</source>
        <translation>ou...</translation>
    </message>
</context>
<context>
    <name>MicrophoneCheck</name>
    <message>
        <source>Check your microphone</source>
        <translation>Teste ton micro</translation>
    </message>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads, volume etc.</source>
        <translation>Vérifie d&apos;abord les haut-parleurs&#xa0;: clique sur ce bouton. Si tu n&apos;entends rien, vérifie les fils et le volume.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Tester le son</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Appuie sur Enregistrer et dis quelques mots.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Appuie sur Lire pour réécouter ce que tu as enregistré.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>How loud the microphone hears you</source>
        <translation>Comme le micro t&apos;entend fort</translation>
    </message>
    <message>
        <source>Playing back what you said...</source>
        <translation>Écoute de ce que tu as dit...</translation>
    </message>
</context>
<context>
    <name>ProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>OUPS - des problèmes</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Fablewick found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Désolé que vous ayez à lire ceci. Cette fenêtre liste les problèmes que Fablewick a trouvés dans vos réglages réseau au démarrage. Il a fait de son mieux pour tout remettre en état de marche, mais ce n&apos;est peut-être pas le cas. Regardez les options réseau dès que possible.</translation>
    </message>
    <message>
        <source>Quit Fablewick</source>
        <translation>Quitter Fablewick</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>ExportScreen</name>
    <message>
        <source>Export stories</source>
        <translation>Exporter des histoires</translation>
    </message>
    <message>
        <source>Tick the stories to export:</source>
        <translation>Cochez les histoires à exporter&#xa0;:</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>A web page (sound and pictures, for a browser)</source>
        <translation>Une page web (son et images, pour un navigateur)</translation>
    </message>
    <message>
        <source>A video (MP4, for phones and video sites)</source>
        <translation>Une vidéo (MP4, pour téléphones et sites de vidéos)</translation>
    </message>
    <message>
        <source>A storybook to print (PDF)</source>
        <translation>Un livre d&apos;histoire à imprimer (PDF)</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier&#xa0;:</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose the folder to export to</source>
        <translation>Choisissez le dossier où exporter</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problème...</translation>
    </message>
    <message>
        <source>Tick at least one story to export.</source>
        <translation>Cochez au moins une histoire à exporter.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Export en cours...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>Exporting &quot;%1&quot;...</source>
        <translation>Export de «&#xa0;%1&#xa0;»...</translation>
    </message>
</context>
<context>
    <name>StoryTypesScreen</name>
    <message>
        <source>Fablewick - Kinds of story</source>
        <translation>Fablewick - Sortes d&apos;histoires</translation>
    </message>
    <message>
        <source>Sorry, the list of the kinds of story can&apos;t be shown just now. Please ask your teacher to have a look at it.</source>
        <translation>Désolé, la liste des sortes d&apos;histoires ne peut pas être affichée pour le moment. Demande à ton enseignant d&apos;y jeter un œil.</translation>
    </message>
    <message>
        <source>(Sorry, the rest of this page could not be read.)</source>
        <translation>(Désolé, la suite de cette page n&apos;a pas pu être lue.)</translation>
    </message>
    <message>
        <source>(Sorry, this page is too long to show all of it.)</source>
        <translation>(Désolé, cette page est trop longue pour être affichée en entier.)</translation>
    </message>
    <message>
        <source>Kinds of story</source>
        <translation>Sortes d&apos;histoires</translation>
    </message>
</context>
<context>
    <name>OwnMessageBox</name>
    <message>
        <source>Fablewick - Where you tell the stories</source>
        <translation>Fablewick - Ici, on raconte des histoires</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Touches&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NamingScreen</name>
    <message>
        <source>Give your story a name</source>
        <translation>Nomme ton histoire</translation>
    </message>
    <message>
        <source>Try another name</source>
        <translation>Essaie un autre nom</translation>
    </message>
    <message>
        <source>Keep your story?</source>
        <translation>Garder ton histoire&#xa0;?</translation>
    </message>
    <message>
        <source>Fablewick could not give your story that name. Click Yes to keep it under the name Fablewick gave it, or No to try another name.</source>
        <translation>Fablewick n&apos;a pas pu donner ce nom à ton histoire. Clique sur Oui pour la garder sous le nom que Fablewick lui a donné, ou sur Non pour essayer un autre nom.</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Fablewick Networking</source>
        <translation>Réseau Fablewick</translation>
    </message>
    <message>
        <source>If Fablewick is working the way you want, don&apos;t touch any of this.</source>
        <translation>Si Fablewick marche comme vous le voulez, ne touchez à rien ici.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Dossier d&apos;admin (élèves&#xa0;: lecture, profs&#xa0;: écriture)</translation>
    </message>
    <message>
        <source>To run Fablewick on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Pour utiliser Fablewick sur un réseau, son dossier d&apos;administration doit être dans un espace lisible par les élèves et modifiable par les enseignants. Il faut pouvoir écrire une fois dans le dossier du programme pour cela. Sur un ordinateur seul, ou si votre réseau permet d&apos;écrire dans le dossier du programme, cliquez simplement sur «&#xa0;Dossier du programme&#xa0;».</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Dossier du programme</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Choisissez un dossier d&apos;administration réseau&#xa0;:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Vous pouvez taper un emplacement de dossier ici - il sera créé pour vous.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved stories will be copied and the Saved stories location changed if the story folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Quand vous cliquerez sur le bouton ci-dessous, toutes les séries d&apos;images seront copiées au nouvel emplacement. Les histoires enregistrées seront copiées et leur emplacement changé si le dossier des histoires est accessible - voir la colonne de droite. Cela peut prendre plusieurs minutes. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Prendre ce dossier</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Choisir comme nouveau dossier celui de la fenêtre ci-dessus</translation>
    </message>
    <message>
        <source>Saved Story folder  (pupil-writable)</source>
        <translation>Dossier des histoires (élèves&#xa0;: écriture)</translation>
    </message>
    <message>
        <source>The Saved Story folder is where pupils&apos; stories are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>Le dossier des histoires enregistrées est l&apos;endroit où les histoires des élèves sont gardées après l&apos;enregistrement. Par défaut, il est dans le dossier d&apos;administration - si les élèves peuvent y écrire, c&apos;est un bon endroit. Mais vous pouvez aussi le placer avec l&apos;une des options suivantes. </translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Crée automatiquement un dossier dans l&apos;espace de l&apos;élève.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Enregistrer et utiliser</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>Impossible d&apos;accéder à ce lecteur.</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Désolé</translation>
    </message>
    <message>
        <source>Please choose or type the folder to use as the admin folder first.</source>
        <translation>Choisissez ou tapez d&apos;abord le dossier à utiliser comme dossier d&apos;administration.</translation>
    </message>
    <message>
        <source>Fablewick admin message</source>
        <translation>Message d&apos;administration de Fablewick</translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Utiliser le dossier Documents de chaque élève</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Tapez l&apos;emplacement complet du dossier&#xa0;: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Choisissez un emplacement de dossier existant ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>Select a Network Admin folder</source>
        <translation>Choisissez un dossier d&apos;administration réseau</translation>
    </message>
    <message>
        <source>Choose an existing folder location</source>
        <translation>Choisissez un emplacement de dossier existant</translation>
    </message>
</context>
<context>
    <name>OptionsScreen</name>
    <message>
        <source>Fablewick Options</source>
        <translation>Options de Fablewick</translation>
    </message>
    <message>
        <source>Telling the story</source>
        <translation>Raconter l&apos;histoire</translation>
    </message>
    <message>
        <source>Number of thumbnails to choose from: </source>
        <translation>Nombre de vignettes au choix&#xa0;: </translation>
    </message>
    <message>
        <source>Minimum time between pictures:</source>
        <translation>Temps minimum entre les images&#xa0;:</translation>
    </message>
    <message>
        <source>Time before endings start to appear:</source>
        <translation>Temps avant l&apos;arrivée des fins&#xa0;:</translation>
    </message>
    <message>
        <source>Number of thumbnails to choose from</source>
        <translation>Nombre de vignettes au choix</translation>
    </message>
    <message>
        <source>Minimum time between pictures, in minutes</source>
        <translation>Temps minimum entre les images, en minutes</translation>
    </message>
    <message>
        <source>Time before endings start to appear, in minutes</source>
        <translation>Temps avant l&apos;arrivée des fins, en minutes</translation>
    </message>
    <message>
        <source>Use verbal prompts</source>
        <translation>Consignes parlées</translation>
    </message>
    <message>
        <source>Pause available</source>
        <translation>Pause possible</translation>
    </message>
    <message>
        <source>Allow story to be finished any time</source>
        <translation>Histoire finissable à tout moment</translation>
    </message>
    <message>
        <source>Include symbols in pictures</source>
        <translation>Mettre des symboles dans les images</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. This option switches off symbols, endings and thumbnails and just steps through the pictures.</source>
        <translation>Montrer les images dans l&apos;ordre des noms de fichiers. Cette option coupe les symboles, les fins et les vignettes, et passe simplement d&apos;une image à l&apos;autre.</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Qualité d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Basse&#xa0;: 10 min = environ 6 Mo</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Moyenne&#xa0;: 10 min = environ 25 Mo</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Haute&#xa0;: 10 min = 100 Mo.  (qualité CD)</translation>
    </message>
    <message>
        <source>Clear voice: less classroom noise, soft voices made louder</source>
        <translation>Voix claire&#xa0;: moins de bruit de classe, voix douces plus fortes</translation>
    </message>
    <message>
        <source>Cleans up the pupils&apos; voices while they record. Untick it to record the microphone exactly as it is.</source>
        <translation>Nettoie la voix des élèves pendant l&apos;enregistrement. Décochez pour enregistrer le micro tel quel.</translation>
    </message>
    <message>
        <source>Manage stories</source>
        <translation>Gérer les histoires</translation>
    </message>
    <message>
        <source>Select a story</source>
        <translation>Choisissez une histoire</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open story</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Tout ouvrir</translation>
    </message>
    <message>
        <source>Delete the selected story</source>
        <translation>Supprimer l&apos;histoire choisie</translation>
    </message>
    <message>
        <source>Open the selected story&apos;s folder to access files</source>
        <translation>Ouvrir le dossier de l&apos;histoire choisie pour accéder aux fichiers</translation>
    </message>
    <message>
        <source>Open the top level story folder to see all the stories</source>
        <translation>Ouvrir le dossier principal des histoires pour les voir toutes</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Make a web page, a video or a storybook of stories</source>
        <translation>Faire une page web, une vidéo ou un livre d&apos;histoires</translation>
    </message>
    <message>
        <source>Type story font</source>
        <translation>Police de l&apos;écriture</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show background</source>
        <translation>Afficher le fond</translation>
    </message>
    <message>
        <source>Set 800x600 screen</source>
        <translation>Écran en 800x600</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Aide clavier en plus</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Tell and Listen</source>
        <translation>Utiliser l&apos;aide clavier en plus pour Raconter et Écouter</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Mot de passe des options</translation>
    </message>
    <message>
        <source>Use this: </source>
        <translation>Utiliser&#xa0;: </translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Encore le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Type it again</source>
        <translation>Retapez-le</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Changer les options réseau</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Enregistrer et utiliser</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t use this font, because its name has a line break or a double quote (&quot;) in it. Please choose another font.</source>
        <translation>Fablewick ne peut pas utiliser cette police, car son nom contient un saut de ligne ou un guillemet droit (&quot;). Choisissez une autre police.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Problème de fichier Fablewick</translation>
    </message>
    <message>
        <source>Fablewick could not keep the clear voice setting in this file:<byte value="xd"/>
%1<byte value="xd"/>
It applies until Fablewick is closed.</source>
        <translation>Fablewick n&apos;a pas pu garder le réglage de voix claire dans ce fichier&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Il reste valable jusqu&apos;à la fermeture de Fablewick.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problème...</translation>
    </message>
    <message>
        <source>You need to choose a story from the list to delete.</source>
        <translation>Choisissez dans la liste l&apos;histoire à supprimer.</translation>
    </message>
    <message>
        <source>Delete Story...</source>
        <translation>Supprimer l&apos;histoire...</translation>
    </message>
    <message>
        <source>Story being told</source>
        <translation>Histoire en cours</translation>
    </message>
    <message>
        <source>Error %1 (%2) Fablewick couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Erreur %1 (%2) Fablewick n&apos;a pas pu supprimer entièrement ce dossier. Il contient peut-être des fichiers système comme &apos;thumbs.db&apos;</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The story was left as it was. </source>
        <translation><byte value="xd"/>
<byte value="xd"/>
L&apos;histoire a été laissée telle quelle. </translation>
    </message>
    <message>
        <source>You need to choose a story from the list to open.</source>
        <translation>Choisissez dans la liste l&apos;histoire à ouvrir.</translation>
    </message>
    <message>
        <source>Fablewick could not open this folder on the desktop:<byte value="xd"/>
%1<byte value="xd"/>
You can open it yourself with the computer&apos;s file manager.</source>
        <translation>Fablewick n&apos;a pas pu ouvrir ce dossier sur le bureau&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Vous pouvez l&apos;ouvrir vous-même avec le gestionnaire de fichiers de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of Fablewick&apos;s screens and spoken prompts. &quot;Follow the desktop&quot; speaks the language the computer is set to.</source>
        <translation>La langue des écrans et des consignes parlées de Fablewick. «&#xa0;Comme le bureau&#xa0;» utilise la langue réglée sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Click Yes to delete %1</source>
        <translation>Cliquez sur Oui pour supprimer %1</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>PasswordScreen</name>
    <message>
        <source>Fablewick Teacher Password</source>
        <translation>Mot de passe enseignant Fablewick</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Tapez le mot de passe</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PlaybackScreen</name>
    <message>
        <source>Play Story Problem</source>
        <translation>Problème pour jouer l&apos;histoire</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Clique sur l&apos;histoire que tu veux écouter</translation>
    </message>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Choisis une histoire à écouter</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Écoute l&apos;histoire choisie</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Click the story you want to hear in the list, then click the green tick.</source>
        <translation>Clique dans la liste sur l&apos;histoire que tu veux écouter, puis clique sur la coche verte.</translation>
    </message>
    <message>
        <source>Play your story</source>
        <translation>Écoute ton histoire</translation>
    </message>
    <message>
        <source>Click to play this story</source>
        <translation>Clique pour jouer cette histoire</translation>
    </message>
    <message>
        <source>Click to pause or un-pause this story</source>
        <translation>Clique pour mettre en pause ou reprendre cette histoire</translation>
    </message>
    <message>
        <source>Click to stop playing this story</source>
        <translation>Clique pour arrêter cette histoire</translation>
    </message>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Fais glisser la barre pour changer le volume</translation>
    </message>
    <message>
        <source>Problem with your story...</source>
        <translation>Problème avec ton histoire...</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story.</source>
        <translation>Aucun enregistrement à jouer pour cette histoire.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Fablewick - Main menu</source>
        <translation>Fablewick - Menu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Ranger les images</translation>
    </message>
    <message>
        <source>Click here for story ideas</source>
        <translation>Clique ici pour des idées d&apos;histoires</translation>
    </message>
    <message>
        <source>No Stories!</source>
        <translation>Pas d&apos;histoires&#xa0;!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any stories yet</source>
        <translation>Tu n&apos;as pas encore gardé d&apos;histoire</translation>
    </message>
</context>
<context>
    <name>TellingScreen</name>
    <message>
        <source>Here&apos;s where you tell your story</source>
        <translation>Ici, tu racontes ton histoire</translation>
    </message>
    <message>
        <source>Click the kind of story you want to tell</source>
        <translation>Clique sur la sorte d&apos;histoire que tu veux raconter</translation>
    </message>
    <message>
        <source>This picture can&apos;t be shown.
Carry on with your story!</source>
        <translation>Cette image ne peut pas être affichée.
Continue ton histoire&#xa0;!</translation>
    </message>
    <message>
        <source>Choose pictures for your story</source>
        <translation>Choisis des images pour ton histoire</translation>
    </message>
    <message>
        <source>Click to tell the story you chose</source>
        <translation>Clique pour raconter l&apos;histoire choisie</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Clique pour revenir au menu</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready to start recording your story</source>
        <translation>Clique ici quand tu es prêt à enregistrer ton histoire</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Clique ici quand tu es prêt pour une nouvelle image</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Clique ici quand tu as fini de raconter ton histoire</translation>
    </message>
    <message>
        <source>Click to stop now and keep your story</source>
        <translation>Clique pour t&apos;arrêter et garder ton histoire</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Allumer ou éteindre la voix.</translation>
    </message>
    <message>
        <source>How loud the microphone hears you</source>
        <translation>Comme le micro t&apos;entend fort</translation>
    </message>
    <message>
        <source>Someone else has it</source>
        <translation>Quelqu&apos;un d&apos;autre l&apos;a</translation>
    </message>
    <message>
        <source>Someone else is giving that story a name just now. You can tell a new story.</source>
        <translation>Quelqu&apos;un d&apos;autre donne un nom à cette histoire en ce moment. Tu peux raconter une nouvelle histoire.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t save into the saved stories folder you have chosen in Network options. This needs to be changed before you can tell stories - sorry.</source>
        <translation>Fablewick ne peut pas enregistrer dans le dossier des histoires choisi dans les options réseau. Il faut le changer avant de pouvoir raconter des histoires - désolé.</translation>
    </message>
    <message>
        <source>Fablewick problem</source>
        <translation>Problème Fablewick</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>La série d&apos;images choisie n&apos;a aucune image.  Choisis-en une autre.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Série d&apos;images vide</translation>
    </message>
    <message>
        <source>None of the pictures in the set you have chosen can be shown.  Please choose another.</source>
        <translation>Aucune image de la série choisie ne peut être affichée.  Choisis-en une autre.</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>Arrêter l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>You can stop your recording and save your story as it is, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Tu peux arrêter l&apos;enregistrement et garder ton histoire comme elle est, mais tu ne pourras pas revenir la continuer. Tu es sûr de vouloir arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>the recording could not be saved whole</source>
        <translation>l&apos;enregistrement n&apos;a pas pu être gardé en entier</translation>
    </message>
    <message>
        <source>Error 75 (%1) in procedure imgFinishedStoryMessage_Click of Form frmTellYourStoryHere</source>
        <translation>Erreur 75 (%1) dans la procédure imgFinishedStoryMessage_Click du formulaire frmTellYourStoryHere</translation>
    </message>
    <message>
        <source>Your story has been kept</source>
        <translation>Ton histoire est gardée</translation>
    </message>
    <message>
        <source>Your story has been kept with its pictures, but it has no sound, because Fablewick couldn&apos;t hear you.</source>
        <translation>Ton histoire est gardée avec ses images, mais elle n&apos;a pas de son, car Fablewick ne t&apos;a pas entendu.</translation>
    </message>
    <message>
        <source>Your story has been kept, but its sound stops where the disk became full.</source>
        <translation>Ton histoire est gardée, mais son son s&apos;arrête là où le disque était plein.</translation>
    </message>
    <message>
        <source>Your story has been kept, but some of its sound is missing: Fablewick couldn&apos;t hear you for a while, and its sound stops where Fablewick last stopped hearing you.</source>
        <translation>Ton histoire est gardée, mais une partie du son manque&#xa0;: Fablewick ne t&apos;a pas entendu pendant un moment, et le son s&apos;arrête là où Fablewick a cessé de t&apos;entendre la dernière fois.</translation>
    </message>
    <message>
        <source>Your story has been kept, but its sound stops where Fablewick stopped hearing you.</source>
        <translation>Ton histoire est gardée, mais son son s&apos;arrête là où Fablewick a cessé de t&apos;entendre.</translation>
    </message>
    <message>
        <source>Your story has been kept, but some of its sound is missing: for a while Fablewick couldn&apos;t hear you, and what you said then is not in it.</source>
        <translation>Ton histoire est gardée, mais une partie du son manque&#xa0;: pendant un moment Fablewick ne t&apos;a pas entendu, et ce que tu as dit alors n&apos;y est pas.</translation>
    </message>
    <message>
        <source>Fablewick could not write down when your pictures change, so your story may not play in step with its pictures. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick n&apos;a pas pu noter quand tes images changent&#xa0;: ton histoire ne sera peut-être pas en accord avec ses images. Continue ton histoire, et préviens ton enseignant.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuer</translation>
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
        <translation>Problème pour écrire l&apos;histoire</translation>
    </message>
    <message>
        <source>Choose the story you want to type out</source>
        <translation>Choisis l&apos;histoire que tu veux écrire</translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Choisis une histoire à écrire</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Clique pour commencer à écrire ton histoire</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Clique pour revenir au menu</translation>
    </message>
    <message>
        <source>Click the story you want to type out in the list, then click the green tick.</source>
        <translation>Clique dans la liste sur l&apos;histoire que tu veux écrire, puis clique sur la coche verte.</translation>
    </message>
    <message>
        <source>Had a problem with that story, please choose another. </source>
        <translation>Il y a eu un problème avec cette histoire, choisis-en une autre. </translation>
    </message>
    <message>
        <source>Sorry - could not load that story, please try another. </source>
        <translation>Désolé - cette histoire n&apos;a pas pu être chargée, essaies-en une autre. </translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Écris ton histoire</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Écris ton histoire ici</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Tu peux utiliser la touche Échap pour mettre en pause et reprendre.</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Fais glisser la barre pour changer le volume</translation>
    </message>
    <message>
        <source>Fablewick could not keep a copy of your typing with your story. Use the Save button to keep what you type.</source>
        <translation>Fablewick n&apos;a pas pu garder une copie de ce que tu écris avec ton histoire. Utilise le bouton Enregistrer pour garder ce que tu écris.</translation>
    </message>
    <message>
        <source>Your earlier typing</source>
        <translation>Ce que tu avais écrit avant</translation>
    </message>
    <message>
        <source>The typing kept with this story could not be read. It has been left as it is, and what you type now is kept in a file of its own. Ask your teacher to look at it.</source>
        <translation>Le texte gardé avec cette histoire n&apos;a pas pu être lu. Il a été laissé tel quel, et ce que tu écris maintenant est gardé dans un fichier à part. Demande à ton enseignant de le regarder.</translation>
    </message>
    <message>
        <source>The typing kept with this story could not be read, so it has been put aside as &quot;%1&quot; in the story&apos;s folder. Ask your teacher to look at it. What you type now is kept as usual.</source>
        <translation>Le texte gardé avec cette histoire n&apos;a pas pu être lu&#xa0;: il a été mis de côté sous le nom «&#xa0;%1&#xa0;» dans le dossier de l&apos;histoire. Demande à ton enseignant de le regarder. Ce que tu écris maintenant est gardé comme d&apos;habitude.</translation>
    </message>
    <message>
        <source>Someone else is typing this story</source>
        <translation>Quelqu&apos;un d&apos;autre écrit cette histoire</translation>
    </message>
    <message>
        <source>Someone else is typing this story at the same time. So that nobody&apos;s typing is lost, yours is now kept in a file of its own, &quot;%1&quot;, in the story&apos;s folder.</source>
        <translation>Quelqu&apos;un d&apos;autre écrit cette histoire en même temps que toi. Pour que personne ne perde son texte, le tien est maintenant gardé dans un fichier à part, «&#xa0;%1&#xa0;», dans le dossier de l&apos;histoire.</translation>
    </message>
    <message>
        <source>Save your typing</source>
        <translation>Enregistrer ton texte</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Fichier texte (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Sorry - your typing could not be saved in that file. Please choose another.</source>
        <translation>Désolé - ton texte n&apos;a pas pu être enregistré dans ce fichier. Choisis-en un autre.</translation>
    </message>
    <message>
        <source>Your typing is saved</source>
        <translation>Ton texte est enregistré</translation>
    </message>
    <message>
        <source>Your typing is saved as &quot;%1&quot; in the folder %2.</source>
        <translation>Ton texte est enregistré sous «&#xa0;%1&#xa0;» dans le dossier %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>There is no printer to print on. Ask your teacher to set up a printer.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante. Demande à ton enseignant d&apos;en installer une.</translation>
    </message>
    <message>
        <source>Sorry - the printer could not print your typing.</source>
        <translation>Désolé - l&apos;imprimante n&apos;a pas pu imprimer ton texte.</translation>
    </message>
    <message>
        <source>Have you saved your story?</source>
        <translation>As-tu enregistré ton histoire&#xa0;?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your story.</source>
        <translation>Clique sur Oui si c&apos;est fait et que tu veux aller au menu. Clique sur Non pour revenir et enregistrer ton histoire.</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>20 secondes en arrière</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>10 secondes en arrière</translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pause et 5 secondes en arrière</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Lire </translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Copier ton texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Enregistrer ce que tu as écrit</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Imprimer ce que tu as écrit</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Retour au menu</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Fablewick needs a desktop to show its windows, and there is none here.
Start it from a desktop session, or give it a virtual display, for example:
  xvfb-run -a %1
</source>
        <translation>Fablewick a besoin d&apos;un bureau pour afficher ses fenêtres, et il n&apos;y en a pas ici.
Lancez-le depuis une session de bureau, ou donnez-lui un écran virtuel, par exemple&#xa0;:
  xvfb-run -a %1
</translation>
    </message>
</context>
<context>
    <name>modChangeRes</name>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>Ce mode graphique n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>Le pilote d&apos;affichage a refusé ce mode graphique</translation>
    </message>
    <message>
        <source>The computer must be restarted in order for the graphics mode to work</source>
        <translation>L&apos;ordinateur doit redémarrer pour que ce mode graphique marche</translation>
    </message>
</context>
<context>
    <name>modFileCopy</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Problème de fichier Fablewick</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t copy a folder into itself. It did not copy<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2</source>
        <translation>Fablewick ne peut pas copier un dossier dans lui-même. Il n&apos;a pas copié<byte value="xd"/>
%1<byte value="xd"/>
dans<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Fablewick could not copy everything from<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2<byte value="xd"/>
%3 item(s) could not be copied, for example:<byte value="xd"/>
%4</source>
        <translation>Fablewick n&apos;a pas pu tout copier depuis<byte value="xd"/>
%1<byte value="xd"/>
vers<byte value="xd"/>
%2<byte value="xd"/>
%3 élément(s) n&apos;ont pas pu être copiés, par exemple&#xa0;:<byte value="xd"/>
%4</translation>
    </message>
</context>
<context>
    <name>modFiling</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Problème de fichier Fablewick</translation>
    </message>
    <message>
        <source>Fablewick couldn&apos;t find the drive you are trying to write to in <byte value="xd"/>
</source>
        <translation>Fablewick n&apos;a pas trouvé le lecteur où vous essayez d&apos;écrire dans <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick couldn&apos;t find the folder you are trying to write to in <byte value="xd"/>
</source>
        <translation>Fablewick n&apos;a pas trouvé le dossier où vous essayez d&apos;écrire dans <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick was not able to write to this folder:<byte value="xd"/>
</source>
        <translation>Fablewick n&apos;a pas pu écrire dans ce dossier&#xa0;:<byte value="xd"/>
</translation>
    </message>
</context>
</TS>
