<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CTranslate</name>
    <message>
        <source>The acquisition of location data and snow, wind and earthquake loads is carried out via our website &lt;b&gt;nivalo.vorlen.com&lt;/b&gt; dedicated to the dimensioning of your frames according to Eurocode standards.&lt;br&gt;</source>
        <translation>The acquisition of location data and snow, wind and earthquake loads is carried out via our website &lt;b&gt;nivalo.vorlen.com&lt;/b&gt; dedicated to the dimensioning of your frames according to Eurocode/SIA standards.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The &lt;b&gt;static calculation&lt;/b&gt; of your project requires its location in order to determine the different climatic zones and their associated loads according to the &lt;b&gt;Eurocode standards&lt;/b&gt;.&lt;br&gt;&lt;br&gt;</source>
        <translation>The &lt;b&gt;static calculation&lt;/b&gt; of your project requires its location in order to determine the different climatic zones and their associated loads according to the &lt;b&gt;Eurocode/SIA standards&lt;/b&gt;.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>ELU-STR</source>
        <translation>ULS-STR</translation>
    </message>
    <message>
        <source>ELU-Accidental</source>
        <translation>ULS-Accidental</translation>
    </message>
    <message>
        <source>ELU-Fire</source>
        <translation>ULS-Fire</translation>
    </message>
    <message>
        <source>ELU-Seismic</source>
        <translation>ULS-Seismic</translation>
    </message>
    <message>
        <source>ELS-UINST (Instantaneous deformations)</source>
        <translation>SLS-UINST (Instantaneous deformations)</translation>
    </message>
    <message>
        <source>ELS-UFIN (Final deformations)</source>
        <translation>SLS-UFIN (Final deformations)</translation>
    </message>
    <message>
        <source>ELS-GPhase1</source>
        <translation>SLS-GPhase1</translation>
    </message>
</context>
</TS>
