<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ca">
<context>
    <name>shell::About</name>
    <message>
        <source>Brenova %1

Simulador de reaccions químiques per a l&apos;aula de secundària.

Llicència: GNU General Public License, versió 3 o posterior (GPL-3.0-or-later).

Les còpies dels informes es desen a la carpeta de documents:
%2</source>
        <translation>Brenova %1

A simulator of chemical reactions for the secondary school classroom.

Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).

Copies of the reports are saved in the documents folder:
%2</translation>
    </message>
    <message>
        <source>(no se&apos;n coneix cap)</source>
        <translation>(none is known)</translation>
    </message>
    <message>
        <source>Quant a Brenova</source>
        <translation>About Brenova</translation>
    </message>
</context>
<context>
    <name>shell::Chart</name>
    <message>
        <source>%1: %2, abans %3</source>
        <translation>%1: %2, before %3</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut preparar el contingut de %1.</source>
        <translation>The contents of %1 could not be prepared.</translation>
    </message>
    <message>
        <source>Torneu-ho a provar.</source>
        <translation>Try again.</translation>
    </message>
    <message>
        <source>Evolució de la reacció</source>
        <translation>Progress of the reaction</translation>
    </message>
    <message>
        <source>Passos de la simulació</source>
        <translation>Simulation steps</translation>
    </message>
    <message>
        <source>Temps de l&apos;animació (s)</source>
        <translation>Animation time (s)</translation>
    </message>
    <message>
        <source>Nombre de partícules</source>
        <translation>Number of particles</translation>
    </message>
    <message>
        <source>Llegenda</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Gràfic de l&apos;evolució de la reacció</source>
        <translation>Chart of the progress of the reaction</translation>
    </message>
    <message>
        <source>&amp;Eix horitzontal:</source>
        <translation>&amp;Horizontal axis:</translation>
    </message>
    <message>
        <source>Eix horitzontal</source>
        <translation>Horizontal axis</translation>
    </message>
    <message>
        <source>Tota la &amp;durada</source>
        <translation>&amp;Whole run</translation>
    </message>
    <message>
        <source>Mostra tota la durada de la reacció</source>
        <translation>Shows the whole run of the reaction</translation>
    </message>
    <message>
        <source>Àtoms de cada element</source>
        <translation>Atoms of each element</translation>
    </message>
    <message>
        <source>A l&apos;inici</source>
        <translation>At the start</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Àtoms de cada element, a l&apos;inici i ara</source>
        <translation>Atoms of each element, at the start and now</translation>
    </message>
    <message>
        <source>Desa les dades…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Desa el gràfic…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>Dades CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Llibre d&apos;Excel (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Desa les dades</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Desa el gràfic</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Imatges PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Cada pas de la simulació</source>
        <translation>Every simulation step</translation>
    </message>
    <message>
        <source>Una cada 0,1 s de l&apos;animació</source>
        <translation>One every 0.1 s of animation</translation>
    </message>
    <message>
        <source>Una cada 1 s de l&apos;animació</source>
        <translation>One every 1 s of animation</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Rows:</translation>
    </message>
</context>
<context>
    <name>shell::Chrono</name>
    <message>
        <source>Aturar el cronòmetre</source>
        <translation>Stop the stopwatch</translation>
    </message>
    <message>
        <source>Iniciar el cronòmetre</source>
        <translation>Start the stopwatch</translation>
    </message>
    <message>
        <source>Cronòmetre: %1 minut %2,%3 segons</source>
        <translation>Stopwatch: %1 minute %2.%3 seconds</translation>
    </message>
    <message>
        <source>Cronòmetre: %1 minuts %2,%3 segons</source>
        <translation>Stopwatch: %1 minutes %2.%3 seconds</translation>
    </message>
    <message>
        <source>, aturat</source>
        <translation>, stopped</translation>
    </message>
</context>
<context>
    <name>shell::DataFile</name>
    <message>
        <source>pas</source>
        <translation>step</translation>
    </message>
    <message>
        <source>temps_ms</source>
        <translation>time_ms</translation>
    </message>
</context>
<context>
    <name>shell::Documents</name>
    <message>
        <source>un lector de PDF (per exemple Evince, Okular o el navegador web)</source>
        <translation>a PDF reader (for example Evince, Okular or the web browser)</translation>
    </message>
    <message>
        <source>un processador de textos que obri documents OpenDocument (per exemple LibreOffice Writer)</source>
        <translation>a word processor that opens OpenDocument documents (for example LibreOffice Writer)</translation>
    </message>
    <message>
        <source>un editor de text (per exemple Gedit, Kate o Mousepad)</source>
        <translation>a text editor (for example Gedit, Kate or Mousepad)</translation>
    </message>
    <message>
        <source>Presentació</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Introducció teòrica</source>
        <translation>Theoretical introduction</translation>
    </message>
    <message>
        <source>Propostes de treball</source>
        <translation>Suggested activities</translation>
    </message>
    <message>
        <source>Guia didàctica</source>
        <translation>Teacher&apos;s guide</translation>
    </message>
    <message>
        <source>Torneu a instal·lar Brenova o aviseu qui té cura dels ordinadors de l&apos;aula.</source>
        <translation>Reinstall Brenova or tell whoever looks after the classroom&apos;s computers.</translation>
    </message>
    <message>
        <source>el fitxer no hi és</source>
        <translation>the file is not there</translation>
    </message>
    <message>
        <source>no s&apos;hi pot accedir</source>
        <translation>it cannot be reached</translation>
    </message>
    <message>
        <source>no és un fitxer normal</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>és massa gran</source>
        <translation>it is too large</translation>
    </message>
    <message>
        <source>no teniu permís per llegir-lo</source>
        <translation>you are not allowed to read it</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut llegir</source>
        <translation>it could not be read</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir «%1» (%2): %3.</source>
        <translation>“%1” could not be opened (%2): %3.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir «%1» (%2).</source>
        <translation>“%1” could not be opened (%2).</translation>
    </message>
    <message>
        <source>Per obrir-lo cal %1 com a aplicació predeterminada d&apos;aquest tipus de document.</source>
        <translation>To open it, %1 is needed as the default application for this type of document.</translation>
    </message>
    <message>
        <source>No hi ha cap carpeta personal on desar-la (la variable HOME no indica cap carpeta).</source>
        <translation>There is no home folder to save it in (the variable HOME names no folder).</translation>
    </message>
    <message>
        <source>No hi ha cap carpeta on desar-la.</source>
        <translation>There is no folder to save it in.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut crear la carpeta %1.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>Comproveu que la carpeta de documents existeix, que hi podeu escriure i que el disc té espai lliure.</source>
        <translation>Check that the documents folder exists, that you can write to it and that the disk has free space.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar la còpia de «%1» a %2: %3.</source>
        <translation>The copy of “%1” could not be saved in %2: %3.</translation>
    </message>
    <message>
        <source>La còpia s&apos;ha desat a %1; la podeu obrir des d&apos;allà.</source>
        <translation>The copy was saved in %1; you can open it from there.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar la còpia de «%1».</source>
        <translation>The copy of “%1” could not be saved.</translation>
    </message>
    <message>
        <source>Document de text</source>
        <translation>Text document</translation>
    </message>
    <message>
        <source>Exemple d&apos;informe</source>
        <translation>Example report</translation>
    </message>
    <message>
        <source>Fitxa per emplenar</source>
        <translation>Form to fill in</translation>
    </message>
    <message>
        <source>No s&apos;han pogut preparar les anotacions.</source>
        <translation>The notes could not be prepared.</translation>
    </message>
    <message>
        <source>No s&apos;han pogut preparar les anotacions a %1: la carpeta no és només vostra (%2).</source>
        <translation>The notes could not be prepared in %1: the folder is not yours alone (%2).</translation>
    </message>
    <message>
        <source>Aviseu qui té cura dels ordinadors de l&apos;aula.</source>
        <translation>Tell whoever looks after the classroom&apos;s computers.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut treure l&apos;enllaç %1 que ocupa el lloc de les anotacions.</source>
        <translation>The link %1 that stands in the place of the notes could not be removed.</translation>
    </message>
    <message>
        <source>Esborreu-lo i torneu-ho a provar.</source>
        <translation>Delete it and try again.</translation>
    </message>
    <message>
        <source>No s&apos;han pogut desar les anotacions a %1: %2.</source>
        <translation>The notes could not be saved in %1: %2.</translation>
    </message>
    <message>
        <source>el document està malmès</source>
        <translation>the document is damaged</translation>
    </message>
    <message>
        <source>Brenova - Exemple d&apos;informe</source>
        <translation>Brenova - Example report</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut convertir en document</source>
        <translation>it could not be made into a document</translation>
    </message>
    <message>
        <source>Brenova - Informe</source>
        <translation>Brenova - Report</translation>
    </message>
    <message>
        <source>Els documents de Brenova (la presentació, la introducció teòrica, les propostes de treball, la guia didàctica, les anotacions i els informes) són en català.</source>
        <translation>Brenova&apos;s documents (the presentation, the theoretical introduction, the suggested activities, the teacher&apos;s guide, the notes and the reports) are in Catalan.</translation>
    </message>
    <message>
        <source>Documents en català</source>
        <translation>Documents in Catalan</translation>
    </message>
    <message>
        <source>No s&apos;han pogut obrir les anotacions (%1): %2.</source>
        <translation>The notes could not be opened (%1): %2.</translation>
    </message>
    <message>
        <source>Traieu-lo d&apos;aquest lloc i torneu-ho a provar: Brenova en farà unes de noves.</source>
        <translation>Move it out of the way and try again: Brenova will make new notes.</translation>
    </message>
</context>
<context>
    <name>shell::Failure</name>
    <message>
        <source>El procés requerit ha fallat</source>
        <translation>The requested process failed</translation>
    </message>
    <message>
        <source>Allibereu espai al disc o deseu-lo en una altra carpeta.</source>
        <translation>Free some disk space or save it in another folder.</translation>
    </message>
    <message>
        <source>Deseu-lo en una carpeta on pugueu escriure, per exemple la de documents.</source>
        <translation>Save it in a folder you can write to, for example the documents folder.</translation>
    </message>
    <message>
        <source>Deseu-lo amb un altre nom.</source>
        <translation>Save it under another name.</translation>
    </message>
    <message>
        <source>Comproveu la carpeta o deseu-lo en una altra.</source>
        <translation>Check the folder or save it in another one.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar %1: %2.</source>
        <translation>%1 could not be saved: %2.</translation>
    </message>
</context>
<context>
    <name>shell::Help</name>
    <message>
        <source>Arxiu (Alt -A):</source>
        <translation>File (Alt+F):</translation>
    </message>
    <message>
        <source>-- Document de text: 
    Obre un document en el que es poden 
    fer anotacions.</source>
        <translation>-- Text document: 
    Opens a document in which notes can be
    taken.</translation>
    </message>
    <message>
        <source>Accions (Alt-C):
    (Només està disponible quan s&apos;ha escollit 
     una reacció d&apos;un dels menús: Síntesi,
     Descomposició, Desplaçament o Doble
     desplaçament )</source>
        <translation>Actions (Alt+A):
    (Only available once a reaction has been
     chosen from one of the menus: Synthesis,
     Decomposition, Displacement or
     Double displacement)</translation>
    </message>
    <message>
        <source>-- Congelar/Descongelar imatge: 
    Permet veure la situació de les partícules en 
    un moment determinat o recuperar l&apos;estat de 
    moviment.</source>
        <translation>-- Freeze/Unfreeze picture: 
    Shows where the particles are at a given
    moment, or sets them moving again.</translation>
    </message>
    <message>
        <source>-- Marcar/Desmarcar partícules: 
    S&apos;ha d&apos;activar per poder canviar el color 
    de les partícules. Clicant a sobre d&apos;una
    partícula, aquesta queda encerclada d&apos;un
    color diferent o torna a tenir el color 
    predeterminat.</source>
        <translation>-- Mark/Unmark particles: 
    Must be turned on to change the colour
    of the particles. Clicking on a particle
    rings it in a different colour or gives it
    back its default colour.</translation>
    </message>
    <message>
        <source>Eines (Alt -E):
    (Només està disponible quan s&apos;ha escollit 
     una reacció d&apos;un dels menús: Síntesi,
     Descomposició, Desplaçament o Doble
     desplaçament )</source>
        <translation>Tools (Alt+T):
    (Only available once a reaction has been
     chosen from one of the menus: Synthesis,
     Decomposition, Displacement or
     Double displacement)</translation>
    </message>
    <message>
        <source>-- Nombre de partícules: 
    Permet augmentar o disminuir el nombre de 
    partícules per costat en el sòlid. Es pot 
    utilitzar per adequar la velocitat d&apos;execució 
    del programa a les possibilitats reals de 
    l&apos;ordinador.</source>
        <translation>-- Number of particles: 
    Increases or decreases the number of
    particles per side in the solid. It can be
    used to match the program&apos;s speed to
    what the computer can really do.</translation>
    </message>
    <message>
        <source>-- Diàmetre: 
    Els diàmetres grans permeten veure millor 
    els detalls. Els petits reflecteixen millor la
    teoria cinètica. Les opcions d&apos;Afinar
    més (+) o menys (-) permeten augmentar
    o disminuir lleugerament el diàmetre per
    evitar distorsions en algunes resolucions
    de pantalla.</source>
        <translation>-- Diameter: 
    Large diameters show the details better.
    Small ones reflect the kinetic theory
    better. The Fine-tune options, more (+)
    or less (-), make the diameter slightly
    larger or smaller to avoid distortions at
    some screen resolutions.</translation>
    </message>
    <message>
        <source>-- Cronòmetre: 
    Per mesurar el temps en algunes 
    experiències. </source>
        <translation>-- Stopwatch: 
    To measure the time in some
    experiments.</translation>
    </message>
    <message>
        <source>-- Velocitat del procés: 
    Fa aparèixer una barra de desplaçament 
    que augmenta la velocitat del moviment
    de les partícules, sempre que la potència
    real de l&apos;ordinador ho permeti.</source>
        <translation>-- Process speed: 
    Shows a scroll bar that speeds up the
    movement of the particles, as far as the
    computer&apos;s real power allows.</translation>
    </message>
    <message>
        <source>Finestra (Alt -F):</source>
        <translation>Window (Alt+W):
    (The documents of this menu are in
     Catalan)</translation>
    </message>
    <message>
        <source>-- Introducció teòrica:
    Porta a un arxiu PDF on s&apos;expliquen els 
    principals conceptes que apareixen en 
    el model.</source>
        <translation>-- Theoretical introduction:
    Opens a PDF file that explains the main
    concepts that appear in the model.</translation>
    </message>
    <message>
        <source>-- Propostes de treball: 
    Porta a un arxiu PDF en el que es troba un
    recull d&apos;experiències a desenvolupar amb 
    el model.</source>
        <translation>-- Suggested activities: 
    Opens a PDF file with a collection of
    experiments to carry out with the model.</translation>
    </message>
    <message>
        <source>-- Guia didàctica: 
    Porta a un arxiu PDF en el que es troben 
    orientacions sobre com s&apos;ha construït el
    model o com utilitzar-lo.</source>
        <translation>-- Teacher&apos;s guide: 
    Opens a PDF file with guidance on how
    the model was built and how to use it.</translation>
    </message>
    <message>
        <source>Altres ordres i controls:</source>
        <translation>Other commands and controls:</translation>
    </message>
    <message>
        <source>-- Arxiu &gt; Sortir (Ctrl+Q): 
    Tanca el programa.</source>
        <translation>-- File &gt; Quit (Ctrl+Q): 
    Closes the program.</translation>
    </message>
    <message>
        <source>-- Arxiu &gt; Elaboració d&apos;informe (Word) &gt; 
    Exemple o Fitxa per emplenar: obre una 
    còpia nova a la carpeta de documents.</source>
        <translation>-- File &gt; Writing a report (Word) &gt; 
    Example or Form to fill in: opens a new
    copy in the documents folder.</translation>
    </message>
    <message>
        <source>-- Accions &gt; Congelar imatge (Espai): 
    Amb la imatge aturada es veu el rètol 
    &quot;En pausa&quot;; Descongelar Imatge la torna 
    a posar en moviment.</source>
        <translation>-- Actions &gt; Freeze picture (Space): 
    While the picture is stopped, the sign
    &quot;Paused&quot; shows; Unfreeze picture sets it
    moving again.</translation>
    </message>
    <message>
        <source>-- Accions &gt; Avançar un pas (Fletxa dreta): 
    Amb la imatge congelada, mou les 
    partícules un sol pas.</source>
        <translation>-- Actions &gt; Step forward (Right arrow): 
    With the picture frozen, moves the
    particles a single step.</translation>
    </message>
    <message>
        <source>-- Accions &gt; Mostrar trajectòries: 
    Dibuixa el camí recent de cada partícula 
    marcada. Abans cal activar Marcar/Desmarcar 
    partícules i clicar a sobre d&apos;alguna.</source>
        <translation>-- Actions &gt; Show paths: 
    Draws the recent path of each marked
    particle. First turn on
    Mark/Unmark particles and click on one.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Nombre de partícules: 
    Predeterminat, Augmentar o Disminuir.</source>
        <translation>-- Tools &gt; Number of particles: 
    Default, Increase or Decrease.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Diàmetre: 
    Predeterminat, 1,5:1 o Afinar, amb 
    (+) (Ctrl+A) i (-) (Ctrl+D).</source>
        <translation>-- Tools &gt; Diameter: 
    Default, 1.5:1 or Fine-tune, with
    (+) (Ctrl+A) and (-) (Ctrl+D).</translation>
    </message>
    <message>
        <source>-- Botons sota el recipient: 
    Pausa o Continuar, Un pas i Reiniciar fan 
    el mateix que Congelar imatge, Avançar un 
    pas i Reiniciar la reacció.</source>
        <translation>-- Buttons under the vessel: 
    Pause or Continue, Step and Restart
    do the same as Freeze picture,
    Step forward and Restart the reaction.</translation>
    </message>
    <message>
        <source>-- Finestra &gt; Quant a Brenova: 
    La versió, la llicència i la carpeta on es 
    desen els documents.</source>
        <translation>-- Window &gt; About Brenova: 
    The version, the licence and the folder
    where the documents are saved.</translation>
    </message>
    <message>
        <source>Tecles:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>    Espai: Congelar imatge / Descongelar
    Fletxa dreta: Avançar un pas
    Ctrl+R: Reiniciar la reacció
    Ctrl+G: Gràfic
    Ctrl+A, Ctrl+D: Afinar el diàmetre
    F1: Ajuda
    Esc: tanca els menús i l&apos;ajuda
    Ctrl+Q: Sortir
    Alt + la lletra subratllada: obre el menú
    Tab: passa d&apos;un botó al següent
    Fletxes amunt i avall, Re Pàg, Av Pàg: 
    mouen la barra de velocitat o el text 
    de l&apos;ajuda</source>
        <translation>    Space: Freeze picture / Unfreeze
    Right arrow: Step forward
    Ctrl+R: Restart the reaction
    Ctrl+G: Chart
    Ctrl+A, Ctrl+D: Fine-tune the diameter
    F1: Help
    Esc: closes the menus and the help
    Ctrl+Q: Quit
    Alt + underlined letter: opens the menu
    Tab: moves from one button to the next
    Up and down arrows, Page Up, Page Down:
    move the speed bar or the text of the
    help</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>-- Elaboració d&apos;informe (Word): 
    Conté un exemple de com es poden 
    contestar les preguntes o fer l&apos;informe de
    les experiències de les &quot;Propostes de
    treball&quot; i una fitxa en blanc que es pot 
    utilitzar pel mateix fi. Tots dos són
    documents OpenDocument (.odt), per a
    LibreOffice Writer o un altre processador
    de textos.</source>
        <translation>-- Writing a report (Word): 
    Holds an example of how the questions
    can be answered or the report written
    for the experiments of the &quot;Suggested
    activities&quot;, and a blank form that can be
    used for the same purpose. Both are
    OpenDocument files (.odt), for
    LibreOffice Writer or another word
    processor, and both are in Catalan.</translation>
    </message>
    <message>
        <source>    Cada vegada s&apos;obre una còpia nova, amb la
    data i l&apos;hora al nom, a la carpeta de
    documents: les còpies anteriors s&apos;hi
    conserven i l&apos;original no canvia.</source>
        <translation>    Each time a new copy opens, with the
    date and time in its name, in the
    documents folder: earlier copies are
    kept there and the original does not
    change.</translation>
    </message>
    <message>
        <source>-- Tornar a situació inicial: 
    Interromp l&apos;execució i passa a la situació    
    del començament. El cronòmetre s&apos;atura,
    torna a zero i es tanca.</source>
        <translation>-- Back to the initial situation: 
    Stops the run and goes back to the
    situation at the start. The stopwatch
    stops, goes back to zero and closes.</translation>
    </message>
    <message>
        <source>-- Presentació:
    Fa un resum, en diapositives (PDF),
    d&apos;alguns conceptes que apareixen en el
    model.</source>
        <translation>-- Presentation:
    A summary, in slides (PDF), of some of
    the concepts that appear in the model.</translation>
    </message>
    <message>
        <source>-- Accions &gt; Reiniciar la reacció (Ctrl+R): 
    Torna a començar la reacció escollida amb 
    les mateixes opcions. El cronòmetre torna
    a zero i, si comptava, torna a comptar.</source>
        <translation>-- Actions &gt; Restart the reaction (Ctrl+R): 
    Starts the chosen reaction again with
    the same options. The stopwatch goes
    back to zero and, if it was running,
    starts counting again.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Gràfic (Ctrl+G): 
    Mostra a la mateixa finestra el nombre de
    partícules de cada espècie al llarg del 
    temps; triat un altre cop, s&apos;amaga. A Eix
    horitzontal es tria Temps de l&apos;animació
    (s) o Passos de la simulació; Tota la
    durada mostra la reacció sencera. Desa les
    dades… (cada pas, o una fila cada 0,1 s o
    1 s) i Desa el gràfic… en guarden una
    còpia.</source>
        <translation>-- Tools &gt; Chart (Ctrl+G): 
    Shows, in the same window, the number of
    particles of each species over time;
    chosen again, it hides. Horizontal axis:
    Animation time (s) or Simulation steps;
    Whole run shows the entire run. Save
    data… (every step, or one row every 0.1 s
    or 1 s) and Save chart… keep a copy.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Temperatura: 
    Baixa: 273 K (0 °C)
    Ambient: 298 K (25 °C), la predeterminada
    Mitjana: 323 K (50 °C)
    Alta: 348 K (75 °C)
    Molt alta: 373 K (100 °C)
    Les velocitats creixen com l&apos;arrel de la 
    temperatura; la reacció torna a començar.</source>
        <translation>-- Tools &gt; Temperature:
    Low: 273 K (0 °C)
    Ambient: 298 K (25 °C), the default
    Medium: 323 K (50 °C)
    High: 348 K (75 °C)
    Very high: 373 K (100 °C)
    Speeds grow as the square root of the
    temperature; the reaction starts again.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Energia d&apos;activació: 
    Desactivada, el model de sempre. Activada, 
    un xoc només fa reaccionar si l&apos;energia 
    al llarg de la línia dels centres arriba 
    a la de la reacció; si no, rebota.</source>
        <translation>-- Tools &gt; Activation energy:
    Off, the usual model. On, a collision
    makes particles react only if the energy
    along the line of their centres reaches
    the reaction&apos;s; otherwise they bounce.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Catalitzador: 
    Amb l&apos;energia d&apos;activació, la rebaixa a 
    la meitat. No es gasta: cap comptador 
    no canvia per ell i el rètol de sota el 
    recipient el mostra fins al final.</source>
        <translation>-- Tools &gt; Catalyst:
    With the activation energy, halves it.
    It is not used up: no counter changes
    for it, and the line under the container
    shows it to the end.</translation>
    </message>
</context>
<context>
    <name>shell::Main</name>
    <message>
        <source>Brenova: s&apos;obre sense garantir una sola còpia: %1</source>
        <translation>Brenova: opening without making sure that only one copy runs: %1</translation>
    </message>
</context>
<context>
    <name>shell::SingleInstance</name>
    <message>
        <source>%1: no es pot treure el que ocupa el lloc del bloqueig</source>
        <translation>%1: what stands in the place of the lock cannot be removed</translation>
    </message>
    <message>
        <source>una altra còpia té el bloqueig i no respon</source>
        <translation>another copy holds the lock and does not answer</translation>
    </message>
    <message>
        <source>%1: el que ocupa el lloc del bloqueig no és un fitxer</source>
        <translation>%1: what stands in the place of the lock is not a file</translation>
    </message>
    <message>
        <source>%1: no es pot crear el bloqueig: %2</source>
        <translation>%1: the lock cannot be made: %2</translation>
    </message>
    <message>
        <source>%1: no es pot obrir la carpeta</source>
        <translation>%1: the folder cannot be opened</translation>
    </message>
</context>
<context>
    <name>shell::Species</name>
    <message>
        <source>Molècules oxigen inicials</source>
        <translation>O₂ molecules at start</translation>
    </message>
    <message>
        <source>Molècules oxigen presents</source>
        <translation>O₂ molecules present</translation>
    </message>
    <message>
        <source>Òxid ferrós(FeO) format</source>
        <translation>Iron(II) oxide formed</translation>
    </message>
    <message>
        <source>Molècules presents</source>
        <translation>Molecules present</translation>
    </message>
    <message>
        <source>Molècules NH₃</source>
        <translation>NH₃ molecules</translation>
    </message>
    <message>
        <source>Molècules N₂</source>
        <translation>N₂ molecules</translation>
    </message>
    <message>
        <source>Molècules H₂</source>
        <translation>H₂ molecules</translation>
    </message>
    <message>
        <source>Molècules HI</source>
        <translation>HI molecules</translation>
    </message>
    <message>
        <source>Molècules hidrogen</source>
        <translation>Hydrogen molecules</translation>
    </message>
    <message>
        <source>Molècules iode</source>
        <translation>Iodine molecules</translation>
    </message>
    <message>
        <source>Òxid mercúric(HgO) inicial</source>
        <translation>Mercury(II) oxide at start</translation>
    </message>
    <message>
        <source>Òxid mercúric(HgO) present</source>
        <translation>Mercury(II) oxide present</translation>
    </message>
    <message>
        <source>Àtoms mercuri (gas)</source>
        <translation>Mercury atoms (gas)</translation>
    </message>
    <message>
        <source>Ions presents</source>
        <translation>Ions present</translation>
    </message>
    <message>
        <source>Ions Cu²⁺</source>
        <translation>Cu²⁺ ions</translation>
    </message>
    <message>
        <source>Ions sulfat</source>
        <translation>Sulfate ions</translation>
    </message>
    <message>
        <source>Ions Fe²⁺</source>
        <translation>Fe²⁺ ions</translation>
    </message>
    <message>
        <source>Àtoms Cu precipitats</source>
        <translation>Precipitated Cu atoms</translation>
    </message>
    <message>
        <source>Ions H⁺</source>
        <translation>H⁺ ions</translation>
    </message>
    <message>
        <source>Ions clorur</source>
        <translation>Chloride ions</translation>
    </message>
    <message>
        <source>Ions Zn²⁺</source>
        <translation>Zn²⁺ ions</translation>
    </message>
    <message>
        <source>Molècules H₂ formades</source>
        <translation>H₂ molecules formed</translation>
    </message>
    <message>
        <source>Ions totals</source>
        <translation>Total ions</translation>
    </message>
    <message>
        <source>Ions Na⁺ dissolts</source>
        <translation>Dissolved Na⁺ ions</translation>
    </message>
    <message>
        <source>Ions Cl⁻ dissolts</source>
        <translation>Dissolved Cl⁻ ions</translation>
    </message>
    <message>
        <source>Ions Cl⁻ precipitats</source>
        <translation>Precipitated Cl⁻ ions</translation>
    </message>
    <message>
        <source>Ions Ag⁺ dissolts</source>
        <translation>Dissolved Ag⁺ ions</translation>
    </message>
    <message>
        <source>Ions Ag⁺ precipitats</source>
        <translation>Precipitated Ag⁺ ions</translation>
    </message>
    <message>
        <source>Ions NO₃⁻ dissolts</source>
        <translation>Dissolved NO₃⁻ ions</translation>
    </message>
    <message>
        <source>Ions SO₄²⁻ dissolts</source>
        <translation>Dissolved SO₄²⁻ ions</translation>
    </message>
    <message>
        <source>Ions SO₄²⁻ precipitats</source>
        <translation>Precipitated SO₄²⁻ ions</translation>
    </message>
    <message>
        <source>Ions Ba²⁺ dissolts</source>
        <translation>Dissolved Ba²⁺ ions</translation>
    </message>
    <message>
        <source>Ions Ba²⁺ precipitats</source>
        <translation>Precipitated Ba²⁺ ions</translation>
    </message>
    <message>
        <source>Molècules oxigen (gas)</source>
        <translation>Oxygen molecules (gas)</translation>
    </message>
</context>
<context>
    <name>shell::Wiring</name>
    <message>
        <source>Recipient</source>
        <translation>Vessel</translation>
    </message>
    <message>
        <source>. En pausa</source>
        <translation>. Paused</translation>
    </message>
    <message>
        <source>Velocitat del procés: %1 mil·lisegons per pas; amunt, més ràpid</source>
        <translation>Process speed: %1 milliseconds per step; up is faster</translation>
    </message>
</context>
<context>
    <name>shell::Workbook</name>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>pas</source>
        <translation>step</translation>
    </message>
    <message>
        <source>temps (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>Temps (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Dades</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Condicions:</source>
        <translation>Conditions:</translation>
    </message>
</context>
<context>
    <name>tk::Program</name>
    <message>
        <source>Simulador de reaccions químiques per a l&apos;aula.</source>
        <translation>A simulator of chemical reactions for the classroom.</translation>
    </message>
</context>
</TS>
