<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>VantrelUserIdClass</name>
    <message>
        <source>User information</source>
        <translation>Informazioni utente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Localisation &amp;amp; Acquisition of Eurocode Zone &lt;br&gt;(snow, wind, seism)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Localizzazione &amp;amp; acquisizione delle zone Eurocodice &lt;br&gt;(neve, vento, sisma)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Important&lt;/span&gt;: vantrel communicates with the &lt;span style=&quot; font-weight:600;&quot;&gt;nivalo website&lt;/span&gt; (Orbenza) in order to determine the Eurocode load zones according to the &lt;span style=&quot; font-weight:600;&quot;&gt;GPS positioning&lt;/span&gt; of your project (location in your Sylvor project data). &lt;/p&gt;&lt;p&gt;In order to establish the climate data transfer it is necessary to create &lt;span style=&quot; font-weight:600;&quot;&gt;a nivalo access account&lt;/span&gt; requiring an &lt;span style=&quot; font-weight:600;&quot;&gt;email address&lt;/span&gt; and a &lt;span style=&quot; font-weight:600;&quot;&gt;username&lt;/span&gt;. &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Please enter this information to benefit from this service:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Importante&lt;/span&gt;: vantrel comunica con il &lt;span style=&quot; font-weight:600;&quot;&gt;sito nivalo&lt;/span&gt; (Orbenza) per determinare le zone di carico Eurocodice in base al &lt;span style=&quot; font-weight:600;&quot;&gt;posizionamento GPS&lt;/span&gt; del progetto (localizzazione nei dati del progetto Sylvor). &lt;/p&gt;&lt;p&gt;Per stabilire il trasferimento dei dati climatici è necessario creare &lt;span style=&quot; font-weight:600;&quot;&gt;un account di accesso nivalo&lt;/span&gt;, che richiede un &lt;span style=&quot; font-weight:600;&quot;&gt;indirizzo e-mail&lt;/span&gt; e un &lt;span style=&quot; font-weight:600;&quot;&gt;nome utente&lt;/span&gt;. &lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Inserire queste informazioni per usufruire del servizio:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Company :</source>
        <translation>Società :</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nome utente :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Exit from USer information...</source>
        <translation>Esci dalle informazioni utente...</translation>
    </message>
</context>
</TS>
