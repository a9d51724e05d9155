#pragma once
// The menu texts in Dutch, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; a text with any carries its UTF-8
// form in the comment above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsDutch[kMenuTextCount] = {
    "Druk nogmaals op PAGES om het actieve venster te wisselen.",  // kMenuTextPagesHint
    "Druk nogmaals op de MENU-toets om het hoofdmenu te openen.",  // kMenuTextMenuHint
    "Waarschuwing",  // kMenuTextWarning
    "Alle opties resetten?",  // kMenuTextResetQuestion
    "Ja",  // kMenuTextYes
    "Nee",  // kMenuTextNo
    "Versie",  // kMenuTextVersion
    "Software-Informatie",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    "Help",  // 0 Help
    "Software-Informatie",  // 1 Software Information
    "Scherm",  // 2 Screen
    "Geluiden",  // 3 Sounds
    "Opties Resetten",  // 4 Reset Options
    "Systeeminstellingen",  // 5 System Setup
    "Pop-uphulp",  // 6 Popup Help
    "Taal Instellen",  // 8 Set Language
    "Overlaygegevens",  // 11 Overlay Data
    "Venstergrootte",  // 12 Resize Window
    "Aanpassen",  // 17 Customize
    "Netwerkinstellingen",  // 21 Network Setup
    "Businstellingen",  // 22 Bus Setup
    "Brandstofbeheer",  // 23 Fuel Management
    "NMEA 2000-Alarmen",  // 24 NMEA 2000 Alarms
    "NMEA 2000",  // 25 NMEA 2000
    "Sonar Simulator",  // 1000 Sonar Simulator
    "Kieloffset Instellen",  // 1001 Set Keel Offset
    "Snelheid Kalibreren",  // 1002 Calibrate Water Speed
    "Afstand Resetten",  // 1003 Reset Water Distance
    "Sonar Functies",  // 1004 Sonar Features
    "Kaartgegevens",  // 1005 Chart Data Shown
    "Dieptecursor",  // 1006 Depth Cursor
    "Gevoeligheid",  // 1007 Sensitivity
    "Auto Gevoeligheid",  // 1008 Auto Sensitivity
    "Grijslijn",  // 1009 Grayline
    "Dieptebereik",  // 1010 Depth Range
    "Auto Dieptebereik",  // 1011 Auto Depth Range
    "Dieptegrenzen",  // 1012 Upper And Lower Limits
    "Kaart Stoppen",  // 1013 Stop Chart
    "Kaartsnelheid",  // 1014 Chart Speed
    "Meeteenheden",  // 1016 Units of Measure
    "Sonar Alarmen",  // 1017 Sonar Alarms
    "Transducertype",  // 1018 Transducer Type
    "Sonar Instellingen",  // 1019 Sonar Setup
    "Pingsnelheid",  // 1020 Ping Speed
    "Flasher Opties",  // 1023 Flasher Options
    // Their help texts.
    "De handleiding tonen.",  // 0
    "De productnaam en softwareversie tonen.",  // 1
    "Het contrast, de helderheid of de weergavemodus wijzigen.",  // 2
    "Het geluid in- of uitschakelen, het volume instellen of het alarmtype kiezen.",  // 3
    "Zet alle opties terug naar de fabriekswaarden.",  // 4
    "Algemene configuratie-opties instellen.",  // 5
    "Schakelt pop-uphulp in of uit.",  // 6
    "Kiezen in welke taal teksten verschijnen.",  // 8
    "Kiezen welke items over het venster worden getoond.",  // 11
    "Hiermee past u de breedte van de twee vensters aan.",  // 12
    "De gegevens op deze pagina aanpassen.",  // 17
    "Installatie en configuratie van alle apparaten in het netwerk",  // 21
    "Alle aangesloten NMEA 2000-apparaten configureren",  // 22
    "Brandstofdebiet en brandstofverbruik beheren en configureren",  // 23
    "NMEA 2000-alarmen in- of uitschakelen en alarmdrempels wijzigen.",  // 24
    "Installatie en configuratie van NMEA 2000.",  // 25
    "Gesimuleerde gegevens over de sonarkaart laten schuiven.",  // 1000
    "De diepte-offset van de kiel ten opzichte van de transducer wijzigen.",  // 1001
    "De meting van de snelheid door water kalibreren.",  // 1002
    "De afgelegde afstand door water op nul zetten.",  // 1003
    "De automatische modus van de sonar, de dieptemeting of Fish ID in- of uitschakelen.",  // 1004
    "De schuifsnelheid van de sonarkaart, het dieptebereik of de getoonde informatie wijzigen.",  // 1005
    "Toont een cursor op de sonarkaart waarmee de diepte van de kaartgegevens nauwkeurig te meten is.",  // 1006
    "De drempel instellen van de sonarecho's die op de kaart worden getoond.",  // 1007
    "De gevoeligheid automatisch aanpassen aan de diepte.",  // 1008
    "De drempel instellen van de sonarecho's die grijs worden getoond.",  // 1009
    "Stelt het dieptebereik van de sonarkaart in.",  // 1010
    "Stelt het dieptebereik van de sonarkaart automatisch zo in dat de bodem altijd in beeld blijft.",  // 1011
    "De boven- en ondergrens van de diepte van de sonarkaart instellen.",  // 1012
    "Stopt het schuiven van de sonarkaart wanneer aangevinkt.",  // 1013
    "Stelt de schuifsnelheid van de sonarkaart in.",  // 1014
    "De eenheden voor diepte, snelheid, afstand of temperatuur wijzigen.",  // 1016
    "Sonaralarmen in- of uitschakelen en alarmdrempels wijzigen.",  // 1017
    "Stelt het type transducer in dat op het apparaat is aangesloten.",  // 1018
    "De sonarontvanger en het schoepenrad instellen en kalibreren.",  // 1019
    "Stelt in hoe vaak de sonar pings uitzendt.",  // 1020
    "De weergaveopties van de flasher configureren.",  // 1023
};
