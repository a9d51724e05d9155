// Latin-1 letters are written as escapes; in Czech the letters with a caron
// are marked "|2|" before and "|0|" after their base letter. Each entry's
// UTF-8 form is in the comment above it where it has escapes.

#include "text/sonar_layout_texts.h"

const LocalizedText kSonarModeTitle{{"Sonar", "Sondeur", "Sonar", "Sonda", "Ecoscandaglio", "Ekkolod", "Ekolod",
                                     nullptr, "Sonar", "Sonar", "Kaikuluotain"}};

// da: Fuld ekkolods skærm; cs: Plný sonarový diagram; fi: Kaikuluotainnäyttö
const LocalizedText kFullSonarChartTitle{{"Full Sonar Chart", "Sondeur Plein Ecran", "Voller Sonarbildschirm",
                                          "Pantalla de Sonda Total", "Schermo Completo", "Fuld ekkolods sk\xE6rm",
                                          "Hel Ekolodsbild", nullptr, "Pln\xFD sonarov\xFD diagram",
                                          "Volledige Sonar Kaart", "Kaikuluotainn\xE4ytt\xF6"}};

// fr: Ecran Sondeur Partagé; da: Del zoom ekkolods skærm;
// cs: Rozdělený sonarový diagram se změnou měřítka; fi: Jaettu Zoom/Kaikuluotainnäyttö
const LocalizedText kSplitZoomChartTitle{
    {"Split Zoom Sonar Chart", "Ecran Sondeur Partag\xE9", "Geteilter Sonarbildschirm",
     "Partir la Pantalla de Sonda", "Schermo Zoom Diviso", "Del zoom ekkolods sk\xE6rm", "Delad Zoom Av Ekolodsbilden",
     nullptr, "Rozd|2|e|0|len\xFD sonarov\xFD diagram se zm|2|e|0|nou m|2|er|0|\xEDtka",
     "Splits Zoem Sonar Kaart", "Jaettu Zoom/Kaikuluotainn\xE4ytt\xF6"}};

// fr: Sondeur Double Fréquence; da: Del frekvens ekkolods skærm;
// cs: Rozdělený frekvenční sonarový diagram; fi: Jaettu kaksitaajuuksinennäyttö
const LocalizedText kSplitFrequencyChartTitle{
    {"Split Frequency Sonar Chart", "Sondeur Double Fr\xE9quence", "Bildschirm Nach Frequenz Geteilt",
     "Partir Pantalla por Frecuencia", "Grafico a Doppio Eco", "Del frekvens ekkolods sk\xE6rm",
     "Dubbelfrekvens Ekolodsbild", nullptr, "Rozd|2|e|0|len\xFD frekven|2|c|0|n\xED sonarov\xFD diagram",
     "Splits Frequentie Sonar Kaart", "Jaettu kaksitaajuuksinenn\xE4ytt\xF6"}};

// fr: Données Numériques; cs: Digitální data
const LocalizedText kDigitalDataTitle{{"Digital Data", "Donn\xE9" "es Num\xE9riques", "Digitale Daten",
                                       "Datos Digitales", "Dati Digitali", "Digitale data", "Digital Data", nullptr,
                                       "Digit\xE1ln\xED data", "Digitale Data", "Digitalinen data"}};

// fr: Instantané; ru: Флешер (also the flasher pane's title)
const LocalizedText kFlasherTitle{{"Flasher", "Instantan\xE9", "Flasher", "Flasher", "Flasher", "Flasher", "Flasher",
                                   "|1|\xD4\xEB\xE5\xF8\xE5\xF0", "Flasher", "Flasher", "Flasher"}};

const LocalizedText kCustomGaugesTitle{{"Sonar With Custom Gauges", "Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges", "Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges", "Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges", nullptr, "Sonar With Custom Gauges",
                                        "Sonar With Custom Gauges", "Sonar With Custom Gauges"}};
