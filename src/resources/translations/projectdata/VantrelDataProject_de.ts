<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VantrelDataProjectClass</name>
    <message>
        <source>vantrel Data Project</source>
        <translation>vantrel Projektdaten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Information link to Data project</source>
        <translation>Verknüpfung mit den Projektdaten</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Bauherr</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Verfasser</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Assigning climate information to project attributes (Shop drawing export)
Saving localisation information on the web (Yes/No)
(Only for Nivalo Premium user)</source>
        <translation>Zuordnung der Klimadaten zu den Projektattributen (Werkplanexport)
Speichern der Standortdaten im Web (Ja/Nein)
(Nur für Nivalo-Premium-Benutzer)</translation>
    </message>
    <message>
        <source>Attribute Settings (Shop drawing)</source>
        <translation>Attributeinstellungen (Werkplan)</translation>
    </message>
    <message>
        <source>* Sylvor Start data: Must be filled out</source>
        <translation>* Sylvor-Start-Daten: müssen ausgefüllt sein</translation>
    </message>
    <message>
        <source>Project location</source>
        <translation>Projektstandort</translation>
    </message>
    <message>
        <source>Elevation </source>
        <translation>Höhe über Meer </translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Canton</source>
        <translation>Kanton</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departement</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Climatic and Calcul Information</source>
        <translation>Klima- und Berechnungsdaten</translation>
    </message>
    <message>
        <source>Project duration (year)</source>
        <translation>Nutzungsdauer des Projekts (Jahre)</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Coef. Exposition</source>
        <translation>Umgebungskoeffizient</translation>
    </message>
    <message>
        <source>Coef. Thermique</source>
        <translation>Temperaturkoeffizient</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Reference dynamic pressure (qp0)</source>
        <translation>Referenzstaudruck (qp0)</translation>
    </message>
    <message>
        <source>Ground category (Rugosity)</source>
        <translation>Geländekategorie (Rauigkeit)</translation>
    </message>
    <message>
        <source>Type of obstacles (Orography)</source>
        <translation>Art der Hindernisse (Topografie)</translation>
    </message>
    <message>
        <source>(ΔAc) Relative altitude of the site</source>
        <translation>(ΔAc) Relative Höhe des Standorts</translation>
    </message>
    <message>
        <source>H: Height of the obstacle</source>
        <translation>H: Höhe des Hindernisses</translation>
    </message>
    <message>
        <source>Lu: Length of the obstacle</source>
        <translation>Lu: Länge des Hindernisses</translation>
    </message>
    <message>
        <source>X: Distance to the top of the obstacle</source>
        <translation>X: Abstand zum Gipfel des Hindernisses</translation>
    </message>
    <message>
        <source>Height for dynamic pressure</source>
        <translation>Höhe für den Staudruck</translation>
    </message>
    <message>
        <source>Seism</source>
        <translation>Erdbeben</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Bedeutungskategorie</translation>
    </message>
    <message>
        <source>Soil class</source>
        <translation>Baugrundklasse</translation>
    </message>
    <message>
        <source>Coef. q </source>
        <translation>Beiwert q </translation>
    </message>
    <message>
        <source>Loads information (Out of France)</source>
        <translation>Lastdaten (außerhalb Frankreichs)</translation>
    </message>
    <message>
        <source>Snow normal load : sk</source>
        <translation>Schneelast normal: sk</translation>
    </message>
    <message>
        <source> kN/m²</source>
        <translation> kN/m²</translation>
    </message>
    <message>
        <source>Accidental normal load : sAd</source>
        <translation>Schneelast außergewöhnlich: sAd</translation>
    </message>
    <message>
        <source>Load percentage on long term (psi2)</source>
        <translation>Anteil der Dauerlast (psi2)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Wind pressure</source>
        <translation>Winddruck</translation>
    </message>
    <message>
        <source>Horizontal acceleration</source>
        <translation>Horizontale Beschleunigung</translation>
    </message>
    <message>
        <source> m/s²</source>
        <translation> m/s²</translation>
    </message>
    <message>
        <source>Vertical acceleration</source>
        <translation>Vertikale Beschleunigung</translation>
    </message>
    <message>
        <source>Coef. q horizontal</source>
        <translation>Beiwert q horizontal</translation>
    </message>
    <message>
        <source>Coef. q vertical</source>
        <translation>Beiwert q vertikal</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
