<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>VantrelAboutClass</name>
    <message>
        <source>About vantrel...</source>
        <translation>Informazioni su vantrel...</translation>
    </message>
    <message>
        <source>Copyright :</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>Company :</source>
        <translation>Società :</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Sito web :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Tutorials :</source>
        <translation>Tutorial :</translation>
    </message>
    <message>
        <source>Exit from About...</source>
        <translation>Esci da Informazioni...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Warning:&lt;/span&gt; this program is protected by copyright law and international treaties. Any reproduction or distribution of it, in whole or in part, without the written consent of Vorlen is prohibited. The results of vantrel and Eskol are a help to the design and do not replace the checks of a qualified engineer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Avvertenza:&lt;/span&gt; questo programma è protetto dalla legge sul diritto d&apos;autore e dai trattati internazionali. Qualsiasi riproduzione o distribuzione, totale o parziale, senza il consenso scritto di Vorlen è vietata. I risultati di vantrel e di Eskol sono un aiuto alla progettazione e non sostituiscono le verifiche di un ingegnere qualificato.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
