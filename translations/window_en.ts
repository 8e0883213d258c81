<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ca">
<context>
    <name>window::Reaccions</name>
    <message>
        <source>Tipus de reaccions químiques</source>
        <translation>Types of chemical reactions</translation>
    </message>
    <message>
        <source>Recipient de la reacció</source>
        <translation>Reaction vessel</translation>
    </message>
    <message>
        <source>Tempus fugit</source>
        <translation>Tempus fugit</translation>
    </message>
    <message>
        <source> Minuts     Segons</source>
        <translation> Minutes   Seconds</translation>
    </message>
    <message>
        <source>Centèsimes</source>
        <translation>Hundredths</translation>
    </message>
    <message>
        <source>Iniciar el cronòmetre</source>
        <translation>Start the stopwatch</translation>
    </message>
    <message>
        <source>Tancar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tancar el cronòmetre</source>
        <translation>Close the stopwatch</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Congela la imatge (Espai)</source>
        <translation>Freezes the picture (Space)</translation>
    </message>
    <message>
        <source>Un pas</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Avança un pas la imatge congelada (Fletxa dreta)</source>
        <translation>Moves the frozen picture on one step (Right arrow)</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Reinicia la reacció des del començament (Ctrl+R)</source>
        <translation>Restarts the reaction from the beginning (Ctrl+R)</translation>
    </message>
    <message>
        <source>Avançar un pas</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Reiniciar la reacció</source>
        <translation>Restart the reaction</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Velocitat del procés: a dalt més ràpid, a baix més lent</source>
        <translation>Process speed: up is faster, down is slower</translation>
    </message>
    <message>
        <source>Velocitat del procés</source>
        <translation>Process speed</translation>
    </message>
    <message>
        <source>Més ràpid</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Més lent</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Tipus</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tipus de dissolució</source>
        <translation>Type of solution</translation>
    </message>
    <message>
        <source>Propietats</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>&amp;Arxiu</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Document de text</source>
        <translation>Text document</translation>
    </message>
    <message>
        <source>Elaboració d&apos;informe (Word)</source>
        <translation>Writing a report (Word)</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Fitxa per emplenar</source>
        <translation>Form to fill in</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>A&amp;ccions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>Tornar a situació inicial</source>
        <translation>Back to the initial situation</translation>
    </message>
    <message>
        <source>Congelar imatge</source>
        <translation>Freeze picture</translation>
    </message>
    <message>
        <source>Marcar/Desmarcar partícules</source>
        <translation>Mark/Unmark particles</translation>
    </message>
    <message>
        <source>Mostrar trajectòries</source>
        <translation>Show paths</translation>
    </message>
    <message>
        <source>&amp;Eines</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Nombre de partícules</source>
        <translation>Number of particles</translation>
    </message>
    <message>
        <source>Predeterminat</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Augmentar</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Disminuir</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Diàmetre</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>1,5:1</source>
        <translation>1.5:1</translation>
    </message>
    <message>
        <source>Afinar</source>
        <translation>Fine-tune</translation>
    </message>
    <message>
        <source>Cronòmetre</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Gràfic</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>&amp;Síntesi</source>
        <translation>&amp;Synthesis</translation>
    </message>
    <message>
        <source>&amp;Descomposició</source>
        <translation>&amp;Decomposition</translation>
    </message>
    <message>
        <source>Des&amp;plaçament</source>
        <translation>Dis&amp;placement</translation>
    </message>
    <message>
        <source>Do&amp;ble desplaçament</source>
        <translation>Dou&amp;ble displacement</translation>
    </message>
    <message>
        <source>&amp;Finestra</source>
        <translation>&amp;Window</translation>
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
        <source>Quant a Brenova</source>
        <translation>About Brenova</translation>
    </message>
    <message>
        <source>Per escollir una altra reacció, torneu primer a la situació inicial (Accions &gt; Tornar a situació inicial).</source>
        <translation>To choose another reaction, first go back to the initial situation (Actions &gt; Back to the initial situation).</translation>
    </message>
    <message>
        <source>Escolliu primer una reacció d&apos;un dels menús Síntesi, Descomposició, Desplaçament o Doble desplaçament.</source>
        <translation>First choose a reaction from one of the menus Synthesis, Decomposition, Displacement or Double displacement.</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Descongelar la imatge</source>
        <translation>Unfreeze the picture</translation>
    </message>
    <message>
        <source>Congelar la imatge</source>
        <translation>Freeze the picture</translation>
    </message>
    <message>
        <source>Torna a posar en moviment la imatge (Espai)</source>
        <translation>Sets the picture moving again (Space)</translation>
    </message>
    <message>
        <source>Velocitat del procés</source>
        <comment>label beside the bar</comment>
        <translation>Process speed</translation>
    </message>
    <message>
        <source>&amp;Temperatura</source>
        <translation>&amp;Temperature</translation>
    </message>
    <message>
        <source>&amp;Baixa: 273 K (0 °C)</source>
        <translation>&amp;Low: 273 K (0 °C)</translation>
    </message>
    <message>
        <source>Ambie&amp;nt: 298 K (25 °C)</source>
        <translation>Ambie&amp;nt: 298 K (25 °C)</translation>
    </message>
    <message>
        <source>&amp;Mitjana: 323 K (50 °C)</source>
        <translation>&amp;Medium: 323 K (50 °C)</translation>
    </message>
    <message>
        <source>&amp;Alta: 348 K (75 °C)</source>
        <translation>&amp;High: 348 K (75 °C)</translation>
    </message>
    <message>
        <source>M&amp;olt alta: 373 K (100 °C)</source>
        <translation>&amp;Very high: 373 K (100 °C)</translation>
    </message>
    <message>
        <source>&amp;Energia d&apos;activació</source>
        <translation>&amp;Activation energy</translation>
    </message>
    <message>
        <source>&amp;Catalitzador</source>
        <translation>&amp;Catalyst</translation>
    </message>
    <message>
        <source>El catalitzador actua sobre l&apos;energia d&apos;activació: activeu-la primer (Eines &gt; Energia d&apos;activació).</source>
        <translation>The catalyst acts on the activation energy: turn it on first (Tools &gt; Activation energy).</translation>
    </message>
    <message>
        <source>Mida relativa dels àtoms i ions</source>
        <translation>Relative size of atoms and ions</translation>
    </message>
    <message>
        <source>Àtom</source>
        <translation>Atom</translation>
    </message>
    <message>
        <source>Ió positiu</source>
        <translation>Positive ion</translation>
    </message>
    <message>
        <source>Ió negatiu</source>
        <translation>Negative ion</translation>
    </message>
</context>
</TS>
