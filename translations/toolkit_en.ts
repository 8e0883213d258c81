<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ca">
<context>
    <name>tk::Desktop</name>
    <message>
        <source>el fitxer no existeix</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>és un enllaç que no porta enlloc</source>
        <translation>it is a link that leads nowhere</translation>
    </message>
    <message>
        <source>és una carpeta, no un programa</source>
        <translation>it is a folder, not a program</translation>
    </message>
    <message>
        <source>no és un programa que es pugui executar</source>
        <translation>it is not a program that can be run</translation>
    </message>
    <message>
        <source>el sistema no l&apos;ha pogut iniciar</source>
        <translation>the system could not start it</translation>
    </message>
</context>
<context>
    <name>tk::Files</name>
    <message>
        <source>és un enllaç</source>
        <translation>it is a link</translation>
    </message>
    <message>
        <source>no és una carpeta</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>és d&apos;un altre usuari</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>té el mode %1 i no 700</source>
        <translation>its mode is %1, not 700</translation>
    </message>
    <message>
        <source>: és d&apos;un altre usuari</source>
        <translation>: it belongs to another user</translation>
    </message>
    <message>
        <source>: altres usuaris hi poden escriure</source>
        <translation>: other users can write in it</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR no està definida</source>
        <translation>XDG_RUNTIME_DIR is not set</translation>
    </message>
    <message>
        <source>: no és un camí absolut</source>
        <translation>: it is not an absolute path</translation>
    </message>
    <message>
        <source>; HOME no indica cap carpeta</source>
        <translation>; HOME names no folder</translation>
    </message>
    <message>
        <source>; no es pot crear </source>
        <translation>; cannot create </translation>
    </message>
    <message>
        <source>no hi ha prou espai al disc</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>el disc és només de lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>no teniu permís per escriure en aquesta carpeta</source>
        <translation>you are not allowed to write in this folder</translation>
    </message>
    <message>
        <source>la carpeta no existeix</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>una part del camí no és una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>ja hi ha una carpeta amb aquest nom</source>
        <translation>there is already a folder with this name</translation>
    </message>
    <message>
        <source>ja hi ha un fitxer amb aquest nom que és d&apos;un altre usuari</source>
        <translation>there is already a file with this name that belongs to another user</translation>
    </message>
    <message>
        <source>el camí passa per massa enllaços</source>
        <translation>the path goes through too many links</translation>
    </message>
    <message>
        <source>el nom és massa llarg</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>el disc ha donat un error d&apos;escriptura</source>
        <translation>the disk reported a write error</translation>
    </message>
    <message>
        <source>error del sistema número %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>tots els noms que es podien fer servir ja són ocupats</source>
        <translation>every name that could be used is already taken</translation>
    </message>
</context>
<context>
    <name>tk::Formulas</name>
    <message>
        <source>una més</source>
        <translation>one plus</translation>
    </message>
    <message>
        <source>dues més</source>
        <translation>two plus</translation>
    </message>
    <message>
        <source>tres més</source>
        <translation>three plus</translation>
    </message>
    <message>
        <source>una menys</source>
        <translation>one minus</translation>
    </message>
    <message>
        <source>dues menys</source>
        <translation>two minus</translation>
    </message>
    <message>
        <source>tres menys</source>
        <translation>three minus</translation>
    </message>
</context>
<context>
    <name>tk::Language</name>
    <message>
        <source>--lang: «%1» no és cap de les llengües ca, es, en.</source>
        <translation>--lang: “%1” is none of the languages ca, es, en.</translation>
    </message>
</context>
<context>
    <name>tk::Program</name>
    <message>
        <source>Mostra aquesta ajuda i surt.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Mostra la versió i surt.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>La llengua de la interfície: ca (català), es (castellà) o en (anglès); sense, la de l&apos;escriptori.</source>
        <translation>The interface language: ca (Catalan), es (Spanish) or en (English); without it, the desktop&apos;s.</translation>
    </message>
    <message>
        <source>llengua</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Argument inesperat: «%1».</source>
        <translation>Unexpected argument: “%1”.</translation>
    </message>
    <message>
        <source>Feu servir «%1 --help» per veure&apos;n l&apos;ús.</source>
        <translation>Use “%1 --help” to see how to use it.</translation>
    </message>
    <message>
        <source>falta la família de lletra «%1» (paquet %2); alguns textos es poden veure mal ajustats.</source>
        <translation>the font family “%1” is missing (package %2); some texts may not fit well.</translation>
    </message>
    <message>
        <source>no hi ha cap pantalla on obrir les finestres (ni %1 ni %2 no en indiquen cap); obriu el programa des de l&apos;escriptori.</source>
        <translation>there is no display to open the windows on (neither %1 nor %2 names one); start the program from the desktop.</translation>
    </message>
</context>
</TS>
