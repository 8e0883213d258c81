<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ca">
<context>
    <name>engine::Counters</name>
    <message>
        <source>Molèc. oxigen inicials:</source>
        <translation>O₂ molecules at start:</translation>
    </message>
    <message>
        <source>Molèc. oxigen presents:</source>
        <translation>O₂ molecules present:</translation>
    </message>
    <message>
        <source>Òxid ferrós(FeO) format:</source>
        <translation>Iron(II) oxide formed:</translation>
    </message>
    <message>
        <source>Molècules presents:</source>
        <translation>Molecules present:</translation>
    </message>
    <message>
        <source>Molècules NH3:</source>
        <translation>NH₃ molecules:</translation>
    </message>
    <message>
        <source>Molècules N2:</source>
        <translation>N₂ molecules:</translation>
    </message>
    <message>
        <source>Molècules H2:</source>
        <translation>H₂ molecules:</translation>
    </message>
    <message>
        <source>Molècules HI:</source>
        <translation>HI molecules:</translation>
    </message>
    <message>
        <source>Molècules hidrogen:</source>
        <translation>Hydrogen molecules:</translation>
    </message>
    <message>
        <source>Molècules iode:</source>
        <translation>Iodine molecules:</translation>
    </message>
    <message>
        <source>Òxid mercúric(HgO) inicial:</source>
        <translation>Mercury(II) oxide at start:</translation>
    </message>
    <message>
        <source>Òxid mercúric(HgO) present:</source>
        <translation>Mercury(II) oxide present:</translation>
    </message>
    <message>
        <source>Àtoms mercuri (gas):</source>
        <translation>Mercury atoms (gas):</translation>
    </message>
    <message>
        <source>Ions presents:</source>
        <translation>Ions present:</translation>
    </message>
    <message>
        <source>Ions Cu2+:</source>
        <translation>Cu2+ ions:</translation>
    </message>
    <message>
        <source>Ions sulfat:</source>
        <translation>Sulfate ions:</translation>
    </message>
    <message>
        <source>Ions Fe2+:</source>
        <translation>Fe2+ ions:</translation>
    </message>
    <message>
        <source>Àtoms Cu precip.:</source>
        <translation>Precip. Cu atoms:</translation>
    </message>
    <message>
        <source>Ions H+:</source>
        <translation>H+ ions:</translation>
    </message>
    <message>
        <source>Ions clorur:</source>
        <translation>Chloride ions:</translation>
    </message>
    <message>
        <source>Ions Zn2+:</source>
        <translation>Zn2+ ions:</translation>
    </message>
    <message>
        <source>Molèc. H2 formades:</source>
        <translation>H₂ molecules formed:</translation>
    </message>
    <message>
        <source>Ions totals :         </source>
        <translation>Total ions:             </translation>
    </message>
    <message>
        <source>Ions Na+ (dsó):       </source>
        <translation>Na+ ions (aq):         </translation>
    </message>
    <message>
        <source>Ions NO3- (dsó)      :</source>
        <translation>NO₃- ions (aq):        </translation>
    </message>
    <message>
        <source>Ions Cl- (dsó)/(sol) :</source>
        <translation>Cl- ions (aq)/(s):</translation>
    </message>
    <message>
        <source>Ions Ag+ (dsó)/(sol) :</source>
        <translation>Ag+ ions (aq)/(s):</translation>
    </message>
    <message>
        <source>Ions SO4(2-) (dsó)/(sol) :</source>
        <translation>SO₄(2-) ions (aq)/(s):</translation>
    </message>
    <message>
        <source>Ions Ba(2+) (dsó)/(sol) :</source>
        <translation>Ba(2+) ions (aq)/(s):</translation>
    </message>
    <message>
        <source>Molècules oxigen (gas):</source>
        <translation>Oxygen molecules (gas):</translation>
    </message>
</context>
<context>
    <name>engine::Interaction</name>
    <message>
        <source>Descongelar Imatge</source>
        <translation>Unfreeze picture</translation>
    </message>
    <message>
        <source>Congelar Imatge</source>
        <translation>Freeze picture</translation>
    </message>
</context>
<context>
    <name>engine::Tick</name>
    <message>
        <source>L&apos;ordinador no arriba a aquesta velocitat: va a %1 passos per segon</source>
        <translation>The computer cannot keep up with this speed: it runs at %1 steps a second</translation>
    </message>
</context>
</TS>
