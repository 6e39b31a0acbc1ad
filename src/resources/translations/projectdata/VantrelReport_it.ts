<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>VantrelReport</name>
    <message>
        <source>vantrel &amp; nivalo report</source>
        <translation>rapporto vantrel &amp; nivalo</translation>
    </message>
    <message>
        <source>Click to return to the previous page</source>
        <translation>Fare clic per tornare alla pagina precedente</translation>
    </message>
    <message>
        <source>Reload Html Report....</source>
        <translation>Ricaricare il rapporto Html....</translation>
    </message>
    <message>
        <source>Create pdf file</source>
        <translation>Creare un file pdf</translation>
    </message>
    <message>
        <source>Print note...</source>
        <translation>Stampare la nota...</translation>
    </message>
    <message>
        <source>Login to your Nivalo account</source>
        <translation>Accedere al proprio account Nivalo</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Redazione</translation>
    </message>
    <message>
        <source>Synthetic</source>
        <translation>Sintetico</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Seism</source>
        <translation>Sisma</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Incendio</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Exit from Report...</source>
        <translation>Uscire dal rapporto...</translation>
    </message>
</context>
</TS>
