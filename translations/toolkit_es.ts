<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ca">
<context>
    <name>tk::Desktop</name>
    <message>
        <source>el fitxer no existeix</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>és un enllaç que no porta enlloc</source>
        <translation>es un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>és una carpeta, no un programa</source>
        <translation>es una carpeta, no un programa</translation>
    </message>
    <message>
        <source>no és un programa que es pugui executar</source>
        <translation>no es un programa que se pueda ejecutar</translation>
    </message>
    <message>
        <source>el sistema no l&apos;ha pogut iniciar</source>
        <translation>el sistema no lo ha podido iniciar</translation>
    </message>
</context>
<context>
    <name>tk::Files</name>
    <message>
        <source>és un enllaç</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>no és una carpeta</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>és d&apos;un altre usuari</source>
        <translation>es de otro usuario</translation>
    </message>
    <message>
        <source>té el mode %1 i no 700</source>
        <translation>tiene el modo %1 y no 700</translation>
    </message>
    <message>
        <source>: és d&apos;un altre usuari</source>
        <translation>: es de otro usuario</translation>
    </message>
    <message>
        <source>: altres usuaris hi poden escriure</source>
        <translation>: otros usuarios pueden escribir en ella</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR no està definida</source>
        <translation>XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>: no és un camí absolut</source>
        <translation>: no es una ruta absoluta</translation>
    </message>
    <message>
        <source>; HOME no indica cap carpeta</source>
        <translation>; HOME no indica ninguna carpeta</translation>
    </message>
    <message>
        <source>; no es pot crear </source>
        <translation>; no se puede crear </translation>
    </message>
    <message>
        <source>no hi ha prou espai al disc</source>
        <translation>no hay bastante espacio en el disco</translation>
    </message>
    <message>
        <source>el disc és només de lectura</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>no teniu permís per escriure en aquesta carpeta</source>
        <translation>no tiene permiso para escribir en esta carpeta</translation>
    </message>
    <message>
        <source>la carpeta no existeix</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>una part del camí no és una carpeta</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>ja hi ha una carpeta amb aquest nom</source>
        <translation>ya hay una carpeta con este nombre</translation>
    </message>
    <message>
        <source>ja hi ha un fitxer amb aquest nom que és d&apos;un altre usuari</source>
        <translation>ya hay un archivo con este nombre que es de otro usuario</translation>
    </message>
    <message>
        <source>el camí passa per massa enllaços</source>
        <translation>la ruta pasa por demasiados enlaces</translation>
    </message>
    <message>
        <source>el nom és massa llarg</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>el disc ha donat un error d&apos;escriptura</source>
        <translation>el disco ha dado un error de escritura</translation>
    </message>
    <message>
        <source>error del sistema número %1</source>
        <translation>error del sistema número %1</translation>
    </message>
    <message>
        <source>tots els noms que es podien fer servir ja són ocupats</source>
        <translation>todos los nombres que se podían usar ya están ocupados</translation>
    </message>
</context>
<context>
    <name>tk::Formulas</name>
    <message>
        <source>una més</source>
        <translation>una más</translation>
    </message>
    <message>
        <source>dues més</source>
        <translation>dos más</translation>
    </message>
    <message>
        <source>tres més</source>
        <translation>tres más</translation>
    </message>
    <message>
        <source>una menys</source>
        <translation>una menos</translation>
    </message>
    <message>
        <source>dues menys</source>
        <translation>dos menos</translation>
    </message>
    <message>
        <source>tres menys</source>
        <translation>tres menos</translation>
    </message>
</context>
<context>
    <name>tk::Language</name>
    <message>
        <source>--lang: «%1» no és cap de les llengües ca, es, en.</source>
        <translation>--lang: «%1» no es ninguna de las lenguas ca, es, en.</translation>
    </message>
</context>
<context>
    <name>tk::Program</name>
    <message>
        <source>Mostra aquesta ajuda i surt.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Mostra la versió i surt.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>La llengua de la interfície: ca (català), es (castellà) o en (anglès); sense, la de l&apos;escriptori.</source>
        <translation>La lengua de la interfaz: ca (catalán), es (castellano) o en (inglés); sin ella, la del escritorio.</translation>
    </message>
    <message>
        <source>llengua</source>
        <translation>lengua</translation>
    </message>
    <message>
        <source>Argument inesperat: «%1».</source>
        <translation>Argumento inesperado: «%1».</translation>
    </message>
    <message>
        <source>Feu servir «%1 --help» per veure&apos;n l&apos;ús.</source>
        <translation>Use «%1 --help» para ver cómo se usa.</translation>
    </message>
    <message>
        <source>falta la família de lletra «%1» (paquet %2); alguns textos es poden veure mal ajustats.</source>
        <translation>falta la familia tipográfica «%1» (paquete %2); algunos textos pueden verse mal ajustados.</translation>
    </message>
    <message>
        <source>no hi ha cap pantalla on obrir les finestres (ni %1 ni %2 no en indiquen cap); obriu el programa des de l&apos;escriptori.</source>
        <translation>no hay ninguna pantalla donde abrir las ventanas (ni %1 ni %2 indican ninguna); abra el programa desde el escritorio.</translation>
    </message>
</context>
</TS>
