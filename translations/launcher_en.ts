<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ca">
<context>
    <name>quilmara::Models</name>
    <message>
        <source>Fi </source>
        <translation>End </translation>
    </message>
    <message>
        <source>Tancar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Opcions</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Minimitzar</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Recomanacions d&apos;ús</source>
        <translation>Recommendations for use</translation>
    </message>
    <message>
        <source>Sobre aquest treball...</source>
        <translation>About this work...</translation>
    </message>
    <message>
        <source>Model basat en la teoria cineticomolecular</source>
        <translation>Model based on the kinetic molecular theory</translation>
    </message>
    <message>
        <source>Tipus de reaccions</source>
        <translation>Types of reactions</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir el simulador Brenova.

%1: %2.

Torneu a instal·lar Brenova o aviseu qui té cura dels ordinadors de l&apos;aula.</source>
        <translation>The Brenova simulator could not be opened.

%1: %2.

Reinstall Brenova or tell whoever looks after the classroom&apos;s computers.</translation>
    </message>
</context>
<context>
    <name>quilmara::Optim_Boles</name>
    <message>
        <source>No s&apos;ha pogut desar el nombre de partícules mesurat (%1): no hi ha cap carpeta privada de l&apos;usuari on desar-lo (%2).

El simulador farà servir 81 partícules.</source>
        <translation>The measured number of particles (%1) could not be saved: there is no private folder of the user to save it in (%2).

The simulator will use 81 particles.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar el nombre de partícules mesurat (%1) a %2: %3.</source>
        <translation>The measured number of particles (%1) could not be saved in %2: %3.</translation>
    </message>
    <message>
        <source>Tampoc s&apos;ha pogut esborrar el recompte anterior (%1): el simulador farà servir el nombre de partícules d&apos;una mesura anterior.</source>
        <translation>The earlier count could not be deleted either (%1): the simulator will use the number of particles of an earlier measurement.</translation>
    </message>
    <message>
        <source>El simulador farà servir 81 partícules. Allibereu espai a la carpeta %1 i torneu a obrir Quilmara per mesurar-ho de nou.</source>
        <translation>The simulator will use 81 particles. Free some space in the folder %1 and open Quilmara again to measure it anew.</translation>
    </message>
    <message>
        <source>Optimitzant el nombre de partícules  </source>
        <translation>Optimising the number of particles  </translation>
    </message>
    <message>
        <source>Calibrant: %1 de %2 partícules</source>
        <translation>Calibrating: %1 of %2 particles</translation>
    </message>
    <message>
        <source>Queden uns %1 segons</source>
        <translation>About %1 seconds left</translation>
    </message>
    <message>
        <source>Queda un segon</source>
        <translation>About one second left</translation>
    </message>
</context>
<context>
    <name>quilmara::main</name>
    <message>
        <source>el recompte de partícules no es desarà: %1</source>
        <translation>the particle count will not be saved: %1</translation>
    </message>
</context>
<context>
    <name>tk::Program</name>
    <message>
        <source>Llançador del simulador Brenova: mesura quantes partícules mou l&apos;ordinador amb fluïdesa i obre la finestra del títol.</source>
        <translation>Launcher of the Brenova simulator: measures how many particles the computer moves smoothly and opens the title window.</translation>
    </message>
</context>
</TS>
