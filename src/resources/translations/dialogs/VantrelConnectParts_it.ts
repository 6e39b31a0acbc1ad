<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>VantrelConnectPartsClass</name>
    <message>
        <source>Parts connection</source>
        <translation>Connessione dei pezzi</translation>
    </message>
    <message>
        <source>Parts connection algorithm</source>
        <translation>Algoritmo di connessione dei pezzi</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Parts are connected with</source>
        <translation>I pezzi sono connessi con</translation>
    </message>
    <message>
        <source>+ all</source>
        <translation>+ tutti</translation>
    </message>
    <message>
        <source>- all</source>
        <translation>- tutti</translation>
    </message>
    <message>
        <source>Specific connection parts</source>
        <translation>Pezzi di connessione specifici</translation>
    </message>
    <message>
        <source>Parts considered as connectors</source>
        <translation>Pezzi considerati come connettori</translation>
    </message>
    <message>
        <source>Save (project only) and Exit</source>
        <translation>Salva (solo progetto) ed esci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save (project and init) and Exit</source>
        <translation>Salva (progetto e init) ed esci</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Salva come predefinito</translation>
    </message>
</context>
</TS>
