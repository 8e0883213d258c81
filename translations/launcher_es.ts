<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ca">
<context>
    <name>quilmara::Models</name>
    <message>
        <source>Fi </source>
        <translation>Fin </translation>
    </message>
    <message>
        <source>Tancar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Opcions</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Minimitzar</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Recomanacions d&apos;ús</source>
        <translation>Recomendaciones de uso</translation>
    </message>
    <message>
        <source>Sobre aquest treball...</source>
        <translation>Acerca de este trabajo...</translation>
    </message>
    <message>
        <source>Model basat en la teoria cineticomolecular</source>
        <translation>Modelo basado en la teoría cinético-molecular</translation>
    </message>
    <message>
        <source>Tipus de reaccions</source>
        <translation>Tipos de reacciones</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir el simulador Brenova.

%1: %2.

Torneu a instal·lar Brenova o aviseu qui té cura dels ordinadors de l&apos;aula.</source>
        <translation>No se ha podido abrir el simulador Brenova.

%1: %2.

Vuelva a instalar Brenova o avise a quien se ocupa de los ordenadores del aula.</translation>
    </message>
</context>
<context>
    <name>quilmara::Optim_Boles</name>
    <message>
        <source>No s&apos;ha pogut desar el nombre de partícules mesurat (%1): no hi ha cap carpeta privada de l&apos;usuari on desar-lo (%2).

El simulador farà servir 81 partícules.</source>
        <translation>No se ha podido guardar el número de partículas medido (%1): no hay ninguna carpeta privada del usuario donde guardarlo (%2).

El simulador usará 81 partículas.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el nombre de partícules mesurat (%1) a %2: %3.</source>
        <translation>No se ha podido guardar el número de partículas medido (%1) en %2: %3.</translation>
    </message>
    <message>
        <source>Tampoc s&apos;ha pogut esborrar el recompte anterior (%1): el simulador farà servir el nombre de partícules d&apos;una mesura anterior.</source>
        <translation>Tampoco se ha podido borrar el recuento anterior (%1): el simulador usará el número de partículas de una medida anterior.</translation>
    </message>
    <message>
        <source>El simulador farà servir 81 partícules. Allibereu espai a la carpeta %1 i torneu a obrir Quilmara per mesurar-ho de nou.</source>
        <translation>El simulador usará 81 partículas. Libere espacio en la carpeta %1 y vuelva a abrir Quilmara para medirlo de nuevo.</translation>
    </message>
    <message>
        <source>Optimitzant el nombre de partícules  </source>
        <translation>Optimizando el número de partículas  </translation>
    </message>
    <message>
        <source>Calibrant: %1 de %2 partícules</source>
        <translation>Calibrando: %1 de %2 partículas</translation>
    </message>
    <message>
        <source>Queden uns %1 segons</source>
        <translation>Quedan unos %1 segundos</translation>
    </message>
    <message>
        <source>Queda un segon</source>
        <translation>Queda un segundo</translation>
    </message>
</context>
<context>
    <name>quilmara::main</name>
    <message>
        <source>el recompte de partícules no es desarà: %1</source>
        <translation>el recuento de partículas no se guardará: %1</translation>
    </message>
</context>
<context>
    <name>tk::Program</name>
    <message>
        <source>Llançador del simulador Brenova: mesura quantes partícules mou l&apos;ordinador amb fluïdesa i obre la finestra del títol.</source>
        <translation>Lanzador del simulador Brenova: mide cuántas partículas mueve el ordenador con fluidez y abre la ventana del título.</translation>
    </message>
</context>
</TS>
