<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>VantrelMainWindowClass</name>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher les mises à jour</translation>
    </message>
    <message>
        <source>About vantrel...</source>
        <translation>A propos de vantrel...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Select Eskol Project</source>
        <translation>Sélection projet Eskol</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click to update</source>
        <translation>Cliquez pour mettre à jour</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Rafter</source>
        <translation>Chevron</translation>
    </message>
    <message>
        <source>Purlin</source>
        <translation>Panne</translation>
    </message>
    <message>
        <source>2D Structures - Vertical</source>
        <translation>Structures 2D - Verticale</translation>
    </message>
    <message>
        <source>3D Structures</source>
        <translation>Structures 3D</translation>
    </message>
    <message>
        <source>Rigid diaphragms</source>
        <translation>Diaphragmes rigides</translation>
    </message>
    <message>
        <source>Select Eskol Load combinations</source>
        <translation>Chargement init Eskol</translation>
    </message>
    <message>
        <source>News...</source>
        <translation>Notes de version...</translation>
    </message>
    <message>
        <source>Open Eskol Project (Last current study)</source>
        <translation>Ouvrir le projet Eskol (Dernière étude en cours)</translation>
    </message>
    <message>
        <source>Reset Eskol Project to default location</source>
        <translation>Réinitialiser le projet Eskol (Emplacement par défaut)</translation>
    </message>
    <message>
        <source>Climatic data</source>
        <translation>Info, zonage Eurocode</translation>
    </message>
    <message>
        <source>Video tutorials (videos.vorlen.com)</source>
        <translation>Tutoriels vidéo (videos.vorlen.com)</translation>
    </message>
    <message>
        <source>Select Vantrel init</source>
        <translation>Chargement init vantrel</translation>
    </message>
    <message>
        <source>Open Eskol Project (StandAlone mode)</source>
        <translation>Ouvrir le projet Eskol (En mode autonome)</translation>
    </message>
    <message>
        <source>Video tutorials (tutora.vorlen.com)</source>
        <translation>Tutoriels vidéo (tutora.vorlen.com)</translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <translation>Shift+F1</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Climatic loads</source>
        <translation>Localisation &amp;&amp; Charges</translation>
    </message>
    <message>
        <source>Project data</source>
        <translation>Données de projet</translation>
    </message>
    <message>
        <source>Climatic print note</source>
        <translation>Note de calcul Nivalo</translation>
    </message>
    <message>
        <source>Simple elements</source>
        <translation>Éléments simples</translation>
    </message>
    <message>
        <source>View current studies</source>
        <translation>Voir &amp; ouvrir les études en cours</translation>
    </message>
    <message>
        <source>Roof beam</source>
        <translation>Arbalétrier</translation>
    </message>
    <message>
        <source>Roof hip, Roof valley</source>
        <translation>Arêtier, Noue</translation>
    </message>
    <message>
        <source>Floor beam</source>
        <translation>Solive, Sommier</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Poteau</translation>
    </message>
    <message>
        <source>Generic beam</source>
        <translation>Poutre générique</translation>
    </message>
    <message>
        <source>Predefined trusses</source>
        <translation>Fermes prédéfinies</translation>
    </message>
    <message>
        <source>Half truss</source>
        <translation>Demi-Ferme</translation>
    </message>
    <message>
        <source>Truss Palladio</source>
        <translation>Ferme Palladio</translation>
    </message>
    <message>
        <source>Truss A</source>
        <translation>Ferme en A</translation>
    </message>
    <message>
        <source>Truss B</source>
        <translation>Ferme à Blochets</translation>
    </message>
    <message>
        <source>Truss L</source>
        <translation>Ferme Latines</translation>
    </message>
    <message>
        <source>Truss C</source>
        <translation>Ferme à contrefiches</translation>
    </message>
    <message>
        <source>Bracings</source>
        <translation>Ossatures Bois</translation>
    </message>
    <message>
        <source>Single wall</source>
        <translation>Paroi isolée</translation>
    </message>
    <message>
        <source>2D Structures</source>
        <translation>Structures 2D</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Add support to your 2D calculation model.</source>
        <translation>Ajouter des appuis à votre modèle de calcul 2D.</translation>
    </message>
    <message>
        <source>Adding restrains</source>
        <translation>Ajout appuis</translation>
    </message>
    <message>
        <source>Articulation</source>
        <translation>Articulé</translation>
    </message>
    <message>
        <source>Clamped</source>
        <translation>Encastré</translation>
    </message>
    <message>
        <source>Beam structures</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Beam and shell</source>
        <translation>Poutres et coques</translation>
    </message>
    <message>
        <source>Add support to your 3D calculation model.</source>
        <translation>Ajouter des appuis à votre modèle de calcul 3D.</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Assemblages</translation>
    </message>
    <message>
        <source>Add wood connections to your 3D calculation model.</source>
        <translation>Ajoutez des assemblages bois à votre modèle de calcul 3D.</translation>
    </message>
    <message>
        <source>Wood Connections</source>
        <translation>Assemblages Bois</translation>
    </message>
    <message>
        <source>Calcul and design wood gash connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gash</source>
        <translation>Entailles</translation>
    </message>
    <message>
        <source>Ridge Entrait</source>
        <translation>Arbalétrier-Entrait</translation>
    </message>
    <message>
        <source>Contre-fiche Arbaletrier Entrait</source>
        <translation>Contre-fiche Arbaletrier Entrait</translation>
    </message>
    <message>
        <source>Arba-Poincon</source>
        <translation>Arba-Poincon</translation>
    </message>
    <message>
        <source>Contre-Fiche Poincon</source>
        <translation>Contre-Fiche Poincon</translation>
    </message>
    <message>
        <source>Direct by organs</source>
        <translation>Direct par tiges</translation>
    </message>
    <message>
        <source>By Plates</source>
        <translation>Avec plaques Auxiliaires</translation>
    </message>
    <message>
        <source>Add steel connections to your 3D calculation model.</source>
        <translation>Ajoutez des assemblages métal à votre modèle de calcul 3D.</translation>
    </message>
    <message>
        <source>Steel Connections</source>
        <translation>Assemblages métal</translation>
    </message>
    <message>
        <source>Calcul and design beam column connection</source>
        <translation>Calcul et dessin d&apos;un assemblage Poutre/Poteau</translation>
    </message>
    <message>
        <source>Beam Column</source>
        <translation>Poutre Poteau</translation>
    </message>
    <message>
        <source>By plates</source>
        <translation>Par platines</translation>
    </message>
    <message>
        <source>By cleats</source>
        <translation>Par cornières</translation>
    </message>
    <message>
        <source>Calcul and design beam beam connection</source>
        <translation>Calcul et dessin d&apos;un assemblage Poutre/Poutre</translation>
    </message>
    <message>
        <source>Beam Beam</source>
        <translation>Poutre Poutre</translation>
    </message>
    <message>
        <source>By splices</source>
        <translation>Par éclisses</translation>
    </message>
    <message>
        <source>Calcul and design steel base connection</source>
        <translation>Calcul et dessin d&apos;un assemblage Pied de poteau</translation>
    </message>
    <message>
        <source>SteelBase</source>
        <translation>Pieds de Poteau</translation>
    </message>
    <message>
        <source>Articule</source>
        <translation>Articulé</translation>
    </message>
    <message>
        <source>Encastre</source>
        <translation>Encastré</translation>
    </message>
    <message>
        <source>Copy an existing assembly and paste it onto other parts</source>
        <translation>Copiez un assemblage existant et collez le sur d&apos;autres pièces</translation>
    </message>
    <message>
        <source> Copy/paste</source>
        <translation> Copier/Coller</translation>
    </message>
    <message>
        <source>Change the Eskol project associated with 3D</source>
        <translation>Changer le projet Eskol associé au 3D</translation>
    </message>
    <message>
        <source>Eskol Project :</source>
        <translation>Projet Eskol :</translation>
    </message>
    <message>
        <source>Change the parameters of the static model</source>
        <translation>Changer les paramêtres du modèle statique</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Export Tests - Examples</source>
        <translation>Tests d&apos;exportation - Exemples</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
</TS>
