#pragma once
// The menu texts in German, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; a text with any carries its UTF-8
// form in the comment above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsGerman[kMenuTextCount] = {
    // kMenuTextPagesHint: Drücken Sie erneut PAGES, um das aktive Fenster zu wechseln.
    "Dr\xFC" "cken Sie erneut PAGES, um das aktive Fenster zu wechseln.",
    // kMenuTextMenuHint: Drücken Sie erneut MENU, um das Hauptmenü zu öffnen.
    "Dr\xFC" "cken Sie erneut MENU, um das Hauptmen\xFC zu \xF6" "ffnen.",
    "Warnung",  // kMenuTextWarning
    // kMenuTextResetQuestion: Alle Optionen zurücksetzen?
    "Alle Optionen zur\xFC" "cksetzen?",
    "Ja",  // kMenuTextYes
    "Nein",  // kMenuTextNo
    "Version",  // kMenuTextVersion
    "Software-Info",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    "Hilfe",  // 0 Help
    "Software-Info",  // 1 Software Information
    "Bildschirm",  // 2 Screen
    // 3 Sounds: Töne
    "T\xF6ne",
    "Werkseinstellungen",  // 4 Reset Options
    "Systemeinstellungen",  // 5 System Setup
    "Popup-Hilfe",  // 6 Popup Help
    // 8 Set Language: Sprache Wählen
    "Sprache W\xE4hlen",
    // 11 Overlay Data: Überlagerte Daten
    "\xDC" "berlagerte Daten",
    // 12 Resize Window: Fenstergröße
    "Fenstergr\xF6\xDF" "e",
    "Anpassen",  // 17 Customize
    "Netzeinstellungen",  // 21 Network Setup
    "Buseinstellungen",  // 22 Bus Setup
    "KS-Verwaltung",  // 23 Fuel Management
    "NMEA 2000-Alarme",  // 24 NMEA 2000 Alarms
    "NMEA 2000",  // 25 NMEA 2000
    "Sonarsimulator",  // 1000 Sonar Simulator
    "Kieloffset Einstellen",  // 1001 Set Keel Offset
    "FdW Kalibrieren",  // 1002 Calibrate Water Speed
    "Strecke Nullen",  // 1003 Reset Water Distance
    "Sonarfunktionen",  // 1004 Sonar Features
    "Daten Im Sonarbild",  // 1005 Chart Data Shown
    "Tiefencursor",  // 1006 Depth Cursor
    "Empfindlichkeit",  // 1007 Sensitivity
    "Auto-Empfindlichkeit",  // 1008 Auto Sensitivity
    "Graulinie",  // 1009 Grayline
    "Tiefenbereich",  // 1010 Depth Range
    "Auto-Tiefenbereich",  // 1011 Auto Depth Range
    "Tiefengrenzen",  // 1012 Upper And Lower Limits
    "Sonarbild Anhalten",  // 1013 Stop Chart
    "Bildlauftempo",  // 1014 Chart Speed
    // 1016 Units of Measure: Maßeinheiten
    "Ma\xDF" "einheiten",
    "Sonaralarme",  // 1017 Sonar Alarms
    "Gebertyp",  // 1018 Transducer Type
    "Sonareinstellungen",  // 1019 Sonar Setup
    "Ping-Rate",  // 1020 Ping Speed
    "Flasher-Optionen",  // 1023 Flasher Options
    // Their help texts.
    "Die Anleitung anzeigen.",  // 0
    "Produktname und Softwareversion anzeigen.",  // 1
    // 2: Kontrast, Helligkeit oder Anzeigemodus ändern.
    "Kontrast, Helligkeit oder Anzeigemodus \xE4ndern.",
    // 3: Ton ein- oder ausschalten, Lautstärke einstellen oder Alarmart wählen.
    "Ton ein- oder ausschalten, Lautst\xE4rke einstellen oder Alarmart w\xE4hlen.",
    // 4: Setzt alle Optionen auf den Werkszustand zurück.
    "Setzt alle Optionen auf den Werkszustand zur\xFC" "ck.",
    "Allgemeine Optionen der Konfiguration einstellen.",  // 5
    "Schaltet die Popup-Hilfe ein oder aus.",  // 6
    // 8: Sprache der Texte wählen.
    "Sprache der Texte w\xE4hlen.",
    // 11: Wählen, welche Elemente überlagert im Fenster angezeigt werden.
    "W\xE4hlen, welche Elemente \xFC" "berlagert im Fenster angezeigt werden.",
    // 12: Ermöglicht es, die Breite der beiden Fenster anzupassen.
    "Erm\xF6glicht es, die Breite der beiden Fenster anzupassen.",
    "Die auf dieser Seite angezeigten Daten anpassen.",  // 17
    // 21: Einrichtung und Konfiguration aller Netzwerkgeräte
    "Einrichtung und Konfiguration aller Netzwerkger\xE4te",
    // 22: Alle angeschlossenen NMEA 2000-Geräte konfigurieren
    "Alle angeschlossenen NMEA 2000-Ger\xE4te konfigurieren",
    "KS-Durchfluss und KS-Verbrauch verwalten und konfigurieren",  // 23
    // 24: NMEA 2000-Alarme ein- oder ausschalten und Alarmschwellen ändern.
    "NMEA 2000-Alarme ein- oder ausschalten und Alarmschwellen \xE4ndern.",
    "NMEA 2000-Einrichtung und -Konfiguration.",  // 25
    // 1000: Simulierte Daten über das Sonarbild laufen lassen.
    "Simulierte Daten \xFC" "ber das Sonarbild laufen lassen.",
    // 1001: Den Tiefenversatz des Kiels gegenüber dem Geber ändern.
    "Den Tiefenversatz des Kiels gegen\xFC" "ber dem Geber \xE4ndern.",
    "Die Fahrtmessung kalibrieren.",  // 1002
    // 1003: Die zurückgelegte Strecke durchs Wasser auf null setzen.
    "Die zur\xFC" "ckgelegte Strecke durchs Wasser auf null setzen.",
    "Sonarautomatik, Tiefenmessung oder Fish ID ein- oder ausschalten.",  // 1004
    // 1005: Bildlauftempo, Tiefenbereich oder angezeigte Informationen des Sonarbilds ändern.
    "Bildlauftempo, Tiefenbereich oder angezeigte Informationen des Sonarbilds \xE4ndern.",
    // 1006: Zeigt im Sonarbild einen Cursor an, mit dem sich die Tiefe seiner Daten genau messen lässt.
    "Zeigt im Sonarbild einen Cursor an, mit dem sich die Tiefe seiner Daten genau messen l\xE4sst.",
    "Die Schwelle der Sonarechos einstellen, die im Sonarbild angezeigt werden.",  // 1007
    "Die Empfindlichkeit automatisch an die Tiefe anpassen.",  // 1008
    "Die Schwelle der Sonarechos einstellen, die grau angezeigt werden.",  // 1009
    "Legt den im Sonarbild angezeigten Tiefenbereich fest.",  // 1010
    "Legt den Tiefenbereich des Sonarbilds automatisch so fest, dass der Grund immer sichtbar bleibt.",  // 1011
    "Die obere und untere Tiefengrenze des Sonarbilds einstellen.",  // 1012
    // 1013: Hält den Bildlauf des Sonarbilds an, wenn aktiviert.
    "H\xE4lt den Bildlauf des Sonarbilds an, wenn aktiviert.",
    "Legt das Bildlauftempo des Sonarbilds fest.",  // 1014
    // 1016: Die Einheiten für Tiefe, Fahrt, Strecke oder Temperatur ändern.
    "Die Einheiten f\xFCr Tiefe, Fahrt, Strecke oder Temperatur \xE4ndern.",
    // 1017: Sonaralarme ein- oder ausschalten und Alarmschwellen ändern.
    "Sonaralarme ein- oder ausschalten und Alarmschwellen \xE4ndern.",
    // 1018: Legt den Typ des am Gerät angeschlossenen Gebers fest.
    "Legt den Typ des am Ger\xE4t angeschlossenen Gebers fest.",
    // 1019: Sonarempfänger und Schaufelrad einrichten und kalibrieren.
    "Sonarempf\xE4nger und Schaufelrad einrichten und kalibrieren.",
    "Legt fest, wie oft das Sonar Pings aussendet.",  // 1020
    "Die Anzeigeoptionen des Flashers konfigurieren.",  // 1023
};
