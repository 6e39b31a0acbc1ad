<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>VantrelAboutClass</name>
    <message>
        <source>About vantrel...</source>
        <translation>À propos de vantrel...</translation>
    </message>
    <message>
        <source>Copyright :</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>Company :</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Tutorials :</source>
        <translation>Tutoriels :</translation>
    </message>
    <message>
        <source>Exit from About...</source>
        <translation>Quitter À propos...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Warning:&lt;/span&gt; this program is protected by copyright law and international treaties. Any reproduction or distribution of it, in whole or in part, without the written consent of Vorlen is prohibited. The results of vantrel and Eskol are a help to the design and do not replace the checks of a qualified engineer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Avertissement :&lt;/span&gt; ce programme est protégé par le droit d&apos;auteur et les traités internationaux. Toute reproduction ou diffusion, totale ou partielle, sans l&apos;accord écrit de Vorlen est interdite. Les résultats de vantrel et d&apos;Eskol sont une aide à la conception et ne remplacent pas les vérifications d&apos;un ingénieur qualifié.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
