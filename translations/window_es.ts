<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ca">
<context>
    <name>window::Reaccions</name>
    <message>
        <source>Tipus de reaccions químiques</source>
        <translation>Tipos de reacciones químicas</translation>
    </message>
    <message>
        <source>Recipient de la reacció</source>
        <translation>Recipiente de la reacción</translation>
    </message>
    <message>
        <source>Tempus fugit</source>
        <translation>Tempus fugit</translation>
    </message>
    <message>
        <source> Minuts     Segons</source>
        <translation> Minutos   Segundos</translation>
    </message>
    <message>
        <source>Centèsimes</source>
        <translation>Centésimas</translation>
    </message>
    <message>
        <source>Iniciar el cronòmetre</source>
        <translation>Iniciar el cronómetro</translation>
    </message>
    <message>
        <source>Tancar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tancar el cronòmetre</source>
        <translation>Cerrar el cronómetro</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Congela la imatge (Espai)</source>
        <translation>Congela la imagen (Espacio)</translation>
    </message>
    <message>
        <source>Un pas</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Avança un pas la imatge congelada (Fletxa dreta)</source>
        <translation>Avanza un paso la imagen congelada (Flecha derecha)</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reinicia la reacció des del començament (Ctrl+R)</source>
        <translation>Reinicia la reacción desde el principio (Ctrl+R)</translation>
    </message>
    <message>
        <source>Avançar un pas</source>
        <translation>Avanzar un paso</translation>
    </message>
    <message>
        <source>Reiniciar la reacció</source>
        <translation>Reiniciar la reacción</translation>
    </message>
    <message>
        <source>En pausa</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Velocitat del procés: a dalt més ràpid, a baix més lent</source>
        <translation>Velocidad del proceso: arriba más rápido, abajo más lento</translation>
    </message>
    <message>
        <source>Velocitat del procés</source>
        <translation>Velocidad del proceso</translation>
    </message>
    <message>
        <source>Més ràpid</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Més lent</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Tipus</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tipus de dissolució</source>
        <translation>Tipo de disolución</translation>
    </message>
    <message>
        <source>Propietats</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&amp;Arxiu</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Document de text</source>
        <translation>Documento de texto</translation>
    </message>
    <message>
        <source>Elaboració d&apos;informe (Word)</source>
        <translation>Elaboración de informe (Word)</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Fitxa per emplenar</source>
        <translation>Ficha para rellenar</translation>
    </message>
    <message>
        <source>Sortir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>A&amp;ccions</source>
        <translation>A&amp;cciones</translation>
    </message>
    <message>
        <source>Tornar a situació inicial</source>
        <translation>Volver a la situación inicial</translation>
    </message>
    <message>
        <source>Congelar imatge</source>
        <translation>Congelar imagen</translation>
    </message>
    <message>
        <source>Marcar/Desmarcar partícules</source>
        <translation>Marcar/Desmarcar partículas</translation>
    </message>
    <message>
        <source>Mostrar trajectòries</source>
        <translation>Mostrar trayectorias</translation>
    </message>
    <message>
        <source>&amp;Eines</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Nombre de partícules</source>
        <translation>Número de partículas</translation>
    </message>
    <message>
        <source>Predeterminat</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Augmentar</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Disminuir</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Diàmetre</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>1,5:1</source>
        <translation>1,5:1</translation>
    </message>
    <message>
        <source>Afinar</source>
        <translation>Afinar</translation>
    </message>
    <message>
        <source>Cronòmetre</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Gràfic</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>&amp;Síntesi</source>
        <translation>&amp;Síntesis</translation>
    </message>
    <message>
        <source>&amp;Descomposició</source>
        <translation>&amp;Descomposición</translation>
    </message>
    <message>
        <source>Des&amp;plaçament</source>
        <translation>Des&amp;plazamiento</translation>
    </message>
    <message>
        <source>Do&amp;ble desplaçament</source>
        <translation>Do&amp;ble desplazamiento</translation>
    </message>
    <message>
        <source>&amp;Finestra</source>
        <translation>&amp;Ventana</translation>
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
        <source>Quant a Brenova</source>
        <translation>Acerca de Brenova</translation>
    </message>
    <message>
        <source>Per escollir una altra reacció, torneu primer a la situació inicial (Accions &gt; Tornar a situació inicial).</source>
        <translation>Para escoger otra reacción, vuelva primero a la situación inicial (Acciones &gt; Volver a la situación inicial).</translation>
    </message>
    <message>
        <source>Escolliu primer una reacció d&apos;un dels menús Síntesi, Descomposició, Desplaçament o Doble desplaçament.</source>
        <translation>Escoja primero una reacción de uno de los menús Síntesis, Descomposición, Desplazamiento o Doble desplazamiento.</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Descongelar la imatge</source>
        <translation>Descongelar la imagen</translation>
    </message>
    <message>
        <source>Congelar la imatge</source>
        <translation>Congelar la imagen</translation>
    </message>
    <message>
        <source>Torna a posar en moviment la imatge (Espai)</source>
        <translation>Vuelve a poner en movimiento la imagen (Espacio)</translation>
    </message>
    <message>
        <source>Velocitat del procés</source>
        <comment>label beside the bar</comment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&amp;Temperatura</source>
        <translation>&amp;Temperatura</translation>
    </message>
    <message>
        <source>&amp;Baixa: 273 K (0 °C)</source>
        <translation>&amp;Baja: 273 K (0 °C)</translation>
    </message>
    <message>
        <source>Ambie&amp;nt: 298 K (25 °C)</source>
        <translation>Ambie&amp;nte: 298 K (25 °C)</translation>
    </message>
    <message>
        <source>&amp;Mitjana: 323 K (50 °C)</source>
        <translation>&amp;Media: 323 K (50 °C)</translation>
    </message>
    <message>
        <source>&amp;Alta: 348 K (75 °C)</source>
        <translation>&amp;Alta: 348 K (75 °C)</translation>
    </message>
    <message>
        <source>M&amp;olt alta: 373 K (100 °C)</source>
        <translation>M&amp;uy alta: 373 K (100 °C)</translation>
    </message>
    <message>
        <source>&amp;Energia d&apos;activació</source>
        <translation>&amp;Energía de activación</translation>
    </message>
    <message>
        <source>&amp;Catalitzador</source>
        <translation>&amp;Catalizador</translation>
    </message>
    <message>
        <source>El catalitzador actua sobre l&apos;energia d&apos;activació: activeu-la primer (Eines &gt; Energia d&apos;activació).</source>
        <translation>El catalizador actúa sobre la energía de activación, que debe estar activada (Herramientas &gt; Energía de activación).</translation>
    </message>
    <message>
        <source>Mida relativa dels àtoms i ions</source>
        <translation>Tamaño relativo de los átomos e iones</translation>
    </message>
    <message>
        <source>Àtom</source>
        <translation>Átomo</translation>
    </message>
    <message>
        <source>Ió positiu</source>
        <translation>Ion positivo</translation>
    </message>
    <message>
        <source>Ió negatiu</source>
        <translation>Ion negativo</translation>
    </message>
</context>
</TS>
