#pragma once
// The menu texts in Italian, by text id, in the order of menu_texts_english.h.
// Latin-1 letters are written as escapes; a text with any carries its UTF-8
// form in the comment above it.
// Included by menu_texts.cpp only.

#include "text/menu_texts.h"

inline constexpr MenuTextRow kMenuTextsItalian[kMenuTextCount] = {
    "Premere di nuovo il tasto PAGES per cambiare la finestra attiva.",  // kMenuTextPagesHint
    "Premere di nuovo il tasto MENU per accedere al menu principale.",  // kMenuTextMenuHint
    "Attenzione",  // kMenuTextWarning
    "Ripristinare tutte le opzioni?",  // kMenuTextResetQuestion
    // kMenuTextYes: Sì
    "S\xEC",
    "No",  // kMenuTextNo
    "Versione",  // kMenuTextVersion
    "Info Software",  // kMenuTextSoftwareInformation
    // The items' names (the item id and English name in front).
    "Aiuto",  // 0 Help
    "Info Software",  // 1 Software Information
    "Schermo",  // 2 Screen
    "Suoni",  // 3 Sounds
    "Ripristina Opzioni",  // 4 Reset Options
    "Impostazioni",  // 5 System Setup
    "Aiuto a Comparsa",  // 6 Popup Help
    "Imposta Lingua",  // 8 Set Language
    "Dati Sovrapposti",  // 11 Overlay Data
    "Dimensioni Finestre",  // 12 Resize Window
    "Personalizza",  // 17 Customize
    "Impostazioni di Rete",  // 21 Network Setup
    "Impostazioni Bus",  // 22 Bus Setup
    "Gestione Carburante",  // 23 Fuel Management
    "Allarmi NMEA 2000",  // 24 NMEA 2000 Alarms
    "NMEA 2000",  // 25 NMEA 2000
    "Simulatore",  // 1000 Sonar Simulator
    "Offset Chiglia",  // 1001 Set Keel Offset
    // 1002 Calibrate Water Speed: Calibra Velocità
    "Calibra Velocit\xE0",
    "Azzera Distanza",  // 1003 Reset Water Distance
    "Funzioni",  // 1004 Sonar Features
    "Dati sul Grafico",  // 1005 Chart Data Shown
    // 1006 Depth Cursor: Cursore di Profondità
    "Cursore di Profondit\xE0",
    // 1007 Sensitivity: Sensibilità
    "Sensibilit\xE0",
    // 1008 Auto Sensitivity: Sensibilità Automatica
    "Sensibilit\xE0 Automatica",
    "Linea Grigia",  // 1009 Grayline
    // 1010 Depth Range: Scala di Profondità
    "Scala di Profondit\xE0",
    "Scala Automatica",  // 1011 Auto Depth Range
    "Limiti di Scala",  // 1012 Upper And Lower Limits
    "Blocca Grafico",  // 1013 Stop Chart
    // 1014 Chart Speed: Velocità del Grafico
    "Velocit\xE0 del Grafico",
    // 1016 Units of Measure: Unità di Misura
    "Unit\xE0 di Misura",
    "Allarmi Eco",  // 1017 Sonar Alarms
    "Tipo di Trasduttore",  // 1018 Transducer Type
    "Impostazioni Eco",  // 1019 Sonar Setup
    "Cadenza Impulsi",  // 1020 Ping Speed
    "Opzioni Flasher",  // 1023 Flasher Options
    // Their help texts.
    "Mostra le istruzioni per l'uso.",  // 0
    "Mostra il nome del prodotto e la versione del software.",  // 1
    // 2: Modifica il contrasto, la luminosità o la modalità di visualizzazione.
    "Modifica il contrasto, la luminosit\xE0 o la modalit\xE0 di visualizzazione.",
    "Attiva o disattiva il suono, regola il volume o sceglie il tipo di allarme.",  // 3
    "Ripristina tutte le opzioni alle impostazioni di fabbrica.",  // 4
    "Imposta le opzioni di configurazione generali.",  // 5
    "Attiva o disattiva l'aiuto a comparsa.",  // 6
    "Sceglie la lingua dei testi.",  // 8
    "Sceglie quali elementi sono sovrapposti alla finestra.",  // 11
    "Permette di regolare la larghezza delle due finestre.",  // 12
    "Personalizza i dati mostrati in questa pagina.",  // 17
    "Installazione e configurazione di tutti i dispositivi di rete",  // 21
    "Configura tutti i dispositivi NMEA 2000 collegati",  // 22
    "Gestisce e configura la portata e il consumo di carburante",  // 23
    "Attiva o disattiva gli allarmi NMEA 2000 e modifica le soglie di allarme.",  // 24
    "Installazione e configurazione NMEA 2000.",  // 25
    "Fa scorrere dati simulati sul grafico dell'ecoscandaglio.",  // 1000
    // 1001: Modifica l'offset di profondità della chiglia rispetto al trasduttore.
    "Modifica l'offset di profondit\xE0 della chiglia rispetto al trasduttore.",
    // 1002: Calibra la misura della velocità in acqua.
    "Calibra la misura della velocit\xE0 in acqua.",
    "Azzera il registro della distanza percorsa in acqua.",  // 1003
    // 1004: Attiva o disattiva la modalità automatica dell'ecoscandaglio, la misura della profondità o Fish ID.
    "Attiva o disattiva la modalit\xE0 automatica dell'ecoscandaglio, la misura della profondit\xE0 o Fish ID.",
    // 1005: Modifica la velocità di scorrimento del grafico dell'ecoscandaglio, la scala di profondità o le informazioni mostrate.
    "Modifica la velocit\xE0 di scorrimento del grafico dell'ecoscandaglio, la scala di profondit\xE0 o le informazioni mostrate.",
    // 1006: Mostra sul grafico dell'ecoscandaglio un cursore che permette di misurare con precisione la profondità dei suoi dati.
    "Mostra sul grafico dell'ecoscandaglio un cursore che permette di misurare con precisione la profondit\xE0 dei suoi dati.",
    "Imposta la soglia degli echi dell'ecoscandaglio mostrati sul grafico.",  // 1007
    // 1008: Regola automaticamente la sensibilità in base alla profondità.
    "Regola automaticamente la sensibilit\xE0 in base alla profondit\xE0.",
    "Regola la soglia degli echi dell'ecoscandaglio mostrati in grigio.",  // 1009
    // 1010: Imposta la scala di profondità mostrata sul grafico dell'ecoscandaglio.
    "Imposta la scala di profondit\xE0 mostrata sul grafico dell'ecoscandaglio.",
    // 1011: Imposta automaticamente la scala di profondità del grafico dell'ecoscandaglio per tenere sempre il fondo in vista.
    "Imposta automaticamente la scala di profondit\xE0 del grafico dell'ecoscandaglio per tenere sempre il fondo in vista.",
    // 1012: Imposta i limiti di profondità superiore e inferiore del grafico dell'ecoscandaglio.
    "Imposta i limiti di profondit\xE0 superiore e inferiore del grafico dell'ecoscandaglio.",
    // 1013: Blocca lo scorrimento del grafico dell'ecoscandaglio quando è selezionato.
    "Blocca lo scorrimento del grafico dell'ecoscandaglio quando \xE8 selezionato.",
    // 1014: Imposta la velocità di scorrimento del grafico dell'ecoscandaglio.
    "Imposta la velocit\xE0 di scorrimento del grafico dell'ecoscandaglio.",
    // 1016: Modifica le unità di profondità, velocità, distanza o temperatura.
    "Modifica le unit\xE0 di profondit\xE0, velocit\xE0, distanza o temperatura.",
    "Attiva o disattiva gli allarmi dell'ecoscandaglio e modifica le soglie di allarme.",  // 1017
    // 1018: Imposta il tipo di trasduttore collegato all'unità.
    "Imposta il tipo di trasduttore collegato all'unit\xE0.",
    "Imposta e calibra il ricevitore dell'ecoscandaglio e la ruota a pale.",  // 1019
    "Imposta la cadenza con cui l'ecoscandaglio emette gli impulsi.",  // 1020
    "Configura le opzioni di visualizzazione del flasher.",  // 1023
};
