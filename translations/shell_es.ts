<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ca">
<context>
    <name>shell::About</name>
    <message>
        <source>Brenova %1

Simulador de reaccions químiques per a l&apos;aula de secundària.

Llicència: GNU General Public License, versió 3 o posterior (GPL-3.0-or-later).

Les còpies dels informes es desen a la carpeta de documents:
%2</source>
        <translation>Brenova %1

Simulador de reacciones químicas para el aula de secundaria.

Licencia: GNU General Public License, versión 3 o posterior (GPL-3.0-or-later).

Las copias de los informes se guardan en la carpeta de documentos:
%2</translation>
    </message>
    <message>
        <source>(no se&apos;n coneix cap)</source>
        <translation>(no se conoce ninguna)</translation>
    </message>
    <message>
        <source>Quant a Brenova</source>
        <translation>Acerca de Brenova</translation>
    </message>
</context>
<context>
    <name>shell::Chart</name>
    <message>
        <source>%1: %2, abans %3</source>
        <translation>%1: %2, antes %3</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut preparar el contingut de %1.</source>
        <translation>No se ha podido preparar el contenido de %1.</translation>
    </message>
    <message>
        <source>Torneu-ho a provar.</source>
        <translation>Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Evolució de la reacció</source>
        <translation>Evolución de la reacción</translation>
    </message>
    <message>
        <source>Passos de la simulació</source>
        <translation>Pasos de la simulación</translation>
    </message>
    <message>
        <source>Temps de l&apos;animació (s)</source>
        <translation>Tiempo de la animación (s)</translation>
    </message>
    <message>
        <source>Nombre de partícules</source>
        <translation>Número de partículas</translation>
    </message>
    <message>
        <source>Llegenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Gràfic de l&apos;evolució de la reacció</source>
        <translation>Gráfico de la evolución de la reacción</translation>
    </message>
    <message>
        <source>&amp;Eix horitzontal:</source>
        <translation>&amp;Eje horizontal:</translation>
    </message>
    <message>
        <source>Eix horitzontal</source>
        <translation>Eje horizontal</translation>
    </message>
    <message>
        <source>Tota la &amp;durada</source>
        <translation>Toda la &amp;duración</translation>
    </message>
    <message>
        <source>Mostra tota la durada de la reacció</source>
        <translation>Muestra toda la duración de la reacción</translation>
    </message>
    <message>
        <source>Àtoms de cada element</source>
        <translation>Átomos de cada elemento</translation>
    </message>
    <message>
        <source>A l&apos;inici</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Àtoms de cada element, a l&apos;inici i ara</source>
        <translation>Átomos de cada elemento, al principio y ahora</translation>
    </message>
    <message>
        <source>Desa les dades…</source>
        <translation>Guardar los datos…</translation>
    </message>
    <message>
        <source>Desa el gràfic…</source>
        <translation>Guardar el gráfico…</translation>
    </message>
    <message>
        <source>Dades CSV (*.csv)</source>
        <translation>Datos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Llibre d&apos;Excel (*.xlsx)</source>
        <translation>Libro de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Desa les dades</source>
        <translation>Guardar los datos</translation>
    </message>
    <message>
        <source>Desa el gràfic</source>
        <translation>Guardar el gráfico</translation>
    </message>
    <message>
        <source>Imatges PNG (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Cada pas de la simulació</source>
        <translation>Cada paso de la simulación</translation>
    </message>
    <message>
        <source>Una cada 0,1 s de l&apos;animació</source>
        <translation>Una cada 0,1 s de la animación</translation>
    </message>
    <message>
        <source>Una cada 1 s de l&apos;animació</source>
        <translation>Una cada 1 s de la animación</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Filas:</translation>
    </message>
</context>
<context>
    <name>shell::Chrono</name>
    <message>
        <source>Aturar el cronòmetre</source>
        <translation>Detener el cronómetro</translation>
    </message>
    <message>
        <source>Iniciar el cronòmetre</source>
        <translation>Iniciar el cronómetro</translation>
    </message>
    <message>
        <source>Cronòmetre: %1 minut %2,%3 segons</source>
        <translation>Cronómetro: %1 minuto %2,%3 segundos</translation>
    </message>
    <message>
        <source>Cronòmetre: %1 minuts %2,%3 segons</source>
        <translation>Cronómetro: %1 minutos %2,%3 segundos</translation>
    </message>
    <message>
        <source>, aturat</source>
        <translation>, detenido</translation>
    </message>
</context>
<context>
    <name>shell::DataFile</name>
    <message>
        <source>pas</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>temps_ms</source>
        <translation>tiempo_ms</translation>
    </message>
</context>
<context>
    <name>shell::Documents</name>
    <message>
        <source>un lector de PDF (per exemple Evince, Okular o el navegador web)</source>
        <translation>un lector de PDF (por ejemplo Evince, Okular o el navegador web)</translation>
    </message>
    <message>
        <source>un processador de textos que obri documents OpenDocument (per exemple LibreOffice Writer)</source>
        <translation>un procesador de textos que abra documentos OpenDocument (por ejemplo LibreOffice Writer)</translation>
    </message>
    <message>
        <source>un editor de text (per exemple Gedit, Kate o Mousepad)</source>
        <translation>un editor de texto (por ejemplo Gedit, Kate o Mousepad)</translation>
    </message>
    <message>
        <source>Presentació</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Introducció teòrica</source>
        <translation>Introducción teórica</translation>
    </message>
    <message>
        <source>Propostes de treball</source>
        <translation>Propuestas de trabajo</translation>
    </message>
    <message>
        <source>Guia didàctica</source>
        <translation>Guía didáctica</translation>
    </message>
    <message>
        <source>Torneu a instal·lar Brenova o aviseu qui té cura dels ordinadors de l&apos;aula.</source>
        <translation>Vuelva a instalar Brenova o avise a quien se ocupa de los ordenadores del aula.</translation>
    </message>
    <message>
        <source>el fitxer no hi és</source>
        <translation>el archivo no está</translation>
    </message>
    <message>
        <source>no s&apos;hi pot accedir</source>
        <translation>no se puede acceder a él</translation>
    </message>
    <message>
        <source>no és un fitxer normal</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>és massa gran</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>no teniu permís per llegir-lo</source>
        <translation>no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut llegir</source>
        <translation>no se ha podido leer</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir «%1» (%2): %3.</source>
        <translation>No se ha podido abrir «%1» (%2): %3.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir «%1» (%2).</source>
        <translation>No se ha podido abrir «%1» (%2).</translation>
    </message>
    <message>
        <source>Per obrir-lo cal %1 com a aplicació predeterminada d&apos;aquest tipus de document.</source>
        <translation>Para abrirlo hace falta %1 como aplicación predeterminada de este tipo de documento.</translation>
    </message>
    <message>
        <source>No hi ha cap carpeta personal on desar-la (la variable HOME no indica cap carpeta).</source>
        <translation>No hay ninguna carpeta personal donde guardarla (la variable HOME no indica ninguna carpeta).</translation>
    </message>
    <message>
        <source>No hi ha cap carpeta on desar-la.</source>
        <translation>No hay ninguna carpeta donde guardarla.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut crear la carpeta %1.</source>
        <translation>No se ha podido crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Comproveu que la carpeta de documents existeix, que hi podeu escriure i que el disc té espai lliure.</source>
        <translation>Compruebe que la carpeta de documentos existe, que puede escribir en ella y que el disco tiene espacio libre.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar la còpia de «%1» a %2: %3.</source>
        <translation>No se ha podido guardar la copia de «%1» en %2: %3.</translation>
    </message>
    <message>
        <source>La còpia s&apos;ha desat a %1; la podeu obrir des d&apos;allà.</source>
        <translation>La copia se ha guardado en %1; puede abrirla desde allí.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar la còpia de «%1».</source>
        <translation>No se ha podido guardar la copia de «%1».</translation>
    </message>
    <message>
        <source>Document de text</source>
        <translation>Documento de texto</translation>
    </message>
    <message>
        <source>Exemple d&apos;informe</source>
        <translation>Ejemplo de informe</translation>
    </message>
    <message>
        <source>Fitxa per emplenar</source>
        <translation>Ficha para rellenar</translation>
    </message>
    <message>
        <source>No s&apos;han pogut preparar les anotacions.</source>
        <translation>No se han podido preparar las notas.</translation>
    </message>
    <message>
        <source>No s&apos;han pogut preparar les anotacions a %1: la carpeta no és només vostra (%2).</source>
        <translation>No se han podido preparar las notas en %1: la carpeta no es solo suya (%2).</translation>
    </message>
    <message>
        <source>Aviseu qui té cura dels ordinadors de l&apos;aula.</source>
        <translation>Avise a quien se ocupa de los ordenadores del aula.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut treure l&apos;enllaç %1 que ocupa el lloc de les anotacions.</source>
        <translation>No se ha podido quitar el enlace %1 que ocupa el lugar de las notas.</translation>
    </message>
    <message>
        <source>Esborreu-lo i torneu-ho a provar.</source>
        <translation>Bórrelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No s&apos;han pogut desar les anotacions a %1: %2.</source>
        <translation>No se han podido guardar las notas en %1: %2.</translation>
    </message>
    <message>
        <source>el document està malmès</source>
        <translation>el documento está dañado</translation>
    </message>
    <message>
        <source>Brenova - Exemple d&apos;informe</source>
        <translation>Brenova - Ejemplo de informe</translation>
    </message>
    <message>
        <source>no s&apos;ha pogut convertir en document</source>
        <translation>no se ha podido convertir en documento</translation>
    </message>
    <message>
        <source>Brenova - Informe</source>
        <translation>Brenova - Informe</translation>
    </message>
    <message>
        <source>Els documents de Brenova (la presentació, la introducció teòrica, les propostes de treball, la guia didàctica, les anotacions i els informes) són en català.</source>
        <translation>Los documentos de Brenova (la presentación, la introducción teórica, las propuestas de trabajo, la guía didáctica, las notas y los informes) están en catalán.</translation>
    </message>
    <message>
        <source>Documents en català</source>
        <translation>Documentos en catalán</translation>
    </message>
    <message>
        <source>No s&apos;han pogut obrir les anotacions (%1): %2.</source>
        <translation>No se han podido abrir las anotaciones (%1): %2.</translation>
    </message>
    <message>
        <source>Traieu-lo d&apos;aquest lloc i torneu-ho a provar: Brenova en farà unes de noves.</source>
        <translation>Ponga lo que hay en otro lugar y vuelva a intentarlo: Brenova creará unas nuevas.</translation>
    </message>
</context>
<context>
    <name>shell::Failure</name>
    <message>
        <source>El procés requerit ha fallat</source>
        <translation>El proceso requerido ha fallado</translation>
    </message>
    <message>
        <source>Allibereu espai al disc o deseu-lo en una altra carpeta.</source>
        <translation>Libere espacio en el disco o guárdelo en otra carpeta.</translation>
    </message>
    <message>
        <source>Deseu-lo en una carpeta on pugueu escriure, per exemple la de documents.</source>
        <translation>Guárdelo en una carpeta donde pueda escribir, por ejemplo la de documentos.</translation>
    </message>
    <message>
        <source>Deseu-lo amb un altre nom.</source>
        <translation>Guárdelo con otro nombre.</translation>
    </message>
    <message>
        <source>Comproveu la carpeta o deseu-lo en una altra.</source>
        <translation>Compruebe la carpeta o guárdelo en otra.</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut desar %1: %2.</source>
        <translation>No se ha podido guardar %1: %2.</translation>
    </message>
</context>
<context>
    <name>shell::Help</name>
    <message>
        <source>Arxiu (Alt -A):</source>
        <translation>Archivo (Alt+A):</translation>
    </message>
    <message>
        <source>-- Document de text: 
    Obre un document en el que es poden 
    fer anotacions.</source>
        <translation>-- Documento de texto: 
    Abre un documento en el que se pueden
    tomar notas.</translation>
    </message>
    <message>
        <source>Accions (Alt-C):
    (Només està disponible quan s&apos;ha escollit 
     una reacció d&apos;un dels menús: Síntesi,
     Descomposició, Desplaçament o Doble
     desplaçament )</source>
        <translation>Acciones (Alt+C):
    (Solo está disponible cuando se ha elegido
     una reacción de uno de los menús:
     Síntesis, Descomposición, Desplazamiento
     o Doble desplazamiento)</translation>
    </message>
    <message>
        <source>-- Congelar/Descongelar imatge: 
    Permet veure la situació de les partícules en 
    un moment determinat o recuperar l&apos;estat de 
    moviment.</source>
        <translation>-- Congelar/Descongelar imagen: 
    Permite ver la situación de las partículas
    en un momento determinado o recuperar
    el estado de movimiento.</translation>
    </message>
    <message>
        <source>-- Marcar/Desmarcar partícules: 
    S&apos;ha d&apos;activar per poder canviar el color 
    de les partícules. Clicant a sobre d&apos;una
    partícula, aquesta queda encerclada d&apos;un
    color diferent o torna a tenir el color 
    predeterminat.</source>
        <translation>-- Marcar/Desmarcar partículas: 
    Se ha de activar para poder cambiar el
    color de las partículas. Al hacer clic
    sobre una partícula, esta queda rodeada
    de un color diferente o vuelve a tener el
    color predeterminado.</translation>
    </message>
    <message>
        <source>Eines (Alt -E):
    (Només està disponible quan s&apos;ha escollit 
     una reacció d&apos;un dels menús: Síntesi,
     Descomposició, Desplaçament o Doble
     desplaçament )</source>
        <translation>Herramientas (Alt+H):
    (Solo está disponible cuando se ha elegido
     una reacción de uno de los menús:
     Síntesis, Descomposición, Desplazamiento
     o Doble desplazamiento)</translation>
    </message>
    <message>
        <source>-- Nombre de partícules: 
    Permet augmentar o disminuir el nombre de 
    partícules per costat en el sòlid. Es pot 
    utilitzar per adequar la velocitat d&apos;execució 
    del programa a les possibilitats reals de 
    l&apos;ordinador.</source>
        <translation>-- Número de partículas: 
    Permite aumentar o disminuir el número
    de partículas por lado en el sólido. Se
    puede usar para adecuar la velocidad de
    ejecución del programa a las posibilidades
    reales del ordenador.</translation>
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
        <translation>-- Diámetro: 
    Los diámetros grandes permiten ver mejor
    los detalles. Los pequeños reflejan mejor
    la teoría cinética. Las opciones de Afinar
    más (+) o menos (-) permiten aumentar o
    disminuir ligeramente el diámetro para
    evitar distorsiones en algunas
    resoluciones de pantalla.</translation>
    </message>
    <message>
        <source>-- Cronòmetre: 
    Per mesurar el temps en algunes 
    experiències. </source>
        <translation>-- Cronómetro: 
    Para medir el tiempo en algunas
    experiencias.</translation>
    </message>
    <message>
        <source>-- Velocitat del procés: 
    Fa aparèixer una barra de desplaçament 
    que augmenta la velocitat del moviment
    de les partícules, sempre que la potència
    real de l&apos;ordinador ho permeti.</source>
        <translation>-- Velocidad del proceso: 
    Hace aparecer una barra de desplazamiento
    que aumenta la velocidad del movimiento
    de las partículas, siempre que la potencia
    real del ordenador lo permita.</translation>
    </message>
    <message>
        <source>Finestra (Alt -F):</source>
        <translation>Ventana (Alt+V):
    (Los documentos de este menú están en
     catalán)</translation>
    </message>
    <message>
        <source>-- Introducció teòrica:
    Porta a un arxiu PDF on s&apos;expliquen els 
    principals conceptes que apareixen en 
    el model.</source>
        <translation>-- Introducción teórica:
    Abre un archivo PDF donde se explican los
    principales conceptos que aparecen en
    el modelo.</translation>
    </message>
    <message>
        <source>-- Propostes de treball: 
    Porta a un arxiu PDF en el que es troba un
    recull d&apos;experiències a desenvolupar amb 
    el model.</source>
        <translation>-- Propuestas de trabajo: 
    Abre un archivo PDF con una recopilación
    de experiencias para desarrollar con
    el modelo.</translation>
    </message>
    <message>
        <source>-- Guia didàctica: 
    Porta a un arxiu PDF en el que es troben 
    orientacions sobre com s&apos;ha construït el
    model o com utilitzar-lo.</source>
        <translation>-- Guía didáctica: 
    Abre un archivo PDF con orientaciones
    sobre cómo se ha construido el modelo
    o cómo utilizarlo.</translation>
    </message>
    <message>
        <source>Altres ordres i controls:</source>
        <translation>Otras órdenes y controles:</translation>
    </message>
    <message>
        <source>-- Arxiu &gt; Sortir (Ctrl+Q): 
    Tanca el programa.</source>
        <translation>-- Archivo &gt; Salir (Ctrl+Q): 
    Cierra el programa.</translation>
    </message>
    <message>
        <source>-- Arxiu &gt; Elaboració d&apos;informe (Word) &gt; 
    Exemple o Fitxa per emplenar: obre una 
    còpia nova a la carpeta de documents.</source>
        <translation>-- Archivo &gt; Elaboración de informe
    (Word) &gt; Ejemplo o Ficha para rellenar:
    abre una copia nueva en la carpeta de
    documentos.</translation>
    </message>
    <message>
        <source>-- Accions &gt; Congelar imatge (Espai): 
    Amb la imatge aturada es veu el rètol 
    &quot;En pausa&quot;; Descongelar Imatge la torna 
    a posar en moviment.</source>
        <translation>-- Acciones &gt; Congelar imagen (Espacio): 
    Con la imagen detenida se ve el rótulo
    &quot;En pausa&quot;; Descongelar imagen la vuelve
    a poner en movimiento.</translation>
    </message>
    <message>
        <source>-- Accions &gt; Avançar un pas (Fletxa dreta): 
    Amb la imatge congelada, mou les 
    partícules un sol pas.</source>
        <translation>-- Acciones &gt; Avanzar un paso
    (Flecha derecha): Con la imagen
    congelada, mueve las partículas un solo
    paso.</translation>
    </message>
    <message>
        <source>-- Accions &gt; Mostrar trajectòries: 
    Dibuixa el camí recent de cada partícula 
    marcada. Abans cal activar Marcar/Desmarcar 
    partícules i clicar a sobre d&apos;alguna.</source>
        <translation>-- Acciones &gt; Mostrar trayectorias: 
    Dibuja el camino reciente de cada
    partícula marcada. Antes hay que activar
    Marcar/Desmarcar partículas y hacer clic
    sobre alguna.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Nombre de partícules: 
    Predeterminat, Augmentar o Disminuir.</source>
        <translation>-- Herramientas &gt; Número de partículas: 
    Predeterminado, Aumentar o Disminuir.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Diàmetre: 
    Predeterminat, 1,5:1 o Afinar, amb 
    (+) (Ctrl+A) i (-) (Ctrl+D).</source>
        <translation>-- Herramientas &gt; Diámetro: 
    Predeterminado, 1,5:1 o Afinar, con
    (+) (Ctrl+A) y (-) (Ctrl+D).</translation>
    </message>
    <message>
        <source>-- Botons sota el recipient: 
    Pausa o Continuar, Un pas i Reiniciar fan 
    el mateix que Congelar imatge, Avançar un 
    pas i Reiniciar la reacció.</source>
        <translation>-- Botones bajo el recipiente: 
    Pausa o Continuar, Paso y Reiniciar
    hacen lo mismo que Congelar imagen,
    Avanzar un paso y Reiniciar la reacción.</translation>
    </message>
    <message>
        <source>-- Finestra &gt; Quant a Brenova: 
    La versió, la llicència i la carpeta on es 
    desen els documents.</source>
        <translation>-- Ventana &gt; Acerca de Brenova: 
    La versión, la licencia y la carpeta donde
    se guardan los documentos.</translation>
    </message>
    <message>
        <source>Tecles:</source>
        <translation>Teclas:</translation>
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
        <translation>    Espacio: Congelar imagen / Descongelar
    Flecha derecha: Avanzar un paso
    Ctrl+R: Reiniciar la reacción
    Ctrl+G: Gráfico
    Ctrl+A, Ctrl+D: Afinar el diámetro
    F1: Ayuda
    Esc: cierra los menús y la ayuda
    Ctrl+Q: Salir
    Alt + la letra subrayada: abre el menú
    Tab: pasa de un botón al siguiente
    Flechas arriba y abajo, Re Pág, Av Pág:
    mueven la barra de velocidad o el texto
    de la ayuda</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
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
        <translation>-- Elaboración de informe (Word): 
    Contiene un ejemplo de cómo se pueden
    contestar las preguntas o hacer el informe
    de las experiencias de las &quot;Propuestas de
    trabajo&quot; y una ficha en blanco que se
    puede usar con el mismo fin. Los dos son
    documentos OpenDocument (.odt), para
    LibreOffice Writer u otro procesador de
    textos, y están en catalán.</translation>
    </message>
    <message>
        <source>    Cada vegada s&apos;obre una còpia nova, amb la
    data i l&apos;hora al nom, a la carpeta de
    documents: les còpies anteriors s&apos;hi
    conserven i l&apos;original no canvia.</source>
        <translation>    Cada vez se abre una copia nueva, con la
    fecha y la hora en el nombre, en la
    carpeta de documentos: las copias
    anteriores se conservan y el original
    no cambia.</translation>
    </message>
    <message>
        <source>-- Tornar a situació inicial: 
    Interromp l&apos;execució i passa a la situació    
    del començament. El cronòmetre s&apos;atura,
    torna a zero i es tanca.</source>
        <translation>-- Volver a la situación inicial: 
    Interrumpe la ejecución y vuelve a la
    situación del principio. El cronómetro
    se detiene, vuelve a cero y se cierra.</translation>
    </message>
    <message>
        <source>-- Presentació:
    Fa un resum, en diapositives (PDF),
    d&apos;alguns conceptes que apareixen en el
    model.</source>
        <translation>-- Presentación:
    Hace un resumen, en diapositivas (PDF),
    de algunos conceptos que aparecen en el
    modelo.</translation>
    </message>
    <message>
        <source>-- Accions &gt; Reiniciar la reacció (Ctrl+R): 
    Torna a començar la reacció escollida amb 
    les mateixes opcions. El cronòmetre torna
    a zero i, si comptava, torna a comptar.</source>
        <translation>-- Acciones &gt; Reiniciar la reacción
    (Ctrl+R): Vuelve a empezar la reacción
    elegida con las mismas opciones. El
    cronómetro vuelve a cero y, si estaba
    en marcha, vuelve a contar.</translation>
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
        <translation>-- Herramientas &gt; Gráfico (Ctrl+G): 
    Muestra en la misma ventana el número de
    partículas de cada especie a lo largo del
    tiempo; elegido otra vez, se oculta. En Eje
    horizontal se elige Tiempo de la animación
    (s) o Pasos de la simulación; Toda la
    duración muestra la reacción entera.
    Guardar los datos… (cada paso, o una fila
    cada 0,1 s o 1 s) y Guardar el gráfico…
    guardan una copia.</translation>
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
        <translation>-- Herramientas &gt; Temperatura:
    Baja: 273 K (0 °C)
    Ambiente: 298 K (25 °C), la predeterminada
    Media: 323 K (50 °C)
    Alta: 348 K (75 °C)
    Muy alta: 373 K (100 °C)
    Las velocidades crecen como la raíz de la
    temperatura; la reacción vuelve a empezar.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Energia d&apos;activació: 
    Desactivada, el model de sempre. Activada, 
    un xoc només fa reaccionar si l&apos;energia 
    al llarg de la línia dels centres arriba 
    a la de la reacció; si no, rebota.</source>
        <translation>-- Herramientas &gt; Energía de activación:
    Desactivada, el modelo de siempre.
    Activada, un choque solo hace reaccionar
    si la energía a lo largo de la línea de
    los centros llega a la de la reacción;
    si no, rebota.</translation>
    </message>
    <message>
        <source>-- Eines &gt; Catalitzador: 
    Amb l&apos;energia d&apos;activació, la rebaixa a 
    la meitat. No es gasta: cap comptador 
    no canvia per ell i el rètol de sota el 
    recipient el mostra fins al final.</source>
        <translation>-- Herramientas &gt; Catalizador:
    Con la energía de activación, la rebaja a
    la mitad. No se gasta: ningún contador
    cambia por él y el rótulo de debajo del
    recipiente lo muestra hasta el final.</translation>
    </message>
</context>
<context>
    <name>shell::Main</name>
    <message>
        <source>Brenova: s&apos;obre sense garantir una sola còpia: %1</source>
        <translation>Brenova: se abre sin garantizar que haya una sola copia: %1</translation>
    </message>
</context>
<context>
    <name>shell::SingleInstance</name>
    <message>
        <source>%1: no es pot treure el que ocupa el lloc del bloqueig</source>
        <translation>%1: no se puede quitar lo que ocupa el lugar del bloqueo</translation>
    </message>
    <message>
        <source>una altra còpia té el bloqueig i no respon</source>
        <translation>otra copia tiene el bloqueo y no responde</translation>
    </message>
    <message>
        <source>%1: el que ocupa el lloc del bloqueig no és un fitxer</source>
        <translation>%1: lo que ocupa el lugar del bloqueo no es un archivo</translation>
    </message>
    <message>
        <source>%1: no es pot crear el bloqueig: %2</source>
        <translation>%1: no se puede crear el bloqueo: %2</translation>
    </message>
    <message>
        <source>%1: no es pot obrir la carpeta</source>
        <translation>%1: no se puede abrir la carpeta</translation>
    </message>
</context>
<context>
    <name>shell::Species</name>
    <message>
        <source>Molècules oxigen inicials</source>
        <translation>Moléculas de oxígeno iniciales</translation>
    </message>
    <message>
        <source>Molècules oxigen presents</source>
        <translation>Moléculas de oxígeno presentes</translation>
    </message>
    <message>
        <source>Òxid ferrós(FeO) format</source>
        <translation>Óxido de hierro(II) formado</translation>
    </message>
    <message>
        <source>Molècules presents</source>
        <translation>Moléculas presentes</translation>
    </message>
    <message>
        <source>Molècules NH₃</source>
        <translation>Moléculas de NH₃</translation>
    </message>
    <message>
        <source>Molècules N₂</source>
        <translation>Moléculas de N₂</translation>
    </message>
    <message>
        <source>Molècules H₂</source>
        <translation>Moléculas de H₂</translation>
    </message>
    <message>
        <source>Molècules HI</source>
        <translation>Moléculas de HI</translation>
    </message>
    <message>
        <source>Molècules hidrogen</source>
        <translation>Moléculas de hidrógeno</translation>
    </message>
    <message>
        <source>Molècules iode</source>
        <translation>Moléculas de yodo</translation>
    </message>
    <message>
        <source>Òxid mercúric(HgO) inicial</source>
        <translation>Óxido de mercurio(II) inicial</translation>
    </message>
    <message>
        <source>Òxid mercúric(HgO) present</source>
        <translation>Óxido de mercurio(II) presente</translation>
    </message>
    <message>
        <source>Àtoms mercuri (gas)</source>
        <translation>Átomos de mercurio (gas)</translation>
    </message>
    <message>
        <source>Ions presents</source>
        <translation>Iones presentes</translation>
    </message>
    <message>
        <source>Ions Cu²⁺</source>
        <translation>Iones Cu²⁺</translation>
    </message>
    <message>
        <source>Ions sulfat</source>
        <translation>Iones sulfato</translation>
    </message>
    <message>
        <source>Ions Fe²⁺</source>
        <translation>Iones Fe²⁺</translation>
    </message>
    <message>
        <source>Àtoms Cu precipitats</source>
        <translation>Átomos de Cu precipitados</translation>
    </message>
    <message>
        <source>Ions H⁺</source>
        <translation>Iones H⁺</translation>
    </message>
    <message>
        <source>Ions clorur</source>
        <translation>Iones cloruro</translation>
    </message>
    <message>
        <source>Ions Zn²⁺</source>
        <translation>Iones Zn²⁺</translation>
    </message>
    <message>
        <source>Molècules H₂ formades</source>
        <translation>Moléculas de H₂ formadas</translation>
    </message>
    <message>
        <source>Ions totals</source>
        <translation>Iones totales</translation>
    </message>
    <message>
        <source>Ions Na⁺ dissolts</source>
        <translation>Iones Na⁺ disueltos</translation>
    </message>
    <message>
        <source>Ions Cl⁻ dissolts</source>
        <translation>Iones Cl⁻ disueltos</translation>
    </message>
    <message>
        <source>Ions Cl⁻ precipitats</source>
        <translation>Iones Cl⁻ precipitados</translation>
    </message>
    <message>
        <source>Ions Ag⁺ dissolts</source>
        <translation>Iones Ag⁺ disueltos</translation>
    </message>
    <message>
        <source>Ions Ag⁺ precipitats</source>
        <translation>Iones Ag⁺ precipitados</translation>
    </message>
    <message>
        <source>Ions NO₃⁻ dissolts</source>
        <translation>Iones NO₃⁻ disueltos</translation>
    </message>
    <message>
        <source>Ions SO₄²⁻ dissolts</source>
        <translation>Iones SO₄²⁻ disueltos</translation>
    </message>
    <message>
        <source>Ions SO₄²⁻ precipitats</source>
        <translation>Iones SO₄²⁻ precipitados</translation>
    </message>
    <message>
        <source>Ions Ba²⁺ dissolts</source>
        <translation>Iones Ba²⁺ disueltos</translation>
    </message>
    <message>
        <source>Ions Ba²⁺ precipitats</source>
        <translation>Iones Ba²⁺ precipitados</translation>
    </message>
    <message>
        <source>Molècules oxigen (gas)</source>
        <translation>Moléculas de oxígeno (gas)</translation>
    </message>
</context>
<context>
    <name>shell::Wiring</name>
    <message>
        <source>Recipient</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <source>. En pausa</source>
        <translation>. En pausa</translation>
    </message>
    <message>
        <source>Velocitat del procés: %1 mil·lisegons per pas; amunt, més ràpid</source>
        <translation>Velocidad del proceso: %1 milisegundos por paso; arriba, más rápido</translation>
    </message>
</context>
<context>
    <name>shell::Workbook</name>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>pas</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>temps (s)</source>
        <translation>tiempo (s)</translation>
    </message>
    <message>
        <source>Temps (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Dades</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Condicions:</source>
        <translation>Condiciones:</translation>
    </message>
</context>
<context>
    <name>tk::Program</name>
    <message>
        <source>Simulador de reaccions químiques per a l&apos;aula.</source>
        <translation>Simulador de reacciones químicas para el aula.</translation>
    </message>
</context>
</TS>
