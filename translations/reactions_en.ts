<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ca">
<context>
    <name>reactions::Catalogue</name>
    <message>
        <source>Òxid de ferro(II)</source>
        <translation>Iron(II) oxide</translation>
    </message>
    <message>
        <source>Formació de l&apos;òxid de ferro(II), sòlid,</source>
        <translation>Formation of iron(II) oxide, a solid,</translation>
    </message>
    <message>
        <source> per reacció del ferro sòlid i l&apos;oxigen gas</source>
        <translation> from solid iron and oxygen gas</translation>
    </message>
    <message>
        <source>La reacció es produeix quan, en el moviment caòtic de la molècula d&apos;oxigen, els dos àtoms d&apos;oxigen s&apos;acosten suficientment a dos àtoms de ferro. Els àtoms es transformen en ions, negatiu l&apos;oxigen(2-) i positiu el ferro(2+) per intercanvi d&apos;electrons, donant lloc a un enllaç iònic.</source>
        <translation>The reaction happens when, in the chaotic motion of the oxygen molecule, its two oxygen atoms come close enough to two iron atoms. By exchanging electrons, the atoms become oxide ions (O²⁻) and iron(II) ions (Fe²⁺), which form an ionic bond.</translation>
    </message>
    <message>
        <source>2 Fe + O2 dona 2 FeO</source>
        <translation>2 Fe + O2 gives 2 FeO</translation>
    </message>
    <message>
        <source>-- Òxid de ferro(II): 
    L&apos;oxigen gas reacciona amb els àtoms de    
    la superfície del ferro, donant lloc a 
    l&apos;òxid de ferro(II).</source>
        <translation>-- Iron(II) oxide: 
    Oxygen gas reacts with the atoms on the 
    surface of the iron and forms 
    iron(II) oxide.</translation>
    </message>
    <message>
        <source>Amoníac</source>
        <translation>Ammonia</translation>
    </message>
    <message>
        <source>Formació d&apos;amoníac per reacció entre el nitrogen</source>
        <translation>Formation of ammonia by the reaction of nitrogen</translation>
    </message>
    <message>
        <source> i l&apos;hidrogen. Tots tres en estat gasós</source>
        <translation> and hydrogen. All three are gases</translation>
    </message>
    <message>
        <source>En la formació de l&apos;amoníac, intervenen 3 molècules d&apos;hidrogen per cada 1 de nitrogen. En aquest model, la reacció es produeix quan es troben tres molècules d&apos;hidrogen en les proximitats d&apos;una de nitrogen, sense que calgui que xoquin. Així resulten dues molècules d&apos;amoníac.</source>
        <translation>In the formation of ammonia, 3 hydrogen molecules take part for every 1 of nitrogen. In this model, the reaction happens when three hydrogen molecules come near a nitrogen molecule, without their having to collide. Two ammonia molecules result.</translation>
    </message>
    <message>
        <source>N2 + 3 H2 dona 2 NH3</source>
        <translation>N2 + 3 H2 gives 2 NH3</translation>
    </message>
    <message>
        <source>-- Amoníac: 
    El nitrogen i l&apos;hidrogen, ambdós en estat 
    gasós, formen l&apos;amoníac.</source>
        <translation>-- Ammonia: 
    Nitrogen and hydrogen, both gases, 
    form ammonia.</translation>
    </message>
    <message>
        <source>Iodur d&apos;hidrogen</source>
        <translation>Hydrogen iodide</translation>
    </message>
    <message>
        <source>Descomposició del iodur d&apos;hidrogen (gas),</source>
        <translation>Decomposition of hydrogen iodide (gas)</translation>
    </message>
    <message>
        <source> formant iode i hidrogen, tots dos en estat gasós</source>
        <translation> into iodine and hydrogen, both gases</translation>
    </message>
    <message>
        <source>La reacció es produeix quan, en un xoc entre dues molècules de iodur d&apos;hidrogen, s&apos;acosten suficientment els dos àtoms d&apos;hidrogen i els dos àtoms de iode. Aleshores es produeix un enllaç entre els dos àtoms iguals de cada parella, donant lloc a dues noves molècules d&apos;hidrogen i iode.</source>
        <translation>The reaction happens when, in a collision between two hydrogen iodide molecules, the two hydrogen atoms and the two iodine atoms come close enough. A bond then forms between the two like atoms of each pair, giving two new molecules, one of hydrogen and one of iodine.</translation>
    </message>
    <message>
        <source>2 HI dona H2 + I2</source>
        <translation>2 HI gives H2 + I2</translation>
    </message>
    <message>
        <source>Òxid de mercuri(II)</source>
        <translation>Mercury(II) oxide</translation>
    </message>
    <message>
        <source>Descomposició de l&apos;òxid de mercuri(II), sòlid.</source>
        <translation>Decomposition of mercury(II) oxide, a solid.</translation>
    </message>
    <message>
        <source>2 HgO dona 2 Hg + O2</source>
        <translation>2 HgO gives 2 Hg + O2</translation>
    </message>
    <message>
        <source>Ferro + Sulfat cúpric </source>
        <translation>Iron + copper(II) sulfate</translation>
    </message>
    <message>
        <source>Desplaçament del coure pel ferro en dissolució</source>
        <translation>Displacement of copper by iron in aqueous</translation>
    </message>
    <message>
        <source> aquosa de sulfat cúpric i deposició del coure</source>
        <translation> copper(II) sulfate solution; the copper deposits</translation>
    </message>
    <message>
        <source>Fe + CuSO4 dona FeSO4 + Cu</source>
        <translation>Fe + CuSO4 gives FeSO4 + Cu</translation>
    </message>
    <message>
        <source>-- Ferro + sulfat cúpric: El sulfat cúpric en
    dissolució reacciona amb el ferro sòlid,
    passant ions de ferro(II) a la dissolució i
    dipositant-se els àtoms de coure metall.</source>
        <translation>-- Iron + copper(II) sulfate: Copper(II)
    sulfate in solution reacts with solid iron:
    iron(II) ions pass into the solution and
    atoms of copper metal deposit.</translation>
    </message>
    <message>
        <source>Zinc + àcid clorhídric</source>
        <translation>Zinc + hydrochloric acid</translation>
    </message>
    <message>
        <source>Desplaçament de l&apos;hidrogen pel zinc en dissolució</source>
        <translation>Displacement of hydrogen by zinc in aqueous</translation>
    </message>
    <message>
        <source> aquosa d&apos;àcid clorhídric. L&apos;hidrogen queda en estat gasós</source>
        <translation> hydrochloric acid. The hydrogen is left as a gas</translation>
    </message>
    <message>
        <source>Reacció característica dels àcids i els metalls. El zinc desplaça l&apos;hidrogen de l&apos;àcid clorhídric, passant a la dissolució en forma iònica(2+). Els dos ions hidrogen(+) desplaçats, perden la seva càrrega i s&apos;uneixen per formar la molècula d&apos;hidrogen gas.</source>
        <translation>A reaction typical of acids with metals. Zinc displaces the hydrogen of hydrochloric acid and passes into the solution as a zinc(II) ion. The two displaced hydrogen ions (H⁺) lose their charge and join to form a molecule of hydrogen gas.</translation>
    </message>
    <message>
        <source>Zn + 2 HCl dona ZnCl2 + H2</source>
        <translation>Zn + 2 HCl gives ZnCl2 + H2</translation>
    </message>
    <message>
        <source>Clorur sòdic + nitrat de plata</source>
        <translation>Sodium chloride + silver nitrate</translation>
    </message>
    <message>
        <source>Doble desplaçament entre el clorur de sodi</source>
        <translation>Double displacement between sodium chloride</translation>
    </message>
    <message>
        <source> i el nitrat de plata, en dissolució aquosa</source>
        <translation> and silver nitrate, in aqueous solution</translation>
    </message>
    <message>
        <source>NaCl + AgNO3 dona AgCl (precipitat) + NaNO3</source>
        <translation>NaCl + AgNO3 gives AgCl (precipitate) + NaNO3</translation>
    </message>
    <message>
        <source>-- Clorur sòdic + nitrat de plata: En dissolució 
    es forma un precipitat de clorur de plata,
    restant solubles els ions sodi i nitrat.</source>
        <translation>-- Sodium chloride + silver nitrate: In 
    solution a precipitate of silver chloride
    forms, and the sodium and nitrate ions stay
    dissolved.</translation>
    </message>
    <message>
        <source>Sulfat sòdic + nitrat bàric</source>
        <translation>Sodium sulfate + barium nitrate</translation>
    </message>
    <message>
        <source>Doble desplaçament entre el sulfat de sodi</source>
        <translation>Double displacement between sodium sulfate</translation>
    </message>
    <message>
        <source> i el nitrat de bari, en dissolució aquosa</source>
        <translation> and barium nitrate, in aqueous solution</translation>
    </message>
    <message>
        <source>Na2SO4 + Ba(NO3)2 dona BaSO4 (precipitat) + 2 NaNO3</source>
        <translation>Na2SO4 + Ba(NO3)2 gives BaSO4 (precipitate) + 2 NaNO3</translation>
    </message>
    <message>
        <source>-- Sulfat sòdic + nitrat bàric: En dissolució es
    forma un precipitat de sulfat bàric, restant 
    solubles els ions sodi i nitrat.</source>
        <translation>-- Sodium sulfate + barium nitrate: In
    solution a precipitate of barium sulfate
    forms, and the sodium and nitrate ions stay
    dissolved.</translation>
    </message>
    <message>
        <source>Les substàncies pures que no es poden descompondre en altres més simples són els elements químics i les que sí es poden descompondre són els compostos.</source>
        <translation>Pure substances that cannot be broken down into simpler ones are the chemical elements; those that can be broken down are compounds.</translation>
    </message>
    <message>
        <source>Els canvis que experimenten les substàncies en els quals se n&apos;altera la seva naturalesa, s&apos;anomenen reaccions químiques.</source>
        <translation>Changes that alter the nature of substances are called chemical reactions.</translation>
    </message>
    <message>
        <source>En una primera classificació, les reaccions químiques poden ser de:</source>
        <translation>In a first classification, chemical reactions can be:</translation>
    </message>
    <message>
        <source>Síntesi: Diversos elements o compostos formen una nova substància.</source>
        <translation>Synthesis: several elements or compounds form a new substance.</translation>
    </message>
    <message>
        <source>Descomposició: Una substància dona lloc a altres més senzilles.</source>
        <translation>Decomposition: a substance breaks down into simpler ones.</translation>
    </message>
    <message>
        <source>Desplaçament: Un element substitueix a un altre element, en un compost.</source>
        <translation>Displacement: an element takes the place of another element in a compound.</translation>
    </message>
    <message>
        <source>Doble desplaçament: Dos elements, que formen part de compostos diferents, intercanvien les seves posicions.</source>
        <translation>Double displacement: two elements that are parts of different compounds exchange places.</translation>
    </message>
    <message>
        <source>Síntesi: A + B dona AB</source>
        <translation>Synthesis: A + B gives AB</translation>
    </message>
    <message>
        <source>Síntesi (Alt-S):</source>
        <translation>Synthesis (Alt-S):</translation>
    </message>
    <message>
        <source>Descomposició: AB dona A + B</source>
        <translation>Decomposition: AB gives A + B</translation>
    </message>
    <message>
        <source>Descomposició (Alt-D):</source>
        <translation>Decomposition (Alt-D):</translation>
    </message>
    <message>
        <source>Desplaçament: A + BC dona AC + B</source>
        <translation>Displacement: A + BC gives AC + B</translation>
    </message>
    <message>
        <source>Desplaçament (Alt-P):</source>
        <translation>Displacement (Alt-P):</translation>
    </message>
    <message>
        <source>Doble desplaçament: AB + CD dona AD + CB</source>
        <translation>Double displacement: AB + CD gives AD + CB</translation>
    </message>
    <message>
        <source>Doble desplaçament (Alt-B):</source>
        <translation>Double displacement (Alt-B):</translation>
    </message>
    <message>
        <source>Equació: </source>
        <translation>Equation: </translation>
    </message>
    <message>
        <source>-- Iodur d&apos;hidrogen:  
    En estat gasós, es descompon en hidrogen i 
    iode, també gasos.</source>
        <translation>-- Hydrogen iodide:  
    As a gas, it decomposes into hydrogen and 
    iodine, also gases.</translation>
    </message>
    <message>
        <source>A T &gt; 357&#xa0;°C, es formen oxigen i mercuri, tots dos en estat gasós</source>
        <translation>Above 357&#xa0;°C, oxygen and mercury form, both as gases</translation>
    </message>
    <message>
        <source>A uns 300&#xa0;°C de temperatura, ja es produeix la reacció de descomposició de l&apos;òxid de mercuri(II). A partir de 357&#xa0;°C, punt d&apos;ebullició del mercuri, la reacció s&apos;afavoreix obtenint els productes resultants, àtoms de mercuri i molècules d&apos;oxigen, en estat gasós.</source>
        <translation>At about 300&#xa0;°C, mercury(II) oxide already begins to decompose. Above 357&#xa0;°C, the boiling point of mercury, the reaction is favoured and gives its products, mercury atoms and oxygen molecules, as gases.</translation>
    </message>
    <message>
        <source>-- Òxid de mercuri(II): 
    Sòlid, es descompon en oxigen i mercuri, 
    ambdós gasos, a temperatura superior a 
    357&#xa0;°C.</source>
        <translation>-- Mercury(II) oxide: 
    A solid, it decomposes into oxygen and 
    mercury, both gases, above 357&#xa0;°C.</translation>
    </message>
    <message>
        <source>El ferro és un metall més actiu que el coure. Això vol dir que reacciona amb més facilitat i és capaç de desplaçar-lo dels seus compostos. En aquesta reacció en fase aquosa, un àtom de ferro es transforma en ió(2+) passant a la dissolució, mentre que un ió coure (2+) es diposita en forma atòmica.</source>
        <translation>Iron is a more reactive metal than copper: it reacts more readily and can displace copper from its compounds. In this reaction in aqueous solution, an iron atom becomes an iron(II) ion and passes into the solution, while a copper(II) ion is deposited as an atom.</translation>
    </message>
    <message>
        <source>-- Zinc + àcid clorhídric: L&apos;àcid clorhídric
    en dissolució ataca el zinc, passant aquest 
    en forma d&apos;ions de zinc(II) a la dissolució
    i alliberant hidrogen gas.</source>
        <translation>-- Zinc + hydrochloric acid: Hydrochloric
    acid in solution attacks the zinc, which
    passes into the solution as zinc(II) ions,
    and hydrogen gas is given off.</translation>
    </message>
    <message>
        <source>Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix el precipitat d&apos;aquest compost. En la dissolució queden els altres ions. Per filtració es podrien separar els dos nous compostos que s&apos;han produït: clorur de plata, precipitat i nitrat sòdic, en dissolució.</source>
        <translation>When two ions that form an insoluble compound meet in solution, that compound precipitates. The other ions stay in the solution. Filtering could separate the two new compounds formed: silver chloride, the precipitate, and sodium nitrate, in solution.</translation>
    </message>
    <message>
        <source>Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix el precipitat d&apos;aquest compost. En la dissolució queden els altres ions. Per filtració es podrien separar els dos nous compostos que s&apos;han produït: sulfat de bari, precipitat i nitrat sòdic, en dissolució.</source>
        <translation>When two ions that form an insoluble compound meet in solution, that compound precipitates. The other ions stay in the solution. Filtering could separate the two new compounds formed: barium sulfate, the precipitate, and sodium nitrate, in solution.</translation>
    </message>
</context>
<context>
    <name>reactions::Legend</name>
    <message>
        <source>Llegenda: </source>
        <translation>Key: </translation>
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
        <translation>activation energy: %1 kJ/mol</translation>
    </message>
    <message>
        <source>amb catalitzador: %1 kJ/mol</source>
        <translation>with catalyst: %1 kJ/mol</translation>
    </message>
    <message>
        <source>catalitzador</source>
        <translation>catalyst</translation>
    </message>
    <message>
        <source>activació %1 kJ</source>
        <translation>activation %1 kJ</translation>
    </message>
</context>
</TS>
