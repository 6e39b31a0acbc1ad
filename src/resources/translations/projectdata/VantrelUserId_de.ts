<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VantrelUserIdClass</name>
    <message>
        <source>User information</source>
        <translation>Benutzerinformationen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Localisation &amp;amp; Acquisition of Eurocode Zone &lt;br&gt;(snow, wind, seism)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Standortbestimmung &amp;amp; Ermittlung der Eurocode-Zonen &lt;br&gt;(Schnee, Wind, Erdbeben)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Important&lt;/span&gt;: vantrel communicates with the &lt;span style=&quot; font-weight:600;&quot;&gt;nivalo website&lt;/span&gt; (Orbenza) in order to determine the Eurocode load zones according to the &lt;span style=&quot; font-weight:600;&quot;&gt;GPS positioning&lt;/span&gt; of your project (location in your Sylvor project data). &lt;/p&gt;&lt;p&gt;In order to establish the climate data transfer it is necessary to create &lt;span style=&quot; font-weight:600;&quot;&gt;a nivalo access account&lt;/span&gt; requiring an &lt;span style=&quot; font-weight:600;&quot;&gt;email address&lt;/span&gt; and a &lt;span style=&quot; font-weight:600;&quot;&gt;username&lt;/span&gt;. &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Please enter this information to benefit from this service:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wichtig&lt;/span&gt;: vantrel kommuniziert mit der &lt;span style=&quot; font-weight:600;&quot;&gt;nivalo-Website&lt;/span&gt; (Orbenza), um die Eurocode-Lastzonen anhand der &lt;span style=&quot; font-weight:600;&quot;&gt;GPS-Position&lt;/span&gt; Ihres Projekts (Standort in Ihren Sylvor-Projektdaten) zu bestimmen. &lt;/p&gt;&lt;p&gt;Für die Übertragung der Klimadaten ist &lt;span style=&quot; font-weight:600;&quot;&gt;ein nivalo-Zugangskonto&lt;/span&gt; nötig, das eine &lt;span style=&quot; font-weight:600;&quot;&gt;E-Mail-Adresse&lt;/span&gt; und einen &lt;span style=&quot; font-weight:600;&quot;&gt;Benutzernamen&lt;/span&gt; erfordert. &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Bitte geben Sie diese Daten ein, um diesen Dienst zu nutzen:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company :</source>
        <translation>Firma :</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Benutzername :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-Mail :</translation>
    </message>
    <message>
        <source>Exit from USer information...</source>
        <translation>Benutzerinformationen verlassen...</translation>
    </message>
</context>
</TS>
