<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GradeCardPrinting</name>
    <message numerus="yes">
        <source>Markwell 3.0 Grade Card – %n problem(s)</source>
        <translation>
            <numerusform>Markwell 3.0 Grade Card – %n problem</numerusform>
            <numerusform>Markwell 3.0 Grade Card – %n problems</numerusform>
        </translation>
    </message>
</context>
</TS>
