<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ca">
<context>
    <name>engine::Counters</name>
    <message>
        <source>Molèc. oxigen inicials:</source>
        <translation>Moléc. de oxígeno iniciales:</translation>
    </message>
    <message>
        <source>Molèc. oxigen presents:</source>
        <translation>Moléc. de oxígeno presentes:</translation>
    </message>
    <message>
        <source>Òxid ferrós(FeO) format:</source>
        <translation>Óxido de hierro(II) formado:</translation>
    </message>
    <message>
        <source>Molècules presents:</source>
        <translation>Moléculas presentes:</translation>
    </message>
    <message>
        <source>Molècules NH3:</source>
        <translation>Moléculas de NH₃:</translation>
    </message>
    <message>
        <source>Molècules N2:</source>
        <translation>Moléculas de N₂:</translation>
    </message>
    <message>
        <source>Molècules H2:</source>
        <translation>Moléculas de H₂:</translation>
    </message>
    <message>
        <source>Molècules HI:</source>
        <translation>Moléculas de HI:</translation>
    </message>
    <message>
        <source>Molècules hidrogen:</source>
        <translation>Moléculas de hidrógeno:</translation>
    </message>
    <message>
        <source>Molècules iode:</source>
        <translation>Moléculas de yodo:</translation>
    </message>
    <message>
        <source>Òxid mercúric(HgO) inicial:</source>
        <translation>Óxido de mercurio(II) inicial:</translation>
    </message>
    <message>
        <source>Òxid mercúric(HgO) present:</source>
        <translation>Óxido de mercurio(II) presente:</translation>
    </message>
    <message>
        <source>Àtoms mercuri (gas):</source>
        <translation>Átomos de mercurio (gas):</translation>
    </message>
    <message>
        <source>Ions presents:</source>
        <translation>Iones presentes:</translation>
    </message>
    <message>
        <source>Ions Cu2+:</source>
        <translation>Iones Cu2+:</translation>
    </message>
    <message>
        <source>Ions sulfat:</source>
        <translation>Iones sulfato:</translation>
    </message>
    <message>
        <source>Ions Fe2+:</source>
        <translation>Iones Fe2+:</translation>
    </message>
    <message>
        <source>Àtoms Cu precip.:</source>
        <translation>Átomos de Cu precip.:</translation>
    </message>
    <message>
        <source>Ions H+:</source>
        <translation>Iones H+:</translation>
    </message>
    <message>
        <source>Ions clorur:</source>
        <translation>Iones cloruro:</translation>
    </message>
    <message>
        <source>Ions Zn2+:</source>
        <translation>Iones Zn2+:</translation>
    </message>
    <message>
        <source>Molèc. H2 formades:</source>
        <translation>Moléc. de H₂ formadas:</translation>
    </message>
    <message>
        <source>Ions totals :         </source>
        <translation>Iones totales:         </translation>
    </message>
    <message>
        <source>Ions Na+ (dsó):       </source>
        <translation>Iones Na+ (ac):        </translation>
    </message>
    <message>
        <source>Ions NO3- (dsó)      :</source>
        <translation>Iones NO₃- (ac):       </translation>
    </message>
    <message>
        <source>Ions Cl- (dsó)/(sol) :</source>
        <translation>Iones Cl- (ac)/(s):</translation>
    </message>
    <message>
        <source>Ions Ag+ (dsó)/(sol) :</source>
        <translation>Iones Ag+ (ac)/(s):</translation>
    </message>
    <message>
        <source>Ions SO4(2-) (dsó)/(sol) :</source>
        <translation>Iones SO₄(2-) (ac)/(s):</translation>
    </message>
    <message>
        <source>Ions Ba(2+) (dsó)/(sol) :</source>
        <translation>Iones Ba(2+) (ac)/(s):</translation>
    </message>
    <message>
        <source>Molècules oxigen (gas):</source>
        <translation>Moléculas de oxígeno (gas):</translation>
    </message>
</context>
<context>
    <name>engine::Interaction</name>
    <message>
        <source>Descongelar Imatge</source>
        <translation>Descongelar imagen</translation>
    </message>
    <message>
        <source>Congelar Imatge</source>
        <translation>Congelar imagen</translation>
    </message>
</context>
<context>
    <name>engine::Tick</name>
    <message>
        <source>L&apos;ordinador no arriba a aquesta velocitat: va a %1 passos per segon</source>
        <translation>El ordenador no llega a esta velocidad: va a %1 pasos por segundo</translation>
    </message>
</context>
</TS>
