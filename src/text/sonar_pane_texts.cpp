// Latin-1 letters are written as escapes; in Czech the letters with a caron
// are marked "|2|" before and "|0|" after their base letter; Russian is in
// the Cyrillic page ("|1|", Windows-1251 codes). Each entry's UTF-8 form is
// in the comment above it where it has escapes.

#include "text/sonar_pane_texts.h"

// fr: Simulé; ru: Симуляция
const LocalizedText kSimulatedCaption{{"Simulated", "Simul\xE9", "Simuliert", "Simulado", "Simulato", "Simuleret",
                                       "Simulerad", "|1|\xD1\xE8\xEC\xF3\xEB\xFF\xF6\xE8\xFF", "Simulov\xE1no",
                                       "Gesimuleerd", "Simuloitu"}};

// fr: Défilement Arrêté; es: Gráfico Detenido; da: Skærm Stoppet;
// ru: Эхограмма остановлена; fi: Näyttö Pysäytetty
const LocalizedText kChartStoppedCaption{
    {"Chart Stopped", "D\xE9" "filement Arr\xEAt\xE9", "Bild Angehalten", "Gr\xE1" "fico Detenido", "Grafico Fermo",
     "Sk\xE6rm Stoppet", "Bild Stoppad",
     "|1|\xDD\xF5\xEE\xE3\xF0\xE0\xEC\xEC\xE0\x20\xEE\xF1\xF2\xE0\xED\xEE\xE2\xEB\xE5\xED\xE0", "Diagram zastaven",
     "Kaart Gestopt", "N\xE4ytt\xF6 Pys\xE4ytetty"}};

// ru: кГц
const LocalizedText kKilohertzText{
    {"kHz", "kHz", "kHz", "kHz", "kHz", "kHz", "kHz", "|1|\xEA\xC3\xF6", "kHz", "kHz", "kHz"}};

// fr: ALARME; es: ALARMA; it: ALLARME; sv: LARM; ru: ТРЕВОГА; fi: HÄLYTYS,
// written without the dots: the bar's font has no accented capitals.
const LocalizedText kAlarmBarText{{"ALARM", "ALARME", "ALARM", "ALARMA", "ALLARME", "ALARM", "LARM",
                                   "|1|\xD2\xD0\xC5\xC2\xCE\xC3\xC0", "ALARM", "ALARM", "HALYTYS"}};

// ru: Увел. (увеличение)
const LocalizedText kZoomCaption{
    {"Zoom", "Zoom", "Zoom", "Zoom", "Zoom", "Zoom", "Zoom", "|1|\xD3\xE2\xE5\xEB.", "Zoom", "Zoom", "Zoom"}};

// it: Modalità Simulatore; sv: Simulatorläge; ru: Режим симулятора;
// cs: Režim simulátoru
const LocalizedText kSimulatorModeText{
    {"Simulator Mode", "Mode Simulateur", "Simulatormodus", "Modo Simulador", "Modalit\xE0 Simulatore",
     "Simulatortilstand", "Simulatorl\xE4ge", "|1|\xD0\xE5\xE6\xE8\xEC\x20\xF1\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0\xE0",
     "Re|2|z|0|im simul\xE1toru", "Simulatormodus", "Simulaattoritila"}};

// fr: Instantané - Arrêté; ru: Флешер - остановлен; fi: Flasher - Pysäytetty
const LocalizedText kFlasherStoppedTitle{
    {"Flasher - Stopped", "Instantan\xE9 - Arr\xEAt\xE9", "Flasher - Angehalten", "Flasher - Detenido",
     "Flasher - Fermo", "Flasher - Stoppet", "Flasher - Stoppad",
     "|1|\xD4\xEB\xE5\xF8\xE5\xF0\x20\x2D\x20\xEE\xF1\xF2\xE0\xED\xEE\xE2\xEB\xE5\xED", "Flasher - Zastaveno",
     "Flasher - Gestopt", "Flasher - Pys\xE4ytetty"}};

// fr: Jauges personnalisées; ru: Свои приборы; cs: Vlastní ukazatele
const LocalizedText kCustomGaugesPaneTitle{{"Custom Gauges", "Jauges personnalis\xE9" "es", "Eigene Anzeigen",
                                            "Indicadores personalizados", "Indicatori personalizzati",
                                            "Egne instrumenter", "Egna instrument",
                                            "|1|\xD1\xE2\xEE\xE8 \xEF\xF0\xE8\xE1\xEE\xF0\xFB", "Vlastn\xED ukazatele",
                                            "Eigen meters", "Omat mittarit"}};

// es: Gráfico temp.; ru: График темп.; fi: Lämpötilakäyrä
const LocalizedText kTempGraphTitle{{"Temp Graph", "Graphe temp.", "Temp.-Verlauf", "Gr\xE1" "fico temp.",
                                     "Grafico temp.", "Temp.-graf", "Temp.-graf",
                                     "|1|\xC3\xF0\xE0\xF4\xE8\xEA \xF2\xE5\xEC\xEF.", "Graf teploty",
                                     "Temp.-grafiek", "L\xE4mp\xF6tilak\xE4yr\xE4"}};

// ru: Мелко; cs: Mělko
const LocalizedText kShallowLabel{{"Shallow", "Haut-fond", "Flach", "Somero", "Bassa", "Lavt", "Grunt",
                                   "|1|\xCC\xE5\xEB\xEA\xEE", "M|2|e|0|lko", "Ondiep", "Matala"}};

// ru: Глубоко; fi: Syvä
const LocalizedText kDeepLabel{{"Deep", "Profond", "Tief", "Profundo", "Profonda", "Dybt", "Djupt",
                                "|1|\xC3\xEB\xF3\xE1\xEE\xEA\xEE", "Hluboko", "Diep", "Syv\xE4"}};

// fr: Pas de données; ru: Нет данных; cs: Žádná data
const LocalizedText kNoDataText{{"No Data", "Pas de donn\xE9" "es", "Keine Daten", "Sin datos", "Nessun dato",
                                 "Ingen data", "Inga data", "|1|\xCD\xE5\xF2 \xE4\xE0\xED\xED\xFB\xF5",
                                 "|2|Z|0|\xE1" "dn\xE1 data", "Geen gegevens", "Ei tietoja"}};

// de: Außer Bereich; da: Uden for område; sv: Utanför område; ru: Вне диапазона
const LocalizedText kOutOfRangeText{{"Out of Range", "Hors plage", "Au\xDF" "er Bereich", "Fuera de rango",
                                     "Fuori scala", "Uden for omr\xE5" "de", "Utanf\xF6r omr\xE5" "de",
                                     "|1|\xC2\xED\xE5 \xE4\xE8\xE0\xEF\xE0\xE7\xEE\xED\xE0", "Mimo rozsah",
                                     "Buiten bereik", "Alueen ulkopuolella"}};

// ru: Вода
const LocalizedText kWaterLegend{{"Water", "Eau", "Wasser", "Agua", "Acqua", "Vand", "Vatten",
                                  "|1|\xC2\xEE\xE4\xE0", "Voda", "Water", "Vesi"}};

const LocalizedText kT2Legend{{"T2", "T2", "T2", "T2", "T2", "T2", "T2", "T2", "T2", "T2", "T2"}};

const LocalizedText kT3Legend{{"T3", "T3", "T3", "T3", "T3", "T3", "T3", "T3", "T3", "T3", "T3"}};

// ru: мин
const LocalizedText kMinutesText{{"min", "min", "min", "min", "min", "min", "min", "|1|\xEC\xE8\xED", "min", "min",
                                  "min"}};

// fr: La portée auto doit être désactivée pour régler à la main les vues
// zoomées. Désactiver la portée auto ?
// es: El rango automático debe estar desactivado para ajustar a mano las
// vistas ampliadas. ¿Desactivar el rango automático?
// da: Automatisk område skal være slået fra for at justere zoomede visninger
// manuelt. Slå automatisk område fra?
// sv: Automatiskt område måste vara av för att justera zoomade vyer manuellt.
// Stäng av automatiskt område?
// ru: Для ручной настройки увеличенных видов автодиапазон должен быть
// выключен. Выключить автодиапазон?
// cs: Pro ruční nastavení zvětšených pohledů musí být automatický rozsah
// vypnutý. Vypnout automatický rozsah?
// fi: Automaattisen alueen on oltava pois päältä, jotta zoomattuja näkymiä
// voi säätää käsin. Poistetaanko automaattinen alue?
const LocalizedText kAutoRangeQuestion{
    {"Auto range must be off to manually adjust zoomed views. Disable auto range?",
     "La port\xE9" "e auto doit \xEAtre d\xE9" "sactiv\xE9" "e pour r\xE9gler \xE0 la main les vues zoom\xE9" "es. "
     "D\xE9" "sactiver la port\xE9" "e auto ?",
     "Die automatische Bereichswahl muss aus sein, um gezoomte Ansichten von Hand einzustellen. Automatische "
     "Bereichswahl ausschalten?",
     "El rango autom\xE1tico debe estar desactivado para ajustar a mano las vistas ampliadas. \xBF" "Desactivar el "
     "rango autom\xE1tico?",
     "La scala automatica deve essere disattivata per regolare a mano le viste ingrandite. Disattivare la scala "
     "automatica?",
     "Automatisk omr\xE5" "de skal v\xE6re sl\xE5" "et fra for at justere zoomede visninger manuelt. Sl\xE5 "
     "automatisk omr\xE5" "de fra?",
     "Automatiskt omr\xE5" "de m\xE5ste vara av f\xF6r att justera zoomade vyer manuellt. St\xE4ng av automatiskt "
     "omr\xE5" "de?",
     "|1|\xC4\xEB\xFF \xF0\xF3\xF7\xED\xEE\xE9 \xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8 \xF3\xE2\xE5\xEB\xE8\xF7\xE5\xED"
     "\xED\xFB\xF5 \xE2\xE8\xE4\xEE\xE2 \xE0\xE2\xF2\xEE\xE4\xE8\xE0\xEF\xE0\xE7\xEE\xED \xE4\xEE\xEB\xE6\xE5\xED "
     "\xE1\xFB\xF2\xFC \xE2\xFB\xEA\xEB\xFE\xF7\xE5\xED. \xC2\xFB\xEA\xEB\xFE\xF7\xE8\xF2\xFC "
     "\xE0\xE2\xF2\xEE\xE4\xE8\xE0\xEF\xE0\xE7\xEE\xED?",
     "Pro ru|2|c|0|n\xED nastaven\xED zv|2|e|0|t|2|s|0|en\xFD" "ch pohled|2|u|0| mus\xED b\xFDt automatick\xFD "
     "rozsah vypnut\xFD. Vypnout automatick\xFD rozsah?",
     "Automatisch bereik moet uit staan om ingezoomde weergaven handmatig aan te passen. Automatisch bereik "
     "uitschakelen?",
     "Automaattisen alueen on oltava pois p\xE4\xE4lt\xE4, jotta zoomattuja n\xE4kymi\xE4 voi s\xE4\xE4t\xE4\xE4 "
     "k\xE4sin. Poistetaanko automaattinen alue?"}};
