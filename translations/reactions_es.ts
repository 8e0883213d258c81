<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ca">
<context>
    <name>reactions::Catalogue</name>
    <message>
        <source>Òxid de ferro(II)</source>
        <translation>Óxido de hierro(II)</translation>
    </message>
    <message>
        <source>Formació de l&apos;òxid de ferro(II), sòlid,</source>
        <translation>Formación del óxido de hierro(II), sólido,</translation>
    </message>
    <message>
        <source> per reacció del ferro sòlid i l&apos;oxigen gas</source>
        <translation> por reacción del hierro sólido y el oxígeno gas</translation>
    </message>
    <message>
        <source>La reacció es produeix quan, en el moviment caòtic de la molècula d&apos;oxigen, els dos àtoms d&apos;oxigen s&apos;acosten suficientment a dos àtoms de ferro. Els àtoms es transformen en ions, negatiu l&apos;oxigen(2-) i positiu el ferro(2+) per intercanvi d&apos;electrons, donant lloc a un enllaç iònic.</source>
        <translation>La reacción se produce cuando, en el movimiento caótico de la molécula de oxígeno, los dos átomos de oxígeno se acercan lo suficiente a dos átomos de hierro. Por intercambio de electrones, los átomos se transforman en iones óxido (O²⁻) e iones hierro(II) (Fe²⁺), que forman un enlace iónico.</translation>
    </message>
    <message>
        <source>2 Fe + O2 dona 2 FeO</source>
        <translation>2 Fe + O2 da 2 FeO</translation>
    </message>
    <message>
        <source>-- Òxid de ferro(II): 
    L&apos;oxigen gas reacciona amb els àtoms de    
    la superfície del ferro, donant lloc a 
    l&apos;òxid de ferro(II).</source>
        <translation>-- Óxido de hierro(II): 
    El oxígeno gas reacciona con los átomos de 
    la superficie del hierro y forma el 
    óxido de hierro(II).</translation>
    </message>
    <message>
        <source>Amoníac</source>
        <translation>Amoniaco</translation>
    </message>
    <message>
        <source>Formació d&apos;amoníac per reacció entre el nitrogen</source>
        <translation>Formación de amoniaco por reacción entre el nitrógeno</translation>
    </message>
    <message>
        <source> i l&apos;hidrogen. Tots tres en estat gasós</source>
        <translation> y el hidrógeno. Los tres en estado gaseoso</translation>
    </message>
    <message>
        <source>En la formació de l&apos;amoníac, intervenen 3 molècules d&apos;hidrogen per cada 1 de nitrogen. En aquest model, la reacció es produeix quan es troben tres molècules d&apos;hidrogen en les proximitats d&apos;una de nitrogen, sense que calgui que xoquin. Així resulten dues molècules d&apos;amoníac.</source>
        <translation>En la formación del amoniaco intervienen 3 moléculas de hidrógeno por cada 1 de nitrógeno. En este modelo, la reacción se produce cuando hay tres moléculas de hidrógeno en las proximidades de una de nitrógeno, sin que tengan que chocar. Así resultan dos moléculas de amoniaco.</translation>
    </message>
    <message>
        <source>N2 + 3 H2 dona 2 NH3</source>
        <translation>N2 + 3 H2 da 2 NH3</translation>
    </message>
    <message>
        <source>-- Amoníac: 
    El nitrogen i l&apos;hidrogen, ambdós en estat 
    gasós, formen l&apos;amoníac.</source>
        <translation>-- Amoniaco: 
    El nitrógeno y el hidrógeno, ambos en estado 
    gaseoso, forman el amoniaco.</translation>
    </message>
    <message>
        <source>Iodur d&apos;hidrogen</source>
        <translation>Yoduro de hidrógeno</translation>
    </message>
    <message>
        <source>Descomposició del iodur d&apos;hidrogen (gas),</source>
        <translation>Descomposición del yoduro de hidrógeno (gas),</translation>
    </message>
    <message>
        <source> formant iode i hidrogen, tots dos en estat gasós</source>
        <translation> en yodo e hidrógeno, ambos en estado gaseoso</translation>
    </message>
    <message>
        <source>La reacció es produeix quan, en un xoc entre dues molècules de iodur d&apos;hidrogen, s&apos;acosten suficientment els dos àtoms d&apos;hidrogen i els dos àtoms de iode. Aleshores es produeix un enllaç entre els dos àtoms iguals de cada parella, donant lloc a dues noves molècules d&apos;hidrogen i iode.</source>
        <translation>La reacción se produce cuando, en un choque entre dos moléculas de yoduro de hidrógeno, se acercan lo suficiente los dos átomos de hidrógeno y los dos átomos de yodo. Entonces se forma un enlace entre los dos átomos iguales de cada pareja, y resultan dos nuevas moléculas, de hidrógeno y de yodo.</translation>
    </message>
    <message>
        <source>2 HI dona H2 + I2</source>
        <translation>2 HI da H2 + I2</translation>
    </message>
    <message>
        <source>Òxid de mercuri(II)</source>
        <translation>Óxido de mercurio(II)</translation>
    </message>
    <message>
        <source>Descomposició de l&apos;òxid de mercuri(II), sòlid.</source>
        <translation>Descomposición del óxido de mercurio(II), sólido.</translation>
    </message>
    <message>
        <source>2 HgO dona 2 Hg + O2</source>
        <translation>2 HgO da 2 Hg + O2</translation>
    </message>
    <message>
        <source>Ferro + Sulfat cúpric </source>
        <translation>Hierro + sulfato de cobre(II)</translation>
    </message>
    <message>
        <source>Desplaçament del coure pel ferro en dissolució</source>
        <translation>Desplazamiento del cobre por el hierro en disolución</translation>
    </message>
    <message>
        <source> aquosa de sulfat cúpric i deposició del coure</source>
        <translation> acuosa de sulfato de cobre(II) y depósito del cobre</translation>
    </message>
    <message>
        <source>Fe + CuSO4 dona FeSO4 + Cu</source>
        <translation>Fe + CuSO4 da FeSO4 + Cu</translation>
    </message>
    <message>
        <source>-- Ferro + sulfat cúpric: El sulfat cúpric en
    dissolució reacciona amb el ferro sòlid,
    passant ions de ferro(II) a la dissolució i
    dipositant-se els àtoms de coure metall.</source>
        <translation>-- Hierro + sulfato de cobre(II): El sulfato
    de cobre(II) en disolución reacciona con el
    hierro sólido: pasan iones de hierro(II) a la
    disolución y se depositan los átomos de
    cobre metálico.</translation>
    </message>
    <message>
        <source>Zinc + àcid clorhídric</source>
        <translation>Zinc + ácido clorhídrico</translation>
    </message>
    <message>
        <source>Desplaçament de l&apos;hidrogen pel zinc en dissolució</source>
        <translation>Desplazamiento del hidrógeno por el zinc en disolución</translation>
    </message>
    <message>
        <source> aquosa d&apos;àcid clorhídric. L&apos;hidrogen queda en estat gasós</source>
        <translation> acuosa de ácido clorhídrico. El hidrógeno queda en estado gaseoso</translation>
    </message>
    <message>
        <source>Reacció característica dels àcids i els metalls. El zinc desplaça l&apos;hidrogen de l&apos;àcid clorhídric, passant a la dissolució en forma iònica(2+). Els dos ions hidrogen(+) desplaçats, perden la seva càrrega i s&apos;uneixen per formar la molècula d&apos;hidrogen gas.</source>
        <translation>Reacción característica de los ácidos con los metales. El zinc desplaza el hidrógeno del ácido clorhídrico y pasa a la disolución como ion zinc(II). Los dos iones hidrógeno (H⁺) desplazados pierden su carga y se unen para formar la molécula de hidrógeno gas.</translation>
    </message>
    <message>
        <source>Zn + 2 HCl dona ZnCl2 + H2</source>
        <translation>Zn + 2 HCl da ZnCl2 + H2</translation>
    </message>
    <message>
        <source>Clorur sòdic + nitrat de plata</source>
        <translation>Cloruro de sodio + nitrato de plata</translation>
    </message>
    <message>
        <source>Doble desplaçament entre el clorur de sodi</source>
        <translation>Doble desplazamiento entre el cloruro de sodio</translation>
    </message>
    <message>
        <source> i el nitrat de plata, en dissolució aquosa</source>
        <translation> y el nitrato de plata, en disolución acuosa</translation>
    </message>
    <message>
        <source>NaCl + AgNO3 dona AgCl (precipitat) + NaNO3</source>
        <translation>NaCl + AgNO3 da AgCl (precipitado) + NaNO3</translation>
    </message>
    <message>
        <source>-- Clorur sòdic + nitrat de plata: En dissolució 
    es forma un precipitat de clorur de plata,
    restant solubles els ions sodi i nitrat.</source>
        <translation>-- Cloruro de sodio + nitrato de plata: En 
    disolución se forma un precipitado de cloruro
    de plata, y los iones sodio y nitrato quedan
    disueltos.</translation>
    </message>
    <message>
        <source>Sulfat sòdic + nitrat bàric</source>
        <translation>Sulfato de sodio + nitrato de bario</translation>
    </message>
    <message>
        <source>Doble desplaçament entre el sulfat de sodi</source>
        <translation>Doble desplazamiento entre el sulfato de sodio</translation>
    </message>
    <message>
        <source> i el nitrat de bari, en dissolució aquosa</source>
        <translation> y el nitrato de bario, en disolución acuosa</translation>
    </message>
    <message>
        <source>Na2SO4 + Ba(NO3)2 dona BaSO4 (precipitat) + 2 NaNO3</source>
        <translation>Na2SO4 + Ba(NO3)2 da BaSO4 (precipitado) + 2 NaNO3</translation>
    </message>
    <message>
        <source>-- Sulfat sòdic + nitrat bàric: En dissolució es
    forma un precipitat de sulfat bàric, restant 
    solubles els ions sodi i nitrat.</source>
        <translation>-- Sulfato de sodio + nitrato de bario: En
    disolución se forma un precipitado de sulfato
    de bario, y los iones sodio y nitrato quedan
    disueltos.</translation>
    </message>
    <message>
        <source>Les substàncies pures que no es poden descompondre en altres més simples són els elements químics i les que sí es poden descompondre són els compostos.</source>
        <translation>Las sustancias puras que no se pueden descomponer en otras más simples son los elementos químicos; las que sí, son los compuestos.</translation>
    </message>
    <message>
        <source>Els canvis que experimenten les substàncies en els quals se n&apos;altera la seva naturalesa, s&apos;anomenen reaccions químiques.</source>
        <translation>Los cambios que experimentan las sustancias en los que se altera su naturaleza se llaman reacciones químicas.</translation>
    </message>
    <message>
        <source>En una primera classificació, les reaccions químiques poden ser de:</source>
        <translation>En una primera clasificación, las reacciones químicas pueden ser de:</translation>
    </message>
    <message>
        <source>Síntesi: Diversos elements o compostos formen una nova substància.</source>
        <translation>Síntesis: varios elementos o compuestos forman una nueva sustancia.</translation>
    </message>
    <message>
        <source>Descomposició: Una substància dona lloc a altres més senzilles.</source>
        <translation>Descomposición: una sustancia da lugar a otras más sencillas.</translation>
    </message>
    <message>
        <source>Desplaçament: Un element substitueix a un altre element, en un compost.</source>
        <translation>Desplazamiento: un elemento sustituye a otro elemento en un compuesto.</translation>
    </message>
    <message>
        <source>Doble desplaçament: Dos elements, que formen part de compostos diferents, intercanvien les seves posicions.</source>
        <translation>Doble desplazamiento: dos elementos que forman parte de compuestos diferentes intercambian sus posiciones.</translation>
    </message>
    <message>
        <source>Síntesi: A + B dona AB</source>
        <translation>Síntesis: A + B da AB</translation>
    </message>
    <message>
        <source>Síntesi (Alt-S):</source>
        <translation>Síntesis (Alt-S):</translation>
    </message>
    <message>
        <source>Descomposició: AB dona A + B</source>
        <translation>Descomposición: AB da A + B</translation>
    </message>
    <message>
        <source>Descomposició (Alt-D):</source>
        <translation>Descomposición (Alt-D):</translation>
    </message>
    <message>
        <source>Desplaçament: A + BC dona AC + B</source>
        <translation>Desplazamiento: A + BC da AC + B</translation>
    </message>
    <message>
        <source>Desplaçament (Alt-P):</source>
        <translation>Desplazamiento (Alt-P):</translation>
    </message>
    <message>
        <source>Doble desplaçament: AB + CD dona AD + CB</source>
        <translation>Doble desplazamiento: AB + CD da AD + CB</translation>
    </message>
    <message>
        <source>Doble desplaçament (Alt-B):</source>
        <translation>Doble desplazamiento (Alt-B):</translation>
    </message>
    <message>
        <source>Equació: </source>
        <translation>Ecuación: </translation>
    </message>
    <message>
        <source>-- Iodur d&apos;hidrogen:  
    En estat gasós, es descompon en hidrogen i 
    iode, també gasos.</source>
        <translation>-- Yoduro de hidrógeno:  
    En estado gaseoso, se descompone en 
    hidrógeno y yodo, también gases.</translation>
    </message>
    <message>
        <source>A T &gt; 357&#xa0;°C, es formen oxigen i mercuri, tots dos en estat gasós</source>
        <translation>A T &gt; 357&#xa0;°C se forman oxígeno y mercurio, ambos en estado gaseoso</translation>
    </message>
    <message>
        <source>A uns 300&#xa0;°C de temperatura, ja es produeix la reacció de descomposició de l&apos;òxid de mercuri(II). A partir de 357&#xa0;°C, punt d&apos;ebullició del mercuri, la reacció s&apos;afavoreix obtenint els productes resultants, àtoms de mercuri i molècules d&apos;oxigen, en estat gasós.</source>
        <translation>A unos 300&#xa0;°C de temperatura ya se produce la reacción de descomposición del óxido de mercurio(II). A partir de 357&#xa0;°C, punto de ebullición del mercurio, la reacción se ve favorecida y se obtienen los productos, átomos de mercurio y moléculas de oxígeno, en estado gaseoso.</translation>
    </message>
    <message>
        <source>-- Òxid de mercuri(II): 
    Sòlid, es descompon en oxigen i mercuri, 
    ambdós gasos, a temperatura superior a 
    357&#xa0;°C.</source>
        <translation>-- Óxido de mercurio(II): 
    Sólido, se descompone en oxígeno y mercurio, 
    ambos gases, a temperatura superior a 
    357&#xa0;°C.</translation>
    </message>
    <message>
        <source>El ferro és un metall més actiu que el coure. Això vol dir que reacciona amb més facilitat i és capaç de desplaçar-lo dels seus compostos. En aquesta reacció en fase aquosa, un àtom de ferro es transforma en ió(2+) passant a la dissolució, mentre que un ió coure (2+) es diposita en forma atòmica.</source>
        <translation>El hierro es un metal más activo que el cobre. Esto quiere decir que reacciona con más facilidad y es capaz de desplazarlo de sus compuestos. En esta reacción en disolución acuosa, un átomo de hierro se transforma en ion hierro(II) y pasa a la disolución, mientras que un ion cobre(II) se deposita en forma de átomo.</translation>
    </message>
    <message>
        <source>-- Zinc + àcid clorhídric: L&apos;àcid clorhídric
    en dissolució ataca el zinc, passant aquest 
    en forma d&apos;ions de zinc(II) a la dissolució
    i alliberant hidrogen gas.</source>
        <translation>-- Zinc + ácido clorhídrico: El ácido
    clorhídrico en disolución ataca el zinc, que
    pasa a la disolución en forma de iones de
    zinc(II), y se libera hidrógeno gas.</translation>
    </message>
    <message>
        <source>Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix el precipitat d&apos;aquest compost. En la dissolució queden els altres ions. Per filtració es podrien separar els dos nous compostos que s&apos;han produït: clorur de plata, precipitat i nitrat sòdic, en dissolució.</source>
        <translation>Cuando se encuentran en disolución dos iones que forman un compuesto insoluble, este compuesto precipita. En la disolución quedan los demás iones. Por filtración se podrían separar los dos nuevos compuestos que se han formado: el cloruro de plata, precipitado, y el nitrato de sodio, en disolución.</translation>
    </message>
    <message>
        <source>Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix el precipitat d&apos;aquest compost. En la dissolució queden els altres ions. Per filtració es podrien separar els dos nous compostos que s&apos;han produït: sulfat de bari, precipitat i nitrat sòdic, en dissolució.</source>
        <translation>Cuando se encuentran en disolución dos iones que forman un compuesto insoluble, este compuesto precipita. En la disolución quedan los demás iones. Por filtración se podrían separar los dos nuevos compuestos que se han formado: el sulfato de bario, precipitado, y el nitrato de sodio, en disolución.</translation>
    </message>
</context>
<context>
    <name>reactions::Legend</name>
    <message>
        <source>Llegenda: </source>
        <translation>Leyenda: </translation>
    </message>
</context>
<context>
    <name>reactions::Options</name>
    <message>
        <source>%1 K (%2 °C)</source>
        <translation>%1 K (%2 °C)</translation>
    </message>
    <message>
        <source>energia d&apos;activació: %1 kJ/mol</source>
        <translation>energía de activación: %1 kJ/mol</translation>
    </message>
    <message>
        <source>amb catalitzador: %1 kJ/mol</source>
        <translation>con catalizador: %1 kJ/mol</translation>
    </message>
    <message>
        <source>catalitzador</source>
        <translation>catalizador</translation>
    </message>
    <message>
        <source>activació %1 kJ</source>
        <translation>activación %1 kJ</translation>
    </message>
</context>
</TS>
