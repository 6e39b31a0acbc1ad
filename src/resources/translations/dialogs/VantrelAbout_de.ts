<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VantrelAboutClass</name>
    <message>
        <source>About vantrel...</source>
        <translation>Über vantrel...</translation>
    </message>
    <message>
        <source>Copyright :</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>Company :</source>
        <translation>Firma :</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Webseite :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-Mail :</translation>
    </message>
    <message>
        <source>Tutorials :</source>
        <translation>Anleitungen :</translation>
    </message>
    <message>
        <source>Exit from About...</source>
        <translation>Über... verlassen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Warning:&lt;/span&gt; this program is protected by copyright law and international treaties. Any reproduction or distribution of it, in whole or in part, without the written consent of Vorlen is prohibited. The results of vantrel and Eskol are a help to the design and do not replace the checks of a qualified engineer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Warnung:&lt;/span&gt; Dieses Programm ist durch das Urheberrecht und internationale Verträge geschützt. Jede vollständige oder teilweise Vervielfältigung oder Verbreitung ohne schriftliche Zustimmung von Vorlen ist untersagt. Die Ergebnisse von vantrel und Eskol sind eine Hilfe für die Bemessung und ersetzen nicht die Prüfung durch einen qualifizierten Ingenieur.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
