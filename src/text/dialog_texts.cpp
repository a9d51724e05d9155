// Russian is on the Cyrillic page ("|1|", Windows-1251 codes), with its
// UTF-8 form in a comment above it.

#include "text/dialog_texts.h"

const LocalizedText kErrorTitle = {{
    "Error",
    "Erreur",
    "Fehler",
    "Error",
    "Errore",
    "Fejl",
    "Fel",
    // Ошибка
    "|1|\xCE\xF8\xE8\xE1\xEA\xE0",
    "Chyba",
    "Fout",
    "Virhe",
}};

const LocalizedText kOkText = {{
    "OK",
    "OK",
    "OK",
    "OK",
    "OK",
    "OK",
    "OK",
    "OK",
    "OK",
    "OK",
    "OK",
}};
