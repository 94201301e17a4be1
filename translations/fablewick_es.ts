<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CopyProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying the picture sets and stories to the new admin folder...</source>
        <translation>Copiando los grupos de imágenes y las historias a la nueva carpeta de administración...</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>Unable to find the symbols folder in the current location. Changing to original installed location.</source>
        <translation>No se encuentra la carpeta de símbolos en la ubicación actual. Se usa la ubicación de instalación original.</translation>
    </message>
    <message>
        <source>Unable to find symbols folder in the original location. Recommend you re-install Fablewick</source>
        <translation>No se encuentra la carpeta de símbolos en la ubicación original. Se recomienda reinstalar Fablewick</translation>
    </message>
    <message>
        <source>Unable to find the endings folder in the current location. Changing to original installed location.</source>
        <translation>No se encuentra la carpeta de finales en la ubicación actual. Se usa la ubicación de instalación original.</translation>
    </message>
    <message>
        <source>Unable to find endings folder in the original location. Recommend you re-install Fablewick</source>
        <translation>No se encuentra la carpeta de finales en la ubicación original. Se recomienda reinstalar Fablewick</translation>
    </message>
    <message>
        <source>Unable to find the picture sets folder in the current location. Changing to original installed location.</source>
        <translation>No se encuentra la carpeta de grupos de imágenes en la ubicación actual. Se usa la ubicación de instalación original.</translation>
    </message>
    <message>
        <source>Unable to find picture sets folder in the original location. Recommend you re-install Fablewick</source>
        <translation>No se encuentra la carpeta de grupos de imágenes en la ubicación original. Se recomienda reinstalar Fablewick</translation>
    </message>
    <message>
        <source>Unable to find the save stories folder in the current location. Changing to original installed location.</source>
        <translation>No se encuentra la carpeta de historias guardadas en la ubicación actual. Se usa la ubicación de instalación original.</translation>
    </message>
    <message>
        <source>Unable to find save stories folder in the original location. Recommend you re-install Fablewick</source>
        <translation>No se encuentra la carpeta de historias guardadas en la ubicación original. Se recomienda reinstalar Fablewick</translation>
    </message>
</context>
<context>
    <name>ExportBatch</name>
    <message>
        <source>1 story was exported to %1.</source>
        <translation>Se ha exportado 1 historia a %1.</translation>
    </message>
    <message>
        <source>%1 stories were exported to %2.</source>
        <translation>Se han exportado %1 historias a %2.</translation>
    </message>
    <message>
        <source>

Not exported:
</source>
        <translation>

No exportadas:
</translation>
    </message>
</context>
<context>
    <name>ExportBook</name>
    <message>
        <source>Fablewick could not write the storybook.</source>
        <translation>Fablewick no ha podido escribir el libro de cuentos.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Se ha parado la exportación.</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Imagen %1</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Opción desconocida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>La opción %1 necesita un valor.</translation>
    </message>
    <message>
        <source>Fablewick does not know what to do with &quot;%1&quot;.</source>
        <translation>Fablewick no sabe qué hacer con &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>La opción %1 aparece dos veces.</translation>
    </message>
    <message>
        <source>Name the story folder after --export.</source>
        <translation>Indica la carpeta de la historia después de --export.</translation>
    </message>
    <message>
        <source>Name the folder to export to with --to.</source>
        <translation>Indica con --to la carpeta a la que exportar.</translation>
    </message>
    <message>
        <source>Say what to make with --as web, --as video or --as book.</source>
        <translation>Indica qué hacer con --as web, --as video o --as book.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not something Fablewick can make: use web, video or book.</source>
        <translation>&quot;%1&quot; no es algo que Fablewick sepa hacer: usa web, video o book.</translation>
    </message>
    <message>
        <source>A paper size is only for a storybook (--as book).</source>
        <translation>El tamaño de papel es solo para un libro de cuentos (--as book).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a paper size Fablewick knows: use a4 or letter.</source>
        <translation>&quot;%1&quot; no es un tamaño de papel que Fablewick conozca: usa a4 o letter.</translation>
    </message>
    <message>
        <source>%1 is a file: name a folder to export to with --to.</source>
        <translation>%1 es un archivo: indica con --to una carpeta a la que exportar.</translation>
    </message>
    <message>
        <source>Fablewick could not make the folder %1.</source>
        <translation>Fablewick no ha podido crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Usage: fablewick --export STORYFOLDER --to FOLDER --as web|video|book [--paper a4|letter]</source>
        <translation>Uso: fablewick --export CARPETA_HISTORIA --to CARPETA --as web|video|book [--paper a4|letter]</translation>
    </message>
    <message>
        <source>Exporting %1: %2% done</source>
        <translation>Exportando %1: %2% hecho</translation>
    </message>
</context>
<context>
    <name>ExportStory</name>
    <message>
        <source>There is no story folder at %1.</source>
        <translation>No hay ninguna carpeta de historia en %1.</translation>
    </message>
    <message>
        <source>%1 is not a story: a story&apos;s folder name ends in &quot;.story&quot;.</source>
        <translation>%1 no es una historia: el nombre de la carpeta de una historia acaba en &quot;.story&quot;.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; has no timing information.</source>
        <translation>La historia &quot;%1&quot; no tiene los tiempos de sus imágenes.</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; could not be read (%2).</source>
        <translation>No se ha podido leer la historia &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>Fablewick cannot write in the folder %1.</source>
        <translation>Fablewick no puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Fablewick could not put the finished export in %1.</source>
        <translation>Fablewick no ha podido poner la exportación terminada en %1.</translation>
    </message>
</context>
<context>
    <name>ExportVideo</name>
    <message>
        <source>Fablewick could not make the video (%1). Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation>Fablewick no ha podido hacer el vídeo (%1). Pide a quien cuida de los ordenadores que reinstale Fablewick.</translation>
    </message>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>No se ha podido leer la grabación de la historia.</translation>
    </message>
</context>
<context>
    <name>ExportWeb</name>
    <message>
        <source>Picture 1 of %1</source>
        <translation>Imagen 1 de %1</translation>
    </message>
    <message>
        <source>Fablewick could not make the MP3 sound: its sound part could not be loaded. Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation>Fablewick no ha podido hacer el sonido MP3: no se ha podido cargar su parte de sonido. Pide a quien cuida de los ordenadores que reinstale Fablewick.</translation>
    </message>
    <message>
        <source>Fablewick could not write the web page.</source>
        <translation>Fablewick no ha podido escribir la página web.</translation>
    </message>
    <message>
        <source>Fablewick could not write the web page&apos;s pictures.</source>
        <translation>Fablewick no ha podido escribir las imágenes de la página web.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Se ha parado la exportación.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>How far the story has played</source>
        <translation>Cuánto se ha escuchado de la historia</translation>
    </message>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>No se ha podido leer la grabación de la historia.</translation>
    </message>
</context>
<context>
    <name>Exporter</name>
    <message>
        <source>These pictures could not be read and are missing from the export: %1</source>
        <translation>No se han podido leer estas imágenes y faltan en la exportación: %1</translation>
    </message>
    <message>
        <source>The story &quot;%1&quot; has no recording that can be played.</source>
        <translation>La historia &quot;%1&quot; no tiene ninguna grabación que se pueda escuchar.</translation>
    </message>
</context>
<context>
    <name>HiddenPictures</name>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
</context>
<context>
    <name>ListKeys</name>
    <message>
        <source>Choose a story first</source>
        <translation>Primero elige una historia</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Y Yes</source>
        <translation>Y Sí</translation>
    </message>
    <message>
        <source>N No</source>
        <translation>N No</translation>
    </message>
    <message>
        <source>Enter OK</source>
        <translation>Intro OK</translation>
    </message>
</context>
<context>
    <name>MicrophoneHint</name>
    <message>
        <source>Come a bit closer to the microphone</source>
        <translation>Acércate un poco al micrófono</translation>
    </message>
    <message>
        <source>Move back a little from the microphone</source>
        <translation>Aléjate un poco del micrófono</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>the folder Fablewick was started from could not be found</source>
        <translation>no se encuentra la carpeta desde la que se abrió Fablewick</translation>
    </message>
    <message>
        <source>%1 has no entry %2</source>
        <translation>%1 no tiene la entrada %2</translation>
    </message>
    <message>
        <source> Please ask whoever looks after the computers to reinstall Fablewick.</source>
        <translation> Pide a quien cuida de los ordenadores que reinstale Fablewick.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
</context>
<context>
    <name>Mp3Writer</name>
    <message>
        <source>The story&apos;s recording could not be read.</source>
        <translation>No se ha podido leer la grabación de la historia.</translation>
    </message>
    <message>
        <source>Fablewick could not make the MP3 sound: %1</source>
        <translation>Fablewick no ha podido hacer el sonido MP3: %1</translation>
    </message>
    <message>
        <source>Fablewick could not write the MP3 sound.</source>
        <translation>Fablewick no ha podido escribir el sonido MP3.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Se ha parado la exportación.</translation>
    </message>
</context>
<context>
    <name>NetworkSetup</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: problema con un archivo</translation>
    </message>
    <message>
        <source>Fablewick could not write the file that remembers where its admin folder is (FWpath.fwp) in this folder:<byte value="xd"/>
%1<byte value="xd"/>
The admin folder has not been changed. To change it you need to be able to write to that folder.</source>
        <translation>Fablewick no ha podido escribir en esta carpeta el archivo que recuerda dónde está su carpeta de administración (FWpath.fwp):<byte value="xd"/>
%1<byte value="xd"/>
No se ha cambiado la carpeta de administración. Para cambiarla tiene que poder escribir en esa carpeta.</translation>
    </message>
    <message>
        <source>Everything is fine.</source>
        <translation>Todo está bien.</translation>
    </message>
    <message>
        <source>Fablewick admin message</source>
        <translation>Fablewick: mensaje de administración</translation>
    </message>
    <message>
        <source>Fablewick Admin/Save folder</source>
        <translation>Fablewick: carpeta de administración y de historias</translation>
    </message>
    <message>
        <source>Fablewick&apos;s admin. folder is: </source>
        <translation>La carpeta de administración de Fablewick es: </translation>
    </message>
    <message>
        <source>Fablewick&apos;s Story Save folder is: </source>
        <translation>La carpeta de historias guardadas de Fablewick es: </translation>
    </message>
    <message>
        <source>Current admin path is: </source>
        <translation>La ruta de administración actual es: </translation>
    </message>
    <message>
        <source>Created Directory: </source>
        <translation>Carpeta creada: </translation>
    </message>
    <message>
        <source>Fablewick Save setup</source>
        <translation>Fablewick: dónde se guardan las historias</translation>
    </message>
    <message>
        <source>Not a writable folder</source>
        <translation>No se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>The folder you have chosen does not have write access. The new path has not been saved.</source>
        <translation>No se puede escribir en la carpeta elegida. No se ha guardado la nueva ruta.</translation>
    </message>
    <message>
        <source>Current admin folder is: </source>
        <translation>La carpeta de administración actual es: </translation>
    </message>
    <message>
        <source>Changing Saved stories location</source>
        <translation>Cambio de la ubicación de las historias guardadas</translation>
    </message>
    <message>
        <source>Fablewick could not copy this to the new admin folder:<byte value="xd"/>
%1<byte value="xd"/>
Nothing has been changed: Fablewick still uses the admin folder<byte value="xd"/>
%2</source>
        <translation>Fablewick no ha podido copiar esto a la nueva carpeta de administración:<byte value="xd"/>
%1<byte value="xd"/>
No se ha cambiado nada: Fablewick sigue usando la carpeta de administración<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t copy a folder into itself. It did not copy<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2</source>
        <translation>Fablewick no puede copiar una carpeta dentro de sí misma. No ha copiado<byte value="xd"/>
%1<byte value="xd"/>
en<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Waiting for a story being told to be finished</source>
        <translation>Esperando a que termine una historia que se está contando</translation>
    </message>
    <message>
        <source>Please wait: the folders are still being copied. You can close this screen when the copying has finished.</source>
        <translation>Espera, por favor: todavía se están copiando las carpetas. Puedes cerrar esta pantalla cuando termine la copia.</translation>
    </message>
    <message>
        <source>Fablewick was unable to check the location you have set for saving as you are not logged on as a pupil. To check it yourself you should log on as a pupil and try the Tell Story screen.</source>
        <translation>Fablewick no ha podido comprobar la ubicación elegida para guardar, porque no ha iniciado sesión como alumno. Para comprobarla, inicie sesión como alumno y pruebe la pantalla de contar historias.</translation>
    </message>
    <message>
        <source>Save location warning</source>
        <translation>Aviso sobre la ubicación para guardar</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t save into the saved stories folder you have chosen. This needs to be changed before you finish here.</source>
        <translation>Fablewick no puede guardar en la carpeta de historias guardadas elegida. Hay que cambiarla antes de terminar aquí.</translation>
    </message>
    <message>
        <source>Fablewick problem</source>
        <translation>Fablewick: problema</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t write to its admin folder:<byte value="xd"/>
%1<byte value="xd"/>
The changes made here will be used until Fablewick ends, but they can&apos;t be saved for everyone. Ask a teacher who can write to that folder to make them.</source>
        <translation>Fablewick no puede escribir en su carpeta de administración:<byte value="xd"/>
%1<byte value="xd"/>
Los cambios hechos aquí se usarán hasta que se cierre Fablewick, pero no se pueden guardar para todos. Pida que los haga un profesor que pueda escribir en esa carpeta.</translation>
    </message>
    <message>
        <source>Your previous admin path and your new one are the same: %1. No change required</source>
        <translation>La ruta de administración anterior y la nueva son la misma: %1. No hace falta ningún cambio</translation>
    </message>
    <message>
        <source>The Saved stories folder has been changed to %1. If this is not pupil writeable, change the settings in the right-hand box.</source>
        <translation>La carpeta de historias guardadas ahora es %1. Si los alumnos no pueden escribir en ella, cambie los ajustes del recuadro de la derecha.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo no coincidente</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t use this folder, because its name has a line break or a double quote (&quot;) in it:<byte value="xd"/>
%1<byte value="xd"/>
Please choose a folder whose name has neither, or rename this one.</source>
        <translation>Fablewick no puede usar esta carpeta, porque su nombre tiene un salto de línea o unas comillas dobles (&quot;):<byte value="xd"/>
%1<byte value="xd"/>
Elija una carpeta cuyo nombre no tenga ninguna de las dos cosas, o cambie el nombre de esta.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Could not load your options file - starting with defaults.</source>
        <translation>No se ha podido cargar el archivo de opciones: se empieza con los valores predeterminados.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problema con el archivo de opciones</translation>
    </message>
    <message>
        <source>Fablewick has not saved its options, because one of them has a line break or a double quote (&quot;) in it, which the options file cannot hold:<byte value="xd"/>
%1<byte value="xd"/>
Please choose another folder or font on the options screen.</source>
        <translation>Fablewick no ha guardado sus opciones, porque una de ellas tiene un salto de línea o unas comillas dobles (&quot;), que el archivo de opciones no puede guardar:<byte value="xd"/>
%1<byte value="xd"/>
Elija otra carpeta u otra letra en la pantalla de opciones.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: problema con un archivo</translation>
    </message>
    <message>
        <source>Fablewick was trying to save its current options, but had a problem: Error %1 (%2) in procedure SaveOptions of Form frmOptions</source>
        <translation>Fablewick intentaba guardar sus opciones actuales, pero ha tenido un problema: Error %1 (%2) en el procedimiento SaveOptions del formulario frmOptions</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The options have not been saved. The options file belongs to the group &quot;%1&quot;, and you are not a member of it, so Fablewick has left the file as it was.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se han guardado las opciones. El archivo de opciones es del grupo &quot;%1&quot;, y usted no es miembro de él, así que Fablewick ha dejado el archivo como estaba.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The options have not been saved. You are not allowed to change the options file in this folder:<byte value="xd"/>
%1<byte value="xd"/>
Ask a teacher who may change it, or whoever looks after the computers.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se han guardado las opciones. No tiene permiso para cambiar el archivo de opciones en esta carpeta:<byte value="xd"/>
%1<byte value="xd"/>
Pídaselo a un profesor que pueda cambiarlo, o a quien cuida de los ordenadores.</translation>
    </message>
</context>
<context>
    <name>PasswordChoice</name>
    <message>
        <source>No password</source>
        <translation>Falta la contraseña</translation>
    </message>
    <message>
        <source>Please type a password next to &quot;Use this&quot; before you save, or untick &quot;Use this&quot;. With an empty password anyone could open the options and the picture organiser.</source>
        <translation>Escriba una contraseña junto a &quot;Usar esta&quot; antes de guardar, o desmarque &quot;Usar esta&quot;. Con una contraseña vacía, cualquiera podría abrir las opciones y el organizador de imágenes.</translation>
    </message>
    <message>
        <source>The passwords are not the same</source>
        <translation>Las contraseñas no son iguales</translation>
    </message>
    <message>
        <source>The new password was typed differently in its two boxes, so it has not been changed. Please type it again in both boxes, the same way each time.</source>
        <translation>La nueva contraseña se ha escrito distinta en sus dos casillas, así que no se ha cambiado. Escríbala otra vez en las dos casillas, igual las dos veces.</translation>
    </message>
    <message>
        <source>Fablewick could not make the new password safe to keep, so the password has not been changed.</source>
        <translation>Fablewick no ha podido guardar la nueva contraseña de forma segura, así que no se ha cambiado.</translation>
    </message>
</context>
<context>
    <name>PasswordHash</name>
    <message>
        <source>Fablewick could not load its password part (%1), so the teacher password cannot be set or checked.</source>
        <translation>Fablewick no ha podido cargar su parte de contraseñas (%1), así que no se puede poner ni comprobar la contraseña del profesor.</translation>
    </message>
</context>
<context>
    <name>PictureButton</name>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Start telling</source>
        <translation>Contar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Check the microphone</source>
        <translation>Probar el micrófono</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>He terminado</translation>
    </message>
    <message>
        <source>Story ideas</source>
        <translation>Ideas para historias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Start telling your story</source>
        <translation>Empieza a contar tu historia</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>Otra imagen</translation>
    </message>
    <message>
        <source>I have finished my story</source>
        <translation>He terminado mi historia</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>Terminar ya</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Talking on and off</source>
        <translation>Voz sí o no</translation>
    </message>
    <message>
        <source>Let endings come now</source>
        <translation>Que salgan ya los finales</translation>
    </message>
    <message>
        <source>Name the story now</source>
        <translation>Ponle nombre ya</translation>
    </message>
    <message>
        <source>Leave the story for now</source>
        <translation>Dejar la historia por ahora</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Finished, back to the menu</source>
        <translation>He terminado, volver al menú</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>Atrás 20 segundos</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>Atrás 10 segundos</translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pausa y atrás 5 segundos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Finished, save my story</source>
        <translation>He terminado, guardar mi historia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Look at the symbols</source>
        <translation>Ver los símbolos</translation>
    </message>
    <message>
        <source>Look at the endings</source>
        <translation>Ver los finales</translation>
    </message>
    <message>
        <source>Open the chosen set</source>
        <translation>Abrir el grupo elegido</translation>
    </message>
    <message>
        <source>Open all the sets</source>
        <translation>Abrir todos los grupos</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Remove this picture</source>
        <translation>Quitar esta imagen</translation>
    </message>
    <message>
        <source>Bring back removed pictures</source>
        <translation>Recuperar las imágenes quitadas</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>Pegar una imagen</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>Make a new set</source>
        <translation>Crear un grupo nuevo</translation>
    </message>
    <message>
        <source>Close the organiser</source>
        <translation>Cerrar el organizador</translation>
    </message>
    <message>
        <source>Enter key</source>
        <translation>Tecla Intro</translation>
    </message>
    <message>
        <source>Escape key</source>
        <translation>Tecla Escape</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Barra espaciadora</translation>
    </message>
    <message>
        <source>Up arrow key</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Down arrow key</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Left arrow key</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Right arrow key</source>
        <translation>Flecha derecha</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The file is not a picture Fablewick can read (it reads BMP, GIF, JPEG and WMF pictures).</source>
        <translation>El archivo no es una imagen que Fablewick pueda leer (lee imágenes BMP, GIF, JPEG y WMF).</translation>
    </message>
    <message>
        <source>The picture file is damaged or incomplete.</source>
        <translation>El archivo de la imagen está dañado o incompleto.</translation>
    </message>
    <message>
        <source>The picture file could not be found.</source>
        <translation>No se encuentra el archivo de la imagen.</translation>
    </message>
    <message>
        <source>This is a folder, not a picture file.</source>
        <translation>Esto es una carpeta, no un archivo de imagen.</translation>
    </message>
    <message>
        <source>The picture file could not be opened (%1).</source>
        <translation>No se ha podido abrir el archivo de la imagen (%1).</translation>
    </message>
    <message>
        <source>The picture file is empty.</source>
        <translation>El archivo de la imagen está vacío.</translation>
    </message>
    <message>
        <source>The picture file is too large to read (%1 MB; the most is %2 MB).</source>
        <translation>El archivo de la imagen es demasiado grande para leerlo (%1 MB; el máximo es %2 MB).</translation>
    </message>
    <message>
        <source>The picture file could not be read to its end.</source>
        <translation>No se ha podido leer el archivo de la imagen hasta el final.</translation>
    </message>
    <message>
        <source>The picture is too big to show: %1 x %2 pixels (the most is %3 megapixels). Make it smaller in a picture editor and add it again.</source>
        <translation>La imagen es demasiado grande para mostrarla: %1 x %2 píxeles (el máximo es %3 megapíxeles). Hazla más pequeña en un editor de imágenes y añádela otra vez.</translation>
    </message>
    <message>
        <source>The picture file could not be opened.</source>
        <translation>No se ha podido abrir el archivo de la imagen.</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Please type a name first.</source>
        <translation>Primero escribe un nombre.</translation>
    </message>
    <message>
        <source>A name cannot hold the characters / or \. Please choose another name.</source>
        <translation>Un nombre no puede tener los caracteres / o \. Elige otro nombre.</translation>
    </message>
    <message>
        <source>A name cannot start with a full stop. Please choose another name.</source>
        <translation>Un nombre no puede empezar por un punto. Elige otro nombre.</translation>
    </message>
    <message>
        <source>A name cannot hold control characters. Please choose another name.</source>
        <translation>Un nombre no puede tener caracteres de control. Elige otro nombre.</translation>
    </message>
</context>
<context>
    <name>PictureProblem</name>
    <message>
        <source>The picture &quot;%1&quot; is no longer in the folder %2. It may have been moved or removed since the list was read; the list has been read again.</source>
        <translation>La imagen &quot;%1&quot; ya no está en la carpeta %2. Puede que se haya movido o quitado después de leer la lista; se ha vuelto a leer la lista.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t show the picture &quot;%1&quot; from the folder %2: the file is damaged, or it is not a kind of picture Fablewick can read (.bmp, .gif, .jpg, .wmf).</source>
        <translation>Fablewick no puede mostrar la imagen &quot;%1&quot; de la carpeta %2: el archivo está dañado, o no es un tipo de imagen que Fablewick pueda leer (.bmp, .gif, .jpg, .wmf).</translation>
    </message>
    <message>
        <source> Try another picture.</source>
        <translation> Prueba con otra imagen.</translation>
    </message>
    <message>
        <source> Take it out of the set with the Remove picture button, or put a good copy of it in the folder in its place.</source>
        <translation> Quítela del grupo con el botón de quitar la imagen, o ponga en su lugar una copia buena en la carpeta.</translation>
    </message>
    <message>
        <source>Picture can&apos;t be shown</source>
        <translation>No se puede mostrar la imagen</translation>
    </message>
</context>
<context>
    <name>PictureSaving</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Empty Picture<byte value="xd"/></source>
        <translation>Imagen vacía<byte value="xd"/></translation>
    </message>
    <message>
        <source>Bad Quality %<byte value="xd"/></source>
        <translation>Porcentaje de calidad incorrecto<byte value="xd"/></translation>
    </message>
    <message>
        <source>Save File Error<byte value="xd"/></source>
        <translation>Error al guardar el archivo<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Click the kind of story you want to tell in the list, then click the green tick.</source>
        <translation>Haz clic en el tipo de historia que quieres contar y luego en el visto verde.</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Fablewick cannot save any more of your story&apos;s sound because the disk is full. Your story is kept up to here. Please tell your teacher.</source>
        <translation>Fablewick no puede guardar más sonido de tu historia porque el disco está lleno. Tu historia se guarda hasta aquí. Díselo a tu profe, por favor.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t hear you</source>
        <translation>Fablewick no te oye</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t hear you... Your voice is not being recorded, so your story will not have all its sound. Please ask your teacher to check that the microphone is plugged in and that the computer&apos;s sound is working.</source>
        <translation>Fablewick no te oye... Tu voz no se está grabando, así que a tu historia le faltará sonido. Pide a tu profe que mire si el micrófono está enchufado y si funciona el sonido del ordenador.</translation>
    </message>
    <message>
        <source>Fablewick can hear you again, so your voice is being recorded again. Carry on telling your story.</source>
        <translation>Fablewick ya te oye otra vez, así que tu voz se vuelve a grabar. Sigue contando tu historia.</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>This is not a rich text document.</source>
        <translation>Esto no es un documento de texto enriquecido.</translation>
    </message>
    <message>
        <source>The document is damaged: it closes before its end.</source>
        <translation>El documento está dañado: se cierra antes de su final.</translation>
    </message>
    <message>
        <source>The document is too long to be shown whole.</source>
        <translation>El documento es demasiado largo para mostrarlo entero.</translation>
    </message>
    <message>
        <source>The document ends too soon: its end is missing.</source>
        <translation>El documento acaba demasiado pronto: le falta el final.</translation>
    </message>
    <message>
        <source>The document is damaged: its groups nest too deeply.</source>
        <translation>El documento está dañado: sus grupos están anidados demasiado hondo.</translation>
    </message>
    <message>
        <source>The file is not there.</source>
        <translation>El archivo no está.</translation>
    </message>
    <message>
        <source>The file is far too big to be a document.</source>
        <translation>El archivo es demasiado grande para ser un documento.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
</context>
<context>
    <name>SoundCalls</name>
    <message>
        <source>Fablewick could not load its sound part (%1), so it cannot record or play sound.</source>
        <translation>Fablewick no ha podido cargar su parte de sonido (%1), así que no puede grabar ni reproducir sonido.</translation>
    </message>
</context>
<context>
    <name>SpeedPanel</name>
    <message>
        <source>Slide the bar to play the story slower or faster</source>
        <translation>Mueve la barra para oír la historia más despacio o más deprisa</translation>
    </message>
    <message>
        <source>How fast?</source>
        <translation>¿Qué rapidez?</translation>
    </message>
    <message>
        <source>F7 slower   F8 faster</source>
        <translation>F7 más lento   F8 más rápido</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
</context>
<context>
    <name>StandardMessage</name>
    <message>
        <source>Error %1 (%2) in procedure %3 of %4</source>
        <translation>Error %1 (%2) en el procedimiento %3 de %4</translation>
    </message>
</context>
<context>
    <name>StoryFolder</name>
    <message>
        <source>Error %1 (%2) in procedure SaveCurrentPicture of Form frmTellYourStoryHere.    Current Picture Displayed:%3     Tried to save as: %4</source>
        <translation>Error %1 (%2) en el procedimiento SaveCurrentPicture del formulario frmTellYourStoryHere.    Imagen mostrada:%3     Se intentó guardar como: %4</translation>
    </message>
    <message>
        <source>Fablewick could not find the folder where stories are saved:<byte value="xd"/>
</source>
        <translation>Fablewick no encuentra la carpeta donde se guardan las historias:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick was not able to make a new story folder in this folder:<byte value="xd"/>
</source>
        <translation>Fablewick no ha podido crear una carpeta de historia nueva en esta carpeta:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick could not keep this picture with your story. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick no ha podido guardar esta imagen con tu historia. Sigue contando tu historia y díselo a tu profe, por favor.</translation>
    </message>
    <message>
        <source>Fablewick could not keep this picture with your story because the disk is full. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick no ha podido guardar esta imagen con tu historia porque el disco está lleno. Sigue contando tu historia y díselo a tu profe, por favor.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Picture not kept</source>
        <translation>Imagen no guardada</translation>
    </message>
</context>
<context>
    <name>StoryManagement</name>
    <message>
        <source>Someone is telling this story right now, so it cannot be deleted. Please try again when they have finished.</source>
        <translation>Alguien está contando esta historia ahora mismo, así que no se puede borrar. Inténtelo otra vez cuando haya terminado.</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
</context>
<context>
    <name>StoryNaming</name>
    <message>
        <source>Fablewick cannot use that name for a story. Please choose a shorter or different name.</source>
        <translation>Fablewick no puede usar ese nombre para una historia. Elige un nombre más corto o distinto.</translation>
    </message>
    <message>
        <source>Someone is telling a story with that name right now. Please choose another name.</source>
        <translation>Alguien está contando ahora una historia con ese nombre. Elige otro nombre.</translation>
    </message>
    <message>
        <source>Error %1 (%2) in procedure DoSave of Form frmNameStory</source>
        <translation>Error %1 (%2) en el procedimiento DoSave del formulario frmNameStory</translation>
    </message>
    <message>
        <source>A name can&apos;t have %1 in it.</source>
        <translation>Un nombre no puede tener %1.</translation>
    </message>
    <message>
        <source>Fablewick could not remove the old story with that name. Please choose another name.</source>
        <translation>Fablewick no ha podido quitar la historia antigua con ese nombre. Elige otro nombre.</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Ruta no encontrada</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Give your story a name</source>
        <translation>Ponle un nombre a tu historia</translation>
    </message>
    <message>
        <source>Your story is kept when it has a name. Type a name for it in the box, then press Enter or click the button under the box.</source>
        <translation>Tu historia se guarda cuando tiene nombre. Escribe un nombre en la casilla y luego pulsa Intro o haz clic en el botón de debajo.</translation>
    </message>
    <message>
        <source>Do you want to overwrite?</source>
        <translation>¿Quieres reemplazarla?</translation>
    </message>
    <message>
        <source>The name you have chosen for your story is already being used. Your current story will replace it. Click Yes to go on saving, No to go back and choose another name.</source>
        <translation>El nombre que has elegido ya lo tiene otra historia. Tu historia nueva la reemplazará. Haz clic en Sí para guardar, o en No para volver y elegir otro nombre.</translation>
    </message>
</context>
<context>
    <name>StoryPicture</name>
    <message>
        <source>This picture is not a plain file of the story (a link or something else has its name), so it is not read.</source>
        <translation>Esta imagen no es un archivo normal de la historia (un enlace u otra cosa tiene su nombre), así que no se lee.</translation>
    </message>
    <message>
        <source>The picture file could not be found.</source>
        <translation>No se encuentra el archivo de la imagen.</translation>
    </message>
    <message>
        <source>The picture file could not be opened.</source>
        <translation>No se ha podido abrir el archivo de la imagen.</translation>
    </message>
</context>
<context>
    <name>StoryPlayer</name>
    <message>
        <source>Error %1 (%2) in procedure GetTiming of Form %3.</source>
        <translation>Error %1 (%2) en el procedimiento GetTiming del formulario %3.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be opened: it is not a story folder. Please choose another story.</source>
        <translation>Lo siento, esta historia no se puede abrir: no es una carpeta de historia. Elige otra historia.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures are missing. Please choose another story.</source>
        <translation>Lo siento, esta historia no se puede escuchar: faltan los tiempos de sus imágenes. Elige otra historia.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures can&apos;t be read. Please choose another story.</source>
        <translation>Lo siento, esta historia no se puede escuchar: no se pueden leer los tiempos de sus imágenes. Elige otra historia.</translation>
    </message>
    <message>
        <source>Sorry, this story can&apos;t be played: the times for its pictures are damaged. Please choose another story.</source>
        <translation>Lo siento, esta historia no se puede escuchar: los tiempos de sus imágenes están dañados. Elige otra historia.</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story. Please choose another</source>
        <translation>No se encuentra ninguna grabación de esta historia. Elige otra</translation>
    </message>
    <message>
        <source>The recording of this story could not be opened. Please choose another</source>
        <translation>No se ha podido abrir la grabación de esta historia. Elige otra</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
    <message>
        <source>Error 76 (Path not found) in procedure %1 of Form %2</source>
        <translation>Error 76 (Ruta no encontrada) en el procedimiento %1 del formulario %2</translation>
    </message>
</context>
<context>
    <name>StoryRemoval</name>
    <message>
        <source>It holds a folder that is not part of a story: %1</source>
        <translation>Tiene una carpeta que no es parte de una historia: %1</translation>
    </message>
    <message>
        <source>Its folder %1 is not empty.</source>
        <translation>Su carpeta %1 no está vacía.</translation>
    </message>
    <message>
        <source>It holds a hidden file that Fablewick did not make: %1</source>
        <translation>Tiene un archivo oculto que no ha creado Fablewick: %1</translation>
    </message>
    <message>
        <source>The saved stories folder cannot be opened.</source>
        <translation>No se puede abrir la carpeta de historias guardadas.</translation>
    </message>
    <message>
        <source>The story is not there any more.</source>
        <translation>La historia ya no está.</translation>
    </message>
    <message>
        <source>The story cannot be removed.</source>
        <translation>No se puede quitar la historia.</translation>
    </message>
    <message>
        <source>The story folder cannot be opened.</source>
        <translation>No se puede abrir la carpeta de la historia.</translation>
    </message>
    <message>
        <source>Fablewick may not remove the files of this story.</source>
        <translation>Fablewick no tiene permiso para quitar los archivos de esta historia.</translation>
    </message>
    <message>
        <source>The story folder cannot be moved out of the list.</source>
        <translation>No se puede sacar de la lista la carpeta de la historia.</translation>
    </message>
    <message>
        <source>The story folder was changed while it was being removed.</source>
        <translation>La carpeta de la historia ha cambiado mientras se quitaba.</translation>
    </message>
    <message>
        <source>A file of the story cannot be removed: %1</source>
        <translation>No se puede quitar un archivo de la historia: %1</translation>
    </message>
    <message>
        <source>The story folder cannot be removed.</source>
        <translation>No se puede quitar la carpeta de la historia.</translation>
    </message>
    <message>
        <source>Fablewick may not remove %1 from this story: it belongs to someone else.</source>
        <translation>Fablewick no tiene permiso para quitar %1 de esta historia: es de otra persona.</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Problem with your story...</source>
        <translation>Hay un problema con tu historia...</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story.</source>
        <translation>No se encuentra ninguna grabación de esta historia.</translation>
    </message>
    <message>
        <source>Sorry - the recording of this story could not be played.</source>
        <translation>Lo siento, no se ha podido escuchar la grabación de esta historia.</translation>
    </message>
    <message>
        <source>The sound has stopped</source>
        <translation>El sonido se ha parado</translation>
    </message>
    <message>
        <source>The sound has stopped because the computer&apos;s sound is not working. Your place in the story is kept: press Play to go on from there when the sound works again.</source>
        <translation>El sonido se ha parado porque el sonido del ordenador no funciona. Se guarda por dónde ibas: pulsa Escuchar para seguir desde ahí cuando vuelva a funcionar.</translation>
    </message>
</context>
<context>
    <name>StoryTiming</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
</context>
<context>
    <name>TellingClose</name>
    <message>
        <source>Keep telling your story</source>
        <translation>Sigue contando tu historia</translation>
    </message>
    <message>
        <source>Your story can&apos;t be stopped yet. Carry on telling it, and when the message says you have finished, click it (or press Space) to save your story.</source>
        <translation>Todavía no puedes parar tu historia. Sigue contándola y, cuando el mensaje diga que has terminado, haz clic en él (o pulsa Espacio) para guardarla.</translation>
    </message>
</context>
<context>
    <name>TimingList</name>
    <message>
        <source>Fablewick could not write the times of the pictures to this file:<byte value="xd"/>
</source>
        <translation>Fablewick no ha podido escribir los tiempos de las imágenes en este archivo:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>TypingFiles</name>
    <message>
        <source> (could not be read)</source>
        <translation> (no se ha podido leer)</translation>
    </message>
</context>
<context>
    <name>TypingPrint</name>
    <message>
        <source>Fablewick could not load its printing part (%1), so it cannot print.</source>
        <translation>Fablewick no ha podido cargar su parte de impresión (%1), así que no puede imprimir.</translation>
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
        <translation>La última vez no terminaste de poner nombre a una historia.</translation>
    </message>
    <message>
        <source>Is it yours? Click the green button to give it a name now, or the orange button to leave it.</source>
        <translation>¿Es tuya? Haz clic en el botón verde para ponerle nombre ahora, o en el naranja para dejarla.</translation>
    </message>
    <message>
        <source>Click to give this story a name now</source>
        <translation>Haz clic para ponerle nombre ahora</translation>
    </message>
    <message>
        <source>Click to leave this story as it is</source>
        <translation>Haz clic para dejar la historia como está</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
</context>
<context>
    <name>VolumePanel</name>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Arrastra la barra para cambiar el volumen</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Mueve la barra para cambiar el volumen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>WaveformStrip</name>
    <message>
        <source>Click or drag to hear the story from there</source>
        <translation>Haz clic o arrastra para oír la historia desde ahí</translation>
    </message>
    <message>
        <source>Where are we</source>
        <translation>Por dónde vamos</translation>
    </message>
</context>
<context>
    <name>WmfCalls</name>
    <message>
        <source>Fablewick could not load its part for Windows metafile pictures (%1).</source>
        <translation>Fablewick no ha podido cargar su parte para imágenes de metarchivo de Windows (%1).</translation>
    </message>
</context>
<context>
    <name>XRandrCalls</name>
    <message>
        <source>Fablewick could not load its part for the screen settings (%1), so it cannot change the screen size.</source>
        <translation>Fablewick no ha podido cargar su parte para los ajustes de pantalla (%1), así que no puede cambiar el tamaño de la pantalla.</translation>
    </message>
</context>
<context>
    <name>admin</name>
    <message>
        <source>Unable to read the path file</source>
        <translation>No se puede leer el archivo de rutas</translation>
    </message>
    <message>
        <source>The file that tells Fablewick where its pictures, options and stories are kept (FWpath.fwp) is empty or damaged. Starting in application folder.</source>
        <translation>El archivo que dice a Fablewick dónde están sus imágenes, opciones e historias (FWpath.fwp) está vacío o dañado. Se empieza en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Unable to find admin folder</source>
        <translation>No se encuentra la carpeta de administración</translation>
    </message>
    <message>
        <source>The program wasn&apos;t able to find the admin folder you set. It may have been deleted or moved. Starting in application folder.</source>
        <translation>El programa no ha encontrado la carpeta de administración elegida. Puede que se haya borrado o movido. Se empieza en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Fablewick is currently set up for a stand-alone machine. If you are running on a network, please see the Network Options via the Options screen, and &quot;Installing on a desktop or for a whole school&quot; in the README file that comes with Fablewick.</source>
        <translation>Fablewick está configurado ahora para un ordenador sin red. Si lo usa en una red, vea las opciones de red en la pantalla de opciones, y &quot;Installing on a desktop or for a whole school&quot; en el archivo README que viene con Fablewick.</translation>
    </message>
    <message>
        <source>Fablewick could not write the file that remembers where its data are kept (FWpath.fwp) in this folder:<byte value="xd"/>
%1<byte value="xd"/>
It will use this folder for now. Please ask whoever looks after the computers to let Fablewick write there.</source>
        <translation>Fablewick no ha podido escribir en esta carpeta el archivo que recuerda dónde están sus datos (FWpath.fwp):<byte value="xd"/>
%1<byte value="xd"/>
De momento usará esta carpeta. Pida a quien cuida de los ordenadores que deje a Fablewick escribir allí.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: problema con un archivo</translation>
    </message>
    <message>
        <source>Could not find your options file - starting with defaults.</source>
        <translation>No se encuentra el archivo de opciones: se empieza con los valores predeterminados.</translation>
    </message>
    <message>
        <source>Options File Problem</source>
        <translation>Problema con el archivo de opciones</translation>
    </message>
</context>
<context>
    <name>PictureOrganiser</name>
    <message>
        <source>Organise picture sets</source>
        <translation>Organizar los grupos de imágenes</translation>
    </message>
    <message>
        <source>Select a picture set to browse...</source>
        <translation>Elija un grupo de imágenes para verlo...</translation>
    </message>
    <message>
        <source>You are browsing:</source>
        <translation>Está viendo:</translation>
    </message>
    <message>
        <source>Open picture set folders on the desktop to reach the files directly</source>
        <translation>Abrir en el escritorio las carpetas de los grupos para llegar a los archivos</translation>
    </message>
    <message>
        <source>Open the folder of all the picture sets on the desktop</source>
        <translation>Abrir en el escritorio la carpeta de todos los grupos de imágenes</translation>
    </message>
    <message>
        <source>Drag and drop new pictures here...</source>
        <translation>Arrastre y suelte aquí imágenes nuevas...</translation>
    </message>
    <message>
        <source>Picture Number</source>
        <translation>Número de imagen</translation>
    </message>
    <message>
        <source>Picture File Name</source>
        <translation>Nombre del archivo de imagen</translation>
    </message>
    <message>
        <source>Use these buttons to add pictures and create new picture sets:</source>
        <translation>Use estos botones para añadir imágenes y crear grupos nuevos:</translation>
    </message>
    <message>
        <source>Save this picture into the current picture set</source>
        <translation>Guardar esta imagen en el grupo actual</translation>
    </message>
    <message>
        <source>Saving as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save as .jpg - use less disc space.</source>
        <translation>Guardar como .jpg: ocupa menos disco.</translation>
    </message>
    <message>
        <source>Create a new picture set</source>
        <translation>Crear un grupo de imágenes nuevo</translation>
    </message>
    <message>
        <source>Enter a name for your new picture set</source>
        <translation>Escriba un nombre para el grupo de imágenes nuevo</translation>
    </message>
    <message>
        <source>Fablewick picture set problem</source>
        <translation>Fablewick: problema con un grupo de imágenes</translation>
    </message>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Imagen %1 de %2</translation>
    </message>
    <message>
        <source>Browsing Problem</source>
        <translation>Problema al ver las imágenes</translation>
    </message>
    <message>
        <source>You must choose a picture set from the list, or create a new one before you can do this.</source>
        <translation>Para hacer esto, primero elija un grupo de imágenes de la lista o cree uno nuevo.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Endings</source>
        <translation>Finales</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Aún no hay imágenes</translation>
    </message>
    <message>
        <source>Sorry, we couldn&apos;t use that file. Possibly it wasn&apos;t a graphic file-type we could recognise (.bmp, .gif, .jpg) or the program had problems handling it. </source>
        <translation>Lo siento, no se ha podido usar ese archivo. Puede que no sea un tipo de imagen conocido (.bmp, .gif, .jpg) o que el programa haya tenido problemas con él. </translation>
    </message>
    <message>
        <source>You tried to drag in a file...</source>
        <translation>Ha intentado arrastrar un archivo...</translation>
    </message>
    <message>
        <source>Dragged picture file</source>
        <translation>Archivo de imagen arrastrado</translation>
    </message>
    <message>
        <source>From clipboard</source>
        <translation>Del portapapeles</translation>
    </message>
    <message>
        <source>Fablewick editor was unable to load a picture from the clipboard. This may be because there was no picture on the clipboard. Try copying your source picture again. </source>
        <translation>El editor de Fablewick no ha podido cargar una imagen del portapapeles. Puede que no hubiera ninguna imagen en el portapapeles. Pruebe a copiar otra vez la imagen. </translation>
    </message>
    <message>
        <source>Clipboard problem</source>
        <translation>Problema con el portapapeles</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Imagen pegada</translation>
    </message>
    <message>
        <source>Picture name problem</source>
        <translation>Problema con el nombre de la imagen</translation>
    </message>
    <message>
        <source>Picture not saved</source>
        <translation>Imagen no guardada</translation>
    </message>
    <message>
        <source>Picture added</source>
        <translation>Imagen añadida</translation>
    </message>
    <message>
        <source>Error Returned<byte value="xd"/><byte value="xd"/></source>
        <translation>Se ha producido un error<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Delete Pictures Problem</source>
        <translation>Problema al borrar imágenes</translation>
    </message>
    <message>
        <source>You must have at least one picture in a folder.</source>
        <translation>Una carpeta tiene que tener al menos una imagen.</translation>
    </message>
    <message>
        <source>The picture shown is no longer in this folder, so nothing was removed.</source>
        <translation>La imagen que se ve ya no está en esta carpeta, así que no se ha quitado nada.</translation>
    </message>
    <message>
        <source>Picture set name problem</source>
        <translation>Problema con el nombre del grupo de imágenes</translation>
    </message>
    <message>
        <source>Fablewick could not find the folder %1 where it expected to find your picture sets. It may have been moved or deleted. To fix this problem you will need to go to the Network Options screen.</source>
        <translation>Fablewick no encuentra la carpeta %1, donde esperaba encontrar los grupos de imágenes. Puede que se haya movido o borrado. Para arreglarlo, vaya a la pantalla de opciones de red.</translation>
    </message>
    <message>
        <source>Fablewick could not save the picture as %1 (%2).</source>
        <translation>Fablewick no ha podido guardar la imagen como %1 (%2).</translation>
    </message>
    <message>
        <source>Fablewick could not create the folder %1 for the new picture set. Please try another name.</source>
        <translation>Fablewick no ha podido crear la carpeta %1 para el grupo de imágenes nuevo. Pruebe con otro nombre.</translation>
    </message>
    <message>
        <source>Select a picture set to browse</source>
        <translation>Elija un grupo de imágenes para verlo</translation>
    </message>
    <message>
        <source>or...</source>
        <translation>o...</translation>
    </message>
</context>
<context>
    <name>MicrophoneCheck</name>
    <message>
        <source>Check your microphone</source>
        <translation>Prueba tu micrófono</translation>
    </message>
    <message>
        <source>First check that your speakers are working. Click this button, if you hear nothing you need to check leads, volume etc.</source>
        <translation>Primero mira si funcionan los altavoces. Haz clic en este botón. Si no oyes nada, mira los cables, el volumen, etc.</translation>
    </message>
    <message>
        <source>Check speakers</source>
        <translation>Altavoces</translation>
    </message>
    <message>
        <source>Press the record button and say a few words.</source>
        <translation>Pulsa el botón de grabar y di unas palabras.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Press the play button to listen back to what you recorded.</source>
        <translation>Pulsa el botón de reproducir para oír lo que has grabado.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>How loud the microphone hears you</source>
        <translation>Lo fuerte que te oye el micrófono</translation>
    </message>
    <message>
        <source>Playing back what you said...</source>
        <translation>Oye lo que has dicho...</translation>
    </message>
</context>
<context>
    <name>ProblemsWindow</name>
    <message>
        <source>OOPS - problems</source>
        <translation>¡UY! Problemas</translation>
    </message>
    <message>
        <source>Sorry you&apos;re having to read this. This window lists problems Fablewick found with your network settings when it started. It will have tried it&apos;s best to reset things so they will still work, but they might not. You should take a look at the Network options as soon as you can.</source>
        <translation>Sentimos que tenga que leer esto. Esta ventana muestra los problemas que Fablewick ha encontrado en los ajustes de red al empezar. Ha hecho lo posible por arreglarlos para que todo siga funcionando, pero puede que no funcione. Revise las opciones de red en cuanto pueda.</translation>
    </message>
    <message>
        <source>Quit Fablewick</source>
        <translation>Salir de Fablewick</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ExportScreen</name>
    <message>
        <source>Export stories</source>
        <translation>Exportar historias</translation>
    </message>
    <message>
        <source>Tick the stories to export:</source>
        <translation>Marque las historias que quiere exportar:</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Hacer</translation>
    </message>
    <message>
        <source>A web page (sound and pictures, for a browser)</source>
        <translation>Una página web (sonido e imágenes, para un navegador)</translation>
    </message>
    <message>
        <source>A video (MP4, for phones and video sites)</source>
        <translation>Un vídeo (MP4, para móviles y webs de vídeo)</translation>
    </message>
    <message>
        <source>A storybook to print (PDF)</source>
        <translation>Un libro de cuentos para imprimir (PDF)</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta (EE. UU.)</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose the folder to export to</source>
        <translation>Elija la carpeta a la que exportar</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problema...</translation>
    </message>
    <message>
        <source>Tick at least one story to export.</source>
        <translation>Marque al menos una historia para exportar.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>Exporting &quot;%1&quot;...</source>
        <translation>Exportando &quot;%1&quot;...</translation>
    </message>
</context>
<context>
    <name>StoryTypesScreen</name>
    <message>
        <source>Fablewick - Kinds of story</source>
        <translation>Fablewick - Tipos de historia</translation>
    </message>
    <message>
        <source>Sorry, the list of the kinds of story can&apos;t be shown just now. Please ask your teacher to have a look at it.</source>
        <translation>Lo siento, ahora no se puede mostrar la lista de tipos de historia. Pide a tu profe que le eche un vistazo.</translation>
    </message>
    <message>
        <source>(Sorry, the rest of this page could not be read.)</source>
        <translation>(Lo siento, no se ha podido leer el resto de esta página.)</translation>
    </message>
    <message>
        <source>(Sorry, this page is too long to show all of it.)</source>
        <translation>(Lo siento, esta página es demasiado larga para mostrarla entera.)</translation>
    </message>
    <message>
        <source>Kinds of story</source>
        <translation>Tipos de historia</translation>
    </message>
</context>
<context>
    <name>OwnMessageBox</name>
    <message>
        <source>Fablewick - Where you tell the stories</source>
        <translation>Fablewick - Donde cuentas las historias</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Teclas: %1</translation>
    </message>
</context>
<context>
    <name>NamingScreen</name>
    <message>
        <source>Give your story a name</source>
        <translation>Ponle un nombre</translation>
    </message>
    <message>
        <source>Try another name</source>
        <translation>Prueba otro nombre</translation>
    </message>
    <message>
        <source>Keep your story?</source>
        <translation>¿Guardar tu historia?</translation>
    </message>
    <message>
        <source>Fablewick could not give your story that name. Click Yes to keep it under the name Fablewick gave it, or No to try another name.</source>
        <translation>Fablewick no ha podido ponerle ese nombre a tu historia. Haz clic en Sí para guardarla con el nombre que le ha dado Fablewick, o en No para probar otro nombre.</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Fablewick Networking</source>
        <translation>Fablewick: red</translation>
    </message>
    <message>
        <source>If Fablewick is working the way you want, don&apos;t touch any of this.</source>
        <translation>Si Fablewick funciona como usted quiere, no toque nada de esto.</translation>
    </message>
    <message>
        <source>Admin folder (pupil-readable, teacher-writable)</source>
        <translation>Carpeta admin (leen alumnos, escriben profes)</translation>
    </message>
    <message>
        <source>To run Fablewick on a network, you must set its administration folder to a pupil-readable/teacher-writable area.  You need to be able to write once to its application folder to do this. On a stand-alone machine, or if your network allows writing in the application folder, all you do is click &apos;Use application folder&apos;.</source>
        <translation>Para usar Fablewick en red, ponga su carpeta de administración en un lugar que los alumnos puedan leer y los profesores escribir.  Para ello tiene que poder escribir una vez en la carpeta del programa. En un ordenador sin red, o si su red deja escribir en la carpeta del programa, basta con hacer clic en &apos;Carpeta del programa&apos;.</translation>
    </message>
    <message>
        <source>Use application folder</source>
        <translation>Carpeta del programa</translation>
    </message>
    <message>
        <source>Select a Network Admin folder:</source>
        <translation>Elija una carpeta de administración en red:</translation>
    </message>
    <message>
        <source>You can type in a folder location here - it will be created for you.</source>
        <translation>Puede escribir aquí la ubicación de una carpeta: se creará.</translation>
    </message>
    <message>
        <source>When you click the button below, all picture sets will be copied to the new location. Saved stories will be copied and the Saved stories location changed if the story folder is accessible - see the column to the right. This may take several minutes. </source>
        <translation>Al hacer clic en el botón de abajo, todos los grupos de imágenes se copiarán a la nueva ubicación. Las historias guardadas se copiarán y su ubicación cambiará si se puede acceder a la carpeta de historias (vea la columna de la derecha). Puede tardar varios minutos. </translation>
    </message>
    <message>
        <source>Use my new folder</source>
        <translation>Usar carpeta nueva</translation>
    </message>
    <message>
        <source>Set the new directory to that chosen in the window above</source>
        <translation>Usar como nueva carpeta la elegida en la ventana de arriba</translation>
    </message>
    <message>
        <source>Saved Story folder  (pupil-writable)</source>
        <translation>Historias guardadas  (escriben alumnos)</translation>
    </message>
    <message>
        <source>The Saved Story folder is where pupils&apos; stories are saved when they have been recorded. The default location is in the admin folder - if that&apos;s pupil-writable it&apos;s a useful place to put it. However, it can be located using any of the following options. </source>
        <translation>En la carpeta de historias guardadas se guardan las historias de los alumnos cuando se han grabado. Por defecto está en la carpeta de administración; si los alumnos pueden escribir en ella, es un buen sitio. También se puede elegir con cualquiera de estas opciones. </translation>
    </message>
    <message>
        <source>Automatically creates folder in pupil&apos;s area.</source>
        <translation>Crea la carpeta en el espacio del alumno.</translation>
    </message>
    <message>
        <source>Use it</source>
        <translation>Usarla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Guardar y usar</translation>
    </message>
    <message>
        <source>Not able to access that drive.</source>
        <translation>No se puede acceder a esa unidad.</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Lo siento</translation>
    </message>
    <message>
        <source>Please choose or type the folder to use as the admin folder first.</source>
        <translation>Primero elija o escriba la carpeta que se usará como carpeta de administración.</translation>
    </message>
    <message>
        <source>Fablewick admin message</source>
        <translation>Fablewick: mensaje de administración</translation>
    </message>
    <message>
        <source>Use each pupil&apos;s Documents folder</source>
        <translation>Usar la carpeta Documentos de cada alumno</translation>
    </message>
    <message>
        <source>Enter full folder location manually: </source>
        <translation>Escribir a mano la ubicación completa: </translation>
    </message>
    <message>
        <source>Choose an existing folder location below:</source>
        <translation>Elegir abajo una carpeta que ya existe:</translation>
    </message>
    <message>
        <source>Select a Network Admin folder</source>
        <translation>Elija una carpeta de administración en red</translation>
    </message>
    <message>
        <source>Choose an existing folder location</source>
        <translation>Elija una carpeta que ya existe</translation>
    </message>
</context>
<context>
    <name>OptionsScreen</name>
    <message>
        <source>Fablewick Options</source>
        <translation>Opciones de Fablewick</translation>
    </message>
    <message>
        <source>Telling the story</source>
        <translation>Contar la historia</translation>
    </message>
    <message>
        <source>Number of thumbnails to choose from: </source>
        <translation>Número de miniaturas para elegir: </translation>
    </message>
    <message>
        <source>Minimum time between pictures:</source>
        <translation>Tiempo mínimo entre imágenes:</translation>
    </message>
    <message>
        <source>Time before endings start to appear:</source>
        <translation>Tiempo hasta que salen los finales:</translation>
    </message>
    <message>
        <source>Number of thumbnails to choose from</source>
        <translation>Número de miniaturas para elegir</translation>
    </message>
    <message>
        <source>Minimum time between pictures, in minutes</source>
        <translation>Tiempo mínimo entre imágenes, en minutos</translation>
    </message>
    <message>
        <source>Time before endings start to appear, in minutes</source>
        <translation>Tiempo hasta que salen los finales, en minutos</translation>
    </message>
    <message>
        <source>Use verbal prompts</source>
        <translation>Usar avisos hablados</translation>
    </message>
    <message>
        <source>Pause available</source>
        <translation>Se puede hacer pausa</translation>
    </message>
    <message>
        <source>Allow story to be finished any time</source>
        <translation>Permitir terminar la historia en cualquier momento</translation>
    </message>
    <message>
        <source>Include symbols in pictures</source>
        <translation>Incluir símbolos en las imágenes</translation>
    </message>
    <message>
        <source>Show pictures in sequence according to file names. This option switches off symbols, endings and thumbnails and just steps through the pictures.</source>
        <translation>Mostrar las imágenes en el orden de sus nombres de archivo. Esta opción quita los símbolos, los finales y las miniaturas, y solo pasa de una imagen a otra.</translation>
    </message>
    <message>
        <source>Recording quality</source>
        <translation>Calidad de grabación</translation>
    </message>
    <message>
        <source>Low: 10 mins= about 6 MB</source>
        <translation>Baja: 10 min = unos 6 MB</translation>
    </message>
    <message>
        <source>Medium: 10 mins= about 25 MB</source>
        <translation>Media: 10 min = unos 25 MB</translation>
    </message>
    <message>
        <source>High: 10 mins= 100 MB.  (CD quality)</source>
        <translation>Alta: 10 min = 100 MB.  (calidad de CD)</translation>
    </message>
    <message>
        <source>Clear voice: less classroom noise, soft voices made louder</source>
        <translation>Voz clara: menos ruido del aula, voces suaves más fuertes</translation>
    </message>
    <message>
        <source>Cleans up the pupils&apos; voices while they record. Untick it to record the microphone exactly as it is.</source>
        <translation>Limpia la voz de los alumnos mientras graban. Desmárquela para grabar el micrófono tal cual.</translation>
    </message>
    <message>
        <source>Manage stories</source>
        <translation>Gestionar historias</translation>
    </message>
    <message>
        <source>Select a story</source>
        <translation>Elija una historia</translation>
    </message>
    <message>
        <source>Delete story</source>
        <translation>Borrar historia</translation>
    </message>
    <message>
        <source>Open story</source>
        <translation>Abrir historia</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Abrir todas</translation>
    </message>
    <message>
        <source>Delete the selected story</source>
        <translation>Borrar la historia elegida</translation>
    </message>
    <message>
        <source>Open the selected story&apos;s folder to access files</source>
        <translation>Abrir la carpeta de la historia elegida para ver sus archivos</translation>
    </message>
    <message>
        <source>Open the top level story folder to see all the stories</source>
        <translation>Abrir la carpeta principal de historias para verlas todas</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Make a web page, a video or a storybook of stories</source>
        <translation>Hacer una página web, un vídeo o un libro de cuentos con historias</translation>
    </message>
    <message>
        <source>Type story font</source>
        <translation>Letra para escribir la historia</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Font colour</source>
        <translation>Color de letra</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Show background</source>
        <translation>Mostrar fondo</translation>
    </message>
    <message>
        <source>Set 800x600 screen</source>
        <translation>Pantalla de 800x600</translation>
    </message>
    <message>
        <source>Additional keyboard support</source>
        <translation>Ayuda extra con el teclado</translation>
    </message>
    <message>
        <source>Use additional keyboard support in Tell and Listen</source>
        <translation>Usar la ayuda extra del teclado al contar y escuchar</translation>
    </message>
    <message>
        <source>Options password</source>
        <translation>Contraseña de opciones</translation>
    </message>
    <message>
        <source>Use this: </source>
        <translation>Usar esta: </translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Repetir la contraseña nueva</translation>
    </message>
    <message>
        <source>Type it again</source>
        <translation>Escríbala otra vez</translation>
    </message>
    <message>
        <source>Change network options</source>
        <translation>Cambiar las opciones de red</translation>
    </message>
    <message>
        <source>Save and use</source>
        <translation>Guardar y usar</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Elegir letra</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t use this font, because its name has a line break or a double quote (&quot;) in it. Please choose another font.</source>
        <translation>Fablewick no puede usar esta letra, porque su nombre tiene un salto de línea o unas comillas dobles (&quot;). Elija otra letra.</translation>
    </message>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: problema con un archivo</translation>
    </message>
    <message>
        <source>Fablewick could not keep the clear voice setting in this file:<byte value="xd"/>
%1<byte value="xd"/>
It applies until Fablewick is closed.</source>
        <translation>Fablewick no ha podido guardar el ajuste de voz clara en este archivo:<byte value="xd"/>
%1<byte value="xd"/>
Se aplica hasta que se cierre Fablewick.</translation>
    </message>
    <message>
        <source>Problem...</source>
        <translation>Problema...</translation>
    </message>
    <message>
        <source>You need to choose a story from the list to delete.</source>
        <translation>Elija en la lista la historia que quiere borrar.</translation>
    </message>
    <message>
        <source>Delete Story...</source>
        <translation>Borrar historia...</translation>
    </message>
    <message>
        <source>Story being told</source>
        <translation>Historia que se está contando</translation>
    </message>
    <message>
        <source>Error %1 (%2) Fablewick couldn&apos;t delete that folder completely. It may contain system files like &apos;thumbs.db&apos;</source>
        <translation>Error %1 (%2) Fablewick no ha podido borrar del todo esa carpeta. Puede que tenga archivos del sistema como &apos;thumbs.db&apos;</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The story was left as it was. </source>
        <translation><byte value="xd"/>
<byte value="xd"/>
La historia se ha dejado como estaba. </translation>
    </message>
    <message>
        <source>You need to choose a story from the list to open.</source>
        <translation>Elija en la lista la historia que quiere abrir.</translation>
    </message>
    <message>
        <source>Fablewick could not open this folder on the desktop:<byte value="xd"/>
%1<byte value="xd"/>
You can open it yourself with the computer&apos;s file manager.</source>
        <translation>Fablewick no ha podido abrir esta carpeta en el escritorio:<byte value="xd"/>
%1<byte value="xd"/>
Puede abrirla usted con el gestor de archivos del ordenador.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of Fablewick&apos;s screens and spoken prompts. &quot;Follow the desktop&quot; speaks the language the computer is set to.</source>
        <translation>El idioma de las pantallas y de los avisos hablados de Fablewick. &quot;Como el escritorio&quot; usa el idioma que tiene puesto el ordenador.</translation>
    </message>
    <message>
        <source>Click Yes to delete %1</source>
        <translation>Haga clic en Sí para borrar %1</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
</context>
<context>
    <name>PasswordScreen</name>
    <message>
        <source>Fablewick Teacher Password</source>
        <translation>Fablewick: contraseña del profesor</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PlaybackScreen</name>
    <message>
        <source>Play Story Problem</source>
        <translation>Problema al escuchar la historia</translation>
    </message>
    <message>
        <source>Click the story you want to hear</source>
        <translation>Haz clic en la historia que quieres oír</translation>
    </message>
    <message>
        <source>Choose a story to listen to</source>
        <translation>Elige una historia para escuchar</translation>
    </message>
    <message>
        <source>Listen to the story you clicked</source>
        <translation>Escucha la historia elegida</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Click the story you want to hear in the list, then click the green tick.</source>
        <translation>Haz clic en la historia que quieres oír y luego en el visto verde.</translation>
    </message>
    <message>
        <source>Play your story</source>
        <translation>Escucha tu historia</translation>
    </message>
    <message>
        <source>Click to play this story</source>
        <translation>Haz clic para escuchar esta historia</translation>
    </message>
    <message>
        <source>Click to pause or un-pause this story</source>
        <translation>Haz clic para hacer pausa o seguir</translation>
    </message>
    <message>
        <source>Click to stop playing this story</source>
        <translation>Haz clic para parar esta historia</translation>
    </message>
    <message>
        <source>Drag the bar to change the volume</source>
        <translation>Arrastra la barra para cambiar el volumen</translation>
    </message>
    <message>
        <source>Problem with your story...</source>
        <translation>Hay un problema con tu historia...</translation>
    </message>
    <message>
        <source>Could not find a recording to play for this story.</source>
        <translation>No se encuentra ninguna grabación de esta historia.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Fablewick - Main menu</source>
        <translation>Fablewick - Menú</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Organise pictures</source>
        <translation>Ordenar imágenes</translation>
    </message>
    <message>
        <source>Click here for story ideas</source>
        <translation>Haz clic aquí para tener ideas</translation>
    </message>
    <message>
        <source>No Stories!</source>
        <translation>¡No hay historias!</translation>
    </message>
    <message>
        <source>You haven&apos;t saved any stories yet</source>
        <translation>Todavía no has guardado ninguna historia</translation>
    </message>
</context>
<context>
    <name>TellingScreen</name>
    <message>
        <source>Here&apos;s where you tell your story</source>
        <translation>Aquí cuentas tu historia</translation>
    </message>
    <message>
        <source>Click the kind of story you want to tell</source>
        <translation>Haz clic en el tipo de historia que quieres contar</translation>
    </message>
    <message>
        <source>This picture can&apos;t be shown.
Carry on with your story!</source>
        <translation>Esta imagen no se puede mostrar.
¡Sigue con tu historia!</translation>
    </message>
    <message>
        <source>Choose pictures for your story</source>
        <translation>Elige imágenes para tu historia</translation>
    </message>
    <message>
        <source>Click to tell the story you chose</source>
        <translation>Haz clic para contar la historia elegida</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Haz clic para volver al menú</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready to start recording your story</source>
        <translation>Haz clic aquí cuando quieras empezar a grabar tu historia</translation>
    </message>
    <message>
        <source>Click here when you&apos;re ready for a new picture</source>
        <translation>Haz clic aquí cuando quieras otra imagen</translation>
    </message>
    <message>
        <source>Click here when you&apos;ve finished telling your story</source>
        <translation>Haz clic aquí cuando termines de contar tu historia</translation>
    </message>
    <message>
        <source>Click to stop now and keep your story</source>
        <translation>Haz clic para parar ya y guardar tu historia</translation>
    </message>
    <message>
        <source>Switch speech on and off.</source>
        <translation>Poner o quitar la voz.</translation>
    </message>
    <message>
        <source>How loud the microphone hears you</source>
        <translation>Lo fuerte que te oye el micrófono</translation>
    </message>
    <message>
        <source>Someone else has it</source>
        <translation>La tiene otra persona</translation>
    </message>
    <message>
        <source>Someone else is giving that story a name just now. You can tell a new story.</source>
        <translation>Otra persona le está poniendo nombre a esa historia ahora. Puedes contar una historia nueva.</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t save into the saved stories folder you have chosen in Network options. This needs to be changed before you can tell stories - sorry.</source>
        <translation>Fablewick no puede guardar en la carpeta de historias guardadas elegida en las opciones de red. Hay que cambiarla antes de poder contar historias. Lo siento.</translation>
    </message>
    <message>
        <source>Fablewick problem</source>
        <translation>Fablewick: problema</translation>
    </message>
    <message>
        <source>The picture set you have chosen doesn&apos;t have any pictures in it.  Please choose another.</source>
        <translation>El grupo de imágenes que has elegido no tiene ninguna imagen.  Elige otro.</translation>
    </message>
    <message>
        <source>Empty Picture Set</source>
        <translation>Grupo de imágenes vacío</translation>
    </message>
    <message>
        <source>None of the pictures in the set you have chosen can be shown.  Please choose another.</source>
        <translation>No se puede mostrar ninguna imagen del grupo que has elegido.  Elige otro.</translation>
    </message>
    <message>
        <source>Stop recording?</source>
        <translation>¿Parar de grabar?</translation>
    </message>
    <message>
        <source>You can stop your recording and save your story as it is, but you cannot come back and continue recording it. Are you sure you want to stop?</source>
        <translation>Puedes parar la grabación y guardar tu historia como está, pero luego no podrás seguir grabándola. ¿Seguro que quieres parar?</translation>
    </message>
    <message>
        <source>the recording could not be saved whole</source>
        <translation>no se ha podido guardar toda la grabación</translation>
    </message>
    <message>
        <source>Error 75 (%1) in procedure imgFinishedStoryMessage_Click of Form frmTellYourStoryHere</source>
        <translation>Error 75 (%1) en el procedimiento imgFinishedStoryMessage_Click del formulario frmTellYourStoryHere</translation>
    </message>
    <message>
        <source>Your story has been kept</source>
        <translation>Tu historia se ha guardado</translation>
    </message>
    <message>
        <source>Your story has been kept with its pictures, but it has no sound, because Fablewick couldn&apos;t hear you.</source>
        <translation>Tu historia se ha guardado con sus imágenes, pero no tiene sonido, porque Fablewick no te oía.</translation>
    </message>
    <message>
        <source>Your story has been kept, but its sound stops where the disk became full.</source>
        <translation>Tu historia se ha guardado, pero su sonido se para donde se llenó el disco.</translation>
    </message>
    <message>
        <source>Your story has been kept, but some of its sound is missing: Fablewick couldn&apos;t hear you for a while, and its sound stops where Fablewick last stopped hearing you.</source>
        <translation>Tu historia se ha guardado, pero le falta parte del sonido: Fablewick no te oyó durante un rato, y el sonido se para donde Fablewick dejó de oírte la última vez.</translation>
    </message>
    <message>
        <source>Your story has been kept, but its sound stops where Fablewick stopped hearing you.</source>
        <translation>Tu historia se ha guardado, pero su sonido se para donde Fablewick dejó de oírte.</translation>
    </message>
    <message>
        <source>Your story has been kept, but some of its sound is missing: for a while Fablewick couldn&apos;t hear you, and what you said then is not in it.</source>
        <translation>Tu historia se ha guardado, pero le falta parte del sonido: durante un rato Fablewick no te oyó, y lo que dijiste entonces no está.</translation>
    </message>
    <message>
        <source>Fablewick could not write down when your pictures change, so your story may not play in step with its pictures. Carry on telling your story, and please tell your teacher.</source>
        <translation>Fablewick no ha podido apuntar cuándo cambian tus imágenes, así que puede que tu historia no vaya al ritmo de sus imágenes. Sigue contando tu historia y díselo a tu profe, por favor.</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>TypingScreen</name>
    <message>
        <source>Type Story Problem</source>
        <translation>Problema al escribir la historia</translation>
    </message>
    <message>
        <source>Choose the story you want to type out</source>
        <translation>Elige la historia que quieres escribir</translation>
    </message>
    <message>
        <source>Choose a story to type</source>
        <translation>Elige una historia para escribir</translation>
    </message>
    <message>
        <source>Click to start typing your story</source>
        <translation>Haz clic para empezar a escribir tu historia</translation>
    </message>
    <message>
        <source>Click to go back to the menu</source>
        <translation>Haz clic para volver al menú</translation>
    </message>
    <message>
        <source>Click the story you want to type out in the list, then click the green tick.</source>
        <translation>Haz clic en la historia que quieres escribir y luego en el visto verde.</translation>
    </message>
    <message>
        <source>Had a problem with that story, please choose another. </source>
        <translation>Ha habido un problema con esa historia. Elige otra, por favor. </translation>
    </message>
    <message>
        <source>Sorry - could not load that story, please try another. </source>
        <translation>Lo siento, no se ha podido cargar esa historia. Prueba con otra, por favor. </translation>
    </message>
    <message>
        <source>Type your story</source>
        <translation>Escribe tu historia</translation>
    </message>
    <message>
        <source>Type your story here</source>
        <translation>Escribe aquí tu historia</translation>
    </message>
    <message>
        <source>You can use the Escape key to pause and un-pause.</source>
        <translation>Puedes usar la tecla Escape para hacer pausa y seguir.</translation>
    </message>
    <message>
        <source>Slide the bar to change the volume</source>
        <translation>Mueve la barra para cambiar el volumen</translation>
    </message>
    <message>
        <source>Fablewick could not keep a copy of your typing with your story. Use the Save button to keep what you type.</source>
        <translation>Fablewick no ha podido guardar una copia de lo que escribes con tu historia. Usa el botón Guardar para guardar lo que escribes.</translation>
    </message>
    <message>
        <source>Your earlier typing</source>
        <translation>Lo que escribiste antes</translation>
    </message>
    <message>
        <source>The typing kept with this story could not be read. It has been left as it is, and what you type now is kept in a file of its own. Ask your teacher to look at it.</source>
        <translation>No se ha podido leer lo escrito que se guardó con esta historia. Se ha dejado como está, y lo que escribas ahora se guarda en otro archivo. Pide a tu profe que lo mire.</translation>
    </message>
    <message>
        <source>The typing kept with this story could not be read, so it has been put aside as &quot;%1&quot; in the story&apos;s folder. Ask your teacher to look at it. What you type now is kept as usual.</source>
        <translation>No se ha podido leer lo escrito que se guardó con esta historia, así que se ha apartado como &quot;%1&quot; en la carpeta de la historia. Pide a tu profe que lo mire. Lo que escribas ahora se guarda como siempre.</translation>
    </message>
    <message>
        <source>Someone else is typing this story</source>
        <translation>Otra persona está escribiendo esta historia</translation>
    </message>
    <message>
        <source>Someone else is typing this story at the same time. So that nobody&apos;s typing is lost, yours is now kept in a file of its own, &quot;%1&quot;, in the story&apos;s folder.</source>
        <translation>Otra persona está escribiendo esta historia a la vez. Para que no se pierda lo escrito por nadie, lo tuyo se guarda ahora en otro archivo, &quot;%1&quot;, en la carpeta de la historia.</translation>
    </message>
    <message>
        <source>Save your typing</source>
        <translation>Guarda lo que has escrito</translation>
    </message>
    <message>
        <source>Plain Text File (.txt) (*.txt)</source>
        <translation>Archivo de texto (.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Sorry - your typing could not be saved in that file. Please choose another.</source>
        <translation>Lo siento, no se ha podido guardar lo que has escrito en ese archivo. Elige otro, por favor.</translation>
    </message>
    <message>
        <source>Your typing is saved</source>
        <translation>Lo que has escrito está guardado</translation>
    </message>
    <message>
        <source>Your typing is saved as &quot;%1&quot; in the folder %2.</source>
        <translation>Lo que has escrito está guardado como &quot;%1&quot; en la carpeta %2.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>There is no printer to print on. Ask your teacher to set up a printer.</source>
        <translation>No hay ninguna impresora. Pide a tu profe que ponga una impresora.</translation>
    </message>
    <message>
        <source>Sorry - the printer could not print your typing.</source>
        <translation>Lo siento, la impresora no ha podido imprimir lo que has escrito.</translation>
    </message>
    <message>
        <source>Have you saved your story?</source>
        <translation>¿Has guardado tu historia?</translation>
    </message>
    <message>
        <source>Click Yes if you have and you want to go to the menu screen. Click No to go back and save your story.</source>
        <translation>Haz clic en Sí si ya la has guardado y quieres ir al menú. Haz clic en No para volver y guardar tu historia.</translation>
    </message>
    <message>
        <source>Back 20 seconds</source>
        <translation>Atrás 20 segundos</translation>
    </message>
    <message>
        <source>Back 10 seconds</source>
        <translation>Atrás 10 segundos</translation>
    </message>
    <message>
        <source>Pause and back 5 seconds</source>
        <translation>Pausa y atrás 5 segundos</translation>
    </message>
    <message>
        <source>Play </source>
        <translation>Escuchar </translation>
    </message>
    <message>
        <source>Copy your typing to the clipboard</source>
        <translation>Copia lo que has escrito al portapapeles</translation>
    </message>
    <message>
        <source>Save what you have typed</source>
        <translation>Guarda lo que has escrito</translation>
    </message>
    <message>
        <source>Print out what you have typed</source>
        <translation>Imprime lo que has escrito</translation>
    </message>
    <message>
        <source>Go back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Fablewick needs a desktop to show its windows, and there is none here.
Start it from a desktop session, or give it a virtual display, for example:
  xvfb-run -a %1
</source>
        <translation>Fablewick necesita un escritorio para mostrar sus ventanas, y aquí no hay ninguno.
Ábralo desde una sesión de escritorio, o dele una pantalla virtual, por ejemplo:
  xvfb-run -a %1
</translation>
    </message>
</context>
<context>
    <name>modChangeRes</name>
    <message>
        <source>The graphics mode is not supported</source>
        <translation>No se admite el modo gráfico</translation>
    </message>
    <message>
        <source>The display driver failed the specified graphics mode</source>
        <translation>El controlador de pantalla no ha podido poner el modo gráfico indicado</translation>
    </message>
    <message>
        <source>The computer must be restarted in order for the graphics mode to work</source>
        <translation>Hay que reiniciar el ordenador para que funcione el modo gráfico</translation>
    </message>
</context>
<context>
    <name>modFileCopy</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: problema con un archivo</translation>
    </message>
    <message>
        <source>Fablewick can&apos;t copy a folder into itself. It did not copy<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2</source>
        <translation>Fablewick no puede copiar una carpeta dentro de sí misma. No ha copiado<byte value="xd"/>
%1<byte value="xd"/>
en<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Fablewick could not copy everything from<byte value="xd"/>
%1<byte value="xd"/>
into<byte value="xd"/>
%2<byte value="xd"/>
%3 item(s) could not be copied, for example:<byte value="xd"/>
%4</source>
        <translation>Fablewick no ha podido copiar todo desde<byte value="xd"/>
%1<byte value="xd"/>
a<byte value="xd"/>
%2<byte value="xd"/>
No se han podido copiar %3 elementos, por ejemplo:<byte value="xd"/>
%4</translation>
    </message>
</context>
<context>
    <name>modFiling</name>
    <message>
        <source>Fablewick file problem</source>
        <translation>Fablewick: problema con un archivo</translation>
    </message>
    <message>
        <source>Fablewick couldn&apos;t find the drive you are trying to write to in <byte value="xd"/>
</source>
        <translation>Fablewick no encuentra la unidad en la que intenta escribir en <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick couldn&apos;t find the folder you are trying to write to in <byte value="xd"/>
</source>
        <translation>Fablewick no encuentra la carpeta en la que intenta escribir en <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Fablewick was not able to write to this folder:<byte value="xd"/>
</source>
        <translation>Fablewick no ha podido escribir en esta carpeta:<byte value="xd"/>
</translation>
    </message>
</context>
</TS>
