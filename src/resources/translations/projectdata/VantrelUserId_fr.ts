<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>VantrelUserIdClass</name>
    <message>
        <source>User information</source>
        <translation>Informations utilisateur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Localisation &amp;amp; Acquisition of Eurocode Zone &lt;br&gt;(snow, wind, seism)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Localisation &amp;amp; acquisition des zones Eurocode &lt;br&gt;(neige, vent, séisme)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Important&lt;/span&gt;: vantrel communicates with the &lt;span style=&quot; font-weight:600;&quot;&gt;nivalo website&lt;/span&gt; (Orbenza) in order to determine the Eurocode load zones according to the &lt;span style=&quot; font-weight:600;&quot;&gt;GPS positioning&lt;/span&gt; of your project (location in your Sylvor project data). &lt;/p&gt;&lt;p&gt;In order to establish the climate data transfer it is necessary to create &lt;span style=&quot; font-weight:600;&quot;&gt;a nivalo access account&lt;/span&gt; requiring an &lt;span style=&quot; font-weight:600;&quot;&gt;email address&lt;/span&gt; and a &lt;span style=&quot; font-weight:600;&quot;&gt;username&lt;/span&gt;. &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Please enter this information to benefit from this service:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Important&lt;/span&gt; : vantrel communique avec le &lt;span style=&quot; font-weight:600;&quot;&gt;site nivalo&lt;/span&gt; (Orbenza) afin de déterminer les zones de charges Eurocode selon le &lt;span style=&quot; font-weight:600;&quot;&gt;positionnement GPS&lt;/span&gt; de votre projet (localisation dans les données de votre projet Sylvor). &lt;/p&gt;&lt;p&gt;Pour établir le transfert des données climatiques, il est nécessaire de créer &lt;span style=&quot; font-weight:600;&quot;&gt;un compte d&apos;accès nivalo&lt;/span&gt;, qui demande une &lt;span style=&quot; font-weight:600;&quot;&gt;adresse e-mail&lt;/span&gt; et un &lt;span style=&quot; font-weight:600;&quot;&gt;nom d&apos;utilisateur&lt;/span&gt;. &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Veuillez saisir ces informations pour bénéficier de ce service :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company :</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Exit from USer information...</source>
        <translation>Quitter les informations utilisateur...</translation>
    </message>
</context>
</TS>
