<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>VantrelDataProjectClass</name>
    <message>
        <source>vantrel Data Project</source>
        <translation>vantrel Dati del progetto</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Informazioni sul progetto</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>Information link to Data project</source>
        <translation>Collegamento ai dati del progetto</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Committente</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Assigning climate information to project attributes (Shop drawing export)
Saving localisation information on the web (Yes/No)
(Only for Nivalo Premium user)</source>
        <translation>Assegnazione dei dati climatici agli attributi del progetto (esportazione disegni di officina)
Salvataggio della localizzazione sul web (Sì/No)
(Solo per utenti Nivalo Premium)</translation>
    </message>
    <message>
        <source>Attribute Settings (Shop drawing)</source>
        <translation>Impostazioni attributi (disegni di officina)</translation>
    </message>
    <message>
        <source>* Sylvor Start data: Must be filled out</source>
        <translation>* Dati di Sylvor Start: da compilare obbligatoriamente</translation>
    </message>
    <message>
        <source>Project location</source>
        <translation>Localizzazione del progetto</translation>
    </message>
    <message>
        <source>Elevation </source>
        <translation>Altitudine </translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Canton</source>
        <translation>Cantone</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Dipartimento</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Climatic and Calcul Information</source>
        <translation>Dati climatici e di calcolo</translation>
    </message>
    <message>
        <source>Project duration (year)</source>
        <translation>Vita nominale del progetto (anni)</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Coef. Exposition</source>
        <translation>Coeff. di esposizione</translation>
    </message>
    <message>
        <source>Coef. Thermique</source>
        <translation>Coeff. termico</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Reference dynamic pressure (qp0)</source>
        <translation>Pressione cinetica di riferimento (qp0)</translation>
    </message>
    <message>
        <source>Ground category (Rugosity)</source>
        <translation>Categoria di esposizione (rugosità)</translation>
    </message>
    <message>
        <source>Type of obstacles (Orography)</source>
        <translation>Tipo di ostacoli (orografia)</translation>
    </message>
    <message>
        <source>(ΔAc) Relative altitude of the site</source>
        <translation>(ΔAc) Altitudine relativa del sito</translation>
    </message>
    <message>
        <source>H: Height of the obstacle</source>
        <translation>H: altezza dell'ostacolo</translation>
    </message>
    <message>
        <source>Lu: Length of the obstacle</source>
        <translation>Lu: lunghezza dell'ostacolo</translation>
    </message>
    <message>
        <source>X: Distance to the top of the obstacle</source>
        <translation>X: distanza dalla sommità dell'ostacolo</translation>
    </message>
    <message>
        <source>Height for dynamic pressure</source>
        <translation>Altezza per la pressione cinetica</translation>
    </message>
    <message>
        <source>Seism</source>
        <translation>Sisma</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Classe d'uso</translation>
    </message>
    <message>
        <source>Soil class</source>
        <translation>Categoria di sottosuolo</translation>
    </message>
    <message>
        <source>Coef. q </source>
        <translation>Coeff. q </translation>
    </message>
    <message>
        <source>Loads information (Out of France)</source>
        <translation>Dati dei carichi (fuori Francia)</translation>
    </message>
    <message>
        <source>Snow normal load : sk</source>
        <translation>Carico neve normale: sk</translation>
    </message>
    <message>
        <source> kN/m²</source>
        <translation> kN/m²</translation>
    </message>
    <message>
        <source>Accidental normal load : sAd</source>
        <translation>Carico neve eccezionale: sAd</translation>
    </message>
    <message>
        <source>Load percentage on long term (psi2)</source>
        <translation>Quota di carico di lunga durata (psi2)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Wind pressure</source>
        <translation>Pressione del vento</translation>
    </message>
    <message>
        <source>Horizontal acceleration</source>
        <translation>Accelerazione orizzontale</translation>
    </message>
    <message>
        <source> m/s²</source>
        <translation> m/s²</translation>
    </message>
    <message>
        <source>Vertical acceleration</source>
        <translation>Accelerazione verticale</translation>
    </message>
    <message>
        <source>Coef. q horizontal</source>
        <translation>Coeff. q orizzontale</translation>
    </message>
    <message>
        <source>Coef. q vertical</source>
        <translation>Coeff. q verticale</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Stampa il rapporto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
</TS>
