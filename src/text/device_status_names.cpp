// The names of the device statuses. Latin-1 letters are written as escapes;
// Russian is in font page 1 ("|1|", Windows-1251 letters). Each entry's UTF-8
// form is in the comment above it where it has escapes.

#include "text/device_status_names.h"

const LocalizedText kDeviceStatusNames[kDeviceStatusNameCount] = {
    // ru: Норма
    LocalizedText{{"OK", "OK", "OK", "OK", "OK", "OK", "OK", "|1|\xCD\xEE\xF0\xEC\xE0", "OK", "OK", "OK"}},
    // fr: Non configuré; ru: Не настроено; fi: Ei määritetty
    LocalizedText{{"Unconfigured", "Non configur\xE9", "Nicht konfiguriert", "Sin configurar", "Non configurato", "Ikke konfigureret", "Ej konfigurerad", "|1|\xCD\xE5 \xED\xE0\xF1\xF2\xF0\xEE\xE5\xED\xEE", "Nenastaveno", "Niet geconfigureerd", "Ei m\xE4\xE4ritetty"}},
    // ru: Настройка; fi: Määritetään
    LocalizedText{{"Configuring", "Configuration", "Konfiguration", "Configurando", "Configurazione", "Konfigurerer", "Konfigurerar", "|1|\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0", "Nastavuje se", "Configureren", "M\xE4\xE4ritet\xE4\xE4n"}},
    // fr: Ne répond pas; ru: Не отвечает; cs: Neodpovídá
    LocalizedText{{"Not Responding", "Ne r\xE9pond pas", "Antwortet nicht", "No responde", "Non risponde", "Svarer ikke", "Svarar inte", "|1|\xCD\xE5 \xEE\xF2\xE2\xE5\xF7\xE0\xE5\xF2", "Neodpov\xED" "d\xE1", "Reageert niet", "Ei vastaa"}},
    // da: Forespørger; sv: Frågar; ru: Опрос; cs: Dotazování; fi: Kysellään
    LocalizedText{{"Pinging", "Interrogation", "Abfrage", "Sondeando", "Interrogazione", "Foresp\xF8rger", "Fr\xE5gar", "|1|\xCE\xEF\xF0\xEE\xF1", "Dotazov\xE1n\xED", "Pingen", "Kysell\xE4\xE4n"}},
    // fr: Non calibré; ru: Не откалибровано; cs: Nekalibrováno
    LocalizedText{{"Uncalibrated", "Non calibr\xE9", "Nicht kalibriert", "Sin calibrar", "Non calibrato", "Ikke kalibreret", "Ej kalibrerad", "|1|\xCD\xE5 \xEE\xF2\xEA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xE0\xED\xEE", "Nekalibrov\xE1no", "Niet gekalibreerd", "Kalibroimaton"}},
    // ru: Калибровка
    LocalizedText{{"Calibrating", "Calibrage", "Kalibrierung", "Calibrando", "Calibrazione", "Kalibrerer", "Kalibrerar", "|1|\xCA\xE0\xEB\xE8\xE1\xF0\xEE\xE2\xEA\xE0", "Kalibrace", "Kalibreren", "Kalibroidaan"}},
    // sv: Okänd; ru: Неизвестно; cs: Neznámý
    LocalizedText{{"Unknown", "Inconnu", "Unbekannt", "Desconocido", "Sconosciuto", "Ukendt", "Ok\xE4nd", "|1|\xCD\xE5\xE8\xE7\xE2\xE5\xF1\xF2\xED\xEE", "Nezn\xE1m\xFD", "Onbekend", "Tuntematon"}},
    // ru: Не найдено; fi: Ei löydy
    LocalizedText{{"Not Found", "Introuvable", "Nicht gefunden", "No encontrado", "Non trovato", "Ikke fundet", "Hittades inte", "|1|\xCD\xE5 \xED\xE0\xE9\xE4\xE5\xED\xEE", "Nenalezeno", "Niet gevonden", "Ei l\xF6ydy"}}};

String DeviceStatusName(int32_t status, int language) {
  constexpr int32_t kUnknownStatus = 7;
  if (status < 0 || status >= kDeviceStatusNameCount) status = kUnknownStatus;
  return kDeviceStatusNames[status].Text(language);
}
