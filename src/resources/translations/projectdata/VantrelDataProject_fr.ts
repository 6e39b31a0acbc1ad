<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>VantrelDataProjectClass</name>
    <message>
        <source>vantrel Data Project</source>
        <translation>vantrel Données du projet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Informations du projet</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Information link to Data project</source>
        <translation>Lien avec les données du projet</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Assigning climate information to project attributes (Shop drawing export)
Saving localisation information on the web (Yes/No)
(Only for Nivalo Premium user)</source>
        <translation>Affectation des données climatiques aux attributs du projet (export plans d'atelier)
Enregistrement de la localisation sur le web (Oui/Non)
(Uniquement pour les utilisateurs Nivalo Premium)</translation>
    </message>
    <message>
        <source>Attribute Settings (Shop drawing)</source>
        <translation>Paramètres des attributs (plans d'atelier)</translation>
    </message>
    <message>
        <source>* Sylvor Start data: Must be filled out</source>
        <translation>* Données de Sylvor Start : à renseigner obligatoirement</translation>
    </message>
    <message>
        <source>Project location</source>
        <translation>Localisation du projet</translation>
    </message>
    <message>
        <source>Elevation </source>
        <translation>Altitude </translation>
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
        <translation>Code postal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Canton</source>
        <translation>Canton</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Climatic and Calcul Information</source>
        <translation>Données climatiques et de calcul</translation>
    </message>
    <message>
        <source>Project duration (year)</source>
        <translation>Durée d'utilisation du projet (ans)</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Coef. Exposition</source>
        <translation>Coef. d'exposition</translation>
    </message>
    <message>
        <source>Coef. Thermique</source>
        <translation>Coef. thermique</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Reference dynamic pressure (qp0)</source>
        <translation>Pression dynamique de référence (qp0)</translation>
    </message>
    <message>
        <source>Ground category (Rugosity)</source>
        <translation>Catégorie de terrain (rugosité)</translation>
    </message>
    <message>
        <source>Type of obstacles (Orography)</source>
        <translation>Type d'obstacles (orographie)</translation>
    </message>
    <message>
        <source>(ΔAc) Relative altitude of the site</source>
        <translation>(ΔAc) Altitude relative du site</translation>
    </message>
    <message>
        <source>H: Height of the obstacle</source>
        <translation>H : hauteur de l'obstacle</translation>
    </message>
    <message>
        <source>Lu: Length of the obstacle</source>
        <translation>Lu : longueur de l'obstacle</translation>
    </message>
    <message>
        <source>X: Distance to the top of the obstacle</source>
        <translation>X : distance au sommet de l'obstacle</translation>
    </message>
    <message>
        <source>Height for dynamic pressure</source>
        <translation>Hauteur pour la pression dynamique</translation>
    </message>
    <message>
        <source>Seism</source>
        <translation>Séisme</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Catégorie d'importance</translation>
    </message>
    <message>
        <source>Soil class</source>
        <translation>Classe de sol</translation>
    </message>
    <message>
        <source>Coef. q </source>
        <translation>Coef. q </translation>
    </message>
    <message>
        <source>Loads information (Out of France)</source>
        <translation>Données de charges (hors France)</translation>
    </message>
    <message>
        <source>Snow normal load : sk</source>
        <translation>Charge de neige normale : sk</translation>
    </message>
    <message>
        <source> kN/m²</source>
        <translation> kN/m²</translation>
    </message>
    <message>
        <source>Accidental normal load : sAd</source>
        <translation>Charge de neige accidentelle : sAd</translation>
    </message>
    <message>
        <source>Load percentage on long term (psi2)</source>
        <translation>Part de charge de longue durée (psi2)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Wind pressure</source>
        <translation>Pression du vent</translation>
    </message>
    <message>
        <source>Horizontal acceleration</source>
        <translation>Accélération horizontale</translation>
    </message>
    <message>
        <source> m/s²</source>
        <translation> m/s²</translation>
    </message>
    <message>
        <source>Vertical acceleration</source>
        <translation>Accélération verticale</translation>
    </message>
    <message>
        <source>Coef. q horizontal</source>
        <translation>Coef. q horizontal</translation>
    </message>
    <message>
        <source>Coef. q vertical</source>
        <translation>Coef. q vertical</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
</TS>
