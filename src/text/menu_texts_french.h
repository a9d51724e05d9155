#pragma once
// The menu texts in French, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; a text with any carries its UTF-8
// form in the comment above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsFrench[kMenuTextCount] = {
    // kMenuTextPagesHint: Appuyez encore sur PAGES pour changer de fenêtre active.
    "Appuyez encore sur PAGES pour changer de fen\xEAtre active.",
    // kMenuTextMenuHint: Appuyez encore sur MENU pour accéder au menu principal.
    "Appuyez encore sur MENU pour acc\xE9" "der au menu principal.",
    "Avertissement",  // kMenuTextWarning
    // kMenuTextResetQuestion: Réinitialiser toutes les options ?
    "R\xE9initialiser toutes les options ?",
    "Oui",  // kMenuTextYes
    "Non",  // kMenuTextNo
    "Version",  // kMenuTextVersion
    "Informations Logiciel",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    "Aide",  // 0 Help
    "Informations Logiciel",  // 1 Software Information
    "Affichage",  // 2 Screen
    "Sons",  // 3 Sounds
    // 4 Reset Options: Réinitialiser Options
    "R\xE9initialiser Options",
    // 5 System Setup: Réglages Système
    "R\xE9glages Syst\xE8me",
    "Aide Contextuelle",  // 6 Popup Help
    "Choisir la Langue",  // 8 Set Language
    "Superposition",  // 11 Overlay Data
    // 12 Resize Window: Taille des Fenêtres
    "Taille des Fen\xEAtres",
    "Personnaliser",  // 17 Customize
    // 21 Network Setup: Réglages Réseau
    "R\xE9glages R\xE9seau",
    // 22 Bus Setup: Réglages du Bus
    "R\xE9glages du Bus",
    "Gestion du Carburant",  // 23 Fuel Management
    "Alarmes NMEA 2000",  // 24 NMEA 2000 Alarms
    "NMEA 2000",  // 25 NMEA 2000
    "Simulateur Sondeur",  // 1000 Sonar Simulator
    "Correction de Quille",  // 1001 Set Keel Offset
    "Etalonner le Loch",  // 1002 Calibrate Water Speed
    "RAZ Distance Surface",  // 1003 Reset Water Distance
    "Fonctions Sondeur",  // 1004 Sonar Features
    // 1005 Chart Data Shown: Données Affichées
    "Donn\xE9" "es Affich\xE9" "es",
    "Curseur de Profondeur",  // 1006 Depth Cursor
    // 1007 Sensitivity: Sensibilité
    "Sensibilit\xE9",
    // 1008 Auto Sensitivity: Sensibilité Auto
    "Sensibilit\xE9 Auto",
    "Ligne Grise",  // 1009 Grayline
    "Echelle Profondeur",  // 1010 Depth Range
    "Echelle Auto",  // 1011 Auto Depth Range
    "Limites Haut/Bas",  // 1012 Upper And Lower Limits
    "Figer l'Ecran",  // 1013 Stop Chart
    // 1014 Chart Speed: Vitesse Défilement
    "Vitesse D\xE9" "filement",
    // 1016 Units of Measure: Unités de Mesure
    "Unit\xE9s de Mesure",
    "Alarmes Sondeur",  // 1017 Sonar Alarms
    "Type de Sonde",  // 1018 Transducer Type
    // 1019 Sonar Setup: Réglages Sondeur
    "R\xE9glages Sondeur",
    "Cadence Impulsions",  // 1020 Ping Speed
    // 1023 Flasher Options: Options Instantané
    "Options Instantan\xE9",
    // Their help texts.
    "Afficher le mode d'emploi.",  // 0
    "Afficher le nom du produit et la version du logiciel.",  // 1
    // 2: Modifier le contraste, la luminosité ou le mode d'affichage.
    "Modifier le contraste, la luminosit\xE9 ou le mode d'affichage.",
    // 3: Activer ou désactiver le son, régler le volume ou choisir le type d'alarme.
    "Activer ou d\xE9sactiver le son, r\xE9gler le volume ou choisir le type d'alarme.",
    // 4: Rétablit toutes les options aux réglages d'usine.
    "R\xE9tablit toutes les options aux r\xE9glages d'usine.",
    // 5: Régler les options de configuration générales.
    "R\xE9gler les options de configuration g\xE9n\xE9rales.",
    // 6: Active ou désactive l'aide contextuelle.
    "Active ou d\xE9sactive l'aide contextuelle.",
    "Choisir la langue des textes.",  // 8
    // 11: Choisir les éléments superposés à la fenêtre.
    "Choisir les \xE9l\xE9ments superpos\xE9s \xE0 la fen\xEAtre.",
    // 12: Permet de régler la largeur des deux fenêtres.
    "Permet de r\xE9gler la largeur des deux fen\xEAtres.",
    // 17: Personnaliser les données affichées sur cette page.
    "Personnaliser les donn\xE9" "es affich\xE9" "es sur cette page.",
    // 21: Installation et configuration de tous les appareils du réseau
    "Installation et configuration de tous les appareils du r\xE9seau",
    // 22: Configurer tous les appareils NMEA 2000 connectés
    "Configurer tous les appareils NMEA 2000 connect\xE9s",
    // 23: Gérer et configurer le débit carburant et le carburant consommé
    "G\xE9rer et configurer le d\xE9" "bit carburant et le carburant consomm\xE9",
    // 24: Activer ou désactiver les alarmes NMEA 2000 et modifier leurs seuils.
    "Activer ou d\xE9sactiver les alarmes NMEA 2000 et modifier leurs seuils.",
    "Installation et configuration NMEA 2000.",  // 25
    // 1000: Faire défiler des données simulées sur l'écran sondeur.
    "Faire d\xE9" "filer des donn\xE9" "es simul\xE9" "es sur l'\xE9" "cran sondeur.",
    "Modifier la correction de profondeur entre la sonde et la quille.",  // 1001
    "Etalonner la mesure de la vitesse surface (loch).",  // 1002
    // 1003: Remettre à zéro la distance parcourue.
    "Remettre \xE0 z\xE9ro la distance parcourue.",
    // 1004: Activer ou désactiver le mode automatique du sondeur, la mesure de profondeur ou Fish ID.
    "Activer ou d\xE9sactiver le mode automatique du sondeur, la mesure de profondeur ou Fish ID.",
    // 1005: Modifier la vitesse de défilement de l'écran sondeur, l'échelle de profondeur ou les informations affichées.
    "Modifier la vitesse de d\xE9" "filement de l'\xE9" "cran sondeur, l'\xE9" "chelle de profondeur ou les informations affich\xE9" "es.",
    // 1006: Affiche sur l'écran sondeur un curseur qui permet de mesurer précisément la profondeur de ses données.
    "Affiche sur l'\xE9" "cran sondeur un curseur qui permet de mesurer pr\xE9" "cis\xE9ment la profondeur de ses donn\xE9" "es.",
    // 1007: Régler le seuil des échos du sondeur affichés sur l'écran sondeur.
    "R\xE9gler le seuil des \xE9" "chos du sondeur affich\xE9s sur l'\xE9" "cran sondeur.",
    // 1008: Régler automatiquement la sensibilité selon la profondeur.
    "R\xE9gler automatiquement la sensibilit\xE9 selon la profondeur.",
    // 1009: Régler le seuil des échos du sondeur affichés en gris.
    "R\xE9gler le seuil des \xE9" "chos du sondeur affich\xE9s en gris.",
    // 1010: Règle l'échelle de profondeur de l'écran sondeur.
    "R\xE8gle l'\xE9" "chelle de profondeur de l'\xE9" "cran sondeur.",
    // 1011: Règle automatiquement l'échelle de profondeur de l'écran sondeur pour toujours garder le fond visible.
    "R\xE8gle automatiquement l'\xE9" "chelle de profondeur de l'\xE9" "cran sondeur pour toujours garder le fond visible.",
    // 1012: Régler les limites de profondeur haute et basse de l'écran sondeur.
    "R\xE9gler les limites de profondeur haute et basse de l'\xE9" "cran sondeur.",
    // 1013: Arrête le défilement de l'écran sondeur lorsque la case est cochée.
    "Arr\xEAte le d\xE9" "filement de l'\xE9" "cran sondeur lorsque la case est coch\xE9" "e.",
    // 1014: Règle la vitesse de défilement de l'écran sondeur.
    "R\xE8gle la vitesse de d\xE9" "filement de l'\xE9" "cran sondeur.",
    // 1016: Changer les unités de profondeur, de vitesse, de distance ou de température.
    "Changer les unit\xE9s de profondeur, de vitesse, de distance ou de temp\xE9rature.",
    // 1017: Activer ou désactiver les alarmes du sondeur et modifier leurs seuils.
    "Activer ou d\xE9sactiver les alarmes du sondeur et modifier leurs seuils.",
    // 1018: Règle le type de sonde branchée sur l'appareil.
    "R\xE8gle le type de sonde branch\xE9" "e sur l'appareil.",
    // 1019: Configurer et étalonner le récepteur du sondeur et la roue à aubes.
    "Configurer et \xE9talonner le r\xE9" "cepteur du sondeur et la roue \xE0 aubes.",
    // 1020: Règle la cadence des impulsions du sondeur.
    "R\xE8gle la cadence des impulsions du sondeur.",
    // 1023: Configurer les options d'affichage de l'instantané.
    "Configurer les options d'affichage de l'instantan\xE9.",
};
