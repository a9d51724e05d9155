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
