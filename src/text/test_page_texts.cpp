// Latin-1 letters are written as escapes; Russian is on the Cyrillic page
// ("|1|", Windows-1251 codes). Each entry with escapes carries its UTF-8
// form in a comment above it.

#include "text/test_page_texts.h"

const LocalizedText kKeyTestTitle = {{
    "Key Test",
    "Test des touches",
    "Tastentest",
    "Prueba de teclas",
    "Test tasti",
    "Tasttest",
    "Knapptest",
    // Тест клавиш
    "|1|\xD2\xE5\xF1\xF2 \xEA\xEB\xE0\xE2\xE8\xF8",
    // Test kláves
    "Test kl\xE1ves",
    "Toetsentest",
    // Näppäintesti
    "N\xE4pp\xE4intesti",
}};

const LocalizedText kBacklightAudioTestTitle = {{
    "Backlight/Audio Test",
    // Test rétroéclairage/audio
    "Test r\xE9tro\xE9" "clairage/audio",
    "Test Beleuchtung/Audio",
    // Prueba de retroiluminación/audio
    "Prueba de retroiluminaci\xF3n/audio",
    "Test retroilluminazione/audio",
    "Test af baggrundslys/lyd",
    "Test av bakgrundsbelysning/ljud",
    // Тест подсветки/звука
    "|1|\xD2\xE5\xF1\xF2 \xEF\xEE\xE4\xF1\xE2\xE5\xF2\xEA\xE8/\xE7\xE2\xF3\xEA\xE0",
    // Test podsvícení/zvuku
    "Test podsv\xED" "cen\xED/zvuku",
    "Test achtergrondverlichting/geluid",
    // Taustavalo/ääni-testi
    "Taustavalo/\xE4\xE4ni-testi",
}};

const LocalizedText kUpCaption = {{
    "Up",
    "Haut",
    "Auf",
    "Arriba",
    "Su",
    "Op",
    "Upp",
    // Вверх
    "|1|\xC2\xE2\xE5\xF0\xF5",
    "Nahoru",
    "Omhoog",
    // Ylös
    "Yl\xF6s",
}};

const LocalizedText kLeftCaption = {{
    "Left",
    "Gauche",
    "Links",
    "Izquierda",
    "Sinistra",
    "Venstre",
    // Vänster
    "V\xE4nster",
    // Влево
    "|1|\xC2\xEB\xE5\xE2\xEE",
    "Vlevo",
    "Links",
    "Vasen",
}};

const LocalizedText kRightCaption = {{
    "Right",
    "Droite",
    "Rechts",
    "Derecha",
    "Destra",
    // Højre
    "H\xF8jre",
    // Höger
    "H\xF6ger",
    // Вправо
    "|1|\xC2\xEF\xF0\xE0\xE2\xEE",
    "Vpravo",
    "Rechts",
    "Oikea",
}};

const LocalizedText kDownCaption = {{
    "Down",
    "Bas",
    "Ab",
    "Abajo",
    // Giù
    "Gi\xF9",
    "Ned",
    "Ned",
    // Вниз
    "|1|\xC2\xED\xE8\xE7",
    // Dolů
    "Dol|2|u|0|",
    "Omlaag",
    "Alas",
}};

const LocalizedText kAudioVolumeCaption = {{
    "Audio Volume",
    "Volume audio",
    // Lautstärke
    "Lautst\xE4rke",
    "Volumen de audio",
    "Volume audio",
    "Lydstyrke",
    "Ljudvolym",
    // Громкость
    "|1|\xC3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xFC",
    "Hlasitost",
    "Geluidsvolume",
    // Äänenvoimakkuus
    "\xC4\xE4nenvoimakkuus",
}};

const LocalizedText kContrastCaption = {{
    "Contrast",
    "Contraste",
    "Kontrast",
    "Contraste",
    "Contrasto",
    "Kontrast",
    "Kontrast",
    // Контраст
    "|1|\xCA\xEE\xED\xF2\xF0\xE0\xF1\xF2",
    "Kontrast",
    "Contrast",
    "Kontrasti",
}};

const LocalizedText kSerialPortTestTitle = {{
    "Serial Port Test",
    // Test du port série
    "Test du port s\xE9rie",
    "Test der seriellen Schnittstelle",
    "Prueba del puerto serie",
    "Test porta seriale",
    "Test af seriel port",
    "Test av seriell port",
    // Тест последовательного порта
    "|1|\xD2\xE5\xF1\xF2 \xEF\xEE\xF1\xEB\xE5\xE4\xEE\xE2\xE0\xF2\xE5\xEB\xFC\xED\xEE\xE3\xEE \xEF\xEE\xF0\xF2\xE0",
    // Test sériového portu
    "Test s\xE9riov\xE9ho portu",
    // Test seriële poort
    "Test seri\xEBle poort",
    "Sarjaportin testi",
}};

const LocalizedText kCanTestTitle = {{
    "CAN Test Page",
    "Page de test CAN",
    "CAN-Testseite",
    // Página de prueba CAN
    "P\xE1gina de prueba CAN",
    "Pagina di test CAN",
    "CAN-testside",
    "CAN-testsida",
    // Страница теста CAN
    "|1|\xD1\xF2\xF0\xE0\xED\xE8\xF6\xE0 \xF2\xE5\xF1\xF2\xE0 CAN",
    // Stránka testu CAN
    "Str\xE1nka testu CAN",
    "CAN-testpagina",
    "CAN-testisivu",
}};

const LocalizedText kNmeaTestTitle = {{
    "NMEA Test Page",
    "Page de test NMEA",
    "NMEA-Testseite",
    // Página de prueba NMEA
    "P\xE1gina de prueba NMEA",
    "Pagina di test NMEA",
    "NMEA-testside",
    "NMEA-testsida",
    // Страница теста NMEA
    "|1|\xD1\xF2\xF0\xE0\xED\xE8\xF6\xE0 \xF2\xE5\xF1\xF2\xE0 NMEA",
    // Stránka testu NMEA
    "Str\xE1nka testu NMEA",
    "NMEA-testpagina",
    "NMEA-testisivu",
}};

const LocalizedText kPort0Caption = {{
    "Port 0",
    "Port 0",
    "Port 0",
    "Puerto 0",
    "Porta 0",
    "Port 0",
    "Port 0",
    // Порт 0
    "|1|\xCF\xEE\xF0\xF2 0",
    "Port 0",
    "Poort 0",
    "Portti 0",
}};

const LocalizedText kPort1Caption = {{
    "Port 1",
    "Port 1",
    "Port 1",
    "Puerto 1",
    "Porta 1",
    "Port 1",
    "Port 1",
    // Порт 1
    "|1|\xCF\xEE\xF0\xF2 1",
    "Port 1",
    "Poort 1",
    "Portti 1",
}};

const LocalizedText kPort2Caption = {{
    "Port 2",
    "Port 2",
    "Port 2",
    "Puerto 2",
    "Porta 2",
    "Port 2",
    "Port 2",
    // Порт 2
    "|1|\xCF\xEE\xF0\xF2 2",
    "Port 2",
    "Poort 2",
    "Portti 2",
}};

const LocalizedText kTestCaption = {{
    "Test",
    "Test",
    "Test",
    "Prueba",
    "Test",
    "Test",
    "Test",
    // Тест
    "|1|\xD2\xE5\xF1\xF2",
    "Test",
    "Test",
    "Testi",
}};

const LocalizedText kCanStatusCaption = {{
    "CAN Status",
    // État CAN
    "\xC9tat CAN",
    "CAN-Status",
    "Estado CAN",
    "Stato CAN",
    "CAN-status",
    "CAN-status",
    // Состояние CAN
    "|1|\xD1\xEE\xF1\xF2\xEE\xFF\xED\xE8\xE5 CAN",
    "Stav CAN",
    "CAN-status",
    "CAN-tila",
}};

const LocalizedText kTransmitBuffersCaption = {{
    "Transmit Buffers",
    // Tampons d'émission
    "Tampons d'\xE9mission",
    "Sendepuffer",
    // Búferes de transmisión
    "B\xFA" "feres de transmisi\xF3n",
    "Buffer di trasmissione",
    "Sendebuffere",
    // Sändbuffertar
    "S\xE4ndbuffertar",
    // Буферы передачи
    "|1|\xC1\xF3\xF4\xE5\xF0\xFB \xEF\xE5\xF0\xE5\xE4\xE0\xF7\xE8",
    // Vysílací buffery
    "Vys\xEDlac\xED buffery",
    "Zendbuffers",
    // Lähetyspuskurit
    "L\xE4hetyspuskurit",
}};

const LocalizedText kReceiveBuffersCaption = {{
    "Recieve Buffers",
    // Tampons de réception
    "Tampons de r\xE9" "ception",
    "Empfangspuffer",
    // Búferes de recepción
    "B\xFA" "feres de recepci\xF3n",
    "Buffer di ricezione",
    "Modtagebuffere",
    "Mottagningsbuffertar",
    // Буферы приёма
    "|1|\xC1\xF3\xF4\xE5\xF0\xFB \xEF\xF0\xE8\xB8\xEC\xE0",
    // Přijímací buffery
    "P|2|r|0|ij\xEDmac\xED buffery",
    "Ontvangstbuffers",
    "Vastaanottopuskurit",
}};

const LocalizedText kPgnSendCaption = {{
    "PGN Send",
    // PGN envoyés
    "PGN envoy\xE9s",
    "PGN gesendet",
    "PGN enviados",
    "PGN inviati",
    "PGN sendt",
    "PGN skickade",
    // Отправленные PGN
    "|1|\xCE\xF2\xEF\xF0\xE0\xE2\xEB\xE5\xED\xED\xFB\xE5 PGN",
    // PGN odeslané
    "PGN odeslan\xE9",
    "PGN verzonden",
    // Lähetetyt PGN:t
    "L\xE4hetetyt PGN:t",
}};

const LocalizedText kPgnReceivedCaption = {{
    "PGN Received",
    // PGN reçus
    "PGN re\xE7us",
    "PGN empfangen",
    "PGN recibidos",
    "PGN ricevuti",
    "PGN modtaget",
    "PGN mottagna",
    // Принятые PGN
    "|1|\xCF\xF0\xE8\xED\xFF\xF2\xFB\xE5 PGN",
    // PGN přijaté
    "PGN p|2|r|0|ijat\xE9",
    "PGN ontvangen",
    "Vastaanotetut PGN:t",
}};

// The Internal System Information page.

const LocalizedText kSystemInformationTitle = {{
    "Internal System Information",
    // Informations système internes
    "Informations syst\xE8me internes",
    "Interne Systeminformation",
    // Información interna del sistema
    "Informaci\xF3n interna del sistema",
    "Informazioni interne di sistema",
    "Intern systeminformation",
    "Intern systeminformation",
    // Внутренняя информация о системе
    "|1|\xC2\xED\xF3\xF2\xF0\xE5\xED\xED\xFF\xFF \xE8\xED\xF4\xEE\xF0\xEC\xE0\xF6\xE8\xFF \xEE \xF1\xE8\xF1\xF2\xE5\xEC\xE5",
    // Interní informace o systému
    "Intern\xED informace o syst\xE9mu",
    "Interne systeeminformatie",
    // Järjestelmän sisäiset tiedot
    "J\xE4rjestelm\xE4n sis\xE4iset tiedot",
}};

const LocalizedText kDebugDataCaption = {{
    "Debug Data",
    // Données de débogage
    "Donn\xE9" "es de d\xE9" "bogage",
    "Diagnosedaten",
    // Datos de depuración
    "Datos de depuraci\xF3n",
    "Dati di debug",
    "Fejlfindingsdata",
    // Felsökningsdata
    "Fels\xF6kningsdata",
    // Отладочные данные
    "|1|\xCE\xF2\xEB\xE0\xE4\xEE\xF7\xED\xFB\xE5 \xE4\xE0\xED\xED\xFB\xE5",
    // Ladicí data
    "Ladic\xED data",
    "Debuggegevens",
    // Vianetsintätiedot
    "Vianetsint\xE4tiedot",
}};

const LocalizedText kDebugThreadTimesCaption = {{
    "Debug Thread Times",
    // Temps des tâches
    "Temps des t\xE2" "ches",
    "Task-Laufzeiten",
    "Tiempos de tareas",
    "Tempi dei task",
    "Opgavetider",
    "Uppgiftstider",
    // Время задач
    "|1|\xC2\xF0\xE5\xEC\xFF \xE7\xE0\xE4\xE0\xF7",
    // Časy úloh
    "|2|C|0|asy \xFAloh",
    "Taaktijden",
    // Tehtävien ajat
    "Teht\xE4vien ajat",
}};

const LocalizedText kCpuClockCaption = {{
    "CPU Clock (MHz)",
    "Horloge CPU (MHz)",
    "CPU-Takt (MHz)",
    "Reloj de CPU (MHz)",
    "Clock CPU (MHz)",
    "CPU-ur (MHz)",
    "CPU-klocka (MHz)",
    // Частота ЦП (МГц)
    "|1|\xD7\xE0\xF1\xF2\xEE\xF2\xE0 \xD6\xCF (\xCC\xC3\xF6)",
    "Takt CPU (MHz)",
    "CPU-klok (MHz)",
    "Suorittimen kello (MHz)",
}};

const LocalizedText kResourcesCaption = {{
    "Resources",
    "Ressources",
    "Ressourcen",
    "Recursos",
    "Risorse",
    "Ressourcer",
    "Resurser",
    // Ресурсы
    "|1|\xD0\xE5\xF1\xF3\xF0\xF1\xFB",
    // Prostředky
    "Prost|2|r|0|edky",
    "Middelen",
    "Resurssit",
}};

const LocalizedText kMailboxesCaption = {{
    "Mailboxes",
    // Boîtes aux lettres
    "Bo\xEEtes aux lettres",
    // Postfächer
    "Postf\xE4" "cher",
    "Buzones",
    "Caselle postali",
    "Postkasser",
    // Brevlådor
    "Brevl\xE5" "dor",
    // Почтовые ящики
    "|1|\xCF\xEE\xF7\xF2\xEE\xE2\xFB\xE5 \xFF\xF9\xE8\xEA\xE8",
    // Poštovní schránky
    "Po|2|s|0|tovn\xED schr\xE1nky",
    "Postvakken",
    "Postilaatikot",
}};

const LocalizedText kHistoryCaption = {{
    "History",
    "Historique",
    "Verlauf",
    "Historial",
    "Cronologia",
    "Historik",
    "Historik",
    // История
    "|1|\xC8\xF1\xF2\xEE\xF0\xE8\xFF",
    "Historie",
    "Geschiedenis",
    "Historia",
}};

const LocalizedText kHeapCaption = {{
    "Heap",
    "Tas",
    "Heap",
    // Montículo
    "Mont\xED" "culo",
    "Heap",
    "Heap",
    "Heap",
    // Куча
    "|1|\xCA\xF3\xF7\xE0",
    "Halda",
    "Heap",
    "Keko",
}};
